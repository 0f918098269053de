/*
 * Passes the claim writes of a delivery on to the fulfillment data source, which is read anew for
 * each call. Nothing is caught here, so an exception from the source comes out where the caller
 * awaits the task. Arguments are taken by value and moved on, so a caller's strings need not
 * outlive the call.
 */
#include "presentation/features/orders/fulfillment/claim_holder.h"

#include "data/datasources/quotes/fulfillment_datasource.h"
#include "data/datasources/quotes/fulfillment_datasource_provider.h"

// Kept: no reads(...): the holder's state is nothing read; its writes announce the order they
// change, which reloads the order's fulfillment.

QCoro::Task<ClaimRecord> ClaimWrites::createClaim(
    QString orderId, QString deliveryId, nlohmann::ordered_json claim)
{
    const auto source = read(fulfillmentDataSourceProvider);
    auto creating
        = source->createClaim(std::move(orderId), std::move(deliveryId), std::move(claim));
    co_return co_await std::move(creating);
}

QCoro::Task<ClaimEmail> ClaimWrites::prepareEmail(
    QString orderId, QString deliveryId, QStringList claimIds)
{
    const auto source = read(fulfillmentDataSourceProvider);
    auto preparing
        = source->emailPreview(std::move(orderId), std::move(deliveryId), std::move(claimIds));
    co_return co_await std::move(preparing);
}

QCoro::Task<> ClaimWrites::sendClaims(QString orderId, QString deliveryId, QStringList claimIds,
    QString to, QString subject, QString body)
{
    const auto source = read(fulfillmentDataSourceProvider);
    // The source takes its arguments in another order than this method: body, claim ids, subject,
    // recipient. The texts are all QString, so the compiler would not notice a swap.
    auto sending = source->sendClaims(std::move(orderId), std::move(deliveryId), std::move(body),
        std::move(claimIds), std::move(subject), std::move(to));
    co_await std::move(sending);
}
