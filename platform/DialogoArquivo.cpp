// The Portuguese columns of the file dialogs.
#include "platform/DialogoArquivo.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>

#include <algorithm>
#include <utility>

namespace plat {

namespace {

enum Coluna { ColunaNome = 0, ColunaTamanho = 1, ColunaTipo = 2, ColunaData = 3 };

QLocale Portugues() { return QLocale(QLocale::Portuguese, QLocale::Brazil); }

}  // namespace

QString TipoDoArquivo(const QString& nome, bool pasta) {
    if (pasta) return QStringLiteral("Pasta");
    const QString extensao = QFileInfo(nome).suffix();
    return extensao.isEmpty() ? QStringLiteral("Arquivo") : QStringLiteral("Arquivo ") + extensao.toUpper();
}

QVariant ColunasEmPortugues::data(const QModelIndex& index, int role) const {
    const auto* arquivos = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!arquivos || role != Qt::DisplayRole) return QIdentityProxyModel::data(index, role);
    const QModelIndex fonte = mapToSource(index);
    switch (index.column()) {
    case ColunaTamanho:
        // Folders have no size; a drive or a file does.
        if (arquivos->isDir(fonte)) return QString();
        return Portugues().formattedDataSize(arquivos->size(fonte));
    case ColunaTipo: return TipoDoArquivo(arquivos->fileInfo(fonte).fileName(), arquivos->isDir(fonte));
    case ColunaData: return Portugues().toString(arquivos->lastModified(fonte), QLocale::ShortFormat);
    default: return QIdentityProxyModel::data(index, role);
    }
}

void PrepararDialogoArquivo(QFileDialog& dialogo) {
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setProxyModel(new ColunasEmPortugues(&dialogo));
    auto* lista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!lista) return;
    QHeaderView* cabecalho = lista->header();
    const QFontMetrics medida(lista->font());
    const QFontMetrics medidaCabecalho(cabecalho->font());
    // The widest values each column usually shows, in the Portuguese forms.
    const QLocale pt = Portugues();
    const std::pair<int, QStringList> exemplos[] = {
        {ColunaTamanho, {pt.formattedDataSize(1023), pt.formattedDataSize(999'990), pt.formattedDataSize(99'990'000)}},
        {ColunaTipo, {QStringLiteral("Arquivo JPEG"), TipoDoArquivo(QString(), true)}},
        {ColunaData, {pt.toString(QDateTime(QDate(2088, 12, 28), QTime(23, 58)), QLocale::ShortFormat)}},
    };
    constexpr int Margem = 20;  // the cell's own padding and the header's sort arrow
    for (const auto& [coluna, valores] : exemplos) {
        int largura = medidaCabecalho.horizontalAdvance(dialogo.proxyModel()->headerData(coluna, Qt::Horizontal).toString());
        for (const QString& valor : valores) largura = std::max(largura, medida.horizontalAdvance(valor));
        largura += Margem;
        if (cabecalho->sectionSize(coluna) < largura) cabecalho->resizeSection(coluna, largura);
    }
}

}  // namespace plat
