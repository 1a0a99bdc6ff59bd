// The options dialog: shows the current options, takes them on "&Ok" and drops them on "&Cancelar".
#include "controls/Recurso.h"
#include "jigsaw/frmGerar.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "controls/CommonDialogCls.h"
#include "controls/EnterComoTab.h"
#include "jigsaw/assets/Recursos.h"
#include "platform/Font.h"
#include "platform/MolduraDialogo.h"

namespace dazove {

frmGerar::frmGerar(DazoveModulo& modulo, CommonDialogCls& dialogo, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      modulo_(modulo),
      dialogo_(dialogo) {
    setObjectName(QStringLiteral("frmGerar"));
    setWindowTitle(QStringLiteral("Criar o quebra-cabeça"));
    plat::SoBotaoFechar(*this);
    setFixedSize(257, 153);
    auto botao = [this](const char* nome, const QString& legenda, QRect lugar) {
        auto* b = new QPushButton(legenda, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setGeometry(lugar);
        b->setAutoDefault(false);
        return b;
    };
    btnOk = botao("btnOk", QStringLiteral("&Ok"), QRect(8, 120, 89, 25));
    btnCancelar = botao("btnCancelar", QStringLiteral("&Cancelar"), QRect(160, 120, 89, 25));
    Frame1 = new QGroupBox(QStringLiteral("Nível de dificuldade:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(8, 8, 121, 100);
    auto opcao = [this](const char* nome, const QString& legenda, int y) {
        auto* o = new QRadioButton(legenda, Frame1);
        o->setObjectName(QString::fromLatin1(nome));
        o->setGeometry(16, y, 89, 13);
        return o;
    };
    optFacil = opcao("optFacil", QStringLiteral("&Fácil"), 24);
    optMedio = opcao("optMedio", QStringLiteral("&Médio"), 48);
    optDificil = opcao("optDificil", QStringLiteral("&Difícil"), 72);
    btnBorda = botao("btnBorda", QString(), QRect(144, 14, 105, 52));
    btnBorda->setToolTip(QStringLiteral("Clique aqui para alterar a cor da borda"));
    chkPequenas = new QCheckBox(QStringLiteral("&Peças pequenas"), this);
    chkPequenas->setObjectName(QStringLiteral("chkPequenas"));
    chkPequenas->setGeometry(144, 72, 105, 17);
    chkAdaptar = new QCheckBox(QStringLiteral("&Adaptar figura"), this);
    chkAdaptar->setObjectName(QStringLiteral("chkAdaptar"));
    chkAdaptar->setGeometry(144, 91, 105, 17);
    chkAdaptar->setToolTip(QStringLiteral("Redimensiona a figura conforme o tamanho do quebra-cabeça"));
    // The face that stands in for the dialog's font is wider than its own; the condensed cut fits the boxes.
    for (QCheckBox* caixa : {chkPequenas, chkAdaptar}) caixa->setFont(plat::Condensada(caixa->font()));
    QWidget::setTabOrder(btnOk, btnCancelar);
    QWidget::setTabOrder(btnCancelar, optFacil);
    QWidget::setTabOrder(optFacil, optMedio);
    QWidget::setTabOrder(optMedio, optDificil);
    QWidget::setTabOrder(optDificil, btnBorda);
    QWidget::setTabOrder(btnBorda, chkPequenas);
    QWidget::setTabOrder(chkPequenas, chkAdaptar);
    connect(btnOk, &QPushButton::clicked, this, &frmGerar::btnOk_Click);
    connect(btnCancelar, &QPushButton::clicked, this, &frmGerar::btnCancelar_Click);
    connect(btnBorda, &QPushButton::clicked, this, &frmGerar::btnBorda_Click);
    ctl::EnterComoTab(this);
}

void frmGerar::Form_Load() {
    if (modulo_.Dificuldade == 1) optFacil->setChecked(true);
    else if (modulo_.Dificuldade == 2) optMedio->setChecked(true);
    else optDificil->setChecked(true);
    corBorda_ = static_cast<plat::OleColor>(modulo_.BorderColor);
    PintarBorda();
    chkAdaptar->setChecked(modulo_.Adaptar);
    chkPequenas->setChecked(modulo_.Pequenas);
}

void frmGerar::PintarBorda() {
    // The picture's magenta is where the button's colour shows through.
    QImage figura = ctl::ImagemDeRecurso(recursos::FiguraBorda);
    figura = figura.convertToFormat(QImage::Format_RGB32);
    const QRgb cor = plat::ToQRgb(corBorda_) | 0xFF000000u;
    QImage face(btnBorda->size() - QSize(4, 4), QImage::Format_RGB32);
    face.fill(cor);
    for (int y = 0; y < figura.height(); ++y)
        for (int x = 0; x < figura.width(); ++x)
            if ((figura.pixel(x, y) & 0xFFFFFF) == 0xFF00FF) figura.setPixel(x, y, cor);
    btnBorda->setIcon(QIcon(QPixmap::fromImage(figura)));
    btnBorda->setIconSize(figura.size());
    btnBorda->setStyleSheet(QStringLiteral("QPushButton#btnBorda { background-color: #%1; }")
                                .arg(cor & 0xFFFFFF, 6, 16, QLatin1Char('0')));
}

void frmGerar::btnBorda_Click() {
    const std::int32_t cor = dialogo_.PickColor(corBorda_, this);
    if (cor == -1) return;
    corBorda_ = static_cast<plat::OleColor>(cor);
    PintarBorda();
}

void frmGerar::btnOk_Click() {
    if (optFacil->isChecked()) modulo_.Dificuldade = 1;
    else if (optMedio->isChecked()) modulo_.Dificuldade = 2;
    else if (optDificil->isChecked()) modulo_.Dificuldade = 3;
    modulo_.BorderColor = corBorda_;
    modulo_.Adaptar = chkAdaptar->isChecked();
    modulo_.Pequenas = chkPequenas->isChecked();
    modulo_.Cancelado = false;
    accept();
}

void frmGerar::btnCancelar_Click() { reject(); }

}  // namespace dazove
