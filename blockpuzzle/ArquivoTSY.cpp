// The block puzzle's saved game: writing its elements, and reading them back into a checked temporary.
#include "blockpuzzle/ArquivoTSY.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

#include "blockpuzzle/Jogada.h"
#include "blockpuzzle/Pecas.h"
#include "controls/SalvarJogo.h"
#include "platform/ArquivoPequeno.h"
#include "platform/Runtime.h"

namespace tessalyne {

namespace {

size_t I(int v) { return static_cast<size_t>(v); }

// Element numbers of the layout: c the column, r the row, k a class or kind, t a locked piece.
constexpr int ElementoMontagem(int c, int r) { return 10 + 16 * (c - 1) + 2 * (r - 1); }
constexpr int ElementoSolucao(int c, int r) { return 122 + 8 * (c - 1) + (r - 1); }
constexpr int ElementoClasse(int k) { return 178 + 2 * (k - 1); }
constexpr int ElementoTipo(int k) { return 184 + 2 * k; }
constexpr int ElementoTravada(int t) { return 202 + 2 * (t - 1); }
constexpr int ElementoDecorridos = 220;
constexpr int ElementoNivel = 221;
constexpr int ElementoTravarPecas = 222;
constexpr int ElementoRotacaoLivre = 223;
constexpr int ElementoExibirSimbolos = 224;
constexpr int ElementoOrdem = 225;
constexpr int ElementoSimbolos(int c, int r) { return 228 + 8 * (c - 1) + (r - 1); }
// No accepted file is longer: elements 1 to 9 as texts at their longest, every other at its widest.
constexpr qint64 MaiorArquivoTSY = 9 * (2 + 2 + 0xFFFF) + (ElementosTSY - 9) * (2 + 4);

// The type code of element i; 2 to 9 are never read and may hold anything.
std::optional<plat::VarType> TipoEsperado(int i) {
    if (i == 1) return plat::vbString;
    if (i <= 9) return std::nullopt;
    if (i < ElementoTravada(1)) return plat::vbByte;
    if (i < ElementoDecorridos) return plat::vbInteger;
    if (i == ElementoDecorridos) return plat::vbSingle;
    if (i >= ElementoTravarPecas && i <= ElementoExibirSimbolos) return plat::vbBoolean;
    return plat::vbByte;
}

bool NoTabuleiro(int c, int r) { return c >= 1 && c <= Colunas && r >= 1 && r <= Linhas; }

// The kind and origin of the piece whose anchor holds code in cell (c, r).
void PecaDaAncora(int codigo, int c, int r, int& tipo, int& origem) {
    tipo = codigo - 1;
    origem = codigo == 6 ? c - 1 : c;
}

// The pieces on the board are exactly what drawing them from the cells the board's redraw starts from gives:
// each wholly on the board, with its part numbers, none over another.
bool MontagemCoerente(const JogoTSY& j) {
    Grade montagem{}, partes{};
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) {
            const int codigo = j.Montagem[I(c)][I(r)];
            const int parte = j.GradePartes[I(c)][I(r)];
            if (codigo > 7) return false;
            int tipo = -1, origem = c;
            if (codigo == 1) tipo = 0;
            else if (codigo == 6 && parte == 2 && c > 1) PecaDaAncora(codigo, c, r, tipo, origem);
            else if (codigo >= 2 && codigo != 6 && parte == 1) PecaDaAncora(codigo, c, r, tipo, origem);
            if (tipo < 0) continue;
            for (const CelulaPeca& p : CelulasDaPeca(tipo, origem, r)) {
                if (!NoTabuleiro(p.c, p.r) || montagem[I(p.c)][I(p.r)] != 0) return false;
                montagem[I(p.c)][I(p.r)] = static_cast<std::uint8_t>(codigo);
                partes[I(p.c)][I(p.r)] = static_cast<std::uint8_t>(p.parte);
            }
        }
    return montagem == j.Montagem && partes == j.GradePartes;
}

// A finished or given-up game is shown as its grids say and only offers the restart, which empties them; its
// grids need only hold codes and part numbers (giving up may leave a stray piece of the player's among them).
bool MontagemEncerrada(const JogoTSY& j) {
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r)
            if (j.Montagem[I(c)][I(r)] > 7 || j.GradePartes[I(c)][I(r)] > 4) return false;
    return true;
}

// The solution is empty or a complete tiling: each anchor's piece on the board, its other cells marked, no overlap.
bool SolucaoCoerente(const Grade& s) {
    bool vazia = true;
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) vazia = vazia && s[I(c)][I(r)] == 0;
    if (vazia) return true;
    Grade refeita{};
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) {
            const int codigo = s[I(c)][I(r)];
            if (codigo == CodigoOutraCelula) continue;
            if (codigo < 1 || codigo > 7) return false;
            int tipo = 0, origem = c;
            PecaDaAncora(codigo, c, r, tipo, origem);
            for (const CelulaPeca& p : CelulasDaPeca(tipo, origem, r)) {
                if (!NoTabuleiro(p.c, p.r) || refeita[I(p.c)][I(p.r)] != 0) return false;
                const bool ancora = p.c == c && p.r == r;
                refeita[I(p.c)][I(p.r)] = ancora ? static_cast<std::uint8_t>(codigo) : CodigoOutraCelula;
            }
        }
    return refeita == s;
}

// Under every piece of the solution the symbols its kind shows (a domino either way round), so that every piece
// can be placed; all zero in a puzzle without symbols or without a solution.
bool SimbolosCoerentes(const JogoTSY& j) {
    bool vazia = true;
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) vazia = vazia && j.Solucao[I(c)][I(r)] == 0;
    if (!j.ExibirSimbolosJogo || vazia) {
        for (int c = 1; c <= Colunas; ++c)
            for (int r = 1; r <= Linhas; ++r)
                if (j.GradeSimbolos[I(c)][I(r)] != 0) return false;
        return true;
    }
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) {
            const int codigo = j.Solucao[I(c)][I(r)];
            if (codigo == CodigoOutraCelula) continue;
            int tipo = 0, origem = c;
            PecaDaAncora(codigo, c, r, tipo, origem);
            // The 2 x 2 window from the origin, in the order SimbolosExigidos gives: TL, TR, BR, BL.
            const int janela[4][2] = {{origem, r}, {origem + 1, r}, {origem + 1, r + 1}, {origem, r + 1}};
            const auto coincide = [&](bool invertidos) {
                const std::array<int, 4> exigidos = SimbolosExigidos(tipo, invertidos);
                for (size_t i = 0; i < 4; ++i)
                    if (exigidos[i] != 0 && j.GradeSimbolos[I(janela[i][0])][I(janela[i][1])] != exigidos[i]) return false;
                return true;
            };
            if (!coincide(false) && !((tipo == 1 || tipo == 2) && coincide(true))) return false;
        }
    return true;
}

bool Consistente(const JogoTSY& j) {
    if (j.Nivel < 1 || j.Nivel > 3 || !std::isfinite(j.SegundosDecorridos)) return false;
    const bool encerrado = j.ClassesRestantes[1] == 0 && j.ClassesRestantes[2] == 0 && j.ClassesRestantes[3] == 0 &&
                           j.SegundosDecorridos > SegundosAnulados;
    if (!MontagemCoerente(j) && !(encerrado && MontagemEncerrada(j))) return false;
    if (!SolucaoCoerente(j.Solucao)) return false;
    if (!SimbolosCoerentes(j)) return false;
    const auto& o = j.OrdemSimbolos;
    if (o[1] > 3 || o[2] > 3 || o[3] > 3 || o[1] == o[2] || o[1] == o[3] || o[2] == o[3]) return false;
    for (size_t t = 1; t <= 9; ++t) {
        const int c = j.ColunasTravadas[t], r = j.LinhasTravadas[t];
        if (c == 0 && r == 0) continue;
        if (!NoTabuleiro(c, r)) return false;
        const int codigo = j.Solucao[I(c)][I(r)];
        if (codigo < 1 || codigo > 7) return false;
    }
    return true;
}

std::optional<JogoTSY> LerJogo(const plat::JogoSalvo& e) {
    for (int i = 1; i <= ElementosTSY; ++i)
        if (const auto tipo = TipoEsperado(i); tipo && e(i).Type() != *tipo) return std::nullopt;
    JogoTSY j;
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) {
            j.Montagem[I(c)][I(r)] = e(ElementoMontagem(c, r)).ToByte();
            j.GradePartes[I(c)][I(r)] = e(ElementoMontagem(c, r) + 1).ToByte();
            j.Solucao[I(c)][I(r)] = e(ElementoSolucao(c, r)).ToByte();
            j.GradeSimbolos[I(c)][I(r)] = e(ElementoSimbolos(c, r)).ToByte();
        }
    for (int k = 1; k <= 3; ++k) {
        j.ClassesRestantes[I(k)] = e(ElementoClasse(k)).ToByte();
        j.ClassesIniciais[I(k)] = e(ElementoClasse(k) + 1).ToByte();
    }
    for (int k = 0; k <= 8; ++k) {
        j.PecasRestantes[I(k)] = e(ElementoTipo(k)).ToByte();
        j.PecasIniciais[I(k)] = e(ElementoTipo(k) + 1).ToByte();
    }
    for (int t = 1; t <= 9; ++t) {
        j.ColunasTravadas[I(t)] = e(ElementoTravada(t)).ToInteger();
        j.LinhasTravadas[I(t)] = e(ElementoTravada(t) + 1).ToInteger();
    }
    // A clock that ran backwards between saving and the save reads as just started.
    j.SegundosDecorridos = e(ElementoDecorridos).ToSingle();
    if (j.SegundosDecorridos < 0) j.SegundosDecorridos = 0;
    j.Nivel = e(ElementoNivel).ToByte();
    j.TravarPecas = e(ElementoTravarPecas).ToBoolean();
    j.RotacaoLivre = e(ElementoRotacaoLivre).ToBoolean();
    j.ExibirSimbolosJogo = e(ElementoExibirSimbolos).ToBoolean();
    for (int s = 1; s <= 3; ++s) j.OrdemSimbolos[I(s)] = e(ElementoOrdem + s - 1).ToByte();
    if (!Consistente(j)) return std::nullopt;
    return j;
}

LeituraTSY Ler(const QString& assinatura, const std::function<plat::JogoSalvo()>& carregar) {
    LeituraTSY leitura;
    if (assinatura != QLatin1String(AssinaturaTSY)) return leitura;
    leitura.resultado = ResultadoLeituraTSY::Danificado;
    try {
        leitura.jogo = LerJogo(carregar());
    } catch (const std::exception&) {
        return leitura;
    }
    if (leitura.jogo) leitura.resultado = ResultadoLeituraTSY::Carregado;
    return leitura;
}

}  // namespace

JogoTSY JogoAtual(const ModTessalyne& m, double relogio) {
    JogoTSY j;
    j.Montagem = m.Montagem;
    j.GradePartes = m.GradePartes;
    j.Solucao = m.Solucao;
    j.GradeSimbolos = m.GradeSimbolos;
    j.ClassesRestantes = m.ClassesRestantes;
    j.ClassesIniciais = m.ClassesIniciais;
    j.PecasRestantes = m.PecasRestantes;
    j.PecasIniciais = m.PecasIniciais;
    j.ColunasTravadas = m.ColunasTravadas;
    j.LinhasTravadas = m.LinhasTravadas;
    j.SegundosDecorridos = static_cast<float>(relogio - m.TempoInicial);
    j.Nivel = m.Nivel;
    j.TravarPecas = m.TravarPecas;
    j.RotacaoLivre = m.RotacaoLivre;
    j.ExibirSimbolosJogo = m.ExibirSimbolosJogo;
    j.OrdemSimbolos = m.OrdemSimbolos;
    return j;
}

void InstalarJogo(ModTessalyne& m, const JogoTSY& j, double relogio) {
    m.Montagem = j.Montagem;
    m.GradePartes = j.GradePartes;
    m.Solucao = j.Solucao;
    m.GradeSimbolos = j.GradeSimbolos;
    m.ClassesRestantes = j.ClassesRestantes;
    m.ClassesIniciais = j.ClassesIniciais;
    m.PecasRestantes = j.PecasRestantes;
    m.PecasIniciais = j.PecasIniciais;
    m.ColunasTravadas = j.ColunasTravadas;
    m.LinhasTravadas = j.LinhasTravadas;
    m.TempoInicial = relogio - static_cast<double>(j.SegundosDecorridos);
    m.Nivel = j.Nivel;
    m.TravarPecas = j.TravarPecas;
    m.RotacaoLivre = j.RotacaoLivre;
    m.ExibirSimbolosJogo = j.ExibirSimbolosJogo;
    m.OrdemSimbolos = j.OrdemSimbolos;
    // The margins are never stored and always hold 0.
    for (auto& coluna : m.Montagem) coluna[Linhas + 1] = 0;
    m.Montagem[Colunas + 1] = {};
    for (auto& coluna : m.GradeSimbolos) coluna[Linhas + 1] = 0;
    m.GradeSimbolos[Colunas + 1] = {};
}

void PreencherTSY(plat::JogoSalvo& e, const JogoTSY& j) {
    using plat::Variant;
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) {
            e(ElementoMontagem(c, r)) = Variant::Byte(j.Montagem[I(c)][I(r)]);
            e(ElementoMontagem(c, r) + 1) = Variant::Byte(j.GradePartes[I(c)][I(r)]);
            e(ElementoSolucao(c, r)) = Variant::Byte(j.Solucao[I(c)][I(r)]);
            e(ElementoSimbolos(c, r)) = Variant::Byte(j.GradeSimbolos[I(c)][I(r)]);
        }
    for (int k = 1; k <= 3; ++k) {
        e(ElementoClasse(k)) = Variant::Byte(j.ClassesRestantes[I(k)]);
        e(ElementoClasse(k) + 1) = Variant::Byte(j.ClassesIniciais[I(k)]);
    }
    for (int k = 0; k <= 8; ++k) {
        e(ElementoTipo(k)) = Variant::Byte(j.PecasRestantes[I(k)]);
        e(ElementoTipo(k) + 1) = Variant::Byte(j.PecasIniciais[I(k)]);
    }
    for (int t = 1; t <= 9; ++t) {
        e(ElementoTravada(t)) = Variant::Integer(j.ColunasTravadas[I(t)]);
        e(ElementoTravada(t) + 1) = Variant::Integer(j.LinhasTravadas[I(t)]);
    }
    e(ElementoDecorridos) = Variant::Single(j.SegundosDecorridos);
    e(ElementoNivel) = Variant::Byte(j.Nivel);
    e(ElementoTravarPecas) = Variant::Boolean(j.TravarPecas);
    e(ElementoRotacaoLivre) = Variant::Boolean(j.RotacaoLivre);
    e(ElementoExibirSimbolos) = Variant::Boolean(j.ExibirSimbolosJogo);
    for (int s = 1; s <= 3; ++s) e(ElementoOrdem + s - 1) = Variant::Byte(j.OrdemSimbolos[I(s)]);
}

plat::JogoSalvo MontarTSY(const JogoTSY& jogo, const QString& arquivoAtual, const QDateTime& quando) {
    return ctl::MontarJogoSalvo(QString::fromLatin1(AssinaturaTSY), ElementosTSY, arquivoAtual, quando,
                                [&jogo](plat::JogoSalvo& e) { PreencherTSY(e, jogo); });
}

LeituraTSY DecodificarTSY(QByteArrayView bytes) {
    return Ler(plat::ReadSignature(bytes, LarguraAssinaturaTSY),
               [bytes] { return plat::JogoSalvo::Decode(bytes, ElementosTSY); });
}

LeituraTSY LerArquivoTSY(const QString& caminho) {
    QString assinatura;
    try {
        assinatura = plat::ReadSignatureFromFile(caminho, LarguraAssinaturaTSY);
    } catch (const plat::Error&) {
        return LeituraTSY{ResultadoLeituraTSY::Danificado, std::nullopt};
    }
    return Ler(assinatura, [&caminho] {
        // Only what the array can span is read, so a huge file named ".tsy" costs no more than a real one.
        const plat::ArquivoLido lido = plat::LerInicioDeArquivo(caminho, MaiorArquivoTSY);
        if (!lido.Ok()) throw plat::RuntimeError(plat::errPathFileAccess, lido.erro);
        return plat::JogoSalvo::Decode(lido.bytes, ElementosTSY);
    });
}

}  // namespace tessalyne
