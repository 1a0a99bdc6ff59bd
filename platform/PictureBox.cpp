// The picture box: persistent image, the runtime's drawing methods and scale, mouse events with its codes.
#include "platform/PictureBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace plat {

namespace {

constexpr double kTwipsPerPixel = 15.0;

QStringList SplitLines(const QString& text) {
    // Most texts are one line: no copy, no search and replace.
    if (!text.contains(u'\r') && !text.contains(u'\n')) return {text};
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t.split(u'\n');
}

}  // namespace

Brush FillStyleBrush(int style, OleColor color) {
    switch (style) {
    case 0: return Brush::SolidColor(color);
    case 2: return Brush::Hatch(HatchStyle::Horizontal, color);
    case 3: return Brush::Hatch(HatchStyle::Vertical, color);
    case 4: return Brush::Hatch(HatchStyle::BDiagonal, color);
    case 5: return Brush::Hatch(HatchStyle::FDiagonal, color);
    case 6: return Brush::Hatch(HatchStyle::Cross, color);
    case 7: return Brush::Hatch(HatchStyle::DiagCross, color);
    default: return Brush::Hollow();
    }
}

int ButtonCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) code |= vbLeftButton;
    if (buttons & Qt::RightButton) code |= vbRightButton;
    if (buttons & Qt::MiddleButton) code |= vbMiddleButton;
    return code;
}

int ShiftCodeOf(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers & Qt::ShiftModifier) code |= vbShiftMask;
    if (modifiers & Qt::ControlModifier) code |= vbCtrlMask;
    if (modifiers & Qt::AltModifier) code |= vbAltMask;
    return code;
}

int VirtualKey(const QKeyEvent* event) {
    const int k = event->key();
    // The keypad's digits have codes of their own (vbKeyNumpad0 to 9); with Num Lock off it sends the arrows.
    if (k >= Qt::Key_0 && k <= Qt::Key_9 && (event->modifiers() & Qt::KeypadModifier)) return 96 + (k - Qt::Key_0);
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
    static constexpr std::pair<int, int> table[] = {
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Backtab, 9},  {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},   {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
        {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27}, {Qt::Key_Space, 32},
        {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},    {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},     {Qt::Key_Up, 38},      {Qt::Key_Right, 39},   {Qt::Key_Down, 40},
        {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},   {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
    };
    for (const auto& [qt, vk] : table)
        if (qt == k) return vk;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    // The other keys of Qt's own range (Meta, Super, Menu, media keys...) have no code here: their low byte
    // would pass for an arrow or a letter. A character key keeps its character's code.
    return k <= 0xFF ? k : 0;
}

void SetWindowRgn(QWidget* window, const std::optional<Region>& region) {
    if (!window) return;
    if (!region) {
        window->clearMask();
        return;
    }
    // Qt takes an empty mask for "no mask"; a pixel outside the window shows nothing instead.
    window->setMask(region->IsEmpty() ? QRegion(-1, -1, 1, 1) : region->ToQRegion());
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), canvas_(std::make_unique<RasterCanvas>(image_)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    ResizeImage(QSize(std::max(0, width() - 2 * BorderWidth()), std::max(0, height() - 2 * BorderWidth())));
}

PictureBox::~PictureBox() = default;

int PictureBox::BorderWidth() const { return borderStyle_ == vbFixedSingle ? 2 : 0; }

void PictureBox::ResizeImage(QSize inner) const {
    inner = inner.expandedTo(QSize(0, 0));
    if (inner == image_.size() && !image_.isNull()) return;
    QImage grown(std::max(inner.width(), 1), std::max(inner.height(), 1), QImage::Format_RGB32);
    grown.fill(ToQColor(backColor_));
    if (!image_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
    }
    // The canvas refers to this member, so hDC stays valid across resizes.
    image_ = inner.isEmpty() ? QImage() : grown;
}

void PictureBox::Sync() const { ResizeImage(QSize(width() - 2 * BorderWidth(), height() - 2 * BorderWidth())); }

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Sync();
}

QImage& PictureBox::Image() {
    Sync();
    return image_;
}

const QImage& PictureBox::Image() const {
    Sync();
    return image_;
}

RasterCanvas& PictureBox::hDC() {
    Sync();
    return *canvas_;
}

QSize PictureBox::sizeHint() const {
    Sync();
    return image_.size() + QSize(2 * BorderWidth(), 2 * BorderWidth());
}

void PictureBox::SetBorderStyle(int style) {
    borderStyle_ = style == vbFixedSingle ? vbFixedSingle : vbBSNone;
    Sync();
    update();
}

void PictureBox::SetScaleMode(int mode) {
    scaleMode_ = mode == vbTwips ? vbTwips : vbPixels;
    currentX_ = currentY_ = 0;
}

int PictureBox::ToPixelsX(double v) const {
    return static_cast<int>(std::lround(scaleMode_ == vbTwips ? v / kTwipsPerPixel : v));
}
int PictureBox::ToPixelsY(double v) const { return ToPixelsX(v); }
double PictureBox::FromPixelsX(int px) const { return scaleMode_ == vbTwips ? px * kTwipsPerPixel : px; }
double PictureBox::FromPixelsY(int px) const { return FromPixelsX(px); }
double PictureBox::ScaleWidth() const { return FromPixelsX(Image().width()); }
double PictureBox::ScaleHeight() const { return FromPixelsY(Image().height()); }

void PictureBox::SetBackColor(OleColor c) {
    // Changing the back colour erases the drawing, as the runtime did.
    backColor_ = c;
    Cls();
}

void PictureBox::SetDrawMode(int m) { drawMode_ = (m >= 1 && m <= 16) ? static_cast<Rop2>(m) : Rop2::CopyPen; }

void PictureBox::SetPicture(const plat::Picture& p) {
    picture_ = p;
    if (autoSize_ && !p.IsNull()) resize(p.Width() + 2 * BorderWidth(), p.Height() + 2 * BorderWidth());
    const double x = currentX_;
    const double y = currentY_;
    Cls();
    currentX_ = x;
    currentY_ = y;
}

void PictureBox::SetAutoSize(bool on) {
    autoSize_ = on;
    if (on && !picture_.IsNull()) resize(picture_.Width() + 2 * BorderWidth(), picture_.Height() + 2 * BorderWidth());
}

void PictureBox::Cls() {
    Sync();
    const QImage& figura = picture_.Image();
    if (!picture_.IsNull() && figura.size() == image_.size() && figura.format() == QImage::Format_RGB32)
        image_ = figura;  // an opaque picture that fills the box: its pixels, shared until the box is drawn on
    else {
        image_.fill(ToQColor(backColor_));
        if (!picture_.IsNull()) canvas_->DrawIcon(0, 0, figura);
    }
    currentX_ = currentY_ = 0;
    update();
}

Pen PictureBox::DrawPen(OleColor color) const { return Pen{PenStyle::Solid, drawWidth_, color}; }

Brush PictureBox::FillBrush() const { return FillStyleBrush(fillStyle_, fillColor_); }

void PictureBox::Line(double x1, double y1, double x2, double y2, std::optional<OleColor> color, LineKind kind) {
    Sync();
    const OleColor c = color.value_or(foreColor_);
    const int px1 = ToPixelsX(x1), py1 = ToPixelsY(y1), px2 = ToPixelsX(x2), py2 = ToPixelsY(y2);
    RasterCanvas& dc = *canvas_;
    dc.SetRop2(drawMode_);
    dc.SetBkMode(BkMode::Transparent);
    const SelectedPen pen(dc, DrawPen(c));
    const int l = std::min(px1, px2), r = std::max(px1, px2), t = std::min(py1, py2), b = std::max(py1, py2);
    switch (kind) {
    case Plain:
        dc.MoveTo(px1, py1);
        dc.LineTo(px2, py2);
        break;
    case Box:
        if (drawWidth_ == 1 && l < r && t < b) {
            // A one-pixel frame as four lines, each pixel once, and the inside filled: the rectangle's pixels
            // without building its frame as a region.
            const Brush fill = FillBrush();
            if (fill.style != BrushStyle::Null) dc.FillRect({l + 1, t + 1, r, b}, fill);
            dc.MoveTo(l, t);
            dc.LineTo(r + 1, t);
            dc.MoveTo(l, b);
            dc.LineTo(r + 1, b);
            dc.MoveTo(l, t + 1);
            dc.LineTo(l, b);
            dc.MoveTo(r, t + 1);
            dc.LineTo(r, b);
        } else {
            const SelectedBrush brush(dc, FillBrush());
            dc.Rectangle(l, t, r + 1, b + 1);
        }
        break;
    case BoxFilled:
        dc.FillRect({l, t, r + 1, b + 1}, Brush::SolidColor(c));
        break;
    }
    currentX_ = x2;
    currentY_ = y2;
    update();
}

void PictureBox::LineFromCurrent(double x2, double y2, std::optional<OleColor> color, LineKind kind) {
    Line(currentX_, currentY_, x2, y2, color, kind);
}

void PictureBox::PSet(double x, double y, std::optional<OleColor> color) {
    Sync();
    const OleColor c = color.value_or(foreColor_);
    const int px = ToPixelsX(x), py = ToPixelsY(y);
    RasterCanvas& dc = *canvas_;
    if (drawWidth_ == 1 && drawMode_ == Rop2::CopyPen) {
        dc.SetPixel(px, py, c);
    } else {
        dc.SetRop2(drawMode_);
        const SelectedPen pen(dc, DrawPen(c));
        dc.MoveTo(px, py);
        dc.LineTo(drawWidth_ == 1 ? px + 1 : px, py);
    }
    currentX_ = x;
    currentY_ = y;
    update();
}

long PictureBox::Point(double x, double y) const {
    Sync();
    const OleColor c = canvas_->GetPixel(ToPixelsX(x), ToPixelsY(y));
    return c == CLR_INVALID ? -1 : static_cast<long>(c);
}

void PictureBox::Circle(double x, double y, double radius, std::optional<OleColor> color, std::optional<double> start,
                        std::optional<double> end, double aspect) {
    Sync();
    const OleColor c = color.value_or(foreColor_);
    const int cx = ToPixelsX(x), cy = ToPixelsY(y);
    // The radius runs along the longer axis; aspect is height over width.
    double rxUnits = radius;
    double ryUnits = radius * aspect;
    if (aspect > 1.0) {
        ryUnits = radius;
        rxUnits = radius / aspect;
    }
    const int rx = std::abs(ToPixelsX(rxUnits));
    const int ry = std::abs(ToPixelsY(ryUnits));
    const int l = cx - rx, t = cy - ry, r = cx + rx + 1, b = cy + ry + 1;
    RasterCanvas& dc = *canvas_;
    dc.SetRop2(drawMode_);
    dc.SetBkMode(BkMode::Transparent);
    const SelectedPen pen(dc, DrawPen(c));
    const SelectedBrush brush(dc, FillBrush());
    if (!start && !end) {
        dc.Ellipse(l, t, r, b);
    } else {
        const double a0 = start.value_or(0.0);
        const double a1 = end.value_or(2 * std::numbers::pi);
        auto rayPoint = [&](double a) {
            return QPoint(static_cast<int>(std::lround(cx + rx * std::cos(std::abs(a)))),
                          static_cast<int>(std::lround(cy - ry * std::sin(std::abs(a)))));
        };
        const QPoint p0 = rayPoint(a0);
        const QPoint p1 = rayPoint(a1);
        if (a0 < 0 && a1 < 0) {
            dc.Pie(l, t, r, b, p0.x(), p0.y(), p1.x(), p1.y());
        } else {
            dc.Arc(l, t, r, b, p0.x(), p0.y(), p1.x(), p1.y());
            // A negative angle also draws its radius.
            for (const auto& [a, p] : {std::pair{a0, p0}, std::pair{a1, p1}})
                if (a < 0) {
                    dc.MoveTo(cx, cy);
                    dc.LineTo(p.x(), p.y());
                }
        }
    }
    currentX_ = x;
    currentY_ = y;
    update();
}

void PictureBox::Print(const QString& text, bool newline) {
    Sync();
    RasterCanvas& dc = *canvas_;
    dc.SelectFont(font_);
    dc.SetTextColor(foreColor_);
    dc.SetBkColor(backColor_);
    dc.SetBkMode(fontTransparent_ ? BkMode::Transparent : BkMode::Opaque);
    const QStringList lines = SplitLines(text);
    const QFontMetrics& fm = Metrics();
    const int lineHeight = fm.height();
    int px = ToPixelsX(currentX_);
    int py = ToPixelsY(currentY_);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        dc.TextOut(px, py, lines[i]);
        if (i + 1 < lines.size()) {
            px = 0;
            py += lineHeight;
        } else {
            px += fm.horizontalAdvance(lines[i]);
        }
    }
    if (newline) {
        px = 0;
        py += lineHeight;
    }
    currentX_ = FromPixelsX(px);
    currentY_ = FromPixelsY(py);
    update();
}

const QFontMetrics& PictureBox::Metrics() const {
    // The raster canvas measures with the same Qt font, so the cached metrics give its extents.
    if (!metrics_ || metricsFont_ != font_) {
        metrics_.emplace(font_.ToQFont());
        metricsFont_ = font_;
    }
    return *metrics_;
}

double PictureBox::TextWidth(const QString& text) const {
    canvas_->SelectFont(font_);
    const QFontMetrics& fm = Metrics();
    int w = 0;
    for (const QString& line : SplitLines(text)) w = std::max(w, fm.horizontalAdvance(line));
    return FromPixelsX(w);
}

double PictureBox::TextHeight(const QString& text) const {
    canvas_->SelectFont(font_);
    return FromPixelsY(Metrics().height() * static_cast<int>(SplitLines(text).size()));
}

void PictureBox::PaintPicture(const plat::Picture& picture, double x, double y, double w, double h, double sx,
                              double sy, double sw, double sh, std::uint32_t rop) {
    if (picture.IsNull()) return;
    Sync();
    const int px = ToPixelsX(x), py = ToPixelsY(y);
    const int pw = w != 0 ? ToPixelsX(w) : picture.Width();
    const int ph = h != 0 ? ToPixelsY(h) : picture.Height();
    const int psx = ToPixelsX(sx), psy = ToPixelsY(sy);
    const int psw = sw != 0 ? ToPixelsX(sw) : picture.Width() - psx;
    const int psh = sh != 0 ? ToPixelsY(sh) : picture.Height() - psy;
    const QImage& img = picture.Image();
    if (img.hasAlphaChannel() && rop == SRCCOPY) {
        canvas_->DrawIcon(px, py, img.copy(psx, psy, psw, psh), pw, ph);
    } else {
        canvas_->StretchBlt(px, py, pw, ph, img, psx, psy, psw, psh, rop);
    }
    update();
}

void PictureBox::Refresh() { repaint(); }

void PictureBox::paintEvent(QPaintEvent*) {
    Sync();
    QPainter p(this);
    const int bw = BorderWidth();
    if (bw > 0) {
        // The sunken edge: shadow over dark shadow on top and left, highlight over light on bottom and right.
        const int w = width(), h = height();
        p.fillRect(0, 0, w - 1, 1, ToQColor(vbButtonShadow));
        p.fillRect(0, 0, 1, h - 1, ToQColor(vbButtonShadow));
        p.fillRect(0, h - 1, w, 1, ToQColor(vb3DHighlight));
        p.fillRect(w - 1, 0, 1, h, ToQColor(vb3DHighlight));
        p.fillRect(1, 1, w - 3, 1, ToQColor(vb3DDKShadow));
        p.fillRect(1, 1, 1, h - 3, ToQColor(vb3DDKShadow));
        p.fillRect(1, h - 2, w - 2, 1, ToQColor(vb3DLight));
        p.fillRect(w - 2, 1, 1, h - 2, ToQColor(vb3DLight));
    }
    p.drawImage(bw, bw, image_);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    const QPoint pos = event->position().toPoint() - QPoint(BorderWidth(), BorderWidth());
    emit MouseDown(ButtonCode(event->button()), ShiftCodeOf(event->modifiers()), FromPixelsX(pos.x()),
                   FromPixelsY(pos.y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint() - QPoint(BorderWidth(), BorderWidth());
    emit MouseMove(ButtonCode(event->buttons()), ShiftCodeOf(event->modifiers()), FromPixelsX(pos.x()),
                   FromPixelsY(pos.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint local = event->position().toPoint();
    const QPoint pos = local - QPoint(BorderWidth(), BorderWidth());
    emit MouseUp(ButtonCode(event->button()), ShiftCodeOf(event->modifiers()), FromPixelsX(pos.x()),
                 FromPixelsY(pos.y()));
    // The release that ends a double click raises no second Click.
    const bool click = pressed_ && !afterDouble_ && rect().contains(local);
    pressed_ = false;
    afterDouble_ = false;
    if (click) emit Click();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    pressed_ = true;
    afterDouble_ = true;
    emit DblClick();
}

}  // namespace plat
