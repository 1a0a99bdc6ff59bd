// The custom-symbols dialog: four picture files with their transparent colours, edited on working copies and
// handed to the game on Aplicar. A plain window over the main one, which it disables while it is open.
#pragma once

#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

namespace plat {
class PictureBox;
class Shape;
}

namespace tessalyne {

class Tessalyne;

class Personalizar : public QWidget {
    Q_OBJECT
public:
    explicit Personalizar(Tessalyne& principal);

    // Shows the dialog on the stored figures and disables the main window.
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Label1_DblClick(int Index);
    void Picture1_MouseDown(int Index, int Button, double X, double Y);
    void Picture1_MouseMove(int Index, double X, double Y);
    void Picture2_Click(int Index);
    void Form_MouseMove();

    // The working copies, 1..4.
    std::array<QString, 5> FiguraEditada;
    std::array<std::int32_t, 5> MascaraEditada{};

    std::array<QLabel*, 4> Label1{};
    std::array<plat::PictureBox*, 4> Picture1{};
    std::array<plat::Shape*, 4> Shape1{};
    std::array<plat::PictureBox*, 4> Picture2{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void HabilitarAplicar();
    // Back to the front with the focus after a file or colour dialog: the window manager hands it to the disabled
    // main window otherwise, where no key reaches anything.
    void Reativar();
    // Figure i's box on colour cor, its file drawn over it again (a metafile takes the new colour too).
    void FundoDaFigura(int i, std::int32_t cor);
    void Inesperado();

    Tessalyne& principal_;
};

}  // namespace tessalyne
