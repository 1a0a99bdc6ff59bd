// Saving and opening games in the main window: the dialogs, the file written, a game reopened where it was left,
// refused files, failed saves, closing, and the temporary picture file.
#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QtEndian>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <optional>

#include "jigsaw/ArquivoQCE.h"
#include "jigsaw/Bandeja.h"
#include "jigsaw/Dazove.h"
#include "jigsaw/ModuloDazove.h"
#include "jigsaw/frmGerar.h"
#include "jigsaw/tests/JogoSalvoTeste.h"
#include "platform/Picture.h"
#include "platform/PictureBox.h"
#include "testing/Fakes.h"
#include "testing/FileHelpers.h"

using namespace dazove;
using plat::testing::ReadBytes;
using plat::testing::WriteBytes;

namespace {

const QString App = QStringLiteral("Zambrix Zoz"), Secao = QStringLiteral("Redeze-Deriru 3.0");
QRgb Cor(plat::OleColor c) { return plat::ToQRgb(c) | 0xFF000000u; }
QRgb Px(const QImage& img, QPoint p) { return img.pixel(p) | 0xFF000000u; }
std::int16_t I16(const QByteArray& b, qsizetype pos) { return qFromLittleEndian<qint16>(b.constData() + pos); }
std::int32_t I32(const QByteArray& b, qsizetype pos) { return qFromLittleEndian<qint32>(b.constData() + pos); }

// A 200 x 150 JPEG padded to exactly 5000 bytes: a grid of 4 x 3 big pieces.
QByteArray Figura5000() {
    QImage img(200, 150, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(x, y + 60, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPEG", 40);
    if (bytes.size() > 5000) return {};
    return bytes.leftJustified(5000, '\0');
}

class SalvarAbrir : public ::testing::Test {
protected:
    void SetUp() override {
        // The easy level holds one picture, so every new puzzle is cut from it.
        QDir(fakes.shell.programFolder).mkpath("Facil");
        figura = Figura5000();
        ASSERT_EQ(figura.size(), 5000);
        ASSERT_EQ(plat::Picture::FromData(figura).Width(), 200);
        WriteBytes(fakes.shell.programFolder + "/Facil/Foto.jpg", figura);
        fakes.settings.SaveSetting(App, Secao, "Dificuldade", "1");
        pasta = fakes.shell.Root() + "/jogos";
        QDir().mkpath(pasta);
        fakes.random.Script({0.5f});
    }
    void TearDown() override {
        if (janela) {
            janela->tmrHora.SetEnabled(false);
            janela->close();
        }
    }
    void Abrir() {
        janela = std::make_unique<frmDazove>(modulo);
        janela->Form_Load();
        ASSERT_EQ(modulo.Colunas, 4);
        ASSERT_EQ(modulo.Linhas, 3);
    }
    QString Salvar(const QString& nome) {
        fakes.dialogs.ExpectSaveFile(pasta + "/" + nome);
        EXPECT_EQ(janela->mnuJogoSalvar_Click(0), Salvamento::Salvo);
        return pasta + "/" + nome;
    }
    QString Gravado(const QString& nome, const QByteArray& bytes) {
        WriteBytes(pasta + "/" + nome, bytes);
        return pasta + "/" + nome;
    }
    // The corner of the board at which piece p's cell shows once placed, and its middle.
    QPoint MeioDaCelula(int p) const {
        return LugarDaParte(modulo, p) + QPoint(modulo.Geo.Meio() + modulo.Geo.Celula / 2, modulo.Geo.Meio() + modulo.Geo.Celula / 2);
    }
    void Escolher() { janela->picParte_MouseDown(modulo.ListaRolagem[0], 1, 0, 5, 5); }
    void Passar(int ms) {
        fakes.clock.Advance(ms);
        fakes.timers.Advance(ms);
    }
    const QImage& Tela() const { return janela->Fundo->Image(); }
    QStringList Temporarios() const { return QDir(fakes.shell.TempFolder()).entryList(QDir::Files | QDir::Hidden); }

    plat::testing::FakeServices fakes;
    DazoveModulo modulo;
    std::unique_ptr<frmDazove> janela;
    QByteArray figura;
    QString pasta;
};

}  // namespace

TEST_F(SalvarAbrir, FirstSaveAsksForANameAndKeepsThePictureEvenWhenItsFileIsGone) {
    Abrir();
    // The picture's own file no longer matters once it is cut.
    QFile::remove(fakes.shell.programFolder + "/Facil/Foto.jpg");
    const QString caminho = Salvar("Jogo.qce");
    const plat::FileDialogRequest& pedido = fakes.dialogs.Last().file;
    EXPECT_EQ(pedido.title, "Salvar");
    EXPECT_EQ(pedido.filter, "Dazove-Cabeça (*.qce)|*.qce");
    EXPECT_EQ(pedido.defaultExt, "qce");
    EXPECT_EQ(pedido.initialName, "Dazove-Cabeça");
    EXPECT_TRUE(pedido.overwritePrompt);

    const QByteArray b = ReadBytes(caminho);
    ASSERT_EQ(b.size(), 6508);
    EXPECT_EQ(b.first(8), QByteArray("QCE 2.0 "));
    EXPECT_EQ(I16(b, 1472), 4);
    EXPECT_EQ(I16(b, 1474), 3);
    EXPECT_EQ(I32(b, 1484), 5000);
    EXPECT_EQ(b.mid(1488, 5000), figura);
    EXPECT_EQ(b.mid(6488, 8), QByteArray(".jpg    "));
    EXPECT_EQ(I16(b, 6496), 3);
    EXPECT_EQ(modulo.ArquivoAtual, caminho);
    EXPECT_EQ(janela->windowTitle(), "Redeze-Deriru 3.0 - [" + caminho + "]");

    // The second time there is no dialog: the same file is replaced.
    Passar(5'000);
    EXPECT_EQ(janela->mnuJogoSalvar_Click(0), Salvamento::Salvo);
    EXPECT_EQ(I32(ReadBytes(caminho), 6498), 5);
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList{"Jogo.qce"});
}

TEST_F(SalvarAbrir, SaveAsWritesAGameOrThePictureAlone) {
    Abrir();
    fakes.dialogs.ExpectSaveFile(pasta + "/x.QCE");
    EXPECT_EQ(janela->mnuJogoSalvar_Click(1), Salvamento::Salvo);
    EXPECT_EQ(fakes.dialogs.Last().file.title, "Salvar como...");
    EXPECT_EQ(fakes.dialogs.Last().file.filter,
              "Dazove-Cabeça (*.qce)|*.qce|Figura do quebra-cabeça (*.jpg)|*.jpg");
    EXPECT_TRUE(DecodificarQCE(ReadBytes(pasta + "/x.QCE")));
    EXPECT_EQ(modulo.ArquivoAtual, pasta + "/x.QCE");
    const QString titulo = "Redeze-Deriru 3.0 - [" + pasta + "/x.QCE]";
    EXPECT_EQ(janela->windowTitle(), titulo);

    fakes.dialogs.ExpectSaveFile(pasta + "/x.jpg");
    EXPECT_EQ(janela->mnuJogoSalvar_Click(1), Salvamento::Salvo);
    EXPECT_EQ(ReadBytes(pasta + "/x.jpg"), figura);
    EXPECT_EQ(modulo.ArquivoAtual, pasta + "/x.QCE");
    EXPECT_EQ(janela->windowTitle(), titulo);

    fakes.dialogs.ExpectSaveFile("");
    EXPECT_EQ(janela->mnuJogoSalvar_Click(1), Salvamento::Cancelado);
    QStringList arquivos = QDir(pasta).entryList(QDir::Files);
    arquivos.sort();
    EXPECT_EQ(arquivos, QStringList({"x.QCE", "x.jpg"}));
}

TEST_F(SalvarAbrir, ReopenedGameGoesOnWhereItWasSaved) {
    Abrir();
    Escolher();
    ASSERT_EQ(modulo.PartesIniciais, 2);
    Passar(65'400);
    ASSERT_EQ(modulo.TempoDecorrido, 65);
    const int colocada = int(std::find_if(modulo.Partes.begin(), modulo.Partes.end(),
                                          [](const Parte& p) { return p.Encaixada != 0; }) - modulo.Partes.begin());
    const int fora = modulo.ListaRolagem[0];
    const QRgb pintada = Px(Tela(), MeioDaCelula(colocada));
    ASSERT_NE(pintada, Cor(plat::vbApplicationWorkspace));
    const QString caminho = Salvar("Jogo.qce");
    const DazoveModulo salvo = modulo;

    // Another puzzle and other options in between; the saved game brings its own back.
    fakes.random.Script({0.3f});
    janela->NovoJogo();
    modulo.Dificuldade = 3;
    modulo.Pequenas = true;
    modulo.Adaptar = false;
    janela->AbrirJogo(caminho);

    EXPECT_EQ(modulo.Partes, salvo.Partes);
    EXPECT_EQ(modulo.ListaRolagem, salvo.ListaRolagem);
    EXPECT_EQ(modulo.ListaInicial, salvo.ListaInicial);
    EXPECT_EQ(modulo.PartesNaRolagem, 11);
    EXPECT_EQ(modulo.BytesImagem, figura);
    EXPECT_EQ(modulo.Dificuldade, 1);
    EXPECT_FALSE(modulo.Pequenas);
    EXPECT_TRUE(modulo.Adaptar);
    // An easy puzzle with two starting pieces left asks for the second-to-last one.
    EXPECT_EQ(modulo.PartesIniciais, 2);
    EXPECT_EQ(TextoPartesIniciais(modulo.Dificuldade, modulo.PartesIniciais),
              "Selecione a penúltima peça para iniciar o jogo!");
    EXPECT_EQ(modulo.ArquivoAtual, caminho);
    EXPECT_EQ(janela->windowTitle(), "Redeze-Deriru 3.0 - [" + caminho + "]");
    EXPECT_TRUE(modulo.ArquivoImagem.startsWith(PastaTemporaria() + "Tmp_"));
    EXPECT_TRUE(Temporarios().isEmpty()) << "the temporary picture is removed once read";
    // The placed piece is painted on the board again; the others' cells stay empty.
    EXPECT_EQ(Px(Tela(), MeioDaCelula(colocada)), pintada);
    EXPECT_EQ(Px(Tela(), MeioDaCelula(fora)), Cor(plat::vbApplicationWorkspace));
    EXPECT_TRUE(janela->Rodando());
    Passar(3'000);
    EXPECT_EQ(modulo.TempoDecorrido, 68);

    // "Salvar" writes back to the opened file without asking; the level reaches the settings at exit.
    EXPECT_EQ(janela->mnuJogoSalvar_Click(0), Salvamento::Salvo);
    EXPECT_EQ(I32(ReadBytes(caminho), 6498), 68);
    fakes.dialogs.ExpectMsgBox(plat::vbNo);
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(fakes.settings.Stored(App, Secao, "Dificuldade"), QStringLiteral("1"));
    janela.reset();
}

TEST_F(SalvarAbrir, CompletePuzzleOpensWithTheClockStoppedAndClosesWithoutAsking) {
    JogoQCE completo = testes::JogoNovo(figura, 4, 3, 1);
    completo.PartesIniciais = 0;
    for (int p = 0; p < 12; ++p) testes::Encaixar(completo, p);
    completo.TempoDecorrido = 300;
    const QString caminho = Gravado("Completo.qce", CodificarQCE(completo));
    Abrir();
    janela->AbrirJogo(caminho);
    EXPECT_FALSE(janela->Rodando());
    Passar(10'000);
    EXPECT_EQ(modulo.TempoDecorrido, 300);
    for (int p = 0; p < 12; ++p) EXPECT_NE(Px(Tela(), MeioDaCelula(p)), Cor(plat::vbApplicationWorkspace)) << p;
    EXPECT_TRUE(janela->close());
    janela.reset();
}

TEST_F(SalvarAbrir, RefusedFilesLeaveTheWindowEmptyAndTheFileUntouched) {
    const QByteArray base = CodificarQCE(testes::JogoNovo(figura, 4, 3, 1));
    JogoQCE pequenas = testes::JogoNovo(figura, 4, 3, 1);
    pequenas.Pequenas = true;
    using Mudanca = std::function<QByteArray()>;
    const auto com = [&](const std::function<void(QByteArray&)>& mudar) {
        return [=] {
            QByteArray b = base;
            mudar(b);
            return b;
        };
    };
    const std::vector<std::pair<const char*, Mudanca>> casos = {
        {"older version", com([](QByteArray& b) { b.replace(0, 8, "QCE 1.0 "); })},
        {"blank inside the signature", com([](QByteArray& b) { b.replace(0, 8, "QCE  2.0"); })},
        {"cut after the signature", com([](QByteArray& b) { b.truncate(8); })},
        {"cut in the records", com([](QByteArray& b) { b.truncate(1000); })},
        {"cut in the picture", com([](QByteArray& b) { b.truncate(1490); })},
        {"last byte missing", com([](QByteArray& b) { b.chop(1); })},
        {"N larger than the file", com([](QByteArray& b) { qToLittleEndian<qint32>(5001, b.data() + 1484); })},
        {"piece 81 in the tray", com([](QByteArray& b) { qToLittleEndian<qint16>(81, b.data() + 8 + 2 * 3); })},
        {"a piece twice in the tray", com([](QByteArray& b) { b.replace(10, 2, b.mid(8, 2)); })},
        {"Dificuldade 7", com([](QByteArray& b) { qToLittleEndian<qint16>(7, b.data() + 6502); })},
        {"a grid the picture does not give", [&] { return CodificarQCE(testes::JogoNovo(figura, 2, 2, 1)); }},
        {"the grid read with small pieces", [&] { return CodificarQCE(pequenas); }},
    };
    Abrir();
    for (const auto& [nome, fazer] : casos) {
        SCOPED_TRACE(nome);
        const QByteArray bytes = fazer();
        const QString caminho = Gravado("Recusado.qce", bytes);
        modulo.Dificuldade = 3;
        fakes.dialogs.ExpectMsgBox(plat::vbOK);
        janela->AbrirJogo(caminho);
        EXPECT_EQ(modulo.Dificuldade, 3) << "nothing of a refused file is taken";
        const plat::testing::Prompt& msg = fakes.dialogs.Last();
        EXPECT_EQ(msg.text, caminho + "\r\rVersão incorreta do quebra-cabeça!");
        EXPECT_EQ(msg.flags, plat::vbInformation);
        EXPECT_EQ(msg.title, "Redeze-Deriru 3.0");
        EXPECT_EQ(janela->windowTitle(), "Redeze-Deriru 3.0 - [" + caminho + "]");
        EXPECT_TRUE(modulo.ArquivoImagem.isEmpty());
        EXPECT_TRUE(modulo.ArquivoAtual.isEmpty());
        EXPECT_FALSE(janela->Rodando());
        // The empty board frame.
        EXPECT_EQ(Px(Tela(), {242, 200}), Cor(plat::vb3DHighlight));
        EXPECT_EQ(Px(Tela(), {628, 200}), Cor(plat::vbButtonShadow));
        EXPECT_EQ(Px(Tela(), {435, 225}), Cor(plat::vbApplicationWorkspace));
        // Ctrl+S finds nothing to write, whatever the menu last showed.
        const size_t vistos = fakes.dialogs.Shown().size();
        janela->Acao("mnuJogoSalvar0")->trigger();
        EXPECT_EQ(janela->mnuJogoSalvar_Click(0), Salvamento::Falhou);
        EXPECT_EQ(janela->mnuJogoSalvar_Click(1), Salvamento::Falhou);
        EXPECT_EQ(fakes.dialogs.Shown().size(), vistos);
        EXPECT_EQ(ReadBytes(caminho), bytes);
        EXPECT_TRUE(Temporarios().isEmpty());
    }
    janela->mnuJogo_Click();
    EXPECT_FALSE(janela->Acao("mnuJogoSalvar0")->isEnabled());

    // Blanks around the signature do not count.
    QByteArray espaco = base;
    espaco.replace(0, 8, " QCE 2.0");
    janela->AbrirJogo(Gravado("Espaco.qce", espaco));
    EXPECT_TRUE(janela->Rodando());
    EXPECT_EQ(modulo.ArquivoAtual, pasta + "/Espaco.qce");
}

TEST_F(SalvarAbrir, FileThatCannotBeReadGetsTheSystemsReason) {
    Abrir();
    for (const QString& caminho : {pasta + "/Ausente.qce", pasta + "/Pasta.qce"}) {
        QDir(pasta).mkdir("Pasta.qce");
        fakes.dialogs.ExpectMsgBox(plat::vbOK);
        janela->AbrirJogo(caminho);
        const plat::testing::Prompt& msg = fakes.dialogs.Last();
        EXPECT_TRUE(msg.text.startsWith(caminho + "\r\r")) << msg.text.toStdString();
        EXPECT_GT(msg.text.size(), caminho.size() + 2);
        EXPECT_EQ(msg.flags, plat::vbInformation);
        EXPECT_EQ(msg.title, "Redeze-Deriru 3.0");
        EXPECT_TRUE(modulo.ArquivoImagem.isEmpty());
        EXPECT_FALSE(janela->Rodando());
    }
}

TEST_F(SalvarAbrir, FailedSaveKeepsTheOldFileTheTitleAndTheName) {
    QDir(pasta).mkdir("guardado");
    const QString guardado = pasta + "/guardado";
    Abrir();
    const QString caminho = Salvar("guardado/Jogo.qce");
    const QByteArray antes = ReadBytes(caminho);
    const QString titulo = janela->windowTitle();
    Passar(7'000);

    ASSERT_TRUE(QFile::setPermissions(guardado, QFile::ReadOwner | QFile::ExeOwner));
    // The superuser writes anywhere; a file-size limit of nothing makes its write fail the same way.
    std::optional<plat::testing::FileSizeLimit> limite;
    if (geteuid() == 0) limite.emplace(0);
    const QString falha = QStringLiteral("\r\rNão foi possível salvar o arquivo acima!\r\r");

    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    EXPECT_EQ(janela->mnuJogoSalvar_Click(0), Salvamento::Falhou);
    const plat::testing::Prompt& msg = fakes.dialogs.Last();
    EXPECT_TRUE(msg.text.startsWith(caminho + falha)) << msg.text.toStdString();
    EXPECT_GT(msg.text.size(), (caminho + falha).size()) << "with the system's reason";
    EXPECT_EQ(msg.flags, plat::vbExclamation | plat::vbOKOnly);
    EXPECT_EQ(msg.title, "Redeze-Deriru 3.0");

    // A new name that cannot be written is not taken.
    for (const char* nome : {"outro.qce", "foto.jpg"}) {
        fakes.dialogs.ExpectSaveFile(guardado + "/" + nome);
        fakes.dialogs.ExpectMsgBox(plat::vbOK);
        EXPECT_EQ(janela->mnuJogoSalvar_Click(1), Salvamento::Falhou) << nome;
        EXPECT_TRUE(fakes.dialogs.Last().text.startsWith(guardado + "/" + nome + falha));
    }
    EXPECT_EQ(modulo.ArquivoAtual, caminho);
    EXPECT_EQ(janela->windowTitle(), titulo);

    // Closing with "Sim" and a save that fails keeps the window and its game.
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    EXPECT_FALSE(janela->close());
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(janela->Rodando());

    limite.reset();
    QFile::setPermissions(guardado, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(ReadBytes(caminho), antes);
    EXPECT_EQ(QDir(guardado).entryList(QDir::Files | QDir::Hidden), QStringList{"Jogo.qce"});
}

TEST_F(SalvarAbrir, ClosingWithYesSavesOrStaysOpenWhenTheDialogIsCancelled) {
    Abrir();
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    fakes.dialogs.ExpectSaveFile(pasta + "/Fim.qce");
    EXPECT_TRUE(janela->close());
    EXPECT_TRUE(DecodificarQCE(ReadBytes(pasta + "/Fim.qce")));
    janela.reset();

    fakes.random.Script({0.5f});
    Abrir();
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    fakes.dialogs.ExpectSaveFile("");
    EXPECT_FALSE(janela->close()) << "a cancelled save dialog keeps the game";
    EXPECT_TRUE(janela->Rodando());
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList{"Fim.qce"});
    fakes.dialogs.ExpectMsgBox(plat::vbNo);
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList{"Fim.qce"});
    janela.reset();
}

TEST_F(SalvarAbrir, PictureWithoutExtensionInADottedFolder) {
    const QString fotos = fakes.shell.Root() + "/fotos.2020";
    QDir().mkpath(fotos);
    WriteBytes(fotos + "/Foto", figura);
    Abrir();
    fakes.dialogs.ExpectModal([](QWidget* w) {
        static_cast<frmGerar*>(w)->btnOk->click();
        return 1;
    });
    janela->AbrirJogo(fotos + "/Foto");
    ASSERT_TRUE(janela->Rodando());

    fakes.dialogs.ExpectSaveFile(pasta + "/sem.qce");
    EXPECT_EQ(janela->mnuJogoSalvar_Click(1), Salvamento::Salvo);
    EXPECT_EQ(fakes.dialogs.Last().file.filter, "Dazove-Cabeça (*.qce)|*.qce|Figura do quebra-cabeça (*)|*");
    EXPECT_EQ(modulo.ExtensaoImagem, "        ");
    EXPECT_EQ(ReadBytes(pasta + "/sem.qce").mid(6488, 8), QByteArray(8, ' '));

    // The temporary name ends in the tick count; a name already taken is left alone.
    const QString ticks = QString::number(std::int32_t(fakes.clock.MonotonicMs()));
    const QString primeiro = janela->GetTempFileName();
    EXPECT_EQ(primeiro, PastaTemporaria() + "Tmp_" + ticks);
    const QString segundo = janela->GetTempFileName();
    EXPECT_NE(segundo, primeiro);
    EXPECT_TRUE(QFile::exists(primeiro) && QFile::exists(segundo));
    QFile::remove(primeiro);
    QFile::remove(segundo);

    janela->AbrirJogo(pasta + "/sem.qce");
    EXPECT_TRUE(janela->Rodando());
    EXPECT_TRUE(Temporarios().isEmpty());
}

TEST_F(SalvarAbrir, PuzzleOfAnUnreadablePictureSavesTwoBytesThatGiveItBack) {
    const QString texto = fakes.shell.Root() + "/Texto.jpg";
    WriteBytes(texto, "isto não é uma figura");
    Abrir();
    fakes.dialogs.ExpectModal([](QWidget* w) {
        static_cast<frmGerar*>(w)->btnOk->click();
        return 1;
    });
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    janela->AbrirJogo(texto);
    ASSERT_EQ(fakes.dialogs.Last().title, "Figura inválida");
    const std::int16_t colunas = modulo.Colunas, linhas = modulo.Linhas;

    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    fakes.dialogs.ExpectSaveFile(pasta + "/Texto.qce");
    EXPECT_EQ(janela->mnuJogoSalvar_Click(0), Salvamento::Salvo);
    const plat::testing::Prompt& aviso = fakes.dialogs.Shown()[fakes.dialogs.Shown().size() - 2];
    EXPECT_EQ(aviso.text, texto + "\r\rFigura não encontrada!");
    EXPECT_EQ(aviso.title, "Erro");
    EXPECT_EQ(aviso.flags, plat::vbExclamation);
    const QByteArray b = ReadBytes(pasta + "/Texto.qce");
    EXPECT_EQ(b.size(), 1510);
    EXPECT_EQ(b.mid(1488, 2), QByteArray(2, '\0'));

    // Opened again, the two bytes are the same invalid picture, with its message, on the same grid.
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    janela->AbrirJogo(pasta + "/Texto.qce");
    EXPECT_EQ(fakes.dialogs.Last().title, "Figura inválida");
    EXPECT_TRUE(janela->Rodando());
    EXPECT_EQ(modulo.Colunas, colunas);
    EXPECT_EQ(modulo.Linhas, linhas);
    EXPECT_TRUE(Temporarios().isEmpty());
}

TEST_F(SalvarAbrir, StoredExtensionCannotLeadTheTemporaryFileOut) {
    JogoQCE jogo = testes::JogoNovo(figura, 4, 3, 1);
    jogo.ExtensaoImagem = QStringLiteral("/../x   ");
    const QString caminho = Gravado("Fora.qce", CodificarQCE(jogo));
    Abrir();
    janela->AbrirJogo(caminho);
    EXPECT_TRUE(janela->Rodando());
    EXPECT_EQ(QFileInfo(modulo.ArquivoImagem).absolutePath(), QFileInfo(fakes.shell.TempFolder()).absoluteFilePath());
    EXPECT_TRUE(modulo.ArquivoImagem.endsWith(".x"));
    EXPECT_TRUE(Temporarios().isEmpty());
    EXPECT_TRUE(QDir(fakes.shell.Root()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}
