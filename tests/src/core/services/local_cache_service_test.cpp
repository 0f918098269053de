/*
 * Checks how the cache service copes with a store that opens, is locked by another process or
 * fails in another way, and how it turns the stored last sync into a time. The service gets its
 * store through the fixture's lambda, which reads failure at each call, so a test picks the
 * outcome by setting that string before initialize(). The attempt count then shows whether the
 * service tried again.
 */
#include "core/services/local_cache_service.h"

#include "box/box_store.h"
#include "support/temporary_data_folder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Opens a real store in a folder of its own, or fails as told; counts the attempts.
class LocalCache : public testing::Test {
protected:
    testsupport::TemporaryDataFolder folder;
    std::shared_ptr<box::BoxStore> store;
    // Empty lets the opener succeed; any other text becomes the message of the error it throws.
    std::string failure;
    int opens = 0;
    LocalCacheService service { [this] {
        ++opens;
        if (!failure.empty())
            throw box::BoxError(failure);
        if (!store)
            store = std::make_shared<box::BoxStore>(folder.path());
        return store;
    } };
};

class LockedStore : public LocalCache, public testing::WithParamInterface<const char *> { };

TEST_P(LockedStore, LeavesTheRunWithoutACacheAndNeverTriesAgain)
{
    failure = GetParam();

    EXPECT_NO_THROW(service.initialize());
    EXPECT_NO_THROW(service.initialize());
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(service.getLastSyncTime(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Failure, LockedStore,
    testing::Values("open: errno = 32 (sharing violation)", "open: OS Error: errno = 33",
        "The file is being used by another process",
        "another process has LOCKED A PORTION OF THE FILE", "cannot take the lockfile"));

TEST_F(LocalCache, AnyOtherFailureReachesTheCallerAndTheNextCallTriesAgain)
{
    failure = "cannot open boxes.sqlite: disk I/O error";
    EXPECT_THROW(service.initialize(), box::BoxError);

    failure.clear();
    EXPECT_NO_THROW(service.initialize());
    service.initialize();
    // The failed call counts one and the retry two; the third call adds none because the store is
    // already open.
    EXPECT_EQ(opens, 2);
}

struct LastSyncCase {
    const char *name;
    std::optional<nlohmann::ordered_json> stored;
    std::optional<DateTime> expected;
};

class LastSync : public LocalCache, public testing::WithParamInterface<LastSyncCase> { };

TEST_P(LastSync, IsReadFromTheMetadataBox)
{
    const LastSyncCase &c = GetParam();
    // Must come first: store is null until the opener has run, and the put below goes through it.
    service.initialize();
    if (c.stored)
        store->box(u"cache_metadata"_s).put(u"lastSync"_s, *c.stored);

    EXPECT_EQ(service.getLastSyncTime(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Value, LastSync,
    testing::Values(LastSyncCase { "isoText", "2026-01-02T03:04:05.000Z",
                        DateTime::parse(u"2026-01-02T03:04:05.000Z"_s) },
        LastSyncCase { "absent", std::nullopt, std::nullopt },
        LastSyncCase { "notADate", "last week", std::nullopt },
        LastSyncCase { "notText", 1767323045, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
