// Saving and opening crossword games through the main window's side: dialogs, messages, board calls, failures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "controls/CommonDialogCls.h"
#include "crossword/ArquivoKWC.h"
#include "crossword/ConfiguracaoZadorira.h"
#include "crossword/Gerador.h"
#include "crossword/SalvarAbrirKWC.h"
#include "crossword/Zadorira.h"
#include "testing/Fakes.h"
#include "testing/FileHelpers.h"

using namespace zadorira;
using plat::Variant;
using plat::testing::Prompt;
using plat::testing::ReadBytes;
using plat::testing::WriteBytes;

namespace {

const QString kInvalido = "\r\rArquivo inválido ou corrompido!";
const QString kAnterior =
    "Este arquivo foi salvo por uma versão anterior do Zedizovo-Deruvuru!\r\r"
    "Clique em 'Salvar' para converte-lo para a versão atual.";
const QString kDanificado =
    "Ocorreu um erro inesperado!\r\rProvavelmente o arquivo está danificado.\r\r"
    "Se o problema persistir, reinstale o aplicativo.";

// The main window as saving and opening see it: every call recorded, clearing and drawing doing to the module
// what the real board procedures do.
class JanelaFalsa : public JanelaKWC {
public:
    explicit JanelaFalsa(ZadoriraModulo& modulo) : modulo_(modulo) { janela.setWindowTitle(TituloJanela()); }

    QWidget* Janela() override { return &janela; }
    CommonDialogCls& Dialogo() override { return dialogo; }
    void LimparTela() override {
        chamadas << "LimparTela";
        modulo_.JogoIniciado = modulo_.SolucaoExibida = modulo_.Alterado = false;
        modulo_.NomeDefinido = modulo_.NomeAbrirDefinido = false;
        modulo_.Resolvidas.Preencher(false);
        modulo_.RuvuzezeRestantes = NumRuvuzeze;
    }
    void ConstruirCruzada() override {
        chamadas << "ConstruirCruzada";
        modulo_.JogoIniciado = true;
    }
    void ExibirPalavraAcentos(std::int16_t P_Palavra) override { chamadas << QString("ExibirPalavraAcentos %1").arg(P_Palavra); }
    void BuscarSocorro() override { chamadas << "BuscarSocorro"; }
    void ExibirDicas() override { chamadas << "ExibirDicas"; }
    void CheckMenu() override { chamadas << "CheckMenu"; }
    void GravarRecentes() override { chamadas << "GravarRecentes " + modulo_.ArquivoAtual; }

    QWidget janela;
    CommonDialogCls dialogo;
    QStringList chamadas;

private:
    ZadoriraModulo& modulo_;
};

const QStringList kPalavras = {
    "CASA", "JANELA", "CADEIRA", "MESA", "LIVRO", "ESCOLA", "CANETA", "PAPEL", "ÁRVORE", "FLORESTA",
    "MONTANHA", "RIO", "OCEANO", "PRAIA", "AREIA", "SOL", "LUA", "ESTRELA", "PLANETA", "CORAÇÃO",
    "CANÇÃO", "AVIÃO", "TREM", "NAVIO", "BICICLETA", "CAVALO", "GATO", "CACHORRO", "PÁSSARO", "PEIXE",
};

// A crossword in play on the board: words 2 and 5 solved, a letter of word 9 revealed, hard, started at 1000 s.
void PorJogo(ZadoriraModulo& modulo, plat::testing::FakeServices& fakes) {
    Vetor<PalavraComDicas> lista(static_cast<int>(kPalavras.size()));
    for (int j = 1; j <= lista.Tamanho(); ++j)
        lista(j) = {kPalavras[j - 1], "fácil: " + kPalavras[j - 1], "média " + QString::number(j), "difícil"};
    AcompanhamentoGerador semJanela;
    auto cruzada = ColocarRuvuzeze(lista, fakes.random, fakes.clock, semJanela);
    ASSERT_TRUE(cruzada.has_value());
    modulo.RuvuzezeColocadas = cruzada->RuvuzezeColocadas;
    modulo.GradeSolucao = cruzada->GradeSolucao;
    modulo.GradeDigitada = NovaGradeJogo();
    modulo.GradeSocorro = NovaGradeJogo();
    modulo.Resolvidas.Preencher(false);
    modulo.RuvuzezeRestantes = NumRuvuzeze - 2;
    for (int w : {2, 5}) {
        modulo.Resolvidas(w) = true;
        const PalavraColocada& p = modulo.RuvuzezeColocadas(w);
        for (int i = 1; i <= p.Tamanho; ++i) {
            const Celula c = CelulaLetra(p, i);
            modulo.GradeDigitada(c.Coluna, c.Linha) = CodigoLetra(p.RuvuzezEemAcentos[i - 1]);
        }
    }
    const Celula revelada = CelulaLetra(modulo.RuvuzezeColocadas(9), 2);
    modulo.GradeSocorro(revelada.Coluna, revelada.Linha) = CelulaSocorro;
    modulo.GradeDigitada(revelada.Coluna, revelada.Linha) = CodigoLetra(modulo.RuvuzezeColocadas(9).RuvuzezEemAcentos[1]);
    modulo.Dificuldade = 3;
    modulo.SolucaoExibida = false;
    modulo.TempoInicial = 1000.0f;
    modulo.JogoIniciado = true;
    modulo.Alterado = true;
}

// Where element i starts in a file's bytes, walking the type codes as the container lays them out.
qsizetype InicioDoElemento(const QByteArray& bytes, int i) {
    qsizetype pos = 0;
    for (int n = 1; n < i; ++n) {
        const auto codigo = static_cast<std::uint8_t>(bytes[pos]) | static_cast<std::uint8_t>(bytes[pos + 1]) << 8;
        pos += 2;
        switch (codigo) {
        case 0: break;
        case 2: case 11: pos += 2; break;
        case 4: pos += 4; break;
        case 17: pos += 1; break;
        case 8: pos += 2 + (static_cast<std::uint8_t>(bytes[pos]) | static_cast<std::uint8_t>(bytes[pos + 1]) << 8); break;
        default: ADD_FAILURE() << "type code " << codigo << " in element " << n; return -1;
        }
    }
    return pos;
}

// The game of the module written element by element from the layout table, under the given signature.
QByteArray ArquivoDaTabela(const ZadoriraModulo& m, const QString& assinatura, float decorridos) {
    plat::JogoSalvo e(2000);
    e(1) = Variant::Text(assinatura);
    e(2) = Variant::Text("Data: 01/02/2003 - 04:05:06");
    e(3) = Variant::Text("C:\\Jogos\\antigo.kwc");
    for (int w = 1; w <= 26; ++w) {
        const PalavraColocada& p = m.RuvuzezeColocadas(w);
        e(10 * w) = Variant::Text(p.PalavraOriginal);
        e(10 * w + 1) = Variant::Text(p.RuvuzezEemAcentos);
        e(10 * w + 2) = Variant::Integer(p.Coluna);
        e(10 * w + 3) = Variant::Integer(p.Linha);
        e(10 * w + 4) = Variant::Boolean(p.Horizontal);
        e(10 * w + 5) = Variant::Integer(p.Tamanho);
        e(10 * w + 6) = Variant::Text(p.Dica1);
        e(10 * w + 7) = Variant::Text(p.Dica2);
        e(10 * w + 8) = Variant::Text(p.Dica3);
        e(10 * w + 9) = Variant::Boolean(m.Resolvidas(w));
    }
    for (int c = 1; c <= 23; ++c)
        for (int r = 1; r <= 26; ++r) e(269 + 26 * (c - 1) + r) = Variant::Byte(m.GradeSolucao(c, r));
    for (int c = 1; c <= 22; ++c) {
        for (int r = 1; r <= 25; ++r) {
            e(867 + 25 * (c - 1) + r) = Variant::Byte(m.GradeDigitada(c, r));
            e(1422 + 25 * (c - 1) + r) = Variant::Byte(m.GradeSocorro(c, r));
        }
    }
    e(1418) = Variant::Single(decorridos);
    e(1419) = Variant::Byte(m.RuvuzezeRestantes);
    e(1420) = Variant::Byte(m.Dificuldade);
    e(1421) = Variant::Boolean(m.SolucaoExibida);
    e(1422) = Variant::Boolean(true);
    for (int i = 1973; i <= 1978; ++i) e(i) = Variant::Text(i % 2 ? "web antigo" : "e-mail antigo");
    return e.Encode();
}

class SalvarAbrirKWCTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        fakes.clock.SetDate(QDate(2024, 5, 17));
        fakes.clock.SetTimeOfDay(5000.5);
        PorJogo(salvo, fakes);
    }

    QString Caminho(const QString& nome) const { return pasta.filePath(nome); }
    const Prompt& UltimaMensagem() const { return fakes.dialogs.Last(); }

    plat::testing::FakeServices fakes;
    QTemporaryDir pasta;
    ZadoriraModulo salvo;
};

TEST_F(SalvarAbrirKWCTest, SavedGameOpensAgainAsItWasPlayed) {
    JanelaFalsa janelaSalvo(salvo);
    salvo.ArquivoAtual = Caminho("partida.kwc");
    ASSERT_TRUE(SalvarKWC(salvo));
    EXPECT_FALSE(salvo.Alterado);
    EXPECT_EQ(fakes.dialogs.Shown().size(), 0u);

    // Elements 1 and 2 and a grid element, byte for byte as the layout lays them out.
    const QByteArray bytes = ReadBytes(salvo.ArquivoAtual);
    EXPECT_EQ(bytes.left(44), QByteArray("\x08\x00\x28\x00", 4) + "Orlim Quarvenich - Zedizovo-Deruvuru 8.0");
    EXPECT_EQ(InicioDoElemento(bytes, 2), 44);
    EXPECT_EQ(bytes.mid(44, 31), QByteArray("\x08\x00\x1b\x00", 4) + "Data: 17/05/2024 - 01:23:20");
    const Celula letra = CelulaLetra(salvo.RuvuzezeColocadas(4), 1);
    const qsizetype grade = InicioDoElemento(bytes, 269 + 26 * (letra.Coluna - 1) + letra.Linha);
    EXPECT_EQ(bytes.mid(grade, 3), QByteArray("\x11\x00", 2) + char(salvo.GradeSolucao(letra.Coluna, letra.Linha)));
    EXPECT_GT(salvo.GradeSolucao(letra.Coluna, letra.Linha), 64);

    // Opened later in another run: the clock resumes from the 4000.5 seconds played.
    fakes.clock.SetTimeOfDay(30000);
    ZadoriraModulo aberto;
    aberto.Dificuldade = 2;
    JanelaFalsa janela(aberto);
    bool desabilitada = false;
    fakes.pause.onLoop = [&] { desabilitada = !janela.janela.isEnabled(); };
    AbrirArquivoKWC(aberto, janela, Caminho("partida.kwc"));

    EXPECT_TRUE(desabilitada) << "queued input is dropped with the window disabled";
    EXPECT_TRUE(janela.janela.isEnabled());
    EXPECT_EQ(fakes.dialogs.Shown().size(), 0u);
    EXPECT_EQ(janela.chamadas, QStringList({"LimparTela", "CheckMenu", "ConstruirCruzada", "ExibirPalavraAcentos 2",
                                            "ExibirPalavraAcentos 5", "BuscarSocorro", "ExibirDicas",
                                            "GravarRecentes " + Caminho("partida.kwc")}));
    EXPECT_EQ(janela.janela.windowTitle(), "Zedizovo-Deruvuru 8.0 [" + Caminho("partida.kwc") + "]");
    EXPECT_TRUE(aberto.JogoIniciado);
    EXPECT_FALSE(aberto.Alterado);
    EXPECT_EQ(aberto.Dificuldade, 3);
    EXPECT_FLOAT_EQ(aberto.TempoInicial, 30000.0f - 4000.5f);
    EXPECT_EQ(aberto.RuvuzezeRestantes, 24);
    EXPECT_TRUE(aberto.Resolvidas == salvo.Resolvidas);
    EXPECT_TRUE(aberto.GradeSolucao == salvo.GradeSolucao);
    EXPECT_TRUE(aberto.GradeDigitada == salvo.GradeDigitada);
    EXPECT_TRUE(aberto.GradeSocorro == salvo.GradeSocorro);
    ASSERT_EQ(aberto.RuvuzezeColocadas.Tamanho(), NumRuvuzeze);
    for (int w = 1; w <= NumRuvuzeze; ++w) {
        PalavraColocada esperada = salvo.RuvuzezeColocadas(w);
        esperada.IndiceLista = 0;
        EXPECT_TRUE(aberto.RuvuzezeColocadas(w) == esperada) << "word " << w << " keeps its number and hints";
    }
}

TEST_F(SalvarAbrirKWCTest, OlderVersionOpensAfterTheNoticeAndSavesAsTheCurrentOne) {
    WriteBytes(Caminho("antigo.kwc"), ArquivoDaTabela(salvo, "Orlim Quarvenich - Zedizovo-Deruvuru 5.0", 600.0f));
    ZadoriraModulo m;
    JanelaFalsa janela(m);
    fakes.dialogs.ExpectMsgBox(plat::vbOK, kAnterior);
    AbrirArquivoKWC(m, janela, Caminho("antigo.kwc"));
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_EQ(UltimaMensagem().flags, plat::vbExclamation | plat::vbOKOnly);
    EXPECT_EQ(UltimaMensagem().title, TituloPrograma);
    EXPECT_TRUE(m.JogoIniciado);
    EXPECT_TRUE(m.GradeSocorro == salvo.GradeSocorro);
    EXPECT_FLOAT_EQ(m.TempoInicial, 5000.5f - 600.0f);

    ASSERT_TRUE(SalvarKWC(m));
    const QByteArray bytes = ReadBytes(Caminho("antigo.kwc"));
    EXPECT_EQ(bytes.mid(4, 40), "Orlim Quarvenich - Zedizovo-Deruvuru 8.0");
    EXPECT_EQ(LerArquivoKWC(Caminho("antigo.kwc")).resultado, ResultadoLeituraKWC::Carregado);
}

TEST_F(SalvarAbrirKWCTest, RefusedFilesLeaveAClearedBoard) {
    const QByteArray bom = ArquivoDaTabela(salvo, AssinaturaKWC, 10.0f);
    auto comElemento = [&](int i, Variant v) {
        plat::JogoSalvo e = plat::JogoSalvo::Decode(bom, 2000);
        e(i) = std::move(v);
        return e.Encode();
    };
    QByteArray mentiroso = bom;
    const qsizetype dica = InicioDoElemento(bom, 16);  // word 1's first hint: its length now runs into the next elements
    mentiroso[dica + 2] = static_cast<char>(static_cast<std::uint8_t>(mentiroso[dica + 2]) + 5);
    const PalavraColocada& p = salvo.RuvuzezeColocadas(1);

    struct Caso {
        const char* nome;
        QByteArray bytes;
        bool invalido;  // another program's file, as opposed to a damaged one
    };
    const std::vector<Caso> casos = {
        {"word-search signature", comElemento(1, Variant::Text("Orlim Quarvenich - Ruvuzeze 8.0")), true},
        {"text for a column", comElemento(12, Variant::Text("7")), false},
        {"truncated", bom.left(bom.size() - 700), false},
        {"lying text length", mentiroso, false},
        {"word right of the board", comElemento(12, Variant::Integer(23)), false},
        {"word below the board",
         comElemento(13, Variant::Integer(static_cast<std::int16_t>(p.Horizontal ? 26 : 27 - p.Tamanho))), false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString caminho = Caminho("ruim.kwc");
        WriteBytes(caminho, caso.bytes);
        ZadoriraModulo m = salvo;  // a game on the board before the opening
        JanelaFalsa janela(m);
        fakes.dialogs.ExpectMsgBox(plat::vbOK, caso.invalido ? caminho + kInvalido : kDanificado);
        AbrirArquivoKWC(m, janela, caminho);
        EXPECT_EQ(fakes.dialogs.Pending(), 0u);
        EXPECT_EQ(UltimaMensagem().flags, (caso.invalido ? plat::vbInformation : plat::vbCritical) | plat::vbOKOnly);
        EXPECT_EQ(UltimaMensagem().title, TituloPrograma);
        EXPECT_EQ(m.Retorno, Resposta(plat::vbOK));
        EXPECT_FALSE(m.JogoIniciado);
        EXPECT_FALSE(janela.chamadas.contains("ConstruirCruzada"));
        if (caso.invalido) {
            // Still listed first among the recent files, the caption naming it.
            EXPECT_EQ(m.ArquivoAtual, caminho);
            EXPECT_EQ(janela.janela.windowTitle(), "Zedizovo-Deruvuru 8.0 [" + caminho + "]");
            EXPECT_EQ(janela.chamadas, QStringList({"LimparTela", "GravarRecentes " + caminho}));
        } else {
            EXPECT_EQ(m.ArquivoAtual, "");
            EXPECT_EQ(janela.janela.windowTitle(), "Orlim Quarvenich - Zedizovo-Deruvuru 8.0");
            EXPECT_EQ(janela.chamadas, QStringList({"LimparTela", "LimparTela", "GravarRecentes "}));
        }
    }

    // A file that is not there: the board is cleared, nothing is said.
    ZadoriraModulo m = salvo;
    JanelaFalsa janela(m);
    AbrirArquivoKWC(m, janela, Caminho("sumiu.kwc"));
    EXPECT_FALSE(m.JogoIniciado);
    EXPECT_EQ(m.ArquivoAtual, Caminho("sumiu.kwc"));
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(SalvarAbrirKWCTest, WhatIsNotARegularFileIsRefusedWithoutBeingOpenedOrListed) {
    ASSERT_EQ(mkfifo(QFile::encodeName(Caminho("fila.kwc")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", Caminho("zero.kwc")));
    ASSERT_TRUE(QDir(pasta.path()).mkdir("pasta.kwc"));
    for (const char* nome : {"fila.kwc", "zero.kwc", "pasta.kwc"}) {
        SCOPED_TRACE(nome);
        const QString caminho = Caminho(nome);
        ZadoriraModulo m = salvo;
        JanelaFalsa janela(m);
        fakes.dialogs.ExpectMsgBox(plat::vbOK, caminho + kInvalido);
        AbrirArquivoKWC(m, janela, caminho);
        EXPECT_EQ(fakes.dialogs.Pending(), 0u);
        EXPECT_EQ(UltimaMensagem().flags, plat::vbInformation | plat::vbOKOnly);
        EXPECT_FALSE(m.JogoIniciado);
        EXPECT_EQ(m.ArquivoAtual, "");
        EXPECT_EQ(janela.janela.windowTitle(), "Orlim Quarvenich - Zedizovo-Deruvuru 8.0");
        EXPECT_EQ(janela.chamadas, QStringList({"LimparTela", "LimparTela", "GravarRecentes "}));
    }

    // A name given in bytes that are not UTF-8 cannot be found: the missing-file message says so.
    const QString estranho = QFile::decodeName(QFile::encodeName(Caminho("jogo")) + "\xe9.kwc");
    ZadoriraModulo m = salvo;
    JanelaFalsa janela(m);
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "'" + estranho + "'\r\rNão foi possível localizar o arquivo solicitado!");
    AbrirArquivoKWC(m, janela, estranho);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_EQ(UltimaMensagem().title, "Abrir");
    EXPECT_EQ(m.ArquivoAtual, "");
    EXPECT_EQ(janela.chamadas.last(), "GravarRecentes ");
}

TEST_F(SalvarAbrirKWCTest, FailedSaveKeepsTheOldFileAndTheChangedFlag) {
    salvo.ArquivoAtual = Caminho("guardado/partida.kwc");
    ASSERT_TRUE(QDir(pasta.path()).mkdir("guardado"));
    ASSERT_TRUE(SalvarKWC(salvo));
    const QByteArray antes = ReadBytes(salvo.ArquivoAtual);

    // The player goes on, then the folder turns read-only.
    salvo.Resolvidas(3) = true;
    --salvo.RuvuzezeRestantes;
    salvo.Alterado = true;
    const QString guardado = Caminho("guardado");
    ASSERT_TRUE(QFile::setPermissions(guardado, QFile::ReadOwner | QFile::ExeOwner));
    // The superuser writes anywhere; a file-size limit of nothing makes its write fail the same way.
    std::optional<plat::testing::FileSizeLimit> limite;
    if (geteuid() == 0) limite.emplace(0);

    JanelaFalsa janela(salvo);
    salvo.NomeDefinido = true;  // as the save question sets it before saving
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    EXPECT_FALSE(SalvarKWC(salvo));
    const Prompt& msg = UltimaMensagem();
    EXPECT_TRUE(msg.text.startsWith(salvo.ArquivoAtual + "\r\rNão foi possível salvar o arquivo acima!\r\r")) << msg.text.toStdString();
    EXPECT_GT(msg.text.size(), (salvo.ArquivoAtual + "\r\rNão foi possível salvar o arquivo acima!\r\r").size()) << "with a reason";
    EXPECT_EQ(msg.flags, plat::vbExclamation | plat::vbOKOnly);
    EXPECT_EQ(msg.title, TituloPrograma);
    EXPECT_TRUE(salvo.Alterado);
    EXPECT_FALSE(salvo.NomeDefinido) << "the caller learns the save did not happen";

    // Saved under a new name in the same folder: it does not enter the recent files.
    fakes.dialogs.ExpectSaveFile(Caminho("guardado/outra.kwc"));
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    const QString titulo = janela.janela.windowTitle();
    ArquivoSalvarComo(salvo, janela);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_TRUE(janela.chamadas.filter("GravarRecentes").isEmpty());
    // The failed name is not taken: the caption and the current name stay, so Ctrl+S does not retry it unasked.
    EXPECT_EQ(salvo.ArquivoAtual, Caminho("guardado/partida.kwc"));
    EXPECT_EQ(janela.janela.windowTitle(), titulo);
    EXPECT_FALSE(salvo.NomeDefinido);
    EXPECT_FALSE(QFile::exists(Caminho("guardado/outra.kwc")));
    limite.reset();
    QFile::setPermissions(guardado, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(ReadBytes(Caminho("guardado/partida.kwc")), antes);
    EXPECT_EQ(QDir(guardado).entryList(QDir::Files), QStringList({"partida.kwc"})) << "no temporary file left behind";
}

TEST_F(SalvarAbrirKWCTest, FileDialogsAndTheCommandsAroundThem) {
    JanelaFalsa janela(salvo);
    salvo.ArquivoAtual = "";

    // "Salvar" of a new game, cancelled: nothing changes.
    fakes.dialogs.ExpectSaveFile("");
    ArquivoSalvar(salvo, janela);
    EXPECT_FALSE(salvo.NomeDefinido);
    EXPECT_EQ(salvo.ArquivoAtual, "");
    EXPECT_TRUE(salvo.Alterado);
    const Prompt salvar = fakes.dialogs.Last();
    EXPECT_EQ(salvar.kind, Prompt::Kind::SaveFile);
    EXPECT_EQ(salvar.file.title, "Salvar Zedizovo-Deruvuru 8.0");
    EXPECT_EQ(salvar.file.filter, "KW Zedizovo-Deruvuru 8.0 (*.kwc)|*.kwc");
    EXPECT_EQ(salvar.file.defaultExt, "kwc");
    EXPECT_EQ(janela.janela.windowTitle(), TituloJanela());

    // Given a name: the caption shows it, the file is written and listed first.
    const QString primeiro = Caminho("primeiro.kwc");
    fakes.dialogs.ExpectSaveFile(primeiro);
    ArquivoSalvar(salvo, janela);
    EXPECT_TRUE(salvo.NomeDefinido);
    EXPECT_EQ(salvo.ArquivoAtual, primeiro);
    EXPECT_FALSE(salvo.Alterado);
    EXPECT_TRUE(QFile::exists(primeiro));
    EXPECT_EQ(janela.janela.windowTitle(), "Zedizovo-Deruvuru 8.0 [" + primeiro + "]");
    EXPECT_EQ(janela.chamadas, QStringList({"GravarRecentes " + primeiro}));

    // Again: no dialog, no new listing, the file overwritten.
    salvo.Alterado = true;
    ArquivoSalvar(salvo, janela);
    EXPECT_FALSE(salvo.Alterado);
    EXPECT_EQ(janela.chamadas.size(), 1);

    // "Salvar como..." starts from the current name; cancelled, it changes nothing.
    fakes.dialogs.ExpectSaveFile("");
    ArquivoSalvarComo(salvo, janela);
    EXPECT_EQ(fakes.dialogs.Last().file.initialName, primeiro);
    EXPECT_EQ(salvo.ArquivoAtual, primeiro);
    EXPECT_EQ(janela.chamadas.size(), 1);

    // "Abrir": an empty initial name; a cancel keeps the game on the board.
    fakes.dialogs.ExpectOpenFile("");
    ArquivoAbrir(salvo, janela);
    EXPECT_FALSE(salvo.NomeAbrirDefinido);
    EXPECT_TRUE(salvo.JogoIniciado);
    const Prompt abrir = fakes.dialogs.Last();
    EXPECT_EQ(abrir.kind, Prompt::Kind::OpenFile);
    EXPECT_EQ(abrir.file.title, "Abrir Zedizovo-Deruvuru 8.0");
    EXPECT_EQ(abrir.file.filter, "KW Zedizovo-Deruvuru 8.0 (*.kwc)|*.kwc");
    EXPECT_EQ(abrir.file.initialName, "");
    EXPECT_TRUE(abrir.file.mustExist);
    EXPECT_EQ(janela.chamadas.size(), 1);

    fakes.dialogs.ExpectOpenFile(primeiro);
    ArquivoAbrir(salvo, janela);
    EXPECT_EQ(salvo.ArquivoAtual, primeiro);
    EXPECT_TRUE(salvo.JogoIniciado);
    EXPECT_EQ(janela.chamadas.last(), "GravarRecentes " + primeiro);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

}  // namespace
