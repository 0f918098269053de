#include "presentation/features/administration/trash/trash_list_notifier.h"

#include "data/datasources/administration/trash_datasource_provider.h"
#include "presentation/features/administration/trash/trash_kinds.h"

#include <algorithm>

namespace {

QStringList recordsOf(const QString &slug)
{
    const QList<TrashKind> &kinds = trashKinds();
    const auto found = std::ranges::find(kinds, slug, &TrashKind::slug);
    return found == kinds.end() ? QStringList() : QStringList { found->resource };
}

} // namespace

TrashQuery withPeriod(TrashQuery query, const QString &period)
{
    query.period = period;
    return query;
}

TrashQuery withSort(TrashQuery query, const QString &sort)
{
    query.sort = sort;
    return query;
}

TrashQuery withDeleterTapped(TrashQuery query, const QString &deleterId)
{
    if (query.deletedBy == deleterId)
        query.deletedBy.reset();
    else
        query.deletedBy = deleterId;
    return query;
}

TrashQuery withSearch(TrashQuery query, const QString &typed)
{
    query.query = typed.trimmed();
    return query;
}

// The list names the kind's records to PagedList, whose every build declares them with
// reads(...): a restore from it, or a deletion while it is shown, loads its first page again.
TrashListNotifier::TrashListNotifier(QString slug)
    : PagedList(state::FirstPageLoad::OnBuild, recordsOf(slug))
    , _slug(std::move(slug))
{ }

QCoro::Task<> TrashListNotifier::setFilters(TrashQuery filters)
{
    auto loading = setQuery(std::move(filters));
    co_await std::move(loading);
}

QCoro::Task<> TrashListNotifier::restore(QString id)
{
    const auto datasource = read(trashDatasourceProvider);
    auto restoring = datasource->restore(_slug, std::move(id));
    co_await std::move(restoring);
}

QCoro::Task<state::Page<TrashItem>> TrashListNotifier::fetchPage(TrashQuery query, int page)
{
    const auto datasource = read(trashDatasourceProvider);
    query.page = page;
    auto loading = datasource->getTrash(_slug, std::move(query));
    const PaginatedTrash answer = co_await std::move(loading);
    // The page asked for counts, whatever page the answer names: an answer that keeps naming
    // an earlier page cannot keep the list asking.
    co_return state::Page<TrashItem> { answer.items, page, int(answer.lastPage), 0 };
}
