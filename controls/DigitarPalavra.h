// The word games' word-entry dialog "Qual é a palavra?": the answer box against a two-digit clock.
#pragma once

#include <QDialog>
#include <QImage>

#include <array>
#include <memory>

#include "controls/ConfiguracaoPalavras.h"
#include "platform/Services.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace plat {
class PictureBox;
}

namespace ctl {

class DigitarPalavra : public QDialog {
    Q_OBJECT
public:
    // The digit strip: digit d in the 12 x 21 pixels from x = 13 d.
    static constexpr int LarguraDigito = 12;
    static constexpr int AlturaDigito = 21;
    static constexpr int PassoDigito = 13;

    // palavra is the word being guessed (it bounds the answer's length); faixaDigitos the ten-digit strip;
    // temporizador the main window's timer, held while the dialog is open. The unscrambler passes the buzzing
    // seat in modulo.Retorno. The answer comes back in modulo.Retorno: the normalised word, "" (given up) or
    // "-" (the time ran out).
    DigitarPalavra(const JogoDePalavras& jogo, ModuloPalavras& modulo, const QString& palavra,
                   const QImage& faixaDigitos, plat::TimerControl* temporizador);
    ~DigitarPalavra() override;

    // Draws TempoRestante in both digit boxes; at 0, the red pause and "-".
    void ExibirTempo();
    void Timer1_Timer();
    void Command1_Click();
    void done(int r) override;

    int Largura() const;
    int Altura() const;

    QLabel* Label1 = nullptr;  // the unscrambler's prompt; nullptr in the hangman
    QLineEdit* Text1 = nullptr;
    std::array<plat::PictureBox*, 2> Picture1{};
    QPushButton* Command1 = nullptr;
    plat::TimerControl Timer1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void CriarControles();
    void Form_Load();
    void Text1_LostFocus();
    void Descarregar(const RetornoPalavras& retorno);
    void DesenharDigitos(plat::PictureBox& caixa);
    bool Forca() const { return jogo_.forma == FormaPalavras::Forca; }

    JogoDePalavras jogo_;
    ModuloPalavras& modulo_;
    QString palavra_;
    QImage faixa_;
    plat::TimerControl* temporizador_;
    bool descarregado_ = false;
};

}  // namespace ctl
