#include "presentation/common/team/member_day_overrides_provider.h"

#include "core/network/backend_resources.h"
#include "data/repositories/team/team_repository_provider.h"

#include <QDate>

QCoro::Task<QList<MemberDayOverride>> loadMemberDayOverrides(
    state::Ref &ref, MemberDayOverridesKey key)
{
    const auto [companyId, weekStart] = key;
    const QDate monday = QDate::fromString(weekStart, Qt::ISODate);
    if (companyId.isEmpty() || !monday.isValid())
        co_return QList<MemberDayOverride>();
    // A member's overrides are written below the company's team.
    ref.reads({ backendresource::company });
    const auto repository = ref.watch(teamRepositoryProvider);
    co_return co_await repository->getDayOverrides(
        companyId, weekStart, monday.addDays(6).toString(Qt::ISODate));
}
