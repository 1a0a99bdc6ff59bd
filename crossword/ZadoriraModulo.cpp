// The crossword's module data: grid bounds, word geometry and the plain form of its words.
#include "crossword/ZadoriraModulo.h"

#include "platform/Cp1252.h"

namespace zadorira {

namespace {

char16_t SemAcentoDe(char16_t c) {
    if (c >= 0xC0 && c <= 0xC5) return u'A';
    if (c == 0xC7) return u'C';
    if (c >= 0xC8 && c <= 0xCB) return u'E';
    if (c >= 0xCC && c <= 0xCF) return u'I';
    if (c >= 0xD2 && c <= 0xD6) return u'O';
    if (c >= 0xD9 && c <= 0xDC) return u'U';
    return c;
}

}  // namespace

Grade::Grade(int colunaMin, int colunaMax, int linhaMin, int linhaMax)
    : colunaMin_(colunaMin), colunaMax_(colunaMax), linhaMin_(linhaMin), linhaMax_(linhaMax) {
    if (colunaMax < colunaMin || linhaMax < linhaMin) throw std::invalid_argument("empty grid bounds");
    celulas_.assign(static_cast<std::size_t>(colunaMax - colunaMin + 1) * static_cast<std::size_t>(linhaMax - linhaMin + 1), 0);
}

Celula CelulaIdentificador(const PalavraColocada& palavra) {
    return palavra.Horizontal ? Celula{palavra.Coluna - 1, palavra.Linha} : Celula{palavra.Coluna, palavra.Linha - 1};
}

Celula CelulaFinal(const PalavraColocada& palavra) { return CelulaLetra(palavra, palavra.Tamanho + 1); }

Celula CelulaLetra(const PalavraColocada& palavra, int i) {
    return palavra.Horizontal ? Celula{palavra.Coluna + i - 1, palavra.Linha} : Celula{palavra.Coluna, palavra.Linha + i - 1};
}

QString SemAcentos(const QString& texto) {
    QString resultado = texto;
    for (QChar& c : resultado) c = QChar(SemAcentoDe(c.unicode()));
    return resultado;
}

std::uint8_t CodigoLetra(QChar letra) { return plat::UnicodeToCp1252(letra.unicode()).value_or('?'); }

}  // namespace zadorira
