#pragma once

#include "features/layout/domain/layout_planner.h"

#include <QList>
#include <QString>

#include <functional>

namespace layout {

enum class KitchenTemplate { straight, l10x10, lIsland, u, galley, vanity };
enum class TemplatePart { sink, dishwasher, range, cornerBase, baseRun, wallRun, vanitySink };

QString textForm(KitchenTemplate value);
QString textForm(TemplatePart value);
QList<double> wallsIn(KitchenTemplate value, const ShopUnits &units = {});

struct TemplateDrawing {
    LayoutDocument doc;
    QList<TemplatePart> missing;
    QList<TemplatePart> noRoom;
};

// Chosen sizes for a length, all in sixteenths, preferring leftovers that fillers can close.
QList<int> greedySizes(int length, const QList<int> &sizes, int slack);
// The plain boxes of one kind that may fill a run, widest first, one per width.
QList<CatalogItem> runSizes(
    const QList<CatalogItem> &items, const QString &kind, double wallHeight);
int fillerSlack(const QList<CatalogItem> &items);

class KitchenTemplates {
public:
    explicit KitchenTemplates(const LayoutPlanner &planner)
        : _planner(planner)
    { }

    [[nodiscard]] TemplateDrawing drawTemplate(KitchenTemplate shape, const LayoutDocument &doc,
        const QList<CatalogItem> &items, const QList<double> &lengths, double wallHeight) const;
    [[nodiscard]] LayoutDocument fillWalls(
        const LayoutDocument &doc, const QList<CatalogItem> &items, double wallHeight) const;
    [[nodiscard]] LayoutDocument fill(const LayoutDocument &doc, const QString &areaId,
        const QString &kind, const QList<CatalogItem> &sizes, int slack, double wallHeight,
        const std::function<QString()> &newId) const;

private:
    const LayoutPlanner &_planner;
};

} // namespace layout
