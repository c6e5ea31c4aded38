/*
 * Applies one state-setting record to the painter, for both metafile formats. The caller finds the
 * record with FindStateRecord and passes a reader standing at the first argument, along with the
 * width and order of the arguments. Saving and restoring go to the painter itself; the other
 * records change its current TMetafileDC. Each case reads its arguments before it changes
 * anything, so a record that is too short throws Overrun and leaves the state as it was.
 */
#include "platform/pictures/metafile/MetafileStateRecords.h"

#include "platform/pictures/metafile/MetafilePainter.h"

#include <array>

namespace platform {

namespace {

QPointF ReadPoint(TMetafileReader &r, TRecordArguments format)
{
    // Separate statements fix the order of the two reads. With LastFirst, the stored words 20, 10
    // give the point (10, 20).
    const double first = r.Signed(format.Size);
    const double second = r.Signed(format.Size);
    return format.LastFirst ? QPointF(second, first) : QPointF(first, second);
}

// x numerator, x denominator, y numerator, y denominator.
std::array<double, 4> ReadScale(TMetafileReader &r, TRecordArguments format)
{
    std::array<double, 4> terms;
    for (double &term : terms)
        term = r.Signed(format.Size);
    if (format.LastFirst) {
        // Two swaps reverse the whole list: y denominator, y numerator, x denominator, x numerator
        // becomes the order that the caller unpacks.
        std::swap(terms[0], terms[3]);
        std::swap(terms[1], terms[2]);
    }
    return terms;
}

} // namespace

void ApplyStateRecord(TMetafilePainter &painter, TStateRecord record, TMetafileReader &r, TRecordArguments format)
{
    TMetafileDC &dc = painter.DC();
    switch (record) {
    case TStateRecord::srSaveDC:
        painter.SaveDC();
        break;
    case TStateRecord::srRestoreDC:
        painter.RestoreDC(r.Signed(format.Size));
        break;
    case TStateRecord::srSetBkMode:
        dc.SetBkMode(r.Unsigned(format.Size));
        break;
    case TStateRecord::srSetBkColor:
        dc.BkColor = r.ColorRef();
        break;
    case TStateRecord::srSetTextColor:
        dc.TextColor = r.ColorRef();
        break;
    case TStateRecord::srSetTextAlign:
        dc.TextAlign = r.Unsigned(format.Size);
        break;
    case TStateRecord::srSetPolyFillMode:
        dc.SetPolyFillMode(r.Unsigned(format.Size));
        break;
    case TStateRecord::srSetRop2:
        // Just the low byte is kept: 0x1000D gives 0x0D.
        dc.Rop2 = int(r.Unsigned(format.Size) & 0xFF);
        break;
    case TStateRecord::srSetStretchBltMode:
        dc.SetStretchBltMode(r.Unsigned(format.Size));
        break;
    case TStateRecord::srSetWindowOrg:
        dc.WindowOrg = ReadPoint(r, format);
        break;
    case TStateRecord::srSetViewportOrg:
        dc.ViewportOrg = ReadPoint(r, format);
        break;
    case TStateRecord::srOffsetWindowOrg:
        dc.WindowOrg += ReadPoint(r, format);
        break;
    case TStateRecord::srOffsetViewportOrg:
        dc.ViewportOrg += ReadPoint(r, format);
        break;
    case TStateRecord::srSetWindowExt:
        SetExtent(dc.WindowExt, ReadPoint(r, format));
        break;
    case TStateRecord::srSetViewportExt:
        SetExtent(dc.ViewportExt, ReadPoint(r, format));
        break;
    case TStateRecord::srScaleWindowExt:
    case TStateRecord::srScaleViewportExt: {
        const auto [xNum, xDenom, yNum, yDenom] = ReadScale(r, format);
        ScaleExtent(record == TStateRecord::srScaleWindowExt ? dc.WindowExt : dc.ViewportExt, xNum, xDenom, yNum,
                    yDenom);
        break;
    }
    }
}

} // namespace platform
