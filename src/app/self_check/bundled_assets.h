#pragma once

#include <QList>
#include <QString>

/// One file the program carries inside itself, and whether it reads as what it is.
struct BundledAsset {
    QString path; // as the program opens it, ":/assets/fonts/Roboto-Regular.ttf"
    qint64 bytes = 0;
    bool readable = false;
};

/// Every file of the program's own resources (the fonts, icons, pictures, sounds and release
/// notes it ships), each opened and read as its kind: a font as a font, a picture as a picture,
/// the release notes as JSON, the chime as a wave file.
QList<BundledAsset> bundledAssets();
