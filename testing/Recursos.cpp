// Checks that every program's resource test makes of its compiled-in pictures, icons and sounds.
#include "testing/Recursos.h"

#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/RealServices.h"

namespace plat::testing {

QSize MaiorImagem(const QString& recurso) {
    QImageReader leitor(recurso);
    QSize maior;
    for (int i = 0; i < std::max(1, leitor.imageCount()); ++i) {
        leitor.jumpToImage(i);
        const QImage img = leitor.read();
        EXPECT_FALSE(img.isNull()) << recurso.toStdString() << ": " << leitor.errorString().toStdString();
        if (img.width() > maior.width()) maior = img.size();
    }
    return maior;
}

QStringList NaoListados(const std::set<QString>& listados, std::initializer_list<const char*> pastas) {
    QStringList faltam;
    for (const char* pasta : pastas) {
        QDirIterator it(QString::fromLatin1(pasta), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (!listados.count(f)) faltam << f;
        }
    }
    return faltam;
}

QByteArray VerificarSom(const QString& recurso, double minimo, double maximo) {
    SCOPED_TRACE(recurso.toStdString());
    QFile f(recurso);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const auto wav = plat::ParseWave(f.readAll());
    EXPECT_TRUE(wav.has_value());
    if (!wav) return {};
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->bitsPerSample, 16);
    EXPECT_TRUE(wav->sampleRate == 22050 || wav->sampleRate == 44100);
    std::vector<int> amostras;
    for (qsizetype k = 0; k + 1 < wav->samples.size(); k += 2)
        amostras.push_back(qFromLittleEndian<qint16>(wav->samples.constData() + k));
    EXPECT_FALSE(amostras.empty());
    if (amostras.empty()) return {};
    const double segundos = double(amostras.size()) / wav->sampleRate;
    EXPECT_GE(segundos, minimo);
    EXPECT_LE(segundos, maximo);
    int pico = 0;
    for (int a : amostras) pico = std::max(pico, std::abs(a));
    EXPECT_GT(pico, 3000) << "too quiet to hear";
    EXPECT_LT(pico, 32000) << "clipped";
    EXPECT_LT(std::abs(amostras.front()), 200) << "starts with a click";
    EXPECT_LT(std::abs(amostras.back()), 200) << "ends with a click";
    return wav->samples;
}

}  // namespace plat::testing
