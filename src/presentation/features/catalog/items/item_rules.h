#pragma once

#include "data/models/catalog/catalog.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

/// Who may change a line's items: the company for its own line; nobody for a line of the
/// public library; a line not found and opened without a title, or one whose maker is not
/// known yet, is neither.
enum class LineOwner { company, library, unknown };

/// The line `lineId` names in `lines`, or none.
std::optional<CatalogLine> findLine(const QList<CatalogLine> &lines, const QString &lineId);
/// A line is the library's when it names no company or its maker is one of the library's (a
/// switched-on library line may carry the company it was copied into); `makers` are the
/// company's manufacturers, none while they load.
LineOwner lineOwner(const std::optional<CatalogLine> &line, const std::optional<QString> &title,
    const std::optional<QList<Manufacturer>> &makers);
/// The page's title: the line's name and its maker's, else the title handed over, else
/// `fallback`.
QString lineItemsTitle(const std::optional<CatalogLine> &line, const std::optional<QString> &title,
    const QString &fallback);

/// An item row's title: its description, else its kind's label.
QString itemTitle(const AppLocalizations &l10n, const CatalogItem &item);
/// An item row's subtitle: the kind's label (only under a description) and the sizes.
QString itemSubtitle(const AppLocalizations &l10n, const CatalogItem &item);

/// The address of an item's picture: a text under `image_url` of its options, else none.
std::optional<QString> itemImageUrl(const CatalogItem &item);

/// What the SKU form holds, the numbers as read from their fields.
struct ItemInput {
    QString sku;
    QString kind;
    QString description;
    std::optional<double> widthIn;
    std::optional<double> heightIn;
    std::optional<double> depthIn;
    std::optional<double> listPrice;
};

/// The item's fields as the backend keeps them: the SKU trimmed in capitals, a blank
/// description null. A new item names its line; a changed one sends only what differs.
nlohmann::ordered_json itemBody(
    const ItemInput &input, const QString &lineId, const std::optional<CatalogItem> &current);
