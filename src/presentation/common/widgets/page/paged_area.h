#pragma once

#include "presentation/common/widgets/page/paged_rows.h"

#include "state/async_value.h"

#include <QPointer>

#include <exception>
#include <functional>
#include <type_traits>

class HolderArea;

/// The rows of a list the backend pages (`PagedRows`), in a holder area: the loader until the
/// first page, the failure of the first page with its retry, the empty view, or the rows with the
/// next page's row under them. Later pages add to the rows shown and a list that starts over (a
/// new search, a refresh) gets new rows; the rows shown stay while its first page loads. A
/// failed first page shows its failure in their place, and its retry the loader: the rows held
/// belong to the list before.
class PagedArea {
public:
    /// Where the list stands, read from its holder at each change.
    struct Standing {
        /// The first page failed and nothing loads: null otherwise.
        std::exception_ptr failure;
        /// The first page is asked for again after it failed.
        bool retrying = false;
        /// The first page of the current list came.
        bool loaded = false;
        /// The rows held: the current list's, or the list before's while it loads.
        qsizetype heldRows = 0;
        quint64 generation = 0;
        bool nextPageLoading = false;
        std::exception_ptr nextPageFailure;
        bool pagesLeft = false;
    };

    /// `build` makes the rows for the current generation, empty.
    PagedArea(HolderArea *area, std::function<PagedRows *()> build);

    /// Shows the list; `retry` asks for a failed first page again.
    void show(const Standing &standing, std::function<void()> retry);

private:
    void showRows(const Standing &standing);

    HolderArea *_area;
    std::function<PagedRows *()> _build;
    QPointer<PagedRows> _rows;
};

/// Where a paged list stands, from its holder's value (`state::PagedItems`), the list's own state
/// (a `state::PagedList`: its generation and whether pages are left) and the rows it keeps.
template <typename Items, typename List>
PagedArea::Standing pagedStandingOf(
    const state::AsyncValue<Items> &value, const List &list, qsizetype heldRows)
{
    // The items' own word for a next page on its way, which this kit does not name.
    using NextPage = std::remove_cvref_t<decltype(value.value().nextPage())>;
    const bool loaded = value.hasValue();
    return { .failure = value.hasError() && !value.isLoading() ? value.error() : nullptr,
        .retrying = value.hasError() && value.isLoading(),
        .loaded = loaded,
        .heldRows = heldRows,
        .generation = list.generation(),
        .nextPageLoading = loaded && value.value().nextPage() == NextPage::loading,
        .nextPageFailure = loaded ? value.value().nextPageFailure() : nullptr,
        .pagesLeft = list.pagesLeft() };
}
