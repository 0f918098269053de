#pragma once

#include "data/datasources/administration/trash_datasource.h"
#include "data/models/administration/trash_item.h"

#include "state/paged_list.h"
#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// The filters of one tab changed by a chip or the search: each change starts from page 1.
/// The period or sort tapped again is set again; the deleter tapped again is cleared.
[[nodiscard]] TrashQuery withPeriod(TrashQuery query, const QString &period);
[[nodiscard]] TrashQuery withSort(TrashQuery query, const QString &sort);
[[nodiscard]] TrashQuery withDeleterTapped(TrashQuery query, const QString &deleterId);
/// The search as typed, without the blanks around it.
[[nodiscard]] TrashQuery withSearch(TrashQuery query, const QString &typed);

/// The deleted records of one kind (its backend key), page by page, under the tab's search,
/// period, deleter and sort. A change of filters while a page loads asks for the new first
/// page at once; the answer to the earlier filters is dropped.
class TrashListNotifier : public state::PagedList<TrashItem, TrashQuery> {
public:
    explicit TrashListNotifier(QString slug);

    /// Starts over from the first page of `filters`.
    QCoro::Task<> setFilters(TrashQuery filters);
    /// Takes the record out of the trash; the change notice loads the first page again.
    QCoro::Task<> restore(QString id);

protected:
    QCoro::Task<state::Page<TrashItem>> fetchPage(TrashQuery query, int page) override;

private:
    const QString _slug;
};

/// One list per kind, alive while its tab is.
inline const auto trashListProvider = state::notifierProviderFamily<TrashListNotifier, QString>();
