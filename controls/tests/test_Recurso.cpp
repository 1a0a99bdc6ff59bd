// Pictures of the resources decoded ahead on another thread: the same pixels as read here, each handed over once,
// whichever side comes to it first; asked for again, or after the message loop ran, read anew.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include <array>
#include <string_view>

#include "controls/HotMenuCtl.h"
#include "controls/Recurso.h"
#include "platform/Picture.h"

namespace {

QImage Direta(const char* caminho) {
    QImage imagem(QString::fromLatin1(caminho), "PNG");
    return imagem;
}

TEST(Recurso, PicturesDecodedAheadAreTheSameAsThoseReadHere) {
    ctl::RegistrarRecursos();
    // Twenty requests of the two pictures: the thread and this side share them out, whatever the timing.
    std::array<std::string_view, 21> antes{};
    for (std::size_t i = 0; i + 1 < antes.size(); ++i) antes[i] = i % 2 ? ":/controls/Mao.png" : ":/controls/Autor.png";
    antes.back() = ":/controls/Sumiu.png";
    ctl::AnteciparAbertura(antes);

    const QImage mao = Direta(":/controls/Mao.png"), autor = Direta(":/controls/Autor.png");
    ASSERT_FALSE(mao.isNull());
    ASSERT_FALSE(autor.isNull());
    for (std::size_t i = 0; i + 1 < antes.size(); ++i) {
        const QImage lida = ctl::ImagemDeRecurso(antes[i]);
        EXPECT_EQ(lida, i % 2 ? mao : autor) << i;
    }
    EXPECT_TRUE(ctl::ImagemDeRecurso(":/controls/Sumiu.png").isNull()) << "a missing picture stays missing";
    EXPECT_EQ(ctl::ImagemDeRecurso(":/controls/Mao.png"), mao) << "asked again, read again";

    // Asked for once more than it was listed, and once the loop has run: read here, the same.
    QCoreApplication::processEvents();
    EXPECT_EQ(ctl::ImagemDeRecurso(":/controls/Autor.png"), autor);
}

}  // namespace
