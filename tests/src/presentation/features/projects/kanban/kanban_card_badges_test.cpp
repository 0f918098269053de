/*
 * Checks the small functions that turn a project's numbers and people into the chips, badges and
 * avatars on a kanban card. They are called directly and return plain values, such as text,
 * colours, an icon name or a size, so nothing is painted here. Tables cover the values on both
 * sides of each threshold.
 */
#include "presentation/common/projects/kanban_card/kanban_card_badges.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kanbancardbadgestest {

struct DaysCase {
    qint64 days;
    quint32 color;
};

class KanbanDaysInStageChipTest : public testing::TestWithParam<DaysCase> { };

TEST_P(KanbanDaysInStageChipTest, ColourFollowsTheDays)
{
    const AppLocalizations l10n(u"en"_s);
    const KanbanChip chip = kanbanDaysInStageChip(GetParam().days, false, std::nullopt, l10n);
    EXPECT_EQ(chip.textColor.rgba(), GetParam().color);
}

// The rows sit on the edges of the bands: green up to 3 days, amber from 4 to 7, dark amber from 8
// to 14, and red from 15. Moving a threshold by one day breaks a row.
INSTANTIATE_TEST_SUITE_P(Days, KanbanDaysInStageChipTest,
    testing::Values(DaysCase { 3, kKanbanGreen }, DaysCase { 4, kKanbanAmber },
        DaysCase { 7, kKanbanAmber }, DaysCase { 8, kKanbanDarkAmber },
        DaysCase { 14, kKanbanDarkAmber }, DaysCase { 15, kKanbanRed }));

TEST(KanbanDaysInStageChipTest, ReadsOneDayAndManyDays)
{
    const AppLocalizations l10n(u"en"_s);
    EXPECT_EQ(kanbanDaysInStageChip(1, false, std::nullopt, l10n).text, u"1 day"_s);
    EXPECT_EQ(kanbanDaysInStageChip(9, true, std::nullopt, l10n).text, u"9 days"_s);
}

struct ChecklistCase {
    qint64 percent;
    const char *icon;
    quint32 color;
};

class KanbanChecklistBadgeTest : public testing::TestWithParam<ChecklistCase> { };

TEST_P(KanbanChecklistBadgeTest, CompleteFromOneHundred)
{
    const KanbanChip chip = kanbanChecklistBadge(GetParam().percent, false, std::nullopt);
    EXPECT_EQ(chip.icon, QString::fromLatin1(GetParam().icon));
    EXPECT_EQ(chip.textColor.rgba(), GetParam().color);
    // The text shows the percentage as given, so 120 reads "120%" and is not capped, although icon
    // and colour are those of a complete list.
    EXPECT_EQ(chip.text, QString::number(GetParam().percent) + u'%');
}

INSTANTIATE_TEST_SUITE_P(Percent, KanbanChecklistBadgeTest,
    testing::Values(ChecklistCase { 99, "pie_chart", kKanbanAmber },
        ChecklistCase { 100, "check_circle", kKanbanGreen },
        ChecklistCase { 120, "check_circle", kKanbanGreen }));

struct StyleCase {
    const char *name;
    KanbanFieldStyle style;
    quint32 iconColor;
    std::optional<quint32> background;
    qreal iconSize;
};

class KanbanFieldStyleOnChips : public testing::TestWithParam<StyleCase> { };

TEST_P(KanbanFieldStyleOnChips, ValidColoursApplyAndOthersAreIgnored)
{
    const StyleCase &c = GetParam();
    // Red is the chip's own icon colour, which the style replaces only if its colorHex is valid.
    const KanbanChip chip = kanbanIconCount(u"receipt"_s, 3, QColor::fromRgba(kKanbanRed), c.style);
    EXPECT_EQ(chip.iconColor.rgba(), c.iconColor);
    EXPECT_EQ(chip.background.has_value(), c.background.has_value());
    // A mismatch in presence has already been reported above; this guard only keeps an empty
    // optional from being dereferenced.
    if (chip.background && c.background) {
        EXPECT_EQ(chip.background->rgba(), *c.background);
    }
    EXPECT_DOUBLE_EQ(chip.iconSize, c.iconSize);
}

// A colour needs "#" and six digits and becomes opaque, so "#112233" gives 0xFF112233. "112233"
// and the short "#FFF" are ignored and leave the defaults. The base icon size of 12 grows to 15
// for "large" and 24 for "huge", and an unknown scale such as "tiny" keeps 12.
INSTANTIATE_TEST_SUITE_P(Styles, KanbanFieldStyleOnChips,
    testing::Values(StyleCase { "plain", {}, kKanbanRed, std::nullopt, 12 },
        StyleCase { "validColours",
            { .sizeScale = u"large"_s, .colorHex = u"#112233"_s, .bgHex = u"#FFEEDD"_s },
            0xFF112233, 0xFFFFEEDD, 15 },
        StyleCase { "invalidColoursIgnored",
            { .sizeScale = u"tiny"_s, .colorHex = u"112233"_s, .bgHex = u"#FFF"_s }, kKanbanRed,
            std::nullopt, 12 },
        StyleCase { "huge", { .sizeScale = u"huge"_s }, kKanbanRed, std::nullopt, 24 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(KanbanInitials, FromTheFirstAndLastWords)
{
    EXPECT_EQ(kanbanInitials(u"   "_s), u"?"_s);
    EXPECT_EQ(kanbanInitials(u""_s), u"?"_s);
    EXPECT_EQ(kanbanInitials(u"ana"_s), u"A"_s);
    // Extra spaces make no empty words, and the middle word is skipped: "maria" and "silva" give
    // MS.
    EXPECT_EQ(kanbanInitials(u" maria  da silva "_s), u"MS"_s);
}

User user(const QString &id)
{
    User u;
    u.id = id;
    u.name = id;
    return u;
}

TEST(KanbanAvatarStack, CountsEachUserOnceAndBubblesTheRest)
{
    const QList<User> five = kanbanAvatarUsers(
        user(u"a"_s), { user(u"a"_s), user(u"b"_s), user(u"c"_s), user(u"d"_s), user(u"e"_s) });
    // User a is both the first argument and in the list but counts once, which makes five and not
    // six, with a in front.
    EXPECT_EQ(five.size(), 5);
    EXPECT_EQ(five.first().id, u"a"_s);
    // Three avatars 11 apart, then the "+2" bubble and 2 more.
    EXPECT_EQ(kanbanAvatarStackSize(int(five.size()), false), QSizeF(11 * 2 + 16 + 16 + 2, 16));
    // Two small avatars need no bubble: a step of 10 plus one full width of 14 gives 24 by 14.
    EXPECT_EQ(kanbanAvatarStackSize(2, true), QSizeF(10 + 14, 14));
    EXPECT_TRUE(kanbanAvatarUsers(std::nullopt, {}).isEmpty());
    // No users must give an empty size; a step for each user after the first plus one avatar would
    // give 11 * -1 + 16 = 5.
    EXPECT_EQ(kanbanAvatarStackSize(0, false), QSizeF(0, 0));
}

} // namespace kanbancardbadgestest
