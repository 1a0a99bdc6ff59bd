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

// How a save command ended: written, given up in its dialog, or refused by the system.
enum class Salvamento { Salvo, Cancelado, Falhou };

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
    Salvamento mnuJogoSalvar_Click(int Index);
    void mnuJogoVisualizar_Click();
    void mnuJogoReiniciar_Click();
    void mnuJogoSair_Click();
    void mnuAjudaAutor_Click();

    // ---- Saved games ----
    QString PedirNomeArquivo(const QString& P_Filter, bool P_SalvarComo);
    // Writes the game to `caminho`; a failure is reported and leaves the old file as it was.
    bool SalvarQCE(const QString& caminho);
    // Reads ArquivoAtual into the module once every value has been checked; a refused file empties the window.
    bool LerQCE();
    void ImagemParaBytes();
    // Writes the picture's bytes alone to P_Arquivo; a failure is reported.
    bool BytesParaImagem(const QString& P_Arquivo);
    // A fresh file in the temporary folder, created empty so that nothing else takes its name; empty when none
    // could be made, with the system's reason in `motivo`.
    QString GetTempFileName(QString* motivo = nullptr);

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
    // Opens a saved game: its checked contents, then its picture through a temporary file, then play.
    void AbrirQCE(const QString& P_Arquivo);
    // The empty window of a refused saved game, with the message.
    void RecusarQCE(const QString& texto);
    // Writes the game and names the window after the file, which becomes the current one.
    Salvamento GravarJogo(const QString& caminho);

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
