/*
 * Loads a week of day overrides, working out the last day from the key's first day.
 */
#include "presentation/common/team/member_day_overrides_provider.h"

#include "core/errors/app_exception.h"
#include "core/network/backend_resources.h"
#include "data/repositories/team/team_repository_provider.h"

#include <QDate>

using namespace Qt::StringLiterals;

QCoro::Task<QList<MemberDayOverride>> loadMemberDayOverrides(
    state::Ref &ref, MemberDayOverridesKey key)
{
    const auto [companyId, weekStart] = key;
    // Returns before anything is watched or requested, and before the date is checked, so an empty
    // company never fails on a bad date.
    if (companyId.isEmpty())
        co_return QList<MemberDayOverride>();
    const QDate monday = QDate::fromString(weekStart, Qt::ISODate);
    if (!monday.isValid())
        throw ValidationException(u"weekStart is not a date: "_s + weekStart, std::nullopt);
    ref.reads({ backendresource::memberDayOverrides });
    const auto repository = ref.watch(teamRepositoryProvider);
    // Both ends are sent as ISO dates: "2024-01-01" plus 6 days asks up to "2024-01-07".
    co_return co_await repository->getDayOverrides(
        companyId, weekStart, monday.addDays(6).toString(Qt::ISODate));
}
