/*
 * Checks that the changes one run makes to a list can be replayed onto a list that another run has
 * altered meanwhile. A script of steps is played on a list, each step yielding a recorded change,
 * and the records are then applied to a copy of what the run read and to the other run's list. The
 * remaining tests look at how a delete picks one of several equal entries and at matching when
 * line ends differ.
 */
#include "platform/system/ListChange.h"

#include <QtTest>

using namespace platform;

namespace {

// A run's work on its list as a short script: "+X" appends X, "-N" deletes the entry at
// index N, "clear" clears. Returns the changes the run records, applied to `list` as it goes.
QList<TListChange> Run(TLineList &list, const QStringList &steps)
{
    QList<TListChange> changes;
    for (const QString &step : steps) {
        if (step == u"clear") {
            changes.append(ClearChange(list));
            list.Clear();
        } else if (step.startsWith(u'+')) {
            // A bare "+" leaves mid(1) empty and so appends an empty entry, which a row below
            // relies on.
            changes.append(AppendChange(step.mid(1).toLatin1()));
            list.Append(step.mid(1).toLatin1());
        } else {
            const qsizetype index = step.mid(1).toInt();
            // The change is recorded before the step is made, because DeleteChange reads the list
            // as it stood, and so does ClearChange above. Taken after Delete(1) on A, B, C, the
            // record would name C instead of B.
            changes.append(DeleteChange(list, index));
            list.Delete(index);
        }
    }
    return changes;
}

} // namespace

class TestListChange : public QObject {
    Q_OBJECT
private slots:
    void mergeOntoTheFileAsAnotherRunLeftIt_data();
    void mergeOntoTheFileAsAnotherRunLeftIt();
    void deleteNamesTheOccurrence();
    void entriesAreMatchedWithoutTheirLineEnds();
};

void TestListChange::mergeOntoTheFileAsAnotherRunLeftIt_data()
{
    QTest::addColumn<QByteArrayList>("read");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArrayList>("other");
    QTest::addColumn<QByteArrayList>("merged");

    QTest::newRow("both runs' additions survive") << QByteArrayList{"A"} << QStringList{"+B"}
                                                  << QByteArrayList{"A", "C"} << QByteArrayList{"A", "C", "B"};
    QTest::newRow("a deleted entry goes") << QByteArrayList{"A", "B", "C"} << QStringList{"-1"}
                                          << QByteArrayList{"A", "B", "C", "D"} << QByteArrayList{"A", "C", "D"};
    QTest::newRow("deleted by both runs: nothing more goes") << QByteArrayList{"A", "B"} << QStringList{"-1"}
                                                             << QByteArrayList{"A"} << QByteArrayList{"A"};
    // Index 2 is the second X, so the record carries Occurrence 1 and must leave the first X of
    // the other list in place.
    QTest::newRow("the second of equal entries") << QByteArrayList{"X", "A", "X"} << QStringList{"-2"}
                                                 << QByteArrayList{"X", "A", "X", "Y"} << QByteArrayList{"X", "A", "Y"};
    QTest::newRow("an entry this run added and deleted") << QByteArrayList{"A"} << QStringList{"+B", "-1"}
                                                         << QByteArrayList{"A", "C"} << QByteArrayList{"A", "C"};
    QTest::newRow("the other's equal addition stays") << QByteArrayList{"A"} << QStringList{"+B", "-1"}
                                                      << QByteArrayList{"A", "B"} << QByteArrayList{"A", "B"};
    QTest::newRow("clear keeps the other's additions") << QByteArrayList{"A", "B"} << QStringList{"clear"}
                                                       << QByteArrayList{"A", "B", "C"} << QByteArrayList{"C"};
    QTest::newRow("clear, then add") << QByteArrayList{"A", "B"} << QStringList{"clear", "+D"}
                                     << QByteArrayList{"A", "B", "C"} << QByteArrayList{"C", "D"};
    // The clear is recorded after B was appended and so names A and B. Replayed, A, C becomes A,
    // C, B and then C.
    QTest::newRow("clear takes this run's additions") << QByteArrayList{"A"} << QStringList{"+B", "clear"}
                                                      << QByteArrayList{"A", "C"} << QByteArrayList{"C"};
    QTest::newRow("clear counts equal entries") << QByteArrayList{"X"} << QStringList{"clear"}
                                                << QByteArrayList{"X", "X"} << QByteArrayList{"X"};
    QTest::newRow("clear after the other deleted") << QByteArrayList{"A", "B"} << QStringList{"clear"}
                                                   << QByteArrayList{"B"} << QByteArrayList{};
    QTest::newRow("the other cleared, this run added") << QByteArrayList{"A"} << QStringList{"+B"}
                                                       << QByteArrayList{} << QByteArrayList{"B"};
    // Deleting index 2 names the second empty entry, leaving empty, A, Z; the bare "+" then adds
    // an empty entry at the end.
    QTest::newRow("empty entries count as entries") << QByteArrayList{"", "A", ""} << QStringList{"-2", "+"}
                                                    << QByteArrayList{"", "A", "", "Z"} << QByteArrayList{"", "A", "Z", ""};
}

// Applied to what the run itself read, the changes give exactly the run's list; applied to
// the file as another run saved it, they give the merge.
void TestListChange::mergeOntoTheFileAsAnotherRunLeftIt()
{
    QFETCH(QByteArrayList, read);
    QFETCH(QStringList, steps);
    QFETCH(QByteArrayList, other);
    QFETCH(QByteArrayList, merged);

    TLineList own = read;
    const QList<TListChange> changes = Run(own, steps);
    TLineList replayed = read;
    for (const TListChange &change : changes)
        ApplyChange(replayed, change);
    // A record that lost something, such as which of two equal entries went, shows here before any
    // merging is involved.
    QCOMPARE(replayed.ToList(), own.ToList());
    TLineList theirs = other;
    for (const TListChange &change : changes)
        ApplyChange(theirs, change);
    QCOMPARE(theirs.ToList(), merged);
}

// Occurrence counts the equal entries before the index: for index 3 these are the X at 0 and the X
// at 2, hence 2, while the A at 1 does not count.
void TestListChange::deleteNamesTheOccurrence()
{
    const TLineList list{"X", "A", "X", "X"};
    QCOMPARE(DeleteChange(list, 0).Occurrence, 0u);
    QCOMPARE(DeleteChange(list, 2).Occurrence, 1u);
    QCOMPARE(DeleteChange(list, 3).Occurrence, 2u);
    QCOMPARE(DeleteChange(list, 1).Occurrence, 0u);
    QCOMPARE(DeleteChange(list, 3).Entry, QByteArray("X"));
}

// A file as another program left it ends its lines in CR, LF, CR LF or not at all; the
// entries are the same entries whatever follows them.
void TestListChange::entriesAreMatchedWithoutTheirLineEnds()
{
    TLineList file = TLineList::FromText("X\rA\nX\r\nB\rX");
    // The record comes from a list of just two X, yet it takes the second X of the file, the one
    // ended by CR LF, because only equal entries are counted.
    ApplyChange(file, DeleteChange(TLineList{"X", "X"}, 1));
    QCOMPARE(file.ToList(), (QByteArrayList{"X", "A", "B", "X"}));
    ApplyChange(file, ClearChange(TLineList{"A", "X", "X"}));
    QCOMPARE(file.ToList(), QByteArrayList{"B"});
    ApplyChange(file, AppendChange("C"));
    QCOMPARE(file.ToList(), (QByteArrayList{"B", "C"}));
}

QTEST_GUILESS_MAIN(TestListChange)
#include "test_ListChange.moc"
