// The saved-game flow for a program of its own: the header elements, the dialogs, the commands and a failed save.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "controls/CommonDialogCls.h"
#include "controls/SalvarJogo.h"
#include "testing/Fakes.h"
#include "testing/FileHelpers.h"

using plat::testing::Prompt;
using plat::testing::ReadBytes;

namespace {

// A small game of its own: 12 elements, a score in element 10, messages under its warning title.
struct Programa : ctl::JanelaJogoSalvo {
    Programa() {
        formato = {"Orlim Quarvenich - Jogo de Teste 1.0", 12, "Abrir Jogo de Teste", "KW Teste (*.tst)|*.tst",
                   "Salvar Jogo de Teste", "KW Teste (*.tst)|*.tst", "tst", "Orlim Quarvenich adverte",
                   [](const QString& c) { return "Jogo de Teste [" + c + "]"; }};
        janela.setWindowTitle("Jogo de Teste");
    }
    QWidget* Janela() override { return &janela; }
    CommonDialogCls& Dialogo() override { return dialogo; }
    void GravarRecentes() override { recentes << arquivoAtual; }

    ctl::PreencherJogo Preencher() const {
        return [this](plat::JogoSalvo& e) { e(10) = plat::Variant::Byte(pontos); };
    }
    void Salvar() { ctl::ComandoSalvar(formato, estado, *this, Preencher(), &resposta); }
    void SalvarComo() { ctl::ComandoSalvarComo(formato, estado, *this, Preencher(), &resposta); }

    ctl::FormatoJogoSalvo formato;
    QString arquivoAtual;
    bool alterado = true;
    bool nomeDefinido = false;
    ctl::EstadoJogoSalvo estado{arquivoAtual, alterado, nomeDefinido};
    std::uint8_t pontos = 42;
    int resposta = 0;
    QStringList recentes;
    QWidget janela;
    CommonDialogCls dialogo;
};

class SalvarJogoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        fakes.clock.SetDate(QDate(2025, 3, 9));
        fakes.clock.SetTimeOfDay(3600 * 7 + 60 * 8 + 9);
    }
    QString Caminho(const QString& nome) const { return pasta.filePath(nome); }

    plat::testing::FakeServices fakes;
    QTemporaryDir pasta;
    Programa programa;
};

TEST_F(SalvarJogoTest, TheFileStartsWithTheHeaderEverySavedGameHas) {
    const plat::JogoSalvo e = ctl::MontarJogoSalvo("Assinatura", 5, "/jogos/x.tst", QDateTime(QDate(2024, 12, 1), QTime(23, 4, 5)),
                                                   [](plat::JogoSalvo& j) { j(5) = plat::Variant::Boolean(true); });
    EXPECT_EQ(e.Count(), 5);
    EXPECT_EQ(e(1).ToText(), "Assinatura");
    EXPECT_EQ(e(2).ToText(), "Data: 01/12/2024 - 23:04:05");
    EXPECT_EQ(e(3).ToText(), "/jogos/x.tst");
    EXPECT_TRUE(e(4).IsEmpty());
    EXPECT_TRUE(e(5).ToBoolean());
}

TEST_F(SalvarJogoTest, SaveAsNamesTheGameOnceWrittenAndSaveThenWritesInPlace) {
    // A cancelled dialog changes nothing.
    fakes.dialogs.ExpectSaveFile("");
    programa.Salvar();
    EXPECT_FALSE(programa.nomeDefinido);
    EXPECT_TRUE(programa.alterado);
    EXPECT_EQ(programa.arquivoAtual, "");
    const Prompt dialogo = fakes.dialogs.Last();
    EXPECT_EQ(dialogo.file.title, "Salvar Jogo de Teste");
    EXPECT_EQ(dialogo.file.filter, "KW Teste (*.tst)|*.tst");
    EXPECT_EQ(dialogo.file.defaultExt, "tst");

    const QString caminho = Caminho("partida.tst");
    fakes.dialogs.ExpectSaveFile(caminho);
    programa.Salvar();
    EXPECT_TRUE(programa.nomeDefinido);
    EXPECT_FALSE(programa.alterado);
    EXPECT_EQ(programa.arquivoAtual, caminho);
    EXPECT_EQ(programa.janela.windowTitle(), "Jogo de Teste [" + caminho + "]");
    EXPECT_EQ(programa.recentes, QStringList{caminho});
    const plat::JogoSalvo lido = plat::JogoSalvo::Decode(ReadBytes(caminho), 12);
    EXPECT_EQ(lido(1).ToText(), "Orlim Quarvenich - Jogo de Teste 1.0");
    EXPECT_EQ(lido(2).ToText(), "Data: 09/03/2025 - 07:08:09");
    EXPECT_EQ(lido(3).ToText(), caminho);
    EXPECT_EQ(lido(10).ToByte(), 42);

    // With a name: no dialog, no new listing, the file replaced.
    programa.pontos = 7;
    programa.alterado = true;
    programa.Salvar();
    EXPECT_FALSE(programa.alterado);
    EXPECT_EQ(plat::JogoSalvo::Decode(ReadBytes(caminho), 12)(10).ToByte(), 7);
    EXPECT_EQ(programa.recentes.size(), 1);

    // "Salvar como" offers the current name.
    fakes.dialogs.ExpectSaveFile("");
    programa.SalvarComo();
    EXPECT_EQ(fakes.dialogs.Last().file.initialName, caminho);
    EXPECT_EQ(programa.arquivoAtual, caminho);

    fakes.dialogs.ExpectOpenFile(caminho);
    EXPECT_EQ(ctl::NomeAbrir(programa.formato, programa), caminho);
    EXPECT_EQ(fakes.dialogs.Last().file.title, "Abrir Jogo de Teste");
    EXPECT_EQ(fakes.dialogs.Last().file.initialName, "");
    EXPECT_TRUE(fakes.dialogs.Last().file.mustExist);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(SalvarJogoTest, AFailedSaveInAReadOnlyFolderKeepsTheGameTheFileAndTheName) {
    const QString guardado = Caminho("guardado");
    ASSERT_TRUE(QDir().mkdir(guardado));
    const QString caminho = guardado + "/partida.tst";
    fakes.dialogs.ExpectSaveFile(caminho);
    programa.Salvar();
    ASSERT_EQ(programa.arquivoAtual, caminho);
    const QByteArray antes = ReadBytes(caminho);

    programa.pontos = 99;
    programa.alterado = true;
    ASSERT_TRUE(QFile::setPermissions(guardado, QFile::ReadOwner | QFile::ExeOwner));
    // The superuser writes anywhere; a file-size limit of nothing makes its write fail the same way.
    std::optional<plat::testing::FileSizeLimit> limite;
    if (geteuid() == 0) limite.emplace(0);

    const QString prefixo = caminho + "\r\rNão foi possível salvar o arquivo acima!\r\r";
    programa.nomeDefinido = true;  // as the save question sets it
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    programa.Salvar();
    const Prompt msg = fakes.dialogs.Last();
    EXPECT_TRUE(msg.text.startsWith(prefixo)) << msg.text.toStdString();
    EXPECT_GT(msg.text.size(), prefixo.size()) << "with the system's reason";
    EXPECT_EQ(msg.flags, plat::vbExclamation | plat::vbOKOnly);
    EXPECT_EQ(msg.title, "Orlim Quarvenich adverte");
    EXPECT_EQ(programa.resposta, plat::vbOK);
    EXPECT_TRUE(programa.alterado);
    EXPECT_FALSE(programa.nomeDefinido);

    // Under a new name in the same folder: neither the name nor the caption nor the recent list change.
    const QString titulo = programa.janela.windowTitle();
    fakes.dialogs.ExpectSaveFile(guardado + "/outra.tst");
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    programa.SalvarComo();
    EXPECT_TRUE(fakes.dialogs.Last().text.startsWith(guardado + "/outra.tst\r\r"));
    EXPECT_EQ(programa.arquivoAtual, caminho);
    EXPECT_EQ(programa.janela.windowTitle(), titulo);
    EXPECT_EQ(programa.recentes, QStringList{caminho});
    EXPECT_FALSE(programa.nomeDefinido);
    EXPECT_TRUE(programa.alterado);

    // A new game whose first save fails keeps no name, so the next "Salvar" asks for one again.
    Programa novo;
    fakes.dialogs.ExpectSaveFile(guardado + "/nova.tst");
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    novo.Salvar();
    EXPECT_EQ(novo.arquivoAtual, "");
    EXPECT_EQ(novo.janela.windowTitle(), "Jogo de Teste");
    EXPECT_TRUE(novo.recentes.isEmpty());
    fakes.dialogs.ExpectSaveFile("");
    novo.Salvar();
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);

    limite.reset();
    QFile::setPermissions(guardado, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(ReadBytes(caminho), antes);
    EXPECT_EQ(QDir(guardado).entryList(QDir::Files), QStringList({"partida.tst"})) << "no temporary file left behind";
}

TEST_F(SalvarJogoTest, AGameTheFormatCannotHoldIsAFailedSaveWithItsReason) {
    programa.arquivoAtual = Caminho("longo.tst");
    const ctl::PreencherJogo longo = [](plat::JogoSalvo& e) { e(11) = plat::Variant::Text(QString(70000, 'x')); };
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    EXPECT_FALSE(ctl::SalvarJogo(programa.formato, programa.estado, longo));
    EXPECT_TRUE(fakes.dialogs.Last().text.startsWith(programa.arquivoAtual + "\r\rNão foi possível salvar o arquivo acima!\r\r"));
    EXPECT_FALSE(QFile::exists(programa.arquivoAtual));
    EXPECT_TRUE(programa.alterado);
}

TEST_F(SalvarJogoTest, ElementsOfAnotherLayoutAreWrittenAsTheyStandOrReportedUnderTheGivenTitle) {
    plat::JogoSalvo e(4);
    e(1) = plat::Variant::Text("Assinatura|pasta|data|");
    e(4) = plat::Variant::Byte(7);
    const QString caminho = Caminho("proprio.tst");
    ASSERT_TRUE(QFile(caminho).open(QIODevice::WriteOnly));
    EXPECT_TRUE(ctl::GravarElementos(e, caminho, "Jogo 2.0"));
    EXPECT_EQ(ReadBytes(caminho), e.Encode());

    e(2) = plat::Variant::Text(QString(70000, 'x'));
    int resposta = 0;
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    EXPECT_FALSE(ctl::GravarElementos(e, caminho, "Jogo 2.0", &resposta));
    EXPECT_TRUE(fakes.dialogs.Last().text.startsWith(caminho + "\r\rNão foi possível salvar o arquivo acima!\r\r"));
    EXPECT_EQ(fakes.dialogs.Last().title, "Jogo 2.0");
    EXPECT_EQ(resposta, plat::vbOK);
    EXPECT_EQ(ReadBytes(caminho).size(), 4 + 22 + 2 + 2 + 3) << "the old file stays";
}

TEST_F(SalvarJogoTest, APathIsLookedAtWithoutOpeningIt) {
    const QString arquivo = Caminho("jogo.tst");
    plat::testing::WriteBytes(arquivo, "x");
    ASSERT_TRUE(QFile::link(arquivo, Caminho("atalho.tst")));
    ASSERT_EQ(mkfifo(QFile::encodeName(Caminho("fila.tst")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", Caminho("zero.tst")));
    ASSERT_TRUE(QDir().mkdir(Caminho("pasta.tst")));
    ASSERT_TRUE(QFile::link(Caminho("sumiu.tst"), Caminho("quebrado.tst")));
    struct Caso {
        QString caminho;
        ctl::CaminhoJogo esperado;
    };
    const Caso casos[] = {
        {arquivo, ctl::CaminhoJogo::Arquivo},
        {Caminho("atalho.tst"), ctl::CaminhoJogo::Arquivo},
        {Caminho("fila.tst"), ctl::CaminhoJogo::NaoRegular},
        {Caminho("zero.tst"), ctl::CaminhoJogo::NaoRegular},
        {Caminho("pasta.tst"), ctl::CaminhoJogo::NaoRegular},
        {Caminho("sumiu.tst"), ctl::CaminhoJogo::Ausente},
        {Caminho("quebrado.tst"), ctl::CaminhoJogo::Ausente},
        {QFile::decodeName(QFile::encodeName(Caminho("x")) + "\xff\xfe.tst"), ctl::CaminhoJogo::NomeInvalido},
    };
    for (const Caso& caso : casos) EXPECT_EQ(ctl::ExaminarCaminho(caso.caminho), caso.esperado) << caso.caminho.toStdString();

    fakes.dialogs.ExpectMsgBox(plat::vbOK, "'/x.tst'\r\rNão foi possível localizar o arquivo solicitado!");
    EXPECT_EQ(ctl::ArquivoNaoLocalizado("/x.tst"), plat::vbOK);
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbInformation | plat::vbOKOnly);
    EXPECT_EQ(fakes.dialogs.Last().title, "Abrir");
}

}  // namespace
