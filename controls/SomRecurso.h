// The sound player of every program: a WAV resource played from memory through the Sound service.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

namespace ctl {

// What a failed sound (a missing resource, or a play the Sound service refuses, no output device included) does.
enum class FalhaSom {
    Ignorar,    // nothing; the next sound is tried again
    Silenciar,  // sound off for the rest of the run, no message
    Avisar,     // "Ocorreu um erro inesperado!" (critical, title "Som"), then sound off
    // The message and sound off as Avisar for a resource that cannot be loaded; a play the Sound service refuses
    // (no output device) is lost without a word, and the next sound is tried again.
    AvisarSeFaltar,
};

struct OpcoesSom {
    // true: a new sound cuts the one that plays; false: while a sound still plays a new one is not played.
    bool cortar = true;
    FalhaSom falha = FalhaSom::Ignorar;
};

// Plays resource sounds by name and resource type without waiting. The bytes handed to the Sound service stay
// alive here until the next sound is loaded; the last one is kept, so playing it again loads nothing.
class SomRecurso {
public:
    // Reads a resource's bytes; throws when it is missing. The default is plat::LoadResData.
    using Carregador = std::function<QByteArray(const QString& nome, const QString& tipo)>;

    explicit SomRecurso(OpcoesSom opcoes = {}, Carregador carregar = {});

    // Plays `nome` of resource type `tipo`; true when the Sound service took it. Does nothing while off.
    bool Tocar(const QString& nome, const QString& tipo = QStringLiteral("SOM"));
    // Stops the sound that plays, so the next one is heard at once.
    void Parar();

    bool Ligado() const { return ligado_; }
    void Ligar(bool ligado) { ligado_ = ligado; }
    // Runs after a failure turned the sound off (Silenciar, Avisar), with the message's answer (0 without one),
    // so the window can update its menu mark and the program its sound option.
    void AoFalhar(std::function<void(int resposta)> aoFalhar) { aoFalhar_ = std::move(aoFalhar); }

    // The last sound loaded.
    const QString& NomeCache() const { return nomeCache_; }
    const QString& TipoCache() const { return tipoCache_; }

private:
    void Falhou();

    OpcoesSom opcoes_;
    Carregador carregar_;
    std::function<void(int)> aoFalhar_;
    bool ligado_ = true;
    QString nomeCache_;
    QString tipoCache_;
    QByteArray bytesCache_;
    // Monotonic time at which the last sound ends; only the rule that does not cut a sound reads it.
    std::int64_t fimDoSom_ = 0;
};

// How long a WAV image plays, from its format and data chunks; 0 when they cannot be read.
std::int64_t DuracaoWavMs(const QByteArray& wav);

}  // namespace ctl
