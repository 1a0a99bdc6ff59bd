// The word games' word-entry dialog "Qual é a palavra?": the answer box against a two-digit clock.
#include "controls/DigitarPalavra.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

#include "controls/EnterComoTab.h"
#include "platform/Colors.h"
#include "platform/MolduraDialogo.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"

namespace ctl {

namespace {

constexpr int Twips(int t) { return t / 15; }

// Where each form puts its controls, in twips.
struct Disposicao {
    QSize cliente;
    QRect texto;
    std::array<QPoint, 2> digitos;
    QRect botao;
    QString legendaBotao;
};

Disposicao DisposicaoDe(FormaPalavras forma) {
    if (forma == FormaPalavras::Forca)
        return {{2775, 1215}, {120, 120, 2535, 285}, {{{165, 690}, {2205, 690}}}, {720, 720, 1335, 375},
                QStringLiteral("&Cancelar")};
    return {{3015, 1335}, {120, 360, 2775, 285}, {{{165, 810}, {2445, 810}}}, {720, 840, 1575, 375},
            QString::fromUtf8("&Eu não sei!")};
}

QRect EmPixels(const QRect& r) { return {Twips(r.x()), Twips(r.y()), Twips(r.width()), Twips(r.height())}; }

// Every character reaches the box in capitals, also when pasted; the unscrambler refuses digits.
class Maiusculas : public QValidator {
public:
    Maiusculas(bool recusaDigitos, QObject* pai) : QValidator(pai), recusaDigitos_(recusaDigitos) {}
    State validate(QString& texto, int& posicao) const override {
        QString saida;
        int novaPosicao = posicao;
        for (int i = 0; i < texto.size(); ++i) {
            const QChar c = texto[i];
            if (recusaDigitos_ && c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
                if (i < posicao) --novaPosicao;
                continue;
            }
            saida += c;
        }
        texto = plat::UCase(saida);
        posicao = novaPosicao;
        return Acceptable;
    }

private:
    bool recusaDigitos_;
};

}  // namespace

DigitarPalavra::DigitarPalavra(const JogoDePalavras& jogo, ModuloPalavras& modulo, const QString& palavra,
                               const QImage& faixaDigitos, plat::TimerControl* temporizador)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      Timer1([this] { Timer1_Timer(); }),
      jogo_(jogo),
      modulo_(modulo),
      palavra_(palavra),
      faixa_(faixaDigitos.convertToFormat(QImage::Format_RGB32)),
      temporizador_(temporizador) {
    setObjectName(QStringLiteral("DigitarPalavra"));
    setWindowTitle(QString::fromUtf8("Qual é a palavra?"));
    plat::SoBotaoFechar(*this);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, plat::ToQColor(plat::vbButtonFace));
    setPalette(fundo);
    setAutoFillBackground(true);
    setFixedSize(Largura(), Altura());
    if (const plat::Screen* tela = plat::Current().screen)
        move((tela->WidthPixels() - width()) / 2, (tela->HeightPixels() - height()) / 2);
    CriarControles();
    EnterComoTab(this);
    Form_Load();
}

DigitarPalavra::~DigitarPalavra() {
    // Hiding the box while the dialog goes away is no answer.
    descarregado_ = true;
    Text1->removeEventFilter(this);
}

int DigitarPalavra::Largura() const { return Twips(DisposicaoDe(jogo_.forma).cliente.width()); }
int DigitarPalavra::Altura() const { return Twips(DisposicaoDe(jogo_.forma).cliente.height()); }

void DigitarPalavra::CriarControles() {
    const Disposicao d = DisposicaoDe(jogo_.forma);
    if (!Forca()) {
        Label1 = new QLabel(this);
        Label1->setObjectName(QStringLiteral("Label1"));
        Label1->move(Twips(120), Twips(120));
    }
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(EmPixels(d.texto));
    Text1->setValidator(new Maiusculas(!Forca(), Text1));
    Text1->installEventFilter(this);
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& texto) {
        const bool vazio = texto.isEmpty();
        if (Command1->isEnabled() != vazio) Command1->setEnabled(vazio);
    });

    Command1 = new QPushButton(d.legendaBotao, this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(EmPixels(d.botao));
    Command1->setAutoDefault(false);
    if (!Forca()) {
        QFont negrito = Command1->font();
        negrito.setBold(true);
        Command1->setFont(negrito);
    }
    connect(Command1, &QPushButton::clicked, this, &DigitarPalavra::Command1_Click);

    for (size_t i = 0; i < Picture1.size(); ++i) {
        auto* caixa = new plat::PictureBox(this);
        caixa->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        caixa->SetBorderStyle(plat::PictureBox::vbBSNone);
        caixa->SetScaleMode(plat::PictureBox::vbPixels);
        caixa->setGeometry(Twips(d.digitos[i].x()), Twips(d.digitos[i].y()), Twips(405), Twips(315));
        caixa->setFocusPolicy(Qt::StrongFocus);
        Picture1[i] = caixa;
    }
    QWidget* ordem[] = {Text1, Command1, Picture1[0], Picture1[1]};
    for (size_t k = 0; k + 1 < std::size(ordem); ++k) setTabOrder(ordem[k], ordem[k + 1]);
    Text1->setFocus();
}

void DigitarPalavra::Form_Load() {
    if (temporizador_) temporizador_->SetEnabled(false);
    Timer1.SetInterval(1000);
    if (Forca()) {
        modulo_.TempoRestante = static_cast<std::int16_t>(std::min(modulo_.TempoRestante + 15, 90));
    } else {
        modulo_.TempoRestante = modulo_.TempoMaximo;
        for (plat::PictureBox* caixa : Picture1) caixa->SetBackColor(plat::vbButtonFace);
    }
    // A clock that starts at 0 would end the dialog before it is shown.
    if (modulo_.TempoRestante < 1) modulo_.TempoRestante = 1;
    for (plat::PictureBox* caixa : Picture1) caixa->update();
    if (Label1) {
        int assento = -1;
        if (const int* n = std::get_if<int>(&modulo_.Retorno)) assento = *n;
        else if (const QString* t = std::get_if<QString>(&modulo_.Retorno)) assento = t->toInt();
        const QString nome = assento >= 0 && assento < NumAssentos ? modulo_.Nomes[static_cast<size_t>(assento)] : QString();
        Label1->setText(QStringLiteral("Digite a palavra, ") + nome + QLatin1Char(':'));
        Label1->adjustSize();
    }
    modulo_.Retorno = QString();
    Text1->setMaxLength(palavra_.isEmpty() ? 32767 : static_cast<int>(palavra_.size()));
    ExibirTempo();
    Timer1.SetEnabled(true);
}

void DigitarPalavra::DesenharDigitos(plat::PictureBox& caixa) {
    const int tempo = std::clamp<int>(modulo_.TempoRestante, 0, 99);
    std::uint32_t rop = plat::SRCCOPY;
    if (Forca()) {
        caixa.Line(0, 0, 26, 20, plat::vbButtonFace, plat::PictureBox::BoxFilled);
        rop = plat::SRCAND;
    } else if (tempo == 9) {
        caixa.Line(0, 0, 12, 21, plat::vbButtonFace, plat::PictureBox::BoxFilled);
    }
    plat::RasterCanvas& dc = caixa.hDC();
    auto digito = [&](int x, int d) { dc.BitBlt(x, 0, LarguraDigito, AlturaDigito, faixa_, PassoDigito * d, 0, rop); };
    if (tempo >= 10) digito(0, tempo / 10);
    digito(15, tempo % 10);
    caixa.update();
}

void DigitarPalavra::ExibirTempo() {
    for (plat::PictureBox* caixa : Picture1) DesenharDigitos(*caixa);
    if (modulo_.TempoRestante > 0) return;
    Timer1.SetEnabled(false);
    for (plat::PictureBox* caixa : Picture1) caixa->Refresh();
    QPalette vermelho = Text1->palette();
    vermelho.setColor(QPalette::Base, plat::ToQColor(plat::QBColor(12)));
    Text1->setPalette(vermelho);
    Text1->repaint();
    plat::Sleep(1200);
    Descarregar(QStringLiteral("-"));
}

void DigitarPalavra::Timer1_Timer() {
    if (descarregado_) return;
    --modulo_.TempoRestante;
    ExibirTempo();
}

void DigitarPalavra::Command1_Click() { Descarregar(QString()); }

void DigitarPalavra::Text1_LostFocus() {
    const QString aparado = plat::Trim(Text1->text());
    if (aparado != Text1->text()) Text1->setText(aparado);
    if (aparado.isEmpty()) return;
    const QString maiusculas = plat::UCase(aparado);
    Descarregar(jogo_.normalizarResposta ? jogo_.normalizarResposta(maiusculas) : maiusculas);
}

void DigitarPalavra::Descarregar(const RetornoPalavras& retorno) {
    if (descarregado_) return;
    modulo_.Retorno = retorno;
    done(QDialog::Accepted);
}

void DigitarPalavra::done(int r) {
    if (!descarregado_) {
        descarregado_ = true;
        Timer1.SetEnabled(false);
        if (modulo_.JogoIniciado && temporizador_) temporizador_->SetEnabled(true);
    }
    QDialog::done(r);
}

bool DigitarPalavra::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && !descarregado_) {
        if (event->type() == QEvent::FocusIn) {
            Text1->setMaxLength(palavra_.isEmpty() ? 32767 : static_cast<int>(palavra_.size()));
        } else if (event->type() == QEvent::FocusOut) {
            // Only a move of the focus inside the dialog submits; another window taking the activation does not.
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) Text1_LostFocus();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DigitarPalavra::keyPressEvent(QKeyEvent* event) {
    // Esc presses the give-up button, which is disabled while the box holds text.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (Command1->isEnabled()) Command1_Click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DigitarPalavra::paintEvent(QPaintEvent*) {
    // The etched frame around each digit box.
    QPainter p(this);
    for (const plat::PictureBox* caixa : Picture1) {
        const QPoint canto = caixa->pos() - QPoint(3, 6);
        p.setPen(plat::ToQColor(plat::vbButtonShadow));
        p.drawRect(QRect(canto, QSize(Twips(510), Twips(495))).adjusted(0, 0, -1, -1));
        p.setPen(plat::ToQColor(plat::vb3DHighlight));
        p.drawRect(QRect(canto + QPoint(1, 1), QSize(Twips(510), Twips(495))).adjusted(0, 0, -1, -1));
    }
}

}  // namespace ctl
