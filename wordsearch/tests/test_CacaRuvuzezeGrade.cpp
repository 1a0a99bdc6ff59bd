// The main window's grid: selecting words by dragging on Picture1, the outline and the line, and a found word.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

#include <gtest/gtest.h>

#include "controls/Autor.h"
#include "controls/frmRanking.h"
#include "platform/PictureBox.h"
#include "statusbar/ContornoCtl.h"
#include "testing/Fakes.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/ConfiguracaoRuvuzeze.h"
#include "wordsearch/DesenhoCP.h"
#include "wordsearch/LinhaSelecao.h"
#include "wordsearch/SelecaoCP.h"

using namespace ruvuzeze;

namespace {

QByteArray Recurso(const QString& nome) {
    QFile f(QStringLiteral(":/OUTROS/") + nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Grade : public ::testing::Test {
protected:
    void SetUp() override {
        fakes.shell.programFolder = fakes.shell.Root() + "/programa";
        fakes.shell.executableName = "Ruvuzeze";
        QDir().mkpath(fakes.shell.programFolder);
        janela = std::make_unique<CacaRuvuzeze>(modulo);
        janela->ganchos.CriarNovo = [](bool) {};
        ASSERT_TRUE(janela->Form_Load());
    }
    void TearDown() override { ctl::Autor::Descarregar(); }

    // A puzzle on the board, drawn in the style: letters everywhere and a few words of the drag's cases.
    void Jogo(bool gradeGrande = true, bool telaGrande = true, int tipo = 1) {
        modulo.GradeGrande = gradeGrande;
        modulo.TelaGrande = telaGrande;
        modulo.TelaCP.Tipo = static_cast<std::uint8_t>(tipo);
        for (int i = 1; i <= ColunasGrande; ++i)
            for (int j = 1; j <= LinhasGrande; ++j) modulo.GradeCP(i, j) = static_cast<std::uint8_t>('A' + (i * 7 + j) % 26);
        for (int n = 1; n <= NumPalavras; ++n) modulo.RuvuzezeCP(n).Palavra = QStringLiteral("P%1").arg(n);
        Palavra(1, 5, 7, 1, 5);     // (5, 7) to (9, 7)
        Palavra(2, 12, 3, 8, 5);    // right to left: (12, 3) to (8, 3)
        Palavra(3, 18, 10, 1, 5);   // ends in the last column of the big grid
        Palavra(4, 22, 12, 8, 4);   // starts in the last column
        Palavra(5, 3, 20, 1, 1);    // one letter
        // The other words end on row 0, where no release can land.
        for (int n = 6; n <= NumPalavras; ++n) {
            Palavra(n, 1, 1, 2, 2);
            modulo.RuvuzezeCP(n).LinhaFinal = 0;
        }
        modulo.JogoIniciado = true;
        janela->Picture1->setEnabled(true);
        janela->ExibirCP();
    }
    void Palavra(int n, int c, int r, int direcao, int tamanho) {
        PalavraCP& p = modulo.RuvuzezeCP(n);
        const PassoCP passo = PassoDaDirecao(direcao);
        p.Tamanho = static_cast<std::uint8_t>(tamanho);
        p.Direcao = static_cast<std::uint8_t>(direcao);
        p.ColunaInicial = static_cast<std::uint8_t>(c);
        p.LinhaInicial = static_cast<std::uint8_t>(r);
        p.ColunaFinal = static_cast<std::uint8_t>(c + passo.Coluna * (tamanho - 1));
        p.LinhaFinal = static_cast<std::uint8_t>(r + passo.Linha * (tamanho - 1));
        p.Achou = false;
    }
    QPoint Centro(int c, int r) const {
        const int t = modulo.TamanhoCelula;
        return {(c - 1) * t + t / 2, (r - 1) * t + t / 2};
    }
    void Enviar(QEvent::Type tipo, QPoint p, Qt::MouseButton botao, Qt::MouseButtons botoes) {
        plat::PictureBox* f = janela->Picture1;
        QMouseEvent e(tipo, QPointF(p), QPointF(f->mapToGlobal(p)), botao, botoes, Qt::NoModifier);
        QApplication::sendEvent(f, &e);
    }
    void Pressionar(QPoint p, Qt::MouseButton b = Qt::LeftButton) { Enviar(QEvent::MouseButtonPress, p, b, b); }
    void Mover(QPoint p, Qt::MouseButton b = Qt::LeftButton) { Enviar(QEvent::MouseMove, p, Qt::NoButton, b); }
    void Soltar(QPoint p, Qt::MouseButton b = Qt::LeftButton) { Enviar(QEvent::MouseButtonRelease, p, b, Qt::NoButton); }
    void Arrastar(QPoint de, QPoint ate, Qt::MouseButton b = Qt::LeftButton) {
        Pressionar(de, b);
        Mover((de + ate) / 2, b);
        Mover(ate, b);
        Soltar(ate, b);
    }
    int Achadas() const {
        int n = 0;
        for (const PalavraCP& p : modulo.RuvuzezeCP) n += p.Achou ? 1 : 0;
        return n;
    }
    sb::ContornoCtl& Contorno() { return *janela->ContornoCtl; }

    plat::testing::FakeServices fakes;
    CPmodulo modulo;
    std::unique_ptr<CacaRuvuzeze> janela;
};

}  // namespace

TEST_F(Grade, BeforeTheFirstDrawingThePictureIsDisabledAndTheGeometryZero) {
    EXPECT_FALSE(janela->Picture1->isEnabled());
    EXPECT_EQ(modulo.TamanhoCelula, 0);
    janela->Picture1_MouseDown(1, 0, 5, 5);
    EXPECT_TRUE(Contorno().isHidden());
    EXPECT_TRUE(janela->Line1->isHidden());
}

TEST_F(Grade, DragCasesFindOnlyFromTheFirstLetterToTheLast) {
    const int t = 19, ultimo = 22 * t - 1;
    const struct {
        const char* caso;
        QPoint de, ate;
        Qt::MouseButton botao;
        int palavra;  // 0: nothing found
    } casos[] = {
        {"placed direction", {4 * t + 9, 6 * t + 9}, {8 * t + 3, 6 * t + 15}, Qt::LeftButton, 1},
        {"reversed finds nothing", {8 * t + 9, 6 * t + 9}, {4 * t + 9, 6 * t + 9}, Qt::LeftButton, 0},
        {"right to left from its right end", {11 * t + 9, 2 * t + 9}, {7 * t + 9, 2 * t + 9}, Qt::LeftButton, 2},
        {"release on the last pixel column counts", {17 * t + 9, 9 * t + 9}, {ultimo, 9 * t + 9}, Qt::LeftButton, 3},
        {"press on the last pixel column starts nothing", {ultimo, 11 * t + 9}, {18 * t + 9, 11 * t + 9},
         Qt::LeftButton, 0},
        {"right button", {4 * t + 1, 6 * t + 1}, {8 * t + 17, 6 * t + 17}, Qt::RightButton, 1},
        {"click on the first cell of a long word", {4 * t + 9, 6 * t + 9}, {4 * t + 9, 6 * t + 9}, Qt::LeftButton, 0},
        {"click on a one-letter word", {2 * t + 9, 19 * t + 9}, {2 * t + 9, 19 * t + 9}, Qt::LeftButton, 5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Jogo();
        ASSERT_EQ(modulo.TamanhoCelula, t);
        modulo.RuvuzezeAchadas = 0;
        Arrastar(c.de, c.ate, c.botao);
        EXPECT_EQ(Achadas(), c.palavra ? 1 : 0);
        if (c.palavra) {
            EXPECT_TRUE(modulo.RuvuzezeCP(c.palavra).Achou);
        }
        EXPECT_TRUE(Contorno().isHidden());
    }
}

TEST_F(Grade, APressOutsideTheGridShowsNothingAndItsReleaseDoesNothing) {
    Jogo(false, true);  // 18 x 20 cells of 24: 432 x 480 in a picture of 444 x 502
    Pressionar({440, 10});
    Mover({200, 200});
    EXPECT_TRUE(Contorno().isHidden());
    Soltar({12, 12});
    EXPECT_EQ(Achadas(), 0);
    EXPECT_EQ(janela->ColunaFim, 0) << "the release stopped before taking its cell";
}

TEST_F(Grade, ThePressPutsADiscOverTheCellRoundingHalvesToEven) {
    Jogo();
    Pressionar(Centro(1, 1));
    EXPECT_FALSE(Contorno().isHidden());
    EXPECT_EQ(Contorno().Raio(), 8);
    EXPECT_EQ(Contorno().geometry(), QRect(2, 2, 16, 16));
    EXPECT_TRUE(Contorno().LeftDown());
    EXPECT_EQ(Contorno().BackColor(), static_cast<plat::OleColor>(modulo.TelaCP.CorMouse));
    Soltar(Centro(1, 1));
    Pressionar(Centro(2, 2));
    EXPECT_EQ(Contorno().geometry(), QRect(20, 20, 16, 16));
    EXPECT_EQ(Contorno().ClipLeft(), 20);
    EXPECT_EQ(Contorno().ClipTop(), 20);
}

TEST_F(Grade, TheRadiusFollowsTheCellSize) {
    const struct {
        bool grande, tela;
        int raio;
    } casos[] = {{true, false, 7}, {true, true, 8}, {false, false, 9}, {false, true, 11}};
    for (const auto& c : casos) {
        Jogo(c.grande, c.tela);
        Pressionar(Centro(3, 3));
        EXPECT_EQ(Contorno().Raio(), c.raio);
        EXPECT_EQ(Contorno().size(), QSize(2 * c.raio, 2 * c.raio));
        Soltar(Centro(3, 3));
    }
}

TEST_F(Grade, TheOutlineJoinsTheCentresInEachQuadrant) {
    Jogo();  // T = 19, start at (5, 5): centre 85.5
    const struct {
        int c, r;
        QRect lugar;
        bool leftDown;
    } casos[] = {
        {8, 7, {78, 78, 73, 54}, true},
        {8, 3, {78, 40, 73, 54}, false},
        {2, 3, {20, 40, 73, 54}, true},
        {2, 7, {20, 78, 73, 54}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.c << "," << c.r);
        Pressionar(Centro(5, 5));
        Mover(Centro(c.c, c.r) + QPoint(4, -3));
        EXPECT_FALSE(Contorno().isHidden());
        EXPECT_EQ(Contorno().geometry(), c.lugar);
        EXPECT_EQ(Contorno().LeftDown(), c.leftDown);
        EXPECT_EQ(Contorno().ClipLeft(), c.lugar.left());
        EXPECT_EQ(Contorno().ClipTop(), c.lugar.top());
        Soltar(Centro(c.c, c.r));
    }
    // A move to the mirror cell keeps the size, and the outline is drawn again at its new place.
    Pressionar(Centro(5, 5));
    Mover(Centro(6, 6));
    const int desenhos = Contorno().DrawCount();
    Mover(Centro(4, 4));
    EXPECT_EQ(Contorno().geometry(), QRect(58, 58, 35, 35));
    EXPECT_GT(Contorno().DrawCount(), desenhos);
}

TEST_F(Grade, LineModeDrawsFromThePressPointToTheClampedPointOverTheImage) {
    modulo.TelaCP.Contorno = false;
    modulo.TelaCP.PontosMouse = 3;
    modulo.TelaCP.CorMouse = static_cast<std::int32_t>(plat::RGB(1, 2, 3));
    janela->AjustarLine1();
    Jogo();
    const QImage antes = janela->Picture1->Image().copy();
    Pressionar({30, 40});
    LinhaSelecao& linha = *janela->Line1;
    EXPECT_FALSE(linha.isHidden());
    EXPECT_TRUE(Contorno().isHidden());
    EXPECT_EQ(QPointF(linha.X1(), linha.Y1()), QPointF(30, 40));
    EXPECT_EQ(QPointF(linha.X2(), linha.Y2()), QPointF(30, 40));
    Mover({600, 0});
    EXPECT_EQ(QPointF(linha.X2(), linha.Y2()), QPointF(417, 1));
    EXPECT_EQ(linha.BorderWidth(), 3);
    EXPECT_EQ(linha.BorderColor(), plat::RGB(1, 2, 3));
    EXPECT_EQ(janela->Picture1->Image(), antes) << "the line never draws into the picture";
    janela->Picture1_DblClick();
    EXPECT_FALSE(linha.isHidden()) << "a double click hides only the outline";
    Soltar({600, 0});
    EXPECT_TRUE(linha.isHidden());
}

TEST_F(Grade, ADoubleClickHidesTheOutline) {
    Jogo();
    Pressionar(Centro(3, 3));
    Enviar(QEvent::MouseButtonDblClick, Centro(3, 3), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(Contorno().isHidden());
    Soltar(Centro(3, 3));
    EXPECT_EQ(janela->ColunaFim, 0) << "with no mark shown the release does nothing";
}

TEST_F(Grade, AFoundWordIsMarkedCountedListedAndPlaysTheClocksSound) {
    modulo.ComSom = true;
    Jogo();
    modulo.Alterado = false;
    fakes.clock.SetTimeOfDay(43201.2);  // 43201 mod 3 = 1: "OK2"
    const QImage antes = janela->Picture1->Image().copy();
    Arrastar(Centro(5, 7), Centro(9, 7));
    EXPECT_TRUE(modulo.RuvuzezeCP(1).Achou);
    EXPECT_TRUE(modulo.Alterado);
    EXPECT_EQ(modulo.RuvuzezeAchadas, 1);
    EXPECT_TRUE(janela->Label1[1]->font().strikeOut()) << "the word list shows it found";
    EXPECT_NE(janela->Picture1->Image(), antes);
    ASSERT_EQ(fakes.sound.played.size(), 1u);
    EXPECT_EQ(fakes.sound.played[0], Recurso("OK2"));
    // Another word within the same second plays the same sound.
    fakes.clock.SetTimeOfDay(43201.4);
    Arrastar(Centro(12, 3), Centro(8, 3));
    ASSERT_EQ(fakes.sound.played.size(), 2u);
    EXPECT_EQ(fakes.sound.played[1], fakes.sound.played[0]);
    // A word already found is not found again.
    Arrastar(Centro(5, 7), Centro(9, 7));
    EXPECT_EQ(modulo.RuvuzezeAchadas, 2);
    modulo.ComSom = false;
    Arrastar(Centro(18, 10), Centro(22, 10));
    EXPECT_EQ(modulo.RuvuzezeAchadas, 3);
    EXPECT_EQ(fakes.sound.played.size(), 2u) << "sound off plays nothing";
}

TEST_F(Grade, AWordFoundWithoutASoundDeviceIsSilentAndSoundIsStillOnAtExit) {
    modulo.ComSom = true;
    fakes.sound.available = false;
    Jogo();
    Arrastar(Centro(5, 7), Centro(9, 7));
    Arrastar(Centro(12, 3), Centro(8, 3));
    EXPECT_EQ(modulo.RuvuzezeAchadas, 2);
    EXPECT_TRUE(fakes.dialogs.Shown().empty()) << "no message for a sound the device refused";
    EXPECT_TRUE(modulo.ComSom);
    janela->menuEditar_Click();
    EXPECT_TRUE(janela->Acao(QStringLiteral("menuEditarConfigurarSom"))->isChecked());
    fakes.dialogs.ExpectMsgBox(plat::vbNo, "Você deseja salvar as alterações?");
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(fakes.settings.Stored(NomeAplicativo, TituloPrograma, "TelaCP.Som"), "True");
}

TEST_F(Grade, TheThirtiethWordEndsTheGameWithTheGameStillOn) {
    modulo.ComSom = true;
    Jogo();
    for (int n = 2; n <= NumPalavras; ++n) modulo.RuvuzezeCP(n).Achou = true;
    modulo.RuvuzezeAchadas = 29;
    bool iniciadoNoFim = false;
    // A first time enters the table: the name is asked before the dialog shows.
    fakes.dialogs.ExpectInputBox("");
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        EXPECT_NE(dynamic_cast<ctl::frmRanking*>(w), nullptr);
        iniciadoNoFim = modulo.JogoIniciado && modulo.JogoFinalizado;
        return 0;
    });
    Arrastar(Centro(5, 7), Centro(9, 7));
    EXPECT_TRUE(iniciadoNoFim);
    EXPECT_EQ(modulo.RuvuzezeAchadas, 30);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_TRUE(std::none_of(fakes.sound.played.begin(), fakes.sound.played.end(), [](const QByteArray& s) {
        return s == Recurso("OK1") || s == Recurso("OK2") || s == Recurso("OK3");
    })) << "no found-word sound for the last word";
    Arrastar(Centro(5, 7), Centro(9, 7));
    EXPECT_EQ(modulo.RuvuzezeAchadas, 30) << "every word is found: further drags find nothing";
}
