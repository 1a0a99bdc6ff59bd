// The sound player: playing from the resources, cutting a sound that plays, and the failure rule.
#include <gtest/gtest.h>

#include "testing/Fakes.h"
#include "wordsearch/CPmodulo.h"
#include "wordsearch/Som.h"

using namespace ruvuzeze;

namespace {

class SomTeste : public ::testing::Test {
protected:
    void SetUp() override { m.ComSom = true; }
    void EsperarAviso() { fakes.dialogs.ExpectMsgBox(plat::vbOK, "Ocorreu um erro inesperado!"); }

    plat::testing::FakeServices fakes;
    CPmodulo m;
    Som som;
    int falhas = 0;
};

}  // namespace

TEST_F(SomTeste, ANewSoundIsHandedOverAtOnceEvenWhileOnePlays) {
    som(m, "OK1", "OUTROS");
    som(m, "FIM", "OUTROS");
    ASSERT_EQ(fakes.sound.played.size(), 2u) << "the second sound was held back";
    EXPECT_NE(fakes.sound.played[0], fakes.sound.played[1]);
    EXPECT_TRUE(fakes.sound.played[1].startsWith("RIFF"));
    EXPECT_TRUE(m.ComSom);
}

TEST_F(SomTeste, AMissingResourceWarnsOnceAndTurnsSoundOff) {
    EsperarAviso();
    som(m, "NAOEXISTE", "OUTROS", [&] { ++falhas; });
    EXPECT_EQ(fakes.dialogs.Last().title, "Som");
    EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbCritical);
    EXPECT_FALSE(m.ComSom);
    EXPECT_EQ(std::get<int>(m.Retorno), plat::vbOK);
    EXPECT_EQ(falhas, 1);
    // Later sounds are not tried again: no second message.
    som(m, "OK1", "OUTROS");
    EXPECT_EQ(fakes.dialogs.Shown().size(), 1u);
    EXPECT_TRUE(fakes.sound.played.empty());
}

TEST_F(SomTeste, APlayTheDeviceRefusesIsSilentAndSoundStaysOn) {
    fakes.sound.available = false;
    som(m, "OK2", "OUTROS", [&] { ++falhas; });
    som(m, "FIM", "OUTROS", [&] { ++falhas; });
    EXPECT_TRUE(fakes.dialogs.Shown().empty());
    EXPECT_TRUE(m.ComSom);
    EXPECT_EQ(falhas, 0);
    // Once a device is there, the next sound is heard.
    fakes.sound.available = true;
    som(m, "OK1", "OUTROS");
    EXPECT_EQ(fakes.sound.played.size(), 1u);
}

TEST_F(SomTeste, NothingPlaysWhileSoundIsOff) {
    m.ComSom = false;
    som(m, "NAOEXISTE", "OUTROS");
    EXPECT_TRUE(fakes.sound.played.empty());
    EXPECT_TRUE(fakes.dialogs.Shown().empty());
}
