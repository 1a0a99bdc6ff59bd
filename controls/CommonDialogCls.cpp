// The common dialogs on the platform's dialog service.
#include "controls/CommonDialogCls.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cmath>

#include "platform/Runtime.h"

namespace {

// The platform's filter list ends at its first empty entry, so a trailing "|" changes nothing.
QString FiltroConvertido(const QString& filtro) {
    QStringList partes;
    for (const QString& parte : filtro.split('|')) {
        if (parte.isEmpty()) break;
        partes << parte;
    }
    return partes.join('|');
}

// The extensions the filter's patterns name ("*.pcb;*.xls" gives pcb and xls), wildcards left out.
QStringList ExtensoesDoFiltro(const QString& filtro) {
    QStringList extensoes;
    const QStringList partes = filtro.split('|');
    for (qsizetype i = 1; i < partes.size(); i += 2)
        for (const QString& padrao : partes.at(i).split(';')) {
            const QString extensao = QFileInfo(padrao.trimmed()).suffix();
            if (!extensao.isEmpty() && !extensao.contains('*') && !extensao.contains('?')) extensoes << extensao;
        }
    return extensoes;
}

// A name such as "Backup 8.0" has an extension of its own to Qt, which then adds none.
QString ComExtensaoPadrao(const QString& caminho, const QString& filtro, const QString& padrao) {
    QStringList extensoes = ExtensoesDoFiltro(filtro);
    extensoes << padrao;
    for (const QString& extensao : extensoes)
        if (caminho.endsWith('.' + extensao, Qt::CaseInsensitive)) return caminho;
    return caminho + '.' + padrao;
}

plat::FontSpec FontePadrao() {
    plat::FontSpec f;
    f.name = QStringLiteral("MS Sans Serif");
    f.size = 8.25;
    return f;
}

}  // namespace

plat::FontSpec& CommonDialogCls::Font() {
    if (!font_) font_ = FontePadrao();
    return *font_;
}

void CommonDialogCls::SetFont(const plat::FontSpec& New_Font) { font_ = New_Font; }

plat::FileDialogRequest CommonDialogCls::Pedido(const QString& WindowTitle, const QString& FilterStr,
                                                const QString& DefaultFileName, QWidget* hwndOwner) {
    if (pasta_.isEmpty()) pasta_ = QDir::currentPath();
    plat::FileDialogRequest r;
    r.title = WindowTitle;
    r.filter = FiltroConvertido(FilterStr);
    r.filterIndex = 1;
    r.initialDir = pasta_;
    r.initialName = DefaultFileName.trimmed();
    r.owner = hwndOwner;
    return r;
}

QString CommonDialogCls::Escolhido(const QString& caminho) {
    // The next dialog opens where this one ended, without moving the process's current folder.
    if (!caminho.isEmpty()) pasta_ = QFileInfo(caminho).absolutePath();
    return caminho;
}

QString CommonDialogCls::GetSaveName(const QString& WindowTitle, const QString& FilterStr, const QString& DefExt,
                                     const QString& DefaultFileName, QWidget* hwndOwner) {
    plat::FileDialogRequest r = Pedido(WindowTitle, FilterStr, DefaultFileName, hwndOwner);
    r.defaultExt = DefExt;
    r.overwritePrompt = true;
    QString caminho = plat::Current().dialogs->GetSaveFileName(r);
    if (caminho.isEmpty() || DefExt.isEmpty()) return Escolhido(caminho);
    const QString completo = ComExtensaoPadrao(caminho, r.filter, DefExt);
    // The dialog asked about the name without the extension; the file finally named gets the same question.
    if (completo != caminho && QFileInfo::exists(completo)) {
        const QString texto = QFileInfo(completo).fileName() + QStringLiteral(" já existe.\rDeseja substituí-lo?");
        const int resposta =
            plat::MsgBox(texto, plat::vbExclamation | plat::vbYesNo | plat::vbDefaultButton2, WindowTitle);
        if (resposta != plat::vbYes) return QString();
    }
    return Escolhido(completo);
}

QString CommonDialogCls::GetOpenName(const QString& WindowTitle, const QString& FilterStr,
                                     const QString& DefaultFileName, QWidget* hwndOwner) {
    plat::FileDialogRequest r = Pedido(WindowTitle, FilterStr, DefaultFileName, hwndOwner);
    r.mustExist = true;
    return Escolhido(plat::Current().dialogs->GetOpenFileName(r));
}

std::int32_t CommonDialogCls::PickColor(plat::OleColor Cor, QWidget* hwndOwner) {
    plat::ColorRequest r;
    r.initial = Cor;
    r.fullOpen = true;
    for (int i = 0; i < 16; ++i) {
        const int cinza = 255 - 16 * i;
        r.custom.push_back(plat::RGB(cinza, cinza, cinza));
    }
    const std::optional<std::uint32_t> cor = plat::Current().dialogs->PickColor(r);
    if (!cor) return -1;
    return static_cast<std::int32_t>(*cor & 0xFFFFFF);
}

bool CommonDialogCls::GetFont(QWidget* P_hWndOwner) {
    const plat::FontSpec atual = Font();
    const std::optional<plat::FontSpec> escolhida = plat::Current().dialogs->PickFont(atual, false);
    if (!escolhida) return false;
    plat::FontSpec nova = atual;
    nova.name = escolhida->name;
    // The dialog answers in tenths of a point; the font keeps whole points.
    nova.size = plat::RoundHalfEven(std::round(escolhida->size * 10.0) / 10.0);
    nova.bold = escolhida->bold;
    nova.italic = escolhida->italic;
    // Without effects in the dialog, underline, strike-through and colour pass through unchanged.
    font_ = nova;
    return true;
}
