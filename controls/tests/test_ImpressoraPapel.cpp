// Paper names, the paper-size refresh and the record of the sizes each printer takes.
#include <gtest/gtest.h>

#include <QLocale>

#include "controls/PapelImpressora.h"
#include "testing/FakePrinter.h"
#include "testing/Fakes.h"

using plat::testing::FakePrinter;
using plat::testing::FakeServices;

namespace {

const QString kApp = QStringLiteral("Orlim Quarvenich");

// A mask with "1" at the given codes.
QString Mascara(std::initializer_list<int> uns, QChar resto = '0') {
    QString m(256, resto);
    for (int c : uns) m[c - 1] = resto == '0' ? '1' : '0';
    return m;
}

std::vector<int> Codigos(const ctl::TamanhosExibidos& r) {
    std::vector<int> c;
    for (const auto& item : r.itens) c.push_back(item.codigo);
    return c;
}

class ImpressoraPapel : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Current().printer = &printer;
        printer.printers = {FakePrinter::Device("LASER")};
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override { QLocale::setDefault(locale); }
    std::optional<QString> Registro(const QString& nome = "LASER") {
        return fakes.settings.Stored(kApp, ctl::SecaoImpressora(nome), "PaperSize");
    }
    ctl::TamanhosExibidos Exibir(bool todos, const QString& nome = "LASER") {
        return ctl::ExibirTamanhos(ctl::NomeDoPapel(), nome, todos, false, 0);
    }
    const QLocale locale;
    FakeServices fakes;
    FakePrinter printer;
};

TEST_F(ImpressoraPapel, NamesComeFromTheFixedTableTheFormListAndPersonalizado) {
    std::vector<plat::PaperForm> formas;
    for (int i = 1; i <= 300; ++i) formas.push_back({QString("Forma %1").arg(i), 215900, 279400 + i * 1000});
    formas[41].name = QString(600, 'x');
    formas[42].name.clear();  // a code the list has no form for
    printer.printers[0].forms = formas;
    const auto nomes = ctl::NomeDoPapel();
    EXPECT_EQ(nomes[1], "Letter, 8 1/2 x 11 in.");
    EXPECT_EQ(nomes[9], "A4, 210 x 297 mm");
    EXPECT_EQ(nomes[41], "German Legal Fanfold, 8 1/2 x 13 in.");
    EXPECT_EQ(nomes[42], QString(511, 'x') + " - 215.9 mm x 321.4 mm");
    EXPECT_TRUE(nomes[43].isEmpty());
    EXPECT_EQ(nomes[255], "Forma 255 - 215.9 mm x 534.4 mm");  // forms past 255 are not used
    EXPECT_EQ(nomes[256], "Personalizado");
}

TEST_F(ImpressoraPapel, SizesAreWrittenAsTheLocaleWritesDecimals) {
    EXPECT_EQ(ctl::Milimetros(215900), "215.9");
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(ctl::Milimetros(215900), "215,9");
    EXPECT_EQ(ctl::Milimetros(210000), "210");
    EXPECT_EQ(ctl::Milimetros(88125), "88,125");
    EXPECT_EQ(ctl::Milimetros(1234000), "1.234");
}

TEST_F(ImpressoraPapel, WithoutPrinterOrFormListOnlyTheKnownCodesAreNamed) {
    printer.printers[0].forms = std::nullopt;
    auto nomes = ctl::NomeDoPapel();
    EXPECT_TRUE(nomes[42].isEmpty());
    EXPECT_EQ(nomes[256], "Personalizado");

    printer.printers.clear();
    nomes = ctl::NomeDoPapel();
    EXPECT_EQ(nomes[41], "German Legal Fanfold, 8 1/2 x 13 in.");
    EXPECT_TRUE(nomes[42].isEmpty());
    EXPECT_TRUE(nomes[256].isEmpty());
}

TEST_F(ImpressoraPapel, FirstRefreshTriesEveryNamedCodeAndRemembersTheAnswer) {
    printer.printers[0].forms = std::vector<plat::PaperForm>{};  // codes 1 to 41 and 256 only
    const auto r = Exibir(false);
    EXPECT_EQ(Codigos(r), (std::vector<int>{1, 5, 9, 11}));
    EXPECT_EQ(r.selecionado, 2);  // the present A4
    EXPECT_EQ(r.okHabilitado, std::nullopt);
    EXPECT_EQ(printer.PaperSize(), 9);
    EXPECT_EQ(printer.paperAssignments.size(), 1u + 42u + 1u);  // -1, each named code, the present one back

    // Rejected named codes are "0"; accepted ones and the unnamed ones are "1".
    QString esperado(256, '1');
    for (int c = 1; c <= 41; ++c) {
        if (c != 1 && c != 5 && c != 9 && c != 11) esperado[c - 1] = '0';
    }
    esperado[255] = '0';
    EXPECT_EQ(Registro(), esperado);

    // The next refresh reads the record and tries nothing.
    printer.paperAssignments.clear();
    const auto de_novo = Exibir(false);
    EXPECT_EQ(Codigos(de_novo), Codigos(r));
    EXPECT_EQ(printer.paperAssignments, std::vector<int>{-1});
}

TEST_F(ImpressoraPapel, RecordsThatSayNothingCountAsNone) {
    for (const QString& registro : {QString(256, '0'), QString("1111"), QString(300, '1')}) {
        fakes.settings.SaveSetting(kApp, ctl::SecaoImpressora("LASER"), "PaperSize", registro);
        printer.paperAssignments.clear();
        const auto r = Exibir(false);
        EXPECT_GT(printer.paperAssignments.size(), 40u) << registro.size();
        EXPECT_EQ(Codigos(r), (std::vector<int>{1, 5, 9, 11}));
        EXPECT_EQ(Registro()->size(), 256);
    }
}

TEST_F(ImpressoraPapel, ThePresentSizeIsAlwaysOfferedAndMarked) {
    fakes.settings.SaveSetting(kApp, ctl::SecaoImpressora("LASER"), "PaperSize", Mascara({1, 5}));
    const auto r = Exibir(false);
    EXPECT_EQ(Codigos(r), (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(r.selecionado, 2);
    EXPECT_EQ(Registro(), Mascara({1, 5, 9}));
}

TEST_F(ImpressoraPapel, ADriverSizeSelectsPersonalizadoFromTheRecord) {
    fakes.settings.SaveSetting(kApp, ctl::SecaoImpressora("LASER"), "PaperSize", Mascara({9, 256}));
    printer.Now().paper = 270;
    const auto r = Exibir(false);
    EXPECT_EQ(Codigos(r), (std::vector<int>{9, 256}));
    EXPECT_EQ(r.selecionado, 1);
    EXPECT_EQ(r.okHabilitado, std::nullopt);
}

TEST_F(ImpressoraPapel, APrinterTakingNoNamedSizeEndsWithPersonalizadoAndOkOff) {
    printer.printers[0].papers = {};
    printer.printers[0].forms = std::vector<plat::PaperForm>{};
    printer.Now().paper = 300;  // a size of the driver's own, which has no name here
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Verifique se a impressora selecionada está on-line e com papel.");
    const auto r = Exibir(true);
    ASSERT_EQ(fakes.dialogs.Shown().size(), 1u);
    EXPECT_EQ(fakes.dialogs.Last().title, "Impressora");
    EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbInformation);
    ASSERT_EQ(r.itens.size(), 1u);
    EXPECT_EQ(r.itens[0], (ctl::ItemPapel{"Personalizado", 256}));
    EXPECT_EQ(r.selecionado, 0);
    EXPECT_EQ(r.okHabilitado, false);
}

TEST_F(ImpressoraPapel, APresentSizeThatCannotBeWrittenBackFallsBackToA4) {
    printer.printers[0].papers = {9, 11};
    printer.Now().paper = 5;  // set by the driver, refused when assigned
    const auto r = Exibir(true);
    EXPECT_EQ(printer.PaperSize(), 9);
    // The present size is still offered and selected: the printer read it when it was tried.
    EXPECT_EQ(Codigos(r), (std::vector<int>{5, 9, 11}));
    EXPECT_EQ(r.selecionado, 0);
    EXPECT_EQ(r.okHabilitado, true);
    EXPECT_EQ((*Registro())[4], '1');
    EXPECT_EQ((*Registro())[0], '0');
}

TEST_F(ImpressoraPapel, PrinterErrorsDisableOk) {
    struct Caso {
        long erro;
        QString mensagem;
        int icone;
    };
    const Caso casos[] = {
        {482, "Verifique se a impressora selecionada está on-line e com papel.", plat::vbInformation},
        {484, "Verifique se a impressora selecionada está on-line e com papel.", plat::vbInformation},
        {5, "Ocorreu o erro 5 na impressora!\r\rErro de impressora", plat::vbExclamation},
    };
    printer.printers[0].forms = std::vector<plat::PaperForm>{};
    for (const Caso& c : casos) {
        printer.printers[0].paperError = c.erro;
        printer.Now().paper = 300;
        fakes.dialogs.ExpectMsgBox(plat::vbOK, c.mensagem);
        const auto r = Exibir(true);
        ASSERT_FALSE(fakes.dialogs.Shown().empty());
        EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), c.icone) << c.erro;
        EXPECT_EQ(r.okHabilitado, false) << c.erro;
        EXPECT_EQ(Codigos(r), std::vector<int>{256}) << c.erro;
    }
}

TEST_F(ImpressoraPapel, DeviceNamesAreKeyedWithoutSeparators) {
    EXPECT_EQ(ctl::SecaoImpressora("\\\\servidor\\laser"), "Impressoras\\__servidor_laser");
    EXPECT_EQ(ctl::SecaoImpressora("ipp/sala 2"), "Impressoras\\ipp_sala 2");
    printer.printers = {FakePrinter::Device("\\\\servidor\\laser")};
    Exibir(false, "\\\\servidor\\laser");
    EXPECT_TRUE(fakes.settings.Stored(kApp, "Impressoras\\__servidor_laser", "PaperSize").has_value());
    EXPECT_EQ(ctl::LerTamanhosExistentes("\\\\servidor\\laser").size(), 256);
}

TEST_F(ImpressoraPapel, AStoreThatFailsMeansTryingAgainQuietly) {
    fakes.settings.failWrites = true;
    Exibir(false);
    EXPECT_FALSE(Registro().has_value());
    fakes.settings.failWrites = false;
    fakes.settings.failReads = true;
    EXPECT_EQ(ctl::LerTamanhosExistentes("LASER"), "");
    printer.paperAssignments.clear();
    Exibir(false);
    EXPECT_GT(printer.paperAssignments.size(), 40u);
}

}  // namespace
