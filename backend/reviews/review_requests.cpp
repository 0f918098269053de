/*
 * Carries a review request through its life as one row of review_requests: planned with a due
 * time, then mailed with a secret link or dropped, and at last answered. Two free functions plan
 * rows, one when a project enters the completed stage and one for a stage's own action. sendDue
 * mails the rows that have come due, and the handlers of the link turn its token back into the row
 * before they do anything else. The state lives in the row's columns sent_at, dropped_at,
 * answered_at and review_id, so nothing is remembered between calls.
 */
#include "backend/reviews/review_requests.h"

#include "backend/messaging/template_fill.h"
#include "backend/quotes/sales_support.h"
#include "backend/reviews/review_link_page.h"
#include "backend/reviews/review_settings.h"
#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/html_text.h"
#include "backend/server/json_text.h"
#include "backend/server/link_secrets.h"
#include "backend/server/links/link_pages.h"
#include "backend/server/session.h"
#include "backend/server/uploads.h"
#include "backend/support/support_tickets.h"

#include <QUrlQuery>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Stored with each link's secret and matched again in linkOf, so changing it would make the links
// already mailed unknown.
constexpr const char *kLinkKind = "review-link";
constexpr const char *kCompleted = "completed";
// Compared with QString::size(), which counts UTF-16 units, so a character outside the basic plane
// takes two of the 5000.
constexpr qsizetype kLongestReviewComment = 5000;
constexpr std::int64_t kLowestHappyRating = 3; // a rating below it is a complaint
// Limits the requests one sendDue call takes up, not the mails: a request with three recipients
// sends three.
constexpr std::size_t kMailsPerRequest = 20;

// sendDue compares this text with nowText() inside SQL, so both must keep the same format and time
// zone for the order of the texts to be the order of the times.
std::string clockText(const QDateTime &moment)
{
    return moment.toString(Qt::ISODateWithMs).toStdString();
}

} // namespace

void requestReviewOnCompletion(Database &db, std::int64_t companyId, const Json &before,
    const Json &after, const Session *writer)
{
    // Only the step into "completed" counts. Editing another field of a project that is already
    // completed plans nothing.
    if (textOf(before, "stage") == kCompleted || textOf(after, "stage") != kCompleted)
        return;
    const ReviewRequestSettings settings = reviewRequestSettings(db, companyId);
    if (!settings.enabled)
        return;
    // Inside an impersonation no row is ever written here. The write is refused only when it would
    // have planned a request; for a project that already has one the insert would change nothing,
    // so the write may go on.
    if (writer && writer->impersonatorId) {
        auto asked
            = db.prepare("SELECT 1 FROM review_requests WHERE company_id = ? AND project_id = ?");
        asked.bind(1, companyId).bind(2, recordId(after));
        if (!asked.step())
            refuseEffectInsideImpersonation();
        return;
    }
    // A negative delay counts as none; a delay of 48 hours adds 172800 seconds.
    const QDateTime due = clockNow().addSecs(std::max<std::int64_t>(0, settings.delayHours) * 3600);
    // OR IGNORE keeps a request the project already has, due time included, so leaving the stage
    // and coming back neither moves it nor adds a second. This rests on the table taking one row
    // per project.
    auto plan = db.prepare("INSERT OR IGNORE INTO review_requests (company_id, project_id, due_at) "
                           "VALUES (?, ?, ?)");
    plan.bind(1, companyId).bind(2, recordId(after)).bind(3, clockText(due)).run();
}

StageReviewRequest requestReviewFromStage(Database &db, Records &records, std::int64_t companyId,
    const Json &project, const StageReviewChoices &choices)
{
    const ReviewRequestSettings settings = reviewRequestSettings(db, companyId);
    if (!settings.enabled)
        return StageReviewRequest::turnedOff;
    const auto clientId = idOf(project, "client_id");
    const auto client
        = clientId ? records.find(scopeOf(companyId, "clients"), *clientId) : std::nullopt;
    // Chosen recipients make the client's address unnecessary, so a project without a client can
    // still be asked about when the stage names someone.
    if (choices.recipients.empty() && (!client || textOf(*client, "email").empty()))
        return StageReviewRequest::noAddress;
    // Only an absent choice falls back to the company's delay; a chosen 0 stays 0 and makes the
    // request due at once.
    const std::int64_t delay
        = std::max<std::int64_t>(0, choices.delayHours.value_or(settings.delayHours));
    const QDateTime due = clockNow().addSecs(delay * 3600);
    auto plan = db.prepare(
        "INSERT OR IGNORE INTO review_requests (company_id, project_id, due_at) VALUES (?, ?, ?)");
    plan.bind(1, companyId).bind(2, recordId(project)).bind(3, clockText(due)).run();
    // Tells whether the insert added a row. When it was ignored, lastInsertId() would still name
    // some earlier row, and this stage's choices would be attached to it. A request planned before
    // therefore keeps its own delay, template and recipients.
    if (db.changes() > 0) {
        Json kept = Json::object();
        if (!choices.templateSlug.empty())
            kept["template_slug"] = choices.templateSlug;
        if (!choices.recipients.empty())
            kept["recipients"] = choices.recipients;
        // Read before the two inserts below, which would change it.
        const std::int64_t requestId = db.lastInsertId();
        // This row is what send() later sees as `byStage`, which lets the request go out although
        // the project is not in "completed".
        auto byStage = db.prepare("INSERT INTO stage_review_requests (request_id) VALUES (?)");
        byStage.bind(1, requestId).run();
        auto chosen
            = db.prepare("INSERT INTO stage_review_choices (request_id, choices) VALUES (?, ?)");
        chosen.bind(1, requestId).bind(2, kept.dump()).run();
    }
    // Reads the row's state instead of the insert's result, so that a request planned earlier and
    // still waiting is told apart from one mailed or dropped.
    auto waiting = db.prepare("SELECT 1 FROM review_requests WHERE company_id = ? AND "
                              "project_id = ? AND sent_at IS NULL AND dropped_at IS NULL");
    waiting.bind(1, companyId).bind(2, recordId(project));
    return waiting.step() ? StageReviewRequest::planned : StageReviewRequest::alreadyAsked;
}

void ReviewRequests::sendDue()
{
    // A completion's request has no row in the two joined tables, so it comes out with `byStage`
    // false and no choices. Anything beyond the limit stays due and is taken by a later call, the
    // oldest first.
    auto due = _db.prepare("SELECT r.id, r.company_id, r.project_id, s.request_id IS NOT NULL, "
                           "c.choices FROM review_requests r "
                           "LEFT JOIN stage_review_requests s ON s.request_id = r.id "
                           "LEFT JOIN stage_review_choices c ON c.request_id = r.id "
                           "WHERE r.sent_at IS NULL AND r.dropped_at IS NULL AND r.due_at <= ? "
                           "ORDER BY r.due_at LIMIT ?");
    due.bind(1, nowText()).bind(2, std::int64_t(kMailsPerRequest));
    // The rows are gathered before the first mail because send() writes to review_requests, the
    // table this statement is reading.
    std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t, bool, Json>> found;
    while (due.step()) {
        const Json choices = due.isNull(4) ? Json::object() : parseStored(due.bytes(4));
        found.emplace_back(
            due.integer(0), due.integer(1), due.integer(2), due.integer(3) != 0, choices);
    }
    for (const auto &[requestId, companyId, projectId, byStage, choices] : found)
        send(requestId, companyId, projectId, byStage, choices);
}

void ReviewRequests::send(std::int64_t requestId, std::int64_t companyId, std::int64_t projectId,
    bool byStage, const Json &choices)
{
    const auto project = _records.find(scopeOf(companyId, "projects"), projectId);
    const ReviewRequestSettings settings = reviewRequestSettings(_db, companyId);
    // A project gone, or a company that stopped asking, is not asked; nor is a project taken
    // out of "completed" again, unless a stage asked on its own.
    if (!project || (!byStage && textOf(*project, "stage") != kCompleted) || !settings.enabled)
        return drop(requestId);
    const Json client = clientOf(companyId, *project);
    // A stage's request goes where the move said, else to the client.
    std::vector<std::string> recipients;
    // Entries that are not text or are empty are skipped; when none is left, the client's own
    // address is used.
    for (const Json &address : choices.value("recipients", Json::array())) {
        if (address.is_string() && !address.get<std::string>().empty())
            recipients.push_back(address.get<std::string>());
    }
    if (recipients.empty() && client.is_object() && !textOf(client, "email").empty())
        recipients.push_back(textOf(client, "email"));
    // Dropping is final: a client who gets an address later is not asked about this project.
    if (recipients.empty())
        return drop(requestId);

    const ReviewWords &words = reviewWordsFor(localeOf(companyId, client));
    // Made anew at each attempt. If the database was busy last time, that token was neither stored
    // nor mailed and is simply forgotten.
    const QByteArray token = newToken();
    const std::string link = linkAddress(QString::fromLatin1(token));
    const FilledTemplate written = mailOf(
        companyId, *project, client, link, settings, textOf(choices, "template_slug"), words);
    const std::int64_t expiresAt = clockNow().toSecsSinceEpoch() + kDocumentLinkSeconds;
    // While another program holds the database the request waits for a later request.
    try {
        // The secret and the sent mark share one transaction with the sends, so an exception from
        // any send undoes both and no request is marked as mailed without its link. When the
        // transaction is not run, sent_at stays null and sendDue finds the request again.
        _db.transactionIfFree([&] {
            storeLinkSecret(_db, kLinkKind, companyId, requestId, token, expiresAt);
            // All recipients get the same link, so the first rating from any of them closes it for
            // the others.
            for (const std::string &recipient : recipients)
                _outbox.send(companyId,
                    OutgoingMail { .type = "review_invitation",
                        .recipient = recipient,
                        .subject = written.subject,
                        .body = written.html,
                        .projectId = std::to_string(projectId),
                        .clientId = project->value("client_id", Json()),
                        .replyToMode = written.replyToMode,
                        .replyToEmail = written.replyToEmail });
            // The end of the link is kept twice: linkOf reads it from the secret,
            // reviewInvitationCounts from this row. Both get the same value here and must stay
            // equal, or the counts would disagree with what the link answers.
            auto sent = _db.prepare(
                "UPDATE review_requests SET sent_at = ?, expires_at = ? WHERE id = ?");
            sent.bind(1, nowText()).bind(2, expiresAt).bind(3, requestId).run();
        });
    } catch (const ApiError &) {
        // An address that cannot stand in a mail's header is never mailed.
        drop(requestId);
    }
}

FilledTemplate ReviewRequests::mailOf(std::int64_t companyId, const Json &project,
    const Json &client, const std::string &link, const ReviewRequestSettings &settings,
    const std::string &templateSlug, const ReviewWords &words)
{
    // The company's template the stage chose, when it is still there and on.
    if (!templateSlug.empty()) {
        const auto stored = recordsWhere(
            _records, scopeOf(companyId, "workflow-email-templates"), "slug", templateSlug);
        // A template without an `is_active` field counts as on. One that is off or gone falls
        // through to the built-in words, so the request is still mailed.
        if (!stored.empty() && stored.front().value("is_active", true) == true) {
            TemplateFill fill(_db, _records);
            FillSource source;
            source.project = project;
            source.client = client;
            // The link was made a moment ago and stands in no record, so the template's filler has
            // to be given it.
            source.given["review_link"] = link;
            return fill.fillTemplate(companyId, "review_request", stored.front(), source,
                fill.clientReader(companyId, source));
        }
    }
    // The company's own message and the project's title are added only when they are not empty.
    // Names, texts and the link are escaped because the body is HTML.
    std::string html
        = "<p>" + escapeHtml(words.hello) + " " + escapeHtml(textOf(client, "name")) + ",</p>";
    if (!settings.message.empty())
        html += "<p>" + escapeHtml(settings.message) + "</p>";
    const std::string title = textOf(project, "title");
    html += "<p>" + escapeHtml(words.askFor) + " " + escapeHtml(companyName(_db, companyId))
        + (title.empty() ? "" : " (" + escapeHtml(title) + ")") + ".</p><p>"
        + escapeHtml(words.rateHere) + " <a href=\"" + escapeHtml(link) + "\">" + escapeHtml(link)
        + "</a></p>";
    return { settings.subject.empty() ? words.defaultSubject : settings.subject, html, {}, {} };
}

void ReviewRequests::drop(std::int64_t requestId)
{
    auto dropped = _db.prepare("UPDATE review_requests SET dropped_at = ? WHERE id = ?");
    dropped.bind(1, nowText()).bind(2, requestId);
    // While the database is held by another program the mark may not be written; the row then
    // stays due, and the next sendDue judges it anew.
    _db.runIfFree(dropped);
}

ReviewRequests::Link ReviewRequests::linkOf(const QString &token)
{
    // The token is looked up by its hash, and the company must match on both sides of the join as
    // well as the record's id.
    auto find = _db.prepare(
        "SELECT r.id, r.company_id, r.project_id, s.expires_at, r.review_id FROM secrets s "
        "JOIN review_requests r ON r.id = s.record_id AND r.company_id = s.company_id "
        "WHERE s.kind = ? AND s.hash = ?");
    find.bind(1, std::string(kLinkKind)).bindBlob(2, tokenHash(token.toUtf8()));
    if (!find.step())
        throw ApiError(404, "not_found", "This link is not valid.");
    // The end itself is already too late: a link whose expires_at equals the current second is
    // expired, which agrees with the `<=` in reviewInvitationCounts.
    Link link { find.integer(0), find.integer(1), find.integer(2),
        find.integer(3) <= clockNow().toSecsSinceEpoch(), std::nullopt };
    if (!find.isNull(4))
        link.reviewId = find.integer(4);
    find.run();
    return link;
}

Response ReviewRequests::open(const Request &request, const QString &token)
{
    const Link link = linkOf(token);
    // A project deleted since the mail does not end its link: the title is then empty and the
    // language is the company's.
    const auto project = _records.find(scopeOf(link.companyId, "projects"), link.projectId);
    const Json client = project ? clientOf(link.companyId, *project) : Json();
    const ReviewWords &words = reviewWordsFor(localeOf(link.companyId, client));
    const std::string title = project ? textOf(*project, "title") : std::string();
    // Checked before the expiry, so a link that was rated goes on answering 409 after its end
    // instead of turning to 410. rate() keeps the same order.
    if (link.reviewId) {
        if (wantsPage(request))
            return reviewOutcomePage(409, words, ReviewLinkOutcome::alreadySent);
        throw ApiError(409, "review_already_submitted", words.alreadySent);
    }
    if (link.expired) {
        if (wantsPage(request))
            return reviewOutcomePage(410, words, ReviewLinkOutcome::gone);
        throw ApiError(410, "link_gone", words.linkGone);
    }
    // The form posts to the very address it was opened at, where rate() takes it.
    if (wantsPage(request))
        return reviewFormPage(words, companyName(_db, link.companyId), title, linkAddress(token));
    return Response::ok(
        Json { { "company_name", companyName(_db, link.companyId) }, { "project_title", title } });
}

Response ReviewRequests::rate(const Request &request, const QString &token)
{
    const Link link = linkOf(token);
    const auto project = _records.find(scopeOf(link.companyId, "projects"), link.projectId);
    const Json client = project ? clientOf(link.companyId, *project) : Json();
    const ReviewWords &words = reviewWordsFor(localeOf(link.companyId, client));
    const bool page = wantsPage(request);
    if (link.reviewId) {
        if (page)
            return reviewOutcomePage(409, words, ReviewLinkOutcome::alreadySent);
        throw ApiError(409, "review_already_submitted", words.alreadySent);
    }
    if (link.expired) {
        if (page)
            return reviewOutcomePage(410, words, ReviewLinkOutcome::gone);
        throw ApiError(410, "link_gone", words.linkGone);
    }
    // A form writes a space as "+" and a real plus as "%2B". The replacement must come before the
    // decoding, or real pluses would be lost too: "a+b%2Bc" becomes "a b+c".
    const QUrlQuery form(QString::fromUtf8(request.body).replace(u'+', u' '));
    bool whole = false;
    // `whole` turns false for a missing value, "4.5" or "abc", while " 4 " passes once trimmed.
    const std::int64_t rating
        = form.queryItemValue(u"rating"_s, QUrl::FullyDecoded).trimmed().toLongLong(&whole);
    const QString comment = form.queryItemValue(u"comment"_s, QUrl::FullyDecoded).trimmed();
    if (!whole || rating < 1 || rating > 5) {
        if (page)
            return reviewOutcomePage(422, words, ReviewLinkOutcome::ratingNeeded);
        throw refusal("rating", "The rating is a whole number from 1 to 5.");
    }
    if (comment.size() > kLongestReviewComment)
        throw refusal("comment", "The comment has at most 5000 characters.");

    const ReviewRequestSettings settings = reviewRequestSettings(_db, link.companyId);
    // Needs both a linked place and a rating at the minimum: with a minimum of 4, a rating of 4 is
    // offered the page and 3 is not. The result is stored with the review, and toGoogle goes by
    // that stored mark, so a later change of the minimum does not affect it.
    const bool offerGoogle = rating >= settings.minimumRating && !settings.placeId.empty();
    const Json commentValue = comment.isEmpty() ? Json() : Json(toStd(comment));
    const Json clientId = project ? project->value("client_id", Json()) : Json();
    Json fields { { "rating", rating }, { "comment", commentValue }, { "client_id", clientId },
        { "project_id", std::to_string(link.projectId) }, { "status", "pending" },
        { "is_approved", false }, { "is_featured", false }, { "source", "review_request" },
        { "invitation_id", std::to_string(link.requestId) }, { "google_invited", offerGoogle },
        { "google_invited_at", offerGoogle ? Json(nowText()) : Json() },
        { "google_clicked", false }, { "google_clicked_at", nullptr },
        { "support_ticket_id", nullptr } };
    // Ratings of 1 and 2 open a ticket, 3 does not. The ticket comes before the insert so that its
    // id can be stored with the review.
    if (rating < kLowestHappyRating && settings.autoTicket) {
        fields["support_ticket_id"]
            = openTicket(link.companyId, client, project.value_or(Json()), rating, commentValue);
    }
    const Json review = _records.insert(scopeOf(link.companyId, "client-reviews"), fields);
    // Writing review_id is what closes the link: linkOf reads it, and the next open or post is
    // answered as already sent.
    auto answered
        = _db.prepare("UPDATE review_requests SET answered_at = ?, review_id = ? WHERE id = ?");
    answered.bind(1, nowText()).bind(2, recordId(review)).bind(3, link.requestId).run();

    const std::string google = offerGoogle ? googleReviewUrl(settings.placeId) : std::string();
    // A browser gets this link's own "/google" address, so that the click passes through toGoogle
    // and is counted. Other callers get Google's address itself, and following that is not counted
    // here.
    if (page) {
        return reviewOutcomePage(201, words, ReviewLinkOutcome::thanked,
            offerGoogle ? linkAddress(token) + "/google" : std::string());
    }
    return Response::ok(Json { { "review", review },
                            { "google_review_url", google.empty() ? Json() : Json(google) } },
        201);
}

Response ReviewRequests::toGoogle(const QString &token)
{
    const Link link = linkOf(token);
    const auto review = link.reviewId
        ? _records.find(scopeOf(link.companyId, "client-reviews"), *link.reviewId)
        : std::nullopt;
    const ReviewRequestSettings settings = reviewRequestSettings(_db, link.companyId);
    // Answers 404 when the link was never rated, its rating was not offered the page, or the
    // company has since unlinked its place. The link's end is not checked, so the thanks page's
    // link works beyond it.
    if (!review || !flagOf(*review, "google_invited") || settings.placeId.empty())
        throw ApiError::notFound();
    // Only the first click is written, so google_clicked_at keeps its time; later clicks are just
    // sent on.
    if (!flagOf(*review, "google_clicked")) {
        _records.update(scopeOf(link.companyId, "client-reviews"), *link.reviewId,
            Json { { "google_clicked", true }, { "google_clicked_at", nowText() } });
    }
    Response response;
    // 303 tells the browser to fetch the new address with GET.
    response.status = 303;
    response.location = QByteArray::fromStdString(googleReviewUrl(settings.placeId));
    return response;
}

Json reviewInvitationCounts(Database &db, std::int64_t companyId)
{
    // Dropped requests are left out even of the total. A rated request counts as completed even
    // after its link's end, because both "sent" and "expired" require that no answer came; each
    // mailed request thus falls into one state, and the four add up to the total.
    auto count = db.prepare(
        "SELECT COUNT(*), COUNT(*) FILTER (WHERE sent_at IS NULL), "
        "COUNT(*) FILTER (WHERE sent_at IS NOT NULL AND answered_at IS NULL AND expires_at > ?1), "
        "COUNT(*) FILTER (WHERE answered_at IS NOT NULL), "
        "COUNT(*) FILTER (WHERE sent_at IS NOT NULL AND answered_at IS NULL "
        "AND expires_at <= ?1) "
        "FROM review_requests WHERE company_id = ?2 AND dropped_at IS NULL");
    count.bind(1, clockNow().toSecsSinceEpoch()).bind(2, companyId);
    // A COUNT without GROUP BY gives one row even for a company with no requests, so the result of
    // step() needs no check.
    count.step();
    Json counts { { "total", count.integer(0) }, { "pending", count.integer(1) },
        { "sent", count.integer(2) }, { "completed", count.integer(3) },
        { "expired", count.integer(4) } };
    count.run();
    return counts;
}

std::string ReviewRequests::localeOf(std::int64_t companyId, const Json &client)
{
    const std::string own = client.is_object() ? textOf(client, "locale") : std::string();
    return own.empty() ? companyLocale(_db, companyId) : own;
}

// Gives a null Json both for a project without a client and for a client no longer found; the
// callers test is_object() before reading from it.
Json ReviewRequests::clientOf(std::int64_t companyId, const Json &project)
{
    const auto clientId = idOf(project, "client_id");
    const auto client
        = clientId ? _records.find(scopeOf(companyId, "clients"), *clientId) : std::nullopt;
    return client ? *client : Json();
}

Json ReviewRequests::openTicket(std::int64_t companyId, const Json &client, const Json &project,
    std::int64_t rating, const Json &comment)
{
    auto owner = _db.prepare(
        "SELECT user_id FROM memberships WHERE company_id = ? AND role = 'owner' LIMIT 1");
    owner.bind(1, companyId);
    // Without an owner there is nobody to open the ticket for. The null goes into the review's
    // support_ticket_id, and the review is stored all the same.
    if (!owner.step())
        return nullptr;
    const std::int64_t ownerId = owner.integer(0);
    // Finishes the query before the ticket is opened; the owner's id has been copied out already.
    owner.run();
    const std::string name = client.is_object() ? textOf(client, "name") : std::string();
    const std::string title = project.is_object() ? textOf(project, "title") : std::string();
    // The project and comment lines are added only when there is something to say, so the shortest
    // description is "Rating: 2 of 5."
    std::string description = "Rating: " + std::to_string(rating) + " of 5.";
    if (!title.empty())
        description += "\nProject: " + title + ".";
    if (comment.is_string())
        description += "\nComment: " + comment.get<std::string>();
    const Json ticket = _tickets.open(companyId, ownerId,
        Json { { "subject",
                   "Negative review (" + std::to_string(rating) + " of 5)"
                       + (name.empty() ? "" : " from " + name) },
            { "description", description }, { "category", "general" }, { "priority", "high" } });
    return ticket["id"];
}

// The one place where the address is put together: the mail, the form's action and, with "/google"
// added, the thanks page all use it, so a change of the path has to match the routes that serve
// it.
std::string ReviewRequests::linkAddress(const QString &token) const
{
    return toStd(_uploads.publicBase()) + "/review-links/" + toStd(token);
}

} // namespace backend
