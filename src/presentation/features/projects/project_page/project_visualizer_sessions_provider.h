/*
 * Fetches the visualizer sessions of one project through the CRM repository, as a separate
 * provider for each project id. Watching the repository provider ties the result to the repository
 * in use.
 */
#pragma once

#include "core/network/backend_resources.h"
#include "data/models/projects/visualizer_photo_session.h"
#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"

#include "state/providers.h"

#include <QList>
#include <QString>

/// The project's visualizer sessions with their renders, while a view shows them.
inline const auto projectVisualizerSessionsProvider = state::futureProviderFamily<QString>(
    [](state::Ref &ref, QString projectId) -> QCoro::Task<QList<VisualizerPhotoSession>> {
        // Names the backend resource behind the answer. The project card does not ask for a reload
        // after its writes; it counts on change notices.
        ref.reads({ backendresource::visualizerSessions });
        const auto repository = ref.watch(crmRepositoryProvider);
        co_return co_await repository->getVisualizerPhotoSessions(projectId);
    });
