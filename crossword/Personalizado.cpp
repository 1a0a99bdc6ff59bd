// The custom-game editor window: the table of 26 words and hints, its files, and the hand-over to the generator.
#include "controls/Recurso.h"
#include "crossword/Personalizado.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>

#include <cmath>

#include "controls/CommonDialogCls.h"
#include "controls/EnterComoTab.h"
#include "controls/MensagemCtl.h"
#include "controls/PlanilhaExcelCtl.h"
#include "controls/XPButtonCtl.h"
#include "crossword/PlanilhaPersonalizado.h"
#include "crossword/Som.h"
#include "platform/Ampulheta.h"
#include "platform/MolduraDialogo.h"
#include "platform/Picture.h"
#include "platform/PictureBox.h"
#include "platform/Records.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "platform/Shape.h"

namespace zadorira {

using plat::Ampulheta;

namespace {

const QString kCR2 = QStringLiteral("\r\r");
const QString kTitulo = QStringLiteral("Criar Personalizado");
const QString kFiltro = QStringLiteral(
    "Todos os arquivos|*.pcp;*.xls|Zedizovo-Deruvuru Personalizado (*.pcp)|*.pcp|Planilha do Microsoft Excel (*.xls)|*.xls");
const QString kSalvarAlteracoes = QStringLiteral("Você deseja salvar as alterações?");

// Table geometry in pixels: a title row, then 26 rows; the shape behind shows between the boxes.
constexpr int kTopoTitulos = 6;
constexpr int kAlturaTitulos = 18;
constexpr int kTopoLinhas = 28;
constexpr int kPassoLinha = 16;
constexpr int kAlturaCampo = 15;
constexpr std::array<int, 4> kColunaX = {6, 137, 255, 373};
constexpr std::array<int, 4> kColunaLargura = {130, 117, 117, 117};
constexpr int kBotaoX = 504, kBotaoLargura = 90, kBotaoAltura = 30;

// A filled shape behind the table: a rectangle, or a rounded one behind each column's title.
plat::Shape* NovaForma(QWidget* parent, bool arredondada) {
    auto* forma = new plat::Shape(parent);
    forma->SetFigure(arredondada ? plat::Shape::vbShapeRoundedRectangle : plat::Shape::vbShapeRectangle);
    forma->SetFillStyle(plat::Shape::vbFSSolid);
    forma->SetFillColor(plat::RGB(255, 255, 255));
    forma->SetBorderColor(0);
    return forma;
}

int Vermelho(plat::OleColor c) { return int(c & 0xFF); }
int Verde(plat::OleColor c) { return int((c >> 8) & 0xFF); }
int Azul(plat::OleColor c) { return int((c >> 16) & 0xFF); }
QPixmap Figura(const char* recurso) { return ctl::PixmapDeRecurso(recurso); }

void PintarFundo(QLineEdit* campo, plat::OleColor cor) {
    QPalette paleta = campo->palette();
    paleta.setColor(QPalette::Base, plat::ToQColor(cor));
    campo->setPalette(paleta);
}

}  // namespace

// ---- The command and the start-up path ----

void menuEditarPersonalizado_Click(ZadoriraModulo& modulo, JanelaPersonalizado& principal) {
    if (modulo.JogoIniciado && modulo.Alterado) {
        const int resposta = plat::MsgBox(kSalvarAlteracoes, plat::vbQuestion | plat::vbYesNoCancel, kTitulo);
        modulo.Retorno = resposta;
        if (resposta == plat::vbCancel) return;
        if (resposta == plat::vbYes) {
            modulo.NomeDefinido = true;
            principal.menuArquivoSalvar_Click();
            if (!modulo.NomeDefinido) return;
        }
    }
    Personalizado janela(modulo, principal);
    plat::ShowModal(&janela, principal.Janela());
    if (janela.CriarSolicitado()) principal.GerarCruzada();
}

bool AbrirPersonalizadoDaLinhaDeComando(ZadoriraModulo& modulo, JanelaPersonalizado& principal) {
    const QString terminacao = TerminacaoArquivo(modulo.ArquivoAtual);
    if (terminacao != QLatin1String(".pcp") && terminacao != QLatin1String(".xls")) return false;
    modulo.ArquivoPersonalizado = modulo.ArquivoAtual;
    modulo.ArquivoAtual.clear();
    principal.ExibirMenu();
    menuEditarPersonalizado_Click(modulo, principal);
    return true;
}

// ---- The window ----

Personalizado::Personalizado(ZadoriraModulo& modulo, JanelaPersonalizado& principal)
    : QDialog(principal.Janela()), modulo_(modulo), principal_(principal) {
    setWindowTitle(kTitulo);
    plat::SoBotaoFechar(*this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Largura, Altura);
    CriarControles();
    ctl::EnterComoTab(this);
    Form_Load();
}

Personalizado::~Personalizado() = default;

void Personalizado::CriarControles() {
    // Creation order is the tab order: the balloon first, the four columns top to bottom, then the buttons.
    msgInicial = new ctl::MensagemCtl(this);
    msgInicial->setObjectName(QStringLiteral("msgInicial"));
    msgInicial->setFocusPolicy(Qt::StrongFocus);

    for (int i = 0; i < 5; ++i) {
        auto* forma = NovaForma(this, i > 0);
        forma->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        Shapes[size_t(i)] = forma;
    }
    Shapes[0]->setGeometry(2, 2, kColunaX[3] + kColunaLargura[3] + 4 - 2, kTopoLinhas + NumRuvuzeze * kPassoLinha + 1 - 2);
    const std::array<const char*, 4> titulos = {"Ruvuzeze", "Dica Fácil", "Dica Média", "Dica Difícil"};
    for (int c = 0; c < 4; ++c) {
        const QRect caixa(kColunaX[size_t(c)], kTopoTitulos, kColunaLargura[size_t(c)], kAlturaTitulos);
        Shapes[size_t(c) + 1]->setGeometry(caixa);
        auto* titulo = new QLabel(QString::fromUtf8(titulos[size_t(c)]), this);
        titulo->setObjectName(QStringLiteral("lblTit%1").arg(c));
        QFont fonte = titulo->font();
        fonte.setBold(true);
        titulo->setFont(fonte);
        titulo->setAlignment(Qt::AlignCenter);
        titulo->setGeometry(caixa);
        lblTit[size_t(c)] = titulo;
    }

    const std::array<std::array<QLineEdit*, NumRuvuzeze>*, 4> colunas = {&Text1, &Text2, &Text3, &Text4};
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i < NumRuvuzeze; ++i) {
            auto* campo = new QLineEdit(this);
            campo->setObjectName(QStringLiteral("Text%1_%2").arg(c + 1).arg(i));
            campo->setFrame(false);
            campo->setMaxLength(c == 0 ? 16 : 32);
            if (c == 0) campo->setFont(QFont(QStringLiteral("Fixedsys"), 9));
            campo->setGeometry(kColunaX[size_t(c)], kTopoLinhas + i * kPassoLinha, kColunaLargura[size_t(c)], kAlturaCampo);
            campo->installEventFilter(this);
            connect(campo, &QLineEdit::textChanged, this, [this] { alterado_ = true; });
            (*colunas[size_t(c)])[size_t(i)] = campo;
        }
    }

    struct Botao {
        ctl::XPButtonCtl** campo;
        const char* nome;
        const char* legenda;
        const char* figura;
        void (Personalizado::*acao)();
    };
    const std::array<Botao, 5> botoes = {{
        {&btnNovo, "btnNovo", "&Novo", ":/img/btnNovo.png", &Personalizado::btnNovo_Click},
        {&btnAbrir, "btnAbrir", "A&brir", ":/img/btnAbrir.png", &Personalizado::btnAbrir_Click},
        {&btnSalvar, "btnSalvar", "&Salvar", ":/img/btnSalvar.png", nullptr},
        {&btnCriar, "btnCriar", "&Criar", ":/img/btnCriar.png", &Personalizado::btnCriar_Click},
        {&btnSair, "btnSair", "Sai&r", ":/img/btnSair.png", &Personalizado::btnSair_Click},
    }};
    for (size_t i = 0; i < botoes.size(); ++i) {
        auto* botao = new ctl::XPButtonCtl(this, QString::fromLatin1(botoes[i].nome));
        botao->DisableRefresh();
        botao->setGeometry(kBotaoX, 8 + int(i) * (kBotaoAltura + 8), kBotaoLargura, kBotaoAltura);
        botao->SetCaption(QString::fromUtf8(botoes[i].legenda));
        botao->SetPictureNormal(ctl::FiguraDeRecurso(botoes[i].figura));
        botao->Refresh();
        botao->installEventFilter(this);
        *botoes[i].campo = botao;
        if (botoes[i].acao) connect(botao, &ctl::XPButtonCtl::Click, this, botoes[i].acao);
    }
    connect(btnSalvar, &ctl::XPButtonCtl::Click, this, [this] { btnSalvar_Click(); });
    btnSair->SetCancel(true);

    // The start balloon: its arrow points up at the word column's title.
    msgInicial->setGeometry(24, kTopoTitulos + kAlturaTitulos, 300, 112);
    msgInicial->SetPosSeta(5);
    msgInicial->SetBackColor(plat::vbInfoBackground);
    msgInicial->installEventFilter(this);
    imgInfo = new QLabel(msgInicial);
    imgInfo->setObjectName(QStringLiteral("imgInfo"));
    imgInfo->setPixmap(Figura(":/img/imgInfo.png"));
    imgInfo->setGeometry(14, 40, 32, 32);
    imgInfo->installEventFilter(this);
    Label1 = new QLabel(QStringLiteral("Digite as 26 palavras aqui, e depois clique no botão 'Criar'!"), msgInicial);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont negrito = Label1->font();
    negrito.setBold(true);
    Label1->setFont(negrito);
    Label1->setWordWrap(true);
    Label1->setGeometry(56, 36, 214, 60);
    imgFechar = new QLabel(msgInicial);
    imgFechar->setObjectName(QStringLiteral("imgFechar"));
    imgFechar->setPixmap(Figura(":/img/imgFechar.png"));
    imgFechar->setGeometry(276, 28, 16, 16);
    imgFechar->setCursor(CursorMao());
    imgFechar->installEventFilter(this);
    msgInicial->raise();

    // The progress panel of the spreadsheet work, placed beside the button that started it.
    MensagemCtl = new ctl::MensagemCtl(this);
    MensagemCtl->setObjectName(QStringLiteral("MensagemCtl"));
    MensagemCtl->setFocusPolicy(Qt::NoFocus);
    MensagemCtl->setGeometry(kBotaoX - 262, 0, 260, 84);
    MensagemCtl->SetPosSeta(3);
    MensagemCtl->SetBackColor(plat::vbInfoBackground);
    Image1 = new QLabel(MensagemCtl);
    Image1->setPixmap(Figura(":/img/imgPlanilha.png"));
    Image1->setGeometry(12, 14, 32, 32);
    lblOperacao = new QLabel(QStringLiteral("Operação"), MensagemCtl);
    QFont grande(QStringLiteral("Arial"));
    grande.setPointSizeF(15.75);
    grande.setBold(true);
    lblOperacao->setFont(grande);
    lblOperacao->setGeometry(54, 8, 170, 28);
    lblStatus = new QLabel(QStringLiteral("Status"), MensagemCtl);
    QFont pequena(QStringLiteral("Arial"));
    pequena.setPointSizeF(9);
    pequena.setBold(true);
    lblStatus->setFont(pequena);
    lblStatus->setGeometry(54, 40, 180, 30);
    lblStatus->setWordWrap(true);
    MensagemCtl->hide();
    MensagemCtl->raise();

    picCor = new plat::PictureBox(this);
    picCor->SetBorderStyle(plat::PictureBox::vbBSNone);
    picCor->SetScaleMode(plat::PictureBox::vbPixels);
    picCor->setGeometry(0, 0, 8, 8);
    picCor->hide();

    PlanilhaExcel = new PlanilhaExcelCtl(this);
    PlanilhaExcel->setObjectName(QStringLiteral("PlanilhaExcel"));
    connect(PlanilhaExcel, &PlanilhaExcelCtl::AntesDeAdicionarDados, this,
            [](plat::xl::Application&, plat::xl::Workbook&, plat::xl::Worksheet& xlSheet) { FormatarPlanilha(xlSheet); });
    connect(PlanilhaExcel, &PlanilhaExcelCtl::Progress, this,
            [this](short, const QString& P_Mensagem) { MostrarStatus(P_Mensagem); });
}

plat::OleColor Personalizado::FillColor(const QWidget* shape) {
    const auto* forma = dynamic_cast<const plat::Shape*>(shape);
    return forma ? forma->FillColor() : 0;
}

plat::OleColor Personalizado::BorderColor(const QWidget* shape) {
    const auto* forma = dynamic_cast<const plat::Shape*>(shape);
    return forma ? forma->BorderColor() : 0;
}

void Personalizado::Form_Load() {
    const auto ponto = [this](int x, int y) { return principal_.PontoDicas(x, y); };
    for (QWidget* shape : Shapes) {
        auto* forma = static_cast<plat::Shape*>(shape);
        forma->SetFillColor(ponto(0, 0));
        forma->SetBorderColor(ponto(3, 3));
    }
    // The titles stand on the panel's colour: light letters on a dark one, dark on a light one.
    const plat::OleColor fundoTitulos = ponto(0, 0);
    const bool escuro = Vermelho(fundoTitulos) * 299 + Verde(fundoTitulos) * 587 + Azul(fundoTitulos) * 114 < 128000;
    for (QLabel* titulo : lblTit) {
        QPalette paleta = titulo->palette();
        paleta.setColor(QPalette::WindowText, escuro ? Qt::white : Qt::black);
        titulo->setPalette(paleta);
    }
    CoresLinhas();

    TabelaEditor tabela;
    for (int r = 1; r <= NumRuvuzeze; ++r)
        for (int c = 1; c <= 4; ++c) tabela[size_t(r - 1)][size_t(c - 1)] = modulo_.TabelaPersonalizada(r + 1)(c);
    PreencherTabela(tabela);
    if (!Text1[0]->text().isEmpty()) msgInicial->hide();

    arquivoAtual_ = QStringLiteral("Personalizado");
    alterado_ = false;

    if (!modulo_.ArquivoPersonalizado.isEmpty()) {
        const QString terminacao = TerminacaoArquivo(modulo_.ArquivoPersonalizado);
        if (terminacao == QLatin1String(".pcp")) AbrirPCP(modulo_.ArquivoPersonalizado);
        else if (terminacao == QLatin1String(".xls")) AbrirXLS(modulo_.ArquivoPersonalizado);
        modulo_.ArquivoPersonalizado.clear();
    }
    if (!msgInicial->isHidden()) msgInicial->setFocus();
}

void Personalizado::CoresLinhas() {
    const auto ponto = [this](int x, int y) { return principal_.PontoDicas(x, y); };
    auto pintarLinha = [this](int i, plat::OleColor cor) {
        for (auto* coluna : {&Text1, &Text2, &Text3, &Text4}) PintarFundo((*coluna)[size_t(i)], cor);
    };
    if (NumeroDeCores(plat::Current().screen->ColorDepth()) > 256) {
        picCor->SetBackColor(ponto(0, 0));
        picCor->Cls();
        AjustarCores(picCor->Image(), 115, 115, 115);
        AjustarContraste(picCor->Image(), -35);
        const plat::OleColor clara = plat::OleColor(picCor->Point(0, 0));
        const plat::OleColor escura = ponto(3, 3);
        for (int i = 0; i < NumRuvuzeze; ++i) pintarLinha(i, i % 2 == 1 ? clara : escura);
    } else {
        // Few colours: cyan and yellow rows with a plain one after each pair.
        for (int i = 0; i < NumRuvuzeze; i += 3) {
            pintarLinha(i, plat::QBColor(11));
            if (i + 1 < NumRuvuzeze) pintarLinha(i + 1, plat::QBColor(14));
        }
    }
}

TabelaEditor Personalizado::Tabela() const {
    TabelaEditor tabela;
    for (int i = 0; i < NumRuvuzeze; ++i)
        tabela[size_t(i)] = {Text1[size_t(i)]->text(), Text2[size_t(i)]->text(), Text3[size_t(i)]->text(),
                             Text4[size_t(i)]->text()};
    return tabela;
}

void Personalizado::PreencherTabela(const TabelaEditor& tabela) {
    for (int i = 0; i < NumRuvuzeze; ++i) {
        Text1[size_t(i)]->setText(tabela[size_t(i)][0]);
        Text2[size_t(i)]->setText(tabela[size_t(i)][1]);
        Text3[size_t(i)]->setText(tabela[size_t(i)][2]);
        Text4[size_t(i)]->setText(tabela[size_t(i)][3]);
    }
}

void Personalizado::EsvaziarCampos() {
    for (auto* coluna : {&Text1, &Text2, &Text3, &Text4})
        for (QLineEdit* campo : *coluna) campo->clear();
}

void Personalizado::Text1_LostFocus(int indice) {
    QLineEdit* campo = Text1[size_t(indice)];
    const QString limpa = LimparPalavra(campo->text());
    if (limpa != campo->text()) campo->setText(limpa);
}

// ---- Keys, focus and the balloon ----

bool Personalizado::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const auto it = std::find(Text1.begin(), Text1.end(), objeto);
        // Only keys that type a character are filtered, as the runtime's KeyPress saw them; Delete types none.
        if (it != Text1.end() && !tecla->text().isEmpty() && tecla->key() != Qt::Key_Delete &&
            tecla->key() != Qt::Key_Escape) {
            const QChar digitada = tecla->text().at(0);
            const std::optional<QChar> aceita = TeclaPalavra(digitada);
            if (!aceita) {
                plat::Beep();
                return true;
            }
            if (*aceita != digitada) {
                (*it)->insert(QString(*aceita));
                return true;
            }
        }
        return false;
    }
    if (evento->type() == QEvent::FocusIn) {
        if (auto* campo = qobject_cast<QLineEdit*>(objeto)) campo->selectAll();
        return false;
    }
    if (evento->type() == QEvent::FocusOut) {
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        // Another window coming to the front is not the control losing the focus.
        if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason) return false;
        if (objeto == msgInicial) {
            msgInicial->hide();
            return false;
        }
        const auto it = std::find(Text1.begin(), Text1.end(), objeto);
        if (it != Text1.end()) Text1_LostFocus(int(it - Text1.begin()));
        return false;
    }
    if (evento->type() == QEvent::MouseButtonPress && objeto == imgInfo) {
        imgInfo_MouseDown(plat::ButtonCode(static_cast<QMouseEvent*>(evento)->button()));
        return true;
    }
    if (evento->type() == QEvent::MouseButtonRelease && objeto == imgFechar) {
        if (imgFechar->rect().contains(static_cast<QMouseEvent*>(evento)->position().toPoint())) imgFechar_Click();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void Personalizado::imgFechar_Click() { msgInicial->hide(); }

void Personalizado::imgInfo_MouseDown(int Button) {
    if (Button != 2 || !modulo_.JogoIniciado) return;
    const int resposta = plat::MsgBox(QStringLiteral("Confirma a cópia das palavras do jogo atual?"),
                                      plat::vbQuestion | plat::vbYesNo, kTitulo);
    modulo_.Retorno = resposta;
    if (resposta == plat::vbNo) return;
    const int colocadas = std::min(modulo_.RuvuzezeColocadas.Tamanho(), NumRuvuzeze);
    for (int r = 1; r <= colocadas; ++r) {
        const PalavraColocada& palavra = modulo_.RuvuzezeColocadas(r);
        Text1[size_t(r - 1)]->setText(palavra.PalavraOriginal);
        Text2[size_t(r - 1)]->setText(palavra.Dica1);
        Text3[size_t(r - 1)]->setText(palavra.Dica2);
        Text4[size_t(r - 1)]->setText(palavra.Dica3);
    }
    msgInicial->hide();
}

// ---- The buttons ----

void Personalizado::btnNovo_Click() {
    const int resposta = plat::MsgBox(QStringLiteral("Todas as palavras serão apagadas!") + kCR2 +
                                          QStringLiteral("Você tem certeza?"),
                                      plat::vbQuestion | plat::vbYesNo, QStringLiteral("Novo"));
    modulo_.Retorno = resposta;
    if (resposta == plat::vbNo) return;
    EsvaziarCampos();
    arquivoAtual_ = QStringLiteral("Personalizado");
    alterado_ = false;
}

void Personalizado::btnAbrir_Click() {
    if (alterado_) {
        const int resposta = plat::MsgBox(kSalvarAlteracoes, plat::vbQuestion | plat::vbYesNo, QStringLiteral("Atenção"));
        modulo_.Retorno = resposta;
        // Changes the user wanted kept are not thrown away by an open whose save did not happen.
        if (resposta == plat::vbYes && !btnSalvar_Click()) return;
    }
    const QString caminho =
        principal_.Dialogo().GetOpenName(QStringLiteral("Abrir Zedizovo-Deruvuru Personalizado"), kFiltro, QString(), this);
    update();
    if (caminho.isEmpty()) return;

    const QString terminacao = TerminacaoArquivo(caminho);
    if (terminacao == QLatin1String(".pcp")) {
        AbrirPCP(caminho, true);
    } else if (terminacao == QLatin1String(".xls")) {
        AbrirXLS(caminho, true);
    } else {
        plat::MsgBox(caminho + kCR2 + QStringLiteral("Arquivo inválido ou corrompido!"), plat::vbExclamation,
                     QStringLiteral("Atenção"));
    }
}

void Personalizado::AbrirPCP(const QString& P_Arquivo, bool esvaziar) {
    arquivoAtual_ = P_Arquivo;
    const LeituraPCP leitura = LerArquivoPCP(P_Arquivo);
    if (leitura.erro != ErroPCP::Nenhum) {
        plat::MsgBox(P_Arquivo + kCR2 + QStringLiteral("Arquivo inválido ou corrompido!"), plat::vbExclamation,
                     QStringLiteral("Atenção"));
        return;
    }
    if (esvaziar) EsvaziarCampos();
    PreencherTabela(leitura.tabela);
    for (int i = 0; i < NumRuvuzeze; ++i) Text1_LostFocus(i);
    alterado_ = false;
}

void Personalizado::MostrarOperacao(const QString& operacao, const QString& status, const ctl::XPButtonCtl* junto) {
    lblOperacao->setText(operacao);
    MostrarStatus(status);
    MensagemCtl->move(MensagemCtl->x(), junto->y() + 14);
    MensagemCtl->show();
    MensagemCtl->raise();
}

void Personalizado::MostrarStatus(const QString& status) {
    lblStatus->setText(status);
    lblStatus->repaint();
}

void Personalizado::AbrirXLS(const QString& P_Arquivo, bool esvaziar) {
    arquivoAtual_ = P_Arquivo;
    Ampulheta ampulheta;
    MostrarOperacao(QStringLiteral("Abrindo"), QStringLiteral("Inicializando..."), btnAbrir);

    TabelaTextos dados;
    if (LerDados(P_Arquivo, NomePlanilhaPersonalizado, dados, [this](const QString& s) { MostrarStatus(s); })) {
        MostrarStatus(QStringLiteral("Recebendo dados..."));
        if (esvaziar) EsvaziarCampos();
        const std::array<std::array<QLineEdit*, NumRuvuzeze>*, 4> colunas = {&Text1, &Text2, &Text3, &Text4};
        for (int r = 1; r <= NumRuvuzeze; ++r) {
            if (size_t(r) + 1 > dados.size()) break;
            const std::vector<QString>& linha = dados[size_t(r)];
            for (size_t c = 0; c < colunas.size() && c < linha.size(); ++c) (*colunas[c])[size_t(r - 1)]->setText(linha[c]);
            Text1_LostFocus(r - 1);
        }
        alterado_ = false;
    } else {
        // The table is as it was, edits included, so the changed flag stays as it was too.
        arquivoAtual_.clear();
    }
    MensagemCtl->hide();
}

bool Personalizado::btnSalvar_Click() {
    const QString caminho = principal_.Dialogo().GetSaveName(QStringLiteral("Salvar Zedizovo-Deruvuru Personalizado"), kFiltro,
                                                             QStringLiteral("pcp"), arquivoAtual_, this);
    update();
    if (caminho.isEmpty()) return false;
    arquivoAtual_ = caminho;

    const QString terminacao = TerminacaoArquivo(caminho);
    if (terminacao == QLatin1String(".pcp")) {
        QString erro;
        if (!SalvarArquivoPCP(caminho, Tabela(), &erro)) {
            plat::MsgBox(caminho + kCR2 + QStringLiteral("Não foi possível salvar o arquivo acima!") + kCR2 + erro,
                         plat::vbExclamation, QStringLiteral("Atenção"));
            return false;
        }
        alterado_ = false;
        return true;
    }
    if (terminacao == QLatin1String(".xls")) return SalvarXLS(caminho);
    plat::MsgBox(caminho + kCR2 + QStringLiteral("Os jogos personalizados são salvos somente como .pcp ou .xls!"),
                 plat::vbExclamation, QStringLiteral("Atenção"));
    return false;
}

bool Personalizado::SalvarXLS(const QString& caminho) {
    if (!PodeSubstituir(caminho)) {
        AvisarNaoSubstituiu(caminho);
        return false;
    }
    Ampulheta ampulheta;
    MostrarOperacao(QStringLiteral("Salvando"), QStringLiteral("Preparando dados..."), btnSalvar);

    TabelaPlanilha& tabela = modulo_.TabelaPersonalizada;
    tabela = TabelaPlanilha{};
    for (int c = 1; c <= ColunasPlanilha; ++c) tabela(1)(c) = lblTit[size_t(c - 1)]->text();
    const TabelaEditor linhas = Tabela();
    for (int r = 1; r <= NumRuvuzeze; ++r)
        for (int c = 1; c <= ColunasPlanilha; ++c) tabela(r + 1)(c) = linhas[size_t(r - 1)][size_t(c - 1)];

    const bool salvo = ExportarPlanilha(*PlanilhaExcel, tabela, caminho, windowTitle());
    MensagemCtl->hide();
    if (salvo) alterado_ = false;
    return salvo;
}

void Personalizado::btnCriar_Click() {
    for (int i = 0; i < NumRuvuzeze; ++i) Text1_LostFocus(i);
    for (int i = 0; i < NumRuvuzeze; ++i) {
        if (Text1[size_t(i)]->text().length() < 2) {
            modulo_.Retorno = plat::MsgBox(QStringLiteral("As palavras devem conter no mínimo duas letras!") + kCR2 +
                                               QStringLiteral("Todas as %1 palavras devem ser preenchidas.").arg(NumRuvuzeze),
                                           plat::vbInformation, QStringLiteral("Ruvuzeze"));
            Text1[size_t(i)]->setFocus();
            return;
        }
    }
    const TabelaEditor tabela = Tabela();
    for (int r = 1; r <= NumRuvuzeze; ++r) {
        const LinhaPersonalizada& linha = tabela[size_t(r - 1)];
        PalavraComDicas& palavra = modulo_.RuvuzezePersonalizadas(r);
        palavra.Palavra = plat::FixedText(linha[0], PalavraComDicas::TamanhoCampo);
        palavra.Dica1 = plat::FixedText(linha[1], PalavraComDicas::TamanhoCampo);
        palavra.Dica2 = plat::FixedText(linha[2], PalavraComDicas::TamanhoCampo);
        palavra.Dica3 = plat::FixedText(linha[3], PalavraComDicas::TamanhoCampo);
    }
    modulo_.CruzadaPersonalizada = true;
    criar_ = true;
    done(QDialog::Accepted);
}

void Personalizado::btnSair_Click() { done(QDialog::Rejected); }

void Personalizado::done(int resultado) {
    if (!descarregado_) Form_Unload();
    QDialog::done(resultado);
}

void Personalizado::Form_Unload() {
    descarregado_ = true;
    if (alterado_) {
        const int resposta = plat::MsgBox(kSalvarAlteracoes, plat::vbQuestion | plat::vbYesNo, QStringLiteral("Atenção"));
        modulo_.Retorno = resposta;
        if (resposta == plat::vbYes) btnSalvar_Click();
    }
    const TabelaEditor tabela = Tabela();
    for (int r = 1; r <= NumRuvuzeze; ++r)
        for (int c = 1; c <= 4; ++c) modulo_.TabelaPersonalizada(r + 1)(c) = tabela[size_t(r - 1)][size_t(c - 1)];
    if (QWidget* dona = principal_.Janela()) dona->setEnabled(true);
}

}  // namespace zadorira
