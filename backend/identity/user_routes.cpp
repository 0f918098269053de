/*
 * Builds two route tables for `Api`: one whose handlers receive a resolved session with the call,
 * and one whose handlers receive just the request and the responder. A row joins a method, a path
 * pattern, a right and a handler; `takes()` adds the shape of the body, and `serving()` names the
 * methods of a row whose own method is left empty. The handlers do little themselves: they pass
 * the session or request on to a member such as `_team`, `_companies` or `_accounts` and hand the
 * result to the responder. Catch-all rows close the `/user`, `/me`, `/auth` and `/email` areas,
 * after the rows for their known paths.
 */
#include "backend/server/api.h"

#include "backend/identity/ai_connections.h"
#include "backend/identity/identity_bodies.h"
#include "backend/identity/outside_sign_in.h"
#include "backend/server/json_text.h"
#include "backend/server/resources.h"
#include "backend/server/route_rows.h"
#include "backend/server/session.h"

using namespace Qt::StringLiterals;

namespace backend {

// The handlers that use the services capture `this`, so the returned rows must not be called after
// this `Api` is gone.
std::vector<Route<SignedInCall>> Api::userRoutes()
{
    using Row = Route<SignedInCall>;
    // The user's preferences of the page the path names, as a stored document.
    const auto preferenceDocument = [this](const SignedInCall &call, const PathMatch &) {
        // The path splits into `me`, `preferences` and the name, so
        // `/me/preferences/week-schedule` gives `week-schedule` at index 2. A row that shares this
        // handler must keep the name in third place.
        const QString name = call.request.segments.at(2);
        // Nothing has been sent through the responder at this point, hence false, where a handler
        // that took the call on returns true or what `reply()` gives.
        if (!Resources::isCollectionName(name))
            return false;
        // The week schedule and the workspace's tabs read the empty preferences before the
        // first save.
        const Json unsaved = name == u"week-schedule" ? Json { { "hidden_user_ids", Json::array() },
            { "view_mode", "week" }, { "presets", Json::array() } }
            : name == u"workspace-tabs"               ? Json { { "tabs", Json::array() } }
                                                      : Json();
        // Company, user and a path such as `preferences/week-schedule` together address the
        // document. The request goes along because one handler serves GET, PUT, PATCH and POST,
        // and what is to be done with the document depends on its method.
        return reply(call.respond,
            _resources.document(requireCompany(call.session), call.session.userId,
                "preferences/" + toStd(name), call.request, unsaved));
    };
    // The two rows with `preferenceDocument` differ in pattern and body shape alone. A further
    // preference page needs its own row here, and an `unsaved` value above if its reader expects
    // fields before the first save.
    return {
        { "GET", u"/ai-connections"_s, signedIn(),
            [](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, aiConnections());
            } },
        answer("GET", u"/user/pending-invitations"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                // This handler returns the invitations instead of calling the responder;
                // `answer()` makes the row that sends them.
                return _team.myInvitations(call.session);
            }),
        { "GET", u"/user/companies"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _companies.userCompanies(call.session));
            } },
        Row { "POST", u"/user/current-company"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                // The session goes in beside the request, since the choice belongs to the
                // signed-in user while the wanted `company_id` comes from the body.
                return reply(
                    call.respond, _companies.setCurrentCompany(call.session, call.request));
            } }
            .takes(BodyShape { required("company_id", FieldShape::reference()) }),
        unknownAction(u"/user/*"_s),
        Row { {}, u"/me/preferences/kanban-card"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                // Reading and saving share this handler, so `cardFields` gets the whole request to
                // tell GET from PUT. The table columns below work the same way.
                return reply(call.respond, _cardPreferences.cardFields(call.session, call.request));
            } }
            .takes(cardFieldsBody())
            .serving({ "GET", "PUT" }),
        Row { {}, u"/me/preferences/project-table"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(
                    call.respond, _cardPreferences.tableColumns(call.session, call.request));
            } }
            .takes(tableColumnsBody())
            .serving({ "GET", "PUT" }),
        Row { {}, u"/me/preferences/week-schedule"_s, signedIn(), preferenceDocument }
            .takes(weekScheduleBody())
            .serving({ "GET", "PUT", "PATCH", "POST" }),
        Row { {}, u"/me/preferences/workspace-tabs"_s, signedIn(), preferenceDocument }
            .takes(workspaceTabsBody())
            .serving({ "GET", "PUT", "PATCH", "POST" }),
        unknownAction(u"/me/*"_s),
    };
}

// An `OpenCall` brings no session, even on the rows marked `signedIn()`. A handler that needs one
// has to find it from the request, as the test push does.
std::vector<Route<OpenCall>> Api::userOpenRoutes()
{
    using Row = Route<OpenCall>;
    // An action that answers through the responder, perhaps after a password hash.
    const auto later
        = [](QByteArray method, const QString &pattern, RouteRight right, auto action) -> Row {
        // `action` is copied into the handler, because the row is called long after this helper
        // has returned.
        return { std::move(method), pattern, std::move(right),
            [action](const OpenCall &call, const PathMatch &) {
                // The action holds the responder and may use it after this call has returned. True
                // therefore means that the call was taken on, not that an answer has been sent.
                action(call.request, call.respond);
                return true;
            } };
    };
    // The counterpart of `later` for an action that returns its result at once. An action that
    // takes the responder belongs in `later`; one that returns a value belongs here.
    const auto now
        = [](QByteArray method, const QString &pattern, RouteRight right, auto action) -> Row {
        return { std::move(method), pattern, std::move(right),
            [action](const OpenCall &call, const PathMatch &) {
                return reply(call.respond, action(call.request));
            } };
    };
    // Any other path under `area` is an action the stand-in lacks; its message has always
    // named the area with a slash, also when nothing follows it.
    const auto unknownIn = [](const QString &area) -> Row {
        return Row {
            {}, area + u"/*"_s, publicRow(),
            [](const OpenCall &, const PathMatch &) -> bool { throw ApiError::notFound(); }
        }.refusing();
    };
    // `std::bind_front` keeps these pointers, so the bound calls reach the members of this `Api`
    // and not copies of them. `login` bound to `accounts` and called with a request and a
    // responder runs `accounts->login(request, respond)`.
    Accounts *const accounts = &_accounts;
    EmailVerification *const email = &_emailVerification;
    // Each row states its own right: registering, signing in, the two forgotten-password steps,
    // the outside sign-in and the e-mailed verification are public, since their caller may have no
    // session yet. `/auth/settings` has two rows for one method of `Accounts` because only the PUT
    // takes a body. For `user_type` the shape accepts both null and absence, and its tie to
    // `skip_settings` is put in the rule's text.
    return {
        later("POST", u"/auth/register"_s, publicRow(),
            std::bind_front(&Accounts::registerUser, accounts))
            .takes(registrationBody()),
        later("POST", u"/auth/login"_s, publicRow(), std::bind_front(&Accounts::login, accounts))
            .takes(signInBody()),
        later("POST", u"/auth/forgot-password"_s, publicRow(),
            std::bind_front(&Accounts::forgotPassword, accounts))
            .takes(BodyShape { required("email", FieldShape::text()) }),
        later("POST", u"/auth/reset-password"_s, publicRow(),
            std::bind_front(&Accounts::resetPassword, accounts))
            .takes(passwordResetBody()),
        later("POST", u"/auth/change-password"_s, signedIn(),
            std::bind_front(&Accounts::changePassword, accounts))
            .takes(passwordChangeBody()),
        now("POST", u"/auth/logout"_s, signedIn(), std::bind_front(&Accounts::logout, accounts))
            .takes(BodyShape::none()),
        now("GET", u"/auth/user"_s, signedIn(), std::bind_front(&Accounts::currentUser, accounts)),
        now("GET", u"/auth/settings"_s, signedIn(), std::bind_front(&Accounts::settings, accounts)),
        now("PUT", u"/auth/settings"_s, signedIn(), std::bind_front(&Accounts::settings, accounts))
            .takes(userSettingsBody()),
        now("PUT", u"/auth/profile"_s, signedIn(),
            std::bind_front(&Accounts::updateProfile, accounts))
            .takes(profileBody()),
        now("PUT", u"/auth/user-type"_s, signedIn(),
            std::bind_front(&Accounts::updateUserType, accounts))
            .takes(BodyShape { optional("user_type",
                                   FieldShape::choice({ "fabricator", "professional", "homeowner" })
                                       .orNull()
                                       .ruledBy("given unless skip_settings is true")),
                optional("skip_settings", FieldShape::boolean()) }),
        now("POST", u"/auth/request-deletion"_s, signedIn(),
            std::bind_front(&Accounts::requestDeletion, accounts))
            .takes(BodyShape::none()),
        now("POST", u"/auth/cancel-deletion"_s, signedIn(),
            std::bind_front(&Accounts::cancelDeletion, accounts))
            .takes(BodyShape::none()),
        Row { "POST", u"/auth/test-push"_s, signedIn(),
            [this](const OpenCall &call, const PathMatch &) {
                // The session is looked up here because `testPush` wants one and the call carries
                // none.
                return reply(call.respond, _messages.testPush(requireSession(_db, call.request)));
            } }
            .takes(BodyShape::none()),
        Row { "GET", u"/auth/social/:provider/redirect"_s, publicRow(),
            [](const OpenCall &call, const PathMatch &path) {
                // The `:provider` segment is passed on as it was written:
                // `/auth/social/abc/redirect` starts a sign-in with `abc`, and it is for
                // `startOutsideSignIn` to judge the name.
                return reply(
                    call.respond, startOutsideSignIn(call.request, path.parameter(u"provider"_s)));
            } },
        unknownIn(u"/auth"_s),
        now("GET", u"/email/verification-status"_s, signedIn(),
            std::bind_front(&EmailVerification::status, email)),
        now("GET", u"/email/refresh"_s, signedIn(),
            std::bind_front(&EmailVerification::status, email)),
        now("POST", u"/email/send-verification"_s, signedIn(),
            std::bind_front(&EmailVerification::sendVerification, email))
            .takes(BodyShape::none()),
        now("GET", u"/email/verify"_s, publicRow(),
            std::bind_front(&EmailVerification::verify, email)),
        unknownIn(u"/email"_s),
    };
}

} // namespace backend
