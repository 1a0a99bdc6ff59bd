// The tic-tac-toe window: the board with its animated symbols and strike line, the pointer, the clicks, the
// computer's turn, the menus, the settings and the learning file.
#pragma once

#include <QCursor>
#include <QMainWindow>

#include <cstdint>
#include <memory>

#include "solo/tictactoe/DadidModulo.h"
#include "solo/tictactoe/Tabuleiro.h"

class CommonDialogCls;
class QAction;
class QMenu;

namespace plat {
class PictureBox;
}

namespace dadid {

// "Orlim Quarvenich - " and the program's title.
QString TituloJanela();

class Dadid : public QMainWindow {
    Q_OBJECT
public:
    explicit Dadid(DadidModulo& modulo);
    ~Dadid() override;

    // Brings the program up; false when reading the settings failed and the program was ended.
    bool Form_Load();

    // ---- Board and game ----
    void Form_MouseDown(int Button, int Shift, double X, double Y);
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void NovoJogo();
    void Cursor(int estado);
    void Desenhar(int x, int y, int simbolo);
    void VerVenceu();
    void ComputadorJoga();

    // ---- Menus ----
    void menuJogoNovo_Click();
    void menuJogoSair_Click();
    void menuConfigurarCorFundo_Click();
    void menuConfigurarCorJogo_Click();
    void menuConfigurarCorLinha_Click();
    void menuConfigurarDificuldadeFacil_Click() { Dificuldade(1); }
    void menuConfigurarDificuldadeMedio_Click() { Dificuldade(2); }
    void menuConfigurarDificuldadeDificil_Click() { Dificuldade(3); }
    void menuConfigurarDupla_Click();
    void menuConfigurarInicia_Click();
    void menuConfigurar_Click();
    void menuAjudaAutor_Click();
    void CheckMenu();

    // The menu item of that control name, or nullptr.
    QAction* Acao(const QString& nome) const;
    QMenu* menuConfigurar() const { return menuConfigurar_; }
    plat::PictureBox* picJogo = nullptr;
    // Where the learning file lives: beside the program.
    QString CaminhoIA() const;
    DadidModulo& Modulo() { return modulo_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CriarControles();
    void CriarMenus();
    void Form_Unload();
    void Dificuldade(int nivel);
    // The colour dialog over this window; true when a colour was chosen into cor.
    bool EscolherCor(std::int32_t& cor);
    void Ponto(double x, double y, double raio, plat::OleColor cor);
    void LerIA();
    void SalvarIA();
    CommonDialogCls& Dialogo();

    DadidModulo& modulo_;
    std::unique_ptr<CommonDialogCls> dialogo_;
    QMenu* menuConfigurar_ = nullptr;
    QCursor cursorX_, cursorO_, cursorProibido_;
    bool iaDanificado_ = false;  // the learning file read at start was damaged and is still in place
};

}  // namespace dadid
