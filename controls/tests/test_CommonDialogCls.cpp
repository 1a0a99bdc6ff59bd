// The dialog object against the scripted dialogs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "controls/CommonDialogCls.h"
#include "testing/Fakes.h"

using plat::testing::FakeServices;

TEST(CommonDialogCls, SaveNamePassesTitleFilterExtensionAndNameAsGiven) {
    FakeServices fakes;
    CommonDialogCls dialogo;
    const QString nome = "Cruzada 1";
    fakes.dialogs.ExpectSaveFile("/jogos/Cruzada 1.kwc");
    EXPECT_EQ(dialogo.GetSaveName("Salvar jogo", "Jogo do Zadorira (*.kwc)|*.kwc", "kwc", nome, nullptr),
              "/jogos/Cruzada 1.kwc");
    const plat::FileDialogRequest& r = fakes.dialogs.Last().file;
    EXPECT_EQ(r.title, "Salvar jogo");
    EXPECT_EQ(r.filter, "Jogo do Zadorira (*.kwc)|*.kwc");
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.defaultExt, "kwc");
    EXPECT_EQ(r.initialName, "Cruzada 1");
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_FALSE(r.mustExist);
    EXPECT_EQ(r.initialDir, QDir::currentPath());
    EXPECT_EQ(nome, "Cruzada 1");

    fakes.dialogs.ExpectSaveFile("");
    EXPECT_EQ(dialogo.GetSaveName("Salvar jogo", "Jogos|*.kwc", "kwc", "", nullptr), "");
}

// A name whose last dot is not one of the filter's extensions still gets the default one.
TEST(CommonDialogCls, SaveNameGetsTheDefaultExtensionUnlessItEndsWithAFilterOne) {
    FakeServices fakes;
    CommonDialogCls dialogo;
    const QString filtro = "Backup (*.pcb)|*.pcb|Planilha (*.xls;*.XLT)|*.xls;*.XLT|Todos os arquivos (*.*)|*.*";
    const struct {
        const char* escolhido;
        const char* esperado;
    } casos[] = {
        {"/b/Backup do Zedizovo-Deruvuru 8.0", "/b/Backup do Zedizovo-Deruvuru 8.0.pcb"},
        {"/b/lista", "/b/lista.pcb"},
        {"/b/lista.PCB", "/b/lista.PCB"},
        {"/b/lista.xls", "/b/lista.xls"},
        {"/b/lista.xlt", "/b/lista.xlt"},
        {"/b/lista.txt", "/b/lista.txt.pcb"},
    };
    for (const auto& c : casos) {
        fakes.dialogs.ExpectSaveFile(c.escolhido);
        EXPECT_EQ(dialogo.GetSaveName("Exportar", filtro, "pcb", "", nullptr), c.esperado) << c.escolhido;
    }
    // Without a default extension the name stays as chosen.
    fakes.dialogs.ExpectSaveFile("/b/lista");
    EXPECT_EQ(dialogo.GetSaveName("Exportar", filtro, "", "", nullptr), "/b/lista");
}

TEST(CommonDialogCls, SaveNameAsksBeforeReplacingTheFileTheExtensionNames) {
    FakeServices fakes;
    CommonDialogCls dialogo;
    const QString pasta = fakes.shell.Root();
    QFile existente(pasta + "/lista 8.0.pcb");
    ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    existente.close();
    fakes.dialogs.ExpectSaveFile(pasta + "/lista 8.0");
    fakes.dialogs.ExpectMsgBox(plat::vbNo, "lista 8.0.pcb já existe.\rDeseja substituí-lo?");
    EXPECT_EQ(dialogo.GetSaveName("Exportar", "Backup|*.pcb", "pcb", "", nullptr), "");
    fakes.dialogs.ExpectSaveFile(pasta + "/lista 8.0");
    fakes.dialogs.ExpectMsgBox(plat::vbYes, "lista 8.0.pcb já existe.\rDeseja substituí-lo?");
    EXPECT_EQ(dialogo.GetSaveName("Exportar", "Backup|*.pcb", "pcb", "", nullptr), pasta + "/lista 8.0.pcb");
}

TEST(CommonDialogCls, OpenNameRequiresAnExistingFileAndHasNoDefaultExtension) {
    FakeServices fakes;
    CommonDialogCls dialogo;
    fakes.dialogs.ExpectOpenFile("/jogos/a.tsy");
    EXPECT_EQ(dialogo.GetOpenName("Abrir", "Jogos (*.tsy)|*.tsy|Todos os arquivos (*.*)|*.*", "a.tsy", nullptr),
              "/jogos/a.tsy");
    const plat::FileDialogRequest& r = fakes.dialogs.Last().file;
    EXPECT_EQ(r.title, "Abrir");
    EXPECT_EQ(r.filter, "Jogos (*.tsy)|*.tsy|Todos os arquivos (*.*)|*.*");
    EXPECT_EQ(r.defaultExt, "");
    EXPECT_EQ(r.initialName, "a.tsy");
    EXPECT_TRUE(r.mustExist);
    EXPECT_FALSE(r.overwritePrompt);

    fakes.dialogs.ExpectOpenFile("");
    EXPECT_EQ(dialogo.GetOpenName("Abrir", "Jogos|*.tsy", "", nullptr), "");
}

TEST(CommonDialogCls, FiltersEndAtTheirFirstEmptyEntry) {
    FakeServices fakes;
    CommonDialogCls dialogo;
    const std::pair<QString, QString> casos[] = {
        {"Todos os arquivos (*.*)|*.*", "Todos os arquivos (*.*)|*.*"},
        {"Todos os arquivos (*.*)|*.*|", "Todos os arquivos (*.*)|*.*"},
        {"A|*.a||B|*.b", "A|*.a"},
        {"", ""},
    };
    for (const auto& [dado, esperado] : casos) {
        fakes.dialogs.ExpectOpenFile("");
        dialogo.GetOpenName("Abrir", dado, "", nullptr);
        EXPECT_EQ(fakes.dialogs.Last().file.filter, esperado) << dado.toStdString();
    }
}

TEST(CommonDialogCls, TheNextDialogOpensWhereTheLastEndedWithoutMovingTheCurrentFolder) {
    FakeServices fakes;
    CommonDialogCls dialogo;
    const QString atual = QDir::currentPath();
    const QString outra = fakes.shell.Root() + "/outra";
    fakes.dialogs.ExpectOpenFile(outra + "/a.kwc");
    dialogo.GetOpenName("Abrir", "Jogos|*.kwc", "", nullptr);
    fakes.dialogs.ExpectSaveFile("");
    dialogo.GetSaveName("Salvar", "Jogos|*.kwc", "kwc", "", nullptr);
    EXPECT_EQ(fakes.dialogs.Last().file.initialDir, outra);
    // A cancelled dialog leaves the folder where it was.
    fakes.dialogs.ExpectOpenFile("");
    dialogo.GetOpenName("Abrir", "Jogos|*.kwc", "", nullptr);
    EXPECT_EQ(fakes.dialogs.Last().file.initialDir, outra);
    EXPECT_EQ(QDir::currentPath(), atual);
}

TEST(CommonDialogCls, PickColorOpensFullWithTheGreyRampAndCancelGivesMinusOne) {
    FakeServices fakes;
    CommonDialogCls dialogo;
    fakes.dialogs.ExpectColor(0x000000u);
    EXPECT_EQ(dialogo.PickColor(0x0000FFu, nullptr), 0);
    ASSERT_EQ(fakes.dialogs.colorRequests.size(), 1u);
    const plat::ColorRequest& r = fakes.dialogs.colorRequests[0];
    EXPECT_EQ(r.initial, 0x0000FFu);
    EXPECT_TRUE(r.fullOpen);
    ASSERT_EQ(r.custom.size(), 16u);
    EXPECT_EQ(r.custom.front(), 0xFFFFFFu);
    EXPECT_EQ(r.custom[1], 0xEFEFEFu);
    EXPECT_EQ(r.custom.back(), 0x0F0F0Fu);

    fakes.dialogs.ExpectColor(0x12AB34u);
    EXPECT_EQ(dialogo.PickColor(0, nullptr), 0x12AB34);
    fakes.dialogs.ExpectColor(std::nullopt);
    EXPECT_EQ(dialogo.PickColor(0x0000FFu, nullptr), -1);
}

TEST(CommonDialogCls, GetFontStartsFromTheStandardFontAndKeepsWholePoints) {
    FakeServices fakes;
    CommonDialogCls dialogo;
    plat::FontSpec escolha;
    escolha.name = "Liberation Serif";
    escolha.size = 10.5;
    escolha.bold = true;
    escolha.italic = true;
    escolha.underline = true;  // the dialog offers no effects: these cannot come from it
    fakes.dialogs.ExpectFont(escolha);
    ASSERT_TRUE(dialogo.GetFont(nullptr));
    EXPECT_EQ(fakes.dialogs.fontRequests.at(0).name, "MS Sans Serif");
    EXPECT_DOUBLE_EQ(fakes.dialogs.fontRequests.at(0).size, 8.25);
    EXPECT_EQ(dialogo.Font().name, "Liberation Serif");
    EXPECT_EQ(dialogo.Font().size, 10);
    EXPECT_TRUE(dialogo.Font().bold);
    EXPECT_TRUE(dialogo.Font().italic);
    EXPECT_FALSE(dialogo.Font().underline);

    plat::FontSpec propria = dialogo.Font();
    propria.strikethrough = true;
    dialogo.SetFont(propria);
    escolha.size = 11.5;
    escolha.bold = false;
    fakes.dialogs.ExpectFont(escolha);
    ASSERT_TRUE(dialogo.GetFont(nullptr));
    EXPECT_EQ(fakes.dialogs.fontRequests.at(1).name, "Liberation Serif");
    EXPECT_EQ(dialogo.Font().size, 12);
    EXPECT_FALSE(dialogo.Font().bold);
    EXPECT_TRUE(dialogo.Font().strikethrough);

    const plat::FontSpec antes = dialogo.Font();
    fakes.dialogs.ExpectFont(std::nullopt);
    EXPECT_FALSE(dialogo.GetFont(nullptr));
    EXPECT_EQ(dialogo.Font(), antes);
}
