// Reading a small file with open(O_NONBLOCK), fstat and a bounded read, so a FIFO, a device or a huge file never hangs or exhausts the program.
#include "platform/ArquivoPequeno.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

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

}  // namespace

ArquivoLido LerArquivoPequeno(const QString& caminho, qint64 limite) {
    using Falha = ArquivoLido::Falha;
    if (caminho.isEmpty()) return Falhou(Falha::NaoExiste, Reason(ENOENT));
    const QByteArray name = QFile::encodeName(caminho);
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait forever.
    int fd = -1;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        return Falhou(error == ENOENT || error == ENOTDIR ? Falha::NaoExiste : Falha::Ilegivel, Reason(error));
    }
    const Descriptor file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Falhou(Falha::Ilegivel, Reason(errno));
    if (!S_ISREG(info.st_mode))
        return Falhou(Falha::NaoRegular, S_ISDIR(info.st_mode) ? Reason(EISDIR) : QStringLiteral("não é um arquivo comum"));
    if (limite < 0) limite = 0;
    if (info.st_size > limite) return Falhou(Falha::Grande, Reason(EFBIG));

    // Reads up to one byte past the limit, so a file that grew after fstat is still refused.
    ArquivoLido lido;
    lido.bytes.resize(static_cast<qsizetype>(info.st_size) + 1);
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
    if (total > limite) return Falhou(Falha::Grande, Reason(EFBIG));
    lido.bytes.truncate(static_cast<qsizetype>(total));
    return lido;
}

}  // namespace plat
