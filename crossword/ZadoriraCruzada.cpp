// The main window's board: generating a crossword with its progress window, drawing it, and the hint list.
#include <QFileInfo>
#include <QLabel>

#include "controls/HotMenuCtl.h"
#include "crossword/ArquivoRuvuzeze.h"
#include "crossword/ConfiguracaoZadorira.h"
#include "crossword/Criando.h"
#include "crossword/Gerador.h"
#include "crossword/Respostas.h"
#include "crossword/Tabuleiro.h"
#include "crossword/Zadorira.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"

namespace zadorira {

namespace {

// Animation, progress and cancel between the placement's steps, on the monotonic clock.
class AcompanhamentoJanela : public AcompanhamentoGerador {
public:
    AcompanhamentoJanela(ZadoriraModulo& modulo, plat::PictureBox& picJogo, Criando& criando)
        : modulo_(modulo), picJogo_(picJogo), criando_(criando) {}

    void NovaTentativa() override { picJogo_.Cls(); }

    bool Cancelar(int palavra) override {
        const std::int64_t agora = plat::Current().clock->MonotonicMs();
        if (agora <= proximoTique_) return false;
        proximoTique_ = agora + 100;
        const int valor = static_cast<int>(100.0 / NumRuvuzeze * palavra);
        if (valor != criando_.Progresso()) criando_.SetProgresso(valor);
        AvancarQuadro();
        plat::DoEvents();
        return modulo_.Cancelado;
    }

    void Colocou(int palavra, const Vetor<PalavraColocada>&, const Grade& gradeSolucao) override {
        if (palavra == 1) {
            criando_.SetProgresso(1);
            plat::DoEvents();
        }
        DesenharProgresso(picJogo_.hDC(), gradeSolucao, modulo_.TamanhoCelula);
        picJogo_.Refresh();
        plat::DoEvents();
        // The player sees the board grow.
        plat::Sleep(35);
    }

    void AvancarQuadro() {
        quadro_ = (quadro_ + 1) % 3;
        criando_.PintarQuadro(quadro_);
    }

private:
    ZadoriraModulo& modulo_;
    plat::PictureBox& picJogo_;
    Criando& criando_;
    int quadro_ = 0;
    std::int64_t proximoTique_ = 0;
};

void Avisar(ZadoriraModulo& modulo, const QString& texto) {
    modulo.Retorno = plat::MsgBox(texto, plat::vbInformation | plat::vbOKOnly, TituloPrograma);
}

}  // namespace

void Zadorira::GerarCruzada() {
    const QString caminho = CaminhoArquivoRuvuzeze();
    switch (VerificarArquivoRuvuzeze(caminho)) {
    case EstadoArquivoRuvuzeze::Inexistente:
        Avisar(modulo_, QStringLiteral("O arquivo de palavras não existe!\r\rClique no menu 'Editar - Ruvuzeze - "
                                       "Alterar' para criar um novo arquivo, ou reinstale o aplicativo."));
        return;
    case EstadoArquivoRuvuzeze::Vazio:
        Avisar(modulo_, QStringLiteral("O arquivo de palavras não contém nenhuma palavra!\r\rClique no menu ''Editar - "
                                       "Ruvuzeze - Alterar' para inserir palavras no arquivo, ou reinstale o aplicativo."));
        return;
    case EstadoArquivoRuvuzeze::Pronto:
        break;
    }

    // The word-list editor is modal and has rewritten the file when it closed, so it is never open here.
    modulo_.Cancelado = false;
    LimparTela();

    criando_ = std::make_unique<Criando>(modulo_, this);
    criando_->Form_Load();
    criando_->show();
    criando_->PintarQuadro(0);
    setEnabled(false);
    plat::DoEvents();
    modulo_.ArquivoAtual.clear();
    setWindowTitle(TituloJanela());

    bool lida = true;
    if (modulo_.CruzadaPersonalizada) {
        modulo_.ListaRuvuzeze = ListaPersonalizada(modulo_.RuvuzezePersonalizadas);
    } else if (auto lista = LerArquivoRuvuzeze(caminho)) {
        modulo_.ListaRuvuzeze = std::move(*lista);
    } else {
        lida = false;
    }
    modulo_.TotalRuvuzeze = lida ? modulo_.ListaRuvuzeze.Tamanho() : 0;

    if (!lida) {
        modulo_.Retorno = plat::MsgBox(QStringLiteral("Ocorreu um erro inesperado!"), plat::vbCritical | plat::vbOKOnly,
                                       TituloPrograma);
    } else if (modulo_.TotalRuvuzeze < NumRuvuzeze) {
        Avisar(modulo_, QStringLiteral("Número insuficiente de palavras!\r\rO arquivo de palavras deve conter no mínimo ") +
                            QString::number(NumRuvuzeze) +
                            QStringLiteral(" palavras.\r\rClique no menu ''Editar - Ruvuzeze - Alterar' para inserir "
                                           "palavras no arquivo, ou reinstale o aplicativo."));
    } else {
        AcompanhamentoJanela acompanhamento(modulo_, *picJogo, *criando_);
        std::optional<Cruzada> cruzada =
            ColocarRuvuzeze(modulo_.ListaRuvuzeze, *plat::Current().random, *plat::Current().clock, acompanhamento);
        if (!cruzada) {
            LimparTela();
        } else {
            criando_->SetProgresso(100);
            plat::DoEvents();
            // The finished board stays a moment with the disc turning; no cancel now.
            const std::int64_t inicio = plat::Current().clock->MonotonicMs();
            while (plat::Current().clock->MonotonicMs() - inicio < 400) {
                acompanhamento.AvancarQuadro();
                plat::DoEvents();
                plat::Sleep(20);
            }
            modulo_.RuvuzezeColocadas = std::move(cruzada->RuvuzezeColocadas);
            modulo_.GradeSolucao = std::move(cruzada->GradeSolucao);
            modulo_.GradeDigitada = NovaGradeJogo();
            modulo_.GradeSocorro = NovaGradeJogo();
            ConstruirCruzada();
            ExibirDicas();
            modulo_.TempoInicial = plat::Timer();
        }
    }

    setEnabled(true);
    if (criando_) {
        criando_->close();
        criando_.reset();
    }
    AtualizarMenus();
}

void Zadorira::LimparTela() {
    HotMenuCtl->Reset();
    HotMenuCtl->hide();
    if (respostas_) {
        respostas_->close();
        respostas_.reset();
    }
    modulo_.SolucaoExibida = false;
    CheckMenu();
    picJogo->SetPicture(plat::Picture());
    picJogo->Cls();
    DigitarOff();
    modulo_.RuvuzezeRestantes = NumRuvuzeze;
    modulo_.Resolvidas.Preencher(false);
    for (int i = 1; i <= NumRuvuzeze; ++i)
        if (QLabel* rotulo = lblDica[static_cast<std::size_t>(i)]) rotulo->setText(QString());
    if (lblDica[1] && lblDica[NumRuvuzeze]) {
        picDicas->hDC().FillRect({16, lblDica[1]->y(), 28, lblDica[NumRuvuzeze]->y() + 15},
                                 plat::Brush::SolidColor(plat::QBColor(15)));
        picDicas->Refresh();
    }
    modulo_.JogoIniciado = false;
    modulo_.NomeDefinido = false;
    modulo_.NomeAbrirDefinido = false;
    modulo_.Alterado = false;
    AtualizarMenus();
}

void Zadorira::ConstruirCruzada() {
    EstiloTabuleiro estilo;
    estilo.tamanhoCelula = modulo_.TamanhoCelula;
    estilo.classico = modulo_.JogoClassico;
    estilo.flat = modulo_.JogoFlat;
    estilo.marcadorSimples = modulo_.MarcadorSimples;
    estilo.corIdentificador = modulo_.CorIdentificador;
    estilo.corFundo = static_cast<plat::OleColor>(plat::CLng(modulo_.CorFundo));
    estilo.corCantoDicas = static_cast<plat::OleColor>(picDicas->Point(0, 0));
    DesenharCruzada(picJogo->hDC(), modulo_.GradeSolucao, modulo_.RuvuzezeColocadas, estilo,
                    FigurasTabuleiro{picFonte, picFundo});
    picJogo->Refresh();
    modulo_.JogoIniciado = true;
    AtualizarMenus();
}

void Zadorira::ExibirPalavraAcentos(std::int16_t P_Palavra) {
    const PalavraColocada& palavra = modulo_.RuvuzezeColocadas(P_Palavra);
    DesenharPalavraResolvida(picJogo->hDC(), palavra, modulo_.GradeSolucao, modulo_.TamanhoCelula, picCompletou->Image(),
                             picFonte);
    for (int i = 1; i <= palavra.Tamanho; ++i) {
        const Celula celula = CelulaLetra(palavra, i);
        if (i <= palavra.RuvuzezEemAcentos.size())
            modulo_.GradeDigitada(celula.Coluna, celula.Linha) = CodigoLetra(palavra.RuvuzezEemAcentos.at(i - 1));
    }
    picJogo->Refresh();
}

void Zadorira::ExibirDicas() {
    if (!modulo_.JogoIniciado) return;
    int d = 3;
    if (modulo_.TelaGrande) {
        // The first label's size against 10 points: 10 gives 5, 12 gives 6.
        d = tamanhoFonteDicas_ - 10.0 > 0 ? 6 : 5;
    }
    plat::Canvas& dc = picDicas->hDC();
    for (int n = 1; n <= NumRuvuzeze; ++n) {
        const int topo = lblDica[static_cast<std::size_t>(n)] ? lblDica[static_cast<std::size_t>(n)]->y() : 0;
        if (!picFonte.isNull())
            dc.BitBlt(16, topo + d, 10, 11, picFonte, 10 * (n - 1), BandaMinusculasY, plat::SRCCOPY);
        dc.FillRect({26, topo + d + 6, 28, topo + d + 8}, plat::Brush::SolidColor(plat::QBColor(0)));
    }
    picDicas->Refresh();

    const int quantas = std::min(modulo_.RuvuzezeColocadas.Tamanho(), NumRuvuzeze);
    for (int n = 1; n <= quantas; ++n) {
        QLabel* rotulo = lblDica[static_cast<std::size_t>(n)];
        if (!rotulo) continue;
        const PalavraColocada& palavra = modulo_.RuvuzezeColocadas(n);
        rotulo->setText(modulo_.Dificuldade == 1 ? palavra.Dica1 : modulo_.Dificuldade == 3 ? palavra.Dica3 : palavra.Dica2);
        QFont fonte = rotulo->font();
        fonte.setBold(false);
        const bool resolvida = modulo_.Resolvidas(n);
        fonte.setStrikeOut(resolvida);
        rotulo->setFont(fonte);
        QPalette paleta = rotulo->palette();
        paleta.setColor(QPalette::WindowText, plat::ToQColor(resolvida ? plat::RGB(255, 0, 0) : plat::vbButtonText));
        rotulo->setPalette(paleta);
        rotulo->setToolTip(resolvida ? QString() : QStringLiteral(" %1 letras ").arg(palavra.Tamanho));
        rotulo->adjustSize();
    }
}

}  // namespace zadorira
