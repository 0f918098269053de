/*
 * Renders a design to a list of named PNG images: the 3D view first, then the plan, the walls and
 * finally the run sides in use. Each picture has its own painter, wrapped in a callback that
 * paintToPng runs at a fixed size. The flat drawings share one ink and one door colour, while the
 * 3D painter works from a scene built from the same document.
 */
#include "features/layout/drawing/design_images.h"

#include "features/layout/domain/island_planning.h"
#include "features/layout/drawing/elevation_painter.h"
#include "features/layout/drawing/kitchen_3d_painter.h"
#include "features/layout/drawing/paint_to_png.h"
#include "features/layout/drawing/plan_geometry.h"
#include "features/layout/drawing/plan_painter.h"

#include "core/theme/tv_colors.h"

#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

const QString kPrefix = u"Kitchen design – "_s;
constexpr double kImageRatio = 2;
const QSizeF kSceneSize(1200, 800);
const QSizeF kPlanSize(960, 640);
const QSizeF kWallSize(960, 520);

// A side that is not a work side, or for which no run is found, is named as a seating side.
QString sideName(const LayoutDocument &doc, const QString &sideId)
{
    const auto area = doc.runOf(sideId);
    const QString label = quoteAreaOf(doc, sideId).second.toLower();
    const bool work = area && area->side == RunSide::work;
    return kPrefix + label + (work ? u" kitchen side.png"_s : u" seating side.png"_s);
}

} // namespace

QList<DesignImage> renderDesignImages(
    const LayoutDocument &doc, const QHash<QString, BoxSpec> &specs, const OrbitCamera &camera)
{
    // The images use the light palette regardless of any theme. The ink keeps only a pointer to
    // it, so the palette must outlive all the painting below.
    const DrawingInk ink(TvColors::light());
    const auto scene = std::make_shared<const KitchenScene>(KitchenScene::fromDoc(doc));
    const std::optional<QColor> doorColor = doorColorFromHex(doc.doorColorHex());
    QList<DesignImage> images;
    const Kitchen3dPainter view(scene, camera, specs);
    images.append(
        { paintToPng([&view](QPainter &p, QSizeF s) { view.paint(p, s); }, kSceneSize, kImageRatio),
            kPrefix + u"3D view.png"_s });
    const PlanPainter plan(doc, specs, ink, doorColor);
    images.append(
        { paintToPng([&plan](QPainter &p, QSizeF s) { plan.paint(p, s); }, kPlanSize, kImageRatio),
            kPrefix + u"plan.png"_s });
    const auto elevation = [&](const LayoutWall &wall) {
        // The callback holds this local painter by reference, so the painting has to finish before
        // paintToPng returns.
        const ElevationPainter painter(doc, wall, specs, ink, { .doorColor = doorColor });
        return paintToPng(
            [&painter](QPainter &p, QSizeF s) { painter.paint(p, s); }, kWallSize, kImageRatio);
    };
    const QList<LayoutWall> &areas = doc.allWalls();
    const qsizetype wallCount = doc.walls().size();
    // Depends on allWalls listing the real walls first, in the same number as walls(). They are
    // numbered from 1, and a wall without boxes still gets its picture.
    for (qsizetype i = 0; i < wallCount; ++i)
        images.append({ elevation(areas[i]), kPrefix + u"wall %1.png"_s.arg(i + 1) });
    for (qsizetype i = wallCount; i < areas.size(); ++i) {
        const QString &id = areas[i].id;
        // A run side is skipped when no placement stands on it, unlike a wall.
        const bool holdsBoxes = std::any_of(doc.placements().begin(), doc.placements().end(),
            [&id](const BoxPlacement &box) { return box.wallId == id; });
        if (holdsBoxes)
            images.append({ elevation(areas[i]), sideName(doc, id) });
    }
    return images;
}

} // namespace layout
