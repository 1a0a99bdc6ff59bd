// The five-dice game's rules: points of a category, the roll's faces, the score table, turns and the end message.
#include "boardgames/fivedice/Regras.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"
#include "platform/Services.h"

namespace general {

namespace {

// A whole number drawn from a fraction times a range, rounded halves to even as the runtime rounds.
int Arredondado(float fracao, int vezes) {
    return static_cast<int>(plat::RoundHalfEven(static_cast<double>(fracao * static_cast<float>(vezes))));
}

}  // namespace

int PontosDaCategoria(int linha, const Faces& dado, bool primeiraJogada) {
    std::array<int, 6> contagem{};
    int soma = 0;
    for (int f : dado) {
        ++contagem[static_cast<size_t>(f)];
        soma += f + 1;
    }
    const int maior = *std::max_element(contagem.begin(), contagem.end());
    auto presentes = [&](int de, int ate) {
        for (int f = de; f <= ate; ++f)
            if (contagem[static_cast<size_t>(f)] == 0) return false;
        return true;
    };
    if (linha >= 0 && linha <= 5) return (linha + 1) * contagem[static_cast<size_t>(linha)];
    switch (linha) {
    case 8: return maior >= 3 ? soma : 0;
    case 9: return maior >= 4 ? soma : 0;
    case 10: {
        const bool tres = std::count(contagem.begin(), contagem.end(), 3) == 1;
        const bool dois = std::count(contagem.begin(), contagem.end(), 2) == 1;
        return tres && dois ? (primeiraJogada ? 30 : 25) : 0;
    }
    case 11: return presentes(0, 3) || presentes(1, 4) || presentes(2, 5) ? 30 : 0;
    case 12: return maior == 1 && (presentes(0, 4) || presentes(1, 5)) ? (primeiraJogada ? 60 : 40) : 0;
    case 13: return soma;
    case 14: return maior == 5 ? (primeiraJogada ? 75 : 50) : 0;
    default: return 0;
    }
}

std::optional<int> LinhaDoClique(int y) {
    if ((y >= 0 && y <= 33) || (y >= 136 && y <= 169) || y > 289 || y < 0) return std::nullopt;
    return y / 17 - 2;
}

int SortearFace(plat::Random& random, int anterior) {
    int face;
    do face = Arredondado(random.Rnd(), 60) % 6;
    while (face == anterior);
    return face;
}

int SortearDeslocamento(plat::Random& random, int faixa) { return Arredondado(random.Rnd(), faixa); }

std::vector<std::vector<PassoDoDado>> SortearPassos(plat::Random& random, int mascara) {
    const int passos = Arredondado(random.Rnd(), 70) % 7 + 5;
    std::array<int, NumeroDeDados> anterior{};
    std::vector<std::vector<PassoDoDado>> roteiro(static_cast<size_t>(passos));
    for (auto& passo : roteiro)
        for (int i = 0; i < NumeroDeDados; ++i) {
            if ((mascara & BitDoDado(i)) == 0) continue;
            const int face = SortearFace(random, anterior[static_cast<size_t>(i)]);
            anterior[static_cast<size_t>(i)] = face;
            const int x = SortearDeslocamento(random, 20);
            const int y = SortearDeslocamento(random, 20);
            passo.push_back({i, face, x, y});
        }
    return roteiro;
}

std::optional<QString> ResultadoAceito(double valor) {
    const double inteiro = plat::Fix(valor);
    if (!(inteiro >= 11111 && inteiro <= 66666)) return std::nullopt;
    const QString digitos = QString::number(static_cast<int>(inteiro));
    for (QChar c : digitos)
        if (c < QLatin1Char('1') || c > QLatin1Char('6')) return std::nullopt;
    return digitos;
}

Faces FacesDoResultado(const QString& digitos) {
    Faces faces{};
    for (int k = 0; k < NumeroDeDados; ++k) faces[static_cast<size_t>(k)] = digitos[k].unicode() - '1';
    return faces;
}

QString MarcaDaEscolha(int linha, int pontos) {
    return QStringLiteral("P%1V%2").arg(linha, 3, 10, QLatin1Char('0')).arg(pontos, 3, 10, QLatin1Char('0'));
}

std::optional<Escolha> LerMarca(const QString& marca) {
    if (marca.size() != 8 || marca[0] != QLatin1Char('P') || marca[4] != QLatin1Char('V')) return std::nullopt;
    bool okLinha = false, okPontos = false;
    const int linha = marca.mid(1, 3).toInt(&okLinha);
    const int pontos = marca.mid(5, 3).toInt(&okPontos);
    if (!okLinha || !okPontos) return std::nullopt;
    return Escolha{linha, pontos};
}

QString ImpressaoNumerica(int n) {
    return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(std::abs(n)) + QLatin1Char(' ');
}

void Partida::Iniciar(const Nomes& nomes) {
    for (int p = 0; p < NumeroDeAssentos; ++p) {
        JogadorConcluiu[static_cast<size_t>(p)] = nomes[static_cast<size_t>(p)].isEmpty();
        for (int linha = 0; linha < NumeroDeLinhas; ++linha)
            Celula(linha, p) = (linha == LinhaSubtotal || linha == LinhaTotal) ? 0 : -1;
    }
}

Totais Partida::AtualizarTotais(int p) {
    Totais t;
    for (int linha = 0; linha <= 5; ++linha)
        if (Preenchida(linha, p)) {
            t.subtotal += Celula(linha, p);
            ++t.preenchidas;
        }
    Celula(LinhaSubtotal, p) = static_cast<std::int16_t>(t.subtotal);
    if (!Preenchida(LinhaBonus, p)) {
        // The bonus comes as soon as the upper rows pass 62, and is lost only when all six are filled.
        if (t.subtotal > 62) t.bonusNovo = PontosDoBonus;
        else if (t.preenchidas == 6) t.bonusNovo = 0;
        if (t.bonusNovo) Celula(LinhaBonus, p) = static_cast<std::int16_t>(*t.bonusNovo);
    }
    t.total = t.subtotal;
    for (int linha = LinhaBonus; linha <= 14; ++linha)
        if (Preenchida(linha, p)) {
            t.total += Celula(linha, p);
            ++t.preenchidas;
        }
    Celula(LinhaTotal, p) = static_cast<std::int16_t>(t.total);
    if (t.preenchidas == 14) JogadorConcluiu[static_cast<size_t>(p)] = true;
    return t;
}

bool Partida::Terminou() const {
    return std::all_of(JogadorConcluiu.begin(), JogadorConcluiu.end(), [](bool b) { return b; });
}

int Partida::ProximoJogador() const {
    int p = JogadorDaVez;
    for (int k = 0; k < NumeroDeAssentos; ++k) {
        p = (p + 1) % NumeroDeAssentos;
        if (!JogadorConcluiu[static_cast<size_t>(p)]) return p;
    }
    return JogadorDaVez;
}

int SortearPrimeiroJogador(plat::Random& random, const Nomes& nomes) {
    if (std::all_of(nomes.begin(), nomes.end(), [](const QString& n) { return n.isEmpty(); })) return 0;
    int p;
    do p = Arredondado(random.Rnd(), 30) % 3;
    while (nomes[static_cast<size_t>(p)].isEmpty());
    return p;
}

MensagemFinal MensagemDoFim(const Partida& partida, const Nomes& nomes) {
    const QString titulo = QStringLiteral("Vovodir 2.0");
    int jogadores = 0, melhor = 0, vencedor = 0;
    for (int p = 0; p < NumeroDeAssentos; ++p) {
        if (nomes[static_cast<size_t>(p)].isEmpty()) continue;
        const int total = partida.Celula(LinhaTotal, p);
        if (jogadores == 0 || total > melhor) melhor = total;
        if (total >= melhor) vencedor = p;
        ++jogadores;
    }
    const QString& nome = nomes[static_cast<size_t>(vencedor)];
    if (jogadores == 1) {
        if (melhor < 250)
            return {QStringLiteral("Você perdeu, ") + nome + QStringLiteral("!\r\rA pontuação mínima é 250."),
                    plat::vbInformation, titulo};
        const QString nivel = melhor >= 350 ? QStringLiteral("Ótimo")
                              : melhor >= 300 ? QStringLiteral("Muito Bom")
                                              : QStringLiteral("Bom");
        return {QStringLiteral("Você venceu, ") + nome + QStringLiteral("!"), plat::vbInformation, nivel};
    }
    int empates = 0;
    for (int p = 0; p < NumeroDeAssentos; ++p)
        if (partida.Celula(LinhaTotal, p) == melhor) ++empates;
    const QString texto = empates < 2 ? QStringLiteral("Você venceu, ") + nome + QStringLiteral("!")
                                      : QStringLiteral("Empatou!") + QString(11, QLatin1Char(' '));
    return {QString::number(melhor) + QStringLiteral(" pontos.\r\r") + texto, plat::vbInformation, titulo};
}

}  // namespace general
