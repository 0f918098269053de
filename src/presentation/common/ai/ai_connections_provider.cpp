#include "presentation/common/ai/ai_connections_provider.h"

#include "data/datasources/company/ai_connection_datasource_provider.h"

QCoro::Task<QSet<QString>> loadAiConnections(state::Ref &ref)
{
    // Kept: no reads(...). An assistant is connected from the assistant's own side, through the
    // read-only connector; no write of this application changes the list, so no change notice
    // names it. It is read again whenever the data source is (a new session, a new company).
    const auto source = ref.watch(aiConnectionDataSourceProvider);
    co_return co_await source->getConnectedAssistants();
}
