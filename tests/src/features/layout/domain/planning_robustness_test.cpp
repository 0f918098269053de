/*
 * Drives the planner with long random sequences of operations to find states that hand-written
 * cases miss. RandomPlanning creates a layout and proposes one change at a time; the test keeps
 * the changes that are accepted and really alter the document. Each kept document must be valid
 * and survive a JSON round trip. Afterwards the history is undone step by step and compared with
 * the recorded texts.
 */
#include "features/layout/domain/corner_planning.h"
#include "features/layout/domain/island_planning.h"
#include "features/layout/domain/layout_errors.h"
#include "features/layout/domain/layout_history.h"
#include "features/layout/domain/layout_planner.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

// Items are drawn without regard to the operation, so unsuitable pairs such as a filler for a
// corner occur on purpose and may be refused.
const QList<CatalogItem> kCatalog {
    { .id = u"B9"_s, .sku = u"B9"_s, .kind = u"base"_s, .widthIn = 9.0 },
    { .id = u"B24"_s, .sku = u"B24"_s, .kind = u"base"_s, .widthIn = 24.0 },
    { .id = u"B36"_s, .sku = u"B36"_s, .kind = u"base"_s, .widthIn = 36.0 },
    { .id = u"W30"_s, .sku = u"W30"_s, .kind = u"wall"_s, .widthIn = 30.0 },
    { .id = u"W15"_s, .sku = u"W15"_s, .kind = u"wall"_s, .widthIn = 15.0 },
    { .id = u"T24"_s, .sku = u"T24"_s, .kind = u"tall"_s, .widthIn = 24.0 },
    { .id = u"BBC42"_s, .sku = u"BBC42"_s, .kind = u"base"_s, .widthIn = 42.0 },
    { .id = u"LS36"_s, .sku = u"LS36"_s, .kind = u"base"_s, .widthIn = 36.0 },
    { .id = u"F3"_s, .sku = u"F3"_s, .kind = u"filler"_s, .widthIn = 3.0 },
};

// The generator and the id counter are shared state: each call advances the generator, so adding,
// removing or reordering a draw changes everything that follows for the same seed.
class RandomPlanning {
public:
    explicit RandomPlanning(unsigned seed)
        : _random(seed)
    { }

    // Layouts start without boxes; these come from later steps. There is at least one wall, which
    // the peninsula on w0 and the choice of an area in step rely on.
    LayoutDocument randomLayout()
    {
        LayoutDocument::Fields fields;
        const int walls = pick(1, 5);
        for (int i = 0; i < walls; ++i) {
            const int length = pick(48, 200);
            LayoutWall wall { .id = u"w"_s + QString::number(i), .lengthIn = double(length) };
            if (chance(0.4)) {
                const bool door = chance(0.5);
                const int width = pick(24, 40);
                wall.openings.append(WallOpening { .id = u"o"_s + QString::number(i),
                    .type = door ? u"door"_s : u"window"_s,
                    .offsetIn = double(pick(0, length - width)),
                    .widthIn = double(width),
                    .heightIn = door ? 80.0 : 40.0,
                    .sillIn = door ? 0.0 : 42.0 });
            }
            if (chance(0.2))
                wall.endJoin = WallJoin::open;
            fields.walls.append(wall);
        }
        if (chance(0.5))
            fields.runs.append(FreestandingRun::island(u"k"_s, 72, 12, 40, 120));
        if (chance(0.3))
            fields.runs.append(FreestandingRun::peninsula(true, u"p"_s, u"w0"_s, 60, 12));
        return LayoutDocument(std::move(fields));
    }

    // One random planning operation; none when the planner refused or found no room.
    std::optional<LayoutDocument> step(const LayoutPlanner &planner, const LayoutDocument &doc)
    {
        const QList<LayoutWall> &areas = doc.allWalls();
        const QString area = areas[pick(0, int(areas.size()) - 1)].id;
        const QString boxId = doc.placements().isEmpty()
            ? QString()
            : doc.placements()[pick(0, int(doc.placements().size()) - 1)].id;
        // The number is used up even if the chosen operation needs no id, so a new box never
        // repeats an earlier id.
        const QString newId = u"b"_s + QString::number(_counter++);
        const CatalogItem &item = kCatalog[pick(0, int(kCatalog.size()) - 1)];
        // Twelve equally likely draws, two of which place a box, so that layouts fill up faster
        // than removals empty them.
        switch (pick(0, 11)) {
        case 0:
        case 1:
            return planner.placeNext(doc, item, newId, area);
        case 2:
            return boxId.isEmpty() ? std::nullopt : planner.duplicate(doc, boxId, newId);
        case 3:
            // The nudge returns a plain document, so it is wrapped to give both branches a common
            // type; an empty box id means there is nothing to work on yet.
            return boxId.isEmpty() ? std::nullopt
                                   : std::optional(planner.nudge(doc, boxId, pick(-30, 30)));
        case 4:
            return boxId.isEmpty() ? std::nullopt
                                   : std::optional(planner.slide(doc, boxId, pick(-1, 1)));
        case 5:
            // The drag position is only a wish that may land on another box; tryMove then decides
            // whether it is accepted.
            return boxId.isEmpty()
                ? std::nullopt
                : planner.tryMove(doc, boxId, planner.dragX(doc, boxId, pick(0, 200)));
        case 6:
            return boxId.isEmpty() ? std::nullopt
                                   : std::optional(planner.engine().remove(doc, boxId));
        case 7:
            return boxId.isEmpty() || LayoutPlanner::isFiller(findPlacement(doc, boxId))
                ? std::nullopt
                : std::optional(planner.swapSize(doc, boxId, item));
        case 8:
            return planner.withFillers(doc, kCatalog);
        case 9: {
            const auto corners = layoutCorners(doc);
            if (corners.isEmpty())
                return std::nullopt;
            const Corner &corner = corners[pick(0, int(corners.size()) - 1)];
            return placeCorner(planner, doc, item, corner, newId,
                chance(0.5) ? corner.fromWallId : corner.toWallId, 30);
        }
        case 10:
            // An island is added only while there are no runs; otherwise the first run is moved.
            return doc.runs().isEmpty()
                ? std::optional(addIsland(planner, doc, u"i"_s + QString::number(_counter++)))
                : std::optional(
                    moveRun(planner, doc, doc.runs()[0].id, pick(0, 200), pick(0, 200)));
        default: {
            if (doc.walls().size() < 2)
                return std::nullopt;
            // A corner joins wall index with index + 1, so the last usable index is size - 2. The
            // check for two walls keeps this range from being empty.
            const int index = pick(0, int(doc.walls().size()) - 2);
            const Corner corner { doc.walls()[index].id, index, doc.walls()[index + 1].id };
            return setJoin(doc, corner, chance(0.5) ? WallJoin::open : WallJoin::corner);
        }
        }
    }

private:
    // Both limits are included, and low must not exceed high, so callers rule out empty lists
    // first.
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(_random); }

    std::mt19937 _random;
    int _counter = 0;
};

TEST(PlanningRobustness, RandomOperationsKeepDocumentsValidAndUndoable)
{
    const LayoutPlanner planner(WallLayoutEngine(0.0001));
    RandomPlanning random(20261216);
    int accepted = 0;
    for (int layoutIndex = 0; layoutIndex < 16; ++layoutIndex) {
        LayoutDocument doc = random.randomLayout();
        LayoutHistory history;
        // Holds the text of the starting document and of each accepted one; the last entry always
        // describes doc.
        QList<std::string> shown { doc.encoded() };
        for (int i = 0; i < 150; ++i) {
            std::optional<LayoutDocument> next;
            // These two exceptions are the planner's way of refusing an operation. They leave next
            // empty and the step is skipped; another exception type would fail the test.
            try {
                next = random.step(planner, doc);
            } catch (const LayoutGeometryException &) {
            } catch (const LayoutArgumentError &) { }
            if (!next)
                continue;
            std::string text = next->encoded();
            // Operations without effect, such as a slide with direction 0, are skipped so that the
            // history and the recorded texts advance together.
            if (text == shown.last())
                continue;
            ++accepted;
            ASSERT_NO_THROW(planner.engine().requireValid(*next)) << text;
            ASSERT_EQ(LayoutDocument::fromJson(Json::parse(text)).encoded(), text);
            // The state before the change is recorded, so this must happen before doc is replaced.
            history.record(doc);
            doc = *next;
            shown.append(std::move(text));
        }
        // The last text is the current state, so undoing starts from the one before it. The loop
        // also ends when the history has no more steps, which allows it to keep fewer than were
        // made.
        for (qsizetype back = shown.size() - 2; back >= 0 && history.canUndo(); --back) {
            const auto previous = history.undo(doc);
            ASSERT_TRUE(previous);
            ASSERT_EQ(previous->encoded(), shown[back]);
            doc = *previous;
        }
    }
    // Out of 16 * 150 = 2400 attempts more than a third must be accepted; otherwise the test could
    // pass while nearly everything is refused.
    EXPECT_GT(accepted, 800) << accepted;
}

} // namespace
} // namespace layout
