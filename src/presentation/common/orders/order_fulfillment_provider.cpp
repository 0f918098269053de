#include "presentation/common/orders/order_fulfillment_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/quotes/fulfillment_datasource.h"
#include "data/datasources/quotes/fulfillment_datasource_provider.h"

QCoro::Task<OrderFulfillment> loadOrderFulfillment(state::Ref &ref, QString orderId)
{
    // Its own writes announce the fulfillment; an order deleted or cancelled, the orders.
    ref.reads({ backendresource::fulfillment, backendresource::orders });
    const auto source = ref.watch(fulfillmentDataSourceProvider);
    auto reading = source->get(std::move(orderId));
    co_return co_await std::move(reading);
}
