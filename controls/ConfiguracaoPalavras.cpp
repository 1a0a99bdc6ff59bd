// The word games' settings table, read at start and written by each program when its rule says.
#include "controls/ConfiguracaoPalavras.h"

#include <algorithm>

#include "controls/ConfiguracaoPrograma.h"
#include "platform/Runtime.h"
#include "platform/Services.h"

namespace ctl {

namespace {

// The stored values one field a key, so that one table names every key.
struct Guardado {
    QString Nome0, Nome1, Nome2, Nome3, Nome4;
    std::int16_t TempoMaximo = 20;
};

constexpr std::array<QString Guardado::*, NumAssentos> CamposNome = {&Guardado::Nome0, &Guardado::Nome1, &Guardado::Nome2,
                                                                     &Guardado::Nome3, &Guardado::Nome4};

using Item = ItemConfiguracao<Guardado>;

const std::array<Item, 6>& Tabela() {
    static const std::array<Item, 6> tabela = {{
        {QStringLiteral("Nome 0"), &Guardado::Nome0, QString()},
        {QStringLiteral("Nome 1"), &Guardado::Nome1, QString()},
        {QStringLiteral("Nome 2"), &Guardado::Nome2, QString()},
        {QStringLiteral("Nome 3"), &Guardado::Nome3, QString()},
        {QStringLiteral("Nome 4"), &Guardado::Nome4, QString()},
        {QStringLiteral("TempoMaximo"), &Guardado::TempoMaximo, QStringLiteral("20")},
    }};
    return tabela;
}

QString Maiusculas(const QString& texto) { return plat::UCase(texto); }

}  // namespace

JogoDePalavras JogoDePalavras::Forca(const QString& titulo) {
    JogoDePalavras j;
    j.forma = FormaPalavras::Forca;
    j.titulo = titulo;
    j.assentosIniciais[2] = QStringLiteral("Jogador");
    j.legendaNovoJogo = QStringLiteral("Novo Jogo da Rodir");
    j.maximoNome = 16;
    j.aparaNomes = false;
    j.exigeDoisNomes = false;
    j.gravaNoOk = true;
    j.normalizarResposta = Maiusculas;
    return j;
}

JogoDePalavras JogoDePalavras::Embaralhador(const QString& titulo) {
    JogoDePalavras j;
    j.forma = FormaPalavras::Embaralhador;
    j.titulo = titulo;
    j.assentosIniciais[1] = QStringLiteral("Jogador 1");
    j.assentosIniciais[3] = QStringLiteral("Jogador 2");
    j.legendaNovoJogo = QStringLiteral("Quem vai jogar?");
    j.maximoNome = 10;
    j.aparaNomes = true;
    j.exigeDoisNomes = true;
    j.gravaNoOk = false;
    j.normalizarResposta = Maiusculas;
    return j;
}

bool LerCFG(ModuloPalavras& modulo, const JogoDePalavras& jogo) {
    Guardado g;
    if (!LerConfiguracao<Guardado>(g, Tabela(), jogo.titulo)) return false;
    for (int i = 0; i < NumAssentos; ++i) modulo.Nomes[static_cast<size_t>(i)] = g.*CamposNome[static_cast<size_t>(i)];
    // A name of blanks is a name: only five empty texts seat the start-up players.
    if (std::all_of(modulo.Nomes.begin(), modulo.Nomes.end(), [](const QString& n) { return n.isEmpty(); }))
        modulo.Nomes = jogo.assentosIniciais;
    modulo.TempoMaximo = g.TempoMaximo < 1 ? std::int16_t{20} : std::min<std::int16_t>(g.TempoMaximo, 99);
    return true;
}

bool SalvarCFG(const ModuloPalavras& modulo, const JogoDePalavras& jogo) {
    Guardado g;
    for (int i = 0; i < NumAssentos; ++i) g.*CamposNome[static_cast<size_t>(i)] = modulo.Nomes[static_cast<size_t>(i)];
    g.TempoMaximo = modulo.TempoMaximo;
    return GravarConfiguracao<Guardado>(g, Tabela(), jogo.titulo);
}

bool SalvarCFGAvisando(const ModuloPalavras& modulo, const JogoDePalavras& jogo) {
    if (SalvarCFG(modulo, jogo)) return true;
    AvisarFalhaGravacao(jogo.titulo, QStringLiteral("Ocorreu um erro inesperado!"));
    return false;
}

}  // namespace ctl
