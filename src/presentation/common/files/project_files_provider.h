#pragma once

#include "data/models/files/project_file.h"
#include "data/models/files/project_file_requests.h"

#include "state/state.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>

inline std::size_t qHash(const FileOwner &owner, std::size_t seed = 0)
{
    return qHashMulti(seed, owner.projectId, owner.pieceId.value_or(QString()),
        owner.clientId.value_or(QString()), owner.accountId.value_or(QString()),
        owner.activityId.value_or(QString()));
}

/// Runs `expire` once after `delay`; releasing the answer cancels it.
using ListingExpiry = std::function<std::shared_ptr<void>(
    std::chrono::milliseconds delay, std::function<void()> expire)>;

/// A cached listing is fetched again at the latest this long after it was built.
inline constexpr std::chrono::seconds kFileListingLifetime { 1200 };

ListingExpiry buildFileListingExpiry(state::Ref &ref);
QCoro::Task<ProjectFilesResponse> loadProjectFiles(state::Ref &ref, FileOwner owner);
QCoro::Task<QList<InventoryGroup>> loadProjectInventoryFiles(state::Ref &ref, QString projectId);

inline const auto fileListingExpiryProvider
    = state::provider(buildFileListingExpiry, state::Lifetime::KeepAlive);
/// One owner's folders and files, kept after its last viewer leaves.
inline const auto projectFilesProvider
    = state::futureProviderFamily<FileOwner>(loadProjectFiles, state::Lifetime::KeepAlive);
/// The project's inventory pieces with their file counts.
inline const auto projectInventoryFilesProvider
    = state::futureProviderFamily<QString>(loadProjectInventoryFiles);
