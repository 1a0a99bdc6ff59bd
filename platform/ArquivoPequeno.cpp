// Reading a small file with open(O_NONBLOCK), fstat and a bounded read, so a FIFO, a device or a huge file never hangs or exhausts the program.
#include "platform/ArquivoPequeno.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/MotivoErro.h"
#include "platform/Runtime.h"

namespace plat {

namespace {

QString Reason(int error) { return MotivoDoErro(error); }

ArquivoLido Falhou(ArquivoLido::Falha falha, QString erro) {
    ArquivoLido lido;
    lido.falha = falha;
    lido.erro = std::move(erro);
    return lido;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// Opens without blocking and checks that a regular file is there; the descriptor, or -1 with falha set.
int Abrir(const QString& caminho, ArquivoLido& falha, struct stat& info) {
    using Falha = ArquivoLido::Falha;
    if (caminho.isEmpty()) {
        falha = Falhou(Falha::NaoExiste, Reason(ENOENT));
        return -1;
    }
    const QByteArray name = QFile::encodeName(caminho);
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait forever.
    int fd = -1;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        falha = Falhou(error == ENOENT || error == ENOTDIR ? Falha::NaoExiste : Falha::Ilegivel, Reason(error));
        return -1;
    }
    if (::fstat(fd, &info) != 0) {
        falha = Falhou(Falha::Ilegivel, Reason(errno));
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        falha = Falhou(Falha::NaoRegular, S_ISDIR(info.st_mode) ? Reason(EISDIR) : MotivoNaoRegular());
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads the file whole (refusing more than limite bytes) or only its first limite bytes.
ArquivoLido Ler(const QString& caminho, qint64 limite, bool soInicio) {
    using Falha = ArquivoLido::Falha;
    ArquivoLido falha;
    struct stat info {};
    const int fd = Abrir(caminho, falha, info);
    if (fd < 0) return falha;
    const Descriptor file(fd);
    if (limite < 0) limite = 0;
    if (info.st_size > limite && !soInicio) return Falhou(Falha::Grande, Reason(EFBIG));

    // Reads up to one byte past the limit, so a file that grew after fstat is still refused.
    ArquivoLido lido;
    lido.bytes.resize(static_cast<qsizetype>(std::min<qint64>(info.st_size, limite)) + 1);
    qint64 total = 0;
    for (;;) {
        if (total == lido.bytes.size()) {
            if (total > limite) break;
            lido.bytes.resize(static_cast<qsizetype>(std::min<qint64>(limite + 1, total * 2 + 4096)));
        }
        const ssize_t n = ::read(fd, lido.bytes.data() + total, static_cast<size_t>(lido.bytes.size() - total));
        if (n < 0) {
            if (errno == EINTR) continue;
            return Falhou(Falha::Ilegivel, Reason(errno));
        }
        if (n == 0) break;
        total += n;
    }
    if (total > limite) {
        if (!soInicio) return Falhou(Falha::Grande, Reason(EFBIG));
        total = limite;
    }
    lido.bytes.truncate(static_cast<qsizetype>(total));
    return lido;
}

}  // namespace

ArquivoLido LerArquivoPequeno(const QString& caminho, qint64 limite) { return Ler(caminho, limite, false); }

ArquivoLido LerInicioDeArquivo(const QString& caminho, qint64 quantos) { return Ler(caminho, quantos, true); }

ArquivoLido AbrirArquivoComum(const QString& caminho, QFile& arquivo) {
    ArquivoLido resultado;
    struct stat info {};
    const int fd = Abrir(caminho, resultado, info);
    if (fd < 0) return resultado;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!arquivo.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Falhou(ArquivoLido::Falha::Ilegivel, Reason(EIO));
    }
    return resultado;
}

QByteArray LerArquivoPequenoOuErro(const QString& caminho, qint64 limite) {
    ArquivoLido lido = LerArquivoPequeno(caminho, limite);
    if (lido.falha == ArquivoLido::Falha::NaoExiste) throw RuntimeError(errFileNotFound, caminho);
    if (!lido.Ok()) throw RuntimeError(errPathFileAccess, caminho + QStringLiteral(": ") + lido.erro);
    return std::move(lido.bytes);
}

}  // namespace plat
