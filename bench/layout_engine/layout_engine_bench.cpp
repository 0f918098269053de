// Times what the layout editor runs on every edit, on a kitchen of 6 walls and 80 boxes:
// validating the whole layout, placing a box by first fit, the guideline checks, the filler
// rebuild and the encoded text. Usage: layout_engine_bench [iterations]

#include "features/layout/domain/design_guidelines.h"
#include "features/layout/domain/layout_planner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using layout::BoxPlacement;
using layout::CatalogItem;
using layout::kitchenGuidelines;
using layout::LayoutDocument;
using layout::LayoutPlanner;
using layout::WallLayoutEngine;

namespace {

// The order of this list matters: kitchen() cycles through indexes 0 to 4, so the filler at index
// 5 is never placed as a box, and main takes index 1, the B15, as its probe. The filler is used
// through withFillers, which gets the whole list.
const QList<CatalogItem> kItems {
    { .id = u"B24"_s, .sku = u"B24"_s, .kind = u"base"_s, .widthIn = 24.0 },
    { .id = u"B15"_s, .sku = u"B15"_s, .kind = u"base"_s, .widthIn = 15.0 },
    { .id = u"SB36"_s, .sku = u"SB36"_s, .kind = u"base"_s, .widthIn = 36.0 },
    { .id = u"W30"_s, .sku = u"W30"_s, .kind = u"wall"_s, .widthIn = 30.0 },
    { .id = u"W18"_s, .sku = u"W18"_s, .kind = u"wall"_s, .widthIn = 18.0 },
    { .id = u"F3"_s, .sku = u"F3"_s, .kind = u"filler"_s, .widthIn = 3.0 },
};

LayoutDocument kitchen(const LayoutPlanner &planner)
{
    const double lengths[] = { 300, 240, 300, 240, 180, 180 };
    LayoutDocument::Fields fields;
    for (int i = 0; i < 6; ++i)
        fields.walls.append({ .id = u"w"_s + QString::number(i), .lengthIn = lengths[i] });
    fields.walls[0].openings.append({ .id = u"win"_s,
        .type = u"window"_s,
        .offsetIn = 100,
        .widthIn = 36,
        .heightIn = 40,
        .sillIn = 42 });
    fields.walls[2].openings.append(
        { .id = u"door"_s, .type = u"door"_s, .offsetIn = 150, .widthIn = 36, .heightIn = 80 });
    LayoutDocument doc(std::move(fields));
    // The three appliances go in before any cabinet, each on a wall that holds no box yet.
    doc = *planner.placeFirstFit(
        doc, BoxPlacement::makeAppliance(u"range"_s, u"range"_s, u"w1"_s, 0, 0, 30, 36, 25));
    doc = *planner.placeFirstFit(doc,
        BoxPlacement::makeAppliance(u"refrigerator"_s, u"fridge"_s, u"w3"_s, 0, 0, 36, 84, 30));
    doc = *planner.placeFirstFit(
        doc, BoxPlacement::makeAppliance(u"dishwasher"_s, u"dw"_s, u"w0"_s, 0, 0, 24, 34.5, 24));
    // Starts at 3 for the appliances above, so the loop below adds 77 cabinets. Refused tries
    // count in attempt alone, and its limit of 1000 ends the loop when the walls are full.
    int made = 3;
    int attempt = 0;
    while (made < 80 && attempt < 1000) {
        // All five items are tried on one wall before the next wall's turn: attempt 7 is item 2,
        // the SB36, on w1, and attempt 25 is back at w0.
        const CatalogItem &item = kItems[attempt % 5];
        // The last wall stays empty, so that the timed first fit has somewhere to go.
        const QString wall = u"w"_s + QString::number((attempt / 5) % 5);
        // The id is numbered by attempt, not by made, so a refused try leaves a gap but no id
        // comes twice.
        const auto placed = planner.placeNext(doc, item, u"b"_s + QString::number(attempt), wall);
        ++attempt;
        if (placed) {
            doc = *placed;
            ++made;
        }
    }
    if (made < 80) {
        std::fprintf(stderr, "only %d boxes fit\n", made);
        std::exit(1);
    }
    return doc;
}

// Needs at least one iteration, because the figures are read from the sorted samples by index;
// main sees to that.
void report(const char *name, int iterations, const std::function<void()> &work)
{
    std::vector<double> micros;
    micros.reserve(iterations);
    for (int i = 0; i < iterations; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(micros.begin(), micros.end());
    // With 200 samples the median is element 100, p95 element 190 and the maximum element 199.
    // Integer division keeps the indexes in range even for a single sample, where all three are
    // element 0.
    std::printf("%-34s median %9.1f us   p95 %9.1f us   max %9.1f us\n", name,
        micros[micros.size() / 2], micros[micros.size() * 95 / 100], micros.back());
}

} // namespace

int main(int argc, char **argv)
{
    // atoi gives 0 for text that is no number, which becomes 1 iteration here.
    const int iterations = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const LayoutPlanner planner(WallLayoutEngine(0.0001));
    const LayoutDocument doc = kitchen(planner);
    QHash<QString, QString> skus;
    for (const CatalogItem &item : kItems)
        skus.insert(item.id, item.sku);
    std::printf("kitchen: %lld walls, %lld boxes; %d iterations each\n",
        (long long)doc.walls().size(), (long long)doc.placements().size(), iterations);

    // Writes to a volatile may not be optimised away, so the result of each timed call counts as
    // used.
    volatile qsizetype sink = 0;
    report(
        "validate whole layout", iterations, [&] { sink = planner.engine().validate(doc).size(); });
    const CatalogItem b15 = kItems[1];
    int next = 0;
    // Tried once outside the timing and thrown away: if w5 had no room, the runs below would time
    // refusals instead of placements.
    if (!planner.placeNext(doc, b15, u"probe"_s, u"w5"_s)) {
        std::fprintf(stderr, "the probe box found no room\n");
        return 1;
    }
    report("place one box by first fit", iterations, [&] {
        // The result is not assigned back to doc, so each run places into the same 80 boxes and
        // the work does not grow from run to run.
        const auto placed = planner.placeNext(doc, b15, u"x"_s + QString::number(next++), u"w5"_s);
        sink = placed ? placed->placements().size() : 0;
    });
    report("all guideline checks", iterations, [&] { sink = kitchenGuidelines(doc, skus).size(); });
    report("rebuild fillers", iterations,
        [&] { sink = planner.withFillers(doc, kItems).placements().size(); });
    report("encode to JSON text", iterations, [&] { sink = qsizetype(doc.encoded().size()); });
    return 0;
}
