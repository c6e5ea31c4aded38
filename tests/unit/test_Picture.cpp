/*
 * Checks a picture holder that can contain a bitmap, a JPEG, an icon or nothing. Loading goes
 * through the extension, which selects the reader, and then through the contents, which that
 * reader may refuse; the tests follow both steps and compare the exact error texts. Others watch
 * the state around a change: a failed load leaves the old graphic and stays silent, while a
 * successful change calls OnChange. The drawing tests paint onto a small grey image through a
 * canvas and compare the pixels, so a stray pixel outside the target shows up as well.
 */
#include "platform/graphics/Canvas.h"
#include "platform/core/Error.h"
#include "platform/pictures/Picture.h"
#include "support/ErrorMessage.h"
#include "support/Pixels.h"

#include "PictureFixtures.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace platform;
using picturetest::FixturePath;
using picturetest::ReadFixture;

namespace {

const QMap<QChar, TColor> kLegend{{'R', RGB(255, 0, 0)}, {'G', RGB(0, 255, 0)}, {'B', RGB(0, 0, 255)},
                                  {'W', RGB(255, 255, 255)}, {'.', clGray}};

QString LoadError(TPicture &picture, const QString &fileName) { return testsupport::ErrorMessageOf([&] { picture.LoadFromFile(fileName); }); }

// 2 x 2: red lime / blue white.
QImage Quad()
{
    // A QImage made this way starts with uninitialised pixels, so all four are written. Because
    // the four colours differ, a mirrored, turned or shifted drawing cannot match the expected
    // map.
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 255, 0));
    image.setPixel(0, 1, qRgb(0, 0, 255));
    image.setPixel(1, 1, qRgb(255, 255, 255));
    return image;
}

} // namespace

// Needed for the TGraphicKind column of the loading table, and placed at global scope as the macro
// requires.
Q_DECLARE_METATYPE(platform::TGraphicKind)

class TestPicture : public QObject {
    Q_OBJECT
private slots:
    void loadsByExtensionInAnyCase_data();
    void loadsByExtensionInAnyCase();
    void unknownExtensionIsRefusedBeforeOpening_data();
    void unknownExtensionIsRefusedBeforeOpening();
    void missingFileCannotBeOpened();
    void contentsNotMatchingTheExtension_data();
    void contentsNotMatchingTheExtension();
    void failedLoadKeepsTheGraphic();
    void onChangeFollowsEveryChange();
    void assignCopiesTheGraphicOnly();
    void drawsAtItsSizeAndStretched_data();
    void drawsAtItsSizeAndStretched();
    void iconKeepsWhatLiesBeneathItsTransparentPart();
    void emptyPictureDrawsNothing();

private:
    // Shared by all tests and rows of the run; the folder and its contents are removed when the
    // test object is destroyed.
    QTemporaryDir dir_;
};

void TestPicture::loadsByExtensionInAnyCase_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<TGraphicKind>("kind");
    QTest::addColumn<QSize>("size");
    // The fixture supplies the contents and the second column the name it is copied to, so the
    // same file can be tried under several spellings of its extension.
    QTest::newRow("PIC.JPG") << "photo.jpg" << "PIC.JPG" << TGraphicKind::gkJpeg << QSize(433, 205);
    QTest::newRow("x.Jpeg") << "quads.jpg" << "x.Jpeg" << TGraphicKind::gkJpeg << QSize(64, 64);
    QTest::newRow("a.jpeg.jpg") << "quads.jpg" << "a.jpeg.jpg" << TGraphicKind::gkJpeg << QSize(64, 64);
    QTest::newRow("b.BMP") << "grid-rgb24.bmp" << "b.BMP" << TGraphicKind::gkBitmap << QSize(4, 2);
    QTest::newRow("c.ico") << "sizes.ico" << "c.ico" << TGraphicKind::gkIcon << QSize(32, 32);
    QTest::newRow("d.IcO") << "png256.ico" << "d.IcO" << TGraphicKind::gkIcon << QSize(256, 256);
}

void TestPicture::loadsByExtensionInAnyCase()
{
    QFETCH(QString, fixture);
    QFETCH(QString, name);
    QFETCH(TGraphicKind, kind);
    QFETCH(QSize, size);
    const QString fileName = dir_.filePath(name);
    // QFile::copy does not overwrite and returns false when the target exists, so a leftover file
    // would fail the check below.
    QFile::remove(fileName);
    QVERIFY(QFile::copy(FixturePath(fixture), fileName));

    TPicture picture;
    picture.LoadFromFile(fileName);
    QCOMPARE(picture.Kind(), kind);
    QVERIFY(!picture.IsEmpty());
    QCOMPARE(QSize(picture.Width(), picture.Height()), size);
    QCOMPARE(picture.Image().size(), size);
}

void TestPicture::unknownExtensionIsRefusedBeforeOpening_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // The message quotes the extension with its dot and in the case given. A name without one
    // yields just the dot, and a dot in a folder name does not count: folder.jpg/picture is
    // treated like picture. With x.jpg.png only .png matters.
    QTest::newRow("x.txt") << "x.txt" << "Unknown picture file extension (.txt)";
    QTest::newRow("case as given") << "x.TxT" << "Unknown picture file extension (.TxT)";
    QTest::newRow("no extension") << "picture" << "Unknown picture file extension (.)";
    QTest::newRow("dot in the folder only") << "folder.jpg/picture" << "Unknown picture file extension (.)";
    QTest::newRow("last extension counts") << "x.jpg.png" << "Unknown picture file extension (.png)";
    QTest::newRow("gif") << "x.gif" << "Unknown picture file extension (.gif)";
}

// None of these files exists: the extension alone decides.
void TestPicture::unknownExtensionIsRefusedBeforeOpening()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    TPicture picture;
    QCOMPARE(LoadError(picture, dir_.filePath(name)), message);
    QVERIFY(picture.IsEmpty());
}

void TestPicture::missingFileCannotBeOpened()
{
    TPicture picture;
    const QString fileName = dir_.filePath("absent.jpg");
    // The extension is a known one, so the load gets past that check and fails on opening. The
    // message repeats the full path as it was passed in.
    QCOMPARE(LoadError(picture, fileName), QStringLiteral("Cannot open file %1").arg(fileName));
}

void TestPicture::contentsNotMatchingTheExtension_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("message");
    // The extension alone picks the reader; contents of another known kind are refused and not
    // redirected to the reader that would fit. Here the extension is given without its dot, and
    // again in either case.
    QTest::newRow("JPEG as bmp") << "quads.jpg" << "bmp" << "Bitmap image is not valid";
    QTest::newRow("bitmap as ico") << "grid-rgb24.bmp" << "ICO" << "Bitmap image is not valid";
    QTest::newRow("bitmap as jpg") << "grid-rgb24.bmp" << "jpg" << "JPEG error #53";
    QTest::newRow("JPEG as wmf") << "quads.jpg" << "wmf" << "Metafile is not valid";
    QTest::newRow("JPEG as emf") << "quads.jpg" << "EMF" << "Metafile is not valid";
}

void TestPicture::contentsNotMatchingTheExtension()
{
    QFETCH(QString, fixture);
    QFETCH(QString, extension);
    QFETCH(QString, message);
    TPicture picture;
    // Stays empty when nothing is thrown, so a load that wrongly succeeds fails the comparison
    // with the message.
    QString actual;
    try {
        picture.LoadFromData(ReadFixture(fixture), extension);
    } catch (const Error &e) {
        actual = e.Message();
    }
    QCOMPARE(actual, message);
    QVERIFY(picture.IsEmpty());
}

void TestPicture::failedLoadKeepsTheGraphic()
{
    TPicture picture;
    // Set before OnChange is attached, so the counter sees only what the failed load does. The two
    // bytes that follow are a bitmap's signature with no header behind it.
    picture.SetBitmap(Quad());
    int changes = 0;
    picture.OnChange = [&] { ++changes; };
    QVERIFY_THROWS_EXCEPTION(Error, picture.LoadFromData(QByteArray("BM"), "bmp"));
    QCOMPARE(picture.Kind(), TGraphicKind::gkBitmap);
    QCOMPARE(picture.Image(), Quad());
    QCOMPARE(changes, 0);
}

void TestPicture::onChangeFollowsEveryChange()
{
    TPicture picture;
    QList<TGraphicKind> seen;
    // Reads the kind inside the handler, which shows that the new graphic is already in place when
    // OnChange runs. The list also proves one call per change, with Clear() reported as gkNone.
    picture.OnChange = [&] { seen << picture.Kind(); };
    picture.LoadFromData(ReadFixture("quads.jpg"), "jpg");
    picture.SetBitmap(Quad());
    picture.LoadFromData(ReadFixture("sizes.ico"), "ico");
    picture.Clear();
    QCOMPARE(seen, (QList<TGraphicKind>{TGraphicKind::gkJpeg, TGraphicKind::gkBitmap, TGraphicKind::gkIcon,
                                        TGraphicKind::gkNone}));
    QCOMPARE(picture.Width(), 0);
    QCOMPARE(picture.Height(), 0);
    QVERIFY(picture.Image().isNull());
}

void TestPicture::assignCopiesTheGraphicOnly()
{
    TPicture source;
    int sourceChanges = 0;
    source.OnChange = [&] { ++sourceChanges; };
    source.LoadFromData(ReadFixture("sizes.ico"), "ico");

    TPicture target;
    int targetChanges = 0;
    target.OnChange = [&] { ++targetChanges; };
    target.Assign(source);
    QCOMPARE(target.Kind(), TGraphicKind::gkIcon);
    QCOMPARE(target.Image(), source.Image());
    QCOMPARE(targetChanges, 1);
    // The one change is the load above. Assign neither notifies the source nor hands its handler
    // to the target, whose own handler counted the assignment.
    QCOMPARE(sourceChanges, 1);

    // Clearing the source must leave the target's graphic as it was, so the two share no state
    // that a change could reach.
    source.Clear();
    QCOMPARE(target.Kind(), TGraphicKind::gkIcon);
    QCOMPARE(target.Width(), 32);
}

void TestPicture::drawsAtItsSizeAndStretched_data()
{
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QStringList>("map");
    QTest::newRow("at its size") << false << QStringList{"......", ".RG...", ".BW...", "......", "......", "......"};
    // Right and bottom lie outside the rectangle, so 1,1 to 5,5 covers 4 x 4 pixels and each
    // source pixel becomes a 2 x 2 block. Smoothing would put mixed colours at the seams, which no
    // letter of the legend matches.
    QTest::newRow("stretched without smoothing")
        << true << QStringList{"......", ".RRGG.", ".RRGG.", ".BBWW.", ".BBWW.", "......"};
}

void TestPicture::drawsAtItsSizeAndStretched()
{
    QFETCH(bool, stretch);
    QFETCH(QStringList, map);
    TPicture picture;
    picture.SetBitmap(Quad());
    QImage image = testsupport::BlankImage(6, 6, clGray);
    {
        TCanvas canvas(&image);
        if (stretch)
            picture.StretchDraw(canvas, Rect(1, 1, 5, 5));
        else
            picture.Draw(canvas, 1, 1);
    }
    TINTORA_COMPARE_MAP(image, QPoint(0, 0), map, kLegend);
}

void TestPicture::iconKeepsWhatLiesBeneathItsTransparentPart()
{
    TPicture picture;
    picture.LoadFromData(ReadFixture("sizes.ico"), "ico");
    QImage image = testsupport::BlankImage(10, 10, clGray);
    {
        // The canvas lives only within this block and is gone before the image is compared.
        TCanvas canvas(&image);
        // The 32 x 32 icon shrinks to 8 x 8 here, which leaves a frame of one grey pixel around
        // it.
        picture.StretchDraw(canvas, Rect(1, 1, 9, 9));
    }
    // Left half red, top right blue, bottom right transparent, each quarter 4 x 4 pixels.
    TINTORA_COMPARE_MAP(image, QPoint(0, 0),
                        (QStringList{"..........", ".RRRRBBBB.", ".RRRRBBBB.", ".RRRRBBBB.", ".RRRRBBBB.",
                                     ".RRRR.....", ".RRRR.....", ".RRRR.....", ".RRRR.....", ".........."}),
                        (QMap<QChar, TColor>{{'R', RGB(255, 0, 0)}, {'B', RGB(0, 0, 255)}, {'.', clGray}}));
}

void TestPicture::emptyPictureDrawsNothing()
{
    TPicture picture;
    QImage image = testsupport::BlankImage(4, 4, clGray);
    {
        TCanvas canvas(&image);
        picture.StretchDraw(canvas, Rect(0, 0, 4, 4));
        picture.Draw(canvas, 0, 0);
    }
    // All 4 x 4 = 16 pixels still have the ground colour after both ways of drawing.
    QCOMPARE(testsupport::CountColour(image, clGray), 16);
}

QTEST_MAIN(TestPicture)
#include "test_Picture.moc"
