// The word-file editor: the window, the name list, the typing filter, adding, deleting, opening and saving.
#include "wordsearch/EditarRuvuzeze.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

#include "controls/EnterComoTab.h"
#include "controls/Palavras.h"
#include "controls/XPButtonCtl.h"
#include "platform/ArquivosDoJogador.h"
#include "platform/Cp1252.h"
#include "platform/MolduraDialogo.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/ConfiguracaoRuvuzeze.h"

namespace ruvuzeze {

namespace {

constexpr int Pixels(int twips) { return (twips + 7) / 15; }
QRect Lugar(int esquerda, int topo, int largura, int altura) {
    return {Pixels(esquerda), Pixels(topo), Pixels(largura), Pixels(altura)};
}

const QString CR2 = QString(2, QChar(13));

// The designed widths were measured in another font: a caption wider than its box widens the box.
void CaberTexto(QWidget* w) { w->resize(std::max(w->width(), w->sizeHint().width()), w->height()); }
constexpr int LimitePalavra = 16;

QString Aspas(const QString& texto) { return u'\'' + texto + u'\''; }

// Where a word goes in the list's order: after any equal word.
int LugarOrdenado(const QListWidget* lista, const QString& palavra) {
    int de = 0, ate = lista->count();
    while (de < ate) {
        const int meio = (de + ate) / 2;
        if (ctl::CompararPortugues(palavra, lista->item(meio)->text()) < 0)
            ate = meio;
        else
            de = meio + 1;
    }
    return de;
}

}  // namespace

bool NomeDeListaValido(const QString& nome) {
    if (nome == QStringLiteral(".") || nome == QStringLiteral("..")) return false;
    for (const QChar c : nome)
        if (c == u'/' || c == u'\\' || c.unicode() < 32 || c.unicode() == 127 || !plat::IsCp1252(c) ||
            (c.unicode() >= 0x80 && c.unicode() <= 0x9F))
            return false;
    return true;
}

EditarRuvuzeze::EditarRuvuzeze(CPmodulo& modulo, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      modulo_(modulo) {
    setObjectName(QStringLiteral("EditarRuvuzeze"));
    setWindowTitle(QStringLiteral("Inserir e Excluir Ruvuzeze"));
    plat::SoBotaoFechar(*this);
    setFixedSize(Pixels(6000), Pixels(2070));

    const auto rotulo = [this](const QString& texto, QRect lugar) {
        auto* l = new QLabel(texto, this);
        l->setGeometry(lugar);
        return l;
    };
    Label1 = rotulo(QStringLiteral("Arquivo:"), Lugar(120, 120, 585, 195));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setGeometry(Lugar(120, 360, 2655, 315));
    Label3 = rotulo(QStringLiteral("Palavra:"), Lugar(120, 960, 585, 195));
    Label4 = rotulo(QStringLiteral("0"), Lugar(1440, 960, 1335, 255));
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(LimitePalavra);
    Text1->setGeometry(Lugar(120, 1200, 2655, 285));

    const auto botao = [this](const char* nome, const QString& legenda, int esquerda) {
        auto* b = new ctl::XPButtonCtl(this, QString::fromLatin1(nome));
        b->setObjectName(QString::fromLatin1(nome));
        b->SetCaption(legenda);
        b->setGeometry(Lugar(esquerda, 1620, 855, 375));
        return b;
    };
    Command1 = botao("Command1", QStringLiteral("&Salvar"), 120);
    Command2 = botao("Command2", QStringLiteral("&Excluir"), 960);
    Command3 = botao("Command3", QStringLiteral("Sai&r"), 1920);
    Command3->SetCancel(true);
    connect(Command1, &ctl::XPButtonCtl::Click, this, [this] { Command1_Click(); });
    connect(Command2, &ctl::XPButtonCtl::Click, this, [this] { Command2_Click(); });
    connect(Command3, &ctl::XPButtonCtl::Click, this, [this] { Command3_Click(); });

    Label2 = rotulo(QStringLiteral("Ruvuzeze:"), Lugar(3000, 120, 660, 195));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(Lugar(3000, 360, 2895, 1620));
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });

    for (QLabel* l : {Label1, Label2, Label3}) CaberTexto(l);

    QWidget* ordem[] = {Combo1, Text1, Command1, List1, Command2, Command3};
    for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);
    // The window sees every key and focus change before its controls do.
    for (QWidget* filho : findChildren<QWidget*>()) filho->installEventFilter(this);
    ctl::EnterComoTab(this);
}

EditarRuvuzeze::~EditarRuvuzeze() = default;

void EditarRuvuzeze::Form_Load() {
    move(Pixels(1545), Pixels(1530));
    alterada_ = false;
    CarregarCombo1();
    // The focus lands on the name box as the window opens; its handler runs although no control had it before.
    Combo1->setFocus(Qt::OtherFocusReason);
    Combo1_GotFocus();
}

void EditarRuvuzeze::CarregarCombo1() {
    arquivos_ = ListarArquivosCP(plat::PastasDoPrograma());
    Combo1->clear();
    for (const ArquivoCP& a : arquivos_) Combo1->addItem(a.nome);
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
}

QStringList EditarRuvuzeze::Palavras() const {
    QStringList palavras;
    for (int i = 0; i < List1->count(); ++i) palavras << List1->item(i)->text();
    return palavras;
}

void EditarRuvuzeze::Combo1_GotFocus() {
    SalvarArquivo();
    if (fechando_) return;
    Command1->SetEnabled(false);
    Command2->SetEnabled(false);
    List1->clear();
    Label4->clear();
}

void EditarRuvuzeze::Combo1_LostFocus() {
    const QString nome = Combo1->currentText();
    if (nome.isEmpty()) return;
    if (const auto listado = ProcurarArquivoCP(arquivos_, nome)) {
        // The list is edited as the player's own copy, so that a shipped list is never written.
        caminho_ = plat::ArquivoDoJogador(QFileInfo(listado->caminho).fileName());
        AbrirArquivo();
        if (fechando_) return;
    } else {
        // The name becomes a path in the program folder, so it must stay a plain file name there.
        if (!NomeDeListaValido(nome)) {
            plat::Beep();
            Combo1->setEditText(QString());
            return;
        }
        // A new list is the player's; an installed program's player may have no folder of files yet.
        caminho_ = plat::ArquivoDoJogador(QFileInfo(CaminhoNovoArquivoCP(QString(), nome)).fileName());
        List1->clear();
        Command1->SetEnabled(true);
    }
    alterada_ = false;
}

void EditarRuvuzeze::AbrirArquivo() {
    const std::optional<QStringList> palavras = LerArquivoCP(caminho_);
    if (!palavras) {
        modulo_.Retorno = plat::MsgBox(Aspas(Combo1->currentText()) + CR2 + QStringLiteral("Arquivo inválido!"),
                                       plat::vbCritical, TituloPrograma);
        Command1->SetEnabled(false);
        Command2->SetEnabled(false);
        Fechar();
        return;
    }
    QStringList ordenadas = *palavras;
    std::stable_sort(ordenadas.begin(), ordenadas.end(),
                     [](const QString& a, const QString& b) { return ctl::CompararPortugues(a, b) < 0; });
    List1->clear();
    List1->addItems(ordenadas);
    Command1->SetEnabled(true);
}

void EditarRuvuzeze::SalvarArquivo() {
    if (!alterada_) return;
    // The question is answered once: a second one would offer to delete a list the name box just emptied.
    alterada_ = false;
    const QString caminho = caminho_;
    modulo_.Retorno = plat::MsgBox(Aspas(caminho) + CR2 + QStringLiteral("Você deseja salvar as alterações?"),
                                   plat::vbYesNo | plat::vbQuestion, QStringLiteral("Salvar Arquivo"));
    if (modulo_.Retorno == Resposta(plat::vbNo)) return;
    bool falhou = false;
    if (List1->count() == 0) {
        if (!QFile::exists(caminho)) {
            modulo_.Retorno = plat::MsgBox(Aspas(caminho) + CR2 + QStringLiteral("É impossível criar um arquivo vazio!"),
                                           plat::vbInformation, QStringLiteral("Arquivo Vazio"));
        } else {
            modulo_.Retorno = plat::MsgBox(Aspas(caminho) + CR2 + QStringLiteral("O arquivo vazio será excluido!"),
                                           plat::vbOKCancel | plat::vbInformation, QStringLiteral("Arquivo Vazio"));
            if (modulo_.Retorno != Resposta(plat::vbCancel)) falhou = !QFile::remove(caminho);
        }
    } else {
        falhou = !SalvarArquivoCP(caminho, Palavras());
        if (!falhou) CarregarCombo1();
    }
    if (falhou) {
        modulo_.Retorno =
            plat::MsgBox(QStringLiteral("Ocorreu um erro inesperado!"), plat::vbCritical, QStringLiteral("Salvar"));
        Fechar();
    }
}

void EditarRuvuzeze::Text1_GotFocus() {
    Selecionar(-1);
    MostrarPosicao();
    Command2->SetEnabled(false);
    Text1->selectAll();
}

void EditarRuvuzeze::Text1_LostFocus() {
    if (Text1->text().isEmpty()) return;
    const QString palavra = ctl::FiltrarPalavra(plat::Trim(Text1->text()));
    Text1->setText(palavra);
    const QList<QListWidgetItem*> iguais = List1->findItems(palavra, Qt::MatchExactly | Qt::MatchCaseSensitive);
    Selecionar(iguais.isEmpty() ? -1 : List1->row(iguais.front()));
}

void EditarRuvuzeze::Selecionar(int linha) {
    List1->setCurrentRow(linha);
    if (linha < 0) List1->clearSelection();
    List1_Click();
}

void EditarRuvuzeze::MostrarPosicao() {
    const int n = List1->count();
    const int k = List1->currentItem() && List1->currentItem()->isSelected() ? List1->currentRow() + 1 : n + 1;
    Label4->setText(QStringLiteral("%1/%2").arg(k).arg(n));
}

void EditarRuvuzeze::List1_Click() {
    QListWidgetItem* item = List1->currentItem();
    if (item && item->isSelected()) {
        Text1->setText(item->text());
        Command2->SetEnabled(true);
    }
    MostrarPosicao();
}

void EditarRuvuzeze::Command1_Click() {
    const bool selecionada = List1->currentItem() && List1->currentItem()->isSelected();
    // A full list would make a file every reader refuses.
    if (Text1->text().size() < 2 || selecionada || List1->count() >= MaximoPalavrasCP) {
        plat::Beep();
        return;
    }
    alterada_ = true;
    const QString palavra = Text1->text();
    List1->insertItem(LugarOrdenado(List1, palavra), palavra);
    Text1->clear();
    Text1->setFocus();
    // The access key presses the button while the field keeps the focus, so its focus handler would not run.
    Text1_GotFocus();
}

void EditarRuvuzeze::Command2_Click() {
    alterada_ = true;
    const int k = List1->currentRow();
    if (k < 0 || !List1->currentItem()->isSelected()) return;
    modulo_.Retorno = plat::MsgBox(Aspas(List1->item(k)->text()) + CR2 + QStringLiteral("Confirma a exclusão?"),
                                   plat::vbYesNo | plat::vbQuestion, QStringLiteral("Excluir Palavra"));
    if (modulo_.Retorno == Resposta(plat::vbNo)) return;
    delete List1->takeItem(k);
    if (List1->count() > 0) {
        Selecionar(std::min(k, List1->count() - 1));
    } else {
        Command2->SetEnabled(false);
        Selecionar(-1);
    }
}

void EditarRuvuzeze::Command3_Click() { close(); }

void EditarRuvuzeze::Fechar() {
    fechando_ = true;
    alterada_ = false;
    reject();
}

void EditarRuvuzeze::done(int resultado) {
    // Closing offers to save a changed list; the window closes whatever the answer.
    if (!fechando_) {
        fechando_ = true;
        SalvarArquivo();
    }
    QDialog::done(resultado);
}

bool EditarRuvuzeze::FiltrarTecla(QKeyEvent* tecla) {
    const QString texto = tecla->text();
    if (texto.size() != 1 || texto[0].unicode() < 32 || texto[0].unicode() == 127) return false;
    if (tecla->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    const QString maiuscula = plat::UCase(texto);
    if (ctl::LetraDoAlfabeto(maiuscula[0]))
        Text1->insert(maiuscula);
    else
        plat::Beep();
    return true;
}

bool EditarRuvuzeze::eventFilter(QObject* objeto, QEvent* evento) {
    const auto tipo = evento->type();
    if (objeto == Text1 && tipo == QEvent::KeyPress) return FiltrarTecla(static_cast<QKeyEvent*>(evento));
    if (objeto == Text1 && tipo == QEvent::InputMethod) {
        // A composed character is typed as the keys are.
        auto* composicao = static_cast<QInputMethodEvent*>(evento);
        const QString texto = composicao->commitString();
        if (texto.isEmpty()) return false;
        for (const QChar c : texto) {
            QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            FiltrarTecla(&tecla);
        }
        return true;
    }
    if (tipo == QEvent::FocusIn || tipo == QEvent::FocusOut) {
        // A popup or a menu taking the focus for a moment is no move to another control.
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        if (razao == Qt::PopupFocusReason || razao == Qt::ActiveWindowFocusReason) return false;
        if (objeto == Combo1) tipo == QEvent::FocusIn ? Combo1_GotFocus() : Combo1_LostFocus();
        if (objeto == Text1) tipo == QEvent::FocusIn ? Text1_GotFocus() : Text1_LostFocus();
    }
    return QDialog::eventFilter(objeto, evento);
}

void InstalarEditarRuvuzeze(CacaRuvuzeze& janela) {
    janela.ganchos.EditarRuvuzeze = [&janela] {
        EditarRuvuzeze editor(janela.Modulo(), &janela);
        editor.Form_Load();
        plat::ShowModal(&editor, &janela);
    };
}

}  // namespace ruvuzeze
