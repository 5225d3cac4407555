#pragma once

#include <QProcessEnvironment>
#include <QString>

// Makes a bitmap file the desktop wallpaper, centred, in the settings store
// of the running desktop (XDG_CURRENT_DESKTOP): GSettings for the GNOME
// family, MATE and Cinnamon, xfconf for XFCE, Plasma's own tool for KDE.
// Another desktop gets the GNOME values where their schema is installed;
// nothing else happens. A desktop's tool that is not installed is skipped.
// A value that cannot be written throws GlmError.
void SetDesktopWallpaper(const QString &bitmapPath,
                         const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());
