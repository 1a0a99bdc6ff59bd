// The printer dialog: printer, paper size, orientation, colour mode and the background of printed boards.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

#include "controls/PapelImpressora.h"
#include "platform/Colors.h"
#include "platform/Services.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class CommonDialogCls;

namespace plat {
class PictureBox;
}

namespace ctl {

class XPButtonCtl;

class frmImpressora : public QDialog {
    Q_OBJECT
public:
    // The calling program's module data the dialog works on.
    struct Modulo {
        // The program's print cancel flag: True means nothing is to be printed.
        bool& Cancelado;
        // The background of printed boards; without it the dialog has no "Personalização" frame.
        plat::OleColor* CorImpressao = nullptr;
        // The program's shared common-dialog object, made on first use.
        std::unique_ptr<CommonDialogCls>* Dialogo = nullptr;
    };

    // Builds the window and loads it: reads the current printer and fills the lists.
    explicit frmImpressora(Modulo modulo, QWidget* owner = nullptr);
    ~frmImpressora() override;

    // Shows a new dialog modally over owner; the caller reads Cancelado afterwards.
    static void Mostrar(Modulo modulo, QWidget* owner);

    // ---- Controls ----
    QLabel* Label1 = nullptr;
    QComboBox* cmbImpressora = nullptr;
    plat::PictureBox* picTamanhos = nullptr;
    QLabel* lblTamanhos = nullptr;
    QComboBox* cmbTamanho = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* imgOrientacao = nullptr;
    QRadioButton* optRetrato = nullptr;
    QRadioButton* optPaisagem = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* imgImprimir = nullptr;
    QRadioButton* optColorido = nullptr;
    QRadioButton* optPB = nullptr;
    QGroupBox* Frame3 = nullptr;
    plat::PictureBox* picJogo = nullptr;
    XPButtonCtl* btnCorFundo = nullptr;
    XPButtonCtl* btnOk = nullptr;
    XPButtonCtl* btnPropriedades = nullptr;
    XPButtonCtl* btnCancelar = nullptr;
    plat::TimerControl OverTimer;

    // ---- Event handlers ----
    void Form_Activate();
    void cmbImpressora_Click();
    void lblTamanhos_MouseMove(int x, int y);
    void OverTimer_Timer();
    void lblTamanhos_Click();
    void btnPropriedades_Click();
    void btnCorFundo_Click();
    void btnOk_Click();
    void btnCancelar_Click();

    // ---- Form state, for hosts and tests ----
    bool Carregando() const { return carregando_; }
    const QString& ImpressoraInicial() const { return impressoraInicial_; }
    int TamanhoInicial() const { return tamanhoInicial_; }
    int OrientacaoInicial() const { return orientacaoInicial_; }
    int CorInicial() const { return corInicial_; }
    const NomesPapeis& NomesDosPapeis() const { return nomesDosPapeis_; }
    // The paper code of the selected paper-size item, 0 when none is selected.
    int TamanhoSelecionado() const;
    bool Descarregado() const { return descarregado_; }

    // The pictures the options show.
    static QPixmap FiguraOrientacao(bool paisagem);
    static QPixmap FiguraImpressao(bool colorido);

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CriarControles();
    void Form_Load();
    void Form_Unload();
    void Descarregar();
    void CarregarImpressoras();
    void ExibirSetagens();
    void ExibirCruzadaExemplo();
    void SelecionarImpressora(const QString& nome);
    void AbrirPreferencias(QWidget* owner, const QString& nome);
    void ExibirTamanhos(bool P_Todos);
    void PintarRotulo(plat::OleColor cor, bool sublinhado);

    Modulo modulo_;
    bool carregando_ = false;
    bool descarregado_ = false;
    QString impressoraInicial_;
    int tamanhoInicial_ = 0;
    int orientacaoInicial_ = 0;
    int corInicial_ = 0;
    NomesPapeis nomesDosPapeis_;
    std::array<std::array<std::uint8_t, 11>, 11> GradeExemplo{};  // [column][row], 1 to 10
};

}  // namespace ctl
