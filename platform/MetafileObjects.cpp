/*
 * Keeps a metafile's drawing objects in numbered slots. Add picks the index, a freed one before a
 * new one, and stores through Put, which also accepts an index chosen by the caller. Remove
 * empties a slot and Find looks one up.
 */
#include "platform/MetafileObjects.h"

namespace platform {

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
    // Leaving an empty slot alone keeps a repeated removal from queuing the same index twice.
    if (index >= slots_.size() || !slots_[index])
        return;
    slots_[index].reset();
    // An index that Add has not reached yet is not queued, because used_ will still count up to
    // it.
    if (int(index) < used_)
        freed_.push(int(index));
}

const TMetafileObject *TMetafileObjects::Find(quint32 index) const
{
    if (index >= slots_.size() || !slots_[index])
        return nullptr;
    return &*slots_[index];
}

} // namespace platform
