// The crossword's small shared routines: sounds from the resources, colour count, cell names and picture tints.
#pragma once

#include <QCursor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>

#include "controls/SomRecurso.h"

namespace zadorira {

struct ZadoriraModulo;

// The crossword's sound: a WAV resource (":/<tipo>/<nome>") that never cuts a sound still playing. On any
// failure: the "Som" message, `ComSom` off, then `aoFalhar` (the window updates its menu mark).
class Som {
public:
    Som();
    void operator()(ZadoriraModulo& modulo, const QString& nome, const QString& tipo,
                    const std::function<void()>& aoFalhar = {});
    // Stops the sound that plays, so the next one is heard at once.
    void Parar() { som_.Parar(); }
    const QString& NomeCache() const { return som_.NomeCache(); }
    const QString& TipoCache() const { return som_.TipoCache(); }

private:
    ctl::SomRecurso som_;
};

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
