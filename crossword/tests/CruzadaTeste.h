// A small known crossword of 26 words for the play tests: CASA across and AÇÃO down cross on (4, 2).
#pragma once

#include <QStringList>

#include "crossword/ZadoriraModulo.h"

namespace zadorira::teste {

inline void Colocar(ZadoriraModulo& m, int n, const QString& palavra, int coluna, int linha, bool horizontal) {
    PalavraColocada& p = m.RuvuzezeColocadas(n);
    p.PalavraOriginal = palavra;
    p.RuvuzezEemAcentos = SemAcentos(palavra);
    p.Coluna = static_cast<std::int16_t>(coluna);
    p.Linha = static_cast<std::int16_t>(linha);
    p.Horizontal = horizontal;
    p.Tamanho = static_cast<std::int16_t>(palavra.size());
    p.Dica1 = QStringLiteral("fácil %1").arg(n);
    p.Dica2 = QStringLiteral("médio %1").arg(n);
    p.Dica3 = QStringLiteral("difícil %1").arg(n);
    const Celula id = CelulaIdentificador(p);
    const Celula fim = CelulaFinal(p);
    m.GradeSolucao(id.Coluna, id.Linha) = static_cast<std::uint8_t>(n);
    m.GradeSolucao(fim.Coluna, fim.Linha) = static_cast<std::uint8_t>(n);
    for (int i = 1; i <= p.Tamanho; ++i) {
        const Celula c = CelulaLetra(p, i);
        m.GradeSolucao(c.Coluna, c.Linha) = CodigoLetra(palavra.at(i - 1));
    }
}

// Word 1 CASA across from (3, 2); word 2 AÇÃO down from (4, 2); words 3..26 of three letters, two to a row
// from row 8, at columns 3 and 13; word 3 is PÃO and word 4 CÉU.
inline const QStringList& PalavrasCurtas() {
    static const QStringList lista = {
        QStringLiteral("PÃO"), QStringLiteral("CÉU"), QStringLiteral("SOL"), QStringLiteral("MAR"),
        QStringLiteral("RIO"), QStringLiteral("LUA"), QStringLiteral("FIM"), QStringLiteral("OLA"),
        QStringLiteral("ASA"), QStringLiteral("BOI"), QStringLiteral("COR"), QStringLiteral("DOR"),
        QStringLiteral("FEZ"), QStringLiteral("GOL"), QStringLiteral("JUS"), QStringLiteral("LEI"),
        QStringLiteral("MEL"), QStringLiteral("NUS"), QStringLiteral("OVO"), QStringLiteral("PAI"),
        QStringLiteral("REI"), QStringLiteral("SUL"), QStringLiteral("TEU"), QStringLiteral("VOU"),
    };
    return lista;
}

inline void PreencherCruzada(ZadoriraModulo& m) {
    m.GradeSolucao = NovaGradeSolucao();
    m.GradeDigitada = NovaGradeJogo();
    m.GradeSocorro = NovaGradeJogo();
    m.RuvuzezeColocadas.Redimensionar(NumRuvuzeze);
    Colocar(m, 1, QStringLiteral("CASA"), 3, 2, true);
    Colocar(m, 2, QStringLiteral("AÇÃO"), 4, 2, false);
    for (int i = 0; i < PalavrasCurtas().size(); ++i)
        Colocar(m, 3 + i, PalavrasCurtas().at(i), i % 2 == 0 ? 3 : 13, 8 + i / 2, true);
    m.Resolvidas.Preencher(false);
    m.RuvuzezeRestantes = NumRuvuzeze;
}

// The module as a fresh game with the default options leaves it.
inline ZadoriraModulo ModuloTeste() {
    ZadoriraModulo m;
    PreencherCruzada(m);
    m.TamanhoCelula = 16;
    m.Dificuldade = 2;
    m.JogoIniciado = true;
    m.TentarNovamente = true;
    m.DestacarPalavra = true;
    m.PreenchimentoInteligente = true;
    return m;
}

}  // namespace zadorira::teste
