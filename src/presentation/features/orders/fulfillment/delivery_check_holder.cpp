/*
 * Carries out the two writes of the delivery check: the upload of a file and the recording of the
 * delivery. Each reads what it needs from providers, awaits a single call and passes on its
 * result; nothing is caught here, so a failure reaches whoever awaits the task.
 */
#include "presentation/features/orders/fulfillment/delivery_check_holder.h"

#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/storage_service.h"
#include "data/datasources/quotes/fulfillment_datasource.h"
#include "data/datasources/quotes/fulfillment_datasource_provider.h"

#include <memory>

using namespace Qt::StringLiterals;

// Kept: no reads(...): the holder's state is nothing read; its writes announce the order they
// change, which reloads the order's fulfillment.

QCoro::Task<QString> DeliveryCheckWrites::storeFile(
    QByteArray bytes, QString fileName, QByteArray contentType)
{
    // The coroutine's frame holds this pointer, so the service lives until the upload has ended.
    const auto storage = std::make_shared<StorageService>(
        read(httpClientProvider)->options().baseUrl, *read(secureStorageServiceProvider));
    auto uploading = storage->uploadBytes(
        std::move(bytes), std::move(fileName), u"deliveries"_s, std::move(contentType));
    co_return co_await std::move(uploading);
}

QCoro::Task<QString> DeliveryCheckWrites::recordDelivery(
    QString orderId, nlohmann::ordered_json delivery)
{
    const auto source = read(fulfillmentDataSourceProvider);
    auto recording = source->recordDelivery(std::move(orderId), std::move(delivery));
    co_return co_await std::move(recording);
}
