/*
 * Runs a table of JSON bodies against the endpoints for client reviews, their settings and reviews
 * between companies, with one shared check for every row. The suite's setup adds Birch's company
 * id to the shared values under `birch`, and bodies refer to it as `{birch}`. A row ends in a null
 * pointer when its body is to be taken, or in the name of the member that the refusal has to point
 * at. New cases therefore need only a row, not a test of their own.
 */
#include "body_cases.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;

namespace reviewbodiestest {

// Ann owns Oak and reviews Bob's Birch; Oak's clients review Oak.
class ReviewBodies : public backendtest::BodyTable<ReviewBodies> {
protected:
    // This static function hides the base's function of the same name, so the base's setup has to
    // be called explicitly, and first, because the lines after it already use `backend`.
    static void SetUpTestSuite()
    {
        BodyTable::SetUpTestSuite();
        values[u"birch"_s]
            = backend->companyId(backend->ownerWithCompany(u"bob@example.com"_s, u"Birch"_s));
    }
};

TEST_P(ReviewBodies, AreTakenOrRefusedNamingTheMember)
{
    expectAnswer();
}

// Several rows sit at the edges of a range: a delay of 0 is taken but -1 and 0.5 are not, and a
// minimum rating of 1 is taken but 0 and 6 are not. In the raw strings `\r\n` stays as typed, so
// it is the JSON parser that turns it into a line break within the subject.
INSTANTIATE_TEST_SUITE_P(Cases, ReviewBodies,
    testing::Values(BodyCase { "ClientReview", "POST", "/client-reviews",
                        R"({"rating":5,"comment":"Great seams","client_id":null})", nullptr },
        BodyCase { "ReviewSettings", "PUT", "/client-reviews/settings",
            R"({"review_request_delay_hours":48,"review_widget_theme":"dark",)"
            R"("review_widget_max_reviews":null,"review_custom_message":"Tell us"})",
            nullptr },
        BodyCase { "ReviewOfAnotherCompany", "POST", "/reviews",
            R"({"reviewed_company_id":"{birch}","rating":4,"comment":"Clean cuts"})", nullptr },
        BodyCase { "ClientReviewApprovedByItsWriter", "POST", "/client-reviews",
            R"({"rating":5,"status":"approved"})", "status" },
        BodyCase { "EveryPanelChoice", "PUT", "/client-reviews/settings",
            R"({"review_widget_theme":"auto","review_widget_layout":"carousel",)"
            R"("review_request_delay_hours":0,"review_minimum_rating":1})",
            nullptr },
        BodyCase { "DelayBelowZero", "PUT", "/client-reviews/settings",
            R"({"review_request_delay_hours":-1})", "review_request_delay_hours" },
        BodyCase { "DelayOfHalfAnHour", "PUT", "/client-reviews/settings",
            R"({"review_request_delay_hours":0.5})", "review_request_delay_hours" },
        BodyCase { "MinimumRatingOfSix", "PUT", "/client-reviews/settings",
            R"({"review_minimum_rating":6})", "review_minimum_rating" },
        BodyCase { "MinimumRatingOfZero", "PUT", "/client-reviews/settings",
            R"({"review_minimum_rating":0})", "review_minimum_rating" },
        BodyCase { "LayoutOfNoPanel", "PUT", "/client-reviews/settings",
            R"({"review_widget_layout":"mosaic"})", "review_widget_layout" },
        BodyCase { "NoMoreThanAHundredReviews", "PUT", "/client-reviews/settings",
            R"({"review_widget_max_reviews":101})", "review_widget_max_reviews" },
        BodyCase { "SubjectOverTwoLines", "PUT", "/client-reviews/settings",
            R"({"review_email_subject":"Hi\r\nBcc: all@example.com"})", "review_email_subject" },
        BodyCase { "SubjectAsANumber", "PUT", "/client-reviews/settings",
            R"({"review_email_subject":7})", "review_email_subject" },
        BodyCase { "WidgetSwitchAsAWord", "PUT", "/client-reviews/settings",
            R"({"review_widget_enabled":"yes"})", "review_widget_enabled" },
        BodyCase { "SettingOfNoPage", "PUT", "/client-reviews/settings",
            R"({"hide_bad_reviews":true})", "hide_bad_reviews" },
        BodyCase { "ReviewApprovedByItsWriter", "POST", "/reviews",
            R"({"reviewed_company_id":"{birch}","rating":3,"is_approved":true})", "is_approved" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace reviewbodiestest
