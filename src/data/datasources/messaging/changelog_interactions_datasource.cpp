/*
 * Fetches the reaction and comment summaries for a set of changelog versions and changes the
 * user's own reaction or comment on one version. Both changes go through putValue(), which differs
 * between them only in path and key. Replies pass through dataMap(), so the summaries may stand
 * under `data` or at the top level.
 */
#include "data/datasources/messaging/changelog_interactions_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/messaging/messaging_api.h"

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// The reply's `data` when it is an object, else the whole reply.
const Json &dataMap(const Json &reply)
{
    // Checks the type before the lookup, so that a reply which is a list or a plain value is
    // reported as a bad body. The reference returned points into `reply` and must not outlive it.
    jsonio::requireObject(reply, "reply body");
    const Json *data = jsonio::find(reply, "data");
    return data && data->is_object() ? *data : reply;
}

} // namespace

ChangelogInteractionsDataSource::ChangelogInteractionsDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QMap<QString, ChangelogInteractionSummary>>
ChangelogInteractionsDataSource::getSummaries(QStringList versions)
{
    auto call = apiCall([&]() -> QCoro::Task<QMap<QString, ChangelogInteractionSummary>> {
        http::Query query;
        // Repeats the same key for each version: two versions give two `versions` entries, and an
        // empty list gives a query with none.
        for (const QString &version : versions)
            query.append({ u"versions"_s, version });
        auto fetching = _client->get(messagingapi::changelogInteractions.path(), query);
        const http::Response response = co_await std::move(fetching);
        QMap<QString, ChangelogInteractionSummary> summaries;
        // The member names are the versions, so the map holds what the backend answered, which
        // need not match the list that was asked for.
        for (const auto &[version, summary] : dataMap(response.data).items())
            summaries.insert(
                QString::fromStdString(version), ChangelogInteractionSummary::fromJson(summary));
        co_return summaries;
    });
    co_return co_await std::move(call);
}

QCoro::Task<ChangelogInteractionSummary> ChangelogInteractionsDataSource::updateReaction(
    QString version, std::optional<QString> reaction)
{
    const QString path = ApiConstants::changelogInteractionReaction(version);
    co_return co_await putValue(path, "reaction", reaction);
}

QCoro::Task<ChangelogInteractionSummary> ChangelogInteractionsDataSource::updateComment(
    QString version, std::optional<QString> comment)
{
    const QString path = ApiConstants::changelogInteractionComment(version);
    co_return co_await putValue(path, "comment", comment);
}

// The key is sent also when it has no value: null clears it.
QCoro::Task<ChangelogInteractionSummary> ChangelogInteractionsDataSource::putValue(
    QString path, const char *key, std::optional<QString> value)
{
    auto call = apiCall([&]() -> QCoro::Task<ChangelogInteractionSummary> {
        Json body = Json::object();
        // An absent value becomes null here, for example `{"reaction": null}`, so the body still
        // says which setting is meant.
        body[key] = jsonio::write(value);
        const http::Response response = co_await _client->put(path, body);
        co_return ChangelogInteractionSummary::fromJson(dataMap(response.data));
    });
    co_return co_await std::move(call);
}
