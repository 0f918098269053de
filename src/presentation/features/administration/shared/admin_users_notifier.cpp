#include "presentation/features/administration/shared/admin_users_notifier.h"

#include "core/errors/failure_log.h"
#include "core/utils/provider_registry.h"
#include "data/datasources/administration/admin_datasource_provider.h"
#include "presentation/features/administration/shared/admin_page_rows.h"

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kAdminUsersRegistration(u"adminProvider"_s, adminProvider);

} // namespace

// Kept: nothing this application writes changes the service's list of users; each visit of the
// users screen asks for its first page again.
AdminNotifier::AdminNotifier()
    : PagedList(state::FirstPageLoad::OnDemand, {})
{ }

AdminNotifier::Value AdminNotifier::build()
{
    _users.clear();
    _reset = true;
    return startFrom(QString());
}

QCoro::Task<> AdminNotifier::searchUsers(QString search)
{
    _reset = false;
    auto loading = setQuery(std::move(search));
    co_await std::move(loading);
}

QCoro::Task<> AdminNotifier::loadMore()
{
    _reset = false;
    auto loading = loadNextPage();
    co_await std::move(loading);
}

bool AdminNotifier::isLoading() const
{
    return state().isLoading() || isLoadingMore();
}

QCoro::Task<std::optional<nlohmann::ordered_json>> AdminNotifier::impersonateUser(QString userId)
{
    try {
        const auto source = read(adminDataSourceProvider);
        auto asking = source->impersonateUser(std::move(userId));
        nlohmann::ordered_json session = co_await std::move(asking);
        if (session.is_object() && !session.empty())
            co_return session;
    } catch (...) {
        logIgnoredFailure(u"[AdminNotifier] starting an impersonation"_s, std::current_exception());
    }
    co_return std::nullopt;
}

// The rows are kept here as the list takes them: a reply the list drops (superseded, or come
// after the holder was reset) changes neither.
QCoro::Task<state::Page<AdminUser>> AdminNotifier::fetchPage(QString search, int page)
{
    if (_reset)
        co_return {};
    const quint64 asked = generation();
    const auto source = read(adminDataSourceProvider);
    auto fetching = source->searchUsers(page, search);
    const nlohmann::ordered_json reply = co_await std::move(fetching);
    state::Page<AdminUser> answer = adminPageOf<AdminUser>(
        reply, page, [](const auto &row) { return AdminUser::fromJson(row); });
    if (mounted() && generation() == asked) {
        if (page == 1)
            _users = answer.items;
        else
            _users.append(answer.items);
    }
    co_return answer;
}
