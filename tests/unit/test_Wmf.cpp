// 16-bit metafiles built record by record, played onto small images and checked pixel by pixel.
#include "MetafileTestSupport.h"

#include <QtTest>

using namespace platform;
using namespace metafiletest;

namespace {

// Record functions used below.
enum : int {
    // The high byte of a function number is its nominal count of parameter words and the low byte
    // tells the functions apart: fRectangle, 0x041B, has four words for its box. Records of
    // variable length, such as fPolygon or fStretchDib, hold more than that count, so a reader has
    // to go by the size in the record.
    fSaveDC = 0x001E,
    fSetBkMode = 0x0102,
    fSetRop2 = 0x0104,
    fSetPolyFillMode = 0x0106,
    fSetStretchBltMode = 0x0107,
    fRestoreDC = 0x0127,
    fSelectObject = 0x012D,
    fSetTextAlign = 0x012E,
    fDibCreatePatternBrush = 0x0142,
    fInvertRegion = 0x012A,
    fPaintRegion = 0x012B,
    fSelectClipRegion = 0x012C,
    fCreatePalette = 0x00F7,
    fFillRegion = 0x0228,
    fSelectPalette = 0x0234,
    fFrameRegion = 0x0429,
    fCreateRegion = 0x06FF,
    fBitBlt = 0x0922,
    fStretchBlt = 0x0B23,
    fCreatePatternBrush = 0x01F9,
    fDeleteObject = 0x01F0,
    fSetBkColor = 0x0201,
    fSetTextColor = 0x0209,
    fSetWindowOrg = 0x020B,
    fSetWindowExt = 0x020C,
    fCreatePen = 0x02FA,
    fCreateFont = 0x02FB,
    fCreateBrush = 0x02FC,
    fPolygon = 0x0324,
    fExcludeClipRect = 0x0415,
    fIntersectClipRect = 0x0416,
    fEllipse = 0x0418,
    fRectangle = 0x041B,
    fRoundRect = 0x061C,
    fPie = 0x081A,
    fChord = 0x0830,
    fExtTextOut = 0x0A32,
    fTextOut = 0x0521,
    fDibBitBlt = 0x0940,
    fDibStretchBlt = 0x0B41,
    fStretchDib = 0x0F43,
};

// A 32-bit operation code. The transfer records below write it with Ints, so it fills two words
// ahead of the 16-bit parameters.
constexpr quint32 SRCCOPY_ROP = 0x00CC0020;

// A metafile under construction: records of words after a placeable header whose box
// counts one unit a pixel at its natural size.
class TWmfBuilder {
public:
    // Frames the payload as one record: a 32-bit size in words, the function, then the data. The
    // size counts its own two words and the function's one, so Rectangle's 8 bytes give 3 + 4 = 7.
    // An odd payload gets a zero byte first; without it the division would drop the last byte from
    // the size and later records would start at the wrong place.
    TWmfBuilder &Record(int function, const QByteArray &payload = {})
    {
        QByteArray p = payload;
        if (p.size() % 2)
            p.append('\0');
        records_ += Ints({3 + p.size() / 2}) + Words({function}) + p;
        return *this;
    }
    // Creates the object without selecting it. It takes the lowest free slot, so the order of
    // Brush, Pen and other creating calls decides the numbers that Select and the region records
    // must use.
    TWmfBuilder &Brush(int style, TColor colour, int hatch = 0)
    {
        return Record(fCreateBrush, Words({style}) + Colour(colour) + Words({hatch}));
    }
    // The width is stored as a point, hence the 0 after it for the unused y.
    TWmfBuilder &Pen(int style, int width, TColor colour)
    {
        return Record(fCreatePen, Words({style, width, 0}) + Colour(colour));
    }
    // Style 5 is the null pen. Without it a figure gets the default black outline, which would
    // spoil maps that expect the fill alone.
    TWmfBuilder &NoPen() { return Pen(5, 0, clBlack); }
    TWmfBuilder &Select(int index) { return Record(fSelectObject, Words({index})); }
    // Takes the usual left, top, right, bottom and writes them last first, as metafiles store the
    // arguments of most calls. The hand-written Words lists below follow the same reversed order,
    // y before x and height before width, unless noted.
    TWmfBuilder &Rectangle(int left, int top, int right, int bottom)
    {
        return Record(fRectangle, Words({bottom, right, top, left}));
    }
    // Appends records that are already framed. Nothing is padded or counted here, so the bytes
    // have to come from Records() or be whole records.
    TWmfBuilder &Raw(const QByteArray &records)
    {
        records_ += records;
        return *this;
    }
    // The bare records without headers or end record, so that a test row can hold a fragment and
    // splice it into another file with Raw.
    QByteArray Records() const { return records_; }
    // A red fill without outline in slots 0 and 1.
    TWmfBuilder &RedFill() { return Brush(0, clRed).Select(0).NoPen().Select(1); }

    // Closes the records with the end record, size 3 and function 0, and puts the 18-byte standard
    // header before them. The file size is in words: with no records the body is 6 bytes and the
    // field says (18 + 6) / 2 = 12. The object count of 16 and largest record of 64 are fixed and
    // do not follow what was recorded.
    QByteArray Plain() const
    {
        const QByteArray body = records_ + Ints({3}) + Words({0});
        return Words({1, 9, 0x300}) + Ints({(18 + body.size()) / 2}) + Words({16}) + Ints({64}) + Words({0})
               + body;
    }
    // Puts the 22-byte placeable header before the plain file: key, handle, box from 0, 0 to
    // width, height, units per inch, a reserved field and the checksum. The standard header
    // therefore starts at byte 22, an offset that damagedHeadersAreRefused_data relies on.
    QByteArray Build(int width, int height, int inch = 96) const
    {
        // The checksum stays 0, which is wrong: viewers accept such files and so must we.
        return Ints({0x9AC6CDD7}) + Words({0, 0, 0, width, height, inch}) + Ints({0}) + Words({0}) + Plain();
    }

private:
    // Framed records in playing order, with neither header nor end record. Plain and Build wrap a
    // copy, so one builder can be asked for its file more than once.
    QByteArray records_;
};

// A region object of bands of rows, each its top, bottom and runs of left and right.
struct TBand {
    // First row of the band; Bottom is the row after its last, so 0 and 1 cover row 0 alone.
    int Top;
    int Bottom;
    // Left and right in pairs, the right one exclusive, so the number of edges has to be even. {0,
    // 2, 4, 6} covers columns 0, 1, 4 and 5.
    QList<int> Edges;
};

// Writes an 11-word header and then the bands. The fifth word is the size of the whole object in
// bytes: bands with four and two edges take 16 and 12 bytes, giving 22 + 28 = 50. The largest scan
// and the bounding box in the last five words stay 0, so a reader has to get the extent from the
// bands.
QByteArray Region(const QList<TBand> &bands)
{
    QByteArray scans;
    for (const TBand &band : bands) {
        scans += Words({int(band.Edges.size()), band.Top, band.Bottom});
        for (int edge : band.Edges)
            scans += Words({edge});
        // The layout repeats the edge count after the edges, so a band takes four words besides
        // them.
        scans += Words({int(band.Edges.size())});
    }
    return Words({0, 6, 0, 0, 22 + int(scans.size()), int(bands.size()), 0, 0, 0, 0, 0}) + scans;
}

// A device-dependent bitmap: its header, then rows already padded to 16 bits.
QByteArray DeviceBitmap(int width, int height, int bitsPixel, const QByteArray &rows)
{
    const int widthBytes = (width * bitsPixel + 15) / 16 * 2;
    // One word holds the plane count in its low byte and the bits per pixel in its high byte. The
    // row width above it is rounded up to whole words: 2 pixels of 1 bit give 2 bytes, 2 pixels of
    // 24 bits give 6. The caller's rows have to match it, as nothing is checked or padded here.
    return Words({0, width, height, widthBytes, 1 | (bitsPixel << 8)}) + rows;
}

} // namespace

// Qt Test runs a slot once for each row set up by the slot of the same name ending in _data. Most
// tests build a file in memory, play it with Render and compare the pixels with a map of letters,
// one a pixel, in which a dot is the white of untouched paper.
class TestWmf : public QObject {
    Q_OBJECT
private slots:
    void sizeComesFromThePlaceableHeader_data();
    void sizeComesFromThePlaceableHeader();
    void plainFileTakesItsWindow();
    void damagedHeadersAreRefused_data();
    void damagedHeadersAreRefused();
    void fillsMapOntoTheTarget_data();
    void fillsMapOntoTheTarget();
    void curvedFiguresFillTheirShape_data();
    void curvedFiguresFillTheirShape();
    void opaqueTextBoxTakesTheBackgroundColour();
    void polyFillModeDecidesOverlaps_data();
    void polyFillModeDecidesOverlaps();
    void clipRectanglesLimitDrawing_data();
    void clipRectanglesLimitDrawing();
    void hatchGapsFollowTheBackgroundMode_data();
    void hatchGapsFollowTheBackgroundMode();
    void notRop2InvertsTheDestination();
    void textFollowsItsAlignment_data();
    void textFollowsItsAlignment();
    void escapementTurnsText();
    void spacedTextStretchesWithThePicture();
    void bitmapTransfersStretchTheirSource_data();
    void bitmapTransfersStretchTheirSource();
    void stretchModeDecidesHowBitmapsShrink_data();
    void stretchModeDecidesHowBitmapsShrink();
    void patternBrushTilesItsBitmap();
    void regionRecordsUseTheRegionObject_data();
    void regionRecordsUseTheRegionObject();
    void damagedRegionsPlayWithinTheFile_data();
    void damagedRegionsPlayWithinTheFile();
    void deviceBitmapsTakeTheTextAndBackgroundColours_data();
    void deviceBitmapsTakeTheTextAndBackgroundColours();
    void devicePatternBrushTilesItsBitmap();
    void paletteIndexedBitmapTakesThePaletteColours();
    void deletedSlotsAreReusedLowestFirst();
    void unknownAndShortRecordsAreSkipped();
};

void TestWmf::sizeComesFromThePlaceableHeader_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("inch");
    QTest::addColumn<QSize>("pixels");
    // The expected size is units * 96 / units per inch: 1440 * 96 / 1440 = 96 and 720 * 96 / 1440
    // = 48.
    QTest::newRow("twips") << 1440 << 720 << 1440 << QSize(96, 48);
    QTest::newRow("0.01 mm") << 2540 << 1270 << 2540 << QSize(96, 48);
    QTest::newRow("pixels") << 100 << 50 << 96 << QSize(100, 50);
    // A resolution of 0 would divide by zero, so 1440 units an inch is expected in its place.
    QTest::newRow("no units per inch: twips") << 1440 << 1440 << 0 << QSize(96, 96);
}

void TestWmf::sizeComesFromThePlaceableHeader()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, inch);
    QFETCH(QSize, pixels);
    const TMetafile metafile = TMetafile::FromData(TWmfBuilder().Build(width, height, inch));
    // The size alone would not show that the data was taken for a 16-bit metafile and not an
    // enhanced one.
    QVERIFY(!metafile.Enhanced());
    QCOMPARE(QSize(metafile.Width(), metafile.Height()), pixels);
}

void TestWmf::plainFileTakesItsWindow()
{
    // With no placeable header the size has to come from the window records. Both give y before x,
    // so the extent of 80, 100 is a picture 100 wide and 80 high.
    const QByteArray data = TWmfBuilder()
                                .Record(fSetWindowOrg, Words({100, 100}))
                                .Record(fSetWindowExt, Words({80, 100}))
                                .RedFill()
                                .Rectangle(150, 140, 200, 180)
                                .Plain();
    const TMetafile metafile = TMetafile::FromData(data);
    QCOMPARE(QSize(metafile.Width(), metafile.Height()), QSize(100, 80));
    // Ten units to a pixel: the rectangle's left edge lands on (150 - 100) / 10 = 5 and its top on
    // (140 - 100) / 10 = 4, and it reaches the right and bottom edges of the image.
    const QImage image = Render(data, 10, 8);
    TINTORA_COMPARE_MAP(image, QPoint(0, 0),
                        QStringList({"..........", "..........", "..........", "..........", ".....rrrrr",
                                     ".....rrrrr", ".....rrrrr", ".....rrrrr"}),
                        legend);
}

void TestWmf::damagedHeadersAreRefused_data()
{
    QTest::addColumn<QByteArray>("data");
    // A sound file, from which the rows below are cut or altered, so that a refusal comes from the
    // one thing changed.
    const QByteArray good = TWmfBuilder().Build(10, 10);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("not a metafile at all, only some text");
    // 22 bytes are exactly the placeable header, with nothing after it.
    QTest::newRow("placeable key alone") << good.left(22);
    // Leaves 8 of the 18 bytes of the standard header.
    QTest::newRow("header cut short") << good.left(30);
    QByteArray wrongHeaderSize = good;
    // Byte 22 + 2 is the low byte of the header size, normally 9.
    wrongHeaderSize[24] = 8;
    QTest::newRow("header size not 9 words") << wrongHeaderSize;
    QByteArray wrongType = good;
    // Byte 22 is the low byte of the file type; 1 is memory and 2 is disk.
    wrongType[22] = 3;
    QTest::newRow("type neither memory nor disk") << wrongType;
    // The headers are well formed here, but neither the box nor a window record gives the picture
    // a size.
    QTest::newRow("empty box and no window") << TWmfBuilder().Build(0, 0);
    QTest::newRow("plain without window") << TWmfBuilder().RedFill().Plain();
}

void TestWmf::damagedHeadersAreRefused()
{
    QFETCH(QByteArray, data);
    // One message covers all these kinds of damage, and its exact text is part of what is checked.
    QCOMPARE(LoadError(data), QStringLiteral("Metafile is not valid"));
}

void TestWmf::fillsMapOntoTheTarget_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("map");
    // Right and bottom are exclusive: 2 to 8 fills columns 2 to 7 and 1 to 4 fills rows 1 to 3.
    QTest::newRow("rectangle at its size") << TWmfBuilder().RedFill().Rectangle(2, 1, 8, 4).Build(10, 5) << QSize(10, 5)
                                           << QStringList{"..........", "..rrrrrr..", "..rrrrrr..", "..rrrrrr..",
                                                          ".........."};
    // A 5 by 3 picture on 10 by 6 pixels doubles the coordinates, so columns 1 to 3 become 2 to 6
    // and rows 1 to 2 become 2 to 4.
    QTest::newRow("stretched twice") << TWmfBuilder().RedFill().Rectangle(1, 1, 3, 2).Build(5, 3) << QSize(10, 6)
                                     << QStringList{"..........", "..........", "..rrrr....", "..rrrr....",
                                                    "..........", ".........."};
    // The window replaces the header's box as the coordinate system: x 120 lands on (120 - 100) /
    // 10 = 2 and y -40 on (-40 + 50) / 10 = 1. The negative origin also needs the words to be read
    // as signed.
    QTest::newRow("window fills the frame")
        << TWmfBuilder()
               .Record(fSetWindowOrg, Words({-50, 100}))
               .Record(fSetWindowExt, Words({50, 100}))
               .RedFill()
               .Rectangle(120, -40, 180, -20)
               .Build(10, 5)
        << QSize(10, 5) << QStringList{"..........", "..rrrrrr..", "..rrrrrr..", "..........", ".........."};
    // A polygon is stored forwards, a count and then x, y pairs, unlike the reversed box of a
    // rectangle.
    QTest::newRow("polygon") << TWmfBuilder().RedFill().Record(fPolygon, Words({4, 1, 1, 6, 1, 6, 3, 1, 3})).Build(8, 4)
                             << QSize(8, 4) << QStringList{"........", ".rrrrr..", ".rrrrr..", "........"};
}

void TestWmf::fillsMapOntoTheTarget()
{
    QFETCH(QByteArray, data);
    QFETCH(QSize, size);
    QFETCH(QStringList, map);
    const QImage image = Render(data, size.width(), size.height());
    TINTORA_COMPARE_MAP(image, QPoint(0, 0), map, legend);
}

void TestWmf::curvedFiguresFillTheirShape_data()
{
    QTest::addColumn<QByteArray>("figure");
    QTest::addColumn<QList<QPoint>>("inside");
    QTest::addColumn<QList<QPoint>>("outside");
    // All in the box 0, 0, 20, 20; radials towards 3 and 12 o'clock.
    QTest::newRow("ellipse") << TWmfBuilder().Record(fEllipse, Words({20, 20, 0, 0})).Records()
                             << QList<QPoint>{{10, 10}, {10, 1}, {1, 10}} << QList<QPoint>{{1, 1}, {18, 18}};
    // The first two words are the height and width of the corner ellipse. With radii of 5 the
    // corner pixel 0, 0 stays white while 3, 3 is already inside the curve.
    QTest::newRow("round rectangle") << TWmfBuilder().Record(fRoundRect, Words({10, 10, 20, 20, 0, 0})).Records()
                                     << QList<QPoint>{{10, 1}, {1, 10}, {3, 3}} << QList<QPoint>{{0, 0}, {19, 19}};
    // The words hold the end radial, the start radial and the box, each y first: start at 20, 10
    // and end at 10, 0. Going counter-clockwise leaves the upper right quarter; the other
    // direction would fill the three points listed as outside.
    QTest::newRow("pie, counter-clockwise") << TWmfBuilder().Record(fPie, Words({0, 10, 10, 20, 20, 20, 0, 0})).Records()
                                            << QList<QPoint>{{15, 5}, {11, 9}} << QList<QPoint>{{5, 5}, {5, 15}, {15, 15}};
    // Same arc as the pie, closed by a straight line from 20, 10 to 10, 0. The point 11, 9 tells
    // the two apart: it lies in the pie but on the centre's side of that line.
    QTest::newRow("chord") << TWmfBuilder().Record(fChord, Words({0, 10, 10, 20, 20, 20, 0, 0})).Records()
                           << QList<QPoint>{{16, 4}} << QList<QPoint>{{11, 9}, {5, 5}, {15, 15}};
}

void TestWmf::curvedFiguresFillTheirShape()
{
    QFETCH(QByteArray, figure);
    QFETCH(QList<QPoint>, inside);
    QFETCH(QList<QPoint>, outside);
    // The figure rows hold no brush or pen, so the fill has to be selected before they are spliced
    // in.
    const QImage image = Render(TWmfBuilder().RedFill().Raw(figure).Build(20, 20), 20, 20);
    // The message names the pixel, since the row name alone would not tell which of several points
    // failed.
    for (const QPoint &p : inside)
        QVERIFY2(testsupport::PixelAt(image, p.x(), p.y()) == clRed, qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    for (const QPoint &p : outside)
        QVERIFY2(testsupport::PixelAt(image, p.x(), p.y()) == clWhite, qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
}

void TestWmf::opaqueTextBoxTakesTheBackgroundColour()
{
    // An empty string with the opaque option fills its box, whatever the background mode.
    const QByteArray data = TWmfBuilder()
                                .Record(fSetBkMode, Words({1}))
                                .Record(fSetBkColor, Colour(clYellow))
                                .Record(fExtTextOut, Words({0, 0, 0, 2, 2, 0, 5, 2}))
                                .Build(6, 2);
    // After y, x and a count of 0, option 2 means opaque and brings a box with it, stored forwards
    // as left 2, top 0, right 5, bottom 2. That fills columns 2 to 4 of both rows.
    TINTORA_COMPARE_MAP(Render(data, 6, 2), QPoint(0, 0), QStringList({"..yyy.", "..yyy."}), legend);
}

void TestWmf::polyFillModeDecidesOverlaps_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<TColor>("centre");
    QTest::newRow("alternate leaves the overlap") << 1 << clWhite;
    QTest::newRow("winding fills it") << 2 << clRed;
}

void TestWmf::polyFillModeDecidesOverlaps()
{
    QFETCH(int, mode);
    QFETCH(TColor, centre);
    // A five-pointed star drawn in one stroke: its centre is wound twice.
    const QByteArray data = TWmfBuilder()
                                .RedFill()
                                .Record(fSetPolyFillMode, Words({mode}))
                                .Record(fPolygon, Words({5, 20, 2, 32, 38, 2, 15, 38, 15, 8, 38}))
                                .Build(40, 40);
    const QImage image = Render(data, 40, 40);
    // Two windings are an even number, which alternate mode leaves empty, but not zero, so winding
    // mode fills them.
    QCOMPARE(testsupport::PixelAt(image, 20, 20), centre);
    // This pixel is wound once and is red in both modes. Without it the alternate row would also
    // pass if no star were drawn.
    QCOMPARE(testsupport::PixelAt(image, 20, 6), clRed);  // a point of the star
}

void TestWmf::clipRectanglesLimitDrawing_data()
{
    QTest::addColumn<QByteArray>("clip");
    QTest::addColumn<QString>("row");
    // Bottom 10, right 4, top 0, left 0: columns 0 to 3 stay open. The bottom lies beyond the two
    // rows of the picture, so the clip limits columns alone.
    QTest::newRow("intersect") << TWmfBuilder().Record(fIntersectClipRect, Words({10, 4, 0, 0})).Records()
                               << QStringLiteral("rrrr....");
    // Takes columns 2 to 5 out of the clip and leaves both sides open.
    QTest::newRow("exclude") << TWmfBuilder().Record(fExcludeClipRect, Words({10, 6, 0, 2})).Records()
                             << QStringLiteral("rr....rr");
    // -1 counts back from the current state, to the latest save. That save came before the clip,
    // so the whole row is drawn.
    QTest::newRow("restored") << TWmfBuilder()
                                     .Record(fSaveDC)
                                     .Record(fIntersectClipRect, Words({10, 4, 0, 0}))
                                     .Record(fRestoreDC, Words({-1}))
                                     .Records()
                              << QStringLiteral("rrrrrrrr");
}

void TestWmf::clipRectanglesLimitDrawing()
{
    QFETCH(QByteArray, clip);
    QFETCH(QString, row);
    // The clip records come before the fill is created and selected, so the restore in one of the
    // rows cannot undo the selection of brush or pen.
    const QByteArray data = TWmfBuilder().Raw(clip).RedFill().Rectangle(0, 0, 8, 2).Build(8, 2);
    const QImage image = Render(data, 8, 2);
    TINTORA_COMPARE_MAP(image, QPoint(0, 0), QStringList({row, row}), legend);
}

void TestWmf::hatchGapsFollowTheBackgroundMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<TColor>("gaps");
    QTest::newRow("transparent") << 1 << clWhite;
    QTest::newRow("opaque") << 2 << clYellow;
}

void TestWmf::hatchGapsFollowTheBackgroundMode()
{
    QFETCH(int, mode);
    QFETCH(TColor, gaps);
    constexpr int hsCross = 4;
    // Brush style 2 is hatched and makes the hatch argument count. The background colour is set in
    // both rows, so the mode alone decides whether it shows in the gaps.
    const QByteArray data = TWmfBuilder()
                                .Record(fSetBkMode, Words({mode}))
                                .Record(fSetBkColor, Colour(clYellow))
                                .Brush(2, clBlue, hsCross)
                                .Select(0)
                                .NoPen()
                                .Select(1)
                                .Rectangle(0, 0, 16, 16)
                                .Build(16, 16);
    const QImage image = Render(data, 16, 16);
    const int lines = testsupport::CountColour(image, clBlue);
    // The exact place of the lines is left open. A single line would give 16 pixels and fail; two
    // rows crossing two columns, for example, give 4 * 16 - 4 = 60.
    QVERIFY2(lines > 16 && lines < 128, qPrintable(QString::number(lines)));
    // Pixels that are not line must be exactly the gap colour, so a blended shade would fail too.
    QCOMPARE(testsupport::CountColour(image, gaps), 256 - lines);
}

void TestWmf::notRop2InvertsTheDestination()
{
    constexpr int r2Not = 6;
    const QByteArray data =
        TWmfBuilder().RedFill().Rectangle(0, 0, 4, 2).Record(fSetRop2, Words({r2Not})).Rectangle(2, 0, 6, 2).Build(6, 2);
    const QImage image = Render(data, 6, 2);
    // Operation 6 inverts what is there and ignores the red brush. The second rectangle covers
    // columns 2 to 5: over red it leaves cyan, over white paper black.
    TINTORA_COMPARE_MAP(image, QPoint(0, 0), QStringList({"rrcckk", "rrcckk"}), legend);
}

void TestWmf::textFollowsItsAlignment_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("leftOfPoint");
    QTest::addColumn<bool>("rightOfPoint");
    QTest::addColumn<bool>("abovePoint");
    QTest::addColumn<bool>("belowPoint");
    QTest::newRow("left top") << 0 << false << true << false << true;
    QTest::newRow("right top") << 2 << true << false << false << true;
    // The codes are fields and not single flags: centre, 6, contains the bit of right, 2, and
    // baseline, 24, contains that of bottom, 8. Testing one bit would confuse them.
    QTest::newRow("centre top") << 6 << true << true << false << true;
    QTest::newRow("left bottom") << 8 << false << true << true << false;
    QTest::newRow("left baseline") << 24 << false << true << true << false;
}

void TestWmf::textFollowsItsAlignment()
{
    QFETCH(int, align);
    QFETCH(bool, leftOfPoint);
    QFETCH(bool, rightOfPoint);
    QFETCH(bool, abovePoint);
    QFETCH(bool, belowPoint);
    const QByteArray font = Words({-16, 0, 0, 0, 400, 0, 0}) + QByteArray("Arial").leftJustified(32, '\0');
    // The text record holds the count, the characters, then y and x, so the reference point is x
    // 40, y 30. Two characters keep the coordinates on a word boundary without padding.
    const QByteArray data = TWmfBuilder()
                                .Record(fCreateFont, font)
                                .Select(0)
                                .Record(fSetTextColor, Colour(clBlue))
                                .Record(fSetBkMode, Words({1}))
                                .Record(fSetTextAlign, Words({align}))
                                .Record(fTextOut, Words({2}) + "HI" + Words({30, 40}))
                                .Build(80, 60);
    const QImage image = Render(data, 80, 60);
    const QRect ink = testsupport::InkBounds(image);
    QVERIFY(!ink.isEmpty());
    QCOMPARE(testsupport::CountColour(image, clBlue) > 0, true);
    // These four checks compare the ink with the point 40, 30 and leave a pixel either way, as
    // glyph edges need not fall exactly on it. Both outcomes are checked, so a text that spreads
    // to the wrong side fails as well.
    QCOMPARE(ink.left() < 39, leftOfPoint);
    QCOMPARE(ink.right() > 41, rightOfPoint);
    QCOMPARE(ink.top() < 29, abovePoint);
    QCOMPARE(ink.bottom() > 31, belowPoint);
}

void TestWmf::escapementTurnsText()
{
    // A quarter turn counter-clockwise: the text runs upwards from its point.
    const QByteArray font = Words({-16, 0, 900, 900, 400, 0, 0}) + QByteArray("Arial").leftJustified(32, '\0');
    // Escapement is in tenths of a degree, so the 900 in the font is 90 degrees. Alignment 24 puts
    // the reference point, x 20 and y 50, on the baseline.
    const QByteArray data = TWmfBuilder()
                                .Record(fCreateFont, font)
                                .Select(0)
                                .Record(fSetBkMode, Words({1}))
                                .Record(fSetTextAlign, Words({24}))
                                .Record(fTextOut, Words({4}) + "HHHH" + Words({50, 20}))
                                .Build(60, 60);
    const QRect ink = testsupport::InkBounds(Render(data, 60, 60));
    // Four letters in a row are much longer than they are tall, so a high, narrow box shows that
    // the line itself was turned.
    QVERIFY(ink.height() > 2 * ink.width());
    // Starts at the point's y of 50, with a pixel to spare, and climbs more than 20 pixels.
    QVERIFY(ink.bottom() <= 51 && ink.top() < 30);
    // After the turn the baseline is vertical at x 20 and the tops of the letters point left, so
    // nothing may reach far to its right. A turn the other way would put the letters on the right.
    QVERIFY(ink.right() <= 21);
}

void TestWmf::spacedTextStretchesWithThePicture()
{
    // Letters 20 units apart, played twice as wide as the picture: the line and each letter
    // become twice as wide, the gaps between letters no wider than twice their own.
    const QByteArray font = Words({-16, 0, 0, 0, 400, 0, 0}) + QByteArray("DejaVu Sans").leftJustified(32, '\0');
    // Both renderings play the same records and differ in the target's width alone, 80 being the
    // natural size.
    const auto render = [&](int width) {
        const QByteArray data = TWmfBuilder()
                                    .Record(fCreateFont, font)
                                    .Select(0)
                                    .Record(fSetBkMode, Words({1}))
                                    .Record(fSetTextAlign, Words({24}))
                                    .Record(fExtTextOut, Words({30, 10, 3, 0}) + "HIH" + Words({20, 20, 20}))
                                    .Build(80, 40);
        return testsupport::InkBounds(Render(data, width, 40));
    };
    const QRect plain = render(80);
    const QRect stretched = render(160);
    QVERIFY(!plain.isEmpty());
    // Two pixels of slack allow for rounding and for the edges of glyphs at the two sizes.
    QVERIFY2(std::abs(stretched.left() - 2 * plain.left()) <= 2, qPrintable(QString::number(stretched.left())));
    QVERIFY2(std::abs(stretched.width() - 2 * plain.width()) <= 2,
             qPrintable(QStringLiteral("%1 against %2").arg(stretched.width()).arg(plain.width())));
    // The picture is 40 high in both cases, so its vertical scale stays 1. A font enlarged evenly
    // in both directions would fail here.
    QCOMPARE(stretched.height(), plain.height());
}

void TestWmf::bitmapTransfersStretchTheirSource_data()
{
    QTest::addColumn<QByteArray>("data");
    // Four different colours, so that a flipped, mirrored or transposed bitmap gives another map.
    const QByteArray dib = Dib({{clRed, clLime}, {clBlue, clYellow}}).Packed();
    // After the operation come the colour usage, 0 for plain colours, then source height, width, y
    // and x, then the same four for the target.
    QTest::newRow("stretch dib") << TWmfBuilder()
                                        .Record(fStretchDib, Ints({SRCCOPY_ROP}) + Words({0, 2, 2, 0, 0, 4, 4, 0, 0}) + dib)
                                        .Build(4, 4);
    // Has the same fields as the record above but without the colour usage, so its parameters
    // begin one word earlier.
    QTest::newRow("dib stretch blt") << TWmfBuilder()
                                            .Record(fDibStretchBlt, Ints({SRCCOPY_ROP}) + Words({2, 2, 0, 0, 4, 4, 0, 0}) + dib)
                                            .Build(4, 4);
    // This record has one size for source and target, so the doubling comes from playing a 2 by 2
    // picture onto 4 by 4 pixels.
    QTest::newRow("dib bit blt, stretched by the frame")
        << TWmfBuilder().Record(fDibBitBlt, Ints({SRCCOPY_ROP}) + Words({0, 0, 2, 2, 0, 0}) + dib).Build(2, 2);
}

void TestWmf::bitmapTransfersStretchTheirSource()
{
    QFETCH(QByteArray, data);
    const QImage image = Render(data, 4, 4);
    TINTORA_COMPARE_MAP(image, QPoint(0, 0), QStringList({"rrgg", "rrgg", "bbyy", "bbyy"}), legend);
}

void TestWmf::stretchModeDecidesHowBitmapsShrink_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("row");
    // A black line on white, four pixels of it to one of the picture's.
    QTest::newRow("black on white keeps the line") << 1 << QStringLiteral("k.");
    // Mode 1 combines merged pixels with AND and mode 2 with OR. The black pixel is among the
    // first four: AND with its white neighbours keeps it black, OR turns it white. The other four
    // are white either way.
    QTest::newRow("white on black loses it") << 2 << QStringLiteral("..");
}

void TestWmf::stretchModeDecidesHowBitmapsShrink()
{
    QFETCH(int, mode);
    QFETCH(QString, row);
    const QList<TColor> line = {clWhite, clBlack, clWhite, clWhite, clWhite, clWhite, clWhite, clWhite};
    const QByteArray dib = Dib({line, line, line, line}).Packed();
    // The source is 8 by 4 and the target 2 by 1. The mode has to be set before the transfer,
    // which uses the one in force when it is played.
    const QByteArray data = TWmfBuilder()
                                .Record(fSetStretchBltMode, Words({mode}))
                                .Record(fStretchDib, Ints({SRCCOPY_ROP}) + Words({0, 4, 8, 0, 0, 1, 2, 0, 0}) + dib)
                                .Build(2, 1);
    TINTORA_COMPARE_MAP(Render(data, 2, 1), QPoint(0, 0), QStringList({row}), legend);
}

void TestWmf::patternBrushTilesItsBitmap()
{
    const QByteArray dib = Dib({{clBlue, clWhite}, {clWhite, clBlue}}).Packed();
    constexpr int bsDibPattern = 5;
    // The brush record holds the style, the colour usage and then the packed bitmap. It takes slot
    // 0 like any other brush and the null pen takes slot 1.
    const QByteArray data = TWmfBuilder()
                                .Record(fDibCreatePatternBrush, Words({bsDibPattern, 0}) + dib)
                                .Select(0)
                                .NoPen()
                                .Select(1)
                                .Rectangle(0, 0, 4, 2)
                                .Build(4, 2);
    const QImage image = Render(data, 4, 2);
    // The 2 by 2 tile starts at 0, 0 and repeats after two columns; a shifted start would swap the
    // two rows.
    TINTORA_COMPARE_MAP(image, QPoint(0, 0), QStringList({"b.b.", ".b.b"}), legend);
}

void TestWmf::regionRecordsUseTheRegionObject_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QStringList>("map");
    // Slots: 0 red brush, 1 no pen, 2 the region, 3 a blue brush.
    const QByteArray setUp = TWmfBuilder()
                                 .RedFill()
                                 .Record(fCreateRegion, Region({{0, 1, {0, 2, 4, 6}}, {1, 2, {0, 2}}}))
                                 .Brush(0, clBlue)
                                 .Records();
    // Names the region in slot 2, then the brush in slot 3. Red is still selected, so blue shows
    // that the record's own brush was used.
    QTest::newRow("filled with a brush of its own")
        << setUp + TWmfBuilder().Record(fFillRegion, Words({2, 3})).Records() << QStringList{"bb..bb..", "bb......"};
    QTest::newRow("painted with the current brush")
        << setUp + TWmfBuilder().Record(fPaintRegion, Words({2})).Records() << QStringList{"rr..rr..", "rr......"};
    // The whole picture is painted red first, so the region turns cyan and the rest shows that
    // nothing outside it was touched.
    QTest::newRow("inverted") << setUp + TWmfBuilder().Rectangle(0, 0, 8, 2).Record(fInvertRegion, Words({2})).Records()
                              << QStringList{"ccrrccrr", "ccrrrrrr"};
    QTest::newRow("selected as the clip")
        << setUp + TWmfBuilder().Record(fSelectClipRegion, Words({2})).Rectangle(0, 0, 8, 2).Records()
        << QStringList{"rr..rr..", "rr......"};
    // Slot 0 holds a brush. Selecting it as a clip removes the clip set just before, so the
    // rectangle fills the whole picture.
    QTest::newRow("clip taken away by what is no region")
        << setUp + TWmfBuilder().Record(fSelectClipRegion, Words({2})).Record(fSelectClipRegion, Words({0})).Rectangle(0, 0, 8, 2).Records()
        << QStringList{"rrrrrrrr", "rrrrrrrr"};
    // After region and brush come the frame's height 1 and width 2. The region is two rows high,
    // so the upper and lower edges of the frame meet and cover it completely.
    QTest::newRow("framed") << TWmfBuilder()
                                   .RedFill()
                                   .Record(fCreateRegion, Region({{0, 2, {1, 7}}}))
                                   .Brush(0, clBlue)
                                   .Record(fFrameRegion, Words({2, 3, 1, 2}))
                                   .Records()
                            << QStringList{".bbbbbb.", ".bbbbbb."};
}

void TestWmf::regionRecordsUseTheRegionObject()
{
    QFETCH(QByteArray, records);
    QFETCH(QStringList, map);
    TINTORA_COMPARE_MAP(Render(TWmfBuilder().Raw(records).Build(8, 2), 8, 2), QPoint(0, 0), map, legend);
}

void TestWmf::damagedRegionsPlayWithinTheFile_data()
{
    // Reuses the rows of the undamaged test together with their columns. The map column is filled
    // but not fetched, as damaged records have no fixed picture.
    regionRecordsUseTheRegionObject_data();
}

void TestWmf::damagedRegionsPlayWithinTheFile()
{
    // Every byte of the records set to none and to all bits in turn: each copy plays what
    // it can, reading nothing outside the file (a sanitizer build sees any such read).
    QFETCH(QByteArray, records);
    // Damage goes into the records before Build wraps them, so the headers and the end record stay
    // intact and it is the playing of records that gets tested, including false sizes, counts and
    // slots.
    for (qsizetype i = 0; i < records.size(); ++i)
        for (const char value : {'\0', '\xFF'}) {
            QByteArray damaged = records;
            damaged[i] = value;
            const QImage image = Render(TWmfBuilder().Raw(damaged).Build(8, 2), 8, 2);
            // What is drawn depends on the byte hit, so the check asks no more than that playing
            // ends with an image of the right size.
            QCOMPARE(image.size(), QSize(8, 2));
        }
}

void TestWmf::deviceBitmapsTakeTheTextAndBackgroundColours_data()
{
    QTest::addColumn<QByteArray>("transfer");
    QTest::addColumn<QStringList>("map");
    // A monochrome bitmap's clear bits take the text colour (blue), its set bits the
    // background colour (yellow).
    const QByteArray mono = DeviceBitmap(2, 2, 1, QByteArray("\x80\x00\x40\x00", 4));
    // Source y and x, height, width, then target y 0 and x 1. The first row, 0x80, has bits 1, 0
    // and gives yellow, blue from column 1; the second, 0x40, gives the reverse.
    QTest::newRow("monochrome block transfer")
        << TWmfBuilder().Record(fBitBlt, Ints({SRCCOPY_ROP}) + Words({0, 0, 2, 2, 0, 1}) + mono).Records()
        << QStringList{".yb.", ".by."};
    // The target is 4 wide and 2 high, so columns double and rows stay as they are.
    QTest::newRow("monochrome stretched")
        << TWmfBuilder().Record(fStretchBlt, Ints({SRCCOPY_ROP}) + Words({2, 2, 0, 0, 2, 4, 0, 0}) + mono).Records()
        << QStringList{"yybb", "bbyy"};
    // Bytes run blue, green, red, so the first pixel is red and the second lime. The length is
    // given because the literal contains zero bytes that would otherwise end it.
    const QByteArray colour = DeviceBitmap(2, 1, 24, QByteArray("\x00\x00\xFF\x00\xFF\x00", 6));
    QTest::newRow("24 bits a pixel")
        << TWmfBuilder().Record(fBitBlt, Ints({SRCCOPY_ROP}) + Words({0, 0, 1, 2, 1, 2}) + colour).Records()
        << QStringList{"....", "..rg"};
    const QByteArray paletted = DeviceBitmap(2, 1, 8, QByteArray("\x01\x02", 2));
    // The bytes 1 and 2 are indices and the bitmap carries no colour table, so the picture has to
    // stay white.
    QTest::newRow("8 bits a pixel name the writer's display colours: not drawn")
        << TWmfBuilder().Record(fBitBlt, Ints({SRCCOPY_ROP}) + Words({0, 0, 1, 2, 1, 2}) + paletted).Records()
        << QStringList{"....", "...."};
}

void TestWmf::deviceBitmapsTakeTheTextAndBackgroundColours()
{
    QFETCH(QByteArray, transfer);
    QFETCH(QStringList, map);
    // The colours are set before the transfer is spliced in, because a monochrome bitmap takes
    // those in force when it is played.
    const QByteArray data = TWmfBuilder()
                                .Record(fSetTextColor, Colour(clBlue))
                                .Record(fSetBkColor, Colour(clYellow))
                                .Raw(transfer)
                                .Build(4, 2);
    TINTORA_COMPARE_MAP(Render(data, 4, 2), QPoint(0, 0), map, legend);
}

void TestWmf::devicePatternBrushTilesItsBitmap()
{
    // The bitmap's header, the old pointer to its rows, 18 unused bytes, then the rows.
    const QByteArray header = Words({0, 2, 2, 2, 1 | (1 << 8)});
    // Header, pointer and unused bytes take 10 + 4 + 18 = 32 bytes, so the rows are read from byte
    // 32 of the payload.
    const QByteArray data = TWmfBuilder()
                                .Record(fCreatePatternBrush, header + Ints({0}) + QByteArray(18, '\0')
                                                                 + QByteArray("\x40\x00\x80\x00", 4))
                                .Select(0)
                                .NoPen()
                                .Select(1)
                                .Rectangle(0, 0, 4, 2)
                                .Build(4, 2);
    // No colours are set, so the defaults apply: clear bits take black text and set bits white
    // background. The row 0x40 has bits 0, 1, which tile as black, white.
    TINTORA_COMPARE_MAP(Render(data, 4, 2), QPoint(0, 0), QStringList({"k.k.", ".k.k"}), legend);
}

void TestWmf::paletteIndexedBitmapTakesThePaletteColours()
{
    // A palette of red and blue; the bitmap's table names blue, then red.
    constexpr int kPaletteIndices = 1;
    // With palette usage the colour table holds 16-bit palette indices in place of colours. A dot
    // is table entry 0, which names palette entry 1, blue; a hash is entry 1, which names palette
    // entry 0, red.
    const TDib indexed = MonoDib({".#..", "##.."}, Words({1, 0}));
    // The palette takes slot 0, like any object, and is selected by its own record before the
    // transfer. Usage 1 in the transfer makes the table count as indices.
    const QByteArray data = TWmfBuilder()
                                .Record(fCreatePalette, Words({0x300, 2}) + Colour(clRed) + Colour(clBlue))
                                .Record(fSelectPalette, Words({0}))
                                .Record(fStretchDib, Ints({SRCCOPY_ROP}) + Words({kPaletteIndices, 2, 4, 0, 0, 2, 4, 0, 0})
                                                         + indexed.Packed())
                                .Build(4, 2);
    TINTORA_COMPARE_MAP(Render(data, 4, 2), QPoint(0, 0), QStringList({"brbb", "rrbb"}), legend);
}

void TestWmf::deletedSlotsAreReusedLowestFirst()
{
    // Slots: 0 red brush, 1 null pen, 2 blue brush; deleting 0 lets the lime brush take it.
    const QByteArray data = TWmfBuilder()
                                .Brush(0, clRed)
                                .NoPen()
                                .Select(1)
                                .Brush(0, clBlue)
                                .Record(fDeleteObject, Words({0}))
                                .Brush(0, clLime)
                                .Select(0)
                                .Rectangle(0, 0, 2, 1)
                                .Select(2)
                                .Rectangle(2, 0, 4, 1)
                                .Build(4, 1);
    // Lime on the left shows that the new brush took the freed slot 0, and blue on the right that
    // the deletion did not renumber slot 2.
    TINTORA_COMPARE_MAP(Render(data, 4, 1), QPoint(0, 0), QStringList({"ggbb"}), legend);
}

void TestWmf::unknownAndShortRecordsAreSkipped()
{
    // Three records that cannot be played stand before a good rectangle. The player has to step
    // over them by their record sizes, which are correct, and keep the red fill selected for the
    // last one.
    const QByteArray data = TWmfBuilder()
                                .RedFill()
                                .Record(0x0999, Words({1, 2, 3}))
                                .Record(fPolygon, Words({200, 1, 1}))  // claims more points than it holds
                                .Record(fRectangle, Words({1}))         // too short for its box
                                .Rectangle(1, 0, 3, 1)
                                .Build(4, 1);
    // Columns 1 and 2 come from the last rectangle; any mark elsewhere would come from a record
    // that should have been passed over.
    TINTORA_COMPARE_MAP(Render(data, 4, 1), QPoint(0, 0), QStringList({".rr."}), legend);
}

// Supplies main, which creates the application object and runs the slots. The moc output is
// included after it because the class is declared in this source file and its definition has to
// come first.
QTEST_MAIN(TestWmf)
#include "test_Wmf.moc"
