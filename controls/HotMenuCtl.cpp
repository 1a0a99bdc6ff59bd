// The animated start menu: the timed phases that build the chain of items, the highlight and the click.
#include "controls/HotMenuCtl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/Font.h"
#include "platform/Picture.h"
#include "platform/RasterCanvas.h"

// Resources of a static library are registered by hand, outside any namespace.
static void RegistrarRecursosControles() { Q_INIT_RESOURCE(controls); }

namespace ctl {

namespace {
constexpr int kMinimo = 7;  // 100 twips
constexpr plat::OleColor kTextoNormal = 0;
constexpr plat::OleColor kTextoRealce = plat::RGB(0, 0, 255);
// Shapes fill with the platform's default shape background when they turn opaque.
constexpr plat::OleColor kFundoForma = plat::vbWindowBackground;

int Px(double v) { return static_cast<int>(std::nearbyint(v)); }

// Colours are stored as whole numbers, system-colour codes as given.
plat::OleColor LerCor(const PropertyBag& bag, const char* key, plat::OleColor padrao) {
    return static_cast<plat::OleColor>(bag.Read<qint64>(key, static_cast<qint64>(padrao)) & 0xFFFFFFFF);
}
void GravarCor(PropertyBag& bag, const char* key, plat::OleColor c, plat::OleColor padrao) {
    bag.WriteProperty(key, QVariant::fromValue<qint64>(c), QVariant::fromValue<qint64>(padrao));
}
}  // namespace

void RegistrarRecursos() {
    static const bool feito = (RegistrarRecursosControles(), true);
    (void)feito;
}

QCursor CursorMao() {
    static const QCursor cursor = [] {
        RegistrarRecursos();
        const QPixmap mao = QPixmap::fromImage(plat::ResourceImage(QStringLiteral(":/controls/Mao.png")));
        return mao.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(mao, 5, 0);
    }();
    return cursor;
}

HotMenuCtl::HotMenuCtl(QWidget* parent)
    : QWidget(parent), cirPasso3_(1), cirPasso4_(1), linPasso3_(1), linPasso4_(1), lblItem_(1) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    tmrAni_.SetOnTimer([this] { tmrAni_Timer(); });
    tmrAni_.SetInterval(500);
    overTimer_.SetOnTimer([this] { OverTimer_Timer(); });
    overTimer_.SetInterval(20);
}

HotMenuCtl::~HotMenuCtl() { Reset(); }

// ---- Persisted settings ----

void HotMenuCtl::ReadProperties(const PropertyBag& bag) {
    backColor_ = LerCor(bag, "BackColor", plat::vbButtonFace);
    setEnabled(bag.Read<bool>("Enabled", true));
    itemColor_ = LerCor(bag, "ItemColor", 0);
    AplicarCorItens();
}

void HotMenuCtl::WriteProperties(PropertyBag& bag) const {
    GravarCor(bag, "BackColor", backColor_, plat::vbButtonFace);
    bag.WriteProperty("Enabled", Enabled(), true);
    GravarCor(bag, "ItemColor", itemColor_, 0);
}

// ---- Properties ----

void HotMenuCtl::SetBackColor(plat::OleColor c) {
    backColor_ = c;
    Redesenhar();
    emit PropertyChanged(QStringLiteral("BackColor"));
}

void HotMenuCtl::SetEnabled(bool on) {
    setEnabled(on);
    emit PropertyChanged(QStringLiteral("Enabled"));
}

void HotMenuCtl::SetItemColor(plat::OleColor New_ItemColor) {
    itemColor_ = New_ItemColor;
    AplicarCorItens();
    emit PropertyChanged(QStringLiteral("ItemColor"));
}

void HotMenuCtl::AplicarCorItens() {
    cirPasso1_.BorderColor = cirPasso2_.BorderColor = linPasso2_.BorderColor = itemColor_;
    for (auto* formas : {&cirPasso3_, &cirPasso4_})
        for (Forma& f : *formas) f.BorderColor = itemColor_;
    for (auto* linhas : {&linPasso3_, &linPasso4_})
        for (Linha& l : *linhas) l.BorderColor = itemColor_;
    Redesenhar();
}

// ---- Methods ----

void HotMenuCtl::Start(const QStringList& P_Itens) {
    if (totalItens_ > 0) Reset();
    itemAtual_ = 1;
    itemRealcado_ = -1;
    // Without items there is nothing to space the chain by, so nothing is drawn.
    if (P_Itens.isEmpty()) return;
    totalItens_ = static_cast<int>(P_Itens.size());
    for (int n = 2; n <= totalItens_; ++n) {
        cirPasso3_.push_back(cirPasso3_.front());
        linPasso3_.push_back(linPasso3_.front());
        cirPasso4_.push_back(cirPasso4_.front());
        linPasso4_.push_back(linPasso4_.front());
        lblItem_.push_back(lblItem_.front());
    }
    for (int n = 1; n <= totalItens_; ++n) lblItem_[n - 1].Caption = P_Itens[n - 1];
    tmrAni_.SetEnabled(true);
    tmrAni_Timer();
}

void HotMenuCtl::Reset() {
    tmrAni_.SetEnabled(false);
    overTimer_.SetEnabled(false);
    cirPasso3_.resize(1);
    linPasso3_.resize(1);
    cirPasso4_.resize(1);
    linPasso4_.resize(1);
    lblItem_.resize(1);
    cirPasso1_.Visible = cirPasso2_.Visible = linPasso2_.Visible = false;
    cirPasso3_[0].Visible = cirPasso4_[0].Visible = false;
    linPasso3_[0].Visible = linPasso4_[0].Visible = false;
    lblItem_[0].Visible = false;
    Forma& barra = cirPasso4_[0];
    barra.Opaco = false;
    barra.Retangulo = cirPasso1_.Retangulo;
    barra.Left = barra.Top = 0;
    barra.Width = cirPasso1_.Width;
    barra.Height = cirPasso1_.Height;
    itemRealcado_ = -1;
    totalItens_ = 0;
    Redesenhar();
}

// ---- The animation: one phase a tick ----

void HotMenuCtl::IntervaloPorDistancia(double P) {
    tmrAni_.SetInterval(Px(((destino_ - P) / passo_ + passo_) / 10.0 * intervaloBase_));
}

void HotMenuCtl::tmrAni_Timer() {
    intervaloBase_ = 30;
    const double alvo = static_cast<float>(destino_);
    const int n = itemAtual_;
    Forma& elo = cirPasso3_[n - 1];
    Forma& ponto = cirPasso4_[n - 1];
    const Forma& anterior = n == 1 ? cirPasso2_ : cirPasso3_[n - 2];

    if (!cirPasso1_.Visible) {  // A: the first dot
        cirPasso1_.Left = cirPasso1_.Top = 0;
        cirPasso1_.Visible = true;
    } else if (!cirPasso2_.Visible) {  // B: a second dot on the first, to slide right
        origem_ = cirPasso1_.Left;
        destino_ = 40;
        passo_ = (40 - origem_) / 10;
        tmrAni_.SetInterval(30);
        linPasso2_.X1 = cirPasso1_.Width + cirPasso1_.Left - 1;
        linPasso2_.Y1 = linPasso2_.Y2 = cirPasso1_.Height / 2 + cirPasso1_.Top;
        cirPasso2_.Left = origem_;
        cirPasso2_.Top = cirPasso1_.Top;
        cirPasso2_.Visible = true;
    } else if (alvo > cirPasso2_.Left && !cirPasso3_[0].Visible) {  // C
        cirPasso2_.Left += passo_;
        if (cirPasso1_.Left + cirPasso1_.Width < cirPasso2_.Left) {
            linPasso2_.X2 = cirPasso2_.Left;
            linPasso2_.Visible = true;
        }
        IntervaloPorDistancia(cirPasso2_.Left);
    } else if (!elo.Visible) {  // D: the item's link on the previous one, to slide down
        destino_ = std::trunc((height() - 2 * cirPasso2_.Height) / totalItens_) * n;
        origem_ = anterior.Top;
        Linha& linha = linPasso3_[n - 1];
        linha.X1 = linha.X2 = anterior.Width / 2 + anterior.Left;
        linha.Y1 = anterior.Height + anterior.Top - 1;
        elo.Left = anterior.Left;
        elo.Top = origem_;
        passo_ = (destino_ - origem_) / 10;
        tmrAni_.SetInterval(30);
        elo.Visible = true;
    } else if (alvo > elo.Top && !ponto.Visible) {  // E
        // Ten steps of a tenth can end a rounding error short of the target: land on it instead.
        double topo = elo.Top + passo_;
        if (topo > destino_ - 1e-9) topo = destino_;
        elo.Top = topo;
        if (anterior.Top + anterior.Height < elo.Top) {
            linPasso3_[n - 1].Y2 = elo.Top;
            linPasso3_[n - 1].Visible = true;
        }
        IntervaloPorDistancia(elo.Top);
    } else if (!ponto.Visible) {  // F: the dot that becomes the bar, on the link, to slide right
        origem_ = elo.Left;
        destino_ = 80;
        passo_ = (80 - origem_) / 10;
        tmrAni_.SetInterval(30);
        Linha& linha = linPasso4_[n - 1];
        linha.X1 = elo.Width + elo.Left - 1;
        linha.Y1 = linha.Y2 = elo.Height / 2 + elo.Top;
        ponto.Left = origem_;
        ponto.Top = elo.Top;
        ponto.Visible = true;
    } else if (alvo > ponto.Left && !ponto.Retangulo) {  // G
        ponto.Left += passo_;
        if (elo.Left + elo.Width < ponto.Left) {
            linPasso4_[n - 1].X2 = ponto.Left;
            linPasso4_[n - 1].Visible = true;
        }
        IntervaloPorDistancia(ponto.Left);
    } else if (!ponto.Retangulo) {  // H: the dot becomes the captioned bar
        const double x = ponto.Left, y = ponto.Top;
        ponto.Retangulo = true;
        ponto.Left = x;
        ponto.Top = y - 8;
        ponto.Width = std::max(0.0, width() - x - 2);
        ponto.Height = 24;
        ponto.Opaco = true;
        Rotulo& rotulo = lblItem_[n - 1];
        rotulo.Left = ponto.Left + 4;
        rotulo.Top = ponto.Top + 2;
        rotulo.Width = std::max(0.0, ponto.Width - 8);
        rotulo.Visible = true;
    } else if (n == totalItens_) {  // I: complete
        tmrAni_.SetEnabled(false);
    } else {
        itemAtual_ = n + 1;
    }
    Redesenhar();
}

// ---- Highlight and click ----

void HotMenuCtl::Desrealcar() {
    if (itemRealcado_ >= 1 && itemRealcado_ <= Elementos()) lblItem_[itemRealcado_ - 1].ForeColor = kTextoNormal;
    itemRealcado_ = -1;
    overTimer_.SetEnabled(false);
    Redesenhar();
}

void HotMenuCtl::lblItem_MouseMove(int Index) {
    if (itemRealcado_ == Index) return;
    if (itemRealcado_ != -1) Desrealcar();
    itemRealcado_ = Index;
    overTimer_.SetEnabled(true);
    lblItem_[Index - 1].ForeColor = kTextoRealce;
    Redesenhar();
}

void HotMenuCtl::UserControl_MouseMove() {
    if (itemRealcado_ != -1) Desrealcar();
}

void HotMenuCtl::OverTimer_Timer() {
    const plat::Pointer& pointer = *plat::Current().pointer;
    if (itemRealcado_ != -1 && pointer.WidgetAt(pointer.CursorPos()) != this) Desrealcar();
}

void HotMenuCtl::lblItem_Click(int Index) {
    if (itemRealcado_ == -1) return;
    Desrealcar();
    const QString texto = lblItem_[Index - 1].Caption;
    emit Click(Index, texto);
}

int HotMenuCtl::RotuloEm(QPointF p) const {
    // Each caption is brought to the front as it appears, so the later ones lie on top.
    for (int n = Elementos(); n >= 1; --n) {
        const Rotulo& r = lblItem_[n - 1];
        if (r.Visible && p.x() >= r.Left && p.x() < r.Left + r.Width && p.y() >= r.Top && p.y() < r.Top + r.Height)
            return n;
    }
    return 0;
}

void HotMenuCtl::mouseMoveEvent(QMouseEvent* event) {
    const int n = RotuloEm(event->position());
    if (n) {
        setCursor(CursorMao());
        lblItem_MouseMove(n);
    } else {
        unsetCursor();
        UserControl_MouseMove();
    }
}

void HotMenuCtl::mousePressEvent(QMouseEvent* event) {
    rotuloPressionado_ = event->button() == Qt::LeftButton ? RotuloEm(event->position()) : 0;
}

void HotMenuCtl::mouseReleaseEvent(QMouseEvent* event) {
    const int n = std::exchange(rotuloPressionado_, 0);
    if (n && event->button() == Qt::LeftButton && RotuloEm(event->position()) == n) lblItem_Click(n);
}

// ---- Surface ----

void HotMenuCtl::resizeEvent(QResizeEvent*) {
    // A size below the minimum is corrected in one step; the resize that follows draws.
    const QSize minimo = size().expandedTo(QSize(kMinimo, kMinimo));
    if (minimo != size()) {
        resize(minimo);
        return;
    }
    Redesenhar();
}

void HotMenuCtl::Redesenhar() {
    if (image_.size() != size()) image_ = QImage(size(), QImage::Format_RGB32);
    if (image_.isNull()) return;
    plat::RasterCanvas dc(image_);
    dc.FillRect({0, 0, image_.width(), image_.height()}, plat::Brush::SolidColor(backColor_));

    auto forma = [&](const Forma& f) {
        if (!f.Visible) return;
        plat::SelectedPen pen(dc, {plat::PenStyle::InsideFrame, 2, f.BorderColor});
        plat::SelectedBrush brush(dc, f.Opaco ? plat::Brush::SolidColor(kFundoForma) : plat::Brush::Hollow());
        const int l = Px(f.Left), t = Px(f.Top);
        if (f.Retangulo) dc.Rectangle(l, t, l + Px(f.Width), t + Px(f.Height));
        else dc.Ellipse(l, t, l + Px(f.Width), t + Px(f.Height));
    };
    auto linha = [&](const Linha& l) {
        if (!l.Visible) return;
        plat::SelectedPen pen(dc, {plat::PenStyle::Solid, 2, l.BorderColor});
        dc.MoveTo(Px(l.X1), Px(l.Y1));
        dc.LineTo(Px(l.X2), Px(l.Y2));
    };
    forma(cirPasso1_);
    forma(cirPasso2_);
    linha(linPasso2_);
    for (int i = 0; i < Elementos(); ++i) {
        forma(cirPasso3_[i]);
        linha(linPasso3_[i]);
        forma(cirPasso4_[i]);
        linha(linPasso4_[i]);
    }

    dc.SelectFont(plat::Font{QStringLiteral("MS Sans Serif"), 9.75, true});
    dc.SetBkMode(plat::BkMode::Transparent);
    for (const Rotulo& r : lblItem_) {
        if (!r.Visible) continue;
        dc.SetTextColor(r.ForeColor);
        plat::Rect caixa{Px(r.Left), Px(r.Top), Px(r.Left + r.Width), Px(r.Top + r.Height)};
        dc.DrawText(r.Caption, caixa, plat::DT_CENTER | plat::DT_WORDBREAK);
    }
    update();
}

void HotMenuCtl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

}  // namespace ctl
