#include "presentation/common/layout/design_time_providers.h"

#include "core/network/backend_resources.h"
#include "core/providers/shared_state_providers.h"
#include "data/datasources/team/design_time_datasource.h"
#include "data/datasources/team/design_time_datasource_provider.h"
#include "presentation/common/session/auth_provider.h"

std::shared_ptr<DesignTimeQueue> buildDesignTimeQueue(state::Ref &ref)
{
    const auto source = ref.watch(designTimeDataSourceProvider);
    const std::optional<AuthUser> user = ref.watch(authProvider).user;
    const std::optional<QString> userId = user ? std::optional(user->id) : std::nullopt;
    return std::make_shared<DesignTimeQueue>(DesignTimeQueue::Ports {
        .send = [source](DesignTimeWindow window) { return source->record(std::move(window)); },
        .userId = [userId] { return userId; },
        .prefs = ref.watch(preferencesSourceProvider) });
}

QCoro::Task<DesignTimeReport> loadProjectDesignTime(state::Ref &ref, QString projectId)
{
    ref.reads({ backendresource::designTime });
    const auto source = ref.watch(designTimeDataSourceProvider);
    auto reading = source->report({ .projectId = projectId });
    co_return co_await std::move(reading);
}
