// The custom-game text file ".pcp" and the cleaning of the words it carries.
#include "crossword/ArquivoPCP.h"

#include <QFile>

#include "crossword/ArquivoRuvuzeze.h"
#include "platform/ArquivoPequeno.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/Runtime.h"

namespace zadorira {

namespace {

const QString kAssinatura = QStringLiteral("Orlim Quarvenich - Zedizovo-Deruvuru ");
const QString kVersaoAtual = QStringLiteral("8.0");

}  // namespace

QString CabecalhoPCP() { return kAssinatura + kVersaoAtual; }

bool CabecalhoPCPAceito(const QString& linha) {
    for (const char* versao : {"8.0", "7.0", "6.0", "5.0", "4.0"})
        if (linha == kAssinatura + QLatin1String(versao)) return true;
    return false;
}

QByteArray EscreverPCP(const TabelaEditor& tabela) {
    QByteArray bytes = plat::ToCp1252(CabecalhoPCP()) + "\r\n";
    for (const LinhaPersonalizada& linha : tabela)
        for (const QString& campo : linha) bytes += plat::ToCp1252(campo) + "\r\n";
    return bytes;
}

LeituraPCP LerPCP(QByteArrayView bytes) {
    LeituraPCP leitura;
    qsizetype pos = 0;
    // The next line without its end; false at the end of the file.
    auto proximaLinha = [&](QString& linha) {
        if (pos >= bytes.size()) return false;
        qsizetype fim = pos;
        while (fim < bytes.size() && bytes[fim] != '\r' && bytes[fim] != '\n') ++fim;
        linha = plat::FromCp1252(bytes.sliced(pos, fim - pos));
        pos = fim;
        if (pos < bytes.size() && bytes[pos] == '\r') ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
        return true;
    };

    QString linha;
    if (!proximaLinha(linha) || !CabecalhoPCPAceito(linha)) {
        leitura.erro = ErroPCP::CabecalhoInvalido;
        return leitura;
    }
    for (LinhaPersonalizada& linhaTabela : leitura.tabela) {
        for (QString& campo : linhaTabela) {
            if (!proximaLinha(campo)) {
                // A last line without its line end still counts; only a missing line is an error.
                leitura.erro = ErroPCP::Incompleto;
                return leitura;
            }
        }
    }
    return leitura;
}

LeituraPCP LerArquivoPCP(const QString& caminho) {
    // 105 short lines: a file of a mebibyte is already none of ours.
    constexpr qint64 kLimitePCP = 1024 * 1024;
    const plat::ArquivoLido lido = plat::LerArquivoPequeno(caminho, kLimitePCP);
    if (!lido.Ok()) return LeituraPCP{ErroPCP::Ilegivel, {}};
    return LerPCP(lido.bytes);
}

bool SalvarArquivoPCP(const QString& caminho, const TabelaEditor& tabela, QString* erro) {
    return plat::ReplaceFile(caminho, EscreverPCP(tabela), erro);
}

QString LimparPalavra(const QString& texto) { return FiltrarPalavra(plat::Trim(texto)); }

std::optional<QChar> TeclaPalavra(QChar tecla) {
    if (tecla == u'\b' || tecla == u'\t' || tecla == u'\r') return tecla;
    const QChar maiuscula = plat::UCase(QString(tecla)).at(0);
    if (LetraDoAlfabeto(maiuscula)) return maiuscula;
    return std::nullopt;
}

QString TerminacaoArquivo(const QString& caminho) { return plat::LCase(plat::Right(caminho, 4)); }

}  // namespace zadorira
