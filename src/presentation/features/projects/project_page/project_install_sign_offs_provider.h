/*
 * Loads a project's installation sign-offs through the repository, with one kept result per
 * project id. Consumers must pass the same id to watch, read or invalidate that result.
 */
#pragma once

#include "core/network/backend_resources.h"
#include "data/repositories/projects/install_sign_off_repository_provider.h"

#include "state/providers.h"

#include <QList>
#include <QString>

/// The first page of a project's installation sign-offs, kept until invalidated.
inline const auto projectInstallSignOffsProvider = state::futureProviderFamily<QString>(
    [](state::Ref &ref, QString projectId) -> QCoro::Task<QList<InstallSignOff>> {
        ref.reads({ backendresource::activities });
        const auto repository = ref.watch(installSignOffRepositoryProvider);
        co_return co_await repository->listByProject(projectId);
    },
    state::Lifetime::KeepAlive);
