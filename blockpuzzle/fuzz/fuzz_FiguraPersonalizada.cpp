// Arbitrary bytes as a custom symbol's picture file (.bmp, .ico, .wmf): what loads is drawn into the symbol sheet
// the way the game draws it, through the 42 x 42 box and the transparent colour.
#include <QApplication>
#include <QImage>

#include <cstdint>
#include <cstdlib>

#include "blockpuzzle/Desenho.h"
#include "platform/Colors.h"
#include "platform/Metafile.h"
#include "platform/PictureBox.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The boxes are widgets and metafile text is measured with Qt's fonts; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Magenta, the transparent colour players pick most; a metafile is drawn over it.
    constexpr std::int32_t kMascara = 0xFF00FF;
    const plat::Picture figura = plat::LoadPictureData(bytes, static_cast<plat::OleColor>(kMascara));
    if (figura.IsNull()) return 0;
    if (figura.Width() < 1 || figura.Height() < 1) std::abort();
    static plat::PictureBox* folha = nullptr;
    static plat::PictureBox* caixa = nullptr;
    static QImage trabalho;
    if (!folha) {
        folha = new plat::PictureBox;
        folha->SetScaleMode(plat::PictureBox::vbPixels);
        folha->setGeometry(0, 0, 192, 192);
        caixa = new plat::PictureBox;
        caixa->SetBorderStyle(plat::PictureBox::vbBSNone);
        caixa->SetScaleMode(plat::PictureBox::vbPixels);
        caixa->setGeometry(0, 0, 42, 42);
    }
    caixa->SetPicture(figura);
    caixa->SetBackColor(static_cast<plat::OleColor>(kMascara));
    tessalyne::CombinarFigura(*folha, *caixa, kMascara, static_cast<int>(size % 4), trabalho);
    if (trabalho.size() != QSize(84, 42)) std::abort();
    return 0;
}
