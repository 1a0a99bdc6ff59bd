// The owner-drawn status bar: a row of panels with captions, pictures, gradients and edges, timer panels for
// the time, the date and the lock keys, and a sizing gripper.
#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <vector>

#include "controls/PropertyBag.h"
#include "controls/UserControl.h"
#include "platform/Canvas.h"
#include "platform/Font.h"
#include "platform/Picture.h"
#include "platform/Services.h"
#include "statusbar/StatusBarCls.h"

namespace sb {

class StatusBarCtl : public ctl::UserControl {
    Q_OBJECT
public:
    explicit StatusBarCtl(QWidget* parent = nullptr);
    ~StatusBarCtl() override;

    // ---- Stored settings ----
    // The settings of a newly placed bar: no panels, the gripper shown.
    void InitProperties();
    // Loads a stored bar; a wrong value is reported and the bar shows what was read.
    void ReadProperties(const ctl::PropertyBag& bag);
    // Stores the bar; a value equal to its default is left out where the store allows it.
    void WriteProperties(ctl::PropertyBag& bag);

    // ---- Methods ----
    // Inserts a new panel after panel lCurrentPanel (0 before the first); returns the panel count.
    int InsertPanel(int lCurrentPanel);
    // Removes a panel; a number above the count removes the last one.
    void DeletePanel(int lPanelIndex);
    void RefreshAll();

    // ---- Properties of the bar ----
    plat::OleColor BackColor() const { return backColor_; }
    void SetBackColor(plat::OleColor NewBackColor);
    plat::OleColor ForeColor() const { return foreColor_; }
    void SetForeColor(plat::OleColor NewForeColor);
    int NumberOfPanels() const { return static_cast<int>(panels_.size()); }
    plat::OleColor MaskColor() const { return maskColor_; }
    void SetMaskColor(plat::OleColor NewMaskColor);
    const plat::Font& Font() const { return font_; }
    void SetFont(const plat::Font& font);
    bool ShowGripper() const { return showGripper_; }
    void SetShowGripper(bool NewShowGripper);
    bool ShowSeperators() const { return showSeperators_; }
    void SetShowSeperators(bool show);
    plat::OleColor ForeColorDisabled() const { return foreColorDisabled_; }
    void SetForeColorDisabled(plat::OleColor NewDissColor);
    int Apperance() const { return apperance_; }
    void SetApperance(int New_Apperance);
    bool UseWindowsColors() const { return useWindowsColors_; }
    void SetUseWindowsColors(bool New_UseWindowsColors);
    bool ShowTopLine() const { return showTopLine_; }
    void SetShowTopLine(bool New_ShowTopLine);
    const plat::Picture& BackgroundPicture() const { return backgroundPicture_; }
    void SetBackgroundPicture(const plat::Picture& NewBckGrndPic);

    // ---- Properties of panel Index (1 to NumberOfPanels; other numbers change nothing and read a new
    // panel's values) ----
    int PanelWidth(int Index) const { return Painel(Index).ClientWidth; }
    void SetPanelWidth(int Index, int NewPanelWidth);
    int PanelMinWidth(int Index) const { return Painel(Index).pMinWidth; }
    void SetPanelMinWidth(int Index, int NewPanelMinWidth);
    QString PanelCaption(int Index) const { return Painel(Index).PanelText; }
    void SetPanelCaption(int Index, const QString& NewPanelCaption);
    QString PanelToolTipText(int Index) const { return Painel(Index).ToolTipTxt; }
    void SetPanelToolTipText(int Index, const QString& NewToolTipText);
    plat::Picture PanelPicture(int Index) const { return Painel(Index).PanelPicture; }
    void SetPanelPicture(int Index, const plat::Picture& NewPanelPicture);
    bool PanelEnabled(int Index) const { return Painel(Index).pEnabled; }
    void SetPanelEnabled(int Index, bool NewEnabled);
    bool PanelVisible(int Index) const { return Painel(Index).pVisible; }
    void SetPanelVisible(int Index, bool NewVisible);
    int PanelType(int Index) const { return Painel(Index).PanelType; }
    void SetPanelType(int Index, int NewPanelType);
    int TextAlignment(int Index) const { return Painel(Index).TextAlignment; }
    void SetTextAlignment(int Index, int NewTextAlignment);
    int PanelPicAlignment(int Index) const { return Painel(Index).PanelPicAlignment; }
    void SetPanelPicAlignment(int Index, int NewPanelPicAlignment);
    plat::OleColor PanelBckgColor(int Index) const { return Painel(Index).PanelBckgColor; }
    void SetPanelBckgColor(int Index, plat::OleColor NewPanelBckgColor);
    int PanelGradient(int Index) const { return Painel(Index).PanelGradient; }
    void SetPanelGradient(int Index, int NewPanelGradient);
    int PanelEdgeSpacing(int Index) const { return Painel(Index).PanelEdgeSpacing; }
    void SetPanelEdgeSpacing(int Index, int NewPanelEdgeSpacing);
    int PanelEdgeInner(int Index) const { return Painel(Index).PanelEdgeInner; }
    void SetPanelEdgeInner(int Index, int NewPanelEdgeInner);
    int PanelEdgeOuter(int Index) const { return Painel(Index).PanelEdgeOuter; }
    void SetPanelEdgeOuter(int Index, int NewPanelEdgeOuter);
    QVariant PanelTag(int Index) const { return Painel(Index).Tag(); }
    void SetPanelTag(int Index, const QVariant& NewPanelTag);
    bool PanelTextBold(int Index) const { return Painel(Index).TextBold; }
    void SetPanelTextBold(int Index, bool NewPanelTextBold);

    // The panel record itself, for hosts that read its geometry (Index as above).
    const StatusBarCls& Panel(int Index) const { return Painel(Index); }

    // ---- The container ----
    // The ambient user mode: False while the container designs the window, which stops the timer.
    bool UserMode() const { return userMode_; }
    void SetUserMode(bool userMode);
    // The descriptions a property browser shows.
    static QString PropertyDescription(const QString& name);

    // ---- Drawing ----
    // True draws the background and every panel; False the panels over the background that is there.
    void DrawStatusBar(bool full);
    // Rows topoY to fundoY, both included, each one line from x to x + largura - 1, running from one colour
    // to the other.
    static void DrawVerticalGradient(plat::Canvas& dc, plat::OleColor de, plat::OleColor ate, int x, int largura,
                                     int topoY, int fundoY);

    // ---- What the drawing and the mouse left, for hosts and tests ----
    const std::vector<plat::Rect>& PanelRects() const { return panelRects_; }
    const plat::Rect& GripperRect() const { return gripperRect_; }
    int ClickedPanel() const { return clickedPanel_; }
    bool TimerActive() const { return timerActive_; }
    bool CanRedraw() const { return canRedraw_; }
    bool Drawing() const { return drawing_; }
    QWidget* ParentForm() const { return parentForm_; }
    // How often a press on the gripper handed the parent to the window system for sizing.
    int GripperDrags() const { return gripperDrags_; }

signals:
    void MouseDownInPanel(int iPanel);
    void Click(int iPanelNumber);
    void DblClick(int iPanelNumber);
    void TimerBeforeRedraw();
    void TimerAfterRedraw();
    void BeforeRedraw();
    void AfterRedraw();

protected:
    plat::OleColor EmptyColor() const override { return backColor_; }
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    StatusBarCls& Painel(int Index);
    const StatusBarCls& Painel(int Index) const;
    bool NoIntervalo(int Index) const { return Index >= 1 && Index <= NumberOfPanels(); }
    // Every change notification; a changed property lets a drawing failure be reported again.
    void Notificar(const QString& nome);
    plat::OleColor CorDoPai() const;
    // The image follows the control's size.
    void AjustarImagem();
    plat::Font FonteJanela() const;

    void UserControl_Show();
    void UserControl_MouseDown(int Button, int Shift, float X, float Y);
    void UserControl_MouseMove(int Button, int Shift, float X, float Y);
    void UserControl_MouseUp(int Button, int Shift, float X, float Y);
    void UserControl_Click();
    void UserControl_DblClick();
    void UpdateTimerPanels();
    // The caption update; forcar repaints an unchanged caption (a lock panel whose state changed).
    void AtualizarLegenda(int Index, const QString& texto, bool forcar, bool doTimer);
    void DefinirPainel(int Index, int StatusBarCls::*campo, int valor, const char* nome);

    // Drawing steps (StatusBarDraw.cpp).
    void DesenharFundo(plat::Canvas& dc);
    void DesenharPaineis(plat::Canvas& dc, bool full);
    void DesenharSeparador(plat::Canvas& dc, int i, int xi, int w, int topo, int fundo);
    void DesenharFundoPainel(plat::Canvas& dc, const StatusBarCls& p, int xi, int x, int w, int topo, int fundo);
    void PosicionarControles();
    void DrawPictureMasked(plat::Canvas& dc, const plat::Picture& picture, int x, int y, int w, int h, int sx, int sy,
                           plat::OleColor transparente);
    void TileBackground(plat::Canvas& dc, const QImage& bitmap);
    void RepaintPanelBackground(int Index);
    int ColunaFundo(const StatusBarCls& p) const;
    void DrawGripper(plat::Canvas& dc);
    void DragGripper(QWidget* janela);
    void Atualizar();

    std::vector<StatusBarCls> panels_;
    plat::OleColor backColor_ = plat::vbButtonFace;
    plat::OleColor foreColor_ = plat::vbButtonText;
    plat::OleColor maskColor_ = plat::RGB(255, 0, 255);
    plat::OleColor foreColorDisabled_ = plat::vbGrayText;
    plat::Font font_;
    bool showGripper_ = true;
    bool showSeperators_ = false;
    bool showTopLine_ = false;
    int apperance_ = 1;
    bool useWindowsColors_ = false;
    plat::Picture backgroundPicture_;
    std::vector<plat::Rect> panelRects_;
    // Each panel's background column as its last drawing left it before the caption went over it.
    std::vector<QImage> colunasFundo_;
    plat::Rect gripperRect_;
    int clickedPanel_ = 0;
    QPointer<QWidget> parentForm_;
    bool timerActive_ = false;
    bool canRedraw_ = true;
    bool drawing_ = false;
    bool userMode_ = true;
    bool falhaMostrada_ = false;
    bool falhaRecente_ = false;
    int gripperDrags_ = 0;
    plat::TimerControl timer_;
};

}  // namespace sb
