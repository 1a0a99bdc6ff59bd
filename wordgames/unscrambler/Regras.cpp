// The unscrambler's rules: word pick, hint pick, shuffle and scoring, free of windows.
#include "wordgames/unscrambler/Regras.h"

#include <algorithm>
#include <cmath>

#include "platform/ArquivoPequeno.h"
#include "platform/Cp1252.h"
#include "platform/Records.h"

namespace shuffrel {

namespace {

const QChar Retorno = QChar(13);

// Trim as the runtime does it: blanks only, not tabs or other spacing.
QString Aparar(const QString& texto) {
    qsizetype inicio = 0, fim = texto.size();
    while (inicio < fim && texto[inicio] == QLatin1Char(' ')) ++inicio;
    while (fim > inicio && texto[fim - 1] == QLatin1Char(' ')) --fim;
    return texto.mid(inicio, fim - inicio);
}

QString Campo(const QByteArray& bytes, qsizetype registro, int campo) {
    return Aparar(plat::FromCp1252(
        QByteArrayView(bytes).sliced(registro * TamanhoRegistro + campo * TamanhoCampo, TamanhoCampo)));
}

}  // namespace

QString NomeArquivoPalavras() { return QStringLiteral("Shuffrel.Dat"); }
QString TituloPrograma() { return QStringLiteral("Word Shuffrel 4.0"); }

int Arredondar(double valor) { return static_cast<int>(std::nearbyint(valor)); }

Sorteio SortearDeBytes(const QByteArray& bytes, plat::Random& random) {
    Sorteio s;
    const qsizetype n = bytes.size() / TamanhoRegistro;
    if (n < 1) {
        s.falha = Sorteio::Falha::Danificado;
        return s;
    }
    for (int tentativa = 0; tentativa < TentativasSorteio; ++tentativa) {
        const qsizetype k = Arredondar(double(random.Rnd()) * MaiorSorteio) % n;
        const QString palavra = Campo(bytes, k, 0);
        if (palavra.size() < MenorPalavra || palavra.size() > MaiorPalavra) continue;
        s.palavra = palavra;
        for (int d = 0; d < 3; ++d) s.dicas[static_cast<size_t>(d)] = Campo(bytes, k, d + 1);
        return s;
    }
    s.falha = Sorteio::Falha::Danificado;
    return s;
}

Sorteio SortearPalavra(const QString& caminho, plat::Random& random) {
    const plat::ArquivoLido lido = plat::LerArquivoPequeno(caminho, plat::RecordFile::kMaxBytes);
    if (!lido.Ok()) {
        Sorteio s;
        s.falha = lido.falha == plat::ArquivoLido::Falha::NaoExiste ? Sorteio::Falha::NaoEncontrado
                                                                     : Sorteio::Falha::Danificado;
        return s;
    }
    return SortearDeBytes(lido.bytes, random);
}

Mensagem MensagemFalha(Sorteio::Falha falha, const QString& caminho) {
    if (falha == Sorteio::Falha::NaoEncontrado)
        return {caminho, plat::vbCritical, QStringLiteral("Arquivo não encontrado")};
    return {caminho + Retorno + Retorno + QStringLiteral("Arquivo danificado!") + Retorno + Retorno +
                QStringLiteral("Reinstale o aplicativo."),
            plat::vbExclamation, QStringLiteral("É impossível continuar")};
}

int SortearDica(plat::Random& random) { return Arredondar(double(random.Rnd()) * 100) % 3; }

QString MixarPalavra(const QString& palavra, plat::Random& random) {
    const qsizetype n = palavra.size();
    if (n == 0) return palavra;
    QString resultado;
    for (int tentativa = 1;; ++tentativa) {
        resultado = QString(n, QLatin1Char('-'));
        // A slot is free while it holds "-"; a word's own hyphen would never be placed, so mark slots apart.
        std::vector<bool> livre(static_cast<size_t>(n), true);
        for (QChar letra : palavra) {
            qsizetype j;
            do j = Arredondar(double(random.Rnd()) * 100) % n;
            while (!livre[static_cast<size_t>(j)]);
            livre[static_cast<size_t>(j)] = false;
            resultado[j] = letra;
        }
        if (tentativa == TentativasMistura || resultado != palavra) return resultado;
    }
}

Lance Apurar(std::array<std::int16_t, ctl::NumAssentos>& vidas, const std::array<bool, ctl::NumAssentos>& emJogo,
             const std::array<QString, ctl::NumAssentos>& nomes, int assento, const QString& resposta,
             const QString& palavra) {
    Lance lance;
    const QString nome = nomes[static_cast<size_t>(assento)];
    const QString revelada = Retorno + QString(Retorno) + QStringLiteral("A palavra era, ") + palavra + '.';
    if (resposta.toUpper() != palavra.toUpper()) {
        lance.mensagem = {QStringLiteral("Você errou, ") + nome + '!' + revelada, plat::vbInformation,
                          TituloPrograma()};
        lance.perdem.push_back(assento);
    } else {
        lance.mensagem = {QStringLiteral("Você acertou, ") + nome + '!' + revelada, plat::vbInformation,
                          QStringLiteral("Parabéns...")};
        for (int p = 0; p < ctl::NumAssentos; ++p)
            if (p != assento && emJogo[static_cast<size_t>(p)]) lance.perdem.push_back(p);
    }
    for (int p : lance.perdem)
        if (--vidas[static_cast<size_t>(p)] == Fora) lance.voam.push_back(p);
    for (int p = 0; p < ctl::NumAssentos; ++p) {
        const bool voou = std::find(lance.voam.begin(), lance.voam.end(), p) != lance.voam.end();
        if (emJogo[static_cast<size_t>(p)] && !voou) {
            ++lance.restantes;
            lance.vencedor = p;
        }
    }
    if (lance.restantes != 1) lance.vencedor = -1;
    return lance;
}

QString ListaAssentos(const std::vector<int>& assentos) {
    QStringList partes;
    for (int p : assentos) partes << QString::number(p);
    return partes.join(';');
}

std::vector<int> LerListaAssentos(const QString& lista) {
    std::vector<int> assentos;
    for (const QString& parte : lista.split(';', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int p = parte.toInt(&ok);
        if (ok && p >= 0 && p < ctl::NumAssentos) assentos.push_back(p);
    }
    return assentos;
}

}  // namespace shuffrel
