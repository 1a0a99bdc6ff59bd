// Pictures: the formats the runtime loaded, sizes, icon and cursor hot spots, mask colours and failures.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Picture.h"
#include "platform/Services.h"

using namespace plat;

namespace {

void PutU16(QByteArray& b, int v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}
void PutU32(QByteArray& b, quint32 v) {
    PutU16(b, static_cast<int>(v & 0xFFFF));
    PutU16(b, static_cast<int>(v >> 16));
}

// A 4 × 2 eight-bit run-length bitmap: bottom row red, top row two blue then two red.
QByteArray Rle8Bitmap() {
    QByteArray pixels;
    pixels.append("\x04\x01", 2);          // bottom row: four of colour 1
    pixels.append("\x00\x00", 2);          // end of line
    pixels.append("\x02\x00\x02\x01", 4);  // top row: two of colour 0, two of colour 1
    pixels.append("\x00\x01", 2);          // end of bitmap
    QByteArray info;
    PutU32(info, 40);
    PutU32(info, 4);
    PutU32(info, 2);
    PutU16(info, 1);
    PutU16(info, 8);
    PutU32(info, 1);  // run-length, 8 bits
    PutU32(info, static_cast<quint32>(pixels.size()));
    PutU32(info, 2835);
    PutU32(info, 2835);
    PutU32(info, 2);
    PutU32(info, 0);
    info.append("\xFF\x00\x00\x00", 4);  // colour 0: blue (stored blue, green, red, 0)
    info.append("\x00\x00\xFF\x00", 4);  // colour 1: red
    QByteArray file("BM");
    PutU32(file, static_cast<quint32>(14 + info.size() + pixels.size()));
    PutU32(file, 0);
    PutU32(file, static_cast<quint32>(14 + info.size()));
    return file + info + pixels;
}

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A 1 × 1 GIF whose only pixel is its transparent colour.
const QByteArray kTransparentGif = QByteArray::fromHex(
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& data) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(data);
    return path;
}

}  // namespace

TEST(Picture, LoadsEachFormat) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    const Picture rle = Picture::Load(Write(dir, "rle.bmp", Rle8Bitmap()));
    EXPECT_EQ(rle.Type(), PictureType::Bitmap);
    ASSERT_EQ(rle.Image().size(), QSize(4, 2));
    EXPECT_EQ(rle.Image().pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(rle.Image().pixel(3, 0), qRgb(255, 0, 0));
    EXPECT_EQ(rle.Image().pixel(0, 1), qRgb(255, 0, 0));

    QImage art(19, 19, QImage::Format_RGB32);
    art.fill(qRgb(223, 223, 236));
    const Picture bmp = Picture::Load(Write(dir, "tile.bmp", Encoded(art, "BMP")));
    EXPECT_EQ(bmp.Image().format(), QImage::Format_RGB32);
    EXPECT_EQ(bmp.Image().pixel(5, 5), qRgb(223, 223, 236));
    EXPECT_EQ(bmp.WidthHimetric(), 503);  // 19 × 2540 / 96, rounded

    const Picture jpeg = Picture::Load(Write(dir, "photo.jpg", Encoded(art, "JPEG")));
    EXPECT_EQ(jpeg.Type(), PictureType::Bitmap);
    EXPECT_EQ(jpeg.Width(), 19);

    const Picture gif = Picture::Load(Write(dir, "dot.gif", kTransparentGif));
    EXPECT_EQ(gif.Type(), PictureType::Bitmap);
    ASSERT_EQ(gif.Width(), 1);
    EXPECT_EQ(qAlpha(gif.Image().pixel(0, 0)), 0);

    // The name's extension does not matter, the content does.
    EXPECT_EQ(Picture::Load(Write(dir, "misnamed.gif", Rle8Bitmap())).Type(), PictureType::Bitmap);
}

TEST(Picture, IconsAndCursorsWithHotSpots) {
    QImage big(32, 32, QImage::Format_ARGB32);
    big.fill(Qt::transparent);
    big.setPixel(3, 4, qRgba(0, 128, 0, 255));
    QByteArray ico = Encoded(big, "ICO");
    ASSERT_FALSE(ico.isEmpty());

    const Picture icon = Picture::FromData(ico);
    EXPECT_EQ(icon.Type(), PictureType::Icon);
    EXPECT_EQ(icon.Image().size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(icon.Image().pixel(0, 0)), 0);
    EXPECT_EQ(icon.Image().pixel(3, 4), qRgba(0, 128, 0, 255));
    EXPECT_EQ(icon.HotSpot(), QPoint(0, 0));
    EXPECT_EQ(icon.Flattened(RGB(255, 0, 255)).pixel(0, 0), qRgb(255, 0, 255));

    // The same images as a cursor: type 2, hot spot in the directory entry.
    QByteArray cur = ico;
    cur[2] = 2;
    cur[6 + 4] = 3;
    cur[6 + 6] = 4;
    const Picture cursor = Picture::FromData(cur);
    EXPECT_EQ(cursor.Type(), PictureType::Icon);
    EXPECT_EQ(cursor.HotSpot(), QPoint(3, 4));
    EXPECT_EQ(cursor.ToCursor().hotSpot(), QPoint(3, 4));
}

TEST(Picture, IconSizeChoice) {
    // One file with a 16 x 16 and a 32 x 32 image: the directory entries first, then both images.
    auto single = [](int side, QRgb colour) {
        QImage img(side, side, QImage::Format_ARGB32);
        img.fill(colour);
        return Encoded(img, "ICO");
    };
    const QByteArray small = single(16, qRgba(255, 0, 0, 255));
    const QByteArray large = single(32, qRgba(0, 0, 255, 255));
    QByteArray ico("\0\0\1\0", 4);
    PutU16(ico, 2);
    QByteArray entrySmall = small.mid(6, 12);
    QByteArray entryLarge = large.mid(6, 12);
    ico += entrySmall;
    PutU32(ico, 6 + 32);
    ico += entryLarge;
    PutU32(ico, static_cast<quint32>(6 + 32 + small.size() - 22));
    ico += small.mid(22) + large.mid(22);
    EXPECT_EQ(Picture::FromData(ico).Image().size(), QSize(32, 32));
    EXPECT_EQ(Picture::FromData(ico, 16).Image().size(), QSize(16, 16));
    EXPECT_EQ(Picture::FromData(ico, 16).Image().pixel(5, 5), qRgba(255, 0, 0, 255));
    EXPECT_EQ(Picture::FromData(ico, 32).Image().pixel(5, 5), qRgba(0, 0, 255, 255));
}

TEST(Picture, FailuresCarryTheRuntimesNumbers) {
    QTemporaryDir dir;
    struct Case {
        QString path;
        long number;
    };
    const Case cases[] = {
        {dir.filePath("missing.bmp"), 53},
        {dir.path(), 53},  // a folder is not a picture file
        {Write(dir, "text.bmp", "not a picture"), 481},
        {Write(dir, "cut.bmp", Rle8Bitmap().left(10)), 481},
        {Write(dir, "empty.ico", QByteArray("\0\0\1\0\0\0", 6)), 481},
    };
    for (const Case& c : cases) {
        try {
            Picture::Load(c.path);
            ADD_FAILURE() << c.path.toStdString();
        } catch (const Error& e) {
            EXPECT_EQ(e.Number(), c.number) << c.path.toStdString();
        }
    }
    EXPECT_TRUE(Picture::Load(QString()).IsNull());  // LoadPicture("") clears a picture
}

TEST(Picture, MaskColourBecomesTransparent) {
    QImage img(3, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(255, 0, 255));
    img.setPixel(1, 0, qRgb(1, 2, 3));
    img.setPixel(2, 0, qRgb(255, 0, 254));
    const QImage masked = WithMaskColor(img, RGB(255, 0, 255));
    EXPECT_EQ(qAlpha(masked.pixel(0, 0)), 0);
    EXPECT_EQ(masked.pixel(1, 0), qRgba(1, 2, 3, 255));
    EXPECT_EQ(qAlpha(masked.pixel(2, 0)), 255);
}

TEST(Picture, ResourcesByTypeAndName) {
    EXPECT_EQ(ResourcePath("outros", "ok1"), ":/OUTROS/OK1");
    try {
        LoadResData("NAOEXISTE", "OUTROS");
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), 326);
    }
    EXPECT_THROW(LoadResPicture("NAOEXISTE", ResPictureKind::Cursor), Error);
}

TEST(Picture, DamagedFilesNeverCrashTheReader) {
    // Mutations of the sample files: every result is either a picture or nothing.
    QImage art(8, 8, QImage::Format_ARGB32);
    art.fill(qRgba(10, 20, 30, 255));
    const QByteArray samples[] = {Rle8Bitmap(), kTransparentGif, Encoded(art, "ICO"), Encoded(art, "JPEG")};
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (const QByteArray& sample : samples)
        for (int round = 0; round < 200; ++round) {
            QByteArray d = sample;
            for (int k = 0; k < 4; ++k) d[static_cast<int>(next() % static_cast<std::uint32_t>(d.size()))] = static_cast<char>(next() >> 24);
            if (round % 7 == 0) d.truncate(static_cast<int>(next() % static_cast<std::uint32_t>(d.size())));
            const Picture p = Picture::FromData(d);
            EXPECT_EQ(p.IsNull(), p.Image().isNull());
        }
}

// The PNG writer's bytes read back to the same pixels through Qt's own reader, with transparency and without.
TEST(Picture, PngWrittenHereReadsBackTheSame) {
    QImage transparente(5, 3, QImage::Format_ARGB32);
    transparente.fill(Qt::transparent);
    transparente.setPixel(0, 0, qRgba(255, 0, 0, 255));
    transparente.setPixel(4, 2, qRgba(0, 0, 255, 128));
    QImage opaca(7, 2, QImage::Format_RGB32);
    opaca.fill(qRgb(10, 200, 30));
    opaca.setPixel(6, 1, qRgb(1, 2, 3));
    QImage umPonto(1, 1, QImage::Format_RGB32);
    umPonto.fill(qRgb(255, 255, 255));
    for (const QImage& imagem : {transparente, opaca, umPonto}) {
        SCOPED_TRACE(imagem.width());
        const QByteArray png = EncodePng(imagem);
        QImage lida;
        ASSERT_TRUE(lida.loadFromData(png, "PNG"));
        EXPECT_EQ(lida.hasAlphaChannel(), imagem.hasAlphaChannel());
        EXPECT_EQ(lida.convertToFormat(QImage::Format_ARGB32), imagem.convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(ReadImage(png, "png").convertToFormat(QImage::Format_ARGB32), imagem.convertToFormat(QImage::Format_ARGB32));
    }
    EXPECT_TRUE(EncodePng(QImage()).isEmpty());
}

// Every size an icon file holds, each read by the icon reader alone; a missing file gives none.
TEST(Picture, EveryImageOfAnIconFile) {
    QTemporaryDir dir;
    QImage a(16, 16, QImage::Format_ARGB32), b(32, 32, QImage::Format_ARGB32);
    a.fill(qRgba(255, 0, 0, 255));
    b.fill(qRgba(0, 255, 0, 255));
    const QByteArray umaSo = Encoded(a, "ICO");
    const QString caminho = Write(dir, "Um.ico", umaSo);
    ASSERT_EQ(ResourceImages(caminho).size(), 1u);
    EXPECT_EQ(ResourceImages(caminho)[0].size(), QSize(16, 16));
    EXPECT_EQ(ResourceImage(caminho).pixel(3, 3), qRgba(255, 0, 0, 255));
    // Two images: the directory lists both, each entry pointing at its own data.
    const QByteArray outra = Encoded(b, "ICO");
    QByteArray duas("\0\0\1\0\2\0", 6);
    const int inicio = 6 + 2 * 16;
    QByteArray entradaA = umaSo.mid(6, 16), entradaB = outra.mid(6, 16);
    const QByteArray dadosA = umaSo.mid(6 + 16), dadosB = outra.mid(6 + 16);
    const auto apontar = [](QByteArray& entrada, int onde) {
        for (int i = 0; i < 4; ++i) entrada[12 + i] = static_cast<char>((onde >> (8 * i)) & 0xFF);
    };
    apontar(entradaA, inicio);
    apontar(entradaB, inicio + static_cast<int>(dadosA.size()));
    duas += entradaA + entradaB + dadosA + dadosB;
    const std::vector<QImage> lidas = ResourceImages(Write(dir, "Duas.ico", duas));
    ASSERT_EQ(lidas.size(), 2u);
    EXPECT_EQ(lidas[0].size(), QSize(16, 16));
    EXPECT_EQ(lidas[1].size(), QSize(32, 32));
    EXPECT_TRUE(ResourceImages(dir.filePath("Sumiu.png")).empty());
    EXPECT_TRUE(ResourceImage(dir.filePath("Sumiu.png")).isNull());
}
