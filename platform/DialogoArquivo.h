// File dialogs wholly in Portuguese (Brazil), as the rest of the interface: types, sizes and dates.
#pragma once

#include <QIdentityProxyModel>

class QFileDialog;

namespace plat {

// The file system model writes its types in English and its sizes and dates in the system locale; this view of
// it writes them in pt-BR: "Pasta", "Arquivo PNG", "1,5 KiB", "26/12/2026 15:21".
class ColunasEmPortugues : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// The type a file is listed under: "Pasta" for a folder, "Arquivo" and the extension in capitals for a file.
QString TipoDoArquivo(const QString& nome, bool pasta);

// Puts the Portuguese columns into a (non-native) file dialog and makes each column wide enough for its header
// and its longest usual value.
void PrepararDialogoArquivo(QFileDialog& dialogo);

}  // namespace plat
