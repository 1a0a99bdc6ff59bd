// The hall of fame's store and the end-of-game texts.
#include "blockpuzzle/Recordes.h"

#include <array>
#include <exception>
#include <optional>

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

bool GravarRecorde(ModTessalyne& m, int nivel, int variante, const QString& nome, std::int32_t segundos,
                   QString& motivo) {
    using Valores = plat::Settings::SettingsValues;
    const QString chaveNome = ChaveRecordista(nivel, variante), chaveTempo = ChaveRecorde(nivel, variante);
    QString nomeGuardado = nome;
    std::int32_t tempoGuardado = segundos;
    const auto mudar = [&](const Valores& atual) {
        const auto valor = [&](const QString& chave) -> std::optional<QString> {
            for (const auto& [k, v] : atual)
                if (k.compare(chave, Qt::CaseInsensitive) == 0) return v;
            return std::nullopt;
        };
        // Another copy may have stored a record of this level and variant since this one read the table.
        std::int32_t tempo = RecordePadrao;
        if (const auto texto = valor(chaveTempo)) {
            try {
                tempo = ctl::detalhe::ParaLong(*texto);
            } catch (const std::exception&) {
                tempo = RecordePadrao;
            }
        }
        if (segundos < tempo) {
            nomeGuardado = nome;
            tempoGuardado = segundos;
            return Valores{{chaveNome, nome}, {chaveTempo, QString::number(segundos)}};
        }
        nomeGuardado = valor(chaveNome).value_or(RecordistaPadrao);
        tempoGuardado = tempo;
        return Valores{};
    };
    plat::Settings& loja = *plat::Current().settings;
    const bool ok = loja.Write([&] { return loja.UpdateSettings(NomeAplicativo, TituloPrograma, mudar); });
    if (!ok) {
        // Kept for this run's hall of fame all the same.
        nomeGuardado = nome;
        tempoGuardado = segundos;
        motivo = loja.FailureReason();
    }
    m.Recordistas[static_cast<size_t>(nivel)][static_cast<size_t>(variante)] = nomeGuardado;
    m.Recordes[static_cast<size_t>(nivel)][static_cast<size_t>(variante)] = tempoGuardado;
    return ok;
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
