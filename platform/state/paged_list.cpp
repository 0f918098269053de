/*
 * Tracks which page a paged list has loaded and numbers each start, so that a reply can be matched
 * to the start it belongs to.
 */
#include "state/paged_list.h"

#include <qcoro/qcorotimer.h>

#include <chrono>

namespace state {

quint64 PageCursor::startOver()
{
    _currentPage = 0;
    _loadingMore = false;
    return ++_generation;
}

quint64 PageCursor::reset()
{
    // One page known and page 0 loaded make pagesLeft() true, so takeNextPage() answers 1.
    _lastPage = 1;
    _total = 0;
    return startOver();
}

std::optional<int> PageCursor::takeNextPage()
{
    if (_loadingMore || !pagesLeft())
        return std::nullopt;
    _loadingMore = true;
    return _currentPage + 1;
}

void PageCursor::arrived(int currentPage, int lastPage, int total)
{
    _currentPage = currentPage;
    _lastPage = lastPage;
    _total = total;
    _loadingMore = false;
}

namespace detail {

QCoro::Task<> afterBuild()
{
    auto pending = QCoro::sleepFor(std::chrono::milliseconds(0));
    co_await std::move(pending);
}

} // namespace detail

} // namespace state
