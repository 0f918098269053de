/*
 * Declares the keys, loaders and provider families through which views look up projects and their
 * estimates. A view asks a family for one key, and the matching loader fetches that member; equal
 * keys lead to the same member, so the key structs need both `operator==` and `qHash`. Members are
 * separate per key, and the loaders' declared resources decide when they are fetched again.
 */
#pragma once

#include "data/models/projects/project.h"
#include "data/models/projects/project_details_bundle.h"
#include "data/models/projects/project_estimate.h"
#include "data/models/projects/project_requests.h"
#include "data/models/projects/project_summary.h"

#include "state/state.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <cstddef>
#include <optional>

/// Which first page of projects a list shows; `clientId` X alone and X with a page size are
/// different lists.
struct ProjectsListKey {
    std::optional<QString> accountId;
    std::optional<QString> clientId;
    std::optional<int> perPage;

    // Compares all fields, so a field added here separates members by itself. The loader must also
    // copy it into the query, or two different keys would fetch the same list.
    bool operator==(const ProjectsListKey &) const = default;
};
// Declared in the key's own namespace, where argument-dependent lookup finds it when a container
// hashes the key.
std::size_t qHash(const ProjectsListKey &key, std::size_t seed = 0);

// A client and a search text, either of which may be absent. An absent search and an empty one are
// different keys, so they are two members with a request each.
struct ProjectsSearchKey {
    std::optional<QString> clientId;
    std::optional<QString> search;

    bool operator==(const ProjectsSearchKey &) const = default;
};
std::size_t qHash(const ProjectsSearchKey &key, std::size_t seed = 0);

QCoro::Task<QList<Project>> loadProjectsList(state::Ref &ref, ProjectsListKey key);
QCoro::Task<QList<Project>> loadProjectsSearch(state::Ref &ref, ProjectsSearchKey key);
QCoro::Task<Project> loadProjectDetail(state::Ref &ref, QString projectId);
QCoro::Task<ProjectSummary> loadProjectSummary(state::Ref &ref, QString projectId);
QCoro::Task<ProjectDetailsBundle> loadProjectDetailsBundle(state::Ref &ref, QString projectId);
QCoro::Task<PaginatedProjects> loadProjectsPage(state::Ref &ref, int page);
QCoro::Task<QList<ProjectEstimate>> loadProjectEstimates(state::Ref &ref, QString projectId);
QCoro::Task<ProjectEstimate> loadProjectEstimate(state::Ref &ref, QString estimateId);
/// The project's job header as a PDF, for printing; fetched each time it is asked for.
QCoro::Task<QByteArray> loadJobHeaderPdf(state::Container &container, QString projectId);

inline const auto projectsListProvider
    = state::futureProviderFamily<ProjectsListKey>(loadProjectsList);
inline const auto projectsSearchProvider
    = state::futureProviderFamily<ProjectsSearchKey>(loadProjectsSearch);
inline const auto projectDetailProvider = state::futureProviderFamily<QString>(loadProjectDetail);
inline const auto projectSummaryProvider = state::futureProviderFamily<QString>(loadProjectSummary);
// Kept alive, unlike the detail and the summary above, so its freshness rests on the resources its
// loader declares.
inline const auto projectDetailsBundleProvider
    = state::futureProviderFamily<QString>(loadProjectDetailsBundle, state::Lifetime::KeepAlive);
inline const auto paginatedProjectsListProvider
    = state::futureProviderFamily<int>(loadProjectsPage);
inline const auto projectEstimatesProvider
    = state::futureProviderFamily<QString>(loadProjectEstimates, state::Lifetime::KeepAlive);
// Keyed by the estimate's id, not the project's. Both are plain strings, so the compiler does not
// catch one passed for the other.
inline const auto projectEstimateDetailProvider
    = state::futureProviderFamily<QString>(loadProjectEstimate, state::Lifetime::KeepAlive);
