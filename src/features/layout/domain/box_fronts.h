#pragma once

#include "features/layout/domain/catalog_item.h"
#include "features/layout/domain/layout_document.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace layout {

// What the catalog says about one item's front.
struct BoxSpec {
    QString sku {};
    std::optional<int> doors {};
    std::optional<int> drawers {};
    std::optional<bool> sink {};
    std::optional<bool> falseFront {};

    static BoxSpec of(const CatalogItem &item);
};

// One row of fronts, from `bottomIn` to `topIn`; kind is door-base, door-wall, drawer or false.
struct FrontRow {
    double bottomIn = 0;
    double topIn = 0;
    QString kind {};
    int count = 0;
};

QHash<QString, BoxSpec> boxSpecs(const QList<CatalogItem> &items);
int doorCount(double widthIn);
bool isSinkBase(const QString &sku);
// A sink base: as its catalog item says, else by its code.
bool isSinkBox(const std::optional<BoxSpec> &spec);
std::optional<int> drawerBankDrawers(const QString &sku);
std::optional<QList<FrontRow>> explicitFronts(const BoxPlacement &box,
    const std::optional<BoxSpec> &spec, std::optional<bool> high, double bottomIn, double topIn);
QList<FrontRow> frontRows(const BoxPlacement &box, const std::optional<BoxSpec> &spec,
    double bottomIn, double topIn, std::optional<bool> high = std::nullopt,
    std::optional<double> widthIn = std::nullopt);
std::optional<QString> defaultHinge(const QString &kind, double widthIn);
QStringList hingeChoices(const BoxPlacement &box);
std::optional<QString> hingeAfterResize(
    const BoxPlacement &before, const QString &kind, double widthIn);
LayoutDocument setBoxOptions(const LayoutDocument &doc, const QString &placementId,
    const std::optional<QString> &hinge, std::optional<bool> finishedEndLeft = std::nullopt,
    std::optional<bool> finishedEndRight = std::nullopt);
std::optional<LayoutDocument> flipHinge(const LayoutDocument &doc, const QString &placementId);

} // namespace layout
