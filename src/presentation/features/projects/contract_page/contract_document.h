#pragma once

#include <QColor>
#include <QString>

class DateTime;

/// The contract's body inside a complete page whose text and table lines follow the theme.
[[nodiscard]] QString contractPreviewDocument(
    const QString &bodyHtml, const QColor &text, const QColor &border);

/// A contract's instant as numeric date and 24-hour time, in the zone the backend sent it in.
[[nodiscard]] QString contractInstantText(const DateTime &instant);
