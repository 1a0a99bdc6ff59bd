// Making and reading the custom-board file.
#include "solo/pegsolitaire/Personalizados.h"

#include <QFile>

#include "platform/ArquivoPequeno.h"
#include "platform/AtomicFile.h"
#include "platform/Services.h"
#include "solo/pegsolitaire/ArquivoPinolo.h"
#include "solo/pegsolitaire/PinoloModulo.h"
#include "solo/pegsolitaire/assets/Recursos.h"

namespace pinolo {

QByteArray Padroes() {
    QFile recurso(QString::fromLatin1(recursos::Padroes.data(), static_cast<qsizetype>(recursos::Padroes.size())));
    if (!recurso.open(QIODevice::ReadOnly)) return {};
    return recurso.readAll();
}

namespace {

// Writes the defaults over the start of `atual` and takes them as the set; false when the file refused them.
// A file that could not be read is never written over: the run plays from memory.
bool EscreverPadroes(PinoloModulo& modulo, const QByteArray& atual, QByteArrayView padroes, bool gravar) {
    const QByteArray bytes = ComPadroes(atual, padroes);
    modulo.Personalizados = bytes;
    modulo.PersTotal = 2;
    modulo.PersAtual = 0;
    modulo.TipoJogo = LayoutPadrao;
    if (!gravar) return false;
    modulo.ArquivoDisponivel = SalvarPersonalizados(modulo.CaminhoPersonalizados, bytes, &modulo.ErroArquivo);
    return modulo.ArquivoDisponivel;
}

}  // namespace

void CarregarPersonalizados(PinoloModulo& modulo, QByteArrayView padroes, bool aoFecharEditor) {
    if (aoFecharEditor) {
        if (modulo.PersTotal < 0) EscreverPadroes(modulo, modulo.Personalizados, padroes, modulo.ArquivoDisponivel);
        return;
    }
    const plat::ArquivoLido lido = plat::LerArquivoPequeno(modulo.CaminhoPersonalizados, LimiteArquivoPers);
    if (lido.falha == plat::ArquivoLido::Falha::NaoExiste) {
        EscreverPadroes(modulo, {}, padroes, true);
        return;
    }
    if (!lido.Ok()) {
        // Unreadable: play the defaults for this run and leave the file alone.
        modulo.Personalizados = padroes.toByteArray();
        modulo.ArquivoDisponivel = false;
        modulo.ErroArquivo = lido.erro;
        const Contagem contagem = ContagemInicial(modulo.PersTotal, modulo.PersAtual, 3);
        modulo.PersTotal = static_cast<std::int16_t>(contagem.PersTotal);
        modulo.PersAtual = static_cast<std::int16_t>(contagem.PersAtual);
        return;
    }
    const int registros = RegistrosInteiros(lido.bytes);
    if (registros == 0) {
        EscreverPadroes(modulo, lido.bytes, padroes, true);
        return;
    }
    modulo.Personalizados = lido.bytes;
    modulo.ArquivoDisponivel = true;
    const Contagem contagem = ContagemInicial(modulo.PersTotal, modulo.PersAtual, registros);
    modulo.PersTotal = static_cast<std::int16_t>(contagem.PersTotal);
    modulo.PersAtual = static_cast<std::int16_t>(contagem.PersAtual);
}

bool SalvarPersonalizados(const QString& caminho, const QByteArray& bytes, QString* erro) {
    return plat::ReplaceFile(caminho, bytes, erro);
}

void AvisarFalhaGravacao(const QString& caminho, const QString& erro) {
    plat::MsgBox(caminho + QStringLiteral("\r\rNão foi possível salvar o arquivo acima!\r\r") + erro,
                 plat::vbExclamation, TituloPrograma);
}

}  // namespace pinolo
