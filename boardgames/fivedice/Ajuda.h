// The help window "Ajuda do Vovodir 2.0": what each row of the score sheet counts and its highest points.
#pragma once

#include <QImage>
#include <QWidget>

#include <array>

class QCloseEvent;
class QPushButton;

namespace plat {
class PictureBox;
}

namespace general {

struct LinhaDaAjuda {
    const char* definicao;
    const char* maximo;  // three characters, blank-padded on the left
};
extern const std::array<LinhaDaAjuda, 16> TabelaDaAjuda;

class Ajuda : public QWidget {
    Q_OBJECT
public:
    // folha is the score-sheet picture; principal is hidden while the window is open and shown again when it closes.
    Ajuda(const QImage& folha, QWidget* principal);
    ~Ajuda() override;

    void Command1_Click();

    plat::PictureBox* Superficie = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();

    QWidget* principal_;
    bool carregada_ = false;
};

}  // namespace general
