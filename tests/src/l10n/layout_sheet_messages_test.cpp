/*
 * Pins the size of the Brazilian Portuguese preset colour list and two of its positions.
 */
#include "l10n/app_localizations.h"
#include "l10n/texts/layout_sheets_reports.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(LayoutSheetMessages, PresetColourNamesFollowTheSevenColours)
{
    const QStringList names = texts::kitPresetColors(AppLocalizations(u"pt"_s, u"BR"_s));
    // A fatal check, since at(6) below needs seven entries.
    ASSERT_EQ(names.size(), 7);
    EXPECT_EQ(names.at(3), u"Azul-marinho"_s);
    EXPECT_EQ(names.at(6), u"Madeira natural"_s);
}

} // namespace
