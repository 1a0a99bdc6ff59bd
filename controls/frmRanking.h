// The records dialog of a timed game: three tabs of eight best times, the rating and the name prompt at the end.
#pragma once

#include <QCursor>
#include <QDialog>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>

#include "controls/TabelaRecordes.h"
#include "platform/Colors.h"
#include "platform/RasterCanvas.h"
#include "platform/Region.h"

class QLabel;

namespace ctl {

class XPButtonCtl;

// What differs between the programs that show the dialog.
struct ConfiguracaoRanking {
    QString aplicacao = QStringLiteral("Zambrix Zoz");
    // The program's section of the settings store.
    QString secao;
    // Followed by the time in the end-of-game message and prompt.
    QString textoConclusao;
    // The frame, the inactive tabs and the separators; the dialog's background.
    plat::OleColor corLinha = plat::RGB(0, 0, 0);
    plat::OleColor corFundo = plat::RGB(255, 255, 255);
    // Hover text colour of the OK button.
    plat::OleColor foreOverOk = plat::RGB(0, 0, 192);
    // Marks the tab captions as clickable.
    QCursor cursorAbas = QCursor(Qt::PointingHandCursor);
    // At the end of a game, after the rating and before the table is searched (the program's end sound).
    std::function<void()> aposAvaliar;
    // At the end of a game, last, whatever happened (the crossword closes its solution window).
    std::function<void()> aoFinalizar;
};

// The program's answer value: the last message-box answer or typed text.
using RespostaRanking = std::variant<std::monostate, int, QString>;

// The module data of the game that the dialog reads and writes.
struct PartidaRanking {
    // Start time in seconds since midnight; replaced by the elapsed whole seconds at the end of a game.
    float* TempoInicial = nullptr;
    bool JogoFinalizado = false;
    // 1 to 3: the finished game's difficulty and the tab shown first.
    int Dificuldade = 1;
    RespostaRanking* Retorno = nullptr;
};

class frmRanking : public QDialog {
    Q_OBJECT
public:
    static constexpr int Largura = 268;
    static constexpr int Altura = 276;

    // Runs the load handler: reads the tables and, after a finished game, rates it before the window shows.
    frmRanking(ConfiguracaoRanking configuracao, PartidaRanking partida, QWidget* owner = nullptr);
    ~frmRanking() override;

    // Draws the table of difficulty Index (1 to 3) on its tab.
    void lblDificuldade_Click(int Index);
    void btnOk_Click();

    // ---- What the dialog holds and drew, for hosts and tests ----
    const TabelaRecordes& Tabela() const { return tabela_; }
    const QImage& Image() const { return image_; }
    const plat::Region& Forma() const { return forma_; }
    int LarguraAba() const { return larguraAba_; }
    int AbaAtual() const { return abaAtual_; }
    QLabel* Aba(int d) const { return lblDificuldade_.at(static_cast<std::size_t>(d - 1)); }
    XPButtonCtl* BotaoOk() const { return btnOk_; }

    // The dialog's shape for a client area of w x h pixels: a rounded body and three tabs on top.
    static plat::Region FormaJanela(int w, int h);
    static int CalcularLarguraAba(int w);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();
    void FinalizouJogo();
    void Cls();
    int XAba(int d) const { return (d - 1) * (larguraAba_ + 1); }

    ConfiguracaoRanking cfg_;
    PartidaRanking partida_;
    TabelaRecordes tabela_;
    // A table that could not be read is never written back, so stored records are not overwritten.
    bool tabelaLida_ = false;
    int larguraAba_ = 0;
    int abaAtual_ = 0;
    plat::OleColor corLinha_ = 0;
    plat::OleColor backColor_ = plat::RGB(255, 255, 255);
    plat::Region forma_;
    QImage image_;
    // The frame as first drawn: every clearing starts from it.
    QImage fundo_;
    std::unique_ptr<plat::RasterCanvas> dc_;
    std::array<QLabel*, NumDificuldadesRecordes> lblDificuldade_{};
    XPButtonCtl* btnOk_ = nullptr;
};

// Creates the dialog (rating a finished game first) and shows it modally over owner.
int MostrarRanking(const ConfiguracaoRanking& configuracao, const PartidaRanking& partida, QWidget* owner);

}  // namespace ctl
