// The word files: decoding and encoding, listing a folder's files, reading and replacing one.
#include "wordsearch/ArquivoCP.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>

#include "controls/Palavras.h"
#include "platform/ArquivoPequeno.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"

namespace ruvuzeze {

namespace {

int Ler16(QByteArrayView bytes, qsizetype em) {
    return static_cast<std::uint8_t>(bytes[em]) | (static_cast<std::uint8_t>(bytes[em + 1]) << 8);
}

void Escrever16(QByteArray& saida, int valor) {
    saida += static_cast<char>(valor & 0xFF);
    saida += static_cast<char>((valor >> 8) & 0xFF);
}

}  // namespace

QByteArray TrailerCP() { return QByteArrayLiteral(" Orlim Quarvenich - Zovu-Zudadore 5.0 - Arquivo de Ruvuzeze"); }

std::optional<QStringList> DecodificarCP(QByteArrayView bytes) {
    if (bytes.size() < 2) return std::nullopt;
    const int n = static_cast<std::int16_t>(Ler16(bytes, 0));
    if (n < 0 || n > MaximoIndiceCP) return std::nullopt;
    QStringList palavras;
    palavras.reserve(n + 1);
    qsizetype em = 2;
    for (int i = 0; i <= n; ++i) {
        if (bytes.size() - em < 2) return std::nullopt;
        const int tamanho = Ler16(bytes, em);
        em += 2;
        if (bytes.size() - em < tamanho) return std::nullopt;
        palavras << plat::FromCp1252(bytes.sliced(em, tamanho));
        em += tamanho;
    }
    return palavras;
}

QByteArray CodificarCP(const QStringList& palavras) {
    QByteArray saida;
    Escrever16(saida, static_cast<int>(palavras.size()) - 1);
    for (const QString& palavra : palavras) {
        // The length field holds 16 bits; no list word comes near it.
        const QByteArray texto = plat::ToCp1252(palavra).left(std::numeric_limits<std::uint16_t>::max());
        Escrever16(saida, static_cast<int>(texto.size()));
        saida += texto;
    }
    return saida + TrailerCP();
}

std::vector<ArquivoCP> ListarArquivosCP(const QString& pasta) { return ListarArquivosCP(QStringList{pasta}); }

std::vector<ArquivoCP> ListarArquivosCP(const QStringList& pastas) {
    std::vector<ArquivoCP> arquivos;
    QStringList vistos;
    for (const QString& pasta : pastas) {
        const QFileInfoList entradas = QDir(pasta).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QFileInfo& entrada : entradas) {
            const QString arquivo = entrada.fileName();
            if (arquivo.size() <= 3 || !arquivo.endsWith(QStringLiteral(".CP"), Qt::CaseInsensitive)) continue;
            if (vistos.contains(arquivo, Qt::CaseInsensitive)) continue;
            vistos << arquivo;
            arquivos.push_back({arquivo.chopped(3), entrada.filePath()});
        }
    }
    std::stable_sort(arquivos.begin(), arquivos.end(),
                     [](const ArquivoCP& a, const ArquivoCP& b) { return ctl::CompararPortugues(a.nome, b.nome) < 0; });
    return arquivos;
}

std::optional<ArquivoCP> ProcurarArquivoCP(const std::vector<ArquivoCP>& arquivos, const QString& nome) {
    for (const ArquivoCP& a : arquivos)
        if (a.nome.compare(nome, Qt::CaseInsensitive) == 0) return a;
    return std::nullopt;
}

QString CaminhoNovoArquivoCP(const QString& pasta, const QString& nome) {
    return QDir(pasta).filePath(nome + QStringLiteral(".CP"));
}

std::optional<QStringList> LerArquivoCP(const QString& caminho) {
    const plat::ArquivoLido lido = plat::LerArquivoPequeno(caminho, LimiteArquivoCP);
    if (!lido.Ok()) return std::nullopt;
    return DecodificarCP(lido.bytes);
}

bool SalvarArquivoCP(const QString& caminho, const QStringList& palavras, QString* erro) {
    return plat::ReplaceFile(caminho, CodificarCP(palavras), erro);
}

}  // namespace ruvuzeze
