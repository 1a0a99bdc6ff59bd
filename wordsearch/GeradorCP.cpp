// The generator: slot scans per direction, placing with crossings and marks, restarts, ordering and filling.
#include "wordsearch/GeradorCP.h"

#include <QByteArray>

#include <algorithm>
#include <numeric>
#include <vector>

#include "controls/Palavras.h"
#include "platform/Cp1252.h"
#include "platform/Runtime.h"
#include "platform/Services.h"

namespace ruvuzeze {

namespace {

bool DentroDaGrade(int c, int r) { return c >= 1 && c <= ColunasGrande && r >= 1 && r <= LinhasGrande; }

// The start cells of a direction in its scan order; visitar returns false to stop the scan.
template <class Visitar>
void PercorrerInicios(int direcao, int tamanho, plat::Random& aleatorio, Visitar&& visitar) {
    const PassoCP p = PassoDaDirecao(direcao);
    const int d = tamanho - 1;
    auto cabe = [&](int c, int r) { return DentroDaGrade(c, r) && DentroDaGrade(c + d * p.Coluna, r + d * p.Linha); };
    // A diagonal is walked from where it begins until the word would leave the grid.
    auto diagonal = [&](int c, int r) {
        for (; cabe(c, r); c += p.Coluna, r += p.Linha)
            if (!visitar(c, r)) return false;
        return true;
    };
    const int L = tamanho;
    switch (direcao) {
    case 1:
        for (int r = SorteioUniforme(aleatorio, LinhasGrande); r <= LinhasGrande; ++r)
            for (int c = 1; c <= 23 - L; ++c)
                if (!visitar(c, r)) return;
        return;
    case 2:
        for (int c = SorteioUniforme(aleatorio, ColunasGrande); c <= ColunasGrande; ++c)
            for (int r = 1; r <= 26 - L; ++r)
                if (!visitar(c, r)) return;
        return;
    case 7:
        for (int c = SorteioUniforme(aleatorio, ColunasGrande); c >= 1; --c)
            for (int r = LinhasGrande; r >= L; --r)
                if (!visitar(c, r)) return;
        return;
    case 8:
        for (int r = SorteioUniforme(aleatorio, LinhasGrande); r >= 1; --r)
            for (int c = ColunasGrande; c >= L; --c)
                if (!visitar(c, r)) return;
        return;
    case 3:
        for (int r = 26 - L; r >= 1; --r)
            if (!diagonal(1, r)) return;
        for (int c = 2; c <= 23 - L; ++c)
            if (!diagonal(c, 1)) return;
        return;
    case 4:
        for (int c = 23 - L; c >= 1; --c)
            if (!diagonal(c, LinhasGrande)) return;
        for (int r = 24; r >= L; --r)
            if (!diagonal(1, r)) return;
        return;
    case 5:
        for (int r = L; r <= LinhasGrande; ++r)
            if (!diagonal(ColunasGrande, r)) return;
        for (int c = 21; c >= L; --c)
            if (!diagonal(c, LinhasGrande)) return;
        return;
    case 6:
        for (int c = L; c <= ColunasGrande; ++c)
            if (!diagonal(c, 1)) return;
        for (int r = 2; r <= 26 - L; ++r)
            if (!diagonal(ColunasGrande, r)) return;
        return;
    default:
        return;
    }
}

// Whether the word may start at (c, r): every letter on an empty cell or on the same letter, never on a mark,
// at least one shared letter when crossing is required, and inside 18 x 20 on the small grid.
bool SlotServe(const GradeLetras& grade, const QByteArray& letras, int c, int r, const PassoCP& p, bool cruzar,
               bool gradeGrande) {
    bool vazio = true;
    for (qsizetype k = 0; k < letras.size(); ++k) {
        const std::uint8_t celula = grade(c + int(k) * p.Coluna, r + int(k) * p.Linha);
        if (celula == 0) continue;
        vazio = false;
        if (celula == MarcaBloqueio || celula != static_cast<std::uint8_t>(letras[k])) return false;
    }
    if (cruzar && vazio) return false;
    if (gradeGrande) return true;
    const int d = int(letras.size()) - 1;
    const int cf = c + d * p.Coluna, rf = r + d * p.Linha;
    return std::max(c, cf) <= ColunasPequena && std::max(r, rf) <= LinhasPequena;
}

void Escrever(GradeLetras& grade, PalavraCP& registro, const QString& texto, const QByteArray& letras, int c, int r,
              int direcao) {
    const PassoCP p = PassoDaDirecao(direcao);
    const int d = int(letras.size()) - 1;
    registro.Palavra = texto;
    registro.Tamanho = static_cast<std::uint8_t>(letras.size());
    registro.Direcao = static_cast<std::uint8_t>(direcao);
    registro.ColunaInicial = static_cast<std::uint8_t>(c);
    registro.LinhaInicial = static_cast<std::uint8_t>(r);
    registro.ColunaFinal = static_cast<std::uint8_t>(c + d * p.Coluna);
    registro.LinhaFinal = static_cast<std::uint8_t>(r + d * p.Linha);
    for (int k = 0; k <= d; ++k) grade(c + k * p.Coluna, r + k * p.Linha) = static_cast<std::uint8_t>(letras[k]);
    // The grid's border takes the marks of words that touch the edge.
    auto marcar = [&](int mc, int mr) {
        if (grade(mc, mr) == 0) grade(mc, mr) = MarcaBloqueio;
    };
    marcar(c - p.Coluna, r - p.Linha);
    marcar(c + (d + 1) * p.Coluna, r + (d + 1) * p.Linha);
}

struct Candidato {
    int coluna, linha;
};

}  // namespace

int SorteioUniforme(plat::Random& aleatorio, int n) {
    const double f = aleatorio.Rnd();
    return static_cast<int>(static_cast<long long>(plat::RoundHalfEven(f * 10.0 * n)) % n) + 1;
}

int SorteioArredondado(plat::Random& aleatorio, int n) {
    for (;;) {
        const double f = aleatorio.Rnd();
        const int k = static_cast<int>(plat::RoundHalfEven(f * n + 1));
        if (k >= 1 && k <= n) return k;
    }
}

ResultadoGeradorCP ColocarRuvuzeze(const OpcoesGeradorCP& opcoes, plat::Random& aleatorio, const plat::Clock& relogio,
                                   AcompanhamentoCP& acompanhamento) {
    ResultadoGeradorCP resultado;
    const int direcoes = DirecoesDoNivel(std::clamp(opcoes.Dificuldade, 1, 3));
    // The report clock runs across restarts, so that a cancel is seen however fast the restarts come.
    std::int64_t proximoRelatorio = relogio.MonotonicMs() + IntervaloRelatorioMs;
    std::vector<Candidato> candidatos;
    candidatos.reserve(MaximoCandidatos);

    for (;;) {
        const QStringList pool = acompanhamento.LerPalavras();
        const int tamanhoPool = static_cast<int>(pool.size());
        if (tamanhoPool < NumPalavras) {
            resultado.fim = FimGeradorCP::PoucasPalavras;
            resultado.puzzle = {};
            return resultado;
        }
        PuzzleCP& puzzle = resultado.puzzle;
        puzzle = {};
        std::array<int, NumPalavras + 1> escolhidos{};
        bool recomecar = false;

        for (int i = 1; i <= NumPalavras && !recomecar; ++i) {
            PalavraCP& registro = puzzle.RuvuzezeCP(i);
            for (int tentativa = 1;; ++tentativa) {
                if (tentativa > MaximoTentativas) {
                    recomecar = true;
                    break;
                }
                int numero = 0;
                do {
                    numero = SorteioUniforme(aleatorio, tamanhoPool);
                } while (std::find(escolhidos.begin() + 1, escolhidos.begin() + i, numero) != escolhidos.begin() + i);
                escolhidos[static_cast<std::size_t>(i)] = numero;
                const QString texto = plat::UCase(plat::Trim(pool[numero - 1]));
                const QByteArray letras = plat::ToCp1252(texto);
                registro.Tamanho = 0;

                const std::int64_t agora = relogio.MonotonicMs();
                if (agora > proximoRelatorio) {
                    proximoRelatorio = agora + IntervaloRelatorioMs;
                    acompanhamento.Progresso(i * 333 / 100);
                    if (acompanhamento.Mensagens()) {
                        resultado.fim = FimGeradorCP::Cancelado;
                        resultado.puzzle = {};
                        return resultado;
                    }
                }

                int direcao = SorteioUniforme(aleatorio, direcoes);
                bool cruzar = false;
                if (opcoes.DirecaoForcada >= 1 && opcoes.DirecaoForcada <= 8)
                    direcao = opcoes.DirecaoForcada;
                else
                    cruzar = plat::CLng(relogio.Timer()) % 4 != 0;
                if (i == 1) cruzar = false;
                if (letras.isEmpty()) continue;

                const PassoCP p = PassoDaDirecao(direcao);
                candidatos.clear();
                PercorrerInicios(direcao, int(letras.size()), aleatorio, [&](int c, int r) {
                    if (SlotServe(puzzle.GradeCP, letras, c, r, p, cruzar, opcoes.GradeGrande)) candidatos.push_back({c, r});
                    return candidatos.size() < MaximoCandidatos;
                });
                if (candidatos.empty()) continue;
                const Candidato& escolhido =
                    candidatos[static_cast<std::size_t>(SorteioArredondado(aleatorio, int(candidatos.size())) - 1)];
                Escrever(puzzle.GradeCP, registro, texto, letras, escolhido.coluna, escolhido.linha, direcao);
                break;
            }
        }
        if (!recomecar) {
            resultado.fim = FimGeradorCP::Pronto;
            return resultado;
        }
        ++resultado.recomecos;
        acompanhamento.Recomecar();
    }
}

void ReorganizarRuvuzeze(Lista<PalavraCP, NumPalavras>& palavras) {
    const Lista<PalavraCP, NumPalavras> copia = palavras;
    std::array<int, NumPalavras> ordem{};
    std::iota(ordem.begin(), ordem.end(), 1);
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](int a, int b) { return ctl::CompararPortugues(copia(a).Palavra, copia(b).Palavra) < 0; });
    for (int n = 1; n <= NumPalavras; ++n) {
        const bool achou = palavras(n).Achou;
        palavras(n) = copia(ordem[static_cast<std::size_t>(n - 1)]);
        palavras(n).Achou = achou;
    }
}

void PreencherGrade(GradeLetras& grade, plat::Random& aleatorio) {
    // Each group's first code less one, and its size; groups 1..20 are all A..Z.
    struct Grupo {
        int base, tamanho;
    };
    static constexpr std::array<Grupo, 6> acentuados = {{{191, 5}, {199, 4}, {203, 4}, {209, 5}, {216, 4}, {198, 1}}};
    for (int c = 1; c <= ColunasGrande; ++c)
        for (int r = 1; r <= LinhasGrande; ++r) {
            if (grade(c, r) >= 65) continue;
            const int g = SorteioArredondado(aleatorio, 26);
            int codigo = 0;
            if (g <= 20) {
                codigo = 64 + SorteioArredondado(aleatorio, 26);
            } else {
                const Grupo& grupo = acentuados[static_cast<std::size_t>(g - 21)];
                codigo = grupo.base + (grupo.tamanho > 1 ? SorteioArredondado(aleatorio, grupo.tamanho) : 1);
            }
            grade(c, r) = static_cast<std::uint8_t>(codigo);
        }
}

ResultadoGeradorCP GerarCP(const OpcoesGeradorCP& opcoes, plat::Random& aleatorio, const plat::Clock& relogio,
                           AcompanhamentoCP& acompanhamento) {
    ResultadoGeradorCP resultado = ColocarRuvuzeze(opcoes, aleatorio, relogio, acompanhamento);
    if (resultado.fim != FimGeradorCP::Pronto) return resultado;
    ReorganizarRuvuzeze(resultado.puzzle.RuvuzezeCP);
    PreencherGrade(resultado.puzzle.GradeCP, aleatorio);
    return resultado;
}

}  // namespace ruvuzeze
