// Companies reviewing one another on the stand-in: one review per pair, never of the own
// company, listed for anybody signed in with the reviewing company's names.

#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace peerreviewsbackendtest {

// Each test gets its own fixture, so Ann's Oak Shop and Bob's Birch Works start without reviews of
// one another. A test acts as one of them by passing that owner's token, and names a company by
// its id.
class PeerReviewsBackend : public testing::Test {
protected:
    PeerReviewsBackend()
        : ann(backend.ownerWithCompany(u"ann@example.com"_s, u"Oak Shop"_s))
        , bob(backend.ownerWithCompany(u"bob@example.com"_s, u"Birch Works"_s))
        , annCompany(backend.companyId(ann))
        , bobCompany(backend.companyId(bob))
    { }

    Reply review(const QString &token, const Json &body)
    {
        return backend.json("POST", u"/reviews"_s, body, token);
    }

    // Hands back only the list and does not look at the status, which is why the 404 of an unknown
    // company is checked with a direct request.
    Json listed(const QString &companyId, const QString &token)
    {
        return backend.get(u"/companies/"_s + companyId + u"/reviews"_s, token).json["reviews"];
    }

    // The order of these fields matters: members are constructed in this order, so the backend
    // runs before the owners register with it, and the owners' tokens exist before their company
    // ids are looked up.
    BackendProcess backend;
    QString ann;
    QString bob;
    QString annCompany;
    QString bobCompany;
};

TEST_F(PeerReviewsBackend, AReviewIsListedForAnybodyWithTheReviewerAndWaitsForApproval)
{
    const Reply written = review(bob,
        Json { { "reviewed_company_id", annCompany.toStdString() }, { "rating", 4 },
            { "comment", "Clean seams" }, { "piece_id", nullptr } });
    ASSERT_EQ(written.status, 201) << written.bytes.toStdString();
    // Listing does not depend on approval: the review is still unapproved here, yet it is in the
    // list read below.
    EXPECT_EQ(written.data()["is_approved"], false);

    const QString carl = backend.registerUser(u"carl@example.com"_s); // no company at all
    const Json reviews = listed(annCompany, carl);
    ASSERT_EQ(reviews.size(), 1u) << reviews.dump();
    EXPECT_EQ(reviews[0]["rating"], 4);
    EXPECT_EQ(reviews[0]["comment"], "Clean seams");
    EXPECT_EQ(reviews[0]["reviewed_company_id"], annCompany.toStdString());
    EXPECT_EQ(reviews[0]["reviewer_company_id"], bobCompany.toStdString());
    EXPECT_EQ(reviews[0]["reviewer"]["name"], "Birch Works");
    EXPECT_FALSE(reviews[0]["created_at"].get<std::string>().empty());
    // A review is listed under the company it is about. Birch wrote one but received none, so its
    // own list stays empty.
    EXPECT_TRUE(listed(bobCompany, carl).empty());
    EXPECT_EQ(backend.get(u"/companies/999/reviews"_s, carl).status, 404);
}

struct RefusedCase {
    const char *name;
    Json body; // "ANN" stands for Ann's company, which Bob reviews unless the case says
    bool byAnn;
    int status;
    const char *code;
};

class RefusedReview : public PeerReviewsBackend,
                      public testing::WithParamInterface<RefusedCase> { };

TEST_P(RefusedReview, IsNotStored)
{
    const auto &refused = GetParam();
    // A first review of Ann's company by Bob, so that a second one is a repeat.
    ASSERT_EQ(
        review(bob, Json { { "reviewed_company_id", annCompany.toStdString() }, { "rating", 5 } })
            .status,
        201);
    // A company id is known only once the fixture's backend has answered, so the table holds a
    // placeholder that is replaced in a copy. Other ids, such as 999, pass through unchanged.
    Json body = refused.body;
    if (body.value("reviewed_company_id", std::string()) == "ANN")
        body["reviewed_company_id"] = annCompany.toStdString();
    const Reply answer = review(refused.byAnn ? ann : bob, body);
    EXPECT_EQ(answer.status, refused.status) << answer.bytes.toStdString();
    EXPECT_EQ(answer.json.value("error_code", std::string()), refused.code);
    // One is the review stored at the start; a refused review of Ann's company that was kept after
    // all would make it two.
    EXPECT_EQ(listed(annCompany, bob).size(), 1u);
}

// The two rating cases also repeat Bob's first review. That they expect `validation_error` and not
// `already_reviewed` pins the order of the checks: the rating is judged before the pair. Ratings 0
// and 6 lie just outside the range of 1 to 5.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedReview,
    testing::Values(
        RefusedCase { "ownCompany", Json { { "reviewed_company_id", "ANN" }, { "rating", 5 } },
            true, 422, "own_company" },
        RefusedCase { "repeat", Json { { "reviewed_company_id", "ANN" }, { "rating", 3 } }, false,
            422, "already_reviewed" },
        RefusedCase { "ratingTooLow", Json { { "reviewed_company_id", "ANN" }, { "rating", 0 } },
            false, 422, "validation_error" },
        RefusedCase { "ratingTooHigh", Json { { "reviewed_company_id", "ANN" }, { "rating", 6 } },
            false, 422, "validation_error" },
        RefusedCase { "unknownCompany", Json { { "reviewed_company_id", "999" }, { "rating", 4 } },
            false, 422, "validation_error" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace peerreviewsbackendtest
