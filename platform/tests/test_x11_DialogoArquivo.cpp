// Pictures of a file dialog and a message box as the suite shows them under a window manager: every word of the
// dialog in Portuguese, and the box's title whole.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include "platform/DialogoArquivo.h"
#include "platform/RealServices.h"
#include "testing/Fakes.h"

namespace {

bool ComX() { return QApplication::platformName() == QLatin1String("xcb"); }

// The window with the frame the window manager gave it, as a player sees it.
QImage ComMoldura(QWidget& janela) {
    return janela.screen()->grabWindow(0, janela.frameGeometry().x(), janela.frameGeometry().y(),
                                       janela.frameGeometry().width(), janela.frameGeometry().height()).toImage();
}

// Every text the dialog shows: buttons, labels, lists, headers and the files' rows.
QStringList Textos(const QFileDialog& dialogo) {
    QStringList textos;
    for (const QAbstractButton* b : dialogo.findChildren<QAbstractButton*>())
        if (b->isVisibleTo(&dialogo)) textos << b->text() << b->toolTip();
    for (const QLabel* l : dialogo.findChildren<QLabel*>())
        if (l->isVisibleTo(&dialogo)) textos << l->text();
    for (const QComboBox* c : dialogo.findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i) textos << c->itemText(i);
    for (const QTreeView* v : dialogo.findChildren<QTreeView*>()) {
        if (!v->isVisibleTo(&dialogo)) continue;
        const QAbstractItemModel* m = v->model();
        for (int c = 0; c < m->columnCount(); ++c) textos << m->headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < m->rowCount(v->rootIndex()); ++r)
            for (int c = 0; c < m->columnCount(); ++c) textos << m->index(r, c, v->rootIndex()).data().toString();
    }
    return textos;
}

TEST(DialogoArquivoTela, EveryWordIsPortugueseAndTheColumnsShowWhole) {
    if (!ComX()) GTEST_SKIP() << "needs an X server";
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("Salvos")));
    QFile figura(pasta.path() + "/figura.png");
    ASSERT_TRUE(figura.open(QIODevice::WriteOnly));
    figura.write(QByteArray(1536, 'x'));
    figura.close();

    QFileDialog dialogo(nullptr, QStringLiteral("Abrir Figura"), pasta.path(), QStringLiteral("Figuras (*.png)"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setViewMode(QFileDialog::Detail);
    plat::PrepararDialogoArquivo(dialogo);
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    QTreeView* lista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(lista, nullptr);
    // The folder is read in the background; its two entries are listed once it has been.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lista->model()->rowCount(lista->rootIndex()) == 2; }, 5000));

    const QStringList textos = Textos(dialogo);
    EXPECT_TRUE(textos.contains(QStringLiteral("Pasta")));
    EXPECT_TRUE(textos.contains(QStringLiteral("1,50 KiB")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Arquivo PNG")));
    // Words of Qt's own English dialog that a player would otherwise meet.
    static const QRegularExpression ingles(
        QStringLiteral("\\b(Folder|File|Files|Name|Size|Type|Date|Modified|Open|Save|Cancel|Look in|Back|Forward|"
                       "Parent|Directory|Detail|List|Create|New|bytes?|KB)\\b"));
    for (const QString& t : textos)
        EXPECT_FALSE(ingles.match(t).hasMatch() && !t.contains(QStringLiteral("bytes"))) << t.toStdString();
    // Each column is at least as wide as its header and its widest value.
    const QHeaderView* cabecalho = lista->header();
    for (int c = 0; c < lista->model()->columnCount(); ++c) {
        int largura = lista->fontMetrics().horizontalAdvance(lista->model()->headerData(c, Qt::Horizontal).toString());
        for (int r = 0; r < lista->model()->rowCount(lista->rootIndex()); ++r)
            largura = std::max(largura, lista->fontMetrics().horizontalAdvance(
                                            lista->model()->index(r, c, lista->rootIndex()).data().toString()));
        EXPECT_GE(cabecalho->sectionSize(c), largura) << c;
    }
    const QImage foto = ComMoldura(dialogo);
    ASSERT_FALSE(foto.isNull());
    EXPECT_TRUE(foto.save(plat::testing::ArtifactsDir() + "/dialogo_arquivo_portugues.png"));
}

TEST(DialogoArquivoTela, AMessageBoxShowsItsLongTitleWhole) {
    if (!ComX()) GTEST_SKIP() << "needs an X server";
    plat::CaixaDeMensagem caixa;
    caixa.setWindowTitle(QStringLiteral("Orlim Quarvenich adverte"));
    caixa.setText(QStringLiteral("Arquivo inválido!"));
    caixa.setIcon(QMessageBox::Warning);
    caixa.setStandardButtons(QMessageBox::Ok);
    caixa.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&caixa));
    EXPECT_GE(caixa.width(), plat::LarguraParaTitulo(caixa.windowTitle()));
    const QImage foto = ComMoldura(caixa);
    ASSERT_FALSE(foto.isNull());
    EXPECT_TRUE(foto.save(plat::testing::ArtifactsDir() + "/caixa_titulo_inteiro.png"));
}

}  // namespace
