// The animated start-screen menu: a chain of dots and lines that ends in one captioned bar per item.
#pragma once

#include <QCursor>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <vector>

#include "controls/PropertyBag.h"
#include "platform/Colors.h"
#include "platform/Services.h"

namespace ctl {

// Registers the shared controls' pictures under ":/controls" (the library is linked statically).
void RegistrarRecursos();
// The pointing hand over the menu's captions and the About box's links; its hot spot is the fingertip.
QCursor CursorMao();

class HotMenuCtl : public QWidget {
    Q_OBJECT
public:
    // The windowless shapes, lines and captions the menu is drawn from, in the surface's pixels.
    struct Forma {  // a circle shape, or the bar it turns into
        bool Visible = false;
        double Left = 0, Top = 0, Width = 10, Height = 10;
        bool Retangulo = false;
        bool Opaco = false;
        plat::OleColor BorderColor = plat::RGB(0, 192, 192);
    };
    struct Linha {
        bool Visible = false;
        double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        plat::OleColor BorderColor = plat::RGB(0, 192, 192);
    };
    struct Rotulo {
        bool Visible = false;
        QString Caption = QStringLiteral("Exemplo");
        double Left = 0, Top = 0, Width = 145, Height = 20;
        plat::OleColor ForeColor = plat::vbButtonText;
    };

    explicit HotMenuCtl(QWidget* parent = nullptr);
    ~HotMenuCtl() override;

    // ---- Persisted settings ----
    // Loads a stored instance; absent keys take their defaults.
    void ReadProperties(const PropertyBag& bag);
    // Stores the settings; a value equal to its default is left out.
    void WriteProperties(PropertyBag& bag) const;

    // ---- Properties ----
    plat::OleColor BackColor() const { return backColor_; }
    void SetBackColor(plat::OleColor c);
    // The control's own state, whatever its window's.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool on);
    // Border colour of every circle, bar and line; the captions keep theirs.
    plat::OleColor ItemColor() const { return itemColor_; }
    void SetItemColor(plat::OleColor New_ItemColor);

    // ---- Methods ----
    // Loads the captions, first item first, and starts drawing; the first dot shows before it returns.
    void Start(const QStringList& P_Itens);
    // Stops the drawing and removes the items.
    void Reset();

    // ---- State, for hosts and tests ----
    int TotalItens() const { return totalItens_; }
    int ItemAtual() const { return itemAtual_; }
    int ItemRealcado() const { return itemRealcado_; }
    const plat::TimerControl& tmrAni() const { return tmrAni_; }
    const plat::TimerControl& OverTimer() const { return overTimer_; }
    const Forma& cirPasso1() const { return cirPasso1_; }
    const Forma& cirPasso2() const { return cirPasso2_; }
    const Linha& linPasso2() const { return linPasso2_; }
    // Arrays count from 1, as the items do.
    const Forma& cirPasso3(int n) const { return cirPasso3_.at(n - 1); }
    const Forma& cirPasso4(int n) const { return cirPasso4_.at(n - 1); }
    const Linha& linPasso3(int n) const { return linPasso3_.at(n - 1); }
    const Linha& linPasso4(int n) const { return linPasso4_.at(n - 1); }
    const Rotulo& lblItem(int n) const { return lblItem_.at(n - 1); }
    int Elementos() const { return static_cast<int>(lblItem_.size()); }
    // The surface as last drawn.
    const QImage& Image() const { return image_; }

signals:
    // A click on the highlighted caption: the item's number from 1 and its caption.
    void Click(int Index, const QString& Texto);
    // The container's change notification: the property stored under key changed.
    void PropertyChanged(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void AplicarCorItens();
    void tmrAni_Timer();
    void OverTimer_Timer();
    void lblItem_MouseMove(int Index);
    void UserControl_MouseMove();
    void lblItem_Click(int Index);
    void Desrealcar();
    // The topmost shown caption under a point of the surface, 0 for none.
    int RotuloEm(QPointF p) const;
    void IntervaloPorDistancia(double P);
    void Redesenhar();

    plat::OleColor backColor_ = plat::vbButtonFace;
    plat::OleColor itemColor_ = 0;
    int totalItens_ = 0;
    int itemAtual_ = 0;
    int itemRealcado_ = -1;
    double destino_ = 0;
    double origem_ = 0;
    double passo_ = 0;
    double intervaloBase_ = 30;

    Forma cirPasso1_, cirPasso2_;
    Linha linPasso2_;
    std::vector<Forma> cirPasso3_, cirPasso4_;
    std::vector<Linha> linPasso3_, linPasso4_;
    std::vector<Rotulo> lblItem_;
    plat::TimerControl tmrAni_;
    plat::TimerControl overTimer_;

    QImage image_;
    int rotuloPressionado_ = 0;
};

}  // namespace ctl
