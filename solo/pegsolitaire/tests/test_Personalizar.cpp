// The custom-board editor: drawing at half scale, toggling pegs, saving, replacing, deleting, the refusals, the
// failed save and what closing does to the main window.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "solo/pegsolitaire/ArquivoPinolo.h"
#include "solo/pegsolitaire/Personalizados.h"
#include "solo/pegsolitaire/Personalizar.h"
#include "solo/pegsolitaire/tests/PinoloJanela.h"
#include "solo/pegsolitaire/tests/PinoloTeste.h"

using namespace pinolo;
using namespace pinolo::teste;

namespace {

class Editor : public Janela {
protected:
    // Opens the editor from the menu and runs the steps while it is shown; the editor closes after them.
    void Editar(const std::function<void(Personalizar&)>& passos) {
        fakes.dialogs.ExpectModal([&](QWidget* w) {
            auto* editor = qobject_cast<Personalizar*>(w);
            EXPECT_NE(editor, nullptr);
            if (editor) passos(*editor);
            return 0;
        });
        janela->Acao("menuConfigurarTipoJogoPersCriar")->trigger();
        EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    }
    static void Tocar(Personalizar& e, int c, int r) { e.Form_MouseDown(plat::vbLeftButton, 0, 16 * c + 8, 16 * r + 8); }
    static QStringList Lista(const Personalizar& e) {
        QStringList nomes;
        for (int i = 0; i < e.List1->count(); ++i) nomes << e.List1->item(i)->text();
        return nomes;
    }
    // A board with one jump: pegs at (3, 4) and (4, 4) of the empty cross.
    static void DoisPinos(Personalizar& e) {
        e.Command1_Click();
        Tocar(e, 3, 4);
        Tocar(e, 4, 4);
    }
};

TEST_F(Editor, OpensWithTheListAnEmptyCrossAndSavingDisabled) {
    Iniciar();
    Editar([&](Personalizar& e) {
        EXPECT_EQ(e.windowTitle(), "Personalizar...");
        EXPECT_EQ(e.size(), QSize(329, 145));
        EXPECT_EQ(Lista(e), QStringList({"Damas", "Seta", "Alvo"}));
        EXPECT_EQ(e.List1->currentRow(), -1);
        EXPECT_EQ(e.Text1->text(), "Nome do Jogo");
        EXPECT_EQ(e.Text1->maxLength(), 32);
        EXPECT_FALSE(e.Command2->isEnabled());
        EXPECT_EQ(e.CasasEdicao(), Cruz());
        EXPECT_EQ(e.Command1->toolTip(), "Novo");
        EXPECT_EQ(e.Command2->toolTip(), "Salvar");
        EXPECT_EQ(e.Command4->toolTip(), "Excluir");
        EXPECT_EQ(e.Command3->text(), "Sai&r");
    });
}

TEST_F(Editor, HalfScaleCellsAndOutline) {
    Iniciar();
    Editar([&](Personalizar& e) {
        auto cor = [&](int x, int y) { return Rgb(static_cast<plat::OleColor>(e.Superficie->Point(x, y))); };
        EXPECT_EQ(cor(48, 16), Rgb(plat::vbButtonFace));
        EXPECT_EQ(cor(96, 16), Rgb(plat::vbButtonFace));
        EXPECT_EQ(cor(49, 17), Rgb(plat::vbButtonShadow));
        EXPECT_EQ(cor(129, 97), Rgb(plat::vbButtonShadow));
        EXPECT_EQ(cor(47, 15), Rgb(plat::vb3DHighlight));
        // The empty hole of cell (4, 4) at (64, 64): rings of radius 3 about (72, 72) and (71, 71).
        EXPECT_EQ(cor(75, 72), Rgb(plat::vbButtonShadow));
        EXPECT_EQ(cor(68, 71), Rgb(plat::vb3DHighlight));
        EXPECT_EQ(cor(72, 72), Rgb(plat::vbButtonFace));
        // A peg: the 10 × 10 middle of the small finished frame.
        Tocar(e, 4, 4);
        EXPECT_EQ(e.CasasEdicao()(4, 4), Pedra);
        EXPECT_EQ(e.Superficie->Image().copy(67, 67, 10, 10), janela->Picture1->Image().copy(72, 50, 10, 10));
        // Round: the peg reaches the middle of each side of the square, and the corners keep the board's colour.
        for (const QPoint p : {QPoint(67, 71), QPoint(76, 72), QPoint(71, 67), QPoint(72, 76), QPoint(71, 71)})
            EXPECT_NE(cor(p.x(), p.y()), Rgb(plat::vbButtonFace)) << p.x() << "," << p.y();
        for (const QPoint p : {QPoint(67, 67), QPoint(76, 67), QPoint(67, 76), QPoint(76, 76)})
            EXPECT_EQ(cor(p.x(), p.y()), Rgb(plat::vbButtonFace)) << p.x() << "," << p.y();
        // Again: the hole comes back; a cell without a hole and a click outside change nothing.
        Tocar(e, 4, 4);
        EXPECT_EQ(cor(75, 72), Rgb(plat::vbButtonShadow));
        Tocar(e, 1, 1);
        e.Form_MouseDown(plat::vbLeftButton, 0, 130, 60);
        EXPECT_EQ(e.CasasEdicao(), Cruz());
    });
}

TEST_F(Editor, SavingIsEnabledExactlyWhenAPegHasAJump) {
    Iniciar();
    Editar([&](Personalizar& e) {
        Tocar(e, 4, 4);
        EXPECT_FALSE(e.Command2->isEnabled());  // one peg
        Tocar(e, 5, 5);
        EXPECT_FALSE(e.Command2->isEnabled());  // diagonal
        Tocar(e, 4, 5);
        EXPECT_TRUE(e.Command2->isEnabled());
        Tocar(e, 4, 5);
        EXPECT_FALSE(e.Command2->isEnabled());
        e.List1->setCurrentRow(0);              // Damas has jumps
        EXPECT_TRUE(e.Command2->isEnabled());
    });
}

TEST_F(Editor, AppendingABoardWritesRecordThreeAndTheCountsAtOnce) {
    Iniciar();
    Editar([&](Personalizar& e) {
        DoisPinos(e);
        e.Text1->setText(QString::fromUtf8("  Duas Peças ☺ "));
        e.Command2_Click();
        EXPECT_EQ(Lista(e), QStringList({"Damas", "Seta", "Alvo", QString::fromUtf8("Duas Peças ?")}));
        EXPECT_EQ(e.List1->currentRow(), 3);
        EXPECT_EQ(e.Text1->text(), QString::fromUtf8("Duas Peças ?"));
        EXPECT_EQ(modulo.PersTotal, 3);
        EXPECT_EQ(modulo.PersAtual, 3);
        EXPECT_EQ(Guardado("PersTotal"), "3");
        EXPECT_EQ(Guardado("PersAtual"), "3");
    });
    const QByteArray bytes = Dat();
    ASSERT_EQ(bytes.size(), 612);
    EXPECT_EQ(bytes.left(459), Padroes().left(459));
    EXPECT_EQ(bytes.mid(459, 32), QByteArray("Duas Pe\xE7" "as ?").leftJustified(32, ' '));
    Casas esperado = Cruz();
    esperado(3, 4) = esperado(4, 4) = Pedra;
    EXPECT_EQ(bytes.mid(491, 121), QByteArray(reinterpret_cast<const char*>(esperado.bytes.data()), 121));
    EXPECT_EQ(Nomes().size(), 4);
    EXPECT_EQ(janela->ItemPersonalizado(3)->text(), QString::fromUtf8("Duas Peças ?"));
}

TEST_F(Editor, ReplacingTheSelectedBoardKeepsTheFileLength) {
    Iniciar();
    Editar([&](Personalizar& e) {
        e.List1->setCurrentRow(1);
        EXPECT_EQ(e.Text1->text(), "Seta");
        EXPECT_EQ(ContarPedras(e.CasasEdicao()), 10);
        Tocar(e, 4, 1);
        e.Text1->setText("Seta Curta");
        e.Command2_Click();
        EXPECT_EQ(Lista(e), QStringList({"Damas", "Seta Curta", "Alvo"}));
        EXPECT_EQ(e.List1->currentRow(), 1);
        EXPECT_EQ(modulo.PersTotal, 2);
        EXPECT_EQ(modulo.PersAtual, 1);
    });
    EXPECT_EQ(Dat().size(), 460);
    EXPECT_EQ(LerRegistro(Dat(), 1).nome, "Seta Curta");
    EXPECT_EQ(ContarPedras(LerRegistro(Dat(), 1).casas), 9);
    EXPECT_EQ(Dat().left(153), Padroes().left(153));
}

TEST_F(Editor, DeletingMovesTheLaterBoardsDownAndKeepsTheLength) {
    Iniciar();
    Editar([&](Personalizar& e) {
        e.List1->setCurrentRow(0);
        fakes.dialogs.ExpectMsgBox(plat::vbNo, QString::fromUtf8("Damas\r\rConfirma a exclusão?"));
        e.Command4_Click();
        EXPECT_EQ(fakes.dialogs.Last().title, "Excluir");
        EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbQuestion | plat::vbYesNo);
        EXPECT_EQ(Dat(), Padroes());

        fakes.dialogs.ExpectMsgBox(plat::vbYes, QString::fromUtf8("Damas\r\rConfirma a exclusão?"));
        e.Command4_Click();
        EXPECT_EQ(Lista(e), QStringList({"Seta", "Alvo"}));
        // The same index is selected again and its board loaded.
        EXPECT_EQ(e.List1->currentRow(), 0);
        EXPECT_EQ(e.Text1->text(), "Seta");
        EXPECT_EQ(modulo.PersTotal, 1);
        EXPECT_EQ(Guardado("PersTotal"), "1");

        // The last item deleted: the one before it is selected.
        e.List1->setCurrentRow(1);
        fakes.dialogs.ExpectMsgBox(plat::vbYes);
        e.Command4_Click();
        EXPECT_EQ(e.List1->currentRow(), 0);
        EXPECT_EQ(e.Text1->text(), "Seta");

        // Nothing selected: a beep.
        e.List1->setCurrentRow(-1);
        e.Command4_Click();
        EXPECT_EQ(fakes.sound.beeps, 1);
    });
    const QByteArray bytes = Dat();
    ASSERT_EQ(bytes.size(), 460);
    EXPECT_EQ(bytes.left(153), Padroes().mid(153, 153));
    EXPECT_EQ(bytes.mid(153), Padroes().mid(306, 153) + Padroes().mid(306));
    EXPECT_EQ(Nomes().size(), 1);
}

TEST_F(Editor, RefusesABlankNameAndAThirtyThirdBoard) {
    plat::testing::WriteBytes(CaminhoDat(), Arquivo(32));
    Iniciar();
    ASSERT_EQ(modulo.PersTotal, 31);
    Editar([&](Personalizar& e) {
        DoisPinos(e);
        e.Text1->setText("Mais um");
        fakes.dialogs.ExpectMsgBox(plat::vbOK, "Somente 32 jogos podem ser personalizados!");
        e.Command2_Click();
        EXPECT_EQ(fakes.dialogs.Last().title, "Personalizar");
        EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbInformation);
        EXPECT_EQ(modulo.PersTotal, 31);

        // Overwriting a selected board at the limit works; a blank name does not.
        e.List1->setCurrentRow(31);
        e.Text1->setText("    ");
        fakes.dialogs.ExpectMsgBox(plat::vbOK, QString::fromUtf8("Nome inválido!"));
        e.Command2_Click();
        EXPECT_EQ(fakes.dialogs.Last().title, "Personalizar");
        e.Text1->setText("Ultimo");
        e.Command2_Click();
        EXPECT_EQ(e.List1->item(31)->text(), "Ultimo");
    });
    EXPECT_EQ(Dat().size(), 32 * 153);
    EXPECT_EQ(LerRegistro(Dat(), 31).nome, "Ultimo");
    EXPECT_EQ(LerRegistro(Dat(), 30).nome, "Jogo 30");
}

TEST_F(Editor, AFailedWriteSaysSoAndChangesNothing) {
    Iniciar();
    Editar([&](Personalizar& e) {
        // The folder becomes a file: no file can be written inside it any more.
        QDir(fakes.shell.programFolder).removeRecursively();
        plat::testing::WriteBytes(fakes.shell.programFolder, "x");
        DoisPinos(e);
        e.Text1->setText("Novo");
        fakes.dialogs.ExpectMsgBox(plat::vbOK);
        e.Command2_Click();
        const QString texto = fakes.dialogs.Last().text;
        EXPECT_TRUE(texto.startsWith(CaminhoDat() + QString::fromUtf8("\r\rNão foi possível salvar o arquivo acima!\r\r")))
            << texto.toStdString();
        EXPECT_GT(texto.size(), CaminhoDat().size() + 46);
        EXPECT_EQ(fakes.dialogs.Last().title, "Pinolo 2.0");
        EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbExclamation);
        EXPECT_EQ(Lista(e).size(), 3);
        EXPECT_EQ(modulo.PersTotal, 2);
        e.List1->setCurrentRow(0);
        fakes.dialogs.ExpectMsgBox(plat::vbYes);
        fakes.dialogs.ExpectMsgBox(plat::vbOK);
        e.Command4_Click();
        EXPECT_EQ(Lista(e).size(), 3);
        EXPECT_EQ(modulo.Personalizados, Padroes());
    });
    EXPECT_EQ(Guardado("PersTotal"), "2");
}

TEST_F(Editor, AnUnreadableFileIsNeverWrittenOver) {
    QDir().mkpath(CaminhoDat());
    Iniciar();
    Editar([&](Personalizar& e) {
        DoisPinos(e);
        e.Text1->setText("Novo");
        fakes.dialogs.ExpectMsgBox(plat::vbOK);
        e.Command2_Click();
        EXPECT_TRUE(fakes.dialogs.Last().text.contains(QString::fromUtf8("Não foi possível salvar o arquivo acima!")));
        EXPECT_EQ(modulo.PersTotal, 2);
    });
    EXPECT_TRUE(QFileInfo(CaminhoDat()).isDir());
}

TEST_F(Editor, DeletingEveryBoardAndClosingRebuildsTheDefaultsWhileTheGameGoesOn) {
    plat::testing::WriteBytes(CaminhoDat(), Padroes());
    Guardar("TipoJogo", "5");
    Guardar("PersTotal", "2");
    Guardar("PersAtual", "2");
    Iniciar();
    ASSERT_EQ(ContarPedras(modulo.jogo.casas), 20);
    Clicar(4, 6);
    Clicar(4, 4);
    ASSERT_EQ(ContarPedras(modulo.jogo.casas), 19);
    const Casas jogada = modulo.jogo.casas;
    Editar([&](Personalizar& e) {
        for (int i = 0; i < 3; ++i) {
            e.List1->setCurrentRow(0);
            fakes.dialogs.ExpectMsgBox(plat::vbYes);
            e.Command4_Click();
        }
        EXPECT_EQ(modulo.PersTotal, -1);
        EXPECT_EQ(e.List1->count(), 0);
        EXPECT_EQ(e.Text1->text(), "");
        // The empty cross left behind has no jump, so it cannot be saved.
        EXPECT_EQ(e.CasasEdicao(), Cruz());
        EXPECT_FALSE(e.Command2->isEnabled());
        e.Command3_Click();
    });
    EXPECT_EQ(Dat(), Padroes());
    EXPECT_EQ(modulo.PersTotal, 2);
    EXPECT_EQ(modulo.PersAtual, 0);
    EXPECT_EQ(modulo.TipoJogo, LayoutPadrao);
    EXPECT_EQ(Nomes().size(), 3);
    EXPECT_EQ(modulo.jogo.casas, jogada);
    EXPECT_EQ(Guardado("PersTotal"), "2");
}

TEST_F(Editor, ClosingWhileACustomBoardIsPlayedDealsItAgain) {
    plat::testing::WriteBytes(CaminhoDat(), Padroes());
    Guardar("TipoJogo", "5");
    Guardar("PersTotal", "2");
    Guardar("PersAtual", "2");
    Iniciar();
    ASSERT_EQ(ContarPedras(modulo.jogo.casas), 20);
    Editar([&](Personalizar& e) {
        // Deleting the board before the one played keeps the number, which then names the next board; deleting
        // the last leaves the number beyond the count.
        e.List1->setCurrentRow(2);
        fakes.dialogs.ExpectMsgBox(plat::vbYes);
        e.Command4_Click();
        EXPECT_EQ(modulo.PersAtual, 2);
    });
    EXPECT_EQ(modulo.PersAtual, 1);
    EXPECT_EQ(ContarPedras(modulo.jogo.casas), 10);
}

}  // namespace
