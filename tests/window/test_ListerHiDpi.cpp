#include "ListerDriving.h"

#include "controls/Adjustor.h"
#include "controls/ColorButton.h"
#include "controls/Gradlabl.h"
#include "controls/ktMBevel.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/SpeedButton.h"
#include "support/Pixels.h"

#include <QCheckBox>
#include <QProcess>

using namespace listertest;

// The window drawn at a device pixel ratio of 2 (QT_SCALE_FACTOR=2, in a child process of
// this test) against the same window at ratio 1: scaled down, each part looks as at ratio 1,
// and its text is drawn at device resolution rather than as doubled pixels.
namespace {
constexpr char renderOption[] = "--render-window-to";

// The same window in both processes: both lists present, a mixed colour on the panels.
QImage RenderWindow()
{
    TListerHarness harness;
    TLister &lister = StartWithLists(harness, "127068212 DARK RED\r\n");
    CheckTarget(harness, lister, QStringLiteral("F1"));
    MixColour(lister, 127, 68, 212);
    lister.Edit1->setFocus(); // no focus frame on a bar, no caret blinking in a box
    lister.Sound->setFocus();
    QApplication::processEvents();
    return lister.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Each 2×2 block of the image as one pixel, the mean of its four.
QImage HalfSize(const QImage &image)
{
    QImage half(image.width() / 2, image.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb p = image.pixel(2 * x + d.x(), 2 * y + d.y());
                r += qRed(p), g += qGreen(p), b += qBlue(p);
            }
            half.setPixel(x, y, qRgb((r + 2) / 4, (g + 2) / 4, (b + 2) / 4));
        }
    return half;
}

// Each pixel as the mean of the 3×3 pixels round it: glyphs hinted one pixel apart at the two
// ratios then still compare as close.
QImage Softened(const QImage &image)
{
    QImage soft(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            int r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!image.rect().contains(x + dx, y + dy))
                        continue;
                    const QRgb p = image.pixel(x + dx, y + dy);
                    r += qRed(p), g += qGreen(p), b += qBlue(p), ++n;
                }
            soft.setPixel(x, y, qRgb(r / n, g / n, b / n));
        }
    return soft;
}

// Mean difference of the channels over the area, 0 to 255.
double MeanDifference(const QImage &a, const QImage &b, QRect area)
{
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * area.width() * area.height());
}

// Of the 2×2 blocks of the area on an edge of colour, the share whose four pixels are not all
// alike. Text drawn at ratio 1 and scaled up shows 0: every block is one doubled pixel.
double MixedBlockShare(const QImage &image, QRect area)
{
    int edgeBlocks = 0, mixed = 0;
    for (int y = area.top(); y + 1 <= area.bottom(); y += 2)
        for (int x = area.left(); x + 1 <= area.right(); x += 2) {
            const QRgb first = image.pixel(x, y);
            const bool uniform = image.pixel(x + 1, y) == first && image.pixel(x, y + 1) == first
                              && image.pixel(x + 1, y + 1) == first;
            // Only blocks next to a change of colour count: the inside of a glyph or of the
            // background is uniform at any resolution.
            const bool nearEdge = x + 2 < image.width() && (image.pixel(x + 2, y) != first || image.pixel(x, y + 1) != first
                                                            || image.pixel(x + 1, y) != first);
            if (!uniform || nearEdge) {
                ++edgeBlocks;
                mixed += uniform ? 0 : 1;
            }
        }
    return edgeBlocks ? double(mixed) / edgeBlocks : 0;
}
} // namespace

class TestListerHiDpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void partsScaledDownLookAsAtRatioOne_data();
    void partsScaledDownLookAsAtRatioOne();
    void textIsDrawnAtDeviceResolution_data();
    void textIsDrawnAtDeviceResolution();

private:
    QImage one_, two_;
    QHash<QString, QRect> parts_;
};

void TestListerHiDpi::initTestCase()
{
    WithoutSoundDevice();
    one_ = RenderWindow();
    QCOMPARE(one_.size(), QSize(721, 601));

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("ratio2.png"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(renderOption), file});
    QVERIFY(child.waitForFinished(120000));
    QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
    two_ = QImage(file).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(two_.size(), QSize(1442, 1202));
    testsupport::SaveForInspection(one_, QStringLiteral("hidpi-ratio1"));
    testsupport::SaveForInspection(two_, QStringLiteral("hidpi-ratio2"));

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    const QList<std::pair<const char *, QWidget *>> parts{
        {"title", lister.huevane},    {"Add to List", lister.addrgb}, {"Text Colour", lister.Textcol},
        {"X button", lister.Closeme}, {"red bar", lister.First},      {"red box", lister.Edit1},
        {"stored colours", lister.showme}, {"adjuster", lister.udder}, {"Form", lister.F1},
        {"Sound", lister.Sound},      {"picture", lister.Image1},     {"picture frame", lister.recbevel},
    };
    for (const auto &[name, widget] : parts)
        parts_.insert(QString::fromLatin1(name), widget->geometry());
    // The window's frame: its top band, clear of every control.
    parts_.insert(QStringLiteral("window bevel"), QRect(20, 12, 683, 18));
}

void TestListerHiDpi::partsScaledDownLookAsAtRatioOne_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<double>("tolerance"); // mean difference of the softened parts, 0 to 255
    for (const char *part : {"title", "Add to List", "Text Colour", "X button", "red bar", "stored colours", "adjuster",
                             "Form", "Sound", "picture", "picture frame", "window bevel"})
        QTest::newRow(part) << part << 8.0;
    // Three bold digits fill the small box: the toolkit's line edit places them a pixel or so
    // apart at the two ratios, which moves much ink for the size of the part.
    QTest::newRow("red box") << "red box" << 20.0;
}

void TestListerHiDpi::partsScaledDownLookAsAtRatioOne()
{
    QFETCH(QString, part);
    QFETCH(double, tolerance);
    const QRect area = parts_.value(part);
    QVERIFY(!area.isNull());
    const double difference = MeanDifference(Softened(HalfSize(two_)), Softened(one_), area);
    QVERIFY2(difference < tolerance, qPrintable(QStringLiteral("mean difference %1").arg(difference)));
}

void TestListerHiDpi::textIsDrawnAtDeviceResolution_data()
{
    QTest::addColumn<QString>("part");
    for (const char *part : {"title", "Add to List", "X button", "stored colours", "Form", "Sound"})
        QTest::newRow(part) << part;
}

void TestListerHiDpi::textIsDrawnAtDeviceResolution()
{
    QFETCH(QString, part);
    const QRect area = parts_.value(part);
    // Inside the part's frame or bevel, whose one-pixel lines are rightly doubled.
    const QRect inside = area.adjusted(5, 5, -5, -5);
    const QRect doubled(inside.topLeft() * 2, inside.size() * 2);
    // The same part at ratio 1 blown up, as a window drawn at the wrong ratio would look.
    QCOMPARE(MixedBlockShare(one_.scaled(one_.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation), doubled), 0.0);
    const double share = MixedBlockShare(two_, doubled);
    QVERIFY2(share > 0.25, qPrintable(QStringLiteral("only %1 of the edge blocks are not doubled pixels").arg(share)));
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], renderOption) == 0) {
        QApplication application(argc, argv);
        WithoutSoundDevice();
        return RenderWindow().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    QApplication application(argc, argv);
    TestListerHiDpi test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_ListerHiDpi.moc"
