// The Portuguese dates of the file dialogs.
#include "platform/DatasArquivo.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>

namespace plat {

namespace {
constexpr int ColunaData = 3;
}

QVariant DatasEmPortugues::data(const QModelIndex& index, int role) const {
    const auto* arquivos = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!arquivos || role != Qt::DisplayRole || index.column() != ColunaData)
        return QIdentityProxyModel::data(index, role);
    return QLocale(QLocale::Portuguese, QLocale::Brazil)
        .toString(arquivos->lastModified(mapToSource(index)), QLocale::ShortFormat);
}

void UsarDatasEmPortugues(QFileDialog& dialogo) { dialogo.setProxyModel(new DatasEmPortugues(&dialogo)); }

}  // namespace plat
