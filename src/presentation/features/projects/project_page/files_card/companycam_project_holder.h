#pragma once

#include "core/network/backend_resources.h"
#include "data/datasources/files/companycam_datasource_provider.h"

#include "state/providers.h"
#include "state/state.h"

#include <QString>

#include <optional>

/// The CompanyCam project the project is linked to, as the backend holds the link; none when
/// it is not linked.
inline const auto companyCamProjectLinkProvider = state::futureProviderFamily<QString>(
    [](state::Ref &ref, QString projectId) -> QCoro::Task<std::optional<QString>> {
        // The link is the project's: its writes are the project's too.
        ref.reads({ backendresource::projects });
        const auto source = ref.watch(companyCamDataSourceProvider);
        co_return co_await source->linkedProject(projectId);
    });

/// The CompanyCam writes' state: they keep none, a failure reaches the caller.
struct CompanyCamProjectWritesIdle {
    bool operator==(const CompanyCamProjectWritesIdle &) const = default;
};

/// The project's writes through the backend's CompanyCam connection. Each throws its failure;
/// its change notice reloads the link and the project's files.
class CompanyCamProjectWrites final : public state::Notifier<CompanyCamProjectWritesIdle> {
public:
    CompanyCamProjectWritesIdle build() override { return {}; }

    /// Links the project to a CompanyCam project that the backend makes for the job.
    QCoro::Task<> linkToNewProject(QString projectId);
    /// Brings the linked project's photos into the project's files; gives how many came.
    QCoro::Task<qint64> pullPhotos(QString projectId);
};

inline const auto companyCamProjectWritesProvider
    = state::notifierProvider<CompanyCamProjectWrites>();
