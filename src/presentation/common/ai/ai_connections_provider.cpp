#include "presentation/common/ai/ai_connections_provider.h"

#include "data/datasources/company/ai_connection_datasource_provider.h"

QCoro::Task<QSet<QString>> loadAiConnections(state::Ref &ref)
{
    const auto source = ref.watch(aiConnectionDataSourceProvider);
    co_return co_await source->getConnectedAssistants();
}
