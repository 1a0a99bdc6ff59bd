// The printer dialog against a fake printer list: loading, OK, Cancel, the options, the refresh link and properties.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>

#include "controls/CommonDialogCls.h"
#include "controls/PapelImpressora.h"
#include "controls/XPButtonCtl.h"
#include "controls/frmImpressora.h"
#include "platform/PictureBox.h"
#include "testing/FakePrinter.h"
#include "testing/Fakes.h"

using ctl::frmImpressora;
using plat::testing::FakePrinter;
using plat::testing::FakeServices;

namespace {

const QString kVerifique = QStringLiteral("Verifique se a impressora selecionada está on-line e com papel.");

class FrmImpressora : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Current().printer = &printer;
        auto laser = FakePrinter::Device("LASER");
        laser.papers = {1, 5, 9, 11};
        auto jato = FakePrinter::Device("Jato de tinta");
        jato.papers = {9, 11, 13};
        jato.paper = 13;
        printer.printers = {laser, jato};
        // The caller's printer: the second one, with settings an earlier print gave it.
        printer.SelectPrinter("Jato de tinta");
        printer.Now().paper = 11;
        printer.Now().orientation = 2;
        printer.Now().colorMode = 1;
    }
    frmImpressora::Modulo Modulo() { return {cancelado, &corImpressao, &dialogo}; }
    static int CodigoEm(const frmImpressora& d, int i) { return d.cmbTamanho->itemData(i).toInt(); }
    static void Escolher(frmImpressora& d, const QString& impressora) {
        d.cmbImpressora->setCurrentIndex(d.cmbImpressora->findText(impressora));
        emit d.cmbImpressora->activated(d.cmbImpressora->currentIndex());
    }
    static void EscolherPapel(frmImpressora& d, int codigo) {
        d.cmbTamanho->setCurrentIndex(d.cmbTamanho->findData(codigo));
    }

    FakeServices fakes;
    FakePrinter printer;
    bool cancelado = false;
    plat::OleColor corImpressao = plat::RGB(255, 255, 0);
    std::unique_ptr<CommonDialogCls> dialogo;
};

TEST_F(FrmImpressora, WithoutPrinterOkIsRefused) {
    printer.printers.clear();
    frmImpressora d(Modulo());
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(d.cmbImpressora->count(), 0);
    EXPECT_EQ(d.cmbTamanho->count(), 0);

    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Selecione uma impressora!");
    d.btnOk_Click();
    EXPECT_EQ(fakes.dialogs.Last().title, "Configurar Impressão");
    EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbInformation);
    EXPECT_FALSE(d.Descarregado());
    EXPECT_TRUE(cancelado);
}

TEST_F(FrmImpressora, LoadingShowsTheCallersPrinterWithoutReplacingIt) {
    const int antes = printer.selections;
    frmImpressora d(Modulo());
    EXPECT_EQ(printer.selections, antes);
    EXPECT_EQ(d.cmbImpressora->currentText(), "Jato de tinta");
    EXPECT_EQ(d.cmbImpressora->itemText(0), "LASER");
    EXPECT_EQ(d.ImpressoraInicial(), "Jato de tinta");
    EXPECT_EQ(d.TamanhoInicial(), 11);
    EXPECT_EQ(d.TamanhoSelecionado(), 11);
    EXPECT_TRUE(d.optPaisagem->isChecked());
    EXPECT_TRUE(d.optPB->isChecked());
    EXPECT_TRUE(d.btnOk->Enabled());
    EXPECT_FALSE(d.Carregando());
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(d.windowTitle(), "Configurar Impressão");
    EXPECT_EQ(d.size(), QSize(385, 289));
    EXPECT_EQ(d.picTamanhos->size(), d.lblTamanhos->size());

    // Picking a printer, even the same one, makes it current afresh with its own settings.
    Escolher(d, "Jato de tinta");
    EXPECT_EQ(printer.selections, antes + 1);
    EXPECT_EQ(d.TamanhoSelecionado(), 13);
    EXPECT_TRUE(d.optRetrato->isChecked());
    EXPECT_TRUE(d.optColorido->isChecked());
}

TEST_F(FrmImpressora, OkWritesPaperOrientationAndColourToThePickedPrinter) {
    frmImpressora d(Modulo());
    Escolher(d, "LASER");
    EscolherPapel(d, 5);
    d.optPaisagem->setChecked(true);
    d.optPB->setChecked(true);
    QTest::mouseClick(d.btnOk, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(d.Descarregado());
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(printer.DeviceName(), "LASER");
    EXPECT_EQ(printer.PaperSize(), 5);
    EXPECT_EQ(printer.Orientation(), 2);
    EXPECT_EQ(printer.ColorMode(), 1);
}

TEST_F(FrmImpressora, CancelAndTheCloseBoxPutThePrinterBackButKeepTheColour) {
    for (bool caixaFechar : {false, true}) {
        SetUp();
        corImpressao = plat::RGB(255, 255, 0);
        frmImpressora d(Modulo());
        d.show();
        Escolher(d, "LASER");
        EscolherPapel(d, 1);
        d.optRetrato->setChecked(true);
        d.optColorido->setChecked(true);
        fakes.dialogs.ExpectColor(plat::RGB(0, 0, 255));
        d.btnCorFundo_Click();
        if (caixaFechar) d.close();
        else d.btnCancelar_Click();

        EXPECT_TRUE(d.Descarregado()) << caixaFechar;
        EXPECT_TRUE(cancelado);
        EXPECT_EQ(printer.DeviceName(), "Jato de tinta");
        EXPECT_EQ(printer.PaperSize(), 11);
        EXPECT_EQ(printer.Orientation(), 2);
        EXPECT_EQ(printer.ColorMode(), 1);
        EXPECT_EQ(corImpressao, plat::RGB(0, 0, 255));
    }
}

TEST_F(FrmImpressora, PersonalizadoKeepsADriverSize) {
    printer.printers[1].papers.insert(256);
    printer.Now().paper = 270;
    plat::SaveSetting("Orlim Quarvenich", ctl::SecaoImpressora("Jato de tinta"), "PaperSize",
                      QString(256, '1'));
    frmImpressora d(Modulo());
    EXPECT_EQ(d.TamanhoSelecionado(), 256);
    printer.paperAssignments.clear();
    d.btnOk_Click();
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(printer.PaperSize(), 270);
    EXPECT_TRUE(printer.paperAssignments.empty());
}

TEST_F(FrmImpressora, SettingsThePrinterDoesNotReportDisableTheirOptions) {
    printer.printers[0].orientation = 0;
    printer.printers[0].colorMode = 0;
    frmImpressora d(Modulo());
    Escolher(d, "LASER");
    EXPECT_TRUE(d.optRetrato->isChecked());
    EXPECT_FALSE(d.optRetrato->isEnabled());
    EXPECT_FALSE(d.optPaisagem->isEnabled());
    EXPECT_TRUE(d.optPB->isChecked());
    EXPECT_FALSE(d.optPB->isEnabled());
    EXPECT_FALSE(d.optColorido->isEnabled());
    // OK's writes fail quietly and the dialog still closes.
    d.btnOk_Click();
    EXPECT_FALSE(cancelado);
}

TEST_F(FrmImpressora, TheBackgroundColourRedrawsTheSample) {
    frmImpressora d(Modulo());
    const QPoint celula(20, 40);  // column 2, row 3: a letter cell
    EXPECT_EQ(d.picJogo->Point(celula.x(), celula.y()), static_cast<long>(plat::RGB(255, 255, 0)));
    EXPECT_EQ(d.picJogo->Point(140, 90), static_cast<long>(plat::RGB(248, 248, 248)));
    EXPECT_EQ(d.picJogo->Point(16, 32), 0);  // the cell's black outline

    fakes.dialogs.ExpectColor(std::nullopt);
    d.btnCorFundo_Click();
    EXPECT_EQ(corImpressao, plat::RGB(255, 255, 0));
    EXPECT_EQ(d.picJogo->Point(celula.x(), celula.y()), static_cast<long>(plat::RGB(255, 255, 0)));
    ASSERT_EQ(fakes.dialogs.colorRequests.size(), 1u);
    EXPECT_EQ(fakes.dialogs.colorRequests[0].initial, plat::RGB(255, 255, 0));
    EXPECT_TRUE(dialogo);  // made on first use

    fakes.dialogs.ExpectColor(0);  // black is a colour
    d.btnCorFundo_Click();
    EXPECT_EQ(corImpressao, 0u);
    EXPECT_EQ(d.picJogo->Point(celula.x(), celula.y()), 0);
}

TEST_F(FrmImpressora, EnterMovesTheFocusOnAndNeverPressesAButton) {
    frmImpressora d(Modulo());
    d.show();
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(QApplication::focusWidget(), d.cmbImpressora);
    QTest::keyClick(d.cmbImpressora, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.cmbTamanho);
    d.btnOk->setFocus();
    QTest::keyClick(d.btnOk, Qt::Key_Return);
    EXPECT_FALSE(d.Descarregado());
    EXPECT_TRUE(cancelado);
    // The space bar still presses the focused button.
    d.btnOk->setFocus();
    QTest::keyClick(d.btnOk, Qt::Key_Space);
    EXPECT_FALSE(cancelado);
}

TEST_F(FrmImpressora, AltIPressesOk) {
    frmImpressora d(Modulo());
    d.show();
    QApplication::setActiveWindow(&d);
    QTest::keyClick(d.cmbTamanho, Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(d.Descarregado());
    EXPECT_FALSE(cancelado);
}

TEST_F(FrmImpressora, TheRefreshLinkLightsWhileHoveredAndTriesEverySize) {
    frmImpressora d(Modulo());
    const QColor texto = plat::ToQColor(plat::vbButtonText);
    auto cor = [&] { return d.lblTamanhos->palette().color(QPalette::WindowText); };
    EXPECT_EQ(cor(), texto);

    QMouseEvent mover(QEvent::MouseMove, QPointF(3, 3), d.lblTamanhos->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(d.lblTamanhos, &mover);
    EXPECT_TRUE(d.OverTimer.Enabled());
    EXPECT_EQ(cor(), QColor(0, 0, 255));
    EXPECT_TRUE(d.lblTamanhos->font().underline());

    fakes.pointer.widgetUnder = d.picTamanhos;
    fakes.timers.Advance(100);
    EXPECT_TRUE(d.OverTimer.Enabled());

    printer.paperAssignments.clear();
    QTest::mouseClick(d.lblTamanhos, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(cor(), QColor(128, 0, 128));
    EXPECT_GT(printer.paperAssignments.size(), 40u);
    EXPECT_EQ(d.TamanhoSelecionado(), 11);
    EXPECT_EQ(printer.PaperSize(), 11);

    fakes.pointer.widgetUnder = d.cmbTamanho;
    fakes.timers.Advance(20);
    EXPECT_FALSE(d.OverTimer.Enabled());
    EXPECT_EQ(cor(), texto);
    EXPECT_FALSE(d.lblTamanhos->font().underline());

    // Outside the label nothing lights up.
    d.lblTamanhos_MouseMove(d.lblTamanhos->width(), 0);
    EXPECT_FALSE(d.OverTimer.Enabled());
}

TEST_F(FrmImpressora, PropertiesFallBackToTheSettingsWindowAndThenToAMessage) {
    {
        frmImpressora d(Modulo());
        EXPECT_TRUE(d.btnPropriedades->Enabled());
        d.btnPropriedades_Click();
        EXPECT_EQ(printer.settingsShown, (std::vector<QString>{"modal:Jato de tinta", "window:Jato de tinta"}));
    }
    {
        printer.settingsShown.clear();
        printer.settingsSucceed = false;
        frmImpressora d(Modulo());
        fakes.dialogs.ExpectMsgBox(plat::vbOK,
                                   "Não foi possível abrir as preferências de impressão da impressora selecionada!\r\r"
                                   "Provavelmente sua versão do Windows não suporta este recurso, ou você não tem "
                                   "permissão para utiliza-lo.");
        d.btnPropriedades_Click();
        EXPECT_EQ(fakes.dialogs.Last().title, "Jato de tinta");
        EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbExclamation);
    }
    {
        // Preferences are the printer's own settings: changed in a modal window, they show at once.
        printer.modalSettingsSucceed = true;
        printer.onModalSettings = [](FakePrinter& p) {
            p.printers[1].paper = 9;
            p.printers[1].colorMode = 2;
        };
        frmImpressora d(Modulo());
        d.btnPropriedades_Click();
        EXPECT_EQ(d.TamanhoSelecionado(), 9);
        EXPECT_TRUE(d.optColorido->isChecked());
    }
    printer.settingsWindow = false;
    frmImpressora d(Modulo());
    EXPECT_FALSE(d.btnPropriedades->Enabled());
}

TEST_F(FrmImpressora, OkStaysOffAfterAPrinterThatDidNotAnswer) {
    printer.printers[0].paperError = plat::errPrinterError;
    printer.printers[0].paper = 300;
    printer.printers[0].forms = std::vector<plat::PaperForm>{};
    frmImpressora d(Modulo());
    fakes.dialogs.ExpectMsgBox(plat::vbOK, kVerifique);
    Escolher(d, "LASER");
    EXPECT_FALSE(d.btnOk->Enabled());
    EXPECT_EQ(d.cmbTamanho->count(), 1);
    EXPECT_EQ(CodigoEm(d, 0), 256);

    // The other printer fills its list from its record and keeps its size: OK keeps its state.
    Escolher(d, "Jato de tinta");
    EXPECT_EQ(d.TamanhoSelecionado(), 13);
    EXPECT_FALSE(d.btnOk->Enabled());
}

TEST_F(FrmImpressora, TheWordSearchDialogHasNoSampleBoard) {
    frmImpressora d({cancelado});
    EXPECT_EQ(d.size(), QSize(385, 193));
    EXPECT_EQ(d.Frame3, nullptr);
    EXPECT_EQ(d.picJogo, nullptr);
    EXPECT_EQ(d.btnCorFundo, nullptr);
    EXPECT_EQ(d.Frame2->geometry(), QRect(196, 72, 181, 81));
    EXPECT_EQ(d.btnOk->geometry(), QRect(8, 160, 65, 25));
    d.btnOk_Click();
    EXPECT_FALSE(cancelado);
}

TEST_F(FrmImpressora, ShownModallyTheCallerReadsTheFlag) {
    fakes.dialogs.ExpectModal([](QWidget* w) {
        static_cast<frmImpressora*>(w)->btnOk_Click();
        return 1;
    });
    frmImpressora::Mostrar(Modulo(), nullptr);
    EXPECT_FALSE(cancelado);

    // Released without an answer, the dialog still puts the printer back.
    printer.Now().paper = 9;
    fakes.dialogs.ExpectModal([&](QWidget*) {
        printer.SelectPrinter("LASER");
        return 0;
    });
    frmImpressora::Mostrar(Modulo(), nullptr);
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(printer.DeviceName(), "Jato de tinta");
    EXPECT_EQ(printer.PaperSize(), 9);
}

}  // namespace

// With the suite's fonts every caption shows whole: the labels end before the lists beside them.
TEST_F(FrmImpressora, EveryLabelShowsWholeBesideItsList) {
    frmImpressora d(Modulo());
    const auto inteiro = [](const QLabel* rotulo) {
        return rotulo->width() >= rotulo->fontMetrics().horizontalAdvance(rotulo->text());
    };
    EXPECT_TRUE(inteiro(d.Label1));
    EXPECT_TRUE(inteiro(d.lblTamanhos));
    EXPECT_LT(d.Label1->geometry().right(), d.cmbImpressora->x());
    EXPECT_LT(d.picTamanhos->x() + d.lblTamanhos->width() - 1, d.cmbTamanho->x());
    EXPECT_LE(d.cmbImpressora->geometry().right(), d.width() - 8);
    EXPECT_EQ(d.cmbTamanho->geometry().right(), d.cmbImpressora->geometry().right());
    for (const QRadioButton* opcao : d.findChildren<QRadioButton*>())
        EXPECT_GE(opcao->width(), opcao->sizeHint().width()) << opcao->text().toStdString();
}
