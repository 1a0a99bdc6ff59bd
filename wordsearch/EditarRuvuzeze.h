// The word-file editor: chooses or names a list, adds and deletes its words, saves it or deletes an emptied one.
#pragma once

#include <QDialog>

#include <optional>
#include <vector>

#include "wordsearch/ArquivoCP.h"
#include "wordsearch/CPmodulo.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace ctl {
class XPButtonCtl;
}

namespace ruvuzeze {

class CacaRuvuzeze;

// Whether a name typed for a list can be a file of the program folder: no folder separator, not "." or "..",
// no control character and nothing outside Windows-1252.
bool NomeDeListaValido(const QString& nome);

class EditarRuvuzeze : public QDialog {
public:
    EditarRuvuzeze(CPmodulo& modulo, QWidget* owner = nullptr);
    ~EditarRuvuzeze() override;

    void Form_Load();
    void CarregarCombo1();
    void Combo1_GotFocus();
    void Combo1_LostFocus();
    void Text1_GotFocus();
    void Text1_LostFocus();
    void List1_Click();
    // "&Salvar" adds the word, "&Excluir" deletes the selected one, "Sai&r" closes.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void AbrirArquivo();
    void SalvarArquivo();

    bool ListaAlterada() const { return alterada_; }
    QStringList Palavras() const;

    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Text1 = nullptr;
    ctl::XPButtonCtl* Command1 = nullptr;
    ctl::XPButtonCtl* Command2 = nullptr;
    ctl::XPButtonCtl* Command3 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* List1 = nullptr;

    void done(int resultado) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Selects the word at row (-1: none) and runs the list's click, as setting the selection does.
    void Selecionar(int linha);
    void MostrarPosicao();
    void Fechar();
    bool FiltrarTecla(QKeyEvent* tecla);

    CPmodulo& modulo_;
    std::vector<ArquivoCP> arquivos_;
    // Where the list is read from and written to: the listed file of the chosen name, or a new one.
    QString caminho_;
    bool alterada_ = false;
    bool fechando_ = false;
};

// Installs the editor as the main window's "&Ruvuzeze" command, shown modally over it.
void InstalarEditarRuvuzeze(CacaRuvuzeze& janela);

}  // namespace ruvuzeze
