// One panel of the status bar: its settings and the geometry the last drawing gave it.
#pragma once

#include <QString>
#include <QVariant>

#include "platform/Colors.h"
#include "platform/Picture.h"

namespace sb {

// Panel types, as stored.
enum PanelTypes : int {
    FixedSize = 0, SpringSize = 1, TimePanel = 2, DatePanel = 3, AutoSize = 4, CapsLock = 5, NumLock = 6,
    ScrollLock = 7,
};
// Caption and picture alignments.
enum Alignments : int { AlignLeft = 0, AlignCenter = 1, AlignRight = 2 };
// Background gradients; 0 (a new panel's value) draws none, like GradientTransparent.
enum Gradients : int {
    GradientTransparent = 1, GradientOpaque = 2, GradientTopBottom = 3, GradientTopThirdBottom = 4,
    GradientTopHalfBottom = 5, GradientTopTwoThirdsBottom = 6, GradientBottomTop = 7,
};
// Edge styles: the platform's DrawEdge flags, passed on as they are.
enum Edges : int {
    EdgeNone = 0, EdgeSunkenLight = 2, EdgeRaiseLight = 4, EdgeRaiseHeavy = 5, EdgeEtch = 6, EdgeBorder = 9,
    EdgeSunkenHeavy = 10,
};

// A panel made with the class has every number 0, every flag False, every text empty and no picture;
// the bar's InsertPanel gives a new panel its own starting values.
class StatusBarCls {
public:
    bool pEnabled = false;
    bool pVisible = false;
    int PanelType = FixedSize;
    QString ToolTipTxt;
    QString PanelText;
    bool TextBold = false;
    int TextAlignment = AlignLeft;
    // Left, top, width and bottom (ClientHeight holds the bottom coordinate); ClientWidth is also the
    // configured width, which the drawing overwrites for spring and size-to-contents panels.
    int ClientLeft = 0;
    int ClientTop = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;
    // The caption rectangle inside the panel.
    int ContentsLeft = 0;
    int ContentsTop = 0;
    int ContentsRight = 0;
    int ContentsBottom = 0;
    int pMinWidth = 0;
    plat::Picture PanelPicture;
    int PanelPicAlignment = AlignLeft;
    plat::OleColor PanelBckgColor = 0;
    int PanelGradient = 0;
    int PanelEdgeSpacing = 0;
    int PanelEdgeInner = EdgeNone;
    int PanelEdgeOuter = EdgeNone;

    // The same picture as PanelPicture.
    const plat::Picture& PanelIcon() const { return PanelPicture; }
    void SetPanelIcon(const plat::Picture& icon) { PanelPicture = icon; }
    // One free value: a number, a text or empty.
    const QVariant& Tag() const { return tag_; }
    void SetTag(const QVariant& vData) { tag_ = vData; }

private:
    QVariant tag_;
};

}  // namespace sb
