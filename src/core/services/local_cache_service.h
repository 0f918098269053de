#pragma once

#include "core/providers/platform_providers.h"
#include "core/utils/time/date_time.h"

#include <memory>
#include <optional>

namespace box {
class Box;
class BoxStore;
} // namespace box

/// The local cache in the box store: the companies cache and the cache's metadata (the last
/// sync time). Another instance of the application holding the store's files leaves this run
/// without a cache instead of failing.
class LocalCacheService {
public:
    static constexpr const char *kCompaniesBox = "companies_cache";
    static constexpr const char *kMetadataBox = "cache_metadata";
    static constexpr const char *kLastSyncKey = "lastSync";

    explicit LocalCacheService(BoxStoreOpener openStore);

    /// Opens the boxes once. Throws the store's failure, except a lock held by another
    /// instance; after a failure the next call tries again.
    void initialize();
    /// The stored last sync time; nothing without a cache, a value, or a readable one.
    [[nodiscard]] std::optional<DateTime> getLastSyncTime() const;
    void cleanExpiredEntries();

private:
    BoxStoreOpener _openStore;
    std::shared_ptr<box::BoxStore> _store;
    box::Box *_metadata = nullptr;
    bool _initialized = false;
};
