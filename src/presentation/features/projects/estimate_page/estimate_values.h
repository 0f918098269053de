#pragma once

#include "presentation/common/widgets/status/status_badge.h"

#include <QString>

class AppLocalizations;
class OpaqueJson;
struct ProjectEstimate;

/// A line's unit price: the number, or the text read as a number; 0 when neither.
[[nodiscard]] double estimateLineUnitPrice(const OpaqueJson &line);
/// A line's own total when it has one, else its quantity (1 without one) times its unit price.
[[nodiscard]] double estimateLineTotal(const OpaqueJson &line);
/// A line's quantity as the backend sent it, 1 without one.
[[nodiscard]] QString estimateLineQuantityText(const OpaqueJson &line);
/// The language tag amounts and dates of an estimate are written in.
[[nodiscard]] QString estimateLocaleTag(const AppLocalizations &l10n);
/// The estimate's number, else the start of its id.
[[nodiscard]] QString estimateTitle(const ProjectEstimate &estimate);

struct EstimateStatusLook {
    QString label;
    BadgeVariant variant;
};
[[nodiscard]] EstimateStatusLook estimateStatusLook(
    const QString &status, const AppLocalizations &l10n);
