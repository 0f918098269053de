#include "core/storage/project_facility_preference_cache.h"

#include "core/storage/preferences_source.h"

#include "prefs/preferences.h"

#include <QDebug>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QString kLastFacilityKey = u"last_project_facility_id"_s;

std::optional<QString> nonEmptyLastId(std::optional<QString> value)
{
    return value && !value->isEmpty() ? value : std::nullopt;
}

void warnLastFacilityFailure(const QString &line, const std::exception &error)
{
    qWarning().noquote() << line + QString::fromUtf8(error.what());
}

qint64 creationOrder(const FacilityRef &facility)
{
    // An undated facility sorts after every dated one.
    static const qint64 kUndated
        = DateTime::parse(u"9999-01-01T00:00:00"_s)->microsecondsSinceEpoch();
    return facility.createdAt ? facility.createdAt->microsecondsSinceEpoch() : kUndated;
}

} // namespace

ProjectFacilityPreferenceCache::ProjectFacilityPreferenceCache(
    std::shared_ptr<PreferencesSource> preferences)
    : _preferences(std::move(preferences))
{ }

QCoro::Task<std::optional<QString>> ProjectFacilityPreferenceCache::load()
{
    if (!_loaded) {
        try {
            const std::optional<QString> saved
                = nonEmptyLastId(_preferences->open().getString(kLastFacilityKey));
            _lastFacilityId = saved;
            _loaded = true;
        } catch (const std::exception &error) {
            warnLastFacilityFailure(
                u"⚠️ ProjectFacilityPreferenceCache load timeout/error: "_s, error);
            _loaded = true;
            co_return std::nullopt;
        }
    }
    const std::optional<QString> value = _lastFacilityId;
    co_return value;
}

QCoro::Task<> ProjectFacilityPreferenceCache::setLastFacility(std::optional<QString> facilityId)
{
    facilityId = nonEmptyLastId(std::move(facilityId));
    _lastFacilityId = facilityId;
    _loaded = true;
    try {
        prefs::Preferences &store = _preferences->open();
        const bool written = facilityId ? store.setString(kLastFacilityKey, *facilityId)
                                        : store.remove(kLastFacilityKey);
        if (!written)
            throw std::runtime_error("the preferences could not be written");
    } catch (const std::exception &error) {
        warnLastFacilityFailure(
            u"⚠️ ProjectFacilityPreferenceCache save timeout/error: "_s, error);
    }
    co_return;
}

QCoro::Task<> ProjectFacilityPreferenceCache::clear()
{
    return setLastFacility(std::nullopt);
}

std::optional<QString> ProjectFacilityPreferenceCache::resolveDefaultFacilityId(
    const QList<FacilityRef> &facilities) const
{
    if (facilities.isEmpty())
        return std::nullopt;
    const std::optional<QString> &last = _lastFacilityId;
    if (last && std::ranges::any_of(facilities, [&](const auto &f) { return f.id == *last; }))
        return last;
    // min_element keeps the earliest in the list among equal creation times.
    return std::ranges::min_element(facilities, {}, creationOrder)->id;
}
