/*
 * Follows a project estimate from draft to sent, accepted, paid and deleted, and checks which
 * requests are refused on the way. SetUp builds a client, a project and a priced estimate, and the
 * tests share their ids through the fixture. The main path runs through EstimatesDataSource, so
 * the parsing into ProjectEstimate is tested along with the backend. Refusals are sent as plain
 * requests, which lets a test look at the status and the error body. A table of refusals reuses
 * the same fixture and checks after each one that the estimate is unchanged.
 */
#include "live_client.h"

#include "core/errors/app_exception.h"
#include "data/datasources/quotes/estimates_datasource.h"
#include "data/models/projects/project_estimate.h"
#include "data/models/quotes/estimate_requests.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;
using testsupport::awaitTask;

namespace projectestimatestest {

class ProjectEstimatesLive : public backendtest::LiveClientTest {
protected:
    // Expects a reply whose data holds a string id, so it suits requests that create a record.
    QString idIn(const backendtest::Reply &reply)
    {
        return QString::fromStdString(reply.data()["id"].get<std::string>());
    }

    /// A project of a client with an address, and an estimate of 2 x 150 plus 20 tax on it.
    void SetUp() override
    {
        // The three requests depend on each other: the project needs the client's id, and the
        // estimate's path needs the project's id.
        const QString client = idIn(backend.json("POST", u"/clients"_s,
            Json { { "name", "Ana" }, { "email", "ana@client.test" } }, ownerToken));
        project = idIn(backend.json("POST", u"/projects"_s,
            Json { { "title", "Oak" }, { "client_id", client.toStdString() } }, ownerToken));
        // No total is sent. The backend works it out from the line and the tax: 2 x 150 = 300,
        // plus 20 makes the 320 that the tests rely on.
        estimate = idIn(backend.json("POST", u"/projects/"_s + project + u"/estimates"_s,
            Json { { "tax", 20 },
                { "line_items",
                    Json::array({ { { "description", "Base" }, { "quantity", 2 },
                        { "unit_price", 150 } } }) } },
            ownerToken));
    }

    // Reads the estimate id from the fixture, so it can be called once SetUp has run. The parsed
    // date is dereferenced without a check, which holds because the text is a fixed, well-formed
    // literal.
    EstimatePayment payment(double amount, const char *method = "cash")
    {
        return EstimatePayment { estimate, amount, QString::fromLatin1(method),
            *DateTime::parse(u"2025-03-07T23:30:00"_s), std::nullopt };
    }

    QString project;
    QString estimate;
};

TEST_F(ProjectEstimatesLive, AnEstimateIsNumberedPricedSentAcceptedAndPaid)
{
    EstimatesDataSource crm(apiClient());
    const QList<ProjectEstimate> listed = awaitTask(crm.getProjectEstimates(project));
    ASSERT_EQ(listed.size(), 1);
    EXPECT_TRUE(listed[0].number.value_or(QString()).startsWith(u"EST-"_s));
    EXPECT_EQ(listed[0].status, u"draft"_s);
    EXPECT_DOUBLE_EQ(listed[0].subtotal, 300);
    EXPECT_DOUBLE_EQ(listed[0].total, 320);

    // Its totals and its status are the estimate's own: a change that names them is refused.
    const backendtest::Reply owned = backend.json("PUT", u"/project-estimates/"_s + estimate,
        Json { { "notes", "Soft-close hinges" }, { "total", 1 }, { "status", "converted" } },
        ownerToken);
    // The whole request is refused for the two keys it may not set, and the errors name both. The
    // same notes sent alone are accepted just below.
    EXPECT_EQ(owned.status, 422);
    EXPECT_TRUE(owned.json["errors"].contains("total")) << owned.bytes.toStdString();
    EXPECT_TRUE(owned.json["errors"].contains("status"));
    const ProjectEstimate edited
        = awaitTask(crm.patchProjectEstimate(estimate, Json { { "notes", "Soft-close hinges" } }));
    EXPECT_EQ(edited.notes, u"Soft-close hinges"_s);
    // Changing the notes leaves the price and the status as they were.
    EXPECT_DOUBLE_EQ(edited.total, 320);
    EXPECT_EQ(edited.status, u"draft"_s);

    const ProjectEstimate sent = awaitTask(crm.sendProjectEstimate(estimate));
    EXPECT_EQ(sent.status, u"sent"_s);
    EXPECT_TRUE(sent.sentAt.has_value());
    // Sending puts exactly one mail in the log. Its status is queued, so the estimate counts as
    // sent before the mail has gone out.
    const Json mails = backend.get(u"/email-logs"_s, ownerToken).data();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]["status"], "queued");

    const ProjectEstimate accepted = awaitTask(crm.acceptProjectEstimate(estimate));
    EXPECT_EQ(accepted.status, u"accepted"_s);
    EXPECT_TRUE(accepted.acceptedAt.has_value());

    // Paid in the ways the payment form offers: a way every company takes, and the company's
    // own methods by their names.
    ASSERT_EQ(backend.json("POST", u"/payment-methods"_s, Json { { "name", "Zelle" } }, ownerToken)
                  .status,
        201);
    // Three partial payments add up: 120 + 50 + 30 = 200, which stays below the total of 320.
    awaitTask(crm.recordProjectEstimatePayment(payment(120, "cash")));
    awaitTask(crm.recordProjectEstimatePayment(payment(50, "PIX")));
    awaitTask(crm.recordProjectEstimatePayment(payment(30, "Zelle")));
    EXPECT_EQ(
        backend.get(u"/project-estimates/"_s + estimate, ownerToken).data()["amount_paid"], 200.0);

    // An estimate that is accepted and partly paid can still be deleted, and it then disappears
    // from the project's list.
    awaitTask(crm.deleteProjectEstimate(estimate));
    EXPECT_TRUE(awaitTask(crm.getProjectEstimates(project)).isEmpty());
}

// One row of the refusal table: the request to send, who sends it and the status expected back.
struct Refusal {
    // Becomes part of the gtest name, so it must be unique in the table and made of letters and
    // digits.
    const char *name;
    QByteArray method;
    const char *action; // after /project-estimates/{id}
    Json body;
    bool asOtherCompany;
    int status;
};

// ProjectEstimatesLive already brings in the gtest base class, so WithParamInterface adds
// GetParam() alone. TestWithParam would bring in that base a second time.
class ProjectEstimateRefusals : public ProjectEstimatesLive,
                                public ::testing::WithParamInterface<Refusal> { };

TEST_P(ProjectEstimateRefusals, AreAnsweredAndChangeNothing)
{
    const Refusal &refusal = GetParam();
    // The second company is created just for the rows that need it; the other rows send the
    // owner's own token.
    const QString token = refusal.asOtherCompany
        ? backend.ownerWithCompany(u"bob@other.test"_s, u"Pine Works"_s)
        : ownerToken;
    const QString path = u"/project-estimates/"_s + estimate + QString::fromUtf8(refusal.action);
    EXPECT_EQ(backend.json(refusal.method, path, refusal.body, token).status, refusal.status);
    // Read back with the owner's token whoever sent the request. For the delete row this also
    // proves that the estimate still exists.
    const Json after = backend.get(u"/project-estimates/"_s + estimate, ownerToken).data();
    EXPECT_EQ(after["status"], "draft");
    EXPECT_EQ(after["amount_paid"], 0.0);
    EXPECT_EQ(after["total"], 320.0);
}

const Json kPayment { { "amount", 50 }, { "payment_method", "cash" },
    { "payment_date", "2025-03-07" } };

// Works on a copy, so kPayment stays the same for the other rows, and each refused payment differs
// from it in one key.
Json paymentWith(const char *key, Json value)
{
    Json body = kPayment;
    body[key] = std::move(value);
    return body;
}

// The balance is the full 320 because nothing is paid yet, so 320.01 is over it by the smallest
// step of 0.01. Bad values answer 422, while another company gets 404, as if the estimate did not
// exist.
INSTANTIATE_TEST_SUITE_P(ProjectEstimates, ProjectEstimateRefusals,
    ::testing::Values(Refusal { "PaymentAboveTheBalance", "POST", "/payments",
                          paymentWith("amount", 320.01), false, 422 },
        Refusal { "PaymentOfNothing", "POST", "/payments", paymentWith("amount", 0), false, 422 },
        Refusal { "UnknownPaymentMethod", "POST", "/payments", paymentWith("payment_method", "iou"),
            false, 422 },
        Refusal { "PaymentWithoutDate", "POST", "/payments", paymentWith("payment_date", "soon"),
            false, 422 },
        Refusal { "NegativeLine", "PUT", "",
            Json { { "line_items", Json::array({ { { "unit_price", -5 } } }) } }, false, 422 },
        Refusal { "BadValidity", "PUT", "", Json { { "valid_until", "next week" } }, false, 422 },
        // The shop connected no QuickBooks to export to.
        Refusal {
            "ExportWithoutQuickBooks", "POST", "/export-quickbooks", Json::object(), false, 404 },
        Refusal { "OtherCompanyReads", "GET", "", Json::object(), true, 404 },
        Refusal { "OtherCompanyEdits", "PUT", "", Json { { "tax", 0 } }, true, 404 },
        Refusal { "OtherCompanyAccepts", "POST", "/accept", Json::object(), true, 404 },
        Refusal { "OtherCompanyPays", "POST", "/payments", kPayment, true, 404 },
        Refusal { "OtherCompanyDeletes", "DELETE", "", Json::object(), true, 404 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ProjectEstimatesLive, AStepOutOfOrderIsRefused)
{
    EstimatesDataSource crm(apiClient());
    // A draft can be accepted without being sent first. From then on a second accept and a send
    // are both refused as invalid_state.
    awaitTask(crm.acceptProjectEstimate(estimate));
    for (const char *action : { "/accept", "/send" }) {
        const backendtest::Reply reply = backend.json("POST",
            u"/project-estimates/"_s + estimate + QString::fromLatin1(action), Json::object(),
            ownerToken);
        EXPECT_EQ(reply.status, 422) << action;
        EXPECT_EQ(reply.json["error_code"], "invalid_state") << action;
    }
    // The lines are fixed too once the estimate is accepted, so a change of line_items is refused.
    EXPECT_EQ(backend
                  .json("PUT", u"/project-estimates/"_s + estimate,
                      Json { { "line_items", Json::array() } }, ownerToken)
                  .status,
        422);
}

TEST_F(ProjectEstimatesLive, AnEstimateOfAnotherCompanysProjectCannotBeMade)
{
    const QString bob = backend.ownerWithCompany(u"bob@other.test"_s, u"Pine Works"_s);
    EXPECT_EQ(backend.json("POST", u"/projects/"_s + project + u"/estimates"_s, Json::object(), bob)
                  .status,
        404);
    // Listing answers 404 as well, not an empty list, so the project itself is hidden from the
    // other company.
    EXPECT_EQ(backend.get(u"/projects/"_s + project + u"/estimates"_s, bob).status, 404);
}

} // namespace projectestimatestest
