// The speech-balloon panel: the balloon's region, its sunken rim and the surface's events passed on.
#include "controls/MensagemCtl.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>

#include "platform/PictureBox.h"
#include "platform/RasterCanvas.h"

namespace ctl {

namespace {
constexpr int kMinimo = 64;  // 960 twips

// Colours are stored as whole numbers, system-colour codes as given.
plat::OleColor LerCor(const PropertyBag& bag, const char* key, plat::OleColor padrao) {
    return static_cast<plat::OleColor>(bag.Read<qint64>(key, static_cast<qint64>(padrao)) & 0xFFFFFFFF);
}
void GravarCor(PropertyBag& bag, const char* key, plat::OleColor c, plat::OleColor padrao) {
    bag.WriteProperty(key, QVariant::fromValue<qint64>(c), QVariant::fromValue<qint64>(padrao));
}

}  // namespace

MensagemCtl::MensagemCtl(QWidget* parent) : UserControl(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    resize(235, 99);  // the designed 3525 x 1485 twips
}

void MensagemCtl::ReadProperties(const PropertyBag& bag) {
    // The balloon is built by the resize that follows the placement, not here.
    backColor_ = LerCor(bag, "BackColor", plat::vbButtonFace);
    setEnabled(bag.Read<bool>("Enabled", true));
    posSeta_ = bag.Read<int>("PosSeta", 3);
}

void MensagemCtl::WriteProperties(PropertyBag& bag) const {
    GravarCor(bag, "BackColor", backColor_, plat::vbButtonFace);
    bag.WriteProperty("Enabled", Enabled(), true);
    bag.WriteProperty("PosSeta", posSeta_, 3);
}

void MensagemCtl::SetBackColor(plat::OleColor c) {
    backColor_ = c;
    DesenharBalao();
    emit PropertyChanged(QStringLiteral("BackColor"));
}

void MensagemCtl::SetEnabled(bool on) {
    setEnabled(on);
    emit PropertyChanged(QStringLiteral("Enabled"));
}

void MensagemCtl::SetPosSeta(int New_PosSeta) {
    posSeta_ = New_PosSeta;
    DesenharBalao();
    emit PropertyChanged(QStringLiteral("PosSeta"));
}

void MensagemCtl::Refresh() { repaint(); }

void MensagemCtl::resizeEvent(QResizeEvent*) { UserControl_Resize(); }

void MensagemCtl::UserControl_Resize() {
    // A size below the minimum is corrected in one step; the balloon is built by the resize that follows.
    const QSize minimo = size().expandedTo(QSize(kMinimo, kMinimo));
    if (minimo != size()) {
        resize(minimo);
        return;
    }
    DesenharBalao();
}

int MensagemCtl::DiametroCanto(int w, int h) {
    auto porLado = [](int v) { return std::clamp(v / 40 * 10 + 10, 20, 50); };
    return std::min(porLado(w), porLado(h));
}

plat::Region MensagemCtl::FormaBalao(int W, int H, int posSeta) {
    const int D = DiametroCanto(W, H);
    plat::Region corpo;
    std::array<QPoint, 4> seta{};
    switch (posSeta) {
    case 1:
        corpo = plat::Region::RoundRect(22, 0, W - 1, H - 1, D, D);
        seta = {QPoint(24, 24), QPoint(0, 8), QPoint(24, 56), QPoint(24, 24)};
        break;
    case 2:
        corpo = plat::Region::RoundRect(22, 0, W - 1, H - 1, D, D);
        seta = {QPoint(24, H - 24), QPoint(0, H - 8), QPoint(24, H - 56), QPoint(24, H - 24)};
        break;
    case 3:
        corpo = plat::Region::RoundRect(0, 0, W - 22, H - 1, D, D);
        seta = {QPoint(W - 24, 24), QPoint(W, 8), QPoint(W - 24, 56), QPoint(W - 24, 24)};
        break;
    case 4:
        corpo = plat::Region::RoundRect(0, 0, W - 22, H - 1, D, D);
        seta = {QPoint(W - 24, H - 24), QPoint(W, H - 8), QPoint(W - 24, H - 56), QPoint(W - 24, H - 24)};
        break;
    case 5:
        corpo = plat::Region::RoundRect(0, 22, W - 1, H - 1, D, D);
        seta = {QPoint(24, 0), QPoint(56, 24), QPoint(32, 24), QPoint(24, 0)};
        break;
    case 6:
        corpo = plat::Region::RoundRect(0, 22, W - 1, H - 1, D, D);
        seta = {QPoint(W - 24, 0), QPoint(W - 56, 24), QPoint(W - 32, 24), QPoint(W - 24, 0)};
        break;
    case 7:
        corpo = plat::Region::RoundRect(0, 0, W - 1, H - 22, D, D);
        seta = {QPoint(24, H), QPoint(56, H - 24), QPoint(32, H - 24), QPoint(24, H)};
        break;
    case 8:
        corpo = plat::Region::RoundRect(0, 0, W - 1, H - 22, D, D);
        seta = {QPoint(W - 24, H), QPoint(W - 56, H - 24), QPoint(W - 32, H - 24), QPoint(W - 24, H)};
        break;
    default:
        break;  // no body, and an arrow of four points at the origin: an empty balloon
    }
    return corpo | plat::Region::Polygon(seta, plat::FillMode::Winding);
}

void MensagemCtl::DesenharBalao() {
    const int W = width();
    const int H = height();
    image_ = QImage(std::max(W, 1), std::max(H, 1), QImage::Format_RGB32);
    plat::RasterCanvas dc(image_);
    dc.FillRect({0, 0, W, H}, plat::Brush::SolidColor(backColor_));

    plat::Region balao = FormaBalao(W, H, posSeta_);

    // The rim: the balloon with a copy two pixels up and left, framed light grey, then framed grey two pixels
    // down and right; the window's shape keeps the light grey along the bottom and right, so it looks sunken.
    plat::Region borda = balao & plat::Region::FromRect(-4, -4, W + 4, H + 4);
    borda = borda | balao.Offsetted(-2, -2);
    dc.FrameRgn(borda, plat::StockBrush(plat::LTGRAY_BRUSH), 1, 1);
    borda.Offset(2, 2);
    dc.FrameRgn(borda, plat::StockBrush(plat::GRAY_BRUSH), 1, 1);

    balao_ = balao;
    plat::SetWindowRgn(this, balao_);
    ++buildCount_;
    update();
}

void MensagemCtl::keyPressEvent(QKeyEvent* event) {
    int KeyCode = plat::VirtualKey(event);
    int Shift = plat::ShiftCodeOf(event->modifiers());
    emit KeyDown(KeyCode, Shift);
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).unicode() < 256) {
        int KeyAscii = text.at(0).unicode();
        emit KeyPress(KeyAscii);
    }
}

void MensagemCtl::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    int KeyCode = plat::VirtualKey(event);
    int Shift = plat::ShiftCodeOf(event->modifiers());
    emit KeyUp(KeyCode, Shift);
}

}  // namespace ctl
