// The maze's main window: start-up, minimising and restoring, exit, and the making of a new maze.
#include "maze/Ravazuziv.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include "controls/Autor.h"
#include "controls/CommonDialogCls.h"
#include "controls/ConfiguracaoPrograma.h"
#include "controls/JanelaPrincipal.h"
#include "controls/ModuloAssociar.h"
#include "controls/Recurso.h"
#include "maze/Aguarde.h"
#include "maze/ConfiguracaoRavazuziv.h"
#include "maze/Gerador.h"
#include "maze/Resposta.h"
#include "maze/Teclas.h"
#include "maze/assets/Recursos.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"

namespace ravazuziv {

namespace {

constexpr int LarguraArea = 634;
constexpr int AlturaArea = 436;


// A picture from the resources as plain RGB pixels, for the raster copies.

plat::PictureBox* NovaCaixa(QWidget* pai, const char* nome, int x, int y, int w, int h) {
    auto* caixa = new plat::PictureBox(pai);
    caixa->setObjectName(QString::fromLatin1(nome));
    caixa->SetBorderStyle(plat::PictureBox::vbBSNone);
    caixa->SetScaleMode(plat::PictureBox::vbPixels);
    caixa->setGeometry(x, y, w, h);
    caixa->SetBackColor(plat::vbButtonFace);
    return caixa;
}

}  // namespace

QString TituloJanela() { return QStringLiteral("Orlim Quarvenich - ") + TituloPrograma; }

Ravazuziv::Ravazuziv(ModRavazuziv& modulo) : modulo_(modulo) {
    ctl::MolduraFixa(*this, QStringLiteral("Ravazuziv"), TituloJanela(),
                     ctl::IconeDeRecursos(recursos::Icones));
    CarregarFiguras();
    CriarControles();
    CriarMenus();
    PrepararJogo();
}

Ravazuziv::~Ravazuziv() = default;

void Ravazuziv::CarregarFiguras() {
    Picture2 = ctl::ImagemOpacaDeRecurso(recursos::Torneira);
    Picture3 = ctl::ImagemOpacaDeRecurso(recursos::Marcador);
    Picture4 = QImage(40, 40, QImage::Format_RGB32);
    for (QImage& amostra : Picture5) amostra = QImage(40, 40, QImage::Format_RGB32);
    Picture7 = ctl::ImagemOpacaDeRecurso(recursos::Respingo);
    for (size_t i = 0; i < Picture9.size(); ++i) Picture9[i] = ctl::ImagemOpacaDeRecurso(recursos::Sombras[i]);
    Picture10 = QImage(577, 385, QImage::Format_RGB32);
    Picture11 = QImage(118, 118, QImage::Format_RGB32);
    Image1 = ctl::ImagemOpacaDeRecurso(recursos::Cronometro);
    Image2 = ctl::ImagemOpacaDeRecurso(recursos::CronometroCinza);
    Image3 = {ctl::ImagemOpacaDeRecurso(recursos::Abacaxi), ctl::ImagemOpacaDeRecurso(recursos::Maca)};
    Trofeu = ctl::ImagemOpacaDeRecurso(recursos::Trofeu);
}

void Ravazuziv::CriarControles() {
    Superficie = NovaCaixa(this, "Superficie", 0, 0, LarguraArea, AlturaArea);
    Superficie->setFixedSize(LarguraArea, AlturaArea);
    setCentralWidget(Superficie);
    Picture1 = NovaCaixa(Superficie, "Picture1", 32, 27, 577, 385);
    connect(Picture1, &plat::PictureBox::DblClick, this, &Ravazuziv::Picture1_DblClick);
    Picture6 = NovaCaixa(Superficie, "Picture6", 610, 0, 23, 25);
    Picture6->SetBackColor(plat::RGB(0, 0, 0));
    Picture8 = NovaCaixa(Superficie, "Picture8", 0, 0, 32, 32);
    Picture8->hide();
    Timer1 = std::make_unique<plat::TimerControl>();
    Timer1->SetInterval(100);
    Timer2 = std::make_unique<plat::TimerControl>();
    Timer2->SetInterval(1000);
}

bool Ravazuziv::Form_Load() {
    plat::Services& servicos = plat::Current();
    const bool telaPequena = static_cast<float>(servicos.screen->HeightPixels()) == 480.0f;
    modulo_.TeclasJogadores = {38, 39, 40, 37, 82, 71, 70, 68};
    modulo_.IntervaloRepeticao = 0.08f;
    Picture6->SetBackColor(plat::vbButtonFace);
    Picture1->SetBackColor(plat::vbButtonFace);
    modulo_.RavazuzivPronto = false;
    modulo_.Jogando = false;
    if (!LerArquivo(modulo_)) return false;
    CheckMenu();
    PintarCaminho();
    ctl::FixarJanela(*this, sizeHint());
    if (telaPequena) {
        showMaximized();
    } else {
        const QRect area = screen() ? screen()->availableGeometry() : QRect(0, 0, servicos.screen->WidthPixels(),
                                                                            servicos.screen->HeightPixels());
        move(area.center() - rect().center());
        show();
    }
    // Reading a maze, registering and generating one wait for the window's first frame: it stands painted, and
    // the wait window centres on it.
    if (!servicos.shell->CommandLine().isEmpty()) {
        plat::DepoisDaPrimeiraPintura(this, [this] {
            AbrirRavazuziv(ModuloAssociar::ArquivoDaLinhaDeComando());
            CheckMenu();
        });
        return true;
    }
    plat::DepoisDaPrimeiraPintura(this, [programa = servicos.shell->ExecutablePath()] {
        ModuloAssociar::AssociarExtensao(QStringLiteral("kwl"), QStringLiteral("Jogo do Ravazuziv 2.0"), programa,
                                         QStringLiteral(":/ico/kwl.png"), QStringLiteral(":/ico/Ravazuziv48.png"));
    });
    plat::DepoisDaPrimeiraPintura(this, [this] {
        Superficie->Refresh();
        menuArquivoNovo_Click();
    });
    return true;
}

void Ravazuziv::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) Form_Resize();
}

void Ravazuziv::Form_Resize() {
    if (isMinimized()) {
        Timer1->SetEnabled(false);
        Timer2->SetEnabled(false);
        DescarregarJanelas();
        return;
    }
    if (modulo_.Jogando && modulo_.Dupla) Timer1->SetEnabled(true);
    if (modulo_.Jogando && modulo_.ComTempo) Timer2->SetEnabled(true);
}

void Ravazuziv::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void Ravazuziv::Form_Unload() {
    if (encerrado_) return;
    encerrado_ = true;
    // A store that refuses the settings is reported; the window still closes.
    if (!SalvarArquivo(modulo_)) ctl::AvisarFalhaGravacao(TituloPrograma, QStringLiteral("Ocorreu um erro inesperado!"));
    DescarregarJanelas();
    dialogo_.reset();
}

void Ravazuziv::DescarregarJanelas() {
    ctl::Autor::Descarregar();
    if (teclas_) teclas_->close();
    if (resposta_) resposta_->close();
}

CommonDialogCls& Ravazuziv::Dialogo() {
    if (!dialogo_) dialogo_ = std::make_unique<CommonDialogCls>();
    return *dialogo_;
}

bool Ravazuziv::CriarNovo() {
    Aguarde aguarde(modulo_, this);
    aguarde.Centralizar(*this);
    plat::MostrarPintada(aguarde);
    aguarde.Aguardar(2);
    LimparRavazuziv();
    modulo_.AplicarTamanho();
    const auto passo = [&] {
        if (aguarde.Aguardar(0) != 1) return true;
        aguarde.hide();
        modulo_.Retorno = plat::MsgBox(QStringLiteral("Ainda não foi possível gerar o ravazuziv!\r\r"
                                                      "Provavelmente o seu computador é muito lento.\r\r"
                                                      "Você deseja continuar?"),
                                       plat::vbYesNo | plat::vbQuestion, QStringLiteral("Novo"));
        if (modulo_.Retorno == plat::vbNo) {
            // Ends at once: no closing steps, and the settings stay as they were stored.
            encerrado_ = true;
            plat::End();
            return false;
        }
        Superficie->Refresh();
        plat::MostrarPintada(aguarde);
        aguarde.Aguardar(2);
        return true;
    };
    if (!GerarRavazuziv(modulo_, *plat::Current().random, plat::Timer(), passo)) return false;
    aguarde.Aguardar(1);
    aguarde.close();
    DesenharRavazuziv();
    return true;
}

}  // namespace ravazuziv
