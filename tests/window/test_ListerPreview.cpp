// The preview targets: where the picture and the rectangle stand after each action, the
// rectangle's fill, "Toggle &Form", and choosing a picture with "&Graphic".
#include "ListerDriving.h"

#include "controls/ColorButton.h"
#include "controls/Gradlabl.h"
#include "controls/ktMBevel.h"
#include "platform/widgets/Image.h"
#include "platform/credits/ScrollingCredits.h"
#include "platform/widgets/Shape.h"
#include "support/Pixels.h"

using namespace controls;
using namespace platform;
using namespace listertest;

namespace {

// The three components differ, so a swap of red and blue would show up as another colour.
constexpr TColor mixed = RGB(200, 100, 50);

// One step of a user: "F1", "F2", "bar" (mix the colour above), "grafJpeg" (choose a JPEG
// with "&Graphic") or "grafCancel".
void RunStep(TListerHarness &harness, TLister &lister, const QString &step)
{
    // A mixed colour goes to the target checked at that moment, so the order of steps matters:
    // "F1", "bar" colours the form, while "F2", "bar" colours the rectangle.
    if (step == u"bar") {
        MixColour(lister, GetRValue(mixed), GetGValue(mixed), GetBValue(mixed));
    } else if (step == u"grafJpeg") {
        AnswerFileDialog(harness, TestData(QStringLiteral("pictures/photo.jpg")));
        lister.graf->click();
        Reactivate(lister);
    } else if (step == u"grafCancel") {
        CheckTarget(harness, lister, QStringLiteral("graf"));
    } else {
        CheckTarget(harness, lister, step);
    }
}

// Names the picture's place from its index in the stacking list, lowest first. The two ends are
// tested before the rectangle: with the picture at index 0 and the rectangle at 1 the answer is
// "back", not "below the rectangle". Image1 must be in the list, since indexOf gives -1 for a
// missing entry.
QString PlaceName(const TLister &lister)
{
    const QList<QWidget *> stack = GraphicStack(lister);
    const qsizetype image = stack.indexOf(lister.Image1);
    if (image == stack.size() - 1)
        return QStringLiteral("front");
    if (image == 0)
        return QStringLiteral("back");
    return image < stack.indexOf(lister.Shape1) ? QStringLiteral("below the rectangle") : QStringLiteral("above the rectangle");
}

} // namespace

class TestListerPreview : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { WithoutSoundDevice(); }
    void whereTheTargetsAndThePictureStand_data();
    void whereTheTargetsAndThePictureStand();
    void rectangleOnScreen_data();
    void rectangleOnScreen();
    void toggleForm_data();
    void toggleForm();
    void choosingAPicture_data();
    void choosingAPicture();
};

void TestListerPreview::whereTheTargetsAndThePictureStand_data()
{
    QTest::addColumn<QStringList>("steps");
    // This is the visible flag alone. A picture counts as shown even where the solid rectangle
    // covers it, as after "grafJpeg".
    QTest::addColumn<bool>("pictureShown");
    QTest::addColumn<QString>("place");
    QTest::addColumn<TBrushStyle>("fill");
    QTest::addColumn<TColor>("fillColour");

    QTest::newRow("start-up") << QStringList{} << true << "below the rectangle" << bsClear << clWhite;
    QTest::newRow("F&orm") << QStringList{"F1"} << true << "front" << bsClear << clWhite;
    // Mixing a colour for the form hides the picture but leaves its place in the stack alone.
    QTest::newRow("bar with F&orm") << QStringList{"F1", "bar"} << false << "front" << bsClear << clWhite;
    QTest::newRow("&Rectangle") << QStringList{"F2"} << false << "back" << bsSolid << clWhite;
    QTest::newRow("bar with &Rectangle") << QStringList{"F2", "bar"} << false << "back" << bsSolid << mixed;
    // The rectangle turns RGB(200, 100, 50) at "bar"; going to the form and back must not reset it
    // to white.
    QTest::newRow("&Rectangle keeps its last colour") << QStringList{"F2", "bar", "F1", "F2"} << false << "back"
                                                      << bsSolid << mixed;
    // Here the bar was used on the form, so the rectangle is still white when it becomes the
    // target.
    QTest::newRow("&Rectangle never coloured") << QStringList{"F1", "bar", "F2"} << false << "back" << bsSolid << clWhite;
    // Choosing a picture gives the same fill and stacking as "F2", except that the picture stays
    // visible.
    QTest::newRow("picture chosen") << QStringList{"grafJpeg"} << true << "back" << bsSolid << clWhite;
    QTest::newRow("picture chosen, then F&orm") << QStringList{"grafJpeg", "F1"} << true << "front" << bsSolid << clWhite;
    QTest::newRow("&Graphic cancelled") << QStringList{"grafCancel"} << true << "below the rectangle" << bsClear
                                        << clWhite;
    QTest::newRow("&Graphic cancelled after F&orm") << QStringList{"F1", "grafCancel"} << true << "front" << bsClear
                                                    << clWhite;
    // Cancelling must not bring the hidden picture back or clear the mixed fill.
    QTest::newRow("&Graphic cancelled after a bar") << QStringList{"F2", "bar", "grafCancel"} << false << "back"
                                                    << bsSolid << mixed;
}

void TestListerPreview::whereTheTargetsAndThePictureStand()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, pictureShown);
    QFETCH(QString, place);
    QFETCH(TBrushStyle, fill);
    QFETCH(TColor, fillColour);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    // The help panel lies over the picture area: "in front" means in front of it too.
    lister.helper->SetVisible(true);
    for (const QString &step : steps)
        RunStep(harness, lister, step);

    QVERIFY(harness.Boxes().Seen().isEmpty());
    QCOMPARE(lister.Image1->isVisible(), pictureShown);
    QCOMPARE(PlaceName(lister), place);
    // This holds for the rows with a hidden picture too: hiding it must not unload it.
    QVERIFY(!lister.Image1->Picture().IsEmpty());
    QVERIFY(lister.Shape1->isVisible());
    QCOMPARE(lister.Shape1->Brush().Style(), fill);
    QCOMPARE(lister.Shape1->Brush().Color(), fillColour);
}

// These rows are judged by rendered pixels, not by properties. In the last one the picture is
// visible but at the back, so nothing except the white fill may be seen.
void TestListerPreview::rectangleOnScreen_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<TColor>("inside");

    QTest::newRow("&Rectangle never coloured") << QStringList{"F2"} << clWhite;
    QTest::newRow("bar with &Rectangle") << QStringList{"F2", "bar"} << mixed;
    QTest::newRow("picture chosen, hidden behind") << QStringList{"grafJpeg"} << clWhite;
}

void TestListerPreview::rectangleOnScreen()
{
    QFETCH(QStringList, steps);
    QFETCH(TColor, inside);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    for (const QString &step : steps)
        RunStep(harness, lister, step);

    const QImage window = testsupport::RenderWidget(lister);
    const QRect rectangle = lister.Shape1->geometry();
    // Inside the 2-pixel outline, the whole picture area takes the fill.
    const QRect fillArea = rectangle.adjusted(3, 3, -3, -3);
    // The count must equal the whole area, so a single pixel of another colour fails the test. A
    // rectangle of 100 by 80, for example, leaves 94 by 74, which is 6956 pixels.
    QCOMPARE(testsupport::CountColour(window, inside, fillArea), fillArea.width() * fillArea.height());
}

void TestListerPreview::toggleForm_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("recalled");
    QTest::addColumn<bool>("mix");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<TColor>("face");
    QTest::addColumn<TColor>("text");

    // Odd clicks put the mixed colour on the form with yellow text, and the second click brings
    // back the default face with black text, so three clicks must end like one.
    QTest::newRow("mixed colour, once") << "F1" << QByteArray() << true << 1 << mixed << clYellow;
    QTest::newRow("mixed colour, twice") << "F1" << QByteArray() << true << 2 << clDefaultFace << clBlack;
    QTest::newRow("mixed colour, three times") << "F1" << QByteArray() << true << 3 << mixed << clYellow;
    // With nothing mixed the face is the default after either click, and the text stays yellow
    // after the second one instead of turning black.
    QTest::newRow("top panel at rest, once") << "F1" << QByteArray() << false << 1 << clDefaultFace << clYellow;
    QTest::newRow("top panel at rest, twice") << "F1" << QByteArray() << false << 2 << clDefaultFace << clYellow;
    // The mixed colour went to the rectangle, so the toggle must give the same result as with the
    // panel at rest and not pick up the rectangle's fill.
    QTest::newRow("radio buttons not consulted") << "F2" << QByteArray() << true << 1 << clDefaultFace << clYellow;
    // The entry holds three digits each for red, green and blue, so "010020030 " gives RGB(10, 20,
    // 30). As the form already has a colour of its own, the first click leads back to the default
    // face.
    QTest::newRow("after a recall on the face") << "F1" << QByteArray("010020030 ") << false << 1 << clDefaultFace
                                                << clBlack;
}

void TestListerPreview::toggleForm()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, recalled);
    QFETCH(bool, mix);
    QFETCH(int, clicks);
    QFETCH(TColor, face);
    QFETCH(TColor, text);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness, recalled.isEmpty() ? QByteArray() : recalled + "\r\n");
    CheckTarget(harness, lister, target);
    if (mix)
        MixColour(lister, GetRValue(mixed), GetGValue(mixed), GetBValue(mixed));
    if (!recalled.isEmpty()) {
        // Confirms that the recall reached the form. Otherwise the clicks would start from the
        // default face and the row would prove nothing about a recalled colour.
        PickItem(lister.showme, 0);
        QCOMPARE(lister.Color(), RGB(10, 20, 30));
    }
    lister.First->setFocus();
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(lister.toggler, Qt::LeftButton);

    QCOMPARE(lister.Color(), face);
    QCOMPARE(lister.katie->Color(), face);
    // The buttons have to follow the form's face, and their text colour must change with it.
    for (TColorButton *button : {lister.addrgb, lister.Textcol, lister.toggler}) {
        QCOMPARE(button->Color(), face);
        QCOMPARE(button->Font().Color(), text);
    }
}

void TestListerPreview::choosingAPicture_data()
{
    // A fixture with a slash names a test file to copy; one without, such as "notes", makes the
    // test write plain words instead. An empty "chosen" means that the dialog is cancelled, and an
    // empty "message" that no error box may appear.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("message");

    const QString text = QStringLiteral("notes");
    QTest::newRow("JPEG") << "pictures/photo.jpg" << "photo.jpg" << "";
    // The extension is matched without regard to case.
    QTest::newRow("JPEG, capital extension") << "pictures/quads.jpg" << "QUADS.JPG" << "";
    QTest::newRow("bitmap") << "pictures/grid-rgb24.bmp" << "grid.bmp" << "";
    QTest::newRow("unknown extension") << text << "notes.txt" << "Unknown picture file extension (.txt)";
    QTest::newRow("bitmap that is none") << text << "fake.bmp" << "Bitmap image is not valid.";
    // The extension picks the reader, not the content: a valid bitmap named fake.jpg goes to the
    // JPEG reader and fails there.
    QTest::newRow("JPEG that is a bitmap") << "pictures/grid-rgb24.bmp" << "fake.jpg" << "JPEG error #53.";
    QTest::newRow("metafile that is none") << text << "fake.wmf" << "Metafile is not valid.";
    QTest::newRow("cancelled") << "" << "" << "";
}

void TestListerPreview::choosingAPicture()
{
    QFETCH(QString, fixture);
    QFETCH(QString, chosen);
    QFETCH(QString, message);

    // Two separate folders let the checks tell where the dialog opened from where the chosen
    // picture lies.
    QTemporaryDir startFolder;
    QTemporaryDir pictureFolder;
    QString path;
    if (!chosen.isEmpty()) {
        path = pictureFolder.filePath(chosen);
        // The file object ends with this block, which closes the file, so the whole content is on
        // disk before the window tries to load it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (fixture.contains(u'/')) {
            QFile source(TestData(fixture));
            QVERIFY(source.open(QIODevice::ReadOnly));
            file.write(source.readAll());
        } else {
            file.write("plain words, no picture\r\n");
        }
    }
    const bool cancelled = chosen.isEmpty();
    const bool loads = !cancelled && message.isEmpty();

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    // Set after the window has started: the dialog must open in the folder that is current at the
    // click.
    QDir::setCurrent(startFolder.path());
    QString openedIn;
    QStringList filters;
    QString firstFilter;
    // This action only records how the dialog was set up and leaves it open; the answer queued
    // after it supplies the path. The cast relies on the next dialog being the file dialog, so
    // nothing else may open one before the click.
    harness.Boxes().QueueDialogAction([&](QDialog &dialog) {
        auto &fileDialog = static_cast<QFileDialog &>(dialog);
        openedIn = fileDialog.directory().absolutePath();
        filters = fileDialog.nameFilters();
        firstFilter = fileDialog.selectedNameFilter();
    });
    AnswerFileDialog(harness, path);
    lister.graf->click();
    Reactivate(lister);

    QCOMPARE(openedIn, QDir(startFolder.path()).absolutePath());
    QCOMPARE(filters, (QStringList{"Jpeg Files (*.jpg)", "BMP Files (*.bmp)", "Metafiles (*.wmf)",
                                   "Enhanced Metafiles (*.emf)"}));
    QCOMPARE(firstFilter, filters.first());
    QCOMPARE(harness.Boxes().Seen().size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(harness.Boxes().Seen().first().Text, message);
    // Choosing a file moves the check from "&Graphic" to "&Rectangle" even when the file fails to
    // load. Only a cancel leaves "&Graphic" checked.
    QCOMPARE(lister.graf->Checked(), cancelled);
    QCOMPARE(lister.F2->Checked(), !cancelled);
    // The current folder follows the chosen file, again whether or not it loads, and stays put
    // after a cancel.
    QCOMPARE(QDir::current().absolutePath(), QDir(cancelled ? startFolder.path() : pictureFolder.path()).absolutePath());
    if (cancelled) {
        QVERIFY(!lister.Image1->Picture().IsEmpty());
        QVERIFY(lister.Image1->isVisible());
        QCOMPARE(lister.Shape1->Brush().Style(), bsClear);
        return;
    }
    QCOMPARE(lister.Shape1->Brush().Style(), bsSolid);
    // A failed load leaves no picture at all: the one from the start is gone as well, unlike after
    // a cancel.
    QCOMPARE(lister.Image1->Picture().IsEmpty(), !loads);
    QCOMPARE(lister.Image1->isVisible(), loads);
    QCOMPARE(PlaceName(lister), QStringLiteral("back"));
}

QTEST_MAIN(TestListerPreview)
#include "test_ListerPreview.moc"
