// The word-list editor and the clear command: record display and moves, the word filter, save, delete and new.
#include "crossword/EditarRuvuzeze.h"

#include <QCheckBox>
#include <QCursor>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "controls/EnterComoTab.h"
#include "controls/XPButtonCtl.h"
#include "crossword/ArquivoRuvuzeze.h"
#include "crossword/Gerador.h"
#include "platform/MolduraDialogo.h"
#include "platform/Runtime.h"
#include "platform/Services.h"

namespace zadorira {

namespace {

const QChar CR(13);

PalavraComDicas RegistroEmBranco() {
    const QString brancos(PalavraComDicas::TamanhoCampo, u' ');
    return {brancos, brancos, brancos, brancos};
}

QString Campo(const QString& texto) { return plat::FixedText(texto, PalavraComDicas::TamanhoCampo); }

}  // namespace

EditarRuvuzeze::EditarRuvuzeze(ZadoriraModulo& modulo, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      modulo_(modulo),
      buffer_(RegistroEmBranco()) {
    setWindowTitle(QStringLiteral("Inserir, excluir, e alterar palavras"));
    plat::SoBotaoFechar(*this);
    setFixedSize(384, 196);

    const auto rotulo = [this](const QString& texto, int y) {
        auto* l = new QLabel(texto, this);
        l->setGeometry(8, y + 3, 72, 16);
    };
    const auto caixa = [this](int y, int largura, int limite) {
        auto* t = new QLineEdit(this);
        t->setGeometry(84, y, largura, 21);
        t->setMaxLength(limite);
        return t;
    };
    rotulo(QStringLiteral("Palavra:"), 12);
    Text1 = caixa(12, 140, LimitePalavra);
    rotulo(QStringLiteral("Dica Fácil:"), 40);
    Text2 = caixa(40, 220, LimiteDica);
    rotulo(QStringLiteral("Dica Média:"), 68);
    Text3 = caixa(68, 220, LimiteDica);
    rotulo(QStringLiteral("Dica Difícil:"), 96);
    Text4 = caixa(96, 220, LimiteDica);

    Check1 = new QCheckBox(QStringLiteral("Exi&bir proxima após salvar"), this);
    Check1->setGeometry(84, 126, 220, 18);

    Label5 = new QLabel(QStringLiteral("0"), this);
    Label5->setGeometry(314, 12, 62, 21);
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setFrameShape(QFrame::Box);

    const auto botao = [this](const QString& nome, const QString& legenda, int x, int y, int largura, int altura) {
        auto* b = new ctl::XPButtonCtl(this, nome);
        b->SetCaption(legenda);
        b->setGeometry(x, y, largura, altura);
        return b;
    };
    Command1[0] = botao(QStringLiteral("Command1"), QStringLiteral("<<"), 314, 40, 30, 23);
    Command1[1] = botao(QStringLiteral("Command1"), QStringLiteral(">>"), 346, 40, 30, 23);
    btnSalvar = botao(QStringLiteral("btnSalvar"), QStringLiteral("&Salvar"), 8, 158, 88, 28);
    btnExcluir = botao(QStringLiteral("btnExcluir"), QStringLiteral("E&xcluir"), 100, 158, 88, 28);
    Command5 = botao(QStringLiteral("Command5"), QStringLiteral("&Nova"), 192, 158, 88, 28);
    Command3 = botao(QStringLiteral("Command3"), QStringLiteral("Sai&r"), 288, 158, 88, 28);
    Command3->SetCancel(true);

    QObject::connect(Command1[0], &ctl::XPButtonCtl::Click, this, [this] { Command1_Click(0); });
    QObject::connect(Command1[1], &ctl::XPButtonCtl::Click, this, [this] { Command1_Click(1); });
    QObject::connect(btnSalvar, &ctl::XPButtonCtl::Click, this, [this] { btnSalvar_Click(); });
    QObject::connect(btnExcluir, &ctl::XPButtonCtl::Click, this, [this] { btnExcluir_Click(); });
    QObject::connect(Command5, &ctl::XPButtonCtl::Click, this, [this] { Command5_Click(); });
    QObject::connect(Command3, &ctl::XPButtonCtl::Click, this, [this] { Command3_Click(); });

    QWidget* ordem[] = {Text1, Text2, Text3, Text4, btnSalvar, btnExcluir, Command5, Command3, Command1[0], Command1[1], Check1};
    for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);

    // The window sees every key and focus change before its controls do.
    for (QWidget* filho : findChildren<QWidget*>()) filho->installEventFilter(this);
    ctl::EnterComoTab(this);
}

EditarRuvuzeze::~EditarRuvuzeze() { Form_Unload(); }

bool EditarRuvuzeze::Form_Load() {
    move(1980 / 15, 1860 / 15);
    alterada_ = false;
    caminho_ = CaminhoGravavelRuvuzeze();
    try {
        const bool existia = QFileInfo::exists(caminho_);
        arquivo_ = plat::RecordFile::Open(caminho_, TamanhoRegistro, true);
        if (!existia) arquivo_.Save(caminho_);
    } catch (const plat::Error& erro) {
        plat::MsgBox("Não foi possível abrir o arquivo de palavras!" + QString(2, CR) + erro.Description(),
                     plat::vbOKOnly | plat::vbExclamation, windowTitle());
        return false;
    }
    aberto_ = true;
    r_ = 1;
    d_ = 1;
    ExibirPalavra();
    return true;
}

void EditarRuvuzeze::Form_Unload() {
    if (!std::exchange(aberto_, false)) return;
    campoAtual_ = nullptr;
    if (!alterada_) return;
    Ampulheta ampulheta;
    try {
        ReorganizarRuvuzeze(caminho_);
    } catch (const plat::Error& erro) {
        ampulheta.Restaurar();
        plat::MsgBox("Não foi possível reorganizar o arquivo de palavras!" + QString(2, CR) + erro.Description(),
                     plat::vbOKOnly | plat::vbExclamation, windowTitle());
    }
}

void EditarRuvuzeze::done(int resultado) {
    Form_Unload();
    QDialog::done(resultado);
}

int EditarRuvuzeze::UltimoRegistro() const {
    return std::clamp(ContarRegistros(arquivo_.Length()), 1, MaximoRegistros);
}

double EditarRuvuzeze::LimiteAvanco() const {
    return std::min(QuocienteRegistros(arquivo_.Length()), double(MaximoRegistros));
}

void EditarRuvuzeze::Mostrar(const PalavraComDicas& registro) {
    Text1->setText(plat::Trim(registro.Palavra));
    Text2->setText(plat::Trim(registro.Dica1));
    Text3->setText(plat::Trim(registro.Dica2));
    Text4->setText(plat::Trim(registro.Dica3));
    Label5->setText(QString::number(r_));
}

void EditarRuvuzeze::ExibirPalavra() {
    for (int voltas = 0;;) {
        buffer_ = arquivo_.GetPalavra(r_);
        if (!buffer_.EmBranco()) {
            Mostrar(buffer_);
            return;
        }
        r_ += d_;
        if (d_ > 0) {
            if (r_ <= LimiteAvanco()) continue;
            r_ = 1;
        } else {
            if (r_ > 0) continue;
            // An empty file has no last record: the first slot stands in for it.
            r_ = UltimoRegistro();
        }
        if (++voltas < 2) continue;
        buffer_ = RegistroEmBranco();
        Mostrar(buffer_);
        return;
    }
}

namespace {

// Where the record that held original at n stands in the file as it is now; see GravarRegistro.
int LugarAtual(const plat::RecordFile& atual, int n, const QByteArray& original, bool excluindo) {
    if (atual.Get(n) == original) return n;
    const int m = std::min(ContarRegistros(atual.Length()), MaximoRegistros);
    if (!plat::PalavraComDicas::Decode(original).EmBranco()) {
        for (int i = 1; i <= m; ++i)
            if (atual.Get(i) == original) return i;
    }
    if (excluindo) return 0;
    for (int i = 1; i <= m; ++i)
        if (atual.GetPalavra(i).EmBranco()) return i;
    return m + 1;
}

}  // namespace

int EditarRuvuzeze::GravarRegistro(int n, const PalavraComDicas& registro, const QString& titulo, bool excluindo) {
    try {
        const auto trava = TravarRuvuzeze(caminho_);
        if (!trava->Error().isEmpty()) throw plat::RuntimeError(plat::errPathFileAccess, trava->Error());
        plat::RecordFile atual = plat::RecordFile::Open(caminho_, TamanhoRegistro, true);
        const int lugar = LugarAtual(atual, n, arquivo_.Get(n), excluindo);
        if (lugar > MaximoRegistros) {
            plat::MsgBox("O arquivo de palavras já contém " + QString::number(MaximoRegistros) + " palavras, o máximo permitido!",
                         plat::vbOKOnly | plat::vbExclamation, titulo);
            return -1;
        }
        if (lugar > 0) {
            atual.PutPalavra(lugar, registro);
            atual.Save(caminho_);
        }
        arquivo_ = std::move(atual);
        return lugar;
    } catch (const plat::Error& erro) {
        plat::MsgBox("Não foi possível gravar o arquivo de palavras!" + QString(2, CR) + erro.Description(),
                     plat::vbOKOnly | plat::vbExclamation, titulo);
        return -1;
    }
}

bool EditarRuvuzeze::SalvarPalavra() {
    const int lugar = GravarRegistro(r_, buffer_, QStringLiteral("Salvar"));
    if (lugar < 1) return false;
    r_ = lugar;
    Label5->setText(QString::number(r_));
    return true;
}

void EditarRuvuzeze::Command1_Click(int Index) {
    ConcluirCampo();
    if (Index == 0) {
        if (--r_ < 1) r_ = UltimoRegistro();
        d_ = -1;
    } else {
        if (LimiteAvanco() < ++r_) r_ = 1;
        d_ = 1;
    }
    if (r_ == 0) r_ = 1;
    ExibirPalavra();
}

void EditarRuvuzeze::btnSalvar_Click() {
    ConcluirCampo();
    if (Text1->text().isEmpty()) {
        plat::MsgBox(QStringLiteral("Você não digitou a palavra!"), plat::vbOKOnly | plat::vbInformation, QStringLiteral("Salvar"));
        Text1->setFocus();
        return;
    }
    if (!SalvarPalavra()) return;
    if (Check1->isChecked()) {
        if (LimiteAvanco() < ++r_) r_ = 1;
        d_ = 1;
        ExibirPalavra();
        Text1->setFocus();
    } else {
        Command5->setFocus();
        alterada_ = true;
    }
}

void EditarRuvuzeze::btnExcluir_Click() {
    ConcluirCampo();
    const int resposta = plat::MsgBox(QStringLiteral("Confirma a exclusão?"), plat::vbYesNo | plat::vbQuestion,
                                      QStringLiteral("Excluir palavra"));
    modulo_.Retorno = resposta;
    if (resposta != plat::vbYes) return;
    if (GravarRegistro(r_, RegistroEmBranco(), QStringLiteral("Excluir palavra"), true) < 0) return;
    d_ = 1;
    ExibirPalavra();
    alterada_ = true;
}

void EditarRuvuzeze::Command5_Click() {
    ConcluirCampo();
    const int m = ContarRegistros(arquivo_.Length());
    int novo = m + 1;
    for (int i = 1; i <= std::min(m, MaximoRegistros); ++i) {
        if (arquivo_.GetPalavra(i).EmBranco()) {
            novo = i;
            break;
        }
    }
    if (novo > MaximoRegistros) {
        plat::MsgBox("O arquivo de palavras já contém " + QString::number(MaximoRegistros) + " palavras, o máximo permitido!",
                     plat::vbOKOnly | plat::vbExclamation, QStringLiteral("Nova"));
        return;
    }
    for (QLineEdit* t : {Text1, Text2, Text3, Text4}) t->clear();
    const int lugar = GravarRegistro(novo, RegistroEmBranco(), QStringLiteral("Nova"));
    if (lugar < 1) {
        Mostrar(buffer_);
        return;
    }
    r_ = lugar;
    buffer_ = RegistroEmBranco();
    Label5->setText(QString::number(r_));
    Text1->setFocus();
}

void EditarRuvuzeze::Command3_Click() { reject(); }

void EditarRuvuzeze::Text1_LostFocus() {
    const QString texto = Text1->text();
    if (plat::Trim(buffer_.Palavra) == texto) return;
    QString palavra = plat::Trim(texto);
    buffer_.Palavra = Campo(palavra);
    if (palavra.isEmpty()) return;
    palavra = FiltrarPalavra(palavra);
    buffer_.Palavra = Campo(palavra);
    Text1->setText(palavra);
    // A word that is already in the list is edited where it stands.
    const int m = std::min(ContarRegistros(arquivo_.Length()), MaximoRegistros);
    for (int i = 1; i <= m; ++i) {
        if (arquivo_.GetPalavra(i).Palavra != buffer_.Palavra) continue;
        if (i != r_) {
            r_ = i;
            ExibirPalavra();
        }
        return;
    }
}

void EditarRuvuzeze::Dica_LostFocus(int Index) {
    switch (Index) {
    case 2: buffer_.Dica1 = Campo(Text2->text()); break;
    case 3: buffer_.Dica2 = Campo(Text3->text()); break;
    case 4: buffer_.Dica3 = Campo(Text4->text()); break;
    default: break;
    }
}

void EditarRuvuzeze::SairDoCampo(QLineEdit* campo) {
    if (campo == Text1) Text1_LostFocus();
    else if (campo == Text2) Dica_LostFocus(2);
    else if (campo == Text3) Dica_LostFocus(3);
    else if (campo == Text4) Dica_LostFocus(4);
}

void EditarRuvuzeze::ConcluirCampo() {
    QLineEdit* campo = std::exchange(campoAtual_, nullptr);
    if (!campo) {
        // setFocus on a box that already had the focus sends no focus-in: the focused box is the one edited.
        QWidget* foco = focusWidget();
        for (QLineEdit* caixa : {Text1, Text2, Text3, Text4})
            if (foco == caixa) campo = caixa;
    }
    if (campo) SairDoCampo(campo);
}

bool EditarRuvuzeze::FiltrarTecla(QKeyEvent* tecla) {
    const QString texto = tecla->text();
    switch (tecla->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Escape:
        return false;
    default:
        break;
    }
    if (texto.isEmpty()) return false;
    QString aceitas;
    for (const QChar c : plat::UCase(texto))
        if (LetraDoAlfabeto(c)) aceitas += c;
    if (aceitas.size() != texto.size()) plat::Beep();
    if (!aceitas.isEmpty()) Text1->insert(aceitas);
    return true;
}

bool EditarRuvuzeze::FiltrarComposicao(QInputMethodEvent* evento) {
    const QString texto = evento->commitString();
    if (texto.isEmpty()) return false;
    const QString aceitas = FiltrarPalavra(texto);
    if (aceitas.size() != texto.size()) plat::Beep();
    evento->setCommitString(aceitas);
    return false;
}

bool EditarRuvuzeze::eventFilter(QObject* objeto, QEvent* evento) {
    auto* campo = qobject_cast<QLineEdit*>(objeto);
    const bool caixa = campo && (campo == Text1 || campo == Text2 || campo == Text3 || campo == Text4);
    switch (evento->type()) {
    case QEvent::KeyPress: {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (objeto == Text1) return FiltrarTecla(tecla);
        break;
    }
    case QEvent::InputMethod:
        if (objeto == Text1) return FiltrarComposicao(static_cast<QInputMethodEvent*>(evento));
        break;
    case QEvent::FocusIn:
        if (caixa) {
            campoAtual_ = campo;
            QMetaObject::invokeMethod(campo, &QLineEdit::selectAll, Qt::QueuedConnection);
        }
        break;
    case QEvent::FocusOut: {
        const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
        // Another window taking the focus (a message box) is no leaving of the field.
        if (caixa && motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason && campoAtual_ == campo)
            ConcluirCampo();
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(objeto, evento);
}

void menuEditarRuvuzezeEditar_Click(ZadoriraModulo& modulo, QWidget* janela) {
    EditarRuvuzeze editor(modulo, janela);
    if (!editor.Form_Load()) return;
    plat::ShowModal(&editor, janela);
    editor.Form_Unload();
}

void menuEditarRuvuzezeLimpar_Click(ZadoriraModulo& modulo, QWidget* janela) {
    const QString titulo = QStringLiteral("Apagar Todas");
    if (plat::MsgBox("Todas as palavras existentes no arquivo que é utilizado para criar os jogos serão excluídas!" +
                         QString(2, CR) + "Deseja continuar?",
                     plat::vbYesNo | plat::vbQuestion, titulo) != plat::vbYes)
        return;
    try {
        ApagarRuvuzeze(CaminhoGravavelRuvuzeze());
    } catch (const plat::Error& erro) {
        plat::MsgBox("Não foi possível apagar todas as palavras do arquivo!" + QString(2, CR) + erro.Description(),
                     plat::vbOKOnly | plat::vbExclamation, titulo);
        return;
    }
    plat::MsgBox(QStringLiteral("As palavras foram excluídas com sucesso!"), plat::vbOKOnly | plat::vbInformation, titulo);
    menuEditarRuvuzezeEditar_Click(modulo, janela);
}

}  // namespace zadorira
