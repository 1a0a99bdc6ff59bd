// The crossword's module data: grid bounds, word geometry and the text rules of the 8-bit Western code page.
#include "crossword/ZadoriraModulo.h"

namespace zadorira {

namespace {

// Characters of codes 128..159; the five unassigned codes keep their control characters so they round-trip.
constexpr char16_t kFaixa80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t MaiusculaDe(char16_t c) {
    if (c >= u'a' && c <= u'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    switch (c) {
    case 0xFF: return 0x0178;
    case 0x0161: return 0x0160;
    case 0x0153: return 0x0152;
    case 0x017E: return 0x017D;
    default: return c;
    }
}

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

QString Maiusculas(const QString& texto) {
    QString resultado = texto;
    for (QChar& c : resultado) c = QChar(MaiusculaDe(c.unicode()));
    return resultado;
}

QString Aparar(const QString& texto) {
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto[inicio] == u' ') ++inicio;
    while (fim > inicio && texto[fim - 1] == u' ') --fim;
    return texto.mid(inicio, fim - inicio);
}

QString SemAcentos(const QString& texto) {
    QString resultado = texto;
    for (QChar& c : resultado) c = QChar(SemAcentoDe(c.unicode()));
    return resultado;
}

std::uint8_t CodigoLetra(QChar letra) {
    const char16_t c = letra.unicode();
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<std::uint8_t>(c);
    for (int i = 0; i < 32; ++i)
        if (kFaixa80[i] == c) return static_cast<std::uint8_t>(0x80 + i);
    return '?';
}

QChar LetraDoCodigo(std::uint8_t codigo) {
    if (codigo >= 0x80 && codigo < 0xA0) return QChar(kFaixa80[codigo - 0x80]);
    return QChar(static_cast<char16_t>(codigo));
}

}  // namespace zadorira
