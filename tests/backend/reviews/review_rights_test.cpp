// Who may moderate the client reviews and change their settings: writes take `company.edit`,
// reads any member of the company.

#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace reviewrightstest {

// One call that is made twice, first by a salesperson and then by the owner, so it has to make
// sense for both.
struct ReviewCall {
    const char *name;
    QByteArray method;
    const char *path; // "{review}" stands for a pending review of the shop
    Json body;
    int salesStatus; // what a salesperson, who may not edit the company, is answered
};

// GoogleTest builds a new fixture for each row, so no call sees what another changed. The
// salesperson joins through the owner's token and must therefore be declared after the owner.
class ReviewRights : public testing::TestWithParam<ReviewCall> {
protected:
    BackendProcess backend;
    QString owner = backend.ownerWithCompany(u"ana@oak.test"_s, u"Oak Cabinets"_s);
    QString sales = backend.memberOf(owner, u"joao@oak.test"_s, u"sales"_s);
};

TEST_P(ReviewRights, AreHeldByTheCompanysEditors)
{
    const ReviewCall &call = GetParam();
    const Reply created
        = backend.json("POST", u"/client-reviews"_s, Json { { "rating", 3 } }, owner);
    ASSERT_EQ(created.status, 201) << created.bytes.toStdString();
    QString path = QString::fromLatin1(call.path);
    // Paths without the placeholder are left as they are.
    path.replace(u"{review}"_s, QString::fromStdString(created.data()["id"].get<std::string>()));

    // The refused call comes first: the owner's call at the end may approve or delete the review
    // and would spoil the check that it is untouched.
    const Reply refused = backend.json(call.method, path, call.body, sales);
    EXPECT_EQ(refused.status, call.salesStatus) << refused.bytes.toStdString();
    if (call.salesStatus == 403) {
        EXPECT_EQ(refused.json["error_code"], "permission_denied");
        EXPECT_EQ(refused.json["required_permission"], "company.edit");
    }
    // Still pending and not featured, the review shows that a refusal changed nothing, for
    // instance after the refused approval.
    const Json review = backend.get(u"/client-reviews"_s, owner).data()[0];
    EXPECT_EQ(review["status"], "pending");
    EXPECT_EQ(review["is_featured"], false);
    // Only the right is at stake here, so every status but 403 will do for the owner.
    EXPECT_NE(backend.json(call.method, path, call.body, owner).status, 403);
}

// The four reads expect 200 for the salesperson and the seven writes 403. Sending a test
// invitation counts as a write although it names no review.
INSTANTIATE_TEST_SUITE_P(ClientReviews, ReviewRights,
    testing::Values(ReviewCall { "List", "GET", "/client-reviews", Json::object(), 200 },
        ReviewCall { "Read", "GET", "/client-reviews/{review}", Json::object(), 200 },
        ReviewCall { "Statistics", "GET", "/client-reviews/statistics", Json::object(), 200 },
        ReviewCall { "Settings", "GET", "/client-reviews/settings", Json::object(), 200 },
        ReviewCall { "Record", "POST", "/client-reviews", Json { { "rating", 5 } }, 403 },
        ReviewCall { "Approve", "POST", "/client-reviews/{review}/approve", Json::object(), 403 },
        ReviewCall { "Reject", "POST", "/client-reviews/{review}/reject",
            Json { { "reason", "Spam" } }, 403 },
        ReviewCall {
            "Feature", "POST", "/client-reviews/{review}/toggle-featured", Json::object(), 403 },
        ReviewCall { "Delete", "DELETE", "/client-reviews/{review}", Json::object(), 403 },
        ReviewCall { "SaveSettings", "PUT", "/client-reviews/settings",
            Json { { "review_minimum_rating", 1 } }, 403 },
        ReviewCall { "TestInvitation", "POST", "/client-reviews/send-test-invitation",
            Json::object(), 403 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace reviewrightstest
