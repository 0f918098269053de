/*
 * Keeps the active facility id in memory and mirrors it to one preferences key. Loading and
 * setting both open the store through the same retry loop, and a set updates memory before its
 * first suspension, so a load still waiting for the store finds the newer value and keeps it. A
 * lock that outlasts the retries is logged and swallowed, while other failures reach the caller.
 */
#include "core/network/facility_scope_cache.h"

#include "core/storage/preferences_source.h"

#include "prefs/preferences.h"

#include <QDebug>

#include <qcoro/qcorotimer.h>

#include <array>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kActiveFacilityKey = u"active_facility_id"_s;
constexpr int kOpenTries = 3;

std::optional<QString> nonEmptyActiveId(std::optional<QString> value)
{
    return value && !value->isEmpty() ? value : std::nullopt;
}

// A lock held by another instance often clears within a moment: wait a little and try again.
QCoro::Task<prefs::Preferences *> openWithRetry(std::shared_ptr<PreferencesSource> preferences)
{
    // One wait fits between two tries: 75 ms after the first failure, 150 ms after the second, and
    // the third failure is rethrown. Raising kOpenTries needs another entry here, since attempt -
    // 1 indexes this array.
    constexpr std::array kWaits { 75ms, 150ms };
    for (int attempt = 1;; ++attempt) {
        try {
            co_return &preferences->open();
        } catch (const std::exception &error) {
            if (attempt >= kOpenTries || !isRetryablePreferencesError(error))
                throw;
        }
        // The wait sits outside the handler because C++ does not allow co_await inside a catch
        // block.
        co_await QCoro::sleepFor(kWaits[attempt - 1]);
    }
}

void warnScopeFailure(const QString &line, const std::exception &error)
{
    qWarning().noquote() << line + QString::fromUtf8(error.what());
}

void persist(prefs::Preferences &store, const std::optional<QString> &facilityId)
{
    const bool written = facilityId ? store.setString(kActiveFacilityKey, *facilityId)
                                    : store.remove(kActiveFacilityKey);
    // The message below matches none of the lock texts, so a refused write is rethrown by
    // setActiveFacility instead of being logged as a lock.
    if (!written)
        throw std::runtime_error("the preferences could not be written");
}

} // namespace

bool isRetryablePreferencesError(const std::exception &error)
{
    static const QStringList kLockTexts { u"errno = 33"_s, u"os error: 33"_s,
        u"bloqueou parte do arquivo"_s, u"another process has locked"_s,
        u"cannot access the file"_s };
    // The text is lowered once, so the entries in kLockTexts must be lower case to match.
    const QString text = QString::fromUtf8(error.what()).toLower();
    for (const QString &lockText : kLockTexts) {
        if (text.contains(lockText))
            return true;
    }
    return false;
}

FacilityScopeCache::FacilityScopeCache(std::shared_ptr<PreferencesSource> preferences)
    : _preferences(std::move(preferences))
{ }

QCoro::Task<std::optional<QString>> FacilityScopeCache::load()
{
    if (_loaded) {
        const std::optional<QString> value = _activeFacilityId;
        co_return value;
    }
    std::optional<QString> saved;
    try {
        QCoro::Task<prefs::Preferences *> opening = openWithRetry(_preferences);
        prefs::Preferences *store = co_await std::move(opening);
        saved = nonEmptyActiveId(store->getString(kActiveFacilityKey));
    } catch (const std::exception &error) {
        if (!isRetryablePreferencesError(error))
            throw;
        warnScopeFailure(
            u"⚠️ FacilityScopeCache.load fallback after preferences lock: "_s, error);
    }
    // A set that finished while the store was opening wins over what the store held.
    if (!_loaded) {
        _activeFacilityId = saved;
        // Set after a lock failure as well, so later loads return the value in memory without
        // opening the store again.
        _loaded = true;
    }
    const std::optional<QString> value = _activeFacilityId;
    co_return value;
}

QCoro::Task<> FacilityScopeCache::setActiveFacility(std::optional<QString> facilityId)
{
    facilityId = nonEmptyActiveId(std::move(facilityId));
    _activeFacilityId = facilityId;
    _loaded = true;
    try {
        QCoro::Task<prefs::Preferences *> opening = openWithRetry(_preferences);
        prefs::Preferences *store = co_await std::move(opening);
        persist(*store, facilityId);
    } catch (const std::exception &error) {
        if (!isRetryablePreferencesError(error))
            throw;
        warnScopeFailure(
            u"⚠️ FacilityScopeCache.setActiveFacility skipped persistence: "_s, error);
    }
}

QCoro::Task<> FacilityScopeCache::clear()
{
    return setActiveFacility(std::nullopt);
}
