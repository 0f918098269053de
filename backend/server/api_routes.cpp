#include "backend/server/api.h"

#include "backend/billing/billing_bodies.h"
#include "backend/billing/invoice_totals.h"
#include "backend/calendar/calendar_bodies.h"
#include "backend/catalog/catalog_bodies.h"
#include "backend/clients/clients_bodies.h"
#include "backend/company/chat_widget_bodies.h"
#include "backend/company/company_bodies.h"
#include "backend/company/facility_bodies.h"
#include "backend/company/subdomains.h"
#include "backend/geocoding/map_tiles.h"
#include "backend/identity/ai_connections.h"
#include "backend/identity/identity_bodies.h"
#include "backend/layout/layout_bodies.h"
#include "backend/messaging/messaging_bodies.h"
#include "backend/messaging/work_messages_bodies.h"
#include "backend/payments/card_data.h"
#include "backend/payments/payments_bodies.h"
#include "backend/projects/projects_bodies.h"
#include "backend/quotes/quotes_bodies.h"
#include "backend/quotes/sales_support.h"
#include "backend/reviews/reviews_bodies.h"
#include "backend/server/json_text.h"
#include "backend/server/owned_fields.h"
#include "backend/team/activity_rights.h"
#include "backend/team/rights.h"
#include "backend/team/team_bodies.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The rights a row names, as the rows spell them.
RouteRight publicRow()
{
    return RouteRight::publicRow();
}

RouteRight signedIn()
{
    return RouteRight::signedIn();
}

RouteRight anyMember()
{
    return RouteRight::anyMember();
}

RouteRight need(const std::string &permission)
{
    return RouteRight::need(permission);
}

bool reply(const Responder &respond, Response response)
{
    respond(std::move(response));
    return true;
}

// For a handler that answers the paths it knows and leaves the others to the rows below.
bool replyOrPass(const Responder &respond, std::optional<Response> response)
{
    return response && reply(respond, std::move(*response));
}

[[noreturn]] void refuseMethod()
{
    throw ApiError(405, "method_not_allowed", "This method is not allowed.");
}

// The path's `:name` segment as a record id; 404 when it is not one.
std::int64_t requireId(const PathMatch &path, const QString &name = u"id"_s)
{
    const std::optional<std::int64_t> id = parseId(path.parameter(name));
    if (!id)
        throw ApiError::notFound();
    return *id;
}

// A path under a conversation that the stand-in lacks, named as the conversation's.
[[noreturn]] void refuseUnknownConversationPath(
    const Request &request, const Messages::Conversation &conversation)
{
    throw ApiError::notImplemented(QString::fromLatin1(request.method),
        u"/conversations/"_s + QString::number(conversation.id) + u'/'
            + request.segments.mid(2).join(u'/'));
}

[[noreturn]] void refuseUnknownAction(const Request &request)
{
    throw ApiError::notImplemented(
        QString::fromLatin1(request.method), u"/"_s + request.segments.join(u'/'));
}

} // namespace

std::vector<Route<Api::Call>> Api::openRoutes()
{
    using Row = Route<Call>;
    // An action that answers through the responder, perhaps after a password hash.
    const auto later = [](QByteArray method, const QString &pattern, auto action) -> Row {
        return { std::move(method), pattern, publicRow(),
            [action](const Call &call, const PathMatch &) {
                action(call.request, call.respond);
                return true;
            } };
    };
    const auto now = [](QByteArray method, const QString &pattern, auto action) -> Row {
        return { std::move(method), pattern, publicRow(),
            [action](const Call &call, const PathMatch &) {
                return reply(call.respond, action(call.request));
            } };
    };
    // Any other path under `area` is an action the stand-in lacks; its message has always
    // named the area with a slash, also when nothing follows it.
    const auto unknownIn = [](const QString &area) -> Row {
        return { {}, area + u"/*"_s, publicRow(),
            [area](const Call &call, const PathMatch &path) -> bool {
                throw ApiError::notImplemented(
                    QString::fromLatin1(call.request.method), area + u'/' + path.rest.join(u'/'));
            } };
    };
    Accounts *const accounts = &_accounts;
    EmailVerification *const email = &_emailVerification;
    return {
        { {}, u"/"_s, publicRow(),
            [](const Call &, const PathMatch &) -> bool { throw ApiError::notFound(); } },
        { "GET", u"/system/health"_s, publicRow(),
            [](const Call &call, const PathMatch &) {
                return reply(call.respond, Response::ok(Json { { "status", "ok" } }));
            } },
        { "GET", u"/openapi.json"_s, publicRow(),
            [this](const Call &call, const PathMatch &) {
                Response description;
                description.body = describeApi(describedRows());
                return reply(call.respond, std::move(description));
            } },
        { {}, u"/system/health"_s, publicRow(),
            [](const Call &, const PathMatch &) -> bool { refuseMethod(); } },
        // The card sandbox's tokens address and card form take no session, as a processor's.
        Row { "POST", u"/payments-sandbox/tokens/*"_s, publicRow(),
            [this](const Call &call, const PathMatch &path) {
                return reply(
                    call.respond, _cardSandbox.tokenize(path.rest.join(u'/'), call.request));
            } }
            .takes(cardTokenBody()),
        now("GET", u"/payments-sandbox/card-form"_s,
            [this](const Request &) { return _cardSandbox.cardFormPage(); }),
        later("POST", u"/auth/register"_s, std::bind_front(&Accounts::registerUser, accounts))
            .takes(registrationBody()),
        later("POST", u"/auth/login"_s, std::bind_front(&Accounts::login, accounts))
            .takes(signInBody()),
        later("POST", u"/auth/forgot-password"_s,
            std::bind_front(&Accounts::forgotPassword, accounts))
            .takes(BodyShape { required("email", FieldShape::text()) }),
        later(
            "POST", u"/auth/reset-password"_s, std::bind_front(&Accounts::resetPassword, accounts))
            .takes(passwordResetBody()),
        later("POST", u"/auth/change-password"_s,
            std::bind_front(&Accounts::changePassword, accounts))
            .takes(passwordChangeBody()),
        now("POST", u"/auth/logout"_s, std::bind_front(&Accounts::logout, accounts))
            .takes(BodyShape::none()),
        now("GET", u"/auth/user"_s, std::bind_front(&Accounts::currentUser, accounts)),
        now("GET", u"/auth/settings"_s, std::bind_front(&Accounts::settings, accounts)),
        now("PUT", u"/auth/settings"_s, std::bind_front(&Accounts::settings, accounts))
            .takes(userSettingsBody()),
        now("PUT", u"/auth/profile"_s, std::bind_front(&Accounts::updateProfile, accounts))
            .takes(profileBody()),
        now("PUT", u"/auth/user-type"_s, std::bind_front(&Accounts::updateUserType, accounts))
            .takes(BodyShape {
                optional("user_type",
                    FieldShape::choice({ "fabricator", "professional", "homeowner" }).orNull()),
                optional("skip_settings", FieldShape::boolean()) }),
        now("POST", u"/auth/request-deletion"_s,
            std::bind_front(&Accounts::requestDeletion, accounts))
            .takes(BodyShape::none()),
        now("POST", u"/auth/cancel-deletion"_s,
            std::bind_front(&Accounts::cancelDeletion, accounts))
            .takes(BodyShape::none()),
        unknownIn(u"/auth"_s),
        now("GET", u"/email/verification-status"_s,
            std::bind_front(&EmailVerification::status, email)),
        now("GET", u"/email/refresh"_s, std::bind_front(&EmailVerification::status, email)),
        now("POST", u"/email/send-verification"_s,
            std::bind_front(&EmailVerification::sendVerification, email))
            .takes(BodyShape::none()),
        now("GET", u"/email/verify"_s, std::bind_front(&EmailVerification::verify, email)),
        unknownIn(u"/email"_s),
        { {}, u"/portal/*"_s, publicRow(),
            [this](const Call &call, const PathMatch &path) {
                return reply(call.respond, _secrets.portal(call.request, path.rest));
            } },
        Row { {}, u"/share/layout/*"_s, publicRow(),
            [this](const Call &call, const PathMatch &) {
                return replyOrPass(
                    call.respond, _layoutShares.handleLink(call.request, call.request.segments));
            } }
            .takes(layoutShareAnswerBody()),
        { "GET", u"/quote-links/*"_s, publicRow(),
            [this](const Call &call, const PathMatch &) {
                return replyOrPass(
                    call.respond, _quoteDelivery.handleLink(call.request, call.request.segments));
            } },
        // The quote's page posts the client's decision as an HTML form.
        Row { "POST", u"/quote-links/view/*"_s, publicRow(),
            [this](const Call &call, const PathMatch &) {
                return replyOrPass(
                    call.respond, _quoteDelivery.handleLink(call.request, call.request.segments));
            } }
            .takes(BodyShape::form()),
        { "GET", u"/invoice-links/pay/:token"_s, publicRow(),
            [this](const Call &call, const PathMatch &path) {
                return reply(call.respond, _invoicePaymentLinks.open(path.parameter(u"token"_s)));
            } },
        { "GET", u"/file-links/:token"_s, publicRow(),
            [this](const Call &call, const PathMatch &path) {
                return reply(call.respond, _ownerFiles.serveLink(path.parameter(u"token"_s)));
            } },
        Row { {}, u"/lead-sources/hook/:token"_s, publicRow(),
            [this](const Call &call, const PathMatch &path) {
                return reply(
                    call.respond, _leadSources.receive(path.parameter(u"token"_s), call.request));
            } }
            .takes(BodyShape::form()),
        { {}, u"/map-tiles/*"_s, publicRow(),
            [](const Call &call, const PathMatch &path) {
                return reply(call.respond, mapTileResponse(call.request, path.rest));
            } },
        { "GET", u"/invitations/:token"_s, publicRow(),
            [this](const Call &call, const PathMatch &path) {
                return reply(call.respond, _invitationLinks.show(path.parameter(u"token"_s)));
            } },
        Row { "POST", u"/invitations/:token/accept-with-registration"_s, publicRow(),
            [this](const Call &call, const PathMatch &path) {
                _invitationLinks.acceptWithRegistration(
                    path.parameter(u"token"_s), call.request, call.respond);
                return true;
            } }
            .takes(inviteeAccountBody()),
        { {}, u"/company-deletion/cancel"_s, publicRow(),
            [this](const Call &call, const PathMatch &) {
                return replyOrPass(
                    call.respond, _companyReviews.handleLink(call.request, call.request.segments));
            } },
        { {}, u"/*"_s, publicRow(),
            [this](const Call &call, const PathMatch &) {
                routeSignedIn(call.request, call.respond);
                return true;
            } },
    };
}

std::vector<Route<Api::SignedInCall>> Api::signedInRoutes()
{
    using Row = Route<SignedInCall>;
    // A row whose action answers the request.
    const auto answer
        = [](QByteArray method, const QString &pattern, RouteRight right, auto action) -> Row {
        return { std::move(method), pattern, std::move(right),
            [action](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond, action(call, path));
            } };
    };
    // A row whose action takes the `:id` segment as a record id; a segment that is no number
    // leaves the request to the rows below.
    const auto answerById
        = [](QByteArray method, const QString &pattern, RouteRight right, auto action) -> Row {
        return { std::move(method), pattern, std::move(right),
            [action](const SignedInCall &call, const PathMatch &path) {
                const std::optional<std::int64_t> id = parseId(path.parameter(u"id"_s));
                return id && reply(call.respond, action(call, *id));
            } };
    };
    // A row that checks what every path under the pattern needs and answers nothing; its
    // checks run after the right of the row that answers.
    const auto checks = [](const QString &pattern, auto check) -> Row {
        return { {}, pattern, signedIn(),
            [check](const SignedInCall &call, const PathMatch &path) {
                check(call, path);
                return false;
            },
            true };
    };
    // A payment write under the pattern takes no card data, on the rows that answer it and on
    // the stored collections below them alike.
    const auto refuseCardDataOn = [checks](const QString &pattern) -> Row {
        return checks(pattern,
            [](const SignedInCall &call, const PathMatch &) { refuseCardData(call.request); });
    };
    // Refuses the methods that the rows above it left on its path.
    const auto refuseOtherMethods = [](const QString &pattern) -> Row {
        return { {}, pattern, signedIn(),
            [](const SignedInCall &, const PathMatch &) -> bool { refuseMethod(); } };
    };
    // Needs a company for every path under the pattern, the ones no row below takes included.
    const auto needCompany = [](const QString &pattern) -> Row {
        return { {}, pattern, anyMember(), [](const SignedInCall &call, const PathMatch &) {
                    requireCompany(call.session);
                    return false;
                } };
    };
    // A collection of the company's own (`/companies/{id}/...`, served below): every member
    // reads it, and changing it is changing the company.
    const auto companyCollection = [](const QString &name) -> Row {
        return { {}, u"/companies/:id/"_s + name + u"/*"_s,
            anyMember().toWrite("company.edit").inPathCompany(),
            [](const SignedInCall &, const PathMatch &) { return false; } };
    };
    const auto checkClientLock = [this](const SignedInCall &call, const PathMatch &) {
        _clientLocks.checkNewRecord(call.session, call.request);
        return false;
    };
    const auto moveStage = [this](bool reorder) {
        return [this, reorder](const SignedInCall &call, const PathMatch &path) {
            const std::int64_t project = requireId(path);
            return _stageMoves.move(
                requireCompany(call.session), project, parseObjectBody(call.request.body), reorder);
        };
    };
    // A quote action: the quote is the company's.
    const auto deliverQuote = [this](auto action) {
        return [this, action](const SignedInCall &call, const PathMatch &path) {
            const std::int64_t id = requireId(path);
            const std::int64_t company = requireCompany(call.session);
            return action(call, company, requireRecord(_records, scopeOf(company, "quotes"), id));
        };
    };
    const auto changeInvoice = [this](const SignedInCall &call, std::int64_t invoice) {
        const std::int64_t company = requireCompany(call.session);
        requireRecord(_records, scopeOf(company, "invoices"), invoice);
        return _invoices.update(company, invoice, parseObjectBody(call.request.body));
    };
    const auto changeAccountType = [this](const SignedInCall &call, std::int64_t type) {
        return _accountTypes.change(
            requireCompany(call.session), type, parseObjectBody(call.request.body));
    };
    const auto approveCommission = [this](const SignedInCall &call, std::int64_t commission) {
        return _commissions.approve(call.session, commission);
    };
    const auto cancelCommission = [this](const SignedInCall &call, std::int64_t commission) {
        return _commissions.cancel(requireCompany(call.session), commission);
    };
    // Approving, paying and cancelling a commission are its actions; a plain update leaves them.
    const auto checkCommissionWrite = [this](const SignedInCall &call, const PathMatch &path) {
        const std::int64_t company = requireCompany(call.session);
        const Json stored
            = requireRecord(_records, scopeOf(company, "commissions"), requireId(path));
        refuseOwnedChanges(stored, parseObjectBody(call.request.body),
            { "status", "amount_paid", "balance_due", "paid_amount", "paid_at", "paid_by",
                "approved_at", "approved_by" });
        return false;
    };
    const auto payCommission = [this](const SignedInCall &call, std::int64_t commission) {
        return _commissions.markPaid(call.session, commission, parseObjectBody(call.request.body));
    };
    // Every method on an address's paths needs it to be an address of the company.
    const auto checkAddress = [this](const SignedInCall &call, const PathMatch &path) {
        _clientAddresses.requireAddress(requireCompany(call.session), path.parameter(u"id"_s));
        return false;
    };
    const auto changeAddress = [this](const SignedInCall &call, const PathMatch &path) {
        return _clientAddresses.change(requireCompany(call.session), requireId(path), call.request);
    };
    const auto changeOrder = [this](const SignedInCall &call, std::int64_t order) {
        const std::int64_t company = requireCompany(call.session);
        requireRecord(_records, scopeOf(company, "orders"), order);
        return _orders.update(company, order, parseObjectBody(call.request.body));
    };
    // The quote is looked up before the body is read: another company's quote is absent.
    const auto decideQuote = [this](auto action) {
        return [this, action](const SignedInCall &call, std::int64_t quote) {
            requireRecord(_records, scopeOf(requireCompany(call.session), "quotes"), quote);
            return action(call, quote, parseObjectBody(call.request.body));
        };
    };
    // Every path of an estimate needs a company and an id that is a number.
    const auto checkEstimatePath = [](const SignedInCall &call, const PathMatch &path) {
        requireCompany(call.session);
        requireId(path);
        return false;
    };
    const auto changeEstimate = [this](const SignedInCall &call, const PathMatch &path) {
        return _projectEstimates.change(
            requireCompany(call.session), requireId(path), call.request);
    };
    const auto changePayment = [this](const SignedInCall &call, std::int64_t payment) {
        const std::int64_t company = requireCompany(call.session);
        requireRecord(_records, scopeOf(company, "payments"), payment);
        return _payments.update(company, payment, parseObjectBody(call.request.body));
    };
    // Every path under a record of `collection` whose id is a number needs the record to be the
    // company's; other ids are left to the rows below.
    const auto checkRecord = [this](const char *collection) {
        return [this, collection](const SignedInCall &call, const PathMatch &path) {
            if (const std::optional<std::int64_t> id = parseId(path.parameter(u"id"_s)))
                requireRecord(_records, scopeOf(requireCompany(call.session), collection), *id);
            return false;
        };
    };
    const auto changeInstallment = [this](const SignedInCall &call, std::int64_t installment) {
        return _paymentPlans.change(
            requireCompany(call.session), installment, parseObjectBody(call.request.body));
    };
    // A row for the `:kind` of records the trash keeps; other kinds are left to the rows below.
    const auto inTrash = [](auto action) {
        return [action](const SignedInCall &call, const PathMatch &path) {
            const QString kind = path.parameter(u"kind"_s);
            return Trash::isKind(kind)
                && replyOrPass(
                    call.respond, std::optional<Response>(action(call, toStd(kind), path)));
        };
    };
    // Restoring a deleted record of `kind` takes the right to edit such records, erasing it for
    // good the right to delete them.
    const auto restoreFromTrash = [this](const QString &kind, RouteRight right) -> Row {
        return Row {
            "POST", u"/trash/"_s + kind + u"/:id/restore"_s, std::move(right),
            [this, kind](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _trash.restore(requireCompany(call.session), toStd(kind), requireId(path)));
            }
        }.takes(BodyShape::none());
    };
    const auto purgeFromTrash = [this](const QString &kind, RouteRight right) -> Row {
        return Row {
            "DELETE", u"/trash/"_s + kind + u"/:id"_s, std::move(right),
            [this, kind](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _trash.purge(requireCompany(call.session), toStd(kind), requireId(path)));
            }
        }.takes(BodyShape::none());
    };
    const auto changeStage = [this](const SignedInCall &call, std::int64_t stage) {
        return _kanbanStages.update(
            requireCompany(call.session), stage, parseObjectBody(call.request.body));
    };
    // The shared layout is a project's of the company; the method is looked at after that.
    const auto shareLayout = [this](auto action) {
        return [this, action](const SignedInCall &call, const PathMatch &path) {
            const std::int64_t company = requireCompany(call.session);
            const std::int64_t id = requireId(path);
            return action(call, company, requireRecord(_records, scopeOf(company, "projects"), id));
        };
    };
    const auto sendInvoice = [this](const SignedInCall &call, const PathMatch &path) {
        return _sending.sendDocument(call.session, "invoices", requireId(path), call.request);
    };
    const auto sendingSetting = [this](Response (Sending::*action)(std::int64_t, const Request &)) {
        return [this, action](const SignedInCall &call, const PathMatch &path) {
            const std::int64_t company
                = _sending.settingCompany(call.session, path.parameter(u"id"_s));
            parseObjectBody(call.request.body);
            return (_sending.*action)(company, call.request);
        };
    };
    const auto refuseSendingSetting
        = [this](const SignedInCall &call, const PathMatch &path) -> Response {
        _sending.settingCompany(call.session, path.parameter(u"id"_s));
        parseObjectBody(call.request.body);
        throw ApiError(405, "method_not_allowed", "This method is not allowed on this path.");
    };
    // A row that leaves a session with no company to the rows below.
    const auto withCompany = [](auto action) {
        return [action](const SignedInCall &call, const PathMatch &path) {
            return call.session.companyId
                && replyOrPass(call.respond, action(call, *call.session.companyId, path));
        };
    };
    // A row of the team's paths under a company: a company id that is no number, or a company
    // the session is no member of, is absent; the rights are those of the membership there.
    const auto team
        = [this](QByteArray method, const QString &pattern, RouteRight right, auto action) -> Row {
        return { std::move(method), pattern, right.inPathCompany(),
            [this, action](const SignedInCall &call, const PathMatch &path) {
                const Session acting = _team.memberIn(call.session, path.parameter(u"id"_s));
                return reply(call.respond, action(acting, *acting.companyId, call.request));
            } };
    };
    // A team row about one record under the company, its id in the `segment`; an id that is no
    // number leaves the request to the rows below.
    const auto teamRecord = [this](QByteArray method, const QString &pattern, RouteRight right,
                                QString segment, auto action) -> Row {
        return { std::move(method), pattern, right.inPathCompany(),
            [this, segment, action](const SignedInCall &call, const PathMatch &path) {
                const Session acting = _team.memberIn(call.session, path.parameter(u"id"_s));
                const std::optional<std::int64_t> id = parseId(path.parameter(segment));
                return id
                    && reply(call.respond, action(acting, *acting.companyId, *id, call.request));
            } };
    };
    // A member's day overrides: the member must be the company's and not protected from the
    // caller, and changing them needs the right to edit the team; a member id that is no number
    // leaves the request to the rows below.
    const auto dayOverride
        = [this](QByteArray method, const QString &pattern, RouteRight right, auto action) -> Row {
        return { std::move(method), u"/companies/:id/team/:member/day-overrides"_s + pattern,
            right.inPathCompany(), [this, action](const SignedInCall &call, const PathMatch &path) {
                const Session acting = _team.memberIn(call.session, path.parameter(u"id"_s));
                const std::optional<std::int64_t> member = parseId(path.parameter(u"member"_s));
                if (!member)
                    return false;
                _team.requireChangeableMember(acting, *member);
                return reply(call.respond, action(*acting.companyId, *member, call.request, path));
            } };
    };
    // A change of a member may wait for its new password's hash; a member id that is no
    // number leaves the request to the rows below.
    const auto changeMember = [this](QByteArray method) -> Row {
        return { std::move(method), u"/companies/:id/team/:member"_s,
            need("team.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                const Session acting = _team.memberIn(call.session, path.parameter(u"id"_s));
                const std::optional<std::int64_t> member = parseId(path.parameter(u"member"_s));
                if (!member)
                    return false;
                _memberProfiles.update(
                    acting, *acting.companyId, *member, call.request, call.respond);
                return true;
            } };
    };
    const auto blockMember = [this](bool blocked) {
        return [this, blocked](const Session &acting, std::int64_t company, std::int64_t member,
                   const Request &) { return _team.setBlocked(acting, company, member, blocked); };
    };
    const auto changeRole
        = [this](const Session &, std::int64_t company, std::int64_t role, const Request &request) {
              return _team.changeRole(company, role, request);
          };
    // A row of one of the session's conversations; an id that is no number is absent.
    const auto conversation
        = [this](QByteArray method, const QString &pattern, RouteRight right, auto action) -> Row {
        return { std::move(method), u"/conversations/:id"_s + pattern, std::move(right),
            [this, action](const SignedInCall &call, const PathMatch &path) {
                const std::int64_t id = requireId(path);
                return reply(
                    call.respond, action(call, _messages.conversationOf(call.session, id), path));
            } };
    };
    const auto archiveConversation = [this](bool archived) {
        return [this, archived](const SignedInCall &call, const Messages::Conversation &c,
                   const PathMatch &) { return _messages.archive(call.session, c, archived); };
    };
    // A row of a project's message channel; a project id that is no number is absent.
    const auto channel
        = [this](QByteArray method, const QString &pattern, RouteRight right, auto action) -> Row {
        return { std::move(method), u"/projects/:id"_s + pattern, std::move(right),
            [this, action](const SignedInCall &call, const PathMatch &path) {
                const std::int64_t project = requireId(path);
                return reply(
                    call.respond, action(call, _messages.channelOf(call.session, project)));
            } };
    };
    const auto channelUnreadCounts = [this](const SignedInCall &call, const Messages::Channel &c) {
        return _messages.unreadCounts(call.session, c);
    };
    const auto markChannelRead = [this](const SignedInCall &call, const Messages::Channel &c) {
        return _messages.markRead(call.session, c);
    };
    // Any other path or method under the company's `area` is an action the stand-in lacks.
    const auto unknownTeamPath = [this](const QString &area) -> Row {
        return { {}, u"/companies/:id/"_s + area + u"/*"_s, signedIn(),
            [this, area](const SignedInCall &call, const PathMatch &path) -> bool {
                const Session acting = _team.memberIn(call.session, path.parameter(u"id"_s));
                throw ApiError::notImplemented(QString::fromLatin1(call.request.method),
                    u"/companies/"_s + QString::number(*acting.companyId) + u'/'
                        + (QStringList { area } + path.rest).join(u'/'));
            } };
    };
    const auto unreachable = [](const SignedInCall &call, const PathMatch &) -> bool {
        OutsideServices::refuseUnreachable(call.request.segments.at(0));
    };
    // A card payment action of the sandbox; switched off, the outside service is not reached.
    const auto sandboxed = [this](auto action) {
        return [this, action](const SignedInCall &call, const PathMatch &path) -> bool {
            if (!_cardSandbox.enabled())
                OutsideServices::refuseUnreachable(u"quickbooks"_s);
            return reply(call.respond, action(call, path));
        };
    };
    const auto moderateReview = [this](const QString &action) {
        return [this, action](const SignedInCall &call, const PathMatch &path) {
            return _clientReviews.moderate(call.session, requireId(path), action, call.request);
        };
    };
    // A row of one reminder's paths; the summary's are not one's and go to the rows below.
    const auto reminder = [](auto action) {
        return [action](const SignedInCall &call, const PathMatch &path) -> bool {
            return path.parameter(u"id"_s) != u"summary" && action(call, path);
        };
    };
    const auto changeReminder = [this](const SignedInCall &call, const PathMatch &path) {
        return reply(call.respond,
            _reminders.update(requireCompany(call.session), requireId(path), call.request));
    };
    // A row of one route of the company's.
    const auto onRoute = [this](auto action) {
        return [this, action](const SignedInCall &call, const PathMatch &path) {
            const std::int64_t company = requireCompany(call.session);
            return action(
                call, company, _dailyRoutes.requireRoute(company, path.parameter(u"id"_s)), path);
        };
    };
    const auto changeRoute
        = [this](const SignedInCall &call, std::int64_t company, Json route, const PathMatch &) {
              return _dailyRoutes.update(company, std::move(route), call.request);
          };
    const auto stopAction = [this](const QString &action) {
        return [this, action](const SignedInCall &call, std::int64_t company, Json route,
                   const PathMatch &path) {
            return _dailyRoutes.stopAction(
                company, std::move(route), path.parameter(u"stop"_s), action, call.request);
        };
    };
    const auto changeTask = [this](const SignedInCall &call, std::int64_t task) {
        return _tasks.update(call.session, task, call.request);
    };
    // A row of a project's checklist: the project is the company's; a session with no company
    // leaves the request to the rows below.
    const auto onChecklist = [this](auto action) {
        return [this, action](const SignedInCall &call, const PathMatch &path) {
            if (!call.session.companyId)
                return false;
            const std::int64_t project = requireId(path);
            requireRecord(_records, scopeOf(*call.session.companyId, "projects"), project);
            return replyOrPass(call.respond, std::optional<Response>(action(call, project, path)));
        };
    };
    const auto checkProjectCode = [this](const SignedInCall &call, const PathMatch &path) {
        if (const std::optional<std::int64_t> project = parseId(path.parameter(u"id"_s))) {
            const std::int64_t company = requireCompany(call.session);
            requireRecord(_records, scopeOf(company, "projects"), *project);
            _projectRecords.checkCode(company, call.request, *project);
            _clientLocks.checkMove(call.session, call.request, "projects", *project);
        }
        return false;
    };
    // An action on a project of the company.
    const auto ofProject = [this](auto action) {
        return [this, action](const SignedInCall &call, std::int64_t project) {
            const std::int64_t company = requireCompany(call.session);
            requireRecord(_records, scopeOf(company, "projects"), project);
            return action(company, project);
        };
    };
    // The rows of an owner's files and folders; a session with no company leaves the request to
    // the rows below. An action that gives nothing answers a check only.
    const auto ownedFiles = [](auto action) {
        return [action](const SignedInCall &call, const PathMatch &path) {
            if (!call.session.companyId)
                return false;
            const OwnerFiles::Place place { *call.session.companyId, call.request.segments.at(0),
                path.parameter(u"id"_s) };
            return replyOrPass(call.respond, action(place, call.request));
        };
    };
    const auto ownedItem = [](auto action) {
        return [action](const SignedInCall &call, const PathMatch &path) {
            const std::optional<std::int64_t> item = parseId(path.parameter(u"item"_s));
            if (!call.session.companyId || !item)
                return false;
            const OwnerFiles::Place place { *call.session.companyId, call.request.segments.at(0),
                path.parameter(u"id"_s) };
            return replyOrPass(call.respond, action(place, *item, call.request));
        };
    };
    using Place = OwnerFiles::Place;
    using Answer = std::optional<Response>;
    const auto checkOwner = [this](const Place &at, const Request &) -> Answer {
        _ownerFiles.checkOwner(at);
        return std::nullopt;
    };
    const auto checkOwnerOfItem = [this](const Place &at, std::int64_t, const Request &) -> Answer {
        _ownerFiles.checkOwner(at);
        return std::nullopt;
    };
    const auto listOwnedFiles
        = [this](const Place &at, const Request &) -> Answer { return _ownerFiles.listing(at); };
    const auto uploadOwnedFiles = [this](const Place &at, const Request &request) {
        return _ownerFiles.upload(at, request);
    };
    const auto removeOwnedFiles = [this](const Place &at, const Request &request) -> Answer {
        return _ownerFiles.removeFiles(at, request);
    };
    const auto createOwnedFolder = [this](const Place &at, const Request &request) -> Answer {
        return _ownerFiles.createFolder(at, request);
    };
    const auto activityFolder = [this](const Place &at, const Request &request) -> Answer {
        return _ownerFiles.activityFolder(at, request);
    };
    const auto changeOwnedFile
        = [this](const Place &at, std::int64_t file, const Request &request) -> Answer {
        return _ownerFiles.changeFile(at, file, request);
    };
    const auto removeOwnedFile
        = [this](const Place &at, std::int64_t file, const Request &) -> Answer {
        return _ownerFiles.removeFile(at, file);
    };
    const auto changeOwnedFolder
        = [this](const Place &at, std::int64_t folder, const Request &request) -> Answer {
        return _ownerFiles.changeFolder(at, folder, request);
    };
    const auto removeOwnedFolder
        = [this](const Place &at, std::int64_t folder, const Request &) -> Answer {
        return _ownerFiles.removeFolder(at, folder);
    };
    const auto clientFileSummary = [this](bool files) {
        return [this, files](const SignedInCall &call, const PathMatch &path) {
            return call.session.companyId
                && reply(call.respond,
                    _ownerFiles.clientSummary(
                        *call.session.companyId, path.parameter(u"id"_s), files));
        };
    };
    const auto checkClientWrite = [this](const SignedInCall &call, const PathMatch &path) {
        _clientRecords.checkWrite(
            call.session, parseObjectBody(call.request.body), parseId(path.parameter(u"id"_s)));
        return false;
    };
    const auto controlClient = [this](const QString &word) {
        return [this, word](const SignedInCall &call, std::int64_t client) {
            requireRecord(_records, scopeOf(requireCompany(call.session), "clients"), client);
            return _clientRecords.control(call.session, client, word, call.request);
        };
    };
    const auto bookActivity = [this](const SignedInCall &call, const PathMatch &) {
        return _fieldWork.book(call.session, std::nullopt, call.request);
    };
    const auto changeActivity = [this](const SignedInCall &call, std::int64_t activity) {
        return _fieldWork.book(call.session, activity, call.request);
    };
    const auto activityAction = [this](const QString &word) {
        return [this, word](const SignedInCall &call, std::int64_t activity) {
            return _fieldWork.action(call.session, activity, word, call.request);
        };
    };
    const auto editCompany = [this](const SignedInCall &call, const PathMatch &) {
        _secrets.editingCompany(call.session);
        return false;
    };
    const auto notFound
        = [](const SignedInCall &, const PathMatch &) -> bool { throw ApiError::notFound(); };
    const auto refuseOnThisPath = [](const SignedInCall &, const PathMatch &) -> bool {
        throw ApiError(405, "method_not_allowed", "This method is not allowed on this path.");
    };
    const auto changeWebhook = [this](const SignedInCall &call, const PathMatch &path) {
        const std::int64_t company = requireCompany(call.session);
        return _secrets.changeWebhook(
            company, _secrets.requireWebhook(company, path.parameter(u"id"_s)), call.request);
    };
    const auto saveGateway = [this](const SignedInCall &call, const PathMatch &path) {
        return _secrets.saveGateway(
            requireCompany(call.session), path.parameter(u"gateway"_s), call.request);
    };
    const auto changePunchItem = [this](const SignedInCall &call, const PathMatch &path) {
        return reply(call.respond,
            _punchList.change(call.session, path.parameter(u"project"_s), path.parameter(u"item"_s),
                call.request));
    };
    // A row served by the stored collections.
    const auto records
        = [this](QByteArray method, const QString &pattern, RouteRight right) -> Row {
        return { std::move(method), pattern, std::move(right),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond,
                    _resources.handle(call.session, call.request, call.request.segments));
            } };
    };
    // A row of the company's own paths, which the company answers as it answers the rest.
    const auto companyPath = [this](QByteArray method, const QString &pattern) -> Row {
        return { std::move(method), pattern, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond,
                    _companies.handle(call.session, call.request, call.request.segments.mid(1)));
            } };
    };
    // The user's preferences of the page the path names, as a stored document.
    const auto preferenceDocument = [this](const SignedInCall &call, const PathMatch &) {
        const QString name = call.request.segments.at(2);
        if (!Resources::isCollectionName(name))
            return false;
        // The week schedule and the workspace's tabs read the empty preferences before the
        // first save.
        const Json unsaved = name == u"week-schedule" ? Json { { "hidden_user_ids", Json::array() },
            { "view_mode", "week" }, { "presets", Json::array() } }
            : name == u"workspace-tabs"               ? Json { { "tabs", Json::array() } }
                                                      : Json();
        return reply(call.respond,
            _resources.document(requireCompany(call.session), call.session.userId,
                "preferences/" + toStd(name), call.request, unsaved));
    };
    const auto unknownAction = [](const QString &pattern) -> Row {
        return { {}, pattern, signedIn(), [](const SignedInCall &call, const PathMatch &) -> bool {
                    refuseUnknownAction(call.request);
                } };
    };
    return {
        { {}, u"/admin/*"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                _admin.requireOperator(call.session);
                return false;
            } },
        answer("GET", u"/admin/dashboard"_s, signedIn(),
            [this](const SignedInCall &, const PathMatch &) { return _admin.dashboard(); }),
        answer("GET", u"/admin/companies"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _admin.companies(call.request);
            }),
        answer("GET", u"/admin/companies/:id"_s, signedIn(),
            [this](const SignedInCall &, const PathMatch &path) {
                return _admin.company(requireId(path));
            }),
        answer("GET", u"/admin/users"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _admin.users(call.request);
            }),
        answer("GET", u"/admin/live-feed"_s, signedIn(),
            [](const SignedInCall &, const PathMatch &) { return Admin::liveFeed(); }),
        answerById("POST", u"/admin/companies/:id/approval"_s, signedIn(),
            [this](const SignedInCall &call, std::int64_t company) {
                return CompanyReviews::setApproval(_db, company, call.request);
            })
            .takes(BodyShape {
                required("status", FieldShape::choice({ "pending", "approved", "rejected" })),
                optional("rejection_reason", FieldShape::text(2000).orNull()) }),
        // Impersonation would hand out another user's session: the stand-in does not offer it.
        unknownAction(u"/admin/*"_s),
        { "GET", u"/geocoding/autocomplete"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _geocoding.autocomplete(call.request));
            } },
        { "GET", u"/geocoding/place-details"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _geocoding.placeDetails(call.request));
            } },
        { "GET", u"/ai-connections"_s, signedIn(),
            [](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, aiConnections());
            } },
        Row { "POST", u"/geocoding/reverse"_s, signedIn(),
            [](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, Geocoding::reverse(call.request));
            } }
            .takes(BodyShape {
                required("latitude", FieldShape::coordinate(90)),
                required("longitude", FieldShape::coordinate(180)) }),
        Row { "POST", u"/geocoding/geocode"_s, signedIn(),
            [](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, Geocoding::geocode(call.request));
            } }.takes(BodyShape { required("address", FieldShape::text()) }),
        { "GET", u"/geocoding/directions"_s, signedIn(),
            [](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, Geocoding::directions(call.request));
            } },
        Row { "POST", u"/sessions/start"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _trackedSessions.start(call.session, call.request));
            } }.takes(trackedSessionBody()),
        Row { "POST", u"/sessions/:id/heartbeat"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _trackedSessions.heartbeat(call.session, path.parameter(u"id"_s)));
            } }.takes(BodyShape::none()),
        Row { "POST", u"/sessions/:id/end"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _trackedSessions.end(call.session, path.parameter(u"id"_s)));
            } }.takes(BodyShape::none()),
        unknownAction(u"/sessions/*"_s),
        { "GET", u"/companies/:id/settings/chat-widget"_s, anyMember().inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond, _chatWidget.show(call.session, path.parameter(u"id"_s)));
            } },
        Row { "PUT", u"/companies/:id/settings/chat-widget"_s, need("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _chatWidget.save(call.session, path.parameter(u"id"_s), call.request));
            } }.takes(chatWidgetBody()),
        answerById("GET", u"/companies/:id/tax-rates-state-base"_s, anyMember().inPathCompany(),
            [this](const SignedInCall &, std::int64_t company) {
                return _stateBaseRates.offer(company);
            }),
        answerById("POST", u"/companies/:id/tax-rates-state-base"_s,
            need("company.edit").inPathCompany(),
            [this](const SignedInCall &, std::int64_t company) {
                return _stateBaseRates.apply(company);
            }).takes(BodyShape::none()),
        companyCollection(u"tax-rates"_s),
        companyCollection(u"document-templates"_s),
        companyCollection(u"media"_s),
        { "GET", u"/company-form-documents"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _companyForms.list(call.session));
            } },
        Row { "POST", u"/company-form-documents"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _companyForms.upload(call.session, call.request));
            } }.takes(BodyShape::form()),
        Row { "DELETE", u"/company-form-documents/:id"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _companyForms.remove(call.session, path.parameter(u"id"_s)));
            } }.takes(BodyShape::none()),
        // The paths that reach an outside service: its own first segment, a record's
        // QuickBooks paths, the layout's AI render and design-file import, the price-list
        // parser (which reads a PDF's text here) and the support assistant's chat. Each needs a
        // company.
        needCompany(u"/quickbooks/*"_s),
        needCompany(u"/google-calendar/*"_s),
        needCompany(u"/companycam/*"_s),
        needCompany(u"/geocoding/*"_s),
        needCompany(u"/:records/:id/quickbooks/*"_s),
        needCompany(u"/projects/:id/layout/ai-render/*"_s),
        needCompany(u"/projects/:id/layout/import/*"_s),
        needCompany(u"/catalog/items/parse-price-list"_s),
        needCompany(u"/support/chat/*"_s),
        // Imports and syncs of a project's documents change its books: they need the right even
        // though nothing is sent from here.
        { {}, u"/projects/:id/quickbooks/:action/*"_s, anyMember(),
            [](const SignedInCall &call, const PathMatch &) {
                if (call.request.method != "GET")
                    requirePermission(call.session, "integrations.manage_quickbooks");
                return false;
            } },
        answer("GET", u"/projects/:id/quickbooks/reconciliation/*"_s, need("projects.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                requireRecord(
                    _records, scopeOf(requireCompany(call.session), "projects"), requireId(path));
                return OutsideServices::projectReconciliation();
            }),
        answer("GET", u"/projects/:id/quickbooks/customer-documents/*"_s, need("projects.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                requireRecord(
                    _records, scopeOf(requireCompany(call.session), "projects"), requireId(path));
                return OutsideServices::projectCustomerDocuments();
            }),
        answer("GET", u"/quickbooks/status"_s, anyMember(),
            [](const SignedInCall &, const PathMatch &) {
                return OutsideServices::quickBooksStatus();
            }),
        answer("GET", u"/google-calendar/status"_s, anyMember(),
            [](const SignedInCall &, const PathMatch &) {
                return OutsideServices::googleCalendarStatus();
            }),
        answer("GET", u"/companycam/status"_s, anyMember(),
            [](const SignedInCall &, const PathMatch &) {
                return OutsideServices::companyCamStatus();
            }),
        refuseCardDataOn(u"/quickbooks/payments/*"_s),
        answer("GET", u"/quickbooks/payments/status"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _cardSandbox.status(requireCompany(call.session));
            }),
        answer("GET", u"/quickbooks/payments/gateways"_s, anyMember(),
            [this](const SignedInCall &, const PathMatch &) { return _cardSandbox.gateways(); }),
        // Card money and saved cards; without the sandbox they are an outside service's.
        Row { "POST", u"/quickbooks/payments/charge"_s, need("payments.create"),
            sandboxed([this](const SignedInCall &call, const PathMatch &) {
                return _cardSandbox.charge(
                    requireCompany(call.session), parseRequiredBody(call.request.body));
            }) }.takes(cardChargeBody()),
        Row { "POST", u"/quickbooks/payments/charge-saved"_s, need("payments.create"),
            sandboxed([this](const SignedInCall &call, const PathMatch &) {
                return _cardSandbox.chargeSaved(
                    requireCompany(call.session), parseRequiredBody(call.request.body));
            }) }.takes(savedCardChargeBody()),
        Row { "POST", u"/quickbooks/payments/refund/:charge"_s, need("payments.refund"),
            sandboxed([this](const SignedInCall &call, const PathMatch &path) {
                return _cardSandbox.refund(requireCompany(call.session),
                    path.parameter(u"charge"_s), parseObjectBody(call.request.body));
            }) }.takes(BodyShape { optional("amount", FieldShape::money()) }),
        Row { "POST", u"/quickbooks/payments/methods/card"_s, need("payments.create"),
            sandboxed([this](const SignedInCall &call, const PathMatch &) {
                return _cardSandbox.saveCard(
                    requireCompany(call.session), parseRequiredBody(call.request.body));
            }) }.takes(BodyShape { optional("client_id", FieldShape::reference()), optional("card_token", FieldShape::text(255)), optional("set_as_default", FieldShape::boolean()) }),
        Row { "POST", u"/quickbooks/payments/methods/card-direct"_s, need("payments.create"),
            sandboxed([](const SignedInCall &, const PathMatch &) -> Response {
                CardSandbox::refuseCardDirect();
            }) }.takes(directCardBody()),
        Row { "PUT", u"/quickbooks/payments/methods/:id/default"_s, need("payments.create"),
            sandboxed([this](const SignedInCall &call, const PathMatch &path) {
                return _cardSandbox.setDefault(requireCompany(call.session), requireId(path));
            }) }.takes(BodyShape::none()),
        Row { "DELETE", u"/quickbooks/payments/methods/:id"_s, need("payments.create"),
            sandboxed([this](const SignedInCall &call, const PathMatch &path) {
                return _cardSandbox.removeMethod(requireCompany(call.session), requireId(path));
            }) }.takes(BodyShape::none()),
        answer("GET", u"/quickbooks/payments/methods/:client"_s, need("payments.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                const auto client = parseId(path.parameter(u"client"_s));
                if (!client)
                    throw ApiError::notFound();
                return _cardSandbox.methods(requireCompany(call.session), *client);
            }),
        answer("GET", u"/support/chat/session"_s, anyMember(),
            [](const SignedInCall &, const PathMatch &) { return OutsideServices::supportChat(); }),
        { {}, u"/quickbooks/*"_s, anyMember(), unreachable },
        { {}, u"/google-calendar/*"_s, anyMember(), unreachable },
        { {}, u"/companycam/*"_s, anyMember(), unreachable },
        { {}, u"/geocoding/*"_s, signedIn(), unreachable },
        { {}, u"/:records/:id/quickbooks/*"_s, anyMember(), unreachable },
        { {}, u"/projects/:id/layout/ai-render/*"_s, anyMember(), unreachable },
        { {}, u"/projects/:id/layout/import/*"_s, anyMember(), unreachable },
        // The stand-in reads a price list's PDF text itself; a picture would need OCR.
        Row { "POST", u"/catalog/items/parse-price-list"_s, need("pricing.manage_price_lists"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _priceListImport.parse(call.session, call.request));
            } }
            .takes(BodyShape::form()),
        refuseOtherMethods(u"/catalog/items/parse-price-list"_s),
        Row { "POST", u"/catalog/items/import-rows"_s, need("pricing.manage_price_lists"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(
                    call.respond, _priceListImport.importRows(call.session, call.request));
            } }
            .takes(priceListRowsBody()),
        refuseOtherMethods(u"/catalog/items/import-rows"_s),
        { {}, u"/support/chat/*"_s, anyMember(), unreachable },
        answer("GET", u"/companies/:id/public"_s, signedIn(),
            [this](const SignedInCall &, const PathMatch &path) {
                return _companyFiles.publicProfile(path.parameter(u"id"_s));
            }),
        answer("GET", u"/companies/:id/files"_s, anyMember().inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _companyFiles.files(call.session, path.parameter(u"id"_s));
            }),
        answer("GET", u"/companies/:id/storage-usage"_s, anyMember().inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _companyFiles.storageUsage(call.session, path.parameter(u"id"_s));
            }),
        answer("POST", u"/companies/:id/media"_s, need("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _companyFiles.upload(call.session, path.parameter(u"id"_s), call.request);
            }).takes(BodyShape::form()),
        answer("DELETE", u"/companies/:id/media/:media"_s, need("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _companyFiles.remove(
                    call.session, path.parameter(u"id"_s), path.parameter(u"media"_s));
            }).takes(BodyShape::none()),
        answer("POST", u"/reviews"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _peerReviews.create(call.session, call.request);
            }).takes(peerReviewBody()),
        answer("GET", u"/companies/:id/reviews"_s, signedIn(),
            [this](const SignedInCall &, const PathMatch &path) {
                return _peerReviews.list(path.parameter(u"id"_s));
            }),
        Row { "POST", u"/companies/:id/team/create-with-user"_s, need("team.invite"),
            [this](const SignedInCall &call, const PathMatch &) {
                _memberAccounts.create(
                    call.session, call.request, call.request.segments, call.respond);
                return true;
            } }.takes(newMemberBody()),
        answer("GET", u"/user/pending-invitations"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _team.myInvitations(call.session);
            }),
        answer("POST", u"/invitations/:token/accept"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _team.accept(call.session, path.parameter(u"token"_s));
            }).takes(BodyShape::none()),
        answer("GET", u"/permissions/catalog"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _team.catalog(call.session);
            }),
        team("GET", u"/companies/:id/team"_s, need("team.view"),
            [this](const Session &, std::int64_t company, const Request &) {
                return _team.members(company);
            }),
        team("POST", u"/companies/:id/team"_s, need("team.invite"),
            [this](const Session &acting, std::int64_t company, const Request &request) {
                return _team.invite(acting, company, request);
            }).takes(invitationBody()),
        team("GET", u"/companies/:id/team/day-overrides"_s, need("team.view"),
            [this](const Session &, std::int64_t company, const Request &request) {
                return _team.dayOverrides().list(company, request);
            }),
        // The member is looked up, and its protection asked, before a day override's body is read.
        checks(u"/companies/:id/team/:member/day-overrides/*"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                const Session acting = _team.memberIn(call.session, path.parameter(u"id"_s));
                if (const std::optional<std::int64_t> member = parseId(path.parameter(u"member"_s)))
                    _team.requireChangeableMember(acting, *member);
                return false;
            }),
        dayOverride("POST", {}, need("team.edit"),
            [this](std::int64_t company, std::int64_t member, const Request &request,
                const PathMatch &) { return _team.dayOverrides().add(company, member, request); })
            .takes(dayOverrideBody()),
        dayOverride("POST", u"/bulk"_s, need("team.edit"),
            [this](std::int64_t company, std::int64_t member, const Request &request,
                const PathMatch &) {
                return _team.dayOverrides().addRange(company, member, request);
            }).takes(dayOverrideRangeBody()),
        dayOverride("DELETE", u"/:date"_s, need("team.edit"),
            [this](
                std::int64_t company, std::int64_t member, const Request &, const PathMatch &path) {
                return _team.dayOverrides().remove(company, member, path.parameter(u"date"_s));
            }).takes(BodyShape::none()),
        dayOverride({}, u"/*"_s, anyMember(),
            [](std::int64_t, std::int64_t, const Request &, const PathMatch &) -> Response {
                refuseMethod();
            }),
        changeMember("PUT").takes(memberChangesBody()),
        changeMember("PATCH").takes(memberChangesBody()),
        teamRecord("DELETE", u"/companies/:id/team/:member"_s, need("team.remove"), u"member"_s,
            [this](const Session &acting, std::int64_t company, std::int64_t member,
                const Request &) { return _team.removeMember(acting, company, member); })
            .takes(BodyShape::none()),
        teamRecord("PATCH", u"/companies/:id/team/:member/block"_s, need("team.block"), u"member"_s,
            blockMember(true)).takes(BodyShape::none()),
        teamRecord("PATCH", u"/companies/:id/team/:member/unblock"_s, need("team.block"),
            u"member"_s, blockMember(false)).takes(BodyShape::none()),
        teamRecord("POST", u"/companies/:id/team/:member/apply-permissions-to-department"_s,
            need("team.edit_permissions"), u"member"_s,
            [this](const Session &acting, std::int64_t company, std::int64_t member,
                const Request &) { return _team.applyToDepartment(acting, company, member); })
            .takes(BodyShape::none()),
        teamRecord("POST", u"/companies/:id/team/:member/transfer-ownership"_s, anyMember(),
            u"member"_s,
            [this](const Session &acting, std::int64_t company, std::int64_t member,
                const Request &) { return _team.transferOwnership(acting, company, member); })
            .takes(BodyShape::none()),
        unknownTeamPath(u"team"_s),
        team("GET", u"/companies/:id/invitations"_s, need("team.view"),
            [this](const Session &, std::int64_t company, const Request &) {
                return _team.invitations(company);
            }),
        teamRecord("DELETE", u"/companies/:id/invitations/:invitation"_s, need("team.invite"),
            u"invitation"_s,
            [this](const Session &, std::int64_t company, std::int64_t invitation,
                const Request &) { return _team.cancelInvitation(company, invitation); })
            .takes(BodyShape::none()),
        teamRecord("POST", u"/companies/:id/invitations/:invitation/resend"_s, need("team.invite"),
            u"invitation"_s,
            [this](const Session &, std::int64_t company, std::int64_t invitation,
                const Request &) { return _team.resendInvitation(company, invitation); })
            .takes(BodyShape::none()),
        unknownTeamPath(u"invitations"_s),
        team("GET", u"/companies/:id/next-document-numbers"_s, anyMember(),
            [this](const Session &, std::int64_t company, const Request &) {
                return _team.nextNumbers(company);
            }),
        unknownTeamPath(u"next-document-numbers"_s),
        // The company's roles collection below serves the reads and deletions of its roles;
        // every other method needs the right to edit roles, and a role's own path its role.
        { {}, u"/companies/:id/roles/*"_s, anyMember().toWrite("team.edit_roles").inPathCompany(),
            [](const SignedInCall &, const PathMatch &) { return false; } },
        team("POST", u"/companies/:id/roles"_s, need("team.edit_roles"),
            [this](const Session &, std::int64_t company, const Request &request) {
                return _team.createRole(company, request);
            }).takes(roleBody()),
        { {}, u"/companies/:id/roles/:role/*"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                if (call.request.method == "GET")
                    return false;
                const Session acting = _team.memberIn(call.session, path.parameter(u"id"_s));
                const Json role = _team.requireRole(*acting.companyId, path.parameter(u"role"_s));
                if (path.rest.isEmpty())
                    Team::refuseBuiltInRole(role);
                return false;
            } },
        Row { "POST", u"/companies/:id/roles/:role/duplicate"_s, need("team.edit_roles"),
            [this](const SignedInCall &call, const PathMatch &path) {
                const Session acting = _team.memberIn(call.session, path.parameter(u"id"_s));
                const std::int64_t company = *acting.companyId;
                const Json role = _team.requireRole(company, path.parameter(u"role"_s));
                return reply(call.respond, _team.duplicateRole(company, role, call.request));
            } }.takes(BodyShape { required("name", FieldShape::text()) }),
        teamRecord(
            "PUT", u"/companies/:id/roles/:role"_s, need("team.edit_roles"), u"role"_s, changeRole)
            .takes(roleBody()),
        teamRecord("PATCH", u"/companies/:id/roles/:role"_s, need("team.edit_roles"), u"role"_s,
            changeRole).takes(roleBody()),
        answer("POST", u"/access-requests"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _accessRequests.ask(call.session, call.request);
            }).takes(BodyShape { optional("permission", FieldShape::text(128).orNull()) }),
        answer("POST", u"/access-requests/:id/decide"_s, need("team.edit_permissions"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _accessRequests.decide(call.session, requireId(path), call.request);
            }).takes(BodyShape { required("approve", FieldShape::boolean()) }),
        // API tokens and webhooks: every path needs the right to edit the company.
        { {}, u"/api-tokens/*"_s, anyMember(), editCompany },
        answer("GET", u"/api-tokens/scopes"_s, need("company.edit"),
            [](const SignedInCall &, const PathMatch &) { return Secrets::tokenScopes(); }),
        answer("GET", u"/api-tokens"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _secrets.tokens(requireCompany(call.session));
            }),
        answer("POST", u"/api-tokens"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _secrets.createToken(requireCompany(call.session), call.request);
            }).takes(apiTokenBody()),
        { {}, u"/api-tokens"_s, anyMember(), notFound },
        { {}, u"/api-tokens/:id/*"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                _secrets.requireToken(requireCompany(call.session), path.parameter(u"id"_s));
                return false;
            } },
        answer("POST", u"/api-tokens/:id/revoke"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                const std::int64_t company = requireCompany(call.session);
                return _secrets.revokeToken(
                    company, _secrets.requireToken(company, path.parameter(u"id"_s)));
            }).takes(BodyShape::none()),
        answer("DELETE", u"/api-tokens/:id"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                const std::int64_t company = requireCompany(call.session);
                return _secrets.removeToken(
                    company, _secrets.requireToken(company, path.parameter(u"id"_s)));
            }).takes(BodyShape::none()),
        { {}, u"/api-tokens/:id/*"_s, anyMember(), refuseOnThisPath },
        { {}, u"/webhooks/*"_s, anyMember(), editCompany },
        answer("GET", u"/webhooks/events"_s, need("company.edit"),
            [](const SignedInCall &, const PathMatch &) { return Secrets::webhookEvents(); }),
        // Nothing is ever delivered, so there is nothing to replay.
        { {}, u"/webhooks/deliveries/:delivery/replay"_s, anyMember(), notFound },
        answer("GET", u"/webhooks"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _secrets.webhookList(requireCompany(call.session));
            }),
        answer("POST", u"/webhooks"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _secrets.createWebhook(requireCompany(call.session), call.request);
            }).takes(webhookBody()),
        { {}, u"/webhooks"_s, anyMember(), notFound },
        { {}, u"/webhooks/:id/*"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                _secrets.requireWebhook(requireCompany(call.session), path.parameter(u"id"_s));
                return false;
            } },
        answer("PUT", u"/webhooks/:id"_s, need("company.edit"), changeWebhook).takes(webhookBody()),
        answer("PATCH", u"/webhooks/:id"_s, need("company.edit"), changeWebhook)
            .takes(webhookBody()),
        answer("DELETE", u"/webhooks/:id"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                const std::int64_t company = requireCompany(call.session);
                return _secrets.removeWebhook(
                    company, _secrets.requireWebhook(company, path.parameter(u"id"_s)));
            }).takes(BodyShape::none()),
        answer("POST", u"/webhooks/:id/rotate-secret"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                const std::int64_t company = requireCompany(call.session);
                return _secrets.rotateWebhookSecret(
                    company, _secrets.requireWebhook(company, path.parameter(u"id"_s)));
            }).takes(BodyShape::none()),
        answer("GET", u"/webhooks/:id/deliveries"_s, need("company.edit"),
            [](const SignedInCall &, const PathMatch &) { return Secrets::webhookDeliveries(); }),
        { "POST", u"/webhooks/:id/test"_s, need("company.edit"),
            [](const SignedInCall &, const PathMatch &) -> bool { Secrets::refuseWebhookTest(); } },
        { {}, u"/webhooks/:id/*"_s, anyMember(), refuseOnThisPath },
        needCompany(u"/payment-gateways/*"_s),
        answer("GET", u"/payment-gateways"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _secrets.gatewayList(requireCompany(call.session));
            }),
        { {}, u"/payment-gateways"_s, anyMember(), notFound },
        { {}, u"/payment-gateways/:gateway/*"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                _secrets.requireGateway(call.session, path.parameter(u"gateway"_s));
                return false;
            } },
        { "POST", u"/payment-gateways/:gateway/test"_s, need("company.edit"),
            [](const SignedInCall &, const PathMatch &) -> bool { Secrets::refuseGatewayTest(); } },
        { {}, u"/payment-gateways/:gateway/:action/*"_s, anyMember(), notFound },
        answer("DELETE", u"/payment-gateways/:gateway"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _secrets.disconnectGateway(
                    requireCompany(call.session), path.parameter(u"gateway"_s));
            }).takes(BodyShape::none()),
        answer("POST", u"/payment-gateways/:gateway"_s, need("company.edit"), saveGateway)
            .takes(paymentGatewayBody()),
        answer("PUT", u"/payment-gateways/:gateway"_s, need("company.edit"), saveGateway)
            .takes(paymentGatewayBody()),
        { {}, u"/payment-gateways/:gateway"_s, anyMember(), refuseOnThisPath },
        answer({}, u"/calendar-feed"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _secrets.calendarFeed(call.session, call.request);
            }).takes(BodyShape::none()),
        answer("POST", u"/clients/:id/generate-magic-link"_s, need("crm.edit_clients"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _secrets.magicLink(call.session, requireId(path), false);
            }).takes(BodyShape::none()),
        answer("POST", u"/clients/:id/send-magic-link-email"_s, need("crm.edit_clients"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _secrets.magicLink(call.session, requireId(path), true);
            }).takes(BodyShape::none()),
        answer({}, u"/companies/:id/settings/email-template/smtp"_s,
            anyMember().toWrite("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _secrets.smtp(
                    _secrets.editedCompany(call.session, path.parameter(u"id"_s)), call.request);
            }).takes(mailServerBody()),
        answer("POST", u"/companies/:id/portal-preview-token"_s,
            need("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _secrets.previewToken(
                    _secrets.editedCompany(call.session, path.parameter(u"id"_s)));
            }).takes(BodyShape::none()),
        { {}, u"/companies/:id/portal-preview-token"_s, anyMember(),
            [this, refuseOnThisPath](const SignedInCall &call, const PathMatch &path) -> bool {
                _secrets.editedCompany(call.session, path.parameter(u"id"_s));
                return refuseOnThisPath(call, path);
            } },
        answer("POST", u"/quotes/:id/send"_s, need("crm.send_quotes"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _sending.sendDocument(call.session, "quotes", requireId(path), call.request);
            })
            .takes(quoteSendingBody()),
        answer("POST", u"/invoices/:id/send"_s, need("invoices.send"), sendInvoice).takes(invoiceSendingBody()),
        answer("POST", u"/invoices/:id/resend"_s, need("invoices.send"), sendInvoice).takes(invoiceSendingBody()),
        answer("POST", u"/email-logs/send"_s, need("messages.send"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _sending.custom(call.session, call.request);
            }).takes(customMailBody()),
        answer("POST", u"/email-logs/:id/resend"_s, need("messages.send"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _sending.resend(call.session, requireId(path));
            }).takes(BodyShape::none()),
        answer("POST", u"/companies/:id/settings/email-template/send-test"_s,
            need("company.edit").inPathCompany(), sendingSetting(&Sending::testMail))
            .takes(BodyShape { required("email", FieldShape::text()) }),
        answer({}, u"/companies/:id/settings/email-template/send-test"_s,
            anyMember().toWrite("company.edit").inPathCompany(), refuseSendingSetting),
        answer("POST", u"/companies/:id/settings/sms/send-test"_s,
            need("company.edit").inPathCompany(), sendingSetting(&Sending::testText))
            .takes(BodyShape { required("phone", FieldShape::text(64)) }),
        answer({}, u"/companies/:id/settings/sms/send-test"_s,
            anyMember().toWrite("company.edit").inPathCompany(), refuseSendingSetting),
        answer("POST", u"/companies/:id/settings/sms/sandbox/request-verification"_s,
            need("company.edit").inPathCompany(), sendingSetting(&Sending::requestCode))
            .takes(BodyShape { required("phone", FieldShape::text(64)) }),
        answer({}, u"/companies/:id/settings/sms/sandbox/request-verification"_s,
            anyMember().toWrite("company.edit").inPathCompany(), refuseSendingSetting),
        answer("POST", u"/companies/:id/settings/sms/sandbox/confirm-verification"_s,
            need("company.edit").inPathCompany(), sendingSetting(&Sending::confirmCode))
            .takes(BodyShape {
                required("phone", FieldShape::text(64)),
                required("code", FieldShape::text(16)) }),
        answer({}, u"/companies/:id/settings/sms/sandbox/confirm-verification"_s,
            anyMember().toWrite("company.edit").inPathCompany(), refuseSendingSetting),
        answer("DELETE", u"/companies/:id/settings/sms/sandbox/verified-numbers"_s,
            need("company.edit").inPathCompany(), sendingSetting(&Sending::removeNumber))
            .takes(BodyShape { required("phone", FieldShape::text(64)) }),
        answer({}, u"/companies/:id/settings/sms/sandbox/verified-numbers"_s,
            anyMember().toWrite("company.edit").inPathCompany(), refuseSendingSetting),
        answer("POST", u"/install-sign-offs"_s, need("calendar.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _fieldWork.createSignOff(call.session, call.request);
            }).takes(BodyShape { required("scheduled_activity_id", FieldShape::reference()) }),
        answer("POST", u"/install-sign-offs/:id/sign"_s, need("calendar.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _fieldWork.sign(call.session, requireId(path), call.request);
            }).takes(signOffSignatureBody()),
        answer("POST", u"/checklist-items/:id/toggle"_s, need("calendar.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _fieldWork.toggleItem(call.session, requireId(path), call.request);
            }).takes(BodyShape { optional("note", FieldShape::text(2000).orNull()) }),
        answer("GET", u"/scheduled_activities/:id/audit-logs"_s, need("calendar.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _fieldWork.auditTrail(call.session, requireId(path));
            }),
        // A member who sees only their own activities finds no other one, on any path.
        checks(u"/activities/:id/*"_s, [this](const SignedInCall &call, const PathMatch &path) {
                if (const std::optional<std::int64_t> id = parseId(path.parameter(u"id"_s)))
                    _calendar.requireVisible(call.session, *id);
                return false;
            }),
        answer("POST", u"/activities/bulk-delete"_s, need("calendar.delete"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _fieldWork.bulkDelete(call.session, call.request);
            }).takes(BodyShape { required("ids", FieldShape::arrayOf(FieldShape::reference())) }),
        answer("PATCH", u"/activities/batch/reschedule"_s, need("calendar.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _fieldWork.batchReschedule(call.session, call.request);
            }).takes(batchRescheduleBody()),
        answer("POST", u"/activities"_s, need("calendar.create"), bookActivity)
            .takes(activityBody()),
        answer("PUT", u"/activities"_s, need("calendar.edit"), bookActivity).takes(activityBody()),
        answer("PATCH", u"/activities"_s, need("calendar.edit"), bookActivity)
            .takes(activityBody()),
        answerById("PUT", u"/activities/:id"_s, need("calendar.edit"), changeActivity)
            .takes(activityBody()),
        answerById("PATCH", u"/activities/:id"_s, need("calendar.edit"), changeActivity)
            .takes(activityBody()),
        answerById({}, u"/activities/:id/internal-notes"_s, need("calendar.view"),
            [this](const SignedInCall &call, std::int64_t activity) {
                return _fieldWork.internalNotes(call.session, activity, call.request, std::nullopt);
            }).takes(internalNoteBody()),
        Row { {}, u"/activities/:id/internal-notes/:note"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                const std::optional<std::int64_t> activity = parseId(path.parameter(u"id"_s));
                return activity
                    && reply(call.respond,
                        _fieldWork.internalNotes(
                            call.session, *activity, call.request, path.parameter(u"note"_s)));
            } }.takes(internalNoteBody()),
        // Deeper paths name no note: the activity is checked, then the note is absent.
        answerById({}, u"/activities/:id/internal-notes/*"_s, need("calendar.view"),
            [this](const SignedInCall &call, std::int64_t activity) {
                return _fieldWork.internalNotes(call.session, activity, call.request, QString());
            }),
        answerById("GET", u"/activities/:id/checklist"_s, need("calendar.view"),
            [this](const SignedInCall &call, std::int64_t activity) {
                return _fieldWork.checklist(call.session, activity, call.request, false);
            }),
        answerById("POST", u"/activities/:id/checklist/items"_s, need("calendar.view"),
            [this](const SignedInCall &call, std::int64_t activity) {
                return _fieldWork.checklist(call.session, activity, call.request, true);
            }).takes(checklistItemBody()),
        answerById("GET", u"/activities/:id/install-sign-off"_s, need("calendar.view"),
            [this](const SignedInCall &call, std::int64_t activity) {
                return _fieldWork.signOffOf(call.session, activity);
            }),
        answerById("PATCH", u"/activities/:id/notes"_s, need("calendar.edit"),
            [this](const SignedInCall &call, std::int64_t activity) {
                return _fieldWork.notes(call.session, activity, call.request);
            }).takes(activityNotesBody()),
        answerById("POST", u"/activities/:id/reschedule"_s, need("calendar.edit"),
            [this](const SignedInCall &call, std::int64_t activity) {
                return _fieldWork.reschedule(call.session, activity, call.request);
            }).takes(rescheduleBody()),
        answerById("POST", u"/activities/:id/reschedule-cascade"_s, need("calendar.edit"),
            [this](const SignedInCall &call, std::int64_t activity) {
                return _fieldWork.cascade(call.session, activity, call.request);
            }).takes(cascadeBody()),
        answerById(
            "POST", u"/activities/:id/start"_s, need("calendar.view"), activityAction(u"start"_s))
            .takes(BodyShape::none()),
        answerById("POST", u"/activities/:id/undo-start"_s, need("calendar.view"),
            activityAction(u"undo-start"_s)).takes(BodyShape::none()),
        answerById("POST", u"/activities/:id/travel"_s, need("calendar.view"),
            activityAction(u"travel"_s)).takes(BodyShape::none()),
        answerById("POST", u"/activities/:id/check-in"_s, need("calendar.view"),
            activityAction(u"check-in"_s)).takes(checkInBody()),
        answerById(
            "POST", u"/activities/:id/pause"_s, need("calendar.view"), activityAction(u"pause"_s))
            .takes(BodyShape::none()),
        answerById("POST", u"/activities/:id/resume"_s, need("calendar.view"),
            activityAction(u"resume"_s)).takes(BodyShape::none()),
        answerById("POST", u"/activities/:id/check-out"_s, need("calendar.view"),
            activityAction(u"check-out"_s)).takes(checkOutBody()),
        answerById("POST", u"/activities/:id/complete"_s, need("calendar.view"),
            activityAction(u"complete"_s)).takes(completionBody()),
        answerById("POST", u"/activities/:id/reopen"_s, need("calendar.view"),
            activityAction(u"reopen"_s)).takes(BodyShape::none()),
        answerById("POST", u"/activities/:id/cancel"_s, need("calendar.view"),
            activityAction(u"cancel"_s))
            .takes(BodyShape { optional("reason", FieldShape::text(2000).orNull()) }),
        answerById("POST", u"/activities/:id/confirm"_s, need("calendar.view"),
            activityAction(u"confirm"_s)).takes(BodyShape::none()),
        answerById("POST", u"/activities/:id/unconfirm"_s, need("calendar.view"),
            activityAction(u"unconfirm"_s)).takes(BodyShape::none()),
        answerById("POST", u"/activities/:id/signature"_s, need("calendar.view"),
            activityAction(u"signature"_s)).takes(signatureBody()),
        answer("DELETE", u"/activity-photos/:id"_s, need("calendar.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _calendar.deletePhoto(call.session, requireId(path));
            }).takes(BodyShape::none()),
        answer("GET", u"/projects/:id/activity-photos"_s, need("projects.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _calendar.projectPhotos(call.session, requireId(path));
            }),
        { "GET", u"/activities/*"_s, need("calendar.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                _calendar.rollOverdue(call.session);
                return false;
            } },
        { "GET", u"/activities"_s, need("calendar.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                if (call.request.query.hasQueryItem(u"q"_s))
                    return reply(call.respond, _calendar.search(call.session, call.request));
                if (!seesOnlyAssignedActivities(call.session))
                    return false;
                // The list of a member who sees only their own activities is paged after the
                // others are left out.
                Request whole = call.request;
                whole.query.removeAllQueryItems(u"page"_s);
                whole.query.removeAllQueryItems(u"per_page"_s);
                whole.query.addQueryItem(u"all"_s, u"true"_s);
                const RecordScope activities { *call.session.companyId, "activities", std::nullopt };
                return reply(call.respond,
                    _calendar.ownPage(
                        call.session, _resources.collection(activities, whole), call.request));
            } },
        answer("GET", u"/activities/calendar"_s, need("calendar.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _calendar.days(call.session, call.request);
            }),
        answer("GET", u"/activities/schedule"_s, need("calendar.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _calendar.schedule(call.session, call.request);
            }),
        { "GET", u"/activities/:id"_s, need("calendar.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                const std::optional<std::int64_t> activity = parseId(path.parameter(u"id"_s));
                return activity
                    && replyOrPass(call.respond, _calendar.detail(call.session, *activity));
            } },
        answer({}, u"/activities/:id/photos"_s, need("calendar.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _calendar.photos(call.session, requireId(path), call.request);
            }).takes(BodyShape::form()),
        Row { "POST", u"/imports/calendar/parse"_s, need("calendar.manage"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _calendarImport.parse(call.session, call.request));
            } }
            .takes(BodyShape::form()),
        Row { "POST", u"/imports/calendar/commit"_s, need("calendar.manage"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _calendarImport.commit(call.session, call.request));
            } }
            .takes(calendarImportBody()),
        answerById({}, u"/clients/:id/addresses"_s,
            need("crm.view_clients").toWrite("crm.edit_clients"),
            [this](const SignedInCall &call, std::int64_t client) {
                return _settings.address(call.session, client, call.request, std::nullopt);
            }).takes(clientAddressBody()),
        Row { {}, u"/clients/:id/addresses/:address"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                const std::optional<std::int64_t> client = parseId(path.parameter(u"id"_s));
                return client
                    && reply(call.respond,
                        _settings.address(
                            call.session, *client, call.request, path.parameter(u"address"_s)));
            } }.takes(clientAddressBody()),
        { {}, u"/companies/:id/settings/:section/*"_s,
            anyMember().toWrite("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                _settings.memberCompany(call.session, path.parameter(u"id"_s));
                return false;
            } },
        answer({}, u"/companies/:id/settings/calendar"_s,
            anyMember().toWrite("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _settings.calendar(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)), call.request);
            }).takes(calendarSettingsBody()),
        answer("POST", u"/companies/:id/settings/calendar/holidays"_s,
            need("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _settings.addHoliday(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)), call.request);
            }).takes(holidayBody()),
        answer("DELETE", u"/companies/:id/settings/calendar/holidays/:date"_s,
            need("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _settings.removeHoliday(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)),
                    path.parameter(u"date"_s), call.request);
            }).takes(BodyShape::none()),
        { {}, u"/companies/:id/settings/calendar/*"_s,
            anyMember().toWrite("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) -> bool {
                _settings.refuseCalendar(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)), call.request,
                    path.rest);
            } },
        answer({}, u"/companies/:id/settings/kanban-card-styles"_s,
            anyMember().toWrite("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _settings.cardStyles(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)), call.request);
            }).takes(BodyShape { optional("styles", FieldShape::document()) }),
        answer("POST", u"/companies/:id/settings/onboarding/dismiss-item"_s,
            need("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _settings.dismissItem(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)), call.request);
            }).takes(BodyShape { required("item_key", FieldShape::text(100)) }),
        answer("GET", u"/companies/:id/settings/email-template/wrapper"_s,
            anyMember().inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _settings.emailWrapper(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)));
            }),
        answer("POST", u"/conversations"_s, need("messages.send"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _messages.start(call.session, call.request, false);
            }).takes(conversationBody()),
        answer({}, u"/conversations"_s, need("messages.view").toWrite("messages.send"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _messages.conversations(call.session, call.request);
            }),
        answer("POST", u"/conversations/group"_s, need("messages.send"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _messages.start(call.session, call.request, true);
            }).takes(groupConversationBody()),
        conversation("GET", u"/messages"_s, need("messages.view"),
            [this](const SignedInCall &, const Messages::Conversation &c, const PathMatch &) {
                return _messages.messagesOf(c);
            }),
        conversation("POST", u"/messages"_s, need("messages.send"),
            [this](const SignedInCall &call, const Messages::Conversation &c, const PathMatch &) {
                return _messages.postTo(call.session, c, call.request);
            }).takes(conversationMessageBody()),
        conversation("POST", u"/mark-read"_s, need("messages.send"),
            [this](const SignedInCall &call, const Messages::Conversation &c, const PathMatch &) {
                return _messages.markRead(call.session, c);
            }).takes(BodyShape::none()),
        conversation("POST", u"/archive"_s, need("messages.send"), archiveConversation(true))
            .takes(BodyShape::none()),
        conversation("POST", u"/unarchive"_s, need("messages.send"), archiveConversation(false))
            .takes(BodyShape::none()),
        conversation("POST", u"/typing"_s, need("messages.send"),
            [this](const SignedInCall &call, const Messages::Conversation &c, const PathMatch &) {
                return _messages.startTyping(call.session, c);
            }).takes(BodyShape::none()),
        conversation("GET", u"/typing"_s, need("messages.view"),
            [this](const SignedInCall &call, const Messages::Conversation &c, const PathMatch &) {
                return _messages.typingIn(call.session, c);
            }),
        // Only a group has people to add and remove; any other method on its people's paths is
        // refused, and the paths of a conversation of two are actions the stand-in lacks.
        conversation("POST", u"/participants"_s, need("messages.send"),
            [this](const SignedInCall &call, const Messages::Conversation &c, const PathMatch &) {
                if (!c.isGroup())
                    refuseUnknownConversationPath(call.request, c);
                return _messages.addParticipant(call.session, c, call.request);
            }).takes(BodyShape { optional("user_id", FieldShape::reference()) }),
        conversation("DELETE", u"/participants/:user"_s, need("messages.send"),
            [this](
                const SignedInCall &call, const Messages::Conversation &c, const PathMatch &path) {
                if (!c.isGroup())
                    refuseUnknownConversationPath(call.request, c);
                return _messages.removeParticipant(call.session, c, path.parameter(u"user"_s));
            }).takes(BodyShape::none()),
        conversation({}, u"/participants/*"_s, need("messages.view").toWrite("messages.send"),
            [](const SignedInCall &call, const Messages::Conversation &c,
                const PathMatch &) -> Response {
                if (!c.isGroup())
                    refuseUnknownConversationPath(call.request, c);
                refuseMethod();
            }),
        conversation({}, u"/*"_s, need("messages.view").toWrite("messages.send"),
            [](const SignedInCall &call, const Messages::Conversation &c,
                const PathMatch &) -> Response { refuseUnknownConversationPath(call.request, c); }),
        answer("GET", u"/messages/unread-count"_s, need("messages.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _messages.unreadCount(call.session, call.request);
            }),
        channel("POST", u"/typing"_s, need("messages.send"),
            [this](const SignedInCall &call, const Messages::Channel &c) {
                return _messages.startTyping(call.session, c);
            }).takes(BodyShape::none()),
        channel({}, u"/typing"_s, need("messages.view").toWrite("messages.send"),
            [this](const SignedInCall &call, const Messages::Channel &c) {
                return _messages.typingIn(call.session, c);
            }),
        // The counts and the read mark answer under the typing path too, as they always have.
        channel("GET", u"/messages/unread-count"_s, need("messages.view"), channelUnreadCounts),
        channel("GET", u"/typing/unread-count"_s, need("messages.view"), channelUnreadCounts),
        channel("POST", u"/messages/mark-read"_s, need("messages.send"), markChannelRead)
            .takes(BodyShape::none()),
        channel("POST", u"/typing/mark-read"_s, need("messages.send"), markChannelRead)
            .takes(BodyShape::none()),
        channel("GET", u"/messages"_s, need("messages.view"),
            [this](const SignedInCall &call, const Messages::Channel &c) {
                return _messages.messagesOf(c, call.request);
            }),
        channel("POST", u"/messages"_s, need("messages.send"),
            [this](const SignedInCall &call, const Messages::Channel &c) {
                return _messages.postTo(call.session, c, call.request);
            }).takes(projectMessageBody()),
        channel({}, u"/messages"_s, need("messages.view").toWrite("messages.send"),
            [](const SignedInCall &, const Messages::Channel &) -> Response { refuseMethod(); }),
        channel({}, u"/messages/*"_s, need("messages.view").toWrite("messages.send"),
            [](const SignedInCall &, const Messages::Channel &) -> Response {
                throw ApiError::notFound();
            }),
        channel({}, u"/typing/*"_s, need("messages.view").toWrite("messages.send"),
            [](const SignedInCall &, const Messages::Channel &) -> Response {
                throw ApiError::notFound();
            }),
        needCompany(u"/notifications/*"_s),
        answer("GET", u"/notifications"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _messages.notifications(call.session);
            }),
        answer("PUT", u"/notifications/read-all"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _messages.readAllNotifications(call.session);
            }).takes(BodyShape::none()),
        // Every other path names one of the session's own notifications, which the rows below
        // then take as found.
        { {}, u"/notifications/*"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                _messages.requireNotification(call.session, path.rest.value(0));
                return false;
            } },
        answer("PUT", u"/notifications/:id/read"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _messages.readNotification(call.session, requireId(path));
            }).takes(BodyShape::none()),
        answer("DELETE", u"/notifications/:id"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _messages.deleteNotification(call.session, requireId(path));
            }).takes(BodyShape::none()),
        refuseOtherMethods(u"/notifications/*"_s),
        answer("GET", u"/changelog/interactions"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _changelogInteractions.summaries(call.session, call.request);
            }),
        Row { "PUT", u"/changelog/interactions/:version/reaction"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return replyOrPass(call.respond,
                    _changelogInteractions.change(
                        call.session, path.parameter(u"version"_s), "reaction", call.request));
            } }
            .takes(BodyShape {
                required("reaction", FieldShape::choice({ "like", "dislike" }).orNull()) }),
        Row { "PUT", u"/changelog/interactions/:version/comment"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return replyOrPass(call.respond,
                    _changelogInteractions.change(
                        call.session, path.parameter(u"version"_s), "comment", call.request));
            } }.takes(BodyShape { required("comment", FieldShape::text(2000).orNull()) }),
        answer("POST", u"/tasks/:id/photos"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                const std::int64_t task = requireId(path);
                return _taskPhotos.add(requireCompany(call.session), task, call.request);
            }).takes(BodyShape::form()),
        refuseOtherMethods(u"/tasks/:id/photos"_s),
        needCompany(u"/tasks/*"_s),
        answer("POST", u"/tasks"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _tasks.create(call.session, call.request);
            }).takes(taskBody()),
        answer({}, u"/tasks"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _tasks.list(call.session, call.request);
            }),
        answer("GET", u"/tasks/stats"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _tasks.stats(call.session);
            }),
        answer("GET", u"/tasks/today"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _tasks.dueToday(call.session);
            }),
        answer("GET", u"/tasks/requested"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _tasks.requestedOfOthers(call.session);
            }),
        answerById("PATCH", u"/tasks/:id"_s, anyMember(), changeTask).takes(taskBody()),
        answerById("PUT", u"/tasks/:id"_s, anyMember(), changeTask).takes(taskBody()),
        answerById("POST", u"/tasks/:id/comments"_s, anyMember(),
            [this](const SignedInCall &call, std::int64_t task) {
                return _tasks.addComment(call.session, task, call.request);
            }).takes(taskCommentBody()),
        answerById({}, u"/tasks/:id/comments"_s, anyMember(),
            [this](const SignedInCall &call, std::int64_t task) {
                return _tasks.comments(call.session, task, call.request);
            }),
        Row { {}, u"/tasks/:id/comments/:comment"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                const std::optional<std::int64_t> task = parseId(path.parameter(u"id"_s));
                return task
                    && reply(call.respond,
                        _tasks.comment(
                            call.session, *task, path.parameter(u"comment"_s), call.request));
            } }.takes(BodyShape { optional("body", FieldShape::text(10000)) }),
        answerById({}, u"/tasks/:id/comments/*"_s, anyMember(),
            [this](const SignedInCall &call, std::int64_t task) -> Response {
                _tasks.commentsOf(call.session, task);
                throw ApiError::notFound();
            }),
        Row { "POST", u"/storage/upload"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(
                    call.respond, _uploads.upload(requireCompany(call.session), call.request));
            } }.takes(BodyShape::form()),
        { "GET", u"/storage/files/:name"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _uploads.serve(requireCompany(call.session), path.parameter(u"name"_s)));
            } },
        unknownAction(u"/storage/*"_s),
        { "GET", u"/user/companies"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _companies.userCompanies(call.session));
            } },
        Row { "POST", u"/user/current-company"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(
                    call.respond, _companies.setCurrentCompany(call.session, call.request));
            } }.takes(BodyShape { required("company_id", FieldShape::reference()) }),
        unknownAction(u"/user/*"_s),
        Row { "POST", u"/support/tickets"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _supportTickets.create(call.session, call.request));
            } }.takes(supportTicketBody()),
        Row { {}, u"/companies/:id/pricing/settings"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _crmSupport.pricingSettings(
                        call.session, path.parameter(u"id"_s), call.request));
            } }.takes(pricingSettingsBody()),
        answer("POST", u"/clients/:id/contacts/:contact/set-primary"_s, need("crm.edit_clients"),
            [this](const SignedInCall &call, const PathMatch &path) {
                const std::int64_t client = requireId(path);
                const std::int64_t contact = requireId(path, u"contact"_s);
                return _crmSupport.setPrimaryContact(requireCompany(call.session), client, contact);
            }).takes(BodyShape::none()),
        answer("GET", u"/clients/:id/contacts"_s, need("crm.view_clients"),
            [this](const SignedInCall &call, const PathMatch &path) {
                const std::int64_t client = requireId(path);
                return _crmSupport.clientContacts(
                    requireCompany(call.session), client, call.request);
            }),
        answer("POST", u"/project-types/reorder"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _crmSupport.reorderProjectTypes(requireCompany(call.session), call.request);
            })
            .takes(BodyShape { required("ids", FieldShape::arrayOf(FieldShape::reference())) }),
        Row { "POST", u"/projects"_s, need("projects.create"), checkClientLock }
            .takes(projectBody().orForm()),
        Row { "POST", u"/quotes"_s, need("crm.create_quotes"), checkClientLock }.takes(quoteBody()),
        Row { "POST", u"/orders"_s, need("orders.create"), checkClientLock }.takes(orderBody()),
        Row { "POST", u"/companies/check-subdomain"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, checkSubdomain(_db, call.request));
            } }
            .takes(BodyShape {
                optional("subdomain", FieldShape::text(63).orNull()),
                optional("company_name", FieldShape::text().orNull()) }),
        answerById("POST", u"/companies/:id/request-deletion"_s,
            need("company.delete").inPathCompany(),
            [this](const SignedInCall &call, std::int64_t company) {
                return _companyReviews.requestDeletion(call.session, company);
            }).takes(BodyShape::none()),
        answerById("POST", u"/companies/:id/cancel-deletion"_s,
            need("company.delete").inPathCompany(),
            [this](const SignedInCall &call, std::int64_t company) {
                return _companyReviews.cancelDeletion(call.session, company);
            }).takes(BodyShape::none()),
        // The company's own writes, each with the body it takes.
        companyPath("POST", u"/companies"_s).takes(newCompanyBody()),
        companyPath("PUT", u"/companies/:id"_s).takes(companyChangesBody()),
        companyPath("PATCH", u"/companies/:id"_s).takes(companyChangesBody()),
        companyPath("POST", u"/companies/:id/resubmit"_s).takes(BodyShape::none()),
        companyPath({}, u"/companies/:id/settings/activity-colors"_s)
            .takes(BodyShape { optional("colors", FieldShape::document()) }),
        companyPath({}, u"/companies/:id/settings/job-workflow"_s).takes(jobWorkflowBody()),
        companyPath({}, u"/companies/:id/settings/quote-pdf"_s).takes(quotePdfBody()),
        companyPath({}, u"/companies/:id/settings/quote-workflow"_s).takes(quoteWorkflowBody()),
        companyPath({}, u"/companies/:id/settings/crm-workflow"_s).takes(crmWorkflowBody()),
        companyPath({}, u"/companies/:id/settings/invoice"_s).takes(invoiceSettingsBody()),
        companyPath({}, u"/companies/:id/settings/notifications"_s)
            .takes(companyNotificationsBody()),
        companyPath({}, u"/companies/:id/settings/quote-widget"_s).takes(quoteWidgetBody()),
        companyPath({}, u"/companies/:id/settings/onboarding"_s).takes(onboardingBody()),
        companyPath({}, u"/companies/:id/settings/email-template"_s).takes(emailTemplateBody()),
        companyPath({}, u"/companies/:id/settings/sms"_s).takes(smsSettingsBody()),
        companyPath({}, u"/companies/:id/settings/pricing"_s).takes(pricingSettingsBody()),
        // The settings of no page take nothing.
        companyPath({}, u"/companies/:id/settings/:section"_s).takes(BodyShape::none()),
        companyPath("POST", u"/companies/:id/tax-rates"_s).takes(newTaxRateBody()),
        companyPath({}, u"/companies/:id/tax-rates/:rate"_s).takes(taxRateChangesBody()),
        companyPath("POST", u"/companies/:id/document-templates"_s).takes(documentTemplateBody()),
        companyPath({}, u"/companies/:id/document-templates/:template"_s)
            .takes(documentTemplateBody()),
        companyPath({}, u"/companies/:id/roles/:role"_s).takes(BodyShape::none()),
        companyPath({}, u"/companies/:id/media/:media"_s).takes(BodyShape::none()),
        { {}, u"/companies/*"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _companies.handle(call.session, call.request, path.rest));
            } },
        Row { {}, u"/me/preferences/kanban-card"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _cardPreferences.cardFields(call.session, call.request));
            } }.takes(cardFieldsBody()),
        Row { {}, u"/me/preferences/project-table"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(
                    call.respond, _cardPreferences.tableColumns(call.session, call.request));
            } }.takes(tableColumnsBody()),
        Row { {}, u"/me/preferences/week-schedule"_s, signedIn(), preferenceDocument }.takes(
            weekScheduleBody()),
        Row { {}, u"/me/preferences/workspace-tabs"_s, signedIn(), preferenceDocument }.takes(
            workspaceTabsBody()),
        // The preferences of no page take nothing.
        Row { {}, u"/me/preferences/:name"_s, signedIn(), preferenceDocument }.takes(
            BodyShape::none()),
        unknownAction(u"/me/*"_s),
        Row { "PUT", u"/quotes/:id/follow-ups"_s, need("crm.edit_quotes"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _quotes.setFollowUpsStopped(
                        call.session, path.parameter(u"id"_s), call.request));
            } }
            .takes(BodyShape { optional("stopped", FieldShape::boolean()) }),
        answer("POST", u"/quotes/:id/email-preview"_s, need("crm.send_quotes"),
            deliverQuote([this](const SignedInCall &call, std::int64_t, const Json &quote) {
                return _quoteDelivery.emailPreview(call.session, quote, call.request);
            }))
            .takes(quoteEmailPreviewBody()),
        answer("POST", u"/quotes/:id/share-pdf"_s, need("crm.send_quotes"),
            deliverQuote([this](const SignedInCall &call, std::int64_t company, const Json &quote) {
                return _quoteDelivery.sharePdf(company, quote, call.request);
            }))
            .takes(BodyShape::form()),
        answer("POST", u"/quotes/:id/deposit-request-preview"_s, need("crm.send_quotes"),
            deliverQuote([this](const SignedInCall &call, std::int64_t company, const Json &quote) {
                return _quoteDelivery.depositRequestPreview(company, quote, call.request);
            }))
            .takes(BodyShape::none()),
        answer("POST", u"/quotes/:id/deposit-request"_s, need("crm.send_quotes"),
            deliverQuote([this](const SignedInCall &call, std::int64_t company, const Json &quote) {
                return _sending.sendDepositRequest(company, quote, call.request);
            }))
            .takes(BodyShape { optional("email", FieldShape::text(255)),
                optional("cc", FieldShape::arrayOf(FieldShape::text(255))) }),
        answer("POST", u"/quotes/:id/share-link"_s, need("crm.send_quotes"),
            deliverQuote([this](const SignedInCall &, std::int64_t company, const Json &quote) {
                return _quoteDelivery.shareLink(company, quote);
            }))
            .takes(BodyShape::none()),
        answer("DELETE", u"/quotes/:id/share-link"_s, need("crm.send_quotes"),
            deliverQuote([this](const SignedInCall &, std::int64_t company, const Json &quote) {
                return _quoteDelivery.revokeShareLink(company, quote);
            }))
            .takes(BodyShape::none()),
        answer("POST", u"/quotes"_s, need("crm.create_quotes"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _quotes.create(call.session, call.request);
            })
            .takes(quoteBody()),
        answer("PUT", u"/quotes/:id"_s, need("crm.edit_quotes"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _quotes.replace(call.session, path.parameter(u"id"_s), call.request);
            })
            .takes(quoteChangesBody()),
        answer("PATCH", u"/quotes/:id"_s, need("crm.edit_quotes"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _quotes.replace(call.session, path.parameter(u"id"_s), call.request);
            })
            .takes(quoteChangesBody()),
        answer("GET", u"/quotes/:id"_s, need("crm.view_quotes"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _quotes.detail(call.session, path.parameter(u"id"_s));
            }),
        { {}, u"/quotes/:id/:action"_s, anyMember(),
            [](const SignedInCall &call, const PathMatch &path) {
                if (parseId(path.parameter(u"id"_s)))
                    requireCompany(call.session);
                return false;
            } },
        answerById("GET", u"/quotes/:id/approval-history"_s, need("crm.view_quotes"),
            [this](const SignedInCall &call, std::int64_t quote) {
                return _quotes.history(requireCompany(call.session), quote);
            }),
        answerById("POST", u"/quotes/:id/submit-for-approval"_s, need("crm.edit_quotes"),
            decideQuote([this](const SignedInCall &call, std::int64_t quote, const Json &body) {
                return _quotes.submit(call.session, quote, body);
            }))
            .takes(BodyShape { optional("comment", FieldShape::text(2000).orNull()),
                optional("approver_id", FieldShape::reference().orNull()) }),
        answerById("POST", u"/quotes/:id/approve"_s, need("crm.approve_quotes"),
            decideQuote([this](const SignedInCall &call, std::int64_t quote, const Json &body) {
                return _quotes.decide(call.session, quote, body, true);
            }))
            .takes(quoteDecisionBody()),
        answerById("POST", u"/quotes/:id/reject"_s, need("crm.approve_quotes"),
            decideQuote([this](const SignedInCall &call, std::int64_t quote, const Json &body) {
                return _quotes.decide(call.session, quote, body, false);
            }))
            .takes(quoteDecisionBody()),
        answerById("POST", u"/quotes/:id/mark-accepted"_s, need("crm.edit_quotes"),
            decideQuote([this](const SignedInCall &call, std::int64_t quote, const Json &body) {
                return _quotes.accept(call.session, quote, body);
            }))
            .takes(quoteAcceptanceBody()),
        answerById("POST", u"/quotes/:id/cancel-acceptance"_s, need("crm.edit_quotes"),
            decideQuote([this](const SignedInCall &call, std::int64_t quote, const Json &body) {
                return _quotes.cancelAcceptance(call.session, quote, body);
            }))
            .takes(BodyShape { optional("reason", FieldShape::text(2000)),
                optional("confirm_cancel_with_orders", FieldShape::boolean()) }),
        refuseCardDataOn(u"/quotes/:id/record-deposit"_s),
        answerById("POST", u"/quotes/:id/record-deposit"_s, need("payments.create"),
            decideQuote([this](const SignedInCall &call, std::int64_t quote, const Json &body) {
                return _quotes.recordDeposit(call.session, quote, body);
            }))
            .takes(quoteDepositBody()),
        answer("GET", u"/orders/stats"_s, need("orders.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _orders.stats(requireCompany(call.session));
            }),
        answerById("PUT", u"/orders/:id"_s, need("orders.edit"), changeOrder)
            .takes(orderChangesBody()),
        answerById("PATCH", u"/orders/:id"_s, need("orders.edit"), changeOrder)
            .takes(orderChangesBody()),
        // An order is read with the invoices billed for it and their plans.
        answerById("GET", u"/orders/:id"_s, need("orders.view"),
            [this](const SignedInCall &call, std::int64_t order) {
                return _orders.read(requireCompany(call.session), order);
            }),
        { "POST", u"/orders/:id/:action"_s, anyMember(),
            [](const SignedInCall &call, const PathMatch &) {
                requireCompany(call.session);
                return false;
            } },
        answer("POST", u"/orders/from-quote/:id"_s, need("orders.create"),
            [this](const SignedInCall &call, const PathMatch &path) {
                const std::int64_t quote = requireId(path);
                requireRecord(_records, scopeOf(requireCompany(call.session), "quotes"), quote);
                return _orders.fromQuote(call.session, quote, parseObjectBody(call.request.body));
            })
            .takes(orderFromQuoteBody()),
        refuseCardDataOn(u"/orders/:id/record-payment"_s),
        answerById("POST", u"/orders/:id/record-payment"_s, need("payments.create"),
            [this](const SignedInCall &call, std::int64_t order) {
                const std::int64_t company = requireCompany(call.session);
                requireRecord(_records, scopeOf(company, "orders"), order);
                return _orders.recordPayment(company, order, parseObjectBody(call.request.body));
            })
            .takes(BodyShape { optional("amount", FieldShape::money()),
                optional("method", FieldShape::text(64)),
                optional("reference", FieldShape::text(255).orNull()) }),
        answerById("POST", u"/orders/:id/cancel"_s, need("orders.cancel"),
            [this](const SignedInCall &call, std::int64_t order) {
                return _orders.cancel(requireCompany(call.session), order);
            })
            .takes(BodyShape { optional("reason", FieldShape::text(2000)) }),
        answerById("POST", u"/orders/:id/disable-quickbooks"_s, need("orders.edit"),
            [this](const SignedInCall &call, std::int64_t order) {
                return _orders.disableQuickBooks(requireCompany(call.session), order);
            })
            .takes(BodyShape::none()),
        // The stand-in reaches no QuickBooks company to export to.
        Row { "POST", u"/orders/:id/export-quickbooks"_s, need("orders.edit"),
            [](const SignedInCall &call, const PathMatch &) -> bool {
                refuseUnknownAction(call.request);
            } }
            .takes(BodyShape::none()),
        Row { "POST", u"/orders/:id/retry-quickbooks"_s, need("orders.edit"),
            [](const SignedInCall &call, const PathMatch &) -> bool {
                refuseUnknownAction(call.request);
            } }
            .takes(BodyShape::none()),
        answerById("GET", u"/orders/:id/fulfillment"_s, need("orders.view"),
            [this](const SignedInCall &call, std::int64_t order) {
                return _orderFulfillment.read(requireCompany(call.session), order);
            }),
        answerById("PATCH", u"/orders/:id/fulfillment"_s, need("orders.edit"),
            [this](const SignedInCall &call, std::int64_t order) {
                return _orderFulfillment.update(
                    requireCompany(call.session), order, parseObjectBody(call.request.body));
            })
            .takes(fulfillmentChangesBody()),
        refuseOtherMethods(u"/orders/:id/fulfillment"_s),
        answerById("GET", u"/orders/:id/fulfillment/export.csv"_s, need("orders.view"),
            [this](const SignedInCall &call, std::int64_t order) {
                return _orderFulfillment.exportBoxes(requireCompany(call.session), order, "csv");
            }),
        answerById("GET", u"/orders/:id/fulfillment/export.tsv"_s, need("orders.view"),
            [this](const SignedInCall &call, std::int64_t order) {
                return _orderFulfillment.exportBoxes(requireCompany(call.session), order, "tsv");
            }),
        answerById("GET", u"/orders/:id/fulfillment/export.txt"_s, need("orders.view"),
            [this](const SignedInCall &call, std::int64_t order) {
                return _orderFulfillment.exportBoxes(requireCompany(call.session), order, "txt");
            }),
        // No other file of the manufacturer order is made here.
        { "GET", u"/orders/:id/fulfillment/*"_s, need("orders.view"),
            [](const SignedInCall &, const PathMatch &) -> bool { throw ApiError::notFound(); } },
        answerById("POST", u"/orders/:id/deliveries"_s, need("orders.edit"),
            [this](const SignedInCall &call, std::int64_t order) {
                return _orderDeliveries.record(call.session, order, call.request);
            })
            .takes(deliveryBody()),
        answer("POST", u"/orders/:id/deliveries/:delivery/claims/email-preview"_s,
            need("orders.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _orderDeliveries.emailPreview(
                    call.session, requireId(path), path.parameter(u"delivery"_s), call.request);
            })
            .takes(BodyShape { optional("claim_ids", FieldShape::arrayOf(FieldShape::reference())) }),
        answer("POST", u"/orders/:id/deliveries/:delivery/claims/send"_s, need("orders.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _orderDeliveries.send(
                    call.session, requireId(path), path.parameter(u"delivery"_s), call.request);
            })
            .takes(deliveryClaimsMailBody()),
        answer("POST", u"/orders/:id/deliveries/:delivery/claims"_s, need("orders.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _orderDeliveries.createClaim(
                    call.session, requireId(path), path.parameter(u"delivery"_s), call.request);
            })
            .takes(deliveryClaimBody()),
        answer("PATCH", u"/orders/:id/deliveries/:delivery/claims/:claim"_s, need("orders.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _orderDeliveries.changeClaim(call.session, requireId(path),
                    path.parameter(u"delivery"_s), path.parameter(u"claim"_s), call.request);
            })
            .takes(BodyShape { optional("status",
                FieldShape::choice({ "open", "submitted", "resolved", "closed" })) }),
        // Deliveries and claims are read with the order's fulfillment.
        refuseOtherMethods(u"/orders/:id/deliveries"_s),
        refuseOtherMethods(u"/orders/:id/deliveries/*"_s),
        needCompany(u"/invoices/*"_s),
        answer("POST", u"/invoices"_s, need("invoices.create"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _invoices.create(requireCompany(call.session),
                    withAmountsFromLines(parseRequiredBody(call.request.body)));
            }).takes(invoiceBody()),
        { "GET", u"/invoices"_s, need("invoices.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return replyOrPass(
                    call.respond, _invoices.list(requireCompany(call.session), call.request));
            } },
        answer("GET", u"/invoices/stats"_s, need("invoices.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _invoices.stats(requireCompany(call.session), call.request);
            }),
        answer("GET", u"/invoices/defaults"_s, need("invoices.create"),
            [](const SignedInCall &call, const PathMatch &) {
                return InvoiceDelivery::defaults();
            }),
        answerById("POST", u"/invoices/:id/share-pdf"_s, need("invoices.send"),
            [this](const SignedInCall &call, std::int64_t invoice) {
                const std::int64_t company = requireCompany(call.session);
                return _invoiceDelivery.sharePdf(company,
                    requireRecord(_records, scopeOf(company, "invoices"), invoice), call.request);
            }).takes(BodyShape::form()),
        answerById("POST", u"/invoices/:id/email-preview"_s, need("invoices.send"),
            [this](const SignedInCall &call, std::int64_t invoice) {
                const std::int64_t company = requireCompany(call.session);
                return _invoiceDelivery.emailPreview(company,
                    requireRecord(_records, scopeOf(company, "invoices"), invoice), call.request);
            }).takes(BodyShape { optional("custom_message", FieldShape::text(20000)) }),
        answer("POST", u"/invoices/from-order/:id"_s, need("invoices.create"),
            [this](const SignedInCall &call, const PathMatch &path) {
                const std::int64_t order = requireId(path);
                requireRecord(_records, scopeOf(requireCompany(call.session), "orders"), order);
                return _invoices.fromOrder(call.session, order, parseObjectBody(call.request.body));
            }).takes(BodyShape { optional("mode", FieldShape::choice({ "full", "deposit_first" })) }),
        answerById("GET", u"/invoices/:id"_s, need("invoices.view"),
            [this](const SignedInCall &call, std::int64_t invoice) {
                return _invoices.read(requireCompany(call.session), invoice);
            }),
        answerById("PUT", u"/invoices/:id"_s, need("invoices.edit"), changeInvoice).takes(invoiceBody()),
        answerById("PATCH", u"/invoices/:id"_s, need("invoices.edit"), changeInvoice).takes(invoiceBody()),
        // A deleted invoice goes to the trash, through the collection's own row.
        { "DELETE", u"/invoices/:id"_s, need("invoices.delete"),
            [](const SignedInCall &, const PathMatch &) { return false; } },
        refuseCardDataOn(u"/invoices/:id/payment-link"_s),
        answerById("POST", u"/invoices/:id/payment-link"_s, need("payments.create"),
            [this](const SignedInCall &call, std::int64_t invoice) {
                const std::int64_t company = requireCompany(call.session);
                return _invoicePaymentLinks.create(
                    company, requireRecord(_records, scopeOf(company, "invoices"), invoice));
            }).takes(BodyShape::none()),
        answerById("POST", u"/invoices/:id/activate"_s, need("invoices.send"),
            [this](const SignedInCall &call, std::int64_t invoice) {
                return _invoices.activate(requireCompany(call.session), invoice);
            }).takes(BodyShape::none()),
        answerById("GET", u"/invoices/:id/payments"_s, need("payments.view"),
            [this](const SignedInCall &call, std::int64_t invoice) {
                return _invoices.payments(requireCompany(call.session), invoice);
            }),
        needCompany(u"/payments/*"_s),
        refuseCardDataOn(u"/payments/*"_s),
        // Refunding is a right of its own; every other write of a payment needs the right to
        // record one.
        { "POST", u"/payments/:id/refund"_s, need("payments.refund"),
            [](const SignedInCall &call, const PathMatch &) {
                return false;
            } },
        // The company's payments are listed to who may see payments, as an invoice's are.
        { {}, u"/payments"_s, need("payments.view").toWrite("payments.create"),
            [](const SignedInCall &, const PathMatch &) { return false; } },
        { {}, u"/payments/:id"_s, anyMember().toWrite("payments.create"),
            [](const SignedInCall &, const PathMatch &) { return false; } },
        answer("POST", u"/payments"_s, need("payments.create"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _payments.create(
                    requireCompany(call.session), parseRequiredBody(call.request.body));
            }).takes(paymentBody()),
        answer("GET", u"/payments/stats"_s, need("payments.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _payments.stats(requireCompany(call.session));
            }),
        answerById("PUT", u"/payments/:id"_s, need("payments.create"), changePayment).takes(paymentBody()),
        answerById("PATCH", u"/payments/:id"_s, need("payments.create"), changePayment).takes(paymentBody()),
        answerById("DELETE", u"/payments/:id"_s, need("payments.create"),
            [this](const SignedInCall &call, std::int64_t payment) {
                return _payments.remove(call.session, payment, call.request);
            }).takes(BodyShape::none()),
        answerById("POST", u"/payments/:id/refund"_s, need("payments.refund"),
            [this](const SignedInCall &call, std::int64_t payment) {
                const std::int64_t company = requireCompany(call.session);
                requireRecord(_records, scopeOf(company, "payments"), payment);
                return _payments.refund(company, payment, parseObjectBody(call.request.body));
            }).takes(BodyShape { optional("amount", FieldShape::money()) }),
        Row { "POST", u"/payments/:id/sync-gateway-status"_s, need("payments.create"),
            sandboxed([this](const SignedInCall &call, const PathMatch &path) {
                return _cardSandbox.syncGatewayStatus(requireCompany(call.session), requireId(path));
            }) }.takes(BodyShape::none()),
        needCompany(u"/payment-plans/*"_s),
        refuseCardDataOn(u"/payment-plans/*"_s),
        answer("POST", u"/payment-plans"_s, need("payments.manage_plans"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _paymentPlans.create(
                    requireCompany(call.session), parseObjectBody(call.request.body));
            }).takes(paymentPlanBody()),
        checks(u"/payment-plans/:id/*"_s, checkRecord("payment-plans")),
        answerById("PUT", u"/payment-plans/:id/installments"_s, need("payments.manage_plans"),
            [this](const SignedInCall &call, std::int64_t plan) {
                return _paymentPlans.save(
                    requireCompany(call.session), plan, parseObjectBody(call.request.body));
            }).takes(installmentsBody()),
        needCompany(u"/installments/*"_s),
        checks(u"/installments/:id/*"_s, checkRecord("installments")),
        refuseCardDataOn(u"/installments/*"_s),
        answerById("PUT", u"/installments/:id"_s, need("payments.manage_plans"), changeInstallment).takes(BodyShape { optional("amount", FieldShape::money()), optional("due_date", FieldShape::text(64)) }),
        answerById(
            "PATCH", u"/installments/:id"_s, need("payments.manage_plans"), changeInstallment).takes(BodyShape { optional("amount", FieldShape::money()), optional("due_date", FieldShape::text(64)) }),
        answerById("DELETE", u"/installments/:id"_s, need("payments.manage_plans"),
            [this](const SignedInCall &call, std::int64_t installment) {
                return _paymentPlans.remove(requireCompany(call.session), installment);
            }).takes(BodyShape::none()),
        answerById("POST", u"/installments/:id/send"_s, need("invoices.send"),
            [this](const SignedInCall &call, std::int64_t installment) {
                return _sending.sendInstallment(call.session, installment, call.request);
            }).takes(installmentSendingBody()),
        answerById("POST", u"/installments/:id/split"_s, need("payments.manage_plans"),
            [this](const SignedInCall &call, std::int64_t installment) {
                return _paymentPlans.split(
                    requireCompany(call.session), installment, parseObjectBody(call.request.body));
            }).takes(installmentsBody()),
        answerById("POST", u"/installments/:id/link-payment"_s, need("payments.manage_plans"),
            [this](const SignedInCall &call, std::int64_t installment) {
                return _paymentPlans.link(
                    requireCompany(call.session), installment, parseObjectBody(call.request.body));
            }).takes(BodyShape { optional("payment_id", FieldShape::reference()) }),
        answerById("DELETE", u"/installments/:id/link-payment"_s, need("payments.manage_plans"),
            [this](const SignedInCall &call, std::int64_t installment) {
                return _paymentPlans.unlink(requireCompany(call.session), installment);
            }).takes(BodyShape::none()),
        answer("GET", u"/analytics/sales-tax"_s, need("reports.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _salesReports.salesTax(requireCompany(call.session), call.request);
            }),
        answer("GET", u"/analytics/reports"_s, need("reports.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _salesReports.reports(requireCompany(call.session), call.request);
            }),
        needCompany(u"/clients/*"_s),
        Row { "POST", u"/clients"_s, need("crm.create_clients"),
            [this](const SignedInCall &call, const PathMatch &) {
                _clientRecords.checkWrite(
                    call.session, parseObjectBody(call.request.body), std::nullopt);
                return false;
            } }.takes(clientBody()),
        Row { "PUT", u"/clients/:id"_s, need("crm.edit_clients"), checkClientWrite }.takes(clientBody()),
        Row { "PATCH", u"/clients/:id"_s, need("crm.edit_clients"), checkClientWrite }.takes(clientBody()),
        answerById("GET", u"/clients/:id"_s, need("crm.view_clients"),
            [this](const SignedInCall &call, std::int64_t client) {
                const std::int64_t company = requireCompany(call.session);
                return _clientRecords.withFigures(
                    company, requireRecord(_records, scopeOf(company, "clients"), client));
            }),
        answerById("DELETE", u"/clients/:id"_s, need("crm.delete_clients"),
            [this](const SignedInCall &call, std::int64_t client) {
                return _clientRecords.remove(
                    call.session, client, call.request.queryValue(u"detach_projects"_s) == u"1");
            }).takes(BodyShape::none()),
        { "GET", u"/clients"_s, need("crm.view_clients"),
            [this](const SignedInCall &call, const PathMatch &) {
                return replyOrPass(call.respond,
                    _clientRecords.listByTags(requireCompany(call.session), call.request));
            } },
        // Exporting the client list is an action the stand-in lacks.
        unknownAction(u"/clients/export"_s),
        answer("GET", u"/clients/filter-options"_s, need("crm.view_clients"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _clientRecords.filterOptions(requireCompany(call.session));
            }),
        answerById("POST", u"/clients/:id/po-required"_s, need("crm.edit_clients"),
            controlClient(u"po-required"_s)).takes(BodyShape { optional("po_required", FieldShape::boolean()) }),
        answerById("POST", u"/clients/:id/credit-limit"_s, need("crm.edit_clients"),
            controlClient(u"credit-limit"_s)).takes(BodyShape { optional("credit_limit", FieldShape::money()), optional("notes", FieldShape::text(2000).orNull()) }),
        answerById("DELETE", u"/clients/:id/credit-limit"_s, need("crm.edit_clients"),
            controlClient(u"credit-limit"_s)).takes(BodyShape::none()),
        answerById(
            "POST", u"/clients/:id/lock"_s, need("crm.edit_clients"), controlClient(u"lock"_s)).takes(BodyShape { optional("reason", FieldShape::text(2000).orNull()) }),
        answerById(
            "POST", u"/clients/:id/unlock"_s, need("crm.edit_clients"), controlClient(u"unlock"_s)).takes(BodyShape::none()),
        answerById("POST", u"/clients/:id/deactivate"_s, need("crm.edit_clients"),
            controlClient(u"deactivate"_s)).takes(BodyShape { optional("reason", FieldShape::text(2000).orNull()) }),
        answerById("POST", u"/clients/:id/reactivate"_s, need("crm.edit_clients"),
            controlClient(u"reactivate"_s)).takes(BodyShape::none()),
        answerById("POST", u"/clients/:id/portal-access"_s, need("crm.edit_clients"),
            controlClient(u"portal-access"_s)).takes(BodyShape { optional("enabled", FieldShape::boolean()) }),
        needCompany(u"/accounts/*"_s),
        answerById("GET", u"/accounts/:id/contacts"_s, need("crm.view_clients"),
            [this](const SignedInCall &call, std::int64_t account) {
                return _clientRecords.accountContacts(requireCompany(call.session), account);
            }),
        Row { "DELETE", u"/accounts/:id"_s, need("crm.delete_clients"),
            [this](const SignedInCall &call, const PathMatch &path) {
                if (const std::optional<std::int64_t> account = parseId(path.parameter(u"id"_s)))
                    _clientRecords.refuseAccountWithClients(requireCompany(call.session), *account);
                return false;
            } }.takes(BodyShape::none()),
        answer("GET", u"/accounts/grouping-suggestions"_s, need("crm.view_clients"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _clientRecords.groupingSuggestions(requireCompany(call.session));
            }),
        answer("POST", u"/accounts/group-clients"_s, need("crm.edit_clients"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _clientRecords.groupClients(
                    requireCompany(call.session), parseObjectBody(call.request.body));
            }).takes(clientGroupingBody()),
        needCompany(u"/account-types/*"_s),
        answer("GET", u"/account-types"_s, need("crm.view_clients"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _accountTypes.list(requireCompany(call.session));
            }),
        answer("POST", u"/account-types"_s, need("crm.create_clients"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _accountTypes.create(
                    requireCompany(call.session), parseObjectBody(call.request.body));
            }).takes(BodyShape { optional("name", FieldShape::text(100)) }),
        answerById("PUT", u"/account-types/:id"_s, need("crm.edit_clients"), changeAccountType).takes(BodyShape { optional("name", FieldShape::text(100)), optional("is_active", FieldShape::boolean()) }),
        answerById("PATCH", u"/account-types/:id"_s, need("crm.edit_clients"), changeAccountType).takes(BodyShape { optional("name", FieldShape::text(100)), optional("is_active", FieldShape::boolean()) }),
        needCompany(u"/addresses"_s),
        answer("POST", u"/addresses"_s, need("crm.create_clients"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _clientAddresses.add(
                    requireCompany(call.session), parseObjectBody(call.request.body));
            }).takes(clientAddressBody()),
        checks(u"/addresses/:id"_s, checkAddress),
        answer("DELETE", u"/addresses/:id"_s, need("crm.edit_clients"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _clientAddresses.remove(call.session, requireId(path));
            }).takes(BodyShape::none()),
        answer("PUT", u"/addresses/:id"_s, need("crm.edit_clients"), changeAddress).takes(clientAddressBody()),
        answer("PATCH", u"/addresses/:id"_s, need("crm.edit_clients"), changeAddress).takes(clientAddressBody()),
        checks(u"/addresses/:id/:action"_s, checkAddress),
        answer("POST", u"/addresses/:id/set-primary"_s, need("crm.edit_clients"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _clientAddresses.setFlag(
                    requireCompany(call.session), requireId(path), "is_primary");
            }).takes(BodyShape::none()),
        answer("POST", u"/addresses/:id/set-billing"_s, need("crm.edit_clients"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _clientAddresses.setFlag(
                    requireCompany(call.session), requireId(path), "is_billing");
            }).takes(BodyShape::none()),
        { "GET", u"/lead-sources"_s, need("crm.view_clients"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _leadSources.list(call.session));
            } },
        Row { "POST", u"/lead-sources"_s, need("crm.create_clients"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _leadSources.create(call.session, call.request));
            } }.takes(leadSourceBody()),
        Row { "PUT", u"/lead-sources/:id"_s, need("crm.edit_clients"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _leadSources.change(call.session, path.parameter(u"id"_s), call.request));
            } }.takes(leadSourceBody()),
        Row { "DELETE", u"/lead-sources/:id"_s, need("crm.delete_clients"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _leadSources.remove(call.session, path.parameter(u"id"_s)));
            } }.takes(BodyShape::none()),
        Row { "POST", u"/lead-sources/:id/regenerate-token"_s, need("crm.edit_clients"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _leadSources.regenerateToken(call.session, path.parameter(u"id"_s)));
            } }.takes(BodyShape::none()),
        { "GET", u"/lead-sources/:id/last-payload"_s, need("crm.view_clients"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _leadSources.lastPayload(call.session, path.parameter(u"id"_s)));
            } },
        unknownAction(u"/lead-sources/*"_s),
        { "GET", u"/departments"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _departments.list(call.session));
            } },
        Row { "POST", u"/departments"_s, need("team.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _departments.create(call.session, call.request));
            } }.takes(departmentBody()),
        { "GET", u"/departments/:id"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _departments.show(call.session, path.parameter(u"id"_s)));
            } },
        Row { "PUT", u"/departments/:id"_s, need("team.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _departments.change(call.session, path.parameter(u"id"_s), call.request));
            } }.takes(departmentBody()),
        Row { "DELETE", u"/departments/:id"_s, need("team.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _departments.remove(call.session, path.parameter(u"id"_s)));
            } }.takes(BodyShape::none()),
        Row { "POST", u"/projects/:project/design-time"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _designTimes.record(call.session, path.parameter(u"project"_s), call.request));
            } }.takes(designTimeBody()),
        { "GET", u"/reports/design-time"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _designTimes.report(call.session, call.request));
            } },
        { "GET", u"/projects/:project/punch-items"_s, need("projects.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _punchList.list(call.session, path.parameter(u"project"_s)));
            } },
        Row { "POST", u"/projects/:project/punch-items"_s, need("projects.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _punchList.add(call.session, path.parameter(u"project"_s), call.request));
            } }.takes(punchItemBody()),
        { {}, u"/projects/:project/punch-items"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) -> bool {
                _punchList.refuseMethod(call.session, path.parameter(u"project"_s));
            } },
        { "GET", u"/projects/:project/punch-items/:item"_s, need("projects.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _punchList.show(
                        call.session, path.parameter(u"project"_s), path.parameter(u"item"_s)));
            } },
        Row { "PUT", u"/projects/:project/punch-items/:item"_s, need("projects.edit"),
            changePunchItem }.takes(punchItemChangesBody()),
        Row { "PATCH", u"/projects/:project/punch-items/:item"_s, need("projects.edit"),
            changePunchItem }.takes(punchItemChangesBody()),
        Row { "DELETE", u"/projects/:project/punch-items/:item"_s, need("projects.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _punchList.remove(
                        call.session, path.parameter(u"project"_s), path.parameter(u"item"_s)));
            } }.takes(BodyShape::none()),
        { {}, u"/projects/:project/punch-items/:item"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) -> bool {
                _punchList.refuseMethod(
                    call.session, path.parameter(u"project"_s), path.parameter(u"item"_s));
            } },
        { "GET", u"/projects/:project/layout"_s, need("drawings.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _projectLayouts.show(call.session, path.parameter(u"project"_s)));
            } },
        Row { "PUT", u"/projects/:project/layout"_s, need("drawings.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _projectLayouts.save(call.session, path.parameter(u"project"_s), call.request));
            } }.takes(layoutBody()),
        { {}, u"/projects/:project/layout"_s, anyMember(),
            [](const SignedInCall &, const PathMatch &) -> bool { refuseMethod(); } },
        { "GET", u"/projects/:project/layout/presentation"_s, need("drawings.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _layoutPresentation.show(call.session, path.parameter(u"project"_s)));
            } },
        Row { "POST", u"/projects/:project/layout/copy"_s, need("drawings.create"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _projectLayouts.copy(call.session, path.parameter(u"project"_s), call.request));
            } }.takes(BodyShape { required("from_project_id", FieldShape::reference()) }),
        refuseCardDataOn(u"/projects/:project/send-payment-link"_s),
        Row { "POST", u"/projects/:project/send-payment-link"_s, need("payments.create"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _invoices.paymentLink(
                        call.session, path.parameter(u"project"_s), call.request));
            } }.takes(paymentLinkBody()),
        { "GET", u"/catalog/lines"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _drawingCatalog.lines(call.session, call.request));
            } },
        { "GET", u"/catalog/items"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _drawingCatalog.items(call.session, call.request));
            } },
        answer("GET", u"/catalog/items/:id"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _drawingCatalog.item(call.session, requireId(path));
            }),
        // The catalog's own records: every change needs the price lists' right, and what the
        // library owns is changed by no one.
        answer("GET", u"/catalog/manufacturers"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _catalogRecords.manufacturers(call.session);
            }),
        checks(u"/catalog/manufacturers/:id"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                _catalogRecords.refuseLibraryChange(
                    call.session, call.request, "catalog/manufacturers", path.parameter(u"id"_s));
            }),
        records("POST", u"/catalog/manufacturers"_s, need("pricing.manage_price_lists"))
            .takes(catalogManufacturerBody()),
        records("PUT", u"/catalog/manufacturers/:id"_s, need("pricing.manage_price_lists"))
            .takes(catalogManufacturerChangesBody()),
        records("DELETE", u"/catalog/manufacturers/:id"_s, need("pricing.manage_price_lists"))
            .takes(BodyShape::none()),
        checks(u"/catalog/lines/:id"_s, [this](const SignedInCall &call, const PathMatch &path) {
            _catalogRecords.refuseLibraryChange(
                call.session, call.request, "catalog/lines", path.parameter(u"id"_s));
        }),
        checks(u"/catalog/lines/:id/swatch-image"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                _catalogRecords.refuseLibraryChange(
                    call.session, call.request, "catalog/lines", path.parameter(u"id"_s));
            }),
        answer("POST", u"/catalog/lines/:id/swatch-image"_s, need("pricing.manage_price_lists"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _lineSwatches.upload(
                    requireCompany(call.session), path.parameter(u"id"_s), call.request);
            })
            .takes(BodyShape::form()),
        answer("DELETE", u"/catalog/lines/:id/swatch-image"_s, need("pricing.manage_price_lists"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _lineSwatches.remove(requireCompany(call.session), path.parameter(u"id"_s));
            })
            .takes(BodyShape::none()),
        refuseOtherMethods(u"/catalog/lines/:id/swatch-image"_s),
        records("POST", u"/catalog/lines"_s, need("pricing.manage_price_lists"))
            .takes(catalogLineBody()),
        records("PUT", u"/catalog/lines/:id"_s, need("pricing.manage_price_lists"))
            .takes(catalogLineChangesBody()),
        records("DELETE", u"/catalog/lines/:id"_s, need("pricing.manage_price_lists"))
            .takes(BodyShape::none()),
        checks(u"/catalog/items"_s, [this](const SignedInCall &call, const PathMatch &) {
            _catalogRecords.refuseLibraryLineItem(call.session, call.request);
        }),
        checks(u"/catalog/items/:id"_s, [this](const SignedInCall &call, const PathMatch &path) {
            _catalogRecords.refuseLibraryChange(
                call.session, call.request, "catalog/items", path.parameter(u"id"_s));
        }),
        records("POST", u"/catalog/items"_s, need("pricing.manage_price_lists"))
            .takes(catalogItemBody()),
        records("PUT", u"/catalog/items/:id"_s, need("pricing.manage_price_lists"))
            .takes(catalogItemChangesBody()),
        records("DELETE", u"/catalog/items/:id"_s, need("pricing.manage_price_lists"))
            .takes(BodyShape::none()),
        Row { "POST", u"/catalog/starter"_s, need("pricing.manage_price_lists"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _drawingCatalog.starter(call.session));
            } }
            .takes(BodyShape::none()),
        { "GET", u"/catalog/starter/rates"_s, need("pricing.view_costs"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _linePricing.typicalRates(call.session));
            } },
        Row { "POST", u"/catalog/starter/rates"_s, need("pricing.manage_price_lists"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond,
                    _linePricing.priceByRun(call.session, call.request, std::nullopt));
            } }
            .takes(runRatesBody()),
        Row { "POST", u"/catalog/lines/:line/rates"_s, need("pricing.manage_price_lists"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _linePricing.priceByRun(call.session, call.request, path.parameter(u"line"_s)));
            } }
            .takes(runRatesBody()),
        Row { "POST", u"/catalog/price"_s, need("pricing.view_prices"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _linePricing.price(call.session, call.request));
            } }
            .takes(catalogPricingBody()),
        Row { "POST", u"/catalog/quick-estimate"_s, need("pricing.view_prices"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _linePricing.quickEstimate(call.session, call.request));
            } }
            .takes(quickEstimateBody()),
        Row { "POST", u"/catalog/price-compare"_s, need("pricing.view_prices"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _linePricing.compare(call.session, call.request));
            } }
            .takes(catalogPriceCompareBody()),
        { "GET", u"/quotes/:quote/catalog-pricing"_s, need("crm.view_quotes"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _linePricing.savedInput(call.session, path.parameter(u"quote"_s)));
            } },
        Row { "PUT", u"/quotes/:quote/catalog-pricing"_s, need("pricing.view_prices"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _linePricing.saveToQuote(
                        call.session, path.parameter(u"quote"_s), call.request));
            } }
            .takes(catalogPricingBody()),
        { "GET", u"/catalog/library"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _catalogLibrary.list(call.session));
            } },
        Row { "POST", u"/catalog/library/activate"_s, need("pricing.manage_price_lists"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(
                    call.respond, _catalogLibrary.setActive(call.session, call.request, true));
            } }
            .takes(libraryLineBody()),
        Row { "POST", u"/catalog/library/deactivate"_s, need("pricing.manage_price_lists"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(
                    call.respond, _catalogLibrary.setActive(call.session, call.request, false));
            } }
            .takes(libraryLineBody()),
        checks(u"/projects/:id/estimates"_s, [this](const SignedInCall &call, const PathMatch &path) {
                const std::int64_t company = requireCompany(call.session);
                requireRecord(_records, scopeOf(company, "projects"), requireId(path));
                return false;
            }),
        answer("GET", u"/projects/:id/estimates"_s, need("projects.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _projectEstimates.listOfProject(
                    requireCompany(call.session), requireId(path));
            }),
        answer("POST", u"/projects/:id/estimates"_s, need("projects.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _projectEstimates.create(
                    requireCompany(call.session), requireId(path), call.request);
            }).takes(estimateBody()),
        refuseOtherMethods(u"/projects/:id/estimates"_s),
        // An estimate is made on its project, which numbers and prices it.
        records("GET", u"/project-estimates"_s, need("projects.view")),
        refuseOtherMethods(u"/project-estimates"_s),
        checks(u"/project-estimates/:id"_s, checkEstimatePath),
        answer("GET", u"/project-estimates/:id"_s, need("projects.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _projectEstimates.show(requireCompany(call.session), requireId(path));
            }),
        answer("PUT", u"/project-estimates/:id"_s, need("projects.edit"), changeEstimate)
            .takes(estimateBody()),
        answer("PATCH", u"/project-estimates/:id"_s, need("projects.edit"), changeEstimate)
            .takes(estimateBody()),
        answer("DELETE", u"/project-estimates/:id"_s, need("projects.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _projectEstimates.remove(call.session, requireId(path));
            }).takes(BodyShape::none()),
        refuseOtherMethods(u"/project-estimates/:id"_s),
        checks(u"/project-estimates/:id/:action"_s, [checkEstimatePath](const SignedInCall &call, const PathMatch &path) {
                checkEstimatePath(call, path);
                if (call.request.method != "POST")
                    refuseMethod();
                return false;
            }),
        refuseCardDataOn(u"/project-estimates/:id/payments"_s),
        answer("POST", u"/project-estimates/:id/payments"_s, need("payments.create"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _projectEstimates.recordPayment(
                    requireCompany(call.session), requireId(path), call.request);
            }).takes(estimatePaymentBody()),
        answer("POST", u"/project-estimates/:id/accept"_s, need("projects.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _projectEstimates.accept(requireCompany(call.session), requireId(path));
            }).takes(BodyShape::none()),
        answer("POST", u"/project-estimates/:id/send"_s, need("projects.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _projectEstimates.send(requireCompany(call.session), requireId(path));
            }).takes(BodyShape::none()),
        { "POST", u"/project-estimates/:id/:action"_s, need("projects.edit"),
            [this](const SignedInCall &call, const PathMatch &path) -> bool {
                requireRecord(_records, scopeOf(requireCompany(call.session), "project-estimates"),
                    requireId(path));
                refuseUnknownAction(call.request);
            } },
        answer("GET", u"/projects/pending-warnings"_s, need("projects.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _stageRequirements.pendingWarnings(
                    requireCompany(call.session), call.request);
            }),
        answer("PUT", u"/projects/:id/stage-requirements/skip"_s, need("projects.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                const std::int64_t project = requireId(path);
                return _stageRequirements.skip(requireCompany(call.session), project, call.request);
            }).takes(requirementSkipBody()),
        refuseOtherMethods(u"/projects/:id/stage-requirements/skip"_s),
        { {}, u"/client-reviews/*"_s, anyMember(),
            [](const SignedInCall &call, const PathMatch &path) {
                if (path.rest.size() <= 2)
                    requireCompany(call.session);
                return false;
            } },
        answer("GET", u"/client-reviews"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _clientReviews.list(requireCompany(call.session), call.request);
            }),
        answer("POST", u"/client-reviews"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _clientReviews.create(requireCompany(call.session), call.request);
            }).takes(clientReviewBody()),
        refuseOtherMethods(u"/client-reviews"_s),
        answer("GET", u"/client-reviews/statistics"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _clientReviews.statistics(requireCompany(call.session));
            }),
        answer({}, u"/client-reviews/settings"_s, anyMember().toWrite("company.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _clientReviews.settings(requireCompany(call.session), call.request);
            }).takes(clientReviewSettingsBody()),
        answer("POST", u"/client-reviews/send-test-invitation"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _clientReviews.sendTestInvitation(call.session);
            }).takes(BodyShape::none()),
        answer("GET", u"/client-reviews/:id"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _clientReviews.show(requireCompany(call.session), requireId(path));
            }),
        answer("DELETE", u"/client-reviews/:id"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _clientReviews.remove(call.session, requireId(path));
            }).takes(BodyShape::none()),
        { {}, u"/client-reviews/:id"_s, anyMember(),
            [](const SignedInCall &, const PathMatch &path) -> bool {
                requireId(path);
                refuseMethod();
            } },
        { {}, u"/client-reviews/:id/:action"_s, anyMember(),
            [](const SignedInCall &call, const PathMatch &path) {
                requireId(path);
                if (call.request.method != "POST")
                    refuseMethod();
                return false;
            } },
        answer("POST", u"/client-reviews/:id/approve"_s, anyMember(), moderateReview(u"approve"_s))
            .takes(BodyShape::none()),
        answer("POST", u"/client-reviews/:id/reject"_s, anyMember(), moderateReview(u"reject"_s))
            .takes(BodyShape { optional("reason", FieldShape::text(2000).orNull()) }),
        answer("POST", u"/client-reviews/:id/toggle-featured"_s, anyMember(),
            moderateReview(u"toggle-featured"_s)).takes(BodyShape::none()),
        answer("POST", u"/client-reviews/:id/:action"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _clientReviews.moderate(
                    call.session, requireId(path), path.parameter(u"action"_s), call.request);
            })
            // A rejection may say why; the other actions take nothing.
            .takes(BodyShape { optional("reason", FieldShape::text(2000).orNull()) }),
        needCompany(u"/visualizer/photo-sessions"_s),
        answer("GET", u"/visualizer/photo-sessions"_s, need("projects.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _visualizerSessions.list(requireCompany(call.session), call.request);
            }),
        answer("POST", u"/visualizer/photo-sessions"_s, need("projects.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _visualizerSessions.create(requireCompany(call.session), call.request);
            }).takes(visualizerSessionBody()),
        refuseOtherMethods(u"/visualizer/photo-sessions"_s),
        needCompany(u"/visualizer/photo-sessions/:id"_s),
        answer("GET", u"/visualizer/photo-sessions/:id"_s, need("projects.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _visualizerSessions.show(requireCompany(call.session), requireId(path));
            }),
        answer("DELETE", u"/visualizer/photo-sessions/:id"_s, need("projects.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _visualizerSessions.remove(call.session, requireId(path));
            }).takes(BodyShape::none()),
        { {}, u"/visualizer/photo-sessions/:id"_s, anyMember(),
            [](const SignedInCall &, const PathMatch &path) -> bool {
                requireId(path);
                refuseMethod();
            } },
        answer("GET", u"/projects/:id/contracts"_s, need("projects.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                const std::int64_t project = requireId(path);
                return _contracts.ofProject(requireCompany(call.session), project);
            }),
        { {}, u"/contracts/*"_s, anyMember(),
            [](const SignedInCall &call, const PathMatch &path) {
                if (path.rest.size() <= 2)
                    requireCompany(call.session);
                return false;
            } },
        answer("POST", u"/contracts"_s, need("projects.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _contracts.create(requireCompany(call.session), call.request);
            }).takes(contractBody()),
        answerById("GET", u"/contracts/:id"_s, need("projects.view"),
            [this](const SignedInCall &call, std::int64_t contract) {
                return _contracts.show(requireCompany(call.session), contract);
            }),
        answerById("POST", u"/contracts/:id/send"_s, need("projects.edit"),
            [this](const SignedInCall &call, std::int64_t contract) {
                return _contracts.send(requireCompany(call.session), contract, call.request, false);
            }).takes(BodyShape { optional("email", FieldShape::text(255).orNull()) }),
        answerById("POST", u"/contracts/:id/resend"_s, need("projects.edit"),
            [this](const SignedInCall &call, std::int64_t contract) {
                return _contracts.send(requireCompany(call.session), contract, call.request, true);
            }).takes(BodyShape { optional("email", FieldShape::text(255).orNull()) }),
        answerById("GET", u"/contracts/:id/signed-pdf"_s, need("projects.view"),
            [this](const SignedInCall &call, std::int64_t contract) {
                return _contracts.signedPdf(requireCompany(call.session), contract);
            }),
        answer("POST", u"/projects/:id/layout/share/send"_s, need("drawings.edit"),
            shareLayout(
                [this](const SignedInCall &call, std::int64_t company, const Json &project) {
                    return _layoutShares.send(company, project, call.request);
                })).takes(layoutShareSendBody()),
        answer({}, u"/projects/:id/layout/share/send"_s,
            need("projects.view").toWrite("drawings.edit"),
            shareLayout([](const SignedInCall &, std::int64_t, const Json &) -> Response {
                refuseMethod();
            })),
        answer("GET", u"/projects/:id/layout/share"_s, need("drawings.view"),
            shareLayout([this](const SignedInCall &, std::int64_t company, const Json &project) {
                return _layoutShares.state(company, project);
            })),
        answer("POST", u"/projects/:id/layout/share"_s, need("drawings.edit"),
            shareLayout(
                [this](const SignedInCall &call, std::int64_t company, const Json &project) {
                    return _layoutShares.publish(company, project, call.request);
                })).takes(layoutShareBody()),
        answer("DELETE", u"/projects/:id/layout/share"_s, need("drawings.edit"),
            shareLayout([this](const SignedInCall &, std::int64_t company, const Json &project) {
                return _layoutShares.revoke(company, project);
            })).takes(BodyShape::none()),
        answer({}, u"/projects/:id/layout/share"_s, need("drawings.view").toWrite("drawings.edit"),
            shareLayout([](const SignedInCall &, std::int64_t, const Json &) -> Response {
                refuseMethod();
            })),
        answer("PATCH", u"/projects/:id/stage"_s, need("projects.edit"), moveStage(false))
            .takes(stageMoveBody()),
        answer("PUT", u"/projects/:id/stage"_s, need("projects.edit"), moveStage(false))
            .takes(stageMoveBody()),
        refuseOtherMethods(u"/projects/:id/stage"_s),
        answer("PATCH", u"/projects/:id/reorder"_s, need("projects.edit"), moveStage(true))
            .takes(reorderBody()),
        answer("PUT", u"/projects/:id/reorder"_s, need("projects.edit"), moveStage(true))
            .takes(reorderBody()),
        refuseOtherMethods(u"/projects/:id/reorder"_s),
        answer("POST", u"/projects/:id/stage-preview"_s, need("projects.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                const std::int64_t project = requireId(path);
                return _stagePreview.preview(
                    requireCompany(call.session), project, parseObjectBody(call.request.body));
            }).takes(BodyShape { required("target_stage", FieldShape::text(64)) }),
        answer("GET", u"/projects/:id/travel-info"_s, need("projects.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                const std::int64_t project = requireId(path);
                return _stagePreview.travelInfo(requireCompany(call.session), project);
            }),
        answer("POST", u"/kanban-stages/:id/notification-preview"_s, need("projects.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                const std::int64_t stage = requireId(path);
                return _stagePreview.notification(
                    requireCompany(call.session), stage, parseObjectBody(call.request.body));
            }).takes(notificationPreviewBody()),
        // A client's files and storage, summed over its projects.
        { "GET", u"/clients/:id/files"_s, need("crm.view_clients"), clientFileSummary(true) },
        { "GET", u"/clients/:id/storage"_s, need("crm.view_clients"), clientFileSummary(false) },
        { "GET", u"/projects/:id/files"_s, need("projects.view"), ownedFiles(listOwnedFiles) },
        Row { "POST", u"/projects/:id/files"_s, need("projects.edit"),
            ownedFiles(uploadOwnedFiles) }.takes(BodyShape::form()),
        checks(u"/projects/:id/files"_s, ownedFiles(checkOwner)),
        Row { "POST", u"/projects/:id/files/bulk-delete"_s, need("projects.edit"),
            ownedFiles(removeOwnedFiles) }.takes(fileIdsBody()),
        checks(u"/projects/:id/files/:item"_s, ownedItem(checkOwnerOfItem)),
        Row { "PUT", u"/projects/:id/files/:item"_s, need("projects.edit"),
            ownedItem(changeOwnedFile) }.takes(ownedFileChangesBody()),
        Row { "DELETE", u"/projects/:id/files/:item"_s, need("projects.edit"),
            ownedItem(removeOwnedFile) }.takes(BodyShape::none()),
        Row { "POST", u"/projects/:id/folders"_s, need("projects.edit"),
            ownedFiles(createOwnedFolder) }.takes(ownedFolderBody()),
        checks(u"/projects/:id/folders"_s, ownedFiles(checkOwner)),
        checks(u"/projects/:id/folders/:item"_s, ownedItem(checkOwnerOfItem)),
        Row { "PUT", u"/projects/:id/folders/:item"_s, need("projects.edit"),
            ownedItem(changeOwnedFolder) }.takes(ownedFolderChangesBody()),
        Row { "DELETE", u"/projects/:id/folders/:item"_s, need("projects.edit"),
            ownedItem(removeOwnedFolder) }.takes(BodyShape::none()),
        { "GET", u"/clients/:id/documents"_s, need("crm.view_clients"),
            ownedFiles(listOwnedFiles) },
        Row { "POST", u"/clients/:id/documents"_s, need("crm.edit_clients"),
            ownedFiles(uploadOwnedFiles) }.takes(BodyShape::form()),
        checks(u"/clients/:id/documents"_s, ownedFiles(checkOwner)),
        Row { "POST", u"/clients/:id/documents/bulk-delete"_s, need("crm.edit_clients"),
            ownedFiles(removeOwnedFiles) }.takes(BodyShape { optional("file_ids", FieldShape::arrayOf(FieldShape::reference())) }),
        checks(u"/clients/:id/documents/:item"_s, ownedItem(checkOwnerOfItem)),
        Row { "PUT", u"/clients/:id/documents/:item"_s, need("crm.edit_clients"),
            ownedItem(changeOwnedFile) }.takes(ownedFileChangeBody()),
        Row { "DELETE", u"/clients/:id/documents/:item"_s, need("crm.edit_clients"),
            ownedItem(removeOwnedFile) }.takes(BodyShape::none()),
        Row { "POST", u"/clients/:id/document-folders"_s, need("crm.edit_clients"),
            ownedFiles(createOwnedFolder) }.takes(BodyShape { optional("name", FieldShape::text(255)), optional("parent_id", FieldShape::reference().orNull()), optional("color", FieldShape::text(32).orNull()) }),
        checks(u"/clients/:id/document-folders"_s, ownedFiles(checkOwner)),
        checks(u"/clients/:id/document-folders/:item"_s, ownedItem(checkOwnerOfItem)),
        Row { "PUT", u"/clients/:id/document-folders/:item"_s, need("crm.edit_clients"),
            ownedItem(changeOwnedFolder) }.takes(BodyShape { optional("name", FieldShape::text(255)), optional("parent_id", FieldShape::reference().orNull()), optional("client_visible", FieldShape::boolean()) }),
        Row { "DELETE", u"/clients/:id/document-folders/:item"_s, need("crm.edit_clients"),
            ownedItem(removeOwnedFolder) }.takes(BodyShape::none()),
        { "GET", u"/accounts/:id/files"_s, need("crm.view_clients"), ownedFiles(listOwnedFiles) },
        Row { "POST", u"/accounts/:id/files"_s, need("crm.edit_clients"),
            ownedFiles(uploadOwnedFiles) }.takes(BodyShape::form()),
        checks(u"/accounts/:id/files"_s, ownedFiles(checkOwner)),
        Row { "POST", u"/accounts/:id/files/bulk-delete"_s, need("crm.edit_clients"),
            ownedFiles(removeOwnedFiles) }.takes(BodyShape { optional("file_ids", FieldShape::arrayOf(FieldShape::reference())) }),
        checks(u"/accounts/:id/files/:item"_s, ownedItem(checkOwnerOfItem)),
        Row { "PUT", u"/accounts/:id/files/:item"_s, need("crm.edit_clients"),
            ownedItem(changeOwnedFile) }.takes(ownedFileChangeBody()),
        Row { "DELETE", u"/accounts/:id/files/:item"_s, need("crm.edit_clients"),
            ownedItem(removeOwnedFile) }.takes(BodyShape::none()),
        Row { "POST", u"/accounts/:id/folders"_s, need("crm.edit_clients"),
            ownedFiles(createOwnedFolder) }.takes(BodyShape { optional("name", FieldShape::text(255)), optional("parent_id", FieldShape::reference().orNull()), optional("color", FieldShape::text(32).orNull()) }),
        checks(u"/accounts/:id/folders"_s, ownedFiles(checkOwner)),
        checks(u"/accounts/:id/folders/:item"_s, ownedItem(checkOwnerOfItem)),
        Row { "PUT", u"/accounts/:id/folders/:item"_s, need("crm.edit_clients"),
            ownedItem(changeOwnedFolder) }.takes(BodyShape { optional("name", FieldShape::text(255)), optional("parent_id", FieldShape::reference().orNull()), optional("client_visible", FieldShape::boolean()) }),
        Row { "DELETE", u"/accounts/:id/folders/:item"_s, need("crm.edit_clients"),
            ownedItem(removeOwnedFolder) }.takes(BodyShape::none()),
        { "GET", u"/activities/:id/files"_s, need("calendar.view"), ownedFiles(listOwnedFiles) },
        Row { "POST", u"/activities/:id/files"_s, need("calendar.view"),
            ownedFiles(uploadOwnedFiles) }.takes(BodyShape::form()),
        checks(u"/activities/:id/files"_s, ownedFiles(checkOwner)),
        Row { "POST", u"/activities/:id/files/bulk-delete"_s, need("calendar.view"),
            ownedFiles(removeOwnedFiles) }.takes(fileIdsBody()),
        checks(u"/activities/:id/files/:item"_s, ownedItem(checkOwnerOfItem)),
        Row { "PUT", u"/activities/:id/files/:item"_s, need("calendar.view"),
            ownedItem(changeOwnedFile) }.takes(ownedFileChangesBody()),
        Row { "DELETE", u"/activities/:id/files/:item"_s, need("calendar.view"),
            ownedItem(removeOwnedFile) }.takes(BodyShape::none()),
        Row { "POST", u"/activities/:id/folders"_s, need("calendar.view"),
            ownedFiles(createOwnedFolder) }.takes(ownedFolderBody()),
        checks(u"/activities/:id/folders"_s, ownedFiles(checkOwner)),
        checks(u"/activities/:id/folders/:item"_s, ownedItem(checkOwnerOfItem)),
        Row { "PUT", u"/activities/:id/folders/:item"_s, need("calendar.view"),
            ownedItem(changeOwnedFolder) }.takes(ownedFolderChangesBody()),
        Row { "DELETE", u"/activities/:id/folders/:item"_s, need("calendar.view"),
            ownedItem(removeOwnedFolder) }.takes(BodyShape::none()),
        // The activity's folder in its project's tree, and the root of its own files, made
        // the first time the activity's page asks; the activity must be one the member sees.
        Row { "POST", u"/projects/:id/activity-folder"_s, need("projects.view"),
            [this, ownedFiles, activityFolder](const SignedInCall &call, const PathMatch &path) {
                const Json body = parseObjectBody(call.request.body);
                const Json &given = body.value("activity_id", Json());
                const std::optional<std::int64_t> activity = given.is_number_integer()
                    ? std::optional(given.get<std::int64_t>())
                    : (given.is_string() ? parseId(QString::fromStdString(given.get<std::string>()))
                                         : std::nullopt);
                if (activity)
                    _calendar.requireVisible(call.session, *activity);
                return ownedFiles(activityFolder)(call, path);
            } }.takes(BodyShape { required("activity_id", FieldShape::reference()) }),
        Row { "POST", u"/activities/:id/root-folder"_s, need("calendar.view"),
            ownedFiles(activityFolder) }.takes(BodyShape::none()),
        { "GET", u"/pieces/:id/files"_s, need("pieces.view"), ownedFiles(listOwnedFiles) },
        Row { "POST", u"/pieces/:id/files"_s, need("pieces.edit"), ownedFiles(uploadOwnedFiles) }
            .takes(BodyShape::form()),
        checks(u"/pieces/:id/files"_s, ownedFiles(checkOwner)),
        Row { "POST", u"/pieces/:id/files/bulk-delete"_s, need("pieces.edit"),
            ownedFiles(removeOwnedFiles) }
            .takes(BodyShape { optional("file_ids", FieldShape::arrayOf(FieldShape::reference())) }),
        checks(u"/pieces/:id/files/:item"_s, ownedItem(checkOwnerOfItem)),
        Row { "PUT", u"/pieces/:id/files/:item"_s, need("pieces.edit"), ownedItem(changeOwnedFile) }
            .takes(pieceFileChangesBody()),
        Row { "DELETE", u"/pieces/:id/files/:item"_s, need("pieces.edit"),
            ownedItem(removeOwnedFile) }
            .takes(BodyShape::none()),
        { "GET", u"/projects/:id/checklist"_s, need("projects.view"),
            onChecklist([this](const SignedInCall &call, std::int64_t project, const PathMatch &) {
                return _projectChecklists.show(*call.session.companyId, project);
            }) },
        Row { "PUT", u"/projects/:id/checklist"_s, need("projects.edit"),
            onChecklist([this](const SignedInCall &call, std::int64_t project, const PathMatch &) {
                return _projectChecklists.replace(*call.session.companyId, project, call.request);
            }) }.takes(checklistBody()),
        checks(u"/projects/:id/checklist/*"_s, onChecklist([this](const SignedInCall &call, std::int64_t project, const PathMatch &) {
                _projectChecklists.requireExisting(call.session, project);
                return std::optional<Response>();
            })),
        Row { "POST", u"/projects/:id/checklist/toggle/:item"_s, need("projects.edit"),
            onChecklist([this](
                            const SignedInCall &call, std::int64_t project, const PathMatch &path) {
                return _projectChecklists.toggle(call.session, project, path.parameter(u"item"_s));
            }) }.takes(BodyShape::none()),
        Row { "POST", u"/projects/:id/checklist/items/:item/ignore"_s, need("projects.edit"),
            onChecklist([this](
                            const SignedInCall &call, std::int64_t project, const PathMatch &path) {
                return _projectChecklists.ignore(call.session, project, path.parameter(u"item"_s));
            }) }.takes(BodyShape::none()),
        Row { "POST", u"/projects/:id/checklist/apply-template"_s, need("projects.edit"),
            onChecklist([this](const SignedInCall &call, std::int64_t project, const PathMatch &) {
                return _projectChecklists.applyTemplate(call.session, project, call.request);
            }) }.takes(checklistTemplateBody()),
        Row { "POST", u"/projects/:id/checklist/custom-items"_s, need("projects.edit"),
            onChecklist([this](const SignedInCall &call, std::int64_t project, const PathMatch &) {
                return _projectChecklists.addCustomItem(call.session, project, call.request);
            }) }.takes(customChecklistItemBody()),
        Row { "DELETE", u"/projects/:id/checklist/custom-items/:item"_s, need("projects.edit"),
            onChecklist(
                [this](const SignedInCall &call, std::int64_t project, const PathMatch &path) {
                    return _projectChecklists.removeCustomItem(
                        call.session, project, path.parameter(u"item"_s));
                }) }.takes(BodyShape::none()),
        Row { "POST", u"/projects/:id/checklist/custom-items/:item/:action"_s,
            need("projects.edit"),
            onChecklist(
                [this](const SignedInCall &call, std::int64_t project, const PathMatch &path) {
                    return _projectChecklists.changeCustomItem(call.session, project,
                        path.parameter(u"item"_s), path.parameter(u"action"_s), call.request);
                }) }.takes(BodyShape { optional("option", FieldShape::text(255).orNull()) }),
        { {}, u"/projects/:id/checklist/*"_s, anyMember(),
            onChecklist([](const SignedInCall &, std::int64_t, const PathMatch &) -> Response {
                throw ApiError::notFound();
            }) },
        // These rows leave a session with no company to the rows below.
        Row { "PUT", u"/drawings/:id"_s, need("drawings.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return call.session.companyId
                    && replyOrPass(call.respond,
                        _projectUploads.renameAreas(
                            *call.session.companyId, path.parameter(u"id"_s), call.request));
            } }
            .takes(drawingBody()),
        Row { "POST", u"/projects/:id/files"_s, need("projects.edit"),
            withCompany([this](const SignedInCall &call, std::int64_t company,
                            const PathMatch &path) -> std::optional<Response> {
                if (!call.request.form)
                    return std::nullopt;
                return _projectUploads.uploadFiles(company,
                    _projectUploads.requireProject(company, path.parameter(u"id"_s)), call.request);
            }) }.takes(BodyShape::form()),
        Row { "POST", u"/projects/:id/folders"_s, need("projects.edit"),
            withCompany([this](const SignedInCall &call, std::int64_t company,
                            const PathMatch &path) -> std::optional<Response> {
                return _projectUploads.createFolder(company,
                    _projectUploads.requireProject(company, path.parameter(u"id"_s)), call.request);
            }) }.takes(ownedFolderBody()),
        { "GET", u"/projects/:id/drawings"_s, need("drawings.view"),
            withCompany([this](const SignedInCall &, std::int64_t company,
                            const PathMatch &path) -> std::optional<Response> {
                return _projectUploads.drawings(
                    company, _projectUploads.requireProject(company, path.parameter(u"id"_s)));
            }) },
        needCompany(u"/projects/*"_s),
        { "POST", u"/projects"_s, need("projects.create"),
            [this](const SignedInCall &call, const PathMatch &) {
                _projectRecords.checkCode(requireCompany(call.session), call.request, std::nullopt);
                return false;
            } },
        Row { "PUT", u"/projects/:id"_s, need("projects.edit"), checkProjectCode }
            .takes(projectBody().orForm()),
        Row { "PATCH", u"/projects/:id"_s, need("projects.edit"), checkProjectCode }
            .takes(projectBody().orForm()),
        answerById("GET", u"/projects/:id/summary"_s, need("projects.view"),
            ofProject([this](std::int64_t company, std::int64_t project) {
                return _projectRecords.summary(company, project);
            })),
        answerById("GET", u"/projects/:id/details-bundle"_s, need("projects.view"),
            ofProject([this](std::int64_t company, std::int64_t project) {
                return _projectRecords.detailsBundle(company, project);
            })),
        answerById("GET", u"/projects/:id/job-header-pdf"_s, need("projects.view"),
            ofProject([this](std::int64_t company, std::int64_t project) {
                return _projectRecords.jobHeader(company, project);
            })),
        answerById("POST", u"/projects/:id/generate-code"_s, need("projects.edit"),
            ofProject([this](std::int64_t company, std::int64_t project) {
                return _projectRecords.generateCode(company, project);
            })).takes(BodyShape::none()),
        answerById("POST", u"/projects/:id/notes"_s, need("projects.edit"),
            [this](const SignedInCall &call, std::int64_t project) {
                requireRecord(_records, scopeOf(requireCompany(call.session), "projects"), project);
                return _projectRecords.addNote(
                    call.session, project, parseObjectBody(call.request.body));
            }).takes(BodyShape { required("note", FieldShape::text(10000)) }),
        answerById("POST", u"/projects/:id/phases"_s, need("projects.edit"),
            [this](const SignedInCall &call, std::int64_t project) {
                const std::int64_t company = requireCompany(call.session);
                requireRecord(_records, scopeOf(company, "projects"), project);
                return _projectRecords.split(company, project, parseObjectBody(call.request.body));
            }).takes(phaseSplitBody()),
        needCompany(u"/phases/*"_s),
        Row { {}, u"/phases/:id"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                const std::optional<std::int64_t> phase = parseId(path.parameter(u"id"_s));
                return phase
                    && replyOrPass(call.respond,
                        _projectRecords.phase(requireCompany(call.session), *phase, call.request));
            } }.takes(phaseBody()),
        answer("GET", u"/global-search"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _globalSearch.search(call.session, call.request);
            }),
        needCompany(u"/trash/*"_s),
        answer("GET", u"/trash/summary"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _trash.summary(requireCompany(call.session));
            }),
        { "GET", u"/trash/:kind"_s, anyMember(),
            inTrash([this](const SignedInCall &call, const std::string &kind, const PathMatch &) {
                return _trash.list(requireCompany(call.session), kind, call.request);
            }) },
        { "GET", u"/trash/:kind/deleters"_s, anyMember(),
            inTrash([this](const SignedInCall &call, const std::string &kind, const PathMatch &) {
                return _trash.deleters(requireCompany(call.session), kind);
            }) },
        restoreFromTrash(u"clients"_s, need("crm.edit_clients")),
        purgeFromTrash(u"clients"_s, need("crm.delete_clients")),
        restoreFromTrash(u"projects"_s, need("projects.edit")),
        purgeFromTrash(u"projects"_s, need("projects.delete")),
        restoreFromTrash(u"quotes"_s, need("crm.edit_quotes")),
        purgeFromTrash(u"quotes"_s, need("crm.delete_quotes")),
        restoreFromTrash(u"orders"_s, need("orders.edit")),
        purgeFromTrash(u"orders"_s, need("orders.delete")),
        restoreFromTrash(u"invoices"_s, need("invoices.edit")),
        purgeFromTrash(u"invoices"_s, need("invoices.delete")),
        restoreFromTrash(u"payments"_s, need("payments.create")),
        purgeFromTrash(u"payments"_s, need("payments.refund")),
        restoreFromTrash(u"tasks"_s, anyMember()),
        purgeFromTrash(u"tasks"_s, anyMember()),
        restoreFromTrash(u"contracts"_s, need("projects.edit")),
        purgeFromTrash(u"contracts"_s, need("projects.delete")),
        needCompany(u"/commissions/*"_s),
        answer("POST", u"/commissions"_s, need("commissions.manage"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _commissions.create(call.session, parseObjectBody(call.request.body));
            }).takes(commissionBody()),
        answer("GET", u"/commissions/summary"_s, need("commissions.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _commissions.summary(requireCompany(call.session), call.request);
            }),
        { "PUT", u"/commissions/:id"_s, need("commissions.manage"), checkCommissionWrite },
        { "PATCH", u"/commissions/:id"_s, need("commissions.manage"), checkCommissionWrite },
        answerById(
            "PUT", u"/commissions/:id/approve"_s, need("commissions.manage"), approveCommission).takes(BodyShape::none()),
        answerById(
            "POST", u"/commissions/:id/approve"_s, need("commissions.manage"), approveCommission).takes(BodyShape::none()),
        answerById(
            "PUT", u"/commissions/:id/cancel"_s, need("commissions.manage"), cancelCommission).takes(BodyShape::none()),
        answerById(
            "POST", u"/commissions/:id/cancel"_s, need("commissions.manage"), cancelCommission).takes(BodyShape::none()),
        answerById(
            "PUT", u"/commissions/:id/mark-paid"_s, need("commissions.manage"), payCommission).takes(commissionPaymentBody()),
        answerById(
            "POST", u"/commissions/:id/mark-paid"_s, need("commissions.manage"), payCommission).takes(commissionPaymentBody()),
        Row { "PUT", u"/catalog/multipliers"_s, need("pricing.manage_price_lists"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _catalogMultipliers.save(call.session, call.request));
            } }
            .takes(catalogMultiplierBody()),
        // The multipliers are costs; deleting one needs the price lists' right.
        records("GET", u"/catalog/multipliers"_s, need("pricing.view_costs")),
        records("DELETE", u"/catalog/multipliers/:id"_s, need("pricing.manage_price_lists"))
            .takes(BodyShape::none()),
        { {}, u"/catalog/multipliers/*"_s, anyMember(),
            [](const SignedInCall &, const PathMatch &) -> bool { refuseMethod(); } },
        answer("GET", u"/fulfillment/projects"_s, need("orders.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _orderFulfillment.projects(requireCompany(call.session));
            }),
        unknownAction(u"/fulfillment/*"_s),
        { {}, u"/kanban-stages/*"_s, anyMember(),
            [](const SignedInCall &call, const PathMatch &path) {
                if (path.rest.size() <= 2)
                    requireCompany(call.session);
                return false;
            } },
        answer("GET", u"/kanban-stages"_s, need("projects.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _kanbanStages.list(requireCompany(call.session), false);
            }),
        answer("POST", u"/kanban-stages"_s, need("projects.manage_stages"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _kanbanStages.create(
                    requireCompany(call.session), parseObjectBody(call.request.body));
            }).takes(kanbanStageBody()),
        answer("GET", u"/kanban-stages/trashed"_s, need("projects.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _kanbanStages.list(requireCompany(call.session), true);
            }),
        answer("GET", u"/kanban-stages/auto-action-types"_s, need("projects.view"),
            [](const SignedInCall &, const PathMatch &) { return KanbanStages::actionTypes(); }),
        answer("GET", u"/kanban-stages/workflow-email-templates"_s, need("projects.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _kanbanStages.templateList(
                    requireCompany(call.session), "workflow-email-templates");
            }),
        answer("GET", u"/kanban-stages/contract-templates"_s, need("projects.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _kanbanStages.templateList(
                    requireCompany(call.session), "contract-templates");
            }),
        answer("POST", u"/kanban-stages/reorder"_s, need("projects.manage_stages"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _kanbanStages.reorder(
                    requireCompany(call.session), parseObjectBody(call.request.body));
            })
            .takes(
                BodyShape { required("stage_ids", FieldShape::arrayOf(FieldShape::reference())) }),
        answer("POST", u"/kanban-stages/reset-defaults"_s, need("projects.manage_stages"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _kanbanStages.reset(requireCompany(call.session));
            }).takes(BodyShape::none()),
        answerById("GET", u"/kanban-stages/:id"_s, need("projects.view"),
            [this](const SignedInCall &call, std::int64_t stage) {
                return _kanbanStages.show(requireCompany(call.session), stage);
            }),
        answerById("PATCH", u"/kanban-stages/:id"_s, need("projects.manage_stages"), changeStage)
            .takes(kanbanStageBody()),
        answerById("PUT", u"/kanban-stages/:id"_s, need("projects.manage_stages"), changeStage)
            .takes(kanbanStageBody()),
        answerById("DELETE", u"/kanban-stages/:id"_s, need("projects.manage_stages"),
            [this](const SignedInCall &call, std::int64_t stage) {
                return _kanbanStages.remove(call.session, stage);
            }).takes(BodyShape::none()),
        answerById("POST", u"/kanban-stages/:id/restore"_s, need("projects.manage_stages"),
            [this](const SignedInCall &call, std::int64_t stage) {
                return _kanbanStages.restore(requireCompany(call.session), stage);
            }).takes(BodyShape::none()),
        answer("GET", u"/reminders/summary"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _dailySummary.summary(call.session);
            }),
        needCompany(u"/daily-routes/*"_s),
        answer("GET", u"/daily-routes"_s, need("calendar.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _dailyRoutes.list(requireCompany(call.session), call.request);
            }),
        answer("POST", u"/daily-routes"_s, need("calendar.create"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _dailyRoutes.create(requireCompany(call.session), call.request);
            }).takes(newRouteBody()),
        refuseOtherMethods(u"/daily-routes"_s),
        answer("GET", u"/daily-routes/available-activities"_s, need("calendar.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _dailyRoutes.available(requireCompany(call.session), call.request);
            }),
        answer("GET", u"/daily-routes/summary"_s, need("calendar.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _dailyRoutes.summary(requireCompany(call.session), call.request);
            }),
        answer("POST", u"/daily-routes/auto-plan"_s, need("calendar.create"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _dailyRoutes.autoPlan(requireCompany(call.session), call.request);
            }).takes(BodyShape { required("date", FieldShape::text(10)) }),
        checks(u"/daily-routes/:id/*"_s, [this](const SignedInCall &call, const PathMatch &path) {
                static_cast<void>(_dailyRoutes.requireRoute(
                    requireCompany(call.session), path.parameter(u"id"_s)));
                return false;
            }),
        answer("GET", u"/daily-routes/:id"_s, need("calendar.view"),
            onRoute([this](const SignedInCall &, std::int64_t company, Json route,
                        const PathMatch &) { return _dailyRoutes.show(company, route); })),
        answer("PUT", u"/daily-routes/:id"_s, need("calendar.edit"), onRoute(changeRoute))
            .takes(routeChangesBody()),
        answer("PATCH", u"/daily-routes/:id"_s, need("calendar.edit"), onRoute(changeRoute))
            .takes(routeChangesBody()),
        answer("DELETE", u"/daily-routes/:id"_s, need("calendar.delete"),
            onRoute([this](const SignedInCall &call, std::int64_t, Json route, const PathMatch &) {
                return _dailyRoutes.remove(call.session, route);
            })).takes(BodyShape::none()),
        answer("POST", u"/daily-routes/:id/start"_s, need("calendar.view"),
            onRoute(
                [this](const SignedInCall &, std::int64_t company, Json route, const PathMatch &) {
                    return _dailyRoutes.changeStatus(company, std::move(route), u"start"_s);
                })).takes(BodyShape::none()),
        answer("POST", u"/daily-routes/:id/complete"_s, need("calendar.view"),
            onRoute(
                [this](const SignedInCall &, std::int64_t company, Json route, const PathMatch &) {
                    return _dailyRoutes.changeStatus(company, std::move(route), u"complete"_s);
                })).takes(BodyShape::none()),
        answer("POST", u"/daily-routes/:id/optimize"_s, need("calendar.edit"),
            onRoute(
                [this](const SignedInCall &, std::int64_t company, Json route, const PathMatch &) {
                    return _dailyRoutes.optimize(company, std::move(route));
                })).takes(BodyShape::none()),
        answer("POST", u"/daily-routes/:id/reorder"_s, need("calendar.edit"),
            onRoute([this](const SignedInCall &call, std::int64_t company, Json route,
                        const PathMatch &) {
                return _dailyRoutes.reorder(company, std::move(route), call.request);
            }))
            .takes(
                BodyShape { required("stop_ids", FieldShape::arrayOf(FieldShape::reference())) }),
        answer("POST", u"/daily-routes/:id/stops"_s, need("calendar.edit"),
            onRoute([this](const SignedInCall &call, std::int64_t company, Json route,
                        const PathMatch &) {
                return _dailyRoutes.addStop(company, std::move(route), call.request);
            })).takes(BodyShape { required("activity_id", FieldShape::reference()) }),
        answer("DELETE", u"/daily-routes/:id/stops/:stop"_s, need("calendar.edit"),
            onRoute([this](const SignedInCall &, std::int64_t company, Json route,
                        const PathMatch &path) {
                return _dailyRoutes.removeStop(
                    company, std::move(route), path.parameter(u"stop"_s));
            })).takes(BodyShape::none()),
        answer("POST", u"/daily-routes/:id/stops/:stop/navigate"_s, need("calendar.view"),
            onRoute(stopAction(u"navigate"_s))).takes(BodyShape::none()),
        answer("POST", u"/daily-routes/:id/stops/:stop/start"_s, need("calendar.view"),
            onRoute(stopAction(u"start"_s))).takes(BodyShape::none()),
        // A stop completed with its sign-off left for later says so.
        answer("POST", u"/daily-routes/:id/stops/:stop/complete"_s, need("calendar.view"),
            onRoute(stopAction(u"complete"_s)))
            .takes(BodyShape { optional("skip_sign_off", FieldShape::boolean()) }),
        answer("POST", u"/daily-routes/:id/stops/:stop/skip"_s, need("calendar.view"),
            onRoute(stopAction(u"skip"_s)))
            .takes(BodyShape { optional("reason", FieldShape::text(2000).orNull()) }),
        answer("POST", u"/daily-routes/:id/stops/:stop/:action"_s, need("calendar.view"),
            onRoute([this](const SignedInCall &call, std::int64_t company, Json route,
                        const PathMatch &path) {
                return _dailyRoutes.stopAction(company, std::move(route), path.parameter(u"stop"_s),
                    path.parameter(u"action"_s), call.request);
            }))
            .takes(BodyShape::none()),
        unknownAction(u"/daily-routes/:id/*"_s),
        needCompany(u"/locations/:action"_s),
        answer("POST", u"/locations/update"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _teamLocations.update(call.session, call.request);
            }).takes(locationBody()),
        answer("POST", u"/locations/stop-sharing"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _teamLocations.stopSharing(call.session);
            }).takes(BodyShape::none()),
        answer("GET", u"/locations/team"_s, need("team.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _teamLocations.team(call.session);
            }),
        Row { {}, u"/reminders"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) -> bool {
                if (call.request.method == "POST")
                    return false;
                const std::int64_t company = _reminders.synced(call.session);
                if (call.request.method != "GET")
                    throw ApiError::notFound();
                return reply(call.respond, _reminders.list(company, call.request));
            } }.takes(reminderRecordBody()),
        { {}, u"/reminders/:id/*"_s, anyMember(),
            reminder([this](const SignedInCall &call, const PathMatch &path) {
                _reminders.synced(call.session);
                requireId(path);
                return false;
            }) },
        { "GET", u"/reminders/:id"_s, anyMember(),
            reminder([this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _reminders.show(requireCompany(call.session), requireId(path)));
            }) },
        Row { "PUT", u"/reminders/:id"_s, anyMember(), reminder(changeReminder) }
            .takes(reminderChangesBody()),
        Row { "PATCH", u"/reminders/:id"_s, anyMember(), reminder(changeReminder) }
            .takes(reminderChangesBody()),
        Row { "DELETE", u"/reminders/:id"_s, anyMember(),
            reminder([this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond, _reminders.remove(call.session, requireId(path)));
            }) }.takes(BodyShape::none()),
        Row { "POST", u"/reminders/:id/reschedule"_s, anyMember(),
            reminder([this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _reminders.reschedule(
                        requireCompany(call.session), requireId(path), call.request));
            }) }.takes(BodyShape { required("remind_date", FieldShape::text(10)) }),
        Row { "POST", u"/reminders/:id/cancel"_s, anyMember(),
            reminder([this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _reminders.cancel(requireCompany(call.session), requireId(path)));
            }) }.takes(BodyShape::none()),
        { {}, u"/reminders/:id/*"_s, anyMember(),
            reminder([](const SignedInCall &, const PathMatch &) -> bool {
                throw ApiError::notFound();
            }) },
        { "GET", u"/dashboard/sidebar-counters"_s, need("dashboard.summary"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _sidebarCounters.counters(call.session));
            } },
        { "GET", u"/dashboard/summary"_s, need("dashboard.summary"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _dashboardSummary.summary(call.session));
            } },
        // A layout share is made, sent and revoked through its project's share paths only.
        records("GET", u"/layout-shares"_s, need("drawings.view")),
        records("GET", u"/layout-shares/:id"_s, need("drawings.view")),
        { {}, u"/layout-shares/*"_s, signedIn(),
            [](const SignedInCall &, const PathMatch &) -> bool { refuseMethod(); } },
        // Labour rates are costs.
        records({}, u"/catalog/labor-rates/*"_s,
            need("pricing.view_costs").toWrite("pricing.manage_price_lists"))
            .takes(laborRateBody()),
        // The families of the permission map that the stored collections serve.
        records("GET", u"/projects"_s, need("projects.view")),
        records("GET", u"/projects/:id"_s, need("projects.view")),
        records("DELETE", u"/projects/:id"_s, need("projects.delete")).takes(BodyShape::none()),
        records("PUT", u"/projects/:id/layout/countertop-sheet"_s, need("projects.edit"))
            .takes(countertopSheetBody()),
        records("PUT", u"/projects/:id/layout/material-prices"_s, need("projects.edit"))
            .takes(materialPricesBody()),
        records({}, u"/projects/:id/*"_s, need("projects.view").toWrite("projects.edit")),
        records("GET", u"/clients"_s, need("crm.view_clients")),
        records("GET", u"/clients/:id"_s, need("crm.view_clients")),
        records("DELETE", u"/clients/:id"_s, need("crm.delete_clients")).takes(BodyShape::none()),
        records("POST", u"/clients/:id/contacts"_s, need("crm.edit_clients")).takes(contactBody()),
        records("PUT", u"/clients/:id/contacts/:contact"_s, need("crm.edit_clients"))
            .takes(contactBody()),
        records("PATCH", u"/clients/:id/contacts/:contact"_s, need("crm.edit_clients"))
            .takes(contactBody()),
        records("DELETE", u"/clients/:id/contacts/:contact"_s, need("crm.edit_clients"))
            .takes(BodyShape::none()),
        records({}, u"/clients/:id/*"_s, need("crm.view_clients").toWrite("crm.edit_clients")),
        records("GET", u"/accounts"_s, need("crm.view_clients")),
        records("POST", u"/accounts"_s, need("crm.create_clients")).takes(accountBody()),
        records("DELETE", u"/accounts/:id"_s, need("crm.delete_clients")).takes(BodyShape::none()),
        records("PUT", u"/accounts/:id"_s, need("crm.edit_clients")).takes(accountBody()),
        records("PATCH", u"/accounts/:id"_s, need("crm.edit_clients")).takes(accountBody()),
        records("POST", u"/accounts/:id/contacts"_s, need("crm.edit_clients")).takes(contactBody()),
        records("PUT", u"/accounts/:id/contacts/:contact"_s, need("crm.edit_clients"))
            .takes(contactBody()),
        records("PATCH", u"/accounts/:id/contacts/:contact"_s, need("crm.edit_clients"))
            .takes(contactBody()),
        records("DELETE", u"/accounts/:id/contacts/:contact"_s, need("crm.edit_clients"))
            .takes(BodyShape::none()),
        records({}, u"/accounts/:id/*"_s, need("crm.view_clients").toWrite("crm.edit_clients")),
        records("GET", u"/quotes"_s, need("crm.view_quotes")),
        records("GET", u"/quotes/:id"_s, need("crm.view_quotes")),
        records("DELETE", u"/quotes/:id"_s, need("crm.delete_quotes")).takes(BodyShape::none()),
        records({}, u"/quotes/:id/*"_s, need("crm.view_quotes").toWrite("crm.edit_quotes"))
            .takes(BodyShape::none()),
        answer("GET", u"/orders"_s, need("orders.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _orders.list(requireCompany(call.session), call.request);
            }),
        records("GET", u"/orders/:id"_s, need("orders.view")),
        // Deleting moves the order to the trash, so it takes the right to edit orders; erasing
        // it from the trash takes the right to delete them.
        answerById("DELETE", u"/orders/:id"_s, need("orders.edit"),
            [this](const SignedInCall &call, std::int64_t order) {
                return _orders.remove(call.session, order);
            })
            .takes(BodyShape::none()),
        records({}, u"/orders/:id/*"_s, need("orders.view").toWrite("orders.edit"))
            .takes(BodyShape::none()),
        records("GET", u"/invoices"_s, need("invoices.view")),
        records("GET", u"/invoices/:id"_s, need("invoices.view")),
        records("DELETE", u"/invoices/:id"_s, need("invoices.delete")).takes(BodyShape::none()),
        records({}, u"/invoices/:id/*"_s, need("invoices.view").toWrite("invoices.edit")),
        records("GET", u"/activities"_s, need("calendar.view")),
        records("GET", u"/activities/:id"_s, need("calendar.view")),
        records("DELETE", u"/activities/:id"_s, need("calendar.delete")).takes(BodyShape::none()),
        records({}, u"/activities/:id/*"_s, need("calendar.view").toWrite("calendar.edit")),
        records("GET", u"/suppliers"_s, need("suppliers.view")),
        records("POST", u"/suppliers"_s, need("suppliers.create")).takes(BodyShape::none()),
        records("GET", u"/suppliers/:id"_s, need("suppliers.view")),
        records("PUT", u"/suppliers/:id"_s, need("suppliers.edit")).takes(BodyShape::none()),
        records("PATCH", u"/suppliers/:id"_s, need("suppliers.edit")).takes(BodyShape::none()),
        records("DELETE", u"/suppliers/:id"_s, need("suppliers.delete")).takes(BodyShape::none()),
        records({}, u"/suppliers/:id/*"_s, need("suppliers.view").toWrite("suppliers.edit"))
            .takes(BodyShape::none()),
        records("GET", u"/drawings"_s, need("drawings.view")),
        records("POST", u"/drawings"_s, need("drawings.create")).takes(drawingBody()),
        records("GET", u"/drawings/:id"_s, need("drawings.view")),
        records("PUT", u"/drawings/:id"_s, need("drawings.edit")).takes(drawingBody()),
        records("PATCH", u"/drawings/:id"_s, need("drawings.edit")).takes(drawingBody()),
        records("DELETE", u"/drawings/:id"_s, need("drawings.delete")).takes(BodyShape::none()),
        records({}, u"/drawings/:id/*"_s, need("drawings.view").toWrite("drawings.edit"))
            .takes(BodyShape::none()),
        records("GET", u"/pieces"_s, need("pieces.view")),
        records("POST", u"/pieces"_s, need("pieces.create")).takes(BodyShape::none()),
        records("GET", u"/pieces/:id"_s, need("pieces.view")),
        records("PUT", u"/pieces/:id"_s, need("pieces.edit")).takes(BodyShape::none()),
        records("PATCH", u"/pieces/:id"_s, need("pieces.edit")).takes(BodyShape::none()),
        records("DELETE", u"/pieces/:id"_s, need("pieces.delete")).takes(BodyShape::none()),
        records({}, u"/pieces/:id/*"_s, need("pieces.view").toWrite("pieces.edit"))
            .takes(BodyShape::none()),
        records("GET", u"/commissions"_s, need("commissions.view")),
        records("GET", u"/commissions/:id"_s, need("commissions.view")),
        records("PUT", u"/commissions/:id"_s, need("commissions.manage")).takes(commissionBody()),
        records("PATCH", u"/commissions/:id"_s, need("commissions.manage")).takes(commissionBody()),
        records("DELETE", u"/commissions/:id"_s, need("commissions.manage"))
            .takes(BodyShape::none()),
        records("POST", u"/payment-methods"_s, anyMember()).takes(paymentMethodBody()),
        records("PUT", u"/payment-methods/:id"_s, anyMember()).takes(paymentMethodBody()),
        records("PATCH", u"/payment-methods/:id"_s, anyMember()).takes(paymentMethodBody()),
        records("DELETE", u"/payment-methods/:id"_s, anyMember()).takes(BodyShape::none()),
        records("POST", u"/contract-templates"_s, anyMember()).takes(contractTemplateBody()),
        records("PUT", u"/contract-templates/:id"_s, anyMember()).takes(contractTemplateBody()),
        records("PATCH", u"/contract-templates/:id"_s, anyMember()).takes(contractTemplateBody()),
        records("DELETE", u"/contract-templates/:id"_s, anyMember()).takes(BodyShape::none()),
        records("PUT", u"/contracts/:id"_s, anyMember()).takes(contractChangesBody()),
        records("DELETE", u"/contracts/:id"_s, anyMember()).takes(BodyShape::none()),
        records("POST", u"/project-types"_s, anyMember()).takes(projectTypeBody()),
        records("PUT", u"/project-types/:id"_s, anyMember()).takes(projectTypeBody()),
        records("PATCH", u"/project-types/:id"_s, anyMember()).takes(projectTypeBody()),
        records("DELETE", u"/project-types/:id"_s, anyMember()).takes(BodyShape::none()),
        records("POST", u"/reminders"_s, anyMember()).takes(reminderRecordBody()),
        records("DELETE", u"/account-types/:id"_s, anyMember()).takes(BodyShape::none()),
        records("POST", u"/facilities"_s, anyMember()).takes(facilityBody()),
        records("PUT", u"/facilities/:id"_s, anyMember()).takes(facilityBody()),
        records("DELETE", u"/facilities/:id"_s, anyMember()).takes(BodyShape::none()),
        records("POST", u"/facilities/:id/toggle-active"_s, anyMember()).takes(BodyShape::none()),
        records("POST", u"/facilities/:id/set-main"_s, anyMember()).takes(BodyShape::none()),
        records("POST", u"/facilities/:id/service-areas"_s, anyMember()).takes(serviceAreaBody()),
        records("PUT", u"/facilities/:id/service-areas/:area"_s, anyMember())
            .takes(serviceAreaBody()),
        records("DELETE", u"/facilities/:id/service-areas/:area"_s, anyMember())
            .takes(BodyShape::none()),
        records("POST", u"/schedule-templates"_s, anyMember()).takes(scheduleTemplateBody()),
        records("PATCH", u"/schedule-templates/:id"_s, anyMember()).takes(scheduleTemplateBody()),
        records("POST", u"/discount-presets"_s, anyMember()).takes(discountPresetBody()),
        records("PUT", u"/discount-presets/:id"_s, anyMember()).takes(discountPresetBody()),
        records("DELETE", u"/discount-presets/:id"_s, anyMember()).takes(BodyShape::none()),
        records("POST", u"/widget-blocks"_s, anyMember()).takes(widgetBlockBody()),
        records("DELETE", u"/widget-blocks/:id"_s, anyMember()).takes(BodyShape::none()),
        records("POST", u"/company-activity-types"_s, anyMember()).takes(companyActivityTypeBody()),
        records("POST", u"/workflow-email-templates"_s, anyMember())
            .takes(workflowEmailTemplateBody()),
        records("PUT", u"/install-sign-offs/:id"_s, anyMember()).takes(signOffStateBody()),
        // A write to a collection no row names would be stored in any shape, under any name.
        { {}, u"/*"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                if (call.request.method != "GET" && !declaresCollection(call.request.segments))
                    throw ApiError::notFound();
                return reply(call.respond,
                    _resources.handle(call.session, call.request, call.request.segments));
            } },
    };
}

} // namespace backend
