#include "platform/core/VisionDeficiency.h"

#include <QtTest>

using namespace platform;

Q_DECLARE_METATYPE(platform::TVisionDeficiency)

class TestVisionDeficiency : public QObject {
    Q_OBJECT
private slots:
    void simulation_data();
    void simulation();
};

// Machado, Oliveira and Fernandes, "A Physiologically-based Model for Simulation of Color
// Vision Deficiency", IEEE TVCG 15(6), 2009, table of matrices at severity 1.0. A primary
// comes out as its matrix column in linear light, encoded back to 8-bit sRGB; each row of the
// matrices sums to 1, so white and the greys stay as they are.
void TestVisionDeficiency::simulation_data()
{
    QTest::addColumn<TVisionDeficiency>("deficiency");
    QTest::addColumn<TColor>("color");
    QTest::addColumn<TColor>("seen");
    const struct {
        TVisionDeficiency Deficiency;
        TColor Red, Green, Blue;
    } primaries[] = {
        {TVisionDeficiency::Protanopia, RGB(109, 95, 0), RGB(255, 229, 0), RGB(0, 89, 255)},
        {TVisionDeficiency::Deuteranopia, RGB(163, 144, 0), RGB(239, 214, 58), RGB(0, 61, 251)},
        {TVisionDeficiency::Tritanopia, RGB(255, 0, 15), RGB(0, 247, 217), RGB(0, 107, 150)},
    };
    for (const auto &row : primaries) {
        const QByteArray name = VisionDeficiencyName(row.Deficiency).toLatin1();
        QTest::newRow(name + ", red") << row.Deficiency << RGB(255, 0, 0) << row.Red;
        QTest::newRow(name + ", green") << row.Deficiency << RGB(0, 255, 0) << row.Green;
        QTest::newRow(name + ", blue") << row.Deficiency << RGB(0, 0, 255) << row.Blue;
        QTest::newRow(name + ", white") << row.Deficiency << RGB(255, 255, 255) << RGB(255, 255, 255);
        QTest::newRow(name + ", grey") << row.Deficiency << RGB(128, 128, 128) << RGB(128, 128, 128);
    }
}

void TestVisionDeficiency::simulation()
{
    QFETCH(TVisionDeficiency, deficiency);
    QFETCH(TColor, color);
    QTEST(SimulateVision(color, deficiency), "seen");
}

QTEST_APPLESS_MAIN(TestVisionDeficiency)
#include "test_VisionDeficiency.moc"
