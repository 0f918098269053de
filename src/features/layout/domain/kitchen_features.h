/*
 * Declares the record that describes an appliance kind and a class that edits openings and
 * appliances on walls. The editing methods are const: they take a document by reference and hand
 * back another one, or an empty optional where the return type allows it, so a caller must carry
 * on with the result.
 */
#pragma once

#include "features/layout/domain/layout_planner.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace layout {

enum class ApplianceBand { floor, counter, wall };

struct ApplianceSpec {
    QString key {};
    QString tag {};
    // The template code reads widthsIn.first() even when its caller passes a width, because the
    // argument of value_or is evaluated anyway. An entry used there needs at least one width.
    QList<double> widthsIn {};
    ApplianceBand band = ApplianceBand::floor;
    // When empty, the template code uses the wall cabinet height it was given instead.
    std::optional<double> heightIn {};
    double depthIn = 0;
    QList<double> depthsIn {};
    std::optional<std::pair<double, double>> fixedIn {}; // (bottom, height) inside a tall box

    // Offered (width, depth) pairs.
    [[nodiscard]] QList<std::pair<double, double>> sizesIn() const;
};

// Appliance kinds in their fixed order.
const QList<ApplianceSpec> &applianceSpecs();
const ApplianceSpec *applianceSpecOf(const QString &key);
double bandBottomIn(ApplianceBand band);

WallOpening defaultOpening(const QString &type, const QString &id, double offsetIn = 0);
QString applianceLabel(const BoxPlacement &box, const ShopUnits &units);

// Openings and appliances on walls, over one planner.
class KitchenFeatures {
public:
    explicit KitchenFeatures(const LayoutPlanner &planner)
        : _planner(planner)
    { }

    [[nodiscard]] std::optional<double> freeOffset(
        const LayoutDocument &doc, const QString &wallId, const WallOpening &opening) const;
    [[nodiscard]] LayoutDocument putOpening(
        const LayoutDocument &doc, const QString &wallId, const WallOpening &opening) const;
    [[nodiscard]] LayoutDocument removeOpening(
        const LayoutDocument &doc, const QString &wallId, const QString &openingId) const;
    [[nodiscard]] std::optional<LayoutDocument> placeAppliance(const LayoutDocument &doc,
        const QString &kind, const QString &id, const QString &wallId, double depthIn,
        double heightIn, double widthIn) const;
    [[nodiscard]] LayoutDocument resizeAppliance(const LayoutDocument &doc, const QString &id,
        std::optional<double> depthIn, double widthIn) const;

private:
    [[nodiscard]] LayoutDocument withOpenings(
        const LayoutDocument &doc, const QString &wallId, const QList<WallOpening> &openings) const;
    void requireNoViolation(const LayoutDocument &doc) const;

    // Held by reference, so the planner must outlive this object.
    const LayoutPlanner &_planner;
};

} // namespace layout
