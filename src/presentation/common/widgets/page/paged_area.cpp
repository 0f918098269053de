/*
 * Picks the one view of a holder area that fits a paged list's standing, checking failure, retry,
 * unfinished first page and emptiness in that order before showing rows.
 */
#include "presentation/common/widgets/page/paged_area.h"

#include "presentation/common/widgets/page/holder_area.h"

PagedArea::PagedArea(HolderArea *area, std::function<PagedRows *()> build)
    : _area(area)
    , _build(std::move(build))
{ }

void PagedArea::show(const Standing &standing, std::function<void()> retry)
{
    if (standing.failure) {
        _area->showError(standing.failure, std::move(retry));
        return;
    }
    if (standing.retrying) {
        _area->showLoading();
        return;
    }
    if (!standing.loaded) {
        if (standing.heldRows == 0)
            _area->showLoading();
        else if (_area->content() != _rows)
            showRows(standing);
        return;
    }
    if (standing.heldRows == 0) {
        _area->showEmpty();
        return;
    }
    showRows(standing);
}

void PagedArea::showRows(const Standing &standing)
{
    // Rows that a loader or an error has replaced are no longer the area's content, so they are
    // built anew even within the same generation.
    const bool sameRows = _rows && _area->content() == _rows
        && _rows->continues(standing.generation, standing.heldRows);
    if (!sameRows)
        _rows = _build();
    _rows->showRows(standing.heldRows);
    _rows->setNextPage(standing.nextPageLoading, standing.nextPageFailure, standing.pagesLeft);
    if (!sameRows)
        _area->showContent(_rows);
}
