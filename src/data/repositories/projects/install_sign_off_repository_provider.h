/*
 * Supplies the sign-off repository with the KeepAlive lifetime and, built on it, a provider family
 * that looks up the sign-off of a given activity id.
 */
#pragma once

#include "data/datasources/projects/install_sign_off_datasource_provider.h"
#include "data/models/projects/install_sign_off.h"
#include "data/repositories/projects/install_sign_off_repository.h"

#include "state/providers.h"

#include <memory>
#include <optional>

inline const auto installSignOffRepositoryProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<InstallSignOffRepository>(
            ref.watch(installSignOffDatasourceProvider));
    },
    state::Lifetime::KeepAlive);

/// The sign-off of one activity, none while it has none.
inline const auto activityInstallSignOffProvider = state::futureProviderFamily<QString>(
    [](state::Ref &ref, QString activityId) -> QCoro::Task<std::optional<InstallSignOff>> {
        // The local shared pointer keeps the repository alive while the coroutine is suspended in
        // the lookup below.
        const auto repository = ref.watch(installSignOffRepositoryProvider);
        co_return co_await repository->getForActivity(activityId);
    });
