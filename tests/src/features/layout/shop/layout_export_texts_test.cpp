/*
 * Checks which language the export texts come out in and where their parameters land, by comparing
 * finished strings.
 */
#include "l10n/app_localizations.h"
#include "l10n/texts/layout_export.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(LayoutExportTexts, LanguageByItsCodeAlone)
{
    // The country makes no difference: pt gives the same text for BR and PT. French, which has no
    // texts of its own here, falls back to English.
    for (const auto &[language, country, text] :
        std::vector<std::tuple<QString, QString, QString>> {
            { u"pt"_s, u"BR"_s, u"Plano de corte (.pdf)"_s },
            { u"pt"_s, u"PT"_s, u"Plano de corte (.pdf)"_s },
            { u"es"_s, u"MX"_s, u"Plan de corte (.pdf)"_s },
            { u"fr"_s, u"FR"_s, u"Cutting plan (.pdf)"_s },
            { u"en"_s, u"US"_s, u"Cutting plan (.pdf)"_s } })
        EXPECT_EQ(texts::layExportCuttingPlan(AppLocalizations(language, country)), text)
            << language.toStdString();
}

TEST(LayoutExportTexts, ParametersInTheirPlaces)
{
    const AppLocalizations english(u"en"_s);
    const AppLocalizations spanish(u"es"_s);
    const AppLocalizations portuguese(u"pt"_s);
    EXPECT_EQ(texts::planSheet(english, 2, 5), u"Sheet 2 of 5"_s);
    EXPECT_EQ(texts::planSheet(spanish, 2, 5), u"Tablero 2 de 5"_s);
    EXPECT_EQ(texts::planUsed(english, 87), u"87% used"_s);
    EXPECT_EQ(texts::cutSlideNote(english, u"22 in"_s, u"1/2″"_s),
        u"22 in side-mount slides, 1/2″ each side"_s);
    // The size stands first in English but in the middle here, so each language has to place its
    // own parameters.
    EXPECT_EQ(texts::cutSlideNote(portuguese, u"22 in"_s, u"1/2″"_s),
        u"corrediça lateral de 22 in, 1/2″ de cada lado"_s);
    // Compares just the first 42 characters, the length of the expected text with its last blank,
    // so the rest of the note may change freely.
    EXPECT_EQ(texts::planNotes(english, u"1/8 in"_s).left(42),
        u"Guillotine cuts, edge to edge, 1/8 in saw "_s);
}

} // namespace
