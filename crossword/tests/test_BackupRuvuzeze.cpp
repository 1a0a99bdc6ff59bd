// Backup and restore of the word list through the archiver: the round trip, the dialogs, the password setting,
// and the current list kept whole whenever a restore fails.
#include <QDir>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <optional>

#include "controls/CommonDialogCls.h"
#include "controls/DodorivuzCtl.h"
#include "crossword/ArquivoRuvuzeze.h"
#include "crossword/BackupRuvuzeze.h"
#include "crossword/EditarRuvuzeze.h"
#include "platform/Records.h"
#include "testing/Fakes.h"
#include "testing/FileHelpers.h"

namespace {

using namespace zadorira;
using plat::testing::ReadBytes;
using plat::testing::WriteBytes;

const QString CR2 = QString(2, QChar(13));
const QString PerguntaImportar = "Todas as palavras existentes serão substituidas!" + CR2 + "Deseja continuar?";

QByteArray Registro(const QString& palavra) { return plat::PalavraComDicas{palavra, "um", "dois", "três"}.Encode(); }

class Backup : public ::testing::Test {
protected:
    void SetUp() override {
        lista = Registro("") + Registro("CASA") + Registro("BOLA") + Registro("ÁRVORE");
        WriteBytes(Dat(), lista);
    }
    QString Dat() const { return QDir(fakes.shell.ProgramFolder()).filePath("Zadorira.dat"); }
    QString Pcb(const QString& nome = "palavras.pcb") const { return QDir(fakes.shell.Root()).filePath(nome); }
    QStringList ArquivosDoPrograma() const { return QDir(fakes.shell.ProgramFolder()).entryList(QDir::Files | QDir::Hidden); }

    // Backs up into destino; a message, when one is expected, comes after the dialog.
    void Exportar(const QString& destino, std::optional<QString> mensagem = std::nullopt) {
        fakes.dialogs.ExpectSaveFile(destino);
        if (mensagem) fakes.dialogs.ExpectMsgBox(plat::vbOK, *mensagem);
        menuEditarRuvuzezeExportar_Click(dialogo, arquivador, &janela);
        EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    }
    // Restores from origem; the editor opens only after a restore that succeeded.
    void Importar(const QString& origem, bool sucesso, const QString& mensagem = {}) {
        fakes.dialogs.ExpectMsgBox(plat::vbYes, PerguntaImportar);
        fakes.dialogs.ExpectOpenFile(origem);
        if (sucesso) {
            fakes.dialogs.ExpectMsgBox(plat::vbOK, "As palavras foram importadas com sucesso!");
            fakes.dialogs.ExpectModal([this](QWidget* w) {
                auto* editor = dynamic_cast<EditarRuvuzeze*>(w);
                EXPECT_NE(editor, nullptr);
                if (editor) primeiraPalavra = editor->Text1->text();
                return 0;
            });
        } else {
            fakes.dialogs.ExpectMsgBox(plat::vbOK, mensagem);
        }
        menuEditarRuvuzezeImportar_Click(modulo, dialogo, arquivador, &janela);
        EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    }

    plat::testing::FakeServices fakes;
    ZadoriraModulo modulo;
    CommonDialogCls dialogo;
    ctl::DodorivuzCtl arquivador;
    QWidget janela;
    QByteArray lista;
    QString primeiraPalavra;
};

TEST_F(Backup, ARestoreGivesBackTheListByteForByteAndOpensTheEditor) {
    Exportar(Pcb());
    ASSERT_TRUE(QFile::exists(Pcb()));
    EXPECT_EQ(fakes.dialogs.Shown().size(), 1u) << "a backup reports nothing when it works";

    WriteBytes(Dat(), Registro("ZEBRA"));
    Importar(Pcb(), true);
    EXPECT_EQ(ReadBytes(Dat()), lista);
    EXPECT_EQ(primeiraPalavra, "CASA") << "the editor starts on the first word that is not blank";
    EXPECT_EQ(ArquivosDoPrograma(), QStringList{"Zadorira.dat"}) << "no temporary file is left";
    const auto& mostrados = fakes.dialogs.Shown();
    ASSERT_EQ(mostrados.size(), 5u);
    EXPECT_EQ(mostrados[1].title, "Importar");
    EXPECT_EQ(mostrados[1].flags, plat::vbYesNo | plat::vbQuestion);
    EXPECT_EQ(mostrados[3].title, "Importar");
    EXPECT_EQ(mostrados[3].flags, plat::vbOKOnly | plat::vbInformation);
}

TEST_F(Backup, TheDialogsProposeTheBackupNameAndFilter) {
    Exportar("");
    const plat::FileDialogRequest salvar = fakes.dialogs.Last().file;
    EXPECT_EQ(salvar.title, "Exportar arquivo de palavras");
    EXPECT_EQ(salvar.filter, "Backup do Zedizovo-Deruvuru 8.0 (*.pcb)|*.pcb");
    EXPECT_EQ(salvar.defaultExt, "pcb");
    EXPECT_EQ(salvar.initialName, "Backup do Zedizovo-Deruvuru 8.0");

    fakes.dialogs.ExpectMsgBox(plat::vbYes, PerguntaImportar);
    fakes.dialogs.ExpectOpenFile("");
    menuEditarRuvuzezeImportar_Click(modulo, dialogo, arquivador, &janela);
    const plat::FileDialogRequest abrir = fakes.dialogs.Last().file;
    EXPECT_EQ(abrir.title, "Importar arquivo de palavras");
    EXPECT_EQ(abrir.filter, salvar.filter);
    EXPECT_EQ(abrir.initialName, salvar.initialName);
}

TEST_F(Backup, CancellingOrDecliningChangesNothing) {
    Exportar("");
    EXPECT_EQ(QDir(fakes.shell.Root()).entryList({"*.pcb"}, QDir::Files), QStringList{});

    fakes.dialogs.ExpectMsgBox(plat::vbNo, PerguntaImportar);
    menuEditarRuvuzezeImportar_Click(modulo, dialogo, arquivador, &janela);
    fakes.dialogs.ExpectMsgBox(plat::vbYes, PerguntaImportar);
    fakes.dialogs.ExpectOpenFile("");
    menuEditarRuvuzezeImportar_Click(modulo, dialogo, arquivador, &janela);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_EQ(ReadBytes(Dat()), lista);
}

TEST_F(Backup, ARestoreWorksWithoutAWordFile) {
    Exportar(Pcb());
    QFile::remove(Dat());
    Importar(Pcb(), true);
    EXPECT_EQ(ReadBytes(Dat()), lista);
}

TEST_F(Backup, AWrongPasswordLeavesTheCurrentListAsItWas) {
    ASSERT_TRUE(arquivador.Compactar(Dat(), Pcb(), "outra senha qualquer"));
    const QByteArray atual = Registro("ZEBRA");
    WriteBytes(Dat(), atual);
    Importar(Pcb(), false, "Senha incorreta!");
    EXPECT_EQ(ReadBytes(Dat()), atual);
    EXPECT_EQ(ArquivosDoPrograma(), QStringList{"Zadorira.dat"});
}

TEST_F(Backup, ADamagedOrMissingBackupLeavesTheCurrentListAsItWas) {
    Exportar(Pcb());
    const QByteArray arquivo = ReadBytes(Pcb());
    const QByteArray atual = Registro("ZEBRA");
    WriteBytes(Dat(), atual);

    QByteArray danificado = arquivo;
    for (qsizetype i = 16 + 5; i < danificado.size(); ++i) danificado[i] = char(danificado[i] ^ 0x5A);
    WriteBytes(Pcb("danificado.pcb"), danificado);
    WriteBytes(Pcb("cortado.pcb"), arquivo.left(arquivo.size() - 10));
    for (const QString nome : {"danificado.pcb", "cortado.pcb"}) {
        SCOPED_TRACE(nome.toStdString());
        Importar(Pcb(nome), false);
        EXPECT_TRUE(fakes.dialogs.Last().text.startsWith("Não foi possível importar as palavras!" + CR2));
        EXPECT_EQ(fakes.dialogs.Last().title, "Importar");
        EXPECT_EQ(ReadBytes(Dat()), atual);
        EXPECT_EQ(ArquivosDoPrograma(), QStringList{"Zadorira.dat"});
    }

    Importar(Pcb("nenhum.pcb"), false, "O arquivo '" + Pcb("nenhum.pcb") + "' não foi encontrado!");
    EXPECT_EQ(ReadBytes(Dat()), atual);
}

// The archive has no checksum, so damage inside a block can decode to other bytes: what comes back is
// checked as a word file, and a list that is not one is refused with the old list kept.
TEST_F(Backup, ARestoredListThatIsNoWordFileIsRefused) {
    const QByteArray atual = Registro("ZEBRA");
    QByteArray deslocada = lista;
    deslocada.remove(128 + 40, 2);  // records shifted from the second on, as two flipped bytes left it
    deslocada.append("  ");
    QByteArray minuscula = lista;
    minuscula[128] = 'c';
    QByteArray longa = lista;
    longa.replace(128, 17, QByteArray(17, 'A'));
    QByteArray controle = lista;
    controle[128 + 40] = '\x01';
    const std::pair<const char*, QByteArray> casos[] = {
        {"deslocada", deslocada},        {"cortada", lista.left(lista.size() - 3)},
        {"minúscula", minuscula},        {"palavra longa", longa},
        {"controle numa dica", controle},
    };
    for (const auto& [nome, conteudo] : casos) {
        SCOPED_TRACE(nome);
        WriteBytes(Dat(), conteudo);
        Exportar(Pcb());
        WriteBytes(Dat(), atual);
        Importar(Pcb(), false, "Não foi possível importar as palavras!" + CR2 + "O arquivo de backup está danificado.");
        EXPECT_EQ(ReadBytes(Dat()), atual);
        EXPECT_EQ(ArquivosDoPrograma(), QStringList{"Zadorira.dat"});
    }
    EXPECT_TRUE(ConteudoRuvuzezeValido(lista));
}

TEST_F(Backup, ThePasswordComesFromTheSettingsWithASixteenCharacterDefault) {
    EXPECT_EQ(QString(SenhaBackupPadrao).size(), 16);
    EXPECT_EQ(SenhaBackup(), SenhaBackupPadrao);
    // An archive made under the default opens without any setting.
    ASSERT_TRUE(arquivador.Compactar(Dat(), Pcb("padrao.pcb"), SenhaBackupPadrao));
    ctl::DodorivuzCtl outro;
    EXPECT_TRUE(outro.Descompactar(Pcb("padrao.pcb"), Pcb("restaurado.dat"), SenhaBackup()));

    fakes.settings.SaveSetting("Zambrix Zoz", "Zedizovo-Deruvuru 8.0", ChaveSenhaBackup, "senha do usuário");
    EXPECT_EQ(SenhaBackup(), "senha do usuário");
    Exportar(Pcb());
    fakes.settings.DeleteSetting("Zambrix Zoz", "Zedizovo-Deruvuru 8.0");
    Importar(Pcb(), false, "Senha incorreta!");

    fakes.settings.failReads = true;
    EXPECT_EQ(SenhaBackup(), SenhaBackupPadrao);
}

TEST_F(Backup, ABackupWithoutAWordFileKeepsTheOlderBackup) {
    Exportar(Pcb());
    const QByteArray antigo = ReadBytes(Pcb());
    QFile::remove(Dat());
    Exportar(Pcb(), "O arquivo '" + Dat() + "' não foi encontrado!");
    EXPECT_EQ(ReadBytes(Pcb()), antigo);
}

TEST_F(Backup, ABackupThatCannotReplaceTheChosenFileSaysSo) {
    ASSERT_TRUE(QDir(fakes.shell.Root()).mkdir("pasta.pcb"));
    Exportar(Pcb("pasta.pcb"), QString());
    EXPECT_TRUE(fakes.dialogs.Last().text.startsWith(Pcb("pasta.pcb") + CR2 + "Não foi possível substituir o arquivo acima!" + CR2));
    EXPECT_EQ(fakes.dialogs.Last().title, "Exportar");
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbOKOnly | plat::vbExclamation);
}

}  // namespace
