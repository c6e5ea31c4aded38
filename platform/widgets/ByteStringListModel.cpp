/*
 * Serves a list of byte lines to Qt views, converting a row to text when a view asks for it.
 * Changes reach the line list between the model's begin and end calls, so that attached views stay
 * in step with the rows.
 */
#include "platform/widgets/ByteStringListModel.h"

#include "platform/core/AnsiText.h"

#include <limits>

namespace platform {

int TByteStringListModel::rowCount(const QModelIndex &parent) const
{
    // A list view counts its rows in int; rows beyond that are kept but not listed.
    return parent.isValid() ? 0 : int(std::min<qsizetype>(items_.Count(), std::numeric_limits<int>::max()));
}

QVariant TByteStringListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= items_.Count())
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // One byte more than is shown tells a line of exactly 1000 bytes, shown whole, from one of
    // 1001, cut to 1000 and given an ellipsis.
    const QByteArrayView head = items_.LineHead(index.row(), MaxShownBytes + 1);
    if (head.size() <= MaxShownBytes)
        return AnsiToString(head.toByteArray());
    return AnsiToString(head.first(MaxShownBytes).toByteArray()) + QChar(0x2026);
}

void TByteStringListModel::SetItems(TLineList items)
{
    beginResetModel();
    items_ = std::move(items);
    endResetModel();
}

void TByteStringListModel::Append(const QByteArray &item)
{
    const int row = int(items_.Count());
    beginInsertRows(QModelIndex(), row, row);
    items_.Append(item);
    endInsertRows();
}

void TByteStringListModel::Delete(qsizetype index)
{
    beginRemoveRows(QModelIndex(), int(index), int(index));
    items_.Delete(index);
    endRemoveRows();
}

void TByteStringListModel::Clear() { SetItems({}); }

} // namespace platform
