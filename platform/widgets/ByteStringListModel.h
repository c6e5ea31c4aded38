#pragma once

#include <QAbstractListModel>
#include <QByteArrayList>

namespace platform {

// The items of a list box as the single-byte strings of their file, shown converted. One
// list of byte arrays, not one object per item, so that long lists stay quick and small.
class TByteStringListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const QByteArrayList &Items() const { return items_; }
    qsizetype Count() const { return items_.size(); }
    const QByteArray &Item(qsizetype index) const { return items_[index]; }
    void SetItems(QByteArrayList items);
    void Append(const QByteArray &item);
    void Delete(qsizetype index);
    void Clear();

private:
    QByteArrayList items_;
};

} // namespace platform
