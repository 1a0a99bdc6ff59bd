// The owner-drawn button's properties, persisted settings, and its pointer, keyboard, focus and container handling.
#include "controls/XPButtonCtl.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

#include <cmath>

#include "platform/Cp1252.h"
#include "platform/PictureBox.h"

namespace ctl {

namespace {

constexpr int kOverTimerInterval = 20;

// The platform's pointer codes (MousePointer) as Qt cursors; 0 leaves the container's pointer.
std::optional<Qt::CursorShape> CursorShape(int code) {
    switch (code) {
    case 1: case 4: return Qt::ArrowCursor;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    default: return std::nullopt;
    }
}

constexpr int kCustomPointer = 99;

}  // namespace

XPButtonCtl::XPButtonCtl(QWidget* parent, const QString& name)
    : QWidget(parent), dc_(std::make_unique<plat::RasterCanvas>(image_)) {
    if (!name.isEmpty()) setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    overTimer_.SetOnTimer([this] { OverTimer_Timer(); });
    overTimer_.SetInterval(kOverTimerInterval);
    overTimer_.SetEnabled(false);
    resize(116, 33);
    UserControl_Resize();
    InitProperties();
}

XPButtonCtl::~XPButtonCtl() {
    desenhoLiberado_ = false;
}

// ---------------------------------------------------------------------------------------------------------------
// Persisted settings

void XPButtonCtl::InitProperties() {
    enabled_ = true;
    showFocusRect_ = true;
    useMaskColor_ = true;
    colorScheme_ = 1;
    caption_ = objectName();
    buttonType_ = 3;
    CalcularCores();
    backColor_ = backOver_ = plat::RGB(255, 255, 255);
    foreColor_ = cores_.texto;
    foreOver_ = plat::RGB(0, 0, 255);
    maskColor_ = plat::RGB(192, 192, 192);
    CalcularLayout();
    hand_ = true;
    imageIndex_ = 0;
    DefinirTeclaAcesso();
}

void XPButtonCtl::ReadProperties(const PropertyBag& bag) {
    auto color = [&](const char* key, plat::OleColor missing) {
        return static_cast<plat::OleColor>(bag.Read<qint64>(key, static_cast<qint64>(missing)) & 0xFFFFFFFF);
    };
    buttonType_ = bag.Read<int>("BTYPE", 2);
    caption_ = bag.Read<QString>("TX", QString());
    enabled_ = bag.Read<bool>("ENAB", true);
    font_ = bag.Read<plat::Font>("FONT", font_);
    colorScheme_ = bag.Read<int>("COLTYPE", 1);
    showFocusRect_ = bag.Read<bool>("FOCUSR", true);
    // The system button face as it is when the instance loads.
    backColor_ = color("BCOL", plat::ResolveColor(plat::vbButtonFace));
    backOver_ = color("BCOLO", backColor_);
    foreColor_ = color("FCOL", plat::ResolveColor(plat::vbButtonText));
    foreOver_ = color("FCOLO", foreColor_);
    maskColor_ = color("MCOL", plat::RGB(192, 192, 192));
    mousePointer_ = bag.Read<int>("MPTR", 0);
    mouseIcon_ = bag.Read<plat::Picture>("MICON", plat::Picture());
    ApplyPointer();
    pictureNormal_ = bag.Read<plat::Picture>("PICN", plat::Picture());
    pictureOver_ = bag.Read<plat::Picture>("PICH", plat::Picture());
    useMaskColor_ = bag.Read<bool>("UMCOL", true);
    softBevel_ = bag.Read<bool>("SOFT", false);
    picturePosition_ = bag.Read<int>("PICPOS", 0);
    useGreyscale_ = bag.Read<bool>("NGREY", false);
    specialEffect_ = bag.Read<int>("FX", 0);
    checkBoxBehaviour_ = bag.Read<bool>("CHECK", false);
    value_ = bag.Read<bool>("VALUE", false);
    hand_ = false;
    QWidget::setEnabled(enabled_);
    CalcularCores();
    MedirFigura();
    CalcularLayout();
    DefinirTeclaAcesso();
    imageIndex_ = bag.Read<int>("ImageIndex", 0);
    // A control loaded after it was placed takes the stored look at once, as a fresh placement would.
    if (isVisible()) UserControl_Resize();
}

void XPButtonCtl::WriteProperties(PropertyBag& bag) const {
    auto color = [&](const char* key, plat::OleColor c) { bag.Write<qint64>(key, static_cast<qint64>(c)); };
    bag.Write<int>("BTYPE", buttonType_);
    bag.Write<QString>("TX", caption_);
    bag.Write<bool>("ENAB", enabled_);
    bag.Write<plat::Font>("FONT", font_);
    bag.Write<int>("COLTYPE", colorScheme_);
    bag.Write<bool>("FOCUSR", showFocusRect_);
    color("BCOL", backColor_);
    color("BCOLO", backOver_);
    color("FCOL", foreColor_);
    color("FCOLO", foreOver_);
    color("MCOL", maskColor_);
    bag.Write<int>("MPTR", mousePointer_);
    bag.Write<plat::Picture>("MICON", mouseIcon_);
    bag.Write<plat::Picture>("PICN", pictureNormal_);
    bag.Write<plat::Picture>("PICH", pictureOver_);
    bag.Write<bool>("UMCOL", useMaskColor_);
    bag.Write<bool>("SOFT", softBevel_);
    bag.Write<int>("PICPOS", picturePosition_);
    bag.Write<bool>("NGREY", useGreyscale_);
    bag.Write<int>("FX", specialEffect_);
    bag.Write<bool>("HAND", hand_);
    bag.Write<bool>("CHECK", checkBoxBehaviour_);
    bag.Write<bool>("VALUE", value_);
    bag.WriteProperty("ImageIndex", QVariant::fromValue(imageIndex_), QVariant::fromValue(0));
}

void XPButtonCtl::Mark(const QString& key) { emit PropertyChanged(key); }

// ---------------------------------------------------------------------------------------------------------------
// Property setters: store first, then follow up

void XPButtonCtl::SetBackColor(plat::OleColor theCol) {
    backColor_ = theCol;
    if (!userMode_) backOver_ = theCol;
    CalcularCores();
    Redesenhar(estadoAtual_, true);
    Mark("BCOL");
}

void XPButtonCtl::SetBackOver(plat::OleColor theCol) {
    backOver_ = theCol;
    CalcularCores();
    Redesenhar(estadoAtual_, true);
    Mark("BCOLO");
}

void XPButtonCtl::SetForeColor(plat::OleColor theCol) {
    foreColor_ = theCol;
    if (!userMode_) foreOver_ = theCol;
    CalcularCores();
    Redesenhar(estadoAtual_, true);
    Mark("FCOL");
}

void XPButtonCtl::SetForeOver(plat::OleColor theCol) {
    foreOver_ = theCol;
    CalcularCores();
    Redesenhar(estadoAtual_, true);
    Mark("FCOLO");
}

void XPButtonCtl::SetMaskColor(plat::OleColor theCol) {
    maskColor_ = theCol;
    CalcularCores();
    Redesenhar(estadoAtual_, true);
    Mark("MCOL");
}

void XPButtonCtl::SetButtonType(int NewValue) {
    buttonType_ = NewValue;
    if (!userMode_ && NewValue == 5) {
        font_.bold = true;
    } else if (NewValue == 11 && desenhoLiberado_) {
        CapturarFundo();
    }
    UserControl_Resize();
    Mark("BTYPE");
}

void XPButtonCtl::SetCaption(const QString& NewValue) {
    caption_ = NewValue;
    DefinirTeclaAcesso();
    CalcularLayout();
    Redesenhar(0, true);
    Mark("TX");
}

void XPButtonCtl::SetEnabled(bool NewValue) {
    enabled_ = NewValue;
    Redesenhar(0, true);
    QWidget::setEnabled(NewValue);
    Mark("ENAB");
}

void XPButtonCtl::SetFont(const plat::Font& NewFont) {
    font_ = NewFont;
    CalcularLayout();
    Redesenhar(0, true);
    Mark("FONT");
}

void XPButtonCtl::SetFontBold(bool NewValue) {
    font_.bold = NewValue;
    CalcularLayout();
    Redesenhar(0, true);
}

void XPButtonCtl::SetFontItalic(bool NewValue) {
    font_.italic = NewValue;
    CalcularLayout();
    Redesenhar(0, true);
}

void XPButtonCtl::SetFontUnderline(bool NewValue) {
    font_.underline = NewValue;
    CalcularLayout();
    Redesenhar(0, true);
}

int XPButtonCtl::FontSize() const { return static_cast<int>(std::nearbyint(font_.size)); }

void XPButtonCtl::SetFontSize(int NewValue) {
    font_.size = NewValue;
    CalcularLayout();
    Redesenhar(0, true);
}

void XPButtonCtl::SetFontName(const QString& NewValue) {
    font_.name = NewValue;
    CalcularLayout();
    Redesenhar(0, true);
}

void XPButtonCtl::SetColorScheme(int NewValue) {
    colorScheme_ = NewValue;
    CalcularCores();
    Redesenhar(0, true);
    Mark("COLTYPE");
}

void XPButtonCtl::SetShowFocusRect(bool NewValue) {
    showFocusRect_ = NewValue;
    Redesenhar(estadoAtual_, true);
    Mark("FOCUSR");
}

void XPButtonCtl::SetMousePointer(int newPointer) {
    mousePointer_ = newPointer;
    ApplyPointer();
    Mark("MPTR");
}

void XPButtonCtl::SetMouseIcon(const plat::Picture& newIcon) {
    mouseIcon_ = newIcon;
    ApplyPointer();
    Mark("MICON");
}

void XPButtonCtl::ApplyPointer() {
    if (mousePointer_ == kCustomPointer && !mouseIcon_.IsNull()) {
        setCursor(mouseIcon_.ToCursor());
    } else if (const auto shape = CursorShape(mousePointer_)) {
        setCursor(*shape);
    } else {
        unsetCursor();
    }
}

void XPButtonCtl::SetSoftBevel(bool NewValue) {
    softBevel_ = NewValue;
    CalcularCores();
    Redesenhar(estadoAtual_, true);
    Mark("SOFT");
}

void XPButtonCtl::SetPictureNormal(const plat::Picture& newPic) {
    pictureNormal_ = newPic;
    MedirFigura();
    CalcularLayout();
    Redesenhar(estadoAtual_, true);
    Mark("PICN");
}

void XPButtonCtl::SetPictureOver(const plat::Picture& newPic) {
    pictureOver_ = newPic;
    if (mouseEmCima_) Redesenhar(estadoAtual_, true);
    Mark("PICH");
}

void XPButtonCtl::SetPicturePosition(int newPicPos) {
    picturePosition_ = newPicPos;
    Mark("PICPOS");
    CalcularLayout();
    Redesenhar(estadoAtual_, true);
}

void XPButtonCtl::SetUseMaskColor(bool NewValue) {
    useMaskColor_ = NewValue;
    if (!pictureNormal_.IsNull()) Redesenhar(estadoAtual_, true);
    Mark("UMCOL");
}

void XPButtonCtl::SetUseGreyscale(bool NewValue) {
    useGreyscale_ = NewValue;
    if (!pictureNormal_.IsNull()) Redesenhar(estadoAtual_, true);
    Mark("NGREY");
}

void XPButtonCtl::SetSpecialEffect(int NewValue) {
    specialEffect_ = NewValue;
    Redesenhar(estadoAtual_, true);
    Mark("FX");
}

void XPButtonCtl::SetCheckBoxBehaviour(bool NewValue) {
    checkBoxBehaviour_ = NewValue;
    Redesenhar(estadoAtual_, true);
    Mark("CHECK");
}

void XPButtonCtl::SetValue(bool NewValue) {
    value_ = NewValue;
    if (checkBoxBehaviour_) Redesenhar(0, true);
    Mark("VALUE");
}

// No host keeps an image list for the button, so the index is only kept and stored.
void XPButtonCtl::SetImageIndex(int New_ImageIndex) {
    imageIndex_ = New_ImageIndex;
    Mark("ImageIndex");
}

void XPButtonCtl::DisableRefresh() { desenhoLiberado_ = false; }

void XPButtonCtl::Refresh() {
    if (buttonType_ == 11) CapturarFundo();
    CalcularCores();
    CalcularLayout();
    desenhoLiberado_ = true;
    Redesenhar(estadoAtual_, true);
}

// ---------------------------------------------------------------------------------------------------------------
// Container

void XPButtonCtl::SetDefault(bool isDefault) {
    if (default_ == isDefault) return;
    default_ = isDefault;
    UpdateShortcuts();
    AmbientChanged(QStringLiteral("DisplayAsDefault"));
}

void XPButtonCtl::SetCancel(bool isCancel) {
    cancel_ = isCancel;
    UpdateShortcuts();
}

void XPButtonCtl::AmbientChanged(const QString&) {
    if (colorScheme_ == 2) return;
    CalcularCores();
    Redesenhar(estadoAtual_, true);
}

// Enter and Escape reach the default and cancel buttons from anywhere in their window, as the access key does.
void XPButtonCtl::UpdateShortcuts() {
    auto make = [this](QShortcut*& slot, bool wanted, const QKeySequence& keys) {
        if (wanted && !slot) {
            slot = new QShortcut(keys, this, this, &XPButtonCtl::UserControl_AccessKeyPress, Qt::WindowShortcut);
        } else if (!wanted && slot) {
            delete slot;
            slot = nullptr;
        }
    };
    make(defaultShortcut_, default_, QKeySequence(Qt::Key_Return));
    make(enterShortcut_, default_, QKeySequence(Qt::Key_Enter));
    make(cancelShortcut_, cancel_, QKeySequence(Qt::Key_Escape));
}

void XPButtonCtl::DefinirTeclaAcesso() {
    accessKey_.clear();
    const QString& s = caption_;
    auto finish = [this] {
        delete accessShortcut_;
        accessShortcut_ = nullptr;
        if (accessKey_.isEmpty()) return;
        accessShortcut_ = new QShortcut(QKeySequence(Qt::ALT | QKeySequence(accessKey_.toUpper())[0].key()), this,
                                        this, &XPButtonCtl::UserControl_AccessKeyPress, Qt::WindowShortcut);
    };
    if (s.size() <= 1) return finish();
    const qsizetype a = s.indexOf('&');  // 0-based
    if (a < 0 || a == s.size() - 1) return finish();
    if (s[a + 1] != '&') {
        accessKey_ = s.mid(a + 1, 1).toLower();
        return finish();
    }
    // A doubled "&&" shows an ampersand; the key is the character after the next single "&".
    const qsizetype b = s.indexOf('&', a + 2);  // -1 when there is none
    const qsizetype after = b + 1;
    if (after < s.size() && s[after] == '&') return finish();
    if (after < s.size()) accessKey_ = s.mid(after, 1).toLower();
    finish();
}

// ---------------------------------------------------------------------------------------------------------------
// Pointer

bool XPButtonCtl::MouseSobre() const {
    const plat::Pointer* pointer = plat::Current().pointer;
    return pointer && pointer->WidgetAt(pointer->CursorPos()) == this;
}

void XPButtonCtl::UserControl_MouseDown(int Button, int Shift, float X, float Y) {
    emit MouseDown(Button, Shift, X, Y);
    ultimoBotao_ = Button & 0xFF;
    if (Button != plat::vbRightButton) Redesenhar(2, false);
}

void XPButtonCtl::mousePressEvent(QMouseEvent* event) {
    clickArmed_ = true;
    const QPointF p = event->position();
    UserControl_MouseDown(plat::ButtonCode(event->button()), plat::ShiftCodeOf(event->modifiers()),
                          static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void XPButtonCtl::mouseMoveEvent(QMouseEvent* event) {
    int Button = plat::ButtonCode(event->buttons());
    int Shift = plat::ShiftCodeOf(event->modifiers());
    float X = static_cast<float>(event->position().x());
    float Y = static_cast<float>(event->position().y());
    emit MouseMove(Button, Shift, X, Y);
    if (Button >= 2) return;
    if (!MouseSobre()) {
        Redesenhar(0, false);
    } else if (Button == 0 && !mouseEmCima_) {
        overTimer_.SetEnabled(true);
        mouseEmCima_ = true;
        Redesenhar(0, true);
        emit MouseOver();
    } else if (Button == 1) {
        // Back over the control with the left button held: pressed, without counting as hover.
        mouseEmCima_ = true;
        Redesenhar(2, false);
        mouseEmCima_ = false;
    }
}

void XPButtonCtl::mouseReleaseEvent(QMouseEvent* event) {
    int Button = plat::ButtonCode(event->button());
    int Shift = plat::ShiftCodeOf(event->modifiers());
    float X = static_cast<float>(event->position().x());
    float Y = static_cast<float>(event->position().y());
    emit MouseUp(Button, Shift, X, Y);
    if (Button != plat::vbRightButton) Redesenhar(0, false);
    // A click is a press and a release both on the control's shape.
    const QPoint at = event->position().toPoint();
    const bool inside = rect().contains(at) && (!region_ || region_->Contains(at.x(), at.y()));
    const bool armed = std::exchange(clickArmed_, false);
    if (armed && inside && event->buttons() == Qt::NoButton) UserControl_Click();
}

void XPButtonCtl::mouseDoubleClickEvent(QMouseEvent*) {
    // The second press of a double click: the press behaviour, but no click at its release.
    clickArmed_ = false;
    UserControl_DblClick();
}

void XPButtonCtl::UserControl_Click() {
    if (ultimoBotao_ != 1 || !enabled_) return;
    if (checkBoxBehaviour_) value_ = !value_;
    Redesenhar(0, true);
    repaint();
    emit Click();
}

void XPButtonCtl::UserControl_DblClick() {
    if (ultimoBotao_ != 1) return;
    UserControl_MouseDown(1, 0, 0, 0);
    // Qt keeps the pointer grabbed by the pressed widget until the release, as the capture did.
}

void XPButtonCtl::UserControl_AccessKeyPress() {
    ultimoBotao_ = 1;
    UserControl_Click();
}

void XPButtonCtl::OverTimer_Timer() {
    if (MouseSobre()) return;
    overTimer_.SetEnabled(false);
    mouseEmCima_ = false;
    Redesenhar(0, true);
    emit MouseOut();
}

// ---------------------------------------------------------------------------------------------------------------
// Keyboard and focus

void XPButtonCtl::keyPressEvent(QKeyEvent* event) {
    int KeyCode = plat::VirtualKey(event);
    int Shift = plat::ShiftCodeOf(event->modifiers());
    emit KeyDown(KeyCode, Shift);
    ultimaTecla_ = KeyCode & 0xFF;
    switch (KeyCode) {
    case 32: Redesenhar(2, false); break;
    case 37: case 38: focusNextPrevChild(false); break;
    case 39: case 40: focusNextPrevChild(true); break;
    default: break;
    }
    const QString text = event->text();
    // Characters typed with Alt are the window's access keys, not characters.
    if (!text.isEmpty() && text[0].unicode() != 0 && !(event->modifiers() & Qt::AltModifier)) {
        int KeyAscii = plat::Asc(text);
        emit KeyPress(KeyAscii);
    }
}

void XPButtonCtl::keyReleaseEvent(QKeyEvent* event) {
    // Holding a key repeats its press alone, as the platform does.
    if (event->isAutoRepeat()) return;
    int KeyCode = plat::VirtualKey(event);
    int Shift = plat::ShiftCodeOf(event->modifiers());
    emit KeyUp(KeyCode, Shift);
    if (KeyCode == 32 && ultimaTecla_ == 32) {
        if (checkBoxBehaviour_) value_ = !value_;
        Redesenhar(0, false);
        repaint();
        emit Click();
    }
}

void XPButtonCtl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    temFoco_ = true;
    Redesenhar(estadoAtual_, true);
}

void XPButtonCtl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    temFoco_ = false;
    Redesenhar(estadoAtual_, true);
}

// ---------------------------------------------------------------------------------------------------------------
// Surface

void XPButtonCtl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UserControl_Resize();
}

void XPButtonCtl::UserControl_Resize() {
    if (ocupado_) return;
    largura_ = width();
    altura_ = height();
    if (image_.size() != QSize(largura_, altura_)) {
        image_ = QImage(std::max(largura_, 0), std::max(altura_, 0), QImage::Format_RGB32);
        image_.fill(Qt::white);
    }
    retFoco_ = {0, 0, largura_, altura_};
    if (buttonType_ >= 7 && buttonType_ <= 13) {
        retFoco_.Inflate(-3, -3);
    } else if (buttonType_ == 14) {
        retFoco_.Inflate(-5, -5);
        retFoco_.Offset(1, 1);
    } else {
        retFoco_.Inflate(-4, -4);
    }
    CalcularLayout();
    CriarRegiao();
    if (altura_ != 0) Redesenhar(0, true);
}

void XPButtonCtl::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (buttonType_ == 11) {
        if (!copiaFundo_) {
            copiaFundo_ = QImage(largura_, altura_, QImage::Format_RGB32);
            copiaFundo_->fill(Qt::black);
        }
        CapturarFundo();
    }
    desenhoLiberado_ = true;
    Redesenhar(0, true);
}

void XPButtonCtl::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    desenhoLiberado_ = false;
}

void XPButtonCtl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

}  // namespace ctl
