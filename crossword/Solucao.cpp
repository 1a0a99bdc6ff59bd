// Solution, giving up, restarting and the hidden keys.
#include "crossword/Solucao.h"

#include <cmath>
#include <limits>

#include "platform/Cp1252.h"
#include "platform/Runtime.h"

namespace zadorira {

void AplicarPenalidadeSolucao(ZadoriraModulo& modulo) {
    modulo.SolucaoExibida = true;
    modulo.TempoInicial -= static_cast<float>(modulo.Dificuldade * 600);
}

QString SomDesistir(float agora) {
    return QStringLiteral("DESISTIR%1").arg(static_cast<std::int64_t>(plat::RoundHalfEven(agora)) % 2 + 1);
}

void ReiniciarDados(ZadoriraModulo& modulo, float agora) {
    modulo.RuvuzezeRestantes = NumRuvuzeze;
    modulo.Resolvidas.Preencher(false);
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) {
            if (modulo.GradeDigitada.Contem(c, r)) modulo.GradeDigitada(c, r) = 0;
            if (modulo.GradeSocorro.Contem(c, r)) modulo.GradeSocorro(c, r) = 0;
        }
    modulo.Alterado = true;
    modulo.SolucaoExibida = false;
    modulo.TempoInicial = agora;
}

TeclaDesenvolvedor ReconhecerTeclaDesenvolvedor(int keyCode, int shift) {
    if (shift != 7) return TeclaDesenvolvedor::Nenhuma;
    switch (keyCode) {
    case 72: return TeclaDesenvolvedor::Dificil;
    case 71: return TeclaDesenvolvedor::UltimaPalavra;
    case 70: return TeclaDesenvolvedor::LetrasFaltando;
    default: return TeclaDesenvolvedor::Nenhuma;
    }
}

bool TemCruzada(const ZadoriraModulo& modulo) {
    return modulo.RuvuzezeColocadas.Tamanho() >= NumRuvuzeze && !modulo.GradeSolucao.Vazia() &&
           !modulo.GradeDigitada.Vazia() && !modulo.GradeSocorro.Vazia();
}

void LevarAUltimaPalavra(ZadoriraModulo& modulo) {
    for (int n = 1; n < NumRuvuzeze; ++n) modulo.Resolvidas(n) = true;
    modulo.Resolvidas(NumRuvuzeze) = false;
    modulo.RuvuzezeRestantes = 1;
}

double MinutosInformados(const QString& resposta) {
    try {
        // A time no clock can hold would make the elapsed seconds meaningless downstream.
        const double valor = std::fabs(plat::Val(resposta));
        return valor * 60.0 <= std::numeric_limits<std::int32_t>::max() ? valor : 0.0;
    } catch (const plat::Error&) {
        return 0.0;
    }
}

std::vector<LetraFaltando> LetrasFaltando(const ZadoriraModulo& modulo) {
    std::vector<LetraFaltando> letras;
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) {
            const int codigo = modulo.GradeSolucao(c, r);
            if (modulo.GradeDigitada(c, r) == 0 && codigo >= 65)
                letras.push_back({{c, r}, plat::LCase(QString(plat::Chr(codigo))).at(0)});
        }
    return letras;
}

}  // namespace zadorira
