// The stored colours and the colour labels: adding, recalling, deleting, clearing, typing
// new labels, and the two list files.
#include "ListerDriving.h"

#include "controls/Adjustor.h"
#include "controls/ColorButton.h"
#include "controls/ktMBevel.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/widgets/WidgetColors.h"

using namespace controls;
using namespace platform;
using namespace listertest;

namespace {

// The two list files, named relative to the harness's folder, are read back after Close to see
// what the window saved.
const QString coloursFile = QStringLiteral("Huevane.mxj");
const QString labelsFile = QStringLiteral("labels.pxj");

// Data rows carry a list's name, not its widget, because the widgets exist only once a test has
// started its window. A name other than "showme" gives the label list, so a misspelt name would
// not be noticed here.
TComboBox *ListNamed(TLister &lister, const QString &name) { return name == u"showme" ? lister.showme : lister.listcols; }

} // namespace

// Qt Test runs each slot once per row of the slot with the same name and the ending _data, or just
// once if there is none. Each test builds its own TListerHarness and window, so no list, selection
// or queued answer carries over from one row to the next.
class TestListerLists : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once, ahead of the first test and so before a window is made.
    void initTestCase() { WithoutSoundDevice(); }
    void addAppendsTheBoxesAndTheSelectedLabel_data();
    void addAppendsTheBoxesAndTheSelectedLabel();
    void recall_data();
    void recall();
    void recallOfAFieldThatIsNoNumber_data();
    void recallOfAFieldThatIsNoNumber();
    void pickingALabelMovesTheFocusToTheBlueBar();
    void onlyTheDeleteKeyDeletes_data();
    void onlyTheDeleteKeyDeletes();
    void clearListAsksFirst_data();
    void clearListAsksFirst();
    void clearListConfirmationBox();
    void typedLettersBecomeCapitals_data();
    void typedLettersBecomeCapitals();
    void doubleClickAppendsTheTextAsItStands_data();
    void doubleClickAppendsTheTextAsItStands();
    void labelFilesAreReadLeniently_data();
    void labelFilesAreReadLeniently();
};

// The label column is an index into the three labels the test writes, with -1 for none selected.
// An empty added column means that the click must leave the stored list as it was.
void TestListerLists::addAppendsTheBoxesAndTheSelectedLabel_data()
{
    QTest::addColumn<bool>("mix");
    QTest::addColumn<bool>("settle");
    QTest::addColumn<int>("label");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QByteArrayList>("added");

    QTest::newRow("with a label") << true << true << 1 << 1 << QByteArrayList{"127068212 DARK RED"};
    // The doubled blank and the blank at the end must survive: the entry is nine digits, one
    // blank, then the label byte for byte.
    QTest::newRow("label as it stands in the list") << true << true << 2 << 1 << QByteArrayList{"127068212 dark  red "};
    // The blank after the digits is written even when no label follows it.
    QTest::newRow("without a label") << true << true << -1 << 1 << QByteArrayList{"127068212 "};
    QTest::newRow("the same colour twice") << true << true << 0 << 2
                                           << QByteArrayList{"127068212 LIGHT RED", "127068212 LIGHT RED"};
    QTest::newRow("boxes not yet settled") << true << false << 1 << 1 << QByteArrayList{};
    QTest::newRow("boxes still empty") << false << false << 1 << 1 << QByteArrayList{};
}

// Sets up the boxes, the label and a stored selection, clicks the button, then checks both that
// the right entries were appended and that neither list's selection or text moved.
void TestListerLists::addAppendsTheBoxesAndTheSelectedLabel()
{
    QFETCH(bool, mix);
    QFETCH(bool, settle);
    QFETCH(int, label);
    QFETCH(int, clicks);
    QFETCH(QByteArrayList, added);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness, "000000255 OLD\r\n", "LIGHT RED\r\nDARK RED\r\ndark  red \r\n");
    // Only with a target checked do the bars fill the boxes, so the rows without a mix keep all of
    // that out and start from empty boxes.
    if (mix) {
        lister.F1->click();
        MixColour(lister, 127, 68, 212);
    }
    if (!settle) {
        // The red bar moved a last time without its end of action: the box shows "9".
        lister.First->SetPosition(9);
        // A settled box holds three digits, such as "127". One character, or none when no target
        // is checked, is the unready state in which the click must add nothing.
        QCOMPARE(lister.Edit1->Text().size(), mix ? 1 : 0);
    }
    lister.listcols->SetItemIndex(label);
    // The text is set after the selection so that the two disagree. With label 1 selected the
    // entry must end in "DARK RED", which shows that the selected item is used and not the text in
    // the box.
    lister.listcols->SetText(QStringLiteral("TYPED, NOT USED"));
    // Selecting the old entry makes a side effect visible: adding must not move the selection to
    // the new entry or change the text shown.
    lister.showme->SetItemIndex(0);
    const QString storedText = lister.showme->Text();

    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(lister.addrgb, Qt::LeftButton);

    QCOMPARE(lister.showme->Items().Items(), QByteArrayList{"000000255 OLD"} + added);
    QCOMPARE(lister.showme->ItemIndex(), 0);
    QCOMPARE(lister.showme->Text(), storedText);
    QCOMPARE(lister.listcols->ItemIndex(), label);
    QCOMPARE(lister.listcols->Text(), QStringLiteral("TYPED, NOT USED"));
}

// An entry starts with three fields of three characters: red, green and blue. The columns give
// what each part of the window must show after the pick; face is the window's own colour and
// rectangle the brush colour of Shape1.
void TestListerLists::recall_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QList<int>>("bars");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<TColor>("face");
    QTest::addColumn<TColor>("rectangle");

    const QList<int> untouched{0, 0, 0};
    const QStringList empty{"", "", ""};
    QTest::newRow("F&orm") << "F1" << QByteArray("127068212 DARK RED") << QList<int>{127, 68, 212}
                           << QStringList{"127", "068", "212"} << RGB(127, 68, 212) << clWhite;
    // The parts treat 300 differently: bar and box stop at 255, while the face keeps only the low
    // byte, 300 - 256 = 44.
    QTest::newRow("F&orm, red above the range") << "F1" << QByteArray("300000000 ") << QList<int>{255, 0, 0}
                                                << QStringList{"255", "000", "000"} << RGB(44, 0, 0) << clWhite;
    // Here the bar stops at 0 and the box keeps "-12", while the face again takes the low byte,
    // 256 - 12 = 244.
    QTest::newRow("F&orm, red below the range") << "F1" << QByteArray("-12000000 ") << QList<int>{0, 0, 0}
                                                << QStringList{"-12", "000", "000"} << RGB(244, 0, 0) << clWhite;
    // Blanks before the digits are accepted, so "  7" reads as 7 and " 45" as 45, and the boxes
    // show them padded with zeros.
    QTest::newRow("F&orm, blanks before the digits") << "F1" << QByteArray("  7 45255") << QList<int>{7, 45, 255}
                                                     << QStringList{"007", "045", "255"} << RGB(7, 45, 255) << clWhite;
    QTest::newRow("&Rectangle") << "F2" << QByteArray("005200100 ") << QList<int>{5, 200, 100}
                                << QStringList{"005", "200", "100"} << clDefaultFace << RGB(5, 200, 100);
    // With this target, or with none, a pick changes no bar, box or colour, so the expected values
    // are those of a fresh window.
    QTest::newRow("&Graphic") << "graf" << QByteArray("127068212 ") << untouched << empty << clDefaultFace << clWhite;
    QTest::newRow("none") << "none" << QByteArray("127068212 ") << untouched << empty << clDefaultFace << clWhite;
}

void TestListerLists::recall()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, entry);
    QFETCH(QList<int>, bars);
    QFETCH(QStringList, boxes);
    QFETCH(TColor, face);
    QFETCH(TColor, rectangle);

    TListerHarness harness;
    // The entry under test stands second, so a recall that read the first line instead would show
    // zeros.
    TLister &lister = StartWithLists(harness, "000000000 FIRST\r\n" + entry + "\r\n");
    CheckTarget(harness, lister, target);
    PickItem(lister.showme, 1);
    // Values out of range are taken without a message; only a field that is no number brings one
    // up.
    QVERIFY(harness.Boxes().Seen().isEmpty());

    QCOMPARE(Bars(lister), bars);
    QCOMPARE(Boxes(lister), boxes);
    QCOMPARE(lister.Color(), face);
    QCOMPARE(lister.Shape1->Brush().Color(), rectangle);
    if (target == u"F1") {
        QCOMPARE(lister.katie->Color(), face);
        for (TColorButton *button : {lister.addrgb, lister.Textcol, lister.toggler})
            QCOMPARE(button->Color(), face);
        QCOMPARE(lister.show->Brush().Color(), face);
        QCOMPARE(lister.bottom->Brush().Color(), face);
        for (TRadioButton *radio : {lister.F1, lister.F2, lister.graf})
            QCOMPARE(BackgroundColor(*radio), face);
        // The focus may lie on the adjuster itself or on a widget inside it, and both count.
        QVERIFY(lister.udder->isAncestorOf(QApplication::focusWidget()) || lister.udder->hasFocus());
        return;
    }
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(lister.showme));
    QCOMPARE(lister.katie->Color(), clDefaultFace);
    QCOMPARE(lister.show->Brush().Color(), clDefaultFace);
    // With this target the colour goes to the rectangle and the bottom shape, and the window's
    // face keeps its default.
    if (target == u"F2") {
        QCOMPARE(lister.Shape1->Brush().Style(), bsSolid);
        QCOMPARE(lister.bottom->Brush().Color(), rectangle);
        // Added again without a label, the recalled colour is the same nine digits.
        lister.listcols->SetItemIndex(-1);
        QTest::mouseClick(lister.addrgb, Qt::LeftButton);
        QCOMPARE(lister.showme->Items().Items().ToList().last(), entry.left(9) + ' ');
    } else {
        QCOMPARE(lister.bottom->Brush().Color(), clDefaultFace);
        // The brush is still clear here, so the white compared above is its stored colour and not
        // something drawn.
        QCOMPARE(lister.Shape1->Brush().Style(), bsClear);
    }
}

void TestListerLists::recallOfAFieldThatIsNoNumber_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("message");

    QTest::newRow("letter in red") << QByteArray("12A000000 X") << "'12A' is not a valid integer value.";
    // The fields are "000", "12 " and "000". Unlike a blank before the digits, one after them
    // makes the field invalid.
    QTest::newRow("blank after green") << QByteArray("00012 000 ") << "'12 ' is not a valid integer value.";
    // "1234" splits into "123", "4" and an empty blue field. Red and green are valid, so the
    // message is about blue.
    QTest::newRow("line of 4") << QByteArray("1234") << "'' is not a valid integer value.";
    QTest::newRow("empty line") << QByteArray() << "'' is not a valid integer value.";
    QTest::newRow("sign alone in blue") << QByteArray("000000-") << "'-' is not a valid integer value.";
}

void TestListerLists::recallOfAFieldThatIsNoNumber()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, message);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness, "010020030 \r\n" + entry + "\r\n");
    lister.F1->click();
    PickItem(lister.showme, 0);
    // A good recall comes first, so the state to be kept differs from that of a fresh window.
    const TVisibleState before = VisibleState(lister);
    QCOMPARE(before.Face, RGB(10, 20, 30));

    PickItem(lister.showme, 1);
    QCOMPARE(harness.Boxes().Seen().size(), 1);
    QCOMPARE(harness.Boxes().Seen().first().Text, message);
    QCOMPARE(harness.Boxes().Seen().first().Caption, QStringLiteral("Tintora"));
    // A bad field must leave nothing half applied: for "1234", red 123 and green 4 are valid, yet
    // the window must still show 10, 20, 30.
    QVERIFY(VisibleState(lister) == before);
}

void TestListerLists::pickingALabelMovesTheFocusToTheBlueBar()
{
    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    lister.F1->click();
    MixColour(lister, 1, 2, 3);
    PickItem(lister.listcols, 1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(lister.Third));
    QCOMPARE(lister.listcols->ItemIndex(), 1);
    QCOMPARE(lister.listcols->Text(), QStringLiteral("DARK RED"));
    QTest::mouseClick(lister.addrgb, Qt::LeftButton);
    // The stored list starts empty here, so the new entry is the only one. Each channel is padded
    // to three digits, 1, 2, 3 giving "001002003".
    QCOMPARE(lister.showme->Items().Items(), QByteArrayList{"001002003 DARK RED"});
}

void TestListerLists::onlyTheDeleteKeyDeletes_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("selected");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("deletes");

    for (const char *list : {"showme", "listcols"}) {
        const QString name = QString::fromLatin1(list);
        QTest::addRow("%s: Delete", list) << name << 1 << Qt::Key_Delete << true;
        // With index -1 there is no entry to remove, and Delete must not fall back on the first or
        // last one.
        QTest::addRow("%s: Delete, nothing selected", list) << name << -1 << Qt::Key_Delete << false;
        QTest::addRow("%s: Down", list) << name << 1 << Qt::Key_Down << false;
        QTest::addRow("%s: Up", list) << name << 1 << Qt::Key_Up << false;
        QTest::addRow("%s: letter", list) << name << 1 << Qt::Key_K << false;
        QTest::addRow("%s: Backspace", list) << name << 1 << Qt::Key_Backspace << false;
        QTest::addRow("%s: End", list) << name << 1 << Qt::Key_End << false;
    }
}

void TestListerLists::onlyTheDeleteKeyDeletes()
{
    QFETCH(QString, list);
    QFETCH(int, selected);
    QFETCH(Qt::Key, key);
    QFETCH(bool, deletes);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness, "000000001 A\r\n000000002 B\r\n000000003 C\r\n", "ONE\r\nTWO\r\nTHREE\r\n");
    TComboBox *combo = ListNamed(lister, list);
    const QByteArrayList before = combo->Items().Items().ToList();
    combo->setFocus();
    combo->SetItemIndex(selected);
    // The key goes to whichever widget has the focus, as a real key press would, since that may be
    // a part of the combo box such as its line edit.
    QTest::keyClick(QApplication::focusWidget(), key);

    // For Delete with index 1, the list A, B, C becomes A, C. For the other keys the contents must
    // match exactly, though the selection may move.
    QByteArrayList expected = before;
    if (deletes)
        expected.removeAt(selected);
    QCOMPARE(combo->Items().Items(), expected);
    // The other list is never touched.
    TComboBox *other = ListNamed(lister, list == u"showme" ? QStringLiteral("listcols") : QStringLiteral("showme"));
    QCOMPARE(other->Items().Count(), 3);
}

void TestListerLists::clearListAsksFirst_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("clears");
    QTest::newRow("No") << QMessageBox::No << false;
    QTest::newRow("Yes") << QMessageBox::Yes << true;
}

void TestListerLists::clearListAsksFirst()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, clears);

    TListerHarness harness;
    const QByteArray colours("000000001 A\r\n000000002 B\r\n");
    TLister &lister = StartWithLists(harness, colours);
    // An entry is selected so that the box shows some text; otherwise the later check that
    // clearing empties the text would prove nothing.
    lister.showme->SetItemIndex(1);
    const QString text = lister.showme->Text();
    const QByteArrayList labels = lister.listcols->Items().Items().ToList();

    // The entries are still listed while the information box is open.
    qsizetype listedDuringInformation = -1;
    QString textDuringInformation;
    // The outer callback runs during the question and registers the inner one, which therefore
    // waits for the box after it, the information box. After No there is no second box and the
    // inner callback does not run.
    harness.Boxes().WhileNextBoxIsOpen([&] {
        harness.Boxes().WhileNextBoxIsOpen([&] {
            listedDuringInformation = lister.showme->Items().Count();
            textDuringInformation = lister.showme->Text();
        });
    });
    // The answers are used in the order the boxes open. After No the OK is left over.
    harness.Boxes().QueueButtons({answer, QMessageBox::Ok});
    QTest::mouseClick(lister.Deleter, Qt::LeftButton);

    const auto &seen = harness.Boxes().Seen();
    QCOMPARE(seen.size(), clears ? 2 : 1);
    QCOMPARE(seen[0].Text, QStringLiteral("Do You Wish to Delete all Items?"));
    QCOMPARE(lister.listcols->Items().Items(), labels);
    if (!clears) {
        QCOMPARE(lister.showme->Items().Count(), 2);
        QCOMPARE(lister.showme->Text(), text);
        return;
    }
    QCOMPARE(seen[1].Text, QStringLiteral("All Items Deleted."));
    QCOMPARE(seen[1].Caption, QStringLiteral("Information"));
    QCOMPARE(seen[1].Buttons, QStringList{"OK"});
    QCOMPARE(seen[1].Icon, QMessageBox::Information);
    // Both values were taken inside the second box, so they show that the list is emptied only
    // after that box is closed.
    QCOMPARE(listedDuringInformation, 2);
    QCOMPARE(textDuringInformation, text);
    QCOMPARE(lister.showme->Items().Count(), 0);
    QCOMPARE(lister.showme->Text(), QString());
    harness.Close();
    // The saved file reads back as empty, with neither the old entries nor a lone line end.
    QCOMPARE(harness.ReadFile(coloursFile), QByteArray());
}

void TestListerLists::clearListConfirmationBox()
{
    TListerHarness harness;
    TLister &lister = StartWithLists(harness, "000000001 A\r\n");
    // The callback only records the result. A QVERIFY inside it would return from the lambda and
    // let the test run on.
    bool escapeAnsweredNo = false;
    harness.Boxes().WhileNextBoxIsOpen([&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QTest::keyClick(box, Qt::Key_Escape);
        escapeAnsweredNo = box->clickedButton() == box->button(QMessageBox::No);
    });
    // Not a button of the box: it is closed, if still open, without an answer.
    harness.Boxes().QueueButtons({QMessageBox::Cancel});
    QTest::mouseClick(lister.Deleter, Qt::LeftButton);

    QCOMPARE(harness.Boxes().Seen().size(), 1);
    const testsupport::TSeenBox confirm = harness.Boxes().Seen().first();
    QCOMPARE(confirm.Caption, QStringLiteral("Confirm"));
    QCOMPARE(confirm.Buttons, (QStringList{"Yes", "No"}));
    QCOMPARE(confirm.DefaultButton, QStringLiteral("Yes"));
    QCOMPARE(confirm.Icon, QMessageBox::Question);
    QVERIFY(escapeAnsweredNo);
    // Escape counted as No, so the one entry is still there.
    QCOMPARE(lister.showme->Items().Count(), 1);
    // The Escape went to the box, not to the window.
    QVERIFY(lister.isVisible());
}

void TestListerLists::typedLettersBecomeCapitals_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("lower case") << "mid teal" << "MID TEAL";
    QTest::newRow("mixed, digits and signs") << "Sky 2 {x}!" << "SKY 2 {X}!";
    // "dark" begins the stored label "DARK RED", but the box must show just "DARK", without
    // completing it.
    QTest::newRow("start of a stored label") << "dark" << "DARK";
}

void TestListerLists::typedLettersBecomeCapitals()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    lister.listcols->setFocus();
    // The box is emptied first, so that the text compared is only what was typed.
    lister.listcols->lineEdit()->clear();
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QCOMPARE(lister.listcols->Text(), shown);
}

void TestListerLists::doubleClickAppendsTheTextAsItStands_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("new label") << "MID TEAL";
    QTest::newRow("a label already listed") << "DARK RED";
    QTest::newRow("nothing") << "";
}

// Two double-clicks must append the text twice. There is no check for duplicates or for empty
// text: "DARK RED" is listed twice more, and an empty box adds two empty labels. The text stays in
// the box afterwards.
void TestListerLists::doubleClickAppendsTheTextAsItStands()
{
    QFETCH(QString, text);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    const QByteArrayList before = lister.listcols->Items().Items().ToList();
    lister.listcols->SetText(text);
    QTest::mouseDClick(lister.listcols->lineEdit(), Qt::LeftButton);
    QTest::mouseDClick(lister.listcols->lineEdit(), Qt::LeftButton);

    const QByteArrayList expected = before + QByteArrayList{text.toLatin1(), text.toLatin1()};
    QCOMPARE(lister.listcols->Items().Items(), expected);
    QCOMPARE(lister.listcols->Text(), text);
}

void TestListerLists::labelFilesAreReadLeniently_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArrayList>("labels");

    QTest::newRow("line feeds only") << QByteArray("RED\nGREEN\n") << QByteArrayList{"RED", "GREEN"};
    QTest::newRow("no line end at the end") << QByteArray("RED\r\nGREEN") << QByteArrayList{"RED", "GREEN"};
    QTest::newRow("lone carriage returns") << QByteArray("RED\rGREEN\r") << QByteArrayList{"RED", "GREEN"};
    // An empty line is a label of its own and is not skipped.
    QTest::newRow("empty line in the middle") << QByteArray("RED\r\n\r\nGREEN\r\n") << QByteArrayList{"RED", "", "GREEN"};
    // The length is given because a QByteArray made from a plain literal would stop at the NUL.
    // The 19 bytes are 5 for RED, 8 for the line with the NUL and 6 for BLUE. Reading ends at the
    // NUL, so "GR" is kept and BLUE is not listed.
    QTest::newRow("NUL ends the text") << QByteArray("RED\r\nGR\0EEN\r\nBLUE\r\n", 19) << QByteArrayList{"RED", "GR"};
    // Blanks at either end stay, and the bytes above 127 come through unchanged.
    QTest::newRow("kept as they stand") << QByteArray(" pale  one \r\n\xe9t\xe9\r\n") << QByteArrayList{" pale  one ", "\xe9t\xe9"};
}

// Reads a file in each form, then closes the window to see the form in which the labels are saved.
void TestListerLists::labelFilesAreReadLeniently()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArrayList, labels);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness, {}, file);
    QVERIFY(harness.Boxes().Seen().isEmpty());
    QCOMPARE(lister.listcols->Items().Items(), labels);
    harness.Close();
    // Whatever line ends were read, each label is saved with CR LF after it: "RED\nGREEN\n"
    // becomes "RED\r\nGREEN\r\n", even though no label was changed.
    QCOMPARE(harness.ReadFile(labelsFile), labels.join("\r\n") + "\r\n");
}

QTEST_MAIN(TestListerLists)
#include "test_ListerLists.moc"
