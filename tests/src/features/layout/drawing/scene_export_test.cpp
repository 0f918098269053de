/*
 * Exports kitchen documents to JSON and checks the result in two ways. Whole scenes are held
 * against golden files beside this source, which an environment variable rewrites. Smaller tests
 * build a room of one wall and compare single entries, such as cabinet fronts, the door finish,
 * openings and the wall colour, with values written out here. The small documents come from the
 * drawing fixtures and the catalog lines from lineOf.
 */
#include "drawing_fixtures.h"

#include "features/layout/drawing/scene_export.h"

#include "data/models/catalog/catalog.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support::sceneexporttest {

using Json = nlohmann::ordered_json;

// Uses the source path known at compile time, so golden/ is looked up in the source tree.
QString goldenPath(const QString &name)
{
    return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(u"golden/"_s + name + u".json"_s);
}

// Set TORVANEL_WRITE_GOLDEN=1 to write the files anew after a deliberate change; look at them.
void expectGolden(const QString &name, const Json &actual)
{
    QFile file(goldenPath(name));
    if (qEnvironmentVariableIntValue("TORVANEL_WRITE_GOLDEN") == 1) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(actual.dump(1) + "\n"));
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << goldenPath(name).toStdString();
    // A missing file has stopped the test by now. Text that is not valid JSON makes parse throw,
    // which GoogleTest reports as a failure.
    const Json expected = Json::parse(file.readAll().toStdString());
    // ordered_json keeps its keys in insertion order and compares them in that order, so moving a
    // key in the exporter fails here even when the values agree.
    EXPECT_EQ(actual, expected) << name.toStdString() << ":\n" << actual.dump(1);
}

// The id is fixed, so lines differ only in name, door style and swatch. An argument of
// std::nullopt leaves its field unset.
CatalogLine lineOf(const QString &name, std::optional<QString> doorStyle,
    std::optional<QString> swatch = std::nullopt)
{
    CatalogLine line;
    line.id = u"line-1"_s;
    line.name = name;
    line.doorStyle = std::move(doorStyle);
    line.swatchHex = std::move(swatch);
    return line;
}

TEST(SceneExport, FixtureKitchensMatchTheirGoldenDocuments)
{
    // The same two specs go to all three kitchens; the wall colour and the catalog line vary, so
    // the goldens cover no line, a line with style and swatch, and a line with neither.
    const QHash<QString, BoxSpec> specs { { u"item-b1"_s, BoxSpec { .sku = u"B36"_s } },
        { u"item-blind"_s, BoxSpec { .sku = u"BBC42"_s } } };
    expectGolden(u"straight"_s,
        exportScene(straightKitchen().withWallColor(u"#d6cfc2"_s), std::nullopt, specs));
    expectGolden(u"blind-corner"_s,
        exportScene(blindCornerKitchen(), lineOf(u"Harbor"_s, u"Shaker"_s, u"#a0b0c0"_s), specs));
    expectGolden(u"island-and-appliances"_s,
        exportScene(islandKitchen(), lineOf(u"Frameless Euro"_s, std::nullopt), specs));
}

TEST(SceneExport, ABaseCabinetGetsTwoDoorsUnderTwoDrawers)
{
    // The specs are empty, so the exporter has to settle the doors and drawers without them.
    const Json scene
        = exportScene(documentOf({ wallOf(u"w1"_s, 120) }, { baseBox(u"b"_s, u"w1"_s, 0, 30) }),
            std::nullopt, {});
    // Starts as JSON null, so the check after the loop notices when no box is marked as a cabinet.
    Json cabinet;
    for (const Json &box : scene["boxes"]) {
        if (box["part"] == "cabinet")
            cabinet = box;
    }
    ASSERT_FALSE(cabinet.is_null());
    EXPECT_EQ(cabinet["max"], Json::parse("[30.0, 34.5, 23.25]"));
    EXPECT_EQ(cabinet["face"], Json::parse(R"({"o":[0.0,23.25],"r":[1.0,0.0],"w":30.0})"));
    EXPECT_EQ(cabinet["doors"], 2);
    EXPECT_EQ(cabinet["drawers"], 2);
    // The 30 in face splits into two columns of 15, and each front stays 0.0625 inside its cell:
    // 0.0625 to 14.9375, then 15.0625 to 29.9375. Upwards the cells run from 4 to 28 for doors and
    // from 28 to 34.5 for drawers. Door pulls sit 1.25 from the edge where the doors meet. A
    // drawer pull is centred, (0.0625 + 14.9375) / 2 = 7.5, and a third of the front's width long:
    // 14.875 / 3 = 4.9583.
    const Json expected = Json::parse(R"([
        {"type":"door","u0":0.0625,"u1":14.9375,"y0":4.0625,"y1":27.9375,"hinge":"L",
         "pull":{"u":13.6875,"y":24.4375,"dir":"v","len":4.0}},
        {"type":"door","u0":15.0625,"u1":29.9375,"y0":4.0625,"y1":27.9375,"hinge":"R",
         "pull":{"u":16.3125,"y":24.4375,"dir":"v","len":4.0}},
        {"type":"drawer","u0":0.0625,"u1":14.9375,"y0":28.0625,"y1":34.4375,
         "pull":{"u":7.5,"y":31.25,"dir":"h","len":4.9583}},
        {"type":"drawer","u0":15.0625,"u1":29.9375,"y0":28.0625,"y1":34.4375,
         "pull":{"u":22.5,"y":31.25,"dir":"h","len":4.9583}}])");
    EXPECT_EQ(cabinet["fronts"], expected);
}

TEST(SceneExport, DoorFinishTakesTheFirstValidColourAndTheLinesStyle)
{
    struct FinishCase {
        const char *name;
        std::optional<QString> doorColor;
        std::optional<CatalogLine> line;
        const char *finish;
    };
    // Colours come out in capitals. The line and door_style keys appear only when given, and
    // door_style keeps its spelling while style holds the kind drawn: FRAMELESS gives slab, and no
    // door style gives shaker.
    const QList<FinishCase> cases {
        { "nothing given", std::nullopt, std::nullopt,
            R"({"color":"#F1ECE2","style":"shaker","thickness":0.75,"stile":2.25})" },
        { "own colour wins", u"#3a5a40"_s, lineOf(u"Harbor"_s, std::nullopt, u"#101010"_s),
            R"({"color":"#3A5A40","style":"shaker","line":"Harbor","thickness":0.75,"stile":2.25})" },
        { "a swatch without the hash gives the default", std::nullopt,
            lineOf(u"Harbor"_s, std::nullopt, u"abcdef"_s),
            R"({"color":"#F1ECE2","style":"shaker","line":"Harbor","thickness":0.75,"stile":2.25})" },
        { "the swatch when there is no own colour", std::nullopt,
            lineOf(u"Harbor"_s, u"FRAMELESS"_s, u"#abcdef"_s),
            R"({"color":"#ABCDEF","style":"slab","line":"Harbor","door_style":"FRAMELESS",)"
            R"("thickness":0.75,"stile":2.25})" },
    };
    for (const FinishCase &entry : cases) {
        SCOPED_TRACE(entry.name);
        const LayoutDocument doc
            = documentOf({ wallOf(u"w1"_s, 120) }, {}).withLook(entry.doorColor, std::nullopt);
        // The room has no boxes, so the door entry must be there without a cabinet to carry it.
        EXPECT_EQ(exportScene(doc, entry.line, {})["door"], Json::parse(entry.finish));
    }
}

TEST(SceneExport, WallsRoundedOpeningsAndTheRoomColour)
{
    // The door's 5 is ignored and its y0 is 0. The window's 40 and 70 add up to 110, above the
    // wall's 96, so its y1 is cut to 96. The length 100.123456 is rounded to four decimals.
    const LayoutDocument doc
        = documentOf({ wallOf(u"w1"_s, 100.123456,
                         { openingOf(u"door"_s, u"d"_s, 10, 32, 80, 5),
                             openingOf(u"window"_s, u"w"_s, 50, 30, 70, 40) }) },
            {});
    const Json scene = exportScene(doc, std::nullopt, {});
    EXPECT_FALSE(scene.contains("room"));
    const Json &wall = scene["walls"][0];
    EXPECT_EQ(wall["b"], Json::parse("[100.1235, 0.0]"));
    EXPECT_EQ(wall["openings"][0]["y0"], 0.0) << "a door starts at the floor";
    EXPECT_EQ(wall["openings"][1]["y1"], 96.0) << "a window stops at the top of the wall";
    // Minus zero equals zero in a comparison, yet JSON would print it as -0.0, so the sign bit
    // itself is tested.
    EXPECT_FALSE(std::signbit(scene["walls"][0]["normal"][0].get<double>()));
    const Json coloured = exportScene(doc.withWallColor(u"#d6cfc2"_s), std::nullopt, {});
    EXPECT_EQ(coloured["room"]["wall_color"], "#D6CFC2");
}

} // namespace layout::testing_support::sceneexporttest
