// The custom symbol set and its dialog: bitmaps, metafiles and icons drawn over every column's background, the
// figures cut to 42 x 42, the ones that no longer load, the incomplete-set warning, and the dialog's handlers.
#include <QApplication>
#include <QWindow>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "blockpuzzle/Personalizar.h"
#include "blockpuzzle/tests/TessalyneTeste.h"
#include "controls/tools/ArquivosRecurso.h"
#include "platform/Binary.h"
#include "platform/MetafileCanvas.h"
#include "platform/MetafileRecords.h"
#include "platform/Shape.h"
#include "testing/FileHelpers.h"

using namespace tessalyne;
using namespace tessalyne::teste;

namespace {

size_t I(int v) { return static_cast<size_t>(v); }

const QString Incompleto = QStringLiteral("Para utilizar símbolos personalizados, selecione quatro figuras diferentes!");
constexpr plat::OleColor Verde = plat::RGB(0, 255, 0);
constexpr plat::OleColor Vermelho = plat::RGB(255, 0, 0);
constexpr plat::OleColor Amarelo = plat::RGB(255, 255, 0);
constexpr plat::OleColor Azul = plat::RGB(0, 0, 255);
constexpr plat::OleColor Magenta = plat::RGB(255, 0, 255);

class Personalizado : public Janela {
protected:
    void SetUp() override {
        Janela::SetUp();
        // A 32 x 32 bitmap: a red square on green.
        QImage bmp(32, 32, QImage::Format_RGB32);
        bmp.fill(plat::ToQColor(Verde));
        for (int x = 8; x < 24; ++x)
            for (int y = 8; y < 24; ++y) bmp.setPixel(x, y, plat::ToQRgb(Vermelho));
        ASSERT_TRUE(bmp.save(bmpPath, "BMP"));
        // A 40 x 40 metafile drawing a yellow box and nothing around it.
        plat::MetafileCanvas rec(plat::MetafileKind::Wmf, {40, 40});
        rec.SelectPen({plat::PenStyle::Solid, 1, Amarelo});
        rec.SelectBrush(plat::Brush::SolidColor(Amarelo));
        rec.Rectangle(10, 10, 30, 30);
        QByteArray wmf;
        plat::BinaryWriter b(wmf);
        b.U32(plat::mf::kPlaceableKey);
        b.U16(0);
        for (std::int16_t v : {0, 0, 40, 40}) b.I16(v);
        b.U16(96);
        b.U32(0);
        b.U16(0);
        plat::testing::WriteBytes(wmfPath, wmf + rec.Finish());
        // A 32 x 32 icon: a blue square on transparency.
        QImage ico(32, 32, QImage::Format_ARGB32);
        ico.fill(Qt::transparent);
        for (int x = 8; x < 24; ++x)
            for (int y = 8; y < 24; ++y) ico.setPixel(x, y, plat::ToQRgb(Azul) | 0xFF000000u);
        plat::testing::WriteBytes(icoPath, ferramentas::ArquivoIcone({ico}));
        // A 100 x 100 bitmap of a colour per pixel, to see which part shows.
        grande = QImage(100, 100, QImage::Format_RGB32);
        for (int x = 0; x < 100; ++x)
            for (int y = 0; y < 100; ++y) grande.setPixel(x, y, qRgb(2 * x, 2 * y, 77));
        ASSERT_TRUE(grande.save(grandePath, "BMP"));
        plat::testing::WriteBytes(textoPath, "não é figura");
    }
    void Figura(int n, const QString& caminho, plat::OleColor mascara) {
        Guardar(QStringLiteral("PersonalFigura %1").arg(n).toUtf8().constData(), caminho);
        Guardar(QStringLiteral("PersonalFiguraMascara %1").arg(n).toUtf8().constData(),
                QString::number(static_cast<std::int32_t>(mascara)));
    }
    // The sheet's pixel at (x, y) of cell (k, s), as a colour.
    plat::OleColor Celula(int k, int s, int x, int y) const {
        const QRgb p = Folha().pixel(48 * k + x, 48 * s + y);
        return plat::RGB(qRed(p), qGreen(p), qBlue(p));
    }
    plat::OleColor FundoColuna(int k) const {
        return k == 0 ? Fundo : static_cast<plat::OleColor>(modulo->CoresPecas[I(k)][1]);
    }
    Personalizar& Dialogo() { return *janela->JanelaPersonalizar(); }

    QTemporaryDir pasta;
    const QString bmpPath = pasta.filePath("quadrado.bmp"), wmfPath = pasta.filePath("caixa.wmf"),
                  icoPath = pasta.filePath("azul.ico"), grandePath = pasta.filePath("grande.bmp"),
                  textoPath = pasta.filePath("texto.bmp");
    QImage grande;
};

TEST_F(Personalizado, BitmapMetafileAndIconShowOverEveryColumnAndALargeFigureIsCut) {
    Guardar("Figura", "4");
    Figura(1, bmpPath, Verde);
    Figura(2, wmfPath, Magenta);
    Figura(3, icoPath, plat::RGB(1, 2, 3));
    Figura(4, grandePath, static_cast<plat::OleColor>(SemMascara));
    Iniciar();
    EXPECT_FALSE(modulo->SimbolosIncompletos);
    for (int k = 0; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const plat::OleColor fundo = FundoColuna(k);
        // The bitmap: its picked background and the area beyond its 32 pixels both transparent.
        EXPECT_EQ(Celula(k, 0, 3, 3), fundo);
        EXPECT_EQ(Celula(k, 0, 3 + 38, 3 + 38), fundo);
        EXPECT_EQ(Celula(k, 0, 3 + 16, 3 + 16), Vermelho);
        // The metafile, played over its transparent colour.
        EXPECT_EQ(Celula(k, 1, 3 + 2, 3 + 2), fundo);
        EXPECT_EQ(Celula(k, 1, 3 + 20, 3 + 20), Amarelo);
        // The icon keeps its transparency.
        EXPECT_EQ(Celula(k, 2, 3 + 1, 3 + 1), fundo);
        EXPECT_EQ(Celula(k, 2, 3 + 16, 3 + 16), Azul);
        // A figure without a transparent colour covers its 42 x 42 square: the top-left of the large one.
        for (const QPoint& p : {QPoint(0, 0), QPoint(41, 41), QPoint(20, 7)})
            EXPECT_EQ(Folha().pixel(48 * k + 3 + p.x(), 144 + 3 + p.y()) & 0xFFFFFFu, grande.pixel(p) & 0xFFFFFFu);
        EXPECT_EQ(Celula(k, 3, 45, 45), fundo);
    }
    // The board and the palette copy from that sheet.
    modulo->GradeSimbolos[2][2] = 1;
    modulo->OrdemSimbolos = {0, 1, 0, 2};
    janela->ExibirTela();
    EXPECT_TRUE(MesmoQuadrado(Quadro(), 51, 51, Folha(), 3, 51));
}

TEST_F(Personalizado, OnlyFiguresOneAndThreeAndAMissingFile) {
    Figura(1, bmpPath, Verde);
    Figura(3, pasta.filePath("sumiu.bmp"), Azul);
    Iniciar();
    // Choosing the custom set: the missing figure is forgotten and the warning shown, no dialog on a normal screen.
    fakes.dialogs.ExpectMsgBox(plat::vbOK, Incompleto);
    janela->Option1_Click(3);
    EXPECT_EQ(fakes.dialogs.Last().title, "Símbolos Personalizados");
    EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbInformation);
    EXPECT_TRUE(modulo->SimbolosIncompletos);
    EXPECT_EQ(modulo->PersonalFigura[3], "");
    EXPECT_EQ(modulo->PersonalFiguraMascara[3], SemMascara);
    EXPECT_EQ(janela->JanelaPersonalizar(), nullptr);
    for (int k = 0; k <= 3; ++k) {
        EXPECT_EQ(Celula(k, 0, 3 + 16, 3 + 16), Vermelho);
        EXPECT_EQ(Celula(k, 1, 24, 24), FundoColuna(k));  // figure 2: never given
        EXPECT_EQ(Celula(k, 2, 24, 24), Fundo);            // figure 3: a button-face square
        EXPECT_EQ(Celula(k, 2, 1, 1), FundoColuna(k));
        EXPECT_EQ(Celula(k, 3, 24, 24), FundoColuna(k));
    }
    // On a screen 480 pixels high the window is maximised and the dialog opens to complete the set.
    janela.reset();
    fakes.screen.height = 480;
    modulo = std::make_unique<ModTessalyne>();
    Iniciar();
    fakes.dialogs.ExpectMsgBox(plat::vbOK, Incompleto);
    janela->Option1_Click(3);
    ASSERT_NE(janela->JanelaPersonalizar(), nullptr);
    EXPECT_TRUE(Dialogo().isVisible());
    EXPECT_FALSE(janela->isEnabled());
    Dialogo().Command1_Click();
    EXPECT_TRUE(janela->isEnabled());
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(Personalizado, TheDialogEditsCopiesAndHandsThemOverOnAplicar) {
    Figura(1, bmpPath, Verde);
    Figura(2, pasta.filePath("sumiu.ico"), Azul);
    Iniciar();
    janela->menuEditarSimbolos_Click();
    Personalizar& d = Dialogo();
    EXPECT_EQ(d.windowTitle(), "Símbolos Personalizados");
    EXPECT_FALSE(d.Command2->isEnabled());
    EXPECT_FALSE(janela->isEnabled());
    // The stored figure loads on its colour; the missing one is dropped from the game at once.
    EXPECT_EQ(d.Picture1[0]->BackColor(), Verde);
    EXPECT_EQ(static_cast<plat::OleColor>(d.Picture1[0]->Point(12, 12)), Vermelho);
    EXPECT_EQ(modulo->PersonalFigura[2], "");
    EXPECT_EQ(d.Picture2[1]->BackColor(), static_cast<plat::OleColor>(SemMascara));
    EXPECT_EQ(d.FiguraEditada[1], bmpPath);

    // A right click picks the colour under the pointer; on an empty box, its background.
    d.Picture1_MouseDown(0, plat::vbRightButton, 12, 12);
    EXPECT_TRUE(d.Command2->isEnabled());
    EXPECT_EQ(d.MascaraEditada[1], static_cast<std::int32_t>(Vermelho));
    EXPECT_EQ(d.Picture2[0]->BackColor(), Vermelho);
    EXPECT_EQ(d.Picture1[0]->BackColor(), Vermelho);
    d.Picture1_MouseDown(2, plat::vbRightButton, 5, 5);
    EXPECT_EQ(d.MascaraEditada[3], static_cast<std::int32_t>(Fundo));

    // The swatch's colour dialog starts on the figure's colour; a cancel changes nothing.
    fakes.dialogs.ExpectColor(Magenta);
    d.Picture2_Click(3);
    EXPECT_EQ(fakes.dialogs.colorRequests.back().initial, static_cast<std::uint32_t>(SemMascara));
    EXPECT_EQ(d.MascaraEditada[4], static_cast<std::int32_t>(Magenta));
    EXPECT_EQ(d.Picture1[3]->BackColor(), Magenta);
    fakes.dialogs.ExpectColor(std::nullopt);
    d.Picture2_Click(3);
    EXPECT_EQ(d.MascaraEditada[4], static_cast<std::int32_t>(Magenta));

    // A left click chooses a file; the picked colour stays. A file that is no picture: "Figura inválida!".
    fakes.dialogs.ExpectOpenFile(wmfPath);
    d.Picture1_MouseDown(3, plat::vbLeftButton, 5, 5);
    const plat::testing::Prompt& abrir = fakes.dialogs.Shown().back();
    EXPECT_EQ(abrir.file.title, "Abrir Figura");
    EXPECT_EQ(abrir.file.filter,
              "Figura|*.bmp;*.wmf;*.ico|Windows Bitmap (*.bmp)|*.bmp|Windows Metafile (*.wmf)|*.wmf|Ícone (*.ico)|*.ico");
    EXPECT_EQ(d.FiguraEditada[4], wmfPath);
    EXPECT_EQ(d.MascaraEditada[4], static_cast<std::int32_t>(Magenta));
    EXPECT_EQ(static_cast<plat::OleColor>(d.Picture1[3]->Point(2, 2)), Magenta);  // the metafile over its colour
    fakes.dialogs.ExpectOpenFile(textoPath);
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Figura inválida!");
    d.Picture1_MouseDown(0, plat::vbLeftButton, 5, 5);
    EXPECT_EQ(fakes.dialogs.Shown()[fakes.dialogs.Shown().size() - 2].file.initialName, bmpPath);
    EXPECT_EQ(fakes.dialogs.Last().title, "Personalizar Símbolos");
    EXPECT_EQ(d.FiguraEditada[1], "");
    EXPECT_EQ(d.MascaraEditada[1], SemMascara);
    EXPECT_EQ(d.Picture2[0]->BackColor(), Vermelho);  // the swatch keeps its colour

    // The sample bar follows the pointer over a figure and goes back to the swatch over the dialog.
    d.Picture1_MouseMove(3, 20, 20);
    EXPECT_EQ(d.Shape1[3]->BackColor(), Amarelo);
    d.Form_MouseMove();
    EXPECT_EQ(d.Shape1[3]->BackColor(), Magenta);

    // A double click empties a figure.
    fakes.dialogs.ExpectOpenFile(icoPath);
    d.Picture1_MouseDown(1, plat::vbLeftButton, 5, 5);
    EXPECT_EQ(d.FiguraEditada[2], icoPath);
    d.Label1_DblClick(1);
    EXPECT_EQ(d.FiguraEditada[2], "");
    EXPECT_EQ(d.Picture1[1]->Picture().IsNull(), true);
    EXPECT_EQ(d.Shape1[1]->BackColor(), static_cast<plat::OleColor>(SemMascara));

    // Aplicar with another set chosen stores the figures and redraws nothing.
    const QImage folha = Folha().copy();
    d.Command2_Click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(janela->isEnabled());
    EXPECT_EQ(modulo->PersonalFigura[4], wmfPath);
    EXPECT_EQ(modulo->PersonalFiguraMascara[4], static_cast<std::int32_t>(Magenta));
    EXPECT_EQ(modulo->PersonalFigura[1], "");
    EXPECT_EQ(Folha(), folha);

    // Cancelar drops the edits; Aplicar with the custom set rebuilds the sheet, warning of the empty figures.
    janela->menuEditarSimbolos_Click();
    EXPECT_FALSE(d.Command2->isEnabled());
    fakes.dialogs.ExpectOpenFile(bmpPath);
    d.Picture1_MouseDown(0, plat::vbLeftButton, 5, 5);
    d.Command1_Click();
    EXPECT_EQ(modulo->PersonalFigura[1], "");
    modulo->Figura = 4;
    janela->menuEditarSimbolos_Click();
    d.Label1_DblClick(2);
    fakes.dialogs.ExpectMsgBox(plat::vbOK, Incompleto);
    d.Command2_Click();
    EXPECT_EQ(Celula(1, 3, 3 + 20, 3 + 20), Amarelo);
    EXPECT_TRUE(janela->Picture1->isEnabled());
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);

    // Enter presses the focused button as a click does.
    janela->menuEditarSimbolos_Click();
    QTest::keyClick(d.Command1, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(janela->isEnabled());
}

// File and colour dialogs that, as a window manager may, hand the focus to the main window when they close.
class DialogosQueLevamOFoco : public plat::testing::FakeDialogs {
public:
    QWidget* principal = nullptr;
    QWidget* ativaAoFechar = nullptr;
    QString GetOpenFileName(const plat::FileDialogRequest& r) override {
        const QString caminho = FakeDialogs::GetOpenFileName(r);
        Devolver();
        return caminho;
    }
    std::optional<std::uint32_t> PickColor(const plat::ColorRequest& r) override {
        const auto cor = FakeDialogs::PickColor(r);
        Devolver();
        return cor;
    }

private:
    void Devolver() {
        principal->activateWindow();
        QApplication::processEvents();
        ativaAoFechar = QApplication::activeWindow();
    }
};

TEST_F(Personalizado, AfterAFileOrColourDialogTheKeysReachTheDialogAgain) {
    DialogosQueLevamOFoco dialogos;
    plat::Current().dialogs = &dialogos;
    struct Restaurar {
        plat::testing::FakeDialogs& fakes;
        ~Restaurar() { plat::Current().dialogs = &fakes; }
    } restaurar{fakes.dialogs};
    Iniciar();
    dialogos.principal = janela.get();
    janela->menuEditarSimbolos_Click();
    Personalizar& d = Dialogo();
    struct Caso {
        const char* nome;
        std::function<void()> abrir;
    };
    const std::vector<Caso> casos = {
        {"a figure chosen", [&] { dialogos.ExpectOpenFile(bmpPath); d.Picture1_MouseDown(0, plat::vbLeftButton, 5, 5); }},
        {"the file dialog cancelled", [&] { dialogos.ExpectOpenFile(QString()); d.Picture1_MouseDown(1, plat::vbLeftButton, 5, 5); }},
        {"a colour picked", [&] { dialogos.ExpectColor(Magenta); d.Picture2_Click(2); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.abrir();
        // The window system's answer to the activation request arrives through the event loop.
        QApplication::processEvents();
        EXPECT_EQ(dialogos.ativaAoFechar, janela.get());
        EXPECT_EQ(QApplication::activeWindow(), &d);
        EXPECT_EQ(QGuiApplication::focusWindow(), d.windowHandle());
    }
    // The keys go to one of the dialog's controls, so Alt+A reaches its Aplicar, which hands over what the three
    // dialogs gave.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->window(), &d);
    d.Command2->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(janela->isEnabled());
    EXPECT_EQ(modulo->PersonalFigura[1], bmpPath);
    EXPECT_EQ(modulo->PersonalFiguraMascara[3], static_cast<std::int32_t>(Magenta));
    EXPECT_EQ(dialogos.Pending(), 0u);
}

}  // namespace
