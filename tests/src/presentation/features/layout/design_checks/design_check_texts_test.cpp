/*
 * Checks the sentences that design findings turn into, in English, Portuguese and Spanish, and the
 * rule text kept for each guideline code. One small kitchen and a one-entry SKU table feed the
 * tests, and findings point into that kitchen by id, so an id in a finding has to match one built
 * in kitchen(). A table of cases pairs a finding with its three expected sentences. Two further
 * tests cover a shop that works in centimetres and walk the codes from zero up to noSize.
 */
#include "presentation/features/layout/design_checks/design_check_texts.h"

#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"

#include "../../../../features/layout/metric_shop.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using layout::GuidelineCode;
using layout::GuidelineFinding;
using layout::LayoutDocument;

namespace designchecktextstest {

// Two walls; a sink base and a range on the first, a box whose item is not in the SKU table,
// and an island.
LayoutDocument kitchen()
{
    // The ids set here are what the findings below refer to: b1 is the sink base, r1 the range, b3
    // the box with the unlisted item, isl1 the island. Changing one changes the name a sentence
    // shows or leaves the finding pointing at nothing.
    LayoutDocument::Fields fields;
    fields.walls = { layout::LayoutWall { .id = u"w1"_s, .lengthIn = 144 },
        layout::LayoutWall { .id = u"w2"_s, .lengthIn = 120 } };
    // The range is 30 in wide, which is where the name RANGE 30 in the expected sentences gets its
    // number.
    fields.placements = {
        layout::BoxPlacement { .id = u"b1"_s,
            .wallId = u"w1"_s,
            .catalogItemId = u"i-sb36"_s,
            .kind = u"base"_s,
            .widthIn = 36,
            .heightIn = 34.5 },
        layout::BoxPlacement::makeAppliance(u"range"_s, u"r1"_s, u"w1"_s, 60, 0, 30, 36, 24),
        layout::BoxPlacement { .id = u"b3"_s,
            .wallId = u"w2"_s,
            .catalogItemId = u"i-gone"_s,
            .kind = u"base"_s,
            .widthIn = 24,
            .heightIn = 34.5 },
    };
    fields.runs = { layout::FreestandingRun::island(u"isl1"_s, 72, 12, 36, 80) };
    return LayoutDocument(std::move(fields));
}

// Only b1's item has an entry, so b1 reads as SB36. The item of b3 is absent on purpose, and its
// sentences fall back to the box's kind, "base".
const QHash<QString, QString> kSkus { { u"i-sb36"_s, u"SB36"_s } };

// One finding with its sentence per language. The texts are UTF-8 bytes because they hold accents
// and the ′ and ″ marks, so they must be read with fromUtf8; fromLatin1 would garble them.
struct CheckCase {
    const char *name;
    // Fields a case leaves out keep their defaults. The dishwasher case without .m relies on that
    // to get the "has no sink" sentence instead of the one with a distance.
    GuidelineFinding finding;
    const char *en;
    const char *pt;
    const char *es;
};

class DesignCheckSentence : public testing::TestWithParam<CheckCase> { };

TEST_P(DesignCheckSentence, NamesTheBoxesAndAreasWithTheMeasuredAndRequiredLengths)
{
    const CheckCase &c = GetParam();
    const LayoutDocument doc = kitchen();
    // Pairing the language code with its text lets one loop check the three translations, and the
    // code is printed on failure to tell which one differs.
    const std::pair<const char *, const char *> languages[]
        = { { "en", c.en }, { "pt", c.pt }, { "es", c.es } };
    for (const auto &[language, expected] : languages) {
        const AppLocalizations l10n(QString::fromLatin1(language));
        // layCheck returns an optional, and comparing it with a string fails when it is empty, so
        // a missing sentence is caught here as well as a wrong one.
        EXPECT_EQ(layCheck(l10n, c.finding, doc, kSkus), QString::fromUtf8(expected)) << language;
    }
}

// Lengths in .m and .r are inches. The triangle cases print feet and inches: 110 is 9 × 12 + 2, so
// 9′ 2″, and 320 is 26 × 12 + 8, so 26′ 8″. Some limits are fixed in the sentence: the walkway
// finding carries .r = 42 yet the text says 36″. The range case lists r1 before b1, while the
// sentence starts with b1, the box above. The closing lambda names each test after its case, so
// names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Findings, DesignCheckSentence,
    testing::Values(
        CheckCase { "sinkLandingNamesTheSku",
            { .code = GuidelineCode::sinkLanding, .ids = { u"b1"_s }, .m = 12, .r = 24 },
            "SB36 has 12″ of counter on one side; NKBA asks for 24″",
            "SB36 tem 12″ de bancada de um lado; a NKBA pede 24″",
            "SB36 tiene 12″ de encimera de un lado; la NKBA pide 24″" },
        CheckCase { "dishwasherWithoutSinkNamesAnUnknownItemByItsKind",
            { .code = GuidelineCode::dishwasherSink, .ids = { u"b3"_s }, .r = 36 },
            "base has no sink on its run or around its corner; NKBA asks for one within 36″",
            "base não tem pia na mesma parede nem virando o canto; a NKBA pede uma a até 36″",
            "base no tiene fregadero en su pared ni al doblar la esquina; la NKBA pide uno a "
            "menos de 36″" },
        CheckCase { "dishwasherWithADistance",
            { .code = GuidelineCode::dishwasherSink, .ids = { u"b3"_s }, .m = 40, .r = 36 },
            "base is 40″ from the nearest sink; NKBA asks for 36″ at most",
            "base está a 40″ da pia mais próxima; a NKBA pede no máximo 36″",
            "base está a 40″ del fregadero más cercano; la NKBA pide 36″ como máximo" },
        CheckCase { "walkwayToAnIslandAlwaysNamesThirtySixInches",
            { .code = GuidelineCode::walkway,
                .wallId = u"w1"_s,
                .otherId = u"isl1"_s,
                .m = 30,
                .r = 42 },
            "Island 30″ from Wall 1: under the 36″ walkway",
            "Ilha a 30″ da Parede 1: abaixo da passagem de 36″",
            "Isla a 30″ de la Pared 1: menos que el paso de 36″" },
        CheckCase { "workAisleBetweenTwoWalls",
            { .code = GuidelineCode::workAisle,
                .wallId = u"w1"_s,
                .otherId = u"w2"_s,
                .m = 38,
                .r = 42 },
            "The cabinets of Wall 1 and Wall 2 are 38″ apart across the aisle; NKBA asks for 42″ "
            "for one cook, 48″ for two",
            "Os armários da Parede 1 e da Parede 2 estão a 38″ um do outro no corredor; a NKBA "
            "pede 42″ para uma pessoa cozinhando, 48″ para duas",
            "Los gabinetes de la Pared 1 y la Pared 2 están a 38″ en el pasillo; la NKBA pide "
            "42″ para una persona cocinando, 48″ para dos" },
        CheckCase { "workAisleToAnIsland",
            { .code = GuidelineCode::workAisle,
                .wallId = u"w1"_s,
                .otherId = u"isl1"_s,
                .m = 40,
                .r = 42 },
            "Island is 40″ from Wall 1 across the work aisle; NKBA asks for 42″ for one cook, 48″ "
            "for two",
            "Ilha está a 40″ da Parede 1 no corredor de trabalho; a NKBA pede 42″ para uma pessoa "
            "cozinhando, 48″ para duas",
            "Isla está a 40″ de la Pared 1 en el pasillo de trabajo; la NKBA pide 42″ para una "
            "persona cocinando, 48″ para dos" },
        CheckCase { "triangleLegInFeetAgainstItsLimits",
            { .code = GuidelineCode::triangleLeg, .ids = { u"b1"_s, u"r1"_s }, .m = 110, .r = 108 },
            "Work triangle: SB36 to RANGE 30 is 9′ 2″; NKBA asks for each leg between 4′ and 9′",
            "Triângulo de trabalho: de SB36 a RANGE 30 são 9′ 2″; a NKBA pede cada lado entre 4′ e "
            "9′",
            "Triángulo de trabajo: de SB36 a RANGE 30 hay 9′ 2″; la NKBA pide cada lado entre 4′ y "
            "9′" },
        CheckCase { "triangleTotalInFeet",
            { .code = GuidelineCode::triangleTotal, .m = 320, .r = 312 },
            "Work triangle totals 26′ 8″; NKBA asks for 26′ at most",
            "O triângulo de trabalho soma 26′ 8″; a NKBA pede no máximo 26′",
            "El triángulo de trabajo suma 26′ 8″; la NKBA pide 26′ como máximo" },
        CheckCase { "cabinetOverRangeNamesTheBoxAboveFirst",
            { .code = GuidelineCode::cabinetOverRange,
                .ids = { u"r1"_s, u"b1"_s },
                .m = 20,
                .r = 30 },
            "SB36 is 20″ above RANGE 30 with no hood; NKBA asks for 30″ up to a combustible "
            "surface (24″ if protected)",
            "SB36 está 20″ acima de RANGE 30 sem coifa; a NKBA pede 30″ até superfície "
            "combustível (24″ se protegida)",
            "SB36 está 20″ sobre RANGE 30 sin campana; la NKBA pide 30″ hasta una superficie "
            "combustible (24″ si está protegida)" }),
    [](const auto &info) { return std::string(info.param.name); });

using layout::testing_support::MetricShop;

TEST(DesignCheckTexts, AMetricShopReadsEveryLengthInCentimetresTheFixedOnesToo)
{
    // Held in a named variable so that it lives to the end of the test; an unnamed temporary would
    // be destroyed at the end of this statement, before any text is built.
    const MetricShop metric;
    const AppLocalizations l10n(u"en"_s);
    // The fixed 36 in of the rule has to be converted as well: 36 × 2.54 = 91.44, shown with one
    // decimal as 91.4.
    EXPECT_EQ(layCheckRule(l10n, GuidelineCode::walkway), u"Walkway: 91.4 cm"_s);
    const GuidelineFinding walkway {
        .code = GuidelineCode::walkway, .wallId = u"w1"_s, .otherId = u"isl1"_s, .m = 30, .r = 42
    };
    // The measured 30 in becomes 76.2 cm, and the limit is again the fixed 36 in, not the 42 in
    // carried by the finding, which would read 106.7 cm.
    EXPECT_EQ(layCheck(l10n, walkway, kitchen(), kSkus),
        u"Island 76.2 cm from Wall 1: under the 91.4 cm walkway"_s);
    // 0.01 in is 0.0254 cm, which rounds to nothing at one decimal and must print as "0 cm".
    const GuidelineFinding thin { .code = GuidelineCode::noSize, .ids = { u"b1"_s }, .m = 0.01 };
    // Only the ending is compared, which leaves out how the box is named. An empty optional
    // becomes an empty string and fails the check instead of throwing.
    EXPECT_TRUE(
        layCheck(l10n, thin, kitchen(), kSkus)
            .value_or(QString())
            .endsWith(u" is 0 cm across, too thin to make: the cut list, the shop files and "
                      u"the quote leave it out"_s))
        << layCheck(l10n, thin, kitchen(), kSkus).value_or(QString()).toStdString();
}

TEST(DesignCheckTexts, EveryCodeHasASentenceAndARule)
{
    const AppLocalizations l10n(u"en"_s);
    // The loop counts on noSize being the last enumerator and on the values having no gaps. A code
    // added after noSize would not be visited until this bound moves.
    for (int code = 0; code <= int(GuidelineCode::noSize); ++code) {
        // The finding has a box id but no measure, wall or second id, so every sentence must cope
        // with those being unset.
        const GuidelineFinding finding { .code = GuidelineCode(code), .ids = { u"b1"_s } };
        EXPECT_TRUE(layCheck(l10n, finding, kitchen(), kSkus).has_value()) << code;
        // A missing rule and an empty one both fail, since value_or turns the first into the
        // second.
        EXPECT_FALSE(layCheckRule(l10n, GuidelineCode(code)).value_or(QString()).isEmpty()) << code;
    }
    EXPECT_EQ(layCheckRule(l10n, GuidelineCode::triangleLeg),
        u"Work triangle (sink, cooking surface, refrigerator): each leg 4′ to 9′, 26′ in total"_s);
    EXPECT_EQ(layCheckRule(l10n, GuidelineCode::sinkLanding),
        u"Sink landing area: 24″ on one side, 18″ on the other (a second sink: 3″ and 18″)"_s);
}

} // namespace designchecktextstest
