#pragma once

#include "backend_process.h"

#include <QString>

#include <memory>
#include <vector>

namespace salestest {

using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

/// The id text of the record a reply carries in `data`.
QString idOf(const Reply &reply);

/// One backend shared by a suite, with two companies: Ann's, where the cases work, and Bob's,
/// whose owner must never see or change Ann's records.
struct SalesShop {
    BackendProcess backend;
    QString ann;
    QString bob;
    // A sales member of Ann's company, who may submit quotes for approval but not approve them.
    QString sam;

    SalesShop();

    /// A new project of Ann's company (or of the company of `token`).
    QString project(const QString &token = {});
    /// A new quote of Ann's company on a new project unless `fields` names one.
    QString quote(Json fields = Json::object(), const QString &token = {});
    /// Ann's quote `id` as it is stored now.
    Json quoteRecord(const QString &id);
    /// POSTs `body` to /quotes/{id}/{action} as Ann (or as the user of `token`).
    Reply quoteAction(const QString &id, const char *action, const Json &body = Json::object(),
        const QString &token = {});
    /// A new invoice of Ann's, issued (status sent) unless `fields` says otherwise.
    QString invoice(Json fields = Json::object());
    /// Ann's invoice `id` as it is stored now.
    Json invoiceRecord(const QString &id);
    /// Records a payment of `amount` on Ann's invoice; gives the reply.
    Reply pay(const QString &invoiceId, const Json &amount, const Json &more = Json::object());
    /// The id of the current company of the user of `token`.
    QString companyOf(const QString &token);
    /// An accepted quote of Ann's turned into an active order; gives the order's id.
    QString order(Json quoteFields = Json::object(), const Json &orderBody = Json::object());
};

/// Keeps `shop` until every case of the test program has run, then ends its program and removes
/// its folder: for a shop that the cases of a table share.
SalesShop &keptForTheRun(std::unique_ptr<SalesShop> shop);

/// Sends the same request from `clients` separate HTTP clients at once and gives every reply;
/// each request also carries `headers` (an idempotency key, say).
std::vector<Reply> sendAtOnce(BackendProcess &backend, const QByteArray &method,
    const QString &path, const Json &body, const QString &token, int clients,
    const QList<std::pair<QByteArray, QByteArray>> &headers = {});

} // namespace salestest
