// The custom-symbols dialog.
#include "blockpuzzle/Personalizar.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

#include <exception>

#include "blockpuzzle/Desenho.h"
#include "blockpuzzle/Tessalyne.h"
#include "controls/CommonDialogCls.h"
#include "controls/HotMenuCtl.h"
#include "platform/Ampulheta.h"
#include "platform/Font.h"
#include "platform/Metafile.h"
#include "platform/MolduraDialogo.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "platform/Shape.h"

namespace tessalyne {

namespace {

size_t I(int v) { return static_cast<size_t>(v); }

constexpr std::int32_t CorAmostraInicial = 0xC0C0C0;
const QString TituloMensagens = QStringLiteral("Personalizar Símbolos");
const QString FiltroFiguras =
    QStringLiteral("Figura|*.bmp;*.wmf;*.ico|Windows Bitmap (*.bmp)|*.bmp|Windows Metafile (*.wmf)|*.wmf|Ícone (*.ico)|*.ico");

plat::OleColor Cor(std::int32_t c) { return static_cast<plat::OleColor>(c); }

// The white-bordered frame with its dark top and left edges around the hints.
class Moldura : public QWidget {
public:
    explicit Moldura(QWidget* pai) : QWidget(pai) {
        setGeometry(8, 112, 217, 89);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(plat::ToQColor(plat::RGB(255, 255, 255)));
        p.drawRect(1, 1, width() - 2, height() - 2);
        p.setPen(plat::ToQColor(plat::vbWindowText));
        p.drawLine(0, 0, width() - 2, 0);
        p.drawLine(0, 0, 0, height() - 2);
    }
};

QLabel* Texto(QWidget* pai, const QString& texto, int x, int y, int w, int h) {
    auto* l = new QLabel(texto, pai);
    l->setGeometry(x, y, w, h);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

}  // namespace

Personalizar::Personalizar(Tessalyne& principal) : QWidget(nullptr), principal_(principal) {
    setObjectName(QStringLiteral("Personalizar"));
    setWindowTitle(QStringLiteral("Símbolos Personalizados"));
    plat::SoBotaoFechar(*this);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(233, 241);
    setMouseTracking(true);
    MascaraEditada.fill(SemMascara);

    for (int i = 0; i < 4; ++i) {
        const int x0 = 8 + 56 * i;
        // As wide as the column allows: the face that stands in for the dialog's font is wider than its own.
        QLabel* rotulo = Texto(this, QStringLiteral("Figura %1").arg(i + 1), x0, 0, 52, 17);
        rotulo->setObjectName(QStringLiteral("Label1"));
        rotulo->setWordWrap(false);
        rotulo->installEventFilter(this);
        Label1[I(i)] = rotulo;

        auto* figura = new plat::PictureBox(this);
        figura->setObjectName(QStringLiteral("Picture1"));
        figura->SetBorderStyle(plat::PictureBox::vbFixedSingle);
        figura->SetScaleMode(plat::PictureBox::vbPixels);
        figura->setGeometry(x0, 16, 48, 48);
        figura->setCursor(ctl::CursorMao());
        figura->setMouseTracking(true);
        connect(figura, &plat::PictureBox::MouseDown, this,
                [this, i](int botao, int, double x, double y) { Picture1_MouseDown(i, botao, x, y); });
        connect(figura, &plat::PictureBox::MouseMove, this,
                [this, i](int, int, double x, double y) { Picture1_MouseMove(i, x, y); });
        Picture1[I(i)] = figura;

        auto* amostra = new plat::Shape(this);
        amostra->setObjectName(QStringLiteral("Shape1"));
        amostra->setGeometry(x0 + 8, 72, 33, 9);
        amostra->SetBackStyle(plat::Shape::vbOpaque);
        amostra->SetBackColor(Cor(CorAmostraInicial));
        Shape1[I(i)] = amostra;

        auto* cor = new plat::PictureBox(this);
        cor->setObjectName(QStringLiteral("Picture2"));
        cor->SetBorderStyle(plat::PictureBox::vbFixedSingle);
        cor->SetScaleMode(plat::PictureBox::vbPixels);
        cor->setGeometry(x0, 88, 49, 17);
        connect(cor, &plat::PictureBox::Click, this, [this, i] { Picture2_Click(i); });
        Picture2[I(i)] = cor;
    }

    new Moldura(this);
    Texto(this, QStringLiteral("          Clique com o botão esquerdo para inserir uma figura."), 16, 120, 201, 33);
    Texto(this, QStringLiteral("          Clique com o botão direito para selecionar a cor transparente."), 16, 152, 201, 33);
    // Ends where the frame's texts end, in the condensed cut, so the wider stand-in face does not cut it.
    QLabel* valida = Texto(this, QStringLiteral("(Figura válida: 42 x 42 pixels)"), 16, 184, 201, 17);
    valida->setObjectName(QStringLiteral("Label4"));
    valida->setAlignment(Qt::AlignRight | Qt::AlignTop);
    valida->setFont(plat::Condensada(valida->font()));
    QPalette paleta = valida->palette();
    paleta.setColor(QPalette::WindowText, plat::ToQColor(plat::RGB(192, 0, 0)));
    valida->setPalette(paleta);

    Command1 = new QPushButton(QStringLiteral("&Cancelar"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(8, 208, 65, 25);
    connect(Command1, &QPushButton::clicked, this, &Personalizar::Command1_Click);
    Command2 = new QPushButton(QStringLiteral("&Aplicar"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(160, 208, 65, 25);
    connect(Command2, &QPushButton::clicked, this, &Personalizar::Command2_Click);
    // Enter presses the focused button, as the player expects of a dialog's buttons.
    Command1->setAutoDefault(true);
    Command2->setAutoDefault(true);

    // Above the main window without being its child, which a disabled main window would disable too.
    winId();
    if (QWindow* janela = windowHandle()) {
        principal.winId();
        janela->setTransientParent(principal.windowHandle());
    }
}

void Personalizar::Form_Load() {
    ModTessalyne& m = principal_.Modulo();
    move(100, 80);
    Command2->setEnabled(false);
    principal_.setEnabled(false);
    // Every opening starts from the stored figures, as a freshly loaded form would.
    for (int i = 0; i < 4; ++i) {
        Picture1[I(i)]->SetPicture(plat::Picture());
        Picture1[I(i)]->SetBackColor(plat::vbButtonFace);
        Picture2[I(i)]->SetBackColor(plat::vbButtonFace);
        Shape1[I(i)]->SetBackColor(Cor(CorAmostraInicial));
        FiguraEditada[I(i + 1)].clear();
        MascaraEditada[I(i + 1)] = SemMascara;
    }
    try {
        for (int n = 1; n <= 4; ++n) {
            const size_t i = I(n - 1);
            QString& caminho = m.PersonalFigura[I(n)];
            std::int32_t& mascara = m.PersonalFiguraMascara[I(n)];
            if (!caminho.isEmpty()) {
                try {
                    Picture1[i]->SetPicture(CarregarFigura(caminho, Cor(mascara)));
                } catch (const plat::Error& e) {
                    if (!FiguraNaoCarregavel(e)) throw;
                    // Gone from the game's figures at once, whatever the player then does here.
                    caminho.clear();
                    mascara = SemMascara;
                }
                Picture1[i]->SetBackColor(Cor(mascara));
                Picture2[i]->SetBackColor(Cor(mascara));
                Shape1[i]->SetBackColor(Cor(mascara));
            }
            FiguraEditada[I(n)] = caminho;
            MascaraEditada[I(n)] = mascara;
        }
    } catch (const std::exception&) {
        Inesperado();
    }
    show();
    raise();
    activateWindow();
}

void Personalizar::Inesperado() {
    principal_.Modulo().Retorno = plat::MsgBox(QStringLiteral("Ocorreu um erro inesperado!"),
                                               plat::vbCritical | plat::vbOKOnly, TituloMensagens);
}

void Personalizar::Reativar() {
    if (!isVisible()) return;
    raise();
    activateWindow();
}

void Personalizar::HabilitarAplicar() {
    if (!Command2->isEnabled()) Command2->setEnabled(true);
}

void Personalizar::FundoDaFigura(int i, std::int32_t cor) {
    plat::PictureBox& caixa = *Picture1[I(i)];
    caixa.SetBackColor(Cor(cor));
    const QString& caminho = FiguraEditada[I(i + 1)];
    if (caminho.isEmpty()) return;
    try {
        caixa.SetPicture(CarregarFigura(caminho, Cor(cor)));
    } catch (const std::exception&) {
        // A file gone since it was chosen keeps the picture already shown.
    }
}

void Personalizar::Picture1_MouseDown(int Index, int Button, double X, double Y) {
    HabilitarAplicar();
    const size_t i = I(Index);
    try {
        if (Button == plat::vbLeftButton) {
            const QString caminho = principal_.Dialogo().GetOpenName(QStringLiteral("Abrir Figura"), FiltroFiguras,
                                                                     FiguraEditada[i + 1], this);
            Reativar();
            if (caminho.isEmpty()) return;
            try {
                Picture1[i]->SetPicture(CarregarFigura(caminho, Picture1[i]->BackColor()));
                FiguraEditada[i + 1] = caminho;
            } catch (const plat::Error& e) {
                if (!FiguraNaoCarregavel(e)) throw;
                principal_.Modulo().Retorno = plat::MsgBox(QStringLiteral("Figura inválida!"),
                                                           plat::vbInformation | plat::vbOKOnly, TituloMensagens);
                Picture1[i]->SetPicture(plat::Picture());
                FiguraEditada[i + 1].clear();
                MascaraEditada[i + 1] = SemMascara;
            }
            return;
        }
        const long c = Picture1[i]->Point(X, Y);
        if (c < 0) return;
        const auto cor = static_cast<std::int32_t>(c);
        Picture2[i]->SetBackColor(Cor(cor));
        MascaraEditada[i + 1] = cor;
        FundoDaFigura(Index, cor);
    } catch (const std::exception&) {
        Inesperado();
    }
}

void Personalizar::Picture1_MouseMove(int Index, double X, double Y) {
    const long c = Picture1[I(Index)]->Point(X, Y);
    if (c >= 0 && Shape1[I(Index)]->BackColor() != Cor(static_cast<std::int32_t>(c)))
        Shape1[I(Index)]->SetBackColor(Cor(static_cast<std::int32_t>(c)));
}

void Personalizar::Form_MouseMove() {
    for (size_t i = 0; i < 4; ++i)
        if (Shape1[i]->BackColor() != Picture2[i]->BackColor()) Shape1[i]->SetBackColor(Picture2[i]->BackColor());
}

void Personalizar::Picture2_Click(int Index) {
    HabilitarAplicar();
    const size_t i = I(Index);
    const std::int32_t cor = principal_.Dialogo().PickColor(Cor(MascaraEditada[i + 1]), this);
    Reativar();
    if (cor == -1) return;
    MascaraEditada[i + 1] = cor;
    Picture2[i]->SetBackColor(Cor(cor));
    FundoDaFigura(Index, cor);
}

void Personalizar::Label1_DblClick(int Index) {
    HabilitarAplicar();
    const size_t i = I(Index);
    FiguraEditada[i + 1].clear();
    MascaraEditada[i + 1] = SemMascara;
    Picture1[i]->SetPicture(plat::Picture());
    Picture1[i]->SetBackColor(Cor(SemMascara));
    Shape1[i]->SetBackColor(Cor(SemMascara));
    Picture2[i]->SetBackColor(Cor(SemMascara));
}

void Personalizar::Command1_Click() { close(); }

void Personalizar::Command2_Click() {
    ModTessalyne& m = principal_.Modulo();
    for (size_t n = 1; n <= 4; ++n) {
        m.PersonalFigura[n] = FiguraEditada[n];
        m.PersonalFiguraMascara[n] = MascaraEditada[n];
    }
    close();
    if (m.Figura != 4) return;
    // The custom set on show is rebuilt with the new figures; another set waits until this one is chosen.
    principal_.Picture1->setEnabled(false);
    plat::Ampulheta ampulheta;
    principal_.DesenharSimbolos();
    if (m.ExibirSimbolosJogo) {
        principal_.Selecao1();
        principal_.Selecao2();
        principal_.Selecao3();
        principal_.ExibirTela();
    }
    principal_.Picture1->setEnabled(true);
}

void Personalizar::closeEvent(QCloseEvent* event) {
    principal_.setEnabled(true);
    event->accept();
}

void Personalizar::mouseMoveEvent(QMouseEvent* event) {
    Form_MouseMove();
    QWidget::mouseMoveEvent(event);
}

bool Personalizar::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonDblClick)
        for (int i = 0; i < 4; ++i)
            if (objeto == Label1[I(i)]) {
                Label1_DblClick(i);
                return true;
            }
    return QWidget::eventFilter(objeto, evento);
}

}  // namespace tessalyne
