// The file archiver: the file loops of Compactar and Descompactar around the block coder and the cipher.
#include "controls/DodorivuzCtl.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "controls/DodorivuzFormato.h"
#include "controls/DodorivuzRestauro.h"
#include "platform/ArquivoPequeno.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/Services.h"

namespace ctl {

namespace {

const QChar CR(13);

QString Titulo() { return QGuiApplication::applicationDisplayName(); }

// The password's ANSI bytes, one per character; characters outside the Western code page become "?".
std::string BytesAnsi(const QString& texto) { return plat::ToCp1252(texto).toStdString(); }

// The runtime's errors for file access that failed under the archiver.
[[noreturn]] void FalhaAcesso() { throw plat::Error(75, QStringLiteral("Erro de acesso ao caminho/arquivo")); }
[[noreturn]] void FalhaES() { throw plat::Error(57, QStringLiteral("Erro de E/S de dispositivo")); }

[[noreturn]] void Relancar(const ErroDodorivuz& erro) {
    throw plat::Error(erro.Numero(), QString::fromStdString(erro.what()));
}

bool ArquivoExiste(const QString& caminho) { return !caminho.isEmpty() && QFileInfo(caminho).isFile(); }

void AvisarNaoEncontrado(const QString& caminho) {
    plat::MsgBox("O arquivo '" + caminho + "' não foi encontrado!", plat::vbOKOnly | plat::vbExclamation, Titulo());
}

void AvisarNaoSubstituido(const QString& caminho, const QString& motivo) {
    plat::MsgBox("Não foi possível substituir o arquivo '" + caminho + "'!" + CR + CR + motivo,
                 plat::vbOKOnly | plat::vbExclamation, Titulo());
}

// Reads up to n bytes, as many as the file still holds.
std::size_t Ler(QFile& arquivo, std::uint8_t* destino, std::size_t n) {
    std::size_t lidos = 0;
    while (lidos < n) {
        const qint64 r = arquivo.read(reinterpret_cast<char*>(destino + lidos), qint64(n - lidos));
        if (r < 0) FalhaES();
        if (r == 0) break;
        lidos += std::size_t(r);
    }
    return lidos;
}

// Reads up to n bytes at offset (moved past them), as many as the file still holds.
std::size_t LerEm(int fd, std::uint8_t* destino, std::size_t n, std::uint64_t& offset) {
    std::size_t lidos = 0;
    while (lidos < n) {
        const ssize_t r = ::pread(fd, destino + lidos, n - lidos, off_t(offset));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) FalhaES();
        if (r == 0) break;
        lidos += std::size_t(r);
        offset += std::uint64_t(r);
    }
    return lidos;
}

// L / 100 rounded to the nearest whole number, halves to the even one.
std::int64_t Centesimo(std::int64_t tamanho) {
    std::int64_t q = tamanho / 100;
    const std::int64_t r = tamanho % 100;
    if (r > 50 || (r == 50 && (q % 2) != 0)) ++q;
    return q;
}

// Opens the destination beside its final place; a destination that is there but cannot be replaced gets
// the message, one that cannot be created is the runtime's error.
bool AbrirDestino(plat::AtomicFile& destino, const QString& caminho) {
    if (destino.Open()) return true;
    if (!QFileInfo::exists(caminho)) FalhaAcesso();
    AvisarNaoSubstituido(caminho, destino.ErrorString());
    return false;
}

bool Concluir(plat::AtomicFile& destino, const QString& caminho, bool existia) {
    if (destino.Commit()) return true;
    if (!existia) FalhaAcesso();
    AvisarNaoSubstituido(caminho, destino.ErrorString());
    return false;
}

// Last access and last write go with the file; creation times cannot be set here. Failures are silent.
void CopiarDatasArquivo(const QString& origem, const QString& alvo) {
    struct stat info {};
    if (::stat(QFile::encodeName(origem).constData(), &info) != 0) return;
    const struct timespec tempos[2] = {info.st_atim, info.st_mtim};
    ::utimensat(AT_FDCWD, QFile::encodeName(alvo).constData(), tempos, 0);
}

}  // namespace

bool DodorivuzCtl::RaiseProgress(long percentual) {
    // The restore's rule can pass 100 on small archives; the event never reports more.
    const auto valor = static_cast<std::int16_t>(std::clamp(percentual, 0L, 100L));
    if (Progress) {
        bool cancelar = cancelar_;
        Progress(valor, cancelar);
        cancelar_ = cancelar;
    }
    return cancelar_;
}

bool DodorivuzCtl::Compactar(const QString& P_Arquivo, const QString& P_ArquivoDest, const QString& P_Senha,
                             std::int16_t P_Compactacao) {
    const int passagens = std::clamp<int>(P_Compactacao, 1, 8);
    cancelar_ = false;
    const QString destinoCaminho = P_ArquivoDest.isEmpty() ? P_Arquivo + ".pre" : P_ArquivoDest;

    if (!ArquivoExiste(P_Arquivo)) {
        AvisarNaoEncontrado(P_Arquivo);
        return false;
    }
    QFile fonte;
    if (!plat::AbrirArquivoComum(P_Arquivo, fonte).Ok()) FalhaAcesso();

    const bool existia = QFileInfo::exists(destinoCaminho);
    plat::AtomicFile destino(destinoCaminho);
    if (!AbrirDestino(destino, destinoCaminho)) return false;

    const std::string senha = BytesAnsi(P_Senha);
    const std::string cabecalho = CabecalhoArquivo(rc4_, senha);
    if (!destino.Write(QByteArray(cabecalho.data(), qsizetype(cabecalho.size())))) FalhaES();

    const std::int64_t tamanho = fonte.size();
    const std::int64_t r = Centesimo(tamanho);
    RaiseProgress(0);
    Bytes bloco;
    for (std::int64_t pos = 1; pos <= tamanho && !cancelar_; pos += std::int64_t(kTamanhoBloco)) {
        std::size_t n = kTamanhoBloco;
        if (pos + std::int64_t(kTamanhoBloco) - 1 > tamanho) {
            if (RaiseProgress(100)) break;
            n = std::size_t(tamanho - pos + 1);
        } else if (RaiseProgress(long((pos + std::int64_t(kTamanhoBloco) - 1) / r))) {
            break;
        }
        bloco.resize(n);
        if (Ler(fonte, bloco.data(), n) != n) FalhaES();
        const Bytes armazenado = CodificarBloco(bloco.data(), n, passagens, rc4_, senha);
        if (!destino.Write(QByteArray(reinterpret_cast<const char*>(armazenado.data()), qsizetype(armazenado.size()))))
            FalhaES();
    }
    fonte.close();
    // A cancelled archive is never committed, so an older file of that name stays as it was.
    if (cancelar_) return false;
    if (!Concluir(destino, destinoCaminho, existia)) return false;
    CopiarDatasArquivo(P_Arquivo, destinoCaminho);
    return true;
}

bool DodorivuzCtl::Descompactar(const QString& P_Arquivo, const QString& P_ArquivoDest, const QString& P_Senha) {
    cancelar_ = false;
    if (!ArquivoExiste(P_Arquivo)) {
        AvisarNaoEncontrado(P_Arquivo);
        return false;
    }
    QFile arquivo;
    if (!plat::AbrirArquivoComum(P_Arquivo, arquivo).Ok()) FalhaAcesso();

    const std::string senha = BytesAnsi(P_Senha);
    const std::string esperado = CabecalhoArquivo(rc4_, senha);
    std::string lido(esperado.size(), '\0');
    const std::size_t lidos = Ler(arquivo, reinterpret_cast<std::uint8_t*>(lido.data()), lido.size());
    if (lidos != esperado.size() || lido != esperado) {
        plat::MsgBox("Senha incorreta!", plat::vbOKOnly, Titulo());
        return false;
    }

    QString destinoCaminho = P_ArquivoDest;
    if (destinoCaminho.isEmpty()) {
        if (P_Arquivo.size() <= 4) throw plat::Error(5, QStringLiteral("Chamada de procedimento ou argumento inválido"));
        destinoCaminho = P_Arquivo.left(P_Arquivo.size() - 4);
    }
    const bool existia = QFileInfo::exists(destinoCaminho);
    if (existia) {
        const int resposta = plat::MsgBox("O arquivo '" + destinoCaminho + "' já existe!" + CR + CR + "Deseja substituí-lo?",
                                          plat::vbYesNo | plat::vbQuestion, Titulo());
        if (resposta != plat::vbYes) return false;
    }
    // Written beside the destination and renamed over it only once every block decoded.
    plat::AtomicFile destino(destinoCaminho);
    if (!AbrirDestino(destino, destinoCaminho)) return false;

    const std::int64_t tamanho = arquivo.size();
    const std::int64_t r = Centesimo(tamanho);
    RaiseProgress(0);
    Restauro restauro;
    restauro.tamanho = std::uint64_t(std::max<std::int64_t>(0, tamanho));
    restauro.lidos = lidos;
    // Past the header the archive is read at its offsets straight into each block's room, by whichever thread
    // reads next, around the QFile's buffer.
    std::uint64_t deslocamento = std::uint64_t(arquivo.pos());
    restauro.ler = [&arquivo, &deslocamento](std::uint8_t* p, std::size_t n) {
        return LerEm(arquivo.handle(), p, n, deslocamento);
    };
    restauro.progresso = [&](std::uint64_t posicao) {
        return RaiseProgress(r == 0 ? 100 : long((1 + std::int64_t(posicao)) / r));
    };
    // Each block's pages start for the disk as soon as they are written, so that the sync that makes the file
    // durable at the end waits only for the last of them.
    const int fdDestino = static_cast<QFileDevice&>(destino.Device()).handle();
    std::uint64_t escritos = 0;
    restauro.escrever = [&](const std::uint8_t* p, std::size_t n) {
        if (!destino.Write(QByteArray::fromRawData(reinterpret_cast<const char*>(p), qsizetype(n)))) FalhaES();
        ::sync_file_range(fdDestino, off_t(escritos), off_t(n), SYNC_FILE_RANGE_WRITE);
        escritos += n;
    };
    try {
        RestaurarBlocos(restauro, rc4_, senha, TrabalhadoresPara(restauro.tamanho));
    } catch (const ErroDodorivuz& erro) {
        Relancar(erro);
    }
    // The closing 100 is a notice: it comes after a cancellation too and cannot cancel a finished restore.
    const bool cancelado = cancelar_;
    RaiseProgress(100);
    arquivo.close();
    if (cancelado) return false;
    if (!Concluir(destino, destinoCaminho, existia)) return false;
    CopiarDatasArquivo(P_Arquivo, destinoCaminho);
    return true;
}

}  // namespace ctl
