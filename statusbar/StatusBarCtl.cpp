// The status bar: properties and methods, the stored settings, the timer panels and the mouse.
#include "statusbar/StatusBarCtl.h"

#include <QBuffer>
#include <QDateTime>
#include <QLocale>
#include <QResizeEvent>
#include <QShowEvent>
#include <QWindow>

#include <optional>
#include <utility>

#include "platform/PictureBox.h"
#include "platform/RasterCanvas.h"
#include "statusbar/StatusBarMod.h"

namespace sb {

namespace {

constexpr int kIntervaloTimer = 200;

// The panel that InsertPanel makes, and what a panel number out of range reads.
StatusBarCls PainelNovo() {
    StatusBarCls p;
    p.ClientWidth = 100;
    p.pEnabled = true;
    p.pVisible = true;
    return p;
}

// A key without a read default that is missing ends the reading there.
struct ChaveAusente {};

plat::Error TiposIncompativeis() { return plat::Error(13, QStringLiteral("Tipos incompatíveis")); }

QVariant Valor(const ctl::PropertyBag& bag, const QString& chave, const std::optional<QVariant>& padrao) {
    if (!bag.Contains(chave)) {
        if (!padrao) throw ChaveAusente{};
        return *padrao;
    }
    return bag.ReadProperty(chave);
}

template <typename T>
T Ler(const ctl::PropertyBag& bag, const QString& chave, const std::optional<T>& padrao) {
    QVariant v = Valor(bag, chave, padrao ? std::optional<QVariant>(QVariant::fromValue(*padrao)) : std::nullopt);
    if (!v.convert(QMetaType::fromType<T>())) throw TiposIncompativeis();
    return v.template value<T>();
}

plat::OleColor LerCor(const ctl::PropertyBag& bag, const QString& chave, std::optional<plat::OleColor> padrao) {
    const auto v = Ler<qint64>(bag, chave, padrao ? std::optional<qint64>(*padrao) : std::nullopt);
    return static_cast<plat::OleColor>(v & 0xFFFFFFFF);
}

plat::Font LerFonte(const ctl::PropertyBag& bag, const QString& chave, const plat::Font& padrao) {
    if (!bag.Contains(chave)) return padrao;
    const QVariant v = bag.ReadProperty(chave);
    if (v.metaType() != QMetaType::fromType<plat::Font>()) throw TiposIncompativeis();
    return v.value<plat::Font>();
}

// Pictures are stored as PNG bytes, none as no bytes.
plat::Picture LerFigura(const ctl::PropertyBag& bag, const QString& chave, bool comPadrao) {
    const QVariant v = Valor(bag, chave, comPadrao ? std::optional<QVariant>(QByteArray()) : std::nullopt);
    if (v.metaType() != QMetaType::fromType<QByteArray>()) throw TiposIncompativeis();
    const QByteArray bytes = v.toByteArray();
    if (bytes.isEmpty()) return {};
    const QImage imagem = plat::ReadImage(bytes, "png");
    if (imagem.isNull()) throw plat::Error(481, QStringLiteral("Figura inválida"));
    return plat::Picture::FromImage(imagem);
}

QByteArray BytesDaFigura(const plat::Picture& figura) {
    QByteArray bytes;
    if (figura.IsNull()) return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!figura.Image().save(&buffer, "PNG")) throw plat::Error(481, QStringLiteral("Figura inválida"));
    return bytes;
}

void GravarCor(ctl::PropertyBag& bag, const QString& chave, plat::OleColor cor) {
    bag.WriteProperty(chave, QVariant::fromValue<qint64>(cor));
}

QString Hora() { return plat::Current().clock->Now().time().toString(QStringLiteral("hh:mm:ss")); }
QString Data() { return plat::Current().clock->Now().date().toString(QStringLiteral("d.M.yyyy")); }

}  // namespace

StatusBarCtl::StatusBarCtl(QWidget* parent) : UserControl(parent), timer_([this] { UpdateTimerPanels(); }) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(627, 21);  // the designed 9405 x 315 twips
    connect(this, &UserControl::MouseDown, this, [this](int& b, int& s, float& x, float& y) { UserControl_MouseDown(b, s, x, y); });
    connect(this, &UserControl::MouseMove, this, [this](int& b, int& s, float& x, float& y) { UserControl_MouseMove(b, s, x, y); });
    connect(this, &UserControl::MouseUp, this, [this](int& b, int& s, float& x, float& y) { UserControl_MouseUp(b, s, x, y); });
    connect(this, qOverload<>(&UserControl::Click), this, [this] { UserControl_Click(); });
    connect(this, qOverload<>(&UserControl::DblClick), this, [this] { UserControl_DblClick(); });
}

StatusBarCtl::~StatusBarCtl() {
    canRedraw_ = false;
    timer_.SetEnabled(false);
    timerActive_ = false;
    parentForm_ = nullptr;
    panelRects_.clear();
}

StatusBarCls& StatusBarCtl::Painel(int Index) {
    static StatusBarCls fora;
    if (NoIntervalo(Index)) return panels_[static_cast<size_t>(Index - 1)];
    fora = PainelNovo();
    return fora;
}

const StatusBarCls& StatusBarCtl::Painel(int Index) const {
    static const StatusBarCls fora = PainelNovo();
    return NoIntervalo(Index) ? panels_[static_cast<size_t>(Index - 1)] : fora;
}

void StatusBarCtl::Notificar(const QString& nome) {
    // The change that made a drawing fail does not count; any later one lets the failure be reported again.
    if (!std::exchange(falhaRecente_, false)) falhaMostrada_ = false;
    emit PropertyChanged(nome);
}

plat::OleColor StatusBarCtl::CorDoPai() const {
    const QWidget* pai = parentWidget();
    if (!pai) return backColor_;
    return plat::FromQColor(pai->palette().color(pai->backgroundRole()));
}

plat::Font StatusBarCtl::FonteJanela() const { return plat::Font{}; }

// ---- Stored settings ----

void StatusBarCtl::InitProperties() {
    canRedraw_ = false;
    font_ = FonteJanela();
    backColor_ = plat::vbButtonFace;
    foreColor_ = plat::vbButtonText;
    foreColorDisabled_ = plat::vbGrayText;
    maskColor_ = plat::RGB(255, 0, 255);
    timerActive_ = false;
    showGripper_ = true;
    apperance_ = 1;
    useWindowsColors_ = false;
    canRedraw_ = true;
    DrawStatusBar(true);
}

void StatusBarCtl::ReadProperties(const ctl::PropertyBag& bag) {
    canRedraw_ = false;
    try {
        SetBackColor(LerCor(bag, "BackColor", plat::vbButtonFace));
        SetForeColor(LerCor(bag, "ForeColor", plat::vbButtonText));
        SetForeColorDisabled(LerCor(bag, "ForeColorDissabled", plat::vbGrayText));
        SetMaskColor(LerCor(bag, "MaskColor", plat::RGB(255, 0, 255)));
        font_ = LerFonte(bag, "Font", FonteJanela());
        SetShowGripper(Ler<bool>(bag, "ShowGripper", true));
        SetShowSeperators(Ler<bool>(bag, "ShowSeperators", true));
        apperance_ = Ler<int>(bag, "Apperance", 1);
        useWindowsColors_ = Ler<bool>(bag, "UseWindowsColors", false);
        showTopLine_ = Ler<bool>(bag, "TopLine", true);
        backgroundPicture_ = LerFigura(bag, "BckGrndPic", true);
        const int quantos = Ler<int>(bag, "NumberOfPanels", 0);
        panels_.clear();
        for (int n = 1; n <= quantos; ++n) {
            panels_.emplace_back();
            StatusBarCls& p = panels_.back();
            const QString k = QString::number(n);
            p.pEnabled = Ler<bool>(bag, "pEnabled" + k, true);
            p.pVisible = Ler<bool>(bag, "pVisible" + k, true);
            p.ClientWidth = Ler<int>(bag, "PWidth" + k, std::nullopt);
            p.pMinWidth = Ler<int>(bag, "PMinWidth" + k, 10);
            p.ToolTipTxt = Ler<QString>(bag, "pTTText" + k, std::nullopt);
            p.PanelType = Ler<int>(bag, "pType" + k, 1);
            p.PanelText = Ler<QString>(bag, "pText" + k, std::nullopt);
            p.TextAlignment = Ler<int>(bag, "pTextAlignment" + k, 0);
            p.TextBold = Ler<bool>(bag, "pTextBold" + k, false);
            p.PanelPicture = LerFigura(bag, "PanelPicture" + k, false);
            p.PanelPicAlignment = Ler<int>(bag, "PanelPicAlignment" + k, std::nullopt);
            p.PanelBckgColor = LerCor(bag, "pBckgColor" + k, std::nullopt);
            p.PanelGradient = Ler<int>(bag, "pGradient" + k, std::nullopt);
            p.PanelEdgeSpacing = Ler<int>(bag, "pEdgeSpacing" + k, std::nullopt);
            p.PanelEdgeInner = Ler<int>(bag, "pEdgeInner" + k, std::nullopt);
            p.PanelEdgeOuter = Ler<int>(bag, "pEdgeOuter" + k, std::nullopt);
            p.SetTag(Valor(bag, "pTag" + k, QVariant(QString())));
        }
    } catch (const ChaveAusente&) {
        // The reading ends at the missing key; the bar shows what was read.
    } catch (const plat::Error& e) {
        plat::MsgBox("Error [" + e.Description() + "] in 'UserControl_ReadProperties()', Modul 'StatusBarCtl'",
                     plat::vbExclamation, QStringLiteral(" Fehler "));
    }
    canRedraw_ = true;
    DrawStatusBar(true);
}

void StatusBarCtl::WriteProperties(ctl::PropertyBag& bag) {
    canRedraw_ = false;
    try {
        GravarCor(bag, "BackColor", backColor_);
        GravarCor(bag, "ForeColor", foreColor_);
        GravarCor(bag, "ForeColorDissabled", foreColorDisabled_);
        GravarCor(bag, "MaskColor", maskColor_);
        bag.Write<plat::Font>("Font", font_);
        bag.WriteProperty("ShowGripper", showGripper_);
        bag.WriteProperty("ShowSeperators", showSeperators_);
        bag.WriteProperty("Apperance", apperance_, 1);
        bag.WriteProperty("UseWindowsColors", useWindowsColors_, false);
        bag.WriteProperty("TopLine", showTopLine_, true);
        bag.WriteProperty("BckGrndPic", BytesDaFigura(backgroundPicture_));
        bag.WriteProperty("NumberOfPanels", NumberOfPanels());
        for (int n = 1; n <= NumberOfPanels(); ++n) {
            const StatusBarCls& p = panels_[static_cast<size_t>(n - 1)];
            const QString k = QString::number(n);
            bag.WriteProperty("pEnabled" + k, p.pEnabled, true);
            bag.WriteProperty("pVisible" + k, p.pVisible, true);
            bag.WriteProperty("PWidth" + k, p.ClientWidth);
            bag.WriteProperty("PMinWidth" + k, p.pMinWidth, 10);
            bag.WriteProperty("pTTText" + k, p.ToolTipTxt);
            bag.WriteProperty("pType" + k, p.PanelType);
            bag.WriteProperty("pText" + k, p.PanelText);
            bag.WriteProperty("pTextAlignment" + k, p.TextAlignment);
            bag.WriteProperty("pTextBold" + k, p.TextBold, false);
            bag.WriteProperty("PanelPicture" + k, BytesDaFigura(p.PanelPicture));
            bag.WriteProperty("PanelPicAlignment" + k, p.PanelPicAlignment);
            GravarCor(bag, "pBckgColor" + k, p.PanelBckgColor);
            bag.WriteProperty("pGradient" + k, p.PanelGradient);
            bag.WriteProperty("pEdgeSpacing" + k, p.PanelEdgeSpacing);
            bag.WriteProperty("pEdgeInner" + k, p.PanelEdgeInner);
            bag.WriteProperty("pEdgeOuter" + k, p.PanelEdgeOuter);
            // An empty tag and an empty text are the same default.
            const QVariant tag = p.Tag();
            if (!tag.isValid() || (tag.metaType() == QMetaType::fromType<QString>() && tag.toString().isEmpty()))
                bag.Remove("pTag" + k);
            else
                bag.WriteProperty("pTag" + k, tag);
        }
    } catch (const plat::Error& e) {
        plat::MsgBox("Error [" + e.Description() + "] in 'UserControl_WriteProperties()', Modul 'StatusBarCtl'",
                     plat::vbExclamation, QStringLiteral(" Fehler "));
    }
    canRedraw_ = true;
}

// ---- Methods ----

int StatusBarCtl::InsertPanel(int lCurrentPanel) {
    if (lCurrentPanel < 0 || lCurrentPanel > NumberOfPanels()) return NumberOfPanels();
    panels_.insert(panels_.begin() + lCurrentPanel, PainelNovo());
    Notificar(QStringLiteral("NumberOfPanels"));
    DrawStatusBar(true);
    return NumberOfPanels();
}

void StatusBarCtl::DeletePanel(int lPanelIndex) {
    if (panels_.empty() || lPanelIndex < 1) return;
    const int alvo = std::min(lPanelIndex, NumberOfPanels());
    panels_.erase(panels_.begin() + (alvo - 1));
    if (panelRects_.size() > panels_.size()) panelRects_.resize(panels_.size());
    Notificar(QStringLiteral("NumberOfPanels"));
    DrawStatusBar(true);
}

void StatusBarCtl::RefreshAll() { DrawStatusBar(true); }

// ---- Properties of the bar ----

void StatusBarCtl::SetBackColor(plat::OleColor NewBackColor) {
    // Styles 3 and 4 sit on the parent's own colour.
    backColor_ = (apperance_ == 3 || apperance_ == 4) ? CorDoPai() : NewBackColor;
    DrawStatusBar(true);
    Notificar(QStringLiteral("BackColor"));
}

void StatusBarCtl::SetForeColor(plat::OleColor NewForeColor) {
    foreColor_ = NewForeColor;
    DrawStatusBar(true);
    Notificar(QStringLiteral("ForeColor"));
}

void StatusBarCtl::SetMaskColor(plat::OleColor NewMaskColor) {
    maskColor_ = NewMaskColor;
    DrawStatusBar(false);
    Notificar(QStringLiteral("MaskColor"));
}

void StatusBarCtl::SetFont(const plat::Font& font) {
    font_ = font;
    DrawStatusBar(false);
    Notificar(QStringLiteral("Font"));
}

void StatusBarCtl::SetShowGripper(bool NewShowGripper) {
    showGripper_ = NewShowGripper;
    DrawStatusBar(true);
    if (!showGripper_) {
        if (QWidget::mouseGrabber() == this) releaseMouse();
    } else if (parentWidget()) {
        parentForm_ = parentWidget()->window();
    }
    Notificar(QStringLiteral("ShowGripper"));
}

void StatusBarCtl::SetShowSeperators(bool show) {
    showSeperators_ = show;
    DrawStatusBar(true);
    Notificar(QStringLiteral("ShowSeperators"));
}

void StatusBarCtl::SetForeColorDisabled(plat::OleColor NewDissColor) {
    foreColorDisabled_ = NewDissColor;
    DrawStatusBar(false);
    Notificar(QStringLiteral("ForeColorDissabled"));
}

void StatusBarCtl::SetApperance(int New_Apperance) {
    apperance_ = New_Apperance;
    DrawStatusBar(true);
    Notificar(QStringLiteral("Apperance"));
    if (apperance_ == 3 || apperance_ == 4) SetBackColor(backColor_);
}

void StatusBarCtl::SetUseWindowsColors(bool New_UseWindowsColors) {
    useWindowsColors_ = New_UseWindowsColors;
    DrawStatusBar(true);
    Notificar(QStringLiteral("UseWindowsColors"));
}

void StatusBarCtl::SetShowTopLine(bool New_ShowTopLine) {
    showTopLine_ = New_ShowTopLine;
    DrawStatusBar(true);
    Notificar(QStringLiteral("TopLine"));
}

void StatusBarCtl::SetBackgroundPicture(const plat::Picture& NewBckGrndPic) {
    backgroundPicture_ = NewBckGrndPic;
    DrawStatusBar(true);
    Notificar(QStringLiteral("BckGrndPic"));
}

// ---- Properties of a panel ----

void StatusBarCtl::SetPanelWidth(int Index, int NewPanelWidth) {
    if (!NoIntervalo(Index) || NewPanelWidth < 1) return;
    Painel(Index).ClientWidth = NewPanelWidth;
    DrawStatusBar(true);
    Notificar(QStringLiteral("PWidth"));
}

void StatusBarCtl::SetPanelMinWidth(int Index, int NewPanelMinWidth) {
    if (!NoIntervalo(Index) || NewPanelMinWidth < 1) return;
    Painel(Index).pMinWidth = NewPanelMinWidth;
    DrawStatusBar(true);
    Notificar(QStringLiteral("PMinWidth"));
}

void StatusBarCtl::SetPanelCaption(int Index, const QString& NewPanelCaption) {
    AtualizarLegenda(Index, NewPanelCaption, false, false);
}

void StatusBarCtl::AtualizarLegenda(int Index, const QString& texto, bool forcar, bool doTimer) {
    if (!NoIntervalo(Index)) return;
    StatusBarCls& p = Painel(Index);
    const bool mudou = texto != p.PanelText;
    if (!mudou && !forcar) return;
    if (!backgroundPicture_.IsNull()) {
        p.PanelText = texto;
        DrawStatusBar(true);
    } else if (canRedraw_ && p.pVisible) {
        // A hidden panel's rectangles are those of its last drawing, where another panel may lie now.
        // The panel alone, over its own background, without the redraw events.
        RepaintPanelBackground(Index);
        p.PanelText = texto;
        AjustarImagem();
        plat::RasterCanvas dc(image_);
        plat::Rect r{p.ContentsLeft, p.ContentsTop, p.ContentsRight, p.ContentsBottom};
        r.Offset(4, Arredondar((height() - p.ContentsBottom) / 2.0));
        dc.SetTextColor(plat::ResolveColor(p.pEnabled ? foreColor_ : foreColorDisabled_));
        dc.SetBkMode(plat::BkMode::Transparent);
        font_.bold = p.TextBold;
        dc.SelectFont(font_);
        dc.DrawText(p.PanelText, r, static_cast<unsigned>(p.TextAlignment));
        Atualizar();
    } else {
        p.PanelText = texto;
    }
    if (!mudou) return;
    // The clock's own captions do not count as changes that may report a drawing failure again.
    if (doTimer)
        emit PropertyChanged(QStringLiteral("pText"));
    else
        Notificar(QStringLiteral("pText"));
}

void StatusBarCtl::SetPanelToolTipText(int Index, const QString& NewToolTipText) {
    if (!NoIntervalo(Index)) return;
    Painel(Index).ToolTipTxt = NewToolTipText;
    Notificar(QStringLiteral("pTTText"));
}

void StatusBarCtl::SetPanelPicture(int Index, const plat::Picture& NewPanelPicture) {
    if (!NoIntervalo(Index)) return;
    Painel(Index).PanelPicture = NewPanelPicture;
    DrawStatusBar(NewPanelPicture.IsNull());
    Notificar(QStringLiteral("PanelPicture"));
}

void StatusBarCtl::SetPanelEnabled(int Index, bool NewEnabled) {
    if (!NoIntervalo(Index)) return;
    Painel(Index).pEnabled = NewEnabled;
    DrawStatusBar(false);
    Notificar(QStringLiteral("pEnabled"));
}

void StatusBarCtl::SetPanelVisible(int Index, bool NewVisible) {
    if (!NoIntervalo(Index)) return;
    Painel(Index).pVisible = NewVisible;
    DrawStatusBar(true);
    Notificar(QStringLiteral("pVisible"));
}

void StatusBarCtl::DefinirPainel(int Index, int StatusBarCls::*campo, int valor, const char* nome) {
    if (!NoIntervalo(Index)) return;
    Painel(Index).*campo = valor;
    DrawStatusBar(false);
    Notificar(QString::fromLatin1(nome));
}

void StatusBarCtl::SetPanelType(int Index, int v) { DefinirPainel(Index, &StatusBarCls::PanelType, v, "pType"); }
void StatusBarCtl::SetTextAlignment(int Index, int v) {
    DefinirPainel(Index, &StatusBarCls::TextAlignment, v, "pTextAlignment");
}
void StatusBarCtl::SetPanelPicAlignment(int Index, int v) {
    DefinirPainel(Index, &StatusBarCls::PanelPicAlignment, v, "pPAlignment");
}
void StatusBarCtl::SetPanelGradient(int Index, int v) {
    DefinirPainel(Index, &StatusBarCls::PanelGradient, v, "pGradient");
}
void StatusBarCtl::SetPanelEdgeSpacing(int Index, int v) {
    DefinirPainel(Index, &StatusBarCls::PanelEdgeSpacing, v, "pEdgeSpacing");
}
void StatusBarCtl::SetPanelEdgeInner(int Index, int v) {
    DefinirPainel(Index, &StatusBarCls::PanelEdgeInner, v, "pEdgeInner");
}
void StatusBarCtl::SetPanelEdgeOuter(int Index, int v) {
    DefinirPainel(Index, &StatusBarCls::PanelEdgeOuter, v, "pEdgeOuter");
}

void StatusBarCtl::SetPanelBckgColor(int Index, plat::OleColor NewPanelBckgColor) {
    if (!NoIntervalo(Index)) return;
    Painel(Index).PanelBckgColor = NewPanelBckgColor;
    DrawStatusBar(false);
    Notificar(QStringLiteral("pBckgColor"));
}

void StatusBarCtl::SetPanelTextBold(int Index, bool NewPanelTextBold) {
    if (!NoIntervalo(Index)) return;
    Painel(Index).TextBold = NewPanelTextBold;
    DrawStatusBar(false);
    Notificar(QStringLiteral("pTextBold"));
}

void StatusBarCtl::SetPanelTag(int Index, const QVariant& NewPanelTag) {
    if (!NoIntervalo(Index)) return;
    Painel(Index).SetTag(NewPanelTag);
    Notificar(QStringLiteral("pTag"));
}

QString StatusBarCtl::PropertyDescription(const QString& name) {
    static const std::pair<const char*, const char*> kDescricoes[] = {
        {"MaskColor", "Used for panel pics / icons. Set BEFORE loading an icon!"},
        {"ShowGripper", "Draw form size gripper in bottom right corner of statusbar."},
        {"ShowSeperators", "Draw seperating lines between panels."},
        {"Apperance", "Select styling of statusbar."},
        {"UseWindowsColors", "Try to use windows default colors. (Not fully implemented yet, sorry!)"},
        {"ShowTopLine", "Draw a line on top of the statusbar. Color depence on Apperance."},
    };
    for (const auto& [nome, texto] : kDescricoes)
        if (name == QLatin1String(nome)) return QString::fromLatin1(texto);
    return {};
}

// ---- The container, the timer and the mouse ----

void StatusBarCtl::SetUserMode(bool userMode) {
    userMode_ = userMode;
    if (!userMode_) {
        timer_.SetEnabled(false);
        timerActive_ = false;
    } else if (isVisible()) {
        UserControl_Show();
    }
}

void StatusBarCtl::showEvent(QShowEvent* event) {
    UserControl::showEvent(event);
    UserControl_Show();
}

void StatusBarCtl::resizeEvent(QResizeEvent*) { DrawStatusBar(true); }

void StatusBarCtl::UserControl_Show() {
    if (apperance_ == 3 || apperance_ == 4) SetBackColor(backColor_);
    if (!userMode_) {
        timer_.SetEnabled(false);
        timerActive_ = false;
        return;
    }
    if (!timerActive_) {
        timer_.SetInterval(kIntervaloTimer);
        timer_.SetEnabled(true);
        timerActive_ = true;
    }
}

void StatusBarCtl::UpdateTimerPanels() {
    if (drawing_) return;
    emit TimerBeforeRedraw();
    const int quantos = NumberOfPanels();
    for (int n = 1; n <= quantos && n <= NumberOfPanels(); ++n) {
        StatusBarCls& p = Painel(n);
        switch (p.PanelType) {
        case TimePanel: AtualizarLegenda(n, Hora(), false, true); break;
        case DatePanel: AtualizarLegenda(n, Data(), false, true); break;
        case CapsLock:
        case NumLock:
        case ScrollLock: {
            const plat::LockKey tecla = p.PanelType == CapsLock ? plat::LockKey::Caps
                                        : p.PanelType == NumLock ? plat::LockKey::Num
                                                                 : plat::LockKey::Scroll;
            const bool ligada = plat::Current().pointer->LockKeyOn(tecla);
            const bool mudou = p.pEnabled != ligada;
            p.pEnabled = ligada;
            const char* legenda = p.PanelType == CapsLock ? "CAPS" : p.PanelType == NumLock ? "NUM" : "SCROLL";
            AtualizarLegenda(n, QString::fromLatin1(legenda), mudou, true);
            break;
        }
        default: break;
        }
    }
    emit TimerAfterRedraw();
}

void StatusBarCtl::UserControl_MouseDown(int Button, int, float X, float Y) {
    const int x = Arredondar(X);
    const int y = Arredondar(Y);
    clickedPanel_ = 0;
    auto dentro = [&](const plat::Rect& r) { return r.left <= x && x < r.right && r.top <= y && y < r.bottom; };
    if (showGripper_ && dentro(gripperRect_) && Button == plat::vbLeftButton && parentForm_) {
        DragGripper(parentForm_);
        return;
    }
    if (Button != plat::vbLeftButton) return;
    for (int n = 1; n <= NumberOfPanels() && n <= static_cast<int>(panelRects_.size()); ++n) {
        if (!dentro(panelRects_[static_cast<size_t>(n - 1)]) || !Painel(n).pEnabled) continue;
        clickedPanel_ = n;
        emit MouseDownInPanel(n);
    }
}

void StatusBarCtl::UserControl_MouseMove(int, int, float X, float Y) {
    const int x = Arredondar(X);
    const int y = Arredondar(Y);
    auto dentro = [&](const plat::Rect& r) { return r.left <= x && x < r.right && r.top <= y && y < r.bottom; };
    if (showGripper_ && dentro(gripperRect_)) {
        setCursor(Qt::SizeFDiagCursor);
        return;
    }
    setCursor(Qt::ArrowCursor);
    for (int n = 1; n <= NumberOfPanels() && n <= static_cast<int>(panelRects_.size()); ++n)
        if (dentro(panelRects_[static_cast<size_t>(n - 1)])) setToolTip(Painel(n).ToolTipTxt);
}

void StatusBarCtl::UserControl_MouseUp(int, int, float, float) {
    if (QWidget::mouseGrabber() == this) releaseMouse();
}

void StatusBarCtl::UserControl_Click() {
    if (clickedPanel_ >= 1 && Painel(clickedPanel_).pEnabled) emit Click(clickedPanel_);
}

void StatusBarCtl::UserControl_DblClick() {
    if (clickedPanel_ >= 1 && Painel(clickedPanel_).pEnabled) emit DblClick(clickedPanel_);
}

void StatusBarCtl::DragGripper(QWidget* janela) {
    if (QWidget::mouseGrabber() == this) releaseMouse();
    ++gripperDrags_;
    // The window system sizes the window from its corner while the button is held.
    if (QWindow* w = janela->windowHandle()) w->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
}

}  // namespace sb
