#include "platform/widgets/ByteStringListModel.h"

#include "platform/core/AnsiText.h"

namespace platform {

int TByteStringListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(items_.size());
}

QVariant TByteStringListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= items_.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return AnsiToString(items_[index.row()]);
    return {};
}

void TByteStringListModel::SetItems(QByteArrayList items)
{
    beginResetModel();
    items_ = std::move(items);
    endResetModel();
}

void TByteStringListModel::Append(const QByteArray &item)
{
    const int row = int(items_.size());
    beginInsertRows(QModelIndex(), row, row);
    items_.append(item);
    endInsertRows();
}

void TByteStringListModel::Delete(qsizetype index)
{
    beginRemoveRows(QModelIndex(), int(index), int(index));
    items_.removeAt(index);
    endRemoveRows();
}

void TByteStringListModel::Clear() { SetItems({}); }

} // namespace platform
