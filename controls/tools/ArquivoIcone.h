// Icon files for the resource generators: several sizes of one picture as 32-bit entries with their masks.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <vector>

namespace ctl::ferramentas {

namespace detalhe {
inline void Palavra(QByteArray& b, quint16 v) {
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
inline void Dupla(QByteArray& b, quint32 v) {
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}
}  // namespace detalhe

// One .ico file holding every picture (each at most 256 pixels a side), in the order given; a pixel with alpha
// below 128 is transparent in the mask.
inline QByteArray ArquivoIcone(const std::vector<QImage>& imagens) {
    using detalhe::Dupla;
    using detalhe::Palavra;
    std::vector<QByteArray> corpos;
    for (const QImage& original : imagens) {
        const QImage img = original.convertToFormat(QImage::Format_ARGB32);
        const int w = img.width(), h = img.height();
        QByteArray corpo;
        Dupla(corpo, 40);
        Dupla(corpo, quint32(w));
        Dupla(corpo, quint32(2 * h));  // the colours and the mask
        Palavra(corpo, 1);
        Palavra(corpo, 32);
        for (int i = 0; i < 6; ++i) Dupla(corpo, 0);
        for (int y = h - 1; y >= 0; --y)
            for (int x = 0; x < w; ++x) Dupla(corpo, img.pixel(x, y));
        const int linhaMascara = ((w + 31) / 32) * 4;
        for (int y = h - 1; y >= 0; --y) {
            QByteArray linha(linhaMascara, '\0');
            for (int x = 0; x < w; ++x)
                if (qAlpha(img.pixel(x, y)) < 128) linha[x / 8] = char(linha[x / 8] | (0x80 >> (x % 8)));
            corpo.append(linha);
        }
        corpos.push_back(corpo);
    }
    QByteArray saida;
    Palavra(saida, 0);
    Palavra(saida, 1);
    Palavra(saida, quint16(imagens.size()));
    quint32 posicao = 6 + 16 * quint32(imagens.size());
    for (std::size_t i = 0; i < imagens.size(); ++i) {
        const int w = imagens[i].width(), h = imagens[i].height();
        saida.append(char(w >= 256 ? 0 : w));
        saida.append(char(h >= 256 ? 0 : h));
        saida.append('\0');
        saida.append('\0');
        Palavra(saida, 1);
        Palavra(saida, 32);
        Dupla(saida, quint32(corpos[i].size()));
        Dupla(saida, posicao);
        posicao += quint32(corpos[i].size());
    }
    for (const QByteArray& corpo : corpos) saida.append(corpo);
    return saida;
}

}  // namespace ctl::ferramentas
