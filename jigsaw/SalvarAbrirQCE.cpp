// The main window's saved games: "Salvar" and "Salvar como..." with their dialog, writing and reading the file,
// and the temporary picture file a saved game is loaded through.
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "controls/SalvarJogo.h"
#include "jigsaw/ArquivoQCE.h"
#include "jigsaw/Dazove.h"
#include "jigsaw/ModuloDazove.h"
#include "jigsaw/QuadrosDazove.h"
#include "platform/Ampulheta.h"
#include "platform/ArquivoPequeno.h"
#include "platform/AtomicFile.h"
#include "platform/MotivoErro.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"

namespace dazove {

namespace {

const QString FiltroQCE = QStringLiteral("Dazove-Cabeça (*.qce)|*.qce");
// Names tried after the tick count's own, when another file already holds it.
constexpr int TentativasTemporario = 100;

// The two zero bytes a puzzle keeps when its picture could not be read.
bool SemFigura(const QByteArray& bytes) { return bytes == QByteArray(2, '\0'); }

QString SemBrancos(const QString& texto) {
    qsizetype inicio = 0, fim = texto.size();
    while (inicio < fim && texto[inicio] == u' ') ++inicio;
    while (fim > inicio && texto[fim - 1] == u' ') --fim;
    return texto.mid(inicio, fim - inicio);
}

// Replaces the file in one step; the failed-save message when it cannot.
bool Gravar(const QString& caminho, const QByteArray& bytes) {
    QString motivo;
    bool ok = false;
    {
        plat::Ampulheta ampulheta;
        ok = plat::ReplaceFile(caminho, bytes, &motivo);
    }
    if (!ok) ctl::AvisarFalhaSalvar(caminho, motivo, TituloCurto);
    return ok;
}

}  // namespace

Salvamento frmDazove::mnuJogoSalvar_Click(int Index) {
    // Without a puzzle there is nothing to save, whatever the menu showed when it was last opened.
    if (modulo_.ArquivoImagem.isEmpty()) return Salvamento::Falhou;
    QString filtro = FiltroQCE;
    Fundo->Refresh();
    if (modulo_.ArquivoAtual.isEmpty()) ImagemParaBytes();

    if (Index == 0) {
        QString caminho = modulo_.ArquivoAtual;
        if (caminho.isEmpty()) caminho = PedirNomeArquivo(filtro, false);
        if (caminho.isEmpty()) return Salvamento::Cancelado;
        return GravarJogo(caminho);
    }

    const QString e = SemBrancos(modulo_.ExtensaoImagem);
    filtro += QStringLiteral("|Figura do quebra-cabeça (*") + e + QStringLiteral(")|*") + e;
    const QString nome = PedirNomeArquivo(filtro, true);
    if (nome.isEmpty()) return Salvamento::Cancelado;
    if (nome.right(4).toLower() != QStringLiteral(".qce")) {
        Fundo->Refresh();
        return BytesParaImagem(nome) ? Salvamento::Salvo : Salvamento::Falhou;
    }
    return GravarJogo(nome);
}

Salvamento frmDazove::GravarJogo(const QString& caminho) {
    Fundo->Refresh();
    // A name the system refused is not taken: the title and the current file stay as they were.
    if (!SalvarQCE(caminho)) return Salvamento::Falhou;
    modulo_.ArquivoAtual = caminho;
    setWindowTitle(TituloArquivo(caminho));
    return Salvamento::Salvo;
}

QString frmDazove::PedirNomeArquivo(const QString& P_Filter, bool P_SalvarComo) {
    const QString nome =
        Dialogo().GetSaveName(P_SalvarComo ? QStringLiteral("Salvar como...") : QStringLiteral("Salvar"), P_Filter,
                              QStringLiteral("qce"), QStringLiteral("Dazove-Cabeça"), this);
    if (!nome.isEmpty()) Fundo->Refresh();
    return nome;
}

bool frmDazove::SalvarQCE(const QString& caminho) { return Gravar(caminho, CodificarQCE(JogoAtual(modulo_))); }

bool frmDazove::BytesParaImagem(const QString& P_Arquivo) { return Gravar(P_Arquivo, modulo_.BytesImagem); }

void frmDazove::ImagemParaBytes() {
    if (SemFigura(modulo_.BytesImagem))
        plat::MsgBox(modulo_.ArquivoImagem + QStringLiteral("\r\rFigura não encontrada!"), plat::vbExclamation,
                     QStringLiteral("Erro"));
    modulo_.ExtensaoImagem = ExtensaoDaFigura(modulo_.ArquivoImagem);
}

QString frmDazove::GetTempFileName(QString* motivo) {
    const QString pasta = PastaTemporaria();
    // The tick count as a signed 32-bit number, wrapping as the system's did.
    const auto ticks = static_cast<std::uint32_t>(plat::Current().clock->MonotonicMs());
    QString erro;
    for (std::uint32_t i = 0; i < TentativasTemporario; ++i) {
        const QString caminho = pasta + NomeTemporario(static_cast<std::int32_t>(ticks + i), modulo_.ExtensaoImagem);
        // Made here, so that no other file of that name is ever taken over.
        const int fd = ::open(QFile::encodeName(caminho).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return caminho;
        }
        erro = plat::MotivoDoErro(errno);
        if (!QFileInfo(pasta).isDir()) break;
    }
    if (motivo) *motivo = erro;
    return QString();
}

bool frmDazove::LerQCE() {
    const QString caminho = modulo_.ArquivoAtual;
    const plat::ArquivoLido lido = plat::LerArquivoPequeno(caminho, TamanhoFixoQCE + LimiteFigura);
    if (!lido.Ok()) {
        RecusarQCE(caminho + QStringLiteral("\r\r") + lido.erro);
        return false;
    }
    std::optional<JogoQCE> jogo = DecodificarQCE(lido.bytes);
    // The grid the picture gives with the stored options must be the grid the pieces were cut for.
    if (jogo) {
        const Ajuste a = quadros_->AjusteDosBytes(jogo->BytesImagem, NomeTemporario(0, jogo->ExtensaoImagem),
                                                  jogo->Pequenas, jogo->Adaptar);
        if (a.colunas != jogo->Colunas || a.linhas != jogo->Linhas) jogo.reset();
    }
    if (!jogo) {
        RecusarQCE(caminho + QStringLiteral("\r\rVersão incorreta do quebra-cabeça!"));
        return false;
    }
    InstalarJogo(modulo_, std::move(*jogo));
    return true;
}

void frmDazove::RecusarQCE(const QString& texto) {
    // Nothing is left that "Salvar" could write over the refused file.
    modulo_.ArquivoImagem.clear();
    modulo_.ArquivoAtual.clear();
    AreaInicial();
    AtualizarMenus();
    if (!texto.isEmpty()) plat::MsgBox(texto, plat::vbInformation, TituloCurto);
}

void frmDazove::AbrirQCE(const QString& P_Arquivo) {
    const QString caminho = NomeLongo(P_Arquivo);
    LimparTela();
    setWindowTitle(TituloArquivo(caminho));
    modulo_.ArquivoAtual = caminho;
    if (!LerQCE()) return;

    // The picture reaches the loader through a file of its own, removed as soon as it has been read.
    QString motivo;
    const QString temporario = GetTempFileName(&motivo);
    if (temporario.isEmpty()) {
        ctl::AvisarFalhaSalvar(PastaTemporaria(), motivo, TituloCurto);
        RecusarQCE(QString());
        return;
    }
    if (!BytesParaImagem(temporario)) {
        QFile::remove(temporario);
        RecusarQCE(QString());
        return;
    }
    plat::Ampulheta ampulheta;
    const std::int16_t colunas = modulo_.Colunas, linhas = modulo_.Linhas;
    modulo_.ArquivoImagem = temporario;
    quadros_->AbrirImagem(modulo_, *this, temporario);
    // Only a picture changed on disk between writing and reading could give another grid than the checked one.
    const bool mesmaGrade = modulo_.Colunas == colunas && modulo_.Linhas == linhas;
    if (mesmaGrade) quadros_->ColarImagens(modulo_);
    QFile::remove(temporario);
    if (!mesmaGrade) {
        ampulheta.Restaurar();
        RecusarQCE(caminho + QStringLiteral("\r\rVersão incorreta do quebra-cabeça!"));
        return;
    }
    AtualizarMenus();
    quadros_->MontarJogo(modulo_, *this);
    Fundo->Refresh();
    ExibirPartesOK();
}

}  // namespace dazove
