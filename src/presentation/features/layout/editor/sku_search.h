#pragma once

#include "features/layout/domain/catalog_item.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace layout {
struct ShopUnits;
}

/// The cabinets a typed SKU, kind or width finds: best match first (the SKU itself, SKUs that
/// start with it, SKUs that hold it, then the kind or the width), narrower first, then by SKU.
/// Fillers, corner SKUs and other kinds are never offered.
QList<layout::CatalogItem> rankSkuSearch(
    const QList<layout::CatalogItem> &items, const QString &query, const layout::ShopUnits &units);
/// The example box of a kind: the preferred SKU when the line has it, else the narrowest.
std::optional<layout::CatalogItem> hintBox(
    const QList<layout::CatalogItem> &items, const QString &kind, const QString &preferredSku);
/// The example width to type, in the shop's units: "24" without a box.
QString hintWidth(const std::optional<layout::CatalogItem> &item, const layout::ShopUnits &units);
/// "B24, W3030", or the line's own nearest sizes.
/// The kinds the search offers without a query, in the order base, vanity, wall, tall: those of
/// which the line has a box that is no corner box.
QStringList offeredKinds(const QList<layout::CatalogItem> &items);
/// The line's boxes of `kind` that are no corner boxes, narrowest first.
QList<layout::CatalogItem> boxesOfKind(
    const QList<layout::CatalogItem> &items, const QString &kind);

QString emptyWallSkus(const QList<layout::CatalogItem> &items);
