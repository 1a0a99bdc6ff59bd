// The property page driven on a bar of three panels: the navigator, copying, inserting and deleting panels,
// the lists' mappings, loading pictures and icons, and the standard buttons.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>

#include "platform/PictureBox.h"
#include "statusbar/StatusBarPag.h"
#include "statusbar/tests/BarraCacaPalavras.h"
#include "testing/Fakes.h"

using sb::StatusBarCtl;
using sb::StatusBarPag;

namespace {

class PaginaTeste : public ::testing::Test {
protected:
    void SetUp() override {
        barra = sbtest::BarraSimples(400, 21, 3);
        for (int i = 1; i <= 3; ++i) {
            barra->SetPanelCaption(i, QStringLiteral("painel %1").arg(i));
            barra->SetPanelWidth(i, 50 + i);
            barra->SetPanelEdgeSpacing(i, i + 1);
        }
        barra->SetPanelToolTipText(3, "dica 3");
        barra->SetPanelEdgeOuter(3, sb::EdgeEtch);
        barra->SetPanelGradient(3, sb::GradientBottomTop);
        barra->SetPanelBckgColor(3, plat::RGB(1, 2, 3));
        pagina = std::make_unique<StatusBarPag>(barra.get());
    }

    template <typename T>
    T* Campo(const char* nome) {
        T* w = pagina->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    QLineEdit* Txt(int i) { return Campo<QLineEdit>(qPrintable(QStringLiteral("txt%1").arg(i))); }
    QString Indice() { return Campo<QLabel>("lblIndex")->text(); }
    void Navegar(int n) { Campo<QScrollBar>("hsb")->setValue(n); }
    void Escolher(const char* lista, int indice) { Campo<QComboBox>(lista)->setCurrentIndex(indice); }
    QStringList Itens(const char* lista) {
        QStringList out;
        auto* cb = Campo<QComboBox>(lista);
        for (int i = 0; i < cb->count(); ++i) out << cb->itemText(i);
        return out;
    }
    void CopiarDe(int item) {
        auto* cb = Campo<QComboBox>("cbCopyFrom");
        cb->setCurrentIndex(item);
        emit cb->activated(item);
    }
    void Clicar(const char* botao) { Campo<QPushButton>(botao)->click(); }

    plat::testing::FakeServices fakes;
    std::unique_ptr<StatusBarCtl> barra;
    std::unique_ptr<StatusBarPag> pagina;
};

// An icon file with a 16 x 16 and a 32 x 32 image, each a green square on a transparent ground.
QByteArray IconeDuplo() {
    auto um = [](int lado) {
        QImage img(lado, lado, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        for (int y = 2; y < lado - 2; ++y)
            for (int x = 2; x < lado - 2; ++x) img.setPixel(x, y, qRgba(0, 160, 0, 255));
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "ICO");
        return bytes;
    };
    const QByteArray a = um(16);
    const QByteArray b = um(32);
    const QByteArray dadosA = a.mid(22);
    const QByteArray dadosB = b.mid(22);
    QByteArray out("\0\0\1\0\2\0", 6);
    QByteArray entradaA = a.mid(6, 16);
    QByteArray entradaB = b.mid(6, 16);
    const quint32 offA = 6 + 32;
    const quint32 offB = offA + static_cast<quint32>(dadosA.size());
    for (int i = 0; i < 4; ++i) {
        entradaA[12 + i] = static_cast<char>((offA >> (8 * i)) & 0xFF);
        entradaB[12 + i] = static_cast<char>((offB >> (8 * i)) & 0xFF);
    }
    return out + entradaA + entradaB + dadosA + dadosB;
}

QString Gravar(const QString& pasta, const QString& nome, const QByteArray& bytes) {
    QFile f(pasta + "/" + nome);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return f.fileName();
}

}  // namespace

TEST_F(PaginaTeste, OpensOnTheFirstPanel) {
    EXPECT_EQ(Indice(), "1 / 3");
    EXPECT_EQ(pagina->CurrentPanel(), 1);
    EXPECT_EQ(Txt(0)->text(), "painel 1");
    EXPECT_EQ(Txt(1)->text(), "51");
    EXPECT_FALSE(pagina->Changed());
    EXPECT_EQ(Itens("cbCopyFrom"), (QStringList{"Copy from ...", " Panel 2", " Panel 3"}));
    EXPECT_EQ(Itens("cbOuterEge"),
              (QStringList{"None", "Border", "Etch", "RaiseLight", "RaiseHeavy", "SunkenLight", "SunkenHeavy"}));
    auto vazia = sbtest::BarraSimples(100, 21);
    StatusBarPag semPaineis(vazia.get());
    EXPECT_EQ(semPaineis.findChild<QLabel*>("lblIndex")->text(), "0 / 0");
    EXPECT_EQ(semPaineis.CurrentPanel(), 0);
    semPaineis.ApplyChanges();  // nothing to apply to
    EXPECT_EQ(vazia->NumberOfPanels(), 0);
}

TEST_F(PaginaTeste, MovingTheNavigatorAppliesTheShownPanelFirst) {
    Txt(0)->setText("mudado");
    EXPECT_TRUE(pagina->Changed());
    Navegar(2);
    EXPECT_EQ(barra->PanelCaption(1), "mudado");
    EXPECT_EQ(Indice(), "2 / 3");
    EXPECT_EQ(Txt(0)->text(), "painel 2");
    EXPECT_FALSE(pagina->Changed());
    EXPECT_EQ(Itens("cbCopyFrom"), (QStringList{"Copy from ...", " Panel 1", " Panel 3"}));
}

TEST_F(PaginaTeste, CopyFromPanelThreeIntoPanelOne) {
    CopiarDe(2);
    EXPECT_EQ(Campo<QComboBox>("cbCopyFrom")->currentIndex(), 0);
    EXPECT_EQ(pagina->CurrentPanel(), 1);
    EXPECT_TRUE(pagina->Changed());
    pagina->ApplyChanges();
    EXPECT_EQ(barra->PanelCaption(1), "painel 3");
    EXPECT_EQ(barra->PanelToolTipText(1), "dica 3");
    EXPECT_EQ(barra->PanelWidth(1), 53);
    EXPECT_EQ(barra->PanelEdgeOuter(1), sb::EdgeEtch);
    EXPECT_EQ(barra->PanelGradient(1), sb::GradientBottomTop);
    EXPECT_EQ(barra->PanelBckgColor(1), plat::RGB(1, 2, 3));
    EXPECT_EQ(barra->PanelEdgeSpacing(1), 4);
}

TEST_F(PaginaTeste, InsertGivesTheNewPanelTheShownSettings) {
    QImage figura(4, 4, QImage::Format_RGB32);
    figura.fill(Qt::red);
    barra->SetPanelPicture(2, plat::Picture::FromImage(figura));
    Navegar(2);
    Clicar("cmdInsertPanel");
    ASSERT_EQ(barra->NumberOfPanels(), 4);
    EXPECT_EQ(Indice(), "3 / 4");
    EXPECT_EQ(pagina->CurrentPanel(), 3);
    EXPECT_TRUE(pagina->Changed());
    pagina->ApplyChanges();
    EXPECT_EQ(barra->PanelCaption(3), "painel 2");
    EXPECT_EQ(barra->PanelWidth(3), 52);
    EXPECT_TRUE(barra->PanelPicture(3).IsNull());
    EXPECT_FALSE(barra->PanelPicture(2).IsNull());
    EXPECT_EQ(barra->PanelCaption(4), "painel 3");
    EXPECT_EQ(barra->PanelToolTipText(4), "dica 3");
}

TEST_F(PaginaTeste, DeleteShowsThePanelNowInItsPlace) {
    Navegar(2);
    Txt(0)->setText("apagado");
    Clicar("cmdDelete");
    ASSERT_EQ(barra->NumberOfPanels(), 2);
    EXPECT_EQ(Indice(), "2 / 2");
    EXPECT_EQ(Txt(0)->text(), "painel 3");
    EXPECT_FALSE(pagina->Changed());
    pagina->ApplyChanges();
    EXPECT_EQ(barra->PanelCaption(2), "painel 3");
    EXPECT_EQ(barra->PanelToolTipText(2), "dica 3");
    // The last panel deleted: the one before takes its place.
    Clicar("cmdDelete");
    EXPECT_EQ(Indice(), "1 / 1");
    EXPECT_EQ(Txt(0)->text(), "painel 1");
    Clicar("cmdDelete");
    EXPECT_EQ(Indice(), "0 / 0");
    EXPECT_EQ(pagina->CurrentPanel(), 0);
}

TEST_F(PaginaTeste, SpacingAndGradientLists) {
    // Panel 1 has spacing 2: shown as "1".
    EXPECT_EQ(Campo<QComboBox>("cbSpacing")->currentText(), "1");
    Escolher("cbSpacing", 0);  // "0": no selection, stores 0
    EXPECT_EQ(Campo<QComboBox>("cbSpacing")->currentIndex(), -1);
    Escolher("cbGradient", 1);  // "Opaque"
    pagina->ApplyChanges();
    EXPECT_EQ(barra->PanelEdgeSpacing(1), 0);
    EXPECT_EQ(barra->PanelGradient(1), sb::GradientOpaque);
    Escolher("cbSpacing", 3);
    pagina->ApplyChanges();
    EXPECT_EQ(barra->PanelEdgeSpacing(1), 4);

    // Spacing 1 shows "0", which clears the selection at once; gradient 0 shows none; both store 0.
    barra->SetPanelEdgeSpacing(2, 1);
    barra->SetPanelGradient(2, 0);
    Navegar(2);
    EXPECT_EQ(Campo<QComboBox>("cbSpacing")->currentIndex(), -1);
    EXPECT_EQ(Campo<QComboBox>("cbGradient")->currentIndex(), -1);
    pagina->ApplyChanges();
    EXPECT_EQ(barra->PanelEdgeSpacing(2), 0);
    EXPECT_EQ(barra->PanelGradient(2), 0);
    barra->SetPanelEdgeSpacing(3, 4);
    Navegar(3);
    EXPECT_EQ(Campo<QComboBox>("cbSpacing")->currentText(), "3");
}

TEST_F(PaginaTeste, AnEdgeOutsideTheListKeepsTheLastSelection) {
    Navegar(3);
    EXPECT_EQ(Campo<QComboBox>("cbOuterEge")->currentText(), "Etch");
    barra->SetPanelEdgeOuter(1, 3);
    Navegar(1);
    EXPECT_EQ(Campo<QComboBox>("cbOuterEge")->currentText(), "Etch");
}

TEST_F(PaginaTeste, EmptyWidthStoresOneHundredAndTimerTypesShowTheirText) {
    Txt(1)->setText("");
    Txt(4)->setText("");
    Txt(1)->insert("x7");  // digits only
    EXPECT_EQ(Txt(1)->text(), "");
    Escolher("cbPanelType", sb::CapsLock);
    EXPECT_EQ(Txt(0)->text(), "CAPS");
    pagina->ApplyChanges();
    EXPECT_EQ(barra->PanelWidth(1), 100);
    EXPECT_EQ(barra->PanelType(1), sb::CapsLock);
    EXPECT_EQ(barra->PanelCaption(1), "CAPS");
    fakes.clock.SetTimeOfDay(9 * 3600 + 5 * 60 + 7);
    Escolher("cbPanelType", sb::TimePanel);
    EXPECT_EQ(Txt(0)->text(), "09:05:07");
}

TEST_F(PaginaTeste, LargeIconOverTheMaskColour) {
    barra->SetMaskColor(plat::RGB(255, 0, 255));
    const QString caminho = Gravar(fakes.shell.Root(), "sinal.ico", IconeDuplo());
    Campo<QRadioButton>("optIconSize1")->setChecked(true);
    fakes.dialogs.ExpectOpenFile(caminho);
    Clicar("cmdOpenDlg");
    const plat::Picture& figura = Campo<plat::PictureBox>("picPanel")->Picture();
    ASSERT_EQ(figura.Type(), plat::PictureType::Bitmap);
    EXPECT_EQ(figura.Image().size(), QSize(32, 32));
    EXPECT_EQ(sbtest::Pixel(figura.Image(), 0, 0), plat::RGB(255, 0, 255));
    EXPECT_EQ(sbtest::Pixel(figura.Image(), 10, 10), plat::RGB(0, 160, 0));
    EXPECT_EQ(fakes.dialogs.Last().file.title, "Load Picture");
    pagina->ApplyChanges();
    EXPECT_EQ(barra->PanelPicture(1).Image().size(), QSize(32, 32));
    // Nothing was written into the program folder.
    EXPECT_TRUE(QDir(fakes.shell.ProgramFolder()).entryList(QDir::Files).filter("ConvIcon").isEmpty());

    Campo<QRadioButton>("optIconSize0")->setChecked(true);
    fakes.dialogs.ExpectOpenFile(caminho);
    Clicar("cmdOpenDlg");
    EXPECT_EQ(Campo<plat::PictureBox>("picPanel")->Picture().Image().size(), QSize(16, 16));
    Clicar("cmdDelPanelsPicture");
    EXPECT_TRUE(Campo<plat::PictureBox>("picPanel")->Picture().IsNull());
}

TEST_F(PaginaTeste, PictureLoadFailuresAreReported) {
    struct Caso {
        QString caminho, descricao;
    };
    const Caso casos[] = {
        {fakes.shell.Root() + "/nao existe.bmp", "Arquivo não encontrado"},
        {Gravar(fakes.shell.Root(), "estragada.bmp", "BM nada disso"), "Figura inválida"},
    };
    for (const Caso& c : casos) {
        fakes.dialogs.ExpectOpenFile(c.caminho);
        fakes.dialogs.ExpectMsgBox(plat::vbOK, "Error loading a picture :\r\r[" + c.descricao +
                                                   "] in 'cmdOpenDlg_Click()', Modul 'StatusBarPanels'");
        Clicar("cmdOpenDlg");
        EXPECT_EQ(fakes.dialogs.Last().title, " Error readin picture/icon");
        EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbExclamation);
    }
    // A file named as an icon that holds none changes nothing.
    fakes.dialogs.ExpectOpenFile(Gravar(fakes.shell.Root(), "vazio.ico", QByteArray("\0\0\1\0\0\0", 6)));
    Clicar("cmdOpenDlg");
    EXPECT_EQ(fakes.dialogs.Shown().size(), 5u);
    fakes.dialogs.ExpectOpenFile("");  // cancelled: nothing happens
    Clicar("cmdOpenDlg");
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(PaginaTeste, BackgroundColourAndTheStandardButtons) {
    fakes.dialogs.ExpectColor(plat::RGB(9, 8, 7));
    pagina->findChild<QLabel*>("lblPBckgColor")->setFocus();
    QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pagina->findChild<QLabel*>("lblPBckgColor"), &solta);
    ASSERT_EQ(fakes.dialogs.colorRequests.size(), 1u);
    EXPECT_EQ(fakes.dialogs.colorRequests[0].custom, std::vector<std::uint32_t>(16, 0x00FFFFFFu));
    auto* caixa = pagina->findChild<QDialogButtonBox*>();
    auto texto = [&](QDialogButtonBox::StandardButton b) { return caixa->button(b)->text().remove('&'); };
    EXPECT_EQ(texto(QDialogButtonBox::Ok), "OK");
    EXPECT_EQ(texto(QDialogButtonBox::Cancel), "Cancelar");
    EXPECT_EQ(texto(QDialogButtonBox::Apply), "Aplicar");
    EXPECT_TRUE(caixa->button(QDialogButtonBox::Apply)->isEnabled());
    caixa->button(QDialogButtonBox::Apply)->click();
    EXPECT_EQ(barra->PanelBckgColor(1), plat::RGB(9, 8, 7));
    EXPECT_FALSE(caixa->button(QDialogButtonBox::Apply)->isEnabled());
}

TEST_F(PaginaTeste, FontAndColourTabsApplyToTheBar) {
    plat::FontSpec escolhida;
    escolhida.name = "Tahoma";
    escolhida.size = 10;
    escolhida.bold = true;
    fakes.dialogs.ExpectFont(escolhida);
    Clicar("cmdFont");
    EXPECT_TRUE(Campo<QLabel>("lblFonte")->text().startsWith("Tahoma"));
    fakes.dialogs.ExpectColor(plat::RGB(10, 20, 30));
    QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Campo<QLabel>("lblCor0"), &solta);
    EXPECT_EQ(barra->BackColor(), plat::RGB(200, 200, 200));  // nothing reaches the bar before OK or Apply
    auto* caixa = pagina->findChild<QDialogButtonBox*>();
    caixa->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(barra->Font().name, "Tahoma");
    EXPECT_EQ(barra->BackColor(), plat::RGB(10, 20, 30));
    EXPECT_EQ(pagina->result(), QDialog::Accepted);
}
