/*
 * Tests a panel that scrolls lines of text upwards, from the layout functions up to the pixels on
 * screen. The offset is the y of the text's top: it starts at the panel's height, falls by one
 * with each step and jumps back once the whole text has passed. TPanelFixture builds the panel
 * with its animation off, so that a test can step it by hand and know the offset. Drawing is
 * checked against an expected image built from the same rules with a canvas, and hiding then
 * showing the panel is how a test returns to the start.
 */
#include "platform/graphics/Canvas.h"
#include "platform/credits/CreditsLayout.h"
#include "platform/credits/CreditsLine.h"
#include "platform/credits/ScrollingCredits.h"
#include "support/Pixels.h"

#include <QFontMetrics>
#include <QScreen>
#include <QtTest>
#include <memory>

using namespace platform;
using namespace testsupport;

namespace {

// Placements written as "index:x,y" separated by spaces, for readable tables.
QString Describe(const std::vector<TCreditsPlacement> &placements)
{
    QStringList parts;
    for (const TCreditsPlacement &p : placements)
        parts << QStringLiteral("%1:%2,%3").arg(p.Index).arg(p.X).arg(p.Y);
    return parts.join(u' ');
}

// A panel over a parent, the way the window holds its help panel.
struct TPanelFixture {
    explicit TPanelFixture(QSize size)
    {
        // The parent is 20 pixels larger each way and the panel sits at (10, 10), so a margin of
        // 10 surrounds it. The parent owns the panel and deletes it.
        parent.resize(size + QSize(20, 20));
        panel = new TScrollingCredits(&parent);
        panel->setGeometry(QRect(QPoint(10, 10), size));
        panel->SetAnimate(false); // tests step by hand
        panel->CreditsFont().SetName(QStringLiteral("Arial"));
        panel->CreditsFont().SetHeight(-16);
        panel->CreditsFont().SetColor(clBlack);
    }
    // Restarts the text at the bottom edge and scrolls it until its top lies at `top`.
    void ScrollTo(int top)
    {
        // Hiding puts the offset back to the panel's height. top must not lie below minus the text
        // height: the offset wraps there and the loop would never end.
        panel->SetVisible(false);
        panel->SetVisible(true);
        while (panel->Offset() > top)
            panel->Step();
    }
    QWidget parent;
    TScrollingCredits *panel;
};

// The panel's wrap rule counts this height for each line, whatever the line's own font.
int HeightOfA(const TFont &font) { return QFontMetrics(font.ToQFont()).height(); }

// A frame as the panel's rule draws it from nothing: the background, each placed line in
// its own font, the border.
QImage WholeFrame(const TScrollingCredits &panel)
{
    QImage frame = BlankImage(panel.width(), panel.height(), panel.BackgroundColor());
    TCanvas canvas(&frame);
    // These three share the index of the credit line, which is also what place.Index refers to.
    std::vector<TFont> fonts;
    std::vector<QSize> extents;
    std::vector<TCreditsLine> lines;
    for (const QString &text : panel.Credits()) {
        lines.push_back(ParseCreditsLine(text));
        fonts.push_back(CreditsLineFont(panel.CreditsFont(), lines.back()));
        canvas.Font().Assign(fonts.back());
        // The font has to be set first, as both measures depend on it. Height is taken from an A,
        // so an empty line still takes up room; width is that of the text left after parsing.
        extents.emplace_back(canvas.TextWidth(lines.back().Text), canvas.TextHeight(QStringLiteral("A")));
    }
    // Keeps the text from painting its own box over the background or over a neighbouring line.
    canvas.SetBkMode(bkTransparent);
    for (const TCreditsPlacement &place : PlaceCreditsLines(panel.Offset(), panel.size(), extents)) {
        canvas.Font().Assign(fonts[std::size_t(place.Index)]);
        canvas.TextOut(place.X, place.Y, lines[std::size_t(place.Index)].Text);
    }
    // Drawn last so that the border lies on top of text that reaches the edge.
    if (panel.ShowBorder()) {
        canvas.Brush().SetColor(panel.BorderColor());
        canvas.FrameRect(Rect(0, 0, panel.width(), panel.height()));
    }
    return frame;
}

// What the screen shows of the panel: the window's own pixels, as the steps left them.
QImage OnScreen(const TScrollingCredits &panel)
{
    // Rendering the widget afresh would repaint it and cover up pixels a step had left wrong; the
    // window's real pixels show them.
    const QPoint at = panel.mapTo(panel.window(), QPoint(0, 0));
    return panel.screen()
        ->grabWindow(panel.window()->winId(), at.x(), at.y(), panel.width(), panel.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

constexpr TColor paper = RGB(255, 255, 0);

} // namespace

class TestScrollingCredits : public QObject {
    Q_OBJECT
private slots:
    void placeLines_data();
    void placeLines();
    void nextOffset_data();
    void nextOffset();

    void visibleRestartsFromTheBottom();
    void animateGatesTheTimer();
    void stepMovesOnePixel();
    void wrapsAfterTheWholeText();
    void timerSteps();
    void stepsShowWholeFrames_data();
    void stepsShowWholeFrames();

    void fillsWithBackground();
    void border_data();
    void border();
    void hiddenPaintsNothing();
    void lineIsCentred_data();
    void lineIsCentred();
    void colourTag();
};

void TestScrollingCredits::placeLines_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<QList<QSize>>("extents");
    QTest::addColumn<QString>("expected");

    // Every x is half the panel width minus half the text width, as in 100 / 2 - 40 / 2 = 30, and
    // each y adds the heights of the lines above to the offset.
    const QList<QSize> three{{40, 10}, {30, 10}, {20, 10}};
    QTest::newRow("first line enters at the bottom") << 30 << QSize(100, 30) << three << "0:30,30";
    QTest::newRow("all inside") << 0 << QSize(100, 30) << three << "0:30,0 1:35,10 2:40,20";
    QTest::newRow("partly above the top") << -15 << QSize(100, 30) << three << "1:35,-5 2:40,5";
    // The first line covers rows -10 to -1, so with its lower edge at 0 nothing of it shows and it
    // is skipped; at -9 one row is left and it is drawn.
    QTest::newRow("lower edge on the top edge is skipped") << -10 << QSize(100, 30) << three << "1:35,0 2:40,10";
    QTest::newRow("one pixel below the top edge is drawn") << -9 << QSize(100, 30) << three
                                                           << "0:30,-9 1:35,1 2:40,11";
    // Placing ends with the first line whose lower edge passes the panel's: here the second, at 10
    // + 10 = 20 against 15. At height 20 it does not pass, so a third is placed at 20, just out of
    // sight.
    QTest::newRow("stops after the first past the bottom") << 0 << QSize(100, 15) << three << "0:30,0 1:35,10";
    QTest::newRow("lower edge on the bottom edge goes on") << 0 << QSize(100, 20) << three
                                                           << "0:30,0 1:35,10 2:40,20";
    QTest::newRow("whole text above") << -30 << QSize(100, 30) << three << "";
    QTest::newRow("no lines") << 0 << QSize(100, 30) << QList<QSize>() << "";
    QTest::newRow("halves truncate: even panel, odd text") << 0 << QSize(100, 30) << QList<QSize>{{31, 10}}
                                                           << "0:35,0";
    // The halves are cut separately: 101 / 2 - 31 / 2 is 50 - 15 = 35.
    QTest::newRow("halves truncate: odd panel") << 0 << QSize(101, 30) << QList<QSize>{{31, 10}} << "0:35,0";
    QTest::newRow("halves truncate: small") << 0 << QSize(7, 30) << QList<QSize>{{3, 10}} << "0:2,0";
    QTest::newRow("wider than the panel") << 0 << QSize(50, 30) << QList<QSize>{{81, 10}} << "0:-15,0";
    QTest::newRow("empty line") << 0 << QSize(50, 30) << QList<QSize>{{0, 10}} << "0:25,0";
    QTest::newRow("lines of their own heights") << 5 << QSize(100, 60) << QList<QSize>{{10, 32}, {10, 16}, {10, 16}}
                                                << "0:45,5 1:45,37 2:45,53";
}

void TestScrollingCredits::placeLines()
{
    QFETCH(int, offset);
    QFETCH(QSize, panel);
    QFETCH(QList<QSize>, extents);
    QFETCH(QString, expected);
    const std::vector<QSize> sizes(extents.begin(), extents.end());
    QCOMPARE(Describe(PlaceCreditsLines(offset, panel, sizes)), expected);
}

void TestScrollingCredits::nextOffset_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<int>("panelHeight");
    QTest::addColumn<int>("next");

    QTest::newRow("from the bottom edge") << 225 << 35 << 19 << 225 << 224;
    QTest::newRow("through zero") << 0 << 35 << 19 << 225 << -1;
    // The text is 35 * 19 = 665 high. The offset may fall to -665 exactly; the step after that
    // starts again at the panel height.
    QTest::newRow("down to minus the text") << -664 << 35 << 19 << 225 << -665;
    QTest::newRow("below minus the text wraps") << -665 << 35 << 19 << 225 << 225;
    // The text height is 0, so offset 0 is already the end of it.
    QTest::newRow("no lines wrap at once") << 0 << 0 << 19 << 40 << 40;
}

void TestScrollingCredits::nextOffset()
{
    QFETCH(int, offset);
    QFETCH(int, lines);
    QFETCH(int, lineHeight);
    QFETCH(int, panelHeight);
    QFETCH(int, next);
    QCOMPARE(NextCreditsOffset(offset, lines, lineHeight, panelHeight), next);
}

void TestScrollingCredits::visibleRestartsFromTheBottom()
{
    TPanelFixture fixture(QSize(200, 50));
    TScrollingCredits &panel = *fixture.panel;
    panel.SetCredits({QStringLiteral("one"), QStringLiteral("two")});
    panel.SetAnimate(true);

    panel.SetVisible(false);
    QCOMPARE(panel.Offset(), 50);
    QVERIFY(!panel.Scrolling());
    panel.SetVisible(true);
    QCOMPARE(panel.Offset(), 50);
    QVERIFY(panel.Scrolling());
    // No event loop runs in this test, so the animation timer cannot add steps of its own before
    // the check.
    panel.Step();
    panel.Step();
    QCOMPARE(panel.Offset(), 48);
    panel.SetVisible(false);
    QCOMPARE(panel.Offset(), 50);
    QVERIFY(!panel.Scrolling());
    panel.SetVisible(true);
    QCOMPARE(panel.Offset(), 50);

    // The offset follows the panel's height at the time of the change.
    panel.Step();
    panel.resize(200, 80);
    panel.SetVisible(false);
    QCOMPARE(panel.Offset(), 80);
}

void TestScrollingCredits::animateGatesTheTimer()
{
    TPanelFixture fixture(QSize(100, 40));
    TScrollingCredits &panel = *fixture.panel;
    // The parent is never shown here, so Visible is the panel's own setting and not whether it can
    // be seen.
    QVERIFY(panel.Visible());
    QVERIFY(!panel.Scrolling());
    panel.SetAnimate(true);
    QVERIFY(panel.Scrolling());
    panel.SetVisible(false);
    panel.SetAnimate(false);
    panel.SetAnimate(true);
    QVERIFY(!panel.Scrolling()); // hidden: no scrolling whatever Animate says
    panel.SetInterval(65);
    QCOMPARE(panel.Interval(), 65);
}

void TestScrollingCredits::stepMovesOnePixel()
{
    TPanelFixture fixture(QSize(100, 40));
    TScrollingCredits &panel = *fixture.panel;
    panel.SetCredits({QStringLiteral("a"), QStringLiteral("b")});
    fixture.ScrollTo(40);
    for (int expected = 39; expected >= 30; --expected) {
        panel.Step();
        QCOMPARE(panel.Offset(), expected);
    }
}

void TestScrollingCredits::wrapsAfterTheWholeText()
{
    TPanelFixture fixture(QSize(100, 40));
    TScrollingCredits &panel = *fixture.panel;
    // The first line's own size does not count: the text height is lines times the
    // height of "A" in the panel's font.
    panel.SetCredits({QStringLiteral("&s24;Big"), QStringLiteral("b"), QStringLiteral("c")});
    const int textHeight = 3 * HeightOfA(panel.CreditsFont());
    QVERIFY(textHeight > 30);
    // The lowest offset before the wrap. If the first line counted at its own larger size, the
    // next step would go one lower instead of back to 40.
    fixture.ScrollTo(-textHeight);
    QCOMPARE(panel.Offset(), -textHeight);
    panel.Step();
    QCOMPARE(panel.Offset(), 40);
    panel.Step();
    QCOMPARE(panel.Offset(), 39);
}

void TestScrollingCredits::timerSteps()
{
    TPanelFixture fixture(QSize(100, 40));
    TScrollingCredits &panel = *fixture.panel;
    panel.SetCredits({QStringLiteral("a")});
    panel.SetInterval(1);
    panel.SetVisible(false);
    panel.SetVisible(true);
    panel.SetAnimate(true);
    // Runs the event loop until the offset has gone from 40 to 37 or less, which takes at least
    // three steps.
    QTRY_VERIFY(panel.Offset() < 38);
}

void TestScrollingCredits::stepsShowWholeFrames_data()
{
    QTest::addColumn<QStringList>("credits");
    QTest::addColumn<bool>("border");
    // Mixes tagged and plain lines, sizes of their own, an empty line and a trailing space, so
    // that line heights differ from the one the wrap rule counts.
    const QStringList tagged{QStringLiteral("&s24;Tintora"), QStringLiteral("Version"), QString(),
                             QStringLiteral("&c255,0,0;gjpqy red"), QStringLiteral("&i&uslanted, lined"),
                             QStringLiteral("&bBold &s9;small"), QStringLiteral("Enjoy ")};
    QTest::newRow("tags, border") << tagged << true;
    QTest::newRow("tags, no border") << tagged << false;
    QTest::newRow("no lines") << QStringList{} << true;
}

// Every step moves the pixels already shown and draws one row; through a whole loop, wrap
// included, the screen must show exactly the frame the panel's rule draws from nothing.
void TestScrollingCredits::stepsShowWholeFrames()
{
    QFETCH(QStringList, credits);
    QFETCH(bool, border);
    TPanelFixture fixture(QSize(150, 70));
    TScrollingCredits &panel = *fixture.panel;
    panel.SetBackgroundColor(paper);
    panel.SetBorderColor(clNavy);
    panel.SetShowBorder(border);
    panel.SetCredits(credits);
    fixture.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.parent));
    panel.SetVisible(false);
    panel.SetVisible(true);
    // Lets the paint caused by showing the panel reach the window before the first grab.
    QCoreApplication::processEvents();

    // Going from the panel height down to minus the text height takes the sum of both in steps;
    // one more wraps, and two more show the new loop under way.
    const int loop = panel.height() + int(credits.size()) * HeightOfA(panel.CreditsFont()) + 3;
    for (int step = 0; step <= loop; ++step) {
        const QImage shown = OnScreen(panel);
        const QImage expected = WholeFrame(panel);
        // Both images are saved before QFAIL, which leaves the test at the first difference.
        if (shown != expected) {
            SaveForInspection(shown, QStringLiteral("credits-step-shown"));
            SaveForInspection(expected, QStringLiteral("credits-step-expected"));
            QFAIL(qPrintable(QStringLiteral("step %1 (offset %2) differs").arg(step).arg(panel.Offset())));
        }
        panel.Step();
    }
}

void TestScrollingCredits::fillsWithBackground()
{
    TPanelFixture fixture(QSize(12, 8));
    fixture.panel->SetBackgroundColor(RGB(10, 20, 30));
    const QImage image = RenderWidget(*fixture.panel);
    QCOMPARE(CountColour(image, RGB(10, 20, 30)), 12 * 8);
}

void TestScrollingCredits::border_data()
{
    QTest::addColumn<bool>("show");
    QTest::addColumn<QStringList>("map");
    QTest::newRow("shown") << true << QStringList{"######", "#....#", "#....#", "######"};
    QTest::newRow("off") << false << QStringList{"......", "......", "......", "......"};
}

void TestScrollingCredits::border()
{
    QFETCH(bool, show);
    QFETCH(QStringList, map);
    TPanelFixture fixture(QSize(6, 4));
    fixture.panel->SetBackgroundColor(clNavy);
    fixture.panel->SetBorderColor(clMaroon);
    fixture.panel->SetShowBorder(show);
    // The map needs its own parentheses: the preprocessor would otherwise split it at the commas.
    TINTORA_COMPARE_MAP(RenderWidget(*fixture.panel), QPoint(0, 0), map, (QMap<QChar, TColor>{{u'#', clMaroon}, {u'.', clNavy}}));
}

void TestScrollingCredits::hiddenPaintsNothing()
{
    TPanelFixture fixture(QSize(20, 10));
    fixture.parent.setAutoFillBackground(true);
    QPalette palette = fixture.parent.palette();
    palette.setColor(QPalette::Window, ToQColor(clGreen));
    fixture.parent.setPalette(palette);
    fixture.panel->SetBackgroundColor(clNavy);
    fixture.panel->SetCredits({QStringLiteral("X")});

    fixture.panel->SetVisible(false);
    QImage image = RenderWidget(fixture.parent);
    QCOMPARE(CountColour(image, clGreen), image.width() * image.height());

    // Showing starts the text at offset 10, the panel's height, so the X is still below the edge
    // and all 200 pixels are background.
    fixture.panel->SetVisible(true);
    image = RenderWidget(fixture.parent);
    QCOMPARE(CountColour(image, clNavy, QRect(10, 10, 20, 10)), 20 * 10);
}

void TestScrollingCredits::lineIsCentred_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("top");
    QTest::newRow("even panel") << 80 << "H" << 4;
    QTest::newRow("odd panel") << 81 << "H" << 4;
    QTest::newRow("odd panel, wider text") << 97 << "Help me" << 7;
    QTest::newRow("partly above the top") << 90 << "Tintora" << -5;
}

void TestScrollingCredits::lineIsCentred()
{
    QFETCH(int, width);
    QFETCH(QString, text);
    QFETCH(int, top);
    constexpr int height = 30;
    TPanelFixture fixture(QSize(width, height));
    fixture.panel->SetBackgroundColor(paper);
    fixture.panel->SetCredits({text});
    fixture.ScrollTo(top);
    const QImage actual = RenderWidget(*fixture.panel);

    // The same text drawn by the canvas where the centring rule puts it.
    QImage expected = BlankImage(width, height, paper);
    {
        // The canvas lives only in this block, so painting has ended before expected is read.
        TCanvas canvas(&expected);
        canvas.Font().Assign(fixture.panel->CreditsFont());
        canvas.SetBkMode(bkTransparent);
        // Two separate halves, as in the placement table: with width 80 and a text of 31 this is
        // 40 - 15 = 25, while halving the difference would give 24.
        canvas.TextOut(width / 2 - canvas.TextWidth(text) / 2, top, text);
    }
    // Comparing the bounds first reports a shifted line by its rectangle. A null rectangle means
    // nothing was drawn, and two blank images would agree.
    const QRect ink = InkBounds(actual, paper);
    QVERIFY(!ink.isNull());
    QCOMPARE(ink, InkBounds(expected, paper));
    if (actual != expected)
        SaveForInspection(actual, QStringLiteral("credits-centred"));
    QCOMPARE(actual, expected);
}

void TestScrollingCredits::colourTag()
{
    TPanelFixture fixture(QSize(60, 30));
    fixture.panel->SetBackgroundColor(paper);
    fixture.panel->SetCredits({QStringLiteral("&c255,0,0;H&&H")});
    fixture.ScrollTo(2);
    const QImage image = RenderWidget(*fixture.panel);
    QVERIFY(CountColour(image, RGB(255, 0, 0)) > 20);
    // The fixture's font is black, so a black pixel would mean part of the line missed the tag's
    // colour.
    QCOMPARE(CountColour(image, clBlack), 0);
}

QTEST_MAIN(TestScrollingCredits)
#include "test_ScrollingCredits.moc"
