/*
 * Checks the small decisions behind a kitchen card: which wall its elevation shows, how many
 * cabinets it counts, whether a price is offered, which editor address it opens, what door colour
 * it takes and how a template shape is labelled. The kitchencard functions work on plain values,
 * so the helpers below only build small drawings and the tests compare the answers. The label test
 * also depends on shared state, the shop's units, which it sets for each case and puts back at its
 * end.
 */
#include "presentation/common/layout/kitchen_card_figures.h"

#include "../../../features/layout/domain/layout_fixtures.h"
#include "data/models/identity/user_settings.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using layout::BoxPlacement;
using layout::LayoutDocument;
using layout::testing_support::baseBox;
using layout::testing_support::wallOf;

namespace {

LayoutDocument drawing(QList<layout::LayoutWall> walls, QList<BoxPlacement> boxes)
{
    return LayoutDocument(
        LayoutDocument::Fields { .walls = std::move(walls), .placements = std::move(boxes) });
}

// The position is part of the id, so fillers at different spots of one drawing stay distinct: x 24
// gives "filler-24".
BoxPlacement filler(const QString &wallId, double x)
{
    BoxPlacement box = baseBox(u"filler-"_s + QString::number(x), wallId, x, 3);
    return box;
}

// The id is the same whatever the position, so a drawing should hold one of these at most; only
// the second argument varies, as in "a27" for x 27.
BoxPlacement range(const QString &wallId, double x)
{
    return BoxPlacement::makeAppliance(
        u"range"_s, u"a"_s + QString::number(x), wallId, x, 0, 30, 36, 25);
}

} // namespace

TEST(
    KitchenCardFigures, TheElevationShowsTheBusiestWallCountingFillersAndAppliancesButNotAsCabinets)
{
    const auto w1 = wallOf(u"w1"_s, 120);
    const auto w2 = wallOf(u"w2"_s, 120);
    struct Case {
        const char *what;
        LayoutDocument doc;
        QString wall;
        int cabinets;
    };
    // In the last case w2 holds three boxes (b2, the filler and the range) against one on w1, so
    // it wins. The count is still 2, because b1 and b2 are the only cabinets, and it covers the
    // whole drawing rather than the chosen wall.
    const Case cases[] {
        { "walls without boxes: the first", drawing({ w1, w2 }, {}), u"w1"_s, 0 },
        { "a tie: the earlier wall",
            drawing({ w1, w2 }, { baseBox(u"b1"_s, u"w1"_s, 0), baseBox(u"b2"_s, u"w2"_s, 0) }),
            u"w1"_s, 2 },
        { "a filler and a range tip the second wall",
            drawing({ w1, w2 },
                { baseBox(u"b1"_s, u"w1"_s, 0), baseBox(u"b2"_s, u"w2"_s, 0), filler(u"w2"_s, 24),
                    range(u"w2"_s, 27) }),
            u"w2"_s, 2 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Stops here on an empty result, since the next line dereferences it.
        ASSERT_TRUE(kitchencard::elevationWall(c.doc));
        EXPECT_EQ(kitchencard::elevationWall(c.doc)->id, c.wall);
        EXPECT_EQ(kitchencard::cabinetCount(c.doc), c.cabinets);
    }
    EXPECT_FALSE(kitchencard::elevationWall(drawing({}, {})));
}

TEST(KitchenCardFigures, ThePriceIsOfferedOnlyWithoutQuotesAndWithACabinet)
{
    const auto w1 = wallOf(u"w1"_s, 120);
    const LayoutDocument cabinet = drawing({ w1 }, { baseBox(u"b1"_s, u"w1"_s, 0) });
    // The wall is not empty, yet nothing on it counts as a cabinet, so there is nothing to offer a
    // price for.
    const LayoutDocument appliancesOnly
        = drawing({ w1 }, { filler(u"w1"_s, 0), range(u"w1"_s, 10) });
    EXPECT_TRUE(kitchencard::priceOffered(cabinet, false));
    EXPECT_FALSE(kitchencard::priceOffered(cabinet, true));
    EXPECT_FALSE(kitchencard::priceOffered(appliancesOnly, false));
}

TEST(KitchenCardFigures, TheEditorOpensForTheProjectAskedToPriceOrToStartFromAShape)
{
    using layout::KitchenTemplate;
    EXPECT_EQ(kitchencard::editorLocation(u"42"_s), u"/layout?projectId=42"_s);
    EXPECT_EQ(kitchencard::editorLocation(u"42"_s, true), u"/layout?projectId=42&price=1"_s);
    // The shape travels by its enumerator's name, not its translated label, and a false price flag
    // leaves the parameter out instead of sending price=0.
    EXPECT_EQ(kitchencard::editorLocation(u"42"_s, false, KitchenTemplate::lIsland),
        u"/layout?projectId=42&shape=lIsland"_s);
    // A project id is a value of the query, never more of it.
    EXPECT_EQ(kitchencard::editorLocation(u"4&price=1"_s), u"/layout?projectId=4%26price%3D1"_s);
}

TEST(KitchenCardFigures, TheDoorColourIsTheDrawingsOwnElseItsLinesSwatch)
{
    CatalogLine line;
    line.id = u"l1"_s;
    line.swatchHex = u"#22384F"_s;
    LayoutDocument doc = drawing({ wallOf(u"w1"_s, 120) }, {}).withLook(std::nullopt, u"l1"_s);
    EXPECT_EQ(kitchencard::doorColor(doc, line), QColor(u"#22384F"_s));
    // withLook gives back a changed document and leaves doc without a colour of its own, which the
    // swatch check further down relies on.
    EXPECT_EQ(
        kitchencard::doorColor(doc.withLook(u"#7D8C74"_s, u"l1"_s), line), QColor(u"#7D8C74"_s));
    // QColor itself knows this colour name, so the empty result shows that a swatch is not simply
    // handed to it: one not written as hex counts as no colour.
    line.swatchHex = u"navy"_s;
    EXPECT_EQ(kitchencard::doorColor(doc, line), std::nullopt);
    EXPECT_EQ(kitchencard::currentLine(doc, { line })->id, u"l1"_s);
    // An id missing from the list gives no line at all, not the first one as a substitute.
    EXPECT_FALSE(kitchencard::currentLine(doc.withLook(std::nullopt, u"gone"_s), { line }));
}

TEST(KitchenCardFigures, AShapesLabelReadsInTheUsersLanguageAndUnits)
{
    struct Case {
        const char *language;
        bool metric;
        layout::KitchenTemplate shape;
        const char *label;
    };
    const Case cases[] = {
        { "en", false, layout::KitchenTemplate::vanity, "Vanity 5′" },
        { "es", false, layout::KitchenTemplate::vanity, "Tocador 5′" },
        { "pt", true, layout::KitchenTemplate::vanity, "Banheiro 1,5 m" },
        { "pt", true, layout::KitchenTemplate::galley, "Corredor 3 m" },
    };
    for (const Case &c : cases) {
        UserSettings settings;
        settings.measurementUnit = c.metric ? u"metric"_s : u"imperial"_s;
        settings.currency = c.metric ? u"BRL"_s : u"USD"_s;
        // shapeLabel is handed only the language and the shape; the units come from this shared
        // setting, so it has to be synced before the call.
        layout::ShopUnits::sync(settings);
        EXPECT_EQ(
            kitchencard::shapeLabel(AppLocalizations(QString::fromLatin1(c.language)), c.shape),
            QString::fromUtf8(c.label))
            << c.language;
    }
    // The last case leaves metric and BRL behind; default settings keep them from reaching later
    // tests in the same process.
    layout::ShopUnits::sync(UserSettings {});
}
