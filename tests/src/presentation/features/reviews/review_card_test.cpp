/*
 * Checks the dashboard's review card on its own, without routes or a server: the moderation
 * actions a review allows, the name and stars it shows, its height and its date. Reviews are made
 * by parsing JSON through ClientReview::fromJson, so the rules are tested on data in the form it
 * arrives in. The rules for actions, name and stars are called directly, while the height and date
 * tests build real cards and compare them with the expected figures.
 */
#include "presentation/features/reviews/dashboard/review_card.h"

#include "../../../core/utils/local_zone_guard.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace reviewcardtest {

using clientreviews::ReviewCard;
using clientreviews::ReviewCardActions;

// Completes a short JSON object into a full review. Both timestamps are overwritten even if the
// caller gave them, while an id is added only when missing, so a test about dates cannot use this
// helper.
ClientReview reviewOf(const char *json)
{
    Json fields = Json::parse(json);
    fields["created_at"] = "2026-11-03T14:20:00Z";
    fields["updated_at"] = "2026-11-03T14:20:00Z";
    if (!fields.contains("id"))
        fields["id"] = "31";
    return ClientReview::fromJson(fields);
}

struct ActionsCase {
    const char *name;
    const char *review;
    ReviewCardActions actions;
};

class ReviewCardControls : public testing::TestWithParam<ActionsCase> { };

// The featured mark follows the approval flag, not the status text.
TEST_P(ReviewCardControls, FollowTheReviewsModeration)
{
    EXPECT_EQ(clientreviews::moderationActionsFor(reviewOf(GetParam().review)), GetParam().actions);
}

// Actions not named in a case keep the struct's defaults, and the comparison covers them too, so
// an extra action fails the test. The pending and rejected cases leave is_approved out, which
// means a missing flag must not count as approval.
INSTANTIATE_TEST_SUITE_P(ReviewCard, ReviewCardControls,
    testing::Values(ActionsCase { "Pending", R"({"rating":5,"status":"pending"})",
                        { .approve = true, .reject = true, .remove = true } },
        ActionsCase { "Approved", R"({"rating":4,"status":"approved","is_approved":true})",
            { .toggleFeatured = true, .remove = true } },
        ActionsCase { "Rejected", R"({"rating":1,"status":"rejected"})", { .remove = true } },
        ActionsCase { "ApprovedFlagWinsOverStatus",
            R"({"rating":4,"status":"rejected","is_approved":true})",
            { .toggleFeatured = true, .remove = true } }),
    [](const auto &info) { return std::string(info.param.name); });

// Each step removes one source: with both names the review's own client_name wins, without it the
// linked client's name is used, and with neither the text is "Anonymous".
TEST(ReviewCardFigures, TheNameFallsBackToTheClientThenToAnonymous)
{
    EXPECT_EQ(
        ReviewCard::displayName(reviewOf(
            R"({"rating":5,"status":"pending","client_name":"João Araújo","client":{"id":4,"name":"Casa Açores"}})")),
        u"João Araújo"_s);
    EXPECT_EQ(ReviewCard::displayName(reviewOf(
                  R"({"rating":5,"status":"pending","client":{"id":4,"name":"Casa Açores"}})")),
        u"Casa Açores"_s);
    EXPECT_EQ(
        ReviewCard::displayName(reviewOf(R"({"rating":5,"status":"pending"})")), u"Anonymous"_s);
}

// Ratings outside the scale are clamped, not refused: 7 fills five stars and -2 fills none.
TEST(ReviewCardFigures, StarsAreHeldBetweenNoneAndFive)
{
    for (const auto &[rating, filled] :
        std::vector<std::pair<qint64, int>> { { 0, 0 }, { 3, 3 }, { 5, 5 }, { 7, 5 }, { -2, 0 } })
        EXPECT_EQ(ReviewCard::filledStars(rating), filled) << rating;
}

// A card of a column stands at the height worked out before it was built: what it shows fits.
TEST(ReviewCardFigures, ACardFitsTheHeightKnownBeforeItIsBuilt)
{
    QWidget window;
    // The scope is a child of the window and is in place before any card is added. The window owns
    // it, the layout and the cards, and deletes them when the test ends.
    new LocalizationScope(&window, QLocale(QLocale::English));
    auto *layout = new QVBoxLayout(&window);
    // A full card is the demanding case: a comment long enough to wrap, a project, a support
    // ticket and the three actions of a pending review all take up height.
    const ClientReview review = reviewOf(R"({"rating":5,"status":"pending",
        "client_name":"João Araújo","comment":"Montagem impecável, equipe pontual e muito cuidadosa com o piso da cozinha. Recomendo a todos os vizinhos do prédio.",
        "project":{"id":9,"name":"Cozinha Rua dos Açores"},"google_clicked":true,
        "support_ticket":{"id":3,"ticket_number":"1042","status":"open"}})");
    const ReviewCardActions actions = clientreviews::moderationActionsFor(review);
    // The comment wraps differently at 340 and 560 pixels, so a predicted height that ignored the
    // width could not match both.
    for (const int width : { 340, 560 }) {
        auto *card = new ReviewCard(review, actions, AppLocalizations(QLocale(QLocale::English)));
        layout->addWidget(card);
        card->setFixedWidth(width);
        const int needed
            = card->hasHeightForWidth() ? card->heightForWidth(width) : card->sizeHint().height();
        // Equality is required, not just enough room: a prediction that is too small would cut the
        // card off, and one too large would leave a gap in the column.
        EXPECT_EQ(needed, ReviewCard::heightFor(review, actions, width)) << width;
        EXPECT_LE(card->minimumSizeHint().height(), ReviewCard::kGridHeight) << width;
    }
}

struct DateCase {
    const char *name;
    QLocale locale;
    const char *zone;
    const char *createdAt;
    const char *shown;
};

class ReviewCardDate : public testing::TestWithParam<DateCase> { };

// The day a review was left is the user's day, in the user's language.
TEST_P(ReviewCardDate, IsTheDayInTheUsersZoneAndLanguage)
{
    const DateCase &c = GetParam();
    // The guard is a named variable so that the zone holds until the test ends, past the point
    // where the card formats its date.
    const testsupport::LocalZoneGuard zone(c.zone);
    Json fields = Json::parse(R"({"id":31,"rating":4,"status":"approved","is_approved":true})");
    fields["created_at"] = c.createdAt;
    fields["updated_at"] = c.createdAt;
    const ClientReview review = ClientReview::fromJson(fields);
    ReviewCard card(review, {}, AppLocalizations(c.locale));
    EXPECT_EQ(card.findChild<QLabel *>(u"reviewDate"_s)->text(), QString::fromUtf8(c.shown));
}

// In New York 03:30 UTC is still 23:30 the evening before, hence Oct 31. The second case falls
// after the change to winter time, where noon UTC is 07:00 on the same day. In Madrid summer time
// has just begun, so 22:30 UTC is 00:30 on the 30th; with the winter offset it would still be
// 23:30 on the 29th.
INSTANTIATE_TEST_SUITE_P(ReviewCard, ReviewCardDate,
    testing::Values(DateCase { "EnglishTheEveningBeforeInNewYork", QLocale(QLocale::English),
                        "America/New_York", "2026-11-01T03:30:00Z", "Oct 31, 2026" },
        DateCase { "PortugueseAfterTheClocksWentBack",
            QLocale(QLocale::Portuguese, QLocale::Brazil), "America/New_York",
            "2026-11-01T12:00:00Z", "1 de nov. de 2026" },
        DateCase { "SpanishPastMidnightInSummerTime", QLocale(QLocale::Spanish, QLocale::Spain),
            "Europe/Madrid", "2026-03-29T22:30:00Z", "30 mar 2026" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace reviewcardtest
