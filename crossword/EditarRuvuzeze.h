// The word-list editor: walks the word file one record at a time to change, delete and add words.
#pragma once

#include <QDialog>
#include <QString>

#include <array>

#include "crossword/ZadoriraModulo.h"
#include "platform/Ampulheta.h"
#include "platform/Records.h"

class QCheckBox;
class QInputMethodEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;

namespace ctl {
class XPButtonCtl;
}

namespace zadorira {

using plat::Ampulheta;

class EditarRuvuzeze : public QDialog {
public:
    EditarRuvuzeze(ZadoriraModulo& modulo, QWidget* owner = nullptr);
    ~EditarRuvuzeze() override;

    // Opens the word file (creating it) and shows its first word; false, after its message, when it cannot.
    bool Form_Load();
    // Closes the word file and, after a save or a delete, rewrites it sorted without blank records.
    // Does nothing when the editor is not open.
    void Form_Unload();

    void ExibirPalavra();
    bool SalvarPalavra();

    void Command1_Click(int Index);
    void btnSalvar_Click();
    void btnExcluir_Click();
    void Command5_Click();
    void Command3_Click();
    void Text1_LostFocus();
    // Index 2, 3 or 4: the easy, medium or hard hint's box.
    void Dica_LostFocus(int Index);

    int RegistroAtual() const { return r_; }
    bool ListaAlterada() const { return alterada_; }
    bool Aberto() const { return aberto_; }
    const PalavraComDicas& Buffer() const { return buffer_; }

    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel* Label5 = nullptr;
    std::array<ctl::XPButtonCtl*, 2> Command1{};
    ctl::XPButtonCtl* btnSalvar = nullptr;
    ctl::XPButtonCtl* btnExcluir = nullptr;
    ctl::XPButtonCtl* Command5 = nullptr;
    ctl::XPButtonCtl* Command3 = nullptr;

    void done(int resultado) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Writes registro in place of what record n held when this editor last read the word file. Another
    // editor may have changed the file since: under the file's lock it is read as it is now and the record
    // written where that content stands now; when it is gone (changed or deleted by the other copy), or a
    // slot this editor reserved was taken, a free slot takes it (a deletion then writes nothing). Returns
    // the record number written, 0 when there was nothing to delete, -1 after the failure's message.
    int GravarRegistro(int n, const PalavraComDicas& registro, const QString& titulo, bool excluindo = false);
    // The box being edited hands its text to the buffer, as leaving it would: the box recorded at its
    // focus-in, or the one holding the focus when it got it without a focus-in (it already had it).
    void ConcluirCampo();
    void SairDoCampo(QLineEdit* campo);
    bool FiltrarTecla(QKeyEvent* tecla);
    bool FiltrarComposicao(QInputMethodEvent* evento);
    void Mostrar(const PalavraComDicas& registro);
    int UltimoRegistro() const;
    double LimiteAvanco() const;

    ZadoriraModulo& modulo_;
    QString caminho_;
    plat::RecordFile arquivo_;
    PalavraComDicas buffer_;
    int r_ = 1;
    int d_ = 1;
    bool alterada_ = false;
    bool aberto_ = false;
    QLineEdit* campoAtual_ = nullptr;
};

// "Alterar": shows the editor modally over the main window.
void menuEditarRuvuzezeEditar_Click(ZadoriraModulo& modulo, QWidget* janela);
// "Apagar Todas": empties the word file after a confirmation, then opens the editor.
void menuEditarRuvuzezeLimpar_Click(ZadoriraModulo& modulo, QWidget* janela);

}  // namespace zadorira
