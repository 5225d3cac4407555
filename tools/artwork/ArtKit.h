#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRectF>
#include <QString>

// The house colours and the shared pieces of every picture.
namespace ArtKit {

inline const QColor Night(0x19, 0x22, 0x4f);
inline const QColor Deep(0x25, 0x3b, 0x86);
inline const QColor Amber(0xf6, 0xb9, 0x3b);
inline const QColor Ink(0x1d, 0x27, 0x58);
inline const QColor Mist(0xaa, 0xb9, 0xe6);

// The gray ramp of the character textures, lightest first.
inline const QString Ramp = QStringLiteral(" .:-=+*#%@");

QImage NewPicture(int width, int height, bool transparent = false);

// A font of the given pixel size; bold or not.
QFont PixelFont(const QString &family, double pixels, bool bold = false);

// The blue-to-violet fill of the logo tile and the tool tiles.
QLinearGradient BrandGradient(const QRectF &box);

// The logo: a rounded tile holding a "G" made of glyph cells.
void DrawLogo(QPainter &p, const QRectF &box);

// "Glyph" in white and "mill" in amber, baseline at origin.
void DrawName(QPainter &p, QPointF baseline, double pixels);

// The dark brand background with a faint field of characters.
void DrawNightBackground(QPainter &p, const QRectF &box, double textureStart);

// A sphere shaded with the gray-ramp characters, as the program draws pictures.
void DrawCharacterSphere(QPainter &p, const QRectF &box, double cell, const QColor &ink);

} // namespace ArtKit
