#pragma once

#include "core/network/backend_resources.h"
#include "data/datasources/files/companycam_datasource_provider.h"

#include "state/providers.h"
#include "state/state.h"

#include <QString>

#include <optional>

/// The company's CompanyCam connection as the backend holds it; read again by each view that
/// opens, and after each connect or disconnect.
inline const auto companyCamStatusProvider
    = state::futureProvider([](state::Ref &ref) -> QCoro::Task<CompanyCamStatus> {
          ref.reads({ backendresource::companyCamConnection });
          const auto source = ref.watch(companyCamDataSourceProvider);
          co_return co_await source->status();
      });

/// The CompanyCam project the project is linked to, as the backend holds the link; none when
/// it is not linked.
inline const auto companyCamLinkProvider = state::futureProviderFamily<QString>(
    [](state::Ref &ref, QString projectId) -> QCoro::Task<std::optional<CompanyCamProject>> {
        // The link is the project's: its writes are the project's too.
        ref.reads({ backendresource::projects });
        const auto source = ref.watch(companyCamDataSourceProvider);
        co_return co_await source->linkedProject(projectId);
    });
