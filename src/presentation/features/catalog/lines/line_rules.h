#pragma once

#include "data/models/catalog/catalog.h"

#include <QColor>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

class AppLocalizations;

/// A swatch colour written "#RRGGBB" (either case, nothing around it), opaque; none otherwise.
std::optional<QColor> parseSwatchHex(const std::optional<QString> &text);

/// What the line form holds, as typed.
struct LineInput {
    QString name;
    QString doorStyle;
    QString finish;
    QString construction;
    QString priceGroup;
    QString swatchHex;
    bool active = true;
};

/// The form's fields as the backend keeps them: texts trimmed, blanks as null, the swatch in
/// capitals. A new line names its manufacturer; against the line being changed only what
/// differs from it is kept.
nlohmann::ordered_json lineBody(const LineInput &input, const QString &manufacturerId,
    const std::optional<CatalogLine> &current);

/// A line row's subtitle: door style, finish and construction, the SKU count, "Inactive" and
/// "Public catalog" where they apply, joined by " · ".
QString lineSubtitle(const AppLocalizations &l10n, const CatalogLine &line);

/// The door-photo request a save ends with.
enum class PhotoStep { none, upload, remove };

/// Upload a picked photo; else remove the stored one the user took away; else nothing.
PhotoStep photoStep(bool picked, bool currentCleared, bool hadPhoto);
