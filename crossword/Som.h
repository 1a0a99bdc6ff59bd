// The crossword's small shared routines: sounds from the resources, colour count, cell names and picture tints.
#pragma once

#include <QByteArray>
#include <QCursor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>

namespace zadorira {

struct ZadoriraModulo;

// Plays a WAV resource (":/<tipo>/<nome>") through the sound service, loading it only when it differs from the
// last one; while a sound still plays a new one is not played. On any failure: the "Som" message, `ComSom` off,
// then `aoFalhar` (the window updates its menu mark).
class Som {
public:
    void operator()(ZadoriraModulo& modulo, const QString& nome, const QString& tipo,
                    const std::function<void()>& aoFalhar = {});
    // Stops the sound that plays, so the next one is heard at once.
    void Parar();
    const QString& NomeCache() const { return nomeCache_; }
    const QString& TipoCache() const { return tipoCache_; }

private:
    QString nomeCache_;
    QString tipoCache_;
    // Shared with the sound service while it plays, so a new load never frees bytes in use.
    QByteArray bytesCache_;
    // Monotonic time at which the last sound ends.
    std::int64_t fimDoSom_ = 0;
};

// How long a WAV image plays, from its format and data chunks; 0 when they cannot be read.
std::int64_t DuracaoWavMs(const QByteArray& wav);

void PararSom();

// Colours a device shows: 2 to the bits per pixel, times the planes.
double NumeroDeCores(int bitsPorPixel, int planos = 1);

// Spreadsheet names: columns as letters (up to 702, "ZZ"), then the row; non-positive parts are left out.
QString NomeCelula(std::int32_t linha, std::int32_t coluna);
QString NomeIntervalo(std::int32_t linha1, std::int32_t coluna1, std::int32_t linha2, std::int32_t coluna2);

// Adds the offsets to every pixel's channels, each held within 0..255.
void AjustarCores(QImage& imagem, std::int32_t vermelho, std::int32_t verde, std::int32_t azul);
// Spreads the channels about the picture's average brightness; contrast held within -100..250. An empty
// picture is left alone.
void AjustarContraste(QImage& imagem, std::int32_t contraste);

// The crossword's pointing hand over the words, hints and links; the system's hand when the picture is missing.
QCursor CursorMao();

}  // namespace zadorira
