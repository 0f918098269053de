#pragma once

#include "backend/messaging/outbox.h"
#include "backend/messaging/template_fill.h"
#include "backend/reviews/review_link_page.h"
#include "backend/reviews/review_settings.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend {

class SupportTickets;
class Uploads;
struct Session;

/// Plans the review request of a project whose write took it into the "completed" stage from
/// another one: its client is mailed once, `review_request_delay_hours` of the stand-in's clock
/// later, while the company asks for reviews. A project completed again is not asked again. A
/// write of `writer` inside an impersonation that would plan one is refused (403): the client
/// hears only from the user.
void requestReviewOnCompletion(Database &db, std::int64_t companyId, const Json &before,
    const Json &after, const Session *writer = nullptr);

/// What a stage's `request_review` action came to.
enum class StageReviewRequest {
    planned, // mailed after the company's delay, as a completion's request is
    alreadyAsked, // the project's one request was mailed or given up already
    turnedOff, // the company asks for no reviews
    noAddress, // the project's client has no e-mail address to ask at
};

/// What a stage's `request_review` action sets for its request: the hours it waits (none: the
/// company's `review_request_delay_hours`; 0: mailed at once), the slug of the company's
/// workflow e-mail template it is written from (empty: the built-in words), and the addresses
/// it goes to (none: the client's own).
struct StageReviewChoices {
    std::optional<std::int64_t> delayHours;
    std::string templateSlug;
    std::vector<std::string> recipients;
};

/// Plans the review request that a stage's automatic action asks for, through the same queue as
/// a completion's: mailed once, after the action's delay, to its recipients. A request still
/// waiting for its time counts as planned.
StageReviewRequest requestReviewFromStage(Database &db, Records &records, std::int64_t companyId,
    const Json &project, const StageReviewChoices &choices = {});

/// The company's review requests by state: `total`, `pending` (not mailed yet), `sent` (mailed,
/// open), `completed` (rated) and `expired`.
Json reviewInvitationCounts(Database &db, std::int64_t companyId);

/// The mails that ask a completed project's client for a review, and the link each carries,
/// which takes one rating from 1 to 5 stars and a comment without a session: a random token,
/// kept only as its hash, that ends a month after the mail and with its first rating. A low
/// rating opens a support ticket for the company's owner when the company wants one; a rating at
/// the company's minimum or above is shown the company's Google review page when a place is
/// linked, and a click on it is counted.
class ReviewRequests {
public:
    ReviewRequests(Database &db, Records &records, Outbox &outbox, const Uploads &uploads,
        SupportTickets &tickets)
        : _db(db)
        , _records(records)
        , _outbox(outbox)
        , _uploads(uploads)
        , _tickets(tickets)
    { }

    /// Mails the requests whose time has come on the stand-in's clock; run as every request
    /// comes in, so a request is mailed by the first one after its delay.
    void sendDue();
    /// GET /review-links/{token}: the rating page for a browser, else what the link asks about.
    Response open(const Request &request, const QString &token);
    /// POST /review-links/{token}: the client's rating, as the page's form.
    Response rate(const Request &request, const QString &token);
    /// GET /review-links/{token}/google: counts the click and sends the reader to Google.
    Response toGoogle(const QString &token);

private:
    struct Link {
        std::int64_t requestId = 0;
        std::int64_t companyId = 0;
        std::int64_t projectId = 0;
        bool expired = false;
        std::optional<std::int64_t> reviewId; // the rating it took
    };
    /// The request the token opens; 404 for none.
    Link linkOf(const QString &token);
    void send(std::int64_t requestId, std::int64_t companyId, std::int64_t projectId, bool byStage,
        const Json &choices);
    /// The request's mail: the company's workflow template `templateSlug` when it names an
    /// active one, else the built-in words with the company's own subject and message.
    FilledTemplate mailOf(std::int64_t companyId, const Json &project, const Json &client,
        const std::string &link, const ReviewRequestSettings &settings,
        const std::string &templateSlug, const ReviewWords &words);
    /// Marks a request that will not be mailed.
    void drop(std::int64_t requestId);
    /// The client's language, else the company's.
    std::string localeOf(std::int64_t companyId, const Json &client);
    Json clientOf(std::int64_t companyId, const Json &project);
    /// Opens the ticket of a low rating for the company's owner; gives its id.
    Json openTicket(std::int64_t companyId, const Json &client, const Json &project,
        std::int64_t rating, const Json &comment);
    std::string linkAddress(const QString &token) const;

    Database &_db;
    Records &_records;
    Outbox &_outbox;
    const Uploads &_uploads;
    SupportTickets &_tickets;
};

} // namespace backend
