/*
 * Creates sales records by sending requests to a running backend, so what a test starts from has
 * passed the backend's own handling. The creating methods fill in what the caller left out, post
 * the record and pass the reply through idOf, which throws if no record came back; a failed
 * preparation thus stops at its cause. quoteAction and pay return the raw reply instead, so that a
 * test can judge a refusal. order joins the steps from quote through acceptance to order.
 * sendAtOnce works apart from these, with network managers of its own, to get overlapping
 * requests.
 */
#include "sales_fixture.h"

#include "support/wait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace salestest {

// The exception carries the reply's body, so the backend's own message shows up in the test
// output. The id has to be text; a number would make get throw as well.
QString idOf(const Reply &reply)
{
    const Json data = reply.data();
    if (!data.is_object() || !data.contains("id"))
        throw std::runtime_error("no record in the reply: " + reply.bytes.toStdString());
    return QString::fromStdString(data["id"].get<std::string>());
}

namespace {

// Ends the shared shops after the last case, while the application object still lives.
class SharedShops : public testing::Environment {
public:
    std::vector<std::unique_ptr<SalesShop>> shops;

    void TearDown() override { shops.clear(); }
};

} // namespace

SalesShop &keptForTheRun(std::unique_ptr<SalesShop> shop)
{
    // The first call registers the environment and later calls reuse it. googletest takes
    // ownership of the object, so it is not deleted here.
    static auto *const shared
        = static_cast<SharedShops *>(testing::AddGlobalTestEnvironment(new SharedShops()));
    shared->shops.push_back(std::move(shop));
    // The reference stays good when the vector grows, because only the pointers move and not the
    // shops.
    return *shared->shops.back();
}

// The members are initialised in the order of their declaration: backend must run before a token
// can be had, and sam joins through ann's token.
SalesShop::SalesShop()
    : ann(backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s))
    , bob(backend.ownerWithCompany(u"bob@example.com"_s, u"Birch"_s))
    , sam(backend.memberOf(ann, u"sam@example.com"_s, u"sales"_s))
{
    // Payments on orders name one of the company's own methods.
    backend.json("POST", u"/payment-methods"_s, Json { { "name", "cash" } }, ann);
}

QString SalesShop::project(const QString &token)
{
    return idOf(backend.json(
        "POST", u"/projects"_s, Json { { "title", "Kitchen" } }, token.isEmpty() ? ann : token));
}

QString SalesShop::quote(Json fields, const QString &token)
{
    // The project is made with the same token, so it belongs to the same user's company as the
    // quote.
    if (!fields.contains("project_id"))
        fields["project_id"] = project(token).toStdString();
    // A quote with lines has the total they give.
    if (!fields.contains("total") && !fields.contains("line_items"))
        fields["total"] = 1000;
    if (!fields.contains("currency"))
        fields["currency"] = "EUR";
    // A quote is accepted through its action, never by a plain write.
    const bool accepted = fields.value("status", std::string()) == "accepted";
    // A caller asking for status accepted gets a quote posted as sent and then moved on by
    // mark-accepted.
    if (accepted)
        fields["status"] = "sent";
    const QString id
        = idOf(backend.json("POST", u"/quotes"_s, fields, token.isEmpty() ? ann : token));
    if (accepted)
        quoteAction(id, "mark-accepted", Json::object(), token);
    return id;
}

Json SalesShop::quoteRecord(const QString &id)
{
    return backend.get(u"/quotes/"_s + id, ann).data();
}

Reply SalesShop::quoteAction(
    const QString &id, const char *action, const Json &body, const QString &token)
{
    return backend.json("POST", u"/quotes/"_s + id + u'/' + QString::fromUtf8(action), body,
        token.isEmpty() ? ann : token);
}

QString SalesShop::invoice(Json fields)
{
    // Defaults fill only the missing keys: a call with just a total of 250 keeps 250 and gains
    // status sent and currency EUR.
    const Json defaults { { "status", "sent" }, { "total", 1000 }, { "currency", "EUR" } };
    for (const auto &[key, value] : defaults.items()) {
        if (!fields.contains(key))
            fields[key] = value;
    }
    return idOf(backend.json("POST", u"/invoices"_s, fields, ann));
}

Json SalesShop::invoiceRecord(const QString &id)
{
    return backend.get(u"/invoices/"_s + id, ann).data();
}

Reply SalesShop::pay(const QString &invoiceId, const Json &amount, const Json &more)
{
    Json body { { "invoice_id", invoiceId.toStdString() }, { "amount", amount },
        { "payment_method", "Cash" }, { "payment_date", "2026-06-01" }, { "status", "completed" } };
    // Applied last, so more can replace a default as well as add a member: a status given there
    // wins over completed.
    for (const auto &[key, value] : more.items())
        body[key] = value;
    return backend.json("POST", u"/payments"_s, body, ann);
}

QString SalesShop::companyOf(const QString &token)
{
    return QString::fromStdString(
        backend.get(u"/auth/user"_s, token).data()["user"]["company"]["id"].get<std::string>());
}

QString SalesShop::order(Json quoteFields, const Json &orderBody)
{
    // quoteFields should not ask for status accepted, as quote() would then already run the action
    // that the next line runs again.
    const QString quoteId = quote(std::move(quoteFields));
    const Reply accepted = quoteAction(quoteId, "mark-accepted");
    if (accepted.status != 200)
        throw std::runtime_error("acceptance failed: " + accepted.bytes.toStdString());
    // A non-empty orderBody replaces the default terms entirely; unlike in invoice(), nothing is
    // merged.
    return idOf(backend.json("POST", u"/orders/from-quote/"_s + quoteId,
        orderBody.empty() ? Json { { "payment_terms", "net_30" }, { "deposit_required", false } }
                          : orderBody,
        ann));
}

std::vector<Reply> sendAtOnce(BackendProcess &backend, const QByteArray &method,
    const QString &path, const Json &body, const QString &token, int clients,
    const QList<std::pair<QByteArray, QByteArray>> &headers)
{
    // One manager for each client, because a single QNetworkAccessManager limits its parallel
    // connections to a host and would hold some requests back.
    std::vector<std::unique_ptr<QNetworkAccessManager>> networks;
    std::vector<QNetworkReply *> replies;
    const QByteArray bytes = QByteArray::fromStdString(body.dump());
    for (int i = 0; i < clients; ++i) {
        networks.push_back(std::make_unique<QNetworkAccessManager>());
        QNetworkRequest request(QUrl(backend.baseUrl() + path));
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        // Set last, so an entry with the name of a header above replaces it.
        for (const auto &[name, value] : headers)
            request.setRawHeader(name, value);
        // Returns without waiting for the answer, so the whole batch is issued before any reply is
        // read.
        replies.push_back(networks.back()->sendCustomRequest(request, method, bytes));
    }
    testsupport::waitUntil(
        [&] {
            return std::all_of(replies.begin(), replies.end(),
                [](QNetworkReply *reply) { return reply->isFinished(); });
        },
        std::chrono::seconds(60));
    std::vector<Reply> results;
    for (QNetworkReply *reply : replies) {
        Reply result;
        // A request that got no HTTP answer has no such attribute and is reported as status 0.
        // Results follow the order of sending, not of arrival.
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.bytes = reply->readAll();
        // Parsing runs without exceptions; a body that is not JSON, an empty one included, comes
        // out as null while bytes keeps the raw text.
        result.json = Json::parse(result.bytes.begin(), result.bytes.end(), nullptr, false);
        if (result.json.is_discarded())
            result.json = nullptr;
        results.push_back(std::move(result));
        reply->deleteLater();
    }
    return results;
}

} // namespace salestest
