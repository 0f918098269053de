/*
 * Wires the server's services together and takes each request from arrival to answer. `dispatch`
 * runs reads at once and queues writes; `carryOut` parses the form, opens the transaction and
 * turns exceptions into answers; `route` tries the open rows, and `routeSignedIn` wraps the answer
 * in its follow-up steps before `dispatchSignedIn` tries the signed-in rows. Handlers report
 * failure by throwing, which also undoes the write's transaction. The answer normally waits for
 * the commit, so a caller is not told of a success that was then lost.
 */
#include "backend/server/api.h"

#include "backend/billing/money_rule.h"
#include "backend/integrations/webhook_events.h"
#include "backend/projects/stage_checklist_rule.h"
#include "backend/quotes/delivery_rule.h"

#include "backend/server/deferred_answer.h"
#include "backend/server/json_text.h"
#include "backend/server/multipart.h"
#include "backend/team/client_contacts.h"
#include "backend/team/rights.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Anything that is not a GET counts, so a HEAD would also take the write path until `route`
// refuses its method.
bool isWrite(const QByteArray &method)
{
    return method != "GET";
}

} // namespace

// Members are built in the order the class declares them, whatever the order of this list. The
// route tables are made from finished services, and `_mintingReads` is computed from
// `_signedInRoutes`, so it has to be declared after it. Several callbacks hold `this`, so the
// object must stay at one address for its whole life.
Api::Api(const QString &dataFolder, Log log, HashCost hashCost)
    : _log(std::move(log))
    , _db(QDir(dataFolder).filePath(u"backend.sqlite3"_s))
    , _waitingWrites(_db, Database::writeLockWait(), _log)
    , _box(dataFolder)
    , _idempotentWrites(_db)
    , _records(_db)
    , _serviceEvents(_db)
    , _auditTrail(_db, _records, _serviceEvents)
    , _uploads(_db, QDir(dataFolder).filePath(u"uploads"_s))
    , _hasher(hashCost)
    , _resources(_db, _records, _uploads)
    , _companies(_db, _records, _uploads, _resources, _serviceEvents, _auditTrail)
    , _companyReviews(_db, _log)
    , _accounts(
          _db, _waitingWrites, _hasher, _companies, _uploads, _serviceEvents, _auditTrail, _log)
    , _emailVerification(_db, _log, _outbox, _uploads)
    , _admin(_db, _serviceEvents, _auditTrail)
    , _mailDelivery(_db, _waitingWrites, _records, _box)
    , _keptMails(_db, _box)
    , _outbox(
          _db, _records, _log, [this] { return _auditTrail.actingOperator(); },
          QDir(dataFolder).filePath(u"outbox"_s),
          [this](std::int64_t companyId, const OutgoingMail &mail) {
              // Reaches `_emailLook` through `this` when a mail is dressed, since that member
              // comes later in the list than the outbox.
              return _emailLook.dress(companyId, mail);
          },
          &_mailDelivery, &_keptMails)
    , _team(_db, _records, _outbox, _uploads, _auditTrail)
    , _accessRequests(_db, _records, _auditTrail)
    , _memberAccounts(_db, _waitingWrites, _hasher, _team)
    , _memberProfiles(_db, _waitingWrites, _hasher, _team)
    , _invitationLinks(_db, _waitingWrites, _hasher, _team)
    , _fieldWork(_db, _records, _resources, _uploads, _stageAutomation)
    , _calendar(_db, _records, _uploads)
    , _calendarImport(_db, _records)
    , _settings(_db, _records, _resources)
    , _emailLook(_db, _uploads, _mailDelivery)
    , _messages(_db, _records, _uploads)
    , _changelogInteractions(_db)
    , _stageAutomation(_db, _records, _resources, _outbox, writeAs(), _auditTrail)
    , _quotes(_db, _records, _stageAutomation)
    , _quoteDelivery(_db, _records, _uploads, _quotes, _stageAutomation)
    , _orders(_db, _records, _stageAutomation)
    , _orderFulfillment(_db, _records, _outbox)
    , _orderDeliveries(_db, _records, _orderFulfillment, _uploads, _outbox)
    , _invoices(_db, _records, _stageAutomation)
    , _invoiceDelivery(_db, _records, _invoicePaymentLinks)
    , _invoicePaymentLinks(_db, _records, _uploads)
    , _payments(_db, _records, _uploads, _stageAutomation)
    , _paymentPlans(_records)
    , _cardSandbox(_db, _records, _payments, _outbox)
    , _quickBooksBooks(_records)
    , _quickBooksConsent(quickBooksConsent(_db, _records, _quickBooksBooks))
    , _quickBooksSync(_records, _quickBooksBooks)
    , _quickBooksMappings(_records, _quickBooksBooks)
    , _quickBooksTaxImports(_records, _quickBooksBooks)
    , _quickBooksBrowse(_records, _quickBooksBooks)
    , _quickBooksImports(_db, _records, _quickBooksBooks, _quickBooksMappings)
    , _quickBooksPaymentLinks(_records, _quickBooksBooks)
    , _salesReports(_db, _records)
    , _clientRecords(_db, _records)
    , _accountTypes(_records)
    , _clientAddresses(_records)
    , _clientLocks(_records)
    , _projectRecords(_db, _records)
    , _globalSearch(_records)
    , _trash(_db, _records)
    , _crmSupport(_db, _records, _resources)
    , _importHistory(_db, _records)
    , _contactImport(_records)
    , _commissions(_db, _records)
    , _kanbanStages(_db, _records)
    , _dailySummary(_records)
    , _reminders(_records)
    , _sidebarCounters(_db, _records)
    , _dashboardSummary(_db, _records)
    , _tasks(_db, _records, _resources)
    , _secrets(_db, _records, _outbox, _box)
    , _publicApi(_db, _records)
    , _webhookDeliveries(_db, _waitingWrites, _records, _box)
    , _paymentMethods(_records,
          [this](std::int64_t companyId, const std::string &gateway) {
              return _secrets.gatewayConfigured(companyId, gateway);
          })
    , _sending(_db, _records, _uploads, _outbox, _quoteDelivery, _invoicePaymentLinks, _log)
    , _messageTemplates(_db, _records, _outbox)
    , _punchList(_records, _uploads)
    , _dailyRoutes(_db, _records)
    , _activityTypes(_db, _records)
    , _teamLocations(_db)
    , _departments(_db, _records)
    , _facilities(_db, _records)
    , _leadSources(_db, _records, _resources, _uploads)
    , _cardPreferences(_resources)
    , _chatWidget(_db, _resources)
    , _visualizerSettings(_db, _resources)
    , _companyForms(_records, _uploads)
    , _projectLayouts(_db, _records)
    , _layoutPresentation(_db, _records, _projectLayouts)
    , _drawingCatalog(_db, _records)
    , _projectUploads(_records, _uploads)
    , _ownerFiles(_records, _uploads)
    , _projectChecklists(_db, _records)
    , _projectEstimates(_db, _records, _outbox)
    , _stageRequirements(_records)
    , _clientReviews(_db, _records, _resources, _outbox)
    , _taskPhotos(_records, _uploads)
    , _visualizerSessions(_db, _records)
    , _contracts(_db, _records, _resources, _outbox, _stageAutomation)
    , _layoutShares(_db, _records, _uploads, _outbox)
    , _stageMoves(_db, _records, _resources, _outbox, writeAs())
    , _stagePreview(_db, _records)
    , _trackedSessions(_db)
    , _supportTickets(_db, _records, _uploads)
    , _supportChat(_db, _records, _uploads, _resources, _clientRecords)
    , _reviewRequests(_db, _records, _outbox, _uploads, _supportTickets)
    , _reviewWidget(_db, _records)
    , _catalogMultipliers(_records)
    , _catalogLibrary(_records)
    , _catalogRecords(_records)
    , _priceListImport(_records)
    , _csvImport(_db, _records, csvImportWriters())
    , _lineSwatches(_records, _uploads)
    , _linePricing(_db, _records)
    , _stateBaseRates(_db, _records)
    , _documentTemplates(_records, _uploads)
    , _discountPresets(_records)
    , _companyFiles(_db, _records, _uploads)
    , _peerReviews(_db, _records)
    , _designTimes(_db, _records)
    , _companyCam(_db, _records, _ownerFiles)
    , _companyCamConsent(companyCamConsent(_db, _records, _companyCam))
    , _googleCalendar(_db, _records)
    , _googleCalendarConsent(googleCalendarConsent(_db, _records, _googleCalendar))
    , _calendarFeed(_db, _records, _box)
    , _openRoutes(openRoutes())
    , _signedInRoutes(signedInRoutes())
    , _mintingReads(mintingReads(_signedInRoutes))
{
    // Record writes made through `_records` reach the audit trail from here, so a handler that
    // writes that way need not note them itself.
    _records.observeWrites([this](const RecordScope &scope, std::int64_t id,
                               const std::string &event, const Json &before, const Json &after) {
        _auditTrail.written(scope, id, event, before, after);
    });
    _records.keep(jobMoneyRule(_records));
    _records.keep(deliveryRule(_records, _orderFulfillment));
    _records.keep(stageChecklistRule(_db, _records));
    // The link service stands before the card sandbox in the list above, so it is given the lookup
    // here, once both exist. The operator check below is handed to `_accounts` in the same way, as
    // `_admin` comes after it.
    _invoicePaymentLinks.takeCardsWith(
        [this](std::int64_t companyId) { return _cardSandbox.tokensUrlOf(companyId); });
    _accounts.recognizeOperators([this](std::int64_t userId) { return _admin.isOperator(userId); });
    // The five steps run at each start, before the object can take a request, and share one
    // transaction: they are committed together or not at all.
    _db.transaction([&] {
        _secrets.sealClearSecrets();
        _layoutShares.hashClearLinks();
        _leadSources.hashClearAddresses();
        _quoteDelivery.hashClearPdfLinks();
        _invoicePaymentLinks.endOpenEndedLinks();
    });
}

// A GET that mints something counts as a write although its method says otherwise, so that it too
// gets a transaction and waits its turn.
bool Api::writes(const Request &request) const
{
    return isWrite(request.method)
        || std::ranges::any_of(_mintingReads,
            [&](const PathPattern &path) { return path.match(request.segments).has_value(); });
}

void Api::dispatch(Request request, const Responder &respond)
{
    // A read never waits for a lock another program holds: it answers what was last committed.
    if (!writes(request)) {
        // The result is ignored because a read is carried out at the first try; `carryOut` returns
        // false for nothing but a write.
        carryOut(request, respond);
        return;
    }
    // Taken before the call below: that call moves the request into the closure, and the order in
    // which arguments are evaluated is not fixed.
    QString name = WaitingWrites::nameOf(request);
    _waitingWrites.add(
        std::move(name),
        [this, request = std::move(request), respond]() mutable {
            // False means that the database was not free and nothing has been answered yet. The
            // closure owns the request, so it is still whole for another try.
            return carryOut(request, respond);
        },
        [respond] { respond(databaseBusyAnswer()); });
}

bool Api::carryOut(Request &request, const Responder &respond)
{
    // Answers given while the handler runs wait for its transaction to commit; answers given
    // later (after a password hash) go straight out.
    std::optional<Response> immediate;
    // Shared because a handler may keep the responder after this call has returned. From then on
    // the flag is false, and the captured reference to the local `immediate` is no longer touched.
    auto dispatching = std::make_shared<bool>(true);
    const Responder deferred = [respond, dispatching, &immediate](Response response) {
        if (*dispatching)
            immediate = std::move(response);
        else
            respond(std::move(response));
    };
    bool carried = true;
    try {
        const QByteArray contentType = request.header("content-type");
        if (isMultipart(contentType)) {
            auto parts = parseMultipart(request.body, contentType);
            if (!parts)
                throw ApiError(400, "invalid_body", "The multipart body could not be read.");
            // HTML forms can send nothing but GET and POST, so a `_method` part names the real
            // method: ` put ` is read as PUT. Once it is applied the method is no longer POST, so
            // later `_method` parts are ignored, as they all are when a waiting write is tried
            // again.
            for (const FormPart &part : *parts) {
                const QByteArray override = part.data.trimmed().toUpper();
                if (part.name == u"_method" && request.method == "POST"
                    && (override == "PUT" || override == "PATCH" || override == "DELETE")) {
                    request.method = override;
                }
            }
            // The parts are moved away here, so the loop over them has to come first.
            request.form = std::make_shared<const QList<FormPart>>(std::move(*parts));
        }
        // Review requests go out with the first request after their delay.
        _reviewRequests.sendDue();
        _mailDelivery.sendDue();
        // Asked again rather than passed in from `dispatch`. The override above cannot change the
        // outcome, as it turns one writing method into another.
        if (writes(request))
            carried = _db.transactionIfFree([&] { route(request, deferred); });
        else
            route(request, deferred);
    } catch (const ApiError &error) {
        // Replaces an answer the handler may already have given: the exception has undone its
        // transaction, so that answer no longer holds.
        immediate = error.toResponse(request.header("accept-language"));
    } catch (const DatabaseBusy &) {
        // `carried` stays true, so the request counts as finished with this answer and is not
        // tried again.
        immediate = databaseBusyAnswer();
    } catch (const std::exception &fault) {
        // The text of the fault goes to the log alone; the caller gets a general message.
        _log(u"request failed: "_s + QString::fromUtf8(fault.what()));
        immediate = ApiError(500, "server_error", "The server could not complete the request.")
                        .toResponse();
    }
    *dispatching = false;
    // Empty when the handler will answer later, or when the write found the database taken and did
    // not run.
    if (immediate)
        respond(std::move(*immediate));
    return carried;
}

std::vector<PathPattern> Api::mintingReads(const std::vector<Route<SignedInCall>> &rows)
{
    std::vector<PathPattern> paths;
    for (const Route<SignedInCall> &row : rows) {
        if (row.method == "GET" && row.right.mints())
            paths.push_back(row.pattern);
    }
    return paths;
}

std::vector<Api::RowRight> Api::signedInRights() const
{
    std::vector<RowRight> rows;
    rows.reserve(_signedInRoutes.size());
    for (const Route<SignedInCall> &route : _signedInRoutes)
        rows.push_back({ route.method, route.pattern.text(), route.right });
    return rows;
}

bool Api::declaresBody(const QByteArray &method, const QStringList &segments) const
{
    return std::any_of(
        _signedInRoutes.begin(), _signedInRoutes.end(), [&](const Route<SignedInCall> &route) {
            // A row without a method stands for all methods, so it counts whichever one is asked
            // about.
            return (route.method.isEmpty() || route.method == method) && route.body.declared()
                && route.pattern.match(segments);
        });
}

bool Api::leavesReadToStore(const QStringList &segments) const
{
    return std::any_of(
        _signedInRoutes.begin(), _signedInRoutes.end(), [&](const Route<SignedInCall> &route) {
            // A row without a method counts as a read when its `methods` list names GET. Rows that
            // merely check, and patterns ending in a star, do not count, as they do not answer for
            // one particular path.
            const bool reads = route.method == "GET"
                || (route.method.isEmpty()
                    && std::find(route.methods.begin(), route.methods.end(), "GET")
                        != route.methods.end());
            return reads && !route.checksOnly && route.role == RowRole::Answers
                && !route.pattern.text().endsWith(u'*') && route.pattern.match(segments);
        });
}

std::vector<DescribedRow> Api::describedRows() const
{
    std::vector<DescribedRow> rows;
    rows.reserve(_openRoutes.size() + _signedInRoutes.size());
    for (const Route<OpenCall> &route : _openRoutes)
        rows.push_back(DescribedRow::of(route));
    for (const Route<SignedInCall> &route : _signedInRoutes)
        rows.push_back(DescribedRow::of(route));
    return rows;
}

std::vector<QByteArray> Api::methodsAt(
    const std::vector<QByteArray> &openly, const std::vector<QByteArray> &signedIn)
{
    std::vector<QByteArray> methods;
    // The fixed list sets the order and drops duplicates: POST and GET from the open rows with GET
    // and DELETE from the signed-in ones give GET, POST, DELETE.
    for (const QByteArray method : { "GET", "POST", "PUT", "PATCH", "DELETE" }) {
        if (std::ranges::find(openly, method) != openly.end()
            || std::ranges::find(signedIn, method) != signedIn.end())
            methods.emplace_back(method);
    }
    return methods;
}

void Api::route(const Request &request, const Responder &respond)
{
    static const QList<QByteArray> kMethods = { "GET", "POST", "PUT", "PATCH", "DELETE" };
    if (!kMethods.contains(request.method))
        throw ApiError(405, "method_not_allowed", "This method is not allowed.");
    // The open rows need no session; the last of them hands the rest to the signed-in rows.
    // An open row that names `signedIn()` (the account's own paths) asks for the session before
    // its body is looked at: a caller without one learns nothing of the shape.
    const auto open = [this, &request](const RouteRight &right, const PathMatch &, RowRole role) {
        if (right.kind() != RouteRight::Kind::SignedIn)
            return;
        // Requires the session for guard rows as well, but the impersonation rule is applied just
        // to the row that answers.
        const Session session = requireSession(_db, request);
        if (role == RowRole::Answers)
            requireOnUsersBehalf(session, right, request.method);
    };
    // A method the path lacks, a read too, is refused from the tables alone (405), once the rights
    // of the rows down to the first that would take it hold: whose record the path names, or
    // whether it exists, tells nothing, and no body is read (`dispatchRoute`). The open rows leave
    // it to the signed-in ones where none of them answers the path.
    const std::vector<QByteArray> openMethods = methodsAnswered(_openRoutes, request.segments);
    // The union over both tables, so a refusal names what the path takes with a session and
    // without one.
    std::vector<QByteArray> allowed
        = methodsAt(openMethods, methodsAnswered(_signedInRoutes, request.segments));
    const std::vector<QByteArray> openly
        = openMethods.empty() ? std::vector<QByteArray> {} : allowed;
    try {
        if (!dispatchRoute(_openRoutes, request.method, request.segments,
                OpenCall { request, respond }, open, openly))
            throw ApiError::notFound();
    } catch (const ApiError &error) {
        // A path that no row answers names nothing, whatever method a row refuses there; one
        // refused by a row below those that have the method, which let it by (an id of no
        // number), names no record.
        if (error.status() == 405 && error.headers.isEmpty()) {
            // With GET and POST allowed, a DELETE gets a 405 that lists those two, while a GET
            // that was refused further down gets a 404. A 405 that already carries headers does
            // not come here and is passed on unchanged.
            if (allowed.empty() || std::ranges::find(allowed, request.method) != allowed.end())
                throw ApiError::notFound();
            throw ApiError::methodNotAllowed(allowed);
        }
        throw;
    }
}

// Builds the answer's path from the inside out. An answer runs through the idempotency store, the
// impersonation note, the webhooks, the cut of client contacts and the refused stage moves before
// it reaches `given`. Moving a wrapper changes what the later ones see.
void Api::routeSignedIn(const Request &request, const Responder &given)
{
    const Session session = requireSession(_db, request);
    // Held until the function returns, so that records written meanwhile are credited to this user
    // and, where there is one, to the operator behind them.
    const auto acting = _auditTrail.actingAs(session.userId, session.impersonatorId);
    // The clients' own paths refuse such a member; what other records embed of a client is cut
    // down here, whichever path gave it.
    // A move the company's rules refused for the request's event is told with its answer.
    _stageAutomation.takeRefusals();
    const Responder telling = [this, given](Response response) {
        // Refusals are taken even when the answer failed, which empties the list. They are added
        // to successful answers with an object for a body, and no others.
        if (const Json refused = _stageAutomation.takeRefusals();
            !refused.empty() && response.status < 300 && response.body.is_object())
            response.body["stage_moves_refused"] = refused;
        given(std::move(response));
    };
    const Responder respond = seesClientContacts(session) ? telling : [telling](Response response) {
        keepClientsUnreachable(response.body);
        telling(std::move(response));
    };
    // A write that succeeded tells the company's webhooks, with the record as it was answered
    // before anything was cut from it for this member; a write answered again does not.
    const Responder publishing = [this, respond, method = request.method,
                                     segments = request.segments,
                                     companyId = session.companyId](Response response) {
        if (const auto event = webhookEventOf(method, segments, response.status);
            event && companyId)
            _webhookDeliveries.publish(*companyId, *event, response.body.value("data", Json()));
        respond(std::move(response));
    };
    // Inside an impersonation every write taken is in the company's trail as the operator's, on
    // the user's behalf: the records it wrote, or the request itself where it wrote none the
    // trail keeps.
    Responder answering = publishing;
    if (session.impersonatorId && session.companyId && isWrite(request.method)) {
        // The count of notes is captured now, before the handler runs. If it is unchanged when the
        // answer comes, no record write was noted, and the request itself goes into the trail
        // instead.
        answering = [this, publishing, method = request.method, segments = request.segments,
                        companyId = *session.companyId, userId = session.userId,
                        impersonator = session.impersonatorId,
                        notedBefore = _auditTrail.notedCount()](Response response) {
            if (response.status < 300 && _auditTrail.notedCount() == notedBefore) {
                // Set again because the answer may come after `routeSignedIn` has returned and its
                // own `acting` has gone.
                const auto acting = _auditTrail.actingAs(userId, impersonator);
                _auditTrail.requestTaken(companyId, method, segments, response);
            }
            publishing(std::move(response));
        };
    }
    const QByteArray key = request.header("idempotency-key").trimmed();
    if (key.isEmpty() || !isWrite(request.method)) {
        dispatchSignedIn(SignedInCall { request, answering, session });
        return;
    }
    // Keys belong to a user, so two users can send the same key without meeting. The stored answer
    // goes to `respond`, past the webhooks and the impersonation note, but is still cut down to
    // what this member may see.
    if (auto earlier = _idempotentWrites.earlier(session.userId, key, request)) {
        respond(std::move(*earlier));
        return;
    }
    const Responder remembering
        = [this, answering, userId = session.userId, key,
              route = IdempotentWrites::routeOf(request)](Response response) {
              // Stored before anything is cut from it, so a later replay is cut by the rights the
              // member has then.
              _idempotentWrites.remember(userId, key, route, response);
              answering(std::move(response));
          };
    dispatchSignedIn(SignedInCall { request, remembering, session });
}

WriteAs Api::writeAs()
{
    // Lets a service perform a write as a given person through the same rows, rights and body
    // checks as a request from outside. It enters at `dispatchSignedIn`, so no webhook,
    // idempotency key or contact cut applies, and it runs inside whatever transaction the caller
    // has open.
    return [this](const Session &person, const QByteArray &method, const QStringList &segments,
               const Json &body) {
        Request request;
        request.method = method;
        request.segments = segments;
        request.body = QByteArray::fromStdString(dumpJson(body));
        std::optional<Response> answer;
        const Responder keep = [&answer](Response response) { answer = std::move(response); };
        const auto held = _stageAutomation.holdEvents();
        dispatchSignedIn(SignedInCall { request, keep, person });
        // The answer has to come while the call runs: `keep` refers to a local, so a row that
        // answers later cannot be used through here.
        if (!answer)
            throw ApiError(500, "server_error", "The server could not complete the request.");
        // A refusal given as an answer is turned back into an exception, so callers deal with one
        // form of failure. A field with two messages becomes two entries, and a message that is
        // not text is kept as its JSON.
        if (answer->status >= 300) {
            FieldErrors errors;
            for (const auto &[field, messages] :
                answer->body.value("errors", Json::object()).items()) {
                for (const Json &message : messages)
                    errors.emplace_back(
                        field, message.is_string() ? message.get<std::string>() : message.dump());
            }
            ApiError refused(answer->status, answer->body.value("error_code", std::string()),
                answer->body.value("message", std::string()), std::move(errors));
            // Members of the body beyond the four standard ones travel on in `extra`, so details
            // particular to one refusal are not lost.
            for (const auto &[key, value] : answer->body.items()) {
                if (key != "success" && key != "message" && key != "error_code" && key != "errors")
                    refused.extra[key] = value;
            }
            throw refused;
        }
        return answer->body.value("data", Json());
    };
}

void Api::dispatchSignedIn(const SignedInCall &call)
{
    // Inside an impersonation a write, or a read that mints something redeemable, is refused
    // before any row looks at it unless the row that answers it allows it on the user's behalf:
    // whether its record exists or not.
    if (call.session.impersonatorId) {
        const auto answering = std::find_if(
            _signedInRoutes.begin(), _signedInRoutes.end(), [&](const Route<SignedInCall> &route) {
                return (route.method.isEmpty() || route.method == call.request.method)
                    && route.pattern.match(call.request.segments)
                    && route.answers(call.request.method, call.request.segments);
            });
        // Where no row answers the request, nothing is refused here, and the dispatch below gives
        // the usual 404 or 405.
        if (answering != _signedInRoutes.end())
            requireOnUsersBehalf(call.session, answering->right, call.request.method);
    }
    const auto check = [&](const RouteRight &right, const PathMatch &path, RowRole) {
        // The operator check comes first, so a caller who is no operator is turned away before the
        // row's other rights are looked at.
        if (right.operatorsOnly())
            _admin.requireOperator(call.session);
        requireRouteRight(_db, call.session, call.request.method, right, path);
    };
    // Computed ahead of the dispatch because the handler below needs it too: a 405 on a path where
    // no signed-in row answers any method becomes a 404.
    const std::vector<QByteArray> signedInMethods
        = methodsAnswered(_signedInRoutes, call.request.segments);
    try {
        if (!dispatchRoute(_signedInRoutes, call.request.method, call.request.segments, call, check,
                methodsAt(methodsAnswered(_openRoutes, call.request.segments), signedInMethods)))
            throw ApiError::notFound();
    } catch (const ApiError &error) {
        // A method refused where no row answers any: the path names nothing.
        if (error.status() == 405 && signedInMethods.empty())
            throw ApiError::notFound();
        throw;
    }
}

} // namespace backend
