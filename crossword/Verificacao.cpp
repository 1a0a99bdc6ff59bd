// Judging a typed word.
#include "crossword/Verificacao.h"

#include "crossword/Digitacao.h"
#include "platform/Runtime.h"

namespace zadorira {

namespace {

std::int64_t SegundosDoDia(float agora) { return static_cast<std::int64_t>(plat::RoundHalfEven(agora)); }

}  // namespace

bool PalavraConfere(const ZadoriraModulo& modulo) {
    const PalavraColocada& palavra = modulo.RuvuzezeColocadas(modulo.PalavraAtual);
    const QString& referencia = modulo.ExigirAcentos ? palavra.PalavraOriginal : palavra.RuvuzezEemAcentos;
    return modulo.PalavraDigitada == referencia;
}

Veredito JulgarPalavra(ZadoriraModulo& modulo) {
    if (!PalavraConfere(modulo)) return Veredito::Errada;
    modulo.Resolvidas(modulo.PalavraAtual) = true;
    if (modulo.RuvuzezeRestantes > 0) --modulo.RuvuzezeRestantes;
    modulo.Alterado = modulo.RuvuzezeRestantes > 0;
    return modulo.RuvuzezeRestantes == 0 ? Veredito::Ultima : Veredito::Certa;
}

bool ReabrirAposErro(const ZadoriraModulo& modulo) {
    return modulo.TentarNovamente && TemCelulaVazia(modulo, modulo.PalavraAtual);
}

QString SomErrou(float agora) { return QStringLiteral("ERROU%1").arg(SegundosDoDia(agora) % 2 + 1); }

QString SomAcertou(float agora) { return QStringLiteral("OK%1").arg(SegundosDoDia(agora) % 4 + 1); }

}  // namespace zadorira
