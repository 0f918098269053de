#pragma once

#include "presentation/common/widgets/page/paged_rows.h"

#include "state/async_value.h"
#include "state/paged_items.h"
#include "state/paged_list.h"

#include <QPointer>

#include <exception>
#include <functional>

class HolderArea;

/// The rows of a searched list the backend pages, in a holder area. The rows held stay shown
/// while a new search's first page loads and are built again once it comes; later pages add to
/// them. A failed first page shows its failure with a retry, since the rows held belong to the
/// search before; no row at all is the area's loader or its empty view.
class SearchedRowsArea {
public:
    /// Where the list stands, read from its holder at each change.
    struct Standing {
        /// The first page failed and nothing loads: null otherwise.
        std::exception_ptr failure;
        /// The first page of the current search came.
        bool loaded = false;
        /// The rows held: the current search's, or the search before's while it loads.
        qsizetype heldRows = 0;
        quint64 generation = 0;
        bool nextPageLoading = false;
        std::exception_ptr nextPageFailure;
        bool pagesLeft = false;
    };

    /// `build` makes the rows for the current generation, empty.
    SearchedRowsArea(HolderArea *area, std::function<PagedRows *()> build);

    void show(const Standing &standing, std::function<void()> retry);

private:
    void showRows(const Standing &standing);

    HolderArea *_area;
    std::function<PagedRows *()> _build;
    QPointer<PagedRows> _rows;
};

/// Where a paged list stands, from its holder's value and the rows it keeps.
template <typename T, typename Q>
SearchedRowsArea::Standing standingOf(const state::AsyncValue<state::PagedItems<T>> &value,
    const state::PagedList<T, Q> &list, qsizetype heldRows)
{
    const bool loaded = value.hasValue();
    return { .failure = value.hasError() && !value.isLoading() ? value.error() : nullptr,
        .loaded = loaded,
        .heldRows = heldRows,
        .generation = list.generation(),
        .nextPageLoading = loaded && value.value().nextPage() == state::NextPage::loading,
        .nextPageFailure = loaded ? value.value().nextPageFailure() : nullptr,
        .pagesLeft = list.pagesLeft() };
}
