/*
 * Answers questions about a list of catalog lines, such as which one to start from and how to name
 * it, and converts catalog items into the layout's own item type. The functions keep no state and
 * work only on what they are given, apart from the label of a starter line, which reads the
 * current shop units.
 */
#include "presentation/common/catalog/catalog_lines.h"

#include "core/utils/json/opaque_json.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/layout_price_notice.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;

std::optional<QString> defaultLineId(const QList<CatalogLine> &lines)
{
    // Each preference gets a pass of its own, so the order of the list decides only between
    // equals: for a starter line followed by a company line, the company line wins.
    for (const CatalogLine &line : lines) {
        if (line.companyId && !line.isStarter)
            return line.id;
    }
    for (const CatalogLine &line : lines) {
        if (line.isStarter)
            return line.id;
    }
    if (!lines.isEmpty())
        return lines.first().id;
    return std::nullopt;
}

layout::CatalogItem layoutItemOf(const CatalogItem &item)
{
    // Options are passed on only when they are a JSON object; an array, a plain value or no
    // options at all gives none.
    return { .id = item.id,
        .lineId = item.lineId,
        .sku = item.sku,
        .kind = item.kind,
        .description = item.description,
        .widthIn = item.widthIn,
        .heightIn = item.heightIn,
        .depthIn = item.depthIn,
        .listPrice = item.listPrice,
        .options = item.options && item.options->isObject() ? std::optional(item.options->json())
                                                            : std::nullopt };
}

QList<layout::CatalogItem> layoutItemsOf(const QList<CatalogItem> &items)
{
    QList<layout::CatalogItem> converted;
    converted.reserve(items.size());
    for (const CatalogItem &item : items)
        converted.append(layoutItemOf(item));
    return converted;
}

QString lineLabel(const CatalogLine &line, const AppLocalizations &l10n)
{
    // The starter line is made in the shop's units.
    if (line.isStarter)
        return layout::ShopUnits::current().metric ? texts::starterLineLabelMetric(l10n)
                                                   : texts::starterLineLabel(l10n);
    // A manufacturer with an empty name counts as none, so the label does not begin with a bare
    // separator.
    if (line.manufacturer && !line.manufacturer->name.isEmpty())
        return line.manufacturer->name + u" · "_s + line.name;
    return line.name;
}

bool hasOwnPriceList(const QList<CatalogLine> &lines)
{
    // An empty company id does not count as the company's own, and neither does a line without
    // items.
    return std::any_of(lines.begin(), lines.end(), [](const CatalogLine &line) {
        return line.companyId && !line.companyId->isEmpty() && !line.isStarter
            && line.itemsCount > 0;
    });
}
