// The word-file editor: choosing and naming lists, the typing filter, adding and deleting, the save question,
// deleting an emptied list, invalid files, refused names, a full list and the command that opens it.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/XPButtonCtl.h"
#include "testing/Fakes.h"
#include "testing/FileHelpers.h"
#include "wordsearch/ArquivoCP.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/EditarRuvuzeze.h"

using namespace ruvuzeze;
using plat::testing::ReadBytes;
using plat::testing::WriteBytes;

namespace {

const QString CR2 = QString(2, QChar(13));

// Types each character as a key press with its text, accented ones included.
void Teclar(QWidget* w, const QString& texto) {
    for (const QChar c : texto) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &tecla);
    }
}

class Editor : public ::testing::Test {
protected:
    void SetUp() override {
        fakes.shell.programFolder = fakes.shell.Root() + "/programa";
        QDir().mkpath(fakes.shell.programFolder);
    }
    QString Pasta(const QString& nome) const { return QDir(fakes.shell.programFolder).filePath(nome); }
    void Lista(const QString& arquivo, const QStringList& palavras) { WriteBytes(Pasta(arquivo), CodificarCP(palavras)); }
    EditarRuvuzeze& Abrir() {
        editor = std::make_unique<EditarRuvuzeze>(modulo);
        editor->Form_Load();
        editor->show();
        return *editor;
    }
    // Enters the name box, types a name and leaves it, as the user does.
    void Escolher(const QString& nome) {
        editor->Combo1_GotFocus();
        editor->Combo1->setEditText(nome);
        editor->Combo1_LostFocus();
    }
    // Enters the word box, types (or pastes) a text, then presses "&Salvar", whose focus ends the typing.
    void Adicionar(const QString& texto) {
        editor->Text1_GotFocus();
        editor->Text1->setText(texto);
        editor->Text1_LostFocus();
        editor->Command1_Click();
    }
    QStringList Nomes() const {
        QStringList n;
        for (int i = 0; i < editor->Combo1->count(); ++i) n << editor->Combo1->itemText(i);
        return n;
    }
    void EsperarPergunta(int resposta, const QString& caminho, const QString& texto, int flags, const QString& titulo) {
        fakes.dialogs.ExpectMsgBox(resposta, "'" + caminho + "'" + CR2 + texto);
        esperadas.push_back({flags, titulo});
    }
    void ConferirPerguntas() {
        const auto& vistas = fakes.dialogs.Shown();
        ASSERT_EQ(vistas.size(), esperadas.size());
        for (std::size_t i = 0; i < vistas.size(); ++i) {
            EXPECT_EQ(vistas[i].flags, esperadas[i].first) << i;
            EXPECT_EQ(vistas[i].title, esperadas[i].second) << i;
        }
    }

    plat::testing::FakeServices fakes;
    CPmodulo modulo;
    std::unique_ptr<EditarRuvuzeze> editor;
    std::vector<std::pair<int, QString>> esperadas;
};

TEST_F(Editor, OpensWithTheListedNamesAndNoList) {
    Lista("bichos.cp", {"GATO", "CÃO"});
    Lista("Frutas.CP", {"UVA"});
    WriteBytes(Pasta("outro.txt"), "x");
    EditarRuvuzeze& e = Abrir();
    EXPECT_EQ(e.windowTitle(), "Inserir e Excluir Ruvuzeze");
    EXPECT_EQ(Nomes(), (QStringList{"bichos", "Frutas"}));
    EXPECT_TRUE(e.Combo1->currentText().isEmpty());
    EXPECT_FALSE(e.Command1->Enabled());
    EXPECT_FALSE(e.Command2->Enabled());
    EXPECT_TRUE(e.Label4->text().isEmpty());
    // A name in another case opens the listed file, its words in the list's order.
    e.Combo1->setEditText("BICHOS");
    e.Combo1_LostFocus();
    EXPECT_EQ(e.Palavras(), (QStringList{"CÃO", "GATO"}));
    EXPECT_TRUE(e.Command1->Enabled());
    EXPECT_FALSE(e.ListaAlterada());
    e.List1->setCurrentRow(1);
    e.List1_Click();
    EXPECT_EQ(e.Text1->text(), "GATO");
    EXPECT_EQ(e.Label4->text(), "2/2");
    EXPECT_TRUE(e.Command2->Enabled());
    e.Text1_GotFocus();
    EXPECT_EQ(e.Label4->text(), "3/2");
    EXPECT_FALSE(e.Command2->Enabled());
    EXPECT_EQ(e.Text1->selectedText(), "GATO");
}

TEST_F(Editor, TypingTurnsLettersToCapitalsAndRefusesTheRest) {
    EditarRuvuzeze& e = Abrir();
    Escolher("Nova");
    e.Text1->setFocus();
    QApplication::setActiveWindow(&e);
    e.Text1->clear();
    const int antes = fakes.sound.beeps;
    Teclar(e.Text1, QStringLiteral("açaí 1-x"));
    EXPECT_EQ(e.Text1->text(), "AÇAÍX");
    EXPECT_EQ(fakes.sound.beeps - antes, 3);  // the blank, the digit and the hyphen
    QTest::keyClick(e.Text1, Qt::Key_Backspace);
    EXPECT_EQ(e.Text1->text(), "AÇAÍ");
    for (const char* fora : {"ß", "ñ", "æ"}) {
        Teclar(e.Text1, QString::fromUtf8(fora));
        EXPECT_EQ(e.Text1->text(), "AÇAÍ") << fora;
    }
}

TEST_F(Editor, LeavingTheWordBoxStripsWhatPastingBrought) {
    Lista("Casa.CP", {"MESA", "SOFÁ"});
    EditarRuvuzeze& e = Abrir();
    Escolher("Casa");
    struct Caso {
        const char* colado;
        const char* fica;
        int selecionada;  // row selected after leaving, -1 for none
    };
    const Caso casos[] = {{"  sofá ", "SOFÁ", 1}, {"me-sa2", "MESA", 0}, {"ca ma!", "CAMA", -1}, {"12 3", "", -1}};
    for (const Caso& c : casos) {
        e.Text1_GotFocus();
        e.Text1->setText(QString::fromUtf8(c.colado));
        e.Text1_LostFocus();
        EXPECT_EQ(e.Text1->text(), QString::fromUtf8(c.fica)) << c.colado;
        const bool temSelecao = e.List1->currentItem() && e.List1->currentItem()->isSelected();
        EXPECT_EQ(temSelecao ? e.List1->currentRow() : -1, c.selecionada) << c.colado;
    }
}

TEST_F(Editor, AddingKeepsTheOrderAndRefusesSingleLettersAndRepeats) {
    Lista("Casa.CP", {"MESA", "SOFÁ"});
    EditarRuvuzeze& e = Abrir();
    Escolher("Casa");
    Adicionar("abajur");
    Adicionar("Ábaco");
    Adicionar("cama");
    EXPECT_EQ(e.Palavras(), (QStringList{"ÁBACO", "ABAJUR", "CAMA", "MESA", "SOFÁ"}));
    EXPECT_TRUE(e.Text1->text().isEmpty());
    EXPECT_TRUE(e.ListaAlterada());
    EXPECT_EQ(fakes.sound.beeps, 0);
    Adicionar("x");
    EXPECT_EQ(fakes.sound.beeps, 1);
    // A repeat selects the listed word, then the button beeps.
    Adicionar("mesa");
    EXPECT_EQ(fakes.sound.beeps, 2);
    EXPECT_EQ(e.List1->currentRow(), 3);
    EXPECT_EQ(e.Label4->text(), "4/5");
    EXPECT_EQ(e.Palavras().size(), 5);
    EsperarPergunta(plat::vbNo, Pasta("Casa.CP"), "Você deseja salvar as alterações?", plat::vbYesNo | plat::vbQuestion,
                    "Salvar Arquivo");
    e.Command3_Click();
    ConferirPerguntas();
    EXPECT_EQ(LerArquivoCP(Pasta("Casa.CP")), (QStringList{"MESA", "SOFÁ"}));
}

TEST_F(Editor, ANewListIsWrittenAndTheNamesAreReadAgain) {
    EditarRuvuzeze& e = Abrir();
    Escolher("Cores");
    EXPECT_TRUE(e.Command1->Enabled());
    EXPECT_TRUE(e.Palavras().isEmpty());
    Adicionar("VERDE");
    Adicionar("AZUL");
    EsperarPergunta(plat::vbYes, Pasta("Cores.CP"), "Você deseja salvar as alterações?",
                    plat::vbYesNo | plat::vbQuestion, "Salvar Arquivo");
    e.Combo1_GotFocus();
    ConferirPerguntas();
    EXPECT_EQ(ReadBytes(Pasta("Cores.CP")), CodificarCP({"AZUL", "VERDE"}));
    EXPECT_EQ(Nomes(), QStringList{"Cores"});
    EXPECT_TRUE(e.Combo1->currentText().isEmpty());
    EXPECT_TRUE(e.Palavras().isEmpty());
    // The question was answered: closing now asks nothing.
    e.Command3_Click();
    ConferirPerguntas();
}

TEST_F(Editor, DeletingAsksAndSelectsTheNextWord) {
    Lista("Casa.CP", {"CAMA", "MESA", "SOFÁ"});
    EditarRuvuzeze& e = Abrir();
    Escolher("Casa");
    e.List1->setCurrentRow(2);
    e.List1_Click();
    EsperarPergunta(plat::vbNo, "SOFÁ", "Confirma a exclusão?", plat::vbYesNo | plat::vbQuestion, "Excluir Palavra");
    fakes.dialogs.ExpectMsgBox(plat::vbYes, "'SOFÁ'" + CR2 + "Confirma a exclusão?");
    esperadas.push_back({plat::vbYesNo | plat::vbQuestion, "Excluir Palavra"});
    e.Command2_Click();
    EXPECT_TRUE(e.ListaAlterada());  // set before the answer
    EXPECT_EQ(e.Palavras().size(), 3);
    e.Command2_Click();
    EXPECT_EQ(e.Palavras(), (QStringList{"CAMA", "MESA"}));
    EXPECT_EQ(e.List1->currentRow(), 1);  // past the end: the last word
    EXPECT_EQ(e.Text1->text(), "MESA");
    ConferirPerguntas();
}

TEST_F(Editor, AnEmptiedListIsDeletedOnOkAndKeptOnCancel) {
    for (int resposta : {plat::vbOK, plat::vbCancel}) {
        Lista("Uma.CP", {"LUA"});
        const QByteArray velho = ReadBytes(Pasta("Uma.CP"));
        esperadas.clear();
        EditarRuvuzeze& e = Abrir();
        Escolher("Uma");
        e.List1->setCurrentRow(0);
        e.List1_Click();
        fakes.dialogs.ExpectMsgBox(plat::vbYes, "'LUA'" + CR2 + "Confirma a exclusão?");
        e.Command2_Click();
        EXPECT_FALSE(e.Command2->Enabled());
        EsperarPergunta(plat::vbYes, Pasta("Uma.CP"), "Você deseja salvar as alterações?",
                        plat::vbYesNo | plat::vbQuestion, "Salvar Arquivo");
        EsperarPergunta(resposta, Pasta("Uma.CP"), "O arquivo vazio será excluido!",
                        plat::vbOKCancel | plat::vbInformation, "Arquivo Vazio");
        e.Command3_Click();
        EXPECT_FALSE(e.isVisible());
        EXPECT_EQ(QFile::exists(Pasta("Uma.CP")), resposta == plat::vbCancel);
        if (resposta == plat::vbCancel) {
            EXPECT_EQ(ReadBytes(Pasta("Uma.CP")), velho);
        }
        ASSERT_EQ(fakes.dialogs.Pending(), 0u);
    }
}

TEST_F(Editor, AnEmptyNewListCreatesNothing) {
    EditarRuvuzeze& e = Abrir();
    Escolher("Vazia");
    Adicionar("SOL");
    e.List1->setCurrentRow(0);
    e.List1_Click();
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    e.Command2_Click();
    EsperarPergunta(plat::vbYes, Pasta("Vazia.CP"), "Você deseja salvar as alterações?",
                    plat::vbYesNo | plat::vbQuestion, "Salvar Arquivo");
    EsperarPergunta(plat::vbOK, Pasta("Vazia.CP"), "É impossível criar um arquivo vazio!", plat::vbInformation,
                    "Arquivo Vazio");
    esperadas.insert(esperadas.begin(), {plat::vbYesNo | plat::vbQuestion, "Excluir Palavra"});
    e.Command3_Click();
    ConferirPerguntas();
    EXPECT_FALSE(QFile::exists(Pasta("Vazia.CP")));
}

TEST_F(Editor, AnInvalidFileIsReportedAndClosesTheEditor) {
    QByteArray cortado = CodificarCP({"CASA", "BOLA"});
    cortado.truncate(9);
    QByteArray acima = CodificarCP({"CASA"});
    acima[0] = char(0x81), acima[1] = char(0x3E);  // 16001
    QByteArray negativo = CodificarCP({"CASA"});
    negativo[0] = char(0xFF), negativo[1] = char(0xFF);
    for (const QByteArray& conteudo : {cortado, acima, negativo}) {
        WriteBytes(Pasta("Ruim.CP"), conteudo);
        EditarRuvuzeze& e = Abrir();
        e.Combo1_GotFocus();
        e.Combo1->setEditText("ruim");
        EsperarPergunta(plat::vbOK, "ruim", "Arquivo inválido!", plat::vbCritical, "Zovu-Zudadore 5.0");
        e.Combo1_LostFocus();
        EXPECT_FALSE(e.isVisible());
        EXPECT_FALSE(e.Command1->Enabled());
        EXPECT_FALSE(e.Command2->Enabled());
        ASSERT_EQ(fakes.dialogs.Pending(), 0u);
    }
    ConferirPerguntas();
}

TEST_F(Editor, ANameThatIsNoPlainFileNameIsRefused) {
    EditarRuvuzeze& e = Abrir();
    for (const char* nome : {"../fora", "a/b", "a\\b", ".", "..", "tab\tulação", "→seta"}) {
        e.Combo1_GotFocus();
        e.Combo1->setEditText(QString::fromUtf8(nome));
        const int antes = fakes.sound.beeps;
        e.Combo1_LostFocus();
        EXPECT_EQ(fakes.sound.beeps, antes + 1) << nome;
        EXPECT_TRUE(e.Combo1->currentText().isEmpty()) << nome;
        EXPECT_FALSE(e.Command1->Enabled()) << nome;
    }
    EXPECT_TRUE(NomeDeListaValido("Objetos da casa"));
    EXPECT_TRUE(NomeDeListaValido("Países.v2"));
    EXPECT_TRUE(QDir(fakes.shell.Root()).entryList(QDir::Files).isEmpty());
}

TEST_F(Editor, AFullListTakesNoMoreWords) {
    QStringList cheia;
    for (int i = 0; cheia.size() < MaximoPalavrasCP; ++i)
        cheia << QString(QChar(u'A' + i % 26)) + QChar(u'A' + i / 26 % 26) + QChar(u'A' + i / 676 % 26);
    Lista("Cheia.CP", cheia);
    EditarRuvuzeze& e = Abrir();
    Escolher("Cheia");
    ASSERT_EQ(e.Palavras().size(), MaximoPalavrasCP);
    Adicionar("ZZZZ");
    EXPECT_EQ(fakes.sound.beeps, 1);
    EXPECT_EQ(e.Palavras().size(), MaximoPalavrasCP);
    EXPECT_FALSE(e.ListaAlterada());
}

TEST_F(Editor, AFailedSaveReportsAndClosesKeepingTheOldFile) {
    Lista("Casa.CP", {"MESA"});
    EditarRuvuzeze& e = Abrir();
    Escolher("Casa");
    Adicionar("CAMA");
    // The file's place is taken by a folder the replace cannot overwrite.
    QFile::remove(Pasta("Casa.CP"));
    QDir().mkpath(Pasta("Casa.CP") + "/dentro");
    EsperarPergunta(plat::vbYes, Pasta("Casa.CP"), "Você deseja salvar as alterações?",
                    plat::vbYesNo | plat::vbQuestion, "Salvar Arquivo");
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Ocorreu um erro inesperado!");
    esperadas.push_back({plat::vbCritical, "Salvar"});
    e.Combo1_GotFocus();
    ConferirPerguntas();
    EXPECT_FALSE(e.isVisible());
    EXPECT_TRUE(QFileInfo(Pasta("Casa.CP")).isDir());
}

TEST_F(Editor, TheMenuCommandShowsItModallyOverTheMainWindow) {
    fakes.shell.commandLine = {Pasta("jogo.cpe")};
    Lista("Frutas.CP", {"UVA", "PERA"});
    CacaRuvuzeze janela(modulo);
    InstalarEditarRuvuzeze(janela);
    ASSERT_TRUE(janela.Form_Load());
    QWidget* mostrada = nullptr;
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        mostrada = w;
        auto* e = dynamic_cast<EditarRuvuzeze*>(w);
        EXPECT_NE(e, nullptr);
        if (e) {
            EXPECT_EQ(e->Combo1->count(), 1);
        }
        return 0;
    });
    janela.menuEditarRuvuzeze_Click();
    ASSERT_NE(mostrada, nullptr);
    EXPECT_EQ(fakes.dialogs.Last().kind, plat::testing::Prompt::Kind::Modal);
}

}  // namespace

namespace {

TEST_F(Editor, TheCounterFollowsEveryAdditionByTheAccessKey) {
    EditarRuvuzeze& e = Abrir();
    QApplication::setActiveWindow(&e);
    e.Combo1->setFocus(Qt::TabFocusReason);
    e.Combo1->setEditText("Bichos");
    QTest::keyClick(e.Combo1, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), e.Text1);
    EXPECT_EQ(e.Label4->text(), "1/0");
    // Alt+S presses "&Salvar" while the word box keeps the focus.
    for (const char* palavra : {"gato", "pato", "urso"}) {
        QTest::keyClicks(e.Text1, palavra);
        QTest::keyClick(e.Text1, Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), e.Text1);
        EXPECT_TRUE(e.Text1->text().isEmpty());
    }
    EXPECT_EQ(e.Palavras(), (QStringList{"GATO", "PATO", "URSO"}));
    EXPECT_EQ(e.Label4->text(), "4/3");
    // A click moves the focus and back: the same counter.
    QTest::keyClicks(e.Text1, "lobo");
    QTest::mouseClick(e.Command1, Qt::LeftButton);
    EXPECT_EQ(e.Label4->text(), "5/4");
    EsperarPergunta(plat::vbNo, Pasta("Bichos.CP"), "Você deseja salvar as alterações?", plat::vbYesNo | plat::vbQuestion,
                    "Salvar Arquivo");
    e.Command3_Click();
}

TEST_F(Editor, MovingTheFocusRunsTheBoxesHandlers) {
    Lista("Frutas.CP", {"UVA", "PERA"});
    EditarRuvuzeze& e = Abrir();
    QApplication::setActiveWindow(&e);
    e.Combo1->setFocus(Qt::TabFocusReason);
    e.Combo1->setEditText("frutas");
    // Enter moves on like Tab: the name box loads the list and the word box takes the focus.
    QTest::keyClick(e.Combo1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), e.Text1);
    EXPECT_EQ(e.Palavras(), (QStringList{"PERA", "UVA"}));
    EXPECT_EQ(e.Label4->text(), "3/2");
    e.Text1->setText("uva");
    QTest::keyClick(e.Text1, Qt::Key_Tab);
    EXPECT_EQ(e.Text1->text(), "UVA");
    EXPECT_EQ(e.List1->currentRow(), 1);
}

}  // namespace
