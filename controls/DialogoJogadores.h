// What the two players dialogs share: the frame, the name boxes, the OK and Cancelar buttons and Enter as Tab.
#pragma once

#include <QDialog>
#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

class QLineEdit;
class QPushButton;

namespace ctl {

class DialogoJogadores : public QDialog {
    Q_OBJECT
public:
    void Command2_Click();

    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    // A tool window with its caption and close box, fixed at the given inside size.
    DialogoJogadores(QWidget* owner, const QString& titulo, QSize tamanho);

    // A player's name box: at most 16 letters, bold, its text all selected when it gets the focus.
    QLineEdit* CaixaDeNome(int indice, QRect onde, std::function<void()> mudou);
    // "&OK", which runs ok, and "&Cancelar", which closes the dialog; neither is a default button.
    void CriarBotoes(QRect ok, QRect cancelar, std::function<void()> ok_);
    // A push button that Enter never presses.
    QPushButton* Botao(const QString& texto, const char* nome, QRect onde);
    // Builds the controls, makes Enter move on like Tab (the dialog sees the keys first), then loads the dialog;
    // called at the end of the derived dialog's constructor.
    void Preparar();
    virtual void CriarControles() = 0;
    virtual void Form_Load() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QLineEdit*> nomes_;
};

}  // namespace ctl
