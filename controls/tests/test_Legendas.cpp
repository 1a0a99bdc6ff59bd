// Every caption of the shared dialogs shows whole with the suite's fonts, in each form a program opens them.
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include "controls/Autor.h"
#include "controls/CommonDialogCls.h"
#include "controls/DigitarPalavra.h"
#include "controls/Final.h"
#include "controls/NovoJogo.h"
#include "controls/demo/FigurasPalavras.h"
#include "controls/frmImpressora.h"
#include "controls/frmRanking.h"
#include "controls/tests/LegendasControles.h"
#include "testing/FakePrinter.h"
#include "testing/Fakes.h"

using namespace ctl;
using ctl::teste::LegendasCortadas;

namespace {

using Cortes = std::vector<std::string>;

class Legendas : public ::testing::Test {
protected:
    Legendas() {
        principal.resize(640, 480);
        principal.show();
        modulo.Nomes = {"Maximiliano", "Beto", "", "Cid", ""};
        relogio.SetInterval(1000);
    }
    ~Legendas() override {
        Autor::Descarregar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    plat::testing::FakeServices fakes;
    QWidget principal;
    ModuloPalavras modulo;
    plat::TimerControl relogio;
};

TEST_F(Legendas, TheDrawnButtonIsCutByAWordWiderThanItOrMoreLinesThanItHolds) {
    struct Caso {
        const char* legenda;
        QSize tamanho;
        bool cortada;
    };
    const Caso casos[] = {
        {"&Personalizado", {100, 25}, false},
        {"&Personalizado", {40, 25}, true},      // one word wider than the button
        {"Abrir a figura", {60, 40}, false},     // two lines that fit
        {"Abrir a figura", {60, 14}, true},      // the second line falls below the button
        {"", {4, 4}, false},
    };
    for (const Caso& c : casos) {
        QWidget caixa;
        caixa.resize(200, 100);
        XPButtonCtl b(&caixa);
        b.SetCaption(QString::fromUtf8(c.legenda));
        b.resize(c.tamanho);
        caixa.show();
        EXPECT_EQ(LegendasCortadas(caixa).size(), c.cortada ? 1u : 0u) << c.legenda << " " << c.tamanho.width();
        b.hide();
        EXPECT_EQ(LegendasCortadas(caixa), Cortes{}) << "hidden";
    }
}

TEST_F(Legendas, AboutBoxWithTheLongestProgramName) {
    ProgramaAutor p;
    p.Title = QStringLiteral("Zedizovo-Deruvuru 8.0");
    p.Major = 8;
    p.Minor = 6;
    p.Revision = 4200;
    p.Anos = QStringLiteral("1998-2004");
    const Autor* a = Autor::Mostrar(&principal, p);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(LegendasCortadas(*a), Cortes{});
}

TEST_F(Legendas, WordGameDialogsInBothForms) {
    const QImage faixa = demo::FaixaDigitos(QColor(0, 0, 0), QColor(255, 255, 255));
    for (const JogoDePalavras& jogo : {JogoDePalavras::Forca(), JogoDePalavras::Embaralhador()}) {
        SCOPED_TRACE(jogo.legendaNovoJogo.toStdString());
        {
            NovoJogo d(jogo, modulo, &relogio, [] {});
            d.show();
            EXPECT_EQ(LegendasCortadas(d), Cortes{});
        }
        {
            modulo.JogoIniciado = true;
            DigitarPalavra d(jogo, modulo, QStringLiteral("INCONSTITUCIONAL"), faixa, &relogio);
            d.show();
            EXPECT_EQ(LegendasCortadas(d), Cortes{});
        }
        {
            Final d(jogo, modulo, demo::Figura());
            d.show();
            EXPECT_EQ(LegendasCortadas(d), Cortes{});
        }
    }
}

TEST_F(Legendas, RecordsOnEveryTab) {
    ConfiguracaoRanking c;
    c.secao = QStringLiteral("Programa A");
    c.textoConclusao = QString::fromUtf8("Você concluiu o teste em ");
    for (int d = 1; d <= 3; ++d) {
        QStringList nomes(NumRecordes, QStringLiteral("Maximiliano de Souza Pereira"));
        QStringList tempos(NumRecordes, QStringLiteral("35999"));
        fakes.settings.SaveSetting(QStringLiteral("Zambrix Zoz"), c.secao, QStringLiteral("Recordista %1").arg(d),
                                   nomes.join(QChar(11)));
        fakes.settings.SaveSetting(QStringLiteral("Zambrix Zoz"), c.secao, QStringLiteral("Recorde %1").arg(d),
                                   tempos.join(QChar(11)));
    }
    float inicio = 0;
    RespostaRanking retorno;
    frmRanking f(c, {&inicio, false, 1, &retorno}, &principal);
    f.show();
    for (int d = 1; d <= 3; ++d) {
        f.lblDificuldade_Click(d);
        EXPECT_EQ(LegendasCortadas(f), Cortes{}) << d;
    }
}

TEST_F(Legendas, PrinterDialog) {
    plat::testing::FakePrinter printer;
    plat::Current().printer = &printer;
    auto laser = plat::testing::FakePrinter::Device("LASER");
    laser.papers = {1, 5, 8, 9, 11, 13, 256};
    printer.printers = {laser};
    printer.SelectPrinter(laser.name);
    bool cancelado = false;
    plat::OleColor cor = plat::RGB(255, 255, 0);
    std::unique_ptr<CommonDialogCls> dialogo;
    frmImpressora d({cancelado, &cor, &dialogo}, &principal);
    d.show();
    EXPECT_EQ(LegendasCortadas(d), Cortes{});
}

}  // namespace
