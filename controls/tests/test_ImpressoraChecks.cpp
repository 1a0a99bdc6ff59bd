// The printer checks against a fake printer list.
#include <gtest/gtest.h>

#include "controls/ModImpressora.h"
#include "testing/FakePrinter.h"
#include "testing/Fakes.h"

using plat::testing::FakePrinter;
using plat::testing::FakeServices;

namespace {

const QString kTitulo = QStringLiteral("Zedizovo-Deruvuru 8.0");

class ImpressoraChecks : public ::testing::Test {
protected:
    void SetUp() override { plat::Current().printer = &printer; }
    FakeServices fakes;
    FakePrinter printer;
};

TEST_F(ImpressoraChecks, NoPrinterFailsTheFirstCheckAndPassesTheSecondSilently) {
    EXPECT_FALSE(ctl::ExisteImpressora(false, kTitulo));
    EXPECT_FALSE(ctl::ImpressoraPronta(false, kTitulo));
    EXPECT_FALSE(ctl::ImpressoraPronta(true, kTitulo));  // no message even when asked to warn
    EXPECT_TRUE(fakes.dialogs.Shown().empty());

    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Não existe nenhuma impressora instalada!");
    EXPECT_FALSE(ctl::ExisteImpressora(true, kTitulo));
    EXPECT_EQ(fakes.dialogs.Last().title, kTitulo);
    EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbInformation);
}

TEST_F(ImpressoraChecks, AReadyPrinterPassesBothChecksWithoutAWord) {
    printer.printers = {FakePrinter::Device("Laser do escritório")};
    for (bool avisar : {false, true}) {
        EXPECT_TRUE(ctl::ExisteImpressora(avisar, kTitulo));
        EXPECT_FALSE(ctl::ImpressoraPronta(avisar, kTitulo));
    }
    EXPECT_TRUE(fakes.dialogs.Shown().empty());
}

TEST_F(ImpressoraChecks, AnOffLinePrinterIsNamedBetweenTheQuotes) {
    auto laser = FakePrinter::Device("LASER");
    laser.ready = false;
    printer.printers = {FakePrinter::Device("Outra"), laser};
    printer.SelectPrinter("LASER");

    EXPECT_TRUE(ctl::ImpressoraPronta(false, kTitulo));
    EXPECT_TRUE(fakes.dialogs.Shown().empty());

    fakes.dialogs.ExpectMsgBox(plat::vbOK, "A impressora 'LASER' está off-line ou sem papel!");
    EXPECT_TRUE(ctl::ImpressoraPronta(true, kTitulo));
    EXPECT_EQ(fakes.dialogs.Last().title, kTitulo);
    EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbInformation);

    // Only the current printer counts: the ready one passes.
    printer.SelectPrinter("Outra");
    EXPECT_FALSE(ctl::ImpressoraPronta(true, kTitulo));
}

}  // namespace
