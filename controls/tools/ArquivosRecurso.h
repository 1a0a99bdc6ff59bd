// What the resource generators write: icon and cursor files, WAV sounds, and files in the assets folder.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

#include <vector>

namespace ferramentas {

// An icon (or cursor) file of 32-bit entries: a bottom-up BGRA bitmap per image followed by its 1-bit
// transparency mask; a cursor's directory entries carry the hot spot where an icon's carry planes and bits.
QByteArray ArquivoIcone(const std::vector<QImage>& imagens, bool cursor = false, QPoint ponto = {});

// A mono 16-bit PCM WAV file around the samples' little-endian bytes.
QByteArray ArquivoWav(const QByteArray& pcm, int taxa);

// Writes bytes (or a PNG) under pasta, making the folders on the way; says on stderr what could not be written.
bool GravarArquivo(const QString& pasta, const QString& nome, const QByteArray& bytes);
bool SalvarPng(const QString& pasta, const QString& nome, const QImage& imagem);

}  // namespace ferramentas
