// The audio output module: PCM samples played through Qt Multimedia's default device.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <memory>

#include "platform/SaidaAudio.h"

namespace {

class SaidaAudioQt : public plat::SaidaAudio {
public:
    bool Tocar(int canais, int taxa, int bitsPorAmostra, const QByteArray& amostras) override {
        Parar();
        QAudioFormat format;
        format.setChannelCount(canais);
        format.setSampleRate(taxa);
        format.setSampleFormat(bitsPorAmostra == 8    ? QAudioFormat::UInt8
                               : bitsPorAmostra == 16 ? QAudioFormat::Int16
                                                      : QAudioFormat::Int32);
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(format)) return false;
        buffer_ = std::make_unique<QBuffer>();
        buffer_->setData(amostras);
        buffer_->open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(device, format);
        sink_->start(buffer_.get());
        return sink_->error() == QAudio::NoError;
    }
    void Parar() override {
        if (sink_) sink_->stop();
        sink_.reset();
        buffer_.reset();
    }

private:
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QAudioSink> sink_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) plat::SaidaAudio* zz_criar_saida_audio() { return new SaidaAudioQt; }
