// The drawing interface with the desktop platform's rules, shared by the raster, printer and metafile back ends.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>

#include "platform/Colors.h"
#include "platform/Font.h"
#include "platform/Region.h"

namespace plat {

// A colour that no pixel has: GetPixel outside the surface, "no transparent colour".
constexpr OleColor CLR_INVALID = 0xFFFFFFFFu;

enum class PenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5, InsideFrame = 6 };

struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;  // device units; 0 counts as 1
    OleColor color = 0;
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle { Solid = 0, Null = 1, Hatched = 2 };
enum class HatchStyle { Horizontal = 0, Vertical = 1, FDiagonal = 2, BDiagonal = 3, Cross = 4, DiagCross = 5 };

// Hatched brushes paint their lines in color and, with an opaque background mode, the rest in the back colour.
struct Brush {
    BrushStyle style = BrushStyle::Solid;
    OleColor color = RGB(255, 255, 255);
    HatchStyle hatch = HatchStyle::Cross;
    static Brush SolidColor(OleColor c) { return {BrushStyle::Solid, c, HatchStyle::Cross}; }
    static Brush Hollow() { return {BrushStyle::Null, 0, HatchStyle::Cross}; }
    static Brush Hatch(HatchStyle h, OleColor c) { return {BrushStyle::Hatched, c, h}; }
    friend bool operator==(const Brush&, const Brush&) = default;
};

// The stock objects of the platform.
inline Brush StockBrush(int index) {
    switch (index) {
    case 0: return Brush::SolidColor(RGB(255, 255, 255));  // WHITE_BRUSH
    case 1: return Brush::SolidColor(RGB(192, 192, 192));  // LTGRAY_BRUSH
    case 2: return Brush::SolidColor(RGB(128, 128, 128));  // GRAY_BRUSH
    case 3: return Brush::SolidColor(RGB(64, 64, 64));     // DKGRAY_BRUSH
    case 4: return Brush::SolidColor(0);                   // BLACK_BRUSH
    default: return Brush::Hollow();                       // NULL_BRUSH
    }
}
constexpr int WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3, BLACK_BRUSH = 4, NULL_BRUSH = 5;

// Binary raster operations of pens (SetROP2; the picture boxes' DrawMode uses the same numbers).
enum class Rop2 {
    Black = 1, NotMergePen = 2, MaskNotPen = 3, NotCopyPen = 4, MaskPenNot = 5, Not = 6, XorPen = 7, NotMaskPen = 8,
    MaskPen = 9, NotXorPen = 10, Nop = 11, MergeNotPen = 12, CopyPen = 13, MergePenNot = 14, MergePen = 15, White = 16,
};

// Ternary raster operations of copies, by their platform codes; any other code of the same form works too.
enum RasterOp : std::uint32_t {
    SRCCOPY = 0x00CC0020u, SRCPAINT = 0x00EE0086u, SRCAND = 0x008800C6u, SRCINVERT = 0x00660046u,
    SRCERASE = 0x00440328u, NOTSRCCOPY = 0x00330008u, NOTSRCERASE = 0x001100A6u, MERGECOPY = 0x00C000CAu,
    MERGEPAINT = 0x00BB0226u, PATCOPY = 0x00F00021u, PATPAINT = 0x00FB0A09u, PATINVERT = 0x005A0049u,
    DSTINVERT = 0x00550009u, BLACKNESS = 0x00000042u, WHITENESS = 0x00FF0062u,
    DSna = 0x00220326u,  // destination AND NOT source: the masked-copy step
};

enum class BkMode { Transparent = 1, Opaque = 2 };
enum class StretchMode { ColorOnColor = 3, Halftone = 4 };  // plain (nearest pixel) and smooth

// DrawTextA format flags.
enum DrawTextFlags : unsigned {
    DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40, DT_NOCLIP = 0x100, DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800,
};

// DrawEdge edge kinds and flags.
enum DrawEdgeFlags : unsigned {
    BDR_RAISEDOUTER = 0x1, BDR_SUNKENOUTER = 0x2, BDR_RAISEDINNER = 0x4, BDR_SUNKENINNER = 0x8,
    EDGE_RAISED = 0x5, EDGE_SUNKEN = 0xA, EDGE_ETCHED = 0x6, EDGE_BUMP = 0x9,
    BF_LEFT = 0x1, BF_TOP = 0x2, BF_RIGHT = 0x4, BF_BOTTOM = 0x8, BF_TOPLEFT = 0x3, BF_BOTTOMRIGHT = 0xC,
    BF_RECT = 0xF, BF_MIDDLE = 0x800, BF_SOFT = 0x1000, BF_ADJUST = 0x2000, BF_FLAT = 0x4000, BF_MONO = 0x8000,
};

// One drawing surface. Every call is in device units (pixels for the screen, the units the caller set for a
// printer page) and every object is a value, so a recording back end can write each call as it comes.
// Rectangles exclude right and bottom; system colour codes are resolved when drawn.
class Canvas {
public:
    virtual ~Canvas() = default;

    // The surface's size in device units.
    virtual QSize Size() const = 0;
    // The pixels, for back ends that hold them; nullptr otherwise.
    virtual const QImage* Image() const { return nullptr; }

    // ---- Selected objects and modes (SelectObject and the Set... calls); each returns the previous value ----
    virtual Pen SelectPen(const Pen& pen) = 0;
    virtual Brush SelectBrush(const Brush& brush) = 0;
    virtual Font SelectFont(const Font& font) = 0;
    virtual Pen CurrentPen() const = 0;
    virtual Brush CurrentBrush() const = 0;
    virtual Font CurrentFont() const = 0;
    virtual OleColor SetTextColor(OleColor color) = 0;  // default black
    virtual OleColor TextColor() const = 0;
    virtual OleColor SetBkColor(OleColor color) = 0;  // default white
    virtual OleColor BkColor() const = 0;
    virtual BkMode SetBkMode(BkMode mode) = 0;  // default opaque
    virtual BkMode GetBkMode() const = 0;
    virtual Rop2 SetRop2(Rop2 mode) = 0;  // default CopyPen
    virtual Rop2 GetRop2() const = 0;
    virtual StretchMode SetStretchMode(StretchMode mode) = 0;  // default ColorOnColor
    // Clipping to a region (SelectClipRgn); nullopt removes it.
    virtual void SelectClipRgn(const std::optional<Region>& region) = 0;

    // ---- Pixels and lines ----
    virtual void SetPixel(int x, int y, OleColor color) = 0;
    // The colour of a pixel; CLR_INVALID outside the surface or clip, or when the back end keeps no pixels.
    virtual OleColor GetPixel(int x, int y) const = 0;
    // MoveToEx; returns the previous current position.
    virtual QPoint MoveTo(int x, int y) = 0;
    virtual QPoint CurrentPosition() const = 0;
    // A line from the current position with the pen, its last point not drawn; the position moves there.
    virtual void LineTo(int x, int y) = 0;
    // Connected lines through the points; the last point is not drawn. The current position is not used.
    virtual void Polyline(std::span<const QPoint> points) = 0;

    // ---- Shapes: outlined with the pen (a wide pen stays inside the box), filled with the brush,
    // box right/bottom excluded; without a pen the platform fills one pixel less each way ----
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void RoundRect(int left, int top, int right, int bottom, int w, int h) = 0;
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    // The part of the ellipse's outline counter-clockwise from the ray towards (xs, ys) to the ray towards (xe, ye).
    virtual void Arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) = 0;
    // Arc closed by two radii to the centre, filled with the brush.
    virtual void Pie(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) = 0;
    virtual void Polygon(std::span<const QPoint> points, FillMode mode = FillMode::Alternate) = 0;

    // ---- Rectangles of the window manager's helpers ----
    virtual void FillRect(const Rect& r, const Brush& brush) = 0;
    virtual void FrameRect(const Rect& r, const Brush& brush) = 0;  // one pixel, inside r
    virtual void InvertRect(const Rect& r) = 0;
    // The dotted focus frame, by exclusive-or, so a second call takes it away.
    virtual void DrawFocusRect(const Rect& r) = 0;
    // A bevel in the 3-D system colours; with BF_ADJUST r shrinks by what was drawn. False when nothing to do.
    virtual bool DrawEdge(Rect& r, unsigned edge, unsigned flags) = 0;
    // A two-colour gradient over r: row by row when vertical, else column by column.
    virtual void GradientFill(const Rect& r, OleColor from, OleColor to, bool vertical) = 0;

    // ---- Regions ----
    virtual void FillRgn(const Region& region, const Brush& brush) = 0;
    virtual void FrameRgn(const Region& region, const Brush& brush, int w, int h) = 0;
    virtual void InvertRgn(const Region& region) = 0;

    // ---- Text ----
    // Text with the selected font and text colour, the cell's top-left at (x, y); opaque mode fills the cell
    // with the back colour first.
    virtual void TextOut(int x, int y, const QString& text) = 0;
    // Width and height of one line of text (GetTextExtentPoint32).
    virtual QSize TextExtent(const QString& text) const = 0;
    // DrawTextA: lays out text in r by the DT_ flags; "&" underlines the next character unless DT_NOPREFIX,
    // "&&" shows one ampersand. Returns the text's height; with DT_CALCRECT draws nothing and sets r's right
    // and bottom to the laid-out text's.
    virtual int DrawText(const QString& text, Rect& r, unsigned format) = 0;

    // ---- Copies from a picture of pixels ----
    // PatBlt: the brush (P) combined with the surface (D) by rop.
    virtual void PatBlt(int x, int y, int w, int h, std::uint32_t rop) = 0;
    // BitBlt: source (S), brush (P) and surface (D) combined by rop. The source may be this surface's image.
    virtual void BitBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, std::uint32_t rop) = 0;
    // StretchBlt in the current stretch mode; a negative w or sw mirrors.
    virtual void StretchBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh,
                            std::uint32_t rop) = 0;
    // TransparentBlt: a stretched copy that leaves the surface wherever the source has the transparent colour.
    virtual void TransparentBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh,
                                OleColor transparent) = 0;
    // AlphaBlend with a constant source alpha and no per-pixel alpha: each channel becomes
    // round((src × alpha + dst × (255 − alpha)) / 255).
    virtual void AlphaBlend(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh,
                            int constantAlpha) = 0;
    // DrawIconEx: an image with an alpha channel (icons, cursors, masked pictures) drawn over the surface at
    // w × h (0 keeps the image's size); each pixel blends by its alpha, so a masked icon's holes leave the surface.
    virtual void DrawIcon(int x, int y, const QImage& icon, int w = 0, int h = 0) = 0;

    // Everything drawn so far reaches the device (a page, a file); the raster back end needs nothing.
    virtual void Flush() {}
};

// Selects a pen, brush or font for the length of a scope and puts the previous one back.
class SelectedPen {
public:
    SelectedPen(Canvas& c, const Pen& p) : c_(c), old_(c.SelectPen(p)) {}
    ~SelectedPen() { c_.SelectPen(old_); }
    SelectedPen(const SelectedPen&) = delete;
    SelectedPen& operator=(const SelectedPen&) = delete;

private:
    Canvas& c_;
    Pen old_;
};

class SelectedBrush {
public:
    SelectedBrush(Canvas& c, const Brush& b) : c_(c), old_(c.SelectBrush(b)) {}
    ~SelectedBrush() { c_.SelectBrush(old_); }
    SelectedBrush(const SelectedBrush&) = delete;
    SelectedBrush& operator=(const SelectedBrush&) = delete;

private:
    Canvas& c_;
    Brush old_;
};

}  // namespace plat
