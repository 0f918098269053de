#include "presentation/features/layout/editor/sku_search.h"

#include "features/layout/domain/shop_units.h"
#include "features/layout/domain/wall_corners.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNoResult = 9;

const QStringList kCabinetKinds { u"base"_s, u"vanity"_s, u"wall"_s, u"tall"_s };

bool widthMatches(const layout::CatalogItem &item, double number, const layout::ShopUnits &units)
{
    if (!item.widthIn)
        return false;
    if (*item.widthIn == number)
        return true;
    return units.metric && std::round(*item.widthIn * 2.54) == number;
}

int rankOf(const layout::CatalogItem &item, const QString &query, const layout::ShopUnits &units)
{
    const QString sku = item.sku.toLower();
    if (sku == query)
        return 0;
    if (sku.startsWith(query))
        return 1;
    if (sku.contains(query))
        return 2;
    bool isNumber = false;
    const double number = query.toDouble(&isNumber);
    if (item.kind.toLower().startsWith(query) || (isNumber && widthMatches(item, number, units)))
        return 3;
    return kNoResult;
}

} // namespace

QList<layout::CatalogItem> rankSkuSearch(
    const QList<layout::CatalogItem> &items, const QString &query, const layout::ShopUnits &units)
{
    const QString wanted = query.trimmed().toLower();
    if (wanted.isEmpty())
        return {};
    QList<std::pair<int, layout::CatalogItem>> ranked;
    for (const layout::CatalogItem &item : items) {
        if (!kCabinetKinds.contains(item.kind) || layout::cornerTypeForSku(item.sku))
            continue;
        const int rank = rankOf(item, wanted, units);
        if (rank < kNoResult)
            ranked.append({ rank, item });
    }
    std::ranges::stable_sort(ranked, [](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first < b.first;
        const double wa = a.second.widthIn.value_or(0);
        const double wb = b.second.widthIn.value_or(0);
        if (wa != wb)
            return wa < wb;
        return a.second.sku < b.second.sku;
    });
    QList<layout::CatalogItem> results;
    for (const auto &[rank, item] : ranked)
        results.append(item);
    return results;
}

std::optional<layout::CatalogItem> hintBox(
    const QList<layout::CatalogItem> &items, const QString &kind, const QString &preferredSku)
{
    QList<layout::CatalogItem> candidates;
    for (const layout::CatalogItem &item : items) {
        if (item.kind == kind && !layout::cornerTypeForSku(item.sku))
            candidates.append(item);
    }
    std::ranges::stable_sort(
        candidates, {}, [](const layout::CatalogItem &item) { return item.widthIn.value_or(0); });
    for (const layout::CatalogItem &candidate : std::as_const(candidates)) {
        if (candidate.sku == preferredSku)
            return candidate;
    }
    if (candidates.isEmpty())
        return std::nullopt;
    return candidates.first();
}

QString hintWidth(const std::optional<layout::CatalogItem> &item, const layout::ShopUnits &units)
{
    if (!item || !item->widthIn)
        return u"24"_s;
    if (units.metric)
        return QString::number(qint64(std::round(*item->widthIn * 2.54)));
    return QString::number(*item->widthIn, 'g', 15);
}

QStringList offeredKinds(const QList<layout::CatalogItem> &items)
{
    QStringList kinds;
    for (const QString &kind : kCabinetKinds) {
        if (!boxesOfKind(items, kind).isEmpty())
            kinds.append(kind);
    }
    return kinds;
}

QList<layout::CatalogItem> boxesOfKind(const QList<layout::CatalogItem> &items, const QString &kind)
{
    QList<layout::CatalogItem> boxes;
    for (const layout::CatalogItem &item : items) {
        if (item.kind == kind && !layout::cornerTypeForSku(item.sku))
            boxes.append(item);
    }
    std::ranges::stable_sort(
        boxes, {}, [](const layout::CatalogItem &item) { return item.widthIn.value_or(0); });
    return boxes;
}

QString emptyWallSkus(const QList<layout::CatalogItem> &items)
{
    const std::optional<layout::CatalogItem> base = hintBox(items, u"base"_s, u"B24"_s);
    const std::optional<layout::CatalogItem> wall = hintBox(items, u"wall"_s, u"W3030"_s);
    return (base ? base->sku : u"B24"_s) + u", "_s + (wall ? wall->sku : u"W3030"_s);
}
