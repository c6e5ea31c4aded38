/*
 * Reads a 16-bit metafile and replays it on a TMetafilePainter. ReadLayout goes through the file
 * once to find the frame, the scale and the place of each record; Play then opens a reader on each
 * of those slices, and PlayRecord turns it into a change of the drawing state, an entry in the
 * object table or a call of the painter. Records name objects by an index into that table, and
 * drawing depends on the state set so far, so the records must be played in file order. Arguments
 * are mostly stored last first, which sets the order of the reads.
 */
#include "platform/pictures/metafile/WmfPlayer.h"

#include "platform/core/AnsiText.h"
#include "platform/core/ByteReader.h"
#include "platform/core/Color.h"
#include "platform/graphics/GdiTables.h"
#include "platform/pictures/metafile/MetafileBitmap.h"
#include "platform/pictures/metafile/MetafilePainter.h"
#include "platform/pictures/metafile/MetafileReader.h"
#include "platform/pictures/metafile/MetafileStateRecords.h"

namespace platform {

namespace {

// The first four bytes of a file that puts a placeable header before the standard one.
constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr qsizetype kPlaceableSize = 22;
constexpr qsizetype kHeaderSize = 18;
// The standard header states its own length in 16-bit words: 9 words are the 18 bytes of
// kHeaderSize.
constexpr quint16 kHeaderWords = 9;
constexpr qsizetype kRecordHeaderSize = 6;
// The record header alone: a 32-bit size and a 16-bit function, 6 bytes or 3 words.
constexpr quint32 kMinRecordWords = 3;
constexpr int kScreenDpi = 96;
constexpr int kTwipsPerInch = 1440;
// Writers that declare too small an object table still get this many slots.
constexpr int kMinObjectCapacity = 32;
constexpr qsizetype kDeviceBitmapHeaderSize = 10;

// For the block transfers the high byte has a use of its own: PlayRecord works out from it whether
// a bitmap follows.
enum TRecordFunction : quint16 {
    META_EOF = 0x0000,
    META_SAVEDC = 0x001E,
    META_SETBKMODE = 0x0102,
    META_SETMAPMODE = 0x0103,
    META_SETROP2 = 0x0104,
    META_SETPOLYFILLMODE = 0x0106,
    META_SETSTRETCHBLTMODE = 0x0107,
    META_RESTOREDC = 0x0127,
    META_SELECTCLIPREGION = 0x012C,
    META_SELECTOBJECT = 0x012D,
    META_SETTEXTALIGN = 0x012E,
    META_DIBCREATEPATTERNBRUSH = 0x0142,
    META_DELETEOBJECT = 0x01F0,
    META_CREATEPATTERNBRUSH = 0x01F9,
    META_INVERTREGION = 0x012A,
    META_PAINTREGION = 0x012B,
    META_SETBKCOLOR = 0x0201,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_SETVIEWPORTORG = 0x020D,
    META_SETVIEWPORTEXT = 0x020E,
    META_OFFSETWINDOWORG = 0x020F,
    META_OFFSETVIEWPORTORG = 0x0211,
    META_LINETO = 0x0213,
    META_MOVETO = 0x0214,
    META_OFFSETCLIPRGN = 0x0220,
    META_FILLREGION = 0x0228,
    META_SELECTPALETTE = 0x0234,
    META_FRAMEREGION = 0x0429,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_CREATEPALETTE = 0x00F7,
    META_POLYGON = 0x0324,
    META_POLYLINE = 0x0325,
    META_SCALEWINDOWEXT = 0x0410,
    META_SCALEVIEWPORTEXT = 0x0412,
    META_EXCLUDECLIPRECT = 0x0415,
    META_INTERSECTCLIPRECT = 0x0416,
    META_ELLIPSE = 0x0418,
    META_RECTANGLE = 0x041B,
    META_SETPIXEL = 0x041F,
    META_TEXTOUT = 0x0521,
    META_POLYPOLYGON = 0x0538,
    META_ROUNDRECT = 0x061C,
    META_PATBLT = 0x061D,
    META_CREATEREGION = 0x06FF,
    META_ARC = 0x0817,
    META_PIE = 0x081A,
    META_CHORD = 0x0830,
    META_BITBLT = 0x0922,
    META_DIBBITBLT = 0x0940,
    META_EXTTEXTOUT = 0x0A32,
    META_STRETCHBLT = 0x0B23,
    META_DIBSTRETCHBLT = 0x0B41,
    META_SETDIBTODEV = 0x0D33,
    META_STRETCHDIB = 0x0F43,
};

// PlayRecord looks here first, so a function listed in this table never reaches its switch.
const TStateRecordName kStateRecords[] = {
    {META_SAVEDC, TStateRecord::srSaveDC},
    {META_RESTOREDC, TStateRecord::srRestoreDC},
    {META_SETBKMODE, TStateRecord::srSetBkMode},
    {META_SETBKCOLOR, TStateRecord::srSetBkColor},
    {META_SETTEXTCOLOR, TStateRecord::srSetTextColor},
    {META_SETTEXTALIGN, TStateRecord::srSetTextAlign},
    {META_SETPOLYFILLMODE, TStateRecord::srSetPolyFillMode},
    {META_SETROP2, TStateRecord::srSetRop2},
    {META_SETSTRETCHBLTMODE, TStateRecord::srSetStretchBltMode},
    {META_SETWINDOWORG, TStateRecord::srSetWindowOrg},
    {META_SETVIEWPORTORG, TStateRecord::srSetViewportOrg},
    {META_OFFSETWINDOWORG, TStateRecord::srOffsetWindowOrg},
    {META_OFFSETVIEWPORTORG, TStateRecord::srOffsetViewportOrg},
    {META_SETWINDOWEXT, TStateRecord::srSetWindowExt},
    {META_SETVIEWPORTEXT, TStateRecord::srSetViewportExt},
    {META_SCALEWINDOWEXT, TStateRecord::srScaleWindowExt},
    {META_SCALEVIEWPORTEXT, TStateRecord::srScaleViewportExt},
};

// The format stores most coordinates y before x.
QPointF PointYX(TMetafileReader &r)
{
    // y needs a statement of its own: two reads in one argument list could run in either order and
    // swap the coordinates.
    const double y = r.S16();
    return QPointF(r.S16(), y);
}

QSizeF SizeYX(TMetafileReader &r)
{
    // Both values are signed, so a negative width or height is passed on as such.
    const double height = r.S16();
    return QSizeF(r.S16(), height);
}

// Rectangles stored bottom, right, top, left.
QRectF BoxBRTL(TMetafileReader &r)
{
    // The corners are kept as stored: a file that swaps them gives a rectangle of negative width
    // or height.
    const QPointF bottomRight = PointYX(r);
    return QRectF(PointYX(r), bottomRight);
}

// A negative count cannot be met and drops the record.
QPolygonF Points(TMetafileReader &r, qint64 count)
{
    return r.Points(quint64(count), TFieldSize::fs16);
}

// A string of `length` bytes padded to whole words.
QString PaddedString(TMetafileReader &r, qsizetype length)
{
    // The full length is consumed before the text is cut at its first zero byte, so what follows
    // is found at the same place whatever the string holds.
    const QByteArrayView bytes = r.Bytes(length);
    // A length of 5 skips one byte of padding, a length of 6 none.
    r.Skip(length % 2);
    QByteArray text(bytes.data(), bytes.size());
    const qsizetype end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    return AnsiToString(text);
}

// The frame named by the first window origin and extent records, for a file without a
// placeable header.
QRectF WindowFrame(const QByteArray &data, const std::vector<TMetafileLayout::TRecord> &records)
{
    // The last origin before the first extent counts, or (0, 0) if there is none. Origins after
    // that extent are not looked at.
    QPointF origin;
    for (const TMetafileLayout::TRecord &record : records) {
        // The slice below takes four argument bytes, one point, so records without that many are
        // passed over.
        if (record.Size < kRecordHeaderSize + 4)
            continue;
        TMetafileReader r(QByteArrayView(data).sliced(record.Offset + kRecordHeaderSize, 4));
        const QPointF value = PointYX(r);
        if (record.Type == META_SETWINDOWORG)
            origin = value;
        else if (record.Type == META_SETWINDOWEXT)
            return QRectF(origin, QSizeF(value.x(), value.y()));
    }
    // Without an extent record the frame is empty, which ReadLayout treats as a failure.
    return {};
}

} // namespace

// Accepts the placeable key with room for its whole header, or a standard header of type 1 or 2
// that is nine words long. After a placeable key the standard header is not looked at here;
// ReadLayout checks it.
bool TWmfPlayer::Recognises(const QByteArray &data)
{
    const TByteReader bytes(data, InvalidMetafileMessage());
    if (bytes.Has(0, kPlaceableSize) && bytes.U32(0) == kPlaceableKey)
        return true;
    return bytes.Has(0, kHeaderSize) && (bytes.U16(0) == 1 || bytes.U16(0) == 2) && bytes.U16(2) == kHeaderWords;
}

// A wrong header or an empty frame ends in Fail, while a damaged record just ends the list, so
// that the records before it can still be played.
TMetafileLayout TWmfPlayer::ReadLayout(const QByteArray &data)
{
    const TByteReader bytes(data, InvalidMetafileMessage());
    if (!Recognises(data))
        bytes.Fail();
    TMetafileLayout layout;
    QRectF bounds;
    // Without a placeable header the units are taken for pixels.
    int unitsPerInch = kScreenDpi;
    qsizetype offset = 0;
    if (bytes.U32(0) == kPlaceableKey) {
        // The checksum is not checked: viewers accept files whose writers got it wrong.
        TMetafileReader r(QByteArrayView(data).sliced(6, 10));
        // Here the box is stored left, top, right, bottom, unlike the rectangles of the records.
        // The ten bytes are its four words and the units per inch.
        bounds = r.Box(TFieldSize::fs16).normalized();
        const quint16 inch = r.U16();
        // The value is a divisor below, so zero cannot be kept; such a file is taken to be in
        // twips.
        unitsPerInch = inch != 0 ? inch : kTwipsPerInch;
        offset = kPlaceableSize;
    }
    // The standard header follows at offset 22 or 0. It is checked again because Recognises may
    // have seen just the placeable one.
    bytes.Require(offset, kHeaderSize);
    const quint16 type = bytes.U16(offset);
    if ((type != 1 && type != 2) || bytes.U16(offset + 2) != kHeaderWords)
        bytes.Fail();
    // A file that declares 5 objects gets 32 slots, one that declares 40 gets 40.
    layout.ObjectCapacity = std::max<int>(bytes.U16(offset + 10), kMinObjectCapacity);
    offset += kHeaderSize;

    // Records up to the end record, or up to the first one that does not fit the file.
    while (offset + kRecordHeaderSize <= data.size()) {
        // The size counts 16-bit words and includes the record's own header.
        const quint32 words = bytes.U32(offset);
        const quint16 function = bytes.U16(offset + 4);
        // The lower limit makes each step advance by at least 6 bytes, so the loop ends. The upper
        // one keeps the record inside the file: with 20 bytes left it may have 10 words at most.
        // Comparing in words also keeps the doubling below from overflowing.
        if (words < kMinRecordWords || words > quint64(data.size() - offset) / 2)
            break;
        if (function == META_EOF)
            break;
        // Offset and size cover the whole record, header included. The end record is not listed.
        layout.Records.push_back({function, offset, qsizetype(words) * 2});
        offset += qsizetype(words) * 2;
    }

    // A placeable header with an empty box falls back on the window records too.
    if (bounds.isEmpty())
        bounds = WindowFrame(data, layout.Records).normalized();
    if (bounds.isEmpty())
        bytes.Fail();
    layout.Frame = bounds;
    // An inch is 25.4 mm, so 1440 units per inch are about 56.7 per millimetre.
    layout.DevicePerMillimetre = QSizeF(unitsPerInch / 25.4, unitsPerInch / 25.4);
    // The size in pixels at 96 dpi: 2880 units at 1440 per inch give 192.
    layout.Width = MulDiv(int(bounds.width()), kScreenDpi, unitsPerInch);
    layout.Height = MulDiv(int(bounds.height()), kScreenDpi, unitsPerInch);
    return layout;
}

// The layout must be the one ReadLayout made from the same data: Play slices the data by its
// offsets without checking them again.
TWmfPlayer::TWmfPlayer(const QByteArray &data, const TMetafileLayout &layout, TMetafilePainter &painter)
    : data_(data), layout_(layout), painter_(painter), objects_(layout.ObjectCapacity)
{
}

void TWmfPlayer::Play()
{
    // Viewers play these files as freely scaled pictures: the window the records set up
    // fills the frame.
    TMetafileDC &dc = painter_.DC();
    dc.MapMode = mmAnisotropic;
    // Window and viewport start out equal, so logical coordinates map onto the frame unchanged
    // until a record alters one of them.
    dc.WindowOrg = dc.ViewportOrg = layout_.Frame.topLeft();
    dc.WindowExt = dc.ViewportExt = layout_.Frame.size();
    for (const TMetafileLayout::TRecord &record : layout_.Records) {
        // The reader sees a single record, so a wrong count inside it cannot reach into the next
        // one.
        TMetafileReader r(QByteArrayView(data_).sliced(record.Offset, record.Size));
        // The try block lies inside the loop so that a short record costs that record alone. State
        // that it had already changed stays changed.
        try {
            // After the size and the skipped function word the reader stands at the first
            // argument, where PlayRecord expects it.
            const quint32 words = r.U32();
            r.Skip(2);
            PlayRecord(quint16(record.Type), words, r);
        } catch (const TMetafileReader::Overrun &) {
            // A record too short for its contents is left out.
        }
    }
}

// The word count is that of the whole record, header included; the block transfers need it to tell
// their two forms apart. Functions without a case are ignored.
void TWmfPlayer::PlayRecord(quint16 function, quint32 words, TMetafileReader &r)
{
    if (const std::optional<TStateRecord> state = FindStateRecord(kStateRecords, function)) {
        // The flag says that arguments come last first: y before x and denominators before
        // numerators.
        ApplyStateRecord(painter_, *state, r, {TFieldSize::fs16, true});
        return;
    }
    TMetafileDC &dc = painter_.DC();
    switch (function) {
    case META_SETMAPMODE:
        // Every mode but the isotropic one is played as anisotropic, so fixed-unit modes do not
        // override the scaling to the frame.
        dc.MapMode = r.U16() == mmIsotropic ? mmIsotropic : mmAnisotropic;
        break;
    case META_CREATEPENINDIRECT:
        // The object is read in full before Add is called, so a record that overruns adds nothing
        // to the table.
        objects_.Add(TMetafilePen::Read(r, TFieldSize::fs16));
        break;
    case META_CREATEBRUSHINDIRECT:
        objects_.Add(TMetafileBrush::Read(r, TFieldSize::fs16));
        break;
    case META_CREATEFONTINDIRECT:
        CreateFont(r);
        break;
    case META_DIBCREATEPATTERNBRUSH:
        CreatePatternBrush(r);
        break;
    case META_CREATEPATTERNBRUSH:
        CreateDevicePatternBrush(r);
        break;
    case META_CREATEPALETTE:
        objects_.Add(TMetafilePalette::Read(r));
        break;
    case META_SELECTPALETTE:
        // An index that finds no object leaves the current selection as it is.
        if (const TMetafileObject *object = objects_.Find(r.U16()))
            dc.Select(*object);
        break;
    case META_CREATEREGION:
        objects_.Add(ReadRegion(r));
        break;
    case META_SELECTOBJECT:
        if (const TMetafileObject *object = objects_.Find(r.U16()))
            dc.Select(*object);
        break;
    case META_DELETEOBJECT:
        objects_.Remove(r.U16());
        break;
    case META_MOVETO:
        painter_.MoveTo(PointYX(r));
        break;
    case META_LINETO:
        painter_.LineTo(PointYX(r));
        break;
    case META_POLYLINE:
    case META_POLYGON: {
        // The count is signed: 0xFFFF arrives as -1 and the record is dropped.
        const QPolygonF points = Points(r, r.S16());
        if (function == META_POLYLINE)
            painter_.Polyline(points);
        else
            painter_.PolyPolygon({points});
        break;
    }
    case META_POLYPOLYGON:
        PolyPolygon(r);
        break;
    case META_RECTANGLE:
        painter_.Rectangle(BoxBRTL(r));
        break;
    case META_ROUNDRECT: {
        // The corner's height and width come before the box, and must be read before it.
        const double height = r.S16();
        const double width = r.S16();
        painter_.RoundRect(BoxBRTL(r), QSizeF(width, height));
        break;
    }
    case META_ELLIPSE:
        painter_.Ellipse(BoxBRTL(r));
        break;
    case META_ARC:
        Arc(r, TArcKind::akArc);
        break;
    case META_CHORD:
        Arc(r, TArcKind::akChord);
        break;
    case META_PIE:
        Arc(r, TArcKind::akPie);
        break;
    case META_SETPIXEL: {
        // The colour is stored ahead of the point, so it is read in a statement of its own.
        const QColor colour = r.ColorRef();
        painter_.SetPixel(PointYX(r), colour);
        break;
    }
    case META_TEXTOUT:
        TextOut(r);
        break;
    case META_EXTTEXTOUT:
        ExtTextOut(r);
        break;
    case META_INTERSECTCLIPRECT:
        painter_.IntersectClip(BoxBRTL(r));
        break;
    case META_EXCLUDECLIPRECT:
        painter_.ExcludeClip(BoxBRTL(r));
        break;
    case META_OFFSETCLIPRGN:
        painter_.OffsetClip(PointYX(r));
        break;
    case META_SELECTCLIPREGION:
        SelectClipRegion(r.U16());
        break;
    case META_FILLREGION:
    case META_FRAMEREGION:
    case META_INVERTREGION:
    case META_PAINTREGION:
        RegionRecord(function, r);
        break;
    case META_PATBLT: {
        const quint32 rop = r.U32();
        // The size precedes the position in the record, so it is read before the rectangle is put
        // together.
        const QSizeF size = SizeYX(r);
        painter_.PatternBlt(QRectF(PointYX(r), size), rop);
        break;
    }
    // The block transfers come in two forms: with a bitmap, or (shorter by the size the
    // record function gives in its high byte) without one.
    case META_BITBLT:
    case META_DIBBITBLT:
    case META_STRETCHBLT:
    case META_DIBSTRETCHBLT: {
        // The added 3 is the record header in words. META_DIBBITBLT is 0x0940, so its form without
        // a bitmap has 9 + 3 = 12 words; at any other length a bitmap is expected.
        const bool withBitmap = words != (function >> 8) + 3u;
        const bool device = function == META_BITBLT || function == META_STRETCHBLT;
        const quint32 rop = r.U32();
        Transfer(r, rop, function == META_STRETCHBLT || function == META_DIBSTRETCHBLT,
                 !withBitmap ? TBitmapForm::bfNone : device ? TBitmapForm::bfDevice : TBitmapForm::bfIndependent);
        break;
    }
    case META_STRETCHDIB: {
        const quint32 rop = r.U32();
        // This word tells how the bitmap's colour table is to be read; the transfers above have
        // none and use the default argument.
        const quint16 usage = r.U16();
        Transfer(r, rop, true, TBitmapForm::bfIndependent, usage);
        break;
    }
    case META_SETDIBTODEV: {
        const quint16 usage = r.U16();
        r.Skip(4);  // scan count and first scan
        // The record holds no raster operation, so a plain copy is passed, and no separate source
        // size, so it is not stretched.
        Transfer(r, SRCCOPY, false, TBitmapForm::bfIndependent, usage);
        break;
    }
    default:
        break;
    }
}

void TWmfPlayer::CreateFont(TMetafileReader &r)
{
    TMetafileFont font = TMetafileFont::Read(r, TFieldSize::fs16);
    // The name takes at most 32 bytes. Limiting it to what remains lets a record with a shorter
    // name through instead of throwing.
    const QByteArrayView name = r.Bytes(std::min<qsizetype>(r.Remaining(), 32));
    // A name that fills its field has no zero byte and is taken whole.
    const qsizetype end = name.indexOf('\0');
    font.Face = AnsiToString(QByteArray(name.data(), end < 0 ? name.size() : end));
    objects_.Add(std::move(font));
}

void TWmfPlayer::CreatePatternBrush(TMetafileReader &r)
{
    TMetafileBrush brush;
    brush.Style = r.U16();
    const quint16 usage = r.U16();
    // The bitmap takes up the rest of the record. Its index colours come from the drawing state at
    // this moment, not from the state when the brush is used.
    brush.Pattern = TMetafileBitmap::FromPacked(r.Bytes(r.Remaining()), painter_.DC().IndexColours(usage)).Image();
    objects_.Add(std::move(brush));
}

void TWmfPlayer::CreateDevicePatternBrush(TMetafileReader &r)
{
    // The bitmap's header, a word pair that once held a pointer to its rows and 18 bytes
    // that are not used, then the rows.
    constexpr qsizetype kPointerAndReserved = 4 + 18;
    // The header, the gap and the rows are read in file order, so this read must come before the
    // skip.
    const QByteArrayView header = r.Bytes(kDeviceBitmapHeaderSize);
    r.Skip(kPointerAndReserved);
    TMetafileBrush brush;
    brush.Style = BS_PATTERN;
    const TMetafileDC &dc = painter_.DC();
    // The text and background colours are those set when the record is played, so colour records
    // before it affect the pattern.
    brush.Pattern = TMetafileBitmap::FromDevice(header, r.Bytes(r.Remaining()), dc.TextColor, dc.BkColor).Image();
    objects_.Add(std::move(brush));
}

TMetafileRegion TWmfPlayer::ReadRegion(TMetafileReader &r)
{
    // After the header and the bounds, bands of rows: each its count of x values, its top
    // and bottom, pairs of left and right, and its count again.
    r.Skip(10);  // chain, object type, object count and region size
    const quint16 bands = r.U16();
    r.Skip(2 + 8);  // largest band and bounds
    TMetafileRegion region;
    for (quint16 band = 0; band < bands; ++band) {
        const quint16 values = r.U16();
        const double top = r.S16();
        const double bottom = r.S16();
        // A count larger than the record can hold throws here, before any of the band's rectangles
        // is read.
        r.Require(values, 2);
        // Values are taken in pairs: 4 give two rectangles, and so do 5, the last one being left
        // over.
        for (quint16 i = 0; i + 1 < values; i += 2) {
            const double left = r.S16();
            const double right = r.S16();
            region.Rects.append(QRectF(QPointF(left, top), QPointF(right, bottom)));
        }
        // Steps over a leftover value and the repeated count: 2 bytes after 4 values, 4 bytes
        // after 5. Otherwise the next band would be read from the wrong place.
        r.Skip(2 * (values % 2) + 2);
    }
    return region;
}

// Gives null for an index without an object and for an object of another kind. The result points
// into the object table, so use it before the table changes.
const QList<QRectF> *TWmfPlayer::Region(quint16 index) const
{
    const TMetafileObject *object = objects_.Find(index);
    const auto *region = object ? std::get_if<TMetafileRegion>(object) : nullptr;
    return region ? &region->Rects : nullptr;
}

void TWmfPlayer::SelectClipRegion(quint16 index)
{
    // What is not a region (a writer's null handle) takes the clip away.
    if (const QList<QRectF> *rects = Region(index))
        painter_.SelectClipRegion(*rects);
    else
        painter_.SelectClip({}, kRgnCopy);
}

void TWmfPlayer::RegionRecord(quint16 function, TMetafileReader &r)
{
    // The region's index comes first in all four records. Inverting and painting have no further
    // arguments; filling and framing go on with the index of a brush.
    const QList<QRectF> *rects = Region(r.U16());
    if (function == META_INVERTREGION || function == META_PAINTREGION) {
        if (rects && function == META_INVERTREGION)
            painter_.InvertRegion(*rects);
        else if (rects)
            painter_.PaintRegion(*rects);
        return;
    }
    const TMetafileObject *object = objects_.Find(r.U16());
    const auto *brush = object ? std::get_if<TMetafileBrush>(object) : nullptr;
    QSizeF frame;
    // Just the framing record carries a size, height first, after the brush.
    if (function == META_FRAMEREGION)
        frame = SizeYX(r);
    // Both indices must lead to the right kind of object, or nothing is drawn.
    if (!rects || !brush)
        return;
    if (function == META_FRAMEREGION)
        painter_.FrameRegion(*rects, *brush, frame);
    else
        painter_.FillRegion(*rects, *brush);
}

void TWmfPlayer::TextOut(TMetafileReader &r)
{
    const qint16 length = r.S16();
    // A negative length is turned away before it can be used as a byte count.
    if (length < 0)
        return;
    const QString text = PaddedString(r, length);
    // The position follows the padded string: with 5 bytes of text it starts 2 + 5 + 1 = 8 bytes
    // into the arguments.
    painter_.Text(PointYX(r), text, {}, 0, {});
}

void TWmfPlayer::ExtTextOut(TMetafileReader &r)
{
    const QPointF at = PointYX(r);
    const qint16 length = r.S16();
    const quint16 options = r.U16();
    if (length < 0)
        return;
    QRectF box;
    // The box is in the record just when one of these options is set; read without them, it would
    // swallow the start of the text. It is stored left, top, right, bottom.
    if (options & (ETO_OPAQUE | ETO_CLIPPED))
        box = r.Box(TFieldSize::fs16);
    const QString text = PaddedString(r, length);
    QList<double> advances;
    // The advances are optional, one word for each byte of the string: a length of 3 needs 6 more
    // bytes. With fewer the list stays empty.
    if (r.Remaining() >= qsizetype(length) * 2) {
        for (qint16 i = 0; i < length; ++i)
            advances.append(r.S16());
    }
    // Advances count bytes; a character decoded from two bytes takes both.
    if (advances.size() != text.size())
        advances.clear();
    painter_.Text(at, text, advances, options, box);
}

void TWmfPlayer::PolyPolygon(TMetafileReader &r)
{
    const quint16 count = r.U16();
    // Checks that the list of sizes fits before the loop builds it.
    r.Require(count, 2);
    QList<qsizetype> sizes;
    for (quint16 i = 0; i < count; ++i)
        sizes.append(r.U16());
    QList<QPolygonF> polygons;
    // The points of all polygons follow the complete list of sizes. They are gathered before the
    // painter is called, so a record that ends early draws none of them.
    for (qsizetype size : sizes)
        polygons.append(Points(r, size));
    painter_.PolyPolygon(polygons);
}

void TWmfPlayer::Arc(TMetafileReader &r, TArcKind kind)
{
    // The end point is stored before the start point, and the box after both.
    const QPointF end = PointYX(r);
    const QPointF start = PointYX(r);
    painter_.Arc(kind, BoxBRTL(r), start, end);
}

// Reads the part that the transfers share: source size if stretched, source position, a spare word
// if there is no bitmap, then the size and position of the target. The caller has already taken
// the raster operation and usage, and whatever remains is the bitmap.
void TWmfPlayer::Transfer(TMetafileReader &r, quint32 rop, bool stretch, TBitmapForm form, quint16 usage)
{
    const QSizeF stretchedSize = stretch ? SizeYX(r) : QSizeF();
    const QPointF source = PointYX(r);
    if (form == TBitmapForm::bfNone)
        r.Skip(2);
    const QSizeF size = SizeYX(r);
    const QRectF dest(PointYX(r), size);
    // Without stretching the source has the size of the target, since the record gives no other.
    const QRectF rows(source, stretch ? stretchedSize : size);
    switch (form) {
    case TBitmapForm::bfNone:
        painter_.PatternBlt(dest, rop);
        break;
    case TBitmapForm::bfIndependent:
        painter_.Bitmap(dest, TMetafileBitmap::FromPacked(r.Bytes(r.Remaining()), painter_.DC().IndexColours(usage)),
                        rows, rop);
        break;
    case TBitmapForm::bfDevice: {
        // The rows follow this header directly, without the gap that a pattern brush record has.
        const QByteArrayView header = r.Bytes(kDeviceBitmapHeaderSize);
        const TMetafileDC &dc = painter_.DC();
        painter_.Bitmap(dest, TMetafileBitmap::FromDevice(header, r.Bytes(r.Remaining()), dc.TextColor, dc.BkColor),
                        rows, rop);
        break;
    }
    }
}

} // namespace platform
