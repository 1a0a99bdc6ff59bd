// What the resource generators write: icon and cursor files, WAV sounds, and files in the assets folder.
#include "controls/tools/ArquivosRecurso.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QtEndian>

namespace ferramentas {

namespace {

void U16(QByteArray& b, int v) {
    char c[2];
    qToLittleEndian<quint16>(quint16(v), c);
    b.append(c, 2);
}

void U32(QByteArray& b, quint32 v) {
    char c[4];
    qToLittleEndian<quint32>(v, c);
    b.append(c, 4);
}

QByteArray Entrada(const QImage& imagem) {
    const QImage img = imagem.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height(), bytesMascara = ((w + 31) / 32) * 4;
    QByteArray d;
    U32(d, 40); U32(d, quint32(w)); U32(d, quint32(2 * h)); U16(d, 1); U16(d, 32); U32(d, 0);
    U32(d, quint32(w * h * 4 + bytesMascara * h)); U32(d, 0); U32(d, 0); U32(d, 0); U32(d, 0);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = img.pixel(x, y);
            const char bgra[4] = {char(qBlue(c)), char(qGreen(c)), char(qRed(c)), char(qAlpha(c))};
            d.append(bgra, 4);
        }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray linha(bytesMascara, '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(img.pixel(x, y)) == 0) linha[x / 8] = char(linha[x / 8] | (0x80 >> (x % 8)));
        d.append(linha);
    }
    return d;
}

}  // namespace

QByteArray ArquivoIcone(const std::vector<QImage>& imagens, bool cursor, QPoint ponto) {
    std::vector<QByteArray> corpos;
    for (const QImage& img : imagens) corpos.push_back(Entrada(img));
    QByteArray saida;
    U16(saida, 0); U16(saida, cursor ? 2 : 1); U16(saida, int(imagens.size()));
    quint32 deslocamento = 6 + 16 * quint32(imagens.size());
    for (std::size_t k = 0; k < imagens.size(); ++k) {
        // 256 pixels and more are written as 0.
        const int w = imagens[k].width(), h = imagens[k].height();
        saida.append(char(w >= 256 ? 0 : w));
        saida.append(char(h >= 256 ? 0 : h));
        saida.append('\0');
        saida.append('\0');
        U16(saida, cursor ? ponto.x() : 1);
        U16(saida, cursor ? ponto.y() : 32);
        U32(saida, quint32(corpos[k].size()));
        U32(saida, deslocamento);
        deslocamento += quint32(corpos[k].size());
    }
    for (const QByteArray& d : corpos) saida.append(d);
    return saida;
}

QByteArray ArquivoWav(const QByteArray& pcm, int taxa) {
    QByteArray wav;
    wav.append("RIFF"); U32(wav, quint32(36 + pcm.size())); wav.append("WAVE");
    wav.append("fmt "); U32(wav, 16); U16(wav, 1); U16(wav, 1); U32(wav, quint32(taxa)); U32(wav, quint32(taxa * 2));
    U16(wav, 2); U16(wav, 16);
    wav.append("data"); U32(wav, quint32(pcm.size())); wav.append(pcm);
    return wav;
}

bool GravarArquivo(const QString& pasta, const QString& nome, const QByteArray& bytes) {
    QFile f(pasta + "/" + nome);
    QDir().mkpath(QFileInfo(f.fileName()).path());
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size()) return true;
    QTextStream(stderr) << "não foi possível gravar " << f.fileName() << "\n";
    return false;
}

bool SalvarPng(const QString& pasta, const QString& nome, const QImage& imagem) {
    const QString caminho = pasta + "/" + nome;
    QDir().mkpath(QFileInfo(caminho).path());
    if (imagem.save(caminho, "PNG")) return true;
    QTextStream(stderr) << "não foi possível gravar " << caminho << "\n";
    return false;
}

}  // namespace ferramentas
