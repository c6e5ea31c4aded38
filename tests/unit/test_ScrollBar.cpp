/*
 * Checks the order of events a scroll bar sends when it is moved by mouse, wheel, key or context
 * menu. A Gesture is a stored function that plays one such action on a bar; Recorder writes each
 * OnScroll and OnChange call to a log, and Steps builds the log that should result. Gestures
 * compute their points from the style's own geometry, so the tables speak of bar positions and not
 * of pixels. The bar has to be on screen before a gesture runs, and the Recorder is attached after
 * the start position is set, so that only the gesture is logged.
 */
#include "platform/widgets/ScrollBar.h"

#include <QApplication>
#include <QMenu>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace platform;

namespace {

using Gesture = std::function<void(TScrollBar &)>;

// A bar as the window has them: 0 to 255, line and page steps 1.
struct ChannelBar : TScrollBar {
    explicit ChannelBar(int start) : TScrollBar(Qt::Horizontal)
    {
        // A slider clamps its value to the current range, so the range comes before the start
        // position, which may be as high as 255.
        setRange(0, 255);
        setSingleStep(1);
        setPageStep(1);
        SetPosition(start);
        resize(465, 25);
        show();
    }
};

QString NameOf(TScrollCode code)
{
    // Indexed by the enumerator's value, so the order must follow TScrollCode, and a code has to
    // be one of these nine.
    static const char *const names[] = {"line up", "line down", "page up", "page down", "position",
                                        "track",   "top",       "bottom",  "end"};
    return QString::fromLatin1(names[code]);
}

// Where the bar stands: one number while the thumb is where the value is.
QString Standing(const TScrollBar &bar)
{
    // When thumb and value differ, the longer text fails to match the plain number that Steps
    // expects, and shows both figures in the failure.
    if (bar.sliderPosition() == bar.Position())
        return QString::number(bar.Position());
    return QStringLiteral("value %1 with the thumb at %2").arg(bar.Position()).arg(bar.sliderPosition());
}

// Records the bar's events. Like the window's number boxes, both handlers set the bar to the
// position it reports; that must never undo a step.
struct Recorder {
    QStringList log;
    // The handlers capture this Recorder and the bar by address, so the Recorder must neither move
    // nor go away while the bar can still send events.
    explicit Recorder(TScrollBar &bar)
    {
        bar.OnScroll = [this, &bar](QObject *, TScrollCode code, int &position) {
            log << QStringLiteral("%1 at %2 to %3").arg(NameOf(code), Standing(bar)).arg(position);
            bar.SetPosition(bar.Position());
        };
        bar.OnChange = [this, &bar](QObject *) {
            log << QStringLiteral("change to %1").arg(Standing(bar));
            bar.SetPosition(bar.Position());
        };
    }
};

// Describes the bar as if it stood at position, without moving it, so that geometry can be asked
// for places the thumb has not reached.
QStyleOptionSlider OptionAt(const TScrollBar &bar, int position)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    // initFrom copies the widget's general state but not its orientation, so the flag is added by
    // hand.
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = option.sliderValue = position;
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return option;
}

QRect PartRect(const TScrollBar &bar, QStyle::SubControl part, int position)
{
    const QStyleOptionSlider option = OptionAt(bar, position);
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

QRect ThumbAt(const TScrollBar &bar, int position) { return PartRect(bar, QStyle::SC_ScrollBarSlider, position); }

// The middle of the thumb when the bar stands at `position`.
QPoint GripAt(const TScrollBar &bar, int position)
{
    const QRect thumb = ThumbAt(bar, position);
    // Press and move points use this same rule, so the pointer keeps its distance from the thumb's
    // edge and the thumb lands on the position asked for. With left 10 and width 8 it gives x 14.
    return {thumb.left() + thumb.width() / 2, thumb.center().y()};
}

QPoint MiddleOf(const TScrollBar &bar, QStyle::SubControl part)
{
    return PartRect(bar, part, bar.Position()).center();
}

Gesture Drag(QList<int> positions)
{
    // The list is captured by value because the gesture is kept in a data row and runs long after
    // this call returns. It must not be empty, as the release uses its last entry.
    return [positions](TScrollBar &bar) {
        QTest::mousePress(&bar, Qt::LeftButton, {}, GripAt(bar, bar.Position()));
        for (int position : positions)
            QTest::mouseMove(&bar, GripAt(bar, position));
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, GripAt(bar, positions.last()));
    };
}

// A middle-button drag that starts where the thumb's middle would be at the first position.
Gesture MiddleDrag(QList<int> positions)
{
    return [positions](TScrollBar &bar) {
        QTest::mousePress(&bar, Qt::MiddleButton, {}, GripAt(bar, positions.first()));
        // The press itself sends the bar to the first position, so only the later ones are moves;
        // with {180} there is a press and a release and still one track step.
        for (int position : positions.mid(1))
            QTest::mouseMove(&bar, GripAt(bar, position));
        QTest::mouseRelease(&bar, Qt::MiddleButton, {}, GripAt(bar, positions.last()));
    };
}

Gesture ClickOn(QStyle::SubControl part)
{
    return [part](TScrollBar &bar) { QTest::mouseClick(&bar, Qt::LeftButton, {}, MiddleOf(bar, part)); };
}

// A trough click right beside the thumb, where a hold would stop at once.
Gesture ClickBeside(int side)
{
    return [side](TScrollBar &bar) {
        const QRect thumb = ThumbAt(bar, bar.Position());
        const QPoint point = side < 0 ? QPoint(thumb.left() - 3, thumb.center().y())
                                      : QPoint(thumb.right() + 3, thumb.center().y());
        QTest::mouseClick(&bar, Qt::LeftButton, {}, point);
    };
}

Gesture Wheel(QList<int> turns)
{
    return [turns](TScrollBar &bar) {
        const QPoint point = MiddleOf(bar, QStyle::SC_ScrollBarGroove);
        for (int turn : turns) {
            // An angle of 120 is one wheel notch. Sending the event directly has it handled before
            // the next turn is made.
            QWheelEvent event(point, bar.mapToGlobal(point), {}, {0, turn}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&bar, &event);
        }
    };
}

Gesture Key(Qt::Key key)
{
    return [key](TScrollBar &bar) { QTest::keyClick(&bar, key); };
}

// Right-clicks the bar where the thumb's middle would be at `where` and clicks the menu item
// with the caption, or closes the menu with Escape when the caption is empty.
Gesture MenuItem(const QString &caption, int where)
{
    return [caption, where](TScrollBar &bar) {
        bool answered = false;
        // Queued before the event is sent: the menu runs its own event loop inside sendEvent, and
        // the timer fires there. The captures by reference stay valid because sendEvent returns
        // only after the menu has closed.
        QTimer::singleShot(0, &bar, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            answered = true;
            if (caption.isEmpty()) {
                QTest::keyClick(menu, Qt::Key_Escape);
                return;
            }
            const QList<QAction *> actions = menu->actions();
            const auto item = std::find_if(actions.begin(), actions.end(),
                                           [&](const QAction *action) { return action->text() == caption; });
            QVERIFY2(item != actions.end(), qPrintable(caption));
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*item).center());
        });
        const QPoint point = GripAt(bar, where);
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, bar.mapToGlobal(point));
        QCoreApplication::sendEvent(&bar, &event);
        // Stays false if no menu loop ran, as the timer would then still be waiting.
        QVERIFY(answered);
    };
}

// The log of one action: a report before each move, the change, and the end.
QStringList Steps(const QString &code, int from, QList<int> positions)
{
    // For track, 0 and {3, 40} the log is: track at 0 to 3, change to 3, track at 3 to 40, change
    // to 40, end at 40 to 40. A position equal to the current one, such as a step left at 0, is
    // reported but gives no change.
    QStringList log;
    for (int position : positions) {
        log << QStringLiteral("%1 at %2 to %3").arg(code).arg(from).arg(position);
        if (position != from)
            log << QStringLiteral("change to %1").arg(position);
        from = position;
    }
    return log << QStringLiteral("end at %1 to %1").arg(from);
}

} // namespace

Q_DECLARE_METATYPE(Gesture)

// Every way a hand moves the bar reports the action while the old position is still in place,
// then moves, and ends the action once.
class TestScrollBar : public QObject {
    Q_OBJECT
private slots:
    void eachActionReportsBeforeItMovesAndEnds_data();
    void eachActionReportsBeforeItMovesAndEnds();
    void holdingRepeatsUntilRelease_data();
    void holdingRepeatsUntilRelease();
    void aHandlerCanSendTheBarElsewhere();
};

void TestScrollBar::eachActionReportsBeforeItMovesAndEnds_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("thumb dragged up from 0") << 0 << Drag({3, 40, 99, 120}) << Steps("track", 0, {3, 40, 99, 120});
    QTest::newRow("thumb dragged down from 255 across 100")
        << 255 << Drag({200, 101, 94, 0}) << Steps("track", 255, {200, 101, 94, 0});
    QTest::newRow("middle click in the trough") << 0 << MiddleDrag({180}) << Steps("track", 0, {180});
    QTest::newRow("middle drag from the trough") << 200 << MiddleDrag({60, 70, 50}) << Steps("track", 200, {60, 70, 50});
    QTest::newRow("right arrow") << 9 << ClickOn(QStyle::SC_ScrollBarAddLine) << Steps("line down", 9, {10});
    QTest::newRow("left arrow") << 100 << ClickOn(QStyle::SC_ScrollBarSubLine) << Steps("line up", 100, {99});
    QTest::newRow("left arrow at the end") << 0 << ClickOn(QStyle::SC_ScrollBarSubLine) << Steps("line up", 0, {0});
    QTest::newRow("trough right of the thumb") << 10 << ClickBeside(+1) << Steps("page down", 10, {11});
    QTest::newRow("trough left of the thumb") << 200 << ClickBeside(-1) << Steps("page up", 200, {199});
    QTest::newRow("wheel up") << 50 << Wheel({120}) << Steps("line up", 50, {49});
    QTest::newRow("wheel down") << 50 << Wheel({-120}) << Steps("line down", 50, {51});
    // Two notches in one event are two whole actions, each with its own end.
    QTest::newRow("wheel two notches at once")
        << 50 << Wheel({-240}) << Steps("line down", 50, {51}) + Steps("line down", 51, {52});
    // Half notches add up: the second one completes a step and the third is left over, so three
    // give a single step.
    QTest::newRow("wheel in half notches") << 50 << Wheel({60, 60, 60}) << Steps("line up", 50, {49});
    QTest::newRow("Right key") << 10 << Key(Qt::Key_Right) << Steps("line down", 10, {11});
    QTest::newRow("Page Up key") << 10 << Key(Qt::Key_PageUp) << Steps("page up", 10, {9});
    QTest::newRow("End key") << 10 << Key(Qt::Key_End) << Steps("bottom", 10, {255});
    QTest::newRow("menu Scroll Here") << 0 << MenuItem("Scroll Here", 180) << Steps("position", 0, {180});
    // Scroll Here takes its target from the pointer. This item and those below are opened at a
    // place unrelated to their result, here 200 for a move to 0.
    QTest::newRow("menu Left Edge") << 50 << MenuItem("Left Edge", 200) << Steps("top", 50, {0});
    QTest::newRow("menu Right Edge") << 50 << MenuItem("Right Edge", 0) << Steps("bottom", 50, {255});
    QTest::newRow("menu Page Left") << 50 << MenuItem("Page Left", 0) << Steps("page up", 50, {49});
    QTest::newRow("menu Page Right") << 50 << MenuItem("Page Right", 0) << Steps("page down", 50, {51});
    QTest::newRow("menu Scroll Left") << 50 << MenuItem("Scroll Left", 0) << Steps("line up", 50, {49});
    QTest::newRow("menu Scroll Right") << 50 << MenuItem("Scroll Right", 0) << Steps("line down", 50, {51});
    QTest::newRow("menu closed unused") << 50 << MenuItem("", 0) << QStringList();
}

void TestScrollBar::eachActionReportsBeforeItMovesAndEnds()
{
    QFETCH(int, start);
    QFETCH(Gesture, gesture);
    QFETCH(QStringList, expected);

    ChannelBar bar(start);
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    bar.setFocus();
    Recorder recorder(bar);
    gesture(bar);
    QCOMPARE(recorder.log, expected);
}

void TestScrollBar::holdingRepeatsUntilRelease_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("aim");
    QTest::addColumn<QString>("code");

    // An arrow is pressed at its middle (aim -1: the left arrow, 256: the right one) and held
    // for a few repeats; the trough is pressed where the thumb's middle would be at `aim`.
    QTest::newRow("right arrow held") << 97 << 256 << "line down";
    QTest::newRow("left arrow held") << 103 << -1 << "line up";
    QTest::newRow("trough held right of the thumb") << 0 << 40 << "page down";
    QTest::newRow("trough held left of the thumb") << 255 << 215 << "page up";
}

void TestScrollBar::holdingRepeatsUntilRelease()
{
    QFETCH(int, start);
    QFETCH(int, aim);
    QFETCH(QString, code);

    ChannelBar bar(start);
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    Recorder recorder(bar);
    const int direction = aim > start ? 1 : -1;
    const bool arrow = aim < 0 || aim > 255;
    const QPoint point = arrow ? MiddleOf(bar, direction > 0 ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine)
                               : GripAt(bar, aim);
    QTest::mousePress(&bar, Qt::LeftButton, {}, point);
    if (arrow) {
        // Four steps show that holding repeats; the 20 seconds are a ceiling, not a wait.
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(bar.Position() - start) >= 4, 20000);
    } else {
        // The trough's repeats stop once the thumb lies under the pointer.
        int stop = start;
        // Works out the stopping place from the style alone: the first position, walking from the
        // start, whose thumb covers the pointer.
        while (!ThumbAt(bar, stop).contains(point))
            stop += direction;
        QTRY_COMPARE_WITH_TIMEOUT(bar.Position(), stop, 20000);
        // Leaves time for a repeat that should not come to show itself.
        QTest::qWait(300);
    }
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, point);

    QList<int> positions;
    // Lists every position passed, the last included, in either direction: from 97 to 101 it gives
    // 98, 99, 100, 101. Steps then adds a single end, so the whole hold counts as one action.
    for (int position = start + direction; position != bar.Position() + direction; position += direction)
        positions << position;
    QCOMPARE(recorder.log, Steps(code, start, positions));
    if (!arrow)
        QVERIFY(ThumbAt(bar, bar.Position()).contains(point));
}

void TestScrollBar::aHandlerCanSendTheBarElsewhere()
{
    ChannelBar bar(10);
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // The position is passed by reference, so the handler can replace the target before the bar
    // moves: the drag asks for 20 and ends at 42. Other codes keep the position they report.
    bar.OnScroll = [](QObject *, TScrollCode code, int &position) {
        if (code == scTrack)
            position = 42;
    };
    Drag({20})(bar);
    QCOMPARE(bar.Position(), 42);
}

QTEST_MAIN(TestScrollBar)
#include "test_ScrollBar.moc"
