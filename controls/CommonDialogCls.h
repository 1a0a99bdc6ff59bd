// The open-file, save-file, colour and font dialogs behind one object, one per program.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "platform/Colors.h"
#include "platform/Services.h"

class QWidget;

class CommonDialogCls {
public:
    // The font GetFont starts from and fills; made with the standard font's defaults on first use.
    plat::FontSpec& Font();
    void SetFont(const plat::FontSpec& New_Font);

    // FilterStr holds "description|pattern" pairs joined by "|". Each returns the chosen path, or "" on cancel.
    QString GetSaveName(const QString& WindowTitle, const QString& FilterStr, const QString& DefExt,
                        const QString& DefaultFileName, QWidget* hwndOwner);
    QString GetOpenName(const QString& WindowTitle, const QString& FilterStr, const QString& DefaultFileName,
                        QWidget* hwndOwner);

    // The chosen &HBBGGRR colour, or -1 on cancel (a chosen black is 0).
    std::int32_t PickColor(plat::OleColor Cor, QWidget* hwndOwner);

    // True when a font was chosen; Font then holds it, with a whole point size.
    bool GetFont(QWidget* P_hWndOwner);

private:
    plat::FileDialogRequest Pedido(const QString& WindowTitle, const QString& FilterStr,
                                   const QString& DefaultFileName, QWidget* hwndOwner);
    QString Escolhido(const QString& caminho);

    std::optional<plat::FontSpec> font_;
    // Where the next file dialog opens: the folder of the last file chosen, at first the current folder.
    QString pasta_;
};
