/*
 * Puts a TjvShape on a plain magenta parent, renders the parent to an image and checks pixels,
 * colour counts and the number of paints against the control's settings. TScene builds both
 * widgets; a test changes settings through shape, calls Render and reads the picture with At,
 * which takes control coordinates, or CountColour, which takes a rectangle of the image. Parent,
 * fill and pen have different colours, so one pixel tells which of them was drawn there. The _data
 * methods fill tables, and Qt Test runs the method of the same name once per row.
 */
#include "controls/jvShape.h"
#include "platform/graphics/Canvas.h"
#include "support/Pixels.h"

#include <QtTest>
#include <functional>

using namespace controls;
using namespace platform;
using testsupport::CountColour;
using testsupport::PixelAt;
using testsupport::RenderWidget;

namespace {

constexpr TColor parentColour = RGB(255, 0, 255);
constexpr TColor fillColour = RGB(220, 20, 60);
constexpr TColor penColour = clNavy;

using TChange = std::function<void(TjvShape &)>;

// Counts the paints of the control, to tell a repaint at once from an invalidation.
class TCountingShape : public TjvShape {
public:
    using TjvShape::TjvShape;
    int Paints = 0;

protected:
    void Paint(TCanvas &canvas) override
    {
        ++Paints;
        TjvShape::Paint(canvas);
    }
};

// A shape control on a plain parent, painted with a navy pen and a crimson brush.
struct TScene {
    // The margin given by at is left on both sides, so a 40 x 30 control at (3, 2) gets a 46 x 34
    // parent and its outer edges border on parent colour. The control is a child of parent, which
    // deletes it.
    TScene(int width, int height, QPoint at = QPoint(3, 2)) : shape(new TCountingShape(&parent))
    {
        parent.resize(width + 2 * at.x(), height + 2 * at.y());
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, ToQColor(parentColour));
        parent.setPalette(palette);
        shape->setGeometry(QRect(at, QSize(width, height)));
        shape->Pen().SetColor(penColour);
        shape->Brush().SetColor(fillColour);
        // Same colour at both ends of the gradient: switching the gradient on still fills with
        // fillColour, so a test can expect one colour in both modes. Tests that need a visible
        // ramp set their own colours.
        shape->SetGradientColor(fillColour);
        origin = at;
    }
    QImage Render() { return RenderWidget(parent); }
    TColor At(const QImage &image, int x, int y) const { return PixelAt(image, origin.x() + x, origin.y() + y); }
    QRect Area() const { return shape->geometry(); }

    // Declared before shape, because members are constructed in this order and the initialiser of
    // shape hands the address of parent to the control's constructor.
    QWidget parent;
    TCountingShape *shape;
    QPoint origin;
};

// Turns the letter of a table row into the colour to expect. Every letter but P and F, not just
// the dot, means the parent, that is, nothing drawn at that point.
TColor Legend(char key)
{
    switch (key) {
    case 'P':
        return penColour;
    case 'F':
        return fillColour;
    default:
        return parentColour;
    }
}

} // namespace

// QTest keeps row values as QVariants; the declarations let these two types be stored by addColumn
// and taken out by QFETCH.
Q_DECLARE_METATYPE(TChange)
Q_DECLARE_METATYPE(TjvShapeType)

// The control as a whole: its settings, when it paints, its painting order and the gradient
// protocol around the figures.
class TestJvShape : public QObject {
    Q_OBJECT
private slots:
    void constructionDefaults();
    void writeRules_data();
    void writeRules();
    void setPenAndBrushCopySettings();
    void figurePixels_data();
    void figurePixels();
    void rectangleOfTheStatusAreaFillsItsBox();
    void statusAreaWithEqualColoursLooksPlain();
    void torusGradientLeavesTheHoleUntouched();
    void hatchingShowsOnlyWithoutGradient();
    void outlineOverTheGradientUsesThePenInCopyMode();
    void userDrawReplacesTheCaption();
    void byUserWithoutHandlerDrawsNoCaption();
    void valueBeyondTheLastShapeDrawsOnlyTheCaption();
};

void TestJvShape::constructionDefaults()
{
    QWidget parent;
    const TjvShape shape(&parent);
    QCOMPARE(shape.size(), QSize(65, 65));
    QCOMPARE(shape.Shape(), jstRectangle);
    QCOMPARE(shape.FillDirection(), jgdUp);
    QCOMPARE(shape.GradientColor(), clBlack);
    QVERIFY(!shape.Gradient());
    QVERIFY(shape.Caption().isEmpty());
    QCOMPARE(shape.CaptionX(), 5);
    QCOMPARE(shape.CaptionY(), 5);
    QVERIFY(shape.CaptionCentered());
    QCOMPARE(shape.CaptionAngle(), 0);
    QVERIFY(!shape.byUser());
    QVERIFY(!shape.onUserDraw);
    QCOMPARE(shape.Pen(), TPen());
    QCOMPARE(shape.Brush(), TBrush());
    // The canvas is there only while the control paints; userDrawReplacesTheCaption checks the
    // other half from inside the handler.
    QVERIFY(shape.Canvas() == nullptr);
    QCOMPARE(shape.focusPolicy(), Qt::NoFocus);
}

// A row holds a write of the value the scene already has and a write of a new one. The first must
// cause no paint, so it has to match the defaults in constructionDefaults or what TScene set, as
// with the brush colour.
void TestJvShape::writeRules_data()
{
    QTest::addColumn<TChange>("same");
    QTest::addColumn<TChange>("change");
    // True where the setter must have painted by the time it returns, false where it may only ask
    // for a later paint. The three gradient settings are the ones marked true.
    QTest::addColumn<bool>("atOnce");
    QTest::newRow("Gradient") << TChange([](TjvShape &s) { s.SetGradient(false); })
                              << TChange([](TjvShape &s) { s.SetGradient(true); }) << true;
    QTest::newRow("GradientColor") << TChange([](TjvShape &s) { s.SetGradientColor(s.GradientColor()); })
                                   << TChange([](TjvShape &s) { s.SetGradientColor(clYellow); }) << true;
    QTest::newRow("FillDirection") << TChange([](TjvShape &s) { s.SetFillDirection(jgdUp); })
                                   << TChange([](TjvShape &s) { s.SetFillDirection(jgdQuatro); }) << true;
    QTest::newRow("Shape") << TChange([](TjvShape &s) { s.SetShape(jstRectangle); })
                           << TChange([](TjvShape &s) { s.SetShape(jstTorus); }) << false;
    QTest::newRow("Caption") << TChange([](TjvShape &s) { s.SetCaption(QString()); })
                             << TChange([](TjvShape &s) { s.SetCaption(QStringLiteral("x")); }) << false;
    QTest::newRow("CaptionX") << TChange([](TjvShape &s) { s.SetCaptionX(5); })
                              << TChange([](TjvShape &s) { s.SetCaptionX(6); }) << false;
    QTest::newRow("CaptionY") << TChange([](TjvShape &s) { s.SetCaptionY(5); })
                              << TChange([](TjvShape &s) { s.SetCaptionY(9); }) << false;
    QTest::newRow("CaptionCentered") << TChange([](TjvShape &s) { s.SetCaptionCentered(true); })
                                     << TChange([](TjvShape &s) { s.SetCaptionCentered(false); }) << false;
    QTest::newRow("CaptionAngle") << TChange([](TjvShape &s) { s.SetCaptionAngle(0); })
                                  << TChange([](TjvShape &s) { s.SetCaptionAngle(90); }) << false;
    QTest::newRow("byUser") << TChange([](TjvShape &s) { s.SetByUser(false); })
                            << TChange([](TjvShape &s) { s.SetByUser(true); }) << false;
    QTest::newRow("pen width") << TChange([](TjvShape &s) { s.Pen().SetWidth(1); })
                               << TChange([](TjvShape &s) { s.Pen().SetWidth(3); }) << false;
    QTest::newRow("pen mode") << TChange([](TjvShape &s) { s.Pen().SetMode(pmCopy); })
                              << TChange([](TjvShape &s) { s.Pen().SetMode(pmXor); }) << false;
    QTest::newRow("brush colour") << TChange([](TjvShape &s) { s.Brush().SetColor(fillColour); })
                                  << TChange([](TjvShape &s) { s.Brush().SetColor(clGreen); }) << false;
    QTest::newRow("brush style") << TChange([](TjvShape &s) { s.Brush().SetStyle(bsSolid); })
                                 << TChange([](TjvShape &s) { s.Brush().SetStyle(bsCross); }) << false;
    QTest::newRow("font") << TChange([](TjvShape &s) { s.Font().SetHeight(s.Font().Height()); })
                          << TChange([](TjvShape &s) { s.Font().SetHeight(-20); }) << false;
}

void TestJvShape::writeRules()
{
    QFETCH(TChange, same);
    QFETCH(TChange, change);
    QFETCH(bool, atOnce);
    TScene scene(40, 30);
    // Paint events reach only a visible widget. Waiting for exposure and then emptying the event
    // queue gets the first paints out of the way before the counter is set to 0.
    scene.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.parent));
    QCoreApplication::processEvents();
    TCountingShape &shape = *scene.shape;

    shape.Paints = 0;
    same(shape);
    QCoreApplication::processEvents();
    QCOMPARE(shape.Paints, 0);

    change(shape);
    // Read before events are processed, which separates the two kinds: a paint already counted
    // here ran inside the setter.
    QCOMPARE(shape.Paints, atOnce ? 1 : 0);
    QCoreApplication::processEvents();
    // By now both kinds have painted. The lower bound accepts more than one paint, for instance
    // where a setter painted at once and an event follows.
    QVERIFY(shape.Paints >= 1);
}

void TestJvShape::setPenAndBrushCopySettings()
{
    TjvShape shape;
    int changes = 0;
    TPen pen;
    pen.SetColor(clGreen);
    pen.SetWidth(4);
    pen.SetStyle(psDot);
    pen.OnChange = [&] { ++changes; };
    shape.SetPen(pen);
    QCOMPARE(shape.Pen(), pen);
    TBrush brush;
    brush.SetColor(clOlive);
    brush.SetStyle(bsDiagCross);
    shape.SetBrush(brush);
    QCOMPARE(shape.Brush(), brush);
    // Copies, not shared objects: changing the originals leaves the control alone.
    pen.SetWidth(9);
    brush.SetColor(clNavy);
    QCOMPARE(shape.Pen().Width(), 4);
    QCOMPARE(shape.Brush().Color(), clOlive);
    // The single change is pen.SetWidth(9), as the handler was attached after the first three
    // setters. Passing the pen to SetPen must not run the handler of the source.
    QCOMPARE(changes, 1);
}

void TestJvShape::figurePixels_data()
{
    QTest::addColumn<TjvShapeType>("shape");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("pen");
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<char>("expected");
    // Worked example for 200 x 40 and pen 1: R is 199 and H4 is 10, so the L-bar's upright starts
    // at 189. Column 189 is pen, 194 fill and 187 still parent. The H-bar's notches span the
    // columns between X0+W4 = 50 and R-W4 = 149, so 48 and 151 are fill while 100 is parent.
    const struct {
        const char *name;
        TjvShapeType shape;
        QSize size;
        int pen;
        QPoint point;
        char expected;
    } cases[] = {
        {"triangle up apex", jstTriangleUp, {101, 50}, 1, {50, 0}, 'P'},
        {"triangle up left of the apex", jstTriangleUp, {101, 50}, 1, {47, 1}, '.'},
        {"triangle up right corner", jstTriangleUp, {101, 50}, 1, {100, 49}, 'P'},
        {"triangle up inside", jstTriangleUp, {101, 50}, 1, {50, 30}, 'F'},
        {"triangle up top corner", jstTriangleUp, {101, 50}, 1, {0, 0}, '.'},
        {"L-bar upright starts at R-H4", jstLBarUpRight, {200, 40}, 1, {189, 30}, 'P'},
        {"L-bar upright inside", jstLBarUpRight, {200, 40}, 1, {194, 30}, 'F'},
        {"L-bar left of the upright", jstLBarUpRight, {200, 40}, 1, {187, 30}, '.'},
        {"H-bar top notch", jstHBar, {200, 40}, 1, {100, 5}, '.'},
        {"H-bar top notch ends at R-W4", jstHBar, {200, 40}, 1, {151, 5}, 'F'},
        {"H-bar bottom notch", jstHBar, {200, 40}, 1, {100, 35}, '.'},
        {"H-bar bottom notch starts at X0+W4", jstHBar, {200, 40}, 1, {48, 35}, 'F'},
        {"narrow arrow: shaft is a line", jstArrowUp, {12, 40}, 1, {6, 30}, 'P'},
        {"narrow arrow: beside the shaft", jstArrowUp, {12, 40}, 1, {4, 30}, '.'},
        {"narrow arrow: head", jstArrowUp, {12, 40}, 1, {6, 6}, 'F'},
        {"round rectangle corner cut", jstRoundRect, {285, 33}, 3, {0, 0}, '.'},
        {"round rectangle top edge", jstRoundRect, {285, 33}, 3, {142, 0}, 'P'},
        {"round rectangle pen 3 wide", jstRoundRect, {285, 33}, 3, {142, 2}, 'P'},
        {"round rectangle inside", jstRoundRect, {285, 33}, 3, {142, 3}, 'F'},
        {"round rectangle right edge", jstRoundRect, {285, 33}, 3, {284, 16}, 'P'},
        {"round rectangle bottom edge", jstRoundRect, {285, 33}, 3, {142, 32}, 'P'},
        {"frame stops at R", jstFrame, {50, 30}, 1, {49, 15}, '.'},
        {"frame outline at R-1", jstFrame, {50, 30}, 1, {48, 15}, 'P'},
        {"bowl reaches X0+W-1", jstBowlRight, {50, 30}, 1, {49, 15}, 'P'},
        {"bowl straight side", jstBowlRight, {50, 30}, 1, {25, 5}, 'P'},
    };
    for (const auto &c : cases)
        for (const bool gradient : {false, true})
            QTest::addRow("%s, %s", c.name, gradient ? "gradient" : "brush")
                << c.shape << c.size << c.pen << gradient << c.point << c.expected;
}

void TestJvShape::figurePixels()
{
    QFETCH(TjvShapeType, shape);
    QFETCH(QSize, size);
    QFETCH(int, pen);
    QFETCH(bool, gradient);
    QFETCH(QPoint, point);
    QFETCH(char, expected);
    TScene scene(size.width(), size.height());
    scene.shape->SetShape(shape);
    scene.shape->Pen().SetWidth(pen);
    scene.shape->SetGradient(gradient);
    const QImage image = scene.Render();
    QCOMPARE(scene.At(image, point.x(), point.y()), Legend(expected));
}

void TestJvShape::rectangleOfTheStatusAreaFillsItsBox()
{
    // Rectangle (1, 1, 284, 32) with a 3-pixel pen centred on its 1-pixel outline.
    TScene scene(285, 33, QPoint(1, 1));
    scene.shape->Pen().SetWidth(3);
    const QImage image = scene.Render();
    const QMap<QChar, TColor> legend{{u'.', parentColour}, {u'P', penColour}, {u'F', fillColour}};
    TINTORA_COMPARE_MAP(image, QPoint(0, 0), (QStringList{"......", ".PPPPP", ".PPPPP", ".PPPPP", ".PPPFF", ".PPPFF"}),
                        legend);
    // The control covers image columns 1 to 285 and rows 1 to 33, so from (281, 29) there are two
    // pixels of fill, three of pen and one of parent.
    TINTORA_COMPARE_MAP(image, QPoint(281, 29),
                        (QStringList{"FFPPP.", "FFPPP.", "PPPPP.", "PPPPP.", "PPPPP.", "......"}), legend);
}

void TestJvShape::statusAreaWithEqualColoursLooksPlain()
{
    // The window's status area: both colours the resting face, a hatched brush that the
    // gradient hides.
    TScene scene(285, 33);
    TjvShape &shape = *scene.shape;
    shape.SetShape(jstRoundRect);
    shape.Pen().SetWidth(3);
    shape.Brush().SetStyle(bsBDiagonal);
    shape.Brush().SetColor(clDefaultFace);
    shape.SetGradientColor(clDefaultFace);
    shape.SetFillDirection(jgdUp);
    shape.SetGradient(true);
    shape.SetByUser(true);
    const QImage image = scene.Render();
    // Everything inside the pen is the face colour.
    const QRect inside(scene.origin + QPoint(8, 3), QSize(285 - 16, 33 - 6));
    // The box leaves out 8 columns at either side for the rounded corners and 3 rows at top and
    // bottom for the pen: 269 x 27 = 7263 pixels, not one of which may differ.
    QCOMPARE(CountColour(image, clDefaultFace, inside), inside.width() * inside.height());
    QCOMPARE(CountColour(image, penColour, inside), 0);
}

void TestJvShape::torusGradientLeavesTheHoleUntouched()
{
    TScene scene(96, 64);
    TjvShape &shape = *scene.shape;
    shape.SetShape(jstTorus);
    // The gradient runs from the brush colour to GradientColor, here black to white, so the
    // direction can be read from the brightness.
    shape.Brush().SetColor(clBlack);
    shape.SetGradientColor(clWhite);
    shape.SetFillDirection(jgdLeft);
    shape.SetGradient(true);
    const QImage image = scene.Render();
    // The hole, E(24, 16, 71, 47), shows the parent.
    for (const QPoint p : {QPoint(48, 32), QPoint(30, 32), QPoint(65, 32), QPoint(48, 20), QPoint(48, 43)})
        QCOMPARE(scene.At(image, p.x(), p.y()), parentColour);
    // The ring takes the gradient, dark at the left, light at the right.
    const TColor left = scene.At(image, 8, 32);
    const TColor right = scene.At(image, 88, 32);
    // Needed beside the brightness test, since the parent's red is 255 and an unpainted right side
    // would pass the bound of 192.
    QVERIFY(left != parentColour && right != parentColour);
    // Red stands for brightness in a grey ramp. An even ramp over 96 columns gives about 21 at
    // column 8 and 234 at column 88, so 64 and 192 leave room for rounding and steps.
    QVERIFY2(GetRValue(left) < 64 && GetRValue(right) > 192,
             qPrintable(QStringLiteral("#%1 .. #%2").arg(left, 6, 16).arg(right, 6, 16)));
    // Without the gradient the hole is a brush-filled ellipse.
    shape.SetGradient(false);
    QCOMPARE(scene.At(scene.Render(), 48, 32), clBlack);
}

void TestJvShape::hatchingShowsOnlyWithoutGradient()
{
    TScene scene(60, 40);
    scene.shape->Brush().SetStyle(bsCross);
    // Two pixels in from the edge clears the 1-pixel pen and leaves 56 x 36 = 2016 pixels, in
    // image coordinates.
    const QRect inside = scene.Area().adjusted(2, 2, -2, -2);
    const int area = inside.width() * inside.height();

    const int hatched = CountColour(scene.Render(), fillColour, inside);
    // The hatch lines must be there yet cover less than half; the next check wants the parent
    // between them, so the gaps are left open rather than filled.
    QVERIFY(hatched > 0 && hatched < area / 2);
    QVERIFY(CountColour(scene.Render(), parentColour, inside) > area / 2);

    scene.shape->SetGradient(true);
    QCOMPARE(CountColour(scene.Render(), fillColour, inside), area);
}

void TestJvShape::outlineOverTheGradientUsesThePenInCopyMode()
{
    TScene scene(60, 40);
    TjvShape &shape = *scene.shape;
    shape.Pen().SetWidth(3);
    // A mode that ignores the pen colour, so navy can appear in the outline only if the gradient
    // path draws in another mode.
    shape.Pen().SetMode(pmNot);
    shape.SetGradient(true);
    const QImage image = scene.Render();
    // The gradient leaves the pen in copy mode: the outline is plain pen colour.
    for (const QPoint p : {QPoint(0, 20), QPoint(2, 20), QPoint(30, 0), QPoint(59, 20), QPoint(30, 39)})
        QCOMPARE(scene.At(image, p.x(), p.y()), penColour);
    QCOMPARE(scene.At(image, 3, 20), fillColour);

    // Without the gradient the own mode draws: the outline inverts what lies under it.
    shape.SetGradient(false);
    QVERIFY(scene.At(scene.Render(), 0, 20) != penColour);

    // The own style comes back after the gradient: a clear pen draws no outline.
    shape.Pen().SetMode(pmCopy);
    shape.Pen().SetStyle(psClear);
    shape.SetGradient(true);
    QCOMPARE(CountColour(scene.Render(), penColour), 0);
}

void TestJvShape::userDrawReplacesTheCaption()
{
    TScene scene(60, 40);
    TjvShape &shape = *scene.shape;
    shape.SetCaption(QStringLiteral("Hello"));
    // Black occurs nowhere else in the scene, so counting it tells whether the caption was drawn.
    shape.Font().SetColor(clBlack);
    shape.SetByUser(true);
    QList<QObject *> senders;
    // Runs during Render. A failed QVERIFY in here records the failure and returns from the lambda
    // only; the checks after Render still run.
    shape.onUserDraw = [&](QObject *sender) {
        senders << sender;
        // Inside the paint, over the figure.
        TCanvas *canvas = shape.Canvas();
        QVERIFY(canvas != nullptr);
        canvas->Brush().SetColor(clYellow);
        canvas->FillRect(Rect(10, 10, 20, 20));
    };
    const QImage image = scene.Render();
    QCOMPARE(senders, QList<QObject *>{&shape});
    QCOMPARE(scene.At(image, 15, 15), clYellow);
    // The filled rectangle leaves out its right and bottom edges: 10 to 19 both ways, 10 x 10 =
    // 100 pixels.
    QCOMPARE(CountColour(image, clYellow), 100);
    QCOMPARE(CountColour(image, clBlack), 0);
    QVERIFY(shape.Canvas() == nullptr);
}

void TestJvShape::byUserWithoutHandlerDrawsNoCaption()
{
    TScene scene(80, 40);
    TjvShape &shape = *scene.shape;
    shape.Font().SetColor(clBlack);
    const QImage bare = scene.Render();
    shape.SetCaption(QStringLiteral("Hello"));
    // Proves that the caption shows while byUser is off; without this the last comparison would
    // also pass for a caption that could not be seen.
    QVERIFY(CountColour(scene.Render(), clBlack) > 0);
    shape.SetByUser(true);
    QCOMPARE(scene.Render(), bare);
}

void TestJvShape::valueBeyondTheLastShapeDrawsOnlyTheCaption()
{
    TScene scene(80, 40);
    TjvShape &shape = *scene.shape;
    // Valid values run from 0 to jvShapeTypeCount - 1, so this is the first with no figure.
    shape.SetShape(TjvShapeType(jvShapeTypeCount));
    shape.SetCaption(QStringLiteral("Hello"));
    shape.Font().SetColor(clBlack);
    for (const bool gradient : {false, true}) {
        shape.SetGradient(gradient);
        const QImage image = scene.Render();
        QCOMPARE(CountColour(image, fillColour), 0);
        QCOMPARE(CountColour(image, penColour), 0);
        QVERIFY(CountColour(image, clBlack) > 0);
    }
}

QTEST_MAIN(TestJvShape)
#include "test_jvShape.moc"
