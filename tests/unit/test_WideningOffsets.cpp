// The line offsets that widen when one no longer fits, with 8-bit offsets so that the switch
// comes past 255 instead of past 4 GiB: every offset must read back as it went in, before,
// across and after the switch, and a cleared index must start narrow again.
#include "platform/system/WideningOffsets.h"

#include <QtTest>

using namespace platform;

namespace {

using TSmallOffsets = TWideningOffsets<std::uint8_t>;

// Applies "a<offset>" (append), "d<index>" (erase), "r<count>:<largest>" (reserve) and "c"
// (clear) to both the index and a plain vector.
void Apply(const QStringList &steps, TSmallOffsets &offsets, QList<qsizetype> &plain)
{
    for (const QString &step : steps) {
        // Drops the letter and splits the rest: "r3:255" gives "3" and "255", and "a20" gives just
        // "20".
        const QStringList arguments = step.mid(1).split(u':');
        switch (step.front().toLatin1()) {
        case 'a':
            offsets.Append(arguments[0].toLongLong());
            plain.append(arguments[0].toLongLong());
            break;
        case 'd':
            // Erasing moves later offsets down by one in both containers, so the indexes of later
            // steps count what is left.
            offsets.Erase(arguments[0].toLongLong());
            plain.removeAt(arguments[0].toLongLong());
            break;
        case 'r':
            // The plain vector gets no matching call, because reserving must change neither the
            // size nor the offsets.
            offsets.Reserve(arguments[0].toLongLong(), arguments[1].toLongLong());
            break;
        default:
            offsets.Clear();
            plain.clear();
        }
    }
}

QList<qsizetype> ReadByIndex(const TSmallOffsets &offsets)
{
    QList<qsizetype> read;
    for (qsizetype i = 0; i < offsets.Size(); ++i)
        read.append(offsets[i]);
    return read;
}

// Reads through ForEach, whose visitor returns true to go on, so that this way of reading is
// checked apart from the index operator.
QList<qsizetype> ReadInOrder(const TSmallOffsets &offsets)
{
    QList<qsizetype> read;
    offsets.ForEach([&read](qsizetype offset) {
        read.append(offset);
        return true;
    });
    return read;
}

} // namespace

class TestWideningOffsets : public QObject {
    Q_OBJECT
private slots:
    void offsetsReadBackAsTheyWentIn_data();
    void offsetsReadBackAsTheyWentIn();
    void forEachStopsWhereTheVisitSays_data();
    void forEachStopsWhereTheVisitSays();
};

void TestWideningOffsets::offsetsReadBackAsTheyWentIn_data()
{
    QTest::addColumn<QStringList>("steps");
    // 255 is the largest value an 8-bit offset can hold, so nothing here needs widening.
    QTest::newRow("all narrow") << QStringList{"a0", "a20", "a255", "a7"};
    // 256 arrives when three offsets are already stored, which must survive the switch. The small
    // 3 after it is stored wide as well.
    QTest::newRow("the first that does not fit widens") << QStringList{"a0", "a200", "a255", "a256", "a3", "a70000"};
    // 5000000000 is past 32 bits too; cut to 32 bits it would read back as 705032704.
    QTest::newRow("a 64-bit offset") << QStringList{"a1", "a5000000000", "a2"};
    // Leaves 10, 12 after the first erase, 12, 300 after the second, and 12, 300 again once 13 has
    // been appended and erased.
    QTest::newRow("erase before and after widening") << QStringList{"a10", "a11", "a12", "d1", "a300", "d0", "a13", "d2"};
    QTest::newRow("erase everything, then go on wide") << QStringList{"a1", "a999", "d0", "d0", "a4", "a5"};
    QTest::newRow("reserve for offsets that fit") << QStringList{"r3:255", "a0", "a128", "a255"};
    QTest::newRow("reserve for offsets that do not fit") << QStringList{"r3:256", "a0", "a256", "a1"};
    // The reserve names a largest offset of 1000 while 9 and 250 are stored narrow, so both must
    // still read back after it.
    QTest::newRow("reserve after narrow offsets, for wide ones") << QStringList{"a9", "a250", "r8:1000", "a1000", "a2"};
    QTest::newRow("a cleared index takes narrow and wide again") << QStringList{"a1", "a300", "c", "a2", "a255", "a256", "a4"};
    // Room is reserved for one offset of at most 10, yet eight follow and one of them is 260: the
    // reserve is a hint, not a limit.
    QTest::newRow("appends past any reserved room") << QStringList{"r1:10", "a1", "a2", "a3", "a4", "a5", "a260", "a6", "a7"};
}

void TestWideningOffsets::offsetsReadBackAsTheyWentIn()
{
    QFETCH(QStringList, steps);
    TSmallOffsets offsets;
    QList<qsizetype> plain;
    Apply(steps, offsets, plain);
    QCOMPARE(offsets.Size(), plain.size());
    QCOMPARE(ReadByIndex(offsets), plain);
    QCOMPARE(ReadInOrder(offsets), plain);
    // A copy must carry over the offsets in whichever width they are held.
    const TSmallOffsets copy = offsets;
    QCOMPARE(ReadByIndex(copy), plain);
}

void TestWideningOffsets::forEachStopsWhereTheVisitSays_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("narrow") << QStringList{"a1", "a2", "a3", "a4"};
    // The 400 comes last, so the two offsets visited were stored before it and went through the
    // switch.
    QTest::newRow("wide") << QStringList{"a1", "a2", "a3", "a400"};
}

void TestWideningOffsets::forEachStopsWhereTheVisitSays()
{
    QFETCH(QStringList, steps);
    TSmallOffsets offsets;
    QList<qsizetype> plain;
    Apply(steps, offsets, plain);
    QList<qsizetype> visited;
    // Returns true after the first offset (1 < 2) and false after the second (2 < 2 fails), so
    // exactly two are visited.
    const bool finished = offsets.ForEach([&visited](qsizetype offset) {
        visited.append(offset);
        return visited.size() < 2;
    });
    // ForEach returns false when the visitor stopped it and true when it ran to the end, as the
    // last check confirms.
    QVERIFY(!finished);
    QCOMPARE(visited, plain.first(2));
    QVERIFY(offsets.ForEach([](qsizetype) { return true; }));
}

QTEST_MAIN(TestWideningOffsets)
#include "test_WideningOffsets.moc"
