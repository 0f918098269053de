#include "presentation/common/team/member_day_overrides_provider.h"

#include "data/repositories/team/team_repository_provider.h"

#include <QDate>

QCoro::Task<QList<MemberDayOverride>> loadMemberDayOverrides(
    state::Ref &ref, MemberDayOverridesKey key)
{
    const auto [companyId, monday] = key;
    if (companyId.isEmpty())
        co_return QList<MemberDayOverride>();
    const QDate start = QDate::fromString(monday, Qt::ISODate);
    const auto repository = ref.watch(teamRepositoryProvider);
    co_return co_await repository->getDayOverrides(
        companyId, monday, start.addDays(6).toString(Qt::ISODate));
}
