#include "data/repositories/calendar/kept_activities.h"

#include "core/services/local_cache_service.h"

#include "box/box_store.h"

#include "support/temporary_data_folder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const ActivityKeeper kAna { u"7"_s, u"3"_s };

ScheduledActivity job(const QString &id, const QString &company = u"3"_s)
{
    ScheduledActivity activity;
    activity.id = id;
    activity.companyId = company;
    activity.address = u"12 Birch Lane"_s;
    activity.durationMinutes = 240;
    return activity;
}

// A read `seconds` after six in the morning.
DateTime morningRead(qint64 seconds)
{
    return DateTime::fromMicrosecondsSinceEpoch(
        DateTime::parse(u"2027-01-04T06:00:00Z"_s)->microsecondsSinceEpoch() + seconds * 1000000,
        true);
}

class KeptActivitiesInTheStore : public testing::Test {
protected:
    testsupport::TemporaryDataFolder folder;
    std::shared_ptr<box::BoxStore> store = std::make_shared<box::BoxStore>(folder.path());
    KeptActivities kept { [this] { return store; } };
};

// A copy is found only by the person who kept it, in the company it was kept in.
TEST_F(KeptActivitiesInTheStore, AreFoundOnlyByWhoKeptThemInTheirCompany)
{
    kept.keep(kAna, job(u"41"_s), morningRead(41));
    const auto found = kept.find(kAna, u"41"_s);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->activity.address, u"12 Birch Lane"_s);
    EXPECT_EQ(found->activity.durationMinutes, 240);
    EXPECT_EQ(found->readAt, morningRead(41));

    struct Case {
        const char *name;
        ActivityKeeper keeper;
    };
    for (const Case &other : { Case { "a colleague", { u"8"_s, u"3"_s } },
             Case { "her in another company", { u"7"_s, u"4"_s } },
             Case { "nobody signed in", {} } }) {
        EXPECT_FALSE(kept.find(other.keeper, u"41"_s)) << other.name;
        EXPECT_TRUE(kept.all(other.keeper).isEmpty()) << other.name;
    }
}

TEST_F(KeptActivitiesInTheStore, KeepTheLatestReadOfTheirOwnCompanysJobsUntilTheyAreGone)
{
    kept.keep(kAna, job(u"41"_s), morningRead(1));
    kept.keep(kAna, job(u"42"_s), morningRead(2));
    ScheduledActivity moved = job(u"41"_s);
    moved.address = u"9 Elm Road"_s;
    kept.keep(kAna, moved, morningRead(3));
    // An activity of another company read while she works in this one is not hers to keep.
    kept.keep(kAna, job(u"43"_s, u"4"_s), morningRead(4));

    const QList<KeptActivity> all = kept.all(kAna);
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].activity.id, u"41"_s);
    EXPECT_EQ(all[0].activity.address, u"9 Elm Road"_s);
    EXPECT_EQ(all[1].activity.id, u"42"_s);

    // One the backend says is gone goes; a colleague's copy of it stays his.
    const ActivityKeeper colleague { u"8"_s, u"3"_s };
    kept.keep(colleague, job(u"42"_s), morningRead(5));
    kept.forget(kAna, u"42"_s);
    EXPECT_FALSE(kept.find(kAna, u"42"_s));
    EXPECT_TRUE(kept.find(colleague, u"42"_s));
}

TEST_F(KeptActivitiesInTheStore, KeepOnlyTheMostRecentReadsOfEachPerson)
{
    const ActivityKeeper colleague { u"8"_s, u"3"_s };
    kept.keep(colleague, job(u"1"_s), morningRead(0));
    for (int each = 0; each <= KeptActivities::kKeptPerPerson; ++each)
        kept.keep(kAna, job(QString::number(100 + each)), morningRead(each));
    const QList<KeptActivity> all = kept.all(kAna);
    EXPECT_EQ(all.size(), KeptActivities::kKeptPerPerson);
    EXPECT_FALSE(kept.find(kAna, u"100"_s));
    EXPECT_TRUE(kept.find(colleague, u"1"_s));
}

// A copy that cannot be read (written by an older program, or damaged) is not shown; the rest are.
TEST_F(KeptActivitiesInTheStore, PassOverACopyThatCannotBeRead)
{
    kept.keep(kAna, job(u"41"_s), morningRead(1));
    store->box(QString::fromLatin1(LocalCacheService::kCompaniesBox))
        .put(u"3/7/activity/42"_s, nlohmann::ordered_json { { "read_at", "yesterday" } });
    EXPECT_FALSE(kept.find(kAna, u"42"_s));
    ASSERT_EQ(kept.all(kAna).size(), 1);
}

TEST(KeptActivitiesWithoutAStore, KeepAndFindNothing)
{
    KeptActivities kept([]() -> std::shared_ptr<box::BoxStore> {
        throw box::BoxError("the local cache was not opened at start-up");
    });
    kept.keep(kAna, job(u"41"_s), morningRead(1));
    EXPECT_FALSE(kept.find(kAna, u"41"_s));
    EXPECT_TRUE(kept.all(kAna).isEmpty());
}

} // namespace
