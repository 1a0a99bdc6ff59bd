// The audio output behind the real sound service. It lives in a module of its own, loaded on the first sound, so
// that a program starts without mapping the multimedia libraries and everything they bring (network, TLS, codecs).
#pragma once

#include <QByteArray>

namespace plat {

class SaidaAudio {
public:
    virtual ~SaidaAudio() = default;
    // Starts playing PCM samples of that shape, cutting what was playing; false when no device takes them.
    virtual bool Tocar(int canais, int taxa, int bitsPorAmostra, const QByteArray& amostras) = 0;
    virtual void Parar() = 0;
};

// The module's one entry point, looked up by this name.
inline constexpr const char* kCriarSaidaAudio = "zz_criar_saida_audio";
using CriarSaidaAudioFn = SaidaAudio* (*)();

}  // namespace plat
