#include "data/datasources/team/invitation_link_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/team/team_api.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// The `data` object of an envelope, else the answer itself.
Json invitationPayload(const Json &body)
{
    if (!body.is_object())
        return Json::object();
    const auto data = body.find("data");
    return data != body.end() && data->is_object() ? *data : body;
}

std::optional<QString> textIn(const Json &object, const char *key)
{
    const auto found = object.is_object() ? object.find(key) : object.end();
    if (!object.is_object() || found == object.end() || !found->is_string())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

} // namespace

InvitationLinkDataSource::InvitationLinkDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<InvitationLinkDataSource::Json> InvitationLinkDataSource::fetchInvitation(QString token)
{
    auto call = apiCall([&]() -> QCoro::Task<Json> {
        const http::Response response
            = co_await _client->get(teamapi::invitationByToken.path(token));
        co_return invitationPayload(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<std::optional<QString>> InvitationLinkDataSource::accept(QString token)
{
    auto call = apiCall([&]() -> QCoro::Task<std::optional<QString>> {
        const http::Response response
            = co_await _client->post(ApiConstants::invitationAccept(token));
        co_return textIn(response.data, "message");
    });
    co_return co_await std::move(call);
}

QCoro::Task<std::optional<QString>> InvitationLinkDataSource::acceptWithRegistration(
    QString token, QString name, QString password, QString confirmation)
{
    auto call = apiCall([&]() -> QCoro::Task<std::optional<QString>> {
        const Json body { { "name", name.trimmed().toStdString() },
            { "password", password.toStdString() },
            { "password_confirmation", confirmation.toStdString() } };
        const http::Response response
            = co_await _client->post(teamapi::invitationAcceptWithRegistration.path(token), body);
        const std::optional<QString> session = textIn(invitationPayload(response.data), "token");
        co_return session ? session : textIn(response.data, "token");
    });
    co_return co_await std::move(call);
}
