#include "backend/server/api.h"

#include "backend/identity/ai_connections.h"
#include "backend/team/activity_rights.h"

#include "backend/company/subdomains.h"
#include "backend/geocoding/map_tiles.h"
#include "backend/server/json_text.h"
#include "backend/team/rights.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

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
        return { std::move(method), pattern, [action](const Call &call, const PathMatch &) {
                    action(call.request, call.respond);
                    return true;
                } };
    };
    const auto now = [](QByteArray method, const QString &pattern, auto action) -> Row {
        return { std::move(method), pattern, [action](const Call &call, const PathMatch &) {
                    return reply(call.respond, action(call.request));
                } };
    };
    // Any other path under `area` is an action the stand-in lacks; its message has always
    // named the area with a slash, also when nothing follows it.
    const auto unknownIn = [](const QString &area) -> Row {
        return { {}, area + u"/*"_s, [area](const Call &call, const PathMatch &path) -> bool {
                    throw ApiError::notImplemented(QString::fromLatin1(call.request.method),
                        area + u'/' + path.rest.join(u'/'));
                } };
    };
    Accounts *const accounts = &_accounts;
    EmailVerification *const email = &_emailVerification;
    return {
        { {}, u"/"_s, [](const Call &, const PathMatch &) -> bool { throw ApiError::notFound(); } },
        { "GET", u"/system/health"_s,
            [](const Call &call, const PathMatch &) {
                return reply(call.respond, Response::ok(Json { { "status", "ok" } }));
            } },
        { {}, u"/system/health"_s,
            [](const Call &, const PathMatch &) -> bool { refuseMethod(); } },
        later("POST", u"/auth/register"_s, std::bind_front(&Accounts::registerUser, accounts)),
        later("POST", u"/auth/login"_s, std::bind_front(&Accounts::login, accounts)),
        later("POST", u"/auth/forgot-password"_s,
            std::bind_front(&Accounts::forgotPassword, accounts)),
        later(
            "POST", u"/auth/reset-password"_s, std::bind_front(&Accounts::resetPassword, accounts)),
        later("POST", u"/auth/change-password"_s,
            std::bind_front(&Accounts::changePassword, accounts)),
        now("POST", u"/auth/logout"_s, std::bind_front(&Accounts::logout, accounts)),
        now("GET", u"/auth/user"_s, std::bind_front(&Accounts::currentUser, accounts)),
        now("GET", u"/auth/settings"_s, std::bind_front(&Accounts::settings, accounts)),
        now("PUT", u"/auth/settings"_s, std::bind_front(&Accounts::settings, accounts)),
        now("PUT", u"/auth/profile"_s, std::bind_front(&Accounts::updateProfile, accounts)),
        now("PUT", u"/auth/user-type"_s, std::bind_front(&Accounts::updateUserType, accounts)),
        now("POST", u"/auth/request-deletion"_s,
            std::bind_front(&Accounts::requestDeletion, accounts)),
        now("POST", u"/auth/cancel-deletion"_s,
            std::bind_front(&Accounts::cancelDeletion, accounts)),
        unknownIn(u"/auth"_s),
        now("GET", u"/email/verification-status"_s,
            std::bind_front(&EmailVerification::status, email)),
        now("GET", u"/email/refresh"_s, std::bind_front(&EmailVerification::status, email)),
        now("POST", u"/email/send-verification"_s,
            std::bind_front(&EmailVerification::sendVerification, email)),
        now("GET", u"/email/verify"_s, std::bind_front(&EmailVerification::verify, email)),
        unknownIn(u"/email"_s),
        { {}, u"/portal/*"_s,
            [this](const Call &call, const PathMatch &path) {
                return reply(call.respond, _secrets.portal(call.request, path.rest));
            } },
        { {}, u"/share/layout/*"_s,
            [this](const Call &call, const PathMatch &) {
                return replyOrPass(
                    call.respond, _layoutShares.handleLink(call.request, call.request.segments));
            } },
        { "GET", u"/quote-links/*"_s,
            [this](const Call &call, const PathMatch &) {
                return replyOrPass(
                    call.respond, _quoteDelivery.handleLink(call.request, call.request.segments));
            } },
        { "GET", u"/file-links/:token"_s,
            [this](const Call &call, const PathMatch &path) {
                return reply(call.respond, _ownerFiles.serveLink(path.parameter(u"token"_s)));
            } },
        { {}, u"/lead-sources/hook/:token"_s,
            [this](const Call &call, const PathMatch &path) {
                return reply(
                    call.respond, _leadSources.receive(path.parameter(u"token"_s), call.request));
            } },
        { {}, u"/map-tiles/*"_s,
            [](const Call &call, const PathMatch &path) {
                return reply(call.respond, mapTileResponse(call.request, path.rest));
            } },
        { {}, u"/company-deletion/cancel"_s,
            [this](const Call &call, const PathMatch &) {
                return replyOrPass(
                    call.respond, _companyReviews.handleLink(call.request, call.request.segments));
            } },
        { {}, u"/*"_s,
            [this](const Call &call, const PathMatch &) {
                routeSignedIn(call.request, call.respond);
                return true;
            } },
    };
}

std::vector<Route<Api::SignedInCall>> Api::signedInRoutes()
{
    using Row = Route<SignedInCall>;
    const auto family = [](const QString &pattern, auto &handler) -> Row {
        return { {}, pattern, [&handler](const SignedInCall &call, const PathMatch &) {
                    return replyOrPass(call.respond,
                        handler.handle(call.session, call.request, call.request.segments));
                } };
    };
    const auto changePunchItem = [this](const SignedInCall &call, const PathMatch &path) {
        return reply(call.respond,
            _punchList.change(call.session, path.parameter(u"project"_s), path.parameter(u"item"_s),
                call.request));
    };
    const auto unknownAction = [](const QString &pattern) -> Row {
        return { {}, pattern, [](const SignedInCall &call, const PathMatch &) -> bool {
                    refuseUnknownAction(call.request);
                } };
    };
    return {
        family(u"/*"_s, _admin),
        { "GET", u"/geocoding/autocomplete"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _geocoding.autocomplete(call.request));
            } },
        { "GET", u"/geocoding/place-details"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _geocoding.placeDetails(call.request));
            } },
        { "GET", u"/ai-connections"_s,
            [](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, aiConnections());
            } },
        { "POST", u"/geocoding/reverse"_s,
            [](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, Geocoding::reverse(call.request));
            } },
        { "POST", u"/geocoding/geocode"_s,
            [](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, Geocoding::geocode(call.request));
            } },
        { "GET", u"/geocoding/directions"_s,
            [](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, Geocoding::directions(call.request));
            } },
        { "POST", u"/sessions/start"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _trackedSessions.start(call.session, call.request));
            } },
        { "POST", u"/sessions/:id/heartbeat"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _trackedSessions.heartbeat(call.session, path.parameter(u"id"_s)));
            } },
        { "POST", u"/sessions/:id/end"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _trackedSessions.end(call.session, path.parameter(u"id"_s)));
            } },
        unknownAction(u"/sessions/*"_s),
        { "GET", u"/companies/:id/settings/chat-widget"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond, _chatWidget.show(call.session, path.parameter(u"id"_s)));
            } },
        { "PUT", u"/companies/:id/settings/chat-widget"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _chatWidget.save(call.session, path.parameter(u"id"_s), call.request));
            } },
        { "GET", u"/company-form-documents"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _companyForms.list(call.session));
            } },
        { "POST", u"/company-form-documents"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _companyForms.upload(call.session, call.request));
            } },
        { "DELETE", u"/company-form-documents/:id"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _companyForms.remove(call.session, path.parameter(u"id"_s)));
            } },
        family(u"/*"_s, _outsideServices),
        family(u"/*"_s, _companyFiles),
        family(u"/*"_s, _peerReviews),
        // The rows below may serve plain records, which some rights guard.
        { {}, u"/*"_s,
            [](const SignedInCall &call, const PathMatch &) {
                checkRecordRights(call.session, call.request, call.request.segments);
                checkActivityRights(call.session, call.request, call.request.segments);
                return false;
            } },
        { "POST", u"/companies/:id/team/create-with-user"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                _memberAccounts.create(
                    call.session, call.request, call.request.segments, call.respond);
                return true;
            } },
        family(u"/*"_s, _team),
        family(u"/*"_s, _accessRequests),
        family(u"/*"_s, _secrets),
        family(u"/*"_s, _sending),
        family(u"/*"_s, _fieldWork),
        family(u"/*"_s, _calendar),
        { "POST", u"/imports/calendar/parse"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _calendarImport.parse(call.session, call.request));
            } },
        { "POST", u"/imports/calendar/commit"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _calendarImport.commit(call.session, call.request));
            } },
        family(u"/*"_s, _settings),
        family(u"/*"_s, _messages),
        family(u"/*"_s, _changelogInteractions),
        family(u"/*"_s, _taskPhotos),
        family(u"/*"_s, _tasks),
        { "POST", u"/storage/upload"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(
                    call.respond, _uploads.upload(requireCompany(call.session), call.request));
            } },
        { "GET", u"/storage/files/:name"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _uploads.serve(requireCompany(call.session), path.parameter(u"name"_s)));
            } },
        unknownAction(u"/storage/*"_s),
        { "GET", u"/user/companies"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _companies.userCompanies(call.session));
            } },
        { "POST", u"/user/current-company"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(
                    call.respond, _companies.setCurrentCompany(call.session, call.request));
            } },
        unknownAction(u"/user/*"_s),
        { "POST", u"/support/tickets"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _supportTickets.create(call.session, call.request));
            } },
        family(u"/*"_s, _crmSupport),
        family(u"/*"_s, _clientLocks),
        { "POST", u"/companies/check-subdomain"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, checkSubdomain(_db, call.request));
            } },
        family(u"/*"_s, _companyReviews),
        { {}, u"/companies/*"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _companies.handle(call.session, call.request, path.rest));
            } },
        { {}, u"/me/preferences/kanban-card"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _cardPreferences.cardFields(call.session, call.request));
            } },
        { {}, u"/me/preferences/project-table"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(
                    call.respond, _cardPreferences.tableColumns(call.session, call.request));
            } },
        { {}, u"/me/preferences/:name"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                const QString name = path.parameter(u"name"_s);
                if (!Resources::isCollectionName(name))
                    return false;
                // The week schedule reads the empty preferences before the first save.
                const Json unsaved = name == u"week-schedule"
                    ? Json { { "hidden_user_ids", Json::array() }, { "view_mode", "week" },
                          { "presets", Json::array() } }
                    : Json();
                return reply(call.respond,
                    _resources.document(requireCompany(call.session), call.session.userId,
                        "preferences/" + toStd(name), call.request, unsaved));
            } },
        unknownAction(u"/me/*"_s),
        { "PUT", u"/quotes/:id/follow-ups"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _quotes.setFollowUpsStopped(
                        call.session, path.parameter(u"id"_s), call.request));
            } },
        family(u"/quotes/*"_s, _quoteDelivery),
        family(u"/quotes/*"_s, _quotes),
        family(u"/orders/*"_s, _orders),
        family(u"/invoices/*"_s, _invoices),
        family(u"/payments/*"_s, _payments),
        family(u"/payment-plans/*"_s, _paymentPlans),
        family(u"/installments/*"_s, _paymentPlans),
        family(u"/analytics/*"_s, _salesReports),
        family(u"/clients/*"_s, _clientRecords),
        family(u"/accounts/*"_s, _clientRecords),
        family(u"/account-types/*"_s, _accountTypes),
        family(u"/addresses/*"_s, _clientAddresses),
        { "GET", u"/lead-sources"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _leadSources.list(call.session));
            } },
        { "POST", u"/lead-sources"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _leadSources.create(call.session, call.request));
            } },
        { "PUT", u"/lead-sources/:id"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _leadSources.change(call.session, path.parameter(u"id"_s), call.request));
            } },
        { "DELETE", u"/lead-sources/:id"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _leadSources.remove(call.session, path.parameter(u"id"_s)));
            } },
        { "POST", u"/lead-sources/:id/regenerate-token"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _leadSources.regenerateToken(call.session, path.parameter(u"id"_s)));
            } },
        { "GET", u"/lead-sources/:id/last-payload"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _leadSources.lastPayload(call.session, path.parameter(u"id"_s)));
            } },
        unknownAction(u"/lead-sources/*"_s),
        { "GET", u"/departments"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _departments.list(call.session));
            } },
        { "POST", u"/departments"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _departments.create(call.session, call.request));
            } },
        { "GET", u"/departments/:id"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _departments.show(call.session, path.parameter(u"id"_s)));
            } },
        { "PUT", u"/departments/:id"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _departments.change(call.session, path.parameter(u"id"_s), call.request));
            } },
        { "DELETE", u"/departments/:id"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _departments.remove(call.session, path.parameter(u"id"_s)));
            } },
        { "POST", u"/projects/:project/design-time"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _designTimes.record(call.session, path.parameter(u"project"_s), call.request));
            } },
        { "GET", u"/reports/design-time"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _designTimes.report(call.session, call.request));
            } },
        { "GET", u"/projects/:project/punch-items"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _punchList.list(call.session, path.parameter(u"project"_s)));
            } },
        { "POST", u"/projects/:project/punch-items"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _punchList.add(call.session, path.parameter(u"project"_s), call.request));
            } },
        { {}, u"/projects/:project/punch-items"_s,
            [this](const SignedInCall &call, const PathMatch &path) -> bool {
                _punchList.refuseMethod(call.session, path.parameter(u"project"_s));
            } },
        { "GET", u"/projects/:project/punch-items/:item"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _punchList.show(
                        call.session, path.parameter(u"project"_s), path.parameter(u"item"_s)));
            } },
        { "PUT", u"/projects/:project/punch-items/:item"_s, changePunchItem },
        { "PATCH", u"/projects/:project/punch-items/:item"_s, changePunchItem },
        { "DELETE", u"/projects/:project/punch-items/:item"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _punchList.remove(
                        call.session, path.parameter(u"project"_s), path.parameter(u"item"_s)));
            } },
        { {}, u"/projects/:project/punch-items/:item"_s,
            [this](const SignedInCall &call, const PathMatch &path) -> bool {
                _punchList.refuseMethod(
                    call.session, path.parameter(u"project"_s), path.parameter(u"item"_s));
            } },
        { "GET", u"/projects/:project/layout"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _projectLayouts.show(call.session, path.parameter(u"project"_s)));
            } },
        { "PUT", u"/projects/:project/layout"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _projectLayouts.save(call.session, path.parameter(u"project"_s), call.request));
            } },
        { {}, u"/projects/:project/layout"_s,
            [](const SignedInCall &, const PathMatch &) -> bool { refuseMethod(); } },
        { "GET", u"/projects/:project/layout/presentation"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _layoutPresentation.show(call.session, path.parameter(u"project"_s)));
            } },
        { "POST", u"/projects/:project/layout/copy"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _projectLayouts.copy(call.session, path.parameter(u"project"_s), call.request));
            } },
        { "POST", u"/projects/:project/send-payment-link"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _invoices.paymentLink(
                        call.session, path.parameter(u"project"_s), call.request));
            } },
        { "GET", u"/catalog/lines"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _drawingCatalog.lines(call.session, call.request));
            } },
        { "GET", u"/catalog/items"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _drawingCatalog.items(call.session, call.request));
            } },
        { "POST", u"/catalog/starter"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _drawingCatalog.starter(call.session));
            } },
        { "GET", u"/catalog/starter/rates"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _linePricing.typicalRates(call.session));
            } },
        { "POST", u"/catalog/starter/rates"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond,
                    _linePricing.priceByRun(call.session, call.request, std::nullopt));
            } },
        { "POST", u"/catalog/lines/:line/rates"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _linePricing.priceByRun(call.session, call.request, path.parameter(u"line"_s)));
            } },
        { "POST", u"/catalog/price"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _linePricing.price(call.session, call.request));
            } },
        { "POST", u"/catalog/quick-estimate"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _linePricing.quickEstimate(call.session, call.request));
            } },
        { "POST", u"/catalog/price-compare"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _linePricing.compare(call.session, call.request));
            } },
        { "GET", u"/quotes/:quote/catalog-pricing"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _linePricing.savedInput(call.session, path.parameter(u"quote"_s)));
            } },
        { "PUT", u"/quotes/:quote/catalog-pricing"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _linePricing.saveToQuote(
                        call.session, path.parameter(u"quote"_s), call.request));
            } },
        { "GET", u"/catalog/library"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _catalogLibrary.list(call.session));
            } },
        { "POST", u"/catalog/library/activate"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(
                    call.respond, _catalogLibrary.setActive(call.session, call.request, true));
            } },
        { "POST", u"/catalog/library/deactivate"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(
                    call.respond, _catalogLibrary.setActive(call.session, call.request, false));
            } },
        family(u"/*"_s, _projectEstimates),
        family(u"/*"_s, _stageRequirements),
        family(u"/*"_s, _clientReviews),
        family(u"/*"_s, _visualizerSessions),
        family(u"/*"_s, _contracts),
        family(u"/projects/*"_s, _layoutShares),
        family(u"/*"_s, _stageMoves),
        family(u"/*"_s, _stagePreview),
        family(u"/*"_s, _ownerFiles),
        family(u"/projects/*"_s, _projectChecklists),
        family(u"/*"_s, _projectUploads),
        family(u"/projects/*"_s, _projectRecords),
        family(u"/phases/*"_s, _projectRecords),
        family(u"/global-search/*"_s, _globalSearch),
        family(u"/trash/*"_s, _trash),
        family(u"/commissions/*"_s, _commissions),
        { "PUT", u"/catalog/multipliers"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _catalogMultipliers.save(call.session, call.request));
            } },
        // The stand-in keeps no manufacturer orders, so no project has one to summarise.
        { "GET", u"/fulfillment/projects"_s,
            [](const SignedInCall &call, const PathMatch &) {
                requireCompany(call.session);
                return reply(call.respond, Response::ok(Json::object()));
            } },
        unknownAction(u"/fulfillment/*"_s),
        family(u"/*"_s, _kanbanStages),
        family(u"/reminders/*"_s, _dailySummary),
        family(u"/daily-routes/*"_s, _dailyRoutes),
        family(u"/locations/*"_s, _teamLocations),
        family(u"/*"_s, _reminders),
        { "GET", u"/dashboard/sidebar-counters"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _sidebarCounters.counters(call.session));
            } },
        { "GET", u"/dashboard/summary"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _dashboardSummary.summary(call.session));
            } },
        { {}, u"/*"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond,
                    _resources.handle(call.session, call.request, call.request.segments));
            } },
    };
}

} // namespace backend
