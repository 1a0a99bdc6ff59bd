// The metafile recorder: a recording on an exclusively created temporary file, finished into a placeable metafile.
#include "controls/WMFctl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>

#include "platform/ArquivoPequeno.h"
#include "platform/AtomicFile.h"
#include "platform/Binary.h"
#include "platform/Services.h"

namespace ctl {

namespace {

constexpr int kSide = 32;
constexpr int kMaxNameTries = 1000;

// The control's face: a page with a folded corner and a few vector strokes on it.
QImage Face() {
    QImage img(kSide, kSide, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF page({{6, 2}, {21, 2}, {27, 8}, {27, 30}, {6, 30}});
    p.setPen(QPen(QColor(60, 60, 90), 1));
    p.setBrush(QColor(250, 250, 255));
    p.drawPolygon(page);
    p.setBrush(QColor(210, 215, 235));
    p.drawPolygon(QPolygonF({{21, 2}, {21, 8}, {27, 8}}));
    p.setPen(QPen(QColor(200, 40, 40), 2));
    p.drawLine(QPointF(9, 24), QPointF(15, 13));
    p.setPen(QPen(QColor(30, 110, 200), 2));
    p.drawEllipse(QPointF(19, 21), 4, 4);
    p.setPen(QPen(QColor(40, 150, 70), 2));
    p.drawLine(QPointF(9, 27), QPointF(24, 27));
    return img;
}

}  // namespace

WMFctl::WMFctl(QWidget* parent) : QWidget(parent), face_(Face()) {
    setFixedSize(kSide, kSide);
    // The desktop's vertical resolution and the device's size, as its device contexts report them.
    const int w = plat::Current().screen ? plat::Current().screen->WidthPixels() : 1024;
    const int h = plat::Current().screen ? plat::Current().screen->HeightPixels() : 768;
    devicePixels_ = QSize(w, h);
    deviceMm_ = QSize(static_cast<int>(std::lround(w * 25.4 / pixelsPerInchY_)),
                      static_cast<int>(std::lround(h * 25.4 / pixelsPerInchY_)));
    font_ = std::make_shared<FontObject>();
    ListenToFont();
    if (plat::Current().random && plat::Current().clock) plat::Randomize(plat::Timer());
}

WMFctl::~WMFctl() {
    // A recording nobody finished is of no use to anyone: its file goes with the control.
    if (started_) {
        Finalizar(false);
        QFile::remove(fileName_);
    }
    if (listened_) listened_->listeners_.clear();
}

void WMFctl::InitProperties(const plat::Font& ambientFont) {
    font_ = std::make_shared<FontObject>(ambientFont);
    ListenToFont();
}

void WMFctl::ReadProperties(const PropertyBag& bag) { emf_ = bag.Read<bool>("EMF", false); }

void WMFctl::WriteProperties(PropertyBag& bag) const { bag.WriteProperty("EMF", emf_, QVariant(false)); }

void WMFctl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, face_);
}

void WMFctl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (event->size() != QSize(kSide, kSide)) resize(kSide, kSide);
}

QString WMFctl::PastaTemporaria() const {
    QString path = plat::Current().shell ? plat::Current().shell->TempFolder() : QDir::tempPath();
    path = path.left(255);
    if (!path.endsWith('/')) path += '/';
    return path;
}

void WMFctl::SetWmfWidth(short v) {
    wmfWidth_ = v;
    emit PropertyChanged("WmfWidth");
}

void WMFctl::SetWmfHeight(short v) {
    wmfHeight_ = v;
    emit PropertyChanged("WmfHeight");
}

void WMFctl::SetEMF(bool v) {
    if (started_) return;
    emf_ = v;
    emit PropertyChanged("EMF");
}

void WMFctl::NotStarted(const char* property) const {
    throw plat::Error(kErrNotStarted, QString::fromLatin1(property) + QStringLiteral(" não pode ser usado antes do Start!"));
}

plat::Canvas& WMFctl::Start(long P_WmfWidth, long P_WmfHeight) {
    // The hosts finish a recording before the next; one left open is closed and thrown away.
    if (started_) {
        Finalizar(false);
        QFile::remove(fileName_);
    }
    started_ = true;
    if (P_WmfWidth != 0) wmfWidth_ = static_cast<short>(P_WmfWidth & 0xFFFF);
    if (P_WmfHeight != 0) wmfHeight_ = static_cast<short>(P_WmfHeight & 0xFFFF);
    picture_ = plat::Metafile();

    // A fresh name, created exclusively, so no other user of the shared folder can step in between.
    const QString folder = PastaTemporaria();
    const QString ext = emf_ ? QStringLiteral(".emf") : QStringLiteral(".wmf");
    file_.reset();
    for (int i = 0; i < kMaxNameTries; ++i) {
        const long n = std::lround(static_cast<double>(plat::Rnd()) * 10000000.0);
        fileName_ = folder + QStringLiteral("~TMP_") + QStringLiteral("%1").arg(n, 8, 10, QChar('0')) + ext;
        auto f = std::make_unique<QFile>(fileName_);
        if (f->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file_ = std::move(f);
            break;
        }
        if (!QFileInfo(folder).isDir()) break;
    }

    const QSize size(std::max<int>(wmfWidth_, 0), std::max<int>(wmfHeight_, 0));
    if (emf_) {
        recording_ = std::make_unique<plat::MetafileCanvas>(plat::MetafileKind::Emf, size, pixelsPerInchY_);
        // The frame in hundredths of a millimetre; from the kept size, so a Start with 0 keeps its frame too.
        auto frame = [](int mm, int pixels, int units) {
            return static_cast<int>(std::nearbyint(mm * 100.0 / pixels * std::max(units - 1, 0)));
        };
        recording_->SetFrame({0, 0, frame(deviceMm_.width(), devicePixels_.width(), size.width()),
                              frame(deviceMm_.height(), devicePixels_.height(), size.height())});
        recording_->SetReference(deviceMm_, devicePixels_);
        recording_->SetDescription(QStringLiteral("Criado por Orlim Quarvenich"));
    } else {
        recording_ = std::make_unique<plat::MetafileCanvas>(plat::MetafileKind::Wmf, size, pixelsPerInchY_);
    }
    CriarFonte();
    return *recording_;
}

void WMFctl::ListenToFont() {
    if (listened_) listened_->listeners_.clear();
    listened_ = font_;
    if (font_) {
        font_->listeners_.push_back([this] {
            if (started_) CriarFonte();
            emit PropertyChanged("Font");
        });
    }
}

void WMFctl::SetFont(std::shared_ptr<FontObject> font) {
    if (!font) return;
    font_ = std::move(font);
    ListenToFont();
    emit PropertyChanged("Font");
}

void WMFctl::CriarFonte() {
    ReleaseFont();
    if (!recording_) return;
    plat::Font f = font_ ? font_->Value() : plat::Font();
    f.name = f.name.trimmed().left(31);
    displacedFont_ = recording_->SelectFont(f);
}

void WMFctl::ReleaseFont() {
    if (displacedFont_ && recording_) recording_->SelectFont(*displacedFont_);
    displacedFont_.reset();
}

void WMFctl::ReleasePen() {
    if (displacedPen_ && recording_) recording_->SelectPen(*displacedPen_);
    displacedPen_.reset();
}

void WMFctl::ReleaseBrush() {
    if (displacedBrush_ && recording_) recording_->SelectBrush(*displacedBrush_);
    displacedBrush_.reset();
}

void WMFctl::SetForeColor(plat::OleColor color) {
    if (!started_) NotStarted("ForeColor");
    foreColor_ = color;
    ReleasePen();
    displacedPen_ = recording_->SelectPen({plat::PenStyle::Solid, 1, color});
    recording_->SetTextColor(color);
    emit PropertyChanged("ForeColor");
}

void WMFctl::SetFillColor(plat::OleColor color) {
    if (!started_) NotStarted("FillColor");
    fillColor_ = color;
    ReleaseBrush();
    displacedBrush_ = recording_->SelectBrush(plat::Brush::SolidColor(color));
    emit PropertyChanged("FillColor");
}

void WMFctl::SetFillStyle(long style) {
    if (!started_) NotStarted("FillStyle");
    fillStyle_ = style;
    if (style == 0) recording_->SetBkMode(plat::BkMode::Opaque);
    else if (style == 1) recording_->SetBkMode(plat::BkMode::Transparent);
    emit PropertyChanged("FillStyle");
}

std::uint16_t WMFctl::ChecksumPlaceable(const QByteArray& header) {
    std::uint16_t sum = 0;
    for (int i = 0; i < 20; i += 2)
        sum ^= static_cast<std::uint16_t>(static_cast<quint8>(header[i]) | (static_cast<quint8>(header[i + 1]) << 8));
    return sum;
}

void WMFctl::GravarPlaceable() {
    const QString title = QCoreApplication::applicationName();
    if (!QFileInfo(fileName_).isFile()) {
        plat::MsgBox(fileName_ + "\r\r" + QStringLiteral("O arquivo acima não foi encontrado!"),
                     plat::vbOKOnly | plat::vbCritical, title);
        return;
    }
    QByteArray header;
    plat::BinaryWriter w(header);
    w.U32(0x9AC6CDD7u);
    w.U16(0);
    w.I16(0);
    w.I16(0);
    w.I16(wmfWidth_);
    w.I16(wmfHeight_);
    w.U16(16);  // units per inch, as the hosts' pictures have always had
    w.U32(0);
    w.U16(ChecksumPlaceable(header));
    constexpr qint64 kMaxMetafile = 256LL * 1024 * 1024;
    const QByteArray old = plat::LerArquivoPequeno(fileName_, kMaxMetafile).bytes;
    // Written beside and renamed over, so a failure leaves the file as it was.
    QString error;
    if (!plat::ReplaceFile(fileName_, header + old, &error)) {
        plat::MsgBox(fileName_ + "\r\r" + QStringLiteral("Não foi possível substituir o arquivo acima!") + "\r\r" + error,
                     plat::vbCritical, title);
    }
}

void WMFctl::Finalizar(bool load) {
    if (!recording_) return;
    ReleaseFont();
    ReleasePen();
    ReleaseBrush();
    const QByteArray bytes = recording_->Finish();
    recording_.reset();
    if (file_) {
        file_->write(bytes);
        file_->close();
        file_.reset();
    }
    if (!emf_) GravarPlaceable();
    if (!load) return;
    try {
        picture_ = plat::Metafile::Load(fileName_);
    } catch (const plat::Error&) {
        picture_ = plat::Metafile();
    }
    QFile::remove(fileName_);
}

plat::Metafile WMFctl::Picture() {
    if (started_) {
        Finalizar(true);
        started_ = false;
    }
    return picture_;
}

QString WMFctl::Filename() {
    if (started_) {
        Finalizar(false);
        started_ = false;
    }
    return fileName_;
}

}  // namespace ctl
