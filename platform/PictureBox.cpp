// Stub bodies until the picture box is written.
#include "platform/PictureBox.h"

namespace plat {

int ButtonCode(Qt::MouseButtons) { return 0; }
int ShiftCodeOf(Qt::KeyboardModifiers) { return 0; }
void SetWindowRgn(QWidget*, const std::optional<Region>&) {}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), canvas_(std::make_unique<RasterCanvas>(image_)) {}
PictureBox::~PictureBox() = default;
void PictureBox::SetBackColor(OleColor c) { backColor_ = c; }
void PictureBox::SetDrawMode(int m) { drawMode_ = static_cast<Rop2>(m); }
void PictureBox::SetBorderStyle(int style) { borderStyle_ = style; }
void PictureBox::SetScaleMode(int mode) { scaleMode_ = mode; }
double PictureBox::ScaleWidth() const { return 0; }
double PictureBox::ScaleHeight() const { return 0; }
void PictureBox::SetPicture(const plat::Picture& p) { picture_ = p; }
void PictureBox::SetAutoSize(bool on) { autoSize_ = on; }
void PictureBox::Cls() {}
void PictureBox::Line(double, double, double, double, std::optional<OleColor>, LineKind) {}
void PictureBox::LineFromCurrent(double, double, std::optional<OleColor>, LineKind) {}
void PictureBox::PSet(double, double, std::optional<OleColor>) {}
long PictureBox::Point(double, double) const { return -1; }
void PictureBox::Circle(double, double, double, std::optional<OleColor>, std::optional<double>, std::optional<double>,
                        double) {}
void PictureBox::Print(const QString&, bool) {}
double PictureBox::TextWidth(const QString&) const { return 0; }
double PictureBox::TextHeight(const QString&) const { return 0; }
void PictureBox::PaintPicture(const plat::Picture&, double, double, double, double, double, double, double, double,
                              std::uint32_t) {}
void PictureBox::Refresh() {}
int PictureBox::ToPixelsX(double) const { return 0; }
int PictureBox::ToPixelsY(double) const { return 0; }
double PictureBox::FromPixelsX(int) const { return 0; }
double PictureBox::FromPixelsY(int) const { return 0; }
QSize PictureBox::sizeHint() const { return {}; }
void PictureBox::paintEvent(QPaintEvent*) {}
void PictureBox::resizeEvent(QResizeEvent*) {}
void PictureBox::mousePressEvent(QMouseEvent*) {}
void PictureBox::mouseMoveEvent(QMouseEvent*) {}
void PictureBox::mouseReleaseEvent(QMouseEvent*) {}
void PictureBox::mouseDoubleClickEvent(QMouseEvent*) {}
int PictureBox::BorderWidth() const { return 0; }
void PictureBox::ResizeImage(QSize) {}
Pen PictureBox::DrawPen(OleColor) const { return {}; }
Brush PictureBox::FillBrush() const { return {}; }

}  // namespace plat
