#pragma once

#include "state/providers.h"

#include <QHashFunctions>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

// The folder an activity's files start in: its folder in the project's tree with a project,
// else the root of its own files.
struct ActivityFolderKey {
    QString activityId;
    std::optional<QString> projectId;
    bool operator==(const ActivityFolderKey &) const = default;
};
inline std::size_t qHash(const ActivityFolderKey &key, std::size_t seed = 0)
{
    return qHashMulti(seed, key.activityId, key.projectId.value_or(QString()));
}
QCoro::Task<QString> loadActivityFolder(state::Ref &ref, ActivityFolderKey key);
// The folder's id, made on the backend the first time it is asked for.
inline const auto activityFolderProvider
    = state::futureProviderFamily<ActivityFolderKey>(loadActivityFolder);
