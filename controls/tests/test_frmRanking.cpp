// The records dialog: the end of a game (name prompt or rating message), what it stores, its shape and its tabs.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "controls/XPButtonCtl.h"
#include "controls/frmRanking.h"
#include "testing/Fakes.h"

using namespace ctl;

namespace {

const QString kApp = QStringLiteral("Zambrix Zoz");
const QString kSecao = QStringLiteral("Programa A");
const QChar kVT(11);
constexpr plat::OleColor kLinha = plat::RGB(40, 80, 160);
constexpr plat::OleColor kFundo = plat::RGB(230, 240, 250);

QString Lista(const QStringList& partes) {
    QStringList l = partes;
    while (l.size() < NumRecordes) l << QString();
    return l.join(kVT);
}

class Ranking : public ::testing::Test {
protected:
    ConfiguracaoRanking Config() {
        ConfiguracaoRanking c;
        c.secao = kSecao;
        c.textoConclusao = QString::fromUtf8("Você concluiu o teste em ");
        c.corLinha = kLinha;
        c.corFundo = kFundo;
        c.aoFinalizar = [this] { log << "finalizar"; };
        return c;
    }
    // A game of the given difficulty finished after decorrido seconds.
    PartidaRanking Fim(int dificuldade, double decorrido) {
        fakes.clock.SetTimeOfDay(50000);
        tempoInicial = static_cast<float>(50000 - decorrido);
        return {&tempoInicial, true, dificuldade, &retorno};
    }
    PartidaRanking Menu(int dificuldade) { return {&tempoInicial, false, dificuldade, &retorno}; }
    void Guardar(int d, const QStringList& nomes, const QStringList& tempos) {
        fakes.settings.SaveSetting(kApp, kSecao, QString("Recordista %1").arg(d), Lista(nomes));
        fakes.settings.SaveSetting(kApp, kSecao, QString("Recorde %1").arg(d), Lista(tempos));
    }
    std::optional<QString> Guardado(const QString& chave) { return fakes.settings.Stored(kApp, kSecao, chave); }
    plat::OleColor Pixel(const frmRanking& f, int x, int y) { return plat::FromQColor(f.Image().pixelColor(x, y)); }

    plat::testing::FakeServices fakes;
    float tempoInicial = 0;
    RespostaRanking retorno;
    QStringList log;
};

}  // namespace

TEST_F(Ranking, FirstRecordAsksTheNameAndWritesOnlyItsDifficulty) {
    fakes.dialogs.ExpectInputBox("   Maximiliano de Souza Pereira  ");
    frmRanking f(Config(), Fim(2, 12 * 60 + 34), nullptr);

    const auto& p = fakes.dialogs.Shown().at(0);
    EXPECT_EQ(p.kind, plat::testing::Prompt::Kind::InputBox);
    EXPECT_EQ(p.title, "Recordista");
    EXPECT_EQ(p.text, QString::fromUtf8("Muito bom!\r\rVocê concluiu o teste em 00:12:34.\r\rDigite seu nome aqui:"));

    EXPECT_EQ(Guardado("Recordista 2"), Lista({"Maximiliano de Souza"}));
    EXPECT_EQ(Guardado("Recorde 2"), Lista({"754"}));
    for (const char* chave : {"Recordista 1", "Recorde 1", "Recordista 3", "Recorde 3"})
        EXPECT_FALSE(Guardado(chave).has_value()) << chave;
    EXPECT_EQ(tempoInicial, 754.0f);
    EXPECT_EQ(std::get<QString>(retorno), "Maximiliano de Souza Pereira");
    EXPECT_EQ(log, QStringList{"finalizar"});
    EXPECT_EQ(f.AbaAtual(), 2);
}

TEST_F(Ranking, TimeEqualToPlaceThreeGoesToPlaceFourAndTheEighthDropsOut) {
    Guardar(1, {"A", "B", "C", "D", "E", "F", "G", "H"}, {"60", "120", "180", "240", "300", "360", "420", "480"});
    fakes.dialogs.ExpectInputBox("Novo");
    frmRanking f(Config(), Fim(1, 180), nullptr);

    EXPECT_EQ(Guardado("Recordista 1"), Lista({"A", "B", "C", "Novo", "D", "E", "F", "G"}));
    EXPECT_EQ(Guardado("Recorde 1"), Lista({"60", "120", "180", "180", "240", "300", "360", "420"}));
}

TEST_F(Ranking, TimeOutsideTheTableShowsOnlyTheRating) {
    Guardar(3, {"A", "B", "C", "D", "E", "F", "G", "H"}, {"60", "60", "60", "60", "60", "60", "60", "3900"});
    const int writes = fakes.settings.writes;
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    frmRanking f(Config(), Fim(3, 3900), nullptr);

    const auto& p = fakes.dialogs.Last();
    EXPECT_EQ(p.kind, plat::testing::Prompt::Kind::MsgBox);
    EXPECT_EQ(p.text, QString::fromUtf8("Você concluiu o teste em 01:05:00!"));
    EXPECT_EQ(p.title, "Antes tarde do que nunca!");
    EXPECT_EQ(p.flags, plat::vbInformation | plat::vbOKOnly);
    EXPECT_EQ(fakes.settings.writes, writes);
    EXPECT_EQ(std::get<int>(retorno), plat::vbOK);
    EXPECT_EQ(tempoInicial, 3900.0f);
    EXPECT_EQ(log, QStringList{"finalizar"});
}

TEST_F(Ranking, CancelledOrBlankNameStoresNothing) {
    for (const char* resposta : {"", "    "}) {
        const int writes = fakes.settings.writes;
        fakes.dialogs.ExpectInputBox(resposta);
        frmRanking f(Config(), Fim(3, 100), nullptr);
        EXPECT_EQ(fakes.settings.writes, writes);
        EXPECT_FALSE(Guardado("Recordista 3").has_value());
        EXPECT_EQ(std::get<QString>(retorno), "");
        EXPECT_EQ(f.AbaAtual(), 3);
    }
}

TEST_F(Ranking, OpenedFromTheMenuOnlyShowsTheTables) {
    fakes.settings.SaveSetting(kApp, kSecao, "Recordista 1", "Velho");
    fakes.settings.SaveSetting(kApp, kSecao, "Recorde 1", "12");
    const int writes = fakes.settings.writes;
    tempoInicial = 123.5f;
    frmRanking f(Config(), Menu(1), nullptr);

    EXPECT_TRUE(fakes.dialogs.Shown().empty());
    EXPECT_EQ(fakes.settings.writes, writes);
    EXPECT_EQ(tempoInicial, 123.5f);
    EXPECT_TRUE(log.isEmpty());
    // The old single entry is read as twelve minutes, the store keeps its old form.
    EXPECT_EQ(f.Tabela().Dificuldade(1).Recordes[0], "720");
    EXPECT_EQ(Guardado("Recorde 1"), "12");
}

TEST_F(Ranking, GameAcrossMidnightCountsOnInsteadOfGoingNegative) {
    fakes.clock.SetTimeOfDay(300);
    tempoInicial = 86400 - 600;
    fakes.dialogs.ExpectInputBox("Ana");
    frmRanking f(Config(), {&tempoInicial, true, 1, &retorno}, nullptr);
    EXPECT_EQ(Guardado("Recorde 1"), Lista({"900"}));
}

TEST_F(Ranking, UnreadableStoreIsNeverOverwritten) {
    for (const bool lancaErro : {true, false}) {
        fakes.settings.failReads = lancaErro;
        fakes.settings.unreadable = lancaErro ? QString() : QStringLiteral("/cfg/settings.ini: Permissão negada");
        fakes.dialogs.ExpectMsgBox(plat::vbOK);
        frmRanking f(Config(), Fim(1, 100), nullptr);
        EXPECT_EQ(fakes.settings.writes + fakes.settings.failedWrites, 0);
        EXPECT_EQ(fakes.dialogs.Last().kind, plat::testing::Prompt::Kind::MsgBox);
    }
}

// Two copies each finish a game with the prompt open: the name stored second joins the first's, which
// the other copy wrote after this dialog read the table.
TEST_F(Ranking, ARecordStoredByAnotherCopyMeanwhileIsKept) {
    Guardar(1, {"Bia"}, {"50"});
    Guardar(3, {"Caio"}, {"999"});
    fakes.dialogs.ExpectInputBox("Ana");
    fakes.settings.beforeUpdate = [this] {
        Guardar(1, {"Bia", "Davi"}, {"50", "80"});
        Guardar(3, {"Outro"}, {"5"});
    };
    frmRanking f(Config(), Fim(1, 100), nullptr);
    EXPECT_EQ(Guardado("Recordista 1"), Lista({"Bia", "Davi", "Ana"}));
    EXPECT_EQ(Guardado("Recorde 1"), Lista({"50", "80", "100"}));
    EXPECT_EQ(Guardado("Recordista 3"), Lista({"Outro"}));  // another difficulty is not written back
    EXPECT_EQ(f.Tabela().Dificuldade(1).Recordistas[2], "Ana");
}

// The other copy filled the table with better times meanwhile: the entry has no place and nothing is written.
TEST_F(Ranking, AnEntryPushedOutMeanwhileIsNotWritten) {
    fakes.dialogs.ExpectInputBox("Ana");
    fakes.settings.beforeUpdate = [this] {
        Guardar(2, {"a", "b", "c", "d", "e", "f", "g", "h"}, {"1", "2", "3", "4", "5", "6", "7", "8"});
    };
    frmRanking f(Config(), Fim(2, 100), nullptr);
    EXPECT_EQ(Guardado("Recorde 2"), Lista({"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(Ranking, FailedWriteIsReported) {
    fakes.settings.failWrites = true;
    fakes.dialogs.ExpectInputBox("Ana");
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QString::fromUtf8("Ocorreu um erro inesperado!\r\rErro ao gravar as configurações"));
    frmRanking f(Config(), Fim(1, 100), nullptr);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_EQ(log, QStringList{"finalizar"});
}

TEST_F(Ranking, EndSoundHookRunsAfterTheRatingAndBeforeThePrompt) {
    ConfiguracaoRanking c = Config();
    c.aposAvaliar = [this] { log << QString("som %1").arg(fakes.dialogs.Shown().size()); };
    fakes.dialogs.ExpectInputBox("Ana");
    frmRanking f(c, Fim(1, 100), nullptr);
    EXPECT_EQ(log, (QStringList{"som 0", "finalizar"}));
}

TEST_F(Ranking, ProgramsKeepSeparateTables) {
    fakes.dialogs.ExpectInputBox("Ana");
    { frmRanking f(Config(), Fim(1, 100), nullptr); }
    ConfiguracaoRanking outro = Config();
    outro.secao = "Programa B";
    frmRanking g(outro, Menu(1), nullptr);
    EXPECT_EQ(g.Tabela(), TabelaRecordes());
    EXPECT_FALSE(fakes.settings.Stored(kApp, "Programa B", "Recordista 1").has_value());
}

TEST_F(Ranking, ShapeFrameAndTabs) {
    frmRanking f(Config(), Menu(2), nullptr);
    EXPECT_EQ(f.LarguraAba(), 71);
    const plat::Region& forma = f.Forma();
    EXPECT_TRUE(forma.Contains(134, 150));
    EXPECT_TRUE(forma.Contains(107, 2));    // tab 2
    EXPECT_FALSE(forma.Contains(250, 10));  // right of the three tabs
    EXPECT_FALSE(forma.Contains(0, 270));   // the body's rounded corner
    EXPECT_FALSE(forma.Contains(1, 1));     // the first tab's rounded corner

    for (int d = 1; d <= 3; ++d) {
        EXPECT_EQ(f.Aba(d)->geometry().left(), (d - 1) * 72);
        EXPECT_EQ(f.Aba(d)->geometry().top(), 6);
        EXPECT_EQ(f.Aba(d)->width(), 71);
        EXPECT_EQ(f.Aba(d)->font().bold(), d == 2);
    }
    EXPECT_EQ(Pixel(f, 134, 274), kLinha);   // frame along the bottom
    EXPECT_EQ(Pixel(f, 134, 160), kFundo);
    EXPECT_EQ(Pixel(f, 30, 12), kLinha);     // inactive tab 1
    EXPECT_EQ(Pixel(f, 36, 24), kLinha);     // the body closed under it
    EXPECT_EQ(Pixel(f, 107, 12), kFundo);    // the open tab
    EXPECT_EQ(Pixel(f, 107, 24), kFundo);
    EXPECT_EQ(Pixel(f, 180, 12), kLinha);
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(Pixel(f, 20, 24 + 21 * i), kLinha) << i;
    EXPECT_EQ(Pixel(f, 15, 45), kFundo);
    EXPECT_EQ(Pixel(f, 252, 45), kFundo);     // separators end 16 pixels before the edge
}

TEST_F(Ranking, ClickingATabDrawsItsTableAndKeepsTheFrame) {
    Guardar(3, {"Zeca"}, {"59"});
    frmRanking f(Config(), Menu(1), nullptr);
    QLabel* aba = f.Aba(3);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 5), QPointF(10, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 5), QPointF(10, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(aba, &press);
    QApplication::sendEvent(aba, &release);

    EXPECT_EQ(f.AbaAtual(), 3);
    EXPECT_TRUE(aba->font().bold());
    EXPECT_FALSE(f.Aba(1)->font().bold());
    EXPECT_EQ(Pixel(f, 180, 12), kFundo);
    EXPECT_EQ(Pixel(f, 30, 12), kLinha);
    EXPECT_EQ(Pixel(f, 134, 274), kLinha);
    // Something is written on the row of the first entry only.
    auto tinta = [&](int y0) {
        int n = 0;
        for (int y = y0; y < y0 + 20; ++y)
            for (int x = 16; x < 252; ++x) n += Pixel(f, x, y) != kFundo && Pixel(f, x, y) != kLinha;
        return n;
    };
    EXPECT_GT(tinta(46), 0);
    EXPECT_EQ(tinta(67), 0);
}

TEST_F(Ranking, OkClosesTheDialog) {
    frmRanking f(Config(), Menu(1), nullptr);
    EXPECT_TRUE(f.BotaoOk()->Default());
    EXPECT_TRUE(f.BotaoOk()->Cancel());
    EXPECT_EQ(f.BotaoOk()->Caption(), "&Ok");
    f.show();
    emit f.BotaoOk()->Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(Ranking, MostrarRankingShowsItModallyOverItsOwner) {
    QWidget dono;
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        auto* f = qobject_cast<frmRanking*>(w);
        EXPECT_NE(f, nullptr);
        EXPECT_EQ(f->parentWidget(), &dono);
        return 1;
    });
    EXPECT_EQ(MostrarRanking(Config(), Menu(2), &dono), 1);
}
