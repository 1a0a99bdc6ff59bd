// The About box every program shows from its Help menu: title, version, the maker's contacts and a legal notice.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include "controls/Contato.h"

class QLabel;
class QPushButton;

namespace ctl {

// What a program tells its About box about itself.
struct ProgramaAutor {
    QString Title;
    int Major = 0;
    int Minor = 0;
    int Revision = 0;
    // The years of the maker's legal line, the one thing that differs between the programs' boxes.
    QString Anos;
    QString Email = QString(Contato::Email);
    QString HomePage = QString(Contato::Web);
};

class Autor : public QDialog {
    Q_OBJECT
public:
    // Shows the About box modeless over owner; while one is open, that one comes forward instead.
    static Autor* Mostrar(QWidget* owner, const ProgramaAutor& programa);
    // The same for a program known by its title, major version and years alone.
    static Autor* Mostrar(QWidget* owner, const QString& titulo, int major, const QString& anos);
    // The open About box, or nullptr.
    static Autor* Aberto();
    // Closes the open About box; nothing happens when none is open.
    static void Descarregar();
    // "Versão " and the version numbers: major, the two digits of the minor number, revision.
    static QString TextoVersao(int major, int minor, int revision);

    ~Autor() override;

    // ---- The window's labels and button, for tests ----
    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* lblVersion() const { return lblVersion_; }
    QLabel* lblCopyright() const { return lblCopyright_; }
    QLabel* lblEmail() const { return lblEmail_; }
    QLabel* lblHomePage() const { return lblHomePage_; }
    QLabel* lblDisclaimer() const { return lblDisclaimer_; }
    QPushButton* btnOk() const { return btnOk_; }
    // The persistent surface with its frame.
    const QImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Autor(QWidget* owner, const ProgramaAutor& programa);
    void Form_Load(const ProgramaAutor& programa);
    void btnOk_Click();
    void lblEmail_Click();
    void lblHomePage_Click();
    void SetLink(QLabel* label, const QString& caption);
    void Centralizar(QWidget* owner);

    QImage image_;
    QLabel* image1_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* lblCopyright_ = nullptr;
    QLabel* lblEmail_ = nullptr;
    QLabel* lblHomePage_ = nullptr;
    QLabel* lblFone_ = nullptr;
    QLabel* lblCidade_ = nullptr;
    QLabel* lblDisclaimer_ = nullptr;
    QPushButton* btnOk_ = nullptr;
};

}  // namespace ctl
