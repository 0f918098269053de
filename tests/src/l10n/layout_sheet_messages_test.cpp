#include "l10n/app_localizations.h"
#include "l10n/texts/layout_sheets_reports.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The wordings of the layout sheets that a count, a missing suggestion or an unknown code picks.
struct SheetMessageCase {
    const char *name;
    std::function<QString(const AppLocalizations &)> message;
    const char *english;
    const char *portuguese;
    const char *spanish;
};

class LayoutSheetMessages : public testing::TestWithParam<SheetMessageCase> { };

TEST_P(LayoutSheetMessages, ChooseTheWordingOfEachLanguage)
{
    const SheetMessageCase &c = GetParam();
    EXPECT_EQ(c.message(AppLocalizations(u"en"_s, u"US"_s)), QString::fromUtf8(c.english));
    EXPECT_EQ(c.message(AppLocalizations(u"pt"_s, u"BR"_s)), QString::fromUtf8(c.portuguese));
    EXPECT_EQ(c.message(AppLocalizations(u"es"_s, u"ES"_s)), QString::fromUtf8(c.spanish));
}

using L = AppLocalizations;

INSTANTIATE_TEST_SUITE_P(Sheets, LayoutSheetMessages,
    testing::Values(SheetMessageCase { "unmatchedOfOneIsSingular",
                        [](const L &l) { return texts::cmpUnmatched(l, 1); },
                        "1 SKU without a match", "1 SKU sem par", "1 SKU sin equivalente" },
        SheetMessageCase { "unmatchedOfZeroIsPlural",
            [](const L &l) { return texts::cmpUnmatched(l, 0); }, "0 SKUs without a match",
            "0 SKUs sem par", "0 SKUs sin equivalente" },
        SheetMessageCase { "awayOfZeroIsPlural",
            [](const L &l) { return texts::cmpAway(l, 0, u"Oak"_s); },
            "0 items of this drawing are not in Oak: the quote would leave them out.",
            "0 itens deste desenho não são da linha Oak: o orçamento os deixaria de fora.",
            "0 artículos de este diseño no son de la línea Oak: el presupuesto los dejaría "
            "fuera." },
        SheetMessageCase { "missingWithoutSuggestionIsUntranslated",
            [](const L &l) { return texts::cmpMissing(l, u"3"_s, u"B30R"_s, QString()); },
            "3 × B30R", "3 × B30R", "3 × B30R" },
        SheetMessageCase { "missingWithSuggestion",
            [](const L &l) { return texts::cmpMissing(l, u"2"_s, u"B30"_s, u"B30L"_s); },
            "2 × B30 · try B30L", "2 × B30 · tente B30L", "2 × B30 · pruebe B30L" },
        SheetMessageCase { "notPlacedHasNoSingular",
            [](const L &l) { return texts::pkNotPlaced(l, 1); },
            "1 cabinets did not fit where they were and were left out",
            "1 armários não couberam onde estavam e ficaram de fora",
            "1 gabinetes no cupieron donde estaban y quedaron fuera" },
        SheetMessageCase { "unknownWarningIsTheCode",
            [](const L &l) { return texts::pkWarning(l, u"wall_tilted"_s); }, "wall_tilted",
            "wall_tilted", "wall_tilted" },
        SheetMessageCase { "unknownReasonIsTheLastRow",
            [](const L &l) { return texts::pkReason(l, u"burnt"_s); }, "SKU not in this line",
            "SKU fora desta linha", "SKU fuera de esta línea" },
        SheetMessageCase { "unknownIgnoredKindIsTheLastRow",
            [](const L &l) { return texts::pkIgnoredKind(l, u"sofa"_s, 2); }, "2 other items",
            "2 outros itens", "2 otros elementos" },
        SheetMessageCase { "summarySingularOnlyForOne",
            [](const L &l) { return texts::pkSummary(l, 1, 0, 12, 1); },
            "1 wall · 0 islands · 12 cabinets · 1 appliance",
            "1 parede · 0 ilhas · 12 armários · 1 eletrodoméstico",
            "1 pared · 0 islas · 12 gabinetes · 1 electrodoméstico" },
        SheetMessageCase { "rateFieldOfAnUnknownKindIsTall",
            [](const L &l) { return texts::starterRateField(l, u"pantry"_s, u"$/lf"_s); },
            "Tall cabinets ($/lf)", "Armários altos ($/lf)", "Gabinetes altos ($/lf)" },
        SheetMessageCase { "lowRateKeepsTheInchMark",
            [](const L &l) {
                return texts::starterRatesLow(
                    l, u"Wall cabinets"_s, u"$5/lf"_s, u"$15"_s, u"$100/lf"_s);
            },
            "Wall cabinets: $5/lf makes a 36\" box $15; the typical list is $100/lf.",
            "Wall cabinets: $5/lf deixa uma caixa de 36\" em $15; a lista típica é $100/lf.",
            "Wall cabinets: $5/lf deja una caja de 36\" en $15; la lista típica es $100/lf." }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LayoutSheetMessages, PresetColourNamesFollowTheSevenColours)
{
    const QStringList names = texts::kitPresetColors(AppLocalizations(u"pt"_s, u"BR"_s));
    ASSERT_EQ(names.size(), 7);
    EXPECT_EQ(names.at(3), u"Azul-marinho"_s);
    EXPECT_EQ(names.at(6), u"Madeira natural"_s);
}

} // namespace
