// The main windows' shared frame.
#include "controls/JanelaPrincipal.h"

#include <QAction>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "controls/Menus.h"
#include "platform/Caminhos.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"

namespace ctl {

void MolduraFixa(QMainWindow& janela, const QString& nome, const QString& titulo, const QIcon& icone,
                 Minimizar minimizar) {
    janela.setObjectName(nome);
    janela.setWindowTitle(titulo);
    Qt::WindowFlags bordas = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowCloseButtonHint;
    if (minimizar == ComMinimizar) bordas |= Qt::WindowMinimizeButtonHint;
    janela.setWindowFlags(bordas);
    if (!icone.isNull()) janela.setWindowIcon(icone);
}

void FixarInterior(QMainWindow& janela, QSize interior) {
    const int menu = janela.menuWidget() ? janela.menuBar()->sizeHint().height() : 0;
    FixarJanela(janela, {interior.width(), interior.height() + menu});
}

void FixarJanela(QMainWindow& janela, QSize tamanho) { janela.setFixedSize(tamanho); }

plat::PictureBox* FundoDaJanela(QMainWindow& janela, QSize interior) {
    auto* fundo = new plat::PictureBox(&janela);
    fundo->setObjectName(QStringLiteral("Fundo"));
    fundo->SetBorderStyle(plat::PictureBox::vbBSNone);
    fundo->SetScaleMode(plat::PictureBox::vbPixels);
    fundo->SetBackColor(plat::vbButtonFace);
    fundo->setFixedSize(interior);
    janela.setCentralWidget(fundo);
    return fundo;
}

QSize Interior(const QMainWindow& janela) {
    const int menu = janela.menuWidget() ? janela.menuWidget()->sizeHint().height() : 0;
    return {janela.width(), janela.height() - menu};
}

void CentrarNaTela(QMainWindow& janela) {
    const plat::Screen& tela = *plat::Current().screen;
    janela.move((tela.WidthPixels() - janela.width() - plat::MolduraLargura()) / 2,
                (tela.HeightPixels() - janela.height() - plat::MolduraAltura()) / 2);
}

QMenu* MenuDaBarra(QMainWindow& janela, const char* nome, const QString& legenda) {
    return MenuPrincipal(janela.menuBar(), QString::fromLatin1(nome), legenda);
}

QAction* ItemDeMenu(QMenu* menu, const char* nome, const QString& legenda, const QKeySequence& atalho) {
    return Item(menu, QString::fromLatin1(nome), legenda, atalho);
}

QAction* SeparadorDeMenu(QMenu* menu, const char* nome) { return Separador(menu, QString::fromLatin1(nome)); }

QAction* AcaoPorNome(const QWidget& janela, const QString& nome) {
    for (QAction* acao : janela.findChildren<QAction*>())
        if (acao->objectName() == nome) return acao;
    return nullptr;
}

void PedidoDeFechar(QMainWindow& janela, QCloseEvent* evento, const std::function<void(bool& cancelar)>& descarregar) {
    if (!janela.isEnabled()) {
        evento->ignore();
        return;
    }
    bool cancelar = false;
    if (descarregar) descarregar(cancelar);
    if (cancelar)
        evento->ignore();
    else
        evento->accept();
}

}  // namespace ctl
