// Help: choosing the cell whose letter is revealed, recording it and its time penalty.
#pragma once

#include <QString>

#include <optional>

#include "crossword/ZadoriraModulo.h"
#include "platform/Services.h"

namespace zadorira {

constexpr int TentativasSocorro = 2000;

inline QString TextoAvisoSocorro(int dificuldade) {
    return QStringLiteral("Seu tempo será acrescido em %1 minuto(s), e você não será advertido novamente.\r\r"
                          "Deseja continuar?")
        .arg(dificuldade);
}
inline const QString TextoSemEspacoNaPalavra =
    QStringLiteral("Não foi possível encontrar um espaço vazio na palavra selecionada!");
inline const QString TextoSemEspacos = QStringLiteral("Não existem espaços vazios!");

// A random unknown letter cell of the open word, or nothing after every try failed.
std::optional<Celula> SortearCelulaNaPalavra(const ZadoriraModulo& modulo, plat::Random& random);
// A random unknown letter cell of the board; after every try failed, the last one of a full scan, or nothing.
std::optional<Celula> SortearCelulaNoTabuleiro(const ZadoriraModulo& modulo, plat::Random& random);

// The plain letter a grid code is known as (Ç as C, À..Å as A, ...).
std::uint8_t LetraConhecida(int codigo);

// Records the cell's plain letter as known.
void RevelarLetra(ZadoriraModulo& modulo, Celula celula);
// Marks the cell as revealed by help and moves the start time back by the difficulty in minutes.
void ConcluirSocorro(ZadoriraModulo& modulo, Celula celula);

}  // namespace zadorira
