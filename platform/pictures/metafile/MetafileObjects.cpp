/*
 * Reads logical objects from records and keeps those of one playback in a table of slots. The pen,
 * brush and font readers take the field size as a parameter, so one reader serves both formats. In
 * the table, Add reuses the lowest freed slot before it takes a new one, while Put fills a slot by
 * number.
 */
#include "platform/pictures/metafile/MetafileObjects.h"

#include <cmath>

namespace platform {

TMetafilePen TMetafilePen::Read(TMetafileReader &r, TFieldSize size)
{
    TMetafilePen pen;
    pen.Style = r.Unsigned(size);
    pen.Width = std::abs(double(r.Signed(size)));
    // The unused y of the width still takes up a field, and the colour comes after it.
    r.Skip(qsizetype(size));
    pen.Color = r.ColorRef();
    return pen;
}

TMetafileBrush TMetafileBrush::Read(TMetafileReader &r, TFieldSize size)
{
    TMetafileBrush brush;
    brush.Style = r.Unsigned(size);
    brush.Color = r.ColorRef();
    brush.Hatch = r.Unsigned(size);
    return brush;
}

TMetafileFont TMetafileFont::Read(TMetafileReader &r, TFieldSize size)
{
    TMetafileFont font;
    font.Height = r.Signed(size);
    font.Width = r.Signed(size);
    font.Escapement = r.Signed(size);
    r.Skip(qsizetype(size));  // orientation
    font.Weight = r.Signed(size);
    font.Italic = r.U8() != 0;
    font.Underline = r.U8() != 0;
    font.StrikeOut = r.U8() != 0;
    font.Charset = r.U8();
    r.Skip(4);  // precisions, quality, pitch and family
    return font;
}

TMetafilePalette TMetafilePalette::Read(TMetafileReader &r)
{
    TMetafilePalette palette;
    r.Skip(2);  // version
    const quint16 count = r.U16();
    r.Require(count, 4);
    for (quint16 i = 0; i < count; ++i)
        palette.Colors.append(r.ColorRef());
    return palette;
}

TMetafileObjects::TMetafileObjects(int capacity) : capacity_(capacity) {}

int TMetafileObjects::Add(TMetafileObject object)
{
    int index;
    if (!freed_.empty()) {
        index = freed_.top();
        freed_.pop();
    } else if (used_ < capacity_) {
        index = used_++;
    } else {
        return -1;
    }
    Put(quint32(index), std::move(object));
    return index;
}

void TMetafileObjects::Put(quint32 index, TMetafileObject object)
{
    if (index >= quint32(capacity_))
        return;
    // Slots grow only as far as they are used, so a large declared table costs nothing.
    if (index >= slots_.size())
        slots_.resize(index + 1);
    slots_[index] = std::move(object);
}

void TMetafileObjects::Remove(quint32 index)
{
    // A slot that is already empty is passed over, so it cannot enter the queue twice.
    if (index >= slots_.size() || !slots_[index])
        return;
    slots_[index].reset();
    // A slot at or above used_ was filled by Put, and Add has yet to reach it by counting;
    // queueing it as well would hand it out twice.
    if (int(index) < used_)
        freed_.push(int(index));
}

const TMetafileObject *TMetafileObjects::Find(quint32 index) const
{
    if (index >= slots_.size() || !slots_[index])
        return nullptr;
    // The pointer holds until the table next changes: Put may move the slots when it grows them.
    return &*slots_[index];
}

} // namespace platform
