// Mazes for the file, solution and printing tests: generated ones, and their bytes as a file holds them.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

#include "maze/ArquivoKWL.h"
#include "maze/Gerador.h"
#include "platform/Services.h"

namespace ravazuziv::teste {

// A maze made by the generator with the installed random service.
inline RavazuzivKWL Gerado(int dificuldade, bool dupla, bool separar, double semente = 4321.5) {
    ModRavazuziv m;
    m.Dificuldade = std::uint8_t(dificuldade);
    m.Dupla = dupla;
    m.SepararTela = separar;
    m.ColunaTorneira[1] = 3;
    GerarRavazuziv(m, *plat::Current().random, semente, [] { return true; });
    return RavazuzivAtual(m);
}

inline const QDateTime& Quando() {
    static const QDateTime quando(QDate(2024, 5, 17), QTime(9, 8, 7));
    return quando;
}

inline QByteArray Bytes(const RavazuzivKWL& r) { return MontarKWL(r, QStringLiteral("/jogos"), Quando()).Encode(); }

inline bool Escrever(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace ravazuziv::teste
