// Adding many words from a delimited text file: line checks and appending, and the window around them.
#include "crossword/ImportarRuvuzeze.h"

#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>

#include "controls/CommonDialogCls.h"
#include "controls/DodorivuzCtl.h"
#include "controls/XPButtonCtl.h"
#include "crossword/ArquivoRuvuzeze.h"
#include "crossword/BackupRuvuzeze.h"
#include "crossword/EditarRuvuzeze.h"
#include "crossword/Gerador.h"
#include "platform/ArquivoPequeno.h"
#include "platform/Colors.h"
#include "platform/Cp1252.h"
#include "platform/Font.h"
#include "platform/MolduraDialogo.h"
#include "platform/Runtime.h"
#include "platform/Services.h"

namespace zadorira {

namespace {

const QChar CR(13);
const QString DoisCR(2, CR);

// The preview shows the start of the file only.
constexpr qint64 TamanhoExemplo = 32000;

}  // namespace

QStringList LinhasDoTexto(const QString& texto) {
    QStringList linhas;
    QString atual;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u'\r' || c == u'\n') {
            linhas << atual;
            atual.clear();
            if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') ++i;
        } else {
            atual += c;
        }
    }
    if (!atual.isEmpty()) linhas << atual;
    return linhas;
}

ResultadoImportacao ImportarPalavras(const QByteArray& texto, QChar delimitador, plat::RecordFile& arquivo) {
    ResultadoImportacao r;
    int ultimo = ContarRegistros(arquivo.Length());
    QSet<QString> presentes;
    for (int i = 1; i <= ultimo; ++i) presentes.insert(arquivo.GetPalavra(i).Palavra);

    for (const QString& linha : LinhasDoTexto(plat::FromUtf8OrCp1252(texto))) {
        const QString n = QString::number(++r.LinhasLidas);
        const QStringList partes = linha.split(delimitador);
        if (partes.size() != 4) {
            r.Aviso = linha + DoisCR + "A linha " + n + " não tem a palavra e as 3 dicas!";
            break;
        }
        const QString& partePalavra = partes[0];
        if (partePalavra.isEmpty() || partePalavra.size() > LimitePalavra) {
            r.Aviso = "A palavra '" + partePalavra + "' na linha " + n + " contém mais de 16 letras!";
            break;
        }
        for (int k = 1; k <= 3 && r.Aviso.isEmpty(); ++k)
            if (partes[k].size() > LimiteDica)
                r.Aviso = "A dica '" + partes[k] + "' na linha " + n + " contém mais de 32 letras!";
        if (!r.Aviso.isEmpty()) break;
        const QString palavra = plat::UCase(plat::Trim(partePalavra));
        for (const QChar c : palavra) {
            if (LetraDoAlfabeto(c)) continue;
            r.Aviso = "A letra '" + QString(c) + "' da palavra '" + palavra + "' na linha " + n +
                      " é inválida! Deve ser estar entre 'A' e 'Z'.";
            break;
        }
        if (!r.Aviso.isEmpty()) break;

        const QString campo = plat::FixedText(palavra, PalavraComDicas::TamanhoCampo);
        if (presentes.contains(campo)) continue;
        if (ultimo >= MaximoRegistros) {
            r.Aviso = "O arquivo de palavras já contém " + QString::number(MaximoRegistros) + " palavras, o máximo permitido!";
            break;
        }
        arquivo.PutPalavra(++ultimo, {palavra, plat::Trim(partes[1]), plat::Trim(partes[2]), plat::Trim(partes[3])});
        presentes.insert(campo);
        ++r.Adicionadas;
    }
    return r;
}

QString ResumoImportacao(const ResultadoImportacao& resultado) {
    if (resultado.Adicionadas == 0) return QStringLiteral("Nenhuma nova palavra foi adicionada!");
    return "Foram adicionadas " + QString::number(resultado.Adicionadas) + " novas palavras das " +
           QString::number(resultado.LinhasLidas) + " linhas lidas!";
}

frmAdicionar::frmAdicionar(ZadoriraModulo& modulo, CommonDialogCls& dialogo, ctl::DodorivuzCtl& arquivador, QWidget* janela)
    : QDialog(janela, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      modulo_(modulo),
      dialogo_(dialogo),
      arquivador_(arquivador),
      janela_(janela) {
    setWindowTitle(QStringLiteral("Adicionar várias palavras de..."));
    plat::SoBotaoFechar(*this);
    setFixedSize(8895 / 15, 4590 / 15);

    txtExemplo = new QPlainTextEdit(this);
    txtExemplo->setGeometry(8, 8, 577, 196);
    txtExemplo->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtExemplo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtExemplo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtExemplo->setFont(plat::Font{QStringLiteral("Courier New"), 9.75}.ToQFont(96.0, true));
    QPalette fundo = txtExemplo->palette();
    fundo.setColor(QPalette::Base, plat::ToQColor(plat::vbButtonFace));
    txtExemplo->setPalette(fundo);

    auto* fraDelimitadores = new QGroupBox(QStringLiteral("Delimitadores:"), this);
    fraDelimitadores->setGeometry(8, 210, 440, 88);
    grupo_ = new QButtonGroup(this);
    const QString legendas[] = {QStringLiteral("&Tabulação"), QStringLiteral("&Ponto e vírgula"), QStringLiteral("&Vírgula"),
                                QStringLiteral("&Espaço"), QStringLiteral("&Outros")};
    const QPoint posicoes[] = {{12, 22}, {12, 44}, {12, 66}, {180, 22}, {180, 44}};
    for (int i = 0; i < 5; ++i) {
        optDelimitador[i] = new QRadioButton(legendas[i], fraDelimitadores);
        optDelimitador[i]->setGeometry(posicoes[i].x(), posicoes[i].y(), 150, 18);
        grupo_->addButton(optDelimitador[i], i);
        QObject::connect(optDelimitador[i], &QRadioButton::clicked, this, [this, i] { optDelimitador_Click(i); });
    }
    txtDelimitador = new QLineEdit(fraDelimitadores);
    txtDelimitador->setGeometry(260, 43, 24, 21);
    txtDelimitador->setMaxLength(1);
    txtDelimitador->setEnabled(false);
    QPalette campo = txtDelimitador->palette();
    campo.setColor(QPalette::Base, plat::ToQColor(plat::vbButtonFace));
    txtDelimitador->setPalette(campo);

    btnOk = new ctl::XPButtonCtl(this, QStringLiteral("btnOk"));
    btnOk->SetCaption(QStringLiteral("&Ok"));
    btnOk->setGeometry(460, 222, 125, 30);
    btnCancelar = new ctl::XPButtonCtl(this, QStringLiteral("btnCancelar"));
    btnCancelar->SetCaption(QStringLiteral("&Fechar"));
    btnCancelar->setGeometry(460, 262, 125, 30);
    btnCancelar->SetCancel(true);
    QObject::connect(btnOk, &ctl::XPButtonCtl::Click, this, [this] { btnOk_Click(); });
    QObject::connect(btnCancelar, &ctl::XPButtonCtl::Click, this, [this] { btnCancelar_Click(); });

    QWidget* ordem[] = {fraDelimitadores, optDelimitador[0], optDelimitador[1], optDelimitador[2], optDelimitador[3],
                        optDelimitador[4], txtDelimitador, btnOk, btnCancelar, txtExemplo};
    for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);
}

frmAdicionar::~frmAdicionar() = default;

void frmAdicionar::Avisar(const QString& texto, int icone) { plat::MsgBox(texto, plat::vbOKOnly | icone, windowTitle()); }

bool frmAdicionar::Form_Load() {
    const QString& caminho = modulo_.ArquivoImportar;
    const qsizetype barra = std::max(caminho.lastIndexOf(u'\\'), caminho.lastIndexOf(u'/'));
    setWindowTitle(windowTitle() + " '" + caminho.mid(barra + 1) + "'");
    if (janela_) move(janela_->mapToGlobal(janela_->rect().center()) - QPoint(width() / 2, height() / 2));

    return ExibirArquivo();
}

bool frmAdicionar::ExibirArquivo() {
    const plat::ArquivoLido texto = plat::LerInicioDeArquivo(modulo_.ArquivoImportar, TamanhoExemplo);
    if (!texto.Ok()) {
        Avisar("Não foi possível ler o arquivo '" + modulo_.ArquivoImportar + "'!" + DoisCR + texto.erro,
               plat::vbExclamation);
        return false;
    }
    txtExemplo->setPlainText(plat::FromUtf8OrCp1252(texto.bytes, true).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return true;
}

void frmAdicionar::optDelimitador_Click(int Index) {
    const bool outros = Index == 4;
    txtDelimitador->setEnabled(outros);
    QPalette campo = txtDelimitador->palette();
    campo.setColor(QPalette::Base, plat::ToQColor(outros ? plat::vbWindowBackground : plat::vbButtonFace));
    txtDelimitador->setPalette(campo);
}

QChar frmAdicionar::Delimitador() {
    if (optDelimitador[0]->isChecked()) return QChar(9);
    if (optDelimitador[1]->isChecked()) return u';';
    if (optDelimitador[2]->isChecked()) return u',';
    if (optDelimitador[3]->isChecked()) return u' ';
    if (txtDelimitador->text().isEmpty()) txtDelimitador->setText(QStringLiteral(";"));
    return txtDelimitador->text().front();
}

bool frmAdicionar::LerArquivo() {
    const QChar delimitador = Delimitador();
    Ampulheta ampulheta;
    const plat::ArquivoLido texto = plat::LerArquivoPequeno(modulo_.ArquivoImportar, plat::kLimiteTexto);
    if (!texto.Ok()) {
        ampulheta.Restaurar();
        Avisar("Não foi possível ler o arquivo '" + modulo_.ArquivoImportar + "'!" + DoisCR + texto.erro,
               plat::vbExclamation);
        return false;
    }
    const QByteArray& bytes = texto.bytes;

    // The words go into a copy of the list, which replaces the file in one step once every line is read.
    const QString caminho = CaminhoGravavelRuvuzeze();
    const bool existia = QFile::exists(caminho);
    plat::RecordFile arquivo;
    try {
        arquivo = plat::RecordFile::Open(caminho, TamanhoRegistro, true);
    } catch (const plat::Error& erro) {
        ampulheta.Restaurar();
        Avisar("Não foi possível abrir o arquivo de palavras!" + DoisCR + erro.Description(), plat::vbExclamation);
        return false;
    }
    const ResultadoImportacao resultado = ImportarPalavras(bytes, delimitador, arquivo);
    ampulheta.Restaurar();
    if (!resultado.Aviso.isEmpty()) Avisar(resultado.Aviso, plat::vbExclamation);
    if (resultado.Adicionadas > 0 || !existia) {
        try {
            arquivo.Save(caminho);
        } catch (const plat::Error& erro) {
            Avisar("Não foi possível gravar o arquivo de palavras!" + DoisCR + erro.Description(), plat::vbExclamation);
            return false;
        }
    }
    Avisar(ResumoImportacao(resultado), plat::vbInformation);
    return true;
}

void frmAdicionar::btnOk_Click() {
    if (plat::MsgBox(QStringLiteral("Deseja fazer um backup das palavras antes de continuar?"), plat::vbYesNo | plat::vbQuestion,
                     windowTitle()) == plat::vbYes)
        menuEditarRuvuzezeExportar_Click(dialogo_, arquivador_, janela_);
    if (plat::MsgBox(modulo_.ArquivoImportar + DoisCR + "Confirma a inclusão das palavras contidas no arquivo acima?",
                     plat::vbYesNo | plat::vbQuestion, windowTitle()) != plat::vbYes)
        return;
    if (!LerArquivo()) return;
    Ampulheta ampulheta;
    try {
        ReorganizarRuvuzeze(CaminhoGravavelRuvuzeze());
    } catch (const plat::Error& erro) {
        ampulheta.Restaurar();
        Avisar("Não foi possível reorganizar o arquivo de palavras!" + DoisCR + erro.Description(), plat::vbExclamation);
    }
}

void frmAdicionar::btnCancelar_Click() { reject(); }

void menuEditarRuvuzezeAdicionar_Click(ZadoriraModulo& modulo, CommonDialogCls& dialogo, ctl::DodorivuzCtl& arquivador,
                                       QWidget* janela) {
    modulo.ArquivoImportar =
        dialogo.GetOpenName(QStringLiteral("Adicionar várias palavras de..."),
                            QStringLiteral("Todos os arquivos (*.*)|*.*|Separado por vírgula (*.csv)|*.csv"),
                            modulo.ArquivoImportar, janela);
    if (janela) janela->repaint();
    if (modulo.ArquivoImportar.isEmpty()) return;
    frmAdicionar importar(modulo, dialogo, arquivador, janela);
    if (!importar.Form_Load()) return;
    plat::ShowModal(&importar, janela);
}

}  // namespace zadorira
