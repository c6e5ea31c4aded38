// The compact list: lines read from a text, then deleted and appended, must give back the
// file that a list of separate strings would give, byte for byte; a long line is shown cut
// but kept whole.
#include "platform/core/AnsiText.h"
#include "platform/system/LineList.h"
#include "platform/system/StringFile.h"
#include "platform/widgets/ByteStringListModel.h"

#include <QtTest>

using namespace platform;

namespace {

// Applies "d<index>" (delete) and "a<text>" (append) to both forms of the list.
void Apply(const QStringList &steps, TLineList &compact, QByteArrayList &plain)
{
    // Steps run in order, and an index counts in the list as the earlier steps left it: from a, b
    // the steps ax, d0, a, d2, ay give a b x, then b x, then b x and an empty line, then b x, then
    // b x y.
    for (const QString &step : steps) {
        // Only the first letter is the command, so "ad" appends the line d and a lone "a" appends
        // an empty line.
        const QByteArray argument = step.mid(1).toLatin1();
        if (step.startsWith(u'd')) {
            compact.Delete(argument.toInt());
            plain.removeAt(argument.toInt());
        } else {
            compact.Append(argument);
            plain.append(argument);
        }
    }
}

// The reference form has CR LF after every line, the last one included, whatever ended it in the
// source; an empty list gives an empty file.
QByteArray PlainFile(const QByteArrayList &lines)
{
    QByteArray text;
    for (const QByteArray &line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace

class TestLineList : public QObject {
    Q_OBJECT
private slots:
    void editsKeepTheFileForm_data();
    void editsKeepTheFileForm();
    void anUnchangedCrLfFileIsOnePiece();
    void clearForgetsEverything();
    void droppingALongListKeepsWhatSharesItsBuffer_data();
    void droppingALongListKeepsWhatSharesItsBuffer();
    void modelShowsALongLineCut();
};

void TestLineList::editsKeepTheFileForm_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("nothing changed") << QByteArray("a\r\nb\r\n") << QStringList{};
    QTest::newRow("mixed line ends") << QByteArray("a\nb\rc\r\nd") << QStringList{};
    QTest::newRow("delete the first") << QByteArray("a\r\nb\r\nc\r\n") << QStringList{"d0"};
    QTest::newRow("delete the middle") << QByteArray("a\r\nb\r\nc\r\n") << QStringList{"d1"};
    QTest::newRow("delete the last") << QByteArray("a\r\nb\r\nc") << QStringList{"d2"};
    // The append must first end the open line b: the file becomes a, b and new with a CR LF after
    // each, not a line bnew.
    QTest::newRow("append to a file without a last line end") << QByteArray("a\r\nb") << QStringList{"anew"};
    QTest::newRow("append, delete, append") << QByteArray("a\nb\n") << QStringList{"ax", "d0", "a", "d2", "ay"};
    QTest::newRow("empty lines") << QByteArray("\r\n\n\r") << QStringList{"d1", "a"};
    QTest::newRow("into an empty list") << QByteArray() << QStringList{"a127068212 ", "a255000000 DARK RED"};
    QTest::newRow("delete all") << QByteArray("a\r\nb\r\n") << QStringList{"d0", "d0"};
    // The length 8 is given because the array would otherwise stop at the nul. The reader has to
    // stop there by itself, so c is lost and the appended d follows b.
    QTest::newRow("nul ends the text") << QByteArray("a\r\nb\0c\r\n", 8) << QStringList{"ad"};
    QTest::newRow("append after a last lone CR") << QByteArray("a\r\nb\r") << QStringList{"anew"};
    QTest::newRow("append after a last lone LF") << QByteArray("a\r\nb\n") << QStringList{"anew"};
    QTest::newRow("append to a CR LF file") << QByteArray("a\r\nb\r\n") << QStringList{"anew", "alast"};
    QTest::newRow("delete from a CR LF file, then append") << QByteArray("a\r\nb\r\nc\r\n") << QStringList{"d1", "anew"};
}

void TestLineList::editsKeepTheFileForm()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, steps);
    // Both lists start from the same bytes, but the plain one holds separate strings from then on,
    // so it shows what each edit should leave.
    QByteArrayList plain = SplitLines(text).ToList();
    TLineList compact = TLineList::FromText(text);
    Apply(steps, compact, plain);
    QCOMPARE(compact.ToList(), plain);
    QCOMPARE(JoinLines(compact), PlainFile(plain));
}

void TestLineList::anUnchangedCrLfFileIsOnePiece()
{
    const QByteArray text("127068212 DARK RED\r\n255000000 \r\n");
    const TLineList lines = TLineList::FromText(text);
    QList<QByteArray> pieces;
    lines.ForEachPiece([&](QByteArrayView piece) {
        pieces.append(piece.toByteArray());
        return true;
    });
    // A single piece equal to the text means that unchanged lines are handed on together; a piece
    // for each line would give two elements.
    QCOMPARE(pieces, QList<QByteArray>{text});
}

void TestLineList::clearForgetsEverything()
{
    TLineList lines = TLineList::FromText("a\r\nb\r\n");
    lines.Clear();
    QCOMPARE(lines.Count(), 0);
    QCOMPARE(JoinLines(lines), QByteArray());
    lines.Append("c");
    QCOMPARE(JoinLines(lines), QByteArray("c\r\n"));
}

// A long list gives its buffer's pages back when it goes, but only a buffer nothing else holds.
void TestLineList::droppingALongListKeepsWhatSharesItsBuffer_data()
{
    QTest::addColumn<bool>("clear");
    QTest::newRow("destroyed") << false;
    QTest::newRow("cleared") << true;
}

void TestLineList::droppingALongListKeepsWhatSharesItsBuffer()
{
    QFETCH(bool, clear);
    QByteArray line("127068212 DARK RED\r\n");
    const QByteArray text = line.repeated(2'000'000);
    // Built from a pointer and a size, which copies the bytes. A plain assignment would share the
    // buffer of text, and damage there would change both sides of the comparison. At 20 bytes a
    // line that is 40,000,000 bytes.
    const QByteArray expected(text.constData(), text.size());
    // Declared outside the block so that it outlives lines, whose destructor runs at the closing
    // brace in both rows.
    TLineList copy;
    {
        TLineList lines = TLineList::FromText(text);
        copy = lines;
        if (clear)
            lines.Clear();
    }
    QCOMPARE(text, expected);
    QCOMPARE(copy.Count(), 2'000'000);
    QCOMPARE(copy.Line(1'999'999), QByteArray("127068212 DARK RED"));
    QCOMPARE(JoinLines(copy), expected);
}

void TestLineList::modelShowsALongLineCut()
{
    const qsizetype shown = TByteStringListModel::MaxShownBytes;
    const QByteArray longLine = "127068212 " + QByteArray(3 * shown, '\xE9');
    const QByteArray exact(shown, 'x');
    TByteStringListModel model;
    model.SetItems({longLine, exact, "short"});
    const QString longText = model.data(model.index(0), Qt::DisplayRole).toString();
    // One character for each byte shown, plus the ellipsis 0x2026 that marks the cut; a line of
    // exactly MaxShownBytes is shown without it.
    QCOMPARE(longText.size(), shown + 1);
    QVERIFY(longText.startsWith(QStringLiteral("127068212 \u00E9")));
    QCOMPARE(longText.back(), QChar(0x2026));
    // The edit role gives the cut text as well, so code that needs the whole line must take it
    // from Item.
    QCOMPARE(model.data(model.index(0), Qt::EditRole).toString(), longText);
    QCOMPARE(model.data(model.index(1), Qt::DisplayRole).toString(), AnsiToString(exact));
    QCOMPARE(model.data(model.index(2), Qt::DisplayRole).toString(), QStringLiteral("short"));
    QCOMPARE(model.Item(0), longLine);
}

QTEST_MAIN(TestLineList)
#include "test_LineList.moc"
