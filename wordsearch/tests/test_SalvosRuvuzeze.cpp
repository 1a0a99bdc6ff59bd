// Saving and opening word-search games through the main window: dialogs, titles, messages, the board after a
// refused file, failed saves, the save question and the recent-files menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <unistd.h>

#include <optional>

#include "controls/HotMenuCtl.h"
#include "platform/PictureBox.h"
#include "statusbar/StatusBarCtl.h"
#include "testing/Fakes.h"
#include "testing/FileHelpers.h"
#include "wordsearch/ArquivoCPE.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/ConfiguracaoRuvuzeze.h"
#include "wordsearch/SalvosRuvuzeze.h"
#include "wordsearch/tests/JogoExemplo.h"

using namespace ruvuzeze;
using plat::Variant;
using plat::testing::Prompt;
using plat::testing::ReadBytes;
using plat::testing::WriteBytes;

namespace {

const QString TituloVazio = "Orlim Quarvenich - Zovu-Zudadore 5.0";
const QString Pergunta = "Você deseja salvar as alterações?";
const QString Danificado =
    "Ocorreu um erro inesperado!\r\rProvavelmente o arquivo está danificado.\r\rSe o problema persistir, reinstale o aplicativo.";

class Salvos : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        fakes.shell.programFolder = fakes.shell.Root() + "/programa";
        QDir().mkpath(fakes.shell.programFolder);
    }
    void Iniciar() {
        janela = std::make_unique<CacaRuvuzeze>(modulo);
        salvos = new SalvosRuvuzeze(*janela);
        janela->ganchos.ExibirCP = [this] { ++redesenhos; };
        fakes.pause.onLoop = [this] { titulosNoLaco << janela->windowTitle(); };
        ASSERT_TRUE(janela->Form_Load());
    }
    // The sample puzzle on the board as the generator leaves it, with a word found since.
    void ComJogo() {
        InstalarJogoCPE(modulo, teste::JogoExemplo(), plat::Timer());
        modulo.JogoIniciado = true;
        modulo.Alterado = true;
        janela->Picture1->setEnabled(true);
        janela->menuArquivo_Click();
    }
    QString Caminho(const QString& nome) const { return pasta.filePath(nome); }
    // A saved game of the sample puzzle, with a change made to its elements.
    QString Gravar(const QString& nome, const std::function<void(plat::JogoSalvo&)>& mudar = {}) {
        plat::JogoSalvo e = MontarCPE(teste::JogoExemplo(), "/outro/lugar.cpe", fakes.clock.Now());
        if (mudar) mudar(e);
        WriteBytes(Caminho(nome), e.Encode());
        return Caminho(nome);
    }
    void Recentes(const QStringList& caminhos) {
        for (int n = 1; n <= 4; ++n)
            fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, QString("Arquivo recente %1").arg(n), caminhos.value(n - 1));
        salvos->ArquivosRecentes();
    }
    QStringList Guardados() const {
        QStringList lista;
        for (int n = 1; n <= 4; ++n)
            lista << fakes.settings.Stored(NomeAplicativo, TituloPrograma, QString("Arquivo recente %1").arg(n)).value_or("");
        return lista;
    }
    // The recent items as the menu shows them.
    QStringList Menu() const {
        QStringList itens;
        for (int n = 1; n <= 4; ++n)
            if (QAction* a = janela->Acao(QString("menuArquivoRecente%1").arg(n)); a->isVisible()) itens << a->text();
        return itens;
    }
    bool Visivel(const char* nome) const { return janela->Acao(QString::fromLatin1(nome))->isVisible(); }
    // The open dialog answered with the path, and a message after it when one is due.
    void Abrir(const QString& caminho, bool mensagem = false) {
        fakes.dialogs.ExpectOpenFile(caminho);
        if (mensagem) fakes.dialogs.ExpectMsgBox(plat::vbOK);
        salvos->menuArquivoAbrir_Click();
    }
    void EsperarVazio() {
        EXPECT_FALSE(modulo.JogoIniciado);
        EXPECT_TRUE(modulo.RuvuzezeCP(1).Palavra.isEmpty());
        EXPECT_EQ(modulo.GradeCP(1, 1), 0);
        EXPECT_FALSE(janela->Picture1->isEnabled());
        EXPECT_EQ(janela->windowTitle(), TituloVazio);
        EXPECT_EQ(janela->StatusBarCtl->PanelCaption(1), "");
    }

    plat::testing::FakeServices fakes;
    QTemporaryDir pasta;
    CPmodulo modulo;
    std::unique_ptr<CacaRuvuzeze> janela;
    SalvosRuvuzeze* salvos = nullptr;
    int redesenhos = 0;
    QStringList titulosNoLaco;
};

}  // namespace

TEST_F(Salvos, AGameSavedAndOpenedAgainComesBackWithItsClockGoingOn) {
    Iniciar();
    fakes.clock.SetTimeOfDay(50000);
    ComJogo();
    const QString caminho = Caminho("partida.cpe");
    fakes.dialogs.ExpectSaveFile(caminho);
    janela->Acao("menuArquivoSalvar")->trigger();
    const Prompt dialogo = fakes.dialogs.Last();
    EXPECT_EQ(dialogo.file.title, "Salvar Zovu-Zudadore 5.0");
    EXPECT_EQ(dialogo.file.filter, "KW Zovu-Zudadore 5.0 (*.cpe)|*.cpe");
    EXPECT_EQ(dialogo.file.defaultExt, "cpe");
    EXPECT_EQ(dialogo.file.initialName, "");
    EXPECT_EQ(janela->windowTitle(), "Zovu-Zudadore 5.0 - Médio [" + caminho + "]");
    EXPECT_EQ(Guardados().first(), caminho);
    EXPECT_FALSE(modulo.Alterado);
    EXPECT_EQ(ReadBytes(caminho), MontarCPE(teste::JogoExemplo(), caminho, fakes.clock.Now()).Encode());

    // Saving again writes in place without asking; Save as offers the current name.
    fakes.clock.SetTimeOfDay(50100);
    modulo.Alterado = true;
    janela->menuArquivoSalvar_Click();
    EXPECT_FALSE(modulo.Alterado);
    EXPECT_EQ(DecodificarCPE(ReadBytes(caminho)).jogo->SegundosDecorridos, 790);
    fakes.dialogs.ExpectSaveFile("");
    janela->Acao("menuArquivoSalvarComo")->trigger();
    EXPECT_EQ(fakes.dialogs.Last().file.initialName, caminho);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);

    salvos->menuArquivoFechar_Click();
    EXPECT_EQ(modulo.ArquivoAtual, "");
    EXPECT_TRUE(janela->HotMenuCtl->isVisible());

    // An hour later the game opens with its 790 seconds on the clock, the found words marked.
    fakes.clock.SetTimeOfDay(53700);
    Abrir(caminho);
    EXPECT_EQ(fakes.dialogs.Last().file.title, "Abrir Zovu-Zudadore 5.0");
    EXPECT_EQ(fakes.dialogs.Last().file.filter,
              "KW Zovu-Zudadore 5.0 (*.cpe)|*.cpe|KW Zovu-Zudadore 2.0 (*.cp2)|*.cp2|KW Zovu-Zudadore 1.0 (*.cp1)|*.cp1");
    EXPECT_TRUE(fakes.dialogs.Last().file.mustExist);
    EXPECT_EQ(titulosNoLaco.last(), "Zovu-Zudadore 5.0 - Abrindo... [" + caminho + "]");
    EXPECT_EQ(janela->windowTitle(), "Zovu-Zudadore 5.0 - Médio [" + caminho + "]");
    EXPECT_EQ(janela->StatusBarCtl->PanelCaption(1), "Procure por ruvuzeze na vertical, horizontal e diagonais.");
    EXPECT_TRUE(modulo.JogoIniciado);
    EXPECT_FALSE(modulo.Alterado);
    EXPECT_TRUE(janela->Picture1->isEnabled());
    EXPECT_EQ(modulo.TempoInicial, 53700 - 790);
    EXPECT_EQ(modulo.RuvuzezeAchadas, 2);
    EXPECT_TRUE(modulo.RuvuzezeCP(3).Achou && modulo.RuvuzezeCP(30).Achou && !modulo.RuvuzezeCP(4).Achou);
    EXPECT_EQ(modulo.GradeCP(22, 25), 'F');
    EXPECT_EQ(janela->Label1[9]->text(), "ÁRVORE");
    EXPECT_TRUE(janela->Label1[3]->font().strikeOut());
    EXPECT_EQ(redesenhos, 1);
    EXPECT_EQ(modulo.ArquivoAtual, caminho);
    EXPECT_EQ(Guardados().first(), caminho);
}

TEST_F(Salvos, TheOpenedPathIsTheCurrentFileWhateverTheFileSaysAndOlderNamesOpenToo) {
    Iniciar();
    const QString antigo = Gravar("antigo.cp1", [](plat::JogoSalvo& e) {
        e(1) = Variant::Text("Orlim Quarvenich - Zovu-Zudadore 1.0");
        e(7) = Variant();
        e(802) = Variant::Byte(3);
    });
    Abrir(antigo);
    EXPECT_TRUE(modulo.JogoIniciado);
    EXPECT_TRUE(modulo.GradeGrande);
    EXPECT_EQ(modulo.ArquivoAtual, antigo) << "not /outro/lugar.cpe";
    EXPECT_EQ(janela->windowTitle(), "Zovu-Zudadore 5.0 - Difícil [" + antigo + "]");
    EXPECT_EQ(janela->StatusBarCtl->PanelCaption(1), "Procure por ruvuzeze na vertical, horizontal, diagonais e invertidas.");
}

TEST_F(Salvos, RefusedAndDamagedFilesLeaveAnEmptyBoard) {
    Iniciar();
    const QString kwc = Caminho("cruzada.kwc");
    {
        plat::JogoSalvo e(2000);
        e(1) = Variant::Text("Orlim Quarvenich - Zedizovo-Deruvuru 8.0");
        WriteBytes(kwc, e.Encode());
    }
    const QByteArray bom = MontarCPE(teste::JogoExemplo(), "", fakes.clock.Now()).Encode();
    const QString truncado = Caminho("truncado.cpe");
    WriteBytes(truncado, bom.left(1200));
    const QString mentiroso = Caminho("mentiroso.cpe");
    {
        QByteArray b = bom;
        const qsizetype i = b.indexOf(QByteArray("\x04\0CASA", 6));
        b[i] = b[i + 1] = '\xff';
        WriteBytes(mentiroso, b);
    }
    const struct {
        QString caminho;
        bool invalido;
    } casos[] = {
        {kwc, true},
        {Gravar("texto.cpe", [](plat::JogoSalvo& e) { e(11) = Variant::Text("1"); }), false},
        {truncado, false},
        {mentiroso, false},
        {Gravar("fora.cpe", [](plat::JogoSalvo& e) { e(14) = Variant::Byte(26); }), false},
        // One grid letter under word 9 ("ÁRVORE", row 9 from column 1) no longer spells it.
        {Gravar("letra.cpe", [](plat::JogoSalvo& e) { e(250 + 25 * 2 + 8) = Variant::Byte('Z'); }), false},
        {Gravar("direcao.cpe", [](plat::JogoSalvo& e) { e(15) = Variant::Byte(9); }), false},
        {Gravar("contagem.cpe", [](plat::JogoSalvo& e) { e(801) = Variant::Byte(5); }), false},
    };
    const QString outro = Caminho("outro.cpe");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caminho.toStdString());
        Recentes({outro});
        ComJogo();
        modulo.Alterado = false;
        modulo.ArquivoAtual = outro;
        Abrir(c.caminho, true);
        const Prompt msg = fakes.dialogs.Last();
        EXPECT_EQ(msg.kind, Prompt::Kind::MsgBox);
        EXPECT_EQ(msg.title, "Orlim Quarvenich adverte");
        EsperarVazio();
        if (c.invalido) {
            EXPECT_EQ(msg.text, c.caminho + "\r\rArquivo inválido!");
            EXPECT_EQ(msg.flags, plat::vbExclamation | plat::vbOKOnly);
            // A file of another kind stays the current one and goes first in the list.
            EXPECT_EQ(modulo.ArquivoAtual, c.caminho);
            EXPECT_EQ(Guardados(), QStringList({c.caminho, outro, "", ""}));
        } else {
            EXPECT_EQ(msg.text, Danificado);
            EXPECT_EQ(msg.flags, plat::vbCritical | plat::vbOKOnly);
            EXPECT_EQ(modulo.ArquivoAtual, "");
            EXPECT_EQ(Guardados(), QStringList({outro, "", "", ""})) << "the list is not lost";
        }
    }
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);

    // A folder is no game: the invalid-file message, and nothing listed.
    Recentes({outro});
    Abrir(pasta.path(), true);
    EXPECT_EQ(fakes.dialogs.Last().text, pasta.path() + "\r\rArquivo inválido!");
    EXPECT_EQ(modulo.ArquivoAtual, "");
    EXPECT_EQ(Guardados().first(), outro);

    // Save does nothing once the board was cleared, even through its shortcut.
    modulo.ArquivoAtual = kwc;
    const QByteArray antes = ReadBytes(kwc);
    modulo.NomeDefinido = true;
    janela->menuArquivoSalvar_Click();
    salvos->menuArquivoSalvarComo_Click();
    EXPECT_EQ(ReadBytes(kwc), antes);
    EXPECT_FALSE(modulo.NomeDefinido);
}

TEST_F(Salvos, AFileMissingAtStartUpIsReportedAndNotListed) {
    const QString ausente = Caminho("sumiu.cpe");
    fakes.shell.commandLine = {ausente};
    fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, "Arquivo recente 1", Caminho("a.cpe"));
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    Iniciar();
    const Prompt msg = fakes.dialogs.Last();
    EXPECT_EQ(msg.text, "'" + ausente + "'\r\rNão foi possível localizar o arquivo solicitado!");
    EXPECT_EQ(msg.flags, plat::vbInformation | plat::vbOKOnly);
    EXPECT_EQ(msg.title, "Abrir");
    EsperarVazio();
    EXPECT_EQ(modulo.ArquivoAtual, "");
    EXPECT_EQ(Guardados(), QStringList({Caminho("a.cpe"), "", "", ""}));
    EXPECT_EQ(Menu(), QStringList({"&1 a.cpe"}));
}

TEST_F(Salvos, AGameNamedOnTheCommandLineOpensAndGoesFirst) {
    const QString arquivo = Gravar("linha.cpe");
    fakes.shell.commandLine = {"\"" + arquivo + "\""};
    Iniciar();
    EXPECT_TRUE(modulo.JogoIniciado);
    EXPECT_EQ(modulo.ArquivoAtual, arquivo);
    EXPECT_EQ(Menu(), QStringList({"&1 linha.cpe"}));
}

TEST_F(Salvos, AFailedSaveKeepsTheOldFileAndTheChangeAndClosingStaysOpen) {
    Iniciar();
    const QString guardado = Caminho("guardado");
    ASSERT_TRUE(QDir().mkdir(guardado));
    ComJogo();
    const QString caminho = guardado + "/partida.cpe";
    fakes.dialogs.ExpectSaveFile(caminho);
    janela->menuArquivoSalvar_Click();
    const QByteArray antes = ReadBytes(caminho);
    ASSERT_FALSE(antes.isEmpty());

    modulo.RuvuzezeCP(4).Achou = true;
    modulo.RuvuzezeAchadas = 3;
    modulo.Alterado = true;
    ASSERT_TRUE(QFile::setPermissions(guardado, QFile::ReadOwner | QFile::ExeOwner));
    // The superuser writes anywhere; a file-size limit of nothing makes its write fail the same way.
    std::optional<plat::testing::FileSizeLimit> limite;
    if (geteuid() == 0) limite.emplace(0);

    fakes.dialogs.ExpectMsgBox(plat::vbYes, Pergunta);
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    janela->show();
    janela->close();
    const Prompt falha = fakes.dialogs.Last();
    EXPECT_TRUE(falha.text.startsWith(caminho + "\r\rNão foi possível salvar o arquivo acima!\r\r")) << falha.text.toStdString();
    EXPECT_EQ(falha.flags, plat::vbExclamation | plat::vbOKOnly);
    EXPECT_EQ(falha.title, "Orlim Quarvenich adverte");
    EXPECT_EQ(fakes.dialogs.Shown()[fakes.dialogs.Shown().size() - 2].title, "Sair do Zovu-Zudadore 5.0");
    EXPECT_TRUE(janela->isVisible()) << "the window stays open";
    EXPECT_TRUE(modulo.Alterado);
    EXPECT_EQ(ReadBytes(caminho), antes);
    limite.reset();
    QFile::setPermissions(guardado, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Closing the game with No drops it without saving.
    fakes.dialogs.ExpectMsgBox(plat::vbNo, Pergunta);
    salvos->menuArquivoFechar_Click();
    EXPECT_EQ(fakes.dialogs.Last().title, "Fechar");
    EXPECT_FALSE(modulo.JogoIniciado);
    EXPECT_EQ(ReadBytes(caminho), antes);
}

TEST_F(Salvos, TheSaveQuestionStopsOnCancelAndOnACancelledSaveDialog) {
    Iniciar();
    const QString arquivo = Gravar("outro.cpe");
    Recentes({arquivo});
    // Open: Cancel, then Yes with the save dialog cancelled, stop before the open dialog; No goes on.
    for (const int resposta : {plat::vbCancel, plat::vbYes}) {
        ComJogo();
        fakes.dialogs.ExpectMsgBox(resposta, Pergunta);
        if (resposta == plat::vbYes) fakes.dialogs.ExpectSaveFile("");
        salvos->menuArquivoAbrir_Click();
        EXPECT_EQ(fakes.dialogs.Shown().front().title, "Salvar Alterações");
        EXPECT_TRUE(modulo.JogoIniciado && modulo.Alterado);
        EXPECT_EQ(fakes.dialogs.Pending(), 0u);
        // A recent file, and closing the game, ask and stop the same way.
        fakes.dialogs.ExpectMsgBox(resposta, Pergunta);
        if (resposta == plat::vbYes) fakes.dialogs.ExpectSaveFile("");
        salvos->menuArquivoRecente_Click(1);
        EXPECT_EQ(fakes.dialogs.Shown()[fakes.dialogs.Shown().size() - (resposta == plat::vbYes ? 2 : 1)].title,
                  "Salvar Alterações");
        fakes.dialogs.ExpectMsgBox(resposta, Pergunta);
        if (resposta == plat::vbYes) fakes.dialogs.ExpectSaveFile("");
        salvos->menuArquivoFechar_Click();
        EXPECT_TRUE(modulo.JogoIniciado && modulo.Alterado);
        EXPECT_EQ(fakes.dialogs.Pending(), 0u);
        // Closing the window keeps it and the game alike.
        fakes.dialogs.ExpectMsgBox(resposta, Pergunta);
        if (resposta == plat::vbYes) fakes.dialogs.ExpectSaveFile("");
        janela->show();
        EXPECT_FALSE(janela->close());
        EXPECT_TRUE(janela->isVisible());
        EXPECT_TRUE(modulo.JogoIniciado && modulo.Alterado);
        EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    }
    fakes.dialogs.ExpectMsgBox(plat::vbNo, Pergunta);
    salvos->menuArquivoRecente_Click(1);
    EXPECT_EQ(modulo.ArquivoAtual, arquivo);
    EXPECT_TRUE(modulo.JogoIniciado);
    EXPECT_FALSE(modulo.Alterado);
    // An unchanged game is not asked about.
    Abrir("");
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_TRUE(modulo.JogoIniciado);
}

TEST_F(Salvos, TheRecentFilesMenuFollowsTheStoredList) {
    Iniciar();
    EXPECT_EQ(Menu(), QStringList());
    for (const char* nome : {"SeparaRecente1", "SeparaRecente2", "menuArquivoExcluirRecentes"}) EXPECT_FALSE(Visivel(nome));

    const QString a = Gravar("a.cpe"), b = Gravar("b.cpe"), c = Gravar("c.cpe"), d = Gravar("d.cpe");
    // An empty first entry hides every item, even with paths after it.
    Recentes({"", b, c});
    EXPECT_EQ(Menu(), QStringList());
    EXPECT_FALSE(Visivel("SeparaRecente1"));

    Recentes({a, b, c, d});
    EXPECT_EQ(Menu(), QStringList({"&1 a.cpe", "&2 b.cpe", "&3 c.cpe", "&4 d.cpe"}));
    for (const char* nome : {"SeparaRecente1", "SeparaRecente2", "menuArquivoExcluirRecentes"}) EXPECT_TRUE(Visivel(nome));
    // Reopening the first keeps the order; opening the third moves it up over the other three.
    janela->Acao("menuArquivoRecente1")->trigger();
    EXPECT_EQ(modulo.ArquivoAtual, a);
    EXPECT_EQ(Guardados(), QStringList({a, b, c, d}));
    janela->Acao("menuArquivoRecente3")->trigger();
    EXPECT_EQ(modulo.ArquivoAtual, c);
    EXPECT_EQ(Guardados(), QStringList({c, a, b, d}));
    // A file saved under a new name pushes the oldest out.
    const QString novo = Caminho("novo.cpe");
    fakes.dialogs.ExpectSaveFile(novo);
    janela->Acao("menuArquivoSalvarComo")->trigger();
    EXPECT_EQ(Guardados(), QStringList({novo, c, a, b}));

    // A listed file deleted meanwhile: the message, and the list as it was.
    ASSERT_TRUE(QFile::remove(b));
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    janela->Acao("menuArquivoRecente4")->trigger();
    EXPECT_EQ(fakes.dialogs.Last().text, "'" + b + "'\r\rNão foi possível localizar o arquivo solicitado!");
    EXPECT_EQ(fakes.dialogs.Last().title, "Abrir");
    EXPECT_EQ(Guardados(), QStringList({novo, c, a, b}));
    EXPECT_EQ(Menu().size(), 4);
    EXPECT_EQ(modulo.ArquivoAtual, novo) << "the game on the board stays";
    EXPECT_TRUE(modulo.JogoIniciado);

    janela->Acao("menuArquivoExcluirRecentes")->trigger();
    EXPECT_EQ(Guardados(), QStringList({"", "", "", ""}));
    EXPECT_EQ(Menu(), QStringList());
    for (const char* nome : {"SeparaRecente1", "SeparaRecente2", "menuArquivoExcluirRecentes"}) EXPECT_FALSE(Visivel(nome));
}

TEST_F(Salvos, ASettingsStoreThatRefusesTheListIsReported) {
    Iniciar();
    const QString a = Gravar("a.cpe");
    fakes.settings.failWrites = true;
    Abrir(a, true);
    EXPECT_TRUE(modulo.JogoIniciado) << "the game opens all the same";
    EXPECT_TRUE(fakes.dialogs.Last().text.startsWith("Ocorreu um erro inesperado!\r\r"));
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbCritical | plat::vbOKOnly);
    EXPECT_EQ(Menu(), QStringList());
}
