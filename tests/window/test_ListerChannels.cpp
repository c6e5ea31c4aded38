// The colour channels of the window: bars, number boxes, the preview of the mix and the
// focus rules around the red bar.
#include "ListerDriving.h"

#include "controls/Adjustor.h"
#include "controls/ColorButton.h"
#include "controls/ktMBevel.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/widgets/WidgetColors.h"

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionSlider>

using namespace controls;
using namespace platform;
using namespace listertest;

namespace {

// Channels are counted 0 for red, 1 for green and 2 for blue, here and in BoxOf. The index is not
// checked, so callers must stay within that range.
TScrollBar *BarOf(TLister &lister, int channel)
{
    return std::array{lister.First, lister.Second, lister.Third}[std::size_t(channel)];
}

TEdit *BoxOf(TLister &lister, int channel)
{
    return std::array{lister.Edit1, lister.Edit2, lister.Edit3}[std::size_t(channel)];
}

// Fills in the style option from the bar's present state and asks the style where the part lies,
// so the point fits whatever style is in use. The result is in the bar's own coordinates and goes
// stale once the position changes, because the thumb moves with it.
QPoint CentreOf(TScrollBar *bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
}

// The window face shows a preview colour, as "Toggle &Form" leaves it.
void PreviewOnTheFace(TLister &lister, TColor colour)
{
    // Clicked just when it is not yet checked. The colour has to be mixed before toggler is
    // pressed, since the press puts the mixed colour on the face.
    if (!lister.F1->Checked())
        lister.F1->click();
    MixColour(lister, GetRValue(colour), GetGValue(colour), GetBValue(colour));
    QTest::mouseClick(lister.toggler, Qt::LeftButton);
    // A failed comparison leaves this helper but not the test that called it, which then
    // continues.
    QCOMPARE(lister.Color(), colour);
}

constexpr TColor previewColour = RGB(10, 20, 30);

} // namespace

class TestListerChannels : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all the tests of the class, not before each row.
    void initTestCase() { WithoutSoundDevice(); }
    void keysMoveOnPressAndSettleOnRelease_data();
    void keysMoveOnPressAndSettleOnRelease();
    void mouseMovesWithoutZerosAndSettlesOnRelease_data();
    void mouseMovesWithoutZerosAndSettlesOnRelease();
    void leavingABoxPadsAllThree();
    void previewTargets_data();
    void previewTargets();
    void leavingTheRedBarResetsTheFace_data();
    void leavingTheRedBarResetsTheFace();
    void buttonsNeverTakeTheFocus_data();
    void buttonsNeverTakeTheFocus();
};

// "moving" is the text while the key is down, without leading zeros, and "settled" is the text
// after release, filled up to three digits. Most starts lie one step from the expected value,
// while Home and End jump from 200 to 0 and from 7 to 255.
void TestListerChannels::keysMoveOnPressAndSettleOnRelease_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("start");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("moving");
    QTest::addColumn<QString>("settled");

    QTest::newRow("red 0 by Left") << 0 << 1 << Qt::Key_Left << "0" << "000";
    QTest::newRow("red 9 by Right") << 0 << 8 << Qt::Key_Right << "9" << "009";
    QTest::newRow("red 0 by Home") << 0 << 200 << Qt::Key_Home << "0" << "000";
    // The up and down keys work on these bars too. Up lowers the value, here from 11 to 10, and
    // Down raises it.
    QTest::newRow("green 10 by Up") << 1 << 11 << Qt::Key_Up << "10" << "010";
    QTest::newRow("green 99 by Down") << 1 << 98 << Qt::Key_Down << "99" << "099";
    // Going from 101 to 100 shows that a page is a step of one here, the same as an arrow key.
    QTest::newRow("blue 100 by Page Up") << 2 << 101 << Qt::Key_PageUp << "100" << "100";
    QTest::newRow("blue 255 by End") << 2 << 7 << Qt::Key_End << "255" << "255";
    QTest::newRow("blue 255 by Page Down") << 2 << 254 << Qt::Key_PageDown << "255" << "255";
}

// Splits one key stroke into press and release, because the number boxes must look different in
// between.
void TestListerChannels::keysMoveOnPressAndSettleOnRelease()
{
    QFETCH(int, channel);
    QFETCH(int, start);
    QFETCH(Qt::Key, key);
    QFETCH(QString, moving);
    QFETCH(QString, settled);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    // Alt+O clicks "F&orm" the way a button's access key does: after its short press.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(lister.F1->Checked());
    TScrollBar *bar = BarOf(lister, channel);
    bar->SetPosition(start);
    bar->setFocus();

    QTest::keyPress(bar, key);
    QCOMPARE(BoxOf(lister, channel)->Text(), moving);
    // The remainder wraps round, so for blue, channel 2, the neighbour is red. Its untouched box
    // shows a plain "0" while the key is held.
    QCOMPARE(BoxOf(lister, (channel + 1) % 3)->Text(), QStringLiteral("0"));
    QTest::keyRelease(bar, key);
    QCOMPARE(BoxOf(lister, channel)->Text(), settled);
    // The release fills up all three boxes, not just the one whose bar moved.
    QCOMPARE(BoxOf(lister, (channel + 1) % 3)->Text(), QStringLiteral("000"));
    QCOMPARE(BoxOf(lister, (channel + 2) % 3)->Text(), QStringLiteral("000"));
    // toInt() reads base ten despite the leading zeros, so "009" is 9.
    QCOMPARE(bar->Position(), settled.toInt());
}

void TestListerChannels::mouseMovesWithoutZerosAndSettlesOnRelease_data()
{
    QTest::addColumn<bool>("dragThumb");
    QTest::newRow("arrow held") << false;
    QTest::newRow("thumb dragged") << true;
}

void TestListerChannels::mouseMovesWithoutZerosAndSettlesOnRelease()
{
    QFETCH(bool, dragThumb);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    lister.F1->click();
    TScrollBar *bar = lister.Second;
    // Holding the arrow and dragging the thumb are different ways to move the bar, yet both must
    // follow the same rule for zeros. The point is computed while the bar still stands where the
    // press will find it.
    const QPoint pressAt = CentreOf(bar, dragThumb ? QStyle::SC_ScrollBarSlider : QStyle::SC_ScrollBarAddLine);
    QTest::mousePress(bar, Qt::LeftButton, {}, pressAt);
    if (dragThumb)
        QTest::mouseMove(bar, pressAt + QPoint(60, 0));
    // Read from the bar, because how far 60 pixels or one arrow press carries it depends on the
    // style and the width.
    const int moved = bar->Position();
    // At 0 the checks below would prove little, since the untouched boxes show 0 as well.
    QVERIFY(moved > 0);
    QCOMPARE(lister.Edit2->Text(), QString::number(moved));
    QCOMPARE(lister.Edit1->Text(), QStringLiteral("0"));

    // Released where the drag ended, so that the release does not move the bar a second time.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, dragThumb ? pressAt + QPoint(60, 0) : pressAt);
    QCOMPARE(bar->Position(), moved);
    // The expected text is the number in base ten with a width of three, filled with zeros, so 45
    // would give "045".
    QCOMPARE(Boxes(lister), (QStringList{"000", QStringLiteral("%1").arg(moved, 3, 10, QLatin1Char('0')), "000"}));
}

// Brings the boxes into the unpadded state first, then leaves one of them by Tab and expects all
// three to be filled up: "7", "45" and "0" become "007", "045" and "000".
void TestListerChannels::leavingABoxPadsAllThree()
{
    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    lister.F1->click();
    lister.First->SetPosition(7);
    int reported = 0;
    // Calls the scroll handler directly with a tracking code, as during a drag, so that the
    // numbers below appear without zeros.
    lister.Second->OnScroll(lister.Second, scTrack, reported);
    lister.Second->SetPosition(45);
    QCOMPARE(Boxes(lister), (QStringList{"7", "45", "0"}));
    lister.Edit2->setFocus();
    QTest::keyClick(lister.Edit2, Qt::Key_Tab);
    QVERIFY(!lister.Edit2->hasFocus());
    QCOMPARE(Boxes(lister), (QStringList{"007", "045", "000"}));
}

// The picture is shown in exactly the rows where the bottom panel keeps its own colour. "graf" and
// "none" expect the same result throughout.
void TestListerChannels::previewTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("topPanel");
    QTest::addColumn<bool>("rectangle");
    QTest::addColumn<bool>("bottomPanel");
    QTest::addColumn<bool>("pictureShown");

    QTest::newRow("F&orm") << "F1" << true << false << true << false;
    QTest::newRow("&Rectangle") << "F2" << false << true << true << false;
    QTest::newRow("&Graphic") << "graf" << false << false << false << true;
    QTest::newRow("none") << "none" << false << false << false << true;
}

void TestListerChannels::previewTargets()
{
    QFETCH(QString, target);
    QFETCH(bool, topPanel);
    QFETCH(bool, rectangle);
    QFETCH(bool, bottomPanel);
    QFETCH(bool, pictureShown);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    CheckTarget(harness, lister, target);
    // A copy of the whole brush, so the check below also notices a changed style and not just a
    // changed colour.
    const TBrush rectangleBefore = lister.Shape1->Brush();
    MixColour(lister, 200, 100, 50);

    constexpr TColor mixed = RGB(200, 100, 50);
    QCOMPARE(lister.show->Brush().Color(), topPanel ? mixed : clDefaultFace);
    QCOMPARE(lister.bottom->Brush().Color(), bottomPanel ? mixed : clDefaultFace);
    // The radio buttons stand on the bottom panel's colour, so all three must follow it whichever
    // one is checked.
    for (TRadioButton *radio : {lister.F1, lister.F2, lister.graf})
        QCOMPARE(BackgroundColor(*radio), bottomPanel ? mixed : clDefaultFace);
    if (rectangle) {
        QCOMPARE(lister.Shape1->Brush().Color(), mixed);
        QCOMPARE(lister.Shape1->Brush().Style(), bsSolid);
        QVERIFY(lister.Shape1->isVisible());
    } else {
        QVERIFY(lister.Shape1->Brush() == rectangleBefore);
    }
    QCOMPARE(lister.Image1->isVisible(), pictureShown);
    // Mixing alone must not touch the window face or katie. The face changes when toggler is
    // pressed, as PreviewOnTheFace does.
    QCOMPARE(lister.Color(), clDefaultFace);
    QCOMPARE(lister.katie->Color(), clDefaultFace);
    const bool written = topPanel || rectangle;
    // When the mix is not previewed, the boxes stay empty instead of showing zeros. When it is, 50
    // appears as "050".
    const QStringList expectedBoxes = written ? QStringList{"200", "100", "050"} : QStringList{"", "", ""};
    QCOMPARE(Boxes(lister), expectedBoxes);
}

// What matters is which bar loses the focus, not how: the seven red rows reset the face by key, by
// code and by click, and similar moves from green or blue leave it alone.
void TestListerChannels::leavingTheRedBarResetsTheFace_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("move");
    QTest::addColumn<bool>("resets");

    QTest::newRow("red, Tab") << 0 << "Tab" << true;
    QTest::newRow("red, Shift+Tab") << 0 << "Backtab" << true;
    QTest::newRow("red, to a box") << 0 << "Edit1" << true;
    QTest::newRow("red, to the adjuster") << 0 << "udder" << true;
    QTest::newRow("red, click on a list") << 0 << "click showme" << true;
    QTest::newRow("red, click on a check box") << 0 << "click Sound" << true;
    QTest::newRow("red, click on another bar") << 0 << "click Third" << true;
    QTest::newRow("green, Tab") << 1 << "Tab" << false;
    QTest::newRow("green, to a box") << 1 << "Edit1" << false;
    QTest::newRow("blue, Tab") << 2 << "Tab" << false;
    QTest::newRow("blue, click on a list") << 2 << "click showme" << false;
}

void TestListerChannels::leavingTheRedBarResetsTheFace()
{
    QFETCH(int, channel);
    QFETCH(QString, move);
    QFETCH(bool, resets);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    TScrollBar *bar = BarOf(lister, channel);
    // The bar is focused before the preview is made, so that the later move is the one event that
    // can reset the face.
    bar->setFocus();
    PreviewOnTheFace(lister, previewColour);
    // The clicks inside PreviewOnTheFace must have left the focus on the bar, or the move below
    // would start from the wrong control.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(bar));

    if (move == u"Tab")
        QTest::keyClick(bar, Qt::Key_Tab);
    else if (move == u"Backtab")
        QTest::keyClick(bar, Qt::Key_Backtab, Qt::ShiftModifier);
    else if (move == u"Edit1")
        lister.Edit1->setFocus();
    else if (move == u"udder")
        lister.udder->setFocus();
    else if (move == u"click showme")
        QTest::mouseClick(lister.showme->lineEdit(), Qt::LeftButton);
    else if (move == u"click Sound")
        QTest::mouseClick(lister.Sound, Qt::LeftButton, {}, QPoint(8, lister.Sound->height() / 2));
    else if (move == u"click Third")
        QTest::mouseClick(lister.Third, Qt::LeftButton, {}, CentreOf(lister.Third, QStyle::SC_ScrollBarAddPage));
    // Makes sure that the move really took place. A misspelt name matches no branch above and is
    // caught here.
    QVERIFY(!bar->hasFocus());

    const TColor expected = resets ? clDefaultFace : previewColour;
    QCOMPARE(lister.Color(), expected);
    QCOMPARE(lister.katie->Color(), expected);
}

void TestListerChannels::buttonsNeverTakeTheFocus_data()
{
    QTest::addColumn<QString>("button");
    for (const char *name : {"addrgb", "Textcol", "toggler", "Deleter", "Helplott", "engine"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Clicks one button while the red bar has the focus. If the button took it, the bar would lose it
// and the previewed face would be reset.
void TestListerChannels::buttonsNeverTakeTheFocus()
{
    QFETCH(QString, button);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    lister.First->setFocus();
    PreviewOnTheFace(lister, previewColour);
    // "&D" asks before it clears, "&Text Colour" opens the colour dialog: both are declined.
    harness.Boxes().QueueButtons({QMessageBox::No});
    // Both answers are queued for each row, although a row clicks one button and may need neither.
    harness.Boxes().QueueDialogAction([](QDialog &dialog) { dialog.reject(); });

    const std::map<QString, QWidget *> buttons{
        {QStringLiteral("addrgb"), lister.addrgb},     {QStringLiteral("Textcol"), lister.Textcol},
        {QStringLiteral("toggler"), lister.toggler},   {QStringLiteral("Deleter"), lister.Deleter},
        {QStringLiteral("Helplott"), lister.Helplott}, {QStringLiteral("engine"), lister.engine},
    };
    // at() throws for a name that is not in the map, so a wrong row cannot go on with a null
    // widget.
    QWidget *clicked = buttons.at(button);
    const TColor faceBefore = lister.Color();
    QTest::mouseClick(clicked, Qt::LeftButton);
    // focusWidget() needs an active window to report on, and a box opened by the click may have
    // taken the activation away.
    Reactivate(lister);

    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(lister.First));
    // "Toggle &Form" itself changes the face; for every other button the preview stays.
    if (clicked != lister.toggler)
        QCOMPARE(lister.Color(), faceBefore);
    // Holds for toggler as well: katie must match the face whether or not the face has changed.
    QCOMPARE(lister.katie->Color(), lister.Color());
}

QTEST_MAIN(TestListerChannels)
#include "test_ListerChannels.moc"
