// The modeless selection-line dialog: a thin line, a thick line or the outline, and their colour.
#pragma once

#include <QDialog>

#include <cstdint>

#include "wordsearch/CPmodulo.h"

class QGroupBox;
class QRadioButton;

namespace plat {
class Shape;
}
namespace ctl {
class XPButtonCtl;
}

namespace ruvuzeze {

class CacaRuvuzeze;

class ConfigurarLinha : public QDialog {
    Q_OBJECT
public:
    static constexpr std::int32_t CorMousePadrao = 0xFF8080;

    // Builds the window, owned by the main window, and runs its load handler; the caller shows it.
    explicit ConfigurarLinha(CacaRuvuzeze& janela);
    ~ConfigurarLinha() override;

    // ---- Handlers ----
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void ExibirExemplo();

    // ---- State, for hosts and tests ----
    std::int32_t CorMouse() const { return corMouse_; }
    std::uint8_t PontosMouse() const { return pontosMouse_; }
    bool Contorno() const { return contorno_; }
    bool Descarregado() const { return fechado_; }

    // ---- Controls ----
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    plat::Shape* Line1 = nullptr;
    plat::Shape* Line2 = nullptr;
    plat::Shape* Shape1 = nullptr;
    ctl::XPButtonCtl* Command1 = nullptr;
    ctl::XPButtonCtl* Command2 = nullptr;
    ctl::XPButtonCtl* Command3 = nullptr;
    ctl::XPButtonCtl* Command4 = nullptr;

public slots:
    // Esc and the close box do what "&Cancelar" does.
    void reject() override;

private:
    void CriarControles();
    void Form_Load();
    void HabilitarAplicar();
    void Opcao(std::uint8_t pontos, bool contorno);

    CacaRuvuzeze& janela_;
    CPmodulo& modulo_;
    std::int32_t corMouse_ = 0;
    std::uint8_t pontosMouse_ = 0;
    bool contorno_ = false;
    bool fechado_ = false;
};

}  // namespace ruvuzeze
