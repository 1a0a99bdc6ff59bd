// Loading, playing and the failure rules of the shared sound player.
#include "controls/SomRecurso.h"

#include "platform/Picture.h"
#include "platform/RealServices.h"
#include "platform/Services.h"

namespace ctl {

SomRecurso::SomRecurso(OpcoesSom opcoes, Carregador carregar)
    : opcoes_(opcoes), carregar_(carregar ? std::move(carregar) : Carregador(&plat::LoadResData)) {}

bool SomRecurso::Tocar(const QString& nome, const QString& tipo) {
    if (!ligado_) return false;
    try {
        if (nome != nomeCache_ || tipo != tipoCache_) {
            bytesCache_ = carregar_(nome, tipo);
            nomeCache_ = nome;
            tipoCache_ = tipo;
        }
        const std::int64_t agora = plat::Current().clock->MonotonicMs();
        if (!opcoes_.cortar && agora < fimDoSom_) return false;
        if (!plat::Current().sound->Play(bytesCache_)) {
            if (opcoes_.falha != FalhaSom::AvisarSeFaltar) Falhou();
            return false;
        }
        fimDoSom_ = agora + DuracaoWavMs(bytesCache_);
        return true;
    } catch (const std::exception&) {
        Falhou();
        return false;
    }
}

void SomRecurso::Falhou() {
    if (opcoes_.falha == FalhaSom::Ignorar) return;
    int resposta = 0;
    if (opcoes_.falha == FalhaSom::Avisar || opcoes_.falha == FalhaSom::AvisarSeFaltar)
        resposta = plat::MsgBox(QStringLiteral("Ocorreu um erro inesperado!"), plat::vbCritical | plat::vbOKOnly,
                                QStringLiteral("Som"));
    ligado_ = false;
    if (aoFalhar_) aoFalhar_(resposta);
}

void SomRecurso::Parar() {
    plat::Current().sound->Stop();
    fimDoSom_ = 0;
}

std::int64_t DuracaoWavMs(const QByteArray& wav) {
    const auto onda = plat::ParseWave(wav);
    if (!onda) return 0;
    const std::int64_t bytesPorSegundo =
        static_cast<std::int64_t>(onda->sampleRate) * onda->channels * (onda->bitsPerSample / 8);
    return bytesPorSegundo > 0 ? static_cast<std::int64_t>(onda->samples.size()) * 1000 / bytesPorSegundo : 0;
}

}  // namespace ctl
