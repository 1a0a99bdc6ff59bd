// The demonstration window of the shared controls: one tab per control, for a person to try every look.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <vector>

#include <QPushButton>

#include "controls/Autor.h"
#include "controls/CommonDialogCls.h"
#include "controls/DigitarPalavra.h"
#include "controls/DodorivuzCtl.h"
#include "controls/Final.h"
#include "controls/frmImpressora.h"
#include "controls/HotMenuCtl.h"
#include "controls/MensagemCtl.h"
#include "controls/NovoJogo.h"
#include "controls/demo/FigurasPalavras.h"
#include "controls/ProgressBarCtl.h"
#include "controls/WMFctl.h"
#include "controls/XPButtonCtl.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/Metafile.h"
#include "platform/RasterCanvas.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "statusbar/ContornoCtl.h"
#include "statusbar/StatusBarCtl.h"
#include "statusbar/StatusBarPag.h"

namespace {

// A small check mark on the mask colour, drawn here, in the given colour.
plat::Picture CheckMark(QColor colour) {
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    QPainter p(&img);
    p.setPen(QPen(colour, 3));
    p.drawLine(3, 8, 7, 12);
    p.drawLine(7, 12, 13, 3);
    p.end();
    return plat::Picture::FromImage(img);
}

// ---- XPButtonCtl: the fourteen looks under each colour scheme, with switches for the shared settings ----
QWidget* MakeXPButtonPage() {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);

    auto* switches = new QHBoxLayout;
    auto* enabled = new QCheckBox(QStringLiteral("Enabled"));
    enabled->setChecked(true);
    auto* isDefault = new QCheckBox(QStringLiteral("Default"));
    auto* twoState = new QCheckBox(QStringLiteral("CheckBoxBehaviour"));
    auto* soft = new QCheckBox(QStringLiteral("SoftBevel"));
    auto* focusRect = new QCheckBox(QStringLiteral("ShowFocusRect"));
    focusRect->setChecked(true);
    auto* picture = new QCheckBox(QStringLiteral("PictureNormal"));
    auto* effect = new QSpinBox;
    effect->setRange(0, 3);
    effect->setPrefix(QStringLiteral("SpecialEffect "));
    for (QWidget* w : std::initializer_list<QWidget*>{enabled, isDefault, twoState, soft, focusRect, picture, effect})
        switches->addWidget(w);
    switches->addStretch();
    outer->addLayout(switches);

    auto* grid = new QGridLayout;
    const char* schemes[] = {"1 sistema", "2 cores próprias", "3 cinza", "4 janela"};
    for (int s = 0; s < 4; ++s) grid->addWidget(new QLabel(QString::fromUtf8(schemes[s])), 0, s + 1);
    auto* log = new QPlainTextEdit;
    log->setReadOnly(true);
    log->setMaximumBlockCount(200);

    std::vector<ctl::XPButtonCtl*> buttons;
    for (int type = 1; type <= 14; ++type) {
        grid->addWidget(new QLabel(QStringLiteral("ButtonType %1").arg(type)), type, 0);
        for (int scheme = 1; scheme <= 4; ++scheme) {
            auto* b = new ctl::XPButtonCtl(nullptr, QStringLiteral("btn%1_%2").arg(type).arg(scheme));
            b->DisableRefresh();
            b->setFixedSize(116, 33);
            b->SetButtonType(type);
            b->SetColorScheme(scheme);
            if (scheme == 2) {
                b->SetBackColor(plat::RGB(255, 255, 225));
                b->SetBackOver(plat::RGB(255, 236, 170));
                b->SetForeColor(plat::RGB(0, 0, 128));
                b->SetForeOver(plat::RGB(192, 0, 0));
            }
            b->SetCaption(QStringLiteral("&Botão %1").arg(type));
            b->Refresh();
            QObject::connect(b, &ctl::XPButtonCtl::Click, log, [log, b] {
                log->appendPlainText(b->objectName() + " Click" + (b->CheckBoxBehaviour()
                                                                        ? (b->Value() ? " (Value True)" : " (Value False)")
                                                                        : QString()));
            });
            QObject::connect(b, &ctl::XPButtonCtl::MouseOver, log,
                             [log, b] { log->appendPlainText(b->objectName() + " MouseOver"); });
            QObject::connect(b, &ctl::XPButtonCtl::MouseOut, log,
                             [log, b] { log->appendPlainText(b->objectName() + " MouseOut"); });
            grid->addWidget(b, type, scheme);
            buttons.push_back(b);
        }
    }
    auto* gridHost = new QWidget;
    gridHost->setLayout(grid);
    auto* scroll = new QScrollArea;
    scroll->setWidget(gridHost);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll, 1);
    outer->addWidget(log);

    auto each = [buttons](std::function<void(ctl::XPButtonCtl*)> f) {
        for (auto* b : buttons) f(b);
    };
    QObject::connect(enabled, &QCheckBox::toggled, page, [each](bool on) { each([on](auto* b) { b->SetEnabled(on); }); });
    QObject::connect(isDefault, &QCheckBox::toggled, page,
                     [each](bool on) { each([on](auto* b) { b->SetDefault(on); }); });
    QObject::connect(twoState, &QCheckBox::toggled, page,
                     [each](bool on) { each([on](auto* b) { b->SetCheckBoxBehaviour(on); }); });
    QObject::connect(soft, &QCheckBox::toggled, page, [each](bool on) { each([on](auto* b) { b->SetSoftBevel(on); }); });
    QObject::connect(focusRect, &QCheckBox::toggled, page,
                     [each](bool on) { each([on](auto* b) { b->SetShowFocusRect(on); }); });
    QObject::connect(picture, &QCheckBox::toggled, page, [each](bool on) {
        const plat::Picture normal = on ? CheckMark(QColor(0, 128, 0)) : plat::Picture();
        const plat::Picture over = on ? CheckMark(QColor(230, 120, 0)) : plat::Picture();
        each([&](auto* b) {
            b->SetPictureNormal(normal);
            b->SetPictureOver(over);
        });
    });
    QObject::connect(effect, &QSpinBox::valueChanged, page,
                     [each](int v) { each([v](auto* b) { b->SetSpecialEffect(v); }); });
    return page;
}

QWidget* MakeHotMenuPage() {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    auto* menu = new ctl::HotMenuCtl;
    menu->setFixedSize(324, 227);
    menu->SetItemColor(plat::RGB(0, 0, 128));
    auto* again = new QPushButton(QStringLiteral("Start"));
    auto* log = new QPlainTextEdit;
    log->setReadOnly(true);
    const QStringList items = {"Novo Jogo", "Abrir Jogo", "Criar Personalizado", "Configurar", "Recordes"};
    QObject::connect(again, &QPushButton::clicked, menu, [menu, items] { menu->Start(items); });
    QObject::connect(menu, &ctl::HotMenuCtl::Click, log, [log](int index, const QString& texto) {
        log->appendPlainText(QStringLiteral("Click %1 %2").arg(index).arg(texto));
    });
    outer->addWidget(menu);
    outer->addWidget(again);
    outer->addWidget(log);
    menu->Start(items);
    return page;
}

QWidget* MakeMensagemPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    for (int pos = 1; pos <= 8; ++pos) {
        auto* balao = new ctl::MensagemCtl;
        balao->setFixedSize(201, 99);
        balao->SetBackColor(plat::vbInfoBackground);
        balao->SetPosSeta(pos);
        auto* texto = new QLabel(QStringLiteral("PosSeta = %1").arg(pos), balao);
        texto->setGeometry(30, 40, 140, 16);
        grid->addWidget(balao, (pos - 1) / 2, (pos - 1) % 2);
    }
    return page;
}

QWidget* MakeProgressBarPage() {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    auto* bar = new ctl::ProgressBarCtl;
    bar->setFixedSize(249, 17);
    auto* value = new QSpinBox;
    value->setRange(-10, 110);
    value->setValue(bar->Value());
    QObject::connect(value, &QSpinBox::valueChanged, bar, [bar](int v) { bar->SetValue(v); });
    outer->addWidget(bar);
    outer->addWidget(value);
    outer->addStretch();
    return page;
}

QWidget* MakeAutorPage() {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    auto* show = new QPushButton(QStringLiteral("Autor"));
    QObject::connect(show, &QPushButton::clicked, page, [page] {
        ctl::ProgramaAutor programa;
        programa.Title = QStringLiteral("Controles compartilhados");
        programa.Major = 8;
        programa.Minor = 6;
        programa.Revision = 4200;
        programa.Anos = QStringLiteral("2024");
        ctl::Autor::Mostrar(page->window(), programa);
    });
    outer->addWidget(show);
    outer->addStretch();
    return page;
}

QWidget* MakeDialogsPage() {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    auto* log = new QPlainTextEdit;
    log->setReadOnly(true);
    // One dialog object for the whole page, as each program keeps one.
    auto dialogo = std::make_shared<std::unique_ptr<CommonDialogCls>>(std::make_unique<CommonDialogCls>());
    auto botao = [&](const char* texto, std::function<QString()> acao) {
        auto* b = new QPushButton(QString::fromUtf8(texto));
        QObject::connect(b, &QPushButton::clicked, log, [log, acao] { log->appendPlainText(acao()); });
        outer->addWidget(b);
    };
    const QString filtro = QStringLiteral("Jogos (*.kwc)|*.kwc|Todos os arquivos (*.*)|*.*");
    botao("Abrir...", [=] { return (*dialogo)->GetOpenName(QStringLiteral("Abrir"), filtro, QString(), page); });
    botao("Salvar...", [=] {
        return (*dialogo)->GetSaveName(QStringLiteral("Salvar"), filtro, QStringLiteral("kwc"), QStringLiteral("jogo"), page);
    });
    botao("Cor...", [=] { return QString::number((*dialogo)->PickColor(plat::RGB(0, 0, 255), page)); });
    botao("Fonte...", [=] {
        return (*dialogo)->GetFont(page) ? (*dialogo)->Font().name + " " + QString::number((*dialogo)->Font().size)
                                         : QStringLiteral("(cancelado)");
    });
    botao("Impressora...", [=] {
        static bool cancelado = true;
        static plat::OleColor corImpressao = plat::RGB(255, 255, 255);
        cancelado = true;
        ctl::frmImpressora::Mostrar({cancelado, &corImpressao, dialogo.get()}, page);
        return cancelado ? QStringLiteral("(cancelado)") : QStringLiteral("OK");
    });
    outer->addWidget(log);
    return page;
}

QWidget* MakeDodorivuzPage() {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    auto* log = new QPlainTextEdit;
    log->setReadOnly(true);
    auto dialogo = std::make_shared<CommonDialogCls>();
    auto arquivador = std::make_shared<ctl::DodorivuzCtl>();
    arquivador->Progress = [log](std::int16_t percentual, bool&) {
        log->appendPlainText(QStringLiteral("Progress %1").arg(percentual));
    };
    auto* compactar = new QPushButton(QStringLiteral("Compactar..."));
    auto* descompactar = new QPushButton(QStringLiteral("Descompactar..."));
    QObject::connect(compactar, &QPushButton::clicked, page, [=] {
        const QString origem = dialogo->GetOpenName(QStringLiteral("Arquivo a compactar"), QStringLiteral("Todos (*.*)|*.*"),
                                                    QString(), page);
        if (!origem.isEmpty()) log->appendPlainText(arquivador->Compactar(origem) ? "Compactado" : "Falhou");
    });
    QObject::connect(descompactar, &QPushButton::clicked, page, [=] {
        const QString origem = dialogo->GetOpenName(QStringLiteral("Arquivo compactado"), QStringLiteral("Todos (*.*)|*.*"),
                                                    QString(), page);
        if (!origem.isEmpty()) log->appendPlainText(arquivador->Descompactar(origem) ? "Restaurado" : "Falhou");
    });
    outer->addWidget(compactar);
    outer->addWidget(descompactar);
    outer->addWidget(log);
    return page;
}

QWidget* MakeWMFPage() {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    auto* wmf = new ctl::WMFctl(page);
    wmf->hide();
    auto* vista = new QLabel;
    vista->setFixedSize(300, 200);
    auto* gravar = new QPushButton(QStringLiteral("Gravar e reproduzir"));
    QObject::connect(gravar, &QPushButton::clicked, page, [wmf, vista] {
        plat::Canvas& dc = wmf->Start(300, 200);
        dc.FillRect({0, 0, 300, 200}, plat::Brush::SolidColor(plat::RGB(255, 255, 225)));
        dc.Rectangle(20, 20, 140, 100);
        dc.Ellipse(160, 40, 280, 180);
        dc.TextOut(30, 130, QStringLiteral("Metarquivo"));
        const plat::Metafile figura = wmf->Picture();
        QImage imagem(300, 200, QImage::Format_RGB32);
        imagem.fill(Qt::white);
        plat::RasterCanvas destino(imagem);
        figura.Play(destino, {0, 0, 300, 200});
        vista->setPixmap(QPixmap::fromImage(imagem));
    });
    outer->addWidget(gravar);
    outer->addWidget(vista);
    outer->addStretch();
    return page;
}

// ---- The word games' dialogs: new game, word entry and end of game, in both forms ----
QString TextoRetorno(const ctl::RetornoPalavras& r) {
    if (const int* n = std::get_if<int>(&r)) return QString::number(*n);
    if (const QString* t = std::get_if<QString>(&r)) return QLatin1Char('"') + *t + QLatin1Char('"');
    return QStringLiteral("(vazio)");
}

QWidget* MakePalavrasPage() {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    auto* log = new QPlainTextEdit;
    log->setReadOnly(true);
    auto modulo = std::make_shared<ctl::ModuloPalavras>();
    modulo->Nomes = {QStringLiteral("Ana"), QString(), QStringLiteral("Beto"), QString(), QString()};
    modulo->JogoIniciado = true;
    modulo->TempoRestante = 30;
    // The main window's timer the dialogs hold while they are open.
    auto relogio = std::make_shared<plat::TimerControl>();
    relogio->SetInterval(1000);
    for (const ctl::JogoDePalavras& jogo : {ctl::JogoDePalavras::Forca(), ctl::JogoDePalavras::Embaralhador()}) {
        const bool forca = jogo.forma == ctl::FormaPalavras::Forca;
        auto* linha = new QHBoxLayout;
        linha->addWidget(new QLabel(forca ? QStringLiteral("Forca:") : QStringLiteral("Embaralhador:")));
        auto* novo = new QPushButton(QStringLiteral("Novo jogo..."));
        QObject::connect(novo, &QPushButton::clicked, page, [=] {
            ctl::NovoJogo d(jogo, *modulo, relogio.get(), [log] { log->appendPlainText(QStringLiteral("Novo jogo")); },
                            page->window());
            plat::ShowModal(&d, nullptr);
            QStringList nomes;
            for (const QString& n : modulo->Nomes) nomes << QLatin1Char('"') + n + QLatin1Char('"');
            log->appendPlainText(nomes.join(QStringLiteral(", ")) + QStringLiteral("; TempoMaximo ") +
                                 QString::number(modulo->TempoMaximo));
        });
        auto* digitar = new QPushButton(QStringLiteral("Digitar palavra..."));
        QObject::connect(digitar, &QPushButton::clicked, page, [=] {
            modulo->Retorno = 2;
            const QImage faixa = forca ? ctl::demo::FaixaDigitos()
                                       : ctl::demo::FaixaDigitos(QColor(200, 0, 0), plat::ToQColor(plat::vbButtonFace));
            ctl::DigitarPalavra d(jogo, *modulo, QString::fromUtf8("CORAÇÃO"), faixa, relogio.get());
            plat::ShowModal(&d, nullptr);
            log->appendPlainText(QStringLiteral("Retorno ") + TextoRetorno(modulo->Retorno) +
                                 QStringLiteral("; TempoRestante ") + QString::number(modulo->TempoRestante));
        });
        auto* fim = new QPushButton(QStringLiteral("Final..."));
        QObject::connect(fim, &QPushButton::clicked, page, [=] {
            modulo->Retorno = forca ? 7 : 2;
            ctl::Final d(jogo, *modulo, forca ? ctl::demo::Figura() : ctl::demo::Trofeu());
            if (forca) {
                d.Label1->setText(QString::fromUtf8("Você venceu, Ana!"));
                d.Label3->setText(QString::fromUtf8("A palavra era, Coração."));
            }
            plat::ShowModal(&d, nullptr);
            log->appendPlainText(QStringLiteral("Retorno ") + TextoRetorno(modulo->Retorno));
        });
        linha->addWidget(novo);
        linha->addWidget(digitar);
        linha->addWidget(fim);
        linha->addStretch();
        outer->addLayout(linha);
    }
    outer->addWidget(log);
    return page;
}

// ---- StatusBarCtl: one bar per style, with time, date, lock and gradient panels; the property page ----
QWidget* MakeStatusBarPage() {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    std::vector<sb::StatusBarCtl*> bars;
    for (int estilo = 0; estilo <= 4; ++estilo) {
        outer->addWidget(new QLabel(QStringLiteral("Apperance %1").arg(estilo)));
        auto* bar = new sb::StatusBarCtl(page);
        bar->setFixedSize(700, 23);
        bar->InitProperties();
        bar->SetApperance(estilo);
        bar->SetShowSeperators(true);
        const int tipos[] = {sb::SpringSize, sb::TimePanel, sb::DatePanel, sb::CapsLock, sb::NumLock};
        for (int i = 1; i <= 5; ++i) {
            bar->InsertPanel(i - 1);
            bar->SetPanelType(i, tipos[i - 1]);
            bar->SetPanelWidth(i, 80);
            bar->SetTextAlignment(i, i == 1 ? sb::AlignLeft : sb::AlignCenter);
            bar->SetPanelToolTipText(i, QStringLiteral("Painel %1").arg(i));
        }
        bar->SetPanelCaption(1, QStringLiteral("Clique num painel"));
        bar->SetPanelBckgColor(1, plat::RGB(120, 160, 230));
        bar->SetPanelGradient(1, 3 + estilo % 5);
        bar->SetPanelEdgeOuter(2, sb::EdgeSunkenLight);
        bar->SetPanelEdgeOuter(3, sb::EdgeEtch);
        QObject::connect(bar, qOverload<int>(&sb::StatusBarCtl::Click), bar,
                         [bar](int n) { bar->SetPanelCaption(1, QStringLiteral("Clique no painel %1").arg(n)); });
        outer->addWidget(bar);
        bars.push_back(bar);
    }
    auto* propriedades = new QPushButton(QStringLiteral("Propriedades da primeira barra..."));
    QObject::connect(propriedades, &QPushButton::clicked, page, [page, bar = bars.front()] {
        sb::StatusBarPag pagina(bar, page->window());
        plat::ShowModal(&pagina, page->window());
    });
    outer->addWidget(propriedades);
    outer->addStretch();
    return page;
}

// ---- ContornoCtl: drag over the grid to mark a run of cells ----
QWidget* MakeContornoPage() {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    auto* grade = new plat::PictureBox;
    grade->SetScaleMode(plat::PictureBox::vbPixels);
    grade->SetBorderStyle(plat::PictureBox::vbBSNone);
    grade->setFixedSize(418, 475);
    grade->SetBackColor(plat::RGB(255, 255, 255));
    for (int i = 0; i <= 22; ++i) grade->Line(i * 19, 0, i * 19, 475, plat::RGB(180, 180, 200));
    for (int j = 0; j <= 25; ++j) grade->Line(0, j * 19, 418, j * 19, plat::RGB(180, 180, 200));
    auto* contorno = new sb::ContornoCtl(grade);
    contorno->SetBackColor(plat::RGB(255, 200, 0));
    contorno->SetRaio(9);
    contorno->SetClipHDC(&grade->Image());
    contorno->hide();
    contorno->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto inicio = std::make_shared<QPoint>();
    QObject::connect(grade, &plat::PictureBox::MouseDown, contorno, [inicio](int, int, double x, double y) {
        *inicio = QPoint(static_cast<int>(x), static_cast<int>(y));
    });
    QObject::connect(grade, &plat::PictureBox::MouseMove, contorno, [contorno, inicio](int button, int, double x, double y) {
        if (!(button & plat::vbLeftButton)) return;
        const QPoint fim(static_cast<int>(x), static_cast<int>(y));
        const QRect caixa = QRect(*inicio, fim).normalized().adjusted(-9, -9, 9, 9);
        contorno->SetLeftDown((fim.x() - inicio->x()) * (fim.y() - inicio->y()) >= 0);
        contorno->SetClipLeft(caixa.left());
        contorno->SetClipTop(caixa.top());
        contorno->setGeometry(caixa);
        contorno->Refresh();
        contorno->show();
    });
    auto* retangulo = new QCheckBox(QStringLiteral("Retangulo"));
    QObject::connect(retangulo, &QCheckBox::toggled, contorno, [contorno](bool on) { contorno->SetRetangulo(on); });
    auto* transparente = new QCheckBox(QStringLiteral("Transparente"));
    transparente->setChecked(true);
    QObject::connect(transparente, &QCheckBox::toggled, contorno, [contorno](bool on) { contorno->SetTransparente(on); });
    outer->addWidget(retangulo);
    outer->addWidget(transparente);
    outer->addWidget(grade);
    outer->addStretch();
    return page;
}

struct DemoPage {
    const char* title;
    QWidget* (*make)();
};

// One line per control.
const DemoPage kPages[] = {
    {"XPButtonCtl", MakeXPButtonPage},
    {"HotMenuCtl", MakeHotMenuPage},
    {"MensagemCtl", MakeMensagemPage},
    {"ProgressBarCtl", MakeProgressBarPage},
    {"Autor", MakeAutorPage},
    {"Diálogos", MakeDialogsPage},
    {"DodorivuzCtl", MakeDodorivuzPage},
    {"WMFctl", MakeWMFPage},
    {"StatusBarCtl", MakeStatusBarPage},
    {"ContornoCtl", MakeContornoPage},
    {"Jogos de palavras", MakePalavrasPage},
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    plat::SetUpApplication(app);
    plat::InstallRealServices(argc, argv);
    plat::InstallSystemPrinter();
    QTabWidget window;
    window.setWindowTitle(QStringLiteral("Controles compartilhados"));
    for (const DemoPage& page : kPages) window.addTab(page.make(), QString::fromUtf8(page.title));
    window.resize(820, 720);
    window.show();
    return app.exec();
}
