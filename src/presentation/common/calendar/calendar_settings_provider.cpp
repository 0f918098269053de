/*
 * Loads and writes the calendar settings of a company or of one of its facilities. Loading watches
 * the company, so a switch loads again, while the writes just read it at the moment they run. A
 * save puts the stored settings into the state directly; the holiday writes invalidate the
 * notifier instead, which sends it through the load again.
 */
#include "presentation/common/calendar/calendar_settings_provider.h"

#include "core/network/backend_resources.h"
#include "core/utils/provider_registry.h"
#include "data/repositories/company/settings_repository.h"
#include "data/repositories/company/settings_repository_provider.h"
#include "data/wire/given.h"
#include "presentation/common/company/current_company_id_provider.h"

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kCalendarSettingsRegistration(
    u"calendarSettingsProvider"_s, calendarSettingsProvider);

} // namespace

// Turns the family's empty key into no facility, so the repository is asked for the company's own
// settings.
std::optional<QString> CalendarSettingsNotifier::facility() const
{
    if (_facilityId.isEmpty())
        return std::nullopt;
    return _facilityId;
}

QCoro::Task<CalendarSettings> CalendarSettingsNotifier::build()
{
    // The calendar settings are written below the company's own path.
    reads({ backendresource::company });
    const std::optional<QString> companyId = watch(currentCompanyIdProvider);
    // Answered before the repository is touched, so no request goes out without a company.
    if (!companyId)
        co_return CalendarSettings::defaults();
    const auto repository = watch(settingsRepositoryProvider);
    co_return co_await repository->getCalendarSettings(*companyId, facility());
}

QCoro::Task<void> CalendarSettingsNotifier::save(CalendarSettings settings)
{
    const std::optional<QString> companyId = read(currentCompanyIdProvider);
    if (!companyId)
        co_return;
    // Taken before the loading state is set, as it is both what the changes are measured against
    // and what a failure puts back. If one of ten settings differs from it, only that one is sent.
    const state::AsyncValue<CalendarSettings> before = state();
    // Only what changed of the settings shown goes, so that a save never writes back what
    // somebody else changed meanwhile.
    const nlohmann::ordered_json changes = before.hasValue()
        ? given::changedMembers(settings.toJson(), before.value().toJson())
        : settings.toJson();
    setState(before.asLoading());
    try {
        const auto repository = read(settingsRepositoryProvider);
        CalendarSettings stored
            = co_await repository->updateCalendarSettings(*companyId, changes, facility());
        // The notifier may be disposed while the request is under way, and its state must not be
        // set after that.
        if (mounted())
            setData(std::move(stored));
    } catch (...) {
        if (mounted())
            setState(before);
        // Thrown on even when the notifier is gone, so the caller still learns that the save
        // failed.
        throw;
    }
}

QCoro::Task<void> CalendarSettingsNotifier::addHoliday(Holiday holiday)
{
    const std::optional<QString> companyId = read(currentCompanyIdProvider);
    if (!companyId)
        co_return;
    const auto repository = read(settingsRepositoryProvider);
    co_await repository->addHoliday(*companyId, holiday, facility());
    // Reached only when the write went through, since a failure leaves the method at the await
    // above.
    invalidateSelf();
}

QCoro::Task<void> CalendarSettingsNotifier::removeHoliday(QString date)
{
    const std::optional<QString> companyId = read(currentCompanyIdProvider);
    if (!companyId)
        co_return;
    const auto repository = read(settingsRepositoryProvider);
    co_await repository->removeHoliday(*companyId, date, facility());
    // The holiday disappears from the state through this reload, not by editing the list held
    // here.
    invalidateSelf();
}
