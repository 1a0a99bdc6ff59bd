// The window tests' fixture: fakes, a program folder with a word file, stored names and the window set up.
#pragma once

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

#include "controls/DigitarPalavra.h"
#include "controls/Final.h"
#include "platform/PictureBox.h"
#include "testing/Fakes.h"
#include "wordgames/hangman/Rodir.h"

namespace rodir::teste {

inline QRgb Px(const QImage& img, int x, int y) { return img.pixel(x, y) | 0xFF000000u; }
inline QRgb Cor(plat::OleColor c) { return plat::ToQRgb(c) | 0xFF000000u; }

// The area of img at (x, y) equals part of fonte, pixel for pixel.
inline ::testing::AssertionResult Igual(const QImage& img, int x, int y, const QImage& fonte, int sx, int sy, int w,
                                        int h) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (Px(img, x + i, y + j) != Px(fonte, sx + i, sy + j))
                return ::testing::AssertionFailure() << "differs at " << x + i << "," << y + j;
    return ::testing::AssertionSuccess();
}

class JanelaRodir : public ::testing::Test {
protected:
    void Palavras(const QStringList& palavras) {
        plat::RecordFile arquivo;
        for (int i = 0; i < palavras.size(); ++i)
            arquivo.PutPalavra(i + 1, {palavras[i], "Primeira dica", "Segunda dica", "Terceira dica"});
        arquivo.Save(fakes.shell.programFolder + "/Rodir.Dat");
    }
    void Nomes(const std::vector<QString>& nomes) {
        for (size_t i = 0; i < nomes.size(); ++i)
            fakes.settings.SaveSetting("Zambrix Zoz", "Duza zi Deder 5.0", QString("Nome %1").arg(i), nomes[i]);
    }
    // Words, then names, then the fractions the set-up draws.
    void Abrir(const QStringList& palavras, const std::vector<QString>& nomes, std::vector<float> fracoes = {}) {
        Palavras(palavras);
        Nomes(nomes);
        fakes.random.Script(std::move(fracoes));
        escritasAntes = fakes.settings.writes;
        janela = std::make_unique<Rodir>(modulo);
        janela->Form_Load();
    }
    void TearDown() override {
        if (janela) janela->close();
    }
    void Tecla(char c) { janela->Form_KeyPress(c); }
    // The word-entry dialog answers with this text ("" gives up).
    void Digitar(const QString& resposta) {
        fakes.dialogs.ExpectModal([this, resposta](QWidget* w) {
            auto* d = qobject_cast<ctl::DigitarPalavra*>(w);
            EXPECT_NE(d, nullptr);
            if (!d) return 0;
            if (resposta.isEmpty()) {
                d->Command1_Click();
            } else {
                modulo.Retorno = resposta;
                d->done(QDialog::Accepted);
            }
            return 1;
        });
    }
    const QImage& Painel(int i) { return janela->Picture6[static_cast<size_t>(i)]->Image(); }
    QImage Folha() { return janela->Picture2.Image(); }

    plat::testing::FakeServices fakes;
    ModuloRodir modulo;
    std::unique_ptr<Rodir> janela;
    int escritasAntes = 0;
};

}  // namespace rodir::teste
