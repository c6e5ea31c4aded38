/*
 * Turns the bytes of an enhanced metafile into calls on a painter, in two steps. ReadLayout checks
 * the header, works out the picture's size and lists where the records lie. A player built from
 * the same data and that layout then takes the records in file order, and PlayRecord passes each
 * to the code that knows its fields. Order matters twice: records use the objects and drawing
 * state left by earlier ones, and the fields inside a record must be read in the sequence in which
 * they are stored, because each read moves the reader on.
 */
#include "platform/pictures/metafile/EmfPlayer.h"

#include "platform/core/AnsiText.h"
#include "platform/core/ByteReader.h"
#include "platform/core/Color.h"
#include "platform/graphics/GdiTables.h"
#include "platform/pictures/metafile/MetafileBitmap.h"
#include "platform/pictures/metafile/MetafileReader.h"
#include "platform/pictures/metafile/MetafileStateRecords.h"

#include <array>
#include <cmath>

namespace platform {

namespace {

constexpr quint32 kSignature = 0x464D4520;
// Covers the header fields that ReadLayout takes at fixed offsets; the last one starts at byte 84
// and is four bytes long, which gives 88.
constexpr qsizetype kMinHeaderSize = 88;
// The type and the size, four bytes each. The size counts these eight bytes too, so a smaller one
// cannot be right.
constexpr qsizetype kRecordHeaderSize = 8;
constexpr quint32 kStockObjectBit = 0x80000000;
// Writers that declare too small an object table still get this many slots.
constexpr int kMinObjectCapacity = 32;

// The numbers are those stored in the file. The 16-bit forms of the poly records stand at a
// constant distance from their 32-bit forms, and PlayRecord relies on that when it converts one
// into the other.
enum TRecordType : quint32 {
    EMR_HEADER = 1,
    EMR_POLYBEZIER = 2,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_POLYBEZIERTO = 5,
    EMR_POLYLINETO = 6,
    EMR_POLYPOLYLINE = 7,
    EMR_POLYPOLYGON = 8,
    EMR_SETWINDOWEXTEX = 9,
    EMR_SETWINDOWORGEX = 10,
    EMR_SETVIEWPORTEXTEX = 11,
    EMR_SETVIEWPORTORGEX = 12,
    EMR_EOF = 14,
    EMR_SETPIXELV = 15,
    EMR_SETMAPMODE = 17,
    EMR_SETBKMODE = 18,
    EMR_SETPOLYFILLMODE = 19,
    EMR_SETROP2 = 20,
    EMR_SETSTRETCHBLTMODE = 21,
    EMR_SETTEXTALIGN = 22,
    EMR_SETTEXTCOLOR = 24,
    EMR_SETBKCOLOR = 25,
    EMR_OFFSETCLIPRGN = 26,
    EMR_MOVETOEX = 27,
    EMR_EXCLUDECLIPRECT = 29,
    EMR_INTERSECTCLIPRECT = 30,
    EMR_SCALEVIEWPORTEXTEX = 31,
    EMR_SCALEWINDOWEXTEX = 32,
    EMR_SAVEDC = 33,
    EMR_RESTOREDC = 34,
    EMR_SETWORLDTRANSFORM = 35,
    EMR_MODIFYWORLDTRANSFORM = 36,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_ROUNDRECT = 44,
    EMR_ARC = 45,
    EMR_CHORD = 46,
    EMR_PIE = 47,
    EMR_ANGLEARC = 41,
    EMR_SELECTPALETTE = 48,
    EMR_CREATEPALETTE = 49,
    EMR_LINETO = 54,
    EMR_ARCTO = 55,
    EMR_POLYDRAW = 56,
    EMR_SETARCDIRECTION = 57,
    EMR_BEGINPATH = 59,
    EMR_ENDPATH = 60,
    EMR_CLOSEFIGURE = 61,
    EMR_FILLPATH = 62,
    EMR_STROKEANDFILLPATH = 63,
    EMR_STROKEPATH = 64,
    EMR_SELECTCLIPPATH = 67,
    EMR_ABORTPATH = 68,
    EMR_FILLRGN = 71,
    EMR_FRAMERGN = 72,
    EMR_INVERTRGN = 73,
    EMR_PAINTRGN = 74,
    EMR_EXTSELECTCLIPRGN = 75,
    EMR_BITBLT = 76,
    EMR_STRETCHBLT = 77,
    EMR_MASKBLT = 78,
    EMR_PLGBLT = 79,
    EMR_SETDIBITSTODEVICE = 80,
    EMR_STRETCHDIBITS = 81,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTA = 83,
    EMR_EXTTEXTOUTW = 84,
    EMR_POLYBEZIER16 = 85,
    EMR_POLYGON16 = 86,
    EMR_POLYLINE16 = 87,
    EMR_POLYBEZIERTO16 = 88,
    EMR_POLYLINETO16 = 89,
    EMR_POLYPOLYLINE16 = 90,
    EMR_POLYPOLYGON16 = 91,
    EMR_POLYDRAW16 = 92,
    EMR_CREATEMONOBRUSH = 93,
    EMR_CREATEDIBPATTERNBRUSHPT = 94,
    EMR_EXTCREATEPEN = 95,
    EMR_ALPHABLEND = 114,
};

// Records that only change drawing state, translated to names that do not depend on this format's
// numbering. PlayRecord looks here before its switch, so a type listed here never reaches a case
// there.
const TStateRecordName kStateRecords[] = {
    {EMR_SAVEDC, TStateRecord::srSaveDC},
    {EMR_RESTOREDC, TStateRecord::srRestoreDC},
    {EMR_SETBKMODE, TStateRecord::srSetBkMode},
    {EMR_SETBKCOLOR, TStateRecord::srSetBkColor},
    {EMR_SETTEXTCOLOR, TStateRecord::srSetTextColor},
    {EMR_SETTEXTALIGN, TStateRecord::srSetTextAlign},
    {EMR_SETPOLYFILLMODE, TStateRecord::srSetPolyFillMode},
    {EMR_SETROP2, TStateRecord::srSetRop2},
    {EMR_SETSTRETCHBLTMODE, TStateRecord::srSetStretchBltMode},
    {EMR_SETWINDOWORGEX, TStateRecord::srSetWindowOrg},
    {EMR_SETVIEWPORTORGEX, TStateRecord::srSetViewportOrg},
    {EMR_SETWINDOWEXTEX, TStateRecord::srSetWindowExt},
    {EMR_SETVIEWPORTEXTEX, TStateRecord::srSetViewportExt},
    {EMR_SCALEWINDOWEXTEX, TStateRecord::srScaleWindowExt},
    {EMR_SCALEVIEWPORTEXTEX, TStateRecord::srScaleViewportExt},
};

// The value that means clockwise in an arc direction record; PlayRecord takes any other value as
// the opposite direction.
constexpr int kClockwise = 2;
constexpr quint32 ETO_NO_RECT = 0x0100;
constexpr quint32 ETO_PDY = 0x2000;
constexpr quint32 PS_TYPE_MASK = 0x000F0000;
constexpr quint32 PS_GEOMETRIC = 0x00010000;
// The part of the region data before the rectangles: 8 bytes skipped, a 4-byte count and 20 more
// bytes skipped.
constexpr quint32 kRegionHeaderSize = 32;
constexpr quint8 AC_SRC_ALPHA = 1;

enum TWorldTransformMode { mwtIdentity = 1, mwtLeftMultiply, mwtRightMultiply, mwtSet };

QPointF Point(TMetafileReader &r)
{
    return r.Point(TFieldSize::fs32);
}

QSizeF Size(TMetafileReader &r)
{
    // Width and height are stored like the two coordinates of a point. Their sign is not checked
    // here.
    const QPointF size = Point(r);
    return QSizeF(size.x(), size.y());
}

QRectF Box(TMetafileReader &r)
{
    return r.Box(TFieldSize::fs32);
}

QTransform Xform(TMetafileReader &r)
{
    // The six numbers are read in a loop and not as arguments of the constructor, because C++
    // leaves the order in which arguments are evaluated open and the values could be swapped.
    std::array<double, 6> m;
    for (double &value : m)
        value = r.F32();
    return QTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
}

// A NaN or an infinity in the world transform would spread to every coordinate mapped through it,
// so callers drop such a matrix and keep the one they have.
bool IsFinite(const QTransform &t)
{
    return std::isfinite(t.m11()) && std::isfinite(t.m12()) && std::isfinite(t.m21()) && std::isfinite(t.m22())
           && std::isfinite(t.dx()) && std::isfinite(t.dy());
}

// Where a record keeps a bitmap: its header and its rows, at offsets from the record's start.
struct TBitmapPlace {
    quint32 InfoOffset = 0;
    quint32 InfoSize = 0;
    quint32 BitsOffset = 0;
    quint32 BitsSize = 0;
};

// Reads four fields in a row. This only notes the place; the pixels are fetched later by
// RecordBitmap, since further fields of the record may follow these.
TBitmapPlace BitmapPlace(TMetafileReader &r)
{
    TBitmapPlace place;
    place.InfoOffset = r.U32();
    place.InfoSize = r.U32();
    place.BitsOffset = r.U32();
    place.BitsSize = r.U32();
    return place;
}

TMetafileBitmap RecordBitmap(const TMetafileReader &r, const TBitmapPlace &place,
                             TMetafileBitmap::TPalette palette = nullptr, bool keepAlpha = false)
{
    // The slice starts at the record's first byte, not at the read position, because the offsets
    // in place are counted from there.
    return TMetafileBitmap::FromRecord(r.Slice(0, quint64(r.Size())), place.InfoOffset, place.InfoSize,
                                       place.BitsOffset, place.BitsSize, palette, keepAlpha);
}

// count characters at offset: 16-bit units, or bytes of the ANSI code page.
QString RecordString(const TMetafileReader &r, quint32 offset, quint32 count, bool wide)
{
    // The count is widened before it is multiplied. In 32 bits a count of 0x80000000 wide
    // characters would give a length of 0 instead of 4294967296 bytes.
    TMetafileReader chars(r.Slice(offset, quint64(count) * (wide ? 2 : 1)));
    if (!wide) {
        const QByteArrayView bytes = chars.Bytes(count);
        return AnsiToString(QByteArray(bytes.data(), bytes.size()));
    }
    QString text;
    for (quint32 i = 0; i < count; ++i)
        text.append(QChar(char16_t(chars.U16())));
    return text;
}

// Region data of `size` bytes: a header, then rectangles.
QList<QRectF> RegionRects(TMetafileReader &r, quint32 size)
{
    // Data too short for its header gives an empty list, not an error, and the callers pass that
    // list on as a region without rectangles.
    QList<QRectF> rects;
    if (size < kRegionHeaderSize)
        return rects;
    // Taking the bytes moves r past the whole region, and the separate reader keeps a wrong
    // rectangle count from running into whatever follows it in the record.
    TMetafileReader region(r.Bytes(size));
    region.Skip(8);  // header size and type
    const quint32 count = region.U32();
    region.Skip(20);  // region size and bounds
    // Checks the count against the data, 16 bytes for each rectangle, before the list starts to
    // grow.
    region.Require(count, 16);
    for (quint32 i = 0; i < count; ++i)
        rects.append(region.Box(TFieldSize::fs32));
    return rects;
}

// The stock objects, selected by index with the high bit set.
TMetafileObject StockObject(quint32 index)
{
    // Style 0 is the solid style for brushes, and likewise for the pens made below. A pen width of
    // 0 stands for the thinnest line.
    const auto solidBrush = [](QColor colour) { return TMetafileBrush{0, colour, 0, {}}; };
    const auto pen = [](quint32 style, QColor colour) { return TMetafilePen{style, 0, colour, false, {}}; };
    const auto font = [](const char *face) {
        TMetafileFont f;
        f.Face = QString::fromLatin1(face);
        return f;
    };
    // The caller has already removed the high bit: a stored index of 0x80000005 arrives as 5 and
    // gives the empty brush. Numbers without a case, such as 15, give an object that is neither
    // pen, brush nor font.
    switch (index) {
    case 0: return solidBrush(Qt::white);
    case 1: return solidBrush(QColor(0xC0, 0xC0, 0xC0));
    case 2: return solidBrush(QColor(0x80, 0x80, 0x80));
    case 3: return solidBrush(QColor(0x40, 0x40, 0x40));
    case 4: return solidBrush(Qt::black);
    case 5: return TMetafileBrush{BS_NULL, Qt::white, 0, {}};
    case 6: return pen(0, Qt::white);
    case 7: return pen(0, Qt::black);
    case 8: return pen(PS_NULL, Qt::black);
    case 10:
    case 11:
    case 16: return font("Courier New");
    case 12:
    case 13:
    case 14:
    case 17: return font("Arial");
    case 18: return solidBrush(Qt::white);
    case 19: return pen(0, Qt::black);
    default: return TMetafileOtherObject{};
    }
}

} // namespace

bool TEmfPlayer::Recognises(const QByteArray &data)
{
    const TByteReader bytes(data, InvalidMetafileMessage());
    // The length is tested first, so the two reads after it stay inside the data even for a very
    // short file.
    return bytes.Has(0, kMinHeaderSize) && bytes.U32(0) == EMR_HEADER && bytes.U32(40) == kSignature;
}

TMetafileLayout TEmfPlayer::ReadLayout(const QByteArray &data)
{
    const TByteReader bytes(data, InvalidMetafileMessage());
    if (!Recognises(data))
        bytes.Fail();
    const quint32 headerSize = bytes.U32(4);
    // The header may be longer than the minimum, but it has to end inside the file, because the
    // first record is looked for right behind it.
    if (headerSize < kMinHeaderSize || headerSize > quint64(data.size()))
        bytes.Fail();
    // The four values are kept as corners. QRect's own width() would add one to the difference, so
    // the size is worked out from the edges further down.
    const QRect frame(QPoint(bytes.I32(24), bytes.I32(28)), QPoint(bytes.I32(32), bytes.I32(36)));
    const QSize device(bytes.I32(72), bytes.I32(76));
    const QSize millimetres(bytes.I32(80), bytes.I32(84));
    // These four are divisors or factors in the size, so zero or a negative number cannot give a
    // usable picture.
    if (device.width() <= 0 || device.height() <= 0 || millimetres.width() <= 0 || millimetres.height() <= 0)
        bytes.Fail();

    TMetafileLayout layout;
    layout.DevicePerMillimetre = QSizeF(double(device.width()) / millimetres.width(),
                                        double(device.height()) / millimetres.height());
    // Converted to double before the subtraction, because the difference of two extreme 32-bit
    // edges does not fit an int.
    const double frameWidth = double(frame.right()) - frame.left();
    const double frameHeight = double(frame.bottom()) - frame.top();
    if (frameWidth <= 0 || frameHeight <= 0)
        bytes.Fail();
    // The frame counts 0.01 mm; the records draw in device units.
    const double perHundredthX = layout.DevicePerMillimetre.width() / 100;
    const double perHundredthY = layout.DevicePerMillimetre.height() / 100;
    layout.Frame = QRectF(frame.left() * perHundredthX, frame.top() * perHundredthY, frameWidth * perHundredthX,
                          frameHeight * perHundredthY);
    // For example, a device 1920 units and 480 mm wide has 4 units per millimetre. A frame from 0
    // to 10000 is 100 mm wide, and 10000 * 1920 / (480 * 100) gives 400 units.
    layout.Width = int(std::lround(frameWidth * device.width() / (millimetres.width() * 100.0)));
    layout.Height = int(std::lround(frameHeight * device.height() / (millimetres.height() * 100.0)));
    // A frame can have a positive size and still round to nothing, for example 0.4 of a unit, and
    // is refused as well.
    if (layout.Width <= 0 || layout.Height <= 0)
        bytes.Fail();
    layout.ObjectCapacity = std::max<int>(bytes.U16(56), kMinObjectCapacity);

    // Records after the header up to the end record, or up to the first one that does not
    // fit the file.
    qsizetype offset = headerSize;
    // The condition guarantees that type and size can be read and that the subtraction below is
    // not negative.
    while (offset + kRecordHeaderSize <= data.size()) {
        const quint32 type = bytes.U32(offset);
        const quint32 size = bytes.U32(offset + 4);
        // The lower limit also keeps the loop moving, since a size of 0 would leave offset where
        // it is for ever. What was found before a damaged record is kept and can still be played.
        if (size < kRecordHeaderSize || size > quint64(data.size() - offset) || type == EMR_EOF)
            break;
        layout.Records.push_back({type, offset, qsizetype(size)});
        offset += size;
    }
    return layout;
}

// The player keeps references to all three arguments, so they must outlive it; a temporary passed
// as data or layout would be gone before Play runs. The object table gets its size from the layout
// and starts anew with each player.
TEmfPlayer::TEmfPlayer(const QByteArray &data, const TMetafileLayout &layout, TMetafilePainter &painter)
    : data_(data), layout_(layout), painter_(painter), objects_(layout.ObjectCapacity)
{
}

void TEmfPlayer::Play()
{
    for (const TMetafileLayout::TRecord &record : layout_.Records) {
        // The range is not checked again. It holds because ReadLayout listed only records that lie
        // inside the data, so the layout must belong to these same bytes.
        TMetafileReader r(QByteArrayView(data_).sliced(record.Offset, record.Size));
        // The try block surrounds a single record, so that the loop goes on with the next one.
        // Exceptions of other types leave Play.
        try {
            // Moves to the first field but keeps the type and size within the reader, since bitmap
            // and string offsets count from the start of the record.
            r.Skip(kRecordHeaderSize);
            PlayRecord(record.Type, r);
        } catch (const TMetafileReader::Overrun &) {
            // A record too short for its contents is left out.
        }
    }
}

void TEmfPlayer::PlayRecord(quint32 type, TMetafileReader &r)
{
    if (const std::optional<TStateRecord> state = FindStateRecord(kStateRecords, type)) {
        ApplyStateRecord(painter_, *state, r, {TFieldSize::fs32, false});
        return;
    }
    TMetafileDC &dc = painter_.DC();
    switch (type) {
    case EMR_SETMAPMODE:
        // A mode outside the known range is ignored and the previous one stays in force.
        if (const quint32 mode = r.U32(); mode >= mmText && mode <= mmAnisotropic)
            dc.MapMode = int(mode);
        break;
    case EMR_SETWORLDTRANSFORM:
        if (const QTransform t = Xform(r); IsFinite(t))
            dc.World = t;
        break;
    case EMR_MODIFYWORLDTRANSFORM:
        ModifyWorldTransform(r);
        break;
    case EMR_SETARCDIRECTION:
        dc.Clockwise = r.U32() == kClockwise;
        break;
    case EMR_CREATEPEN:
        CreatePen(r);
        break;
    case EMR_EXTCREATEPEN:
        ExtCreatePen(r);
        break;
    case EMR_CREATEBRUSHINDIRECT:
        CreateBrush(r);
        break;
    case EMR_CREATEDIBPATTERNBRUSHPT:
    case EMR_CREATEMONOBRUSH:
        CreatePatternBrush(r);
        break;
    case EMR_EXTCREATEFONTINDIRECTW:
        CreateFont(r);
        break;
    case EMR_CREATEPALETTE: {
        // Read on its own line because the order of two reads within one call's arguments would
        // not be fixed. The other methods that create objects do the same.
        const quint32 index = r.U32();
        objects_.Put(index, TMetafilePalette::Read(r));
        break;
    }
    // A palette shares the object table with pens, brushes and fonts, so it is selected in the
    // same way.
    case EMR_SELECTPALETTE:
        SelectObject(r.U32());
        break;
    case EMR_SELECTOBJECT:
        SelectObject(r.U32());
        break;
    case EMR_DELETEOBJECT:
        objects_.Remove(r.U32());
        break;
    case EMR_MOVETOEX:
        painter_.MoveTo(Point(r));
        break;
    case EMR_LINETO:
        painter_.LineTo(Point(r));
        break;
    case EMR_POLYBEZIER:
    case EMR_POLYGON:
    case EMR_POLYLINE:
    case EMR_POLYBEZIERTO:
    case EMR_POLYLINETO:
        Poly(type, r, false);
        break;
    case EMR_POLYBEZIER16:
    case EMR_POLYGON16:
    case EMR_POLYLINE16:
    case EMR_POLYBEZIERTO16:
    case EMR_POLYLINETO16:
        // Maps the 16-bit type to its 32-bit twin, so that Poly needs one set of cases: the
        // distance is 85 - 2 = 83, and EMR_POLYGON16, 86, becomes 3, EMR_POLYGON. The last
        // argument keeps the width of the points.
        Poly(type - (EMR_POLYBEZIER16 - EMR_POLYBEZIER), r, true);
        break;
    case EMR_POLYPOLYLINE:
    case EMR_POLYPOLYGON:
        PolyPoly(type, r, false);
        break;
    case EMR_POLYPOLYLINE16:
    case EMR_POLYPOLYGON16:
        // The same distance applies here: 90 - 7 = 83, so EMR_POLYPOLYGON16, 91, becomes 8.
        PolyPoly(type - (EMR_POLYPOLYLINE16 - EMR_POLYPOLYLINE), r, true);
        break;
    case EMR_RECTANGLE:
        painter_.Rectangle(Box(r));
        break;
    case EMR_ELLIPSE:
        painter_.Ellipse(Box(r));
        break;
    case EMR_ROUNDRECT: {
        const QRectF box = Box(r);
        const QPointF corner = Point(r);
        painter_.RoundRect(box, QSizeF(corner.x(), corner.y()));
        break;
    }
    case EMR_ARC:
        Arc(r, TArcKind::akArc);
        break;
    case EMR_CHORD:
        Arc(r, TArcKind::akChord);
        break;
    case EMR_PIE:
        Arc(r, TArcKind::akPie);
        break;
    case EMR_ARCTO:
        Arc(r, TArcKind::akArcTo);
        break;
    case EMR_POLYDRAW:
    case EMR_POLYDRAW16:
        PolyDraw(r, type == EMR_POLYDRAW16);
        break;
    case EMR_ANGLEARC:
        AngleArc(r);
        break;
    case EMR_FILLRGN:
    case EMR_FRAMERGN:
    case EMR_INVERTRGN:
    case EMR_PAINTRGN:
        RegionRecord(type, r);
        break;
    case EMR_SETPIXELV: {
        const QPointF at = Point(r);
        painter_.SetPixel(at, r.ColorRef());
        break;
    }
    case EMR_BEGINPATH:
        painter_.BeginPath();
        break;
    case EMR_ENDPATH:
        painter_.EndPath();
        break;
    case EMR_CLOSEFIGURE:
        painter_.CloseFigure();
        break;
    case EMR_ABORTPATH:
        painter_.AbortPath();
        break;
    case EMR_FILLPATH:
        painter_.FillPath();
        break;
    case EMR_STROKEPATH:
        painter_.StrokePath();
        break;
    case EMR_STROKEANDFILLPATH:
        painter_.StrokeAndFillPath();
        break;
    case EMR_SELECTCLIPPATH:
        painter_.SelectClipPath(int(r.U32()));
        break;
    case EMR_INTERSECTCLIPRECT:
        painter_.IntersectClip(Box(r));
        break;
    case EMR_EXCLUDECLIPRECT:
        painter_.ExcludeClip(Box(r));
        break;
    case EMR_OFFSETCLIPRGN:
        painter_.OffsetClip(Point(r));
        break;
    case EMR_EXTSELECTCLIPRGN:
        SelectClipRegion(r);
        break;
    case EMR_EXTTEXTOUTW:
    case EMR_EXTTEXTOUTA:
        ExtTextOut(r, type == EMR_EXTTEXTOUTW);
        break;
    case EMR_BITBLT:
    case EMR_STRETCHBLT:
        BitBlt(r, type == EMR_STRETCHBLT);
        break;
    case EMR_MASKBLT:
        MaskBlt(r);
        break;
    case EMR_PLGBLT:
        PlgBlt(r);
        break;
    case EMR_ALPHABLEND:
        AlphaBlend(r);
        break;
    case EMR_STRETCHDIBITS:
        StretchDiBits(r);
        break;
    case EMR_SETDIBITSTODEVICE:
        SetDiBitsToDevice(r);
        break;
    // An unknown type does no harm to the records after it, because Play finds each one by its
    // listed offset and not by how much was read.
    default:
        break;
    }
}

void TEmfPlayer::SelectObject(quint32 index)
{
    // The high bit decides between a built-in object and a slot of the table. If the slot holds
    // nothing, the selection is left as it was.
    if (index & kStockObjectBit)
        painter_.DC().Select(StockObject(index & ~kStockObjectBit));
    else if (const TMetafileObject *object = objects_.Find(index))
        painter_.DC().Select(*object);
}

void TEmfPlayer::CreatePen(TMetafileReader &r)
{
    const quint32 index = r.U32();
    objects_.Put(index, TMetafilePen::Read(r, TFieldSize::fs32));
}

void TEmfPlayer::ExtCreatePen(TMetafileReader &r)
{
    const quint32 index = r.U32();
    // These 16 bytes are the offsets and sizes of that bitmap, four fields of four bytes.
    r.Skip(16);  // a pattern bitmap of the pen's brush is not drawn
    TMetafilePen pen;
    pen.Extended = true;
    pen.Style = r.U32();
    pen.Width = r.U32();
    const quint32 brushStyle = r.U32();
    pen.Color = r.ColorRef();
    r.Skip(4);  // hatch
    const quint32 entries = r.U32();
    // Each dash length takes four bytes, and a count larger than the record can hold is caught
    // before the list is filled.
    r.Require(entries, 4);
    for (quint32 i = 0; i < entries; ++i)
        pen.Dashes.append(r.U32());
    // Cosmetic pens are one pixel wide whatever their width says.
    if ((pen.Style & PS_TYPE_MASK) != PS_GEOMETRIC)
        pen.Width = 0;
    // A pen whose brush is empty draws nothing. Only the low four bits, which hold the line style,
    // are replaced; the type, cap and join bits remain. With PS_NULL as 5, a style of 0x00010002
    // becomes 0x00010005.
    if (brushStyle == BS_NULL)
        pen.Style = (pen.Style & ~0x0Fu) | PS_NULL;
    objects_.Put(index, pen);
}

void TEmfPlayer::CreateBrush(TMetafileReader &r)
{
    const quint32 index = r.U32();
    objects_.Put(index, TMetafileBrush::Read(r, TFieldSize::fs32));
}

void TEmfPlayer::CreatePatternBrush(TMetafileReader &r)
{
    const quint32 index = r.U32();
    const quint32 usage = r.U32();
    const TBitmapPlace place = BitmapPlace(r);
    TMetafileBrush brush;
    brush.Style = BS_DIBPATTERN;
    // The pattern is turned into an image now, with the palette in force at this moment, because
    // the record's bytes are not kept with the brush. Selecting another palette later does not
    // recolour it.
    brush.Pattern = RecordBitmap(r, place, painter_.DC().IndexColours(usage)).Image();
    objects_.Put(index, std::move(brush));
}

void TEmfPlayer::CreateFont(TMetafileReader &r)
{
    const quint32 index = r.U32();
    TMetafileFont font = TMetafileFont::Read(r, TFieldSize::fs32);
    constexpr int kFaceChars = 32;
    // The name ends at a zero, after 32 characters or at the end of the record, whichever comes
    // first, so a record cut off inside the name still gives a font.
    for (int i = 0; i < kFaceChars && r.Remaining() >= 2; ++i) {
        const char16_t c = r.U16();
        if (c == 0)
            break;
        font.Face.append(QChar(c));
    }
    objects_.Put(index, std::move(font));
}

void TEmfPlayer::ModifyWorldTransform(TMetafileReader &r)
{
    const QTransform x = Xform(r);
    const quint32 mode = r.U32();
    if (!IsFinite(x))
        return;
    QTransform &world = painter_.DC().World;
    switch (mode) {
    case mwtIdentity:
        world.reset();
        break;
    case mwtLeftMultiply:
        // QTransform applies the left factor first. With a world that doubles and an x that moves
        // by 10, a coordinate of 1 becomes (1 + 10) * 2 = 22 here, but 1 * 2 + 10 = 12 in the
        // right-multiply case.
        world = x * world;
        break;
    case mwtRightMultiply:
        world = world * x;
        break;
    case mwtSet:
        world = x;
        break;
    default:
        break;
    }
}

void TEmfPlayer::Poly(quint32 type, TMetafileReader &r, bool shortPoints)
{
    r.Skip(16);  // bounds
    // The count stands directly before the points and is read first, as the argument of the call.
    const QPolygonF points = r.Points(r.U32(), shortPoints ? TFieldSize::fs16 : TFieldSize::fs32);
    switch (type) {
    case EMR_POLYBEZIER:
        painter_.PolyBezier(points);
        break;
    case EMR_POLYGON:
        painter_.PolyPolygon({points});
        break;
    case EMR_POLYLINE:
        painter_.Polyline(points);
        break;
    case EMR_POLYBEZIERTO:
        painter_.PolyBezierTo(points);
        break;
    // The caller passes five types only, so what is left here is EMR_POLYLINETO.
    default:
        painter_.PolylineTo(points);
        break;
    }
}

void TEmfPlayer::PolyPoly(quint32 type, TMetafileReader &r, bool shortPoints)
{
    r.Skip(16);  // bounds
    const quint32 count = r.U32();
    const quint32 total = r.U32();
    // The table of sizes comes before all the points, so it has to be read completely before the
    // first polygon.
    r.Require(count, 4);
    QList<quint32> sizes;
    // Summed in 64 bits, because two sizes of 0x80000000 would wrap to 0 in 32 bits and agree with
    // a total of 0.
    quint64 sum = 0;
    for (quint32 i = 0; i < count; ++i) {
        sizes.append(r.U32());
        sum += sizes.last();
    }
    // Sizes of 3 and 4 need a total of 7. If the two disagree, it is unclear where the points
    // belong, and the record is dropped before anything is drawn.
    if (sum != total)
        return;
    const TFieldSize fieldSize = shortPoints ? TFieldSize::fs16 : TFieldSize::fs32;
    // The value of the field size is used as the number of bytes in one coordinate, and a point
    // has two. As the sizes add up to total, this one check covers every polygon in the loop
    // below.
    r.Require(total, 2 * qsizetype(fieldSize));
    QList<QPolygonF> polygons;
    for (quint32 size : sizes)
        polygons.append(r.Points(size, fieldSize));
    if (type == EMR_POLYPOLYGON)
        painter_.PolyPolygon(polygons);
    else
        painter_.PolyPolyline(polygons);
}

void TEmfPlayer::Arc(TMetafileReader &r, TArcKind kind)
{
    const QRectF box = Box(r);
    const QPointF start = Point(r);
    // Only one read is left for the argument list, so the start point is certain to be taken
    // before the end point.
    painter_.Arc(kind, box, start, Point(r));
}

void TEmfPlayer::SelectClipRegion(TMetafileReader &r)
{
    const quint32 dataSize = r.U32();
    const int mode = int(r.U32());
    // The mode is stored before the region data. The rectangle list may be empty, and the painter
    // gets the mode along with it in that case too.
    painter_.SelectClip(RegionRects(r, dataSize), mode);
}

void TEmfPlayer::RegionRecord(quint32 type, TMetafileReader &r)
{
    r.Skip(16);  // bounds
    const quint32 dataSize = r.U32();
    // These two records carry no brush index, so the region data follows its size at once. The
    // other two have a brush index in between, and the frame record has the frame's thickness as
    // well.
    if (type == EMR_INVERTRGN || type == EMR_PAINTRGN) {
        const QList<QRectF> rects = RegionRects(r, dataSize);
        if (type == EMR_INVERTRGN)
            painter_.InvertRegion(rects);
        else
            painter_.PaintRegion(rects);
        return;
    }
    const std::optional<TMetafileBrush> brush = Brush(r.U32());
    QSizeF frame;
    if (type == EMR_FRAMERGN)
        frame = Size(r);
    const QList<QRectF> rects = RegionRects(r, dataSize);
    // An index that leads to something other than a brush leaves nothing to fill with, so the
    // region is not drawn.
    if (!brush)
        return;
    if (type == EMR_FRAMERGN)
        painter_.FrameRegion(rects, *brush, frame);
    else
        painter_.FillRegion(rects, *brush);
}

std::optional<TMetafileBrush> TEmfPlayer::Brush(quint32 index) const
{
    // A copy is used because a stock object is built on the spot and has no slot to point to. A
    // pen or a font under this index gives nullopt.
    TMetafileObject object;
    if (index & kStockObjectBit)
        object = StockObject(index & ~kStockObjectBit);
    else if (const TMetafileObject *found = objects_.Find(index))
        object = *found;
    if (const auto *brush = std::get_if<TMetafileBrush>(&object))
        return *brush;
    return std::nullopt;
}

void TEmfPlayer::PolyDraw(TMetafileReader &r, bool shortPoints)
{
    r.Skip(16);  // bounds
    const quint32 count = r.U32();
    const QPolygonF points = r.Points(count, shortPoints ? TFieldSize::fs16 : TFieldSize::fs32);
    // One byte for each point, stored after the last point, so the same count serves both reads.
    const QByteArrayView types = r.Bytes(count);
    painter_.PolyDraw(points, QByteArray(types.data(), types.size()));
}

void TEmfPlayer::AngleArc(TMetafileReader &r)
{
    const QPointF centre = Point(r);
    const quint32 radius = r.U32();
    const double start = r.F32();
    painter_.AngleArc(centre, radius, start, r.F32());
}

void TEmfPlayer::ExtTextOut(TMetafileReader &r, bool wide)
{
    // 16 bytes of bounds, 4 for the mode and 8 for the two scales.
    r.Skip(28);  // bounds, graphics mode and scales
    const QPointF reference = Point(r);
    const quint32 count = r.U32();
    const quint32 stringOffset = r.U32();
    const quint32 options = r.U32();
    QRectF box;
    // With this flag the rectangle is missing from the record and not merely unused, so reading it
    // anyway would shift the next field by 16 bytes.
    if (!(options & ETO_NO_RECT))
        box = Box(r);
    const quint32 advancesOffset = r.U32();

    // Glyph indices are 16 bits wide whichever record holds them.
    const QString text = RecordString(r, stringOffset, count, wide || (options & ETO_GLYPH_INDEX));
    QList<double> advances;
    // With ETO_PDY each character has a horizontal and a vertical step of four bytes each,
    // otherwise only the horizontal one.
    const quint64 advanceSize = (options & ETO_PDY) ? 8 : 4;
    // Advances that do not fit the record are ignored, and the text is drawn without them instead
    // of being lost. For 3 characters with ETO_PDY at offset 100, the record must have at least
    // 124 bytes. The product is 64 bits wide and cannot wrap.
    if (advancesOffset != 0 && count > 0 && quint64(advancesOffset) + count * advanceSize <= quint64(r.Size())) {
        TMetafileReader dx(r.Slice(advancesOffset, count * advanceSize));
        for (quint32 i = 0; i < count; ++i) {
            advances.append(dx.S32());
            // Only the horizontal step is kept; the vertical one is passed over to reach the next
            // character.
            if (options & ETO_PDY)
                dx.Skip(4);
        }
    }
    painter_.Text(reference, text, advances, options, box);
}

void TEmfPlayer::BitBlt(TMetafileReader &r, bool stretch)
{
    r.Skip(16);  // bounds
    const QPointF at = Point(r);
    const QSizeF size = Size(r);
    const quint32 rop = r.U32();
    const QPointF source = Point(r);
    // The transform is six numbers of four bytes, which makes 24, and the colour takes 4 more.
    r.Skip(24 + 4);  // source transform and background colour
    const quint32 usage = r.U32();
    const TBitmapPlace place = BitmapPlace(r);
    // Only the stretching record has these two fields at its end. The plain one copies at the same
    // size, so the destination's size serves for the source.
    const QSizeF sourceSize = stretch ? Size(r) : size;
    const QRectF dest(at, size);
    // Without a bitmap header there is no source, and the operation can only combine the brush
    // with what is already on the canvas.
    if (place.InfoSize == 0) {
        painter_.PatternBlt(dest, rop);
        return;
    }
    painter_.Bitmap(dest, RecordBitmap(r, place, painter_.DC().IndexColours(usage)), QRectF(source, sourceSize), rop);
}

void TEmfPlayer::MaskBlt(TMetafileReader &r)
{
    r.Skip(16);  // bounds
    const QPointF at = Point(r);
    const QSizeF size = Size(r);
    const quint32 rop = r.U32();
    const QPointF source = Point(r);
    r.Skip(24 + 4);  // source transform and background colour
    const quint32 usage = r.U32();
    const TBitmapPlace place = BitmapPlace(r);
    const QPointF maskAt = Point(r);
    const quint32 maskUsage = r.U32();
    const TBitmapPlace maskPlace = BitmapPlace(r);
    // Top left, top right and bottom left; the fourth corner follows from these. A size of 30 by
    // 40 at (10, 20) gives (10, 20), (40, 20) and (10, 60). It puts an upright rectangle in the
    // form that PlgBlt uses for slanted ones.
    const QPolygonF corners{at, at + QPointF(size.width(), 0), at + QPointF(0, size.height())};
    const TMetafileDC &dc = painter_.DC();
    painter_.MaskedBitmap(corners, RecordBitmap(r, place, dc.IndexColours(usage)), QRectF(source, size),
                          RecordBitmap(r, maskPlace, dc.IndexColours(maskUsage)), maskAt, rop);
}

void TEmfPlayer::PlgBlt(TMetafileReader &r)
{
    r.Skip(16);  // bounds
    // The record gives the three corners themselves, so the image can be turned or sheared, and
    // the size of the source has to be stored separately.
    const QPolygonF corners = r.Points(3, TFieldSize::fs32);
    const QPointF source = Point(r);
    const QSizeF sourceSize = Size(r);
    r.Skip(24 + 4);  // source transform and background colour
    const quint32 usage = r.U32();
    const TBitmapPlace place = BitmapPlace(r);
    const QPointF maskAt = Point(r);
    const quint32 maskUsage = r.U32();
    const TBitmapPlace maskPlace = BitmapPlace(r);
    // Where the mask is clear the destination stays.
    const TMetafileDC &dc = painter_.DC();
    // The record has no raster operation of its own. This one joins two: copy the source where the
    // mask is set, keep the destination elsewhere.
    painter_.MaskedBitmap(corners, RecordBitmap(r, place, dc.IndexColours(usage)), QRectF(source, sourceSize),
                          RecordBitmap(r, maskPlace, dc.IndexColours(maskUsage)), maskAt, MakeRop4(SRCCOPY, DSTCOPY));
}

void TEmfPlayer::AlphaBlend(TMetafileReader &r)
{
    r.Skip(16);  // bounds
    const QPointF at = Point(r);
    const QSizeF size = Size(r);
    r.Skip(2);  // blend operation and flags
    const int constantAlpha = r.U8();
    // This bit tells whether the pixels have their own alpha. It is used twice below: to keep the
    // alpha channel when the bitmap is read, and to make the painter blend with it.
    const bool sourceAlpha = r.U8() & AC_SRC_ALPHA;
    const QPointF source = Point(r);
    r.Skip(24 + 4);  // source transform and background colour
    const quint32 usage = r.U32();
    const TBitmapPlace place = BitmapPlace(r);
    // Unlike the destination's size, the source's size stands after the bitmap's place, so it is
    // read here although it belongs with source.
    const QSizeF sourceSize = Size(r);
    painter_.AlphaBlend(QRectF(at, size), RecordBitmap(r, place, painter_.DC().IndexColours(usage), sourceAlpha),
                        QRectF(source, sourceSize), constantAlpha, sourceAlpha);
}

void TEmfPlayer::StretchDiBits(TMetafileReader &r)
{
    r.Skip(16);  // bounds
    const QPointF at = Point(r);
    const QPointF source = Point(r);
    const QSizeF sourceSize = Size(r);
    const TBitmapPlace place = BitmapPlace(r);
    // In this record the colour usage comes after the bitmap's place, not before it as in BitBlt,
    // and the destination's size comes last of all.
    const quint32 usage = r.U32();
    const quint32 rop = r.U32();
    const QSizeF size = Size(r);
    painter_.Bitmap(QRectF(at, size), RecordBitmap(r, place, painter_.DC().IndexColours(usage)),
                    QRectF(source, sourceSize), rop);
}

void TEmfPlayer::SetDiBitsToDevice(TMetafileReader &r)
{
    r.Skip(16);  // bounds
    const QPointF at = Point(r);
    const QPointF source = Point(r);
    // One size serves for both source and destination, so nothing is scaled. The record has no
    // raster operation either, and the pixels are simply copied.
    const QSizeF size = Size(r);
    const TBitmapPlace place = BitmapPlace(r);
    const quint32 usage = r.U32();
    painter_.Bitmap(QRectF(at, size), RecordBitmap(r, place, painter_.DC().IndexColours(usage)), QRectF(source, size),
                    SRCCOPY);
}

} // namespace platform
