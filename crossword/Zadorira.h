// The crossword's main window: start-up and shut-down, layouts, menus, the generator's run and the board.
#pragma once

#include <QImage>
#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "crossword/Configurar.h"
#include "crossword/CopiarCruzada.h"
#include "crossword/ImprimirCruzada.h"
#include "crossword/Personalizado.h"
#include "crossword/SalvarAbrirKWC.h"
#include "crossword/Som.h"
#include "crossword/ZadoriraModulo.h"
#include "platform/Picture.h"

class CommonDialogCls;
class QAction;
class QLabel;
class QMenu;
class QKeyEvent;

namespace plat {
class PictureBox;
class TimerControl;
}
namespace ctl {
class DodorivuzCtl;
class HotMenuCtl;
}

namespace zadorira {

class Criando;
class Respostas;

// "Orlim Quarvenich - " and the program's title.
QString TituloJanela();

// The start menu's items, in order.
const QStringList& ItensMenuInicial();

class Zadorira : public QMainWindow,
                 public JanelaConfigurar,
                 public JanelaPersonalizado,
                 public JanelaKWC,
                 public JanelaImprimir,
                 public JanelaCopiar {
    Q_OBJECT
public:
    explicit Zadorira(ZadoriraModulo& modulo);
    ~Zadorira() override;
    // The name of the application-wide filter that turns the game's keys and clicks into calls on the window.
    static constexpr const char* NomeFiltroJogo = "FiltroJogo";

    // Brings the program up; false when reading the settings failed and the program was ended.
    bool Form_Load();

    // ---- Public procedures the other windows call ----
    void GerarCruzada() override;
    void LimparTela() override;
    void ConstruirCruzada() override;
    void ExibirDicas() override;
    void ExibirPalavraAcentos(std::int16_t P_Palavra) override;
    void AjustarTela() override;
    void ExibirMenu() override;
    void BuscarSocorro() override;
    void CheckMenu() override;

    // ---- What the settings dialog uses of this window ----
    QWidget* Janela() override { return this; }
    bool Maximizada() const override { return isMaximized(); }
    QImage ImgBack(int i) const override;
    QImage PicFundo() const override { return picFundo; }
    QImage PicFonte() const override { return picFonte; }
    // The program's one dialog object, made on first use and released when the window closes.
    CommonDialogCls& Dialogo() override;
    void LimparPicJogo() override;
    void DefinirFundoCompletou(plat::OleColor cor) override;
    void Refresh() override { repaint(); }
    // ---- and the custom-game editor ----
    plat::OleColor PontoDicas(int x, int y) const override;
    void ArquivosRecentes();
    void GravarRecentes() override;
    // The unexpected-error message, once a run, for a recent-files list the store did not take.
    void FalhaRecentes();
    // Brings the commands' enabled states and the difficulty marks up to date.
    void AtualizarMenus();

    // ---- Commands ----
    void menuArquivoNovo_Click();
    void menuArquivoAbrir_Click();
    void menuArquivoSalvar_Click() override;
    void menuArquivoSalvarComo_Click();
    void menuArquivoImprimir_Click();
    void menuEditarCopiarCruzadaFigura_Click();
    void menuEditarCopiarCruzadaWMF_Click();
    void menuEditarCopiarCruzadaCor_Click();
    void menuEditarCopiarDicasFigura_Click();
    void menuEditarCopiarDicasTexto_Click();
    void menuEditarCopiarSolucaoBMP_Click();
    void menuEditarCopiarSolucaoWMF_Click();

    // ---- What printing and the copies use of this window ----
    std::unique_ptr<CommonDialogCls>* DialogoCompartilhado() override { return &dialogo_; }
    plat::PictureBox& PicCopiar() override { return *picCopiar; }
    plat::PictureBox& PicCopiarSolucao() override { return *picCopiarSolucao; }
    ctl::WMFctl& WMF() override { return *WMFctl; }
    void menuArquivoRanking_Click();
    void menuArquivoRecente_Click(int Index);
    void menuArquivoExcluirRecentes_Click();
    void menuArquivoSair_Click();
    void menuEditarPersonalizado_Click();
    void menuEditarRuvuzezeEditar_Click();
    void menuEditarRuvuzezeAdicionar_Click();
    void menuEditarRuvuzezeExportar_Click();
    void menuEditarRuvuzezeImportar_Click();
    void menuEditarRuvuzezeLimpar_Click();
    void menuEditarDificuldade_Click(int d);
    void menuConfigurarSom_Click();
    void menuConfigurarAparencia_Click();
    void menuAjudaAutor_Click();
    void Form_DblClick();
    void picJogo_DblClick();
    void HotMenuCtl_Click(int Index, const QString& Texto);

    // The menu item of that control name (separators and submenus included), or nullptr.
    QAction* Acao(const QString& nome) const;

    // ---- Controls and hidden pictures ----
    plat::PictureBox* picJogo = nullptr;
    plat::PictureBox* picDicas = nullptr;
    plat::PictureBox* picCopiar = nullptr;
    plat::PictureBox* picCopiarSolucao = nullptr;
    ctl::WMFctl* WMFctl = nullptr;
    plat::PictureBox* picCompletou = nullptr;
    ctl::HotMenuCtl* HotMenuCtl = nullptr;
    std::array<QLabel*, NumRuvuzeze + 1> lblDica{};  // element 0 is the hidden template
    QImage picFonte;
    QImage picFundo;
    // The eight hint-panel backgrounds, decoded each time one is laid out: the panel keeps its own copy, and a
    // kept decoding would hold most of a megabyte for a picture shown only at start and on a change of settings.
    plat::Picture imgBack(int i) const;
    Criando* criando() const { return criando_.get(); }
    Respostas* respostas() const { return respostas_.get(); }

    // ---- Window-level state ----
    bool TelaPequena = false;
    QString SomTecla;
    bool SocorroAvisado = false;

    ZadoriraModulo& Modulo() { return modulo_; }
    Som som;

    // ---- Play: picking and typing words, checking, help, solution, giving up, restarting (ZadoriraJogo.cpp) ----
    // Creates the overlay, the help box and the blink timer and hooks the board, hint labels, keys and menu items;
    // a second call does nothing.
    void ConectarJogo();
    void picJogo_MouseMove(int Button, int Shift, double X, double Y);
    void picJogo_MouseUp(int Button, int Shift, double X, double Y);
    void picDigitar_MouseUp(int Button, int Shift, double X, double Y);
    void lblDica_Click(int Index);
    void Form_KeyDown(int KeyCode, int Shift);
    void Form_KeyPress(int& KeyAscii);
    void DigitarOn(std::int16_t P_Palavra);
    void DigitarOff();
    void ProximaLetra();
    void Timer1_Timer();
    void PalavraFoiDigitada();
    void menuEditarSocorro_Click();
    void menuEditarSolucao_Click();
    void menuEditarDesistir_Click();
    void menuEditarReiniciar_Click();
    void ReiniciarCruzada();
    plat::PictureBox* picDigitar = nullptr;
    plat::PictureBox* picSocorro = nullptr;
    std::unique_ptr<plat::TimerControl> Timer1;

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void CriarControles();
    void CriarMenus();
    void CarregarFiguras();
    void LinhaDeComando();
    // The file types, with their icons, once the window has painted its first frame.
    void RegistrarTiposDeArquivo();
    void RegistrarDepoisDaPrimeiraPintura();
    void DepoisDaPrimeiraPintura(std::function<void()> passo);
    void Form_Unload(bool& Cancel);
    // The save question before replacing or closing a game; false when the command must end.
    bool PerguntarSalvar(const QString& titulo);
    bool JogoEmAndamento() const;
    // Inside of the window in pixels, below the menu bar.
    QSize Interior() const;

    ZadoriraModulo& modulo_;
    std::unique_ptr<Criando> criando_;
    std::unique_ptr<Respostas> respostas_;
    std::unique_ptr<CommonDialogCls> dialogo_;
    // The window's archiver, for the word-list backups.
    std::unique_ptr<ctl::DodorivuzCtl> DodorivuzCtl_;
    QWidget* centro_ = nullptr;
    // Points of the hint labels' font, as the layout last chose it.
    double tamanhoFonteDicas_ = 8;
};

}  // namespace zadorira
