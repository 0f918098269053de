#include "presentation/common/calendar/company_activity_types_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/calendar/calendar_datasource.h"
#include "data/datasources/calendar/calendar_datasource_provider.h"
#include "data/wire/reply_shapes.h"
#include "presentation/common/session/signed_in_user_provider.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>

using Json = nlohmann::ordered_json;

QCoro::Task<QList<CompanyActivityType>> loadCompanyActivityTypes(state::Ref &ref)
{
    if (!ref.watch(signedInUserIdProvider))
        co_return {};
    ref.reads({ backendresource::companyActivityTypes });
    const auto calendar = ref.watch(calendarDatasourceProvider);
    const Json body = co_await calendar->getCompanyActivityTypes();
    QList<CompanyActivityType> types = replyshape::readRecordList<CompanyActivityType>(body);
    std::stable_sort(
        types.begin(), types.end(), [](const CompanyActivityType &a, const CompanyActivityType &b) {
            return a.sortOrder < b.sortOrder;
        });
    co_return types;
}

QCoro::Task<QList<CompanyActivityType>> loadActiveCompanyActivityTypes(state::Ref &ref)
{
    const QList<CompanyActivityType> types = co_await ref.watchFuture(companyActivityTypesProvider);
    QList<CompanyActivityType> active;
    std::copy_if(types.cbegin(), types.cend(), std::back_inserter(active),
        [](const CompanyActivityType &type) { return type.isActive; });
    co_return active;
}
