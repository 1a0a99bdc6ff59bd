// The crossword's main window: start-up and shut-down, layouts, menus, the generator's run and the board.
#pragma once

#include <QImage>
#include <QMainWindow>

#include <array>
#include <cstdint>
#include <memory>

#include "crossword/Som.h"
#include "crossword/ZadoriraModulo.h"
#include "platform/Picture.h"

class QAction;
class QLabel;
class QMenu;

namespace plat {
class PictureBox;
}
namespace ctl {
class HotMenuCtl;
}

namespace zadorira {

class Criando;
class Respostas;

// "Orlim Quarvenich - " and the program's title.
QString TituloJanela();

// The start menu's items, in order.
const QStringList& ItensMenuInicial();

class Zadorira : public QMainWindow {
    Q_OBJECT
public:
    explicit Zadorira(ZadoriraModulo& modulo);
    ~Zadorira() override;

    // Brings the program up; false when reading the settings failed and the program was ended.
    bool Form_Load();

    // ---- Public procedures the other windows call ----
    void GerarCruzada();
    void LimparTela();
    void ConstruirCruzada();
    void ExibirDicas();
    void ExibirPalavraAcentos(std::int16_t P_Palavra);
    void AjustarTela();
    void ExibirMenu();
    void CheckMenu();
    void ArquivosRecentes();
    void GravarRecentes();
    // Brings the commands' enabled states and the difficulty marks up to date.
    void AtualizarMenus();

    // ---- Commands ----
    void menuArquivoNovo_Click();
    void menuArquivoAbrir_Click();
    void menuArquivoSalvar_Click();
    void menuArquivoSalvarComo_Click();
    void menuArquivoImprimir_Click();
    void menuArquivoRanking_Click();
    void menuArquivoRecente_Click(int Index);
    void menuArquivoExcluirRecentes_Click();
    void menuArquivoSair_Click();
    void menuEditarPersonalizado_Click();
    void menuEditarRuvuzezeEditar_Click();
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
    plat::PictureBox* picCompletou = nullptr;
    ctl::HotMenuCtl* HotMenuCtl = nullptr;
    std::array<QLabel*, NumRuvuzeze + 1> lblDica{};  // element 0 is the hidden template
    QImage picFonte;
    QImage picFundo;
    std::array<plat::Picture, 8> imgBack;
    Criando* criando() const { return criando_.get(); }
    Respostas* respostas() const { return respostas_.get(); }

    // ---- Window-level state ----
    bool TelaPequena = false;
    QString SomTecla;
    bool SocorroAvisado = false;

    ZadoriraModulo& Modulo() { return modulo_; }
    Som som;

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void CriarControles();
    void CriarMenus();
    void CarregarFiguras();
    void LinhaDeComando();
    void Form_Unload(bool& Cancel);
    // The save question before replacing or closing a game; false when the command must end.
    bool PerguntarSalvar(const QString& titulo);
    bool JogoEmAndamento() const;
    // Inside of the window in pixels, below the menu bar.
    QSize Interior() const;

    ZadoriraModulo& modulo_;
    std::unique_ptr<Criando> criando_;
    std::unique_ptr<Respostas> respostas_;
    QWidget* centro_ = nullptr;
};

}  // namespace zadorira
