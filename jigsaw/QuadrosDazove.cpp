// Loading and fitting the picture, copying the pieces out of it and giving each piece window its shape.
#include "jigsaw/QuadrosDazove.h"

#include <QWidget>

#include <algorithm>

#include "jigsaw/AjusteFigura.h"
#include "jigsaw/Partes.h"
#include "platform/ArquivoPequeno.h"
#include "platform/Canvas.h"
#include "platform/Metafile.h"
#include "platform/Picture.h"
#include "platform/Services.h"

namespace dazove {

namespace {

plat::PictureBox* NovoQuadro(QWidget* pai, plat::OleColor fundo) {
    auto* q = new plat::PictureBox(pai);
    q->SetBorderStyle(plat::PictureBox::vbBSNone);
    q->SetScaleMode(plat::PictureBox::vbPixels);
    q->SetBackColor(fundo);
    q->hide();
    q->resize(8, 8);
    return q;
}

plat::OleColor Cor(double borderColor) { return static_cast<plat::OleColor>(borderColor); }

}  // namespace

FiguraLida DecodificarFigura(QByteArray bytes) {
    FiguraLida f;
    f.bitmap = plat::Picture::FromData(bytes);
    if (f.bitmap.IsNull()) f.metafile = plat::Metafile::FromData(bytes);
    f.bytes = std::move(bytes);
    return f;
}

FiguraLida LerFigura(const QString& caminho) {
    plat::ArquivoLido lido = plat::LerArquivoPequeno(caminho, LimiteFigura);
    if (lido.falha == plat::ArquivoLido::Falha::NaoExiste) throw plat::Error(53, QStringLiteral("Arquivo não encontrado"));
    FiguraLida f;
    if (lido.Ok()) f = DecodificarFigura(std::move(lido.bytes));
    if (!f.Valida()) throw plat::Error(481, QStringLiteral("Figura inválida"));
    return f;
}

void MascaraTabuleiro::Limpar(QSize tamanho) {
    tamanho_ = tamanho;
    preto_ = plat::Region();
}

void MascaraTabuleiro::Preencher(const plat::Region& r) {
    preto_ = preto_ | (r & plat::Region::FromRect(0, 0, tamanho_.width(), tamanho_.height()));
}

plat::Region MascaraTabuleiro::Quadrado(int x, int y, int s) const {
    return (preto_ & plat::Region::FromRect(x, y, x + s, y + s)).Offsetted(-x, -y);
}

QImage MascaraTabuleiro::Image() const {
    QImage imagem(tamanho_, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    for (const plat::Region::Span& faixa : preto_.Spans())
        for (int x = faixa.x0; x < faixa.x1; ++x) imagem.setPixel(x, faixa.y, qRgb(0, 0, 0));
    return imagem;
}

QuadrosDazove::QuadrosDazove(QWidget* superficie)
    : picOpen_(NovoQuadro(superficie, Cor(CorBordaPadrao))),
      picResize_(NovoQuadro(superficie, Cor(CorBordaPadrao))),
      picPreview_(NovoQuadro(superficie, plat::vbButtonFace)) {
    picPreview_->resize(9 * LarguraMiniatura, 9 * LarguraMiniatura);
    for (auto& p : picParte_) p = NovoQuadro(superficie, plat::vbButtonFace);
}

QSize QuadrosDazove::TamanhoFiguraInvalida() {
    const QString texto = QStringLiteral("Figura inválida");
    picOpen_->SetFont(plat::Font{QStringLiteral("Times New Roman"), 33, true});
    return QSize(static_cast<int>(picOpen_->TextWidth(texto)), static_cast<int>(picOpen_->TextHeight(texto)));
}

Ajuste QuadrosDazove::AjusteDosBytes(const QByteArray& bytes, const QString& caminho, bool pequenas, bool adaptar) {
    const FiguraLida figura = bytes.size() <= LimiteFigura ? DecodificarFigura(bytes) : FiguraLida{};
    const QSize tamanho = figura.Valida() ? figura.Tamanho() : TamanhoFiguraInvalida();
    return AjustarFigura(tamanho.width(), tamanho.height(), EhMetafile(caminho), adaptar, GeometriaDasPartes(pequenas));
}

QByteArray QuadrosDazove::AbrirImagem(DazoveModulo& m, HostDazove& host, const QString& P_Imagem) {
    // Step 1: the sizes of this game.
    m.Geo = GeometriaDasPartes(m.Pequenas);
    const Geometria& g = m.Geo;
    host.DefinirRolagemGrande(g.LinhasVisiveis);

    // Steps 2 and 3: the picture, or the words "Figura inválida" in its place.
    picOpen_->SetBackColor(Cor(m.BorderColor));
    FiguraLida figura;
    try {
        figura = LerFigura(P_Imagem);
    } catch (const plat::Error& e) {
        plat::MsgBox(e.Description() + "\r\r'" + P_Imagem + "'", plat::vbInformation, QStringLiteral("Figura inválida"));
        picOpen_->SetPicture(plat::Picture());
        picOpen_->resize(TamanhoFiguraInvalida());
        picOpen_->Cls();
        picOpen_->Print(QStringLiteral("Figura inválida"));
    }
    if (!figura.metafile.IsNull()) {
        picOpen_->resize(figura.Tamanho());
        picOpen_->Cls();
        picOpen_->hDC().BitBlt(0, 0, figura.Tamanho().width(), figura.Tamanho().height(),
                               figura.metafile.Render(figura.Tamanho(), Cor(m.BorderColor)), 0, 0, plat::SRCCOPY);
    } else if (!figura.bitmap.IsNull()) {
        picOpen_->resize(figura.Tamanho());
        picOpen_->Cls();
        picOpen_->hDC().BitBlt(0, 0, figura.bitmap.Width(), figura.bitmap.Height(),
                               figura.bitmap.Flattened(Cor(m.BorderColor)), 0, 0, plat::SRCCOPY);
    }

    // Steps 4 and 5: crop to the largest picture, or scale it down; a metafile is drawn again at its new size.
    const QSize antes(picOpen_->width(), picOpen_->height());
    const Ajuste a = AjustarFigura(antes.width(), antes.height(), EhMetafile(P_Imagem), m.Adaptar, g);
    if (a.modo == Ajuste::Modo::Recortar) {
        picOpen_->resize(a.figura);
    } else if (a.modo == Ajuste::Modo::Escalar) {
        const QImage original = picOpen_->Image().copy();
        picOpen_->resize(a.figura);
        if (!figura.metafile.IsNull())
            picOpen_->hDC().BitBlt(0, 0, a.figura.width(), a.figura.height(),
                                   figura.metafile.Render(a.figura, Cor(m.BorderColor)), 0, 0, plat::SRCCOPY);
        else
            picOpen_->hDC().StretchBlt(0, 0, a.figura.width(), a.figura.height(), original, 0, 0, antes.width(),
                                       antes.height(), plat::SRCCOPY);
    }

    // Steps 6 to 9: the grid of whole cells, with the picture centred in it.
    ApagarPicResize(m);
    picResize_->resize(a.resize);
    picResize_->Cls();
    m.Colunas = static_cast<std::int16_t>(a.colunas);
    m.Linhas = static_cast<std::int16_t>(a.linhas);
    const int largura = std::min(a.colunas * g.Celula, a.figura.width());
    const int altura = std::min(a.linhas * g.Celula, a.figura.height());
    picResize_->hDC().BitBlt(a.copia.x(), a.copia.y(), largura, altura, picOpen_->Image(), 0, 0, plat::SRCCOPY);
    picResize_->Refresh();

    // Step 10: the thumbnail, 24 pixels a cell.
    picPreview_->hDC().StretchBlt(0, 0, a.colunas * LarguraMiniatura, a.linhas * LarguraMiniatura, picResize_->Image(),
                                  g.Meio(), g.Meio(), a.colunas * g.Celula, a.linhas * g.Celula, plat::SRCCOPY);

    // Steps 11 to 13: the board's place in the window.
    ApagarPicOpen();
    const QPoint lugar = PosicaoTabuleiro(host.AlturaInterna(), a.resize);
    m.EsquerdaTabuleiro = lugar.x();
    m.TopoTabuleiro = lugar.y();
    host.AreaDeJogo();
    host.AtualizarJanela();
    return std::move(figura.bytes);
}

void QuadrosDazove::ApagarPicResize(const DazoveModulo& m) {
    picResize_->SetBackColor(Cor(m.BorderColor));
    picResize_->resize(8, 8);
    picResize_->SetPicture(plat::Picture());
}

void QuadrosDazove::ApagarPicOpen() {
    picOpen_->resize(8, 8);
    picOpen_->SetPicture(plat::Picture());
}

void QuadrosDazove::CriarPartes(DazoveModulo& m, HostDazove& host) {
    dazove::CriarPartes(m, *plat::Current().random, plat::Timer());
    host.DefinirTitulo(TituloPrograma);
}

void QuadrosDazove::ColarImagens(DazoveModulo& m) {
    const Geometria& g = m.Geo;
    for (int r = 0; r < m.Linhas; ++r) {
        for (int c = 0; c < m.Colunas; ++c) {
            plat::PictureBox& p = picParte(m.Colunas * r + c);
            p.move(0, 0);
            p.resize(g.TamanhoParte, g.TamanhoParte);
            p.hDC().BitBlt(0, 0, g.TamanhoParte, g.TamanhoParte, picResize_->Image(), c * g.Celula, r * g.Celula,
                           plat::SRCCOPY);
            p.Refresh();
            p.raise();
        }
    }
    ApagarPicResize(m);
}

void QuadrosDazove::MontarJogo(DazoveModulo& m, HostDazove& host) {
    const Geometria& g = m.Geo;
    const int s = g.TamanhoParte;
    picMask_.Limpar(QSize(s * m.Colunas, s * m.Linhas));
    const plat::Region quadrado = plat::Region::FromRect(0, 0, s, s);
    for (int i = 0; i < m.NumeroDePartes(); ++i) {
        const Parte& parte = m.Partes[static_cast<size_t>(i)];
        plat::PictureBox& p = picParte(i);
        const plat::Region r = RegiaoParte(parte, m.Pequenas, g);

        // The bevel: light gray along the top and left inside the outline, gray along the bottom and right.
        plat::Region b = (r & quadrado) | r.Offsetted(-2, -2);
        p.hDC().FrameRgn(b, plat::StockBrush(plat::GRAY_BRUSH), 1, 1);
        b.Offset(2, 2);
        p.hDC().FrameRgn(b, plat::StockBrush(plat::LTGRAY_BRUSH), 1, 1);

        picMask_.Preencher(r.Offsetted(parte.Coluna * s, parte.Linha * s));
        p.hDC().FillRgn(quadrado - r, plat::StockBrush(plat::BLACK_BRUSH));
        plat::SetWindowRgn(&p, r);
        p.Refresh();
    }
    host.IniciarJogo();
}

}  // namespace dazove
