// The word file's shared rules: reorganisation and emptying, each rewrite in one atomic step.
#include "crossword/ArquivoRuvuzeze.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <vector>

#include "crossword/Gerador.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/Records.h"
#include "platform/ArquivosDoJogador.h"
#include "platform/Runtime.h"
#include "platform/Services.h"

namespace zadorira {

QString CaminhoArquivoRuvuzeze() { return plat::ArquivoDoPrograma(QStringLiteral("Zadorira.dat")); }

QString CaminhoGravavelRuvuzeze() { return plat::ArquivoDoJogador(QStringLiteral("Zadorira.dat")); }

double QuocienteRegistros(std::int64_t bytes) { return static_cast<double>(bytes) / TamanhoRegistro; }

QByteArray ConteudoReorganizado(const QByteArray& conteudo) {
    struct Item {
        QByteArray bytes;
        QCollatorSortKey chave;
    };
    const QCollator& colacao = ColacaoPortuguesa();
    std::vector<Item> itens;
    const int m = ContarRegistros(conteudo.size());
    itens.reserve(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) {
        QByteArray registro = conteudo.mid(qsizetype(i) * TamanhoRegistro, TamanhoRegistro);
        // A trailing partial record reads as padded with blanks, as the record reader gives it.
        if (registro.size() < TamanhoRegistro) registro += QByteArray(TamanhoRegistro - registro.size(), ' ');
        if (registro.front() == ' ') continue;
        const QString texto = plat::FromCp1252(registro);
        itens.push_back({registro, colacao.sortKey(texto)});
    }
    std::stable_sort(itens.begin(), itens.end(), [](const Item& a, const Item& b) { return a.chave.compare(b.chave) < 0; });
    QByteArray resultado;
    resultado.reserve(qsizetype(itens.size()) * TamanhoRegistro);
    for (const Item& item : itens) resultado += item.bytes;
    return resultado;
}

std::unique_ptr<plat::FileLock> TravarRuvuzeze(const QString& caminho) {
    return std::make_unique<plat::FileLock>(QFileInfo(caminho).absolutePath());
}

void ReorganizarRuvuzeze(const QString& caminho) {
    const auto trava = TravarRuvuzeze(caminho);
    if (!trava->Error().isEmpty()) throw plat::RuntimeError(plat::errPathFileAccess, trava->Error());
    const plat::RecordFile arquivo = plat::RecordFile::Open(caminho, TamanhoRegistro, true);
    QString erro;
    if (!plat::ReplaceFile(caminho, ConteudoReorganizado(arquivo.Bytes()), &erro))
        throw plat::RuntimeError(plat::errPathFileAccess, erro);
}

void ApagarRuvuzeze(const QString& caminho) {
    if (!QFileInfo(caminho).isFile()) throw plat::RuntimeError(plat::errFileNotFound);
    QString erro;
    if (!plat::ReplaceFile(caminho, QByteArray(), &erro)) throw plat::RuntimeError(plat::errPathFileAccess, erro);
}

bool ConteudoRuvuzezeValido(const QByteArray& conteudo) {
    constexpr int registro = plat::PalavraComDicas::TamanhoRegistro;
    constexpr int campo = plat::PalavraComDicas::TamanhoCampo;
    if (conteudo.size() % registro != 0 || conteudo.size() / registro > MaximoRegistros) return false;
    const auto controle = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
    for (qsizetype inicio = 0; inicio < conteudo.size(); inicio += registro) {
        const QByteArrayView r(conteudo.constData() + inicio, registro);
        if (std::any_of(r.begin() + campo, r.end(), controle)) return false;
        if (r[0] == ' ') continue;  // a deleted record; the next reorganisation drops it
        const QString palavra = plat::FromCp1252(QByteArray(r.first(campo).data(), campo));
        const qsizetype tamanho = palavra.trimmed().size();
        if (tamanho < 1 || tamanho > LimitePalavra) return false;
        for (qsizetype k = 0; k < campo; ++k) {
            const QChar c = palavra[k];
            if (k < tamanho ? !LetraDoAlfabeto(c) : c != u' ') return false;
        }
    }
    return true;
}

}  // namespace zadorira
