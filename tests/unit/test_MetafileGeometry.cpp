// The pure parts of metafile playback, as numbers: the logical-to-device mapping of each
// mapping mode, the outline of arcs and the object table's slots.
#include "platform/pictures/metafile/MetafileDC.h"
#include "platform/pictures/metafile/MetafileObjects.h"
#include "platform/pictures/metafile/MetafilePainter.h"

#include <QtTest>

using namespace platform;

namespace {

// 4 device units per millimetre, so that the fixed modes give round numbers.
const QSizeF devicePerMillimetre(4, 4);

bool Near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6;
}

} // namespace

class TestMetafileGeometry : public QObject {
    Q_OBJECT
private slots:
    void pageTransformMapsPoints_data();
    void pageTransformMapsPoints();
    void worldTransformComesFirst();
    void arcOutlineRunsBetweenTheRadials_data();
    void arcOutlineRunsBetweenTheRadials();
    void closedArcKindsEndWhereTheyStart();
    void objectTableFillsTheLowestFreeSlot();
    void objectTableIgnoresSlotsOutsideIt();
};

void TestMetafileGeometry::pageTransformMapsPoints_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPointF>("windowOrg");
    QTest::addColumn<QSizeF>("windowExt");
    QTest::addColumn<QPointF>("viewportOrg");
    QTest::addColumn<QSizeF>("viewportExt");
    QTest::addColumn<QPointF>("logical");
    QTest::addColumn<QPointF>("device");

    const QSizeF one(1, 1);
    QTest::newRow("text: origins only") << int(mmText) << QPointF(10, 20) << QSizeF(50, 50) << QPointF(1, 2) << QSizeF(7, 7)
                                        << QPointF(15, 25) << QPointF(6, 7);
    QTest::newRow("0.1 mm, y up") << int(mmLoMetric) << QPointF() << one << QPointF() << one << QPointF(10, 10)
                                  << QPointF(4, -4);
    QTest::newRow("0.01 mm") << int(mmHiMetric) << QPointF() << one << QPointF() << one << QPointF(100, -50)
                             << QPointF(4, 2);
    QTest::newRow("0.01 inch") << int(mmLoEnglish) << QPointF() << one << QPointF() << one << QPointF(100, 0)
                               << QPointF(101.6, 0);
    QTest::newRow("0.001 inch") << int(mmHiEnglish) << QPointF() << one << QPointF() << one << QPointF(1000, 0)
                                << QPointF(101.6, 0);
    QTest::newRow("twips") << int(mmTwips) << QPointF() << one << QPointF() << one << QPointF(1440, 1440)
                           << QPointF(101.6, -101.6);
    QTest::newRow("anisotropic") << int(mmAnisotropic) << QPointF(100, 100) << QSizeF(200, 100) << QPointF(10, 10)
                                 << QSizeF(20, 40) << QPointF(300, 200) << QPointF(30, 50);
    QTest::newRow("anisotropic flipped") << int(mmAnisotropic) << QPointF() << QSizeF(100, -100) << QPointF()
                                         << QSizeF(50, 50) << QPointF(10, 10) << QPointF(5, -5);
    QTest::newRow("isotropic keeps units square") << int(mmIsotropic) << QPointF() << QSizeF(100, 100) << QPointF()
                                                  << QSizeF(50, 20) << QPointF(100, 100) << QPointF(20, 20);
    QTest::newRow("isotropic keeps signs") << int(mmIsotropic) << QPointF() << QSizeF(100, -100) << QPointF()
                                           << QSizeF(50, 20) << QPointF(100, 100) << QPointF(20, -20);
}

void TestMetafileGeometry::pageTransformMapsPoints()
{
    QFETCH(int, mode);
    QFETCH(QPointF, windowOrg);
    QFETCH(QSizeF, windowExt);
    QFETCH(QPointF, viewportOrg);
    QFETCH(QSizeF, viewportExt);
    QFETCH(QPointF, logical);
    QFETCH(QPointF, device);
    TMetafileDC dc;
    dc.MapMode = mode;
    dc.WindowOrg = windowOrg;
    dc.WindowExt = windowExt;
    dc.ViewportOrg = viewportOrg;
    dc.ViewportExt = viewportExt;
    const QPointF mapped = dc.PageTransform(devicePerMillimetre).map(logical);
    QVERIFY2(Near(mapped, device), qPrintable(QStringLiteral("(%1, %2)").arg(mapped.x()).arg(mapped.y())));
}

void TestMetafileGeometry::worldTransformComesFirst()
{
    TMetafileDC dc;
    dc.MapMode = mmAnisotropic;
    dc.WindowExt = QSizeF(10, 10);
    dc.ViewportExt = QSizeF(20, 20);
    dc.World = QTransform().translate(5, 0);
    // World first: (1, 1) moves to (6, 1), which the page then doubles.
    QVERIFY(Near(dc.Transform(devicePerMillimetre).map(QPointF(1, 1)), QPointF(12, 2)));
}

void TestMetafileGeometry::arcOutlineRunsBetweenTheRadials_data()
{
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("middle");
    QTest::addColumn<QPointF>("last");

    const QRectF circle(0, 0, 100, 100);
    QTest::newRow("east to north, counter-clockwise")
        << circle << QPointF(200, 50) << QPointF(50, -300) << false << QPointF(100, 50)
        << QPointF(50 + 50 * M_SQRT1_2, 50 - 50 * M_SQRT1_2) << QPointF(50, 0);
    QTest::newRow("east to north, clockwise") << circle << QPointF(200, 50) << QPointF(50, -300) << true
                                              << QPointF(100, 50) << QPointF(50 - 50 * M_SQRT1_2, 50 + 50 * M_SQRT1_2)
                                              << QPointF(50, 0);
    // On an ellipse the radials meet the outline where the rays cross it, not at the
    // parameter of their angle.
    const QRectF wide(0, 0, 200, 100);
    const double d = 1 / std::sqrt(1.0 / 10000 + 1.0 / 2500); // the 45-degree point's offsets
    QTest::newRow("ellipse, to the diagonal") << wide << QPointF(300, 50) << QPointF(200, -50) << false
                                              << QPointF(200, 50) << QPointF() << QPointF(100 + d, 50 - d);
}

void TestMetafileGeometry::arcOutlineRunsBetweenTheRadials()
{
    QFETCH(QRectF, box);
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);
    QFETCH(bool, clockwise);
    QFETCH(QPointF, first);
    QFETCH(QPointF, middle);
    QFETCH(QPointF, last);
    const QPainterPath path = TMetafilePainter::ArcPath(TArcKind::akArc, box, start, end, clockwise);
    const auto close = [](QPointF a, QPointF b) { return QLineF(a, b).length() < 0.5; };
    QVERIFY(close(path.pointAtPercent(0), first));
    QVERIFY(close(path.currentPosition(), last));
    if (!middle.isNull()) {
        QVERIFY(close(path.pointAtPercent(0.5), middle));
    }
}

void TestMetafileGeometry::closedArcKindsEndWhereTheyStart()
{
    const QRectF box(0, 0, 40, 40);
    const QPainterPath pie = TMetafilePainter::ArcPath(TArcKind::akPie, box, QPointF(40, 20), QPointF(20, 0), false);
    QCOMPARE(QPointF(pie.elementAt(0)), QPointF(20, 20));
    QCOMPARE(pie.currentPosition(), QPointF(20, 20));
    QVERIFY(pie.contains(QPointF(30, 10)));
    QVERIFY(!pie.contains(QPointF(10, 30)));

    const QPainterPath chord = TMetafilePainter::ArcPath(TArcKind::akChord, box, QPointF(40, 20), QPointF(20, 0), false);
    QVERIFY(chord.contains(QPointF(33, 7)));
    QVERIFY(!chord.contains(QPointF(22, 18)));  // beyond the chord, on the centre's side

    // Equal radials make the whole ellipse.
    const QPainterPath full = TMetafilePainter::ArcPath(TArcKind::akChord, box, QPointF(40, 20), QPointF(40, 20), false);
    QVERIFY(full.contains(QPointF(10, 30)) && full.contains(QPointF(30, 10)));
}

void TestMetafileGeometry::objectTableFillsTheLowestFreeSlot()
{
    TMetafileObjects objects(3);
    QCOMPARE(objects.Add(TMetafilePen{}), 0);
    QCOMPARE(objects.Add(TMetafileBrush{}), 1);
    QCOMPARE(objects.Add(TMetafileFont{}), 2);
    QCOMPARE(objects.Add(TMetafilePen{}), -1);
    objects.Remove(1);
    objects.Remove(0);
    QVERIFY(!objects.Find(0));
    QCOMPARE(objects.Add(TMetafileFont{}), 0);
    QVERIFY(std::holds_alternative<TMetafileFont>(*objects.Find(0)));
    QCOMPARE(objects.Add(TMetafilePen{}), 1);
    objects.Remove(1);
    objects.Remove(1);  // a second removal frees nothing more
    QCOMPARE(objects.Add(TMetafilePen{}), 1);
    QCOMPARE(objects.Add(TMetafilePen{}), -1);
}

void TestMetafileGeometry::objectTableIgnoresSlotsOutsideIt()
{
    TMetafileObjects objects(4);
    objects.Put(3, TMetafileBrush{});
    objects.Put(4, TMetafileBrush{});
    objects.Put(0xFFFFFFFF, TMetafileBrush{});
    QVERIFY(objects.Find(3));
    QVERIFY(!objects.Find(4));
    QVERIFY(!objects.Find(0xFFFFFFFF));
    objects.Remove(0xFFFFFFFF);
    objects.Remove(3);
    QVERIFY(!objects.Find(3));
}

QTEST_APPLESS_MAIN(TestMetafileGeometry)
#include "test_MetafileGeometry.moc"
