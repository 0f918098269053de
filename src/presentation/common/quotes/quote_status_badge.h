#pragma once

#include "data/models/quotes/quote.h"

#include <QColor>
#include <QString>

class AppLocalizations;
class StatusBadge;
class QWidget;

/// The status as the backend names it: "draft", "sent", ...
[[nodiscard]] QString quoteStatusName(QuoteStatus status);
/// A quote status's name on lists and tabs: "Draft", "Sent", ...
[[nodiscard]] QString quoteStatusLabel(const AppLocalizations &l10n, QuoteStatus status);

/// The colours of a status's badge, the same in both themes.
struct QuoteStatusColors {
    QColor background;
    QColor text;
};
[[nodiscard]] QuoteStatusColors quoteStatusColors(QuoteStatus status);
/// The status's accent, as the quotes list's status tabs draw it.
[[nodiscard]] QColor quoteStatusAccent(QuoteStatus status);

/// The status's name on its badge, medium size.
StatusBadge *quoteStatusBadge(
    const AppLocalizations &l10n, QuoteStatus status, QWidget *parent = nullptr);
