/*
 * Builds the tables of routes for a company's record, settings, keys, webhooks, payment gateways,
 * files, templates and facilities, one table for signed-in callers and one for callers without a
 * session. A row joins a method, a path pattern, the right it needs and a handler, and may add the
 * body it takes, the methods it serves and what it changes. The handlers hold little logic: they
 * settle which company and record the path means, then hand the request to a member object of Api.
 * Order matters in both tables: passing rows check first and return false, exact rows answer next,
 * and refusing rows close a group.
 */
#include "backend/server/api.h"

#include "backend/company/chat_widget_bodies.h"
#include "backend/company/company_bodies.h"
#include "backend/company/facility_bodies.h"
#include "backend/company/secrets.h"
#include "backend/company/service_area_checks.h"
#include "backend/company/subdomains.h"
#include "backend/company/visualizer_settings.h"
#include "backend/messaging/sending.h"
#include "backend/server/json_text.h"
#include "backend/server/links/link_pages.h"
#include "backend/server/route_rows.h"
#include "backend/team/rights.h"

#include <algorithm>
#include <string_view>
#include <utility>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The member's right that each scope of an API token reads or writes through.
constexpr std::pair<std::string_view, std::string_view> kScopeRights[] = {
    { "clients:read", "crm.view_clients" },
    { "clients:write", "crm.edit_clients" },
    { "projects:read", "projects.view" },
    { "projects:write", "projects.edit" },
    { "quotes:read", "crm.view_quotes" },
    { "quotes:write", "crm.edit_quotes" },
    { "orders:read", "orders.view" },
    { "invoices:read", "invoices.view" },
    { "calendar:read", "calendar.view" },
};

// A token acts for the company with its scopes, so whoever makes it holds the right behind each
// scope asked for, and behind every scope for a token without any (403 naming the right). An
// unknown scope is left to the token's own checks (422).
void requireScopesHeld(const Session &session, const QByteArray &body)
{
    // A missing member gives the empty array, and a null, a string or a number gives a value that
    // is not an array. Both cases count as full access on the next line, so leaving the scopes out
    // asks for more rights than naming a few.
    const Json permissions = parseObjectBody(body).value("permissions", Json::array());
    const bool fullAccess = !permissions.is_array() || permissions.empty();
    // Walks the table and not the caller's list, so a scope named twice is checked once and the
    // rights are checked in table order. For ["quotes:write", "quotes:read"] the first right
    // checked is crm.view_quotes and the second crm.edit_quotes; the first one missing ends the
    // request.
    for (const auto &scopeRight : kScopeRights) {
        const std::string_view scope = scopeRight.first;
        // With full access the search is skipped and each of the nine rights in the table is
        // required. A scope added to the tokens needs its row in kScopeRights too, or a member
        // could hand it out without holding the right behind it.
        const bool asked
            = fullAccess || std::ranges::any_of(permissions, [scope](const Json &given) {
                  // The type is tested first because get<std::string>() throws on a value that is
                  // not a string. A list such as [5] therefore matches no row here and passes
                  // without a right being asked.
                  return given.is_string() && given.get<std::string>() == scope;
              });
        if (asked)
            requirePermission(session, std::string(scopeRight.second));
    }
}

} // namespace

// Builds the table for callers with a session. The small lambdas at the top make handlers and rows
// that several paths share; they capture this, so the Api object must outlive the rows it returns.
// A new path belongs below the passing rows that check its group and above the refusing row that
// ends it.
std::vector<Route<SignedInCall>> Api::companyRoutes()
{
    using Row = Route<SignedInCall>;
    // A collection of the company's own (`/companies/{id}/...`, served below): every member
    // reads it, and changing it is changing the company.
    const auto companyCollection = [](const QString &name) -> Row {
        return Row {
            {}, u"/companies/:id/"_s + name + u"/*"_s,
            anyMember().toWrite("company.edit").inPathCompany(),
            [](const SignedInCall &, const PathMatch &) { return false; }
        }.passing();
    };
    // Turns a member function of Sending into a handler, so that the text message paths share the
    // same steps before their action. The inner lambda copies both this and the member pointer,
    // because it runs long after this call has returned.
    const auto sendingSetting = [this](Response (Sending::*action)(std::int64_t, const Request &)) {
        return [this, action](const SignedInCall &call, const PathMatch &path) {
            // The company is settled before the body is looked at, so a caller who may not touch
            // this company learns nothing about the body. The action receives the number found
            // here and not the text from the path.
            const std::int64_t company
                = _sending.settingCompany(call.session, path.parameter(u"id"_s));
            // The parsed value is dropped on purpose: the call is here to stop a body that is not
            // a JSON object before the action starts. The action reads the request again for
            // itself.
            parseObjectBody(call.request.body);
            return (_sending.*action)(company, call.request);
        };
    };
    // Runs the same two steps as sendingSetting before it refuses, so a wrong company or a
    // malformed body is reported ahead of the 405. The return type has to be written out, since a
    // body that only throws would otherwise be deduced as void.
    const auto refuseSendingSetting
        = [this](const SignedInCall &call, const PathMatch &path) -> Response {
        _sending.settingCompany(call.session, path.parameter(u"id"_s));
        parseObjectBody(call.request.body);
        throw ApiError(405, "method_not_allowed", "This method is not allowed on this path.");
    };
    const auto editCompany = [this](const SignedInCall &call, const PathMatch &) {
        _secrets.editingCompany(call.session);
        return false;
    };
    // Ends the groups whose id has already been checked by a passing row. PATCH /api-tokens/12
    // thus fails on an unknown token first, and gets this 405 only if token 12 was found. The bool
    // is spelled out because the lambda has no return to deduce it from.
    const auto refuseOnThisPath = [](const SignedInCall &, const PathMatch &) -> bool {
        throw ApiError(405, "method_not_allowed", "This method is not allowed on this path.");
    };
    // Shared by PUT and PATCH of a webhook, which take the same body and so behave alike. The
    // path's text is resolved within the session's company, and changeWebhook then works with that
    // pair of numbers, not with an id taken straight from the path.
    const auto changeWebhook = [this](const SignedInCall &call, const PathMatch &path) {
        const std::int64_t company = requireCompany(call.session);
        return _secrets.changeWebhook(
            company, _secrets.requireWebhook(company, path.parameter(u"id"_s)), call.request);
    };
    // Shared by POST and PUT of a gateway, so connecting one and changing it run through the same
    // code. The gateway stays the text from the path; the company comes from the session, as these
    // paths carry no company id.
    const auto saveGateway = [this](const SignedInCall &call, const PathMatch &path) {
        return _secrets.saveGateway(
            requireCompany(call.session), path.parameter(u"gateway"_s), call.request);
    };
    // A row of the company's own paths, which the company answers as it answers the rest.
    const auto companyPathWith
        = [this](QByteArray method, const QString &pattern, RouteRight right) -> Row {
        // The method is taken by value and moved into the row, as is the right. An empty method
        // makes the row match all methods, and such rows name the ones they answer with serving().
        return { std::move(method), pattern, std::move(right),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond,
                    _companies.handle(call.session, call.request, call.request.segments.mid(1)));
            } };
    };
    // The short form for rows that ask for no more than a session in the table itself. It copies
    // companyPathWith, which is a local of this function; a row that must name a right or tie the
    // caller to the company in the path uses the longer form.
    const auto companyPath = [companyPathWith](QByteArray method, const QString &pattern) -> Row {
        return companyPathWith(std::move(method), pattern, signedIn());
    };
    // Specific patterns stand above general ones: a fixed word such as "scopes" or
    // "consolidated-report" must be tried before an :id at the same place, or it would be read as
    // an id. Moving a row is therefore a change of behaviour, not of layout.
    return {
        { "GET", u"/companies/:id/settings/chat-widget"_s, anyMember().inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Handlers in plain rows pass their answer to reply() together with call.respond
                // and return its result. Handlers wrapped in answer() just return the response.
                // The two forms can't be swapped without changing the wrapper as well.
                return reply(call.respond, _chatWidget.show(call.session, path.parameter(u"id"_s)));
            } },
        Row { "PUT", u"/companies/:id/settings/chat-widget"_s, need("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // This row and the GET above are followed by a row that refuses the other methods
                // of the path. That refusal has to stay last of the three, and the group has to
                // stay above the general settings row, which runs a check of its own.
                return reply(call.respond,
                    _chatWidget.save(call.session, path.parameter(u"id"_s), call.request));
            } }
            .takes(chatWidgetBody()),
        refuseOtherMethods(u"/companies/:id/settings/chat-widget"_s),
        answer("GET", u"/visualizer/settings"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                // The path holds no company id, so the session alone decides whose settings are
                // shown. The same goes for the PUT below, and neither row carries inPathCompany(),
                // which has no id to compare here.
                return _visualizerSettings.show(call.session);
            }),
        answer("PUT", u"/visualizer/settings"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _visualizerSettings.save(call.session, call.request);
            })
            .takes(visualizerSettingsBody()),
        answerById("GET", u"/companies/:id/tax-rates-state-base"_s, anyMember().inPathCompany(),
            [this](const SignedInCall &, std::int64_t company) {
                // answerById passes the id from the path as a number, and the session goes unused
                // here. Whether the caller belongs to that company is thus settled by the row's
                // right with inPathCompany(), which must not be dropped.
                return _stateBaseRates.offer(company);
            }),
        answerById("POST", u"/companies/:id/tax-rates-state-base"_s,
            need("company.edit").inPathCompany(),
            [this](const SignedInCall &, std::int64_t company) {
                // The row takes no body: what is applied depends on the company alone. The GET of
                // the same path shows the offer first, under the weaker right of any member.
                return _stateBaseRates.apply(company);
            })
            .takes(BodyShape::none()),
        companyCollection(u"tax-rates"_s),
        companyCollection(u"document-templates"_s),
        companyCollection(u"media"_s),
        answer("GET", u"/companies/:id/public"_s, signedIn(),
            [this](const SignedInCall &, const PathMatch &path) {
                // Any signed-in caller may ask, member of that company or not, so the row has no
                // inPathCompany(). The session is not handed on, which means the profile cannot
                // vary with who is asking and must hold just what outsiders may see.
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
                // Takes a form and not JSON, since it carries files. The right is named again
                // although the passing media row above already asks for it on writes, so the row
                // stays correct if it is read or moved alone.
                return _companyFiles.upload(call.session, path.parameter(u"id"_s), call.request);
            })
            .takes(BodyShape::form())
            .changing({ "files" }),
        answer("DELETE", u"/companies/:id/media/:media"_s, need("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Both ids go on as text from the path, together with the session, so the file is
                // looked up under its company. The row names "files" as changed, as the upload
                // does; a new row that alters files should name it too.
                return _companyFiles.remove(
                    call.session, path.parameter(u"id"_s), path.parameter(u"media"_s));
            })
            .takes(BodyShape::none())
            .changing({ "files" }),
        answer("GET", u"/companies/:id/reviews"_s, signedIn(),
            [this](const SignedInCall &, const PathMatch &path) {
                // Like the public profile, this list is open to callers outside the company, and
                // the handler receives no session to tell them apart.
                return _peerReviews.list(path.parameter(u"id"_s));
            }),
        // API tokens and webhooks: every path needs the right to edit the company.
        Row { {}, u"/api-tokens/*"_s, anyMember(), editCompany }.passing(),
        answer("GET", u"/api-tokens/scopes"_s, need("company.edit"),
            [](const SignedInCall &, const PathMatch &) { return Secrets::tokenScopes(); }),
        answer("GET", u"/api-tokens"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _secrets.tokens(requireCompany(call.session));
            }),
        answer("POST", u"/api-tokens"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                // The order of these three calls matters. The company is settled first, then the
                // rights behind the scopes are checked, and only then is the token made, so a
                // refused request leaves no token behind.
                const std::int64_t company = requireCompany(call.session);
                requireScopesHeld(call.session, call.request.body);
                return _secrets.createToken(company, call.request);
            })
            .takes(apiTokenBody()),
        Row { {}, u"/api-tokens"_s, anyMember(), notFound }.refusing(),
        Row { {}, u"/api-tokens/:id/*"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Looks the token up before a method is considered, so an unknown id fails the
                // same way for all methods. The result can't be passed on from a passing row,
                // which is why the revoke and delete rows below look it up again.
                _secrets.requireToken(requireCompany(call.session), path.parameter(u"id"_s));
                return false;
            } }
            .passing(),
        answer("POST", u"/api-tokens/:id/revoke"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The company is kept in a local because it is needed twice: to find the token and
                // to act on it. Using the same number for both means the token found and the token
                // revoked belong to one company.
                const std::int64_t company = requireCompany(call.session);
                return _secrets.revokeToken(
                    company, _secrets.requireToken(company, path.parameter(u"id"_s)));
            })
            .takes(BodyShape::none()),
        answer("DELETE", u"/api-tokens/:id"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Same lookup as for revoke, but a different call: revoking and removing are
                // separate actions on a token, each with its own path. Neither takes a body.
                const std::int64_t company = requireCompany(call.session);
                return _secrets.removeToken(
                    company, _secrets.requireToken(company, path.parameter(u"id"_s)));
            })
            .takes(BodyShape::none()),
        Row { {}, u"/api-tokens/:id/*"_s, anyMember(), refuseOnThisPath }.refusing(),
        Row { {}, u"/webhooks/*"_s, anyMember(), editCompany }.passing(),
        answer("GET", u"/webhooks/events"_s, need("company.edit"),
            [](const SignedInCall &, const PathMatch &) { return Secrets::webhookEvents(); }),
        Row { {}, u"/webhooks/deliveries/:delivery/replay"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                _webhookDeliveries.requireDelivery(
                    requireCompany(call.session), path.parameter(u"delivery"_s));
                return false;
            } }
            .passing(),
        answer("POST", u"/webhooks/deliveries/:delivery/replay"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The delivery is named by its own id and the company, without the webhook it
                // belongs to. This differs from the other delivery paths, which start from a
                // webhook.
                return _webhookDeliveries.replay(
                    requireCompany(call.session), path.parameter(u"delivery"_s));
            })
            .takes(BodyShape::none()),
        Row { {}, u"/webhooks/deliveries/:delivery/replay"_s, anyMember(), refuseOnThisPath }
            .refusing(),
        answer("GET", u"/webhooks"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _secrets.webhookList(requireCompany(call.session));
            }),
        answer("POST", u"/webhooks"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                // Takes the full webhook body, while PUT and PATCH take the change body. Another
                // method on /webhooks falls to the next row and is answered as not found, whereas
                // an unserved method on /webhooks/:id is refused with 405.
                return _secrets.createWebhook(requireCompany(call.session), call.request);
            })
            .takes(webhookBody()),
        Row { {}, u"/webhooks"_s, anyMember(), notFound }.refusing(),
        Row { {}, u"/webhooks/:id/*"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Comes after the rows for "events" and "deliveries" so that neither word reaches
                // this lookup as an id. The webhook found is dropped here and looked up again by
                // the row that answers.
                _secrets.requireWebhook(requireCompany(call.session), path.parameter(u"id"_s));
                return false;
            } }
            .passing(),
        answer("PUT", u"/webhooks/:id"_s, need("company.edit"), changeWebhook)
            .takes(webhookChangeBody()),
        answer("PATCH", u"/webhooks/:id"_s, need("company.edit"), changeWebhook)
            .takes(webhookChangeBody()),
        answer("DELETE", u"/webhooks/:id"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                const std::int64_t company = requireCompany(call.session);
                // Resolved before anything is deleted. A wrong id throws here, and then neither
                // the deliveries nor the webhook has been touched.
                const std::int64_t webhook
                    = _secrets.requireWebhook(company, path.parameter(u"id"_s));
                // Deliveries go first, while the webhook still exists. If this call fails, the
                // webhook has not been removed and the request can be sent again; with the two
                // steps swapped, a failure here would leave deliveries whose webhook can no longer
                // be found.
                _webhookDeliveries.forget(company, webhook);
                return _secrets.removeWebhook(company, webhook);
            })
            .takes(BodyShape::none()),
        answer("POST", u"/webhooks/:id/rotate-secret"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The rotation is a path of its own with no body, so the caller cannot choose the
                // new secret through this request.
                const std::int64_t company = requireCompany(call.session);
                return _secrets.rotateWebhookSecret(
                    company, _secrets.requireWebhook(company, path.parameter(u"id"_s)));
            })
            .takes(BodyShape::none()),
        answer("GET", u"/webhooks/:id/deliveries"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The whole request is handed on along with the webhook, so the list can depend on
                // what the caller asks for in it. Resolving the webhook first keeps the list
                // within the session's company.
                const std::int64_t company = requireCompany(call.session);
                return _webhookDeliveries.list(company,
                    _secrets.requireWebhook(company, path.parameter(u"id"_s)), call.request);
            }),
        answer("POST", u"/webhooks/:id/test"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Sends to a webhook already stored: the row takes no body, so neither an address
                // nor an event can be given for the test.
                const std::int64_t company = requireCompany(call.session);
                return _webhookDeliveries.sendTest(
                    company, _secrets.requireWebhook(company, path.parameter(u"id"_s)));
            })
            .takes(BodyShape::none()),
        Row { {}, u"/webhooks/:id/*"_s, anyMember(), refuseOnThisPath }.refusing(),
        needCompany(u"/payment-gateways/*"_s),
        answer("GET", u"/payment-gateways"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _secrets.gatewayList(requireCompany(call.session));
            }),
        Row { {}, u"/payment-gateways"_s, anyMember(), notFound }.refusing(),
        Row { {}, u"/payment-gateways/:gateway/*"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Checks the gateway's name once for all paths below it and takes the session, not
                // a company number. A name it rejects never reaches the test, save or disconnect
                // rows.
                _secrets.requireGateway(call.session, path.parameter(u"gateway"_s));
                return false;
            } }
            .passing(),
        answer("POST", u"/payment-gateways/:gateway/test"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _secrets.testGateway(
                    requireCompany(call.session), path.parameter(u"gateway"_s), call.request);
            })
            .takes(paymentGatewayTestBody())
            .changing({}),
        Row { {}, u"/payment-gateways/:gateway/:action/*"_s, anyMember(), notFound }.refusing(),
        answer("DELETE", u"/payment-gateways/:gateway"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Comes after the action row, so a longer path can't end in a disconnect. Reading
                // a single gateway has no row: GET /payment-gateways/:gateway runs through to the
                // last row of the group and gets the 405.
                return _secrets.disconnectGateway(
                    requireCompany(call.session), path.parameter(u"gateway"_s));
            })
            .takes(BodyShape::none()),
        answer("POST", u"/payment-gateways/:gateway"_s, need("company.edit"), saveGateway)
            .takes(paymentGatewayBody()),
        answer("PUT", u"/payment-gateways/:gateway"_s, need("company.edit"), saveGateway)
            .takes(paymentGatewayBody()),
        Row { {}, u"/payment-gateways/:gateway"_s, anyMember(), refuseOnThisPath }.refusing(),
        answer("DELETE", u"/companies/:id/settings/email-template/smtp"_s,
            need("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // DELETE calls the same smtp() as the row below, which tells the methods apart
                // from the request. The rows are split because their bodies differ: none here, the
                // mail server with a required host there.
                return _secrets.smtp(
                    _secrets.editedCompany(call.session, path.parameter(u"id"_s)), call.request);
            })
            .takes(BodyShape::none()),
        answer({}, u"/companies/:id/settings/email-template/smtp"_s,
            anyMember().toWrite("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The host is required here by the row and not in mailServerBody() itself, so the
                // shape can be used elsewhere without that demand. editedCompany() both checks the
                // caller and yields the company's number, and it runs before smtp() does.
                return _secrets.smtp(
                    _secrets.editedCompany(call.session, path.parameter(u"id"_s)), call.request);
            })
            .takes(mailServerBody().requiring({ "host" }))
            .serving({ "PUT", "PATCH" }),
        answer("POST", u"/companies/:id/portal-preview-token"_s,
            need("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The token is made for the company in the path after editedCompany() has accepted
                // the caller. No body is taken, so nothing about the token can be chosen in the
                // request.
                return _secrets.previewToken(
                    _secrets.editedCompany(call.session, path.parameter(u"id"_s)));
            })
            .takes(BodyShape::none()),
        Row { {}, u"/companies/:id/portal-preview-token"_s, anyMember(),
            [this, refuseOnThisPath](const SignedInCall &call, const PathMatch &path) -> bool {
                // Checks the company before refusing the method, so a caller without a claim to
                // this company gets that error and not the 405. The call is made for its
                // exception; the number is dropped.
                _secrets.editedCompany(call.session, path.parameter(u"id"_s));
                // refuseOnThisPath always throws, so nothing is returned in fact. Writing it as a
                // return gives the lambda, which promises a bool, a proper end.
                return refuseOnThisPath(call, path);
            } }
            .refusing(),
        Row { "POST", u"/companies/:id/settings/email-template/send-test"_s,
            need("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                const std::int64_t company
                    = _sending.settingCompany(call.session, path.parameter(u"id"_s));
                // testMail() is given call.respond and answers through it, which is why this is a
                // plain row and not answer(): there is no response to return here. Code added
                // after this call must not respond again.
                _sending.testMail(call.session, company, call.request, call.respond);
                // True says the request has been taken, in contrast to the false of the passing
                // rows. Returning false here would let the request run on to the refusing row
                // below and be answered a second time.
                return true;
            } }
            .takes(BodyShape { required(
                "email", FieldShape::email().naming("your own address or the company's")) })
            .changing({ "email-logs" }),
        answer({}, u"/companies/:id/settings/email-template/send-test"_s,
            anyMember().toWrite("company.edit").inPathCompany(), refuseSendingSetting)
            .refusing(),
        answer("POST", u"/companies/:id/settings/sms/send-test"_s,
            need("company.edit").inPathCompany(), sendingSetting(&Sending::testText))
            .takes(BodyShape { required("phone", FieldShape::phone()) }),
        answer({}, u"/companies/:id/settings/sms/send-test"_s,
            anyMember().toWrite("company.edit").inPathCompany(), refuseSendingSetting)
            .refusing(),
        answer("POST", u"/companies/:id/settings/sms/sandbox/request-verification"_s,
            need("company.edit").inPathCompany(), sendingSetting(&Sending::requestCode))
            .takes(BodyShape { required("phone", FieldShape::phone()) }),
        answer({}, u"/companies/:id/settings/sms/sandbox/request-verification"_s,
            anyMember().toWrite("company.edit").inPathCompany(), refuseSendingSetting)
            .refusing(),
        answer("POST", u"/companies/:id/settings/sms/sandbox/confirm-verification"_s,
            need("company.edit").inPathCompany(), sendingSetting(&Sending::confirmCode))
            .takes(BodyShape { required("phone", FieldShape::phone()),
                required("code", FieldShape::text(16).naming("the code sent to the phone")) }),
        answer({}, u"/companies/:id/settings/sms/sandbox/confirm-verification"_s,
            anyMember().toWrite("company.edit").inPathCompany(), refuseSendingSetting)
            .refusing(),
        answer("DELETE", u"/companies/:id/settings/sms/sandbox/verified-numbers"_s,
            need("company.edit").inPathCompany(), sendingSetting(&Sending::removeNumber))
            .takes(BodyShape { required("phone", FieldShape::phone()) }),
        answer({}, u"/companies/:id/settings/sms/sandbox/verified-numbers"_s,
            anyMember().toWrite("company.edit").inPathCompany(), refuseSendingSetting)
            .refusing(),
        Row { {}, u"/companies/:id/settings/:section/*"_s,
            anyMember().toWrite("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // One membership check for all settings sections that follow. The mail server,
                // test message and sandbox rows stand above it because they check the company
                // through their own objects. The result is dropped, and the rows below call
                // memberCompany() again to get the number.
                _settings.memberCompany(call.session, path.parameter(u"id"_s));
                return false;
            } }
            .passing(),
        answer({}, u"/companies/:id/settings/calendar"_s,
            anyMember().toWrite("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // One handler serves reading and writing: the request goes along and calendar()
                // tells GET from PUT and PATCH by it. The row's right does the same split, asking
                // for membership to read and company.edit to write.
                return _settings.calendar(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)), call.request);
            })
            .takes(calendarSettingsBody())
            .serving({ "GET", "PUT", "PATCH" }),
        answer("POST", u"/companies/:id/settings/calendar/holidays"_s,
            need("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Adds one holiday and leaves the others alone, whereas the calendar row above
                // takes the calendar's settings as a whole. Its own path lets a single date be
                // added without sending the rest.
                return _settings.addHoliday(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)), call.request);
            })
            .takes(holidayBody()),
        answer("DELETE", u"/companies/:id/settings/calendar/holidays/:date"_s,
            need("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The date in the path is what names the holiday, and it is passed as text, so
                // removeHoliday() has to deal with one that is no date. The request goes along
                // although the row takes no body.
                return _settings.removeHoliday(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)),
                    path.parameter(u"date"_s), call.request);
            })
            .takes(BodyShape::none()),
        Row { {}, u"/companies/:id/settings/calendar/*"_s,
            anyMember().toWrite("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) -> bool {
                // refuseCalendar() has to end by throwing, since the lambda promises a bool and
                // returns nothing after it. It gets the rest of the path, so for
                // .../calendar/holidays/x/y that is holidays, x, y, and it can choose its refusal
                // by it. The row must stay below the calendar rows that answer.
                _settings.refuseCalendar(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)), call.request,
                    path.rest);
            } }
            .refusing(),
        answer({}, u"/companies/:id/settings/activity-colors"_s,
            anyMember().toWrite("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _settings.activityColors(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)), call.request);
            })
            .takes(activityColorsBody())
            .serving({ "GET", "PUT", "PATCH" }),
        answer({}, u"/companies/:id/settings/kanban-card-styles"_s,
            anyMember().toWrite("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The styles are required as one document, so a write without them is stopped by
                // the row. The shape puts no demand on what is inside the document; any rule about
                // single styles has to be kept by cardStyles().
                return _settings.cardStyles(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)), call.request);
            })
            .takes(BodyShape { required("styles", FieldShape::document()) })
            .serving({ "GET", "PUT", "PATCH" }),
        answer({}, u"/companies/:id/settings/shop"_s,
            anyMember().toWrite("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _settings.shop(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)), call.request);
            })
            .takes(shopSettingsBody())
            .serving({ "GET", "PUT", "PATCH" }),
        answer("POST", u"/companies/:id/settings/onboarding/dismiss-item"_s,
            need("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Dismisses one item by its key, of at most 100 characters, without sending the
                // whole checklist. The path is longer than the onboarding row further down, so the
                // two patterns do not compete.
                return _settings.dismissItem(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)), call.request);
            })
            .takes(BodyShape { required("item_key", FieldShape::text(100)) }),
        answer({}, u"/companies/:id/settings/email-template"_s,
            anyMember().toWrite("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The company is resolved by _settings and the work done by _emailLook. The email
                // rows below follow the same pattern, so the membership check stays in one place
                // and _emailLook receives a number already checked.
                return _emailLook.settings(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)), call.request);
            })
            .takes(emailTemplateBody())
            .serving({ "GET", "PUT", "PATCH" }),
        answer("GET", u"/companies/:id/settings/email-template/wrapper"_s,
            anyMember().inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _emailLook.wrapper(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)));
            }),
        answer("POST", u"/companies/:id/settings/email-template/preview"_s,
            need("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The settings may be left out or null, and otherwise have the same shape as those
                // that are saved, so a draft can be previewed before it is stored. The empty
                // changing list says that no records change.
                return _emailLook.preview(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)), call.request);
            })
            .takes(BodyShape {
                optional("settings", FieldShape::object(emailTemplateBody()).orNull()) })
            .changing({}),
        answer("POST", u"/companies/:id/settings/email-template/reset"_s,
            need("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _emailLook.reset(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)));
            })
            .takes(BodyShape::none()),
        answer("POST", u"/companies/:id/settings/email-template/upload-logo"_s,
            need("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The logo comes as a form. It is served later without a session by the
                // /email-logos row in the open table, so an uploaded logo is readable by anyone
                // who holds its token.
                return _emailLook.uploadLogo(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)), call.request);
            })
            .takes(BodyShape::form()),
        answer("DELETE", u"/companies/:id/settings/email-template/logo"_s,
            need("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _emailLook.removeLogo(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)));
            })
            .takes(BodyShape::none()),
        Row { "POST", u"/companies/:id/settings/email-template/smtp/test"_s,
            need("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Like testMail(), this answers through call.respond and not by a return value,
                // hence the plain row and the true below. With no body to take, it can only try
                // the mail server already stored.
                _emailLook.testMailServer(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)), call.respond);
                return true;
            } }
            .takes(BodyShape::none())
            .changing({}),
        Row { {}, u"/companies/:id/pricing/settings"_s,
            anyMember().toWrite("pricing.manage_settings").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Writing here needs pricing.manage_settings, while most settings rows ask for
                // company.edit. The body is the same shape as for /companies/:id/settings/pricing,
                // so a change to pricingSettingsBody() reaches both paths, though different
                // objects answer them.
                return reply(call.respond,
                    _crmSupport.pricingSettings(
                        call.session, path.parameter(u"id"_s), call.request));
            } }
            .takes(pricingSettingsBody())
            .serving({ "GET", "PUT" }),
        Row { "POST", u"/companies/check-subdomain"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, checkSubdomain(_db, call.request));
            } }
            .takes(BodyShape { optional("subdomain", FieldShape::text(63).orNull()),
                optional("company_name", FieldShape::text().orNull()) })
            .changing({}),
        answerById("POST", u"/companies/:id/request-deletion"_s,
            need("company.delete").inPathCompany(),
            [this](const SignedInCall &call, std::int64_t company) {
                // Needs company.delete, not company.edit, and only files a request: the deletion
                // is not carried out by this path. The session goes along with the company, so the
                // request can be tied to the caller.
                return _companyReviews.requestDeletion(call.session, company);
            })
            .takes(BodyShape::none()),
        answerById("POST", u"/companies/:id/cancel-deletion"_s,
            need("company.delete").inPathCompany(),
            [this](const SignedInCall &call, std::int64_t company) {
                // Undoing the request needs the same right as making it, so someone who may just
                // edit the company can't cancel a deletion.
                return _companyReviews.cancelDeletion(call.session, company);
            })
            .takes(BodyShape::none()),
        // The company's own writes, each with the body it takes.
        companyPath("POST", u"/companies"_s).takes(newCompanyBody()),
        companyPathWith("PUT", u"/companies/:id"_s, need("company.edit").inPathCompany())
            .takes(companyChangesBody()),
        companyPathWith("PATCH", u"/companies/:id"_s, need("company.edit").inPathCompany())
            .takes(companyChangesBody()),
        companyPathWith("POST", u"/companies/:id/resubmit"_s, need("company.edit").inPathCompany())
            .takes(BodyShape::none()),
        companyPathWith({}, u"/companies/:id/settings/job-workflow"_s,
            anyMember().toWrite("company.edit").inPathCompany())
            .takes(jobWorkflowBody())
            .serving({ "GET", "PUT", "PATCH", "POST" }),
        companyPath("GET", u"/companies/:id/settings/quote-pdf"_s),
        companyPathWith(
            "PUT", u"/companies/:id/settings/quote-pdf"_s, need("company.edit").inPathCompany())
            .takes(quotePdfBody()),
        companyPathWith({}, u"/companies/:id/settings/quote-workflow"_s,
            anyMember().toWrite("company.edit").inPathCompany())
            .takes(quoteWorkflowBody())
            .serving({ "GET", "PUT", "PATCH", "POST" }),
        companyPathWith({}, u"/companies/:id/settings/crm-workflow"_s,
            anyMember().toWrite("company.edit").inPathCompany())
            .takes(crmWorkflowBody())
            .serving({ "GET", "PUT", "PATCH", "POST" }),
        companyPath({}, u"/companies/:id/settings/invoice"_s)
            .takes(invoiceSettingsBody())
            .serving({ "GET", "PUT", "PATCH", "POST" }),
        answer({}, u"/companies/:id/settings/notifications"_s,
            anyMember().toWrite("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Names "company" as what it changes, unlike the other settings rows around it.
                // Keep this when moving the row, since the path alone would not carry it.
                return _settings.notifications(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)), call.request);
            })
            .takes(companyNotificationsBody())
            .serving({ "GET", "PUT", "PATCH" })
            .changing({ "company" }),
        companyPath({}, u"/companies/:id/settings/quote-widget"_s)
            .takes(quoteWidgetBody())
            .serving({ "GET", "PUT", "PATCH", "POST" }),
        companyPath({}, u"/companies/:id/settings/onboarding"_s)
            .takes(onboardingBody())
            .serving({ "GET", "PUT", "PATCH", "POST" }),
        answer({}, u"/companies/:id/settings/sms"_s,
            anyMember().toWrite("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Covers the settings themselves; test messages and the sandbox have longer paths
                // and were handled above. POST is not served here, although the neighbouring rows
                // that go through companyPath do serve it.
                return _settings.sms(
                    _settings.memberCompany(call.session, path.parameter(u"id"_s)), call.request);
            })
            .takes(smsSettingsBody())
            .serving({ "GET", "PUT", "PATCH" }),
        companyPath({}, u"/companies/:id/settings/pricing"_s)
            .takes(pricingSettingsBody())
            .serving({ "GET", "PUT", "PATCH", "POST" }),
        companyPath("POST", u"/companies/:id/tax-rates"_s).takes(newTaxRateBody()),
        companyPath({}, u"/companies/:id/tax-rates/:rate"_s)
            .takes(taxRateChangesBody())
            .serving({ "GET", "PUT", "PATCH", "DELETE" }),
        answerById("POST", u"/companies/:id/document-templates"_s,
            need("company.edit").inPathCompany(),
            [this](const SignedInCall &call, std::int64_t company) {
                // The new template must name its doc_type and name. The PUT below takes the same
                // shape without that demand, so a change may leave both out; a member needed just
                // at creation belongs in requiring(), not in the shared body.
                return _documentTemplates.create(company, call.request);
            })
            .takes(documentTemplateBody().requiring({ "doc_type", "name" })),
        answer("PUT", u"/companies/:id/document-templates/:template"_s,
            need("company.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Two ids are read from the path, which answerById can't do: requireId(path) gives
                // the company from :id, and the second call the template. Both are passed on, so
                // the template is changed as that company's and not by its number alone.
                return _documentTemplates.change(
                    requireId(path), requireId(path, u"template"_s), call.request);
            })
            .takes(documentTemplateBody()),
        answer("POST", u"/companies/:id/document-templates/:template/default"_s,
            need("company.edit").inPathCompany(),
            [this](const SignedInCall &, const PathMatch &path) {
                // A separate action with no body, so choosing the default can't alter the
                // template's content in the same request. The company goes along because being the
                // default is a matter among that company's templates.
                return _documentTemplates.makeDefault(
                    requireId(path), requireId(path, u"template"_s));
            })
            .takes(BodyShape::none()),
        companyPath("GET", u"/companies/:id/document-templates/:template"_s),
        companyPath("DELETE", u"/companies/:id/document-templates/:template"_s)
            .takes(BodyShape::none()),
        refuseOtherMethods(u"/companies/:id/document-templates/:template"_s),
        companyPath({}, u"/companies/:id/roles/:role"_s)
            .takes(BodyShape::none())
            .serving({ "GET", "DELETE" }),
        companyPath({}, u"/companies/:id/media/:media"_s)
            .takes(BodyShape::none())
            .serving({ "GET" }),
        // The company's list, its record and its collections' lists, read; another method of
        // them is refused, and any other path under a company names nothing.
        Row { {}, u"/companies/*"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The second segments that name a list under a company. A new list has to be added
                // here and in answeringAt() below; without the entry here its GET ends as not
                // found. Being static, the list is built once and not per request.
                static const QStringList kLists
                    = { u"roles"_s, u"tax-rates"_s, u"document-templates"_s, u"media"_s };
                const QStringList &rest = path.rest;
                // The size is tested before at(1), which would be out of range on a shorter list.
                // /companies gives size 0 and /companies/7 size 1, and both pass.
                // /companies/7/roles passes because "roles" is listed, /companies/7/other is not
                // found, and so is any path of three or more segments that no earlier row took.
                if (rest.size() > 2 || (rest.size() == 2 && !kLists.contains(rest.at(1))))
                    throw ApiError::notFound();
                // Comes after the test of the path, so an unknown path is not found for all
                // methods, and only a known one has its method refused: DELETE /companies/7/roles
                // is refused, DELETE /companies/7/other is not found.
                if (call.request.method != "GET")
                    refuseMethod();
                // path.rest leaves out "companies", just as mid(1) does in companyPathWith, so
                // handle() sees the same segments whichever row led to it.
                return reply(
                    call.respond, _companies.handle(call.session, call.request, path.rest));
            } }
            .answeringAt({ { { "GET" }, u"/companies"_s }, { { "GET" }, u"/companies/:id"_s },
                { { "GET" }, u"/companies/:id/roles"_s },
                { { "GET" }, u"/companies/:id/tax-rates"_s },
                { { "GET" }, u"/companies/:id/document-templates"_s },
                { { "GET" }, u"/companies/:id/media"_s } }),
        answer("GET", u"/facilities"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                // Facility paths carry no company id, so the company comes from the session that
                // each of these handlers passes on.
                return _facilities.list(call.session, call.request);
            }),
        answer("POST", u"/facilities"_s, need("facilities.manage"),
            [this](const SignedInCall &call, const PathMatch &) {
                // The name is required here alone; the PUT below takes the same shape without it,
                // so a change need not repeat the name.
                return _facilities.create(call.session, call.request);
            })
            .takes(facilityBody().requiring({ "name" })),
        answer("GET", u"/facilities/consolidated-report"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                // Has to stand above /facilities/:id, or "consolidated-report" would be looked up
                // as a facility's id.
                return _facilities.consolidatedReport(call.session);
            }),
        answer("GET", u"/facilities/:id"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _facilities.show(call.session, path.parameter(u"id"_s));
            }),
        answer("PUT", u"/facilities/:id"_s, need("facilities.manage"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The id goes on as text with the session, so change() has to find the facility
                // within the caller's company and deal with an id that is no number.
                return _facilities.change(call.session, path.parameter(u"id"_s), call.request);
            })
            .takes(facilityBody()),
        answer("DELETE", u"/facilities/:id"_s, need("facilities.manage"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _facilities.remove(call.session, path.parameter(u"id"_s));
            })
            .takes(BodyShape::none()),
        answer("POST", u"/facilities/:id/toggle-active"_s, need("facilities.manage"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Flips the present state and takes no wanted state, so sending it twice brings
                // the facility back to where it was. A client that repeats a request after a lost
                // answer should read the facility first.
                return _facilities.toggleActive(call.session, path.parameter(u"id"_s));
            })
            .takes(BodyShape::none()),
        answer("POST", u"/facilities/:id/set-main"_s, need("facilities.manage"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Names the facility to become the main one. Unlike the toggle above, the path
                // states the outcome, not a flip.
                return _facilities.setMain(call.session, path.parameter(u"id"_s));
            })
            .takes(BodyShape::none()),
        checks(u"/facilities/:id/service-areas"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                // The stored records below are served by _resources without a handler of their
                // own, so the rules special to service areas are checked here first. The row must
                // stay above them; below, the write would be done before it was checked.
                checkServiceAreaWrite(_records, call, path);
            }),
        checks(u"/facilities/:id/service-areas/:area"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                // The same check for a single area, where the path also has :area. Both rows call
                // one function with the whole path, so it must cope with :area being absent, as in
                // the row above.
                checkServiceAreaWrite(_records, call, path);
            }),
        storedRecords(_resources, "GET", u"/facilities/:id/service-areas"_s, anyMember()),
        storedRecords(_resources, "GET", u"/facilities/:id/service-areas/:area"_s, anyMember()),
        storedRecords(
            _resources, "POST", u"/facilities/:id/service-areas"_s, need("facilities.manage"))
            .takes(serviceAreaBody()),
        storedRecords(
            _resources, "PUT", u"/facilities/:id/service-areas/:area"_s, need("facilities.manage"))
            .takes(serviceAreaBody()),
        storedRecords(_resources, "DELETE", u"/facilities/:id/service-areas/:area"_s,
            need("facilities.manage"))
            .takes(BodyShape::none()),
        // An older run's service areas, kept at the top level.
        storedRecords(_resources, "GET", u"/service-areas"_s, anyMember()),
        storedRecords(_resources, "GET", u"/service-areas/:id"_s, anyMember()),
        storedRecords(_resources, "GET", u"/widget-blocks"_s, anyMember()),
        storedRecords(_resources, "GET", u"/widget-blocks/:id"_s, anyMember()),
        storedRecords(_resources, "POST", u"/widget-blocks"_s, anyMember())
            .takes(widgetBlockBody()),
        storedRecords(_resources, "DELETE", u"/widget-blocks/:id"_s, anyMember())
            .takes(BodyShape::none()),
    };
}

// Builds the table for callers without a session. An OpenCall offers no member to check, so what a
// caller may see has to be decided from the request itself, by a token in it or in the path.
std::vector<Route<OpenCall>> Api::companyOpenRoutes()
{
    using Row = Route<OpenCall>;
    // The same order holds as in the signed-in table: GET /public/clients first, then its other
    // methods, then the rest of /public.
    return {
        linkRow(Row { {}, u"/portal/*"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &path) {
                // Catches all methods and paths below /portal and leaves the choice to portal(),
                // which gets the request and the segments after "portal". For /portal/magic/:token
                // these are "magic" and the token. A path added to portal() should be listed in
                // answeringAt() as well.
                return reply(call.respond, _secrets.portal(call.request, path.rest));
            } }.answeringAt({ { { "GET" }, u"/portal/magic/:token"_s } })),
        // The public API: an outside application's token stands in for a session.
        { "GET", u"/public/clients"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &) {
                // The request is handed over whole so that clients() can read the token from it
                // and settle the company. Another method on this path is refused by the next row,
                // and any other path under /public is not found by the one after.
                return reply(call.respond, _publicApi.clients(call.request));
            } },
        Row { {}, u"/public/clients"_s, publicRow(),
            [](const OpenCall &, const PathMatch &) -> bool { refuseMethod(); } }
            .refusing(),
        Row { {}, u"/public/*"_s, publicRow(),
            [](const OpenCall &, const PathMatch &) -> bool { throw ApiError::notFound(); } }
            .refusing(),
        // The header logo of the company's mails, fetched by mail programs that hold no session.
        Row { "GET", u"/email-logos/:token"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &path) {
                // The token in the path is all that names the logo, with no company id beside it.
                // The answer is an image and not JSON, so the row states the file types it may
                // send.
                return reply(call.respond, _emailLook.serveLogo(path.parameter(u"token"_s)));
            } }
            .answeringAs(servedFileTypes()),
        // The widget's page is opened by the company's visitors, who have no session.
        Row { "GET", u"/widget/visualizer.html"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &) {
                // Passes the request and no company, so widgetPage() has to learn from the request
                // whose widget to show. The row declares text/html, as the answer is a page and
                // not JSON.
                return reply(call.respond, _visualizerSettings.widgetPage(call.request));
            } }
            .answeringAs({ "text/html" }),
    };
}

} // namespace backend
