// The crossword's records dialog: its section, texts and colours handed to the shared dialog.
#include "crossword/RankingZadorira.h"

#include <QPixmap>

#include "crossword/assets/Recursos.h"
#include "crossword/Som.h"
#include "platform/Picture.h"

namespace zadorira {

namespace {

plat::OleColor Pixel(const QImage& imagem, int x, int y) {
    if (!imagem.valid(x, y)) return plat::RGB(255, 255, 255);
    return plat::FromQColor(imagem.pixelColor(x, y));
}

}  // namespace

ctl::ConfiguracaoRanking ConfiguracaoRankingZadorira(const QImage& picDicas, std::function<void()> fecharRespostas) {
    ctl::ConfiguracaoRanking c;
    c.aplicacao = AplicacaoZadorira;
    c.secao = SecaoZadorira;
    c.textoConclusao = QString::fromUtf8("Você concluiu as palavras zadorira em ");
    c.corLinha = Pixel(picDicas, 0, 0);
    c.corFundo = Pixel(picDicas, 3, 3);
    c.foreOverOk = plat::RGB(0, 0, 192);
    c.cursorAbas = CursorMao();
    c.aoFinalizar = std::move(fecharRespostas);
    return c;
}

ctl::PartidaRanking PartidaRankingZadorira(ZadoriraModulo& modulo) {
    return {&modulo.TempoInicial, modulo.JogoFinalizado, modulo.Dificuldade, &modulo.Retorno};
}

int MostrarRankingZadorira(ZadoriraModulo& modulo, QWidget* janela, const QImage& picDicas,
                           std::function<void()> fecharRespostas) {
    return ctl::MostrarRanking(ConfiguracaoRankingZadorira(picDicas, std::move(fecharRespostas)),
                               PartidaRankingZadorira(modulo), janela);
}

}  // namespace zadorira
