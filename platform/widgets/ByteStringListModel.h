#pragma once

#include "platform/system/LineList.h"

#include <QAbstractListModel>

namespace platform {

// The items of a list box as the single-byte strings of their file, shown converted. The
// lines are held as the file's bytes with the offsets of the lines, not one object per item,
// so that long lists stay quick and small; the view converts only the rows it shows.
class TByteStringListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // The most of an item that is shown: a line of millions of characters would otherwise be
    // laid out whole. The stored bytes are kept in full.
    static constexpr qsizetype MaxShownBytes = 1000;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const TLineList &Items() const { return items_; }
    qsizetype Count() const { return items_.Count(); }
    QByteArray Item(qsizetype index) const { return items_.Line(index); }
    void SetItems(TLineList items);
    void Append(const QByteArray &item);
    void Delete(qsizetype index);
    void Clear();

private:
    TLineList items_;
};

} // namespace platform
