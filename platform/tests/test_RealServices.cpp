// The parts of the real services that need no device: WAV images, file-dialog filters and what start-up maps.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLibrary>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtEndian>

#include <algorithm>
#include <memory>

#include "platform/PictureBox.h"
#include "platform/RealServices.h"
#include "platform/SaidaAudio.h"

namespace {
QByteArray Wav(quint16 format, quint16 channels, quint32 rate, quint16 bits, const QByteArray& samples) {
    auto le16 = [](quint16 v) { QByteArray b(2, 0); qToLittleEndian(v, b.data()); return b; };
    auto le32 = [](quint32 v) { QByteArray b(4, 0); qToLittleEndian(v, b.data()); return b; };
    QByteArray fmt = le16(format) + le16(channels) + le32(rate) + le32(rate * channels * bits / 8) +
                     le16(static_cast<quint16>(channels * bits / 8)) + le16(bits);
    QByteArray body = "WAVE" + QByteArray("fmt ") + le32(static_cast<quint32>(fmt.size())) + fmt + "data" +
                      le32(static_cast<quint32>(samples.size())) + samples;
    return "RIFF" + le32(static_cast<quint32>(body.size())) + body;
}
}  // namespace

TEST(ParseWave, ReadsPcmAndRejectsWhatCannotPlay) {
    const QByteArray samples(200, '\x10');
    const auto ok = plat::ParseWave(Wav(1, 1, 22050, 16, samples));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->channels, 1);
    EXPECT_EQ(ok->sampleRate, 22050);
    EXPECT_EQ(ok->bitsPerSample, 16);
    EXPECT_EQ(ok->samples, samples);

    EXPECT_FALSE(plat::ParseWave(Wav(2, 1, 22050, 4, samples)));   // compressed
    EXPECT_FALSE(plat::ParseWave(Wav(1, 1, 22050, 16, {})));       // no samples
    EXPECT_FALSE(plat::ParseWave(QByteArray("RIFF\0\0\0\0WAVE", 12)));
    QByteArray lying = Wav(1, 1, 22050, 16, samples);
    lying.chop(50);  // the data chunk claims more than the image holds
    EXPECT_FALSE(plat::ParseWave(lying));
    EXPECT_FALSE(plat::ParseWave("not a wave"));
}

TEST(QtFileFilter, TurnsTheRuntimeFilterIntoQtFilters) {
    QString selected;
    const QString f = plat::QtFileFilter("Jogos (*.kwc)|*.kwc|Todos os arquivos|*.*", 2, &selected);
    EXPECT_EQ(f, "Jogos (*.kwc);;Todos os arquivos (*.*)");
    EXPECT_EQ(selected, "Todos os arquivos (*.*)");
    EXPECT_EQ(plat::QtFileFilter("Planilhas|*.xls;*.xlsx", 1, &selected), "Planilhas (*.xls *.xlsx)");
    EXPECT_EQ(plat::QtFileFilter("", 1, nullptr), "");
}

// The multimedia libraries (and the network and TLS ones they bring) stay out of a program until it plays a sound.
TEST(RealServices, StartWithoutTheMultimediaLibraries) {
    QFile mapas("/proc/self/maps");
    ASSERT_TRUE(mapas.open(QIODevice::ReadOnly));
    const QByteArray mapeado = mapas.readAll();
    EXPECT_FALSE(mapeado.contains("libQt6Multimedia")) << "linked at start-up";
    EXPECT_FALSE(mapeado.contains("libgnutls"));
}

// The sound module is built beside the programs, in the lib folder next to bin, with its one entry point.
TEST(RealServices, TheAudioModuleLoadsFromBesideThePrograms) {
    QLibrary modulo(QCoreApplication::applicationDirPath() + "/../lib/libzzsom.so");
    ASSERT_TRUE(modulo.load()) << modulo.errorString().toStdString();
    const auto criar = reinterpret_cast<plat::CriarSaidaAudioFn>(modulo.resolve(plat::kCriarSaidaAudio));
    ASSERT_NE(criar, nullptr);
    std::unique_ptr<plat::SaidaAudio> saida(criar());
    EXPECT_NE(saida, nullptr);
}

// The pause blocks as the runtime's did: a tick that fell due and a click made meanwhile wait for the message loop
// (the tick once, however often it fell due), while what was drawn before the pause is already on the screen.
TEST(RealPause, SleepShowsThePendingDrawingAndHoldsTimersAndClicksUntilItEnds) {
    plat::PictureBox caixa;
    caixa.SetBorderStyle(plat::PictureBox::vbBSNone);
    caixa.SetScaleMode(plat::PictureBox::vbPixels);
    caixa.resize(60, 40);
    caixa.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&caixa));
    QCoreApplication::processEvents();

    int ticks = 0;
    QTimer relogio;
    relogio.setInterval(100);
    QObject::connect(&relogio, &QTimer::timeout, [&] { ++ticks; });
    int cliques = 0;
    QObject::connect(&caixa, &plat::PictureBox::MouseDown, [&] { ++cliques; });

    relogio.start();
    caixa.Line(10, 10, 30, 20, plat::RGB(255, 0, 0), plat::PictureBox::BoxFilled);
    const QPointF ponto(20, 15);
    QCoreApplication::postEvent(&caixa, new QMouseEvent(QEvent::MouseButtonPress, ponto, caixa.mapToGlobal(ponto),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    plat::Pause& pausa = plat::RealPauseService();
    QElapsedTimer decorrido;
    decorrido.start();
    pausa.Sleep(300);
    EXPECT_GE(decorrido.elapsed(), 300);
    const QImage tela = caixa.windowHandle()->screen()->grabWindow(caixa.winId()).toImage();
    ASSERT_FALSE(tela.isNull());
    EXPECT_EQ(tela.pixelColor(20, 15), QColor(255, 0, 0)) << "drawn before the pause, shown during it";
    EXPECT_NE(tela.pixelColor(40, 30), QColor(255, 0, 0));
    // A pause that starts with the tick overdue runs it no more than the first did.
    pausa.Sleep(0);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(cliques, 0);

    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(cliques, 1);
}

// Notes each paint of the widget it watches.
class Pinturas : public QObject {
public:
    Pinturas(QWidget& vigiado, QStringList& ordem) : QObject(&vigiado), ordem_(ordem) { vigiado.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) ordem_ << "pintura";
        return false;
    }

private:
    QStringList& ordem_;
};

// What a start-up leaves for after its first frame runs once, from the loop, after that frame's paint; a window
// already on the screen gets a paint for it; a widget that goes unpainted takes its action with it.
TEST(RealPause, AfterFirstPaintRunsOnceFromTheLoopAfterThePaint) {
    plat::Pause& pausa = plat::RealPauseService();
    QStringList ordem;
    QWidget janela;
    janela.resize(80, 60);
    new Pinturas(janela, ordem);
    pausa.AfterFirstPaint(&janela, [&] { ordem << "acao"; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(ordem.isEmpty()) << "a hidden window waits";

    janela.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ordem.contains("acao"); }));
    ASSERT_GE(ordem.size(), 2);
    EXPECT_EQ(ordem.first(), "pintura");
    janela.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(ordem.count("acao"), 1);

    bool depois = false;
    pausa.AfterFirstPaint(&janela, [&] { depois = true; });
    EXPECT_FALSE(depois) << "never inside the call";
    EXPECT_TRUE(QTest::qWaitFor([&] { return depois; })) << "a painted window paints again for it";

    bool perdida = false;
    auto* outra = new QWidget;
    pausa.AfterFirstPaint(outra, [&] { perdida = true; });
    delete outra;
    QCoreApplication::processEvents();
    EXPECT_FALSE(perdida);

    bool semJanela = false;
    pausa.AfterFirstPaint(nullptr, [&] { semJanela = true; });
    EXPECT_TRUE(semJanela) << "nothing to wait for";
}

// Start-up steps left for after the first frame keep their order, and one that runs a modal loop (a dialog)
// holds the next until it returns, as the steps did written one after the other.
TEST(RealPause, AfterFirstPaintKeepsTheOrderOfTheSteps) {
    plat::Pause& pausa = plat::RealPauseService();
    QStringList ordem;
    QWidget janela;
    janela.resize(80, 60);
    pausa.AfterFirstPaint(&janela, [&] {
        ordem << "registrar";
        QEventLoop modal;  // what a dialog's own loop does to the queue
        QTimer::singleShot(0, &modal, &QEventLoop::quit);
        modal.exec();
        ordem << "registrado";
    });
    pausa.AfterFirstPaint(&janela, [&] { ordem << "novo jogo"; });
    pausa.AfterFirstPaint(&janela, [&] { ordem << "dica"; });
    janela.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ordem.size() == 4; }));
    EXPECT_EQ(ordem, QStringList({"registrar", "registrado", "novo jogo", "dica"}));
}

TEST(RealServices, AMessageBoxIsWideEnoughForItsTitle) {
    struct Caso {
        const char* titulo;
        const char* texto;
    };
    const Caso casos[] = {
        {"Orlim Quarvenich adverte", "Arquivo inválido!"},
        {"Ocorreu um erro ao abrir o arquivo de palavras personalizadas", "Erro!"},
        {"", "Uma mensagem bem mais longa do que o seu título, que já cabe na caixa sem ajuda nenhuma."},
    };
    for (const Caso& c : casos) {
        plat::CaixaDeMensagem caixa;
        caixa.setWindowTitle(QString::fromUtf8(c.titulo));
        caixa.setText(QString::fromUtf8(c.texto));
        caixa.setIcon(QMessageBox::Information);
        caixa.setStandardButtons(QMessageBox::Ok);
        caixa.show();
        const int tela = caixa.screen()->availableGeometry().width();
        EXPECT_GE(caixa.width(), std::min(tela, plat::LarguraParaTitulo(caixa.windowTitle()))) << c.titulo;
        caixa.hide();
    }
}
