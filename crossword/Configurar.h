// The crossword's appearance dialog: colour scheme, nine play options and a live preview of a small board.
#pragma once

#include <QDialog>
#include <QImage>

#include <array>
#include <cstdint>

#include "crossword/ZadoriraModulo.h"
#include "platform/Colors.h"

class CommonDialogCls;
class QCheckBox;
class QLabel;

namespace plat {
class PictureBox;
}
namespace ctl {
class MensagemCtl;
class XPButtonCtl;
}  // namespace ctl

namespace zadorira {

// What the dialog uses of the main window: its pictures, its drawing procedures and the shared colour dialog.
class JanelaConfigurar {
public:
    virtual ~JanelaConfigurar() = default;
    virtual QWidget* Janela() = 0;
    virtual bool Maximizada() const = 0;
    // The hint list's background for identifier colour 8 + i, i from 0 to 7.
    virtual QImage ImgBack(int i) const = 0;
    // The cell texture; its top left 15 x 15 pixels are used.
    virtual QImage PicFundo() const = 0;
    // The glyph strip: capitals 8 x 14 at y 0, identifier letters 10 x 11 at y 26.
    virtual QImage PicFonte() const = 0;
    virtual CommonDialogCls& Dialogo() = 0;
    // Clears the board picture and shows it at once.
    virtual void LimparPicJogo() = 0;
    virtual void DefinirFundoCompletou(plat::OleColor cor) = 0;
    virtual void AjustarTela() = 0;
    virtual void ExibirDicas() = 0;
    virtual void Refresh() = 0;
    virtual void ConstruirCruzada() = 0;
    virtual void ExibirPalavraAcentos(std::int16_t P_Palavra) = 0;
    virtual void BuscarSocorro() = 0;
    virtual void ExibirMenu() = 0;
};

class Configurar : public QDialog {
    Q_OBJECT
public:
    static constexpr int LarguraCliente = 282;
    static constexpr int AlturaCliente = 385;
    static constexpr int ColunasExemplo = 9;
    static constexpr int LinhasExemplo = 4;

    // Runs the load handler: working copies of the colours, the boxes from the module's flags, the preview.
    Configurar(ZadoriraModulo& modulo, JanelaConfigurar& principal);
    ~Configurar() override;

    // ---- Handlers ----
    void Command1_Click(int Index);
    void picCorJogo_Click();
    void picCor_Click(int Index);
    void btnCorFundo_Click();
    void btnAplicar_Click();
    void btnCancelar_Click();
    void Form_Click();
    void Form_Deactivate();
    void ExibirCruzadaExemplo();
    void Identificadores();

    // ---- State, for hosts and tests ----
    int CorIdentificadorEscolhido() const { return corIdentificadorEscolhido_; }
    std::int32_t CorFundoEscolhida() const { return corFundoEscolhida_; }
    static plat::OleColor CoresFundo(int i);
    static std::uint8_t GradeExemplo(int coluna, int linha);

    ctl::XPButtonCtl* BotaoAnterior() const { return Command1_[0]; }
    ctl::XPButtonCtl* BotaoProximo() const { return Command1_[1]; }
    ctl::XPButtonCtl* btnCorFundo() const { return btnCorFundo_; }
    ctl::XPButtonCtl* btnAplicar() const { return btnAplicar_; }
    ctl::XPButtonCtl* btnCancelar() const { return btnCancelar_; }
    plat::PictureBox* picJogo() const { return picJogo_; }
    plat::PictureBox* picCorJogo() const { return picCorJogo_; }
    plat::PictureBox* picCorFundo() const { return picCorFundo_; }
    plat::PictureBox* picCor(int i) const { return picCor_.at(static_cast<std::size_t>(i)); }
    ctl::MensagemCtl* Balao() const { return balao_; }
    QCheckBox* chkTelaGrande() const { return chk_[0]; }
    QCheckBox* chkDestacar() const { return chk_[1]; }
    QCheckBox* chkTentarNovamente() const { return chk_[2]; }
    QCheckBox* chkPreencher() const { return chk_[3]; }
    QCheckBox* chkExigirAcentos() const { return chk_[4]; }
    QCheckBox* chkIniciar() const { return chk_[5]; }
    QCheckBox* chkClassico() const { return chk_[6]; }
    QCheckBox* chkFlat() const { return chk_[7]; }
    QCheckBox* chkMarcadorSimples() const { return chk_[8]; }

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();
    void CriarControles();
    void chk_Click(int i);
    void chkClassico_Click();
    void MostrarCores();
    void AoMudarFoco(QWidget* antes, QWidget* depois);
    void EscolherCorIdentificador(int cor);

    ZadoriraModulo& modulo_;
    JanelaConfigurar& principal_;
    int corIdentificadorEscolhido_ = 9;
    std::int32_t corFundoEscolhida_ = 0;
    // The colour dialog is a window of its own; its activation must not close this one.
    bool escolhendoCor_ = false;
    bool fechado_ = false;

    std::array<ctl::XPButtonCtl*, 2> Command1_{};
    ctl::XPButtonCtl* btnCorFundo_ = nullptr;
    ctl::XPButtonCtl* btnAplicar_ = nullptr;
    ctl::XPButtonCtl* btnCancelar_ = nullptr;
    plat::PictureBox* picCorJogo_ = nullptr;
    plat::PictureBox* picJogo_ = nullptr;
    plat::PictureBox* picCorFundo_ = nullptr;
    ctl::MensagemCtl* balao_ = nullptr;
    QLabel* Label1_ = nullptr;
    std::array<plat::PictureBox*, 8> picCor_{};
    std::array<QCheckBox*, 9> chk_{};
};

// Shows the dialog modally over the main window; the main window closes its typing overlay first.
int MostrarConfigurar(ZadoriraModulo& modulo, JanelaConfigurar& principal);

}  // namespace zadorira
