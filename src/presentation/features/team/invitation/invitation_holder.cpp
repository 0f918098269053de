/*
 * Turns an invitation link's JSON into an InvitationView and carries out the ways of joining that
 * lead on from it. loadInvitation feeds the provider keyed by token, while the InvitationActions
 * coroutines write through the same datasource. The steps of a write run strictly one after
 * another, and one that throws skips those behind it: a refused acceptance leaves the session
 * unchecked. signInAndAccept signs in first and then reuses accept for the rest.
 */
#include "presentation/features/team/invitation/invitation_holder.h"

#include "core/errors/app_exception.h"
#include "core/network/backend_resources.h"
#include "data/datasources/team/invitation_link_datasource_provider.h"
#include "data/repositories/identity/auth_repository_provider.h"
#include "presentation/common/session/auth_provider.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// A missing key, a JSON null, a number or a parent that is no object all give an empty string;
// get<std::string> would throw on a value of another type.
QString invitationText(const Json &object, const char *key)
{
    const auto found = object.is_object() ? object.find(key) : object.end();
    return object.is_object() && found != object.end() && found->is_string()
        ? QString::fromStdString(found->get<std::string>())
        : QString();
}

} // namespace

QCoro::Task<std::optional<InvitationView>> loadInvitation(state::Ref &ref, QString token)
{
    // Accepting joins a company, which the company's reads then show.
    ref.reads({ backendresource::company });
    const auto datasource = ref.watch(invitationLinkDataSourceProvider);
    const Json payload = co_await datasource->fetchInvitation(token);
    const auto invitation = payload.find("invitation");
    if (invitation == payload.end() || !invitation->is_object())
        co_return std::nullopt;
    // A missing company becomes an empty object and a null one stays null. invitationText takes
    // both, so the name and logo just come out empty.
    const Json company = invitation->value("company", Json::object());
    const QString tradeName = invitationText(company, "trade_name");
    const QString logo = invitationText(company, "logo");
    // The trade name wins when it has text: with "trade_name" empty and "name" set to "North Ltd",
    // companyName is "North Ltd".
    co_return InvitationView { .email = invitationText(*invitation, "email"),
        .role = invitationText(*invitation, "role"),
        .roleLabel = invitationText(*invitation, "role_label"),
        .companyName = tradeName.isEmpty() ? invitationText(company, "name") : tradeName,
        .logo = logo.isEmpty() ? std::nullopt : std::optional(logo),
        .inviterName = invitationText(invitation->value("inviter", Json::object()), "name"),
        .hasAccount = payload.value("has_account", false) == true };
}

QCoro::Task<InvitationActionsIdle> InvitationActions::build()
{
    co_return InvitationActionsIdle {};
}

QCoro::Task<std::optional<QString>> InvitationActions::accept(QString token)
{
    const auto datasource = read(invitationLinkDataSourceProvider);
    auto accepting = datasource->accept(std::move(token));
    const std::optional<QString> message = co_await std::move(accepting);
    const auto auth = ref().container().notifier(authProvider);
    auto reloading = auth->checkAuthStatus();
    co_await std::move(reloading);
    co_return message;
}

QCoro::Task<std::optional<QString>> InvitationActions::signInAndAccept(
    QString token, QString email, QString password)
{
    const auto auth = ref().container().notifier(authProvider);
    auto signingIn = auth->login(std::move(email), std::move(password));
    // A refused login comes back as false, so its reason is read from the auth state and thrown
    // here: the email field's error first, then the general message, or an empty text when there
    // is neither.
    if (!co_await std::move(signingIn)) {
        const AuthState state = ref().container().read(authProvider);
        const QString field = state.fieldErrors ? state.fieldErrors->value(u"email"_s) : QString();
        throw AppException(field.isEmpty() ? state.errorMessage.value_or(QString()) : field);
    }
    auto accepting = accept(std::move(token));
    co_return co_await std::move(accepting);
}

QCoro::Task<> InvitationActions::registerAndAccept(
    QString token, QString name, QString password, QString confirmation)
{
    const auto datasource = read(invitationLinkDataSourceProvider);
    auto registering = datasource->acceptWithRegistration(
        std::move(token), std::move(name), std::move(password), std::move(confirmation));
    const std::optional<QString> session = co_await std::move(registering);
    // The session token is stored before checkAuthStatus runs, so the check works with the new
    // session. An answer without one skips the storing and still runs the check.
    if (session) {
        auto storing = read(authRepositoryProvider)->saveToken(*session);
        co_await std::move(storing);
    }
    const auto auth = ref().container().notifier(authProvider);
    auto reloading = auth->checkAuthStatus();
    co_await std::move(reloading);
}
