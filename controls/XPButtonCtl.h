// The owner-drawn push button of every dialog: fourteen looks, four colour schemes, hover, pressed and two-state.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

#include "controls/PropertyBag.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/RasterCanvas.h"
#include "platform/Region.h"
#include "platform/Services.h"

class QShortcut;

namespace ctl {

// The colour arithmetic of the button's bevels, free of any control state.
namespace xpbutton {
// Moves each channel by quantidade (blue in proportion to itself when proporcional), clamped to 0..255;
// a soft bevel halves the amount first.
plat::OleColor AjustarCor(plat::OleColor c, int quantidade, bool proporcional, bool softBevel);
// Lifts each channel towards white: nivel + x × (255 − nivel) \ 255.
plat::OleColor ClarearCor(plat::OleColor c, int nivel);
// The greyscale value of a pixel as the picture painter computes it.
int Cinza(int red, int green, int blue);
}  // namespace xpbutton

class XPButtonCtl : public QWidget {
    Q_OBJECT
public:
    // name is the instance's name in its container, the caption of a new instance.
    explicit XPButtonCtl(QWidget* parent = nullptr, const QString& name = QString());
    ~XPButtonCtl() override;

    // ---- Persisted settings ----
    // Loads a stored instance; keys that are absent take their stored-instance defaults.
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // ---- Properties ----
    plat::OleColor BackColor() const { return backColor_; }
    void SetBackColor(plat::OleColor theCol);
    plat::OleColor BackOver() const { return backOver_; }
    void SetBackOver(plat::OleColor theCol);
    plat::OleColor ForeColor() const { return foreColor_; }
    void SetForeColor(plat::OleColor theCol);
    plat::OleColor ForeOver() const { return foreOver_; }
    void SetForeOver(plat::OleColor theCol);
    plat::OleColor MaskColor() const { return maskColor_; }
    void SetMaskColor(plat::OleColor theCol);
    int ButtonType() const { return buttonType_; }
    void SetButtonType(int NewValue);
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& NewValue);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool NewValue);
    const plat::Font& Font() const { return font_; }
    void SetFont(const plat::Font& NewFont);
    bool FontBold() const { return font_.bold; }
    void SetFontBold(bool NewValue);
    bool FontItalic() const { return font_.italic; }
    void SetFontItalic(bool NewValue);
    bool FontUnderline() const { return font_.underline; }
    void SetFontUnderline(bool NewValue);
    int FontSize() const;
    void SetFontSize(int NewValue);
    const QString& FontName() const { return font_.name; }
    void SetFontName(const QString& NewValue);
    int ColorScheme() const { return colorScheme_; }
    void SetColorScheme(int NewValue);
    bool ShowFocusRect() const { return showFocusRect_; }
    void SetShowFocusRect(bool NewValue);
    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int newPointer);
    const plat::Picture& MouseIcon() const { return mouseIcon_; }
    void SetMouseIcon(const plat::Picture& newIcon);
    // The window handle: on this platform the widget itself.
    QWidget* hwnd() { return this; }
    bool SoftBevel() const { return softBevel_; }
    void SetSoftBevel(bool NewValue);
    const plat::Picture& PictureNormal() const { return pictureNormal_; }
    void SetPictureNormal(const plat::Picture& newPic);
    const plat::Picture& PictureOver() const { return pictureOver_; }
    void SetPictureOver(const plat::Picture& newPic);
    int PicturePosition() const { return picturePosition_; }
    void SetPicturePosition(int newPicPos);
    bool UseMaskColor() const { return useMaskColor_; }
    void SetUseMaskColor(bool NewValue);
    bool UseGreyscale() const { return useGreyscale_; }
    void SetUseGreyscale(bool NewValue);
    int SpecialEffect() const { return specialEffect_; }
    void SetSpecialEffect(int NewValue);
    bool CheckBoxBehaviour() const { return checkBoxBehaviour_; }
    void SetCheckBoxBehaviour(bool NewValue);
    bool Value() const { return value_; }
    void SetValue(bool NewValue);
    static QString Version() { return QStringLiteral("2.0.6"); }
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int New_ImageIndex);

    // ---- Methods ----
    void DisableRefresh();
    void Refresh();

    // ---- What the container decides ----
    // Run time (true) or design time; at design time colour setters carry over to the hover colours.
    void SetUserMode(bool userMode) { userMode_ = userMode; }
    bool UserMode() const { return userMode_; }
    // The window's default button (Enter) and cancel button (Escape); the default one is displayed as such.
    void SetDefault(bool isDefault);
    bool Default() const { return default_; }
    void SetCancel(bool isCancel);
    bool Cancel() const { return cancel_; }
    // The container reports that one of its ambient properties changed.
    void AmbientChanged(const QString& propertyName);
    // The character typed with Alt to click the button, in lower case; empty when the caption has none.
    const QString& AccessKeys() const { return accessKey_; }

    // ---- What the painting left, for hosts and tests ----
    const QImage& Image() const { return image_; }
    const std::optional<plat::Region>& WindowRegion() const { return region_; }
    const plat::Rect& RetFoco() const { return retFoco_; }
    const plat::Rect& RetTexto() const { return retTexto_; }
    int FiguraX() const { return figuraX_; }
    int FiguraY() const { return figuraY_; }
    bool MouseEmCima() const { return mouseEmCima_; }
    bool TemFoco() const { return temFoco_; }
    int EstadoAtual() const { return estadoAtual_; }
    bool DesenhoLiberado() const { return desenhoLiberado_; }
    int PaintCount() const { return paintCount_; }

    // The working colours that CalcularCores derives.
    struct Cores {
        plat::OleColor face = 0, texto = 0, textoSobre = 0, luz = 0, realce = 0, sombra = 0, sombraEscura = 0,
                       selecao = 0, selecaoClara = 0, mascara = 0, faceClara = 0;
    };
    const Cores& CoresAtuais() const { return cores_; }

signals:
    void Click();
    void MouseDown(int& Button, int& Shift, float& X, float& Y);
    void MouseMove(int& Button, int& Shift, float& X, float& Y);
    void MouseUp(int& Button, int& Shift, float& X, float& Y);
    void KeyPress(int& KeyAscii);
    void KeyDown(int& KeyCode, int& Shift);
    void KeyUp(int& KeyCode, int& Shift);
    void MouseOver();
    void MouseOut();
    // The container's change notification: the property stored under key changed.
    void PropertyChanged(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // ---- State and events ----
    void InitProperties();
    void Mark(const QString& key);
    void UserControl_Resize();
    void UserControl_MouseDown(int Button, int Shift, float X, float Y);
    void UserControl_Click();
    void UserControl_DblClick();
    void UserControl_AccessKeyPress();
    void OverTimer_Timer();
    bool MouseSobre() const;
    void DefinirTeclaAcesso();
    void ApplyPointer();
    void UpdateShortcuts();

    // ---- Colours, layout, caption and pictures ----
    plat::OleColor AjustarCor(plat::OleColor c, int quantidade, bool proporcional = false) const;
    void CalcularCores();
    void MedirFigura();
    void CalcularLayout();
    void PosicionarFigura();
    void CriarRegiao();
    void CapturarFundo();
    void DesenharRetangulo(int x, int y, int l, int a, plat::OleColor cor, bool soContorno);
    void DesenharLinha(int x1, int y1, int x2, int y2, plat::OleColor cor);
    void DesenharPonto(int x, int y, plat::OleColor cor);
    void DesenharElipse(int x, int y, int l, int a, plat::OleColor corBorda, plat::OleColor corFundo);
    void DesenharBorda(plat::OleColor c1, plat::OleColor c2, plat::OleColor c3, plat::OleColor c4, int d,
                       bool simples);
    void DesenharFoco();
    void DesenharTexto(int estilo);
    void DesenharEfeitoTexto(const plat::Rect& ret);
    void Legenda(const plat::Rect& ret, plat::OleColor cor);
    QString LegendaAnsi() const;
    void PintarFigura(int x, int y, int l, int a, const plat::Picture& figura, plat::OleColor transparente,
                      long tinta, bool pularClaros, bool cinza, bool misturar);
    void DesenharEfeitoFigura(int d, const plat::Picture& figura);
    void DesenharFigura(int estadoFigura);

    // ---- The fourteen looks ----
    void Redesenhar(int estado, bool forcar);
    void PintarTudo(int estado);
    void LookNormal();
    void LookPressed();
    void LookDisabled();
    void Gradient(plat::OleColor b, int amount, bool proporcional);
    void XPFrame();
    void Frame4(int estilo);
    void Corners(plat::OleColor c);
    void CaptionFrame();
    void TextHover();
    bool DisplayAsDefault() const { return default_; }

    // Properties.
    plat::OleColor backColor_ = plat::RGB(255, 255, 255);
    plat::OleColor backOver_ = plat::RGB(255, 255, 255);
    plat::OleColor foreColor_ = plat::vbButtonText;
    plat::OleColor foreOver_ = plat::RGB(0, 0, 255);
    plat::OleColor maskColor_ = plat::RGB(192, 192, 192);
    int buttonType_ = 3;
    QString caption_;
    bool enabled_ = true;
    plat::Font font_;
    int colorScheme_ = 1;
    bool showFocusRect_ = true;
    int mousePointer_ = 0;
    plat::Picture mouseIcon_;
    bool softBevel_ = false;
    plat::Picture pictureNormal_;
    plat::Picture pictureOver_;
    int picturePosition_ = 0;
    bool useMaskColor_ = true;
    bool useGreyscale_ = false;
    int specialEffect_ = 0;
    bool checkBoxBehaviour_ = false;
    bool value_ = false;
    int imageIndex_ = 0;
    bool hand_ = false;

    // Instance state.
    int estadoAtual_ = 0;
    QString ultimaLegenda_;
    bool mouseEmCima_ = false;
    bool temFoco_ = false;
    bool desenhoLiberado_ = false;
    bool ocupado_ = false;
    int ultimoBotao_ = 0;
    int ultimaTecla_ = 0;
    int largura_ = 0;
    int altura_ = 0;
    bool clickArmed_ = false;
    int paintCount_ = 0;

    // Container.
    bool userMode_ = true;
    bool default_ = false;
    bool cancel_ = false;
    QString accessKey_;
    QShortcut* accessShortcut_ = nullptr;
    QShortcut* defaultShortcut_ = nullptr;
    QShortcut* enterShortcut_ = nullptr;
    QShortcut* cancelShortcut_ = nullptr;

    // Derived.
    Cores cores_;
    plat::Rect retFoco_;
    plat::Rect retTexto_;
    plat::Rect retTextoDeslocado_;
    int larguraTexto_ = 0;
    int alturaTexto_ = 0;
    int figuraX_ = 0;
    int figuraY_ = 0;
    int figuraLargura_ = 0;
    int figuraAltura_ = 0;
    int estiloTexto_ = 0;
    std::optional<plat::Region> region_;
    std::optional<QImage> copiaFundo_;

    QImage image_;
    std::unique_ptr<plat::RasterCanvas> dc_;
    plat::TimerControl overTimer_;
};

}  // namespace ctl
