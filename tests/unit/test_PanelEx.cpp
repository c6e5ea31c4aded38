/*
 * Checks a panel control in three areas: which keys it keeps or passes on, what it paints, and
 * which rectangles it reports. Qt Test calls a slot ending in _data first and then runs its
 * namesake once per row, so the tables hold the cases and each test body holds one procedure. The
 * keyboard tests build a TFocusWindow, wait until it is active, send a key and then read the
 * panel's handlers, the focus or the window's recorder. The painting tests render a small
 * parentless panel to an image and examine its pixels.
 */
#include "controls/PanelEx.h"
#include "platform/graphics/Canvas.h"

#include "support/Pixels.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace controls;
using namespace platform;
using testsupport::PixelAt;
using testsupport::RenderWidget;

// Lets addColumn and QFETCH carry a TRect; the macro has to stand outside all namespaces. The enum
// columns need no such line, because their rows store int and the tests cast back.
Q_DECLARE_METATYPE(platform::TRect)

namespace {

// A panel whose settings a test may write, as the classes built on it do.
class TSettablePanel : public TPanelEx {
public:
    using TPanelEx::TPanelEx;
    using TPanelEx::SetBevelInner;
    using TPanelEx::SetBevelOuter;
    using TPanelEx::SetBorderStyle;
    using TPanelEx::SetBorderWidth;
    using TPanelEx::SetCaption;
    using TPanelEx::SetColor;
};

constexpr TColor panelColour = clMaroon;

const QMap<QChar, TColor> legend{{u'H', clBtnHighlight}, {u'S', clBtnShadow}, {u'F', clBtnFace},
                                 {u'C', panelColour},    {u'K', clBlack},     {u'Y', clYellow}};

// Records the key presses that reach a widget, as the window sees the keys its controls
// leave to it.
class TKeyRecorder : public QObject {
public:
    QList<int> Keys;

protected:
    // Qt offers a key press to the focused widget first and moves on to the parent only while it
    // stays unaccepted. A key recorded here is therefore one that the widgets below the window did
    // not consume.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            Keys << static_cast<QKeyEvent *>(event)->key();
        // False lets the event continue to the window; true would swallow it, and the recorder
        // would change what it observes.
        return false;
    }
};

// A window with an edit box before and after a panel, in tab order.
struct TFocusWindow {
    // Declared first because the initialisers below take its address. As their parent the window
    // deletes the three children, so nothing here frees them. Their creation order is also Qt's
    // default tab order: moving these lines changes which neighbour Tab and Shift+Tab reach.
    QWidget window;
    QLineEdit *before = new QLineEdit(&window);
    TPanelEx *panel = new TPanelEx(&window);
    QLineEdit *after = new QLineEdit(&window);
    TKeyRecorder windowKeys;

    TFocusWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(panel);
        layout->addWidget(after);
        window.installEventFilter(&windowKeys);
    }

    QString FocusName() const
    {
        const QWidget *focus = QApplication::focusWidget();
        return focus == before ? "before" : focus == panel ? "panel" : focus == after ? "after" : "elsewhere";
    }
};

} // namespace

class TestPanelEx : public QObject {
    Q_OBJECT
private slots:
    void newPanelClaimsNothing();
    void specialKeys_data();
    void specialKeys();
    void keyEventsInOrder();
    void keysOfAChildDoNotReachThePanel();
    void faceAndBevels_data();
    void faceAndBevels();
    void captionIsCentredOnTheFace();
    void onPaintDrawsLastOnEveryPaint();
    void clientAndAlignAreas_data();
    void clientAndAlignAreas();
};

void TestPanelEx::newPanelClaimsNothing()
{
    TPanelEx panel(nullptr);
    QVERIFY(!panel.WantSpecial());
    QVERIFY(!panel.OnPaint && !panel.OnKeyDown && !panel.OnKeyPress && !panel.OnKeyUp);
    // With this policy neither Tab nor a mouse click gives the panel focus, so the keyboard tests
    // call setFocus() themselves.
    QCOMPARE(panel.focusPolicy(), Qt::NoFocus);
    for (int key : {Qt::Key_Tab, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down})
        QVERIFY(!panel.WantsSpecialKey(key));
}

void TestPanelEx::specialKeys_data()
{
    QTest::addColumn<bool>("wantSpecial");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("reachesKeyDown");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<bool>("reachesWindow");

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    // While WantSpecial is off, Tab and the arrows only move the focus: neither OnKeyDown nor the
    // window gets the key. Ctrl or Alt makes the same key an ordinary one, which is reported to
    // OnKeyDown, leaves the focus alone and still travels on to the window.
    QTest::newRow("tab moves on") << false << int(Qt::Key_Tab) << none << false << "after" << false;
    QTest::newRow("shift tab moves back") << false << int(Qt::Key_Tab) << shift << false << "before" << false;
    QTest::newRow("backtab moves back") << false << int(Qt::Key_Backtab) << shift << false << "before" << false;
    QTest::newRow("left moves back") << false << int(Qt::Key_Left) << none << false << "before" << false;
    QTest::newRow("up moves back") << false << int(Qt::Key_Up) << none << false << "before" << false;
    QTest::newRow("right moves on") << false << int(Qt::Key_Right) << none << false << "after" << false;
    QTest::newRow("down moves on") << false << int(Qt::Key_Down) << none << false << "after" << false;
    QTest::newRow("ctrl tab is an ordinary key") << false << int(Qt::Key_Tab) << int(Qt::ControlModifier) << true
                                                 << "panel" << true;
    QTest::newRow("alt right is an ordinary key") << false << int(Qt::Key_Right) << int(Qt::AltModifier) << true
                                                  << "panel" << true;

    // With WantSpecial on, OnKeyDown gets these keys and the focus stays. The panel also consumes
    // them, so the window must not see them.
    QTest::newRow("tab kept") << true << int(Qt::Key_Tab) << none << true << "panel" << false;
    QTest::newRow("backtab kept") << true << int(Qt::Key_Backtab) << shift << true << "panel" << false;
    QTest::newRow("left kept") << true << int(Qt::Key_Left) << none << true << "panel" << false;
    QTest::newRow("up kept") << true << int(Qt::Key_Up) << none << true << "panel" << false;
    QTest::newRow("right kept") << true << int(Qt::Key_Right) << none << true << "panel" << false;
    QTest::newRow("down kept") << true << int(Qt::Key_Down) << none << true << "panel" << false;

    for (bool want : {false, true}) {
        const char *suffix = want ? "kept" : "not kept";
        QTest::addRow("enter goes on to the window, %s", suffix)
            << want << int(Qt::Key_Return) << none << true << "panel" << true;
        QTest::addRow("escape goes on to the window, %s", suffix)
            << want << int(Qt::Key_Escape) << none << true << "panel" << true;
    }
}

void TestPanelEx::specialKeys()
{
    QFETCH(bool, wantSpecial);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, reachesKeyDown);
    QFETCH(QString, focusAfter);
    QFETCH(bool, reachesWindow);

    TFocusWindow w;
    w.panel->SetWantSpecial(wantSpecial);
    QList<int> keyDowns;
    w.panel->OnKeyDown = [&](QObject *sender, int &k, TShiftState) {
        QCOMPARE(sender, w.panel);
        keyDowns << k;
    };
    w.window.show();
    w.window.activateWindow();
    // Qt names a focus widget only within the active window. Without this wait FocusName could
    // still give "elsewhere" after setFocus().
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.panel->setFocus();
    QCOMPARE(w.FocusName(), QString("panel"));

    QTest::keyPress(w.panel, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // (a modifier goes down first, as an ordinary key)
    QCOMPARE(keyDowns.contains(key), reachesKeyDown);
    QCOMPARE(w.FocusName(), focusAfter);
    QCOMPARE(w.windowKeys.Keys.contains(key), reachesWindow);
}

void TestPanelEx::keyEventsInOrder()
{
    TFocusWindow w;
    QStringList log;
    w.panel->OnKeyDown = [&](QObject *, int &key, TShiftState) { log << QStringLiteral("down %1").arg(key); };
    w.panel->OnKeyPress = [&](QObject *, QChar &c) { log << QStringLiteral("press %1").arg(c); };
    w.panel->OnKeyUp = [&](QObject *, int &key, TShiftState) { log << QStringLiteral("up %1").arg(key); };
    w.window.show();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.panel->setFocus();

    // One click is a press and a release. The key code is that of the capital, Qt::Key_Q or 81,
    // while the text stays lower case, so the log should read down 81, press q, up 81.
    QTest::keyClick(w.panel, 'q');

    QCOMPARE(log, (QStringList{QStringLiteral("down %1").arg(int(Qt::Key_Q)), QStringLiteral("press q"),
                               QStringLiteral("up %1").arg(int(Qt::Key_Q))}));
}

void TestPanelEx::keysOfAChildDoNotReachThePanel()
{
    TFocusWindow w;
    // Created before show(), so it becomes visible together with the window. A child added to a
    // visible parent stays hidden until shown itself, and could not take the focus.
    auto *child = new QLineEdit(w.panel);
    int panelKeys = 0;
    w.panel->OnKeyDown = [&](QObject *, int &, TShiftState) { ++panelKeys; };
    w.panel->OnKeyUp = [&](QObject *, int &, TShiftState) { ++panelKeys; };
    w.window.show();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    child->setFocus();

    // the edit box leaves F5 unused: it passes the panel by on its way to the window
    QTest::keyClick(child, Qt::Key_F5);

    QCOMPARE(panelKeys, 0);
    QVERIFY(w.windowKeys.Keys.contains(Qt::Key_F5));
}

void TestPanelEx::faceAndBevels_data()
{
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("inner");
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<int>("borderStyle");
    QTest::addColumn<QStringList>("rows");

    // The bottom and right colour takes both corners it shares with the top and left: the first
    // row ends in S and the last row begins with S.
    QTest::newRow("raised one-pixel bevel") << int(bvRaised) << int(bvNone) << 0 << int(pbsNone)
                                            << QStringList{"HHHHHHS", "HCCCCCS", "HCCCCCS", "HCCCCCS",
                                                           "HCCCCCS", "HCCCCCS", "SSSSSSS"};
    QTest::newRow("lowered") << int(bvLowered) << int(bvNone) << 0 << int(pbsNone)
                             << QStringList{"SSSSSSH", "SCCCCCH", "SCCCCCH", "SCCCCCH",
                                            "SCCCCCH", "SCCCCCH", "HHHHHHH"};
    // From the edge inwards come one pixel of outer bevel, one of band in the face colour and one
    // of inner bevel. That uses 3 of the 7 pixels on each side and leaves a single face pixel at
    // 3,3.
    QTest::newRow("outer raised, band, inner lowered")
        << int(bvRaised) << int(bvLowered) << 1 << int(pbsNone)
        << QStringList{"HHHHHHS", "HCCCCCS", "HCSSHCS", "HCSCHCS", "HCHHHCS", "HCCCCCS", "SSSSSSS"};
    // The border takes the outermost pixel and pushes the bevel in by one. Across 7 pixels that
    // makes 2 for the border, 2 for the bevel and 3 for the face.
    QTest::newRow("single border inside which the bevel lies")
        << int(bvRaised) << int(bvNone) << 0 << int(pbsSingle)
        << QStringList{"KKKKKKK", "KHHHHSK", "KHCCCSK", "KHCCCSK", "KHCCCSK", "KSSSSSK", "KKKKKKK"};
    QTest::newRow("no bevels: only the face")
        << int(bvNone) << int(bvNone) << 2 << int(pbsNone)
        << QStringList{"CCCCCCC", "CCCCCCC", "CCCCCCC", "CCCCCCC", "CCCCCCC", "CCCCCCC", "CCCCCCC"};
}

void TestPanelEx::faceAndBevels()
{
    QFETCH(int, outer);
    QFETCH(int, inner);
    QFETCH(int, borderWidth);
    QFETCH(int, borderStyle);
    QFETCH(QStringList, rows);

    TSettablePanel panel(nullptr);
    panel.resize(7, 7);
    panel.SetColor(panelColour);
    panel.SetBevelOuter(TPanelBevel(outer));
    panel.SetBevelInner(TPanelBevel(inner));
    panel.SetBorderWidth(borderWidth);
    panel.SetBorderStyle(TPanelBorderStyle(borderStyle));

    const QImage image = RenderWidget(panel);
    TINTORA_COMPARE_MAP(image, QPoint(0, 0), rows, legend);
}

void TestPanelEx::captionIsCentredOnTheFace()
{
    TSettablePanel panel(nullptr);
    panel.resize(41, 21);
    panel.SetColor(panelColour);
    panel.SetCaption(QStringLiteral("Il"));

    const QImage image = RenderWidget(panel);
    // Grows into the smallest rectangle around pixels of exactly the text colour; blended edge
    // pixels do not count.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (PixelAt(image, x, y) == ColorToRGB(clWindowText))
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    // Pixels run from 0 to 40 across and from 0 to 20 down, so the middle one is 20,10.
    QVERIFY2(qAbs(ink.center().x() - 20) <= 2 && qAbs(ink.center().y() - 10) <= 2,
             qPrintable(QStringLiteral("caption ink at %1,%2 %3x%4")
                            .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
}

void TestPanelEx::onPaintDrawsLastOnEveryPaint()
{
    TSettablePanel panel(nullptr);
    panel.resize(7, 7);
    panel.SetColor(panelColour);
    int paints = 0;
    panel.OnPaint = [&](QObject *sender) {
        QCOMPARE(sender, &panel);
        ++paints;
        TCanvas *canvas = panel.Canvas();
        QVERIFY(canvas);
        // over the bevel's corner and the face
        canvas->SetPixel(0, 0, clYellow);
        canvas->SetPixel(3, 3, clYellow);
    };

    const QImage first = RenderWidget(panel);
    const QImage second = RenderWidget(panel);

    QCOMPARE(paints, 2);
    // The handler found a canvas during the paint, yet none is left once rendering has returned. A
    // handler must not keep the pointer for later.
    QVERIFY(!panel.Canvas());
    // Yellow has replaced the bevel's H at 0,0 and the face's C at 3,3, so the handler ran after
    // both were painted.
    TINTORA_COMPARE_MAP(second, QPoint(0, 0), (QStringList{"YHH", "HCC", "HCC", "HCCY"}), legend);
    QCOMPARE(first, second);
}

void TestPanelEx::clientAndAlignAreas_data()
{
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("inner");
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<int>("borderStyle");
    QTest::addColumn<TRect>("client");
    QTest::addColumn<TRect>("align");

    // A bevel leaves the client area whole but takes one pixel from each side of the align area:
    // 50 x 30 becomes 48 x 28.
    QTest::newRow("plain panel") << int(bvRaised) << int(bvNone) << 0 << int(pbsNone) << Rect(0, 0, 50, 30)
                                 << Rect(1, 1, 49, 29);
    // The single border shrinks the client area too, by one pixel a side. The band then takes one
    // more from the align area, which therefore starts at 2.
    QTest::newRow("single border and band") << int(bvNone) << int(bvNone) << 1 << int(pbsSingle)
                                            << Rect(1, 1, 49, 29) << Rect(2, 2, 48, 28);
    // Outer bevel 1, band 2 and inner bevel 1 add up to 4 a side, so the right edge is 50 - 4 = 46
    // and the bottom 30 - 4 = 26.
    QTest::newRow("both bevels, band 2") << int(bvLowered) << int(bvRaised) << 2 << int(pbsNone)
                                         << Rect(0, 0, 50, 30) << Rect(4, 4, 46, 26);
}

void TestPanelEx::clientAndAlignAreas()
{
    QFETCH(int, outer);
    QFETCH(int, inner);
    QFETCH(int, borderWidth);
    QFETCH(int, borderStyle);
    QFETCH(TRect, client);
    QFETCH(TRect, align);

    TSettablePanel panel(nullptr);
    panel.resize(50, 30);
    panel.SetBevelOuter(TPanelBevel(outer));
    panel.SetBevelInner(TPanelBevel(inner));
    panel.SetBorderWidth(borderWidth);
    panel.SetBorderStyle(TPanelBorderStyle(borderStyle));

    QCOMPARE(panel.ClientRect(), client);
    QCOMPARE(panel.ClientWidth(), client.Width());
    QCOMPARE(panel.ClientHeight(), client.Height());
    QCOMPARE(panel.AlignRect(), align);
}

// The macro creates the QApplication that widgets need. The moc file follows because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestPanelEx)
#include "test_PanelEx.moc"
