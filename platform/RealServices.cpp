// The real services: Qt's clock, dialogs, audio, desktop services and timers.
#include "platform/RealServices.h"
#include "platform/SaidaAudio.h"

#include <QApplication>
#include <QBuffer>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLibrary>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStandardPaths>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>
#include <utility>

#include "platform/ArquivosDoJogador.h"
#include "platform/Colors.h"
#include "platform/DialogoArquivo.h"

#include "platform/Clipboard.h"
#include "platform/Keyboard.h"
#include "platform/LockKeysX11.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"

namespace plat {

// ---- Random ----
std::uint32_t RuntimeRandom::Seeded(std::uint32_t state, double seed) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    const auto high = static_cast<std::uint32_t>(bits >> 32);
    const std::uint32_t mixed = ((high & 0xFFFFu) ^ (high >> 16)) << 8;
    return (state & 0xFF0000FFu) | (mixed & 0x00FFFF00u);
}

float RuntimeRandom::Next(std::uint32_t& state) {
    state = (state * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<float>(state) / 16777216.0f;
}

namespace {

// ---- Clock ----
class RealClock : public Clock {
public:
    RealClock() { monotonic_.start(); }
    float Timer() const override { return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f; }
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
    std::int64_t MonotonicMs() const override { return monotonic_.elapsed(); }

private:
    QElapsedTimer monotonic_;
};

// ---- Pause ----
// Notes the first exposure of a window after it was shown: the state it had before the hide may still stand.
class VigiaPrimeiraExposicao : public QObject {
public:
    explicit VigiaPrimeiraExposicao(QWindow* janela) : janela_(janela) { janela_->installEventFilter(this); }
    ~VigiaPrimeiraExposicao() override {
        if (janela_) janela_->removeEventFilter(this);
    }
    bool exposta = false;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == janela_ && evento->type() == QEvent::Expose && janela_->isExposed()) exposta = true;
        return false;
    }

private:
    QPointer<QWindow> janela_;
};

// Calls back, from the event loop just after the first paint of the widget it watches, every action asked of that
// widget until then, one after the other in the order asked; then it goes. It belongs to the widget, so it goes
// with it too.
class VigiaPrimeiraPintura : public QObject {
public:
    static void Anotar(QWidget* vigiado, std::function<void()> acao) {
        VigiaPrimeiraPintura* vigia = nullptr;
        for (QObject* filho : vigiado->children())
            if (auto* v = dynamic_cast<VigiaPrimeiraPintura*>(filho); v && !v->acoes_.empty()) vigia = v;
        if (!vigia) vigia = new VigiaPrimeiraPintura(vigiado);
        vigia->acoes_.push_back(std::move(acao));
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::Paint || acoes_.empty()) return false;
        objeto->removeEventFilter(this);
        // After the paint has reached the screen, not inside it; an action that opens a modal window holds the
        // next one until it is closed, as the calls written one after the other did.
        QTimer::singleShot(0, objeto, [acoes = std::exchange(acoes_, {})] {
            for (const auto& acao : acoes) acao();
        });
        deleteLater();
        return false;
    }

private:
    explicit VigiaPrimeiraPintura(QWidget* vigiado) : QObject(vigiado) { vigiado->installEventFilter(this); }
    std::vector<std::function<void()>> acoes_;
};

class RealPause : public Pause {
public:
    void DoEvents() override {
        if (inside_) return;
        inside_ = true;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        inside_ = false;
    }
    // What was drawn before the pause is on the screen during it; nothing else runs: no timer, no input and
    // no other queued event, which all wait for the message loop after the pause.
    void Sleep(int ms) override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
    }
    // A window shown is painted only once the server exposed it, which a blocking pause right after the show
    // would delay to its end: the window system's messages run until then, input and timers still wait.
    void ShowAndPaint(QWidget& janela) override {
        const bool jaVisivel = janela.isVisible();
        janela.winId();
        QWindow* nativa = janela.windowHandle();
        std::unique_ptr<VigiaPrimeiraExposicao> vigia;
        if (nativa && !jaVisivel) vigia = std::make_unique<VigiaPrimeiraExposicao>(nativa);
        janela.show();
        QElapsedTimer espera;
        espera.start();
        constexpr int LimiteMs = 2000;  // a window manager that never maps it leaves the window as Sleep does
        constexpr auto SoJanelas = QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers;
        while (vigia && !vigia->exposta && espera.elapsed() < LimiteMs) {
            QCoreApplication::processEvents(SoJanelas);
            if (!vigia->exposta) QThread::msleep(1);
        }
        janela.repaint();
        Sleep(0);
    }
    void AfterFirstPaint(QWidget* widget, std::function<void()> action) override {
        if (!widget) {
            action();
            return;
        }
        VigiaPrimeiraPintura::Anotar(widget, std::move(action));
        // A widget already on the screen paints again only when asked.
        if (widget->isVisible()) widget->update();
    }

private:
    bool inside_ = false;
};

// A window closed just before a blocking pause would stay on the screen through it: the windows it covered are
// drawn again only when the server exposes them, after the window manager took its frame away. Waits for that
// (input and timers wait too, as in a pause), for as long as a window manager takes at most.
void DescobrirFechada(const QWidget& fechada) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    const QRect area = fechada.frameGeometry();
    std::vector<std::unique_ptr<VigiaPrimeiraExposicao>> vigias;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &fechada || !w->isVisible() || !w->windowHandle() || !w->frameGeometry().intersects(area)) continue;
        vigias.push_back(std::make_unique<VigiaPrimeiraExposicao>(w->windowHandle()));
    }
    const auto alguma = [&] {
        return std::any_of(vigias.begin(), vigias.end(), [](const auto& v) { return v->exposta; });
    };
    QElapsedTimer espera;
    espera.start();
    constexpr int LimiteMs = 300;
    constexpr auto SoJanelas = QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers;
    while (!vigias.empty() && !alguma() && espera.elapsed() < LimiteMs) {
        QCoreApplication::processEvents(SoJanelas);
        if (!alguma()) QThread::msleep(1);
    }
}

// ---- Dialogs ----
QString LineBreaks(QString text) {
    // The runtime's texts break lines with a lone carriage return.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

}  // namespace

QString QtFileFilter(const QString& filter, int index, QString* selected) {
    // "description|pattern|description|pattern" becomes "description (pattern);;...".
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        // A description that already shows its patterns, as "Jogos (*.kwc)", is not given them twice.
        const bool shown = parts[i].contains("(" + patterns + ")");
        filters << (shown ? parts[i] : QString("%1 (%2)").arg(parts[i], patterns));
    }
    if (selected && index >= 1 && index <= filters.size()) *selected = filters[index - 1];
    return filters.join(";;");
}

std::optional<WaveImage> ParseWave(const QByteArray& wav) {
    auto u16 = [&](qsizetype at) {
        return static_cast<quint16>(static_cast<quint8>(wav[at]) | (static_cast<quint8>(wav[at + 1]) << 8));
    };
    auto u32 = [&](qsizetype at) { return static_cast<quint32>(u16(at)) | (static_cast<quint32>(u16(at + 2)) << 16); };
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") return std::nullopt;
    WaveImage w;
    qsizetype at = 12;
    while (at + 8 <= wav.size()) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 size = u32(at + 4);
        const qsizetype body = at + 8;
        if (size > static_cast<quint32>(wav.size() - body)) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            if (u16(body) != 1) return std::nullopt;  // PCM only
            w.channels = u16(body + 2);
            w.sampleRate = static_cast<int>(u32(body + 4));
            w.bitsPerSample = u16(body + 14);
        } else if (id == "data") {
            w.samples = wav.mid(body, size);
        }
        at = body + size + (size & 1);
    }
    const bool bitsOk = w.bitsPerSample == 8 || w.bitsPerSample == 16 || w.bitsPerSample == 32;
    if (!bitsOk || w.channels < 1 || w.channels > 8 || w.sampleRate <= 0 || w.samples.isEmpty()) return std::nullopt;
    return w;
}

namespace {

QWidget* ActiveOwner() {
    QWidget* w = QApplication::activeModalWidget();
    return w ? w : QApplication::activeWindow();
}

}  // namespace

int LarguraParaTitulo(const QString& titulo) {
    // The window manager writes captions in a bold face a little larger than the interface's; beside them stand
    // the window's icon, its title-bar buttons and the frame's padding.
    QFont fonte = QApplication::font();
    fonte.setBold(true);
    constexpr int Botoes = 120;
    return QFontMetrics(fonte).horizontalAdvance(titulo) * 6 / 5 + Botoes;
}

void CaixaDeMensagem::showEvent(QShowEvent* evento) {
    QMessageBox::showEvent(evento);
    // The box sizes itself to its text alone, and never wider than a share of the screen: widened here, after
    // it did, to show its caption whole.
    int largura = LarguraParaTitulo(windowTitle());
    if (const QScreen* tela = screen()) largura = std::min(largura, tela->availableGeometry().width());
    if (width() < largura) setFixedSize(largura, height());
}

namespace {

constexpr char kCentradoNoDono[] = "zzCentradoNoDono";

// Centres a dialog that has no place of its own on its owner's window, frame on frame: the toolkit's own
// centring puts the dialog's frame on the owner's inside and so stands it a caption's height too high.
void CentrarNoDono(QWidget& dialogo, const QWidget& dono) {
    const QWidget& janela = *dono.window();
    const QRect fora = janela.frameGeometry(), dentro = janela.geometry();
    // Not yet framed, the dialog takes the owner's frame widths.
    const QSize moldura(fora.width() - dentro.width(), fora.height() - dentro.height());
    const QSize tamanho = dialogo.size() + moldura;
    const QPoint centro = fora.topLeft() + QPoint(fora.width() / 2, fora.height() / 2);
    dialogo.move(centro - QPoint(tamanho.width() / 2, tamanho.height() / 2));
    dialogo.setProperty(kCentradoNoDono, true);
}

class RealDialogs : public Dialogs {
public:
    int MsgBox(const QString& prompt, int flags, const QString& title) override {
        CaixaDeMensagem box(ActiveOwner());
        box.setWindowTitle(title.isEmpty() ? QCoreApplication::applicationName() : title);
        box.setText(LineBreaks(prompt));
        switch (MsgBoxIcon(flags)) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: break;
        }
        struct Choice { QMessageBox::StandardButton button; int answer; };
        std::vector<Choice> choices;
        switch (MsgBoxButtons(flags)) {
        case vbOKCancel: choices = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
        case vbAbortRetryIgnore:
            choices = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
            break;
        case vbYesNoCancel:
            choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
            break;
        case vbYesNo: choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
        case vbRetryCancel: choices = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
        default: choices = {{QMessageBox::Ok, vbOK}}; break;
        }
        QMessageBox::StandardButtons buttons;
        for (const Choice& c : choices) buttons |= c.button;
        box.setStandardButtons(buttons);
        const size_t def = static_cast<size_t>(MsgBoxDefault(flags) >> 8);
        box.setDefaultButton(choices[def < choices.size() ? def : 0].button);
        const int clicked = box.exec();
        DescobrirFechada(box);
        for (const Choice& c : choices) {
            if (c.button == clicked) return c.answer;
        }
        // Closing the box answers as its cancel button would.
        return choices.size() == 1 ? choices[0].answer : (buttons & QMessageBox::Cancel ? vbCancel : choices.back().answer);
    }

    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override {
        bool ok = false;
        const QString text = QInputDialog::getText(ActiveOwner(), title.isEmpty() ? QCoreApplication::applicationName() : title,
                                                   LineBreaks(prompt), QLineEdit::Normal, defaultText, &ok);
        return ok ? text : QString();
    }

    QString GetOpenFileName(const FileDialogRequest& r) override { return FileDialog(r, false); }
    QString GetSaveFileName(const FileDialogRequest& r) override { return FileDialog(r, true); }

    std::optional<std::uint32_t> PickColor(const ColorRequest& r) override {
        for (size_t i = 0; i < r.custom.size() && i < 16; ++i) {
            QColorDialog::setCustomColor(static_cast<int>(i), ToQColor(r.custom[i]));
        }
        const QColor c = QColorDialog::getColor(ToQColor(r.initial), ActiveOwner());
        if (!c.isValid()) return std::nullopt;
        return FromQColor(c);
    }

    std::optional<FontSpec> PickFont(const FontSpec& initial, bool) override {
        QFont f(initial.name);
        f.setPointSizeF(initial.size > 0 ? initial.size : 8.25);
        f.setBold(initial.bold);
        f.setItalic(initial.italic);
        f.setUnderline(initial.underline);
        f.setStrikeOut(initial.strikethrough);
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, f, ActiveOwner());
        if (!ok) return std::nullopt;
        FontSpec out = initial;
        out.name = chosen.family();
        out.size = chosen.pointSizeF();
        out.bold = chosen.bold();
        out.italic = chosen.italic();
        out.underline = chosen.underline();
        out.strikethrough = chosen.strikeOut();
        return out;
    }

    int ShowModal(QWidget* window, QWidget* owner) override {
        if (!window) return 0;
        if (owner && window->parentWidget() != owner && window->isWindow()) {
            window->setParent(owner, window->windowFlags() | Qt::Dialog);
        }
        // A dialog placed here before is placed again: its owner may have moved since.
        if (owner && window->isWindow() &&
            (!window->testAttribute(Qt::WA_Moved) || window->property(kCentradoNoDono).toBool()))
            CentrarNoDono(*window, *owner);
        if (auto* dialog = qobject_cast<QDialog*>(window)) {
            const int resposta = dialog->exec();
            DescobrirFechada(*dialog);
            return resposta;
        }
        // A plain widget: modal to the application until it is hidden.
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
        QEventLoop loop;
        QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!window->isVisible()) loop.quit();
        });
        poll.start(50);
        QPointer<QWidget> vigiada(window);
        loop.exec();
        if (vigiada) DescobrirFechada(*vigiada);
        return 0;
    }

private:
    static QString FileDialog(const FileDialogRequest& r, bool save) {
        // Over its owner's window, as every dialog of the suite opens.
        QFileDialog dialog(r.owner ? r.owner->window() : ActiveOwner(), r.title);
        PrepararDialogoArquivo(dialog);
        QString selected;
        const QString filters = QtFileFilter(r.filter, r.filterIndex, &selected);
        if (!filters.isEmpty()) dialog.setNameFilter(filters);
        if (!selected.isEmpty()) dialog.selectNameFilter(selected);
        if (!r.initialDir.isEmpty()) dialog.setDirectory(r.initialDir);
        if (!r.initialName.isEmpty()) dialog.selectFile(r.initialName);
        if (!r.defaultExt.isEmpty()) dialog.setDefaultSuffix(r.defaultExt);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : (r.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.overwritePrompt);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
        return QDir::toNativeSeparators(dialog.selectedFiles().first());
    }
};

// ---- Sound ----
// The audio module sits in the build's lib folder beside bin, in the install's own lib folder, or beside the program.
std::unique_ptr<SaidaAudio> CarregarSaidaAudio() {
    const QString pasta = QCoreApplication::applicationDirPath();
    for (const QString& caminho :
         {pasta + "/../lib/libzzsom.so", pasta + "/../lib/orlimquarvenich/libzzsom.so", pasta + "/libzzsom.so"}) {
        if (!QFileInfo::exists(caminho)) continue;
        QLibrary modulo(caminho);
        const auto criar = reinterpret_cast<CriarSaidaAudioFn>(modulo.resolve(kCriarSaidaAudio));
        if (criar) return std::unique_ptr<SaidaAudio>(criar());  // the library stays loaded for the process
    }
    return nullptr;
}

class RealSound : public Sound {
public:
    bool Play(const QByteArray& wav) override {
        Stop();
        const auto wave = ParseWave(wav);
        if (!wave) return false;
        if (!saida_ && !tentouCarregar_) {
            tentouCarregar_ = true;
            saida_ = CarregarSaidaAudio();
        }
        return saida_ && saida_->Tocar(wave->channels, wave->sampleRate, wave->bitsPerSample, wave->samples);
    }
    void Stop() override {
        if (saida_) saida_->Parar();
    }
    void Beep() override { QApplication::beep(); }

private:
    std::unique_ptr<SaidaAudio> saida_;
    bool tentouCarregar_ = false;
};

// ---- Shell ----
class RealShell : public Shell {
public:
    RealShell(int argc, char** argv) {
        for (int i = 1; i < argc; ++i) arguments_ << QString::fromLocal8Bit(argv[i]);
    }
    bool OpenUrl(const QString& url) override {
        const QUrl target = QUrl::fromUserInput(url, QString(), QUrl::AssumeLocalFile);
        return target.isValid() && QDesktopServices::openUrl(target);
    }
    QString TempFolder() const override { return QDir::tempPath(); }
    QString ProgramFolder() const override { return PastasDe(ExecutablePath(), DataHome()).programa; }
    QString PlayerFolder() const override { return PastasDe(ExecutablePath(), DataHome()).jogador; }
    QString ExecutablePath() const override { return QCoreApplication::applicationFilePath(); }
    QStringList CommandLine() const override { return arguments_; }
    QString DataHome() const override { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }
    bool RunProgram(const QString& program, const QStringList& arguments) override {
        const QString path = QStandardPaths::findExecutable(program);
        if (path.isEmpty()) return false;
        QProcess process;
        process.start(path, arguments);
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
    bool StartProgram(const QString& program, const QStringList& arguments) override {
        const QString path = QStandardPaths::findExecutable(program);
        return !path.isEmpty() && QProcess::startDetached(path, arguments);
    }

private:
    // An installed program finds its shipped files in share/ beside its bin/; run from the build, none are there.
    QStringList arguments_;
};

// ---- Screen ----
class RealScreen : public Screen {
public:
    int WidthPixels() const override { return Primary() ? Primary()->size().width() : 1024; }
    int HeightPixels() const override { return Primary() ? Primary()->size().height() : 768; }
    int ColorDepth() const override { return Primary() ? Primary()->depth() : 32; }

private:
    static QScreen* Primary() { return QGuiApplication::primaryScreen(); }
};

class RealExit : public Exit {
public:
    void End(int code) override {
        QCoreApplication::exit(code);
        std::exit(code);
    }
};

class RealPointer : public Pointer {
public:
    QPoint CursorPos() const override { return QCursor::pos(); }
    QWidget* WidgetAt(const QPoint& global) const override { return QApplication::widgetAt(global); }
    bool KeyDown(int qtKey) const override {
        const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
        switch (qtKey) {
        case Qt::Key_Shift: return m & Qt::ShiftModifier;
        case Qt::Key_Control: return m & Qt::ControlModifier;
        case Qt::Key_Alt: return m & Qt::AltModifier;
        default: return false;
        }
    }
    bool LockKeyOn(LockKey key) const override { return X11LockKeyOn(key); }
};

class RealTimerBackend : public TimerBackend {
public:
    explicit RealTimerBackend(std::function<void()> tick) { QObject::connect(&timer_, &QTimer::timeout, std::move(tick)); }
    void SetInterval(int ms) override { timer_.setInterval(ms); }
    void SetEnabled(bool enabled) override {
        if (enabled && !timer_.isActive()) timer_.start();
        else if (!enabled) timer_.stop();
    }

private:
    QTimer timer_;
};

class RealTimers : public Timers {
public:
    std::unique_ptr<TimerBackend> Create(std::function<void()> tick) override {
        return std::make_unique<RealTimerBackend>(std::move(tick));
    }
};

}  // namespace

Pause& RealPauseService() {
    static RealPause pause;
    return pause;
}

Dialogs& RealDialogsService() {
    static RealDialogs dialogs;
    return dialogs;
}

Timers& RealTimersService() {
    static RealTimers timers;
    return timers;
}

void InstallRealServices(int argc, char** argv) {
    static RealClock clock;
    static RuntimeRandom random;
    static SettingsStore settings(SettingsStore::DefaultPath());
    static RealSound sound;
    static RealShell shell(argc, argv);
    static RealScreen screen;
    static RealExit exit;
    static RealPointer pointer;
    static QtClipboardService clipboard;
    static RealKeyboard keyboard;
    Install({.clock = &clock, .random = &random, .pause = &RealPauseService(), .dialogs = &RealDialogsService(), .settings = &settings,
             .sound = &sound, .shell = &shell, .screen = &screen, .exit = &exit, .pointer = &pointer,
             .timers = &RealTimersService(), .clipboard = &clipboard,
             .keyboard = &keyboard});
}

}  // namespace plat
