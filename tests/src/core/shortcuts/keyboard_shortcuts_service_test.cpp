#include "core/shortcuts/keyboard_shortcuts_service.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct DisplayCase {
    const char *name;
    QString identifier;
    QString display;
};

class ShortcutDisplay : public testing::TestWithParam<DisplayCase> { };

TEST_P(ShortcutDisplay, SpellsTheKeysOut)
{
    EXPECT_EQ(
        KeyboardShortcutsService().getShortcutDisplay(GetParam().identifier), GetParam().display);
}

INSTANTIATE_TEST_SUITE_P(Identifiers, ShortcutDisplay,
    testing::Values(DisplayCase { "ctrlKey", u"globalSearch"_s, u"Ctrl+K"_s },
        DisplayCase { "ctrlShiftKey", u"filters"_s, u"Ctrl+Shift+F"_s },
        DisplayCase { "ctrlEnter", u"submitAndClose"_s, u"Ctrl+Enter"_s },
        DisplayCase { "ctrlQuote", u"toggleSnap"_s, u"Ctrl+'"_s },
        DisplayCase { "plainWord", u"cancel"_s, u"Esc"_s },
        DisplayCase { "plainSymbol", u"zoomOut"_s, u"-"_s },
        DisplayCase { "unknown", u"refreshAll"_s, QString() },
        DisplayCase { "empty", QString(), QString() }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PlatformModifiersTests, PrimaryModifierIsCtrlWithShiftOnlyWhenAsked)
{
    EXPECT_EQ(PlatformModifiers::formatShortcut(u"K"_s), u"Ctrl+K"_s);
    EXPECT_EQ(PlatformModifiers::formatShortcut(u"Z"_s, true), u"Ctrl+Shift+Z"_s);
    EXPECT_EQ(PlatformModifiers::withShiftAndPrimaryModifier(Qt::Key_F).sequence(),
        QKeySequence(u"Ctrl+Shift+F"_s));
}

TEST(ShortcutCategoriesTests, ListsEveryShortcutOnceInItsCategoryWithItsKeys)
{
    const auto categories
        = KeyboardShortcutsService().allShortcutsByCategory(AppLocalizations(u"en"_s));

    QStringList titles;
    QList<qsizetype> sizes;
    QStringList displays;
    for (const ShortcutCategory &category : categories) {
        titles << category.title;
        sizes << category.shortcuts.size();
        for (const ShortcutInfo &info : category.shortcuts) {
            EXPECT_FALSE(info.display.isEmpty()) << info.label.toStdString();
            displays << info.display;
        }
    }
    EXPECT_EQ(titles,
        QStringList({ u"Global Navigation"_s, u"Lists"_s, u"Forms"_s, u"Drawing Tool"_s,
            u"Editing (Drawing)"_s, u"View (Drawing)"_s }));
    EXPECT_EQ(sizes, QList<qsizetype>({ 6, 4, 3, 8, 5, 6 }));
    EXPECT_EQ(
        categories[1].shortcuts[2], (ShortcutInfo { u"Advanced Filters"_s, u"Ctrl+Shift+F"_s }));
    EXPECT_FALSE(displays.contains(u"F5"_s)); // bound for lists, but not listed
}

TEST(ShortcutCategoriesTests, FollowTheCatalogueLanguage)
{
    const auto categories
        = KeyboardShortcutsService().allShortcutsByCategory(AppLocalizations(u"es"_s));
    EXPECT_EQ(categories[0].title, u"Navegación Global"_s);
    EXPECT_EQ(categories[3].shortcuts[6], (ShortcutInfo { u"Cooktop"_s, u"C"_s }));
}

} // namespace
