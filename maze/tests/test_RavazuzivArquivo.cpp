// Saving and opening mazes from the window: the dialogs, the round trip, refused files, a failed save and the
// file named on the command line.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "maze/tests/LabirintoTeste.h"
#include "maze/tests/RavazuzivTeste.h"
#include "testing/FakePrinter.h"
#include "testing/FileHelpers.h"

namespace ravazuziv::teste {
namespace {

using plat::testing::Prompt;
using plat::testing::ReadBytes;

class ArquivoRavazuziv : public JanelaRavazuziv {
protected:
    QString Caminho(const QString& nome) const { return pasta.filePath(nome); }
    void Salvar(const QString& caminho) {
        fakes.dialogs.ExpectSaveFile(caminho);
        janela->menuArquivoSalvar_Click();
    }
    // The refusal, with its exact message, and nothing of the game changed.
    void Recusado(const QString& caminho, const char* nome) {
        SCOPED_TRACE(nome);
        const RavazuzivKWL antes = RavazuzivAtual(modulo);
        const QImage tabuleiro = Tabuleiro().copy();
        const auto jogadores = std::pair{modulo.JogadorX, modulo.CaminhoJogador};
        fakes.dialogs.ExpectMsgBox(plat::vbOK, caminho + QStringLiteral("\r\rArquivo inválido!"));
        janela->AbrirRavazuziv(caminho);
        ASSERT_EQ(fakes.dialogs.Pending(), 0u);
        EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbExclamation | plat::vbOKOnly);
        EXPECT_EQ(fakes.dialogs.Last().title, QStringLiteral("Atenção"));
        EXPECT_EQ(modulo.Retorno, plat::vbOK);
        EXPECT_EQ(RavazuzivAtual(modulo), antes);
        EXPECT_EQ(Tabuleiro(), tabuleiro);
        EXPECT_EQ((std::pair{modulo.JogadorX, modulo.CaminhoJogador}), jogadores);
        EXPECT_TRUE(modulo.Jogando);
        EXPECT_TRUE(janela->Timer2->Enabled());
    }

    QTemporaryDir pasta;
};

TEST_F(ArquivoRavazuziv, ATwoPlayerSeparatedMazeSavedAndReopenedStartsAGameOnTheSameMaze) {
    Gravar("Dificuldade", "3");
    Gravar("Dupla", "True");
    Gravar("SepararTela", "True");
    Gravar("ComTempo", "False");
    Iniciar();
    const RavazuzivKWL salvo = RavazuzivAtual(modulo);
    ASSERT_TRUE(salvo.Dupla && salvo.SepararTela);
    // Saving over a longer file leaves none of its tail.
    const QString caminho = Caminho(QStringLiteral("dois.kwl"));
    plat::testing::WriteBytes(caminho, QByteArray(200000, 'z'));
    Salvar(caminho);
    const Prompt dialogo = fakes.dialogs.Last();
    EXPECT_EQ(dialogo.kind, Prompt::Kind::SaveFile);
    EXPECT_EQ(dialogo.text, QStringLiteral("Salvar Ravazuziv 2.0"));
    EXPECT_EQ(dialogo.file.filter, QStringLiteral("KW Ravazuziv 2.0 (*.kwl)|*.kwl"));
    EXPECT_EQ(dialogo.file.defaultExt, QStringLiteral("kwl"));
    EXPECT_EQ(dialogo.file.initialName, QStringLiteral("Ravazuziv"));
    const QByteArray bytes = ReadBytes(caminho);
    EXPECT_EQ(bytes, MontarKWL(salvo, fakes.shell.ProgramFolder(), fakes.clock.Now()).Encode());
    EXPECT_TRUE(plat::JogoSalvo::Decode(bytes, ElementosKWL)(1).ToText().startsWith(
        QStringLiteral("Orlim Quarvenich - Ravazuziv 1.0|") + fakes.shell.ProgramFolder() + u'|'));

    // Another maze for one player, then the file again.
    janela->menuConfigurarJogadores_Click();
    ASSERT_FALSE(modulo.Dupla);
    ASSERT_NE(RavazuzivAtual(modulo), salvo);
    modulo.JogadorX = {1, 1};
    fakes.dialogs.ExpectOpenFile(caminho);
    janela->menuArquivoAbrir_Click();
    EXPECT_EQ(fakes.dialogs.Last().text, QStringLiteral("Abrir Ravazuziv 2.0"));
    EXPECT_EQ(fakes.dialogs.Last().file.filter, QStringLiteral("KW Ravazuziv 2.0 (*.kwl)|*.kwl"));
    EXPECT_EQ(fakes.dialogs.Last().file.initialName, QString());
    EXPECT_EQ(RavazuzivAtual(modulo), salvo);
    EXPECT_TRUE(janela->Acao(QStringLiteral("menuConfigurarJogadores"))->isChecked());
    EXPECT_TRUE(janela->Acao(QStringLiteral("menuConfigurarSepararTela"))->isChecked());
    EXPECT_FALSE(janela->Acao(QStringLiteral("menuConfigurarComTempo"))->isChecked());
    for (size_t p = 0; p < 2; ++p) {
        EXPECT_EQ(modulo.JogadorX[p], salvo.ColunaTorneira[p]);
        EXPECT_EQ(modulo.JogadorY[p], 0);
        EXPECT_EQ(modulo.CaminhoJogador[p], Entrada(salvo.ColunaTorneira[p], 0));
    }
    EXPECT_TRUE(modulo.Jogando);
    EXPECT_TRUE(janela->Timer1->Enabled());
    EXPECT_FALSE(janela->Timer2->Enabled());
    // The options read from the file are the ones kept at exit.
    janela->close();
    EXPECT_EQ(Gravado("Dupla"), QStringLiteral("True"));
    EXPECT_EQ(Gravado("Dificuldade"), QStringLiteral("3"));
    EXPECT_EQ(Gravado("ComTempo"), QStringLiteral("False"));
}

TEST_F(ArquivoRavazuziv, CancelledDialogsAndSavingBeforeAnyMazeDoNothing) {
    Iniciar();
    const RavazuzivKWL antes = RavazuzivAtual(modulo);
    fakes.dialogs.ExpectOpenFile(QString());
    janela->menuArquivoAbrir_Click();
    fakes.dialogs.ExpectSaveFile(QString());
    janela->menuArquivoSalvar_Click();
    EXPECT_EQ(RavazuzivAtual(modulo), antes);
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
    // Before a maze is drawn there is nothing to save: no dialog at all.
    modulo.RavazuzivPronto = false;
    janela->menuArquivoSalvar_Click();
    EXPECT_EQ(fakes.dialogs.Shown().size(), 2u);
}

TEST_F(ArquivoRavazuziv, EveryDamagedOrForeignFileIsRefusedWithTheGameGoingOn) {
    Iniciar();
    const RavazuzivKWL base = Gerado(1, false, false);
    const QByteArray bom = Bytes(base);
    plat::JogoSalvo tsy(283);
    tsy(1) = plat::Variant::Text(QStringLiteral("Orlim Quarvenich - Tessalyne 3.0"));
    for (int i = 2; i <= 283; ++i) tsy(i) = plat::Variant::Byte(1);
    // Cell value 40's type code becomes the Integer's.
    QByteArray tipoErrado = bom;
    tipoErrado[4 + (std::uint8_t(bom[2]) | (std::uint8_t(bom[3]) << 8)) + 16 + 3 * 30] = char(plat::vbInteger);
    const auto mudado = [&](const std::function<void(RavazuzivKWL&)>& mudar) {
        RavazuzivKWL r = base;
        mudar(r);
        return Bytes(r);
    };
    const auto g = [](RavazuzivKWL& r, int x, int y) -> std::uint8_t& {
        return r.GradeRavazuziv[size_t(x)][size_t(y)];
    };
    // A cell whose east side is closed: opening it joins two cells of the one tree.
    int fx = 0, fy = 0;
    for (bool achou = false; !achou;) {
        achou = !(base.GradeRavazuziv[size_t(fx)][size_t(fy)] & Leste);
        if (!achou && ++fy > base.MaximoY) fy = 0, ++fx;
    }
    const std::pair<const char*, QByteArray> casos[] = {
        {"the block puzzle's saved game", tsy.Encode()},
        {"35 bytes", bom.left(35)},
        {"truncated", bom.left(bom.size() / 2)},
        {"a wrong type code", tipoErrado},
        {"difficulty 0", mudado([](RavazuzivKWL& r) { r.Dificuldade = 0; })},
        {"difficulty 4", mudado([](RavazuzivKWL& r) { r.Dificuldade = 4; })},
        {"MaximoX of difficulty 2", mudado([](RavazuzivKWL& r) { r.MaximoX = 23; })},
        {"an opening across the outer edge", mudado([&](RavazuzivKWL& r) { g(r, 0, 3) |= Oeste; })},
        {"an asymmetric opening", mudado([&](RavazuzivKWL& r) { g(r, fx, fy) |= Leste; })},
        {"a loop",
         mudado([&](RavazuzivKWL& r) {
             g(r, fx, fy) |= Leste;
             g(r, fx + 1, fy) |= Oeste;
         })},
        {"a tap outside the maze", mudado([](RavazuzivKWL& r) { r.ColunaTorneira[0] = 20; })},
        {"a malformed walk", mudado([](RavazuzivKWL& r) { r.CaminhoSolucao[0].replace(u'|', u'/'); })},
    };
    for (const auto& [nome, bytes] : casos) {
        const QString caminho = Caminho(QString::fromLatin1(nome) + QStringLiteral(".kwl"));
        plat::testing::WriteBytes(caminho, bytes);
        Recusado(caminho, nome);
    }
    Recusado(Caminho(QStringLiteral("nada.kwl")), "a missing path");
    QDir(pasta.path()).mkdir(QStringLiteral("pasta.kwl"));
    Recusado(Caminho(QStringLiteral("pasta.kwl")), "a folder");

    // A value 1 that differs only after its 32nd character opens.
    plat::JogoSalvo outro = plat::JogoSalvo::Decode(bom, ElementosKWL);
    outro(1) = plat::Variant::Text(QStringLiteral("Orlim Quarvenich - Ravazuziv 1.0 de outra pasta, outro dia"));
    const QString caminho = Caminho(QStringLiteral("outro.kwl"));
    plat::testing::WriteBytes(caminho, outro.Encode());
    janela->AbrirRavazuziv(caminho);
    EXPECT_EQ(RavazuzivAtual(modulo), base);
}

TEST_F(ArquivoRavazuziv, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
    Iniciar();
    const QString guardado = Caminho(QStringLiteral("guardado"));
    ASSERT_TRUE(QDir().mkdir(guardado));
    const QString caminho = guardado + QStringLiteral("/velho.kwl");
    plat::testing::WriteBytes(caminho, QByteArray("antigo"));
    ASSERT_TRUE(QFile::setPermissions(guardado, QFile::ReadOwner | QFile::ExeOwner));
    // The superuser writes anywhere; a file-size limit of nothing makes its write fail the same way.
    std::optional<plat::testing::FileSizeLimit> limite;
    if (geteuid() == 0) limite.emplace(0);
    fakes.dialogs.ExpectSaveFile(caminho);
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    janela->menuArquivoSalvar_Click();
    limite.reset();
    QFile::setPermissions(guardado, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const Prompt msg = fakes.dialogs.Last();
    const QString prefixo = caminho + QStringLiteral("\r\rNão foi possível salvar o arquivo acima!\r\r");
    EXPECT_TRUE(msg.text.startsWith(prefixo)) << msg.text.toStdString();
    EXPECT_GT(msg.text.size(), prefixo.size()) << "with the system's reason";
    EXPECT_EQ(msg.flags, plat::vbExclamation | plat::vbOKOnly);
    EXPECT_EQ(msg.title, QStringLiteral("Ravazuziv 2.0"));
    EXPECT_EQ(modulo.Retorno, plat::vbOK);
    EXPECT_EQ(ReadBytes(caminho), QByteArray("antigo"));
    EXPECT_EQ(QDir(guardado).entryList(QDir::Files), QStringList{QStringLiteral("velho.kwl")});
}

TEST_F(ArquivoRavazuziv, StartedWithAMazeFileTheProgramOpensItAndGeneratesNone) {
    const RavazuzivKWL r = Gerado(2, true, false);
    const QString caminho = Caminho(QStringLiteral("inicio.kwl"));
    plat::testing::WriteBytes(caminho, Bytes(r));
    const size_t sementes = fakes.random.Seeds().size();
    fakes.shell.commandLine = {caminho};
    Iniciar();
    EXPECT_EQ(fakes.random.Seeds().size(), sementes);
    EXPECT_EQ(RavazuzivAtual(modulo), r);
    EXPECT_TRUE(modulo.Jogando);
    EXPECT_TRUE(janela->Acao(QStringLiteral("menuConfigurarJogadores"))->isChecked());
    // The file type is registered only by a start without a file.
    EXPECT_TRUE(QDir(fakes.shell.DataHome()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(ArquivoRavazuziv, StartedWithAnInvalidFileTheBoardStaysEmptyUntilNovo) {
    const QString caminho = Caminho(QStringLiteral("ruim.kwl"));
    plat::testing::WriteBytes(caminho, QByteArray("Orlim Quarvenich - Tessalyne 3.0"));
    fakes.shell.commandLine = {caminho};
    fakes.dialogs.ExpectMsgBox(plat::vbOK, caminho + QStringLiteral("\r\rArquivo inválido!"));
    Iniciar();
    EXPECT_EQ(Novos(), 0);
    EXPECT_FALSE(modulo.RavazuzivPronto);
    EXPECT_FALSE(modulo.Jogando);
    EXPECT_FALSE(janela->Timer2->Enabled());
    const QImage& tabuleiro = Tabuleiro();
    for (int y = 0; y < tabuleiro.height(); y += 7)
        for (int x = 0; x < tabuleiro.width(); x += 7)
            ASSERT_EQ(Pixel(tabuleiro, x, y), Cor(static_cast<std::int32_t>(plat::vbButtonFace))) << x << "," << y;
    // Saving and printing wait for a maze.
    plat::testing::FakePrinter impressora;
    impressora.printers = {plat::testing::FakePrinter::Device(QStringLiteral("LASER"))};
    impressora.outputFile = Caminho(QStringLiteral("pagina.pdf"));
    plat::Current().printer = &impressora;
    janela->menuArquivoSalvar_Click();
    janela->menuArquivoImprimir_Click();
    EXPECT_EQ(impressora.documentsEnded + impressora.documentsKilled, 0);
    EXPECT_TRUE(impressora.paperAssignments.empty());
    plat::Current().printer = nullptr;
    janela->menuArquivoNovo_Click();
    EXPECT_EQ(Novos(), 1);
    EXPECT_TRUE(modulo.RavazuzivPronto);
}

}  // namespace
}  // namespace ravazuziv::teste
