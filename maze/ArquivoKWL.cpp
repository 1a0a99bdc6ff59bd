// The maze file: writing its values, and reading them back into a checked temporary.
#include "maze/ArquivoKWL.h"

#include <QLocale>

#include <exception>
#include <numeric>
#include <vector>

#include "platform/ArquivoPequeno.h"

namespace ravazuziv {

namespace {

// Value numbers of the layout.
constexpr int ElementoCelula(int x, int y) { return 10 + LinhasGrade * x + y; }
constexpr int ElementoDupla = 935;
constexpr int ElementoMaximoX = 936;
constexpr int ElementoMaximoY = 937;
constexpr int ElementoDificuldade = 938;
constexpr int ElementoLadoCelula = 939;
constexpr int ElementoSepararTela = 940;
constexpr int ElementoComTempo = 941;
constexpr int ElementoTorneira = 942;  // then player 2's
constexpr int ElementoRalo = 944;
constexpr int ElementoCaminho = 946;
// No file the layout accepts is longer: values 1 to 9 and both walks at the longest text, the rest at their widest.
constexpr qint64 TextosKWL = 11;
constexpr qint64 MaiorArquivoKWL = TextosKWL * (2 + 2 + 0xFFFF) + (ElementosKWL - TextosKWL) * (2 + 4);

// The type code the layout gives value i; nullopt where any type is taken (values 2 to 9, never read).
std::optional<plat::VarType> TipoEsperado(int i) {
    if (i == 1 || i >= ElementoCaminho) return plat::vbString;
    if (i <= 9) return std::nullopt;
    if (i < ElementoDupla) return plat::vbByte;
    if (i == ElementoDupla || i == ElementoSepararTela || i == ElementoComTempo) return plat::vbBoolean;
    if (i < ElementoSepararTela) return plat::vbByte;
    return plat::vbInteger;
}

constexpr int DX[4] = {0, 1, 0, -1};
constexpr int DY[4] = {-1, 0, 1, 0};
constexpr std::uint8_t Bit[4] = {Norte, Leste, Sul, Oeste};
constexpr std::uint8_t Oposto[4] = {Sul, Oeste, Norte, Leste};

bool Dentro(const RavazuzivKWL& r, int x, int y) { return x >= 0 && x <= r.MaximoX && y >= 0 && y <= r.MaximoY; }
std::uint8_t G(const RavazuzivKWL& r, int x, int y) { return r.GradeRavazuziv[size_t(x)][size_t(y)]; }

// Every cell carved, each opening matched by its neighbour's and none through the outer wall, and the passages a
// forest: the movement and the shadow rely on exactly one route between two joined cells.
bool GradeConsistente(const RavazuzivKWL& r) {
    const int h = r.MaximoY + 1;
    std::vector<int> pai(size_t((r.MaximoX + 1) * h));
    std::iota(pai.begin(), pai.end(), 0);
    const auto raiz = [&](int c) {
        while (pai[size_t(c)] != c) c = pai[size_t(c)] = pai[size_t(pai[size_t(c)])];
        return c;
    };
    for (int x = 0; x <= r.MaximoX; ++x) {
        for (int y = 0; y <= r.MaximoY; ++y) {
            const std::uint8_t celula = G(r, x, y);
            if (celula < 1 || celula > 15) return false;
            for (int d = 0; d < 4; ++d) {
                if (!(celula & Bit[d])) continue;
                const int nx = x + DX[d], ny = y + DY[d];
                if (!Dentro(r, nx, ny) || !(G(r, nx, ny) & Oposto[d])) return false;
                // Each passage once, from its west or north end.
                if (Bit[d] != Leste && Bit[d] != Sul) continue;
                const int a = raiz(x * h + y), b = raiz(nx * h + ny);
                if (a == b) return false;
                pai[size_t(a)] = b;
            }
        }
    }
    return true;
}

bool Digito(QChar c) { return c >= u'0' && c <= u'9'; }

// Empty, or entries "xxyy|" inside the maze from the tap on row 0 to the drain on the last row, each cell once
// and each joined to the next by an open side.
bool CaminhoConsistente(const RavazuzivKWL& r, int p) {
    const QString& c = r.CaminhoSolucao[size_t(p)];
    if (c.isEmpty()) return true;
    if (c.size() % 5 != 0) return false;
    std::vector<bool> visto(size_t((r.MaximoX + 1) * (r.MaximoY + 1)), false);
    int px = -1, py = -1;
    for (qsizetype i = 0; i < c.size(); i += 5) {
        if (!Digito(c[i]) || !Digito(c[i + 1]) || !Digito(c[i + 2]) || !Digito(c[i + 3]) || c[i + 4] != u'|')
            return false;
        const int x = (c[i].unicode() - u'0') * 10 + (c[i + 1].unicode() - u'0');
        const int y = (c[i + 2].unicode() - u'0') * 10 + (c[i + 3].unicode() - u'0');
        if (!Dentro(r, x, y)) return false;
        const size_t k = size_t(x * (r.MaximoY + 1) + y);
        if (visto[k]) return false;
        visto[k] = true;
        if (i == 0) {
            if (x != r.ColunaTorneira[size_t(p)] || y != 0) return false;
        } else {
            int d = 0;
            while (d < 4 && (px + DX[d] != x || py + DY[d] != y)) ++d;
            if (d == 4 || !(G(r, px, py) & Bit[d])) return false;
        }
        px = x;
        py = y;
    }
    return px == r.ColunaRalo[size_t(p)] && py == r.MaximoY;
}

RavazuzivKWL LerValores(const plat::JogoSalvo& e) {
    RavazuzivKWL r;
    for (int x = 0; x < ColunasGrade; ++x)
        for (int y = 0; y < LinhasGrade; ++y) r.GradeRavazuziv[size_t(x)][size_t(y)] = e(ElementoCelula(x, y)).ToByte();
    r.Dupla = e(ElementoDupla).ToBoolean();
    r.MaximoX = e(ElementoMaximoX).ToByte();
    r.MaximoY = e(ElementoMaximoY).ToByte();
    r.Dificuldade = e(ElementoDificuldade).ToByte();
    r.LadoCelula = e(ElementoLadoCelula).ToByte();
    r.SepararTela = e(ElementoSepararTela).ToBoolean();
    r.ComTempo = e(ElementoComTempo).ToBoolean();
    for (size_t p = 0; p < 2; ++p) {
        r.ColunaTorneira[p] = e(ElementoTorneira + int(p)).ToInteger();
        r.ColunaRalo[p] = e(ElementoRalo + int(p)).ToInteger();
        r.CaminhoSolucao[p] = e(ElementoCaminho + int(p)).ToText();
    }
    return r;
}

}  // namespace

RavazuzivKWL RavazuzivAtual(const ModRavazuziv& m) {
    RavazuzivKWL r;
    r.GradeRavazuziv = m.GradeRavazuziv;
    r.Dupla = m.Dupla;
    r.MaximoX = m.MaximoX;
    r.MaximoY = m.MaximoY;
    r.Dificuldade = m.Dificuldade;
    r.LadoCelula = m.LadoCelula;
    r.SepararTela = m.SepararTela;
    r.ComTempo = m.ComTempo;
    r.ColunaTorneira = m.ColunaTorneira;
    r.ColunaRalo = m.ColunaRalo;
    r.CaminhoSolucao = m.CaminhoSolucao;
    return r;
}

void InstalarRavazuziv(ModRavazuziv& m, const RavazuzivKWL& r) {
    m.GradeRavazuziv = r.GradeRavazuziv;
    m.Dupla = r.Dupla;
    m.MaximoX = r.MaximoX;
    m.MaximoY = r.MaximoY;
    m.Dificuldade = r.Dificuldade;
    m.LadoCelula = r.LadoCelula;
    m.SepararTela = r.SepararTela;
    m.ComTempo = r.ComTempo;
    m.ColunaTorneira = r.ColunaTorneira;
    m.ColunaRalo = r.ColunaRalo;
    m.CaminhoSolucao = r.CaminhoSolucao;
}

QString CabecalhoKWL(const QString& pasta, const QDateTime& quando) {
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return AssinaturaKWL + u'|' + pasta + u'|' + brasil.toString(quando.date(), QLocale::LongFormat) + u'|' +
           quando.time().toString(QStringLiteral("hh:mm:ss")) + u'|';
}

plat::JogoSalvo MontarKWL(const RavazuzivKWL& r, const QString& pasta, const QDateTime& quando) {
    using plat::Variant;
    plat::JogoSalvo e(ElementosKWL);
    e(1) = Variant::Text(CabecalhoKWL(pasta, quando));
    for (int x = 0; x < ColunasGrade; ++x)
        for (int y = 0; y < LinhasGrade; ++y) e(ElementoCelula(x, y)) = Variant::Byte(r.GradeRavazuziv[size_t(x)][size_t(y)]);
    e(ElementoDupla) = Variant::Boolean(r.Dupla);
    e(ElementoMaximoX) = Variant::Byte(std::uint8_t(r.MaximoX));
    e(ElementoMaximoY) = Variant::Byte(std::uint8_t(r.MaximoY));
    e(ElementoDificuldade) = Variant::Byte(r.Dificuldade);
    e(ElementoLadoCelula) = Variant::Byte(std::uint8_t(r.LadoCelula));
    e(ElementoSepararTela) = Variant::Boolean(r.SepararTela);
    e(ElementoComTempo) = Variant::Boolean(r.ComTempo);
    for (size_t p = 0; p < 2; ++p) {
        e(ElementoTorneira + int(p)) = Variant::Integer(std::int16_t(r.ColunaTorneira[p]));
        e(ElementoRalo + int(p)) = Variant::Integer(std::int16_t(r.ColunaRalo[p]));
        e(ElementoCaminho + int(p)) = Variant::Text(r.CaminhoSolucao[p]);
    }
    return e;
}

bool RavazuzivConsistente(const RavazuzivKWL& r) {
    if (r.Dificuldade < 1 || r.Dificuldade > 3) return false;
    const Tamanho t = TamanhoDaDificuldade(r.Dificuldade);
    if (r.MaximoX != t.MaximoX || r.MaximoY != t.MaximoY || r.LadoCelula != t.LadoCelula) return false;
    if (!GradeConsistente(r)) return false;
    // Player 2's tap and drain of a one-player maze are kept as stored, never used.
    for (int p = 0; p < (r.Dupla ? 2 : 1); ++p)
        if (!Dentro(r, r.ColunaTorneira[size_t(p)], 0) || !Dentro(r, r.ColunaRalo[size_t(p)], 0)) return false;
    return CaminhoConsistente(r, 0) && CaminhoConsistente(r, 1);
}

std::optional<RavazuzivKWL> DecodificarKWL(QByteArrayView bytes) {
    if (plat::ReadSignature(bytes, LarguraAssinaturaKWL) != AssinaturaKWL) return std::nullopt;
    try {
        const plat::JogoSalvo e = plat::JogoSalvo::Decode(bytes, ElementosKWL);
        for (int i = 1; i <= ElementosKWL; ++i) {
            const std::optional<plat::VarType> tipo = TipoEsperado(i);
            if (tipo && e(i).Type() != *tipo) return std::nullopt;
        }
        RavazuzivKWL r = LerValores(e);
        if (!RavazuzivConsistente(r)) return std::nullopt;
        return r;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<RavazuzivKWL> LerArquivoKWL(const QString& caminho) {
    // Only what the values can span is read, so a huge file named ".kwl" costs no more memory than a real one.
    const plat::ArquivoLido lido = plat::LerInicioDeArquivo(caminho, MaiorArquivoKWL);
    if (!lido.Ok()) return std::nullopt;
    return DecodificarKWL(lido.bytes);
}

}  // namespace ravazuziv
