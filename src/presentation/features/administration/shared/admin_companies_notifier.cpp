#include "presentation/features/administration/shared/admin_companies_notifier.h"

#include "core/utils/provider_registry.h"
#include "data/datasources/administration/admin_datasource_provider.h"
#include "presentation/features/administration/shared/admin_page_rows.h"

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kAdminCompaniesRegistration(
    u"adminCompaniesProvider"_s, adminCompaniesProvider);

} // namespace

// Kept: nothing this application writes changes the service's list of companies; each visit of
// the companies screen asks for its first page again.
AdminCompaniesNotifier::AdminCompaniesNotifier()
    : PagedList(state::FirstPageLoad::OnDemand, {})
{ }

AdminCompaniesNotifier::Value AdminCompaniesNotifier::build()
{
    _companies.clear();
    _reset = true;
    return startFrom(AdminCompaniesQuery {});
}

QCoro::Task<> AdminCompaniesNotifier::loadCompanies(
    std::optional<QString> search, std::optional<QString> status)
{
    AdminCompaniesQuery next = query();
    if (search)
        next.search = std::move(*search);
    if (status)
        next.status = std::move(*status);
    _reset = false;
    auto loading = setQuery(std::move(next));
    co_await std::move(loading);
}

QCoro::Task<> AdminCompaniesNotifier::loadMore()
{
    _reset = false;
    auto loading = loadNextPage();
    co_await std::move(loading);
}

bool AdminCompaniesNotifier::isLoading() const
{
    return state().isLoading() || isLoadingMore();
}

// The rows are kept here as the list takes them: a reply the list drops (superseded, or come
// after the holder was reset) changes neither.
QCoro::Task<state::Page<AdminCompany>> AdminCompaniesNotifier::fetchPage(
    AdminCompaniesQuery query, int page)
{
    if (_reset)
        co_return {};
    const quint64 asked = generation();
    const auto source = read(adminDataSourceProvider);
    auto fetching = source->getCompanies(page, query.search, query.status);
    const nlohmann::ordered_json reply = co_await std::move(fetching);
    state::Page<AdminCompany> answer = adminPageOf<AdminCompany>(
        reply, page, [](const auto &row) { return AdminCompany::fromJson(row); });
    if (mounted() && generation() == asked) {
        if (page == 1)
            _companies = answer.items;
        else
            _companies.append(answer.items);
    }
    co_return answer;
}
