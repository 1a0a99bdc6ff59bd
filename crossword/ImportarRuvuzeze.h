// Adding many words from a delimited text file: the line checks, the appending and the window that runs them.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>

#include "crossword/ZadoriraModulo.h"
#include "platform/Records.h"

class CommonDialogCls;
class QButtonGroup;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace ctl {
class DodorivuzCtl;
class XPButtonCtl;
}  // namespace ctl

namespace zadorira {

// ---- Rules ----

// The lines of a text: a CR, an LF or a CR LF ends a line; text after the last break is a line of its own.
QStringList LinhasDoTexto(const QString& texto);

// What one import did: the lines read (the failing one included), the words added, and the warning that
// stopped the reading, empty when every line passed.
struct ResultadoImportacao {
    int LinhasLidas = 0;
    int Adicionadas = 0;
    QString Aviso;
};

// Checks the lines of texto (Windows-1252 bytes) in order and appends each new word to arquivo after its
// last record, stopping at the first line that fails a check. Words already in arquivo, or added earlier
// in the run, are skipped with their stored hints.
ResultadoImportacao ImportarPalavras(const QByteArray& texto, QChar delimitador, plat::RecordFile& arquivo);

// The closing message of an import.
QString ResumoImportacao(const ResultadoImportacao& resultado);

// ---- The window ----

class frmAdicionar : public QDialog {
public:
    frmAdicionar(ZadoriraModulo& modulo, CommonDialogCls& dialogo, ctl::DodorivuzCtl& arquivador, QWidget* janela);
    ~frmAdicionar() override;

    // The load handler: title and preview; false (after its message) when the text file cannot be read.
    bool Form_Load();
    // The start of the text file in the preview; false, after its message, when it cannot be read.
    bool ExibirArquivo();
    void optDelimitador_Click(int Index);
    void btnOk_Click();
    void btnCancelar_Click();

    QPlainTextEdit* txtExemplo = nullptr;
    std::array<QRadioButton*, 5> optDelimitador{};
    QLineEdit* txtDelimitador = nullptr;
    ctl::XPButtonCtl* btnOk = nullptr;
    ctl::XPButtonCtl* btnCancelar = nullptr;

private:
    // The delimiter of the chosen option; "Outros" with an empty field puts ";" in it first.
    QChar Delimitador();
    // Reads, checks and appends, then reports; false when nothing reached the word file.
    bool LerArquivo();
    void Avisar(const QString& texto, int icone);

    ZadoriraModulo& modulo_;
    CommonDialogCls& dialogo_;
    ctl::DodorivuzCtl& arquivador_;
    QWidget* janela_;
    QButtonGroup* grupo_ = nullptr;
};

// "Adicionar várias...": chooses the text file and shows the import window over the main window.
void menuEditarRuvuzezeAdicionar_Click(ZadoriraModulo& modulo, CommonDialogCls& dialogo, ctl::DodorivuzCtl& arquivador,
                                       QWidget* janela);

}  // namespace zadorira
