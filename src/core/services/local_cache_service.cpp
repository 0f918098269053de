/*
 * Opens the cache's two boxes through an injected opener and reads the last sync time from one of
 * them. Opening is done once, and a null metadata pointer stands for "no cache", which readers
 * report as an absent value.
 */
#include "core/services/local_cache_service.h"

#include "core/utils/json/json_qstring.h"

#include "box/box_store.h"

#include <QDebug>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// What the store's failure says when another instance of the application holds its files.
bool isLockContention(const QString &failure)
{
    // The signs are in lower case because they are compared with the lower-cased message.
    static const QStringList kSigns { u"errno = 32"_s, u"errno = 33"_s,
        u"being used by another process"_s, u"locked a portion of the file"_s, u"lockfile"_s };
    const QString text = failure.toLower();
    return std::any_of(kSigns.cbegin(), kSigns.cend(),
        [&text](const QString &sign) { return text.contains(sign); });
}

} // namespace

LocalCacheService::LocalCacheService(BoxStoreOpener openStore)
    : _openStore(std::move(openStore))
{ }

void LocalCacheService::initialize()
{
    if (_initialized)
        return;
    try {
        // The members are set only after both boxes have opened, so a failure leaves them null and
        // the next call starts afresh.
        auto store = _openStore();
        store->box(QString::fromLatin1(kCompaniesBox));
        _metadata = &store->box(QString::fromLatin1(kMetadataBox));
        _store = std::move(store);
    } catch (const std::exception &failure) {
        const QString text = QString::fromUtf8(failure.what());
        if (!isLockContention(text)) {
            qDebug().noquote() << u"Error initializing LocalCacheService: "_s + text;
            throw;
        }
        qDebug().noquote() << u"LocalCacheService unavailable (file lock contention): "_s + text;
    }
    // Set after lock contention too, so the opening is not retried in this run. It must come
    // before cleanExpiredEntries, which calls initialize again and would otherwise recurse without
    // end.
    _initialized = true;
    cleanExpiredEntries();
}

std::optional<DateTime> LocalCacheService::getLastSyncTime() const
{
    if (!_metadata)
        return std::nullopt;
    const auto value = _metadata->get(QString::fromLatin1(kLastSyncKey));
    if (!value || !value->is_string())
        return std::nullopt;
    return DateTime::parse(value->get<QString>());
}

void LocalCacheService::cleanExpiredEntries()
{
    // Nothing is written to the cache yet, so nothing can have expired.
    initialize();
}
