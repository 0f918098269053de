/*
 * Checks two caches that each keep a facility choice in memory over one preferences store. Both
 * reach the store through a shared source whose opener counts its calls and throws as often as
 * `failNext` has armed it. The tests also read and write the store directly, which goes round the
 * opener and so adds nothing to `opens`. That lets them tell apart what a cache remembers, what is
 * saved and how often the store was asked for.
 */
#include "core/network/facility_scope_cache.h"

#include "core/storage/preferences_source.h"
#include "core/storage/project_facility_preference_cache.h"

#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include "prefs/preferences.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// A preferences store that refuses to open a given number of times before it opens.
class FacilityCacheTest : public testing::Test {
protected:
    // Arms the opener, so call it just before the step that should fail. The text decides the
    // outcome as much as the count: a lock message is tried again by the scope cache, while any
    // other text reaches its caller at the first throw.
    void failNext(int times, const QString &text)
    {
        failuresLeft = times;
        failure = text;
    }

    testsupport::TemporaryDataFolder folder;
    // Declared after the folder because its path comes from it; members are built in this order
    // and destroyed in reverse, so the store is gone before its folder.
    prefs::Preferences store { folder.filePath(u"prefs.ini"_s) };
    int opens = 0;
    int failuresLeft = 0;
    QString failure;
    // The lambda holds `this` and hands out a reference to `store`, so the source must not be
    // opened once the fixture is gone.
    std::shared_ptr<PreferencesSource> preferences
        = std::make_shared<PreferencesSource>([this]() -> prefs::Preferences & {
              // Counted before the throw, so refused tries are included: two refusals and one
              // success make 3.
              ++opens;
              if (failuresLeft > 0) {
                  --failuresLeft;
                  throw std::runtime_error(failure.toStdString());
              }
              return store;
          });
    FacilityScopeCache scope { preferences };
    ProjectFacilityPreferenceCache project { preferences };
};

const QString kLock
    = u"FileSystemException: lock failed (OS Error: Another process has locked a portion of the file, errno = 33)"_s;

TEST_F(FacilityCacheTest, LoadReadsTheSavedFacilityOnlyOnce)
{
    store.setString(u"active_facility_id"_s, u"f1"_s);
    EXPECT_EQ(awaitTask(scope.load()), u"f1"_s);
    // Changes the saved value behind the cache's back. The second load still gives "f1", which
    // shows that it answers from memory.
    store.setString(u"active_facility_id"_s, u"f2"_s);
    EXPECT_EQ(awaitTask(scope.load()), u"f1"_s);
    EXPECT_EQ(opens, 1);
}

TEST_F(FacilityCacheTest, EmptySavedTextCountsAsNone)
{
    store.setString(u"active_facility_id"_s, u""_s);
    EXPECT_EQ(awaitTask(scope.load()), std::nullopt);
}

TEST_F(FacilityCacheTest, LockedStoreIsReadOnTheThirdTryAfterShortWaits)
{
    store.setString(u"active_facility_id"_s, u"f1"_s);
    // Two refusals leave the third try to succeed, with waits of 75 ms and 150 ms between the
    // tries. The lower bound below is 225 * 95 / 100, which integer division makes 213 ms.
    failNext(2, kLock);
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(awaitTask(scope.load()), u"f1"_s);
    EXPECT_EQ(opens, 3);
    EXPECT_GE(elapsed.elapsed(), (75 + 150) * 95 / 100); // coarse timers fire up to 5% early
}

TEST_F(FacilityCacheTest, StoreLockedOnEveryTryGivesNothingAndIsNotAskedAgain)
{
    store.setString(u"active_facility_id"_s, u"f1"_s);
    // The system words its lock message in the user's language, so a text without the English
    // wording must count as a lock too. Three refusals use up all the tries.
    failNext(3,
        u"O processo não pode acessar o arquivo porque outro processo bloqueou parte do arquivo"_s);
    EXPECT_EQ(awaitTask(scope.load()), std::nullopt);
    // The store would open by now and give "f1". Getting nothing, with `opens` still at 3, shows
    // that giving up also marks the cache as loaded.
    EXPECT_EQ(awaitTask(scope.load()), std::nullopt);
    EXPECT_EQ(opens, 3);
}

TEST_F(FacilityCacheTest, OtherFailureReachesTheCallerAndLeavesTheCacheUnloaded)
{
    store.setString(u"active_facility_id"_s, u"f1"_s);
    failNext(1, u"disk is full"_s);
    EXPECT_THROW(awaitTask(scope.load()), std::runtime_error);
    EXPECT_EQ(opens, 1) << "an ordinary failure was tried again";
    // The one armed failure is spent, so this load opens the store again and finds "f1". Had the
    // failed load been remembered, it would give nothing.
    EXPECT_EQ(awaitTask(scope.load()), u"f1"_s);
}

struct ScopeCase {
    const char *name;
    std::optional<QString> facility;
    // 0 lets the store open at once; 3 refuses every try, so the write is given up.
    int lockFailures;
    std::optional<QString> inMemory;
    std::optional<QString> saved;
};

class FacilitySet : public FacilityCacheTest, public testing::WithParamInterface<ScopeCase> { };

TEST_P(FacilitySet, MemoryChangesAtOnceAndTheStoreWhenItOpens)
{
    store.setString(u"active_facility_id"_s, u"old"_s);
    failNext(GetParam().lockFailures, kLock);
    // Must return normally even when the store stays locked; a throw here would fail the case.
    awaitTask(scope.setActiveFacility(GetParam().facility));
    EXPECT_EQ(scope.activeFacilityId(), GetParam().inMemory);
    EXPECT_EQ(store.getString(u"active_facility_id"_s), GetParam().saved);
    // Loading after a set must not bring back the saved value: in the locked case the store still
    // says "old" while this gives "f2".
    EXPECT_EQ(awaitTask(scope.load()), GetParam().inMemory);
}

// Empty text and no value both remove the saved entry, so "old" is gone from memory and store
// alike. Only the locked case lets the two differ, with "f2" in memory and "old" saved.
INSTANTIATE_TEST_SUITE_P(Values, FacilitySet,
    testing::Values(ScopeCase { "facility", u"f2"_s, 0, u"f2"_s, u"f2"_s },
        ScopeCase { "emptyTextRemoves", u""_s, 0, std::nullopt, std::nullopt },
        ScopeCase { "noneRemoves", std::nullopt, 0, std::nullopt, std::nullopt },
        ScopeCase { "lockedStoreKeepsMemory", u"f2"_s, 3, u"f2"_s, u"old"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// Memory is changed before the store is opened, so the new choice stays even though the caller
// gets the exception.
TEST_F(FacilityCacheTest, SetWithOrdinaryStoreFailureThrowsButKeepsMemory)
{
    failNext(1, u"disk is full"_s);
    EXPECT_THROW(awaitTask(scope.setActiveFacility(u"f3"_s)), std::runtime_error);
    EXPECT_EQ(scope.activeFacilityId(), u"f3"_s);
}

TEST_F(FacilityCacheTest, ProjectFacilitySurvivesStoreFailuresInMemory)
{
    // Unlike the scope cache, this one keeps an ordinary store failure from its caller, and the
    // value lives on in memory alone.
    failNext(1, u"disk is full"_s);
    EXPECT_NO_THROW(awaitTask(project.setLastFacility(u"p1"_s)));
    EXPECT_EQ(awaitTask(project.load()), u"p1"_s);

    // A second cache over the same source acts as a new run: it knows nothing of "p1" and has to
    // read the store.
    ProjectFacilityPreferenceCache restarted { preferences };
    store.setString(u"last_project_facility_id"_s, u"p2"_s);
    failNext(1, u"disk is full"_s);
    EXPECT_EQ(awaitTask(restarted.load()), std::nullopt);
    EXPECT_EQ(awaitTask(restarted.load()), std::nullopt) << "a failed load is not tried again";

    // A failed load does not block later writes: the set reaches the store, and clearing then
    // removes the key itself rather than saving an empty text.
    awaitTask(restarted.setLastFacility(u"p3"_s));
    EXPECT_EQ(store.getString(u"last_project_facility_id"_s), u"p3"_s);
    awaitTask(restarted.clear());
    EXPECT_FALSE(store.contains(u"last_project_facility_id"_s));
}

struct DefaultCase {
    const char *name;
    std::optional<QString> remembered;
    QList<FacilityRef> facilities;
    std::optional<QString> expected;
};

// Dereferences the parse result unchecked, so `iso` must be a valid date and time.
DateTime on(const char *iso)
{
    return *DateTime::parse(QString::fromLatin1(iso));
}

class DefaultFacility : public FacilityCacheTest,
                        public testing::WithParamInterface<DefaultCase> { };

TEST_P(DefaultFacility, PrefersTheRememberedThenTheFirstCreated)
{
    awaitTask(project.setLastFacility(GetParam().remembered));
    EXPECT_EQ(project.resolveDefaultFacilityId(GetParam().facilities), GetParam().expected);
}

// The remembered id counts only while it is listed: "gone" falls back to "feb", created on 1
// February and so ahead of "march" despite its later place in the list. With an empty list even a
// remembered "a" gives nothing. An entry without a date comes after every dated one, even one from
// 2030, and between two undated entries the list order decides.
INSTANTIATE_TEST_SUITE_P(Lists, DefaultFacility,
    testing::Values(DefaultCase { "empty", u"a"_s, {}, std::nullopt },
        DefaultCase { "firstCreated", std::nullopt,
            { { u"march"_s, on("2024-03-03T00:00:00Z") },
                { u"feb"_s, on("2024-02-01T00:00:00Z") } },
            u"feb"_s },
        DefaultCase { "rememberedStillListed", u"march"_s,
            { { u"march"_s, on("2024-03-03T00:00:00Z") },
                { u"feb"_s, on("2024-02-01T00:00:00Z") } },
            u"march"_s },
        DefaultCase { "rememberedGone", u"gone"_s,
            { { u"march"_s, on("2024-03-03T00:00:00Z") },
                { u"feb"_s, on("2024-02-01T00:00:00Z") } },
            u"feb"_s },
        DefaultCase { "undatedAfterDated", std::nullopt,
            { { u"undated"_s, std::nullopt }, { u"dated"_s, on("2030-01-01T00:00:00Z") } },
            u"dated"_s },
        DefaultCase { "twoUndatedFirstWins", std::nullopt,
            { { u"one"_s, std::nullopt }, { u"two"_s, std::nullopt } }, u"one"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
