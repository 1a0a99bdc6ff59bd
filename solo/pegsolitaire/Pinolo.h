// The peg-solitaire main window: the board with its tinted pegs, the clicks and jumps, the selected peg's
// animation, the end test, the colour, the layouts and the custom-board menu.
#pragma once

#include <QMainWindow>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

#include "platform/Colors.h"
#include "solo/pegsolitaire/PinoloModulo.h"

class CommonDialogCls;
class QAction;
class QMenu;

namespace plat {
class PictureBox;
class TimerControl;
}

namespace pinolo {

// "Orlim Quarvenich - " and the program's title.
QString TituloJanela();

class Pinolo : public QMainWindow {
    Q_OBJECT
public:
    explicit Pinolo(PinoloModulo& modulo);
    ~Pinolo() override;

    // Brings the program up; false when reading the settings failed and the program was ended.
    bool Form_Load();

    // ---- Board ----
    void NovoJogo();
    void DesenharTela(plat::OleColor sombra, plat::OleColor luz, plat::OleColor face);
    void DesenharPedra(int c, int r);
    void AtribuirCor(std::int32_t cor);
    void SuavizarBorda();
    void JogoPadrao();
    void JogoDiamante();
    void JogoPiramide();
    void JogoAleatorio();
    void JogoPersonalizado();
    void AniReset();
    void AniHold();
    void VerFim();
    void Form_MouseDown(int Button, int Shift, double X, double Y);
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void Timer1_Timer();

    // ---- Menus ----
    void menuJogoNovo_Click();
    void menuJogoSair_Click();
    void menuConfigurarCorPedras_Click();
    void menuConfigurarTipoJogo_Click(int tipo);
    void menuConfigurarTipoJogoPersP_Click(int k);
    void menuConfigurarTipoJogoPersCriar_Click();
    void menuConfigurar_Click();
    void menuAjudaAutor_Click();
    void menuAjudaComoJogar_Click();
    // Captions and visibility of the 32 custom items from the boards now known.
    void PreencherPersonalizados();

    // The menu item of that control name, or nullptr.
    QAction* Acao(const QString& nome) const;
    QAction* ItemPersonalizado(int k) const { return menuPers_[static_cast<size_t>(k)]; }
    QMenu* menuConfigurar() const { return menuConfigurar_; }

    // ---- Controls ----
    // The window's drawing surface below the menu bar, 281 × 274.
    plat::PictureBox* Superficie = nullptr;
    // The hidden sprite sheet, 88 × 66; the editor draws its small pegs from it.
    plat::PictureBox* Picture1 = nullptr;
    // The animated frame laid over the selected peg.
    plat::PictureBox* Picture2 = nullptr;
    std::unique_ptr<plat::TimerControl> Timer1;
    // True while the pointer is the hand of cursor 101.
    bool MaoAtiva() const { return maoAtiva_; }
    PinoloModulo& Modulo() { return modulo_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CriarControles();
    void CriarMenus();
    void Form_Unload();
    void DefinirMao(bool mao);
    CommonDialogCls& Dialogo();

    PinoloModulo& modulo_;
    std::unique_ptr<CommonDialogCls> dialogo_;
    QMenu* menuConfigurar_ = nullptr;
    std::array<QAction*, MaxPersonalizados> menuPers_{};
    bool maoAtiva_ = false;
};

}  // namespace pinolo
