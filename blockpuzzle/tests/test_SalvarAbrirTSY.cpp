// Saving and opening games from the main window: the dialogs and captions, the game back as it was, a given-up
// game, the refused files with their messages, a failed save, the recent-files list and the command line.
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <optional>

#include "blockpuzzle/ArquivoTSY.h"
#include "blockpuzzle/tests/PartidaTSY.h"
#include "blockpuzzle/tests/TessalyneTeste.h"
#include "platform/Shape.h"
#include "testing/FileHelpers.h"

using namespace tessalyne;
using namespace tessalyne::teste;

namespace {

size_t I(int v) { return static_cast<size_t>(v); }

using Prompt = plat::testing::Prompt;
const QString Filtro = QStringLiteral("KW Tessalyne 3.0 (*.tsy)|*.tsy");
const QString Danificado = QStringLiteral(
    "Ocorreu um erro inesperado!\r\rProvavelmente o arquivo está danificado.\r\rSe o problema persistir, reinstale o aplicativo.");

int ElementoMontagem(int c, int r) { return 10 + 16 * (c - 1) + 2 * (r - 1); }

class SalvarAbrir : public Janela {
protected:
    QString Caminho(const QString& nome) const { return pasta.filePath(nome); }
    // The program started, a puzzle in play on its board.
    void ComPartida() {
        Iniciar();
        MontarPartida(*modulo, fakes);
        modulo->TempoInicial = Relogio() - 77;
        janela->ExibirTela();
        janela->ExibirQuantidade();
        janela->ExibirQuantidadeBlocos();
    }
    JogoTSY Atual() const { return JogoAtual(*modulo, Relogio()); }
    void SalvarComo(const QString& caminho) {
        fakes.dialogs.ExpectSaveFile(caminho);
        janela->menuArquivoSalvarComo_Click();
    }
    void Abrir(const QString& caminho) {
        fakes.dialogs.ExpectOpenFile(caminho);
        janela->menuArquivoAbrir_Click();
    }
    QByteArray BytesDoJogo(const std::function<void(plat::JogoSalvo&)>& mudar = {}) const {
        plat::JogoSalvo e = MontarTSY(Atual(), QString(), QDateTime::currentDateTime());
        if (mudar) mudar(e);
        return e.Encode();
    }
    const Prompt& Mensagem() const {
        for (auto it = fakes.dialogs.Shown().rbegin(); it != fakes.dialogs.Shown().rend(); ++it)
            if (it->kind == Prompt::Kind::MsgBox) return *it;
        static const Prompt nenhuma{};
        return nenhuma;
    }
    QString Legenda(int i) const {
        int n = 0;
        for (QAction* item : janela->findChildren<QAction*>())
            if (item->objectName() == QStringLiteral("menuArquivoRecente") && ++n == i)
                return item->isVisible() ? item->text() : QString();
        return {};
    }
    bool Visivel(const char* nome) const { return janela->Acao(QString::fromLatin1(nome))->isVisible(); }

    QTemporaryDir pasta;
};

TEST_F(SalvarAbrir, ASavedGameComesBackWithItsClockAndCaption) {
    ComPartida();
    modulo->Alterado = true;
    const QString caminho = Caminho("partida.tsy");
    SalvarComo(caminho);
    const Prompt& dialogo = fakes.dialogs.Shown().back();
    EXPECT_EQ(dialogo.file.title, "Salvar Tessalyne 3.0");
    EXPECT_EQ(dialogo.file.filter, Filtro);
    EXPECT_EQ(dialogo.file.defaultExt, "tsy");
    EXPECT_EQ(dialogo.file.initialName, "");
    EXPECT_TRUE(dialogo.file.overwritePrompt);
    EXPECT_EQ(janela->windowTitle(), "Tessalyne 3.0 [" + caminho + "]");
    EXPECT_FALSE(modulo->Alterado);
    EXPECT_EQ(Legenda(1), "&1 partida.tsy");
    EXPECT_TRUE(Visivel("menuArquivoExcluirRecentes"));
    const JogoTSY salvo = Atual();
    const QImage quadro = Quadro().copy();

    // A new game takes the plain caption and forgets the file.
    janela->menuArquivoNovo_Click();
    janela->JanelaCriarNovo()->Command1_Click();
    EXPECT_EQ(janela->windowTitle(), "Orlim Quarvenich - Tessalyne 3.0");
    EXPECT_EQ(modulo->ArquivoAtual, "");

    fakes.clock.Advance(10000);
    Abrir(caminho);
    const Prompt& abrir = fakes.dialogs.Shown().back();
    EXPECT_EQ(abrir.file.title, "Abrir Tessalyne 3.0");
    EXPECT_EQ(abrir.file.filter, Filtro);
    EXPECT_EQ(abrir.file.initialName, "");
    EXPECT_TRUE(abrir.file.mustExist);
    // The clock goes on from the saved time, however long the file lay.
    EXPECT_EQ(Atual(), salvo);
    fakes.clock.Advance(2000);
    EXPECT_NEAR(Relogio() - modulo->TempoInicial, salvo.SegundosDecorridos + 2, 1e-3);
    EXPECT_EQ(Quadro(), quadro);
    EXPECT_EQ(janela->windowTitle(), "Tessalyne 3.0 [" + caminho + "]");
    EXPECT_EQ(modulo->ArquivoAtual, caminho);
    EXPECT_FALSE(modulo->Alterado);
    EXPECT_EQ(janela->Shape1[0]->Figure(), plat::Shape::vbShapeCircle);
    // Salvar now writes without a dialog, and a save under another name proposes the current one.
    modulo->Alterado = true;
    janela->menuArquivoSalvar_Click();
    EXPECT_FALSE(modulo->Alterado);
    SalvarComo("");
    EXPECT_EQ(fakes.dialogs.Shown().back().file.initialName, caminho);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(SalvarAbrir, AGivenUpGameReopensVoidedAndSavingOverALongerFileLeavesNoTail) {
    ComPartida();
    const QString caminho = Caminho("desistido.tsy");
    plat::testing::WriteBytes(caminho, QByteArray(5000, 'x'));
    fakes.dialogs.ExpectMsgBox(plat::vbYes, "Você tem certeza?");
    janela->menuEditarDesistir_Click();
    modulo->ArquivoAtual = caminho;
    modulo->NomeDefinido = true;
    janela->menuArquivoSalvar_Click();
    EXPECT_EQ(plat::testing::ReadBytes(caminho).size(), 929 + caminho.toUtf8().size());

    Iniciar();
    Abrir(caminho);
    EXPECT_GT(Relogio() - modulo->TempoInicial, SegundosAnulados);
    EXPECT_FALSE(JogoEmAndamento(*modulo));
    EXPECT_NE(modulo->Montagem[1][1], 0);
    // The next press on the board offers the restart.
    fakes.dialogs.ExpectMsgBox(plat::vbNo, "Você deseja reiniciar?");
    janela->Picture1_MouseDown(plat::vbLeftButton, 30, 30);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(SalvarAbrir, ARefusedFileGetsItsMessageAndChangesNothing) {
    ComPartida();
    const QString anterior = Caminho("anterior.tsy");
    SalvarComo(anterior);
    const QString caminho = Caminho("ruim.tsy");
    // A free cell of row 8 and a placed piece's cell other than its first, for the board's own faults.
    int livre = 0, pc = 0, pr = 0;
    for (int c = 1; c <= Colunas; ++c) {
        if (!livre && modulo->Montagem[I(c)][8] == 0) livre = c;
        for (int r = 1; r <= Linhas; ++r)
            if (!pc && modulo->Montagem[I(c)][I(r)] >= 2 && modulo->GradePartes[I(c)][I(r)] != 1) pc = c, pr = r;
    }
    ASSERT_TRUE(livre && pc);
    using plat::Variant;
    using Mudar = std::function<void(plat::JogoSalvo&)>;
    const auto com = [this](Mudar mudar) { return BytesDoJogo(mudar); };
    const QString invalido = caminho + QStringLiteral("\r\rArquivo inválido!");
    struct Caso {
        const char* nome;
        QByteArray bytes;
        QString texto;
        int icone;
    };
    const std::vector<Caso> casos = {
        {".kwl", QByteArray("\x08\x00\x20\x00Orlim Quarvenich - Ravazuziv 2.0", 36) + QByteArray(2000, '\0'), invalido,
         plat::vbInformation},
        {"text", "Lista de compras:\r\narroz, feijao\r\n", invalido, plat::vbInformation},
        {"35 bytes", BytesDoJogo().left(35), invalido, plat::vbInformation},
        {"truncated", BytesDoJogo().chopped(30), Danificado, plat::vbCritical},
        {"type code", com([](plat::JogoSalvo& e) { e(140) = Variant::Boolean(true); }), Danificado, plat::vbCritical},
        {"Nivel 0", com([](plat::JogoSalvo& e) { e(221) = Variant::Byte(0); }), Danificado, plat::vbCritical},
        {"Nivel 4", com([](plat::JogoSalvo& e) { e(221) = Variant::Byte(4); }), Danificado, plat::vbCritical},
        {"GradeSimbolos 4", com([](plat::JogoSalvo& e) { e(283) = Variant::Byte(4); }), Danificado, plat::vbCritical},
        {"a symbol that does not fit the solution's piece",
         com([this](plat::JogoSalvo& e) { e(228) = Variant::Byte(static_cast<std::uint8_t>(modulo->GradeSimbolos[1][1] % 3 + 1)); }),
         Danificado, plat::vbCritical},
        {"domino in row 8", com([&](plat::JogoSalvo& e) {
             e(ElementoMontagem(livre, 8)) = Variant::Byte(2);
             e(ElementoMontagem(livre, 8) + 1) = Variant::Byte(1);
         }),
         Danificado, plat::vbCritical},
        {"part number", com([&](plat::JogoSalvo& e) { e(ElementoMontagem(pc, pr) + 1) = Variant::Byte(1); }), Danificado,
         plat::vbCritical},
        {"equal OrdemSimbolos", com([](plat::JogoSalvo& e) { e(226) = e(225); }), Danificado, plat::vbCritical},
        {"NaN", com([](plat::JogoSalvo& e) { e(220) = Variant::Single(std::numeric_limits<float>::quiet_NaN()); }),
         Danificado, plat::vbCritical},
    };
    const JogoTSY antes = Atual();
    const QImage quadro = Quadro().copy();
    const QString titulo = janela->windowTitle();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        plat::testing::WriteBytes(caminho, c.bytes);
        fakes.dialogs.ExpectOpenFile(caminho);
        fakes.dialogs.ExpectMsgBox(plat::vbOK, c.texto);
        janela->menuArquivoAbrir_Click();
        EXPECT_EQ(fakes.dialogs.Pending(), 0u);
        EXPECT_EQ(Mensagem().title, "Orlim Quarvenich adverte");
        EXPECT_EQ(plat::MsgBoxIcon(Mensagem().flags), c.icone);
        EXPECT_EQ(Atual(), antes);
        EXPECT_EQ(Quadro(), quadro);
        EXPECT_EQ(janela->windowTitle(), titulo);
        EXPECT_EQ(modulo->ArquivoAtual, anterior);
        EXPECT_EQ(Legenda(1), "&1 anterior.tsy");
        EXPECT_EQ(Legenda(2), "");
        EXPECT_TRUE(janela->Picture1->isEnabled());
    }
}

TEST_F(SalvarAbrir, ASaveThatFailsKeepsTheOldFileAndTheChangeAndStopsTheClosing) {
    ComPartida();
    ASSERT_TRUE(QDir(pasta.path()).mkdir("guardado"));
    const QString caminho = Caminho("guardado/partida.tsy");
    SalvarComo(caminho);
    const QByteArray antes = plat::testing::ReadBytes(caminho);
    ASSERT_FALSE(antes.isEmpty());
    modulo->Alterado = true;
    ASSERT_TRUE(QFile::setPermissions(Caminho("guardado"), QFile::ReadOwner | QFile::ExeOwner));
    {
        // The superuser writes anywhere; a file-size limit of nothing makes its write fail the same way.
        std::optional<plat::testing::FileSizeLimit> limite;
        if (geteuid() == 0) limite.emplace(0);
        fakes.dialogs.ExpectMsgBox(plat::vbOK);
        janela->menuArquivoSalvar_Click();
        const QString inicio = caminho + QStringLiteral("\r\rNão foi possível salvar o arquivo acima!\r\r");
        EXPECT_TRUE(Mensagem().text.startsWith(inicio)) << Mensagem().text.toStdString();
        EXPECT_GT(Mensagem().text.size(), inicio.size());
        EXPECT_EQ(Mensagem().title, "Orlim Quarvenich adverte");
        EXPECT_EQ(plat::MsgBoxIcon(Mensagem().flags), plat::vbExclamation);
        EXPECT_TRUE(modulo->Alterado);
        // Closing: Yes to the question, the save fails again, the window stays.
        fakes.dialogs.ExpectMsgBox(plat::vbYes, "Você deseja salvar as alterações?");
        fakes.dialogs.ExpectMsgBox(plat::vbOK);
        EXPECT_FALSE(janela->close());
        EXPECT_TRUE(janela->isVisible());
    }
    QFile::setPermissions(Caminho("guardado"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(plat::testing::ReadBytes(caminho), antes);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(SalvarAbrir, TheRecentFilesList) {
    ComPartida();
    const QString a = Caminho("a.tsy"), b = Caminho("B.tsy"), outroA = Caminho("A.tsy");
    SalvarComo(a);
    SalvarComo(b);
    SalvarComo(outroA);
    EXPECT_EQ(Legenda(1), "&1 A.tsy");
    EXPECT_EQ(Legenda(2), "&2 B.tsy");
    EXPECT_EQ(Legenda(3), "&3 a.tsy");  // names differing only in case are different files
    // Reopening moves it to the top without a second copy.
    janela->menuArquivoRecente_Click(3);
    EXPECT_EQ(modulo->ArquivoAtual, a);
    EXPECT_EQ(Legenda(1), "&1 a.tsy");
    EXPECT_EQ(Legenda(2), "&2 A.tsy");
    EXPECT_EQ(Legenda(3), "&3 B.tsy");
    EXPECT_EQ(Legenda(4), "");
    EXPECT_EQ(fakes.settings.Stored(NomeAplicativo, TituloPrograma, "Arquivo recente 1"), a);

    // A deleted file: its message, nothing opened, the list kept.
    ASSERT_TRUE(QFile::remove(b));
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "'" + b + "'\r\rNão foi possível localizar o arquivo solicitado!");
    janela->menuArquivoRecente_Click(3);
    EXPECT_EQ(Mensagem().title, "Abrir");
    EXPECT_EQ(plat::MsgBoxIcon(Mensagem().flags), plat::vbInformation);
    EXPECT_EQ(modulo->ArquivoAtual, a);
    EXPECT_EQ(Legenda(3), "&3 B.tsy");

    // A changed game asks first; Cancel ends the command.
    modulo->Alterado = true;
    fakes.dialogs.ExpectMsgBox(plat::vbCancel, "Você deseja salvar as alterações?");
    janela->menuArquivoRecente_Click(2);
    EXPECT_EQ(fakes.dialogs.Shown().back().title, "Salvar Alterações");
    EXPECT_EQ(modulo->ArquivoAtual, a);

    janela->menuArquivoExcluirRecentes_Click();
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Legenda(i), "") << i;
    for (const char* nome : {"SeparaRecente1", "menuArquivoExcluirRecentes", "SeparaRecente2"}) EXPECT_FALSE(Visivel(nome)) << nome;
    EXPECT_EQ(fakes.settings.Stored(NomeAplicativo, TituloPrograma, "Arquivo recente 1"), "");
    SalvarComo(b);
    EXPECT_EQ(Legenda(1), "&1 B.tsy");
    EXPECT_EQ(Legenda(2), "");
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

// A list the store does not take, first refused and then thrown: said once a run with the store's path and the
// reason; the game and the menu go on as the store holds them.
TEST_F(SalvarAbrir, ARecentFilesListTheStoreDoesNotTakeIsSaidOnce) {
    ComPartida();
    const QString a = Caminho("A.tsy");
    SalvarComo(a);
    const QString motivo = fakes.settings.location + ": Não há mais espaço no dispositivo";
    fakes.settings.failWrites = true;
    fakes.settings.writeError = motivo;
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Ocorreu um erro inesperado!\r\r" + motivo);
    janela->menuArquivoExcluirRecentes_Click();
    EXPECT_EQ(Mensagem().title, TituloAdverte);
    EXPECT_EQ(Mensagem().flags, plat::vbCritical | plat::vbOKOnly);
    const auto mostradas = fakes.dialogs.Shown().size();
    fakes.settings.failWrites = false;
    fakes.settings.throwWrites = true;
    janela->GravarRecentes();
    EXPECT_EQ(fakes.dialogs.Shown().size(), mostradas) << "not said again";
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_EQ(Legenda(1), "&1 A.tsy");
    EXPECT_FALSE(fakes.exit.ended);
}

TEST_F(SalvarAbrir, TheCommandLineOpensASavedGameAndRegistersNothing) {
    ComPartida();
    const QString caminho = Caminho("linha.tsy");
    SalvarComo(caminho);
    const JogoTSY salvo = Atual();
    janela->menuArquivoExcluirRecentes_Click();
    janela.reset();
    QDir(fakes.shell.DataHome()).removeRecursively();

    fakes.shell.commandLine = {caminho};
    modulo = std::make_unique<ModTessalyne>();
    IniciarComDialogo();
    EXPECT_EQ(janela->JanelaCriarNovo(), nullptr);
    EXPECT_EQ(janela->windowTitle(), "Tessalyne 3.0 [" + caminho + "]");
    JogoTSY aberto = Atual();
    aberto.SegundosDecorridos = salvo.SegundosDecorridos;
    EXPECT_EQ(aberto, salvo);
    EXPECT_EQ(Legenda(1), "&1 linha.tsy");
    EXPECT_FALSE(QDirIterator(fakes.shell.DataHome(), QDir::Files, QDirIterator::Subdirectories).hasNext());

    // A file that is not there: the missing-file message, an empty board, nothing listed.
    janela.reset();
    fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, "Arquivo recente 1", "");
    fakes.shell.commandLine = {Caminho("sumiu.tsy")};
    modulo = std::make_unique<ModTessalyne>();
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "'" + Caminho("sumiu.tsy") + "'\r\rNão foi possível localizar o arquivo solicitado!");
    IniciarComDialogo();
    EXPECT_EQ(Mensagem().title, "Abrir");
    EXPECT_EQ(janela->windowTitle(), "Orlim Quarvenich - Tessalyne 3.0");
    EXPECT_FALSE(JogoEmAndamento(*modulo));
    EXPECT_EQ(Legenda(1), "");
    EXPECT_EQ(janela->JanelaCriarNovo(), nullptr);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

}  // namespace
