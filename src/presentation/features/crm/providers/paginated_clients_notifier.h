#pragma once

#include "data/models/clients/client.h"

#include "state/state.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

/// The clients screen's list, page by page, with its search and filters. A new query (changed
/// filters, a refresh, a new company) starts a new generation; answers of older generations,
/// later pages of an earlier query included, are dropped.
class PaginatedClientsNotifier final
    : public state::Notifier<state::AsyncValue<QList<Client>>>,
      public std::enable_shared_from_this<PaginatedClientsNotifier> {
public:
    /// Clears every filter and loads the first page of the signed-in company.
    state::AsyncValue<QList<Client>> build() override;

    QCoro::Task<> loadNextPage();
    QCoro::Task<> refresh();
    QCoro::Task<> setSearch(QString text);
    QCoro::Task<> setTags(QStringList tags);
    QCoro::Task<> setSource(std::optional<QString> source);
    QCoro::Task<> setType(std::optional<QString> type);
    QCoro::Task<> setStatus(std::optional<QString> status);
    QCoro::Task<> clearFilters(bool includeSearch = false);

    [[nodiscard]] int total() const { return _total; }
    [[nodiscard]] const std::optional<QString> &searchText() const { return _search; }
    [[nodiscard]] const std::optional<QString> &typeFilter() const { return _typeFilter; }
    [[nodiscard]] const std::optional<QString> &sourceFilter() const { return _sourceFilter; }
    [[nodiscard]] const std::optional<QString> &statusFilter() const { return _statusFilter; }
    [[nodiscard]] QStringList tagFilters() const { return _tagFilters; }
    [[nodiscard]] bool isLoadingMore() const { return _loadingMore; }

private:
    QCoro::Task<> startFirstLoad(quint64 generation);
    QCoro::Task<> loadPage(int page, quint64 generation);
    [[nodiscard]] bool isCurrent(quint64 generation) const;

    QList<Client> _loaded;
    int _currentPage = 0;
    int _lastPage = 1;
    int _total = 0;
    std::optional<QString> _search;
    std::optional<QString> _typeFilter;
    std::optional<QString> _sourceFilter;
    QStringList _tagFilters;
    std::optional<QString> _statusFilter;
    bool _loadingMore = false;
    quint64 _generation = 0;
};

inline const auto paginatedClientsProvider
    = state::notifierProvider<PaginatedClientsNotifier>(state::Lifetime::KeepAlive);
