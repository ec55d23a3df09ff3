#pragma once

#include <QStringListModel>

// File1's names; each name's tooltip shows it whole, since the list cuts a long one in its
// middle.
class FileNameModel : public QStringListModel
{
    Q_OBJECT

public:
    using QStringListModel::QStringListModel;

    QVariant data(const QModelIndex &index, int role) const override;
};
