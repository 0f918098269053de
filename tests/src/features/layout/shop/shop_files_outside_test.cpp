#include "features/layout/domain/design_guidelines.h"
#include "features/layout/domain/layout_planner.h"
#include "features/layout/drawing/kitchen_scene.h"
#include "features/layout/shop/cnc_sheets_dxf.h"
#include "features/layout/shop/countertop_sheet.h"
#include "features/layout/shop/countertop_sheet_mail.h"
#include "features/layout/shop/countertop_sheet_pdf.h"
#include "features/layout/shop/cut_list.h"
#include "features/layout/shop/cutting_plan.h"
#include "features/layout/shop/cutting_plan_pdf.h"
#include "features/layout/shop/layout_dxf.h"
#include "features/layout/shop/layout_quote_draft.h"
#include "features/layout/shop/part_labels_pdf.h"
#include "features/layout/shop/scene_obj.h"
#include "features/layout/shop/shop_csv.h"

#include "../metric_shop.h"
#include "core/utils/pdf_fonts.h"
#include "dxf_reading.h"
#include "kitchen_fixtures.h"
#include "l10n/app_localizations.h"
#include "pdf_reading.h"
#include "support/outside_program.h"
#include "support/temporary_data_folder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

const AppLocalizations kEnglishShop(u"en"_s);

CatalogItem stock(const QString &sku, const QString &kind, double width)
{
    return CatalogItem { .id = sku, .lineId = u"L"_s, .sku = sku, .kind = kind, .widthIn = width };
}

BoxPlacement of(const QString &id, const QString &sku, const QString &wallId, double x, double w)
{
    BoxPlacement box = baseBox(id, wallId, x, w);
    box.catalogItemId = sku;
    return box;
}

// The L kitchen with an island, drawn as a designer leaves it: a sink base, a lazy susan in the
// corner and a diagonal wall box over it, gaps of 8 and 4 in between the bases, closed from
// filler stock of 3 and 6 in (the 8 in one wider than every stock), and a door on the second
// wall.
struct ShopKitchen {
    LayoutDocument doc;
    QList<CatalogItem> items;
    QHash<QString, BoxSpec> specs;
};

ShopKitchen lKitchenWithIsland()
{
    const QList<CatalogItem> items { stock(u"B12"_s, u"base"_s, 12), stock(u"B24"_s, u"base"_s, 24),
        stock(u"B30"_s, u"base"_s, 30), stock(u"B36"_s, u"base"_s, 36),
        stock(u"SB36"_s, u"base"_s, 36), stock(u"LS36"_s, u"base"_s, 36),
        stock(u"DCW2430"_s, u"wall"_s, 24), stock(u"F6"_s, u"filler"_s, 6),
        stock(u"F3"_s, u"filler"_s, 3) };
    const BoxPlacement susan = with(of(u"a4"_s, u"LS36"_s, u"a"_s, 108, 36), [](BoxPlacement &box) {
        box.corner = CornerType::lazySusan;
        box.depthIn = 24;
        box.cornerReturnIn = 36;
    });
    const BoxPlacement diagonal = with(wallBox(u"w1"_s, u"b"_s, 0, 24), [](BoxPlacement &box) {
        box.catalogItemId = u"DCW2430"_s;
        box.corner = CornerType::diagonal;
        box.depthIn = 12;
        box.cornerReturnIn = 24;
    });
    const WallOpening door {
        .id = u"door"_s, .type = u"door"_s, .offsetIn = 84, .widthIn = 32, .heightIn = 80
    };
    const LayoutDocument drawn(LayoutDocument::Fields {
        .walls = { wallOf(u"a"_s, 144), wallOf(u"b"_s, 120, { door }) },
        .placements = { of(u"a1"_s, u"B30"_s, u"a"_s, 0, 30),
            of(u"a2"_s, u"SB36"_s, u"a"_s, 38, 36), of(u"a3"_s, u"B30"_s, u"a"_s, 78, 30), susan,
            diagonal, of(u"b1"_s, u"B24"_s, u"b"_s, 36, 24), of(u"b2"_s, u"B24"_s, u"b"_s, 60, 24),
            of(u"i1"_s, u"B36"_s, u"k:work"_s, 0, 36), of(u"i2"_s, u"B36"_s, u"k:work"_s, 36, 36),
            of(u"i3"_s, u"B24"_s, u"k:seat"_s, 0, 24) },
        .runs = { FreestandingRun::island(u"k"_s, 72, 12, 36, 80) },
        .lineId = u"L"_s });
    const LayoutPlanner planner(WallLayoutEngine(0.0001));
    return { planner.withFillers(drawn, items), items, boxSpecs(items) };
}

double mm(double millimetres)
{
    return millimetres / 25.4;
}

// A wall a metric shop draws in millimetres: bases of 60 and 45 cm and a 60 cm dishwasher, with
// gaps of 152.6 mm (a hair over the 6 in filler stock) and 228.8 mm between the bases, closed
// from filler stock of 3 and 6 in.
ShopKitchen metricKitchenWithFillers()
{
    const QList<CatalogItem> items { stock(u"B30"_s, u"base"_s, mm(300)),
        stock(u"B45"_s, u"base"_s, mm(450)), stock(u"B60"_s, u"base"_s, mm(600)),
        stock(u"F6"_s, u"filler"_s, 6), stock(u"F3"_s, u"filler"_s, 3) };
    const LayoutDocument drawn(LayoutDocument::Fields { .walls = { wallOf(u"a"_s, mm(3600)) },
        .placements = { of(u"a1"_s, u"B60"_s, u"a"_s, 0, mm(600)),
            of(u"a2"_s, u"B45"_s, u"a"_s, mm(752.6), mm(450)),
            of(u"a3"_s, u"B60"_s, u"a"_s, mm(1431.4), mm(600)),
            BoxPlacement::makeAppliance(
                u"dishwasher"_s, u"dw"_s, u"a"_s, mm(2031.4), 0, mm(600), 34.5, 24),
            of(u"a4"_s, u"B45"_s, u"a"_s, mm(2631.4), mm(450)) },
        .lineId = u"L"_s });
    const LayoutPlanner planner(WallLayoutEngine(0.0001), ShopUnits { .metric = true });
    return { planner.withFillers(drawn, items), items, boxSpecs(items) };
}

QList<BoxPlacement> fillerBoxesOf(const LayoutDocument &doc)
{
    QList<BoxPlacement> fillers;
    for (const BoxPlacement &box : doc.placements()) {
        if (LayoutPlanner::isFiller(box))
            fillers.append(box);
    }
    return fillers;
}

double stockWidth(const ShopKitchen &kitchen, const QString &sku)
{
    for (const CatalogItem &item : kitchen.items) {
        if (item.sku == sku)
            return item.widthIn.value_or(0);
    }
    return 0;
}

// The rows of a CSV text as Python's csv module reads them.
nlohmann::json csvRows(const QString &text)
{
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.write(u"cut-list.csv"_s, text.toUtf8());
    const testsupport::ProgramRun run = testsupport::runProgram(u"/usr/bin/python3"_s,
        { u"-c"_s,
            u"import csv,sys,json; print(json.dumps(list(csv.reader(open(sys.argv[1], "
            u"newline='', encoding='utf-8')))))"_s,
            path });
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return nlohmann::json::parse(run.out.toStdString());
}

TEST(ShopFilesOutside, TheFixtureHasFillersOfBothStocks)
{
    const ShopKitchen kitchen = lKitchenWithIsland();
    QStringList skus;
    for (const BoxPlacement &filler : fillerBoxesOf(kitchen.doc))
        skus.append(filler.catalogItemId);
    EXPECT_TRUE(skus.contains(u"F3"_s)) << skus.join(u' ').toStdString();
    EXPECT_TRUE(skus.contains(u"F6"_s)) << skus.join(u' ').toStdString();
}

TEST(ShopFilesOutside, TheCncSheetsNameTheirLayersForEzdxf)
{
    const ShopKitchen kitchen = lKitchenWithIsland();
    const CuttingPlan plan = cuttingPlan(cutList(kitchen.doc, kitchen.specs, kEnglishShop));
    const DxfReading reading = readDxf(cuttingPlanDxf(plan, kEnglishShop));
    ASSERT_EQ(reading.exitCode, 0) << reading.err.toStdString();
    EXPECT_EQ(reading.auditErrors, 0);
    for (const QString &layer : { u"SHEETS"_s, u"CARCASS"_s, u"FRONTS"_s, u"BACK"_s, u"DRAWER"_s,
             u"OVERSIZE"_s, u"LABELS"_s })
        EXPECT_TRUE(reading.layers.contains(layer)) << layer.toStdString();
}

// What the CSV lists of each material is what the cutting plan places (or leaves oversize).
TEST(ShopFilesOutside, TheCutListSumsAreTheCuttingPlansPiecesPerMaterial)
{
    const ShopKitchen kitchen = lKitchenWithIsland();
    const QList<CutPart> parts = cutList(kitchen.doc, kitchen.specs, kEnglishShop);
    const CuttingPlan plan = cuttingPlan(parts);
    const nlohmann::json rows = csvRows(cutListCsv(parts, kEnglishShop, {}));
    ASSERT_GT(rows.size(), 1u);
    const nlohmann::json header = rows[0];
    const auto column = [&](const char *name) {
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (header[i].get<std::string>().starts_with(name))
                return i;
        }
        ADD_FAILURE() << name;
        return std::size_t(0);
    };
    const std::size_t qty = column("Qty");
    const std::size_t material = column("Material");
    QHash<QString, int> listed;
    for (std::size_t r = 1; r < rows.size() && !rows[r].empty(); ++r)
        listed[QString::fromStdString(rows[r][material].get<std::string>())]
            += std::stoi(rows[r][qty].get<std::string>());
    const QHash<QString, QString> names { { u"carcass"_s, u"Carcass"_s },
        { u"front"_s, u"Fronts"_s }, { u"back"_s, u"Back panel"_s },
        { u"drawer"_s, u"Drawer box"_s } };
    QHash<QString, int> placed;
    for (const CutSheet &sheet : plan.sheets) {
        for (const SheetPlacement &piece : sheet.parts)
            ++placed[names.value(piece.part.material)];
    }
    for (const CutPart &piece : plan.oversize)
        ++placed[names.value(piece.material)];
    EXPECT_EQ(listed, placed);
}

// A filler's code names stock at least as wide as the filler, wherever the filler shows: the
// cut list, the 3D model's object names and the quote's lines.
TEST(ShopFilesOutside, EveryFillersCodeAgreesWithItsWidth)
{
    const ShopKitchen kitchen = lKitchenWithIsland();
    const QList<BoxPlacement> fillers = fillerBoxesOf(kitchen.doc);
    ASSERT_FALSE(fillers.isEmpty());

    const QList<CutPart> parts = cutList(kitchen.doc, kitchen.specs, kEnglishShop);
    const nlohmann::json rows = csvRows(cutListCsv(parts, kEnglishShop, {}));
    int fillerRows = 0;
    for (std::size_t r = 1; r < rows.size() && !rows[r].empty(); ++r) {
        if (rows[r][1] != "Filler")
            continue;
        ++fillerRows;
        const QString sku = QString::fromStdString(rows[r][0].get<std::string>()).section(u' ', 1);
        const double width = std::stod(rows[r][4].get<std::string>());
        EXPECT_GE(stockWidth(kitchen, sku) + 1e-9, width) << rows[r].dump();
    }
    EXPECT_EQ(fillerRows, fillers.size());

    const SceneFiles obj
        = sceneObj(KitchenScene::fromDoc(kitchen.doc), std::nullopt, u"k.mtl"_s, kitchen.specs);
    static const QRegularExpression object(
        u"^o (filler_\\d+_(\\S+))$"_s, QRegularExpression::MultilineOption);
    int fillerObjects = 0;
    for (auto found = object.globalMatch(obj.obj); found.hasNext();) {
        const auto match = found.next();
        ++fillerObjects;
        // Its eight corners follow its name; the narrower of its two plan extents is its width.
        const qsizetype at = obj.obj.indexOf(match.captured(0));
        QStringList corners;
        for (const QString &line : obj.obj.mid(at).split(u'\n')) {
            if (line.startsWith(u"v "_s))
                corners.append(line);
            if (corners.size() == 8)
                break;
        }
        ASSERT_EQ(corners.size(), 8);
        double x0 = 1e9, x1 = -1e9, z0 = 1e9, z1 = -1e9;
        for (const QString &line : corners) {
            const QStringList v = line.split(u' ');
            ASSERT_EQ(v.size(), 4) << line.toStdString();
            x0 = std::min(x0, v[1].toDouble());
            x1 = std::max(x1, v[1].toDouble());
            z0 = std::min(z0, v[3].toDouble());
            z1 = std::max(z1, v[3].toDouble());
        }
        EXPECT_GE(stockWidth(kitchen, match.captured(2)) + 1e-6, std::min(x1 - x0, z1 - z0))
            << match.captured(1).toStdString();
    }
    EXPECT_EQ(fillerObjects, fillers.size());

    // One piece of stock a filler: the quote counts as many of each stock as fillers cut from it.
    QHash<QString, int> cut;
    for (const BoxPlacement &filler : fillers)
        ++cut[filler.catalogItemId];
    QHash<QString, int> quoted;
    const CatalogQuoteDraft draft = layoutQuoteDraft(kEnglishShop, kitchen.doc, kitchen.items);
    for (const DraftItem &line : draft.items()) {
        if (line.catalogItemId.startsWith(u'F'))
            quoted[line.catalogItemId] += line.qty;
    }
    EXPECT_EQ(quoted, cut);
}

// Read back by ezdxf, for a shop of inches and one of millimetres: every piece lies on a sheet of
// its own material, the doors, drawer fronts and fillers on the fronts' sheets and layer, and each
// is labelled with its box and part (or its box where the part's name would be too small to read).
TEST(ShopFilesOutside, EveryPieceIsCutFromItsOwnMaterial)
{
    for (const bool metric : { false, true }) {
        std::optional<MetricShop> shop;
        if (metric)
            shop.emplace();
        const CutStock stock = CutStock::ofSystem(metric);
        const ShopKitchen kitchen = lKitchenWithIsland();
        const CuttingPlan plan
            = cuttingPlan(cutList(kitchen.doc, kitchen.specs, kEnglishShop, stock), stock);
        const DxfReading reading = readDxf(cuttingPlanDxf(plan, kEnglishShop));
        ASSERT_EQ(reading.exitCode, 0) << reading.err.toStdString();
        EXPECT_EQ(reading.auditErrors, 0);
        QHash<QString, int> pieces;
        for (const CutSheet &sheet : plan.sheets) {
            for (const SheetPlacement &p : sheet.parts) {
                EXPECT_EQ(p.part.material, sheet.material) << p.part.label.toStdString();
                ++pieces[p.part.material];
                EXPECT_TRUE(reading.texts.contains(p.part.label + u' ' + p.part.part)
                    || reading.texts.contains(p.part.label))
                    << metric << " " << (p.part.label + u' ' + p.part.part).toStdString();
            }
        }
        EXPECT_TRUE(plan.oversize.isEmpty());
        EXPECT_GT(pieces.value(u"front"_s), 0);
        for (const auto &[material, layer] : std::vector<std::pair<QString, QString>> {
                 { u"carcass"_s, u"CARCASS"_s }, { u"front"_s, u"FRONTS"_s },
                 { u"back"_s, u"BACK"_s }, { u"drawer"_s, u"DRAWER"_s } })
            EXPECT_EQ(reading.count(layer, u"POLYLINE"_s), pieces.value(material))
                << metric << " " << layer.toStdString();
        const QString frontBoard = metric ? u"18 mm Fronts"_s : u"0.75 in Fronts"_s;
        EXPECT_TRUE(std::any_of(reading.texts.begin(), reading.texts.end(),
            [&](const QString &text) { return text.endsWith(frontBoard); }))
            << reading.texts.join(u" | ").toStdString();
    }
}

// The corner boxes are cut as the Ls the 3D model draws: the lazy susan's bottom spans, less a
// carcass side, the plan extent of its two pieces in the OBJ, with a back on each wall and a door
// on each face; the diagonal wall box has one door across its front; the sink base no shelf.
TEST(ShopFilesOutside, CornersAreCutAsTheModelDrawsThemAndTheSinkBaseHasNoShelf)
{
    const ShopKitchen kitchen = lKitchenWithIsland();
    const nlohmann::json rows
        = csvRows(cutListCsv(cutList(kitchen.doc, kitchen.specs, kEnglishShop), kEnglishShop, {}));
    const auto partsOf = [&](const QString &sku) {
        QList<nlohmann::json> found;
        for (std::size_t r = 1; r < rows.size() && !rows[r].empty(); ++r) {
            if (QString::fromStdString(rows[r][0].get<std::string>()).endsWith(u' ' + sku))
                found.append(rows[r]);
        }
        return found;
    };
    const auto named = [](const QList<nlohmann::json> &parts, const char *name) {
        QList<nlohmann::json> found;
        for (const nlohmann::json &row : parts) {
            if (row[1] == name)
                found.append(row);
        }
        return found;
    };
    const QList<nlohmann::json> susan = partsOf(u"LS36"_s);
    EXPECT_EQ(named(susan, "Back").size(), 2);
    EXPECT_EQ(named(susan, "Door").size(), 2);
    ASSERT_EQ(named(susan, "Bottom").size(), 1);
    const nlohmann::json bottom = named(susan, "Bottom")[0];
    EXPECT_TRUE(QString::fromStdString(bottom[8].get<std::string>()).startsWith(u"L-shaped"_s));

    const SceneFiles obj
        = sceneObj(KitchenScene::fromDoc(kitchen.doc), std::nullopt, u"k.mtl"_s, kitchen.specs);
    double x0 = 1e9, x1 = -1e9, z0 = 1e9, z1 = -1e9;
    int objects = 0;
    QString current;
    for (const QString &line : obj.obj.split(u'\n')) {
        if (line.startsWith(u"o "_s)) {
            current = line.mid(2);
            objects += current.startsWith(u"cabinet_"_s) && current.endsWith(u"_LS36"_s);
        } else if (line.startsWith(u"v "_s) && current.startsWith(u"cabinet_"_s)
            && current.endsWith(u"_LS36"_s)) {
            const QStringList v = line.split(u' ');
            x0 = std::min(x0, v[1].toDouble());
            x1 = std::max(x1, v[1].toDouble());
            z0 = std::min(z0, v[3].toDouble());
            z1 = std::max(z1, v[3].toDouble());
        }
    }
    EXPECT_EQ(objects, 2);
    const double t = CutStock {}.carcassIn;
    const std::vector<double> drawn { x1 - x0 - t, z1 - z0 - t };
    const std::vector<double> cut { std::stod(bottom[3].get<std::string>()),
        std::stod(bottom[4].get<std::string>()) };
    EXPECT_NEAR(std::max(cut[0], cut[1]), std::max(drawn[0], drawn[1]), 1.0 / 32);
    EXPECT_NEAR(std::min(cut[0], cut[1]), std::min(drawn[0], drawn[1]), 1.0 / 32);

    const QList<nlohmann::json> diagonal = partsOf(u"DCW2430"_s);
    ASSERT_EQ(named(diagonal, "Door").size(), 1);
    EXPECT_NEAR(std::stod(named(diagonal, "Door")[0][4].get<std::string>()),
        std::hypot(12.0, 12.0) - 0.125, 1.0 / 32);
    EXPECT_EQ(named(partsOf(u"SB36"_s), "Shelf").size(), 0);
    EXPECT_EQ(named(partsOf(u"B30"_s), "Shelf").size(), 2); // a1 and a3
}

// One company's stock gives the same sheets to a user who reads inches and one who reads
// millimetres: the cut list the csv module reads lists the same parts at the same sizes and the
// same sheets, and the CNC sheets ezdxf reads are the same sheets at the same places, in the
// user's unit.
TEST(ShopFilesOutside, TheSameSheetsInBothUnits)
{
    const ShopKitchen kitchen = lKitchenWithIsland();
    for (const CutStock &stock : { CutStock::ofSystem(false), CutStock::ofSystem(true) }) {
        struct Files {
            nlohmann::json csv;
            DxfReading cnc;
            int sheets = 0;
        };
        const auto filesOf = [&](bool metric) {
            std::optional<MetricShop> shop;
            if (metric)
                shop.emplace();
            const QList<CutPart> parts = cutList(kitchen.doc, kitchen.specs, kEnglishShop, stock);
            const CuttingPlan plan = cuttingPlan(parts, stock);
            return Files { csvRows(cutListCsv(parts, kEnglishShop, {}, stock)),
                readDxf(cuttingPlanDxf(plan, kEnglishShop)), int(plan.sheets.size()) };
        };
        const Files inches = filesOf(false);
        const Files millimetres = filesOf(true);
        ASSERT_EQ(inches.cnc.exitCode, 0) << inches.cnc.err.toStdString();
        ASSERT_EQ(millimetres.cnc.exitCode, 0) << millimetres.cnc.err.toStdString();
        EXPECT_EQ(millimetres.sheets, inches.sheets) << stock.metric;
        EXPECT_EQ(millimetres.cnc.entitiesByLayer, inches.cnc.entitiesByLayer) << stock.metric;
        for (int axis : { 0, 1 }) {
            EXPECT_NEAR(millimetres.cnc.bboxMax[axis].toDouble(),
                inches.cnc.bboxMax[axis].toDouble() * 25.4, 0.01);
            EXPECT_NEAR(millimetres.cnc.bboxMin[axis].toDouble(),
                inches.cnc.bboxMin[axis].toDouble() * 25.4, 0.01);
        }

        ASSERT_EQ(millimetres.csv.size(), inches.csv.size()) << stock.metric;
        for (std::size_t r = 1; r < inches.csv.size() && !inches.csv[r].empty(); ++r) {
            const nlohmann::json &in = inches.csv[r];
            const nlohmann::json &mm = millimetres.csv[r];
            EXPECT_EQ(mm[0], in[0]);
            EXPECT_EQ(mm[1], in[1]);
            EXPECT_EQ(mm[2], in[2]);
            // Lengths, widths and thicknesses: whole millimetres against 1/32 in.
            for (const std::size_t size : { 3u, 4u, 5u })
                EXPECT_NEAR(std::stod(mm[size].get<std::string>()),
                    std::stod(in[size].get<std::string>()) * 25.4, 0.51 + 25.4 / 64)
                    << in.dump();
        }
        // The totals name the boards in the user's unit and count the same sheets of each.
        const auto sheetCounts = [](const nlohmann::json &rows) {
            QList<std::string> counts;
            for (const nlohmann::json &row : rows) {
                if (row.size() == 2 && row[0].get<std::string>().starts_with("Sheets"))
                    counts.append(row[1].get<std::string>());
            }
            return counts;
        };
        EXPECT_FALSE(sheetCounts(inches.csv).isEmpty());
        EXPECT_EQ(sheetCounts(millimetres.csv), sheetCounts(inches.csv)) << stock.metric;
    }
}

// In a metric shop the DXF's labels and dimensions read in centimetres and metres.
TEST(ShopFilesOutside, AMetricShopsDxfLabelsReadInCentimetres)
{
    const MetricShop metric;
    const ShopKitchen kitchen = lKitchenWithIsland();
    const DxfReading reading = readDxf(layoutDxf(kitchen.doc, kitchen.specs, kEnglishShop));
    ASSERT_EQ(reading.exitCode, 0) << reading.err.toStdString();
    EXPECT_EQ(reading.auditErrors, 0);
    EXPECT_TRUE(reading.texts.contains(u"91.4 cm"_s)) << reading.texts.join(u" | ").toStdString();
    EXPECT_TRUE(reading.texts.contains(u"3.66 m"_s)) << reading.texts.join(u" | ").toStdString();
    for (const QString &text : reading.texts)
        EXPECT_FALSE(text.contains(u'″') || text.contains(u'′')) << text.toStdString();
}

// The shop files of a metric kitchen with fillers, as outside readers take them: the fillers are
// the widths their gaps give (a gap a hair over its stock is one piece, not one and a sliver),
// and no file lists, draws or bills a part of no size.
TEST(ShopFilesOutside, AMetricKitchensFillersHaveTheirWidthsInEveryFile)
{
    const MetricShop shop { u"EUR"_s };
    const ShopKitchen kitchen = metricKitchenWithFillers();
    QStringList fillers;
    for (const BoxPlacement &filler : fillerBoxesOf(kitchen.doc))
        fillers.append(filler.catalogItemId + u' ' + cutLength(filler.widthIn));
    EXPECT_EQ(fillers, (QStringList { u"F6 152"_s, u"F6 152"_s, u"F6 76"_s }));

    const CutStock stock = CutStock::ofSystem(true);
    const QList<CutPart> parts = cutList(kitchen.doc, kitchen.specs, kEnglishShop, stock);
    const nlohmann::json rows = csvRows(cutListCsv(parts, kEnglishShop, {}, stock));
    ASSERT_GT(rows.size(), 1u);
    EXPECT_EQ(rows[0][3], "Length (mm)");
    EXPECT_EQ(rows[0][4], "Width (mm)");
    QStringList fillerRows;
    for (std::size_t r = 1; r < rows.size() && !rows[r].empty() && rows[r].size() > 4; ++r) {
        EXPECT_GT(std::stoi(rows[r][3].get<std::string>()), 0) << rows[r].dump();
        EXPECT_GT(std::stoi(rows[r][4].get<std::string>()), 0) << rows[r].dump();
        if (rows[r][1] == "Filler")
            fillerRows.append(QString::fromStdString(rows[r][4].get<std::string>()));
    }
    EXPECT_EQ(fillerRows, (QStringList { u"152"_s, u"152"_s, u"76"_s }));

    const CuttingPlan plan = cuttingPlan(parts, stock);
    const DxfReading cnc = readDxf(cuttingPlanDxf(plan, kEnglishShop));
    ASSERT_EQ(cnc.exitCode, 0) << cnc.err.toStdString();
    EXPECT_EQ(cnc.insUnits, 4);
    EXPECT_GT(cnc.thinnestPolyline, 50) << "millimetres";
    static const QRegularExpression noSize(u"(^|\\D)0 × |× 0(\\D|$)"_s);
    for (const QByteArray &pdf :
        { buildCuttingPlanPdf(plan, kEnglishShop, PdfFonts::shared().loadTheme()),
            buildPartLabelsPdf(
                plan, kEnglishShop, u"Madrid kitchen"_s, PdfFonts::shared().loadTheme()) }) {
        const PdfReading reading = readPdf(pdf);
        // The fillers, whichever way the plan turns them.
        for (const QString &size : { u"876 × 152|152 × 876"_s, u"876 × 76|76 × 876"_s })
            EXPECT_TRUE(reading.text.contains(QRegularExpression(size)))
                << size.toStdString() << " in " << reading.text.toStdString();
        EXPECT_FALSE(noSize.match(reading.text).hasMatch()) << reading.text.toStdString();
    }

    const SceneFiles obj
        = sceneObj(KitchenScene::fromDoc(kitchen.doc), std::nullopt, u"k.mtl"_s, kitchen.specs);
    int fillerObjects = 0;
    for (const QString &object : obj.obj.split(u"\no "_s).mid(1)) {
        fillerObjects += object.startsWith(u"filler_"_s);
        double least[3] = { 1e9, 1e9, 1e9 }, most[3] = { -1e9, -1e9, -1e9 };
        for (const QString &line : object.split(u'\n')) {
            const QStringList v = line.split(u' ');
            if (v.size() != 4 || v[0] != u"v"_s)
                continue;
            for (int axis = 0; axis < 3; ++axis) {
                least[axis] = std::min(least[axis], v[axis + 1].toDouble());
                most[axis] = std::max(most[axis], v[axis + 1].toDouble());
            }
        }
        if (object.startsWith(u"wall_"_s) || object.startsWith(u"floor"_s))
            continue;
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_GT(most[axis] - least[axis], mm(1)) << object.section(u'\n', 0, 0).toStdString();
    }
    EXPECT_EQ(fillerObjects, 3);

    int quotedFillers = 0;
    for (const DraftItem &line :
        layoutQuoteDraft(kEnglishShop, kitchen.doc, kitchen.items).items()) {
        EXPECT_NE(line.catalogItemId, u"F3"_s);
        quotedFillers += line.catalogItemId == u"F6"_s ? line.qty : 0;
    }
    EXPECT_EQ(quotedFillers, 3);
}

// What a shop hands on reads in its own units and prints on its own paper: the plan DXF and the
// OBJ model carry millimetres in a metric shop (as their header says and their labels read), the
// cutting plan, the labels and the countertop sheet are on A4, the sheet gives millimetres,
// square metres and metres, and so does the fabricator's mail; the same kitchen in inches on US
// Letter for a shop that measures in inches.
TEST(ShopFilesOutside, EachShopsFilesAreInItsUnitsAndOnItsPaper)
{
    const ShopKitchen kitchen = lKitchenWithIsland();
    struct Files {
        DxfReading plan;
        QString obj;
        PdfReading cutting, labels, countertop;
        QString mail;
        int labelCount = 0;
    };
    const auto filesOf = [&](bool metric) {
        std::optional<MetricShop> shop;
        if (metric)
            shop.emplace(u"EUR"_s);
        const CutStock stock = CutStock::ofSystem(metric);
        const CuttingPlan plan
            = cuttingPlan(cutList(kitchen.doc, kitchen.specs, kEnglishShop, stock), stock);
        QHash<QString, QString> skus;
        for (auto it = kitchen.specs.cbegin(); it != kitchen.specs.cend(); ++it)
            skus.insert(it.key(), it->sku);
        const CountertopSheet sheet = countertopSheet(kitchen.doc, skus);
        const PdfTheme theme = PdfFonts::shared().loadTheme();
        return Files { readDxf(layoutDxf(kitchen.doc, kitchen.specs, kEnglishShop)),
            sceneObj(KitchenScene::fromDoc(kitchen.doc), std::nullopt, u"k.mtl"_s, kitchen.specs)
                .obj,
            readPdf(buildCuttingPlanPdf(plan, kEnglishShop, theme)),
            readPdf(buildPartLabelsPdf(plan, kEnglishShop, u"Madrid kitchen"_s, theme)),
            readPdf(buildCountertopSheetPdf(sheet, {}, theme, kEnglishShop)),
            countertopSheetMessage(sheet, { .title = u"Madrid kitchen"_s }, kEnglishShop),
            int(partLabels(plan).size()) };
    };
    const Files inches = filesOf(false);
    const Files millimetres = filesOf(true);

    ASSERT_EQ(millimetres.plan.exitCode, 0) << millimetres.plan.err.toStdString();
    EXPECT_EQ(millimetres.plan.auditErrors, 0);
    EXPECT_EQ(inches.plan.insUnits, 1);
    EXPECT_EQ(millimetres.plan.insUnits, 4);
    for (int axis : { 0, 1 })
        EXPECT_NEAR(millimetres.plan.bboxMax[axis].toDouble(),
            inches.plan.bboxMax[axis].toDouble() * 25.4, 0.01);
    // The first wall, 144 in, is labelled 3,66 m (a euro shop writes a decimal comma) and
    // measures 3657.6 mm.
    EXPECT_TRUE(millimetres.plan.texts.contains(u"3,66 m"_s))
        << millimetres.plan.texts.join(u" | "_s).toStdString();

    EXPECT_TRUE(inches.obj.contains(u"# Units: inches."_s));
    EXPECT_TRUE(millimetres.obj.contains(u"# Units: millimetres."_s));
    const auto firstVertex = [](const QString &obj) {
        const QStringList v = obj.section(u"\nv "_s, 1, 1).section(u'\n', 0, 0).split(u' ');
        return std::vector<double> { v[0].toDouble(), v[1].toDouble(), v[2].toDouble() };
    };
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(firstVertex(millimetres.obj)[axis], firstVertex(inches.obj)[axis] * 25.4, 0.01);

    EXPECT_TRUE(inches.cutting.pageSize.startsWith(u"792 x 612 pts"_s))
        << inches.cutting.pageSize.toStdString();
    EXPECT_TRUE(millimetres.cutting.pageSize.startsWith(u"841.89 x 595.2"_s))
        << millimetres.cutting.pageSize.toStdString();
    EXPECT_TRUE(inches.labels.pageSize.startsWith(u"612 x 792 pts"_s));
    EXPECT_TRUE(millimetres.labels.pageSize.startsWith(u"595.2"_s))
        << millimetres.labels.pageSize.toStdString();
    // 30 labels a Letter page (Avery 5160), 21 an A4 one (Avery L7160).
    EXPECT_EQ(inches.labels.pages, (inches.labelCount + 29) / 30);
    EXPECT_EQ(millimetres.labels.pages, (millimetres.labelCount + 20) / 21);

    EXPECT_TRUE(inches.countertop.pageSize.startsWith(u"612 x 792 pts"_s));
    EXPECT_TRUE(millimetres.countertop.pageSize.startsWith(u"595.2"_s))
        << millimetres.countertop.pageSize.toStdString();
    EXPECT_EQ(millimetres.countertop.pages, inches.countertop.pages);
    for (const QString &text : { u"Dimensions in millimetres, to the nearest millimetre"_s,
             u"25 mm overhang"_s, u" m²"_s, u"Finished edge "_s })
        EXPECT_TRUE(millimetres.countertop.text.contains(text)) << text.toStdString();
    for (const QString &text : { u"″"_s, u"sq ft"_s, u" lf"_s })
        EXPECT_FALSE(millimetres.countertop.text.contains(text))
            << text.toStdString() << " in " << millimetres.countertop.text.toStdString();
    EXPECT_TRUE(inches.countertop.text.contains(u"Dimensions in inches, to the nearest 1/16″"_s));
    static const QRegularExpression squareMetres(u"\\d+\\.\\d\\d m²\\."_s);
    EXPECT_TRUE(squareMetres.match(millimetres.mail).hasMatch()) << millimetres.mail.toStdString();
    EXPECT_TRUE(inches.mail.contains(u" sq ft."_s)) << inches.mail.toStdString();
}

struct NoSizeCase {
    const char *name;
    bool metric;
    double widthIn; // of a filler a drawing kept from before holds
};

class NoSizeParts : public testing::TestWithParam<NoSizeCase> { };

// A drawing kept from before may hold a filler a hair wide: it is not cut, labelled, drawn or
// quoted, and the design checks name it; a filler of the least size the shop cuts is.
TEST_P(NoSizeParts, AreNeitherCutDrawnNorBilledAndTheChecksNameThem)
{
    const NoSizeCase &c = GetParam();
    std::optional<MetricShop> shop;
    if (c.metric)
        shop.emplace(u"EUR"_s);
    const QList<CatalogItem> items { stock(u"B30"_s, u"base"_s, 30),
        stock(u"F3"_s, u"filler"_s, 3) };
    const BoxPlacement sliver = with(of(u"filler-0"_s, u"F3"_s, u"a"_s, 30, c.widthIn),
        [](BoxPlacement &box) { box.kind = u"filler"_s; });
    const BoxPlacement thinnest
        = with(of(u"filler-1"_s, u"F3"_s, u"a"_s, 70, c.metric ? mm(1) : 1.0 / 32),
            [](BoxPlacement &box) { box.kind = u"filler"_s; });
    const LayoutDocument doc(LayoutDocument::Fields { .walls = { wallOf(u"a"_s, 120) },
        .placements = { of(u"a1"_s, u"B30"_s, u"a"_s, 0, 30), sliver,
            of(u"a2"_s, u"B30"_s, u"a"_s, 40, 30), thinnest },
        .lineId = u"L"_s });
    const QHash<QString, BoxSpec> specs = boxSpecs(items);

    QStringList cut;
    for (const CutPart &part : cutList(doc, specs, kEnglishShop))
        if (part.part == u"Filler"_s)
            cut.append(part.label);
    EXPECT_EQ(cut, QStringList { u"#4 F3"_s });

    const SceneFiles obj = sceneObj(KitchenScene::fromDoc(doc), std::nullopt, u"k.mtl"_s, specs);
    EXPECT_EQ(obj.obj.count(u"\no filler_"_s), 1) << obj.obj.toStdString();

    int quoted = 0;
    for (const DraftItem &line : layoutQuoteDraft(kEnglishShop, doc, items).items())
        quoted += line.catalogItemId == u"F3"_s ? line.qty : 0;
    EXPECT_EQ(quoted, 1);

    QStringList named;
    for (const GuidelineFinding &finding : kitchenGuidelines(doc, {}, ShopUnits::current()))
        if (finding.code == GuidelineCode::noSize)
            named.append(finding.ids);
    EXPECT_EQ(named, QStringList { u"filler-0"_s });
}

INSTANTIATE_TEST_SUITE_P(Shops, NoSizeParts,
    testing::Values(NoSizeCase { "metricFifthOfAMillimetre", true, mm(0.2) },
        NoSizeCase { "imperialHundredthOfAnInch", false, 0.01 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace layout::testing_support
