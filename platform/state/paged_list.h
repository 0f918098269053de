#pragma once

#include "state/notifier.h"
#include "state/paged_items.h"

#include <QList>
#include <QStringList>
#include <QtGlobal>

#include <qcoro/qcorotask.h>

#include <exception>
#include <memory>
#include <optional>

namespace state {

/// One page of a paged list as the backend answers it.
template <typename T> struct Page {
    QList<T> items;
    int currentPage = 1;
    int lastPage = 1;
    int total = 0;
};

/// When a paged list asks for its first page: as soon as it is built, or only once a query, a
/// refresh or a next page is asked for.
enum class FirstPageLoad { OnBuild, OnDemand };

/// Where a paged list stands, whatever its records: the generation its pages belong to, the
/// last page loaded and reported, and whether a next page is on its way.
class PageCursor {
public:
    /// A new generation with no page loaded; its number.
    quint64 startOver();
    /// A new generation as on a first build: no page loaded, one page known, no total.
    quint64 reset();
    /// The page after the last one loaded, marked as loading; none while one is loading or when
    /// the last page is loaded.
    std::optional<int> takeNextPage();
    /// Whether pages are left after the last one loaded.
    [[nodiscard]] bool pagesLeft() const { return _currentPage < _lastPage; }
    /// A page of the current generation arrived.
    void arrived(int currentPage, int lastPage, int total);
    /// The page being loaded will not come.
    void failed() { _loadingMore = false; }

    [[nodiscard]] bool isCurrent(quint64 generation) const { return generation == _generation; }
    [[nodiscard]] quint64 generation() const { return _generation; }
    [[nodiscard]] bool isLoadingMore() const { return _loadingMore; }
    [[nodiscard]] int currentPage() const { return _currentPage; }
    [[nodiscard]] int lastPage() const { return _lastPage; }
    [[nodiscard]] int total() const { return _total; }

private:
    quint64 _generation = 0;
    int _currentPage = 0;
    int _lastPage = 1;
    int _total = 0;
    bool _loadingMore = false;
};

namespace detail {
/// Resumes on the next turn of the event loop: a synchronous build's state exists only once the
/// build has returned.
QCoro::Task<> afterBuild();
} // namespace detail

/// A list of records loaded page by page for a query: the first page replaces what was shown,
/// each later page is appended when asked for, into the records already loaded (a page costs
/// its own records, whatever the length of the list). A new query, a refresh and a build start a
/// new generation; a reply of an older generation, a later page of an earlier query included, is
/// dropped. A failed first page is the list's error; a failed later page keeps the pages shown,
/// says so in their `nextPage()`, and is asked for again by `retryNextPage()` only: a list
/// scrolled to its end does not ask again and again for a page that keeps failing.
template <typename T, typename Q>
class PagedList : public Notifier<AsyncValue<PagedItems<T>>>,
                  public std::enable_shared_from_this<PagedList<T, Q>> {
public:
    using Value = AsyncValue<PagedItems<T>>;

    /// Loading, with the pages forgotten and the query kept.
    Value build() override { return startFrom(_query); }

    /// Starts over from the first page of `query`; what another query listed is not shown.
    QCoro::Task<> setQuery(Q query)
    {
        _query = std::move(query);
        co_await startOver(Value::loading());
    }

    /// Starts over from the first page of the same query, the records shown staying until it
    /// comes.
    QCoro::Task<> refresh() { co_await startOver(this->state().asLoading()); }

    /// Loads the page after the last one loaded, unless one is loading, none is left or the
    /// last one asked for failed.
    QCoro::Task<> loadNextPage()
    {
        if (_items.nextPage() == NextPage::failed)
            co_return;
        const std::optional<int> page = _cursor.takeNextPage();
        if (!page)
            co_return;
        const auto self = this->shared_from_this();
        _asked = true;
        _items = _items.withNextPage(NextPage::loading);
        this->setState(Value::data(_items));
        co_await loadPage(*page, _cursor.generation());
    }

    /// Asks again for the later page that failed; nothing when none did.
    QCoro::Task<> retryNextPage()
    {
        if (_items.nextPage() != NextPage::failed)
            co_return;
        const auto self = this->shared_from_this();
        _items = _items.withNextPage(NextPage::idle);
        co_await loadNextPage();
    }

    [[nodiscard]] const Q &query() const { return _query; }
    [[nodiscard]] bool isLoadingMore() const { return _cursor.isLoadingMore(); }
    [[nodiscard]] int currentPage() const { return _cursor.currentPage(); }
    [[nodiscard]] int lastPage() const { return _cursor.lastPage(); }
    /// Whether pages are left after those loaded, whether or not the next one is loading.
    [[nodiscard]] bool pagesLeft() const { return _cursor.pagesLeft(); }
    [[nodiscard]] int total() const { return _cursor.total(); }
    /// Changes whenever the list starts over; within one generation pages are only appended,
    /// so a list of the same generation begins with every record of a shorter one.
    [[nodiscard]] quint64 generation() const { return _cursor.generation(); }

protected:
    /// A list whose pages come from the backend `resources`: a write to one of them reloads the
    /// first page while the list is shown.
    PagedList(FirstPageLoad firstPage, QStringList resources)
        : _firstPage(firstPage)
        , _resources(std::move(resources))
    { }

    /// The page `page` of `query`.
    virtual QCoro::Task<Page<T>> fetchPage(Q query, int page) = 0;

    /// The build of a list that starts from `query`. A list loaded on demand that was already
    /// asked for loads its first page again at once.
    Value startFrom(Q query)
    {
        this->reads(_resources);
        _query = std::move(query);
        const quint64 generation = _cursor.reset();
        _items = {};
        if (_firstPage == FirstPageLoad::OnBuild || _asked)
            loadFirstPage(generation);
        return Value::loading();
    }

private:
    QCoro::Task<> startOver(Value shown)
    {
        const auto self = this->shared_from_this();
        _asked = true;
        const quint64 generation = _cursor.startOver();
        _items = {};
        this->setState(std::move(shown));
        co_await loadPage(1, generation);
    }

    [[nodiscard]] bool isCurrent(quint64 generation) const
    {
        return this->mounted() && _cursor.isCurrent(generation);
    }

    QCoro::Task<> loadFirstPage(quint64 generation)
    {
        const auto self = this->shared_from_this();
        co_await detail::afterBuild();
        if (isCurrent(generation))
            co_await loadPage(1, generation);
    }

    QCoro::Task<> loadPage(int page, quint64 generation)
    {
        const auto self = this->shared_from_this();
        try {
            auto fetching = fetchPage(_query, page);
            Page<T> answer = co_await std::move(fetching);
            if (!isCurrent(generation))
                co_return;
            _cursor.arrived(answer.currentPage, answer.lastPage, answer.total);
            // A first page starts a store of its own: what readers hold of an earlier
            // generation stays as it was.
            if (page == 1)
                _items = PagedItems<T>(std::move(answer.items));
            else
                _items = _items.appended(std::move(answer.items));
            this->setState(Value::data(_items));
        } catch (...) {
            if (!isCurrent(generation))
                co_return;
            _cursor.failed();
            if (page == 1) {
                _items = _items.withNextPage(NextPage::idle);
                this->setState(Value::error(std::current_exception()));
            } else {
                _items = _items.withNextPage(NextPage::failed, std::current_exception());
                this->setState(Value::data(_items));
            }
        }
    }

    const FirstPageLoad _firstPage;
    const QStringList _resources;
    bool _asked = false;
    Q _query {};
    PagedItems<T> _items;
    PageCursor _cursor;
};

} // namespace state
