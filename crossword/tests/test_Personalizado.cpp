// The custom-game editor driven directly: colours, typing, files, creating a game, closing and the command.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <set>

#include "controls/CommonDialogCls.h"
#include "controls/MensagemCtl.h"
#include "controls/PlanilhaExcelCtl.h"
#include "controls/XPButtonCtl.h"
#include "crossword/Gerador.h"
#include "crossword/Personalizado.h"
#include "crossword/PlanilhaPersonalizado.h"
#include "platform/Colors.h"
#include "platform/PictureBox.h"
#include "testing/Fakes.h"

using namespace zadorira;
namespace xl = plat::xl;

namespace {

const QString kSalvar = QStringLiteral("Você deseja salvar as alterações?");

// Words that cross one another easily, one of them accented.
const QStringList kPalavras = {"CASA", "MESA", "BOLA", "GATO", "PATO", "RATO", "SAPO", "LATA", "MALA",
                               "CAMA", "DADO", "FOCA", "VACA", "FADA", "NAVE", "LAGO", "MAPA", "ROSA",
                               "TELA", "PENA", "SALA", "MATO", "BOCA", "LOBO", "SELO", "AÇÚCAR"};

TabelaEditor TabelaExemplo() {
    TabelaEditor tabela;
    for (int i = 0; i < NumRuvuzeze; ++i)
        tabela[size_t(i)] = {kPalavras[i], QStringLiteral("Fácil %1").arg(i + 1), QStringLiteral("Média %1").arg(i + 1),
                             QStringLiteral("Difícil %1").arg(i + 1)};
    return tabela;
}

constexpr plat::OleColor kPonto00 = plat::RGB(40, 60, 100);
constexpr plat::OleColor kPonto33 = plat::RGB(10, 20, 30);

// Types each character as a key press carrying it, accented ones included.
void Digitar(QWidget* campo, const QString& texto) {
    for (const QChar c : texto) {
        QKeyEvent tecla(QEvent::KeyPress, c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode()), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(campo, &tecla);
    }
}

plat::OleColor Fundo(const QLineEdit* campo) {
    const QColor c = campo->palette().color(QPalette::Base);
    return plat::RGB(c.red(), c.green(), c.blue());
}

// The main window as the editor sees it: a plain owner, two hint-panel colours, counted commands.
class JanelaFalsa : public JanelaPersonalizado {
public:
    explicit JanelaFalsa(ZadoriraModulo& modulo) : modulo_(modulo) {}
    QWidget* Janela() override { return &janela; }
    CommonDialogCls& Dialogo() override { return dialogo; }
    plat::OleColor PontoDicas(int x, int y) const override { return x == 0 && y == 0 ? kPonto00 : kPonto33; }
    void menuArquivoSalvar_Click() override {
        ++salvamentos;
        modulo_.NomeDefinido = salvarDaNome;
    }
    void GerarCruzada() override { ++geracoes; }
    void ExibirMenu() override { ++menus; }

    QWidget janela;
    CommonDialogCls dialogo;
    int salvamentos = 0, geracoes = 0, menus = 0;
    bool salvarDaNome = true;

private:
    ZadoriraModulo& modulo_;
};

class PersonalizadoTest : public ::testing::Test {
protected:
    std::unique_ptr<Personalizado> Abrir() { return std::make_unique<Personalizado>(modulo, principal); }
    QString Caminho(const char* nome) const { return pasta.filePath(QString::fromUtf8(nome)); }

    // Shows the editor so that focus moves as it does for the user.
    static void Mostrar(Personalizado& janela) {
        janela.show();
        QApplication::setActiveWindow(&janela);
        QCoreApplication::processEvents();
    }

    plat::testing::FakeServices fakes;
    QTemporaryDir pasta;
    ZadoriraModulo modulo;
    JanelaFalsa principal{modulo};
    QWidget& janelaPrincipal = principal.janela;
    int& salvamentos = principal.salvamentos;
    int& geracoes = principal.geracoes;
    bool& salvarDaNome = principal.salvarDaNome;
};

}  // namespace

TEST_F(PersonalizadoTest, LoadColoursShapesAndRowsFromTheHintPanel) {
    auto janela = Abrir();
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Criar Personalizado"));
    EXPECT_EQ(janela->size(), QSize(601, 449));
    for (QWidget* shape : janela->Shapes) {
        EXPECT_EQ(Personalizado::FillColor(shape), kPonto00);
        EXPECT_EQ(Personalizado::BorderColor(shape), kPonto33);
    }
    // (40, 60, 100) lifted by 115 is (155, 175, 215); contrast -35 about its mean 181 gives (164, 177, 203).
    const plat::OleColor clara = plat::RGB(164, 177, 203);
    for (int i = 0; i < NumRuvuzeze; ++i) {
        const plat::OleColor esperada = i % 2 ? clara : kPonto33;
        for (const auto* coluna : {&janela->Text1, &janela->Text2, &janela->Text3, &janela->Text4})
            EXPECT_EQ(Fundo((*coluna)[size_t(i)]), esperada) << i;
    }
}

TEST_F(PersonalizadoTest, FewColoursGiveCyanAndYellowRowsWithAPlainOne) {
    fakes.screen.depth = 8;
    const QLineEdit referencia;
    const plat::OleColor padrao = Fundo(&referencia);
    auto janela = Abrir();
    for (int i = 0; i < NumRuvuzeze; ++i) {
        const plat::OleColor esperada = i % 3 == 0 ? plat::QBColor(11) : i % 3 == 1 ? plat::QBColor(14) : padrao;
        EXPECT_EQ(Fundo(janela->Text4[size_t(i)]), esperada) << i;
    }
}

TEST_F(PersonalizadoTest, LoadFillsTheTableKeptForTheRunAndTabsDownTheColumns) {
    auto vazia = Abrir();
    EXPECT_FALSE(vazia->msgInicial->isHidden());
    EXPECT_EQ(vazia->ArquivoAtual(), QStringLiteral("Personalizado"));
    vazia.reset();

    modulo.TabelaPersonalizada(2)(1) = QStringLiteral("CASA");
    modulo.TabelaPersonalizada(27)(4) = QStringLiteral("Última");
    auto janela = Abrir();
    EXPECT_EQ(janela->Text1[0]->text(), QStringLiteral("CASA"));
    EXPECT_EQ(janela->Text4[25]->text(), QStringLiteral("Última"));
    EXPECT_TRUE(janela->msgInicial->isHidden());
    EXPECT_FALSE(janela->Alterado());
    EXPECT_EQ(janela->Text1[0]->maxLength(), 16);
    EXPECT_EQ(janela->Text3[0]->maxLength(), 32);
    EXPECT_EQ(janela->Text1[25]->nextInFocusChain(), janela->Text2[0]);
    EXPECT_EQ(janela->Text4[25]->nextInFocusChain(), janela->btnNovo);
    EXPECT_TRUE(janela->btnSair->Cancel());
}

TEST_F(PersonalizadoTest, WordFieldsTakeCapitalsOfTheAlphabetOnly) {
    auto janela = Abrir();
    Mostrar(*janela);
    QLineEdit* palavra = janela->Text1[0];
    palavra->setFocus();
    Digitar(palavra, QStringLiteral("ca1sa-ç"));
    EXPECT_EQ(palavra->text(), QStringLiteral("CASAÇ"));
    EXPECT_EQ(fakes.sound.beeps, 2);
    EXPECT_TRUE(janela->Alterado());

    // Enter moves on like Tab; leaving the field cleans what was pasted into it.
    palavra->setText(QStringLiteral(" pé 2de "));
    QTest::keyClick(palavra, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), janela->Text1[1]);
    EXPECT_EQ(palavra->text(), QStringLiteral("PÉDE"));

    // Delete edits as usual, and Esc still reaches the cancel button.
    palavra->setCursorPosition(0);
    QTest::keyClick(palavra, Qt::Key_Delete);
    EXPECT_EQ(palavra->text(), QStringLiteral("ÉDE"));
    EXPECT_EQ(fakes.sound.beeps, 2);

    QLineEdit* dica = janela->Text2[0];
    dica->setFocus();
    Digitar(dica, QStringLiteral("Um felino, 1!"));
    EXPECT_EQ(dica->text(), QStringLiteral("Um felino, 1!"));
    palavra->setFocus();
    fakes.dialogs.ExpectMsgBox(plat::vbNo, kSalvar);
    QTest::keyClick(palavra, Qt::Key_Escape);
    EXPECT_FALSE(janela->isVisible());
}

TEST_F(PersonalizadoTest, BalloonClosesByItsSignAndByLosingTheFocus) {
    auto janela = Abrir();
    Mostrar(*janela);
    EXPECT_EQ(QApplication::focusWidget(), janela->msgInicial);
    janela->Text1[3]->setFocus();
    EXPECT_TRUE(janela->msgInicial->isHidden());

    auto outra = Abrir();
    outra->imgFechar_Click();
    EXPECT_TRUE(outra->msgInicial->isHidden());
    janela->hide();
}

TEST_F(PersonalizadoTest, RightButtonOnTheSignCopiesTheGameOnTheBoard) {
    auto janela = Abrir();
    janela->imgInfo_MouseDown(plat::vbRightButton);  // no game: no question (any prompt would fail the test)

    modulo.JogoIniciado = true;
    modulo.RuvuzezeColocadas.Redimensionar(NumRuvuzeze);
    for (int r = 1; r <= NumRuvuzeze; ++r) {
        PalavraColocada& p = modulo.RuvuzezeColocadas(r);
        p.PalavraOriginal = kPalavras[r - 1];
        p.Dica1 = QStringLiteral("um %1").arg(r);
        p.Dica2 = QStringLiteral("dois %1").arg(r);
        p.Dica3 = QStringLiteral("três %1").arg(r);
    }
    janela->imgInfo_MouseDown(plat::vbLeftButton);
    fakes.dialogs.ExpectMsgBox(plat::vbNo, QStringLiteral("Confirma a cópia das palavras do jogo atual?"));
    janela->imgInfo_MouseDown(plat::vbRightButton);
    EXPECT_TRUE(janela->Text1[0]->text().isEmpty());

    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    janela->imgInfo_MouseDown(plat::vbRightButton);
    EXPECT_EQ(fakes.dialogs.Last().title, QStringLiteral("Criar Personalizado"));
    EXPECT_EQ(janela->Text1[25]->text(), QStringLiteral("AÇÚCAR"));
    EXPECT_EQ(janela->Text4[25]->text(), QStringLiteral("três 26"));
    EXPECT_TRUE(janela->msgInicial->isHidden());
    EXPECT_TRUE(janela->Alterado());
}

TEST_F(PersonalizadoTest, NewEmptiesTheTableOnlyWhenConfirmed) {
    auto janela = Abrir();
    janela->PreencherTabela(TabelaExemplo());
    fakes.dialogs.ExpectMsgBox(plat::vbNo, QStringLiteral("Todas as palavras serão apagadas!\r\rVocê tem certeza?"));
    janela->btnNovo_Click();
    EXPECT_EQ(fakes.dialogs.Last().title, QStringLiteral("Novo"));
    EXPECT_EQ(janela->Tabela(), TabelaExemplo());

    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    janela->btnNovo_Click();
    EXPECT_EQ(janela->Tabela(), TabelaEditor{});
    EXPECT_FALSE(janela->Alterado());
    janela->btnSair_Click();  // nothing changed: no question
    EXPECT_EQ(modulo.TabelaPersonalizada(2)(1), QString());
}

TEST_F(PersonalizadoTest, SavedPcpOpensAgainIdentical) {
    auto janela = Abrir();
    TabelaEditor tabela = TabelaExemplo();
    tabela[4][2].clear();
    janela->PreencherTabela(tabela);
    const QString caminho = Caminho("meu jogo.pcp");
    fakes.dialogs.ExpectSaveFile(caminho);
    EXPECT_TRUE(janela->btnSalvar_Click());
    EXPECT_EQ(fakes.dialogs.Last().file.title, QStringLiteral("Salvar Zedizovo-Deruvuru Personalizado"));
    EXPECT_EQ(fakes.dialogs.Last().file.initialName, QStringLiteral("Personalizado"));
    EXPECT_EQ(fakes.dialogs.Last().file.defaultExt, QStringLiteral("pcp"));
    EXPECT_FALSE(janela->Alterado());
    EXPECT_EQ(janela->ArquivoAtual(), caminho);
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll().count("\r\n"), 105);

    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    janela->btnNovo_Click();
    fakes.dialogs.ExpectOpenFile(caminho);
    janela->btnAbrir_Click();
    EXPECT_EQ(fakes.dialogs.Last().file.title, QStringLiteral("Abrir Zedizovo-Deruvuru Personalizado"));
    EXPECT_EQ(fakes.dialogs.Last().file.initialName, QString());
    EXPECT_EQ(janela->Tabela(), tabela);
    EXPECT_FALSE(janela->Alterado());
    EXPECT_EQ(janela->ArquivoAtual(), caminho);
}

TEST_F(PersonalizadoTest, RefusedFilesLeaveTheTableAsItWas) {
    const QString errado = Caminho("errado.pcp");
    QFile f(errado);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Orlim Quarvenich - Zedizovo-Deruvuru 9.0\r\nGATO\r\n");
    f.close();
    const QString curto = Caminho("curto.pcp");
    QFile g(curto);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("Orlim Quarvenich - Zedizovo-Deruvuru 8.0\r\nGATO\r\n");
    g.close();

    auto janela = Abrir();
    janela->PreencherTabela(TabelaExemplo());
    for (const QString& caminho : {errado, curto, Caminho("texto.txt")}) {
        fakes.dialogs.ExpectMsgBox(plat::vbNo, kSalvar);
        fakes.dialogs.ExpectOpenFile(caminho);
        fakes.dialogs.ExpectMsgBox(plat::vbOK, caminho + QStringLiteral("\r\rArquivo inválido ou corrompido!"));
        janela->btnAbrir_Click();
        EXPECT_EQ(fakes.dialogs.Last().title, QStringLiteral("Atenção"));
        EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbExclamation);
        EXPECT_EQ(janela->Tabela(), TabelaExemplo()) << caminho.toStdString();
        EXPECT_TRUE(janela->Alterado());  // the edits are still unsaved
    }
}

TEST_F(PersonalizadoTest, OpenStopsWhenTheSaveItAskedForDidNotHappen) {
    auto janela = Abrir();
    janela->PreencherTabela(TabelaExemplo());
    fakes.dialogs.ExpectMsgBox(plat::vbYes, kSalvar);
    fakes.dialogs.ExpectSaveFile(QString());
    janela->btnAbrir_Click();  // no open dialog follows
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_TRUE(janela->Alterado());

    const QString caminho = Caminho("salvo.pcp");
    fakes.dialogs.ExpectMsgBox(plat::vbYes, kSalvar);
    fakes.dialogs.ExpectSaveFile(caminho);
    fakes.dialogs.ExpectOpenFile(QString());
    janela->btnAbrir_Click();
    EXPECT_TRUE(QFile::exists(caminho));
    EXPECT_FALSE(janela->Alterado());
}

TEST_F(PersonalizadoTest, SavesThatFailKeepTheChangedFlag) {
    auto janela = Abrir();
    janela->PreencherTabela(TabelaExemplo());
    fakes.dialogs.ExpectSaveFile(Caminho("falta/jogo.pcp"));
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    EXPECT_FALSE(janela->btnSalvar_Click());
    EXPECT_TRUE(fakes.dialogs.Last().text.contains("Não foi possível salvar o arquivo acima!"))
        << fakes.dialogs.Last().text.toStdString();
    EXPECT_TRUE(janela->Alterado());
    EXPECT_FALSE(QFile::exists(Caminho("falta/jogo.pcp")));

    // An old workbook that cannot be replaced (here a folder of that name) is reported before anything is done.
    const QString ocupado = Caminho("ocupado.xls");
    ASSERT_TRUE(QDir().mkpath(ocupado));
    fakes.dialogs.ExpectSaveFile(ocupado);
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QStringLiteral("'") + ocupado + QStringLiteral("'\r\rNão foi possível substituir o arquivo acima!\r\r"
                                                                                        "Verifique se algum usuário está utilizando-o, ou e se ele está fechado."));
    EXPECT_FALSE(janela->btnSalvar_Click());
    EXPECT_EQ(fakes.dialogs.Last().title, QStringLiteral("Criar Personalizado"));
    EXPECT_TRUE(janela->Alterado());
    EXPECT_TRUE(janela->MensagemCtl->isHidden());
}

TEST_F(PersonalizadoTest, SavedXlsOpensAgainIdentical) {
    auto janela = Abrir();
    janela->PreencherTabela(TabelaExemplo());
    std::vector<QString> passos;
    QObject::connect(janela->PlanilhaExcel, &PlanilhaExcelCtl::Progress, [&](short, const QString& m) {
        passos.push_back(janela->lblStatus->text());
        EXPECT_EQ(janela->lblStatus->text(), m);
        EXPECT_FALSE(janela->MensagemCtl->isHidden());
        EXPECT_EQ(janela->lblOperacao->text(), QStringLiteral("Salvando"));
        EXPECT_EQ(janela->MensagemCtl->y(), janela->btnSalvar->y() + 14);
    });
    const QString caminho = Caminho("jogo.xls");
    fakes.dialogs.ExpectSaveFile(caminho);
    EXPECT_TRUE(janela->btnSalvar_Click());
    EXPECT_FALSE(janela->Alterado());
    EXPECT_TRUE(janela->MensagemCtl->isHidden());
    EXPECT_EQ(passos.back(), QStringLiteral("Concluído..."));
    EXPECT_EQ(modulo.TabelaPersonalizada(1)(2), QStringLiteral("Dica Fácil"));
    {
        xl::Application app;
        xl::Worksheet& sheet = app.Workbooks().Open(caminho).Worksheets().Item(QStringLiteral("Ruvuzeze"));
        EXPECT_EQ(sheet.Range("A1").Value().toString(), QStringLiteral("Ruvuzeze"));
        EXPECT_EQ(sheet.Range("A27").Value().toString(), QStringLiteral("AÇÚCAR"));
        EXPECT_EQ(sheet.Range("D27").Value().toString(), QStringLiteral("Difícil 26"));
    }

    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    janela->btnNovo_Click();
    fakes.dialogs.ExpectOpenFile(caminho);
    janela->btnAbrir_Click();
    EXPECT_EQ(janela->Tabela(), TabelaExemplo());
    EXPECT_EQ(janela->ArquivoAtual(), caminho);
    EXPECT_FALSE(janela->Alterado());
    EXPECT_EQ(janela->lblOperacao->text(), QStringLiteral("Abrindo"));
    EXPECT_EQ(janela->lblStatus->text(), QStringLiteral("Recebendo dados..."));
    EXPECT_TRUE(janela->MensagemCtl->isHidden());
}

TEST_F(PersonalizadoTest, ShortOrNarrowSheetsFillWhatTheyHave) {
    const QString dezLinhas = Caminho("dez.xls");
    const QString duasColunas = Caminho("duas.xls");
    {
        xl::Application app;
        xl::Workbook& a = app.Workbooks().Add();
        a.Worksheets().Item(1).SetName(QStringLiteral("Ruvuzeze"));
        for (int r = 2; r <= 11; ++r)
            for (int c = 1; c <= 4; ++c) a.Worksheets().Item(1).Cells(r, c).SetValue(QStringLiteral("d%1").arg(r));
        a.Worksheets().Item(1).Cells(3, 1).SetValue(QStringLiteral("gato 7"));
        a.SaveAs(dezLinhas);
        xl::Workbook& b = app.Workbooks().Add();
        b.Worksheets().Item(2).SetName(QStringLiteral("Ruvuzeze"));
        for (int r = 2; r <= 27; ++r) {
            b.Worksheets().Item(2).Cells(r, 1).SetValue(QStringLiteral("NOVA"));
            b.Worksheets().Item(2).Cells(r, 2).SetValue(QStringLiteral("nova dica"));
        }
        b.SaveAs(duasColunas);
    }

    auto janela = Abrir();
    janela->PreencherTabela(TabelaExemplo());
    fakes.dialogs.ExpectMsgBox(plat::vbNo, kSalvar);
    fakes.dialogs.ExpectOpenFile(dezLinhas);
    janela->btnAbrir_Click();
    EXPECT_EQ(janela->Text1[0]->text(), QStringLiteral("D"));  // digits leave the word
    EXPECT_EQ(janela->Text1[1]->text(), QStringLiteral("GATO"));
    EXPECT_EQ(janela->Text4[9]->text(), QStringLiteral("d11"));
    for (int i = 10; i < NumRuvuzeze; ++i) EXPECT_TRUE(janela->Text1[size_t(i)]->text().isEmpty()) << i;

    // Read at start-up the rows are not emptied first: a sheet of two columns keeps the other hints.
    modulo.ArquivoPersonalizado = duasColunas;
    for (int r = 1; r <= NumRuvuzeze; ++r)
        for (int c = 1; c <= 4; ++c) modulo.TabelaPersonalizada(r + 1)(c) = TabelaExemplo()[size_t(r - 1)][size_t(c - 1)];
    auto outra = Abrir();
    EXPECT_TRUE(modulo.ArquivoPersonalizado.isEmpty());
    EXPECT_EQ(outra->Text1[25]->text(), QStringLiteral("NOVA"));
    EXPECT_EQ(outra->Text2[25]->text(), QStringLiteral("nova dica"));
    EXPECT_EQ(outra->Text3[25]->text(), QStringLiteral("Média 26"));
    EXPECT_EQ(outra->ArquivoAtual(), duasColunas);
    EXPECT_FALSE(outra->Alterado());
}

TEST_F(PersonalizadoTest, WorkbookThatCannotBeReadLeavesTheTableAndForgetsTheName) {
    auto janela = Abrir();
    janela->PreencherTabela(TabelaExemplo());
    const QString caminho = Caminho("sem.xls");
    {
        xl::Application app;
        app.Workbooks().Add().SaveAs(caminho);
    }
    fakes.dialogs.ExpectMsgBox(plat::vbNo, kSalvar);
    fakes.dialogs.ExpectOpenFile(caminho);
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QStringLiteral("A planilha 'Ruvuzeze' não foi encontrada!"));
    janela->btnAbrir_Click();
    EXPECT_EQ(janela->Tabela(), TabelaExemplo());
    EXPECT_TRUE(janela->ArquivoAtual().isEmpty());
    EXPECT_TRUE(janela->MensagemCtl->isHidden());
}

TEST_F(PersonalizadoTest, CreateRefusesAShortWordAndFocusesIt) {
    auto janela = Abrir();
    Mostrar(*janela);
    TabelaEditor tabela = TabelaExemplo();
    tabela[6][0] = QStringLiteral("A");
    tabela[6][1].clear();
    janela->PreencherTabela(tabela);
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QStringLiteral("As palavras devem conter no mínimo duas letras!\r\r"
                                                          "Todas as 26 palavras devem ser preenchidas."));
    janela->btnCriar_Click();
    EXPECT_EQ(fakes.dialogs.Last().title, QStringLiteral("Ruvuzeze"));
    EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbInformation);
    EXPECT_EQ(QApplication::focusWidget(), janela->Text1[6]);
    EXPECT_FALSE(modulo.CruzadaPersonalizada);
    EXPECT_FALSE(janela->CriarSolicitado());
    EXPECT_TRUE(janela->isVisible());
    janela->hide();
}

TEST_F(PersonalizadoTest, CreateHandsExactlyTheTableToTheGenerator) {
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        auto* janela = static_cast<Personalizado*>(w);
        janela->PreencherTabela(TabelaExemplo());
        fakes.dialogs.ExpectMsgBox(plat::vbNo, kSalvar);
        janela->btnCriar_Click();
        return 1;
    });
    menuEditarPersonalizado_Click(modulo, principal);
    EXPECT_EQ(geracoes, 1);
    EXPECT_TRUE(modulo.CruzadaPersonalizada);
    EXPECT_EQ(modulo.RuvuzezePersonalizadas(26).Palavra, QStringLiteral("AÇÚCAR").leftJustified(32));
    EXPECT_EQ(modulo.RuvuzezePersonalizadas(1).Dica3, QStringLiteral("Difícil 1").leftJustified(32));
    EXPECT_EQ(modulo.TabelaPersonalizada(27)(1), QStringLiteral("AÇÚCAR"));
    EXPECT_TRUE(janelaPrincipal.isEnabled());

    // The generator lays out these 26 words and no others.
    Vetor<PalavraComDicas> lista = ListaPersonalizada(modulo.RuvuzezePersonalizadas);
    struct : AcompanhamentoGerador {
        int tentativas = 0;
        void NovaTentativa() override { ++tentativas; }
        bool Cancelar(int) override { return tentativas > 500; }
    } acompanhamento;
    const std::optional<Cruzada> cruzada = ColocarRuvuzeze(lista, fakes.random, fakes.clock, acompanhamento);
    ASSERT_TRUE(cruzada.has_value());
    std::multiset<QString> colocadas, digitadas(kPalavras.begin(), kPalavras.end());
    for (const PalavraColocada& p : cruzada->RuvuzezeColocadas) colocadas.insert(p.PalavraOriginal.trimmed());
    EXPECT_EQ(colocadas, digitadas);

    // The editor opens again with the same table.
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        EXPECT_EQ(static_cast<Personalizado*>(w)->Tabela(), TabelaExemplo());
        return 0;
    });
    menuEditarPersonalizado_Click(modulo, principal);
    EXPECT_EQ(geracoes, 1);
}

TEST_F(PersonalizadoTest, ClosingAsksToSaveAndKeepsTheTableForTheRun) {
    auto janela = Abrir();
    janela->PreencherTabela(TabelaExemplo());
    janelaPrincipal.setEnabled(false);
    const QString caminho = Caminho("fim.pcp");
    fakes.dialogs.ExpectMsgBox(plat::vbYes, kSalvar);
    fakes.dialogs.ExpectSaveFile(caminho);
    janela->btnSair_Click();
    EXPECT_TRUE(QFile::exists(caminho));
    EXPECT_TRUE(janelaPrincipal.isEnabled());
    EXPECT_EQ(modulo.TabelaPersonalizada(2)(1), QStringLiteral("CASA"));
    janela.reset();

    EXPECT_EQ(Abrir()->Tabela(), TabelaExemplo());
}

TEST_F(PersonalizadoTest, CommandAsksAboutAChangedGameFirst) {
    modulo.JogoIniciado = true;
    modulo.Alterado = true;
    fakes.dialogs.ExpectMsgBox(plat::vbCancel, kSalvar);
    menuEditarPersonalizado_Click(modulo, principal);
    EXPECT_EQ(fakes.dialogs.Last().title, QStringLiteral("Criar Personalizado"));
    EXPECT_EQ(plat::MsgBoxButtons(fakes.dialogs.Last().flags), plat::vbYesNoCancel);
    EXPECT_EQ(std::get<int>(modulo.Retorno), plat::vbCancel);

    salvarDaNome = false;
    fakes.dialogs.ExpectMsgBox(plat::vbYes, kSalvar);
    menuEditarPersonalizado_Click(modulo, principal);  // the name was cancelled: no editor
    EXPECT_EQ(salvamentos, 1);

    salvarDaNome = true;
    fakes.dialogs.ExpectMsgBox(plat::vbYes, kSalvar);
    fakes.dialogs.ExpectModal([](QWidget*) { return 0; });
    menuEditarPersonalizado_Click(modulo, principal);
    EXPECT_EQ(salvamentos, 2);

    fakes.dialogs.ExpectMsgBox(plat::vbNo, kSalvar);
    fakes.dialogs.ExpectModal([](QWidget*) { return 0; });
    menuEditarPersonalizado_Click(modulo, principal);
    EXPECT_EQ(salvamentos, 2);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(PersonalizadoTest, CommandLineOpensPcpAndXlsInTheEditor) {
    const QString pcp = Caminho("linha.pcp");
    TabelaEditor tabela = TabelaExemplo();
    ASSERT_TRUE(SalvarArquivoPCP(pcp, tabela));
    const QString xls = Caminho("LINHA.XLS");
    {
        PlanilhaExcelCtl exportador;
        TabelaPlanilha dados;
        dados(2)(1) = QStringLiteral("PLANILHA");
        ASSERT_TRUE(ExportarPlanilha(exportador, dados, xls, QStringLiteral("Criar Personalizado")));
    }
    int& menus = principal.menus;

    modulo.ArquivoAtual = pcp;
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        auto* janela = static_cast<Personalizado*>(w);
        EXPECT_EQ(menus, 1);  // the start menu is already on the board
        EXPECT_EQ(janela->Tabela(), tabela);
        EXPECT_EQ(janela->ArquivoAtual(), pcp);
        EXPECT_FALSE(janela->Alterado());
        return 0;
    });
    EXPECT_TRUE(AbrirPersonalizadoDaLinhaDeComando(modulo, principal));
    EXPECT_TRUE(modulo.ArquivoAtual.isEmpty());
    EXPECT_TRUE(modulo.ArquivoPersonalizado.isEmpty());

    modulo.ArquivoAtual = xls;
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        EXPECT_EQ(static_cast<Personalizado*>(w)->Text1[0]->text(), QStringLiteral("PLANILHA"));
        return 0;
    });
    EXPECT_TRUE(AbrirPersonalizadoDaLinhaDeComando(modulo, principal));
    EXPECT_EQ(menus, 2);

    modulo.ArquivoAtual = Caminho("jogo.kwc");
    EXPECT_FALSE(AbrirPersonalizadoDaLinhaDeComando(modulo, principal));
    EXPECT_EQ(modulo.ArquivoAtual, Caminho("jogo.kwc"));
    EXPECT_EQ(menus, 2);
}
