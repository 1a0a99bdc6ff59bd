// What cutting a puzzle needs of the main window: its surface, its height, the board frame, the title and play.
#pragma once

#include <QString>

class QWidget;

namespace dazove {

class HostDazove {
public:
    virtual ~HostDazove() = default;
    // The main window's drawing surface, parent of the piece windows.
    virtual QWidget* Superficie() = 0;
    // Height of the main window's client area, in pixels.
    virtual int AlturaInterna() const = 0;
    // The tray scroll bar's large change: the tray rows shown at once.
    virtual void DefinirRolagemGrande(int linhas) = 0;
    // Draws the board frame and label around the grid (AreaDeJogo).
    virtual void AreaDeJogo() = 0;
    // Starts play once the pieces are cut (IniciarJogo).
    virtual void IniciarJogo() = 0;
    virtual void DefinirTitulo(const QString& titulo) = 0;
    // Repaints the main window at once.
    virtual void AtualizarJanela() = 0;
};

// The title of a puzzle cut from a picture, and of the program at start.
inline const QString TituloPrograma = QStringLiteral("Orlim Quarvenich - Redeze-Deriru 3.0");
// The program's title alone: saved games' captions and the saved-game messages.
inline const QString TituloCurto = QStringLiteral("Redeze-Deriru 3.0");

}  // namespace dazove
