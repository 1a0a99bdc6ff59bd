// The grid font dialog: a font name from the list, its size fitted so that "W" fills at most one cell.
#pragma once

#include <QDialog>
#include <QSizeF>
#include <QStringList>

#include <functional>

#include "platform/Font.h"
#include "wordsearch/CPmodulo.h"

class QGroupBox;
class QLabel;
class QListWidget;

namespace ctl {
class XPButtonCtl;
}

namespace ruvuzeze {

class CacaRuvuzeze;

// The largest size from 20 down to 4 at which the "W" that medir gives for a size is at most 16 x 16; 4 when
// none is.
int TamanhoAjustado(const std::function<QSizeF(int tamanho)>& medir);

// "W" in a font, in the pixels of a window at 96 dots per inch.
QSizeF MedidaW(const plat::Font& fonte);

// The names the list offers: the installed families and the names the font substitution table answers for,
// so that the faces the suite was laid out with are found by their own names.
QStringList NomesFontes();

class Fonte : public QDialog {
    Q_OBJECT
public:
    using Medida = std::function<QSizeF(const plat::Font&)>;

    // Builds the window and runs its load handler; medir measures "W" (tests give one of their own).
    explicit Fonte(CacaRuvuzeze& janela, Medida medir = MedidaW);
    ~Fonte() override;

    // ---- Handlers ----
    void List1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    // The working font: the dialog's own, measured in its pixels.
    const plat::Font& FonteTrabalho() const { return fonte_; }

    // ---- Controls ----
    QListWidget* List1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    ctl::XPButtonCtl* Command1 = nullptr;
    ctl::XPButtonCtl* Command4 = nullptr;
    ctl::XPButtonCtl* Command2 = nullptr;
    ctl::XPButtonCtl* Command3 = nullptr;

private:
    void Form_Load();
    void CriarControles();
    void Aplicar();

    CacaRuvuzeze& janela_;
    CPmodulo& modulo_;
    Medida medir_;
    plat::Font fonte_;
};

}  // namespace ruvuzeze
