/*
 * Runs a backend process for each test and checks, through its replies, how a company's approval
 * is decided and resubmitted and how its deletion is requested and cancelled. The fixture prepares
 * one company, its owner's token and an operator's token, and its helpers act on that company.
 * Tests change state with one request and then read the company again through the owner's session,
 * so a reply that claims success without storing anything still fails.
 */
#include "backend_process.h"

#include <QDateTime>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace companyreviewstest {

// An owner of a fresh company, a member without deletion or edit rights and an operator.
class CompanyReviews : public testing::Test {
protected:
    // The backend member is constructed before this body runs, with the operator named by email.
    // That account is registered only here, so the address must match the one in the backend's
    // arguments.
    CompanyReviews()
    {
        owner = backend.ownerWithCompany(u"owner@shop.test"_s, u"Oak Cabinets"_s);
        companyId = backend.companyId(owner);
        operatorToken = backend.registerUser(u"ops@example.com"_s);
        backend.verifyEmail(u"ops@example.com"_s, operatorToken);
    }

    // Asks the backend afresh on each call, so the same token shows the effect of whatever request
    // came before.
    Json membership(const QString &token)
    {
        return backend.get(u"/auth/user"_s, token).data()["user"]["company"];
    }

    // Sends the body unchecked, so a test can also pass a status the backend must refuse.
    Reply decide(const Json &body)
    {
        return backend.json(
            "POST", u"/admin/companies/"_s + companyId + u"/approval"_s, body, operatorToken);
    }

    // The company is the fixture's whatever the token, which lets a test aim another owner's
    // session at it.
    Reply post(const QString &action, const QString &token)
    {
        return backend.send("POST", u"/companies/"_s + companyId + u'/' + action, {}, token);
    }

    BackendProcess backend { QString(), QStringList { u"--operator"_s, u"ops@example.com"_s } };
    QString owner;
    QString companyId;
    QString operatorToken;
};

// A server that names no operator has nobody to review a company: a new one starts approved.
TEST(CompanyReviewsWithoutOperators, ANewCompanyStartsApproved)
{
    BackendProcess backend;
    const QString owner = backend.ownerWithCompany(u"owner@shop.test"_s, u"Oak Cabinets"_s);
    EXPECT_EQ(backend.get(u"/auth/user"_s, owner).data()["user"]["company"]["approval_status"],
        "approved");
}

TEST_F(CompanyReviews, ANewCompanyWaitsForTheOperatorsWhoApproveOrRejectWithAReason)
{
    EXPECT_EQ(membership(owner)["approval_status"], "pending");
    EXPECT_EQ(
        backend.get(u"/companies/"_s + companyId, owner).data()["approval_status"], "pending");

    EXPECT_EQ(
        decide(Json { { "status", "rejected" }, { "rejection_reason", "No tax id" } }).status, 200);
    EXPECT_EQ(membership(owner)["approval_status"], "rejected");
    EXPECT_EQ(membership(owner)["rejection_reason"], "No tax id");

    // Sent without a reason: approval must also clear the one stored by the rejection.
    EXPECT_EQ(decide(Json { { "status", "approved" } }).status, 200);
    EXPECT_EQ(membership(owner)["approval_status"], "approved");
    EXPECT_TRUE(membership(owner)["rejection_reason"].is_null());
}

TEST_F(CompanyReviews, OnlyOperatorsDecideAndNoMemberApprovesByEditingTheCompany)
{
    EXPECT_EQ(backend
                  .json("POST", u"/admin/companies/"_s + companyId + u"/approval"_s,
                      Json { { "status", "approved" } }, owner)
                  .status,
        403);
    // Sent by the operator, so the 422 is about the unknown status and not about rights.
    EXPECT_EQ(decide(Json { { "status", "done" } }).status, 422);
    const Reply approving = backend.json("PUT", u"/companies/"_s + companyId,
        Json { { "name", "Oak" }, { "approval_status", "approved" } }, owner);
    EXPECT_EQ(approving.status, 422);
    EXPECT_TRUE(approving.json["errors"].contains("approval_status"));
    EXPECT_EQ(membership(owner)["approval_status"], "pending");
}

TEST_F(CompanyReviews, AResubmissionPutsARejectedCompanyBackUnderReviewAndAnswersTheRecord)
{
    decide(Json { { "status", "rejected" }, { "rejection_reason", "No tax id" } });
    const Reply resubmitted = post(u"resubmit"_s, owner);
    ASSERT_EQ(resubmitted.status, 200);
    EXPECT_EQ(resubmitted.data()["id"], companyId.toStdString());
    EXPECT_EQ(resubmitted.data()["name"], "Oak Cabinets");
    EXPECT_EQ(resubmitted.data()["approval_status"], "pending");
    EXPECT_TRUE(membership(owner)["rejection_reason"].is_null());

    // Only the state differs from the accepted call above: once approved, the same owner's
    // resubmission gets 422.
    decide(Json { { "status", "approved" } });
    EXPECT_EQ(post(u"resubmit"_s, owner).status, 422);
}

TEST_F(CompanyReviews, ADeletionIsScheduledThirtyDaysAheadWithACancelLinkInTheLog)
{
    // One second of slack keeps a small difference between the two clock readings from failing the
    // comparison below.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    const Reply requested = post(u"request-deletion"_s, owner);
    ASSERT_EQ(requested.status, 200);
    const auto requestedAt = QDateTime::fromString(
        QString::fromStdString(requested.data()["deletion_requested_at"]), Qt::ISODateWithMs);
    const auto scheduledFor = QDateTime::fromString(
        QString::fromStdString(requested.data()["scheduled_for"]), Qt::ISODateWithMs);
    EXPECT_GE(requestedAt, before);
    // Both times come from the same reply, so the gap is exactly 2,592,000 seconds however slow
    // the test is. A time that fails to parse gives 0 and fails here.
    EXPECT_EQ(requestedAt.secsTo(scheduledFor), 30 * 24 * 3600);
    EXPECT_EQ(
        membership(owner)["deletion_requested_at"], requested.data()["deletion_requested_at"]);

    EXPECT_EQ(post(u"cancel-deletion"_s, owner).status, 200);
    EXPECT_TRUE(membership(owner)["deletion_requested_at"].is_null());

    // The cancellation above ended the first request, so a new one is needed to have a deletion
    // the link can cancel.
    post(u"request-deletion"_s, owner);
    // The group starts after /api/v1 because the paths given to the backend helper leave that
    // prefix out.
    static const QRegularExpression link(u"company deletion cancel link for company \\d+: "
                                         "/api/v1(/company-deletion/cancel\\?\\S+)"_s);
    const auto matches = link.globalMatch(QString::fromUtf8(backend.log()));
    QString path;
    for (auto it = matches; it.hasNext();)
        path = it.next().captured(1); // the latest link
    ASSERT_FALSE(path.isEmpty());
    // Keeps the link up to its token and swaps in a wrong one; the deletion must survive that.
    EXPECT_EQ(backend.send("GET", path.left(path.indexOf(u"token=")) + u"token=00"_s).status, 422);
    EXPECT_FALSE(membership(owner)["deletion_requested_at"].is_null());
    // No session token is passed: the link alone is enough to cancel.
    EXPECT_EQ(backend.send("GET", path).status, 200);
    EXPECT_TRUE(membership(owner)["deletion_requested_at"].is_null());
    EXPECT_EQ(backend.send("GET", path).status, 422); // once only
}

TEST_F(CompanyReviews, MembersWithoutTheRightsNorOtherCompaniesCanRequestOrResubmit)
{
    const QString member = backend.memberOf(owner, u"mia@shop.test"_s, u"sales"_s);
    EXPECT_EQ(post(u"request-deletion"_s, member).status, 403);
    EXPECT_EQ(post(u"resubmit"_s, member).status, 403);
    // An owner has the rights in their own company, yet gets 404 here, where a member lacking the
    // right gets 403.
    const QString stranger = backend.ownerWithCompany(u"zoe@other.test"_s, u"Elm"_s);
    EXPECT_EQ(post(u"request-deletion"_s, stranger).status, 404);
    EXPECT_EQ(post(u"cancel-deletion"_s, stranger).status, 404);
    EXPECT_EQ(post(u"resubmit"_s, stranger).status, 404);
    EXPECT_TRUE(membership(owner)["deletion_requested_at"].is_null());
}

} // namespace companyreviewstest
