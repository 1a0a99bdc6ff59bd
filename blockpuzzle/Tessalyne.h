// The block puzzle's main window: the board, the palette with its counters, the symbol and colour panels, the
// menus, start-up and shut-down.
#pragma once

#include <QCursor>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>

#include <array>
#include <memory>

#include "blockpuzzle/Paleta.h"
#include "blockpuzzle/TessalyneModulo.h"

class CommonDialogCls;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace plat {
class PictureBox;
class Shape;
}

namespace tessalyne {

class Ajuda;
class CriarNovo;
class HallFama;
class Personalizar;

// "Orlim Quarvenich - " and the program's title.
QString TituloJanela();

class Tessalyne : public QMainWindow {
    Q_OBJECT
public:
    explicit Tessalyne(ModTessalyne& modulo);
    ~Tessalyne() override;

    // Brings the program up; false when reading the settings failed and the program was ended.
    bool Form_Load();

    // ---- Board (drawing) ----
    void LimparTela();
    void ExibirBloco(int tipo, int coluna, int linha);
    void ExibirTela();
    // ---- Palette ----
    void CursoresAtribuir();
    void AlterarCursor();
    void Selecao1();
    void Selecao2();
    void Selecao3();
    void Picture2_Click(int Index);
    void Picture2_MouseDown(int Index, int Button);
    void Command1_Click(int Index);
    void Form_KeyPress(int KeyAscii);
    void Form_KeyDown(int KeyCode, int Shift);
    // ---- Counters ----
    void ExibirQuantidade();
    void ExibirQuantidadeBlocos();
    // ---- Symbols and colours ----
    void DesenharSimbolos();
    void Option1_Click(int Index);
    void Command2_Click();
    void Command3_Click();
    void Form_DblClick();

    // ---- Play on the board ----
    void Picture1_MouseMove(int Button, double X, double Y);
    void Picture1_MouseDown(int Button, double X, double Y);
    // The pointer left the board.
    void Form_MouseMove();
    void ExibirSombra();
    void RetirarBloco(int X, int Y);
    // ---- Generator, end of game, records ----
    void GerarNovo();
    void FimDoJogo();
    // LerRecordes after start-up; on failure the settings error, the save question and the end (false).
    bool RelerRecordes();

    // The save prompt under the caller's title; false when the caller must stop.
    bool PerguntarSalvar(const QString& titulo);

    // ---- Menus ----
    void menuArquivo_Click();
    void menuEditar_Click();
    void menuArquivoNovo_Click();
    void menuArquivoAbrir_Click();
    void menuArquivoSalvar_Click();
    void menuArquivoSalvarComo_Click();
    void menuArquivoSair_Click();
    void menuEditarHall_Click();
    void menuEditarSimbolos_Click();
    void menuEditarDesistir_Click();
    void menuEditarReiniciar_Click();
    void menuAjudaAutor_Click();
    void menuAjudaInformacoes_Click();
    // The menus' enabling rules from the game state.
    void AtualizarMenus();

    // ---- Saved games and recent files ----
    // Reads the saved game at caminho and shows it; a file that is missing, refused or damaged gets its message
    // and changes nothing, ArquivoAtual included. True when the game was opened.
    bool AbrirTSY(const QString& caminho);
    // Writes the game to ArquivoAtual; false, with the failed-save message, when it was not written.
    bool SalvarTSY();
    // The open dialog: the chosen path (sets NomeAbrirDefinido), or an empty text when it was cancelled.
    QString NomeAbrirTSY();
    // The save dialog: a chosen path goes to ArquivoAtual and sets NomeDefinido.
    void NomeTSY();
    void GravarRecentes();
    void ArquivosRecentes();
    void menuArquivoRecente_Click(int Index);
    void menuArquivoExcluirRecentes_Click();
    CommonDialogCls& Dialogo();

    // The menu item of that control name, or nullptr.
    QAction* Acao(const QString& nome) const;
    ModTessalyne& Modulo() { return m_; }
    Ajuda* JanelaAjuda() const { return ajuda_.get(); }
    CriarNovo* JanelaCriarNovo() const { return criarNovo_.get(); }
    HallFama* JanelaHallFama() const { return hallFama_.get(); }
    Personalizar* JanelaPersonalizar() const { return personalizar_.get(); }
    const QCursor& CursorDoTipo(int tipo) const { return Image1[static_cast<size_t>(tipo)]; }

    // ---- Controls, by their names ----
    plat::PictureBox* Picture1 = nullptr;
    std::array<plat::PictureBox*, 3> Picture2{};
    std::array<plat::PictureBox*, 3> Picture3{};
    std::array<plat::PictureBox*, 2> Picture8{};
    QLabel* Image2 = nullptr;
    std::array<QPushButton*, 2> Command1{};
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 4> Option1{};
    QGroupBox* Frame1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QLabel* Picture5 = nullptr;
    std::array<plat::Shape*, 4> Shape1{};
    plat::PictureBox* Picture9 = nullptr;
    QImage Picture10, Picture11, Picture6, Picture4, Picture7;
    // The work image of a custom figure and the box its file is loaded into.
    QImage Picture12;
    plat::PictureBox* Picture13 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CriarControles();
    void CriarMenus();
    // Form_Unload; Cancel keeps the window open.
    void Form_Unload(bool& Cancel);
    void Executar(const Redesenho& r);
    // The markers as the state says: visibility and colours.
    void AplicarMarcadores();
    void SimbolosDaPaleta(plat::PictureBox& pic, int figura, int orientacao, int classe);

    ModTessalyne& m_;
    std::unique_ptr<CommonDialogCls> dialogo_;
    std::unique_ptr<Ajuda> ajuda_;
    std::unique_ptr<CriarNovo> criarNovo_;
    std::unique_ptr<HallFama> hallFama_;
    std::unique_ptr<Personalizar> personalizar_;
    // The settings were found unreadable and deleted: shut-down must not write them back.
    bool configuracaoExcluida_ = false;
    std::array<QCursor, 7> Image1;
    std::array<QPixmap, 7> figurasCursor_;
    QMenu* menuArquivo_ = nullptr;
    QMenu* menuEditar_ = nullptr;
    std::array<QAction*, 5> menuArquivoRecente{};  // 1..4
};

}  // namespace tessalyne
