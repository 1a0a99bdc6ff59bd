// The hidden developer keys of the word search.
#include "wordsearch/TeclasOcultas.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"
#include "platform/Services.h"

namespace ruvuzeze {

TeclaOculta ReconhecerTeclaOculta(int keyCode, int shift) {
    if (shift != 7) return TeclaOculta::Nenhuma;
    if (keyCode == 70) return TeclaOculta::Linhas;
    if (keyCode == 71) return TeclaOculta::Relogio;
    return TeclaOculta::Nenhuma;
}

LinhaResposta LinhaDaPalavra(const PalavraCP& palavra, int tamanhoCelula) {
    const double t = tamanhoCelula;
    auto x = [&](int coluna) { return (coluna - 1) * t + t / 2.0 - 1; };
    auto y = [&](int linha) { return (linha - 1) * t + t / 2.0; };
    return {x(palavra.ColunaInicial), y(palavra.LinhaInicial), x(palavra.ColunaFinal), y(palavra.LinhaFinal)};
}

int MinutosInformados(const QString& resposta) {
    try {
        const double valor = plat::Val(resposta);
        if (!std::isfinite(valor)) return 0;
        return static_cast<int>(std::clamp(std::trunc(valor), 0.0, 1439.0));
    } catch (const plat::Error&) {
        return 0;
    }
}

void LevarAUltimaPalavra(CPmodulo& modulo, float agora, int minutos) {
    modulo.TempoInicial = agora - 60.0f * static_cast<float>(minutos);
    for (int n = 1; n <= NumPalavras; ++n) modulo.RuvuzezeCP(n).Achou = n < NumPalavras;
    modulo.RuvuzezeAchadas = NumPalavras - 1;
}

}  // namespace ruvuzeze
