// The jigsaw's saved game (".qce"): the tray, the pieces, the grid, the picture's own bytes and the options, the
// checks a file must pass, and the names of the picture's extension and of its temporary file.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

#include "jigsaw/DazoveModulo.h"

namespace dazove {

// A file is the fixed fields, 1508 bytes, plus the picture.
inline constexpr qsizetype TamanhoFixoQCE = 1508;
inline constexpr qsizetype InicioFiguraQCE = 1488;
inline constexpr qsizetype LarguraExtensao = 8;
inline constexpr const char* AssinaturaQCE = "QCE 2.0";

// The game a saved file holds.
struct JogoQCE {
    std::array<std::int16_t, TamanhoLista> ListaRolagem{};
    std::array<std::int16_t, TamanhoLista> ListaInicial{};
    std::int16_t PartesNaRolagem = 0;
    std::array<Parte, MaximoPartes> Partes{};
    std::int16_t Colunas = 0;
    std::int16_t Linhas = 0;
    std::int32_t TopoTabuleiro = 0;
    std::int32_t EsquerdaTabuleiro = 0;
    QByteArray BytesImagem;
    QString ExtensaoImagem = QString(LarguraExtensao, u' ');
    std::int16_t PartesIniciais = 0;
    std::int32_t TempoDecorrido = 0;
    std::int16_t Dificuldade = 2;
    bool Pequenas = false;
    bool Adaptar = true;
    friend bool operator==(const JogoQCE&, const JogoQCE&) = default;
};

// The game in the module, as a save writes it.
JogoQCE JogoAtual(const DazoveModulo& m);
// Puts a checked game into the module; its options replace the player's.
void InstalarJogo(DazoveModulo& m, JogoQCE jogo);

// The file's bytes: 1508 + the picture's length.
QByteArray CodificarQCE(const JogoQCE& jogo);

// The game, when the bytes are a whole file of this version whose values agree with each other: the grid within
// the piece size's limits, each piece at its index with sides that fit its neighbours, both tray lists made of the
// right pieces, the counters and options within their ranges. Whether the picture gives that grid is for the
// caller, who can decode it. Never throws.
std::optional<JogoQCE> DecodificarQCE(QByteArrayView bytes);

// The picture file's extension with its dot, blank-padded or cut to 8 characters; all blanks without one.
// Only the file's name counts, so a dotted folder is never taken for an extension.
QString ExtensaoDaFigura(const QString& caminho);

// "Tmp_", the tick count, then the stored extension's dot and its letters and digits alone: whatever a file
// stored, the name stays a plain name inside the temporary folder.
QString NomeTemporario(std::int32_t ticks, const QString& extensao);

}  // namespace dazove
