// The runtime's picture box: a widget showing a persistent image that its drawing methods draw into.
#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>

#include "platform/Font.h"
#include "platform/Picture.h"
#include "platform/RasterCanvas.h"
#include "platform/Region.h"

class QKeyEvent;

namespace plat {

// Mouse buttons and shift states as the runtime reports them in MouseDown, MouseMove and MouseUp.
enum MouseButtonCode : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftCode : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
int ButtonCode(Qt::MouseButtons buttons);
int ShiftCodeOf(Qt::KeyboardModifiers modifiers);
// The runtime's FillStyle numbers as brushes: 0 solid, 1 none, 2..7 hatches (horizontal, vertical, upward and
// downward diagonal, cross, diagonal cross).
Brush FillStyleBrush(int style, OleColor color);
// The runtime's virtual-key code of a key (KeyDown, KeyUp): letters and digits keep their codes, the keypad's
// digits are 96 to 105, the rest by table; a key without a code (Meta, Menu, media keys) gives 0.
int VirtualKey(const QKeyEvent* event);

// Gives a window the shape of a region (SetWindowRgn); an empty region hides the whole window,
// nullopt takes the shape away.
void SetWindowRgn(QWidget* window, const std::optional<Region>& region);

class PictureBox : public QWidget {
    Q_OBJECT
public:
    enum ScaleModes { vbTwips = 1, vbPixels = 3 };
    enum BorderStyles { vbBSNone = 0, vbFixedSingle = 1 };  // fixed single: the 2-pixel sunken edge
    enum LineKind { Plain, Box, BoxFilled };                // Line, Line ... B, Line ... BF

    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // ---- The persistent image (AutoRedraw): the inner area, sized with the widget ----
    QImage& Image();
    const QImage& Image() const;
    // The device context on the image (hDC); drawing through it shows after Refresh. It stays the same object
    // for the box's life.
    RasterCanvas& hDC();

    // ---- Properties ----
    OleColor BackColor() const { return backColor_; }
    void SetBackColor(OleColor c);  // clears the image to the new colour, as the runtime did
    OleColor ForeColor() const { return foreColor_; }
    void SetForeColor(OleColor c) { foreColor_ = c; }
    OleColor FillColor() const { return fillColor_; }
    void SetFillColor(OleColor c) { fillColor_ = c; }
    // 0 solid, 1 transparent (the default), 2 to 7 the hatches of the runtime.
    int FillStyle() const { return fillStyle_; }
    void SetFillStyle(int s) { fillStyle_ = s; }
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : w; }
    int DrawMode() const { return static_cast<int>(drawMode_); }
    void SetDrawMode(int m);  // 1 to 16, as Rop2; 13 copies the pen
    bool FontTransparent() const { return fontTransparent_; }
    void SetFontTransparent(bool t) { fontTransparent_ = t; }
    const plat::Font& Font() const { return font_; }
    void SetFont(const plat::Font& f) { font_ = f; }
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style);
    int ScaleMode() const { return scaleMode_; }
    void SetScaleMode(int mode);  // vbPixels or vbTwips
    double ScaleWidth() const;
    double ScaleHeight() const;
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double x) { currentX_ = x; }
    void SetCurrentY(double y) { currentY_ = y; }
    // The background picture (Picture): Cls draws it at the top left over the back colour.
    const plat::Picture& Picture() const { return picture_; }
    void SetPicture(const plat::Picture& p);
    // AutoSize: the inner area follows the picture's size.
    void SetAutoSize(bool on);

    // ---- Drawing methods, coordinates in the scale mode ----
    // Clears the image to the back colour (and picture); CurrentX = CurrentY = 0.
    void Cls();
    // Line (x1, y1)-(x2, y2), colour: ForeColor when absent. Plain lines leave out (x2, y2); boxes include both
    // corners, outlined in the colour, BoxFilled filled in it. CurrentX/Y move to (x2, y2).
    void Line(double x1, double y1, double x2, double y2, std::optional<OleColor> color = std::nullopt,
              LineKind kind = Plain);
    // Line -(x2, y2): from CurrentX/Y.
    void LineFromCurrent(double x2, double y2, std::optional<OleColor> color = std::nullopt, LineKind kind = Plain);
    // PSet: one dot of DrawWidth; CurrentX/Y move there.
    void PSet(double x, double y, std::optional<OleColor> color = std::nullopt);
    // Point: the pixel's colour, or -1 outside the image.
    long Point(double x, double y) const;
    // Circle (x, y), radius, colour, start, end, aspect: angles in radians counter-clockwise from 3 o'clock,
    // a negative angle also draws its radius; aspect < 1 flattens, > 1 stretches vertically.
    void Circle(double x, double y, double radius, std::optional<OleColor> color = std::nullopt,
                std::optional<double> start = std::nullopt, std::optional<double> end = std::nullopt,
                double aspect = 1.0);
    // Print: text at CurrentX/Y with its top-left there, in ForeColor; then CurrentX = 0 and CurrentY moves one
    // line down, or with newline false CurrentX moves past the text.
    void Print(const QString& text, bool newline = true);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;
    // PaintPicture: a picture stretched to w × h (0 keeps its size) combined by rop; source rectangle optional.
    void PaintPicture(const plat::Picture& picture, double x, double y, double w = 0, double h = 0,
                      double sx = 0, double sy = 0, double sw = 0, double sh = 0, std::uint32_t rop = SRCCOPY);
    // Shows the image at once.
    void Refresh();

    // Scale conversion between this box's units and pixels.
    int ToPixelsX(double v) const;
    int ToPixelsY(double v) const;
    double FromPixelsX(int px) const;
    double FromPixelsY(int px) const;

    QSize sizeHint() const override;

signals:
    // Coordinates in the scale mode; button and shift codes as above.
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void Click();
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int BorderWidth() const;
    // Hidden widgets get no resize events, so the image follows the widget's size whenever it is used.
    void Sync() const;
    void ResizeImage(QSize inner) const;
    Pen DrawPen(OleColor color) const;
    // The metrics of the current font, made once per font.
    const QFontMetrics& Metrics() const;
    Brush FillBrush() const;

    mutable QImage image_;
    std::unique_ptr<RasterCanvas> canvas_;
    OleColor backColor_ = vbButtonFace;
    OleColor foreColor_ = vbButtonText;
    OleColor fillColor_ = 0;
    int fillStyle_ = 1;
    int drawWidth_ = 1;
    Rop2 drawMode_ = Rop2::CopyPen;
    bool fontTransparent_ = true;
    plat::Font font_;
    mutable std::optional<QFontMetrics> metrics_;
    mutable plat::Font metricsFont_;
    int borderStyle_ = vbFixedSingle;
    int scaleMode_ = vbTwips;
    double currentX_ = 0;
    double currentY_ = 0;
    plat::Picture picture_;
    bool autoSize_ = false;
    bool pressed_ = false;
    bool afterDouble_ = false;
};

}  // namespace plat
