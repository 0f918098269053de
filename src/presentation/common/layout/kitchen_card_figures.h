#pragma once

#include "data/models/catalog/catalog.h"
#include "features/layout/domain/kitchen_templates.h"
#include "features/layout/domain/layout_document.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

/// What the kitchen card reads off a drawing.
namespace kitchencard {

/// The room wall with the most placements (fillers and appliances count), the earlier one on a
/// tie; none without walls.
std::optional<layout::LayoutWall> elevationWall(const layout::LayoutDocument &doc);

/// The boxes that are neither fillers nor appliances.
int cabinetCount(const layout::LayoutDocument &doc);

/// The line the drawing is on, among all the company's lines; none without one.
std::optional<CatalogLine> currentLine(
    const layout::LayoutDocument &doc, const QList<CatalogLine> &lines);

/// The drawing's own door colour, else its line's swatch colour.
std::optional<QColor> doorColor(
    const layout::LayoutDocument &doc, const std::optional<CatalogLine> &line);

/// A "#RRGGBB" text as an opaque colour; none when absent or written otherwise.
std::optional<QColor> colorOfHex(const std::optional<QString> &hex);

/// The run of base and vanity boxes, and of wall boxes, in the shop's units.
QString baseRun(const layout::LayoutDocument &doc, const AppLocalizations &l10n);
QString wallRun(const layout::LayoutDocument &doc, const AppLocalizations &l10n);

/// The price is offered only to a project without quotes whose drawing has a cabinet.
bool priceOffered(const layout::LayoutDocument &doc, bool hasQuotes);

/// The editor's location for the project, asked to price at once or to start from a shape.
QString editorLocation(const QString &projectId, bool price = false,
    std::optional<layout::KitchenTemplate> shape = std::nullopt);

/// The kitchen templates in the order the empty card offers them, and the name each goes by.
const QList<layout::KitchenTemplate> &shapes();
QString shapeName(layout::KitchenTemplate shape);
/// The shape's name with its wall lengths in the shop's units ("L 10′ × 10′").
QString shapeLabel(const AppLocalizations &l10n, layout::KitchenTemplate shape);

} // namespace kitchencard
