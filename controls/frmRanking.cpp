// The records dialog of a timed game: three tabs of eight best times, the rating and the name prompt at the end.
#include "controls/frmRanking.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "controls/XPButtonCtl.h"
#include "platform/Font.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "platform/Services.h"

namespace ctl {

namespace {

const char* const kNomesAbas[] = {"Fácil", "Médio", "Difícil"};
constexpr int kAlturaLegenda = 13;
constexpr int kTopoEntradas = 49;
constexpr int kPassoEntradas = 21;
constexpr int kMargem = 16;

// A tab caption that reports its clicks.
class LegendaAba : public QLabel {
public:
    LegendaAba(const QString& texto, QWidget* parent, std::function<void()> aoClicar)
        : QLabel(texto, parent), aoClicar_(std::move(aoClicar)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) armado_ = true;
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool clique = armado_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        armado_ = false;
        if (clique && aoClicar_) aoClicar_();
    }

private:
    std::function<void()> aoClicar_;
    bool armado_ = false;
};

// A stored time in whole seconds; an edited value too large to count in is taken within its day.
std::int64_t SegundosGuardados(const QString& texto) {
    double segundos = 0;
    try {
        segundos = plat::Val(texto);
    } catch (const plat::Error&) {
        return 0;
    }
    if (!std::isfinite(segundos)) return 0;
    return static_cast<std::int64_t>(plat::RoundHalfEven(std::fmod(segundos, SegundosPorDia)));
}

QFont FonteLegenda(bool negrito) {
    plat::Font f;
    f.bold = negrito;
    return f.ToQFont();
}

}  // namespace

frmRanking::frmRanking(ConfiguracaoRanking configuracao, PartidaRanking partida, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), cfg_(std::move(configuracao)), partida_(partida) {
    setFixedSize(Largura, Altura);
    setModal(true);
    image_ = QImage(Largura, Altura, QImage::Format_RGB32);
    image_.fill(plat::ToQColor(backColor_));
    dc_ = std::make_unique<plat::RasterCanvas>(image_);

    for (int d = 1; d <= NumDificuldadesRecordes; ++d) {
        auto* lbl = new LegendaAba(QString::fromUtf8(kNomesAbas[d - 1]), this, [this, d] { lblDificuldade_Click(d); });
        lbl->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lbl->setAttribute(Qt::WA_TranslucentBackground);
        lbl->setFont(FonteLegenda(false));
        lbl->setCursor(cfg_.cursorAbas);
        lbl->resize(lbl->width(), kAlturaLegenda);
        lblDificuldade_[static_cast<std::size_t>(d - 1)] = lbl;
    }

    btnOk_ = new XPButtonCtl(this, QStringLiteral("btnOk"));
    btnOk_->setGeometry(101, 232, 65, 25);
    btnOk_->SetButtonType(3);
    btnOk_->SetColorScheme(1);
    btnOk_->SetBackColor(plat::RGB(255, 255, 255));
    btnOk_->SetBackOver(plat::RGB(255, 255, 255));
    btnOk_->SetForeColor(plat::RGB(0, 0, 0));
    btnOk_->SetForeOver(cfg_.foreOverOk);
    btnOk_->SetMaskColor(plat::RGB(192, 192, 192));
    btnOk_->SetShowFocusRect(false);
    btnOk_->SetFont(plat::Font{});
    btnOk_->SetCaption(QStringLiteral("&Ok"));
    btnOk_->SetDefault(true);
    btnOk_->SetCancel(true);
    connect(btnOk_, &XPButtonCtl::Click, this, &frmRanking::btnOk_Click);

    Form_Load();
}

frmRanking::~frmRanking() = default;

int frmRanking::CalcularLarguraAba(int w) { return static_cast<int>(plat::RoundHalfEven(w * 0.8 / 3.0)); }

plat::Region frmRanking::FormaJanela(int w, int h) {
    const int aba = CalcularLarguraAba(w);
    plat::Region forma = plat::Region::RoundRect(0, 24, w - 1, h - 1, 40, 40);
    for (int d = 1; d <= NumDificuldadesRecordes; ++d) {
        const int x = (d - 1) * (aba + 1);
        forma = forma | plat::Region::RoundRect(x, 0, x + aba, 60, 15, 15);
    }
    return forma;
}

void frmRanking::Cls() {
    if (fundo_.isNull()) {
        image_.fill(plat::ToQColor(backColor_));
    } else {
        dc_->BitBlt(0, 0, Largura, Altura, fundo_, 0, 0, plat::SRCCOPY);
    }
}

void frmRanking::Form_Load() {
    Cls();

    // A store that cannot be read shows empty tables; they are then never written over the stored ones.
    try {
        tabela_ = TabelaRecordes::Ler(cfg_.aplicacao, cfg_.secao);
        tabelaLida_ = plat::Current().settings->ReadError().isEmpty();
    } catch (const plat::Error&) {
        tabela_ = TabelaRecordes();
        tabelaLida_ = false;
    }

    if (partida_.JogoFinalizado) FinalizouJogo();

    corLinha_ = cfg_.corLinha;
    backColor_ = cfg_.corFundo;
    image_.fill(plat::ToQColor(backColor_));

    // Shape: the body and the three tabs, whose lower part lies inside the body.
    larguraAba_ = CalcularLarguraAba(Largura);
    forma_ = FormaJanela(Largura, Altura);
    for (int d = 1; d <= NumDificuldadesRecordes; ++d) {
        QLabel* lbl = Aba(d);
        lbl->setGeometry(XAba(d), 6, larguraAba_, lbl->height());
    }

    // The frame becomes part of the background, so clearing the surface keeps it.
    dc_->FrameRgn(forma_, plat::Brush::SolidColor(corLinha_), 1, 1);
    plat::SetWindowRgn(this, forma_);
    fundo_ = image_.copy();

    lblDificuldade_Click(std::clamp(partida_.Dificuldade, 1, NumDificuldadesRecordes));
}

void frmRanking::FinalizouJogo() {
    plat::DoEvents();

    const std::int64_t decorrido = TempoDecorrido(plat::Timer(), *partida_.TempoInicial);
    *partida_.TempoInicial = static_cast<float>(decorrido);

    const QString avaliacao = AvaliarTempo(decorrido);
    *partida_.Retorno = avaliacao;
    if (cfg_.aposAvaliar) cfg_.aposAvaliar();

    const int d = std::clamp(partida_.Dificuldade, 1, NumDificuldadesRecordes);
    const int k = tabelaLida_ ? tabela_.Posicao(d, decorrido) : -1;
    const QString tempo = FormatarTempo(decorrido);
    if (k < 0) {
        *partida_.Retorno = plat::MsgBox(cfg_.textoConclusao + tempo + QStringLiteral("!"),
                                         plat::vbInformation | plat::vbOKOnly, avaliacao);
    } else {
        const QString prompt = avaliacao + QStringLiteral("\r\r") + cfg_.textoConclusao + tempo +
                               QStringLiteral(".\r\rDigite seu nome aqui:");
        const QString resposta = plat::Trim(plat::InputBox(prompt, QStringLiteral("Recordista"), QString()));
        *partida_.Retorno = resposta;
        const QString nome = NomeRecordista(resposta);
        // Another running copy may have stored a record since the dialog opened: the entry goes into the table as it is now.
        if (!nome.isEmpty()) {
            plat::Settings& loja = *plat::Current().settings;
            if (!loja.Write([&] { return tabela_.InserirGravando(cfg_.aplicacao, cfg_.secao, d, nome, decorrido); })) {
                tabela_.Inserir(d, k, nome, decorrido);  // shown for this run, though it could not be kept
                plat::MsgBox(QString::fromUtf8("Ocorreu um erro inesperado!") + QStringLiteral("\r\r") + loja.FailureReason(),
                             plat::vbCritical, QStringLiteral("Recordista"));
            }
        }
    }

    if (cfg_.aoFinalizar) cfg_.aoFinalizar();
}

void frmRanking::lblDificuldade_Click(int Index) {
    if (Index < 1 || Index > NumDificuldadesRecordes) return;
    abaAtual_ = Index;
    Cls();

    dc_->SetBkMode(plat::BkMode::Transparent);
    dc_->SetTextColor(plat::RGB(0, 0, 0));
    dc_->SelectFont(plat::Font{QStringLiteral("MS Sans Serif"), 8});
    dc_->TextOut(kMargem, 28, QStringLiteral("Recordistas:"));
    dc_->SelectFont(plat::Font{QStringLiteral("Fixedsys"), 9});

    for (int d = 1; d <= NumDificuldadesRecordes; ++d) {
        QLabel* lbl = Aba(d);
        lbl->setFont(FonteLegenda(d == Index));
        if (d == Index) continue;
        const int x = XAba(d);
        dc_->FillRect({x, 0, x + larguraAba_ + 1, 24}, plat::Brush::SolidColor(corLinha_));
        plat::SelectedPen pen(*dc_, {plat::PenStyle::Solid, 1, corLinha_});
        dc_->MoveTo(x, 24);
        dc_->LineTo(x + larguraAba_, 24);
    }

    const ListaRecordes& lista = tabela_.Dificuldade(Index);
    for (int k = 0; k < NumRecordes; ++k) {
        const QString& nome = lista.Recordistas[static_cast<std::size_t>(k)];
        if (nome.isEmpty()) continue;
        const int y = kTopoEntradas + kPassoEntradas * k;
        dc_->TextOut(kMargem, y, nome);
        const QString tempo = FormatarTempo(SegundosGuardados(lista.Recordes[static_cast<std::size_t>(k)]));
        dc_->TextOut(Largura - kMargem - dc_->TextExtent(tempo).width(), y, tempo);
    }

    {
        plat::SelectedPen pen(*dc_, {plat::PenStyle::Solid, 1, corLinha_});
        for (int i = 1; i <= 9; ++i) {
            dc_->MoveTo(kMargem, 24 + kPassoEntradas * i);
            dc_->LineTo(Largura - kMargem, 24 + kPassoEntradas * i);
        }
    }
    update();
}

void frmRanking::btnOk_Click() { accept(); }

void frmRanking::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

int MostrarRanking(const ConfiguracaoRanking& configuracao, const PartidaRanking& partida, QWidget* owner) {
    frmRanking dialogo(configuracao, partida, owner);
    return plat::ShowModal(&dialogo, owner);
}

}  // namespace ctl
