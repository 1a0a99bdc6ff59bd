// The crossword's sound, cell-name and picture routines.
#include "controls/Recurso.h"
#include "crossword/Som.h"

#include <QPixmap>

#include <algorithm>
#include <cmath>

#include "crossword/ZadoriraModulo.h"
#include "crossword/assets/Recursos.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "platform/Services.h"

namespace zadorira {

Som::Som() : som_({.cortar = false, .falha = ctl::FalhaSom::Avisar}) {}

void Som::operator()(ZadoriraModulo& modulo, const QString& nome, const QString& tipo,
                     const std::function<void()>& aoFalhar) {
    som_.Ligar(modulo.ComSom);
    som_.AoFalhar([&](int resposta) {
        modulo.Retorno = resposta;
        modulo.ComSom = false;
        if (aoFalhar) aoFalhar();
    });
    som_.Tocar(nome, tipo);
}

double NumeroDeCores(int bitsPorPixel, int planos) { return std::pow(2.0, bitsPorPixel) * planos; }

QString NomeCelula(std::int32_t linha, std::int32_t coluna) {
    QString nome;
    if (coluna > 0) {
        if (coluna <= 26) {
            nome += QChar(64 + coluna);
        } else {
            nome += QChar((coluna - 1) / 26 + 64);
            nome += QChar((coluna - 1) % 26 + 65);
        }
    }
    if (linha > 0) nome += QString::number(linha);
    return nome;
}

QString NomeIntervalo(std::int32_t linha1, std::int32_t coluna1, std::int32_t linha2, std::int32_t coluna2) {
    QString nome = (linha1 > 0 || coluna1 > 0) ? NomeCelula(linha1, coluna1) : QString();
    if (!nome.isEmpty() && (linha2 > 0 || coluna2 > 0) && (linha1 != linha2 || coluna1 != coluna2))
        nome += ':' + NomeCelula(linha2, coluna2);
    return nome;
}

namespace {

int Limitar(int v) { return std::clamp(v, 0, 255); }

QImage& ComoRgb32(QImage& imagem) {
    if (imagem.format() != QImage::Format_RGB32 && imagem.format() != QImage::Format_ARGB32)
        imagem = imagem.convertToFormat(QImage::Format_RGB32);
    return imagem;
}

}  // namespace

void AjustarCores(QImage& imagem, std::int32_t vermelho, std::int32_t verde, std::int32_t azul) {
    if (imagem.isNull()) return;
    ComoRgb32(imagem);
    for (int y = 0; y < imagem.height(); ++y) {
        auto* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
        for (int x = 0; x < imagem.width(); ++x) {
            const QRgb c = linha[x];
            linha[x] = qRgba(Limitar(qRed(c) + vermelho), Limitar(qGreen(c) + verde), Limitar(qBlue(c) + azul), qAlpha(c));
        }
    }
}

void AjustarContraste(QImage& imagem, std::int32_t contraste) {
    if (imagem.isNull() || imagem.width() == 0 || imagem.height() == 0) return;
    ComoRgb32(imagem);
    contraste = std::clamp(contraste, -100, 250);
    // A 64-bit sum and area: large pictures neither overflow nor divide by a wrapped area.
    std::int64_t soma = 0;
    const std::int64_t area = std::int64_t(imagem.width()) * imagem.height();
    for (int y = 0; y < imagem.height(); ++y) {
        const auto* linha = reinterpret_cast<const QRgb*>(imagem.constScanLine(y));
        for (int x = 0; x < imagem.width(); ++x) soma += (qRed(linha[x]) + qGreen(linha[x]) + qBlue(linha[x])) / 3;
    }
    const int media = static_cast<int>(soma / area);
    const float fator = static_cast<float>(contraste + 100) / 100.0f;
    int tabela[256];
    for (int v = 0; v < 256; ++v)
        tabela[v] = static_cast<int>(plat::RoundHalfEven(double(fator * static_cast<float>(v - media)) + media));

    for (int y = 0; y < imagem.height(); ++y) {
        auto* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
        for (int x = 0; x < imagem.width(); ++x) {
            const QRgb c = linha[x];
            int b = tabela[qBlue(c)], g = tabela[qGreen(c)], r = tabela[qRed(c)];
            auto fora = [](int v) { return v < 0 || v > 255; };
            while (fora(b) || fora(g) || fora(r)) {
                if (b <= 0 && g <= 0 && r <= 0) b = g = r = 0;
                if (b >= 255 && g >= 255 && r >= 255) b = g = r = 255;
                if (b < 0) { const int h = b / 2; g += h; r += h; b = 0; }
                if (b > 255) { const int h = (b - 255) / 2; b = 255; g += h; r += h; }
                if (g < 0) { const int h = g / 2; b += h; r += h; g = 0; }
                if (g > 255) { const int h = (g - 255) / 2; g = 255; b += h; r += h; }
                if (r < 0) { const int h = r / 2; g += h; b += h; r = 0; }
                if (r > 255) { const int h = (r - 255) / 2; r = 255; g += h; b += h; }
            }
            linha[x] = qRgba(r, g, b, qAlpha(c));
        }
    }
}

QCursor CursorMao() {
    static const QCursor cursor = [] {
        const QPixmap mao = ctl::PixmapDeRecurso(recursos::CursorMao);
        return mao.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(mao, recursos::CursorMaoX, recursos::CursorMaoY);
    }();
    return cursor;
}

}  // namespace zadorira
