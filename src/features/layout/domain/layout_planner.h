#pragma once

#include "features/layout/domain/catalog_item.h"
#include "features/layout/domain/layout_document.h"
#include "features/layout/domain/run_geometry.h"
#include "features/layout/domain/shop_units.h"
#include "features/layout/domain/wall_corners.h"
#include "features/layout/domain/wall_layout_engine.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace layout {

// A grid that positions snap to, halves rounding away from zero.
class SnapGrid {
public:
    explicit SnapGrid(double stepIn, double originIn = 0);

    [[nodiscard]] double stepIn() const { return _step; }
    [[nodiscard]] double snap(double valueIn) const;

private:
    double _step {};
    double _origin {};
};

struct GapEntry {
    QString kind {};
    WallSpan span {};
};

// Free stretches per wall or run side, in wall order.
using OpenGaps = QList<std::pair<QString, QList<GapEntry>>>;

struct LayoutSummary {
    QList<Clearance> islandWarnings {};
    QList<RunConflict> peninsulaConflicts {};
    QList<CornerCheck> cornerConflicts {};
    int boxCount = 0;
    QList<BoxPlacement> appliances {};
    double baseFeet = 0;
    double wallFeet = 0;
    OpenGaps openGaps {};
};

// (smallest xIn, largest xIn + widthIn) that a box may take along its wall.
struct BoxRoom {
    double startIn = 0;
    double endIn = 0;
};

double depthFor(const QString &kind);

// The planning operations over one engine: where boxes go, how they move, what is free.
class LayoutPlanner {
public:
    explicit LayoutPlanner(WallLayoutEngine engine, ShopUnits units = {});

    [[nodiscard]] const WallLayoutEngine &engine() const { return _engine; }
    [[nodiscard]] const ShopUnits &units() const { return _units; }
    [[nodiscard]] double tolerance() const { return _engine.toleranceIn(); }
    static const SnapGrid &snap();

    static ElevationBand bandFor(const QString &kind, double wallHeight = 30);
    static double bottomFor(const QString &kind);

    static bool isFiller(const BoxPlacement &box);
    // The narrowest filler the shop makes: 1/8 in in a metric shop, 1/64 in (what rounds to
    // 1/32 in) otherwise, and never within the tolerance.
    [[nodiscard]] double thinnestFillerIn() const;
    // The pieces of filler stock a strip of `widthIn` is made of, left to right: pieces of the
    // widest stock while the rest is wider than it, then the narrowest stock at least as wide as
    // the rest, unless that rest is narrower than `thinnestIn` and stays open. Each piece is one
    // stock item, counted once wherever the strip is listed. `fillerItems` is not empty; without
    // a width among them the strip is one piece of the first.
    struct FillerPiece {
        const CatalogItem *stock;
        double widthIn;
    };
    static QList<FillerPiece> fillerPieces(const QList<const CatalogItem *> &fillerItems,
        double widthIn, double tolerance, double thinnestIn);
    // The filler boxes that fill `strip` (its wall, left edge, bottom, width and height), one per
    // piece of fillerPieces, left to right; each is named `idPrefix` and the next `counter`.
    [[nodiscard]] QList<BoxPlacement> fillerBoxes(const QList<const CatalogItem *> &fillerItems,
        const BoxPlacement &strip, const QString &idPrefix, int &counter) const;
    static LayoutDocument withoutFillers(const LayoutDocument &doc);
    [[nodiscard]] LayoutDocument withFillers(
        const LayoutDocument &doc, const QList<CatalogItem> &items, double wallHeight = 30) const;

    [[nodiscard]] std::optional<LayoutDocument> placeNext(const LayoutDocument &doc,
        const CatalogItem &item, const QString &id, const QString &wallId, double wallHeight = 30,
        double tallHeight = 84) const;
    [[nodiscard]] std::optional<LayoutDocument> placeFirstFit(
        const LayoutDocument &doc, const BoxPlacement &box) const;
    [[nodiscard]] std::optional<LayoutDocument> firstFit(
        const LayoutDocument &doc, const BoxPlacement &box, double preferFromIn = 0) const;
    [[nodiscard]] std::optional<LayoutDocument> duplicate(
        const LayoutDocument &doc, const QString &id, const QString &newId) const;
    [[nodiscard]] BoxRoom room(const LayoutDocument &doc, const QString &id) const;
    [[nodiscard]] LayoutDocument nudge(
        const LayoutDocument &doc, const QString &id, double distanceIn) const;
    [[nodiscard]] LayoutDocument slide(
        const LayoutDocument &doc, const QString &id, int direction) const;
    [[nodiscard]] std::optional<LayoutDocument> tryMove(
        const LayoutDocument &doc, const QString &id, double xIn) const;
    [[nodiscard]] double dragX(const LayoutDocument &doc, const QString &id, double xIn) const;
    [[nodiscard]] LayoutDocument swapSize(
        const LayoutDocument &doc, const QString &id, const CatalogItem &item) const;
    static QList<CatalogItem> sizeOptions(
        const QList<CatalogItem> &items, const QString &kind, std::optional<CornerType> corner);
    [[nodiscard]] LayoutSummary summarize(const LayoutDocument &doc, double wallHeight) const;

    // The other boxes on the box's wall and plane that share its height, as (start, end).
    [[nodiscard]] QList<std::pair<double, double>> bandNeighbors(
        const LayoutDocument &doc, const BoxPlacement &box) const;
    [[nodiscard]] QList<std::pair<double, double>> openingStops(
        const LayoutDocument &doc, const BoxPlacement &box) const;

private:
    WallLayoutEngine _engine {};
    ShopUnits _units {};
};

// The first box with that id; an id that no box has is an argument error.
const BoxPlacement &findPlacement(const LayoutDocument &doc, const QString &id);

} // namespace layout
