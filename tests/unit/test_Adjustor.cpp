/*
 * Drives a TAdjustor, a numeric edit box between two pairs of arrows, with synthesized mouse, key
 * and help events and checks its position, text, arrow states, reports and painted pixels. Apart
 * from the construction-size and glyph-row tests, each test builds a TFixture, whose OnAdjust
 * handler records the reported positions; Configure() sets a known range and clears that record.
 * Many expectations rest on three behaviours: a range write stores the minimum as the position, a
 * step write leaves the arrows as they were until a position is stored, and storing an unchanged
 * value still reports it.
 */
#include "controls/Adjustor.h"
#include "controls/ArrowBox.h"
#include "controls/ArrowButton.h"
#include "platform/graphics/Canvas.h"

#include "support/Pixels.h"

#include <QApplication>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QtTest>

using namespace controls;
using namespace platform;
using testsupport::PixelAt;
using testsupport::RenderWidget;

// Lets the test tables carry rectangles and lists of them as columns.
Q_DECLARE_METATYPE(platform::TRect)
Q_DECLARE_METATYPE(QList<platform::TRect>)

namespace {

const QMap<QChar, TColor> legend{
    {u'.', clBtnFace}, {u'T', clBtnText}, {u'H', clBtnHighlight}, {u'S', clBtnShadow}, {u'K', clBlack}};

// An adjuster in a shown window, with every OnAdjust recorded.
struct TFixture {
    // Declared first because the adjuster is built as its child; the window also deletes the
    // adjuster when the fixture goes.
    QWidget window;
    TAdjustor *adjustor = new TAdjustor(&window);
    QList<int> events;

    TFixture()
    {
        // The handler captures the fixture's address, so a fixture must stay where it was built. A
        // failed QCOMPARE here leaves only the handler, and the position then goes unrecorded.
        adjustor->OnAdjust = [this](QObject *sender, int position) {
            QCOMPARE(sender, adjustor);
            events << position;
        };
        window.resize(200, 100);
        window.show();
    }

    // The window's own adjuster: range 1000 to 30000, steps 1000, at 5000.
    void Configure(int minimum = 1000, int maximum = 30000, int position = 5000, int step = 1000)
    {
        adjustor->SetSmallAdjustment(std::int16_t(step));
        adjustor->SetBigAdjustment(std::int16_t(step));
        // The maximum goes before the minimum: a new adjuster ranges from 0 to 100, and a minimum
        // that reaches the maximum is refused, so 1000 would not be taken yet.
        adjustor->SetMaximum(maximum);
        adjustor->SetMinimum(minimum);
        adjustor->SetPosition(std::int16_t(position));
        // The writes above report positions of their own; a test should see just those it causes.
        events.clear();
    }

    // Indexes match the buttons' tags. Index 3 is not below 2, so it picks the coarse box, and 3 %
    // 2 = 1 picks the lower arrow in it.
    TArrowButton *Arrow(int index) const
    {
        const TArrowBox *box = index < 2 ? adjustor->FineBox() : adjustor->CoarseBox();
        return box->ArrowButton(index % 2);
    }

    // A click is a press and a release; the adjuster steps on the release, as
    // anyButtonReleaseSteps shows.
    void Release(int index, Qt::MouseButton button = Qt::LeftButton) const { QTest::mouseClick(Arrow(index), button); }

    // '+' for an enabled arrow, '-' for a disabled one: fine up, fine down, coarse up, coarse down.
    QString Arrows() const
    {
        QString states;
        for (int index = 0; index < 4; ++index)
            states += Arrow(index)->isEnabled() ? u'+' : u'-';
        return states;
    }

    QString Text() const { return adjustor->ValueEdit()->text(); }

    // Call this before checking QApplication::focusWidget(), which finds nothing while no window
    // of the program is active. It waits for the window system and returns false on a timeout, so
    // callers wrap it in QVERIFY.
    bool Activate()
    {
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

// Sends the help event directly, without waiting for the hover delay. Qt passes a help event that
// a widget does not accept on to its parent, so a child without a hint can answer with its
// parent's.
QString ToolTipOver(QWidget *widget)
{
    QToolTip::hideText();
    const QPoint centre = widget->rect().center();
    QHelpEvent help(QEvent::ToolTip, centre, widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &help);
    return QToolTip::text();
}

// Where the glyph of an arrow button lies within the adjuster.
QPoint GlyphOrigin(const TAdjustor &adjustor, TArrowButton *button, TArrowDirection direction)
{
    // Rows run from top to bottom. An upward arrow has its widest row last and a downward one has
    // it first, so the smaller Left of the two is the glyph's left edge: min(6, 3) = 3 for the
    // first row of glyphRows_data.
    const std::vector<TRect> rows =
        ArrowGlyphRows(TRect::FromQRect(button->rect()), direction, ArrowGlyphSize(button->Font()));
    const int left = std::min(rows.front().Left, rows.back().Left);
    return button->mapTo(&adjustor, QPoint(left, rows.front().Top));
}

} // namespace

// Qt Test runs the private slots in this order. Where a slot has a partner ending in _data, the
// partner fills a table first and the slot then runs once for each row, with a fresh fixture if it
// builds one.
class TestAdjustor : public QObject {
    Q_OBJECT
private slots:
    void newAdjusterShowsZero();
    void constructionSizesFromTheTextMeasures();
    void arrowsCarryTheirIndexes();
    void layoutFollowsTheSize_data();
    void layoutFollowsTheSize();
    void loadingOrderReportsEveryValue();
    void stepping_data();
    void stepping();
    void anyButtonReleaseSteps_data();
    void anyButtonReleaseSteps();
    void disabledArrowDoesNothing();
    void staleStepIsRefused();
    void stepMovesTheFocusToTheEditBox();
    void focusingTheEditBoxSelectsNothing();
    void positionWrites_data();
    void positionWrites();
    void rangeWrites_data();
    void rangeWrites();
    void typedEntry_data();
    void typedEntry();
    void hints();
    void glyphRows_data();
    void glyphRows();
    void frameAndGlyphs();
    void arrowLooks_data();
    void arrowLooks();
};

// At 0 in a range of 0 to 100 there is no room below, so both down arrows start disabled.
void TestAdjustor::newAdjusterShowsZero()
{
    TFixture f;
    QCOMPARE(f.adjustor->Position(), std::int16_t(0));
    QCOMPARE(f.adjustor->Minimum(), 0);
    QCOMPARE(f.adjustor->Maximum(), 100);
    QCOMPARE(f.adjustor->SmallAdjustment(), std::int16_t(1));
    QCOMPARE(f.adjustor->BigAdjustment(), std::int16_t(10));
    QCOMPARE(f.Text(), QString("0"));
    QCOMPARE(f.Arrows(), QString("+-+-"));
    QVERIFY(!f.adjustor->WantSpecial());
    QVERIFY(!f.adjustor->ValueEdit()->hasFrame());
    QCOMPARE(f.adjustor->ValueEdit()->palette().color(QPalette::Base), ToQColor(clBtnFace));
}

void TestAdjustor::constructionSizesFromTheTextMeasures()
{
    QWidget host;
    // Declared after its parent so that it is destroyed first; otherwise the parent would try to
    // delete an object on the stack.
    const TAdjustor adjustor(&host);
    QImage scratch(1, 1, QImage::Format_RGB32);
    const TCanvas measure(&scratch);
    const int boxWidth = measure.TextWidth("W") + 2;
    const int editHeight = adjustor.ValueEdit()->sizeHint().height();

    // client: twice a box and "WWW" wide, an edit box high, inside the one-pixel border
    QCOMPARE(adjustor.ClientWidth(), 2 * boxWidth + measure.TextWidth("WWW"));
    QCOMPARE(adjustor.ClientHeight(), editHeight);
    QCOMPARE(adjustor.size(), QSize(adjustor.ClientWidth() + 2, editHeight + 2));
    // children inside the one-pixel band
    const int inner = editHeight - 2;
    // Border and band put the children two pixels in. An edit box that asks for 20 pixels makes
    // the adjuster 22 high and the children 18 high.
    QCOMPARE(adjustor.FineBox()->geometry(), QRect(2, 2, boxWidth, inner));
    QCOMPARE(adjustor.CoarseBox()->geometry(), QRect(adjustor.width() - 2 - boxWidth, 2, boxWidth, inner));
    // The edit box gets what the arrow boxes leave: the full width is both boxes plus "WWW" plus
    // 2, and taking off the boxes and two pixels at either side leaves "WWW" - 2.
    QCOMPARE(adjustor.ValueEdit()->geometry(), QRect(2 + boxWidth, 2, measure.TextWidth("WWW") - 2, inner));
}

void TestAdjustor::arrowsCarryTheirIndexes()
{
    TFixture f;
    QCOMPARE(f.adjustor->FineBox()->UpButton()->Tag(), 0);
    QCOMPARE(f.adjustor->FineBox()->DownButton()->Tag(), 1);
    QCOMPARE(f.adjustor->CoarseBox()->UpButton()->Tag(), 2);
    QCOMPARE(f.adjustor->CoarseBox()->DownButton()->Tag(), 3);
    const TArrowBox *box = f.adjustor->FineBox();
    // The box answers to 128 and 129 as well as to 0 and 1, and gives null for a number such as 2.
    QCOMPARE(box->ArrowButton(128), box->UpButton());
    QCOMPARE(box->ArrowButton(129), box->DownButton());
    QCOMPARE(box->ArrowButton(2), nullptr);
    // the glyphs come from a 6-point font: four rows, seven pixels at the base
    QCOMPARE(ArrowGlyphSize(box->UpButton()->Font()), 4);
}

// Border and band take four pixels, and the upper arrow gets half the rest, rounded down: 29
// leaves 25, split into 12 and 13, while 5 leaves 1, split into 0 and 1.
void TestAdjustor::layoutFollowsTheSize_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("upHeight");
    QTest::addColumn<int>("downHeight");
    QTest::newRow("even: the window's 28") << 28 << 12 << 12;
    QTest::newRow("odd: the lower arrow takes the extra pixel") << 29 << 12 << 13;
    QTest::newRow("tiny") << 5 << 0 << 1;
}

void TestAdjustor::layoutFollowsTheSize()
{
    QFETCH(int, height);
    QFETCH(int, upHeight);
    QFETCH(int, downHeight);
    TFixture f;
    f.adjustor->setGeometry(10, 10, 97, height);

    for (const TArrowBox *box : {f.adjustor->FineBox(), f.adjustor->CoarseBox()}) {
        QCOMPARE(box->height(), height - 4);
        QCOMPARE(box->UpButton()->geometry(), QRect(0, 0, box->width(), upHeight));
        QCOMPARE(box->DownButton()->geometry(), QRect(0, upHeight, box->width(), downHeight));
    }
    // The coarse box ends two pixels short of the width of 97. The edit box spans 97 - 4 = 93 less
    // the two boxes.
    QCOMPARE(f.adjustor->CoarseBox()->x() + f.adjustor->CoarseBox()->width(), 95);
    QCOMPARE(f.adjustor->ValueEdit()->geometry(),
             QRect(f.adjustor->FineBox()->width() + 2, 2, 93 - 2 * f.adjustor->FineBox()->width(), height - 4));
}

// Writing a step reports nothing. The new maximum stores the minimum, still 0, and reports it; the
// new minimum stores and reports 1000; the position write reports 5000.
void TestAdjustor::loadingOrderReportsEveryValue()
{
    TFixture f;
    // the stored order of the window's layout
    f.adjustor->SetBigAdjustment(1000);
    f.adjustor->SetSmallAdjustment(1000);
    f.adjustor->SetMaximum(30000);
    f.adjustor->SetMinimum(1000);
    f.adjustor->SetPosition(5000);

    QCOMPARE(f.events, (QList<int>{0, 1000, 5000}));
    QCOMPARE(f.Text(), QString("5000"));
    QCOMPARE(f.Arrows(), QString("++++"));
}

// The index picks an arrow as in TFixture::Arrow, and the last column holds the arrow states after
// the final press.
void TestAdjustor::stepping_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("small");
    QTest::addColumn<int>("big");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("arrows");

    // 5000 - 4 * 1000 lands exactly on 1000. A limit can be reached, and the down arrows then go
    // off because another step would leave the range.
    QTest::newRow("fine down to the minimum") << 1000 << 30000 << 5000 << 1000 << 1000 << 1 << 4 << 1000 << "+-+-";
    QTest::newRow("fine up to the maximum") << 1000 << 30000 << 5000 << 1000 << 1000 << 0 << 25 << 30000 << "-+-+";
    QTest::newRow("coarse up to the maximum") << 1000 << 30000 << 5000 << 1000 << 1000 << 2 << 25 << 30000
                                              << "-+-+";
    QTest::newRow("coarse down to the minimum") << 1000 << 30000 << 5000 << 1000 << 1000 << 3 << 4 << 1000
                                                << "+-+-";
    // At 3 only the coarse down arrow is off: 3 - 10 is below 0, while 3 - 1 is not.
    QTest::newRow("fine and coarse steps differ") << 0 << 100 << 0 << 1 << 10 << 0 << 3 << 3 << "+++-";
    QTest::newRow("coarse step") << 0 << 100 << 50 << 1 << 10 << 3 << 2 << 30 << "++++";
    // the arrow is offered (32768 is within the range in 32 bits), but the 16-bit step wraps
    QTest::newRow("wrap below the range is refused") << 0 << 100000 << 32767 << 1 << 10 << 0 << 1 << 32767
                                                     << "++++";
    // 32767 + 1 wraps to -32768 in 16 bits. That lies above -40000, so it is stored; the row
    // before refuses the same value because its range begins at 0.
    QTest::newRow("wrap within the range is taken") << -40000 << 40000 << 32767 << 1 << 10 << 0 << 1 << -32768
                                                    << "++++";
}

void TestAdjustor::stepping()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, start);
    QFETCH(int, small);
    QFETCH(int, big);
    QFETCH(int, index);
    QFETCH(int, presses);
    QFETCH(int, position);
    QFETCH(QString, arrows);

    TFixture f;
    f.Configure(minimum, maximum, start);
    f.adjustor->SetSmallAdjustment(std::int16_t(small));
    f.adjustor->SetBigAdjustment(std::int16_t(big));
    // Step writes do not re-evaluate the arrows, so the start is stored again. In the range 0 to
    // 100 the step of 1000 from Configure() has switched every arrow off, and without this write
    // the clicks would land on disabled arrows.
    f.adjustor->SetPosition(std::int16_t(start));
    f.events.clear();

    for (int press = 0; press < presses; ++press)
        f.Release(index);

    QCOMPARE(int(f.adjustor->Position()), position);
    QCOMPARE(f.Text(), QString::number(position));
    QCOMPARE(f.Arrows(), arrows);
    // A taken step reports once and a refused one not at all; in the table only the refused wrap
    // ends where it began.
    QCOMPARE(f.events.size(), position == start ? 0 : presses);
    // last() needs a list that is not empty, and the refused step leaves it empty.
    if (!f.events.isEmpty())
        QCOMPARE(f.events.last(), position);
}

// Released over the arrow, each of the three buttons takes one fine step, 5000 to 6000. Released
// elsewhere, the left button still steps and the right one does not.
void TestAdjustor::anyButtonReleaseSteps_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("releaseOver");
    QTest::addColumn<int>("position");

    QTest::newRow("left over the arrow") << int(Qt::LeftButton) << true << 6000;
    QTest::newRow("right over the arrow") << int(Qt::RightButton) << true << 6000;
    QTest::newRow("middle over the arrow") << int(Qt::MiddleButton) << true << 6000;
    QTest::newRow("left held the pointer captured") << int(Qt::LeftButton) << false << 6000;
    QTest::newRow("right released elsewhere") << int(Qt::RightButton) << false << 5000;
}

void TestAdjustor::anyButtonReleaseSteps()
{
    QFETCH(int, button);
    QFETCH(bool, releaseOver);
    QFETCH(int, position);
    TFixture f;
    f.Configure();
    TArrowButton *arrow = f.Arrow(0);
    const QPoint over = arrow->rect().center();

    QTest::mousePress(arrow, Qt::MouseButton(button), {}, over);
    QCOMPARE(int(f.adjustor->Position()), 5000); // pressing alone does nothing
    // The point is in the arrow's own coordinates, so (-20, -20) lies above and to the left of it.
    QTest::mouseRelease(arrow, Qt::MouseButton(button), {}, releaseOver ? over : QPoint(-20, -20));

    QCOMPARE(int(f.adjustor->Position()), position);
    QCOMPARE(f.events.size(), position == 5000 ? 0 : 1);
}

// The adjuster stands at its minimum, so arrows 1 and 3 are disabled, and neither the left nor the
// right button may move it or cause a report.
void TestAdjustor::disabledArrowDoesNothing()
{
    TFixture f;
    QVERIFY(!f.Arrow(1)->isEnabled());
    f.Release(1);
    f.Release(3, Qt::RightButton);
    QCOMPARE(f.adjustor->Position(), std::int16_t(0));
    QVERIFY(f.events.isEmpty());
}

// An arrow's enabled state may lag behind the step, so the step itself checks the range again:
// coarse up is still enabled for a step of 10, but 0 + 200 exceeds 100 and is refused without a
// report.
void TestAdjustor::staleStepIsRefused()
{
    TFixture f;
    f.adjustor->SetBigAdjustment(200);
    QCOMPARE(f.Arrows(), QString("+-+-")); // not re-evaluated yet
    f.Release(2);
    QCOMPARE(f.adjustor->Position(), std::int16_t(0));
    QVERIFY(f.events.isEmpty());

    // Storing 0 again re-evaluates the arrows, and coarse up goes off. The write reports although
    // the value did not change.
    f.adjustor->SetPosition(0);
    QCOMPARE(f.Arrows(), QString("+---"));
    QCOMPARE(f.events, QList<int>{0});
}

// A second edit box takes the focus away, so that the step has to bring it back.
void TestAdjustor::stepMovesTheFocusToTheEditBox()
{
    TFixture f;
    auto *other = new QLineEdit(&f.window);
    other->move(0, 60);
    other->show();
    QVERIFY(f.Activate());
    other->setFocus();

    f.Release(0);
    QCOMPARE(QApplication::focusWidget(), f.adjustor->ValueEdit());

    // also when the step is refused
    other->setFocus();
    // The order matters: with a maximum of 1 and a step of 1 the fine up arrow is enabled, and the
    // later step of 5 leaves it so. The click therefore reaches the adjuster, which refuses 0 + 5.
    f.adjustor->SetMaximum(1);
    f.adjustor->SetSmallAdjustment(5);
    f.Release(0);
    QCOMPARE(f.adjustor->Position(), std::int16_t(0));
    QCOMPARE(QApplication::focusWidget(), f.adjustor->ValueEdit());
}

void TestAdjustor::focusingTheEditBoxSelectsNothing()
{
    TFixture f;
    auto *other = new QLineEdit(&f.window);
    other->move(0, 60);
    other->show();
    QVERIFY(f.Activate());
    f.Configure();
    other->setFocus();

    // A QLineEdit normally selects its whole text when Tab brings the focus. Here that would let
    // the next key replace the value, so the adjuster's box must come up with nothing selected.
    QTest::keyClick(other, Qt::Key_Tab);

    QCOMPARE(QApplication::focusWidget(), f.adjustor->ValueEdit());
    QVERIFY(!f.adjustor->ValueEdit()->hasSelectedText());
    QCOMPARE(f.Text(), QString("5000"));
}

// The range is 1000 to 30000 with both ends included. These values fit 16 bits, so the cast in the
// test leaves them unchanged.
void TestAdjustor::positionWrites_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("events");

    QTest::newRow("below the range") << 999 << 5000 << QList<int>{};
    QTest::newRow("above the range") << 30001 << 5000 << QList<int>{};
    QTest::newRow("the same value fires again") << 5000 << 5000 << QList<int>{5000};
    QTest::newRow("the minimum") << 1000 << 1000 << QList<int>{1000};
    QTest::newRow("the maximum") << 30000 << 30000 << QList<int>{30000};
}

void TestAdjustor::positionWrites()
{
    QFETCH(int, value);
    QFETCH(int, position);
    QFETCH(QList<int>, events);
    TFixture f;
    f.Configure();
    f.adjustor->ValueEdit()->setText("12"); // as typed: an ignored write must leave it

    f.adjustor->SetPosition(std::int16_t(value));

    QCOMPARE(int(f.adjustor->Position()), position);
    QCOMPARE(f.events, events);
    // An accepted write refreshes the text even when the position stays: writing 5000 over 5000
    // replaces the typed 12.
    QCOMPARE(f.Text(), events.isEmpty() ? QString("12") : QString::number(position));
}

// Each row starts at 5000 and ends at the minimum then in force. A refused limit resets the
// position too, so the refused rows expect 1000 rather than 5000.
void TestAdjustor::rangeWrites_data()
{
    QTest::addColumn<bool>("writeMaximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("arrows");

    QTest::newRow("maximum taken") << true << 20000 << 1000 << 20000 << 1000 << "+-+-";
    QTest::newRow("maximum below the minimum refused") << true << 500 << 1000 << 30000 << 1000 << "+-+-";
    // The maximum may come down to the minimum, which leaves a single value and all four arrows
    // off. The minimum may not come up to the maximum, as the fifth row shows.
    QTest::newRow("maximum equal to the minimum") << true << 1000 << 1000 << 1000 << 1000 << "----";
    QTest::newRow("minimum taken") << false << 2000 << 2000 << 30000 << 2000 << "+-+-";
    QTest::newRow("minimum equal to the maximum refused") << false << 30000 << 1000 << 30000 << 1000 << "+-+-";
    // Position receives -40000 cut to 16 bits: 25536
    QTest::newRow("minimum cut to 16 bits") << false << -40000 << -40000 << 30000 << 25536 << "++++";
}

void TestAdjustor::rangeWrites()
{
    QFETCH(bool, writeMaximum);
    QFETCH(int, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, position);
    QFETCH(QString, arrows);
    TFixture f;
    f.Configure();

    if (writeMaximum)
        f.adjustor->SetMaximum(value);
    else
        f.adjustor->SetMinimum(value);

    QCOMPARE(f.adjustor->Minimum(), minimum);
    QCOMPARE(f.adjustor->Maximum(), maximum);
    QCOMPARE(int(f.adjustor->Position()), position);
    QCOMPARE(f.Text(), QString::number(position));
    QCOMPARE(f.Arrows(), arrows);
    // One report follows each write, refused or not, and carries the position stored.
    QCOMPARE(f.events, QList<int>{position});
}

// Each key release reads the box. A number in range is stored, one above the maximum stores the
// maximum, one below the minimum changes nothing, and text that is no number stores the minimum.
// Typing stops at three characters, though the adjuster itself can show more.
void TestAdjustor::typedEntry_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("events");

    // each release stores the text as it then is: "a" gives 1000, and "1000b" cannot be typed
    QTest::newRow("no number gives the minimum") << 1000 << 30000 << true << "abc" << 1000 << "1000"
                                                 << QList<int>{1000, 1000, 1000};
    // 5 and 50 are in range and are stored on the way; 500 is cut to 100.
    QTest::newRow("above the maximum gives the maximum") << 0 << 100 << true << "500" << 100 << "100"
                                                         << QList<int>{5, 50, 100};
    // 9, 99 and 999 are all below 1000, so the position stays while the box keeps what was typed.
    QTest::newRow("below the minimum is ignored") << 1000 << 30000 << true << "999" << 5000 << "999"
                                                  << QList<int>{};
    // The \b is sent as the Backspace key, which deletes the selected text. An empty box is not
    // treated as a wrong number: the minimum is not stored.
    QTest::newRow("a cleared box does nothing") << 1000 << 30000 << true << "\b" << 5000 << "" << QList<int>{};
    // four digits shown: a fourth typed character is refused and the release stores the
    // shown value again
    QTest::newRow("the shown value cannot be typed over") << 1000 << 30000 << false << "7" << 5000 << "5000"
                                                          << QList<int>{5000};
    // Backspace leaves 500, which is below the minimum and so ignored. The 7 would be a fourth
    // character and is refused.
    QTest::newRow("after deleting, still three at most") << 1000 << 30000 << false << "\b7" << 5000 << "500"
                                                         << QList<int>{};
}

void TestAdjustor::typedEntry()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, selectAll);
    QFETCH(QString, keys);
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(QList<int>, events);
    TFixture f;
    // 5000 lies outside the range 0 to 100, so that row starts at 0.
    f.Configure(minimum, maximum, minimum == 0 ? 0 : 5000);
    QLineEdit *edit = f.adjustor->ValueEdit();
    edit->setFocus();
    // With everything selected the first key replaces the value; otherwise the cursor stands
    // behind the last digit, where a key adds to the value or Backspace shortens it.
    if (selectAll)
        edit->selectAll();
    else
        edit->end(false);

    QTest::keyClicks(edit, keys);

    QCOMPARE(int(f.adjustor->Position()), position);
    QCOMPARE(f.Text(), text);
    QCOMPARE(f.events, events);
}

// The arrows answer with hints of their own although the adjuster has one; the edit box shows the
// adjuster's.
void TestAdjustor::hints()
{
    TFixture f;
    f.adjustor->setToolTip("Interval");
    QCOMPARE(ToolTipOver(f.adjustor->FineBox()->UpButton()), QString("Fine Adjustment"));
    QCOMPARE(ToolTipOver(f.adjustor->FineBox()->DownButton()), QString("Fine Adjustment"));
    QCOMPARE(ToolTipOver(f.adjustor->CoarseBox()->UpButton()), QString("Coarse Adjustment"));
    QCOMPARE(ToolTipOver(f.adjustor->CoarseBox()->DownButton()), QString("Coarse Adjustment"));
    QCOMPARE(ToolTipOver(f.adjustor->ValueEdit()), QString("Interval"));
    QToolTip::hideText();
}

void TestAdjustor::glyphRows_data()
{
    QTest::addColumn<TRect>("bounds");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<TRect>>("rows");

    // A glyph of size 4 has four rows and a base of 2 * 4 - 1 = 7 pixels. Centred in 13 x 12 it
    // starts at (13 - 7) / 2 = 3 across and (12 - 4) / 2 = 4 down. Right and bottom edges are
    // exclusive, so the apex from 6 to 7 is one pixel wide.
    QTest::newRow("up, centred") << Rect(0, 0, 13, 12) << int(adUp) << 4
                                 << QList<TRect>{Rect(6, 4, 7, 5), Rect(5, 5, 8, 6), Rect(4, 6, 9, 7),
                                                 Rect(3, 7, 10, 8)};
    QTest::newRow("down, centred") << Rect(0, 12, 13, 24) << int(adDown) << 4
                                   << QList<TRect>{Rect(3, 16, 10, 17), Rect(4, 17, 9, 18), Rect(5, 18, 8, 19),
                                                   Rect(6, 19, 7, 20)};
    // The base is 5 pixels in a width of 10. Of the 5 spare columns 2 go left and 3 right, so the
    // base starts at 2 + 2 = 4.
    QTest::newRow("odd space left over goes right and down") << Rect(2, 1, 12, 8) << int(adUp) << 3
                                                             << QList<TRect>{Rect(6, 3, 7, 4), Rect(5, 4, 8, 5),
                                                                             Rect(4, 5, 9, 6)};
}

void TestAdjustor::glyphRows()
{
    QFETCH(TRect, bounds);
    QFETCH(int, direction);
    QFETCH(int, size);
    QFETCH(QList<TRect>, rows);
    const std::vector<TRect> actual = ArrowGlyphRows(bounds, TArrowDirection(direction), size);
    QCOMPARE(QList<TRect>(actual.begin(), actual.end()), rows);
}

void TestAdjustor::frameAndGlyphs()
{
    TFixture f;
    f.adjustor->setGeometry(0, 0, 97, 28);
    const QImage image = RenderWidget(*f.adjustor);

    // single black border, then the face-coloured band and the boxes' faces
    TINTORA_COMPARE_MAP(image, QPoint(0, 0), (QStringList{"KKKK", "K...", "K...", "K..."}), legend);
    // (93, 24) is four pixels back from the far corner of the 97 x 28 adjuster.
    TINTORA_COMPARE_MAP(image, QPoint(93, 24), (QStringList{"...K", "...K", "...K", "KKKK"}), legend);
    // an enabled upper arrow: a solid triangle, no edge while the pointer is elsewhere
    TArrowButton *up = f.adjustor->FineBox()->UpButton();
    // The map starts one pixel above and to the left of the glyph, so it also checks the clear
    // margin around it.
    TINTORA_COMPARE_MAP(image, GlyphOrigin(*f.adjustor, up, adUp) - QPoint(1, 1),
                        (QStringList{".........", "....T....", "...TTT...", "..TTTTT..", ".TTTTTTT.", "........."}),
                        legend);
    const QPoint corner = up->mapTo(f.adjustor, QPoint(0, 0));
    QCOMPARE(PixelAt(image, corner.x(), corner.y()), ColorToRGB(clBtnFace));
    // a disabled lower arrow: shadow over a highlight one pixel down and right
    TArrowButton *down = f.adjustor->FineBox()->DownButton();
    // The highlight is the same triangle moved by (1, 1), and the shadow covers it where they
    // overlap. In the second glyph row the shadow fills columns 2 to 6, and the moved first row
    // shows only at 7 and 8.
    TINTORA_COMPARE_MAP(image, GlyphOrigin(*f.adjustor, down, adDown) - QPoint(1, 1),
                        (QStringList{".........", ".SSSSSSS.", "..SSSSSHH", "...SSSHH.", "....SHH..", ".....H..."}),
                        legend);
}

// A raised edge is light at the top left and dark at the bottom right; a sunken one swaps the two,
// and a flat arrow has the face colour in both corners.
void TestAdjustor::arrowLooks_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<TColor>("topLeft");
    QTest::addColumn<TColor>("bottomRight");
    QTest::addColumn<int>("glyphShift");

    QTest::newRow("resting: flat") << "resting" << clBtnFace << clBtnFace << 0;
    QTest::newRow("pointer over: raised edge") << "hot" << clBtnHighlight << clBtnShadow << 0;
    QTest::newRow("held down: sunken edge, glyph shifted") << "down" << clBtnShadow << clBtnHighlight << 1;
    QTest::newRow("held, pointer moved off: flat") << "dragged off" << clBtnFace << clBtnFace << 0;
}

void TestAdjustor::arrowLooks()
{
    QFETCH(QString, state);
    QFETCH(TColor, topLeft);
    QFETCH(TColor, bottomRight);
    QFETCH(int, glyphShift);
    TFixture f;
    f.adjustor->setGeometry(0, 0, 97, 28);
    TArrowButton *up = f.adjustor->CoarseBox()->UpButton();
    if (state == "hot") {
        // Sent by hand, so the look does not depend on where the real pointer is.
        QEnterEvent enter(QPointF(2, 2), up->mapToGlobal(QPointF(2, 2)), up->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(up, &enter);
    } else if (state != "resting") {
        // Both remaining states begin with the button held, and it stays held until the image is
        // taken.
        QTest::mousePress(up, Qt::LeftButton, {}, QPoint(2, 2));
        if (state == "dragged off")
            QTest::mouseMove(up, QPoint(-10, -10));
    }

    const QImage image = RenderWidget(*f.adjustor);
    const QPoint origin = up->mapTo(f.adjustor, QPoint(0, 0));
    QCOMPARE(PixelAt(image, origin.x(), origin.y()), ColorToRGB(topLeft));
    QCOMPARE(PixelAt(image, origin.x() + up->width() - 1, origin.y() + up->height() - 1), ColorToRGB(bottomRight));
    // GlyphOrigin gives the corner of the unshifted glyph. With four rows the apex lies three
    // pixels in from the left, and a held arrow adds one pixel both ways, giving (4, 1).
    const QPoint apex = GlyphOrigin(*f.adjustor, up, adUp) + QPoint(3 + glyphShift, glyphShift);
    QCOMPARE(PixelAt(image, apex.x(), apex.y()), ColorToRGB(clBtnText));
    QCOMPARE(PixelAt(image, apex.x(), apex.y() - 1), ColorToRGB(clBtnFace));

    // Lets go of the button before the fixture is destroyed, so the next test starts with none
    // held.
    if (state == "down" || state == "dragged off")
        QTest::mouseRelease(up, Qt::LeftButton, {}, QPoint(-10, -10));
}

// Supplies a main() that creates the QApplication the widgets need and runs the slots.
QTEST_MAIN(TestAdjustor)
#include "test_Adjustor.moc"
