// Hints, giving up and restarting on the word-search main window.
#include "wordsearch/Dicas.h"

#include <QAction>

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "statusbar/ContornoCtl.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/ConfiguracaoRuvuzeze.h"
#include "wordsearch/DesenhoCP.h"
#include "wordsearch/SalvosRuvuzeze.h"

namespace ruvuzeze {

namespace {

constexpr int PassoDicaFacilMs = 330;
constexpr int PiscadasDica = 5;
constexpr int DiscoAcesoMs = 200;
constexpr int DiscoApagadoMs = 100;

int Arredondar(double v) { return static_cast<int>(plat::RoundHalfEven(v)); }

bool FaltaAlguma(const CPmodulo& modulo) {
    return std::any_of(modulo.RuvuzezeCP.begin(), modulo.RuvuzezeCP.end(), [](const PalavraCP& p) { return !p.Achou; });
}

}  // namespace

QString PerguntaDica(int dificuldade) {
    const QString penalidade =
        dificuldade == 1 ? QStringLiteral("1 minuto!") : QString::number(dificuldade) + QStringLiteral(" minutos!");
    return QStringLiteral("Seu tempo será acrescido em ") + penalidade + QStringLiteral("\r\rVocê deseja continuar?");
}

int PalavraDicaFacil(const CPmodulo& modulo, plat::Random& aleatorio) {
    if (!FaltaAlguma(modulo)) return 0;
    for (;;) {
        const int n = std::clamp(Arredondar(aleatorio.Rnd() * 30.0 + 1.0), 1, NumPalavras);
        if (!modulo.RuvuzezeCP(n).Achou) return n;
    }
}

int PalavraDica(const CPmodulo& modulo, plat::Random& aleatorio) {
    if (!FaltaAlguma(modulo)) return 0;
    for (;;) {
        const int n = Arredondar(aleatorio.Rnd() * 300.0) % NumPalavras + 1;
        if (!modulo.RuvuzezeCP(n).Achou) return n;
    }
}

QString SomDesistir(float agora) {
    const auto s = static_cast<long long>(plat::RoundHalfEven(agora));
    return QStringLiteral("DESISTIR") + QString::number(s % 4 + 1);
}

void MostrarSolucao(CPmodulo& modulo) {
    for (PalavraCP& p : modulo.RuvuzezeCP) p.Achou = true;
    modulo.RuvuzezeAchadas = NumPalavras;
}

void ReiniciarJogo(CPmodulo& modulo, float agora) {
    for (PalavraCP& p : modulo.RuvuzezeCP) p.Achou = false;
    modulo.RuvuzezeAchadas = 0;
    modulo.TempoInicial = agora;
}

// ---- The commands ----

Dicas::Dicas(CacaRuvuzeze& janela, SalvosRuvuzeze& salvos)
    : QObject(&janela), janela_(janela), salvos_(salvos), modulo_(janela.Modulo()) {
    const auto ligar = [this](const char* nome, auto acao) {
        if (QAction* item = janela_.Acao(QString::fromLatin1(nome))) connect(item, &QAction::triggered, this, acao);
    };
    ligar("menuEditarDica", [this] { menuEditarDica_Click(); });
    ligar("menuEditarDesistir", [this] { menuEditarDesistir_Click(); });
    ligar("menuEditarReiniciar", [this] { menuEditarReiniciar_Click(); });
    desenharCelula = [this](int c, int r, bool achada) {
        const int tipo = modulo_.TelaCP.Tipo;
        if (tipo < 1 || tipo > 3) return;
        const AspectoCelula aspecto = achada ? AspectoCelula::Achada : AspectoCelula::Apagada;
        DesenharCelula(*janela_.Picture1, modulo_, EstiloDoTipo(tipo), aspecto, c, r);
    };
}

void Dicas::TocarDesistir() {
    // A sound that fails turns the sound off; the menu's mark follows.
    if (modulo_.ComSom)
        janela_.som(modulo_, SomDesistir(plat::Timer()), QStringLiteral("OUTROS"), [this] { janela_.menuEditar_Click(); });
}

void Dicas::menuEditarDica_Click() {
    // A hint already running keeps the window disabled; the shortcut may come after the last word was found.
    if (!janela_.isEnabled() || !modulo_.JogoIniciado || modulo_.RuvuzezeAchadas >= NumPalavras) return;
    const int d = modulo_.Dificuldade;
    const int resposta = plat::MsgBox(PerguntaDica(d), plat::vbQuestion | plat::vbYesNo, QStringLiteral("Exibir dica"));
    modulo_.Retorno = resposta;
    if (resposta == plat::vbNo) return;
    modulo_.TempoInicial -= static_cast<float>(d * 60);
    janela_.setEnabled(false);
    if (d == 1)
        ExibirDicaFacil();
    else
        ExibirDica();
    janela_.setEnabled(true);
}

void Dicas::ExibirDicaFacil() {
    plat::PictureBox& figura = *janela_.Picture1;
    const QImage copia = figura.Image();
    try {
        const int n = PalavraDicaFacil(modulo_, *plat::Current().random);
        if (n == 0) return;
        const std::vector<CelulaCP> celulas = CelulasDaPalavra(modulo_.RuvuzezeCP(n));
        const auto passo = [&](int c, int r, bool achada) {
            plat::Sleep(PassoDicaFacilMs);
            if (desenharCelula) desenharCelula(c, r, achada);
            figura.Refresh();
            plat::DoEvents();
        };
        for (const CelulaCP& c : celulas) passo(c.Coluna, c.Linha, true);
        for (auto c = celulas.rbegin(); c != celulas.rend(); ++c) passo(c->Coluna, c->Linha, false);
    } catch (const std::exception&) {
        // The game and the settings are kept: the grid comes back and play goes on.
        modulo_.Retorno = plat::MsgBox(QStringLiteral("Ocorreu um erro inesperado!"), plat::vbCritical | plat::vbOKOnly,
                                       QStringLiteral("Exibir dica"));
    }
    figura.Image() = copia;
    figura.Refresh();
}

void Dicas::ExibirDica() {
    sb::ContornoCtl* contorno = janela_.ContornoCtl;
    const int n = PalavraDica(modulo_, *plat::Current().random);
    if (!contorno || n == 0) return;
    // A disc over the word's first letter, as a drag starts one; whatever the outline setting says.
    const PalavraCP& palavra = modulo_.RuvuzezeCP(n);
    const double t = modulo_.TamanhoCelula;
    janela_.PrepararContorno((palavra.ColunaInicial - 1) * t + t / 2, (palavra.LinhaInicial - 1) * t + t / 2);
    contorno->Refresh();
    for (int i = 0; i < PiscadasDica; ++i) {
        contorno->show();
        plat::DoEvents();
        plat::Sleep(DiscoAcesoMs);
        contorno->hide();
        plat::DoEvents();
        plat::Sleep(DiscoApagadoMs);
    }
}

void Dicas::menuEditarDesistir_Click() {
    if (!janela_.isEnabled() || !modulo_.JogoIniciado) return;
    const int resposta = plat::MsgBox(QStringLiteral("Você deseja ver a solução do jogo?"),
                                      plat::vbQuestion | plat::vbYesNoCancel, QStringLiteral("Desistir"));
    modulo_.Retorno = resposta;
    if (resposta == plat::vbCancel) return;
    TocarDesistir();
    modulo_.Alterado = false;
    if (resposta == plat::vbYes) {
        MostrarSolucao(modulo_);
        janela_.ExibirRuvuzeze();
        janela_.ExibirCP();
    } else {
        salvos_.menuArquivoFechar_Click();
    }
}

void Dicas::menuEditarReiniciar_Click() {
    if (!janela_.isEnabled() || !modulo_.JogoIniciado) return;
    if (modulo_.RuvuzezeAchadas != 0) {
        const int resposta = plat::MsgBox(QStringLiteral("Você realmente deseja reinicializar este zovu-zudadore?"),
                                          plat::vbQuestion | plat::vbYesNo, TituloPrograma);
        modulo_.Retorno = resposta;
        if (resposta == plat::vbNo) return;
    }
    TocarDesistir();
    ReiniciarJogo(modulo_, plat::Timer());
    janela_.ExibirCP();
    janela_.ExibirRuvuzeze();
}

}  // namespace ruvuzeze
