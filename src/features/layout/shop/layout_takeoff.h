#pragma once

#include "features/layout/domain/catalog_item.h"
#include "features/layout/domain/layout_document.h"

#include <QHash>
#include <QList>
#include <QString>

#include <map>
#include <optional>

namespace layout {

struct MoldingStretch {
    QString wallId {};
    double lengthIn = 0;
};

// One countertop piece; it covers x0 to x0 + lengthIn along and y0 to y0 + depthIn across the
// frame of its wall or run side.
struct CounterPiece {
    QString wallId {};
    double lengthIn = 0;
    double depthIn = 0;
    double x0 = 0;
    double y0 = 0;
    double areaSqIn = 0;
    int sinks = 0;
    int cooktops = 0;
};

struct CounterTakeoff {
    QList<CounterPiece> pieces {};
    double splashRunIn = 0;
    double fullSplashSqIn = 0;
    double exposedEdgeIn = 0;

    [[nodiscard]] double sqFt() const;
    // "4in", "full" or anything else (no backsplash).
    [[nodiscard]] double splashSqFt(const QString &backsplash) const;
};

struct LayoutTakeoff {
    std::map<MoldingKind, QList<MoldingStretch>> moldings {};
    CounterTakeoff counter {};

    [[nodiscard]] double moldingIn(MoldingKind kind) const;
};

struct StickLength {
    bool fromSku = false;
    double inches = 0;
};

/// The SKU of each catalogue item, by the item's id: what the takeoff names boxes by.
QHash<QString, QString> skusByItemId(const QList<CatalogItem> &items);

LayoutTakeoff measureTakeoff(
    const LayoutDocument &doc, const QHash<QString, QString> &skuById = {});
// The length of one stick of a molding item: its width, else the feet its SKU ends with.
std::optional<StickLength> stickLength(const CatalogItem &item);
// Whole sticks of that length that one stretch of molding takes.
int sticksFor(double lengthIn, double stickIn);

// The molding stretches of one kind, walls first, then the run sides.
QList<MoldingStretch> moldingStretches(const LayoutDocument &doc, MoldingKind kind);
CounterTakeoff measureCounter(const LayoutDocument &doc, const QHash<QString, QString> &skuById);

} // namespace layout
