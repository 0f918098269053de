/*
 * Fetches the counts per kind and the people who deleted records of one kind. Each request first
 * declares the backend records it depends on, so that a change notice for them runs it again.
 */
#include "presentation/features/administration/trash/trash_summary_provider.h"

#include "data/datasources/administration/trash_datasource_provider.h"
#include "presentation/features/administration/trash/trash_kinds.h"

#include <algorithm>

namespace {

QStringList everyKindsRecords()
{
    QStringList resources;
    for (const TrashKind &kind : trashKinds())
        resources.append(kind.resource);
    return resources;
}

// Turns a slug into its kind's record name; an unknown slug gives an empty one.
QString recordsOfSlug(const QString &slug)
{
    const QList<TrashKind> &kinds = trashKinds();
    const auto found = std::ranges::find(kinds, slug, &TrashKind::slug);
    return found == kinds.end() ? QString() : found->resource;
}

} // namespace

QCoro::Task<QMap<QString, qint64>> trashSummary(state::Ref &ref)
{
    // The counts cover all kinds, so a change in any one of them makes the whole summary stale.
    ref.reads(everyKindsRecords());
    const auto datasource = ref.watch(trashDatasourceProvider);
    co_return co_await datasource->getSummary();
}

QCoro::Task<QList<TrashDeletedBy>> trashDeleters(state::Ref &ref, QString slug)
{
    // Only this kind's records matter here: restoring an order leaves the deleters of invoices
    // alone.
    ref.reads({ recordsOfSlug(slug) });
    const auto datasource = ref.watch(trashDatasourceProvider);
    auto fetching = datasource->getDeleters(slug);
    co_return co_await std::move(fetching);
}
