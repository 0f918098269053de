#pragma once

#include "data/models/clients/client.h"
#include "data/models/clients/client_requests.h"

#include "state/paged_list.h"
#include "state/state.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

/// The clients screen's list, page by page, with its search and filters; a new company clears
/// them and loads its first page.
class PaginatedClientsNotifier final : public state::PagedList<Client, ClientPageQuery> {
public:
    PaginatedClientsNotifier();

    Value build() override;

    /// Trimmed; blank text clears the search. Reloads only when the search changes.
    QCoro::Task<> setSearch(QString text);
    /// Reloads even when the tags are the same.
    QCoro::Task<> setTags(QStringList tags);
    QCoro::Task<> setSource(std::optional<QString> source);
    QCoro::Task<> setType(std::optional<QString> type);
    QCoro::Task<> setStatus(std::optional<QString> status);
    QCoro::Task<> clearFilters(bool includeSearch = false);

    [[nodiscard]] const std::optional<QString> &searchText() const { return query().search; }
    [[nodiscard]] const std::optional<QString> &typeFilter() const { return query().type; }
    [[nodiscard]] const std::optional<QString> &sourceFilter() const { return query().source; }
    [[nodiscard]] const std::optional<QString> &statusFilter() const { return query().status; }
    [[nodiscard]] QStringList tagFilters() const { return query().tags; }

protected:
    QCoro::Task<state::Page<Client>> fetchPage(ClientPageQuery query, int page) override;

private:
    /// Starts over with `next` unless it is the query already shown.
    QCoro::Task<> changeQuery(ClientPageQuery next);
};

inline const auto paginatedClientsProvider
    = state::notifierProvider<PaginatedClientsNotifier>(state::Lifetime::KeepAlive);
