/*
 * Covers the hidden members and saved presets of the week schedule at two levels. The first suite
 * calls the functions that build the next value from the current one, with no storage involved.
 * The fixture tests then go through the provider and its notifier to the backend, to show that
 * changes survive a reload and that a failed load cannot lead to saved presets being overwritten.
 */
#include "presentation/features/calendar/schedule/week_schedule_prefs_changes.h"

#include "../screens/calendar_screen_fixture.h"

#include "core/utils/provider_future.h"
#include "presentation/features/calendar/schedule/week_schedule_prefs_provider.h"

#include "support/case_call.h"

#include <functional>

namespace weekscheduleprefstest {

using namespace Qt::StringLiterals;
using authtest::Json;

WeekSchedulePrefs prefs(QList<qint64> hidden, QList<WeekSchedulePreset> presets = {})
{
    WeekSchedulePrefs value;
    value.hiddenUserIds = std::move(hidden);
    value.presets = std::move(presets);
    return value;
}

// The change is a function from the old value to the new one, so a case can call any of the
// functions with its own arguments.
struct PrefsCase {
    const char *name;
    WeekSchedulePrefs before;
    testsupport::CaseCall<WeekSchedulePrefs(const WeekSchedulePrefs &)> change;
    WeekSchedulePrefs after;
};

class WeekSchedulePrefsChanges : public testing::TestWithParam<PrefsCase> { };

// The whole value is compared, so a case also notices when the list it did not mean to touch has
// changed.
TEST_P(WeekSchedulePrefsChanges, BuildTheNextValue)
{
    EXPECT_EQ(GetParam().change(GetParam().before), GetParam().after);
}

// Shared by the cases and the stored tests; the user ids match those the stored tests save under
// the same name.
const WeekSchedulePreset kCrew { u"Crew"_s, { 4, 5 } };

// A preset saved as "  crew " is trimmed, replaces "Crew" because case is ignored, and goes to the
// end with the new spelling. Deleting is stricter: "crew" does not remove "Crew".
INSTANTIATE_TEST_SUITE_P(Cases, WeekSchedulePrefsChanges,
    testing::Values(PrefsCase { "ToggleHides", prefs({ 3 }),
                        [](const auto &p) { return withMemberToggled(p, 4); }, prefs({ 3, 4 }) },
        PrefsCase { "ToggleShows", prefs({ 3, 4 }),
            [](const auto &p) { return withMemberToggled(p, 3); }, prefs({ 4 }) },
        PrefsCase { "ShowOnly", prefs({ 9 }),
            [](const auto &p) {
                // The hidden list is rebuilt from the member ids given last: all but 2 are hidden,
                // and the old 9 is dropped because it is not among them.
                return showingOnly(p, { 2 }, { 1, 2, 3 });
            },
            prefs({ 1, 3 }) },
        PrefsCase { "ShowAllKeepsPresets", prefs({ 1, 2 }, { kCrew }),
            [](const auto &p) { return showingAll(p); }, prefs({}, { kCrew }) },
        PrefsCase { "ShowThemLeavesOthersHidden", prefs({ 1, 2, 3 }),
            [](const auto &p) {
                // 2 leaves the hidden list; 7 was not hidden, so naming it has no effect.
                return showingThem(p, { 2, 7 });
            },
            prefs({ 1, 3 }) },
        PrefsCase { "PresetTrimmedAndReplacedIgnoringCase",
            prefs({}, { kCrew, { u"Office"_s, { 1 } } }),
            [](const auto &p) { return withPreset(p, u"  crew "_s, { 6 }); },
            prefs({}, { { u"Office"_s, { 1 } }, { u"crew"_s, { 6 } } }) },
        PrefsCase { "BlankPresetNameChangesNothing", prefs({}, { kCrew }),
            [](const auto &p) { return withPreset(p, u"   "_s, { 6 }); }, prefs({}, { kCrew }) },
        PrefsCase { "DeleteNeedsTheExactName", prefs({}, { kCrew }),
            [](const auto &p) { return withoutPreset(p, u"crew"_s); }, prefs({}, { kCrew }) },
        PrefsCase { "DeleteByName", prefs({}, { kCrew }),
            [](const auto &p) { return withoutPreset(p, u"Crew"_s); }, prefs({}) }),
    [](const auto &info) { return std::string(info.param.name); });

class WeekSchedulePrefsStored : public calendarscreentest::CalendarScreenTest { };

// A user who has stored nothing starts with the default value. Each change is awaited, so the
// second one builds on the finished first.
TEST_F(WeekSchedulePrefsStored, AHiddenMemberAndAPresetSurviveAReload)
{
    signIn();
    const WeekSchedulePrefs first
        = testsupport::awaitTask(readProviderFuture(container, weekSchedulePrefsProvider));
    EXPECT_EQ(first, WeekSchedulePrefs {});
    const auto notifier = container.notifier(weekSchedulePrefsProvider);
    testsupport::awaitTask(notifier->toggleMember(7));
    testsupport::awaitTask(notifier->savePreset(u"Crew"_s, { 4, 5 }));
    // Drops the value held in memory; without this the next read could return it and prove nothing
    // about storage.
    container.invalidate(weekSchedulePrefsProvider);
    const WeekSchedulePrefs reloaded
        = testsupport::awaitTask(readProviderFuture(container, weekSchedulePrefsProvider));
    EXPECT_EQ(reloaded.hiddenUserIds, QList<qint64> { 7 });
    ASSERT_EQ(reloaded.presets.size(), 1);
    EXPECT_EQ(reloaded.presets.first(), kCrew);
}

TEST_F(WeekSchedulePrefsStored, AfterAFailedLoadAChangeLoadsFirstAndNeverSavesTheEmptyValue)
{
    signIn();
    // Written straight to the backend, before the provider is first read, so the app has not yet
    // seen the preset.
    testsupport::awaitTask(client()->put(u"/me/preferences/week-schedule"_s,
        Json { { "presets",
            Json::array({ Json { { "name", "Crew" }, { "user_ids", { 4, 5 } } } }) } }));
    // Stopped before the first read, so the provider has no earlier value to fall back on.
    backend->stop();
    EXPECT_THROW(testsupport::awaitTask(readProviderFuture(container, weekSchedulePrefsProvider)),
        std::exception);
    const auto notifier = container.notifier(weekSchedulePrefsProvider);
    // The stored value still cannot be read: the change is refused and nothing is written.
    EXPECT_THROW(testsupport::awaitTask(notifier->toggleMember(7)), std::exception);
    ASSERT_TRUE(backend->startAgain()) << backend->failure().toStdString();
    // Asks the backend itself. Had the change been applied to an empty value and saved, the preset
    // would be gone and member 7 would be hidden.
    const Json kept
        = testsupport::awaitTask(client()->get(u"/me/preferences/week-schedule"_s)).data["data"];
    EXPECT_EQ(kept["presets"].size(), 1u);
    EXPECT_TRUE(kept["hidden_user_ids"].empty());

    // The same notifier is used again without an invalidate: the change itself must load the
    // stored preset before hiding member 7, which is why both are present afterwards.
    testsupport::awaitTask(notifier->toggleMember(7));
    const WeekSchedulePrefs now = container.read(weekSchedulePrefsProvider).value();
    EXPECT_EQ(now.hiddenUserIds, QList<qint64> { 7 });
    ASSERT_EQ(now.presets.size(), 1);
    EXPECT_EQ(now.presets.first(), kCrew);
}

} // namespace weekscheduleprefstest
