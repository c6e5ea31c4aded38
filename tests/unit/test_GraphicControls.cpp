/*
 * Exercises the drawing, input and stacking of the graphic controls, mostly through real widgets
 * on a plain parent. Drawing is checked by rendering a control into a small image filled with a
 * known colour and reading single pixels; input by sending mouse and key events and counting
 * OnClick calls. Figure boxes and accelerator letters are computed without a window and are
 * checked by value.
 */
#include "platform/graphics/Canvas.h"
#include "platform/graphics/TextLayout.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/SpeedButton.h"
#include "support/Pixels.h"

#include <QLineEdit>
#include <QtTest>

using namespace platform;
using testsupport::PixelAt;

// The toolkit's non-windowed controls of the window: shapes, labels, pictures and speed
// buttons, and the stacking rule they share.
class TestGraphicControls : public QObject {
    Q_OBJECT
private slots:
    void shapeFigureBox_data();
    void shapeFigureBox();
    void roundRectanglePanelPixels();
    void clearBrushLeavesTheInsideUntouched();
    void clearBrushStyleTurnsTheColourWhite();
    void speedButtonClicksOnReleaseInside();
    void speedButtonNeverTakesTheFocus();
    void speedButtonAcceleratorClicks();
    void acceleratorLetter_data();
    void acceleratorLetter();
    void labelSizesToItsText();
    void labelTakesItsParentsColourUntilSet();
    void emptyImageDrawsNothing();
    void windowedControlsStayAboveGraphicOnes();
};

void TestGraphicControls::shapeFigureBox_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pen");
    QTest::addColumn<TRect>("box");
    // The box starts at half the pen width, 3 / 2 = 1 in whole pixels, and measures the control's
    // size less the pen width plus one: 545 - 3 + 1 = 543, so it ends at 544.
    QTest::newRow("panel pen 3") << int(stRoundRect) << 545 << 49 << 3 << Rect(1, 1, 544, 48);
    // An even pen is not centred: the left edge is 2 / 2 = 1, and the right edge is 1 + 518 - 2 +
    // 1 = 518, the full width.
    QTest::newRow("rectangle pen 2") << int(stRectangle) << 518 << 228 << 2 << Rect(1, 1, 518, 228);
    QTest::newRow("pen 1") << int(stRectangle) << 10 << 8 << 1 << Rect(0, 0, 10, 8);
    QTest::newRow("pen 0 as pen 1") << int(stRectangle) << 10 << 8 << 0 << Rect(0, 0, 10, 8);
    // The side is the smaller of the two sizes, 10, and the spare 20 - 10 is halved to give the
    // left edge 5.
    QTest::newRow("square centred") << int(stSquare) << 20 << 10 << 1 << Rect(5, 0, 15, 10);
}

void TestGraphicControls::shapeFigureBox()
{
    QFETCH(int, shape);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, pen);
    QFETCH(TRect, box);
    QCOMPARE(TShape::FigureBox(TShapeType(shape), width, height, pen), box);
}

void TestGraphicControls::roundRectanglePanelPixels()
{
    QWidget parent;
    parent.resize(60, 30);
    TShape shape(&parent);
    shape.setGeometry(0, 0, 40, 20);
    shape.SetShape(stRoundRect);
    shape.Pen().SetWidth(3);
    shape.Brush().SetColor(clDefaultFace);
    QImage image = testsupport::BlankImage(40, 20, clWhite);
    shape.render(&image);
    // Corners are cut round, the pen lies on the box edge, the inside takes the brush.
    QCOMPARE(PixelAt(image, 0, 0), clWhite);
    // The box is (1, 1) to (39, 19), so a 3-pixel pen around its top edge fills rows 0 to 2, and
    // row 3 is the first to show the brush.
    QCOMPARE(PixelAt(image, 20, 0), clBlack);
    QCOMPARE(PixelAt(image, 20, 2), clBlack);
    QCOMPARE(PixelAt(image, 20, 3), clDefaultFace);
    QCOMPARE(PixelAt(image, 20, 10), clDefaultFace);
    QCOMPARE(PixelAt(image, 39, 10), clBlack);
    QCOMPARE(PixelAt(image, 20, 19), clBlack);
}

void TestGraphicControls::clearBrushLeavesTheInsideUntouched()
{
    QWidget parent;
    TShape shape(&parent);
    shape.setGeometry(0, 0, 20, 12);
    shape.Pen().SetWidth(2);
    shape.Brush().SetStyle(bsClear);
    QImage image = testsupport::BlankImage(20, 12, clNavy);
    // Empty render flags keep Qt from painting the widget's background first. With the default
    // flags the navy could be covered even if the shape left its inside alone.
    shape.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(PixelAt(image, 10, 6), clNavy);
    // With a pen of 2 the figure starts at x = 1 and the line takes columns 0 and 1.
    QCOMPARE(PixelAt(image, 1, 6), clBlack);
}

// Style and colour affect each other: making the brush clear drops its colour for good, so going
// solid again gives white and not maroon, and setting a colour makes a clear brush solid.
void TestGraphicControls::clearBrushStyleTurnsTheColourWhite()
{
    TBrush brush;
    brush.SetColor(clMaroon);
    brush.SetStyle(bsClear);
    QCOMPARE(brush.Color(), clWhite);
    brush.SetStyle(bsSolid);
    QCOMPARE(brush.Color(), clWhite);
    brush.SetStyle(bsClear);
    brush.SetColor(clGreen);
    QCOMPARE(brush.Style(), bsSolid);
}

void TestGraphicControls::speedButtonClicksOnReleaseInside()
{
    QWidget parent;
    parent.resize(100, 100);
    TSpeedButton button(&parent);
    button.setGeometry(10, 10, 41, 41);
    int clicks = 0;
    button.OnClick = [&](QObject *) { ++clicks; };
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(button.Down());
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(clicks, 1);
    QVERIFY(!button.Down());

    // (60, 60) lies outside the 41 by 41 button, so this release must not click, and neither must
    // the right button below. The count stays at 1.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(60, 60));
    QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(20, 20));
    QCOMPARE(clicks, 1);
}

void TestGraphicControls::speedButtonNeverTakesTheFocus()
{
    QWidget parent;
    QLineEdit edit(&parent);
    TSpeedButton button(&parent);
    button.setGeometry(0, 40, 41, 41);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // The edit can only hold the keyboard focus in an active window; without this the last check
    // could fail for a reason unrelated to the button.
    QApplication::setActiveWindow(&parent);
    edit.setFocus();
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(edit.hasFocus());
}

void TestGraphicControls::speedButtonAcceleratorClicks()
{
    QWidget parent;
    QLineEdit edit(&parent);
    TSpeedButton help(&parent);
    help.SetCaption(QStringLiteral("&H"));
    TSpeedButton close(&parent);
    close.SetCaption(QStringLiteral("&X"));
    int helpClicks = 0;
    int closeClicks = 0;
    help.OnClick = [&](QObject *) { ++helpClicks; };
    close.OnClick = [&](QObject *) { ++closeClicks; };
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QApplication::setActiveWindow(&parent);
    edit.setFocus();
    // The key goes to the edit, which has the focus, and must still reach the button whose caption
    // marks the letter H.
    QTest::keyClick(&edit, Qt::Key_H, Qt::AltModifier);
    QCOMPARE(helpClicks, 1);
    QCOMPARE(closeClicks, 0);
    // A disabled button must ignore its accelerator, so the count stays at 1 after the same key.
    help.setEnabled(false);
    QTest::keyClick(&edit, Qt::Key_H, Qt::AltModifier);
    QCOMPARE(helpClicks, 1);
}

void TestGraphicControls::acceleratorLetter_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("letter");
    QTest::newRow("first") << "&Add to List" << "A";
    QTest::newRow("inside") << "Toggle &Form" << "F";
    // A later single mark replaces an earlier one.
    QTest::newRow("last single wins") << "&a&b" << "b";
    QTest::newRow("double is literal") << "R&&B" << "";
    QTest::newRow("double between words") << "Salt && Pepper" << "";
    // Pairs are taken from the left: the first two ampersands make one literal character, and the
    // third marks the G.
    QTest::newRow("double then single") << "R&&&G" << "G";
    QTest::newRow("leading double then single") << "&&&c" << "c";
    // The literal pair at the end does not cancel the letter found before it.
    QTest::newRow("single before a later double") << "&x&&" << "x";
    // No letter follows the mark, so the result is a null character.
    QTest::newRow("trailing") << "abc&" << "";
    QTest::newRow("none") << "plain" << "";
    QTest::newRow("empty") << "" << "";
}

void TestGraphicControls::acceleratorLetter()
{
    QFETCH(QString, caption);
    QFETCH(QString, letter);
    const QChar found = AcceleratorOf(caption);
    // The null character is turned into an empty string first, because a QString built from it
    // would hold one character and would not equal the empty string in the table.
    QCOMPARE(found.isNull() ? QString() : QString(found), letter);
}

void TestGraphicControls::labelSizesToItsText()
{
    QWidget parent;
    TLabel label(&parent);
    label.setGeometry(197, 44, 6, 24);
    label.Font().SetName(QStringLiteral("Arial"));
    label.Font().SetHeight(-21);
    label.Font().SetStyle(fsBold);
    label.SetCaption(QStringLiteral("  Random Colours Running "));
    // The width of 6 set above must give way to the text's width, while the position stays. The
    // bounds are loose because the exact width depends on the installed font.
    QVERIFY(label.width() > 200);
    QCOMPARE(label.pos(), QPoint(197, 44));
    const int wide = label.width();
    label.SetCaption(QStringLiteral("R"));
    // The label must shrink as well as grow when its caption changes.
    QVERIFY(label.width() < wide / 5);
}

void TestGraphicControls::labelTakesItsParentsColourUntilSet()
{
    QWidget parent;
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, ToQColor(clDefaultFace));
    parent.setPalette(palette);
    TLabel label(&parent);
    // With automatic sizing on, the caption would change the 12 by 12 area that the pixel checks
    // rely on.
    label.SetAutoSize(false);
    label.setGeometry(0, 0, 12, 12);
    // A dot draws near the lower left, so the pixel read at (11, 0) shows the background and not
    // the text.
    label.SetCaption(QStringLiteral("."));
    QImage image = testsupport::BlankImage(12, 12, clNavy);
    label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(PixelAt(image, 11, 0), clDefaultFace);
    label.SetColor(clSilver);
    label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(PixelAt(image, 11, 0), clSilver);
    label.SetTransparent(true);
    // The earlier renders left silver in the image. Navy has to be put back to show that a
    // transparent label paints no background.
    image.fill(ToQColor(clNavy));
    label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(PixelAt(image, 11, 0), clNavy);
}

void TestGraphicControls::emptyImageDrawsNothing()
{
    QWidget parent;
    TImage image(&parent);
    image.setGeometry(0, 0, 16, 16);
    image.SetStretch(true);
    QImage target = testsupport::BlankImage(16, 16, clOlive);
    image.render(&target, QPoint(), QRegion(), QWidget::RenderFlags());
    // 16 * 16 = 256, so no pixel was touched, even with stretching on.
    QCOMPARE(testsupport::CountColour(target, clOlive), 256);

    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    image.Picture().SetBitmap(red);
    image.render(&target, QPoint(), QRegion(), QWidget::RenderFlags());
    // The 2 by 2 picture fills the whole control; drawn at its own size it would turn 4 pixels
    // red.
    QCOMPARE(testsupport::CountColour(target, RGB(255, 0, 0)), 256);
}

void TestGraphicControls::windowedControlsStayAboveGraphicOnes()
{
    QWidget parent;
    TShape first(&parent);
    QLineEdit edit(&parent);
    TShape second(&parent);
    // Qt keeps siblings in stacking order in the parent's list of children, the topmost last, so
    // this list shows who covers whom.
    auto order = [&] {
        QList<QObject *> widgets;
        for (QObject *child : parent.children())
            if (child == &first || child == &second || child == &edit)
                widgets << child;
        return widgets;
    };
    // The second shape was created after the edit, yet it is placed below it.
    QCOMPARE(order(), (QList<QObject *>{&first, &second, &edit}));
    first.BringToFront();
    // To the front means in front of the other graphic controls: the first shape passes the second
    // one but stays under the edit.
    QCOMPARE(order(), (QList<QObject *>{&second, &first, &edit}));
    first.SendToBack();
    QCOMPARE(order(), (QList<QObject *>{&first, &second, &edit}));
}

QTEST_MAIN(TestGraphicControls)
#include "test_GraphicControls.moc"
