#include "presentation/common/layout/design_time_providers.h"

#include "core/network/backend_resources.h"
#include "core/providers/shared_state_providers.h"
#include "data/datasources/team/design_time_datasource.h"
#include "data/datasources/team/design_time_datasource_provider.h"
#include "presentation/common/session/auth_provider.h"

namespace {

// The source is held by the sending itself: the queue, and the source with it, may go at the end
// of the run while a window is still on its way, and the failure handling of the source runs
// after the answer comes.
QCoro::Task<void> sendDesignTimeWindow(
    std::shared_ptr<DesignTimeDataSource> source, DesignTimeWindow window)
{
    auto recording = source->record(std::move(window));
    co_await std::move(recording);
}

} // namespace

std::shared_ptr<DesignTimeQueue> buildDesignTimeQueue(state::Ref &ref)
{
    const auto source = ref.watch(designTimeDataSourceProvider);
    const std::optional<AuthUser> user = ref.watch(authProvider).user;
    const std::optional<QString> userId = user ? std::optional(user->id) : std::nullopt;
    return std::make_shared<DesignTimeQueue>(DesignTimeQueue::Ports { .send
        = [source](
              DesignTimeWindow window) { return sendDesignTimeWindow(source, std::move(window)); },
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
