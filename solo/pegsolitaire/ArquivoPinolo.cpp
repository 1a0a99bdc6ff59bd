// Reading and writing the records of the custom-board file.
#include "solo/pegsolitaire/ArquivoPinolo.h"

#include <algorithm>
#include <cstring>

#include "platform/Cp1252.h"

namespace pinolo {

int RegistrosInteiros(QByteArrayView bytes) {
    return static_cast<int>(std::min<qint64>(MaxRegistros, bytes.size() / TamanhoRegistro));
}

Registro LerRegistro(QByteArrayView bytes, int k) {
    Registro registro;
    if (k < 0 || k >= MaxRegistros || PosicaoRegistro(k + 1) > bytes.size()) return registro;
    registro.nome = NomeRegistro(bytes, k);
    const auto* celulas = reinterpret_cast<const std::uint8_t*>(bytes.data() + PosicaoRegistro(k) + TamanhoNome);
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 7; ++r)
            if (NaCruz(c, r)) registro.casas(c, r) = celulas[Indice(c, r)] == Pedra ? Pedra : FuroVazio;
    return registro;
}

QString NomeRegistro(QByteArrayView bytes, int k) {
    if (k < 0 || k >= MaxRegistros || PosicaoRegistro(k + 1) > bytes.size()) return {};
    QByteArrayView nome = bytes.sliced(PosicaoRegistro(k), TamanhoNome);
    // A damaged record may hold zeros: the name ends at the first.
    if (const qsizetype fim = nome.indexOf('\0'); fim >= 0) nome = nome.first(fim);
    return AparaBrancos(plat::FromCp1252(nome));
}

QString AparaBrancos(const QString& texto) {
    qsizetype inicio = 0, fim = texto.size();
    while (inicio < fim && texto[inicio] == u' ') ++inicio;
    while (fim > inicio && texto[fim - 1] == u' ') --fim;
    return texto.mid(inicio, fim - inicio);
}

QByteArray NomeNoArquivo(const QString& nome) {
    QByteArray bytes = plat::ToCp1252(AparaBrancos(nome)).left(TamanhoNome);
    bytes.append(TamanhoNome - bytes.size(), ' ');
    return bytes;
}

void GravarRegistro(QByteArray& bytes, int k, const QString& nome, const Casas& casas) {
    const qint64 fim = PosicaoRegistro(k + 1);
    if (bytes.size() < fim) bytes.append(fim - bytes.size(), '\0');
    char* p = bytes.data() + PosicaoRegistro(k);
    std::memcpy(p, NomeNoArquivo(nome).constData(), TamanhoNome);
    std::memcpy(p + TamanhoNome, casas.bytes.data(), TamanhoCasas);
}

void ExcluirRegistro(QByteArray& bytes, int k, int persTotal) {
    for (int f = k; f < persTotal; ++f) {
        if (PosicaoRegistro(f + 2) > bytes.size()) break;
        std::memmove(bytes.data() + PosicaoRegistro(f), bytes.constData() + PosicaoRegistro(f + 1), TamanhoRegistro);
    }
}

QByteArray ComPadroes(const QByteArray& atual, QByteArrayView padroes) {
    QByteArray bytes = atual;
    if (bytes.size() < padroes.size()) bytes.resize(padroes.size());
    std::memcpy(bytes.data(), padroes.data(), static_cast<size_t>(padroes.size()));
    return bytes;
}

Contagem ContagemInicial(int persTotal, int persAtual, int registros) {
    Contagem contagem;
    const int ultimo = std::clamp(registros, 0, MaxRegistros) - 1;
    contagem.PersTotal = persTotal < 0 ? ultimo : std::min(persTotal, ultimo);
    contagem.PersAtual = std::clamp(persAtual, 0, std::max(0, contagem.PersTotal));
    return contagem;
}

}  // namespace pinolo
