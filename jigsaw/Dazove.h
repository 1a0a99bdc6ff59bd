// The jigsaw's main window: the tray, the clock, the board, the menus and the flow of a game.
#pragma once

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <memory>

#include "controls/CommonDialogCls.h"
#include "jigsaw/DazoveModulo.h"
#include "jigsaw/HostDazove.h"
#include "platform/Services.h"

class QAction;
class QMenu;
class QScrollBar;

namespace ctl {
class SomRecurso;
}
namespace plat {
class PictureBox;
}

namespace dazove {

class QuadrosDazove;

// "Redeze-Deriru 3.0 - [path]", the title of a saved game.
QString TituloArquivo(const QString& caminho);

class frmDazove : public QMainWindow, public HostDazove {
    Q_OBJECT
public:
    explicit frmDazove(DazoveModulo& modulo);
    ~frmDazove() override;

    void Form_Load();

    // ---- What cutting a puzzle asks of the window ----
    QWidget* Superficie() override;
    int AlturaInterna() const override;
    void DefinirRolagemGrande(int linhas) override;
    void AreaDeJogo() override;
    void IniciarJogo() override;
    void DefinirTitulo(const QString& titulo) override;
    void AtualizarJanela() override;

    // ---- The game ----
    void LimparTela();
    void NovoJogo();
    void AbrirJogo(const QString& P_Arquivo);
    void ReiniciarJogo();
    void SelecionarDificuldade();
    void ExibirHora(std::int32_t P_Segundos);
    void TextoPartesIniciais();
    void DesenharArea(int P_x1, int P_y1, int P_x2, int P_y2);
    void AreaInicial();
    void tmrHora_Timer();

    // ---- The tray, dragging and snapping ----
    void AtualizarRolagem();
    void Rolagem(int P_Value);
    void RemoverParteRolagem(int P_Index);
    void VerificarOK();
    void ParteOk(int P_Index);
    void ExibirPartesOK();
    void picParte_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void Form_MouseUp(int Button, int Shift, double X, double Y);
    void Form_KeyDown(int KeyCode, int Shift);

    // ---- Menus ----
    void mnuJogo_Click();
    void mnuJogoNovo_Click();
    void mnuJogoAbrir_Click();
    // Saving belongs to the saved-game file; true when the game was written.
    bool mnuJogoSalvar_Click(int Index);
    void mnuJogoVisualizar_Click();
    void mnuJogoReiniciar_Click();
    void mnuJogoSair_Click();
    void mnuAjudaAutor_Click();

    // ---- Sound ----
    void Som(const QString& nome);
    void PararSom();

    QAction* Acao(const QString& nome) const;
    QuadrosDazove& Quadros() { return *quadros_; }
    DazoveModulo& Modulo() { return modulo_; }
    CommonDialogCls& Dialogo();
    std::int16_t ParteArrastada() const { return parteArrastada_; }
    bool Rodando() const { return tmrHora.Enabled(); }

    // ---- Controls ----
    plat::PictureBox* Fundo = nullptr;  // the client area's persistent surface
    QScrollBar* vsbPartes = nullptr;
    plat::PictureBox* picHora = nullptr;
    plat::TimerControl tmrHora;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CriarControles();
    void CriarMenus();
    void DesenharMoldura();
    // Cuts the puzzle of ArquivoImagem: load, pieces, pictures, shapes and play.
    void CortarFigura();
    // "Salvar", "Salvar como...", "Reiniciar" and "Visualizar" follow whether a puzzle is loaded.
    void AtualizarMenus();
    bool Form_Unload();

    DazoveModulo& modulo_;
    std::unique_ptr<QuadrosDazove> quadros_;
    std::unique_ptr<ctl::SomRecurso> som_;
    std::unique_ptr<CommonDialogCls> dialogo_;
    std::array<int, MaximoPartes> tag_{};
    std::int16_t parteArrastada_ = -1;
    int deslocX_ = 0;
    int deslocY_ = 0;
    std::int64_t inicioJogo_ = 0;
};

}  // namespace dazove
