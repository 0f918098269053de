/*
 * Keeps a company's client reviews as JSON records and answers the requests that list, add,
 * moderate, count and delete them, with the review settings and a test invitation beside them. A
 * review is created as pending, and after that its status changes through moderate(). Replies that
 * carry a review pass through described(), which adds labels and linked records to the reply's
 * copy and leaves the stored one as it was. The settings live in a company document of their own,
 * laid over built-in defaults on each request.
 */
#include "backend/reviews/client_reviews.h"

#include "backend/quotes/sales_support.h"
#include "backend/reviews/review_link_page.h"
#include "backend/reviews/review_requests.h"
#include "backend/reviews/review_settings.h"
#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/html_text.h"
#include "backend/server/json_text.h"
#include "backend/server/references.h"
#include "backend/server/session.h"
#include "backend/team/people.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The most reviews one query reads for the list or the statistics; both work on whatever that
// query returns.
constexpr std::int64_t kAllReviews = 100000;
// Also sizes the counts in statistics() and bounds the index into the labels of ratingLabel(), so
// raising it needs a label for each new rating.
constexpr int kHighestRating = 5;

const char *const kInvitationNotDelivered
    = "The test invitation was not delivered: the local backend wrote it to its log and to the "
      "e-mail log only.";

// For a moderation step that the review's present status rules out; the request itself may be well
// formed.
ApiError reviewOutOfOrder(const std::string &message)
{
    return ApiError(422, "invalid_state", message);
}

RecordScope reviewsOf(std::int64_t companyId)
{
    return scopeOf(companyId, "client-reviews");
}

// The blank first label lets the rating serve as the index: 4 gives "Good". A rating outside 1 to
// 5, such as the 0 that stands for none, gives an empty label.
std::string ratingLabel(std::int64_t rating)
{
    static const char *const kLabels[]
        = { "", "Very poor", "Poor", "Average", "Good", "Excellent" };
    return rating >= 1 && rating <= kHighestRating ? kLabels[rating] : "";
}

// Any status other than the two decided ones reads as pending, an empty one included.
std::string statusLabel(const std::string &status)
{
    if (status == "approved")
        return "Approved";
    if (status == "rejected")
        return "Rejected";
    return "Pending";
}

// What the settings read before the company saves them.
Json defaultSettings()
{
    // Every key here reaches the reply of settings() even when the stored document lacks it; a
    // stored key replaces its default, also when it holds null.
    return Json { { "google_place_id", nullptr }, { "review_request_enabled", true },
        { "review_request_delay_hours", 24 }, { "review_minimum_rating", 4 },
        { "review_auto_ticket_enabled", true }, { "review_widget_enabled", false },
        { "review_custom_message", nullptr }, { "review_widget_theme", "light" },
        { "review_widget_layout", "list" }, { "review_widget_max_reviews", 5 },
        { "review_widget_show_rating", true }, { "review_widget_show_date", true },
        { "review_email_subject", nullptr } };
}

// The share of `part` in `whole` as a percentage with one decimal; 0 of nothing.
double percentOf(std::int64_t part, std::int64_t whole)
{
    // Scaling by 1000 before rounding and dividing by 10 after keeps one decimal: 1 of 3 is
    // 333.33, rounded to 333, giving 33.3.
    return whole == 0 ? 0.0 : std::round(1000.0 * double(part) / double(whole)) / 10.0;
}

} // namespace

Response ClientReviews::show(std::int64_t companyId, std::int64_t id)
{
    return Response::ok(described(companyId, requireRecord(_records, reviewsOf(companyId), id)));
}

Response ClientReviews::remove(const Session &session, std::int64_t id)
{
    if (!_records.remove(reviewsOf(requireCompany(session)), id, session.userId))
        throw ApiError::notFound();
    return Response::ok(Json { { "success", true } });
}

Response ClientReviews::list(std::int64_t companyId, const Request &request)
{
    ListQuery query;
    query.limit = kAllReviews;
    // An empty or absent parameter sets no filter, so a plain request lists reviews of every
    // client and status.
    for (const char *key : { "client_id", "status" }) {
        const QString value = request.queryValue(QString::fromLatin1(key));
        if (!value.isEmpty())
            query.equals.emplace_back(key, value.toStdString());
    }
    const bool featuredOnly = request.queryValue(u"featured"_s) == u"true";
    std::vector<Json> reviews = _records.list(reviewsOf(companyId), query).items;
    std::reverse(reviews.begin(), reviews.end());
    Json listed = Json::array();
    for (Json &review : reviews) {
        // Tested before described(), which looks up the linked records of each review it is given,
        // so reviews left out cost no lookups.
        if (!featuredOnly || flagOf(review, "is_featured"))
            listed.push_back(described(companyId, std::move(review)));
    }
    return Response::ok(std::move(listed));
}

Response ClientReviews::create(std::int64_t companyId, const Request &request)
{
    Json body = parseObjectBody(request.body);
    requireReferences(_db, _records, companyId, body);
    const Json rating = body.value("rating", Json());
    // The type is tested first, so get() runs on whole numbers only. A missing rating reads as
    // null and is refused, as are 4.5 and the text "4".
    if (!rating.is_number_integer() || rating.get<std::int64_t>() < 1
        || rating.get<std::int64_t>() > kHighestRating)
        throw refusal("rating", "The rating must be a whole number from 1 to 5.");
    FieldReader reader(body);
    const auto comment = reader.optionalText("comment", 5000);
    reader.throwIfFailed();
    // A comment that is absent and one sent as null are both stored as null. The status and flags
    // are fixed here and not taken from the body, so a new review cannot arrive approved or
    // featured.
    Json fields { { "rating", rating },
        { "comment", comment && *comment ? Json(**comment) : Json(nullptr) },
        { "client_id", referenceOf(body, "client_id") },
        { "project_id", referenceOf(body, "project_id") }, { "status", "pending" },
        { "is_approved", false }, { "is_featured", false }, { "source", "manual" } };
    return Response::ok(described(companyId, _records.insert(reviewsOf(companyId), fields)), 201);
}

Response ClientReviews::statistics(std::int64_t companyId)
{
    ListQuery all;
    all.limit = kAllReviews;
    const std::vector<Json> reviews = _records.list(reviewsOf(companyId), all).items;
    // Indexed by the rating itself, which leaves slot 0 unused.
    std::int64_t counts[kHighestRating + 1] = {};
    std::int64_t pending = 0, sum = 0, invited = 0, clicked = 0;
    for (const Json &review : reviews) {
        // A review without a rating reads as 0: it falls in no star count and adds nothing to the
        // sum, but still belongs to the total that the shares and the average are divided by.
        const std::int64_t rating = review.value("rating", std::int64_t(0));
        if (rating >= 1 && rating <= kHighestRating)
            ++counts[rating];
        sum += rating;
        pending += textOf(review, "status") == "pending" ? 1 : 0;
        invited += flagOf(review, "google_invited") ? 1 : 0;
        clicked += flagOf(review, "google_clicked") ? 1 : 0;
    }
    const auto total = std::int64_t(reviews.size());
    Json distribution = Json::object();
    for (int rating = kHighestRating; rating >= 1; --rating) {
        // Each share is rounded by itself, so they need not add up to 100: three reviews with
        // three different ratings give 33.3 each.
        distribution[std::to_string(rating)] = Json { { "count", counts[rating] },
            { "percentage", percentOf(counts[rating], total) } };
    }
    // Fives promote, ones to threes detract, on the five-star scale.
    const std::int64_t detractors = counts[1] + counts[2] + counts[3];
    // Fours weigh in through the total alone. With 5 fives, 3 fours and 2 threes the score is 100
    // * (5 - 2) / 10 = 30; it runs from -100 to 100.
    const std::int64_t nps = total == 0
        ? 0
        : std::int64_t(std::lround(100.0 * double(counts[5] - detractors) / double(total)));
    const Json invitations = reviewInvitationCounts(_db, companyId);
    // The three counts must be present as numbers, since a const object cannot supply a missing
    // key. With 6 sent, 3 completed and 1 expired, 10 were mailed and the conversion rate below is
    // 30.0.
    const std::int64_t mailed = invitations["sent"].get<std::int64_t>()
        + invitations["completed"].get<std::int64_t>() + invitations["expired"].get<std::int64_t>();
    return Response::ok(Json { { "total", total }, { "pending", pending },
        { "average", total == 0 ? 0.0 : std::round(100.0 * double(sum) / double(total)) / 100.0 },
        { "nps", nps }, { "distribution", std::move(distribution) },
        { "google",
            { { "invited", invited }, { "clicked", clicked },
                { "conversion_rate", percentOf(clicked, invited) } } },
        { "invitations", invitations },
        // The share of mailed requests that brought a rating.
        { "conversion_rate", percentOf(invitations["completed"].get<std::int64_t>(), mailed) } });
}

Response ClientReviews::settings(std::int64_t companyId, const Request &request)
{
    Json settings = defaultSettings();
    const bool write = request.method == "PUT" || request.method == "PATCH";
    if (!write && request.method != "GET")
        throw ApiError(405, "method_not_allowed", "This method is not allowed.");
    if (write) {
        // The subject heads every invitation: one that cannot stand in a mail's header would
        // keep every one of them from going out.
        const Json body = parseObjectBody(request.body);
        if (const auto fault = headerFault(textOf(body, "review_email_subject"), false))
            throw refusal("review_email_subject", *fault);
    }
    // The request is const, so a copy carries the method on; PATCH is handed to the document store
    // as PUT.
    Request stored = request;
    stored.method = write ? "PUT" : "GET";
    try {
        const Response saved = _resources.document(companyId, 0, kReviewSettingsDocument, stored);
        for (const auto &[key, value] : saved.body["data"].items())
            settings[key] = value;
    } catch (const ApiError &error) {
        // Never saved: the defaults apply.
        if (error.status() != 404)
            throw;
    }
    // Both derived fields are set after the stored keys are laid over the defaults, so a stored
    // key of the same name cannot outlast them.
    const std::string placeId = textOf(settings, "google_place_id");
    settings["google_review_url"]
        = placeId.empty() ? Json(nullptr) : Json(googleReviewUrl(placeId));
    // Needs a place to send the client to and a setting that is exactly true; null or any other
    // value counts as off.
    settings["can_request_review"]
        = !placeId.empty() && settings.value("review_request_enabled", Json(true)) == true;
    return Response::ok(std::move(settings));
}

// The action only picks the set of changes; one update at the end writes them. Every refusal is
// thrown before that, so a refused step leaves the review untouched. A decided review can still be
// moved the other way, from approved to rejected or back.
Response ClientReviews::moderate(
    const Session &session, std::int64_t id, const QString &action, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const RecordScope reviews = reviewsOf(companyId);
    const Json review = requireRecord(_records, reviews, id);
    const std::string status = textOf(review, "status");
    Json changes = Json::object();
    if (action == u"approve") {
        if (status == "approved")
            throw reviewOutOfOrder("The review is already approved.");
        // Clears the reason of an earlier rejection. The featured flag is left alone: a review
        // that was rejected lost it then, and approving it again does not bring it back.
        changes = Json { { "status", "approved" }, { "is_approved", true },
            { "approved_at", nowText() }, { "approved_by_id", std::to_string(session.userId) },
            { "rejection_reason", nullptr } };
    } else if (action == u"reject") {
        if (status == "rejected")
            throw reviewOutOfOrder("The review is already rejected.");
        const Json body = parseObjectBody(request.body);
        FieldReader reader(body);
        const auto reason = reader.optionalText("reason", 2000);
        reader.throwIfFailed();
        // A rejected review leaves the public widget.
        changes = Json { { "status", "rejected" }, { "is_approved", false },
            { "is_featured", false }, { "approved_at", nullptr }, { "approved_by_id", nullptr },
            { "rejection_reason", reason && *reason ? Json(**reason) : Json(nullptr) } };
    } else if (action == u"toggle-featured") {
        // Together with the reset on rejection this keeps the rule that a featured review is an
        // approved one.
        if (status != "approved")
            throw reviewOutOfOrder("Only an approved review can be featured.");
        changes = Json { { "is_featured", !flagOf(review, "is_featured") } };
    } else {
        throw ApiError::notFound();
    }
    // The dereference relies on the review having been found by requireRecord() above.
    return Response::ok(described(companyId, *_records.update(reviews, id, changes)));
}

// Goes to the signed-in member's own address, never to a client, and uses the company's saved
// message and subject with the wording of its locale.
Response ClientReviews::sendTestInvitation(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    const auto me = findPerson(_db, session.userId);
    if (!me || me->email.empty())
        throw refusal("email", "Your account has no e-mail address to send the test to.");
    const ReviewRequestSettings settings = reviewRequestSettings(_db, companyId);
    const ReviewWords &words = reviewWordsFor(companyLocale(_db, companyId));
    // Names, the company's message and the wording are escaped because they land in HTML; the
    // subject below is a mail header and goes in as plain text.
    std::string html = "<p>" + escapeHtml(words.hello) + " " + escapeHtml(me->name) + ",</p>";
    if (!settings.message.empty())
        html += "<p>" + escapeHtml(settings.message) + "</p>";
    html += "<p>" + escapeHtml(words.askFor) + " " + escapeHtml(companyName(_db, companyId))
        + ".</p><p>" + escapeHtml(words.rateHere) + " " + escapeHtml(words.testLink) + "</p>";
    const Json entry = _outbox.send(companyId,
        OutgoingMail { "review_invitation", me->email,
            settings.subject.empty() ? words.defaultSubject : settings.subject, html, nullptr,
            nullptr });
    // The outbox is where this stand-in's mail goes, as the review requests' mail does: a
    // message written there was sent, one that failed was not.
    if (!_outbox.writesFileOf(companyId, entry)) {
        // No error is thrown for a failed delivery: the reply reports it in its body, so a caller
        // has to read `success`.
        Response response;
        response.body = Json { { "success", false }, { "message", kInvitationNotDelivered },
            { "delivered", false } };
        return response;
    }
    return Response::message(u"The test invitation was written to the outbox."_s);
}

// Takes the review by value, so the added fields stay out of the store. Each linked object starts
// as null and remains so when the review holds no id for it; a client, project or ticket whose
// record is not found stays null too.
Json ClientReviews::described(std::int64_t companyId, Json review)
{
    const std::int64_t rating = review.value("rating", std::int64_t(0));
    review["rating_label"] = ratingLabel(rating);
    review["status_label"] = statusLabel(textOf(review, "status"));
    // Fours and fives are positive, ones and twos negative; a three is neither, and so is a
    // missing rating.
    review["is_positive"] = rating >= 4;
    review["is_negative"] = rating >= 1 && rating <= 2;
    review["client"] = nullptr;
    if (const auto clientId = idOf(review, "client_id")) {
        if (const auto client = _records.find(scopeOf(companyId, "clients"), *clientId)) {
            review["client"] = Json { { "id", (*client)["id"] },
                { "name", textOf(*client, "name") }, { "email", textOf(*client, "email") } };
            // The client's present name and address replace any the review holds; when the client
            // is not found, those held on the review stay in the reply.
            review["client_name"] = textOf(*client, "name");
            review["client_email"] = textOf(*client, "email");
        }
    }
    review["project"] = nullptr;
    if (const auto projectId = idOf(review, "project_id")) {
        if (const auto project = _records.find(scopeOf(companyId, "projects"), *projectId))
            review["project"]
                = Json { { "id", (*project)["id"] }, { "name", textOf(*project, "title") } };
    }
    review["support_ticket"] = nullptr;
    if (const auto ticketId = idOf(review, "support_ticket_id")) {
        if (const auto ticket = _records.find(scopeOf(companyId, "support/tickets"), *ticketId))
            review["support_ticket"] = Json { { "id", (*ticket)["id"] },
                { "ticket_number", textOf(*ticket, "ticket_number") },
                { "status", textOf(*ticket, "status") } };
    }
    review["approved_by"] = nullptr;
    if (const auto approverId = idOf(review, "approved_by_id")) {
        // The approver's id is answered as text, the form moderate() stores it in, and is given
        // whatever userName() returns for it.
        review["approved_by"] = Json { { "id", std::to_string(*approverId) },
            { "name", userName(_db, *approverId) } };
    }
    return review;
}

} // namespace backend
