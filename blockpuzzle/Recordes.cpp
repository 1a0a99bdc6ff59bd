// The hall of fame's store and the end-of-game texts.
#include "blockpuzzle/Recordes.h"

#include <array>

#include "controls/ConfiguracaoPrograma.h"
#include "controls/TabelaRecordes.h"
#include "platform/Services.h"

namespace tessalyne {

QString ChaveRecordista(int nivel, int variante) { return QStringLiteral("Recordista %1, %2").arg(nivel).arg(variante); }

QString ChaveRecorde(int nivel, int variante) { return QStringLiteral("Recorde %1, %2").arg(nivel).arg(variante); }

bool LerRecordes(ModTessalyne& m) {
    for (int n = 1; n <= 3; ++n)
        for (int v = 1; v <= 8; ++v) {
            QString nome, tempo;
            if (!ctl::LerTexto(NomeAplicativo, TituloPrograma, ChaveRecordista(n, v), RecordistaPadrao, nome)) return false;
            if (!ctl::LerTexto(NomeAplicativo, TituloPrograma, ChaveRecorde(n, v), QString::number(RecordePadrao), tempo))
                return false;
            try {
                m.Recordes[static_cast<size_t>(n)][static_cast<size_t>(v)] = ctl::detalhe::ParaLong(tempo);
            } catch (const std::exception&) {
                return false;
            }
            m.Recordistas[static_cast<size_t>(n)][static_cast<size_t>(v)] = nome;
        }
    return true;
}

bool SalvarRecordes(const ModTessalyne& m, QString& motivo) {
    for (int n = 1; n <= 3; ++n)
        for (int v = 1; v <= 8; ++v) {
            const auto in = static_cast<size_t>(n), iv = static_cast<size_t>(v);
            if (!ctl::GravarTexto(NomeAplicativo, TituloPrograma, ChaveRecordista(n, v), m.Recordistas[in][iv]) ||
                !ctl::GravarTexto(NomeAplicativo, TituloPrograma, ChaveRecorde(n, v), QString::number(m.Recordes[in][iv]))) {
                motivo = plat::Current().settings->LastError();
                return false;
            }
        }
    return true;
}

QString Avaliacao(std::int64_t segundos) { return ctl::AvaliarTempo(segundos, {6, 10, 20, 60}); }

QString LinhaVariante(int variante) {
    static const std::array<const char*, 9> linhas = {
        "", "", "Com peças travadas!", "Com rotação fixa!", "Com peças travadas e rotação fixa!", "Com símbolos!",
        "Com peças travadas e símbolos!", "Com rotação fixa e símbolos!", "Com peças travadas, rotação fixa e símbolos!"};
    return variante >= 1 && variante <= 8 ? QString::fromUtf8(linhas[static_cast<size_t>(variante)]) : QString();
}

QString TextoRecorde(const ModTessalyne& m, int nivel, int variante) {
    static const std::array<const char*, 4> niveis = {"", "Fácil", "Médio", "Difícil"};
    const auto in = static_cast<size_t>(nivel), iv = static_cast<size_t>(variante);
    QString texto = QString(10, u' ') + m.Recordistas[in][iv] + QStringLiteral(" concluiu o jogo no modo '") +
                    QString::fromUtf8(niveis[in]) + QStringLiteral("' em ") + QString::number(m.Recordes[in][iv]) +
                    QStringLiteral(" segundos.");
    if (variante >= 2) texto += QStringLiteral("\r\r") + LinhaVariante(variante);
    return texto;
}

}  // namespace tessalyne
