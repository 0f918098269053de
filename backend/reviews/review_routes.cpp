/*
 * Builds the two route tables for reviews: one for callers with a session, one for callers who
 * bring just a link's token or view the embedded panel. The handlers do little themselves: they
 * resolve the company or the id and hand over to the review services, whose failures leave as
 * exceptions. Row order matters, because a guard row returns false to let a request go on to the
 * rows below it.
 */
#include "backend/server/api.h"

#include "backend/reviews/reviews_bodies.h"
#include "backend/server/links/link_pages.h"
#include "backend/server/route_rows.h"

using namespace Qt::StringLiterals;

namespace backend {

// Paths of fixed words, such as `/client-reviews/settings`, stand above `/client-reviews/:id`,
// whose pattern would fit them too and whose handlers would ask them for an id. A new fixed path
// belongs above the `:id` rows as well.
std::vector<Route<SignedInCall>> Api::reviewRoutes()
{
    // Makes the handler for one fixed action, so that the rows for approving, rejecting and
    // featuring differ in little more than that word and the body they take. The action is
    // captured by value because the handler outlives this call.
    const auto moderateReview = [this](const QString &action) {
        return [this, action](const SignedInCall &call, const PathMatch &path) {
            return _clientReviews.moderate(call.session, requireId(path), action, call.request);
        };
    };
    using Row = Route<SignedInCall>;
    return {
        storedRecords(_resources, "GET", u"/reviews"_s, anyMember()),
        answer("POST", u"/reviews"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _peerReviews.create(call.session, call.request);
            })
            .takes(peerReviewBody()),
        Row { {}, u"/client-reviews/*"_s, anyMember(),
            [](const SignedInCall &call, const PathMatch &path) {
                // For `/client-reviews/7/approve` the star covers `7` and `approve`, so `rest` has
                // two entries and a session without a company is refused here. Paths with more
                // segments than that are let through unasked. Returning false then hands the
                // request to the rows below.
                if (path.rest.size() <= 2)
                    requireCompany(call.session);
                return false;
            } }
            .passing(),
        answer("GET", u"/client-reviews"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _clientReviews.list(requireCompany(call.session), call.request);
            }),
        answer("POST", u"/client-reviews"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _clientReviews.create(requireCompany(call.session), call.request);
            })
            .takes(clientReviewBody())
            .changing({ "reviews", "review-statistics" }),
        refuseOtherMethods(u"/client-reviews"_s),
        answer("GET", u"/client-reviews/statistics"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _clientReviews.statistics(requireCompany(call.session));
            }),
        answer({}, u"/client-reviews/settings"_s, anyMember().toWrite("company.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                // One handler serves the three methods and gets the whole request. The permission
                // is asked for when the method writes, so a member without it can still read the
                // settings.
                return _clientReviews.settings(requireCompany(call.session), call.request);
            })
            .takes(clientReviewSettingsBody())
            .serving({ "GET", "PUT", "PATCH" })
            .changing({ "review-settings" }),
        answer("POST", u"/client-reviews/send-test-invitation"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _clientReviews.sendTestInvitation(call.session);
            })
            .takes(BodyShape::none())
            .changing({ "email-logs" }),
        answer("GET", u"/client-reviews/:id"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _clientReviews.show(requireCompany(call.session), requireId(path));
            }),
        answer("DELETE", u"/client-reviews/:id"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _clientReviews.remove(call.session, requireId(path));
            })
            .takes(BodyShape::none())
            .changing({ "reviews", "review-statistics" }),
        Row { {}, u"/client-reviews/:id"_s, anyMember(),
            [](const SignedInCall &, const PathMatch &path) -> bool {
                // The id is checked before the method is refused, so a malformed id fails as an id
                // whatever the method was. The return type is spelled out because a body without a
                // return statement would deduce to void.
                requireId(path);
                refuseMethod();
            } }
            .refusing(),
        Row { {}, u"/client-reviews/:id/:action"_s, anyMember(),
            [](const SignedInCall &call, const PathMatch &path) {
                // Guards the action paths ahead of the POST rows below: a PATCH on
                // `/client-reviews/7/approve` is refused here, while a POST passes on with its id
                // already checked.
                requireId(path);
                if (call.request.method != "POST")
                    refuseMethod();
                return false;
            } }
            .passing(),
        answer("POST", u"/client-reviews/:id/approve"_s, need("company.edit"),
            moderateReview(u"approve"_s))
            .takes(BodyShape::none())
            .changing({ "reviews", "review-statistics" }),
        answer("POST", u"/client-reviews/:id/reject"_s, need("company.edit"),
            moderateReview(u"reject"_s))
            .takes(BodyShape { optional("reason", FieldShape::text(2000).orNull()) })
            .changing({ "reviews", "review-statistics" }),
        answer("POST", u"/client-reviews/:id/toggle-featured"_s, need("company.edit"),
            moderateReview(u"toggle-featured"_s))
            .takes(BodyShape::none())
            .changing({ "reviews" }),
        answer("POST", u"/client-reviews/:id/:action"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Reached by a POST whose action is none of the three above, for example
                // `/client-reviews/7/archive`. The word goes on just as it stood in the path, so
                // `moderate` can be given any word from here.
                return _clientReviews.moderate(
                    call.session, requireId(path), path.parameter(u"action"_s), call.request);
            })
            // A rejection may say why; the other actions take nothing.
            .takes(BodyShape { optional("reason", FieldShape::text(2000).orNull()) })
            .refusing(),
    };
}

std::vector<Route<OpenCall>> Api::reviewOpenRoutes()
{
    using Row = Route<OpenCall>;
    // No row here has a session to take a company from: the link rows go by the token in the path,
    // and the panel's page by its query.
    return {
        linkRow(Row { "GET", u"/review-links/:token"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _reviewRequests.open(call.request, path.parameter(u"token"_s)));
            } }.answeringAs({ "application/json", "text/html" })),
        // The link's page posts the rating as an HTML form.
        linkRow(Row { "POST", u"/review-links/:token"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _reviewRequests.rate(call.request, path.parameter(u"token"_s)));
            } }.takes(BodyShape::form())),
        { "GET", u"/review-links/:token/google"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &path) {
                return reply(call.respond, _reviewRequests.toGoogle(path.parameter(u"token"_s)));
            } },
        // The panel a company embeds is opened by its site's visitors, who have no session.
        Row { "GET", u"/widget/reviews.js"_s, publicRow(),
            [](const OpenCall &call, const PathMatch &) {
                return reply(call.respond, ReviewWidget::script());
            } }
            .answeringAs({ "text/javascript" }),
        Row { "GET", u"/widget/reviews.html"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &) {
                return reply(call.respond, _reviewWidget.page(call.request));
            } }
            .answeringAs({ "text/html" }),
    };
}

} // namespace backend
