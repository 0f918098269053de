#include "data/labels/calendar_labels.h"
#include "l10n/app_localizations.h"
#include "presentation/common/calendar/copy_days_dialog.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_rules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace calendarsettingsrulestest {

using calendarsettings::durationLabel;
using calendarsettings::formatDuration;
using calendarsettings::installCapacityFrom;
using calendarsettings::weekOf;
using calendarsettings::withRollOver;
using calendarsettings::withWeek;

TEST(CalendarSettingsTexts, DurationsAndTheirNames)
{
    EXPECT_EQ(formatDuration(120), u"2h"_s);
    EXPECT_EQ(formatDuration(90), u"1h 30min"_s);
    EXPECT_EQ(formatDuration(45), u"0h 45min"_s);
    const AppLocalizations english { QLocale(QLocale::English) };
    EXPECT_EQ(durationLabel(english, u"template"_s),
        activityTypeLabel(english, ScheduledActivityType::Template));
    EXPECT_EQ(durationLabel(english, u"installation"_s), u"Installation"_s);
    EXPECT_EQ(durationLabel(english, u"install"_s),
        activityTypeLabel(english, ScheduledActivityType::Install));
    EXPECT_NE(durationLabel(AppLocalizations(u"es"_s), u"install"_s), u"Install"_s);
    EXPECT_EQ(durationLabel(english, u"crane_lift"_s), u"Crane_lift"_s);
}

// A field measure and a measurement are two types: no language names them alike, and the
// calendar settings name each as the type field does.
TEST(CalendarSettingsTexts, EachTypeHasANameOfItsOwnInEveryLanguage)
{
    for (const char *language : { "en", "pt_BR", "es" }) {
        SCOPED_TRACE(language);
        const AppLocalizations l10n { QLocale(QString::fromLatin1(language)) };
        QStringList names;
        for (const auto &entry : kScheduledActivityTypeNames) {
            if (entry.value == ScheduledActivityType::Custom)
                continue;
            const QString name = durationLabel(l10n, QString::fromLatin1(entry.wire));
            EXPECT_EQ(name, activityTypeLabel(l10n, entry.value)) << entry.wire;
            EXPECT_FALSE(names.contains(name)) << name.toStdString();
            names.append(name);
        }
    }
    EXPECT_EQ(
        durationLabel(AppLocalizations(QLocale(u"pt_BR"_s)), u"template"_s), u"Medição em campo"_s);
    EXPECT_EQ(durationLabel(AppLocalizations(QLocale(u"es"_s)), u"layout"_s), u"Diseño"_s);
}

struct CapacityCase {
    QString typed;
    std::optional<qint64> stored;
};

class InstallCapacity : public testing::TestWithParam<CapacityCase> { };

TEST_P(InstallCapacity, NothingOrZeroMeansNoTarget)
{
    EXPECT_EQ(installCapacityFrom(GetParam().typed), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(CalendarSettings, InstallCapacity,
    testing::Values(CapacityCase { u""_s, std::nullopt }, CapacityCase { u"0"_s, std::nullopt },
        CapacityCase { u"1"_s, 1 }, CapacityCase { u"36"_s, 36 }));

TEST(CalendarSettingsRollOver, ChosenKeysKeepTheOrderTheyWereChosenIn)
{
    QStringList keys = withRollOver({}, u"install"_s, true);
    keys = withRollOver(keys, u"template"_s, true);
    EXPECT_EQ(keys, (QStringList { u"install"_s, u"template"_s }));
    EXPECT_EQ(withRollOver({ u"install"_s, u"crane"_s, u"install"_s }, u"install"_s, false),
        QStringList { u"crane"_s });
}

WorkHours day(
    bool enabled, std::optional<QString> breakStart = {}, std::optional<QString> breakEnd = {})
{
    return { .start = u"07:30"_s,
        .end = u"16:30"_s,
        .enabled = enabled,
        .breakStart = std::move(breakStart),
        .breakEnd = std::move(breakEnd) };
}

// What the calendar's week comes back as after the editor changed one day of it.
struct WeekCase {
    const char *name;
    TextKeyMap<WorkHours> stored;
    QString dayKey;
    WorkDaySchedule edited;
    std::optional<WorkHours> expected; // none: the day stays out of the settings
};

class CalendarWeek : public testing::TestWithParam<WeekCase> { };

TEST_P(CalendarWeek, TheEditorsDayGoesBackIntoTheStoredHours)
{
    const WeekCase &c = GetParam();
    const WorkSchedule week = weekOf(c.stored).copyWithDay(c.dayKey, c.edited);
    const TextKeyMap<WorkHours> next = withWeek(c.stored, week);
    const WorkHours *found = next.value(c.dayKey);
    if (!c.expected) {
        EXPECT_EQ(found, nullptr);
        return;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, *c.expected) << found->toText().toStdString();
    // The other days stay as they were.
    for (const auto &[key, hours] : c.stored.entries()) {
        if (key != c.dayKey)
            EXPECT_EQ(*next.value(key), hours) << key.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(CalendarSettings, CalendarWeek,
    testing::Values(
        WeekCase { "switchedOffKeepsItsTimes",
            { { u"monday"_s, day(true, u"12:00"_s, u"12:45"_s) }, { u"friday"_s, day(true) } },
            u"monday"_s, WorkDaySchedule { .enabled = false }, day(false, u"12:00"_s, u"12:45"_s) },
        WeekCase { "aBreakIsSet", { { u"tuesday"_s, day(true) } }, u"tuesday"_s,
            WorkDaySchedule { .enabled = true,
                .start = u"07:30"_s,
                .end = u"16:30"_s,
                .lunchStart = u"12:00"_s,
                .lunchEnd = u"13:00"_s },
            day(true, u"12:00"_s, u"13:00"_s) },
        WeekCase { "aBreakIsRemoved", { { u"tuesday"_s, day(true, u"12:00"_s, u"13:00"_s) } },
            u"tuesday"_s,
            WorkDaySchedule { .enabled = true, .start = u"07:30"_s, .end = u"16:30"_s },
            day(true) },
        WeekCase { "aMissingDayStaysOutWhileOff", { { u"monday"_s, day(true) } }, u"sunday"_s,
            WorkDaySchedule { .enabled = false }, std::nullopt },
        WeekCase { "aMissingDayJoinsOnceWorked", { { u"monday"_s, day(true) } }, u"sunday"_s,
            WorkDaySchedule { .enabled = true, .start = u"09:00"_s, .end = u"13:00"_s },
            WorkHours { .start = u"09:00"_s, .end = u"13:00"_s, .enabled = true } }),
    [](const auto &info) { return std::string(info.param.name); });

struct QuickChoiceCase {
    const char *name;
    QString source;
    QSet<QString> before;
    bool allDays;
    QSet<QString> after;
};

class CopyDaysQuickChoice : public testing::TestWithParam<QuickChoiceCase> { };

TEST_P(CopyDaysQuickChoice, ChoosesOrUnchoosesTheDaysItStandsFor)
{
    const QuickChoiceCase &c = GetParam();
    const QSet<QString> after = c.allDays ? CopyDaysDialog::toggledAllDays(c.before, c.source)
                                          : CopyDaysDialog::toggledWeekdays(c.before, c.source);
    EXPECT_EQ(after, c.after);
}

const QSet<QString> kMondayToFriday { u"monday"_s, u"tuesday"_s, u"wednesday"_s, u"thursday"_s,
    u"friday"_s };
const QSet<QString> kTuesdayToFriday { u"tuesday"_s, u"wednesday"_s, u"thursday"_s, u"friday"_s };
const QSet<QString> kAllButMonday = kTuesdayToFriday + QSet<QString> { u"saturday"_s, u"sunday"_s };

INSTANTIATE_TEST_SUITE_P(CalendarSettings, CopyDaysQuickChoice,
    testing::Values(
        QuickChoiceCase { "weekdaysFromSaturday", u"saturday"_s, {}, false, kMondayToFriday },
        QuickChoiceCase { "weekdaysFromMonday", u"monday"_s, {}, false, kTuesdayToFriday },
        QuickChoiceCase { "weekdaysKeepOtherDays", u"monday"_s, { u"sunday"_s }, false,
            kTuesdayToFriday + QSet<QString> { u"sunday"_s } },
        QuickChoiceCase { "weekdaysAgainUnchooseThem", u"monday"_s,
            kTuesdayToFriday + QSet<QString> { u"sunday"_s }, false, { u"sunday"_s } },
        QuickChoiceCase {
            "allDaysChoosesTheSixOthers", u"monday"_s, { u"friday"_s }, true, kAllButMonday },
        QuickChoiceCase { "allDaysAgainEmptiesTheChoice", u"monday"_s, kAllButMonday, true, {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CopyDays, TheSourcesSwitchAndBreakReachTheChosenDays)
{
    const WorkSchedule week = WorkSchedule::defaultSchedule().copyWithDay(
        u"saturday"_s, { .enabled = true, .start = u"08:00"_s, .end = u"12:00"_s });
    // A disabled source disables the chosen days.
    const WorkSchedule offCopied
        = CopyDaysDialog::copied(week, u"sunday"_s, { u"monday"_s, u"tuesday"_s });
    EXPECT_FALSE(offCopied[u"monday"_s].enabled);
    EXPECT_FALSE(offCopied[u"tuesday"_s].enabled);
    EXPECT_TRUE(offCopied[u"wednesday"_s].enabled);
    // A source without a break removes the chosen days' breaks.
    const WorkSchedule noBreak = CopyDaysDialog::copied(week, u"saturday"_s, { u"friday"_s });
    EXPECT_EQ(noBreak[u"friday"_s].end, u"12:00"_s);
    EXPECT_FALSE(noBreak[u"friday"_s].lunchStart.has_value());
    EXPECT_TRUE(noBreak[u"thursday"_s].lunchStart.has_value());
}

} // namespace calendarsettingsrulestest
