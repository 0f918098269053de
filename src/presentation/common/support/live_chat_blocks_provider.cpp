/*
 * Declares on the ref that it reads the widget blocks resource, then awaits the watched data
 * source's listing and returns it as it came.
 */
#include "presentation/common/support/live_chat_blocks_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/messaging/widget_block_datasource.h"
#include "data/datasources/messaging/widget_block_datasource_provider.h"

QCoro::Task<nlohmann::ordered_json> loadWidgetBlocks(state::Ref &ref)
{
    ref.reads({ backendresource::widgetBlocks });
    const auto source = ref.watch(widgetBlockDataSourceProvider);
    auto listing = source->list();
    co_return co_await std::move(listing);
}
