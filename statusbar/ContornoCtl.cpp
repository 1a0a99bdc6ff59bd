// The outline control: the blended or copied background, the capsule or band region, its frame and shape.
#include "statusbar/ContornoCtl.h"

#include <QResizeEvent>

#include <cmath>
#include <numbers>

#include "platform/PictureBox.h"
#include "platform/RasterCanvas.h"
#include "statusbar/StatusBarMod.h"

namespace sb {

namespace {

constexpr int kAlfa = 115;  // the source's share of the blend; the back colour has the rest

plat::OleColor LerCor(const ctl::PropertyBag& bag, const char* chave, plat::OleColor padrao) {
    return static_cast<plat::OleColor>(bag.Read<qint64>(chave, static_cast<qint64>(padrao)) & 0xFFFFFFFF);
}
void GravarCor(ctl::PropertyBag& bag, const char* chave, plat::OleColor cor, plat::OleColor padrao) {
    bag.WriteProperty(chave, QVariant::fromValue<qint64>(cor), QVariant::fromValue<qint64>(padrao));
}

}  // namespace

ContornoCtl::ContornoCtl(QWidget* parent) : UserControl(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void ContornoCtl::ReadProperties(const ctl::PropertyBag& bag) {
    backColor_ = LerCor(bag, "BackColor", plat::vbButtonFace);
    QWidget::setEnabled(bag.Read<bool>("Enabled", true));
    foreColor_ = LerCor(bag, "ForeColor", plat::RGB(255, 0, 0));
    retangulo_ = bag.Read<bool>("Retangulo", false);
    transparente_ = bag.Read<bool>("Transparente", true);
    raio_ = bag.Read<int>("Raio", 16);
    leftDown_ = bag.Read<bool>("LeftDown", false);
    clipTop_ = bag.Read<int>("ClipTop", 0);
    clipLeft_ = bag.Read<int>("ClipLeft", 0);
}

void ContornoCtl::WriteProperties(ctl::PropertyBag& bag) const {
    GravarCor(bag, "BackColor", backColor_, plat::vbButtonFace);
    bag.WriteProperty("Enabled", isEnabled(), true);
    GravarCor(bag, "Forecolor", foreColor_, plat::RGB(255, 0, 0));
    bag.WriteProperty("Retangulo", retangulo_, false);
    bag.WriteProperty("Transparente", transparente_, true);
    bag.WriteProperty("Raio", raio_, 16);
    bag.WriteProperty("LeftDown", leftDown_, false);
    bag.WriteProperty("ClipTop", clipTop_, 0);
    bag.WriteProperty("ClipLeft", clipLeft_, 0);
}

void ContornoCtl::SetBackColor(plat::OleColor cor) {
    backColor_ = cor;
    DesenharContorno();
    emit PropertyChanged(QStringLiteral("BackColor"));
}

void ContornoCtl::SetForeColor(plat::OleColor cor) {
    foreColor_ = cor;
    DesenharContorno();
    emit PropertyChanged(QStringLiteral("ForeColor"));
}

void ContornoCtl::SetEnabled(bool ativo) {
    QWidget::setEnabled(ativo);
    emit PropertyChanged(QStringLiteral("Enabled"));
}

void ContornoCtl::SetRetangulo(bool v) {
    retangulo_ = v;
    DesenharContorno();
    emit PropertyChanged(QStringLiteral("Retangulo"));
}

void ContornoCtl::SetTransparente(bool v) {
    transparente_ = v;
    DesenharContorno();
    emit PropertyChanged(QStringLiteral("Transparente"));
}

void ContornoCtl::SetRaio(int v) {
    raio_ = v;
    UserControl_Resize();
    emit PropertyChanged(QStringLiteral("Raio"));
}

void ContornoCtl::SetLeftDown(bool v) {
    leftDown_ = v;
    // At run time the host shows the new direction with Refresh or a change of size.
    if (!userMode_) DesenharContorno();
    emit PropertyChanged(QStringLiteral("LeftDown"));
}

void ContornoCtl::SetClipLeft(int v) {
    clipLeft_ = v;
    emit PropertyChanged(QStringLiteral("ClipLeft"));
}

void ContornoCtl::SetClipTop(int v) {
    clipTop_ = v;
    emit PropertyChanged(QStringLiteral("ClipTop"));
}

void ContornoCtl::Refresh() { DesenharContorno(); }

void ContornoCtl::resizeEvent(QResizeEvent*) { UserControl_Resize(); }

void ContornoCtl::UserControl_Resize() {
    // Never smaller than 2R x 2R: grow the height, then the width, then draw.
    const int lado = 2 * raio_;
    const bool pendente = !isVisible();  // a hidden widget gets its resize event only when shown
    if (lado > height()) {
        resize(width(), lado);
        if (pendente) UserControl_Resize();
        return;
    }
    if (lado > width()) {
        resize(lado, height());
        if (pendente) UserControl_Resize();
        return;
    }
    DesenharContorno();
}

void ContornoCtl::DesenharContorno() {
    const int W = width();
    const int H = height();
    const int R = raio_;
    if (W <= 0 || H <= 0) return;
    image_ = QImage(W, H, QImage::Format_RGB32);
    image_.fill(plat::ToQColor(backColor_));
    plat::RasterCanvas dc(image_);
    if (clipHDC_ && transparente_) dc.AlphaBlend(0, 0, W, H, *clipHDC_, clipLeft_, clipTop_, W, H, kAlfa);
    if (clipHDC_ && !transparente_) dc.BitBlt(0, 0, W, H, *clipHDC_, clipLeft_, clipTop_, plat::SRCCOPY);

    const QPoint P = leftDown_ ? QPoint(R, R) : QPoint(R, H - R);
    const QPoint Q = leftDown_ ? QPoint(W - R, H - R) : QPoint(W - R, R);
    auto circulo = [R](QPoint c) { return plat::Region::Ellipse(c.x() - R, c.y() - R, c.x() + R + 1, c.y() + R + 1); };
    plat::Region regiao = retangulo_ ? plat::Region() : circulo(P);

    const int dx = Q.x() - P.x();
    const int dy = Q.y() - P.y();
    const double angulo = dx == 0 ? std::numbers::pi / 2 : std::atan(static_cast<double>(dy) / dx);
    const double a = R * std::sin(angulo);
    const double b = std::sqrt(std::max(0.0, static_cast<double>(R) * R - a * a));
    const QPoint cantos[] = {
        {Arredondar(P.x() - a), Arredondar(P.y() + b)},
        {Arredondar(P.x() + a), Arredondar(P.y() - b)},
        {Arredondar(Q.x() + a), Arredondar(Q.y() - b)},
        {Arredondar(Q.x() - a), Arredondar(Q.y() + b)},
    };
    regiao = regiao | plat::Region::Polygon(cantos, plat::FillMode::Winding);
    if (!retangulo_) regiao = regiao | circulo(Q);

    dc.FrameRgn(regiao, plat::StockBrush(plat::LTGRAY_BRUSH), 1, 1);
    regiao_ = regiao;
    plat::SetWindowRgn(this, regiao_);
    ++drawCount_;
    update();
}

}  // namespace sb
