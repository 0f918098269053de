#include "presentation/common/team/member_day_overrides_provider.h"

#include "data/repositories/team/team_repository_provider.h"

#include <QDate>

QCoro::Task<QList<MemberDayOverride>> loadMemberDayOverrides(
    state::Ref &ref, MemberDayOverridesKey key)
{
    const auto [companyId, weekStart] = key;
    const QDate monday = QDate::fromString(weekStart, Qt::ISODate);
    if (companyId.isEmpty() || !monday.isValid())
        co_return QList<MemberDayOverride>();
    const auto repository = ref.watch(teamRepositoryProvider);
    co_return co_await repository->getDayOverrides(
        companyId, weekStart, monday.addDays(6).toString(Qt::ISODate));
}
