// The custom-game editor: 26 words with three hints each, kept as ".pcp" text or ".xls" workbooks.
#pragma once

#include <QDialog>
#include <QString>

#include <array>

#include "crossword/ArquivoPCP.h"
#include "crossword/ZadoriraModulo.h"
#include "platform/Colors.h"

class CommonDialogCls;
class PlanilhaExcelCtl;
class QLabel;
class QLineEdit;

namespace ctl {
class MensagemCtl;
class XPButtonCtl;
}  // namespace ctl

namespace plat {
class PictureBox;
}

namespace zadorira {

// What the editor uses of the main window.
class JanelaPersonalizado {
public:
    virtual ~JanelaPersonalizado() = default;
    // Owner of the editor and of its dialogs; enabled again when the editor closes.
    virtual QWidget* Janela() = 0;
    virtual CommonDialogCls& Dialogo() = 0;
    // The colour of pixel (x, y) of the hint panel picDicas.
    virtual plat::OleColor PontoDicas(int x, int y) const = 0;
    // Saves the game on the board, clearing NomeDefinido when the user gave no name.
    virtual void menuArquivoSalvar_Click() = 0;
    // Builds a crossword; with CruzadaPersonalizada set it takes RuvuzezePersonalizadas.
    virtual void GerarCruzada() = 0;
    virtual void ExibirMenu() = 0;
};

// The command "Criar &Personalizado": offers to save a changed game, shows the editor modally and,
// when the editor was closed by "&Criar", generates the custom crossword.
void menuEditarPersonalizado_Click(ZadoriraModulo& modulo, JanelaPersonalizado& principal);

// Start-up with a file on the command line: when ArquivoAtual names a ".pcp" or ".xls" file it becomes
// ArquivoPersonalizado, ArquivoAtual is emptied, the start menu is shown and the editor opens it. False
// (and nothing done) for any other file.
bool AbrirPersonalizadoDaLinhaDeComando(ZadoriraModulo& modulo, JanelaPersonalizado& principal);

class Personalizado : public QDialog {
    Q_OBJECT

public:
    static constexpr int Largura = 601;  // 9015 x 6735 twips
    static constexpr int Altura = 449;

    Personalizado(ZadoriraModulo& modulo, JanelaPersonalizado& principal);
    ~Personalizado() override;

    // The commands of the five buttons. Salvar is true when the table was written.
    void btnNovo_Click();
    void btnAbrir_Click();
    bool btnSalvar_Click();
    void btnCriar_Click();
    void btnSair_Click();

    // Reading a file into the table; with esvaziar the rows are emptied once the file proved good.
    void AbrirPCP(const QString& P_Arquivo, bool esvaziar = false);
    void AbrirXLS(const QString& P_Arquivo, bool esvaziar = false);

    // A press on the information sign: the right button copies the game on the board into the table.
    void imgInfo_MouseDown(int Button);
    void imgFechar_Click();

    // The editor's state.
    const QString& ArquivoAtual() const { return arquivoAtual_; }
    bool Alterado() const { return alterado_; }
    // The editor was closed by "&Criar": the caller generates the crossword.
    bool CriarSolicitado() const { return criar_; }
    // The 26 rows as the text boxes hold them.
    TabelaEditor Tabela() const;
    void PreencherTabela(const TabelaEditor& tabela);

    // Controls, row r at index r - 1.
    std::array<QLineEdit*, NumRuvuzeze> Text1{}, Text2{}, Text3{}, Text4{};
    std::array<QLabel*, 4> lblTit{};
    std::array<QWidget*, 5> Shapes{};  // Shape1 to Shape5
    ctl::XPButtonCtl* btnNovo = nullptr;
    ctl::XPButtonCtl* btnAbrir = nullptr;
    ctl::XPButtonCtl* btnSalvar = nullptr;
    ctl::XPButtonCtl* btnCriar = nullptr;
    ctl::XPButtonCtl* btnSair = nullptr;
    ctl::MensagemCtl* msgInicial = nullptr;
    QLabel* imgInfo = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* imgFechar = nullptr;
    ctl::MensagemCtl* MensagemCtl = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblOperacao = nullptr;
    QLabel* lblStatus = nullptr;
    plat::PictureBox* picCor = nullptr;
    PlanilhaExcelCtl* PlanilhaExcel = nullptr;

    // The fill and border colour of a shape.
    static plat::OleColor FillColor(const QWidget* shape);
    static plat::OleColor BorderColor(const QWidget* shape);

public slots:
    void done(int resultado) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CriarControles();
    void Form_Load();
    void Form_Unload();
    void CoresLinhas();
    void EsvaziarCampos();
    void Text1_LostFocus(int indice);
    void MostrarOperacao(const QString& operacao, const QString& status, const ctl::XPButtonCtl* junto);
    void MostrarStatus(const QString& status);
    bool SalvarXLS(const QString& caminho);

    ZadoriraModulo& modulo_;
    JanelaPersonalizado& principal_;
    QString arquivoAtual_;
    bool alterado_ = false;
    bool criar_ = false;
    bool descarregado_ = false;
};

}  // namespace zadorira
