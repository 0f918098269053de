#pragma once

#include <QColor>
#include <QString>

#include <optional>

class AppLocalizations;

/// How a line type shows on its card: its name, its icon and its colour (none: the theme's
/// primary colour).
struct QuoteLineTypeLook {
    QString name;
    QString icon;
    std::optional<QColor> color;
    bool operator==(const QuoteLineTypeLook &) const = default;
};

/// The look of a line type, looked up in lower case; a type the table does not know keeps its
/// own text as its name.
QuoteLineTypeLook quoteLineTypeLook(const QString &type, const AppLocalizations &l10n);
