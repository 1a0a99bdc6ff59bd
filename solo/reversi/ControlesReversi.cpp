// Painting and mouse handling of the window's lightweight controls.
#include "solo/reversi/ControlesReversi.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "platform/Font.h"

namespace reversi {

namespace {

QColor Cor(plat::OleColor c) {
    const plat::OleColor r = plat::ResolveColor(c);
    return QColor(int(r & 0xFF), int((r >> 8) & 0xFF), int((r >> 16) & 0xFF));
}

bool Dentro(const QWidget* w, const QMouseEvent* e) { return w->rect().contains(e->position().toPoint()); }

}  // namespace

// ---- Imagem ----

Imagem::Imagem(QWidget* parent) : QWidget(parent) {}

void Imagem::SetPicture(const plat::Picture& figura, int numero) {
    if (numero == numero_ && figura.Image().cacheKey() == figura_.Image().cacheKey()) return;
    figura_ = figura;
    numero_ = numero;
    update();
}

void Imagem::paintEvent(QPaintEvent*) {
    if (figura_.IsNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, figura_.Image());
}

void Imagem::mousePressEvent(QMouseEvent* event) { pressionada_ = event->button() == Qt::LeftButton; }

void Imagem::mouseReleaseEvent(QMouseEvent* event) {
    const bool clique = pressionada_ && event->button() == Qt::LeftButton && Dentro(this, event);
    pressionada_ = false;
    if (clique) emit Click();
}

// ---- Forma ----

Forma::Forma(QWidget* parent, QRect geometria, bool arredondada) : QWidget(parent), arredondada_(arredondada) {
    setGeometry(geometria);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Forma::SetFillColor(plat::OleColor cor) {
    cheia_ = true;
    preenchimento_ = cor;
    update();
}

void Forma::SetBorder(plat::OleColor cor, int largura) {
    borda_ = cor;
    larguraBorda_ = largura;
    update();
}

void Forma::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRectF caixa = QRectF(rect()).adjusted(larguraBorda_ / 2.0, larguraBorda_ / 2.0, -larguraBorda_ / 2.0,
                                                 -larguraBorda_ / 2.0);
    p.setPen(larguraBorda_ > 0 ? QPen(Cor(borda_), larguraBorda_) : QPen(Qt::NoPen));
    p.setBrush(cheia_ ? QBrush(Cor(preenchimento_)) : QBrush(Qt::NoBrush));
    if (arredondada_) {
        p.setRenderHint(QPainter::Antialiasing);
        const double raio = std::min(width(), height()) / 4.0;
        p.drawRoundedRect(caixa, raio, raio);
    } else {
        p.drawRect(caixa);
    }
}

// ---- Rotulo ----

Rotulo::Rotulo(QWidget* parent, const QString& nome, QRect geometria, const QString& texto, const QString& fonte,
               double tamanho, bool negrito)
    : QLabel(texto, parent) {
    setObjectName(nome);
    setGeometry(geometria);
    plat::Font f;
    f.name = fonte;
    f.size = tamanho;
    f.bold = negrito;
    setFont(f.ToQFont(96.0, true));
    QPalette paleta = palette();
    paleta.setColor(QPalette::WindowText, Qt::white);
    setPalette(paleta);
    setAlignment(Qt::AlignCenter);
}

void Rotulo::mousePressEvent(QMouseEvent* event) {
    pressionado_ = event->button() == Qt::LeftButton;
    emit MouseDown();
}

void Rotulo::mouseReleaseEvent(QMouseEvent* event) {
    const bool clique = pressionado_ && event->button() == Qt::LeftButton && Dentro(this, event);
    pressionado_ = false;
    emit MouseUp();
    if (clique) emit Click();
}

// ---- TextoTela ----

TextoTela::TextoTela(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void TextoTela::Cls() {
    textos_.clear();
    update();
}

void TextoTela::Print(int x, int y, const QString& texto) {
    textos_.push_back({x, y, texto});
    update();
}

void TextoTela::paintEvent(QPaintEvent*) {
    if (textos_.empty()) return;
    QPainter p(this);
    p.setFont(plat::Font{}.ToQFont());
    p.setPen(Qt::black);
    const QFontMetrics medidas(p.font());
    for (const Texto& t : textos_) p.drawText(t.x, t.y + medidas.ascent(), t.texto);
}

}  // namespace reversi
