// Every metafile of the corpus (made by other programs from our own drawings) is played
// onto a white image of its reference rendering's size and compared with that rendering.
#include "platform/graphics/Canvas.h"
#include "platform/pictures/metafile/Metafile.h"
#include "platform/pictures/Picture.h"
#include "support/Pixels.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <cstdlib>

using namespace platform;

namespace {

// The references are antialiased and drawn with other font rasterisers; ours is aliased.
// Edges therefore land up to a pixel apart and differ in shade, so each pixel is compared
// with the closest pixel of the other image within one pixel's reach, both ways. Measures:
// - the mean difference per channel, out of 255. Ours stays under 3 on drawings of fills
//   and under 10 where thin antialiased lines (hatches) or text abound; a player that
//   draws nothing is off by 16 to 156 on every drawing that is not mostly thin lines.
// - the share of clearly different pixels (a channel off by more than kClearDifference),
//   counted against the pixels that the reference inks, so that a sparse drawing weighs as
//   much as a full one. Ours stays under 0.25 without text and under 0.4 with it (the
//   reference renderer sets serif and monospaced lines 4 pixels lower than the others do);
//   drawing nothing gives 0.5 to 1 on every drawing whose mean difference stays small.
// A player that fills the drawing's extent with one colour fails both on every drawing.
constexpr double kMaxMeanDifference = 12.0;
constexpr double kMaxMismatchShare = 0.45;
constexpr int kClearDifference = 96;
// A reference pixel with a channel below this is ink, not paper.
constexpr int kInkLevel = 224;

struct TDifference {
    double Mean = 0;
    double Mismatch = 0;
    bool Passes() const { return Mean <= kMaxMeanDifference && Mismatch <= kMaxMismatchShare; }
};

// The largest and the mean channel difference of two pixels.
int MaxDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

double MeanDistance(QRgb a, QRgb b)
{
    return (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b))) / 3.0;
}

bool IsInk(QRgb pixel)
{
    return qRed(pixel) < kInkLevel || qGreen(pixel) < kInkLevel || qBlue(pixel) < kInkLevel;
}

// How far pixel (x, y) of `image` is from the closest pixel of `other` within one pixel.
struct TNearest {
    double Mean = 255;
    int Max = 255;
};

TNearest Nearest(const QImage &image, const QImage &other, int x, int y)
{
    TNearest nearest;
    const QRgb p = image.pixel(x, y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (other.rect().contains(x + dx, y + dy)) {
                const QRgb o = other.pixel(x + dx, y + dy);
                nearest.Mean = std::min(nearest.Mean, MeanDistance(p, o));
                nearest.Max = std::min(nearest.Max, MaxDistance(p, o));
            }
    return nearest;
}

// Both ways, so that a stroke missing from ours counts as much as one too many.
TDifference Compare(const QImage &actual, const QImage &reference)
{
    double sum = 0;
    qint64 clear = 0;
    qint64 ink = 0;
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x) {
            ink += IsInk(reference.pixel(x, y));
            const TNearest ours = Nearest(actual, reference, x, y);
            const TNearest theirs = Nearest(reference, actual, x, y);
            sum += std::max(ours.Mean, theirs.Mean);
            clear += std::max(ours.Max, theirs.Max) > kClearDifference;
        }
    const qint64 pixels = qint64(reference.width()) * reference.height();
    return {sum / double(pixels), double(clear) / double(std::max<qint64>(ink, 1))};
}

QString CorpusFolder()
{
    return qEnvironmentVariable("TINTORA_TEST_DATA") + QStringLiteral("/metafiles/corpus");
}

QString ReferenceFile(const QString &name)
{
    return qEnvironmentVariable("TINTORA_TEST_DATA") + QStringLiteral("/metafiles/references/") + name
           + QStringLiteral(".png");
}

QByteArray ReadAll(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QImage Render(const TMetafile &metafile, QSize size)
{
    QImage image = testsupport::BlankImage(size.width(), size.height());
    {
        TCanvas canvas(&image);
        metafile.StretchDraw(canvas, Rect(0, 0, size.width(), size.height()));
    }
    return image;
}

// A player that draws only rectangles, as well as rectangles can: the reference's inked
// area filled with the mean colour of its ink.
QImage BoxesOnly(const QImage &reference)
{
    QRect box;
    qint64 red = 0, green = 0, blue = 0, count = 0;
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x)
            if (const QRgb p = reference.pixel(x, y); IsInk(p)) {
                box |= QRect(x, y, 1, 1);
                red += qRed(p);
                green += qGreen(p);
                blue += qBlue(p);
                ++count;
            }
    QImage image = testsupport::BlankImage(reference.width(), reference.height());
    if (count > 0) {
        QPainter painter(&image);
        painter.fillRect(box, QColor(int(red / count), int(green / count), int(blue / count)));
    }
    return image;
}

} // namespace

class TestMetafileCorpus : public QObject {
    Q_OBJECT
private slots:
    void corpusHasBothFormats();
    void rendersLikeTheReference_data();
    void rendersLikeTheReference();
    void thresholdsRejectPoorPlayers_data();
    void thresholdsRejectPoorPlayers();
    void pictureLoadsMetafiles_data();
    void pictureLoadsMetafiles();
};

void TestMetafileCorpus::corpusHasBothFormats()
{
    const QDir folder(CorpusFolder());
    const QStringList wmf = folder.entryList({QStringLiteral("*.wmf")}, QDir::Files);
    const QStringList emf = folder.entryList({QStringLiteral("*.emf")}, QDir::Files);
    QVERIFY2(wmf.size() >= 20, qPrintable(QString::number(wmf.size())));
    QVERIFY2(emf.size() >= 20, qPrintable(QString::number(emf.size())));
    for (const QString &name : wmf + emf)
        QVERIFY2(QFile::exists(ReferenceFile(name)), qPrintable(name));
}

void TestMetafileCorpus::rendersLikeTheReference_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = QDir(CorpusFolder()).entryList({QStringLiteral("*.wmf"), QStringLiteral("*.emf")}, QDir::Files);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestMetafileCorpus::rendersLikeTheReference()
{
    QFETCH(QString, name);
    const TMetafile metafile = TMetafile::FromData(ReadAll(CorpusFolder() + u'/' + name));
    QCOMPARE(metafile.Enhanced(), name.endsWith(QStringLiteral(".emf")));
    const QImage reference = QImage(ReferenceFile(name)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!reference.isNull());
    QVERIFY(metafile.Width() > 0 && metafile.Height() > 0);

    const QImage actual = Render(metafile, reference.size());
    const TDifference difference = Compare(actual, reference);
    const QString report = QStringLiteral("mean %1 (at most %2), mismatch %3 (at most %4); actual in %5")
                               .arg(difference.Mean, 0, 'f', 2)
                               .arg(kMaxMeanDifference)
                               .arg(difference.Mismatch, 0, 'f', 3)
                               .arg(kMaxMismatchShare)
                               .arg(testsupport::SaveForInspection(actual, QStringLiteral("metafile_") + name));
    qInfo("%s: %s", qPrintable(name), qPrintable(report));
    QVERIFY2(difference.Passes(), qPrintable(report));
}

void TestMetafileCorpus::thresholdsRejectPoorPlayers_data()
{
    rendersLikeTheReference_data();
}

void TestMetafileCorpus::thresholdsRejectPoorPlayers()
{
    QFETCH(QString, name);
    const QImage reference = QImage(ReferenceFile(name)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!reference.isNull());
    const TDifference blank = Compare(testsupport::BlankImage(reference.width(), reference.height()), reference);
    const TDifference boxes = Compare(BoxesOnly(reference), reference);
    qInfo("%s: nothing drawn: mean %.2f, mismatch %.3f; one box: mean %.2f, mismatch %.3f", qPrintable(name), blank.Mean,
          blank.Mismatch, boxes.Mean, boxes.Mismatch);
    QVERIFY2(!blank.Passes(), "a player that draws nothing passes");
    QVERIFY2(!boxes.Passes(), "a player that draws only a rectangle passes");
}

void TestMetafileCorpus::pictureLoadsMetafiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::newRow("wmf") << "clipart_lo.wmf" << "wmf";
    QTest::newRow("emf, capitals") << "clipart_ink.emf" << "EMF";
    // The header decides the format, not the extension.
    QTest::newRow("enhanced data named wmf") << "clipart_lo.emf" << "wmf";
}

void TestMetafileCorpus::pictureLoadsMetafiles()
{
    QFETCH(QString, name);
    QFETCH(QString, extension);
    const QByteArray data = ReadAll(CorpusFolder() + u'/' + name);
    TPicture picture;
    picture.LoadFromData(data, extension);
    QCOMPARE(picture.Kind(), TGraphicKind::gkMetafile);
    const TMetafile metafile = TMetafile::FromData(data);
    QCOMPARE(QSize(picture.Width(), picture.Height()), QSize(metafile.Width(), metafile.Height()));

    const QSize area(120, 70);
    QImage drawn = testsupport::BlankImage(area.width(), area.height());
    {
        TCanvas canvas(&drawn);
        picture.StretchDraw(canvas, Rect(0, 0, area.width(), area.height()));
    }
    QCOMPARE(drawn, Render(metafile, area));
    QVERIFY(testsupport::CountColour(drawn, clWhite) < area.width() * area.height() / 2);
}

QTEST_MAIN(TestMetafileCorpus)
#include "test_MetafileCorpus.moc"
