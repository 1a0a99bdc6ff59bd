// File dialogs with the modification dates in Portuguese (Brazil), as the rest of the interface.
#pragma once

#include <QIdentityProxyModel>

class QFileDialog;

namespace plat {

// The file system model writes its dates in the system locale; this view of it writes them in pt-BR.
class DatasEmPortugues : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// Puts the Portuguese dates into a (non-native) file dialog.
void UsarDatasEmPortugues(QFileDialog& dialogo);

}  // namespace plat
