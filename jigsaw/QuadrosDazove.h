// The picture buffers and the 81 piece windows of the main window, and the procedures that fill them.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <array>

#include "jigsaw/AjusteFigura.h"
#include "jigsaw/DazoveModulo.h"
#include "jigsaw/HostDazove.h"
#include "platform/Metafile.h"
#include "platform/Picture.h"
#include "platform/PictureBox.h"
#include "platform/Region.h"

class QWidget;

namespace dazove {

// Pictures chosen by the player are refused above this size.
inline constexpr qint64 LimiteFigura = 64LL * 1024 * 1024;

// A picture file as the loader reads it: a bitmap, or a metafile kept to be drawn at the fitted size, and the bytes
// it was decoded from.
struct FiguraLida {
    plat::Picture bitmap;
    plat::Metafile metafile;
    QByteArray bytes;
    bool Valida() const { return !bitmap.IsNull() || !metafile.IsNull(); }
    QSize Tamanho() const { return metafile.IsNull() ? QSize(bitmap.Width(), bitmap.Height()) : metafile.Size(); }
};

// The picture in the bytes, told apart by their content; neither a bitmap nor a metafile when it is not one.
FiguraLida DecodificarFigura(QByteArray bytes);
// Reads a picture file once, bounded. Throws plat::Error 53 when the file is missing and 481 "Figura inválida"
// when it is not a picture, not a regular file or too big.
FiguraLida LerFigura(const QString& caminho);

// The board's mask: white, with each piece's outline black in the piece's square (column x TamanhoParte, row x
// TamanhoParte). Kept as the black outlines themselves: as a picture it would hold a megabyte for two colours.
class MascaraTabuleiro {
public:
    // All white, that size.
    void Limpar(QSize tamanho);
    // Blackens region r, in the mask's coordinates.
    void Preencher(const plat::Region& r);
    // The black part of the square of side s at (x, y), in the square's own coordinates.
    plat::Region Quadrado(int x, int y, int s) const;
    QSize size() const { return tamanho_; }
    // The mask drawn: white and black.
    QImage Image() const;

private:
    QSize tamanho_;
    plat::Region preto_;
};

class QuadrosDazove {
public:
    // The hidden buffers and every piece window are made at once, children of the main window's surface.
    explicit QuadrosDazove(QWidget* superficie);
    QuadrosDazove(const QuadrosDazove&) = delete;
    QuadrosDazove& operator=(const QuadrosDazove&) = delete;

    // Loads and fits the picture, lays out the grid and the board, draws the thumbnail and the board frame.
    // Returns the bytes the picture was decoded from; empty when the words "Figura inválida" stand in for it.
    QByteArray AbrirImagem(DazoveModulo& m, HostDazove& host, const QString& P_Imagem);
    // The fit AbrirImagem gives these bytes stored at that path, computed without drawing anything.
    Ajuste AjusteDosBytes(const QByteArray& bytes, const QString& caminho, bool pequenas, bool adaptar);
    void ApagarPicResize(const DazoveModulo& m);
    void ApagarPicOpen();
    // Deals a new grid of pieces and resets the title.
    void CriarPartes(DazoveModulo& m, HostDazove& host);
    // Copies every piece's square of the picture into its window.
    void ColarImagens(DazoveModulo& m);
    // Shapes every piece window with its outline and bevel, builds the mask, then starts play.
    void MontarJogo(DazoveModulo& m, HostDazove& host);

    plat::PictureBox& picOpen() { return *picOpen_; }
    plat::PictureBox& picResize() { return *picResize_; }
    const MascaraTabuleiro& picMask() const { return picMask_; }
    plat::PictureBox& picPreview() { return *picPreview_; }
    plat::PictureBox& picParte(int i) { return *picParte_[static_cast<size_t>(i)]; }

private:
    // The size of the words "Figura inválida" that stand in for a picture that cannot be read, in their font.
    QSize TamanhoFiguraInvalida();

    plat::PictureBox* picOpen_;
    plat::PictureBox* picResize_;
    MascaraTabuleiro picMask_;
    plat::PictureBox* picPreview_;
    std::array<plat::PictureBox*, MaximoPartes> picParte_{};
};

}  // namespace dazove
