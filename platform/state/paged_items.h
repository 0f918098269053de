#pragma once

#include "state/async_value.h"

#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <compare>
#include <deque>
#include <exception>
#include <initializer_list>
#include <iterator>
#include <memory>

namespace state {

/// Where the page after the records loaded stands.
enum class NextPage {
    idle, // not asked for, or none is left
    loading,
    failed, // asked for and refused; asked for again only on purpose
};

/// The records of a paged list as loaded so far: the first `size()` records of a store that
/// only ever grows at its end, shared by every copy. A copy costs nothing, and a page appended
/// to the list goes into the same store without copying what was loaded before it: every copy
/// keeps the records it was made with, in their order, and no more. A list started over gets a
/// store of its own. It also tells where the page after them stands, so that a page that is
/// loading or failed is a change its readers hear of.
template <typename T> class PagedItems {
public:
    using value_type = T;

    /// Index-based, so that records appended to the store while it is held leave it valid.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = qsizetype;
        using pointer = const T *;
        using reference = const T &;

        const_iterator() = default;
        reference operator*() const { return (*_store)[std::size_t(_index)]; }
        pointer operator->() const { return &**this; }
        reference operator[](difference_type offset) const { return *(*this + offset); }
        const_iterator &operator++() { return ++_index, *this; }
        const_iterator operator++(int) { return { _store, _index++ }; }
        const_iterator &operator--() { return --_index, *this; }
        const_iterator operator--(int) { return { _store, _index-- }; }
        const_iterator &operator+=(difference_type offset) { return _index += offset, *this; }
        const_iterator &operator-=(difference_type offset) { return _index -= offset, *this; }
        friend const_iterator operator+(const_iterator at, difference_type offset)
        {
            return at += offset;
        }
        friend const_iterator operator+(difference_type offset, const_iterator at)
        {
            return at += offset;
        }
        friend const_iterator operator-(const_iterator at, difference_type offset)
        {
            return at -= offset;
        }
        friend difference_type operator-(const const_iterator &a, const const_iterator &b)
        {
            return a._index - b._index;
        }
        friend bool operator==(const const_iterator &a, const const_iterator &b)
        {
            return a._index == b._index;
        }
        friend auto operator<=>(const const_iterator &a, const const_iterator &b)
        {
            return a._index <=> b._index;
        }

    private:
        friend class PagedItems;
        const_iterator(const std::deque<T> *store, qsizetype index)
            : _store(store)
            , _index(index)
        { }

        const std::deque<T> *_store = nullptr;
        qsizetype _index = 0;
    };
    using iterator = const_iterator;

    PagedItems() = default;
    PagedItems(std::initializer_list<T> items)
        : PagedItems(QList<T>(items))
    { }
    /// A store of its own, holding `items`.
    explicit PagedItems(QList<T> items)
        : _store(std::make_shared<std::deque<T>>(
            std::make_move_iterator(items.begin()), std::make_move_iterator(items.end())))
        , _size(items.size())
    { }

    [[nodiscard]] qsizetype size() const { return _size; }
    [[nodiscard]] qsizetype count() const { return _size; }
    [[nodiscard]] bool isEmpty() const { return _size == 0; }
    [[nodiscard]] bool empty() const { return _size == 0; }
    [[nodiscard]] const T &at(qsizetype index) const
    {
        Q_ASSERT(index >= 0 && index < _size);
        return (*_store)[std::size_t(index)];
    }
    [[nodiscard]] const T &operator[](qsizetype index) const { return at(index); }
    [[nodiscard]] const T &front() const { return at(0); }
    [[nodiscard]] const T &back() const { return at(_size - 1); }
    [[nodiscard]] const T &first() const { return front(); }
    [[nodiscard]] const T &last() const { return back(); }
    [[nodiscard]] const_iterator begin() const { return { _store.get(), 0 }; }
    [[nodiscard]] const_iterator end() const { return { _store.get(), _size }; }
    [[nodiscard]] const_iterator cbegin() const { return begin(); }
    [[nodiscard]] const_iterator cend() const { return end(); }
    [[nodiscard]] NextPage nextPage() const { return _next; }
    /// Why the page after these records did not come; null unless nextPage() is failed.
    [[nodiscard]] std::exception_ptr nextPageFailure() const { return _nextFailure; }
    /// The same records, in the same store, with the page after them as `next`.
    [[nodiscard]] PagedItems withNextPage(NextPage next, std::exception_ptr failure = nullptr) const
    {
        PagedItems same = *this;
        same._next = next;
        same._nextFailure = next == NextPage::failed ? std::move(failure) : nullptr;
        return same;
    }

    /// A list of its own, for a caller that needs one: a copy of every record.
    [[nodiscard]] QList<T> toList() const { return QList<T>(begin(), end()); }

    /// The same records, in the same order, and the page after them as far as it is. Two copies
    /// of one store compare their records by their sizes alone: what one holds begins the other.
    bool operator==(const PagedItems &other) const
    {
        if (_size != other._size || _next != other._next || _nextFailure != other._nextFailure)
            return false;
        if (_store == other._store || _size == 0)
            return true;
        if constexpr (EqualityComparable<T>)
            return std::equal(begin(), end(), other.begin());
        else
            return false;
    }

    /// These records with `page` after them, in the same store when this copy ends where the
    /// store does (always so for the list's own copy), else in a new store with a copy of them.
    /// Nothing is asked for after them yet.
    [[nodiscard]] PagedItems appended(QList<T> page) const
    {
        PagedItems grown;
        if (_store && qsizetype(_store->size()) == _size) {
            grown._store = _store;
        } else {
            grown._store = std::make_shared<std::deque<T>>(begin(), end());
        }
        auto &store = *grown._store;
        for (T &item : page)
            store.push_back(std::move(item));
        grown._size = qsizetype(store.size());
        return grown;
    }

private:
    std::shared_ptr<std::deque<T>> _store;
    qsizetype _size = 0;
    NextPage _next = NextPage::idle;
    std::exception_ptr _nextFailure;
};

} // namespace state
