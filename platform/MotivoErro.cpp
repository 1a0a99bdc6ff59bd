// One table of system errors and their Portuguese texts, for every message that gives a reason.
#include "platform/MotivoErro.h"

#include <cerrno>
#include <new>
#include <system_error>

#include "platform/Services.h"

namespace plat {

QString MotivoDoErro(int erro) {
    switch (erro) {
    case ENOENT: return QStringLiteral("Arquivo ou pasta inexistente");
    case ENOTDIR: return QStringLiteral("Um nome do caminho não é uma pasta");
    case EACCES: return QStringLiteral("Permissão negada");
    case EPERM: return QStringLiteral("Operação não permitida");
    case EISDIR: return QStringLiteral("É uma pasta");
    case EFBIG: return QStringLiteral("Arquivo grande demais");
    case EOVERFLOW: return QStringLiteral("Arquivo grande demais");
    case ENOSPC: return QStringLiteral("Não há mais espaço no dispositivo");
    case EDQUOT: return QStringLiteral("Cota de disco excedida");
    case EROFS: return QStringLiteral("Sistema de arquivos somente para leitura");
    case EIO: return QStringLiteral("Erro de entrada/saída");
    case ELOOP: return QStringLiteral("Links simbólicos demais");
    case EMLINK: return QStringLiteral("Links demais");
    case ENAMETOOLONG: return QStringLiteral("Nome de arquivo muito longo");
    case EEXIST: return QStringLiteral("O arquivo já existe");
    case ENOTEMPTY: return QStringLiteral("A pasta não está vazia");
    case EBUSY: return QStringLiteral("Dispositivo ou recurso ocupado");
    case ETXTBSY: return QStringLiteral("Arquivo de texto ocupado");
    case ENXIO: return QStringLiteral("Dispositivo ou endereço inexistente");
    case ENODEV: return QStringLiteral("Dispositivo inexistente");
    case EXDEV: return QStringLiteral("Ligação entre dispositivos diferentes");
    case EINVAL: return QStringLiteral("Argumento inválido");
    case EMFILE:
    case ENFILE: return QStringLiteral("Arquivos abertos demais");
    case ENOMEM: return QStringLiteral("Memória insuficiente");
    case EAGAIN: return QStringLiteral("Recurso temporariamente indisponível");
    case EINTR: return QStringLiteral("Chamada interrompida");
    case EBADF: return QStringLiteral("Descritor de arquivo inválido");
    case ENOLCK: return QStringLiteral("Não há travas disponíveis");
    case EOPNOTSUPP: return QStringLiteral("Operação não suportada");
    case ESTALE: return QStringLiteral("Arquivo remoto indisponível");
    default: return QStringLiteral("Erro do sistema %1").arg(erro);
    }
}

QString MotivoNaoRegular() { return QStringLiteral("Não é um arquivo comum"); }

QString MotivoGeral() { return QStringLiteral("Falha inesperada"); }

QString MotivoDaExcecao(const std::exception& erro) {
    if (const auto* e = dynamic_cast<const Error*>(&erro); e && !e->Description().isEmpty()) return e->Description();
    if (dynamic_cast<const std::bad_alloc*>(&erro)) return MotivoDoErro(ENOMEM);
    if (const auto* e = dynamic_cast<const std::system_error*>(&erro)) {
        const std::error_category& categoria = e->code().category();
        if (categoria == std::generic_category() || categoria == std::system_category()) return MotivoDoErro(e->code().value());
    }
    return MotivoGeral();
}

}  // namespace plat
