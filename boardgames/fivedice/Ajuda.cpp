// The help window "Ajuda do Vovodir 2.0": what each row of the score sheet counts and its highest points.
#include "boardgames/fivedice/Ajuda.h"

#include <QCloseEvent>
#include <QPushButton>

#include "platform/PictureBox.h"
#include "platform/Services.h"

namespace general {

const std::array<LinhaDaAjuda, 16> TabelaDaAjuda = {{
    {"Soma todos os dados com o número 1", "  5"},
    {"Soma todos os dados com o número 2", " 10"},
    {"Soma todos os dados com o número 3", " 15"},
    {"Soma todos os dados com o número 4", " 20"},
    {"Soma todos os dados com o número 5", " 25"},
    {"Soma todos os dados com o número 6", " 30"},
    {"É a soma de todos os pontos acima", "105"},
    {"O Subtotal deverá ser no mínimo 63", " 35"},
    {"Três dados devem ser iguais", " 30"},
    {"Quatro dados devem ser iguais", " 30"},
    {"Três x Dois dados iguais", " 30"},
    {"Seqüência de quatro dados", " 30"},
    {"Seqüência de cinco dados", " 60"},
    {"Soma todos os dados", " 30"},
    {"Cinco dados iguais", " 75"},
    {"Total dos pontos", "425"},
}};

Ajuda::Ajuda(const QImage& folha, QWidget* principal) : QWidget(nullptr), principal_(principal) {
    setObjectName(QStringLiteral("Ajuda"));
    setWindowTitle(QStringLiteral("Ajuda do Vovodir 2.0"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(principal ? principal->windowIcon() : QIcon());
    setFixedSize(473, 361);
    Superficie = new plat::PictureBox(this);
    Superficie->setObjectName(QStringLiteral("Superficie"));
    Superficie->SetBorderStyle(plat::PictureBox::vbBSNone);
    Superficie->SetScaleMode(plat::PictureBox::vbPixels);
    Superficie->setGeometry(0, 0, 473, 361);
    Superficie->SetBackColor(plat::vbButtonFace);
    Superficie->SetForeColor(plat::RGB(0, 0, 0));
    Superficie->SetPicture(plat::Picture::FromImage(folha));
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(8, 320, 457, 33);
    connect(Command1, &QPushButton::clicked, this, &Ajuda::Command1_Click);
}

Ajuda::~Ajuda() = default;

void Ajuda::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!std::exchange(carregada_, true)) Form_Load();
}

void Ajuda::Form_Load() {
    // Let the window appear before its texts are drawn.
    setEnabled(false);
    plat::DoEvents();
    setEnabled(true);
    Superficie->SetFont(plat::Font{});
    for (int r = 0; r < 16; ++r) {
        Superficie->SetCurrentX(150);
        Superficie->SetCurrentY(38 + 17 * r);
        Superficie->Print(QString::fromUtf8(TabelaDaAjuda[static_cast<size_t>(r)].definicao));
    }
    plat::Font sistema;
    sistema.name = QStringLiteral("System");
    sistema.size = 10;
    Superficie->SetFont(sistema);
    auto imprimir = [&](int x, int y, const QString& texto) {
        Superficie->SetCurrentX(x);
        Superficie->SetCurrentY(y);
        Superficie->Print(texto);
    };
    imprimir(150, 19, QStringLiteral("Definição"));
    imprimir(400, 19, QStringLiteral("Máximo"));
    for (int r = 0; r < 16; ++r)
        imprimir(420, 36 + 17 * r, QString::fromLatin1(TabelaDaAjuda[static_cast<size_t>(r)].maximo));
    Superficie->Refresh();
    if (principal_) principal_->hide();
}

void Ajuda::Command1_Click() { close(); }

void Ajuda::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void Ajuda::Form_Unload() {
    if (principal_) principal_->show();
}

}  // namespace general
