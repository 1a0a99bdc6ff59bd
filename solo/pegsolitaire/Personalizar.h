// The custom-board editor: the cross at half scale where clicks place and lift pegs, the name, the list of boards,
// and new, save, delete and exit.
#pragma once

#include <QByteArray>
#include <QDialog>

#include "solo/pegsolitaire/Tabuleiro.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace plat {
class PictureBox;
}

namespace pinolo {

class Pinolo;
struct PinoloModulo;

class Personalizar : public QDialog {
    Q_OBJECT
public:
    explicit Personalizar(Pinolo& principal);
    ~Personalizar() override;

    void DesenharTela();
    void DesenharPedra(int c, int r);
    void LimparTela();
    void VerOK();
    void CarregarList1();
    void Form_MouseDown(int Button, int Shift, double X, double Y);
    void List1_Click();
    void Command1_Click();  // Novo
    void Command2_Click();  // Salvar
    void Command4_Click();  // Excluir
    void Command3_Click();  // Sair
    // Runs the closing once: whoever shows the window calls it after the window is gone.
    void Fechar();

    // ---- Controls ----
    plat::PictureBox* Superficie = nullptr;
    QToolButton* Command1 = nullptr;
    QToolButton* Command2 = nullptr;
    QToolButton* Command4 = nullptr;
    QPushButton* Command3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QListWidget* List1 = nullptr;
    const Casas& CasasEdicao() const { return casasEdicao_; }

    void done(int resultado) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Form_Load();
    void Form_Unload();
    // Selects list item k; when it is selected already the record is reloaded all the same.
    void SelecionarItem(int k);
    // Replaces the file with the bytes; on failure says so and returns false, nothing changed.
    bool Gravar(const QByteArray& bytes);

    Pinolo& principal_;
    PinoloModulo& modulo_;
    Casas casasEdicao_;
    QByteArray nomeEdicao_;
    bool fechado_ = false;
};

}  // namespace pinolo
