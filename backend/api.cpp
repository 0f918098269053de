/*
 * Takes each request from arrival to answer. dispatch unpacks a multipart body, runs the routing,
 * inside a transaction unless the method is GET, and turns exceptions into error responses. route
 * serves the paths that need no session and hands the rest to routeSignedIn, which asks the
 * handlers in a fixed order until one returns a response. An empty optional means the handler
 * leaves the path to the next one, so the order of the checks decides who answers, and _resources
 * takes what is left.
 */
#include "backend/api.h"

#include "backend/json_text.h"
#include "backend/map_tiles.h"
#include "backend/multipart.h"
#include "backend/rights.h"
#include "backend/session.h"
#include "backend/subdomains.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Anything but GET counts as a write, even a method that route will refuse: such a request enters
// the transaction first and leaves it through the 405 exception.
bool isWrite(const QByteArray &method)
{
    return method != "GET";
}

} // namespace

// The database file and the uploads folder sit side by side in the data folder. Since log is moved
// into _log, the later initialisers must pass on _log and not the emptied parameter. Members are
// built in the order the class declares them, whatever the order of this list, so a member may use
// another in its constructor just when that one is declared earlier.
Api::Api(const QString &dataFolder, Log log)
    : _log(std::move(log))
    , _db(QDir(dataFolder).filePath(u"backend.sqlite3"_s))
    , _records(_db)
    , _uploads(_db, QDir(dataFolder).filePath(u"uploads"_s))
    , _resources(_db, _records, _uploads)
    , _companies(_db, _records, _uploads, _resources)
    , _companyReviews(_db, _log)
    , _accounts(_db, _hasher, _companies, _log)
    , _emailVerification(_db, _log)
    , _admin(_db)
    , _outbox(_records, _log)
    , _team(_db, _records, _outbox)
    , _accessRequests(_db, _records)
    , _memberAccounts(_db, _hasher, _team)
    , _fieldWork(_db, _records, _resources, _uploads)
    , _calendar(_db, _records, _uploads)
    , _settings(_db, _records, _resources)
    , _messages(_db, _records)
    , _changelogInteractions(_db)
    , _quotes(_db, _records)
    , _orders(_db, _records)
    , _invoices(_db, _records)
    , _payments(_records)
    , _paymentPlans(_records)
    , _salesReports(_records)
    , _clientRecords(_records)
    , _projectRecords(_db, _records)
    , _globalSearch(_records)
    , _trash(_db, _records)
    , _crmSupport(_records, _resources)
    , _commissions(_db, _records)
    , _kanbanStages(_records)
    , _dailySummary(_records)
    , _sidebarCounters(_db, _records)
    , _tasks(_db, _records, _resources)
    , _secrets(_db, _records, _outbox)
    , _sending(_db, _records, _outbox, _log)
    , _punchList(_records)
    , _projectEstimates(_db, _records, _outbox)
    , _stageRequirements(_records)
    , _clientReviews(_db, _records, _resources, _outbox)
    , _taskPhotos(_records, _uploads)
    , _visualizerSessions(_db, _records)
    , _stageMoves(_db, _records, _resources)
    , _stagePreview(_db, _records)
    , _companyFiles(_db, _records, _uploads)
    , _peerReviews(_db, _records)
{
}

void Api::dispatch(Request request, const Responder &respond)
{
    // Answers given while the handler runs wait for its transaction to commit; answers given
    // later (after a password hash) go straight out.
    std::optional<Response> immediate;
    // Shared with the responder because a handler may keep a copy of it past the end of this call.
    // Once the flag is false, the copy no longer touches immediate, a local variable that is gone
    // by then.
    auto dispatching = std::make_shared<bool>(true);
    // respond is captured by value so that a late answer still has a responder to call. While
    // dispatching, an answer is just stored, and a second one would replace the first.
    const Responder deferred = [respond, dispatching, &immediate](Response response) {
        if (*dispatching)
            immediate = std::move(response);
        else
            respond(std::move(response));
    };
    // Reading the body lies inside the try as well, so a malformed body gets the same kind of
    // error response as a refusal by a handler.
    try {
        const QByteArray contentType = request.header("content-type");
        if (isMultipart(contentType)) {
            auto parts = parseMultipart(request.body, contentType);
            if (!parts)
                throw ApiError(400, "invalid_body", "The multipart body could not be read.");
            // Lets a form sent as POST stand for another method. This has to happen before the
            // method is used for the transaction and the routing. The value is trimmed and
            // upper-cased, so " patch " becomes PATCH, while GET or an unknown word is ignored.
            // After one override the method is no longer POST, so further _method parts have no
            // effect.
            for (const FormPart &part : *parts) {
                const QByteArray override = part.data.trimmed().toUpper();
                if (part.name == u"_method" && request.method == "POST"
                    && (override == "PUT" || override == "PATCH" || override == "DELETE")) {
                    request.method = override;
                }
            }
            // The parts are moved out here, so nothing may read parts afterwards; handlers find
            // them in request.form.
            request.form = std::make_shared<const QList<FormPart>>(std::move(*parts));
        }
        // An exception from the handler passes out through the transaction call before it is
        // caught below, so the error response is made after the transaction has been left.
        if (isWrite(request.method))
            _db.transaction([&] { route(request, deferred); });
        else
            route(request, deferred);
    } catch (const ApiError &error) {
        // Overwrites whatever the handler had already stored: if it answered 200 and something
        // then threw, the client gets the error and not the 200.
        immediate = error.toResponse();
    } catch (const std::exception &fault) {
        // The fault's own text goes to the log, and the client gets a fixed message without
        // internal details.
        _log(u"request failed: "_s + QString::fromUtf8(fault.what()));
        immediate = ApiError(500, "server_error", "The server could not complete the request.")
                        .toResponse();
    }
    *dispatching = false;
    // Empty when the handler has put its answer off; nothing is sent now, and the kept responder
    // sends it later.
    if (immediate)
        respond(std::move(*immediate));
}

// Each branch that matches returns, so reaching the last line means no open path took the request.
void Api::route(const Request &request, const Responder &respond)
{
    const QStringList &path = request.segments;
    static const QList<QByteArray> kMethods = {"GET", "POST", "PUT", "PATCH", "DELETE"};
    // Checked before any path, so HEAD or OPTIONS gets 405 even where the path doesn't exist.
    if (!kMethods.contains(request.method))
        throw ApiError(405, "method_not_allowed", "This method is not allowed.");
    // Guards the path.at(0) calls here and in routeSignedIn, which need at least one segment.
    if (path.isEmpty())
        throw ApiError::notFound();
    if (path == QStringList{u"system"_s, u"health"_s}) {
        if (request.method != "GET")
            throw ApiError(405, "method_not_allowed", "This method is not allowed.");
        return respond(Response::ok(Json{{"status", "ok"}}));
    }
    // The accounts handler gets the responder itself, not a returned response, so that it can
    // answer after a password hash is done. It sees the path without its first segment: auth, x
    // arrives as x.
    if (path.at(0) == u"auth")
        return _accounts.handle(request, path.mid(1), respond);
    if (path.at(0) == u"email")
        return respond(_emailVerification.handle(request, path.mid(1)));
    if (path.at(0) == u"portal")
        return respond(_secrets.portal(request, path.mid(1)));
    if (path.at(0) == u"map-tiles")
        return respond(mapTileResponse(request, path.mid(1)));
    // Gets the whole path and decides for itself whether it applies. It must stay ahead of
    // routeSignedIn, since its links are answered without a session.
    if (auto answer = _companyReviews.handleLink(request, path))
        return respond(std::move(*answer));
    routeSignedIn(request, respond);
}

void Api::routeSignedIn(const Request &request, const Responder &respond)
{
    // No result is tested here, so a refusal has to come as an exception; the code below takes the
    // session for granted.
    const Session session = requireSession(_db, request);
    const QStringList &path = request.segments;
    const QString method = QString::fromLatin1(request.method);
    const QString fullPath = u"/"_s + path.join(u'/');
    const QString &first = path.at(0);

    if (auto answer = _admin.handle(session, request, path))
        return respond(std::move(*answer));
    if (auto answer = _geocoding.handle(session, request, path))
        return respond(std::move(*answer));
    if (auto answer = _outsideServices.handle(session, request, path))
        return respond(std::move(*answer));
    if (auto answer = _companyFiles.handle(session, request, path))
        return respond(std::move(*answer));
    if (auto answer = _peerReviews.handle(session, request, path))
        return respond(std::move(*answer));
    // Handlers asked above this line answer without this check, while those below run after it.
    // Moving a handler across the line changes which rights apply to it.
    checkRecordRights(session, request, path);
    // Asked with a separate test because create answers through the responder, possibly later, and
    // so has no optional response to return.
    if (MemberAccounts::handles(request, path))
        return _memberAccounts.create(session, request, path, respond);
    if (auto answer = _team.handle(session, request, path))
        return respond(std::move(*answer));
    if (auto answer = _accessRequests.handle(session, request, path))
        return respond(std::move(*answer));
    if (auto answer = _secrets.handle(session, request, path))
        return respond(std::move(*answer));
    if (auto answer = _sending.handle(session, request, path))
        return respond(std::move(*answer));
    if (auto answer = _fieldWork.handle(session, request, path))
        return respond(std::move(*answer));
    if (auto answer = _calendar.handle(session, request, path))
        return respond(std::move(*answer));
    if (auto answer = _settings.handle(session, request, path))
        return respond(std::move(*answer));
    if (auto answer = _messages.handle(session, request, path))
        return respond(std::move(*answer));
    if (auto answer = _changelogInteractions.handle(session, request, path))
        return respond(std::move(*answer));
    if (auto answer = _taskPhotos.handle(session, request, path))
        return respond(std::move(*answer));
    if (auto answer = _tasks.handle(session, request, path))
        return respond(std::move(*answer));

    // This branch is closed: a storage path of another shape or method ends in notImplemented and
    // doesn't reach the general resources. The user and me branches work the same way.
    if (first == u"storage") {
        if (path.size() == 2 && path.at(1) == u"upload" && request.method == "POST")
            return respond(_uploads.upload(requireCompany(session), request));
        if (path.size() == 3 && path.at(1) == u"files" && request.method == "GET")
            return respond(_uploads.serve(requireCompany(session), path.at(2)));
        throw ApiError::notImplemented(method, fullPath);
    }
    if (first == u"user") {
        if (path.size() == 2 && path.at(1) == u"companies" && request.method == "GET")
            return respond(_companies.userCompanies(session));
        if (path.size() == 2 && path.at(1) == u"current-company" && request.method == "POST")
            return respond(_companies.setCurrentCompany(session, request));
        throw ApiError::notImplemented(method, fullPath);
    }
    if (auto answer = _crmSupport.handle(session, request, path))
        return respond(std::move(*answer));
    // Must precede the general companies branch, which answers every remaining path under
    // companies and lets nothing through. The same holds for the company reviews handler that
    // follows.
    if (first == u"companies" && path.size() == 2 && path.at(1) == u"check-subdomain"
        && request.method == "POST")
        return respond(checkSubdomain(_db, request));
    if (auto answer = _companyReviews.handle(session, request, path))
        return respond(std::move(*answer));
    if (first == u"companies")
        return respond(_companies.handle(session, request, path.mid(1)));
    if (first == u"me") {
        // The name is tested before it becomes part of the document's key, so me/preferences/x is
        // stored under preferences/x just when x is a valid collection name. The document belongs
        // to the user within the company.
        if (path.size() == 3 && path.at(1) == u"preferences"
            && Resources::isCollectionName(path.at(2))) {
            return respond(_resources.document(requireCompany(session), session.userId,
                                               "preferences/" + toStd(path.at(2)), request));
        }
        throw ApiError::notImplemented(method, fullPath);
    }
    // Unlike the companies branch, this one is open: when the quotes handler returns nothing, the
    // request goes on down and can end at the general resources. The similar branches below do the
    // same.
    if (first == u"quotes") {
        if (auto answer = _quotes.handle(session, request, path))
            return respond(std::move(*answer));
    }
    if (first == u"orders") {
        if (auto answer = _orders.handle(session, request, path))
            return respond(std::move(*answer));
    }
    if (first == u"invoices") {
        if (auto answer = _invoices.handle(session, request, path))
            return respond(std::move(*answer));
    }
    if (first == u"payments") {
        if (auto answer = _payments.handle(session, request, path))
            return respond(std::move(*answer));
    }
    if (first == u"payment-plans" || first == u"installments") {
        if (auto answer = _paymentPlans.handle(session, request, path))
            return respond(std::move(*answer));
    }
    if (first == u"analytics") {
        if (auto answer = _salesReports.handle(session, request, path))
            return respond(std::move(*answer));
    }
    if (first == u"clients" || first == u"accounts") {
        if (auto answer = _clientRecords.handle(session, request, path))
            return respond(std::move(*answer));
    }
    // From here to the stage preview the handlers are asked whatever the first segment is, and
    // before the project records, so they get the first claim on a path under projects.
    if (auto answer = _punchList.handle(session, request, path))
        return respond(std::move(*answer));
    if (auto answer = _projectEstimates.handle(session, request, path))
        return respond(std::move(*answer));
    if (auto answer = _stageRequirements.handle(session, request, path))
        return respond(std::move(*answer));
    if (auto answer = _clientReviews.handle(session, request, path))
        return respond(std::move(*answer));
    if (auto answer = _visualizerSessions.handle(session, request, path))
        return respond(std::move(*answer));
    if (auto answer = _stageMoves.handle(session, request, path))
        return respond(std::move(*answer));
    if (auto answer = _stagePreview.handle(session, request, path))
        return respond(std::move(*answer));
    if (first == u"projects" || first == u"phases") {
        if (auto answer = _projectRecords.handle(session, request, path))
            return respond(std::move(*answer));
    }
    if (first == u"global-search") {
        if (auto answer = _globalSearch.handle(session, request, path))
            return respond(std::move(*answer));
    }
    if (first == u"trash") {
        if (auto answer = _trash.handle(session, request, path))
            return respond(std::move(*answer));
    }
    if (first == u"commissions") {
        if (auto answer = _commissions.handle(session, request, path))
            return respond(std::move(*answer));
    }
    if (auto answer = _kanbanStages.handle(session, request, path))
        return respond(std::move(*answer));
    if (first == u"reminders") {
        if (auto answer = _dailySummary.handle(session, request, path))
            return respond(std::move(*answer));
    }
    if (first == u"dashboard") {
        if (auto answer = _sidebarCounters.handle(session, request, path))
            return respond(std::move(*answer));
    }
    // Returns a plain response and not an optional, so it ends the chain and any new handler must
    // be placed above it.
    respond(_resources.handle(session, request, path));
}

} // namespace backend
