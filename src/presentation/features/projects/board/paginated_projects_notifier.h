#pragma once

#include "data/models/projects/project.h"
#include "data/models/projects/project_requests.h"

#include "state/paged_list.h"
#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// The projects screen's list, page by page, with its client, status and search filters. It
/// asks for nothing until the first query, refresh or next page; its filters stay until the
/// next query.
class PaginatedProjectsNotifier final : public state::PagedList<Project, ProjectPageQuery> {
public:
    PaginatedProjectsNotifier();

    QCoro::Task<> setFilters(std::optional<QString> clientId, std::optional<QString> search,
        std::optional<QString> status);

protected:
    QCoro::Task<state::Page<Project>> fetchPage(ProjectPageQuery query, int page) override;
};

inline const auto paginatedProjectsProvider
    = state::notifierProvider<PaginatedProjectsNotifier>(state::Lifetime::KeepAlive);
