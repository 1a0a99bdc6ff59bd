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
                                                const QString& DefaultFileName) {
    if (pasta_.isEmpty()) pasta_ = QDir::currentPath();
    plat::FileDialogRequest r;
    r.title = WindowTitle;
    r.filter = FiltroConvertido(FilterStr);
    r.filterIndex = 1;
    r.initialDir = pasta_;
    r.initialName = DefaultFileName.trimmed();
    return r;
}

QString CommonDialogCls::Escolhido(const QString& caminho) {
    // The next dialog opens where this one ended, without moving the process's current folder.
    if (!caminho.isEmpty()) pasta_ = QFileInfo(caminho).absolutePath();
    return caminho;
}

QString CommonDialogCls::GetSaveName(const QString& WindowTitle, const QString& FilterStr, const QString& DefExt,
                                     const QString& DefaultFileName, QWidget* hwndOwner) {
    plat::FileDialogRequest r = Pedido(WindowTitle, FilterStr, DefaultFileName);
    r.defaultExt = DefExt;
    r.overwritePrompt = true;
    return Escolhido(plat::Current().dialogs->GetSaveFileName(r));
}

QString CommonDialogCls::GetOpenName(const QString& WindowTitle, const QString& FilterStr,
                                     const QString& DefaultFileName, QWidget* hwndOwner) {
    plat::FileDialogRequest r = Pedido(WindowTitle, FilterStr, DefaultFileName);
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
