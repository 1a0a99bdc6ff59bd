// The record tables of a timed game: eight best times per difficulty, the rating of a time, the stored form.
#include "controls/TabelaRecordes.h"

#include <cmath>
#include <stdexcept>

#include "platform/Runtime.h"
#include "platform/Services.h"

namespace ctl {

namespace {

std::array<QString, NumRecordes> Entradas(const QStringList& partes) {
    std::array<QString, NumRecordes> out;
    for (int k = 0; k < NumRecordes && k < partes.size(); ++k) out[static_cast<std::size_t>(k)] = partes[k];
    return out;
}

// A stored time that does not read as a whole number of seconds is left as it is.
QString MinutosEmSegundos(const QString& minutos) {
    bool ok = false;
    const double v = minutos.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return minutos;
    return QString::number(static_cast<std::int64_t>(plat::RoundHalfEven(v * 60.0)));
}

// A stored time too large to read counts as slower than any game.
double ValorTempo(const QString& tempo) {
    try {
        return plat::Val(tempo);
    } catch (const plat::Error&) {
        return HUGE_VAL;
    }
}

}  // namespace

ListaRecordes TabelaRecordes::DeTextos(const QString& recordistas, const QString& recordes) {
    // An empty value is an empty list, not one empty entry.
    const QStringList nomes = recordistas.isEmpty() ? QStringList() : recordistas.split(SeparadorRecordes);
    const QStringList tempos = recordes.isEmpty() ? QStringList() : recordes.split(SeparadorRecordes);
    ListaRecordes lista{Entradas(nomes), Entradas(tempos)};
    // Older versions kept fewer entries and the time in minutes, of which only the first was ever set.
    if (nomes.size() < NumRecordes && !lista.Recordistas[0].isEmpty()) {
        lista.Recordes[0] = MinutosEmSegundos(lista.Recordes[0]);
    }
    return lista;
}

QString TabelaRecordes::Juntar(const std::array<QString, NumRecordes>& entradas) {
    QStringList partes(entradas.begin(), entradas.end());
    return partes.join(SeparadorRecordes);
}

TabelaRecordes TabelaRecordes::Ler(const QString& app, const QString& secao) {
    TabelaRecordes t;
    for (int d = 1; d <= NumDificuldadesRecordes; ++d) {
        t.Dificuldade(d) = DeTextos(plat::GetSetting(app, secao, ChaveRecordistas(d), QString()),
                                    plat::GetSetting(app, secao, ChaveRecordes(d), QString()));
    }
    return t;
}

bool TabelaRecordes::Gravar(const QString& app, const QString& secao) const {
    for (int d = 1; d <= NumDificuldadesRecordes; ++d) {
        if (!plat::SaveSetting(app, secao, ChaveRecordistas(d), Juntar(Dificuldade(d).Recordistas)) ||
            !plat::SaveSetting(app, secao, ChaveRecordes(d), Juntar(Dificuldade(d).Recordes)))
            return false;
    }
    return true;
}

bool TabelaRecordes::InserirGravando(const QString& app, const QString& secao, int d, const QString& nome,
                                     std::int64_t decorrido) {
    Dificuldade(d);  // range check before the store is touched
    TabelaRecordes atual;
    const auto mudar = [&](const plat::Settings::SettingsValues& valores) {
        const auto valor = [&](const QString& chave) {
            for (const auto& [k, v] : valores) {
                if (k.compare(chave, Qt::CaseInsensitive) == 0) return v;
            }
            return QString();
        };
        atual = TabelaRecordes();
        for (int i = 1; i <= NumDificuldadesRecordes; ++i)
            atual.Dificuldade(i) = DeTextos(valor(ChaveRecordistas(i)), valor(ChaveRecordes(i)));
        const int k = atual.Posicao(d, decorrido);
        if (k < 0) return plat::Settings::SettingsValues{};
        atual.Inserir(d, k, nome, decorrido);
        return plat::Settings::SettingsValues{{ChaveRecordistas(d), Juntar(atual.Dificuldade(d).Recordistas)},
                                              {ChaveRecordes(d), Juntar(atual.Dificuldade(d).Recordes)}};
    };
    if (!plat::Current().settings->UpdateSettings(app, secao, mudar)) return false;
    *this = atual;
    return true;
}

ListaRecordes& TabelaRecordes::Dificuldade(int d) {
    if (d < 1 || d > NumDificuldadesRecordes) throw std::out_of_range("Subscript out of range");
    return listas_[static_cast<std::size_t>(d - 1)];
}

const ListaRecordes& TabelaRecordes::Dificuldade(int d) const {
    if (d < 1 || d > NumDificuldadesRecordes) throw std::out_of_range("Subscript out of range");
    return listas_[static_cast<std::size_t>(d - 1)];
}

int TabelaRecordes::Posicao(int d, std::int64_t decorrido) const {
    const ListaRecordes& lista = Dificuldade(d);
    for (int k = 0; k < NumRecordes; ++k) {
        const QString& tempo = lista.Recordes[static_cast<std::size_t>(k)];
        if (tempo.isEmpty() || ValorTempo(tempo) > static_cast<double>(decorrido)) return k;
    }
    return -1;
}

void TabelaRecordes::Inserir(int d, int k, const QString& nome, std::int64_t decorrido) {
    ListaRecordes& lista = Dificuldade(d);
    if (k < 0 || k >= NumRecordes) throw std::out_of_range("Subscript out of range");
    for (int i = NumRecordes - 1; i > k; --i) {
        lista.Recordistas[static_cast<std::size_t>(i)] = lista.Recordistas[static_cast<std::size_t>(i - 1)];
        lista.Recordes[static_cast<std::size_t>(i)] = lista.Recordes[static_cast<std::size_t>(i - 1)];
    }
    lista.Recordistas[static_cast<std::size_t>(k)] = nome;
    lista.Recordes[static_cast<std::size_t>(k)] = QString::number(decorrido);
}

QString AvaliarTempo(std::int64_t decorrido) { return AvaliarTempo(decorrido, {10, 25, 40, 60}); }

QString AvaliarTempo(std::int64_t decorrido, const std::array<int, 4>& limites) {
    const std::int64_t m = decorrido / 60;
    if (m <= limites[0]) return QString::fromUtf8("Meus parabéns!");
    if (m <= limites[1]) return QStringLiteral("Muito bom!");
    if (m <= limites[2]) return QStringLiteral("Bom!");
    if (m <= limites[3]) return QStringLiteral("Regular!");
    return QStringLiteral("Antes tarde do que nunca!");
}

QString FormatarTempo(std::int64_t segundos) {
    const std::int64_t s = ((segundos % SegundosPorDia) + SegundosPorDia) % SegundosPorDia;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QChar('0'))
        .arg((s / 60) % 60, 2, 10, QChar('0'))
        .arg(s % 60, 2, 10, QChar('0'));
}

std::int64_t TempoDecorrido(double agora, double inicio) {
    auto decorrido = static_cast<std::int64_t>(std::trunc(agora - inicio));
    while (decorrido < 0) decorrido += SegundosPorDia;
    return decorrido;
}

QString NomeRecordista(const QString& digitado) {
    QString nome = digitado;
    nome.remove(SeparadorRecordes);
    return plat::Left(plat::Trim(nome), TamanhoNomeRecordista);
}

}  // namespace ctl
