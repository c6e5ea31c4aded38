// The program's icon as the desktop shows it: one PNG per size of the hicolor theme, each
// exactly its size, a rounded tile on a transparent ground, and every size the same design.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <cmath>

class TestProgramIcon : public QObject {
    Q_OBJECT
private slots:
    void everySizeIsThere();
    void eachSizeIsTheDesign_data();
    void eachSizeIsTheDesign();
};

namespace {
const QList<int> sizes{16, 24, 32, 48, 64, 128, 256};

QString IconFolder() { return qEnvironmentVariable("TINTORA_TEST_DATA") + QStringLiteral("/../../assets/desktop/icons"); }

QImage Icon(int size)
{
    return QImage(IconFolder() + QStringLiteral("/hicolor/%1x%1/apps/org.tintora.Tintora.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32);
}

// The icon on a mid-grey ground, shrunk to 16 pixels: what the sizes must agree on.
QImage Thumbnail(const QImage &icon)
{
    QImage ground(icon.size(), QImage::Format_RGB32);
    ground.fill(QColor(128, 128, 128));
    QPainter(&ground).drawImage(0, 0, icon);
    return ground.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

double MeanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
        }
    return sum / (3.0 * a.width() * a.height());
}
} // namespace

// The theme's folders hold these sizes and no other; the scalable icon is beside them.
void TestProgramIcon::everySizeIsThere()
{
    QStringList expected;
    for (int size : sizes)
        expected += QStringLiteral("%1x%1").arg(size);
    QStringList found = QDir(IconFolder() + QStringLiteral("/hicolor")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    QCOMPARE(found, expected);
    QVERIFY(QFile::exists(IconFolder() + QStringLiteral("/org.tintora.Tintora.svg")));
}

void TestProgramIcon::eachSizeIsTheDesign_data()
{
    QTest::addColumn<int>("size");
    for (int size : sizes)
        QTest::addRow("%d", size) << size;
}

void TestProgramIcon::eachSizeIsTheDesign()
{
    QFETCH(int, size);
    const QImage icon = Icon(size);
    QVERIFY2(!icon.isNull(), "no icon file");
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    // Rounded corners: the corner pixels are see-through, the middle of each edge and the
    // centre are solid.
    const int last = size - 1;
    for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QVERIFY2(qAlpha(icon.pixel(corner)) < 64, qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
    for (QPoint solid : {QPoint(size / 2, size / 2), QPoint(size / 2, size / 16 + 1), QPoint(size / 16 + 1, size / 2)})
        QVERIFY2(qAlpha(icon.pixel(solid)) > 192, qPrintable(QStringLiteral("at %1,%2").arg(solid.x()).arg(solid.y())));
    // Shrunk to 16 pixels it looks as the largest does: the same design, not another picture.
    const double difference = MeanDifference(Thumbnail(icon), Thumbnail(Icon(sizes.last())));
    QVERIFY2(difference < 8, qPrintable(QStringLiteral("differs from the largest by %1 on average").arg(difference)));
}

QTEST_GUILESS_MAIN(TestProgramIcon)
#include "test_ProgramIcon.moc"
