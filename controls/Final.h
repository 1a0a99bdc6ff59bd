// The word games' end-of-game dialog "Parabéns...": the result and "Deseja jogar novamente?" with Sim and Não.
#pragma once

#include <QDialog>
#include <QImage>

#include "controls/ConfiguracaoPalavras.h"

class QLabel;
class QPushButton;

namespace ctl {

class Final : public QDialog {
    Q_OBJECT
public:
    // figura is the picture beside (hangman) or above (unscrambler) the text. The hangman's caller fills
    // Label1 and Label3 and may change the picture and the caption before showing it; the unscrambler's dialog
    // names the winner whose seat is in modulo.Retorno. Sim leaves 6 in modulo.Retorno; Não, Esc and the close
    // box leave it as it was.
    Final(const JogoDePalavras& jogo, ModuloPalavras& modulo, const QImage& figura);
    ~Final() override;

    void SetFigura(const QImage& figura);
    void Command1_Click();
    void Command2_Click();

    int Largura() const;
    int Altura() const;

    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;  // the hangman's word line; nullptr in the unscrambler
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CriarControles(const QImage& figura);
    void Form_Load();
    bool Forca() const { return jogo_.forma == FormaPalavras::Forca; }

    JogoDePalavras jogo_;
    ModuloPalavras& modulo_;
};

}  // namespace ctl
