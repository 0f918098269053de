#pragma once

#include "data/models/projects/project.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

/// The projects screen's list, page by page, with its client, status and search filters. Every
/// query (new filters or a refresh) starts a new generation; an answer of an older generation,
/// a later page of an earlier query included, is dropped.
class PaginatedProjectsNotifier final
    : public state::Notifier<state::AsyncValue<QList<Project>>>,
      public std::enable_shared_from_this<PaginatedProjectsNotifier> {
public:
    /// Loading, without a request: the first page comes with the first query.
    state::AsyncValue<QList<Project>> build() override;

    QCoro::Task<> setFilters(std::optional<QString> clientId, std::optional<QString> search,
        std::optional<QString> status);
    QCoro::Task<> refresh();
    /// Loads the page after the last one loaded, unless one is loading or none is left.
    QCoro::Task<> loadNextPage();

    [[nodiscard]] bool isLoadingMore() const { return _loadingMore; }
    [[nodiscard]] int currentPage() const { return _currentPage; }
    [[nodiscard]] int lastPage() const { return _lastPage; }

private:
    QCoro::Task<> loadPage(int page, quint64 generation);
    QCoro::Task<> startQuery();
    [[nodiscard]] bool isCurrent(quint64 generation) const;

    QList<Project> _loaded;
    int _currentPage = 0;
    int _lastPage = 1;
    std::optional<QString> _clientId;
    std::optional<QString> _status;
    std::optional<QString> _search;
    bool _loadingMore = false;
    quint64 _generation = 0;
};

inline const auto paginatedProjectsProvider
    = state::notifierProvider<PaginatedProjectsNotifier>(state::Lifetime::KeepAlive);
