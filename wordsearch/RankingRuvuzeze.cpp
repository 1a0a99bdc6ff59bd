// The word search's records dialog settings.
#include "wordsearch/RankingRuvuzeze.h"

#include "controls/HotMenuCtl.h"
#include "wordsearch/ConfiguracaoRuvuzeze.h"

namespace ruvuzeze {

namespace {

plat::OleColor Pixel(const QImage& imagem, int x, int y) {
    if (!imagem.valid(x, y)) return plat::RGB(255, 255, 255);
    return plat::FromQColor(imagem.pixelColor(x, y));
}

}  // namespace

ctl::ConfiguracaoRanking ConfiguracaoRankingRuvuzeze(const CPmodulo& modulo, const QImage& picture2,
                                                     std::function<void()> tocarFim) {
    ctl::ConfiguracaoRanking c;
    c.aplicacao = NomeAplicativo;
    c.secao = TituloPrograma;
    c.textoConclusao = QStringLiteral("Você concluiu o zovu-zudadore em ");
    c.corLinha = Pixel(picture2, 0, 0);
    c.corFundo = Pixel(picture2, 1, 1);
    c.foreOverOk = plat::RGB(0, 0, 255);
    c.cursorAbas = ctl::CursorMao();
    // The switch is read when the rating is made, not when the dialog is set up.
    c.aposAvaliar = [&modulo, tocar = std::move(tocarFim)] {
        if (modulo.ComSom && tocar) tocar();
    };
    return c;
}

ctl::PartidaRanking PartidaRankingRuvuzeze(CPmodulo& modulo) {
    return {&modulo.TempoInicial, modulo.JogoFinalizado, modulo.Dificuldade, &modulo.Retorno};
}

int MostrarRankingRuvuzeze(CPmodulo& modulo, QWidget* janela, const QImage& picture2, std::function<void()> tocarFim) {
    return ctl::MostrarRanking(ConfiguracaoRankingRuvuzeze(modulo, picture2, std::move(tocarFim)),
                               PartidaRankingRuvuzeze(modulo), janela);
}

}  // namespace ruvuzeze
