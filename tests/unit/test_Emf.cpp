// Enhanced metafiles built record by record, played onto small images and checked pixel
// by pixel. The reference device has 10 pixels to the millimetre and the frame is given in
// 0.01 mm, so that one logical unit is one pixel at the picture's own size.
#include "MetafileTestSupport.h"

#include <QRawFont>
#include <QtTest>
#include <cstring>

using namespace platform;
using namespace metafiletest;

namespace {

// Metafile records store a float as its 32-bit pattern, so the bits are copied out with memcpy,
// which avoids a conversion to integer, and written like any other 32-bit field: 1.0 becomes
// 0x3F800000.
QByteArray Floats(std::initializer_list<float> values)
{
    QByteArray bytes;
    for (float v : values) {
        quint32 bits;
        std::memcpy(&bits, &v, sizeof bits);
        bytes += Ints({bits});
    }
    return bytes;
}

// The bounding rectangle that many drawing records begin with. It is left at zero, so the expected
// pictures appear only if the player does not confine drawing to this box.
QByteArray Bounds()
{
    return Ints({0, 0, 0, 0});
}

// Record type numbers of the format. The enum is unscoped and based on int, so a name can be
// passed directly to Record; the order of the entries has no meaning.
enum : int {
    rMoveTo = 27,
    rSetWindowExt = 9,
    rSetViewportExt = 11,
    rSetMapMode = 17,
    rSetBkMode = 18,
    rSetTextAlign = 22,
    rAngleArc = 41,
    rSelectPalette = 48,
    rCreatePalette = 49,
    rFillRgn = 71,
    rFrameRgn = 72,
    rInvertRgn = 73,
    rPaintRgn = 74,
    rMaskBlt = 78,
    rPlgBlt = 79,
    rPolyDraw16 = 92,
    rAlphaBlend = 114,
    rSetStretchBltMode = 21,
    rSetTextColor = 24,
    rSetBkColor = 25,
    rIntersectClipRect = 30,
    rSaveDC = 33,
    rRestoreDC = 34,
    rSetWorldTransform = 35,
    rModifyWorldTransform = 36,
    rSelectObject = 37,
    rCreateBrush = 39,
    rDeleteObject = 40,
    rRectangle = 43,
    rLineTo = 54,
    rBeginPath = 59,
    rEndPath = 60,
    rCloseFigure = 61,
    rFillPath = 62,
    rSelectClipPath = 67,
    rComment = 70,
    rExtSelectClipRgn = 75,
    rBitBlt = 76,
    rStretchBlt = 77,
    rSetDiBitsToDevice = 80,
    rStretchDiBits = 81,
    rCreateFont = 82,
    rExtTextOutW = 84,
    rPolygon16 = 86,
    rPolyPolygon16 = 91,
    rExtCreatePen = 95,
};

// The high bit marks a predefined object instead of a slot in the file's own object table, so such
// an index can be selected without a create record. The constants are 64 bits wide because
// 0x80000000 does not fit a signed 32-bit int.
constexpr qint64 kStock = 0x80000000;
constexpr qint64 kBlackBrush = kStock | 4;
constexpr qint64 kNullPen = kStock | 8;
constexpr qint64 kPatCopy = 0x00F00021;
constexpr qint64 kSrcCopy = 0x00CC0020;

// Collects records in playing order and wraps them in a header and an end record when Build is
// called. The adding methods return the builder itself, so calls can be chained; Build and Records
// are const, so one builder can produce several files.
class TEmfBuilder {
public:
    TEmfBuilder &Record(int type, const QByteArray &payload = {})
    {
        // Records must be a multiple of four bytes long, and the size field counts the padding and
        // the eight bytes of type and size. A point-by-point figure with six points has a payload
        // of 50 bytes, padded to 52, and states a size of 60.
        QByteArray p = payload;
        while (p.size() % 4)
            p.append('\0');
        records_ += Ints({type, 8 + p.size()}) + p;
        ++count_;
        return *this;
    }
    // Takes finished records, padding and size fields included. The count is left alone because
    // the number of records in the bytes is not known here, so a player has to walk the records
    // and must not stop at the header's count.
    TEmfBuilder &Raw(const QByteArray &records)
    {
        records_ += records;
        return *this;
    }
    QByteArray Records() const { return records_; }
    TEmfBuilder &Select(qint64 index) { return Record(rSelectObject, Ints({index})); }
    TEmfBuilder &Rectangle(int left, int top, int right, int bottom)
    {
        return Record(rRectangle, Ints({left, top, right, bottom}));
    }
    // A red brush in slot 1 and no pen.
    TEmfBuilder &RedFill()
    {
        // Creating an object does not make it current, hence the select after it. The null pen
        // keeps outlines out of the picture, so the maps below show filled area alone.
        return Record(rCreateBrush, Ints({1, 0}) + Colour(clRed) + Ints({0})).Select(1).Select(kNullPen);
    }

    // frame in 0.01 mm; device in pixels and millimetres.
    QByteArray Build(QRect frame, QSize device = QSize(1000, 1000), QSize millimetres = QSize(100, 100)) const
    {
        // The end record: type 14, 20 bytes, no palette entries, and its own size repeated as the
        // last field.
        const QByteArray end = Ints({14, 20, 0, 16, 20});
        const qint64 total = 88 + records_.size() + end.size();
        // The header takes 88 bytes: fourteen 32-bit fields, two 16-bit ones and seven more 32-bit
        // ones. The signature therefore starts at byte 40 and the header's size at byte 4, which
        // the tests with damaged headers rely on. The record count adds the header and the end
        // record, and the 8 handles leave room for the slots 1 to 3 used below.
        return Ints({1, 88, 0, 0, 0, 0, frame.left(), frame.top(), frame.right(), frame.bottom(), 0x464D4520,
                     0x10000, total, count_ + 2})
               + Words({8, 0}) + Ints({0, 0, 0, device.width(), device.height(), millimetres.width(),
                                         millimetres.height()})
               + records_ + end;
    }
    // A picture of width x height pixels at its own size.
    QByteArray Build(int width, int height) const { return Build(QRect(QPoint(0, 0), QPoint(width * 10, height * 10))); }

private:
    QByteArray records_;
    qint64 count_ = 0;
};

// A font record for slot 1: height and width in logical units, escapement in tenths of a degree.
QByteArray FontRecord(const QString &face, int height, int width = 0, int escapement = 0)
{
    QByteArray name;
    for (const QChar c : face)
        name += Words({c.unicode()});
    // Escapement is written twice, the second time as the letters' own orientation, so that they
    // turn with the line; 400 is normal weight. The face field is 64 bytes of 16-bit characters:
    // "DejaVu Sans" takes 22 and zeros fill the rest. leftJustified pads but does not cut, so a
    // name must stay below 32 characters.
    return Ints({1, height, width, escapement, escapement, 400, 0, 0}) + name.leftJustified(64, '\0');
}

// Text at a point, its baseline there, without a box; advances in logical units when given.
QByteArray TextRecord(QPoint at, const QString &text, const QList<int> &advances = {})
{
    constexpr int kNoRect = 0x100;
    // Offsets count from the start of the record: 8 bytes of type and size, 16 of bounds, 4 of
    // mode, 8 of scales and 24 for the six fields here make 60. A box would move the string to 76.
    constexpr int kStringOffset = 60;
    QByteArray chars;
    for (const QChar c : text)
        chars += Words({c.unicode()});
    // The advances are 32-bit values and have to start on a multiple of four. "HHH" takes 6 bytes,
    // is filled up to 8, and its advances lie at 60 + 8 = 68.
    while (chars.size() % 4)
        chars.append('\0');
    QByteArray spacing;
    for (int advance : advances)
        spacing += Ints({advance});
    // Zero says that the record holds no advances, which leaves the spacing to the font.
    const int advancesOffset = advances.isEmpty() ? 0 : kStringOffset + int(chars.size());
    return Bounds() + Ints({1}) + Floats({1, 1})
           + Ints({at.x(), at.y(), text.size(), kStringOffset, kNoRect, advancesOffset}) + chars + spacing;
}

// Blue text in the given font on a picture of `size` logical units, played into `target`.
QImage RenderText(const QByteArray &font, const QByteArray &text, QSize size, QSize target)
{
    // Mode 1 keeps the text background transparent, so ink is letters alone, and alignment 24 puts
    // the reference point on the baseline. The font must be selected before the text record. When
    // the target differs from the picture's own size, the playing stretches the text.
    const QByteArray data = TEmfBuilder()
                                .Record(rCreateFont, font)
                                .Select(1)
                                .Record(rSetTextColor, Colour(clBlue))
                                .Record(rSetBkMode, Ints({1}))
                                .Record(rSetTextAlign, Ints({24}))
                                .Record(rExtTextOutW, text)
                                .Build(size.width(), size.height());
    return Render(data, target.width(), target.height());
}

// The ink's extent, pixel edges included.
QRectF InkBox(const QImage &image)
{
    // QRect::right() is the last column inside, while QRectF::right() is left plus width. For ink
    // in columns 10 to 12 the box returned ends at 13, which allows it to be mapped like a
    // continuous shape.
    const QRect ink = testsupport::InkBounds(image);
    return QRectF(ink.left(), ink.top(), ink.width(), ink.height());
}

// The widest run of empty positions between ink, every ink pixel projected onto the line
// through `origin` along `direction` (a unit vector).
double WidestGap(const QImage &image, QPointF origin, QPointF direction)
{
    // Pixels count by their centres and are rounded down to whole positions along the line. After
    // sorting, positions 4 and 9 leave a gap of 4 and neighbours a gap of 0; pixels on the same
    // position give -1, which the starting value of 0 absorbs. An image without ink also yields 0.
    QList<int> positions;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (testsupport::PixelAt(image, x, y) != clWhite)
                positions.append(int(std::floor(QPointF::dotProduct(QPointF(x + 0.5, y + 0.5) - origin, direction))));
    std::sort(positions.begin(), positions.end());
    int widest = 0;
    for (qsizetype i = 1; i < positions.size(); ++i)
        widest = std::max(widest, positions[i] - positions[i - 1] - 1);
    return widest;
}

QByteArray RegionData(const QList<QRect> &rects)
{
    // A header of 32 bytes: its size, the kind, the number of rectangles, their size in bytes and
    // a bounding box left at zero. Each rectangle adds 16 bytes.
    QByteArray data = Ints({32, 1, rects.size(), 16 * rects.size(), 0, 0, 0, 0});
    for (const QRect &r : rects)
        data += Ints({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    return data;
}

QByteArray ClipRegion(const QList<QRect> &rects, int mode)
{
    // The size of the region data comes first, then how it combines with the present clip: 5
    // replaces it and 4 subtracts from it.
    const QByteArray data = RegionData(rects);
    return Ints({data.size(), mode}) + data;
}

// Points as 16-bit pairs, each with its kind: move 6, line 2, Bézier 4, closing | 1.
QByteArray PolyDraw16(const QList<QPoint> &points, const QByteArray &types)
{
    // The kinds follow the points, one byte each, so there must be as many of them as points.
    // Record pads the odd bytes at the end.
    QByteArray data = Bounds() + Ints({points.size()});
    for (const QPoint &p : points)
        data += Words({p.x(), p.y()});
    return data + types;
}

// A transfer with a mask: the bitmap at its offset after the fixed fields, then the mask.
QByteArray MaskedTransfer(const QByteArray &placement, int fixedSize, const TDib &bitmap, const TDib &mask,
                          QPoint maskAt = QPoint(0, 0))
{
    // The offsets chain: bitmap header, bitmap rows, mask header, mask rows, counted from the
    // start of the record. fixedSize must therefore include the type and size fields: 128 for a
    // masked transfer and 140 for a parallelogram.
    const int info = fixedSize;
    const int bits = info + int(bitmap.Header.size());
    const int maskInfo = bits + int(bitmap.Rows.size());
    const int maskBits = maskInfo + int(mask.Header.size());
    // Without a mask both of its offsets are written as zero instead of pointing past the bitmap,
    // which is how the record says that there is none.
    const bool masked = !mask.Header.isEmpty();
    return placement
           + Ints({0, 0, info, bitmap.Header.size(), bits, bitmap.Rows.size(), maskAt.x(), maskAt.y(), 0,
                   masked ? maskInfo : 0, mask.Header.size(), masked ? maskBits : 0, mask.Rows.size()})
           + bitmap.Packed() + mask.Packed();
}

} // namespace

class TestEmf : public QObject {
    Q_OBJECT
private slots:
    void sizeComesFromTheFrame_data();
    void sizeComesFromTheFrame();
    void damagedHeadersAreRefused_data();
    void damagedHeadersAreRefused();
    void recordsDrawWhereTheyShould_data();
    void recordsDrawWhereTheyShould();
    void damagedRecordsPlayWithinTheFile_data();
    void damagedRecordsPlayWithinTheFile();
    void textAdvancesPlaceEachCharacter();
    void stretchedTextLiesOnItsMappedBox_data();
    void stretchedTextLiesOnItsMappedBox();
    void fontWidthWidensTheLetters();
    void geometricPenWidthScalesWithThePicture();
    void angleArcJoinsThePositionToItsArc();
    void angleArcOfNoRadiusIsALineToItsCentre();
    void regionFrameLiesInsideItsEdge();
    void alphaBlendMixesWithWhatIsThere_data();
    void alphaBlendMixesWithWhatIsThere();
    void glyphIndicesDrawOnlyInTheirOwnFont();
    void stretchModeDecidesHowBitmapsShrink_data();
    void stretchModeDecidesHowBitmapsShrink();
};

void TestEmf::sizeComesFromTheFrame_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QSize>("device");
    QTest::addColumn<QSize>("millimetres");
    QTest::addColumn<QSize>("pixels");
    // The rectangles are made from two corner points because right() and bottom() then return the
    // numbers given; from a width of 1000, right() would be 999. Here 1000 hundredths are 10 mm,
    // at 10 pixels each 100 pixels.
    QTest::newRow("10 pixels a millimetre") << QRect(QPoint(0, 0), QPoint(1000, 500)) << QSize(1000, 1000)
                                            << QSize(100, 100) << QSize(100, 50);
    // The frame does not start at zero, so its size must come from differences: 25.4 by 12.7 mm at
    // 3.2 pixels a millimetre are 81.28 and 40.64, rounded to 81 and 41.
    QTest::newRow("a screen of 1024 x 768 on 320 x 240 mm")
        << QRect(QPoint(500, 500), QPoint(3040, 1770)) << QSize(1024, 768) << QSize(320, 240) << QSize(81, 41);
}

void TestEmf::sizeComesFromTheFrame()
{
    QFETCH(QRect, frame);
    QFETCH(QSize, device);
    QFETCH(QSize, millimetres);
    QFETCH(QSize, pixels);
    const TMetafile metafile = TMetafile::FromData(TEmfBuilder().Build(frame, device, millimetres));
    QVERIFY(metafile.Enhanced());
    QCOMPARE(QSize(metafile.Width(), metafile.Height()), pixels);
}

void TestEmf::damagedHeadersAreRefused_data()
{
    QTest::addColumn<QByteArray>("data");
    const QByteArray good = TEmfBuilder().Build(10, 10);
    QTest::newRow("cut inside the header") << good.left(60);
    QByteArray signature = good;
    // The second byte of the four-byte signature at 40 to 43.
    signature[41] = 'X';
    QTest::newRow("wrong signature") << signature;
    QByteArray small = good;
    // Fields are little-endian, so this byte replaces the low part of 88 and makes the header
    // claim 40 bytes, too few for the fields it must hold.
    small[4] = 40;
    QTest::newRow("header size too small") << small;
    QByteArray large = good;
    // Adds 65536 to the header size, which becomes 65624 and lies far beyond the end of the data.
    large[6] = 1;
    QTest::newRow("header larger than the file") << large;
    // The device's pixels and millimetres give the scale of the picture, and a zero in either
    // leaves no usable one; loading has to refuse it before dividing.
    QTest::newRow("no reference device") << TEmfBuilder().Build(QRect(0, 0, 100, 100), QSize(0, 768));
    QTest::newRow("no millimetres") << TEmfBuilder().Build(QRect(0, 0, 100, 100), QSize(1024, 768), QSize(320, 0));
    // Left and right are both 50, so the picture would have no width although its height is
    // positive.
    QTest::newRow("empty frame") << TEmfBuilder().Build(QRect(QPoint(50, 50), QPoint(50, 90)));
}

void TestEmf::damagedHeadersAreRefused()
{
    QFETCH(QByteArray, data);
    QCOMPARE(LoadError(data), QStringLiteral("Metafile is not valid"));
}

void TestEmf::recordsDrawWhereTheyShould_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");

    // Works on a copy of the builder and appends a rectangle over the whole 8 by 2 picture. With a
    // clip set before it, the red that remains is the shape of the clip.
    const auto fill = [](const TEmfBuilder &b) { return TEmfBuilder(b).Rectangle(0, 0, 8, 2).Records(); };
    // A map string has one letter for each pixel of its row. The right and bottom edges are not
    // filled: 2 to 6 colours columns 2 to 5.
    QTest::newRow("rectangle") << TEmfBuilder().RedFill().Rectangle(2, 0, 6, 1).Records() << "..rrrr.."
                               << "........";
    QTest::newRow("stock brush") << TEmfBuilder().Select(kBlackBrush).Select(kNullPen).Rectangle(1, 1, 3, 2).Records()
                                 << "........" << ".kk.....";
    // The matrix doubles and then moves one to the right: x from 0 to 2 becomes 1 to 5, and y from
    // 0 to 1 becomes 0 to 2.
    QTest::newRow("world transform")
        << TEmfBuilder().Record(rSetWorldTransform, Floats({2, 0, 0, 2, 1, 0})).RedFill().Rectangle(0, 0, 2, 1).Records()
        << ".rrrr..." << ".rrrr...";
    // Mode 2 applies the new matrix before the one already set. The move by one comes first and is
    // doubled with the rest, so 0 to 1 lands on 2 to 4; in the opposite order it would be 1 to 3.
    QTest::newRow("world transform, left multiplied")
        << TEmfBuilder()
               .Record(rSetWorldTransform, Floats({2, 0, 0, 2, 0, 0}))
               .Record(rModifyWorldTransform, Floats({1, 0, 0, 1, 1, 0}) + Ints({2}))
               .RedFill()
               .Rectangle(0, 0, 1, 1)
               .Records()
        << "..rr...." << "..rr....";
    // Ten window units go onto five viewport units, which halves coordinates: x from 4 to 12
    // becomes 2 to 6, and y from 0 to 4 becomes 0 to 2.
    QTest::newRow("anisotropic mapping")
        << TEmfBuilder()
               .Record(rSetMapMode, Ints({8}))
               .Record(rSetWindowExt, Ints({10, 10}))
               .Record(rSetViewportExt, Ints({5, 5}))
               .RedFill()
               .Rectangle(4, 0, 12, 4)
               .Records()
        << "..rrrr.." << "..rrrr..";
    // At ten pixels a millimetre one unit is one pixel, but y grows upwards, so the lower row of
    // the picture is reached with -1 to -2.
    QTest::newRow("0.1 mm counts upwards")
        << TEmfBuilder().Record(rSetMapMode, Ints({2})).RedFill().Rectangle(3, -1, 5, -2).Records() << "........"
        << "...rr...";
    QTest::newRow("filled path") << TEmfBuilder()
                                        .RedFill()
                                        .Record(rBeginPath)
                                        .Record(rMoveTo, Ints({1, 0}))
                                        .Record(rLineTo, Ints({5, 0}))
                                        .Record(rLineTo, Ints({5, 2}))
                                        .Record(rLineTo, Ints({1, 2}))
                                        .Record(rCloseFigure)
                                        .Record(rEndPath)
                                        .Record(rFillPath, Bounds())
                                        .Records()
                                 << ".rrrr..." << ".rrrr...";
    // Between the begin and end of a path a rectangle adds its outline and paints nothing. The
    // path has to be ended before it can become the clip.
    QTest::newRow("clip path") << fill(TEmfBuilder()
                                           .Record(rBeginPath)
                                           .Rectangle(0, 0, 3, 2)
                                           .Record(rEndPath)
                                           .Record(rSelectClipPath, Ints({5}))
                                           .RedFill())
                               << "rrr....." << "rrr.....";
    // The path is 2,000,000,000 units high, close to the 32-bit limit of 2,147,483,647, so
    // arithmetic on it must not overflow and lose the part of the clip that lies in the picture.
    QTest::newRow("clip path far beyond the picture")
        << fill(TEmfBuilder()
                    .Record(rBeginPath)
                    .Rectangle(-1000000000, -1000000000, 4, 1000000000)
                    .Record(rEndPath)
                    .Record(rSelectClipPath, Ints({5}))
                    .RedFill())
        << "rrrr...." << "rrrr....";
    QTest::newRow("clip region") << fill(TEmfBuilder().Record(rExtSelectClipRgn, ClipRegion({QRect(4, 0, 4, 2)}, 5)).RedFill())
                                 << "....rrrr" << "....rrrr";
    // The second region is taken out of the first, which leaves a hole at columns 2 and 3 of the
    // top row; beyond column 5 nothing was in the clip to begin with.
    QTest::newRow("clip regions combined")
        << fill(TEmfBuilder()
                    .Record(rExtSelectClipRgn, ClipRegion({QRect(0, 0, 6, 2)}, 5))
                    .Record(rExtSelectClipRgn, ClipRegion({QRect(2, 0, 2, 1)}, 4))
                    .RedFill())
        << "rr..rr.." << "rrrrrr..";
    // A region size of zero with the replacing mode means no region at all: the clip is dropped
    // and not made empty.
    QTest::newRow("clip region removed")
        << fill(TEmfBuilder()
                    .Record(rExtSelectClipRgn, ClipRegion({QRect(4, 0, 4, 2)}, 5))
                    .Record(rExtSelectClipRgn, Ints({0, 5}))
                    .RedFill())
        << "rrrrrrrr" << "rrrrrrrr";
    // -1 goes back to the most recent saved state. The brush is chosen after that, since restoring
    // would also bring back the earlier brush and pen.
    QTest::newRow("clip restored") << fill(TEmfBuilder()
                                               .Record(rSaveDC)
                                               .Record(rIntersectClipRect, Ints({0, 0, 2, 2}))
                                               .Record(rRestoreDC, Ints({-1}))
                                               .RedFill())
                                   << "rrrrrrrr" << "rrrrrrrr";
    QTest::newRow("16-bit polygon") << TEmfBuilder().RedFill().Record(rPolygon16, Bounds() + Ints({4}) + Words({1, 0, 3, 0, 3, 2, 1, 2})).Records()
                                    << ".rr....." << ".rr.....";
    // The totals come first, 2 polygons with 8 points, then 4 points for each. The inner one lies
    // within the outer, and alternate filling leaves its area at columns 2 and 3 empty.
    QTest::newRow("16-bit polygons with a hole")
        << TEmfBuilder()
               .RedFill()
               .Record(rPolyPolygon16, Bounds() + Ints({2, 8, 4, 4}) + Words({0, 0, 6, 0, 6, 2, 0, 2, 2, 0, 4, 0, 4, 1, 2, 1}))
               .Records()
        << "rr..rr.." << "rrrrrr..";
    // This operation uses the current brush and needs no bitmap, so the offsets and sizes of the
    // source are zero and must not be taken for missing data.
    QTest::newRow("brush transfer")
        << TEmfBuilder()
               .RedFill()
               .Record(rBitBlt, Bounds() + Ints({2, 0, 3, 2, kPatCopy, 0, 0}) + Floats({1, 0, 0, 1, 0, 0}) + Ints({0, 0, 0, 0, 0, 0}))
               .Records()
        << "..rrr..." << "..rrr...";
    const auto [info, bits] = Dib({{clRed, clLime}, {clBlue, clYellow}});
    // The bitmap follows 80 fixed bytes: 8 of type and size, 16 of bounds and 14 fields of 4. Two
    // source columns cover four, so a pixel becomes two columns wide, while the height stays as it
    // is.
    QTest::newRow("stretched bitmap")
        << TEmfBuilder()
               .Record(rStretchDiBits, Bounds() + Ints({2, 0, 0, 0, 2, 2, 80, info.size(), 80 + info.size(), bits.size(), 0,
                                                        kSrcCopy, 4, 2})
                                           + info + bits)
               .Records()
        << "..rrgg.." << "..bbyy..";
    const QByteArray identity = Floats({1, 0, 0, 1, 0, 0});
    QTest::newRow("bitmap block transfer")
        << TEmfBuilder()
               .Record(rBitBlt, Bounds() + Ints({2, 0, 2, 2, kSrcCopy, 0, 0}) + identity
                                    + Ints({0, 0, 100, info.size(), 100 + info.size(), bits.size()}) + info + bits)
               .Records()
        << "..rg...." << "..by....";
    // The same layout as the plain block transfer with the source's width and height added at the
    // end, so the bitmap starts at 108 instead of 100.
    QTest::newRow("stretched block transfer")
        << TEmfBuilder()
               .Record(rStretchBlt, Bounds() + Ints({2, 0, 4, 2, kSrcCopy, 0, 0}) + identity
                                        + Ints({0, 0, 108, info.size(), 108 + info.size(), bits.size(), 2, 2}) + info
                                        + bits)
               .Records()
        << "..rrgg.." << "..bbyy..";
    // Thirteen fields put the bitmap at 76. There is no target size in the record: the last two
    // fields are the first row and the number of rows, and a pixel of the bitmap stays a pixel.
    QTest::newRow("bitmap set to the device")
        << TEmfBuilder()
               .Record(rSetDiBitsToDevice, Bounds() + Ints({2, 0, 0, 0, 2, 2, 76, info.size(), 76 + info.size(),
                                                            bits.size(), 0, 0, 2})
                                               + info + bits)
               .Records()
        << "..rg...." << "..by....";
    // A move to (1, 0), then a curve whose three points lie on the same height and so make a
    // straight edge to (5, 0), a line to (5, 2), and a line to (1, 2) that also closes the figure.
    QTest::newRow("point-by-point figure, filled as a path")
        << TEmfBuilder()
               .RedFill()
               .Record(rBeginPath)
               .Record(rPolyDraw16, PolyDraw16({{1, 0}, {2, 0}, {4, 0}, {5, 0}, {5, 2}, {1, 2}},
                                               QByteArray("\x06\x04\x04\x04\x02\x03", 6)))
               .Record(rEndPath)
               .Record(rFillPath, Bounds())
               .Records()
        << ".rrrr..." << ".rrrr...";
    // The third kind, 9, is neither move, line nor curve. The whole figure is dropped, so the two
    // valid points before it leave nothing behind to be filled.
    QTest::newRow("point-by-point figure with a kind it does not know draws nothing")
        << TEmfBuilder()
               .RedFill()
               .Record(rBeginPath)
               .Record(rPolyDraw16, PolyDraw16({{1, 0}, {5, 0}, {5, 2}, {1, 2}}, QByteArray("\x06\x02\x09\x03", 4)))
               .Record(rEndPath)
               .Record(rFillPath, Bounds())
               .Records()
        << "........" << "........";
    const QByteArray twoRects = RegionData({QRect(0, 0, 2, 2), QRect(4, 0, 2, 1)});
    // The record names slot 2 itself while the red brush in slot 1 stays selected; red here would
    // mean that the current brush had been used.
    QTest::newRow("region filled with its own brush")
        << TEmfBuilder()
               .RedFill()
               .Record(rCreateBrush, Ints({2, 0}) + Colour(clBlue) + Ints({0}))
               .Record(rFillRgn, Bounds() + Ints({twoRects.size(), 2}) + twoRects)
               .Records()
        << "bb..bb.." << "bb......";
    QTest::newRow("region painted with the current brush")
        << TEmfBuilder().RedFill().Record(rPaintRgn, Bounds() + Ints({twoRects.size()}) + twoRects).Records()
        << "rr..rr.." << "rr......";
    // Inverting acts on each colour channel, so red (255, 0, 0) turns into cyan (0, 255, 255)
    // within the two rectangles and stays red elsewhere.
    QTest::newRow("region inverted")
        << fill(TEmfBuilder().RedFill()) + TEmfBuilder().Record(rInvertRgn, Bounds() + Ints({twoRects.size()}) + twoRects).Records()
        << "ccrrccrr" << "ccrrrrrr";
    // Three target corners are given, upper left (2, 0), upper right (6, 0) and lower left (2, 2),
    // and the fourth follows from them. The four numbers after them are the source rectangle.
    QTest::newRow("bitmap onto a parallelogram")
        << TEmfBuilder()
               .Record(rPlgBlt, MaskedTransfer(Bounds() + Ints({2, 0, 6, 0, 2, 2, 0, 0, 2, 2}) + identity, 140, {info, bits}, {}))
               .Records()
        << "..rrgg.." << "..bbyy..";
    // The upper left corner is now to the right of the upper right one, so the columns run
    // backwards and lime comes before red.
    QTest::newRow("bitmap onto a mirrored parallelogram")
        << TEmfBuilder()
               .Record(rPlgBlt, MaskedTransfer(Bounds() + Ints({6, 0, 2, 0, 6, 2, 0, 0, 2, 2}) + identity, 140, {info, bits}, {}))
               .Records()
        << "..ggrr.." << "..yybb..";
    const TDib diagonal = MonoDib({"#.", ".#"}, BlackAndWhite());
    // The mask is set on its diagonal, which lets red at the upper left and yellow at the lower
    // right through; the other two pixels keep the white already there.
    QTest::newRow("masked transfer keeps what the mask clears")
        << TEmfBuilder()
               .Record(rMaskBlt, MaskedTransfer(Bounds() + Ints({2, 0, 2, 2, 0xAACC0020, 0, 0}) + identity, 128, {info, bits},
                                                diagonal))
               .Records()
        << "..r....." << "...y....";
    QTest::newRow("masked parallelogram")
        << TEmfBuilder()
               .Record(rPlgBlt, MaskedTransfer(Bounds() + Ints({2, 0, 4, 0, 2, 2, 0, 0, 2, 2}) + identity, 140, {info, bits},
                                               diagonal))
               .Records()
        << "..r....." << "...y....";
    // A palette of red and blue; the bitmap's table names blue, then red.
    const TDib indexed = MonoDib({".#..", "##.."}, Words({1, 0}));
    // The 1 after the bitmap's sizes says that its table holds palette indices instead of colours.
    // A clear bit goes to table entry 0, from there to palette entry 1 and so to blue; a set bit
    // ends at red. The palette must be selected before the bitmap is drawn.
    QTest::newRow("palette-indexed bitmap")
        << TEmfBuilder()
               .Record(rCreatePalette, Ints({3}) + Words({0x300, 2}) + Colour(clRed) + Colour(clBlue))
               .Record(rSelectPalette, Ints({3}))
               .Record(rStretchDiBits, Bounds() + Ints({2, 0, 0, 0, 4, 2, 80, indexed.Header.size(), 80 + indexed.Header.size(),
                                                        indexed.Rows.size(), 1, kSrcCopy, 4, 2})
                                           + indexed.Packed())
               .Records()
        << "..brbb.." << "..rrbb..";
    QTest::newRow("comments are skipped")
        << TEmfBuilder().Record(rComment, Ints({8}) + QByteArray("EMF+\x01\x40\x00\x00", 8)).RedFill().Rectangle(0, 1, 2, 2).Records()
        << "........" << "rr......";
    // The brush is deleted while still selected, and a new one then takes its slot. Selecting slot
    // 1 again has to find the blue brush and not a remembered red one.
    QTest::newRow("slot reused after deletion")
        << TEmfBuilder()
               .RedFill()
               .Record(rDeleteObject, Ints({1}))
               .Record(rCreateBrush, Ints({1, 0}) + Colour(clBlue) + Ints({0}))
               .Select(1)
               .Rectangle(0, 0, 2, 1)
               .Records()
        << "bb......" << "........";
    // An unknown type is passed over by its stated size, and a rectangle with one of its four
    // numbers draws nothing. Neither ends the playing: the last rectangle still appears.
    QTest::newRow("unknown and short records")
        << TEmfBuilder().RedFill().Record(200, Ints({1, 2})).Record(rRectangle, Ints({1})).Rectangle(6, 1, 8, 2).Records()
        << "........" << "......rr";
}

void TestEmf::recordsDrawWhereTheyShould()
{
    QFETCH(QByteArray, records);
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    const QImage image = Render(TEmfBuilder().Raw(records).Build(8, 2), 8, 2);
    TINTORA_COMPARE_MAP(image, QPoint(0, 0), QStringList({top, bottom}), legend);
}

void TestEmf::damagedRecordsPlayWithinTheFile_data()
{
    // Uses the same rows, so a drawing case added to that table is also played with damaged bytes,
    // without further work here.
    recordsDrawWhereTheyShould_data();
}

void TestEmf::damagedRecordsPlayWithinTheFile()
{
    // Every byte of the records set to none and to all bits in turn: each copy plays what
    // it can, reading nothing outside the file (a sanitizer build sees any such read).
    QFETCH(QByteArray, records);
    // The size fields of records are hit as well: the brush record's 24 can become 0, so playing
    // must also come to an end when a record claims no length.
    for (qsizetype i = 0; i < records.size(); ++i)
        for (const char value : {'\0', '\xFF'}) {
            // A fresh copy for each value keeps the damage to a single byte. The header is built
            // afterwards and stays valid, which is why the image must still have its full size.
            QByteArray damaged = records;
            damaged[i] = value;
            const QImage image = Render(TEmfBuilder().Raw(damaged).Build(8, 2), 8, 2);
            QCOMPARE(image.size(), QSize(8, 2));
        }
}

void TestEmf::textAdvancesPlaceEachCharacter()
{
    // The length is stated because the literal contains zero bytes, at which a plain C string
    // would end after the A.
    QByteArray face = QByteArray("A\0r\0i\0a\0l\0", 10).leftJustified(64, '\0');
    const QByteArray font = Ints({1, -14, 0, 0, 0, 400, 0, 0}) + face;
    // Without a rectangle the string lies at 60 and the advances at 64.
    constexpr int kNoRect = 0x100;
    // Two characters of two bytes fill the four bytes from 60 to 63, so the advances follow
    // without padding.
    const QByteArray text = Bounds() + Ints({1}) + Floats({1, 1}) + Ints({10, 30, 2, 60, kNoRect, 64})
                            + Words({'I', 'I'}) + Ints({30, 30});
    const QImage image = RenderText(font, text, QSize(60, 40), QSize(60, 40));
    // Ink in two narrow columns, 30 pixels apart.
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (testsupport::CountColour(image, clBlue, QRect(x, 0, 1, 40)) > 0)
            columns.append(x);
    QVERIFY(!columns.isEmpty());
    // The first letter starts at x = 10 and the second 30 further on, at 40. A few columns are
    // allowed for the space before the stem. Spaced by the font itself, both would stand close
    // together on the left.
    QVERIFY2(columns.first() >= 10 && columns.first() < 15, qPrintable(QString::number(columns.first())));
    QVERIFY2(columns.last() >= 40 && columns.last() < 45, qPrintable(QString::number(columns.last())));
    QCOMPARE(testsupport::CountColour(image, clBlue, QRect(20, 0, 15, 40)), 0);
}

void TestEmf::stretchedTextLiesOnItsMappedBox_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("spaced");
    QTest::addColumn<int>("degrees");
    QTest::addColumn<QSize>("ratio");
    const struct {
        const char *Face;
        int Height;  // negative: the letters' height, positive: the cell's
    } fonts[] = {{"DejaVu Sans", -16}, {"Liberation Serif", -24}, {"DejaVu Sans Mono", 22}};
    // Three fonts, two spacings, four angles and three ratios make 72 rows. The unequal ratios
    // combined with turned text are the hard part, since the stretch then no longer runs along the
    // letters.
    for (const auto &font : fonts)
        for (const bool spaced : {false, true})
            for (const int degrees : {0, 30, 90, 270})
                for (const QSize ratio : {QSize(1, 1), QSize(2, 1), QSize(1, 2)})
                    QTest::addRow("%s %d%s, %d degrees, %d:%d", font.Face, font.Height, spaced ? " spaced" : "", degrees,
                                  ratio.width(), ratio.height())
                        << QString::fromLatin1(font.Face) << font.Height << spaced << degrees << ratio;
}

void TestEmf::stretchedTextLiesOnItsMappedBox()
{
    QFETCH(QString, face);
    QFETCH(int, height);
    QFETCH(bool, spaced);
    QFETCH(int, degrees);
    QFETCH(QSize, ratio);
    // "H" inks its whole cell width at both ends, so a turned line's box corners are ink.
    const QString text = QStringLiteral("HHH");
    // The advance is the font's height without its sign, 16 for a height of -16, so that given
    // spacing can be told from the font's own.
    const QList<int> advances = spaced ? QList<int>(text.size(), std::abs(height)) : QList<int>();
    const QSize picture(160, 160);
    // In the middle, so that the line stays inside at all four angles: three advances of at most
    // 24 reach 72 units, less than the 80 to the nearest edge.
    const QPoint at(80, 80);
    const QByteArray record = TextRecord(at, text, advances);

    // The line as it lies unturned at the picture's own size, about its reference point.
    const QImage plain = RenderText(FontRecord(face, height), record, picture, picture);
    // Moved so that the reference point becomes the origin, which is the point the text turns
    // about; the mapping below moves it back after turning.
    const QRectF line = InkBox(plain).translated(-at);
    QVERIFY(!line.isEmpty());
    const double plainGap = WidestGap(plain, at, QPointF(1, 0));

    // Turned counter-clockwise about the reference point, then stretched with the picture.
    const QTransform mapping = QTransform().rotate(-degrees) * QTransform::fromTranslate(at.x(), at.y())
                               * QTransform::fromScale(ratio.width(), ratio.height());
    // The font takes tenths of a degree. The mapping turns by the negative angle because
    // QTransform turns clockwise when y grows downwards, and its factors apply from left to right:
    // turn, move, then stretch.
    const QImage image = RenderText(FontRecord(face, height, 0, degrees * 10), record, picture,
                                    QSize(picture.width() * ratio.width(), picture.height() * ratio.height()));
    // The four corners are mapped first and boxed afterwards. For a line turned by 30 degrees this
    // gives the extent of the slanted shape, which is what the ink's box measures.
    const QRectF expected = mapping.map(QPolygonF(line)).boundingRect();
    const QRectF ink = InkBox(image);
    const auto report = [&] {
        return qPrintable(QStringLiteral("ink %1,%2 %3x%4, mapped line %5,%6 %7x%8; image in %9")
                              .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                              .arg(expected.x(), 0, 'f', 1).arg(expected.y(), 0, 'f', 1)
                              .arg(expected.width(), 0, 'f', 1).arg(expected.height(), 0, 'f', 1)
                              .arg(testsupport::SaveForInspection(image, QStringLiteral("stretched_text"))));
    };
    // Edges may shift by rounding and by fitting glyphs to pixels, so up to two pixels are
    // accepted on a side.
    constexpr double kReach = 2;
    QVERIFY2(std::abs(ink.left() - expected.left()) <= kReach && std::abs(ink.right() - expected.right()) <= kReach
                 && std::abs(ink.top() - expected.top()) <= kReach
                 && std::abs(ink.bottom() - expected.bottom()) <= kReach,
             report());

    // The gaps between letters grow only as far as the baseline stretches.
    const QPointF along = mapping.map(QLineF(0, 0, 1, 0)).unitVector().p2() - mapping.map(QPointF(0, 0));
    // How far one unit of the baseline reaches after mapping. At a ratio of 2:1 it is 2 for a
    // level line, 1 for one turned by 90 degrees, and the root of 3.25, about 1.8, at 30 degrees.
    const double stretch = mapping.map(QLineF(0, 0, 1, 0)).length();
    const double gap = WidestGap(image, mapping.map(QPointF(0, 0)), along);
    // The box alone would accept letters that are moved apart but not widened, since its ends
    // could still match. Such letters leave gaps larger than the stretched originals, which is
    // what fails here.
    QVERIFY2(gap <= plainGap * stretch + kReach,
             qPrintable(QStringLiteral("gap %1 against %2 x %3").arg(gap).arg(plainGap).arg(stretch)));
}

void TestEmf::fontWidthWidensTheLetters()
{
    // A width field twice another makes the letters twice as wide and no taller.
    const QByteArray record = TextRecord(QPoint(10, 40), QStringLiteral("HH"));
    // Both renderings share the text record and the height, so the width field, 8 against 16, is
    // the one difference.
    const QRectF narrow = InkBox(RenderText(FontRecord(QStringLiteral("DejaVu Sans"), -20, 8), record, QSize(100, 60),
                                            QSize(100, 60)));
    const QRectF wide = InkBox(RenderText(FontRecord(QStringLiteral("DejaVu Sans"), -20, 16), record, QSize(100, 60),
                                          QSize(100, 60)));
    // The ink also includes the space between the letters, which has to double too; two pixels
    // allow for rounding of the edges.
    QVERIFY2(std::abs(wide.width() - 2 * narrow.width()) <= 2,
             qPrintable(QStringLiteral("%1 against %2").arg(wide.width()).arg(narrow.width())));
    QCOMPARE(wide.height(), narrow.height());
}

void TestEmf::geometricPenWidthScalesWithThePicture()
{
    constexpr qint64 kGeometric = 0x00010000;
    // The fields after the slot are four zeros for an absent pattern bitmap, then style, width and
    // brush kind; the colour follows, then the hatch and an empty list of dash lengths.
    const QByteArray data = TEmfBuilder()
                                .Record(rExtCreatePen, Ints({1, 0, 0, 0, 0, kGeometric | 0x200, 2, 0}) + Colour(clBlue)
                                                           + Ints({0, 0}))
                                .Select(1)
                                .Record(rMoveTo, Ints({0, 5}))
                                .Record(rLineTo, Ints({10, 5}))
                                .Build(10, 10);
    // Drawn three times its size, the two-unit pen is six pixels wide.
    const QImage image = Render(data, 30, 30);
    // The line at y = 5 is centred on 15 after enlarging, so six pixels cover rows 12 to 17. The
    // column is taken halfway along the line, away from its ends.
    QCOMPARE(testsupport::CountColour(image, clBlue, QRect(15, 0, 1, 30)), 6);
    QCOMPARE(testsupport::PixelAt(image, 15, 12), clBlue);
    QCOMPARE(testsupport::PixelAt(image, 15, 17), clBlue);
}

void TestEmf::stretchModeDecidesHowBitmapsShrink_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<TColor>>("allowed");
    const TColor magenta = RGB(255, 0, 255);
    // Shrinking merges red (255, 0, 0) with blue (0, 0, 255). Combined by and they have no bit in
    // common and give black; combined by or they give magenta.
    QTest::newRow("black on white ands the colours") << 1 << QList<TColor>{clBlack};
    QTest::newRow("white on black ors them") << 2 << QList<TColor>{magenta};
    // One source pixel is kept and the others are dropped. Either colour is accepted, because
    // which column survives is not laid down here.
    QTest::newRow("colour on colour keeps one pixel") << 3 << QList<TColor>{clRed, clBlue};
    // The mean of 255 and 0 is 127.5, so rounding up and rounding down are both accepted.
    QTest::newRow("halftone averages") << 4 << QList<TColor>{RGB(128, 0, 128), RGB(127, 0, 127)};
}

void TestEmf::stretchModeDecidesHowBitmapsShrink()
{
    QFETCH(int, mode);
    QFETCH(QList<TColor>, allowed);
    // Red and blue columns, two by two pixels of the bitmap to each pixel of the picture.
    const auto [info, bits] = Dib({{clRed, clBlue, clRed, clBlue}, {clRed, clBlue, clRed, clBlue}});
    // The mode must be set before the transfer, since it affects the bitmaps drawn after it. The
    // source is 4 by 2 and the target 2 by 1, so a target pixel covers two red and two blue ones.
    const QByteArray data =
        TEmfBuilder()
            .Record(rSetStretchBltMode, Ints({mode}))
            .Record(rStretchDiBits, Bounds() + Ints({0, 0, 0, 0, 4, 2, 80, info.size(), 80 + info.size(), bits.size(), 0,
                                                     kSrcCopy, 2, 1})
                                        + info + bits)
            .Build(2, 1);
    const QImage image = Render(data, 2, 1);
    for (int x = 0; x < 2; ++x)
        QVERIFY2(allowed.contains(testsupport::PixelAt(image, x, 0)),
                 qPrintable(QStringLiteral("%1").arg(testsupport::PixelAt(image, x, 0), 6, 16, QLatin1Char('0'))));
}

void TestEmf::angleArcJoinsThePositionToItsArc()
{
    // From the centre to 3 o'clock, a quarter turn counter-clockwise to 12, and closed:
    // the upper right quarter of the circle.
    const QByteArray data = TEmfBuilder()
                                .RedFill()
                                .Record(rBeginPath)
                                .Record(rMoveTo, Ints({10, 10}))
                                .Record(rAngleArc, Ints({10, 10, 8}) + Floats({0, 90}))
                                .Record(rCloseFigure)
                                .Record(rEndPath)
                                .Record(rFillPath, Bounds())
                                .Build(20, 20);
    const QImage image = Render(data, 20, 20);
    // Measured from pixel centres, (14, 6) lies 5.7 from the arc's centre, inside the radius of 8,
    // while (17, 3) further down lies 9.9 away. The two white points before it are in the
    // neighbouring quarters and would be red if the arc turned the wrong way or too far.
    QCOMPARE(testsupport::PixelAt(image, 14, 6), clRed);
    QCOMPARE(testsupport::PixelAt(image, 11, 3), clRed);
    QCOMPARE(testsupport::PixelAt(image, 6, 6), clWhite);
    QCOMPARE(testsupport::PixelAt(image, 14, 14), clWhite);
    QCOMPARE(testsupport::PixelAt(image, 17, 3), clWhite);  // outside the arc
}

void TestEmf::angleArcOfNoRadiusIsALineToItsCentre()
{
    // Down to the centre and up again: a triangle pointing down.
    const QByteArray data = TEmfBuilder()
                                .RedFill()
                                .Record(rBeginPath)
                                .Record(rMoveTo, Ints({2, 2}))
                                .Record(rAngleArc, Ints({10, 10, 0}) + Floats({0, 90}))
                                .Record(rLineTo, Ints({18, 2}))
                                .Record(rCloseFigure)
                                .Record(rEndPath)
                                .Record(rFillPath, Bounds())
                                .Build(20, 20);
    const QImage image = Render(data, 20, 20);
    // The corners are (2, 2), (10, 10) and (18, 2). At a height of 5 the triangle runs from 5 to
    // 15 and contains x = 10; at 8 it runs from 8 to 12 and leaves out x = 3. Ignoring the arc
    // would leave a flat line with nothing to fill.
    QCOMPARE(testsupport::PixelAt(image, 10, 5), clRed);
    QCOMPARE(testsupport::PixelAt(image, 10, 13), clWhite);
    QCOMPARE(testsupport::PixelAt(image, 3, 8), clWhite);
}

void TestEmf::regionFrameLiesInsideItsEdge()
{
    // Two units across and one down, inside a region of two rectangles side by side.
    const QByteArray region = RegionData({QRect(0, 0, 5, 4), QRect(5, 0, 5, 4)});
    // The two rectangles touch at x = 5 and count as one region of 10 by 4, so no frame appears
    // along the seam. Two columns from each side and one row from top and bottom leave columns 2
    // to 7 of the middle rows white.
    const QByteArray data =
        TEmfBuilder().Record(rFrameRgn, Bounds() + Ints({region.size(), kBlackBrush, 2, 1}) + region).Build(12, 4);
    TINTORA_COMPARE_MAP(Render(data, 12, 4), QPoint(0, 0),
                        QStringList({"kkkkkkkkkk..", "kk......kk..", "kk......kk..", "kkkkkkkkkk.."}), legend);
}

void TestEmf::alphaBlendMixesWithWhatIsThere_data()
{
    QTest::addColumn<QByteArray>("bitmap");
    QTest::addColumn<int>("constantAlpha");
    QTest::addColumn<int>("format");
    QTest::addColumn<QList<TColor>>("expected");
    const TColor pink = RGB(255, 127, 127);
    const TColor pinker = RGB(255, 128, 128);
    // Plain red over white at 128 of 255: red stays 255, and green and blue keep 255 * 127 / 255 =
    // 127. Rounding may give 128, hence the two shades of pink.
    const TDib red = Dib({{clRed, clRed}});
    QTest::newRow("half the bitmap's colour") << red.Header + red.Rows << 128 << 0 << QList<TColor>{pink, pinker};
    // Premultiplied: a clear pixel and a half-covered red one.
    const TDib alpha = AlphaDib({{qRgba(0, 0, 0, 0), qRgba(128, 0, 0, 128)}});
    // The constant of 255 changes nothing, so the pixels' own alpha decides. The clear one leaves
    // white; the other adds its 128 of red to the remaining 127 of white, which makes 255, with
    // 127 in green and blue.
    QTest::newRow("each pixel's own alpha") << alpha.Header + alpha.Rows << 255 << 1 << QList<TColor>{clWhite, pink, pinker};
}

void TestEmf::alphaBlendMixesWithWhatIsThere()
{
    QFETCH(QByteArray, bitmap);
    QFETCH(int, constantAlpha);
    QFETCH(int, format);
    QFETCH(QList<TColor>, expected);
    // The bitmap arrives as header and rows in one piece and is split here again. The 40 bytes
    // hold because these bitmaps have no colour table between the two.
    constexpr int kHeader = 40;
    // Four single bytes in the place where other transfers have their operation code: two zeros,
    // the constant alpha, and 1 in the last one when the bitmap's own alpha counts.
    const QByteArray blend = QByteArray(1, '\0') + QByteArray(1, '\0') + QByteArray(1, char(constantAlpha))
                             + QByteArray(1, char(format));
    const QByteArray data = TEmfBuilder()
                                .Record(rAlphaBlend, Bounds() + Ints({0, 0, 2, 1}) + blend + Ints({0, 0})
                                                         + Floats({1, 0, 0, 1, 0, 0})
                                                         + Ints({0, 0, 108, kHeader, 108 + kHeader,
                                                                 bitmap.size() - kHeader, 2, 1})
                                                         + bitmap)
                                .Build(2, 1);
    const QImage image = Render(data, 2, 1);
    const TColor left = testsupport::PixelAt(image, 0, 0);
    const TColor right = testsupport::PixelAt(image, 1, 0);
    // The list allows white for the pixel-alpha row, so the left pixel is additionally required to
    // be white there, and the right one is required below not to be.
    QVERIFY2(expected.contains(left) && expected.contains(right) && (format == 0 || left == clWhite),
             qPrintable(QStringLiteral("%1 %2").arg(left, 6, 16).arg(right, 6, 16)));
    QVERIFY(right != clWhite);
}

void TestEmf::glyphIndicesDrawOnlyInTheirOwnFont()
{
    // A writer that lays out its own text stores the font's glyph numbers. In a font that is
    // here they draw the same letters as the characters would; in one that is not they show
    // nothing (a substitute's glyphs are other letters) but the opaque box still fills.
    constexpr int kGlyphIndex = 0x10;
    constexpr int kOpaque = 0x02;
    const QString present = QStringLiteral("DejaVu Sans");
    // The same face and pixel size as in the font record with height -20, so the glyph numbers
    // come from the font that the player should find.
    QFont font(present);
    font.setPixelSize(20);
    const QList<quint32> glyphs = QRawFont::fromFont(font).glyphIndexesForString(QStringLiteral("HIH"));
    QCOMPARE(glyphs.size(), 3);
    // Unlike TextRecord, this one includes the box from (2, 2) to (8, 8), which moves the string
    // to 76, and gives no advances.
    const auto record = [&](const QString &text, int options) {
        QByteArray chars;
        for (const QChar c : text)
            chars += Words({c.unicode()});
        return Bounds() + Ints({1}) + Floats({1, 1}) + Ints({10, 30, text.size(), 76, options, 2, 2, 8, 8, 0})
               + chars;
    };
    QString indices;
    // A glyph number takes the place of a character as one 16-bit unit. The string is meaningless
    // as text unless the option says that it holds glyphs.
    for (quint32 glyph : glyphs)
        indices.append(QChar(char16_t(glyph)));
    const QImage letters = RenderText(FontRecord(present, -20), record(QStringLiteral("HIH"), 0), QSize(80, 40), QSize(80, 40));
    const QImage numbered = RenderText(FontRecord(present, -20), record(indices, kGlyphIndex), QSize(80, 40), QSize(80, 40));
    // Guards the comparisons that follow: if the font drew nothing, two empty pictures would be
    // equal.
    QVERIFY(!testsupport::InkBounds(letters).isEmpty());
    QCOMPARE(testsupport::InkBounds(numbered), testsupport::InkBounds(letters));
    QCOMPARE(testsupport::CountColour(numbered, clBlue), testsupport::CountColour(letters, clBlue));

    const QString absent = QStringLiteral("No Such Face");
    // Built without RenderText, which would switch the background to transparent, set no
    // background colour and so hide the box.
    const QImage missing = Render(TEmfBuilder()
                                      .Record(rCreateFont, FontRecord(absent, -20))
                                      .Select(1)
                                      .Record(rSetTextColor, Colour(clBlue))
                                      .Record(rSetBkColor, Colour(clYellow))
                                      .Record(rExtTextOutW, record(indices, kGlyphIndex | kOpaque))
                                      .Build(80, 40),
                                  80, 40);
    QCOMPARE(testsupport::CountColour(missing, clBlue), 0);
    // The box is filled without its right and bottom edges, so 2 to 8 covers 6 by 6 pixels, and
    // the 36 yellow ones below show that no glyph took any of them.
    QCOMPARE(testsupport::InkBounds(missing), QRect(2, 2, 6, 6));
    QCOMPARE(testsupport::CountColour(missing, clYellow), 36);
}

QTEST_MAIN(TestEmf)
#include "test_Emf.moc"
