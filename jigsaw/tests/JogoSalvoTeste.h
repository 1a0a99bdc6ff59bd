// Saved games made without a window, for the tests that open them: a picture's bytes with a dealt grid.
#pragma once

#include <QByteArray>

#include <algorithm>

#include "jigsaw/ArquivoQCE.h"
#include "jigsaw/Partes.h"
#include "testing/Fakes.h"

namespace dazove::testes {

// A puzzle just dealt for the grid the picture gives, at the start of play.
inline JogoQCE JogoNovo(const QByteArray& figura, int colunas, int linhas, int dificuldade = 2, bool pequenas = false) {
    DazoveModulo m;
    m.Colunas = std::int16_t(colunas);
    m.Linhas = std::int16_t(linhas);
    m.Pequenas = pequenas;
    m.Geo = GeometriaDasPartes(pequenas);
    plat::testing::FakeRandom aleatorio;
    CriarPartes(m, aleatorio, 0);
    m.BytesImagem = figura;
    m.ExtensaoImagem = QStringLiteral(".jpg    ");
    m.Dificuldade = std::int16_t(dificuldade);
    m.PartesIniciais = std::int16_t(4 - dificuldade);
    return JogoAtual(m);
}

// The same game with piece p placed and out of the tray, as after a snap.
inline void Encaixar(JogoQCE& j, int p) {
    j.Partes[size_t(p)].Encaixada = -1;
    auto fim = std::remove(j.ListaRolagem.begin(), j.ListaRolagem.end(), std::int16_t(p));
    std::fill(fim, j.ListaRolagem.end(), std::int16_t(-1));
    --j.PartesNaRolagem;
}

}  // namespace dazove::testes
