/*
 * Runs the client's review data source against a live backend: moderating reviews, their
 * statistics, the settings and the refused requests. Reviews are created over plain HTTP by a
 * helper and then read or changed mostly through the data source, so routes and the client's
 * parsing are tested together. The refusals skip the data source, since they need bodies and
 * tokens of their own and look at the bare status. After each one the review is read again to show
 * that nothing changed.
 */
#include "live_client.h"

#include "core/errors/app_exception.h"
#include "data/datasources/reviews/client_reviews_datasource.h"
#include "data/models/reviews/client_review.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;
using testsupport::awaitTask;

namespace clientreviewstest {

class ClientReviewsLive : public backendtest::LiveClientTest {
protected:
    // Posts a review as the owner and returns its id. The rating is written last, so it replaces
    // one given among the extra fields.
    QString record(int rating, const Json &more = Json::object())
    {
        Json body = more;
        body["rating"] = rating;
        const Json created = backend.json("POST", u"/client-reviews"_s, body, ownerToken).data();
        return QString::fromStdString(created["id"].get<std::string>());
    }

    static QStringList idsOf(const QList<ClientReview> &reviews)
    {
        QStringList ids;
        for (const ClientReview &review : reviews)
            ids.append(review.id);
        return ids;
    }
};

TEST_F(ClientReviewsLive, AReviewIsModeratedAndFeaturedOnlyOnceApproved)
{
    ClientReviewsDataSource reviews(apiClient());
    const QString client = QString::fromStdString(
        backend
            .json("POST", u"/clients"_s, Json { { "name", "Ana" }, { "email", "ana@c.test" } },
                ownerToken)
            .data()["id"]
            .get<std::string>());
    const QString review
        = record(5, Json { { "client_id", client.toStdString() }, { "comment", "Lovely" } });
    // Left without a client and never moderated, so it must stay out of the client's list and
    // remain the only pending review at the end.
    const QString other = record(2);

    ClientReview read = awaitTask(reviews.getReviews(client)).value(0);
    EXPECT_EQ(read.id, review);
    EXPECT_EQ(read.status, u"pending"_s);
    EXPECT_EQ(read.clientName, u"Ana"_s);
    EXPECT_TRUE(read.isPositive);

    // Approval has to come first: featuring a review that is still pending is refused with 422, as
    // the table of refusals shows.
    awaitTask(reviews.approve(review));
    awaitTask(reviews.toggleFeatured(review));
    read = awaitTask(reviews.getReviews(std::nullopt, true)).value(0);
    EXPECT_EQ(read.id, review);
    EXPECT_TRUE(read.isApproved);
    ASSERT_TRUE(read.approvedBy.has_value());

    // Rejecting a review that was approved and featured must also take the featured mark away,
    // which the checks below confirm.
    awaitTask(reviews.reject(review, u"Spam"_s));
    EXPECT_TRUE(awaitTask(reviews.getReviews(std::nullopt, true)).isEmpty());
    read = awaitTask(reviews.getReviews(std::nullopt, std::nullopt, u"rejected"_s)).value(0);
    EXPECT_EQ(read.rejectionReason, u"Spam"_s);
    EXPECT_FALSE(read.isFeatured);

    EXPECT_EQ(idsOf(awaitTask(reviews.getReviews(std::nullopt, std::nullopt, u"pending"_s))),
        QStringList { other });
    // The list without filters then still holds the rejected review: rejecting hides nothing
    // there, only deleting does.
    awaitTask(reviews.deleteReview(other));
    EXPECT_EQ(idsOf(awaitTask(reviews.getReviews())), QStringList { review });
}

TEST_F(ClientReviewsLive, StatisticsAreCountedFromTheStoredReviews)
{
    ClientReviewsDataSource reviews(apiClient());
    // With no review stored the statistics must still answer, with a total of 0.
    EXPECT_EQ(awaitTask(reviews.getStatistics()).total, 0);
    for (const int rating : { 5, 5, 4, 3, 1 })
        record(rating);
    // It doesn't matter which review this picks, as only the number still pending, 5 - 1 = 4,
    // depends on it.
    awaitTask(reviews.approve(awaitTask(reviews.getReviews()).value(0).id));

    const ClientReviewStatistics stats = awaitTask(reviews.getStatistics());
    EXPECT_EQ(stats.total, 5);
    EXPECT_EQ(stats.pending, 4);
    // (5 + 5 + 4 + 3 + 1) / 5 = 18 / 5 = 3.6.
    EXPECT_DOUBLE_EQ(stats.average, 3.6);
    // The 4 counts on neither side, so the score is (2 - 2) / 5 = 0.
    EXPECT_EQ(stats.nps, 0); // two promoters, two detractors
    EXPECT_EQ(stats.distribution.value(u"5"_s)->count, 2);
    EXPECT_DOUBLE_EQ(stats.distribution.value(u"5"_s)->percentage, 40);
    // A rating that nobody gave still needs its entry, with a count of 0, since the value is
    // dereferenced here.
    EXPECT_EQ(stats.distribution.value(u"2"_s)->count, 0);
}

TEST_F(ClientReviewsLive, SettingsReadAsDefaultsUntilSavedAndTheTestIsMailed)
{
    ClientReviewsDataSource reviews(apiClient());
    // Before the first save every setting reads as its default.
    ReviewSettings settings = awaitTask(reviews.getSettings());
    // Whole objects are compared, so a setting that comes back with a value not listed here fails
    // the test. A new default on the backend has to be added here too.
    ReviewSettings defaults;
    defaults.reviewWidgetLayout = u"list"_s;
    defaults.reviewWidgetMaxReviews = 5;
    defaults.reviewWidgetShowRating = true;
    defaults.reviewWidgetShowDate = true;
    EXPECT_EQ(settings, defaults);

    // Three fields are changed on the settings just read, and the complete object is sent back.
    settings.googlePlaceId = u"ChIJ-abc"_s;
    settings.reviewMinimumRating = 5;
    settings.reviewWidgetTheme = u"dark"_s;
    awaitTask(reviews.updateSettings(settings));
    const ReviewSettings saved = awaitTask(reviews.getSettings());
    EXPECT_EQ(saved.reviewMinimumRating, 5);
    EXPECT_EQ(saved.reviewWidgetTheme, u"dark"_s);
    EXPECT_TRUE(saved.canRequestReview);
    // The review link is never set by the test; it has to come back built from the place id saved
    // above.
    EXPECT_TRUE(saved.googleReviewUrl.value_or(QString()).endsWith(u"ChIJ-abc"_s));

    // The test goes where the review requests' mail goes: a message file in the outbox.
    awaitTask(reviews.sendTestInvitation());
    // One invitation must leave exactly one log entry and, below, one message file.
    const Json mails = backend.get(u"/email-logs"_s, ownerToken).data();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]["type"], "review_invitation");
    EXPECT_EQ(
        QDir(backend.dataFolder() + u"/outbox"_s).entryList({ u"*.eml"_s }, QDir::Files).size(), 1);
}

struct Refusal {
    const char *name;
    QByteArray method;
    const char *path; // "{review}" stands for Ann's pending review
    Json body;
    // True sends the request with the token of a second company's owner, made for that case.
    bool asOtherCompany;
    int status;
};

class ClientReviewRefusals : public ClientReviewsLive,
                             public ::testing::WithParamInterface<Refusal> { };

TEST_P(ClientReviewRefusals, AreAnsweredAndChangeNothing)
{
    const Refusal &refusal = GetParam();
    // Every case records its own pending review. It is the target where the path has the
    // placeholder, and otherwise a witness that nothing else was touched.
    const QString review = record(4);
    const QString token = refusal.asOtherCompany
        ? backend.ownerWithCompany(u"bob@other.test"_s, u"Pine Works"_s)
        : ownerToken;
    QString path = QString::fromUtf8(refusal.path);
    path.replace(u"{review}"_s, review);
    EXPECT_EQ(backend.json(refusal.method, path, refusal.body, token).status, refusal.status);
    // Read with the first owner's token. In the deletion case, finding the status at all shows
    // that the review is still there.
    const Json after = backend.get(u"/client-reviews/"_s + review, ownerToken).data();
    EXPECT_EQ(after["status"], "pending");
    EXPECT_EQ(after["is_featured"], false);
    if (refusal.asOtherCompany) {
        // The other company's own list must not show the review either.
        EXPECT_TRUE(backend.get(u"/client-reviews"_s, token).data().empty());
    }
}

// Invalid values get 422, such as 4.5, which is in range but not whole. Requests from the other
// company get 404, the answer for a review that isn't there, and not a 403 that would confirm it
// exists.
INSTANTIATE_TEST_SUITE_P(ClientReviews, ClientReviewRefusals,
    ::testing::Values(Refusal { "RatingOutOfRange", "POST", "/client-reviews",
                          Json { { "rating", 6 } }, false, 422 },
        Refusal {
            "RatingNotWhole", "POST", "/client-reviews", Json { { "rating", 4.5 } }, false, 422 },
        Refusal { "ForeignClient", "POST", "/client-reviews",
            Json { { "rating", 4 }, { "client_id", "987654" } }, false, 422 },
        Refusal { "FeaturingAPendingReview", "POST", "/client-reviews/{review}/toggle-featured",
            Json::object(), false, 422 },
        Refusal { "MinimumRatingOutOfRange", "PUT", "/client-reviews/settings",
            Json { { "review_minimum_rating", 9 } }, false, 422 },
        Refusal { "UnknownTheme", "PUT", "/client-reviews/settings",
            Json { { "review_widget_theme", "neon" } }, false, 422 },
        Refusal { "OtherCompanyApproves", "POST", "/client-reviews/{review}/approve",
            Json::object(), true, 404 },
        Refusal { "OtherCompanyRejects", "POST", "/client-reviews/{review}/reject",
            Json { { "reason", nullptr } }, true, 404 },
        Refusal { "OtherCompanyDeletes", "DELETE", "/client-reviews/{review}", Json::object(), true,
            404 },
        Refusal {
            "OtherCompanyReads", "GET", "/client-reviews/{review}", Json::object(), true, 404 },
        Refusal { "OtherCompanyFeatures", "POST", "/client-reviews/{review}/toggle-featured",
            Json::object(), true, 404 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace clientreviewstest
