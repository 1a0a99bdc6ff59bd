// The real services on Qt and Linux, and the runtime's pseudo-random generator.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

#include <QMessageBox>

#include "platform/Services.h"

namespace plat {

// The runtime's generator: a 24-bit linear congruential sequence, seeded from a number's high bits.
class RuntimeRandom : public Random {
public:
    void Randomize(double seed) override { state_ = Seeded(state_, seed); }
    float Rnd() override { return Next(state_); }

    static std::uint32_t Seeded(std::uint32_t state, double seed);
    static float Next(std::uint32_t& state);

private:
    std::uint32_t state_ = 0x50000;
};

// A WAV image's PCM format and samples; nullopt when it is not a PCM WAV the sound service can play.
struct WaveImage {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArray samples;
};
std::optional<WaveImage> ParseWave(const QByteArray& wav);

// The real pause and timers, which the real set installs; a test puts them beside its fakes to see how a pause
// holds back the timers and input of the message loop.
Pause& RealPauseService();
Timers& RealTimersService();
// The real dialogs, for a test of how a closed one leaves the screen.
Dialogs& RealDialogsService();

// The runtime's "description|pattern|..." filter as Qt's "description (pattern);;..." list;
// selected receives the filter at the 1-based index.
QString QtFileFilter(const QString& filter, int index, QString* selected);

// The width a message box needs for its caption whole, the title bar's icon and buttons included.
int LarguraParaTitulo(const QString& titulo);
// The runtime's message box: at least as wide as its caption needs.
class CaixaDeMensagem : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* evento) override;
};

}  // namespace plat
