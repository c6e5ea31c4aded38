// The random colour engine: starting and pausing, the ticks (driven by calling the timer's
// event, never by waiting), and the interval caption.
#include "ListerDriving.h"

#include "controls/Adjustor.h"
#include "controls/ArrowBox.h"
#include "controls/ArrowButton.h"
#include "controls/ColorButton.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/system/SystemInfo.h"
#include "platform/system/Timer.h"

using namespace controls;
using namespace platform;
using namespace listertest;

namespace {

// The captions are compared whole, so the two leading spaces and the trailing one belong to the
// expected text.
const QString running = QStringLiteral("  Random Colours Running ");
const QString stopped = QStringLiteral("  Random Colours Stopped ");
// The timer's interval until the first tick. The tests use it to show that a new adjuster value is
// not taken over at once.
constexpr int firstWaitMs = 3000;

void ClickEngine(TLister &lister) { QTest::mouseClick(lister.engine, Qt::LeftButton); }

// Calls the handler directly with the timer as sender, so a test gets a tick without any time
// passing.
void Tick(TLister &lister) { lister.Timer1->OnTimer(lister.Timer1); }

// The order is F1, F2, graf, and the expected lists in the tests follow it: {true, false, false}
// means that F1 alone can still be clicked.
QList<bool> RadioEnabled(const TLister &lister)
{
    return {lister.F1->isEnabled(), lister.F2->isEnabled(), lister.graf->isEnabled()};
}

// Whether a tick that started from `seed`, at a tick count between the two given, re-seeded
// the generator from the process, the old seed and the tick count and then drew red, green
// and blue in that order.
bool ThrownBy(std::uint32_t seed, std::uint32_t tickBefore, std::uint32_t tickAfter, TColor colour)
{
    // The loop ends on inequality because the count is unsigned and may wrap. From 0xFFFFFFFF to 1
    // it tries 0xFFFFFFFF, 0 and 1, where a "less or equal" condition would try nothing.
    for (std::uint32_t tick = tickBefore; tick != tickAfter + 1; ++tick) {
        TRandom random;
        // Each candidate tick gets a fresh generator, so draws made for an earlier candidate
        // cannot shift the sequence. The shift by 8 drops the top eight bits of the 32-bit old
        // seed.
        random.SetSeed((ProcessId() | (seed << 8)) ^ tick);
        // Three separate statements fix the order of the draws. Written as arguments of RGB they
        // could be evaluated in any order, and red and blue might change places.
        const auto red = int(random.Below(255));
        const auto green = int(random.Below(255));
        const auto blue = int(random.Below(255));
        if (RGB(red, green, blue) == colour)
            return true;
    }
    return false;
}

QString IntervalCaption(int milliseconds) { return QStringLiteral("Tintora %1 MilliSeconds Interval").arg(milliseconds); }

} // namespace

class TestListerEngine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { WithoutSoundDevice(); }
    void clickWithoutATargetIsIgnored_data();
    void clickWithoutATargetIsIgnored();
    void startGreysTheOtherTargets_data();
    void startGreysTheOtherTargets();
    void eachTickThrowsAColourBelow255_data();
    void eachTickThrowsAColourBelow255();
    void pauseKeepsTheLastColourForAdding_data();
    void pauseKeepsTheLastColourForAdding();
    void rectangleSwitchesTheTimerOff();
    void captionFollowsEveryArrowStep_data();
    void captionFollowsEveryArrowStep();
    void captionFollowsTypedValues_data();
    void captionFollowsTypedValues();
};

void TestListerEngine::clickWithoutATargetIsIgnored_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("no target") << "none";
    QTest::newRow("&Graphic") << "graf";
}

void TestListerEngine::clickWithoutATargetIsIgnored()
{
    QFETCH(QString, target);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    CheckTarget(harness, lister, target);
    // Whether the picture shows may depend on the target, so the state before the click is kept
    // and compared instead of a fixed value.
    const bool pictureShown = lister.Image1->isVisible();
    ClickEngine(lister);

    QCOMPARE(lister.randshow->Caption(), QString());
    QVERIFY(!lister.Timer1->Enabled());
    QCOMPARE(lister.Timer1->RemainingTime(), -1);
    QCOMPARE(RadioEnabled(lister), (QList<bool>{true, true, true}));
    QCOMPARE(lister.Shape1->Brush().Style(), bsClear);
    QCOMPARE(lister.Image1->isVisible(), pictureShown);

    // The ignored click did not count: the next one starts the engine.
    lister.F1->click();
    // Clicks switch between running and stopped. Had the ignored click been counted as a start,
    // this one would pause the engine and the caption would read stopped.
    ClickEngine(lister);
    QCOMPARE(lister.randshow->Caption(), running);
    QVERIFY(lister.Timer1->Enabled());
}

void TestListerEngine::startGreysTheOtherTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QList<bool>>("enabled");
    QTest::newRow("F&orm") << "F1" << QList<bool>{true, false, false};
    QTest::newRow("&Rectangle") << "F2" << QList<bool>{false, true, false};
}

void TestListerEngine::startGreysTheOtherTargets()
{
    QFETCH(QString, target);
    QFETCH(QList<bool>, enabled);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    CheckTarget(harness, lister, target);
    // Mixed before the click, because the start fills the rectangle with the colour of the bars.
    // The three different values also reveal swapped components.
    MixColour(lister, 30, 60, 90);
    ClickEngine(lister);

    QCOMPARE(lister.randshow->Caption(), running);
    QCOMPARE(RadioEnabled(lister), enabled);
    QVERIFY(lister.Timer1->Enabled());
    QCOMPARE(lister.Timer1->Interval(), firstWaitMs);
    // Some of the 3000 ms may have passed since the click, so the remaining time is checked
    // against a range and not an exact number.
    const int pending = lister.Timer1->RemainingTime();
    QVERIFY2(pending > 0 && pending <= firstWaitMs, qPrintable(QString::number(pending)));
    // The picture is shown but behind the rectangle, which is filled with the mix.
    QVERIFY(lister.Image1->isVisible());
    QCOMPARE(GraphicStack(lister).first(), lister.Image1);
    QVERIFY(lister.Shape1->isVisible());
    QCOMPARE(lister.Shape1->Brush().Style(), bsSolid);
    QCOMPARE(lister.Shape1->Brush().Color(), RGB(30, 60, 90));
}

void TestListerEngine::eachTickThrowsAColourBelow255_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("F&orm") << "F1";
    QTest::newRow("&Rectangle") << "F2";
}

void TestListerEngine::eachTickThrowsAColourBelow255()
{
    QFETCH(QString, target);
    // 700 ticks give 2100 components. If 255 could be drawn as one of 256 equally likely values,
    // the chance of never meeting it would be about 0.03 percent, so a wrong upper bound hardly
    // slips through.
    constexpr int ticks = 700;
    constexpr std::int16_t interval = 12000;

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    CheckTarget(harness, lister, target);
    ClickEngine(lister);
    // A new adjuster value waits for the next tick.
    lister.udder->SetPosition(interval);
    QCOMPARE(lister.Timer1->Interval(), firstWaitMs);

    for (int i = 0; i < ticks; ++i) {
        // The seed has to be read before the tick, which replaces it. The two tick counts enclose
        // the moment at which the handler reads its own, and ThrownBy tries the values between
        // them.
        const std::uint32_t seed = lister.Random().Seed();
        const std::uint32_t tickBefore = TickCount();
        Tick(lister);
        const std::uint32_t tickAfter = TickCount();
        QCOMPARE(lister.Timer1->Interval(), int(interval));
        const QStringList boxes = Boxes(lister);
        for (const QString &box : boxes)
            QCOMPARE(box.size(), 3);
        const QList<int> bars = Bars(lister);
        // The boxes hold three digits with leading zeros, the bars plain numbers. toInt reads base
        // ten, so "068" becomes 68 and is not taken as octal.
        QCOMPARE(bars, (QList<int>{boxes[0].toInt(), boxes[1].toInt(), boxes[2].toInt()}));
        const TColor colour = RGB(bars[0], bars[1], bars[2]);
        QCOMPARE(lister.Shape1->Brush().Color(), colour);
        QCOMPARE(lister.Shape1->Brush().Style(), bsSolid);
        // The outline follows the face of the window and not the thrown colour, whichever target
        // is checked.
        QCOMPARE(lister.Shape1->Pen().Color(), lister.Color());
        QCOMPARE(lister.bottom->Brush().Color(), colour);
        // With F1 checked this area takes the thrown colour too; with F2 it keeps the resting
        // colour.
        QCOMPARE(lister.show->Brush().Color(), target == u"F1" ? colour : clDefaultFace);
        // The start leaves the picture visible behind the rectangle; a tick hides it.
        QVERIFY(!lister.Image1->isVisible());
        for (int component : bars)
            QVERIFY2(component < 255, qPrintable(boxes.join(u' ')));
        QVERIFY2(ThrownBy(seed, tickBefore, tickAfter, colour), qPrintable(boxes.join(u' ')));
    }
}

void TestListerEngine::pauseKeepsTheLastColourForAdding_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("F&orm") << "F1";
    QTest::newRow("&Rectangle") << "F2";
}

void TestListerEngine::pauseKeepsTheLastColourForAdding()
{
    QFETCH(QString, target);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    CheckTarget(harness, lister, target);
    ClickEngine(lister);
    for (int i = 0; i < 3; ++i)
        Tick(lister);
    // Kept before the pausing click, so that the later comparisons show that the pause neither
    // throws another colour nor clears the boxes.
    const QStringList last = Boxes(lister);
    ClickEngine(lister);

    QCOMPARE(lister.randshow->Caption(), stopped);
    QCOMPARE(RadioEnabled(lister), (QList<bool>{true, true, true}));
    QVERIFY(!lister.Timer1->Enabled());
    QCOMPARE(lister.Timer1->RemainingTime(), -1);
    QCOMPARE(Boxes(lister), last);
    QCOMPARE(lister.Shape1->Brush().Color(), RGB(last[0].toInt(), last[1].toInt(), last[2].toInt()));

    QTest::mouseClick(lister.addrgb, Qt::LeftButton);
    // An entry is the three boxes joined without separators, then a space after which a label
    // would follow: 12, 200 and 7 are stored as "012200007 ".
    QCOMPARE(lister.showme->Items().Items(), QByteArrayList{(last.join(QString()) + u' ').toLatin1()});

    // Started again, it runs on from where it stopped.
    ClickEngine(lister);
    QCOMPARE(lister.randshow->Caption(), running);
    QVERIFY(lister.Timer1->Enabled());
}

// While the engine runs for F1 the F2 button is greyed and takes no click, but code can still
// check it. The timer has to stop on that way as well.
void TestListerEngine::rectangleSwitchesTheTimerOff()
{
    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    lister.F1->click();
    ClickEngine(lister);
    QVERIFY(lister.Timer1->Enabled());
    // As a chosen picture does: the program checks "&Rectangle".
    lister.F2->SetChecked(true);
    QVERIFY(!lister.Timer1->Enabled());
    QCOMPARE(lister.Timer1->RemainingTime(), -1);
}

void TestListerEngine::captionFollowsEveryArrowStep_data()
{
    QTest::addColumn<bool>("engineRunning");
    QTest::newRow("stopped") << false;
    QTest::newRow("running") << true;
}

void TestListerEngine::captionFollowsEveryArrowStep()
{
    QFETCH(bool, engineRunning);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    QCOMPARE(lister.windowTitle(), IntervalCaption(5000));
    if (engineRunning) {
        lister.F1->click();
        ClickEngine(lister);
    }
    TArrowBox *fine = lister.udder->FineBox();
    // 25 clicks lead from 5000 to the upper end at 30000, where the button is greyed. The 29
    // clicks of the second loop lead down to 1000. The title is compared after each step, so a
    // skipped or doubled one shows.
    for (int expected = 6000; expected <= 30000; expected += 1000) {
        QTest::mouseClick(fine->ArrowButton(0), Qt::LeftButton);
        QCOMPARE(lister.windowTitle(), IntervalCaption(expected));
    }
    QVERIFY(!fine->ArrowButton(0)->isEnabled());
    for (int expected = 29000; expected >= 1000; expected -= 1000) {
        QTest::mouseClick(fine->ArrowButton(1), Qt::LeftButton);
        QCOMPARE(lister.windowTitle(), IntervalCaption(expected));
    }
    // The interval itself waits for the next tick.
    QCOMPARE(lister.Timer1->Interval(), firstWaitMs);
}

void TestListerEngine::captionFollowsTypedValues_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("shown");
    // At most three characters can be typed: every typed number lies below the range.
    QTest::newRow("digits below the range") << "999" << 5000;
    QTest::newRow("more digits than can be typed") << "17000" << 5000;
    // Text that is no number gives 1000, the lowest value the arrows reach, while a number below
    // the range leaves the 5000 of the start in the title.
    QTest::newRow("no number") << "x" << 1000;
    QTest::newRow("digits and a letter") << "12a" << 1000;
}

void TestListerEngine::captionFollowsTypedValues()
{
    QFETCH(QString, typed);
    QFETCH(int, shown);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    QLineEdit *edit = lister.udder->ValueEdit();
    edit->setFocus();
    edit->clear();
    // The keys arrive one by one, as from a keyboard, so the limit on the length applies: of
    // "17000" just "170" gets in.
    QTest::keyClicks(edit, typed);
    QCOMPARE(lister.windowTitle(), IntervalCaption(shown));
}

QTEST_MAIN(TestListerEngine)
#include "test_ListerEngine.moc"
