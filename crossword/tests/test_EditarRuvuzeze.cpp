// The word-list editor driven directly: display and moves, the word filter, save, delete, new, the closing
// reorganisation, and the clear command.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "controls/XPButtonCtl.h"
#include "crossword/EditarRuvuzeze.h"
#include "crossword/Gerador.h"
#include "platform/Cp1252.h"
#include "platform/Records.h"
#include "platform/Runtime.h"
#include "testing/Fakes.h"
#include "testing/FileHelpers.h"

namespace {

using namespace zadorira;
using plat::testing::ReadBytes;
using plat::testing::WriteBytes;

const QString CR2 = QString(2, QChar(13));

QByteArray Registro(const QString& palavra, const QString& dica = QStringLiteral("dica")) {
    return plat::PalavraComDicas{palavra, dica + " 1", dica + " 2", dica + " 3"}.Encode();
}
QByteArray Branco() { return plat::PalavraComDicas{}.Encode(); }

QStringList Palavras(const QByteArray& conteudo) {
    QStringList palavras;
    for (qsizetype i = 0; i < conteudo.size(); i += 128) palavras << plat::FromCp1252(conteudo.mid(i, 32)).trimmed();
    return palavras;
}

void Tecla(QWidget* w, int tecla, const QString& texto) {
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &e);
}

class Editor : public ::testing::Test {
protected:
    QString Caminho() const { return QDir(fakes.shell.ProgramFolder()).filePath("Zadorira.dat"); }
    QByteArray Arquivo() const { return ReadBytes(Caminho()); }

    // Opens the editor on a word file of these records (none: no file at all).
    EditarRuvuzeze& Abrir(const QByteArray& conteudo = {}, bool criar = true) {
        if (criar) WriteBytes(Caminho(), conteudo);
        editor = std::make_unique<EditarRuvuzeze>(modulo);
        EXPECT_TRUE(editor->Form_Load());
        return *editor;
    }
    // What the text boxes and the number box show.
    QStringList Tela() const {
        return {editor->Text1->text(), editor->Text2->text(), editor->Text3->text(), editor->Text4->text(),
                editor->Label5->text()};
    }
    // Types into a box and leaves it, as the user does.
    void Digitar(QLineEdit* campo, const QString& texto) { Digitar(*editor, campo, texto); }
    static void Digitar(EditarRuvuzeze& e, QLineEdit* campo, const QString& texto) {
        campo->setText(texto);
        if (campo == e.Text1) e.Text1_LostFocus();
        if (campo == e.Text2) e.Dica_LostFocus(2);
        if (campo == e.Text3) e.Dica_LostFocus(3);
        if (campo == e.Text4) e.Dica_LostFocus(4);
    }

    plat::testing::FakeServices fakes;
    ZadoriraModulo modulo;
    std::unique_ptr<EditarRuvuzeze> editor;
};

TEST_F(Editor, AMissingFileIsCreatedEmptyAndNovaReservesRecordOne) {
    EditarRuvuzeze& e = Abrir({}, false);
    EXPECT_TRUE(QFile::exists(Caminho()));
    EXPECT_TRUE(Arquivo().isEmpty());
    EXPECT_EQ(Tela(), (QStringList{"", "", "", "", "1"}));
    e.Command5_Click();
    EXPECT_EQ(e.RegistroAtual(), 1);
    EXPECT_EQ(Arquivo(), Branco());
    EXPECT_FALSE(e.ListaAlterada());
}

TEST_F(Editor, ShowsTheFirstWordWithItsHintsTrimmed) {
    Abrir(Branco() + plat::PalavraComDicas{"CASA", "  onde se mora ", "lar", "abrigo"}.Encode());
    EXPECT_EQ(Tela(), (QStringList{"CASA", "onde se mora", "lar", "abrigo", "2"}));
}

TEST_F(Editor, MovesSkipBlankRecordsInTheirDirectionAndWrap) {
    EditarRuvuzeze& e = Abrir(Branco() + Registro("CASA") + Branco() + Registro("BOLA") + Branco());
    struct Passo {
        int botao;
        int registro;
        const char* palavra;
    };
    const Passo passos[] = {{1, 4, "BOLA"}, {1, 2, "CASA"}, {0, 4, "BOLA"}, {0, 2, "CASA"}, {0, 4, "BOLA"}};
    EXPECT_EQ(e.RegistroAtual(), 2);
    for (const Passo& p : passos) {
        e.Command1_Click(p.botao);
        EXPECT_EQ(e.RegistroAtual(), p.registro) << (p.botao ? ">>" : "<<");
        EXPECT_EQ(e.Text1->text(), p.palavra);
        EXPECT_EQ(e.Label5->text(), QString::number(p.registro));
    }
}

TEST_F(Editor, AFileOfBlankRecordsOnlyWrapsTwiceToAnEmptyRecordOne) {
    EditarRuvuzeze& e = Abrir(Branco() + Branco() + Branco());
    EXPECT_EQ(Tela(), (QStringList{"", "", "", "", "1"}));
    e.Command1_Click(1);
    EXPECT_EQ(Tela(), (QStringList{"", "", "", "", "1"}));
    e.Command1_Click(0);
    EXPECT_EQ(e.RegistroAtual(), 3);
    EXPECT_EQ(e.Text1->text(), "");
}

TEST_F(Editor, MovingBackOnAnEmptyFileStaysOnRecordOne) {
    EditarRuvuzeze& e = Abrir();
    e.Command1_Click(0);
    EXPECT_EQ(Tela(), (QStringList{"", "", "", "", "1"}));
    e.Command1_Click(1);
    EXPECT_EQ(e.RegistroAtual(), 1);
}

TEST_F(Editor, TheWordFieldTakesCapitalsOfTheAlphabetAndBeepsAtTheRest) {
    EditarRuvuzeze& e = Abrir();
    Tecla(e.Text1, Qt::Key_A, "a");
    Tecla(e.Text1, Qt::Key_Ccedilla, "ç");
    Tecla(e.Text1, Qt::Key_Atilde, "ã");
    Tecla(e.Text1, Qt::Key_O, "O");
    EXPECT_EQ(e.Text1->text(), "AÇÃO");
    EXPECT_EQ(fakes.sound.beeps, 0);
    for (auto [tecla, texto] : {std::pair{int(Qt::Key_1), "1"}, {int(Qt::Key_Space), " "}, {int(Qt::Key_Ntilde), "ñ"},
                                {int(Qt::Key_Minus), "-"}, {int(Qt::Key_V), "\x16"}}) {
        Tecla(e.Text1, tecla, QString::fromUtf8(texto));
        EXPECT_EQ(e.Text1->text(), "AÇÃO") << texto;
    }
    EXPECT_EQ(fakes.sound.beeps, 5);
    Tecla(e.Text1, Qt::Key_Backspace, "\b");
    EXPECT_EQ(e.Text1->text(), "AÇÃ");
    EXPECT_EQ(fakes.sound.beeps, 5);
}

TEST_F(Editor, AComposedAccentIsFilteredLikeATypedOne) {
    EditarRuvuzeze& e = Abrir();
    QInputMethodEvent composto;
    composto.setCommitString(QStringLiteral("é"));
    QApplication::sendEvent(e.Text1, &composto);
    QInputMethodEvent recusado;
    recusado.setCommitString(QStringLiteral("ñ"));
    QApplication::sendEvent(e.Text1, &recusado);
    EXPECT_EQ(e.Text1->text(), "É");
    EXPECT_EQ(fakes.sound.beeps, 1);
}

TEST_F(Editor, LeavingTheWordFieldCleansPastedText) {
    EditarRuvuzeze& e = Abrir();
    Digitar(e.Text1, " pé-de-moleque 2 ");
    EXPECT_EQ(e.Text1->text(), "PÉDEMOLEQUE");
    EXPECT_EQ(plat::Trim(e.Buffer().Palavra), "PÉDEMOLEQUE");
}

TEST_F(Editor, NewWordsAreSavedInReservedSlotsAndSortedWhenTheEditorCloses) {
    EditarRuvuzeze& e = Abrir(Registro("CASA") + Branco() + Registro("BOLA"));
    e.Command5_Click();
    EXPECT_EQ(e.RegistroAtual(), 2) << "the first blank slot";
    EXPECT_EQ(Tela(), (QStringList{"", "", "", "", "2"}));
    Digitar(e.Text1, "árvore");
    Digitar(e.Text2, "tem folhas");
    Digitar(e.Text3, "  dá sombra");
    Digitar(e.Text4, "lenho");
    e.btnSalvar_Click();
    EXPECT_TRUE(e.ListaAlterada());
    EXPECT_EQ(Arquivo().mid(128, 128), (plat::PalavraComDicas{"ÁRVORE", "tem folhas", "  dá sombra", "lenho"}.Encode()))
        << "hints are stored as typed";

    e.Command5_Click();
    EXPECT_EQ(e.RegistroAtual(), 4) << "no blank slot left: the one after the last record";
    Digitar(e.Text1, "AMOR");
    e.btnSalvar_Click();
    e.Command3_Click();
    EXPECT_FALSE(e.Aberto());
    EXPECT_EQ(Palavras(Arquivo()), (QStringList{"AMOR", "ÁRVORE", "BOLA", "CASA"}));

    // The generator reads the reorganised file.
    const auto lista = LerArquivoRuvuzeze(Caminho());
    ASSERT_TRUE(lista.has_value());
    ASSERT_EQ(lista->Tamanho(), 4);
    EXPECT_EQ(plat::Trim((*lista)(2).Palavra), "ÁRVORE");
    EXPECT_EQ(plat::Trim((*lista)(2).Dica2), "dá sombra");
}

TEST_F(Editor, ChangingAWordsHintsRewritesItsRecord) {
    EditarRuvuzeze& e = Abrir(Registro("BOLA") + Registro("CASA"));
    e.Command1_Click(1);
    Digitar(e.Text3, "moradia");
    e.btnSalvar_Click();
    EXPECT_EQ(Arquivo().mid(128, 128), (plat::PalavraComDicas{"CASA", "dica 1", "moradia", "dica 3"}.Encode()));
}

TEST_F(Editor, SavingWithoutAWordSaysSoAndWritesNothing) {
    EditarRuvuzeze& e = Abrir(Registro("CASA"));
    e.Command5_Click();
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Você não digitou a palavra!");
    e.btnSalvar_Click();
    EXPECT_EQ(fakes.dialogs.Last().title, "Salvar");
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbOKOnly | plat::vbInformation);
    EXPECT_EQ(Arquivo(), Registro("CASA") + Branco());
    EXPECT_FALSE(e.ListaAlterada());
}

TEST_F(Editor, SavingWithShowNextMovesOnAndLeavesTheFileUnsorted) {
    EditarRuvuzeze& e = Abrir(Registro("CASA") + Branco() + Registro("BOLA"));
    e.Check1->setChecked(true);
    Digitar(e.Text2, "lar");
    e.btnSalvar_Click();
    EXPECT_EQ(e.Text1->text(), "BOLA");
    EXPECT_EQ(e.RegistroAtual(), 3);
    e.Command5_Click();
    e.Command3_Click();
    EXPECT_EQ(Palavras(Arquivo()), (QStringList{"CASA", "", "BOLA"}));
}

TEST_F(Editor, DeletingAsksThenBlanksTheRecordAndShowsTheNextWord) {
    EditarRuvuzeze& e = Abrir(Registro("AMOR") + Registro("BOLA") + Registro("CASA"));
    e.Command1_Click(1);
    fakes.dialogs.ExpectMsgBox(plat::vbNo, "Confirma a exclusão?");
    e.btnExcluir_Click();
    EXPECT_EQ(fakes.dialogs.Last().title, "Excluir palavra");
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbYesNo | plat::vbQuestion);
    EXPECT_EQ(std::get<int>(modulo.Retorno), plat::vbNo);
    EXPECT_EQ(Palavras(Arquivo()), (QStringList{"AMOR", "BOLA", "CASA"}));

    fakes.dialogs.ExpectMsgBox(plat::vbYes, "Confirma a exclusão?");
    e.btnExcluir_Click();
    EXPECT_EQ(std::get<int>(modulo.Retorno), plat::vbYes);
    EXPECT_EQ(Arquivo().mid(128, 128), Branco());
    EXPECT_EQ(Tela(), (QStringList{"CASA", "dica 1", "dica 2", "dica 3", "3"}));
    EXPECT_TRUE(e.ListaAlterada());
    e.Command3_Click();
    EXPECT_EQ(Arquivo(), Registro("AMOR") + Registro("CASA"));
}

TEST_F(Editor, TypingAWordThatExistsJumpsToItsRecord) {
    EditarRuvuzeze& e = Abrir(Registro("BOLA") + Registro("CASA", "lar"));
    e.Command5_Click();
    ASSERT_EQ(e.RegistroAtual(), 3);
    Digitar(e.Text1, "casa");
    EXPECT_EQ(e.RegistroAtual(), 2);
    EXPECT_EQ(Tela(), (QStringList{"CASA", "lar 1", "lar 2", "lar 3", "2"}));
    Digitar(e.Text2, "moradia");
    e.btnSalvar_Click();
    EXPECT_EQ(Palavras(Arquivo()), (QStringList{"BOLA", "CASA", ""})) << "the reserved slot stays blank";
    e.Command3_Click();
    EXPECT_EQ(Arquivo(), Registro("BOLA") + (plat::PalavraComDicas{"CASA", "moradia", "lar 2", "lar 3"}.Encode()));
}

TEST_F(Editor, LeavingTheWordFieldUnchangedDoesNotJump) {
    EditarRuvuzeze& e = Abrir(Registro("BOLA") + Registro("BOLA", "outra"));
    e.Command1_Click(1);
    ASSERT_EQ(e.RegistroAtual(), 2);
    e.Text1_LostFocus();
    EXPECT_EQ(e.RegistroAtual(), 2);
}

TEST_F(Editor, AFailedWriteIsReportedAndTheFileKeptAsItWas) {
    const QByteArray antes = Registro("BOLA") + Registro("CASA");
    EditarRuvuzeze& e = Abrir(antes);
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    {
        const plat::testing::FileSizeLimit disco(200);
        e.Command5_Click();
    }
    EXPECT_TRUE(fakes.dialogs.Last().text.startsWith("Não foi possível gravar o arquivo de palavras!" + CR2));
    EXPECT_EQ(Arquivo(), antes);
    EXPECT_EQ(e.Text1->text(), "BOLA");
    // The editor goes on with the list it had: the next reservation is the same slot.
    e.Command5_Click();
    EXPECT_EQ(e.RegistroAtual(), 3);
}

TEST_F(Editor, NoSlotIsReservedPastTheLastRecordNumber) {
    QByteArray cheio;
    const QByteArray um = Registro("CASA");
    cheio.reserve(32767 * 128);
    for (int i = 0; i < 32767; ++i) cheio += um;
    EditarRuvuzeze& e = Abrir(cheio);
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "O arquivo de palavras já contém 32767 palavras, o máximo permitido!");
    e.Command5_Click();
    EXPECT_EQ(e.RegistroAtual(), 1);
    EXPECT_EQ(Arquivo().size(), cheio.size());
    e.Command1_Click(0);
    EXPECT_EQ(e.RegistroAtual(), 32767);
    e.Command1_Click(1);
    EXPECT_EQ(e.RegistroAtual(), 1);
}

TEST_F(Editor, EnterMovesToTheNextControlAndLeavingAFieldFillsTheBuffer) {
    EditarRuvuzeze& e = Abrir(Registro("BOLA"));
    e.show();
    QApplication::setActiveWindow(&e);
    e.Text1->setFocus();
    ASSERT_TRUE(e.Text1->hasFocus());
    e.Text1->setText("CASA");
    Tecla(e.Text1, Qt::Key_Return, "\r");
    EXPECT_TRUE(e.Text2->hasFocus());
    EXPECT_EQ(plat::Trim(e.Buffer().Palavra), "CASA");
    e.Text2->setText("lar");
    // A click on a button takes the focus first, so the hint reaches the buffer before the save.
    e.btnSalvar->setFocus();
    emit e.btnSalvar->Click();
    EXPECT_EQ(Arquivo(), (plat::PalavraComDicas{"CASA", "lar", "dica 2", "dica 3"}.Encode()));
    EXPECT_TRUE(e.Command5->hasFocus());
}

// The buttons' mnemonics leave the focus where it is: Alt+N puts it back on the word box that already held
// it, so no focus-in marks the box being edited; what is typed there must still be what is saved.
TEST_F(Editor, TheFocusedFieldIsSavedThoughItNeverLostTheFocus) {
    EditarRuvuzeze& e = Abrir(Registro("BOLA") + Registro("CASA"));
    e.show();
    QApplication::setActiveWindow(&e);
    e.Text1->setFocus();
    ASSERT_TRUE(e.Text1->hasFocus());
    e.Command5_Click();  // Alt+N
    ASSERT_TRUE(e.Text1->hasFocus());
    Tecla(e.Text1, Qt::Key_D, "d");
    Tecla(e.Text1, Qt::Key_A, "a");
    Tecla(e.Text1, Qt::Key_D, "d");
    Tecla(e.Text1, Qt::Key_O, "o");
    e.btnSalvar_Click();  // Alt+S
    EXPECT_EQ(Palavras(Arquivo()), (QStringList{"BOLA", "CASA", "DADO"}));

    // "Exibir próxima": after the save the word box keeps the focus; the next word's change is saved too.
    e.Check1->setChecked(true);
    e.Command1_Click(0);
    ASSERT_EQ(e.Text1->text(), "CASA");
    e.Text1->setFocus();
    e.Text1->setText("CASAS");
    e.btnSalvar_Click();
    ASSERT_EQ(e.Text1->text(), "DADO");
    ASSERT_TRUE(e.Text1->hasFocus());
    e.Text1->setText("DADOS");
    e.btnSalvar_Click();
    EXPECT_EQ(Palavras(Arquivo()), (QStringList{"BOLA", "CASAS", "DADOS"}));
}

// Two editors on one word file: each change, and each new record, of both survives whichever saves last.
TEST_F(Editor, TwoEditorsOnOneFileLoseNothing) {
    WriteBytes(Caminho(), Registro("BOLA") + Registro("CASA") + Registro("DADO"));
    EditarRuvuzeze primeiro(modulo);
    EditarRuvuzeze segundo(modulo);
    ASSERT_TRUE(primeiro.Form_Load());
    ASSERT_TRUE(segundo.Form_Load());

    primeiro.Command5_Click();
    Digitar(primeiro, primeiro.Text1, "FACA");
    primeiro.btnSalvar_Click();
    segundo.Command5_Click();  // its copy says slot 4 is free: the first editor took it meanwhile
    Digitar(segundo, segundo.Text1, "GATO");
    segundo.btnSalvar_Click();
    EXPECT_EQ(Palavras(Arquivo()), (QStringList{"BOLA", "CASA", "DADO", "FACA", "GATO"}));

    // Both change the hints of the second word read before either saved; then the first closes and sorts.
    Digitar(primeiro, primeiro.Text1, "CASA");  // an existing word: the editor goes to its record
    Digitar(segundo, segundo.Text1, "CASA");
    ASSERT_EQ(primeiro.Text2->text(), "dica 1");
    Digitar(primeiro, primeiro.Text2, "lar");
    primeiro.btnSalvar_Click();
    primeiro.Form_Unload();
    Digitar(segundo, segundo.Text2, "abrigo");
    segundo.btnSalvar_Click();
    const QByteArray final = Arquivo();
    EXPECT_TRUE(final.contains(plat::PalavraComDicas{"CASA", "lar", "dica 2", "dica 3"}.Encode()));
    EXPECT_TRUE(final.contains(plat::PalavraComDicas{"CASA", "abrigo", "dica 2", "dica 3"}.Encode()));
    for (const char* palavra : {"BOLA", "DADO", "FACA", "GATO"}) EXPECT_TRUE(Palavras(final).contains(palavra)) << palavra;
}

// The record to delete moved when the other editor sorted the file: the right one goes, the others stay.
TEST_F(Editor, ADeletionFindsItsRecordWhereTheOtherEditorMovedIt) {
    WriteBytes(Caminho(), Branco() + Registro("DADO") + Registro("BOLA"));
    EditarRuvuzeze primeiro(modulo);
    EditarRuvuzeze segundo(modulo);
    ASSERT_TRUE(primeiro.Form_Load());
    ASSERT_TRUE(segundo.Form_Load());
    ASSERT_EQ(segundo.Text1->text(), "DADO");
    Digitar(primeiro, primeiro.Text2, "cubo");
    primeiro.btnSalvar_Click();
    primeiro.Form_Unload();  // sorted: BOLA, DADO
    fakes.dialogs.ExpectMsgBox(plat::vbYes, "Confirma a exclusão?");
    segundo.Command1_Click(1);
    ASSERT_EQ(segundo.Text1->text(), "BOLA");
    segundo.btnExcluir_Click();
    EXPECT_EQ(Palavras(Arquivo()), (QStringList{"", "DADO"}));
}

TEST_F(Editor, TheMenuCommandShowsTheEditorModallyAndReorganisesAfterIt) {
    WriteBytes(Caminho(), Registro("CASA") + Registro("BOLA"));
    QWidget janela;
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        auto* e = dynamic_cast<EditarRuvuzeze*>(w);
        EXPECT_NE(e, nullptr);
        if (!e) return 0;
        EXPECT_EQ(e->windowTitle(), "Inserir, excluir, e alterar palavras");
        EXPECT_EQ(e->pos(), QPoint(132, 124));
        EXPECT_EQ(e->parentWidget(), &janela);
        e->Command5_Click();
        e->Text1->setText("amor");
        e->Text1_LostFocus();
        e->btnSalvar_Click();
        return 0;
    });
    menuEditarRuvuzezeEditar_Click(modulo, &janela);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_EQ(Palavras(Arquivo()), (QStringList{"AMOR", "BOLA", "CASA"}));
}

TEST_F(Editor, ClearingAllAsksEmptiesTheFileAndOpensTheEditor) {
    WriteBytes(Caminho(), Registro("CASA") + Registro("BOLA"));
    const QString pergunta = "Todas as palavras existentes no arquivo que é utilizado para criar os jogos serão excluídas!" +
                             CR2 + "Deseja continuar?";
    fakes.dialogs.ExpectMsgBox(plat::vbNo, pergunta);
    menuEditarRuvuzezeLimpar_Click(modulo, nullptr);
    EXPECT_EQ(fakes.dialogs.Last().title, "Apagar Todas");
    EXPECT_EQ(Arquivo().size(), 256);

    fakes.dialogs.ExpectMsgBox(plat::vbYes, pergunta);
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "As palavras foram excluídas com sucesso!");
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        auto* e = dynamic_cast<EditarRuvuzeze*>(w);
        EXPECT_TRUE(e && e->Text1->text().isEmpty() && e->Label5->text() == "1");
        return 0;
    });
    menuEditarRuvuzezeLimpar_Click(modulo, nullptr);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_TRUE(QFile::exists(Caminho()));
    EXPECT_TRUE(Arquivo().isEmpty());
}

TEST_F(Editor, ClearingAMissingFileReportsTheFailureWithoutOpeningTheEditor) {
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Não foi possível apagar todas as palavras do arquivo!" + CR2 + "Arquivo não encontrado");
    menuEditarRuvuzezeLimpar_Click(modulo, nullptr);
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbOKOnly | plat::vbExclamation);
    EXPECT_EQ(fakes.dialogs.Last().title, "Apagar Todas");
    EXPECT_FALSE(QFile::exists(Caminho()));
}

}  // namespace
