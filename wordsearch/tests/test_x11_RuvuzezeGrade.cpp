// Screenshots of the grid on an X server, for a person to look at: each style on the big and the small grid with
// some words found and the outline in mid-drag, and the selection line.
#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "platform/PictureBox.h"
#include "testing/Fakes.h"
#include "testing/Telas.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/SelecaoCP.h"
#include "wordsearch/tests/JanelaVazia.h"

using namespace ruvuzeze;

namespace {

const char* const Palavras[NumPalavras] = {
    "CANECA", "JANELA", "PIPOCA", "TOMATE", "GIRAFA", "BORBOLETA", "CADERNO", "MOCHILA", "ABACAXI", "FOGUETE",
    "LIMONADA", "SAPATO", "TELHADO", "CAVALO", "ESCADA", "PANELA", "MARTELO", "PALHACO", "CORUJA", "SORVETE",
    "NAVIO", "TAPETE", "REMO", "CUBO", "MALA", "FARO", "NUVEM", "PEIXE", "TIGRE", "VELA",
};

// Words 1 to 20 across, one a row; 21 to 30 down the five columns on the right; random letters elsewhere.
void Puzzle(CPmodulo& m) {
    for (int i = 1; i <= ColunasGrande; ++i)
        for (int j = 1; j <= LinhasGrande; ++j) m.GradeCP(i, j) = static_cast<std::uint8_t>('A' + (i * 11 + j * 7) % 26);
    for (int n = 1; n <= NumPalavras; ++n) {
        PalavraCP& p = m.RuvuzezeCP(n);
        const QByteArray texto(Palavras[n - 1]);
        const bool atravessada = n <= 20;
        const int c = atravessada ? 1 + (n * 3) % 5 : 14 + (n - 21) % 5;
        const int r = atravessada ? n : (n <= 25 ? 1 : 11);
        p.Palavra = QString::fromLatin1(texto);
        p.Tamanho = static_cast<std::uint8_t>(texto.size());
        p.Direcao = atravessada ? 1 : 2;
        p.ColunaInicial = static_cast<std::uint8_t>(c);
        p.LinhaInicial = static_cast<std::uint8_t>(r);
        p.ColunaFinal = static_cast<std::uint8_t>(atravessada ? c + texto.size() - 1 : c);
        p.LinhaFinal = static_cast<std::uint8_t>(atravessada ? r : r + texto.size() - 1);
        p.Achou = n % 3 == 0;
        for (int k = 0; k < texto.size(); ++k)
            m.GradeCP(atravessada ? c + k : c, atravessada ? r : r + k) = static_cast<std::uint8_t>(texto[k]);
    }
    m.RuvuzezeAchadas = 10;
}

void Enviar(plat::PictureBox& f, QEvent::Type tipo, QPoint p) {
    QMouseEvent e(tipo, QPointF(p), QPointF(f.mapToGlobal(p)), tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f, &e);
}

}  // namespace

TEST(RuvuzezeGradeTelas, StylesGridSizesAndTheSelectionMarks) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    plat::testing::FakeServices fakes;
    CPmodulo modulo;
    CacaRuvuzeze janela(modulo);
    ASSERT_TRUE(teste::IniciarVazia(fakes, janela));
    Puzzle(modulo);
    modulo.JogoIniciado = true;
    janela.Picture1->setEnabled(true);
    janela.ExibirRuvuzeze();

    const char* const estilos[] = {"botoes", "relevo", "personalizado"};
    for (const bool grande : {true, false}) {
        modulo.GradeGrande = grande;
        for (int tipo = 1; tipo <= 3; ++tipo) {
            modulo.TelaCP.Tipo = static_cast<std::uint8_t>(tipo);
            modulo.TelaCP.Grade = modulo.TelaCP.Personalizado3D = tipo == 3 && grande;
            janela.ExibirCP();
            // Word 1 from its first letter to its fourth, left in mid-drag.
            const int t = modulo.TamanhoCelula;
            const PalavraCP& p = modulo.RuvuzezeCP(1);
            const QPoint de((p.ColunaInicial - 1) * t + t / 2, (p.LinhaInicial - 1) * t + t / 2);
            Enviar(*janela.Picture1, QEvent::MouseButtonPress, de);
            Enviar(*janela.Picture1, QEvent::MouseMove, de + QPoint(3 * t, 2));
            const QImage foto = plat::testing::FotoJanela(janela);
            ASSERT_FALSE(foto.isNull());
            EXPECT_TRUE(foto.save(plat::testing::ArtifactsDir() +
                                  QStringLiteral("/ruvuzeze_grade_%1_%2.png")
                                      .arg(QLatin1String(estilos[tipo - 1]), grande ? "grande" : "pequena")));
            Enviar(*janela.Picture1, QEvent::MouseButtonRelease, de);
        }
    }

    modulo.TelaCP.Contorno = false;
    modulo.GradeGrande = true;
    modulo.TelaCP.Tipo = 1;
    janela.ExibirCP();
    const int t = modulo.TamanhoCelula;
    Enviar(*janela.Picture1, QEvent::MouseButtonPress, {4 * t + 9, 3 * t + 9});
    Enviar(*janela.Picture1, QEvent::MouseMove, {9 * t + 3, 8 * t + 14});
    const QImage linha = plat::testing::FotoJanela(janela);
    EXPECT_TRUE(linha.save(plat::testing::ArtifactsDir() + "/ruvuzeze_grade_linha.png"));
    Enviar(*janela.Picture1, QEvent::MouseButtonRelease, {9 * t + 3, 8 * t + 14});
    janela.close();
}
