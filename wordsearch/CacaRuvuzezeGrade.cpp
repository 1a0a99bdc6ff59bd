// The main window's grid: the drawing in the current style, the found marks and selecting words by dragging.
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "statusbar/ContornoCtl.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/DesenhoCP.h"
#include "wordsearch/LinhaSelecao.h"
#include "wordsearch/SelecaoCP.h"

namespace ruvuzeze {

void CacaRuvuzeze::CriarGrade() {
    ContornoCtl = new sb::ContornoCtl(Picture1);
    ContornoCtl->setObjectName(QStringLiteral("ContornoCtl"));
    // Its stored design: a radius of 11 pointing down to the right, placed hidden.
    ContornoCtl->hide();
    ContornoCtl->SetRaio(11);
    ContornoCtl->SetLeftDown(true);
    // The press that starts a drag belongs to the grid even where the outline lies.
    ContornoCtl->setAttribute(Qt::WA_TransparentForMouseEvents);
    ContornoCtl->SetClipHDC(&Picture1->Image());

    Line1 = new LinhaSelecao(Picture1);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->hide();

    connect(Picture1, &plat::PictureBox::MouseDown, this,
            [this](int b, int s, double x, double y) { Picture1_MouseDown(b, s, static_cast<float>(x), static_cast<float>(y)); });
    connect(Picture1, &plat::PictureBox::MouseMove, this,
            [this](int b, int s, double x, double y) { Picture1_MouseMove(b, s, static_cast<float>(x), static_cast<float>(y)); });
    connect(Picture1, &plat::PictureBox::MouseUp, this,
            [this](int b, int s, double x, double y) { Picture1_MouseUp(b, s, static_cast<float>(x), static_cast<float>(y)); });
    connect(Picture1, &plat::PictureBox::DblClick, this, &CacaRuvuzeze::Picture1_DblClick);

    ganchos.ExibirCP = [this] {
        switch (EstiloDoTipo(modulo_.TelaCP.Tipo)) {
        case EstiloCP::Botoes: ExibirCPBotoes(); break;
        case EstiloCP::Relevo: ExibirCPRelevo(); break;
        case EstiloCP::Comum: ExibirCPComum(); break;
        }
    };
}

void CacaRuvuzeze::AjustarLine1() {
    Line1->SetBorderWidth(modulo_.TelaCP.PontosMouse);
    Line1->SetBorderColor(static_cast<plat::OleColor>(modulo_.TelaCP.CorMouse));
}

// ---- Drawing ----

void CacaRuvuzeze::ExibirCPComum() { ruvuzeze::ExibirCPComum(*Picture1, modulo_); }
void CacaRuvuzeze::ExibirCPBotoes() { ruvuzeze::ExibirCPBotoes(*Picture1, modulo_); }
void CacaRuvuzeze::ExibirCPRelevo() { ruvuzeze::ExibirCPRelevo(*Picture1, modulo_); }
void CacaRuvuzeze::CPokComum(int primeira, int ultima) { ruvuzeze::CPokComum(*Picture1, modulo_, primeira, ultima); }
void CacaRuvuzeze::CPokBotoes(int primeira, int ultima) { ruvuzeze::CPokBotoes(*Picture1, modulo_, primeira, ultima); }
void CacaRuvuzeze::CPokRelevo(int primeira, int ultima) { ruvuzeze::CPokRelevo(*Picture1, modulo_, primeira, ultima); }

// ---- Dragging ----

void CacaRuvuzeze::PrepararContorno(double centroX, double centroY) {
    ContornoCtl->SetRaio(RaioDoContorno(modulo_.TamanhoCelula));
    ContornoCtl->SetBackColor(static_cast<plat::OleColor>(modulo_.TelaCP.CorMouse));
    ContornoCtl->SetClipHDC(&Picture1->Image());
    ContornoCtl->SetClipLeft(CantoDoDisco(centroX, ContornoCtl->Raio()));
    ContornoCtl->SetClipTop(CantoDoDisco(centroY, ContornoCtl->Raio()));
    // Its resize step grows it to a disc of 2 Raio over the cell.
    ContornoCtl->setGeometry(ContornoCtl->ClipLeft(), ContornoCtl->ClipTop(), 0, 0);
    ContornoCtl->SetLeftDown(true);
}

void CacaRuvuzeze::Picture1_MouseDown(int Button, int Shift, float X, float Y) {
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    const int c = modulo_.Colunas, r = modulo_.Linhas, t = modulo_.TamanhoCelula;
    if (!IniciaSelecao(X, Y, c, r, t)) return;
    const CelulaSelecao celula = CelulaNoPonto(X, Y, c, r, t);
    ColunaInicio = celula.Coluna;
    LinhaInicio = celula.Linha;
    if (modulo_.TelaCP.Contorno) {
        const PontoCP centro = CentroNoPonto(X, Y, t);
        CentroX = static_cast<float>(centro.X);
        CentroY = static_cast<float>(centro.Y);
        PrepararContorno(CentroX, CentroY);
        ContornoCtl->show();
    } else {
        Line1->SetPonto1(X, Y);
        Line1->SetPonto2(X, Y);
        Line1->show();
        Line1->raise();
    }
}

void CacaRuvuzeze::Picture1_MouseMove(int Button, int Shift, float X, float Y) {
    Q_UNUSED(Shift);
    if (Button == 0) return;
    const int c = modulo_.Colunas, r = modulo_.Linhas, t = modulo_.TamanhoCelula;
    const PontoCP ponto = PrenderNaGrade(X, Y, c, r, t);
    if (modulo_.TelaCP.Contorno) {
        if (ContornoCtl->isHidden()) return;
        ContornoCtl->hide();
        const PontoCP atual = CentroNoPonto(ponto.X, ponto.Y, t);
        const RetanguloContorno novo = ContornoEntre({CentroX, CentroY}, atual, ContornoCtl->Raio());
        bool desenhar = false;
        if (novo.LeftDown != ContornoCtl->LeftDown()) {
            ContornoCtl->SetLeftDown(novo.LeftDown);
            desenhar = true;
        }
        const QRect agora = ContornoCtl->geometry();
        const QRect alvo(novo.Esquerda, novo.Topo, novo.Largura, novo.Altura);
        if (alvo != agora) {
            ContornoCtl->SetClipLeft(novo.Esquerda);
            ContornoCtl->SetClipTop(novo.Topo);
            ContornoCtl->setGeometry(alvo);
            // A change of size redraws through the resize step; a plain move needs the new background drawn.
            desenhar = desenhar || alvo.size() == agora.size();
        }
        if (desenhar) ContornoCtl->Refresh();
        ContornoCtl->show();
        Picture1->repaint();
    } else if (!Line1->isHidden()) {
        Line1->SetPonto2(ponto.X, ponto.Y);
    }
}

void CacaRuvuzeze::Picture1_MouseUp(int Button, int Shift, float X, float Y) {
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    if (!modulo_.JogoIniciado) return;
    if (Line1->isHidden() && ContornoCtl->isHidden()) return;
    Line1->hide();
    ContornoCtl->hide();
    const int c = modulo_.Colunas, r = modulo_.Linhas, t = modulo_.TamanhoCelula;
    const PontoCP ponto = PrenderNaGrade(X, Y, c, r, t);
    const CelulaSelecao celula = CelulaNoPonto(ponto.X, ponto.Y, c, r, t);
    ColunaFim = celula.Coluna;
    LinhaFim = celula.Linha;

    int achada = 0;
    for (int n = 1; n <= NumPalavras && achada == 0; ++n) {
        const PalavraCP& p = modulo_.RuvuzezeCP(n);
        if (!p.Achou && p.ColunaInicial == ColunaInicio && p.LinhaInicial == LinhaInicio && p.ColunaFinal == ColunaFim &&
            p.LinhaFinal == LinhaFim)
            achada = n;
    }
    if (achada == 0) return;

    modulo_.RuvuzezeCP(achada).Achou = true;
    modulo_.Alterado = true;
    switch (EstiloDoTipo(modulo_.TelaCP.Tipo)) {
    case EstiloCP::Botoes: CPokBotoes(achada, achada); break;
    case EstiloCP::Relevo: CPokRelevo(achada, achada); break;
    case EstiloCP::Comum: CPokComum(achada, achada); break;
    }
    ExibirRuvuzeze();
    ++modulo_.RuvuzezeAchadas;
    if (modulo_.RuvuzezeAchadas < NumPalavras) {
        if (modulo_.ComSom)
            som(modulo_, QStringLiteral("OK%1").arg(NumeroSomAchou(plat::Timer())), QStringLiteral("OUTROS"),
                [this] { menuEditar_Click(); });
    } else {
        // The records dialog plays the end sound once, when it rates the time.
        FimDoJogo();
    }
}

void CacaRuvuzeze::Picture1_DblClick() { ContornoCtl->hide(); }

}  // namespace ruvuzeze
