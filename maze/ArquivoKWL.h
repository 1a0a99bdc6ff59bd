// The maze file (".kwl"): its layout of 947 values, the checks a file must pass and the maze it holds.
#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

#include "maze/ModRavazuziv.h"
#include "platform/JogoSalvo.h"

namespace ravazuziv {

constexpr int ElementosKWL = 947;
constexpr int LarguraAssinaturaKWL = 32;
inline const QString AssinaturaKWL = QStringLiteral("Orlim Quarvenich - Ravazuziv 1.0");

// Everything a maze file keeps: the whole grid, the size, the options and both players' taps, drains and walks.
struct RavazuzivKWL {
    std::array<std::array<std::uint8_t, LinhasGrade>, ColunasGrade> GradeRavazuziv{};
    bool Dupla = false;
    int MaximoX = 23, MaximoY = 15, LadoCelula = 24;
    std::uint8_t Dificuldade = 2;
    bool SepararTela = false;
    bool ComTempo = true;
    std::array<int, 2> ColunaTorneira{};
    std::array<int, 2> ColunaRalo{};
    std::array<QString, 2> CaminhoSolucao;
    friend bool operator==(const RavazuzivKWL&, const RavazuzivKWL&) = default;
};

// The maze in the module, and the module taking a checked maze from a file.
RavazuzivKWL RavazuzivAtual(const ModRavazuziv& m);
void InstalarRavazuziv(ModRavazuziv& m, const RavazuzivKWL& r);

// Value 1: the signature, "|", the program's folder, "|", the long date, "|", the time as hh:mm:ss, "|".
QString CabecalhoKWL(const QString& pasta, const QDateTime& quando);
// The file's 947 values; values 2 to 9 stay empty.
plat::JogoSalvo MontarKWL(const RavazuzivKWL& r, const QString& pasta, const QDateTime& quando);

// A maze the drawing and play can trust: a known size, every cell of it carved, openings symmetric and inside,
// no loop, the taps and drains inside, and each walk joining its tap to its drain through open sides.
bool RavazuzivConsistente(const RavazuzivKWL& r);

// The signature, then all 947 values with their type codes, then the maze's consistency; nullopt for any
// failure. Never throws.
std::optional<RavazuzivKWL> DecodificarKWL(QByteArrayView bytes);
// The same from a file; a missing, unreadable or irregular file is refused like a foreign one.
std::optional<RavazuzivKWL> LerArquivoKWL(const QString& caminho);

}  // namespace ravazuziv
