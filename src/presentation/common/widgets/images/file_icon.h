#pragma once

#include <QColor>
#include <QString>

/// The icon and colour that stand for a kind of file.
struct FileIconAndColor {
    QString icon;
    QColor color;
};

/// The icon and colour for a MIME type: pictures, PDF, videos, office documents, other files.
[[nodiscard]] FileIconAndColor fileIconAndColor(const QString &mimeType);
