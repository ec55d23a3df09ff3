#include "FileNameModel.h"

QVariant FileNameModel::data(const QModelIndex &index, int role) const
{
    return QStringListModel::data(index, role == Qt::ToolTipRole ? Qt::DisplayRole : role);
}
