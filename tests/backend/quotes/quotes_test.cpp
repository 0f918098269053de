#include "sales_fixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

// Shared by the tables of this file: each case works on quotes of its own.
class QuoteSuite {
public:
    static SalesShop &shop()
    {
        static SalesShop *shared = &keptForTheRun(std::make_unique<SalesShop>());
        return *shared;
    }
};

struct Step {
    const char *action;
    Json body;
    // Sent by Sam, a sales member, instead of Ann, the owner.
    bool bySam = false;
};

struct ApprovalCase {
    const char *name;
    std::vector<Step> before;
    Step step;
    int status;
    const char *approvalStatus; // stored afterwards; "" for none
};

class QuoteApproval : public testing::TestWithParam<ApprovalCase> { };

TEST_P(QuoteApproval, MovesTheStoredQuoteOrRefusesWithoutChangingIt)
{
    const ApprovalCase &c = GetParam();
    SalesShop &shop = QuoteSuite::shop();
    const QString id = shop.quote();
    for (const Step &step : c.before)
        ASSERT_EQ(
            shop.quoteAction(id, step.action, step.body, step.bySam ? shop.sam : QString()).status,
            200)
            << step.action;
    const Json before = shop.quoteRecord(id);

    const Reply reply
        = shop.quoteAction(id, c.step.action, c.step.body, c.step.bySam ? shop.sam : QString());
    EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    const Json stored = shop.quoteRecord(id);
    EXPECT_EQ(stored.value("approval_status", std::string()), c.approvalStatus);
    if (c.status != 200) {
        EXPECT_EQ(reply.json["success"], false);
        EXPECT_EQ(stored, before) << "a refused action leaves the quote as it was";
    } else {
        EXPECT_EQ(reply.data()["approval_status"], c.approvalStatus);
    }
}

const Json kNoBody = Json::object();
const Step kSubmit { "submit-for-approval",
    Json { { "comment", "Please check" }, { "approver_id", 7 } }, true };
const Step kOwnSubmit { "submit-for-approval", kNoBody };
const Step kApprove { "approve", kNoBody };
const Step kReject { "reject", Json { { "comment", "Too cheap" } } };
const Step kAccept { "mark-accepted", kNoBody };

INSTANTIATE_TEST_SUITE_P(Backend, QuoteApproval,
    testing::Values(ApprovalCase { "submitDraft", {}, kSubmit, 200, "pending" },
        ApprovalCase {
            "submitWithoutBody", {}, { "submit-for-approval", kNoBody }, 200, "pending" },
        ApprovalCase { "submitTwice", { kSubmit }, kSubmit, 422, "pending" },
        ApprovalCase { "approvePending", { kSubmit }, kApprove, 200, "approved" },
        ApprovalCase { "approveNeverSubmitted", {}, kApprove, 422, "" },
        ApprovalCase { "approveTwice", { kSubmit, kApprove }, kApprove, 422, "approved" },
        ApprovalCase { "rejectPending", { kSubmit }, kReject, 200, "rejected" },
        ApprovalCase { "rejectWithoutComment", { kSubmit }, { "reject", kNoBody }, 422, "pending" },
        ApprovalCase { "rejectWithBlankComment", { kSubmit },
            { "reject", Json { { "comment", "  " } } }, 422, "pending" },
        ApprovalCase { "resubmitAfterRejection", { kSubmit, kReject }, kSubmit, 200, "pending" },
        ApprovalCase { "submitAcceptedQuote", { kAccept }, kSubmit, 422, "" },
        ApprovalCase { "approveOwnSubmission", { kOwnSubmit }, kApprove, 403, "pending" },
        ApprovalCase { "rejectOwnSubmission", { kOwnSubmit }, kReject, 403, "pending" },
        ApprovalCase { "approveWithoutTheRight", { kOwnSubmit }, { "approve", kNoBody, true }, 403,
            "pending" },
        ApprovalCase { "acceptPendingWithoutTheRight", { kSubmit },
            { "mark-accepted", kNoBody, true }, 403, "pending" },
        ApprovalCase { "acceptPendingAsApprover", { kSubmit }, kAccept, 200, "pending" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(QuoteHistory, LogsEveryStepNewestFirstWithItsActorAndComment)
{
    SalesShop &shop = QuoteSuite::shop();
    const QString id = shop.quote();
    shop.quoteAction(
        id, "submit-for-approval", Json { { "comment", "Check" }, { "approver_id", 3 } }, shop.sam);
    shop.quoteAction(id, "reject", Json { { "comment", "Redo" } });
    shop.quoteAction(id, "submit-for-approval", Json::object(), shop.sam);
    shop.quoteAction(id, "approve", Json { { "comment", "Fine" } });

    const Reply reply = shop.backend.get(u"/quotes/"_s + id + u"/approval-history"_s, shop.ann);
    ASSERT_EQ(reply.status, 200);
    const Json history = reply.data()["history"];
    ASSERT_EQ(history.size(), 5u);
    const std::vector<std::string> actions
        = { "approved", "submitted", "rejected", "submitted", "created" };
    for (std::size_t i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(history[i]["action"], actions[i]);
        EXPECT_EQ(history[i]["quote_id"], id.toStdString());
        EXPECT_EQ(history[i]["actor_type"], "user");
        EXPECT_EQ(history[i]["actor_name"], "Tester");
    }
    EXPECT_EQ(history[0]["comment"], "Fine");
    EXPECT_EQ(history[2]["comment"], "Redo");
    EXPECT_EQ(history[3]["metadata"]["approver_id"], 3);

    const Json quote = shop.quoteRecord(id);
    EXPECT_EQ(quote["approval_notes"], "Fine");
    EXPECT_FALSE(quote["approved_by"].is_null());
    EXPECT_EQ(quote["is_approved"], true);
}

TEST(QuoteList, ShowsEachQuotesProjectAndClientAsSoonAsTheQuoteIsMade)
{
    SalesShop s;
    const Reply client
        = s.backend.json("POST", u"/clients"_s, Json { { "name", "Maria Gonzalez" } }, s.ann);
    const QString project = idOf(s.backend.json("POST", u"/projects"_s,
        Json { { "title", "Gonzalez kitchen remodel" }, { "client_id", client.data()["id"] } },
        s.ann));
    const QString made = s.quote(Json { { "project_id", project.toStdString() } });
    const QString loose = s.quote(Json { { "project_id", nullptr } });

    std::map<std::string, Json> listed;
    for (const Json &quote : s.backend.get(u"/quotes"_s, s.ann).data())
        listed[quote["id"].get<std::string>()] = quote;
    const Json &withProject = listed.at(made.toStdString());
    EXPECT_EQ(withProject["project"]["title"], "Gonzalez kitchen remodel");
    EXPECT_EQ(withProject["project"]["client"]["name"], "Maria Gonzalez");
    EXPECT_FALSE(listed.at(loose.toStdString()).contains("project"))
        << "a quote without a project lists none";
}

TEST(QuoteList, AQuoteBilledToAnAccountCarriesTheAccountAsItIsNow)
{
    SalesShop s;
    const Json account
        = s.backend.json("POST", u"/accounts"_s, Json { { "name", "Lee Builders" } }, s.ann).data();
    // Saved by its id alone, as the quote editor saves it.
    const QString billed
        = s.quote(Json { { "bill_to_type", "account" }, { "bill_to_account_id", account["id"] } });
    const QString path = u"/quotes/"_s + billed;
    EXPECT_EQ(s.backend.get(path, s.ann).data()["bill_to_account"]["name"], "Lee Builders");

    s.backend.json("PATCH",
        u"/accounts/"_s + QString::fromStdString(account["id"].get<std::string>()),
        Json { { "name", "Lee & Daughters Builders" } }, s.ann);
    EXPECT_EQ(
        s.backend.get(path, s.ann).data()["bill_to_account"]["name"], "Lee & Daughters Builders");
    for (const Json &quote : s.backend.get(u"/quotes"_s, s.ann).data()) {
        if (quote["id"] == billed.toStdString())
            EXPECT_EQ(quote["bill_to_account"]["name"], "Lee & Daughters Builders");
    }
    const QString byClient = s.quote(Json { { "bill_to_type", "client" } });
    EXPECT_FALSE(s.backend.get(u"/quotes/"_s + byClient, s.ann).data().contains("bill_to_account"));
}

TEST(QuoteNumbers, AreSequentialPerCompanyAndNeverGivenTwice)
{
    SalesShop shop;
    const QString first = shop.quote();
    const QString second = shop.quote();
    shop.backend.send("DELETE", u"/quotes/"_s + second, {}, shop.ann);
    const QString third = shop.quote();
    const QString bobs = shop.quote(Json::object(), shop.bob);
    const std::string year = shop.quoteRecord(first)["created_at"].get<std::string>().substr(0, 4);
    EXPECT_EQ(shop.quoteRecord(first)["number"], "Q-" + year + "-00001");
    EXPECT_EQ(shop.quoteRecord(third)["number"], "Q-" + year + "-00003");
    EXPECT_EQ(
        shop.backend.get(u"/quotes/"_s + bobs, shop.bob).data()["number"], "Q-" + year + "-00001");
}

// A quote is kept in the currency it is priced in; given none, in the company's, once the
// company names one.
TEST(QuoteCurrency, AQuoteGivenNoCurrencyIsKeptInTheCompanys)
{
    SalesShop s;
    const auto made = [&s](Json fields) {
        fields["project_id"] = s.project().toStdString();
        const Reply reply = s.backend.json("POST", u"/quotes"_s, fields, s.ann);
        EXPECT_EQ(reply.status, 201) << reply.bytes.toStdString();
        return reply.data();
    };
    EXPECT_FALSE(made(Json::object()).contains("currency"));
    ASSERT_EQ(s.backend
                  .json("PUT", u"/companies/"_s + s.companyOf(s.ann) + u"/pricing/settings"_s,
                      Json { { "currency", "EUR" } }, s.ann)
                  .status,
        200);
    EXPECT_EQ(made(Json::object())["currency"], "EUR");
    EXPECT_EQ(made(Json { { "currency", "BRL" } })["currency"], "BRL");
}

struct AcceptCase {
    const char *name;
    double depositPaid; // recorded on the quote accepted first
    Json confirmation; // the second acceptance's body once refused with 409
    int confirmedStatus;
    double carriedOver; // paid on the new quote afterwards
    double refunded; // refunded of the first quote's deposit
};

class QuoteSupersede : public testing::TestWithParam<AcceptCase> { };

TEST_P(QuoteSupersede, AsksFirstThenReplacesTheAcceptedQuoteOfTheProject)
{
    const AcceptCase &c = GetParam();
    SalesShop &shop = QuoteSuite::shop();
    const std::string project = shop.project().toStdString();
    const QString first = shop.quote(Json { { "project_id", project }, { "total", 1000 } });
    const QString second = shop.quote(Json { { "project_id", project }, { "total", 300 } });
    ASSERT_EQ(shop.quoteAction(first, "mark-accepted").status, 200);
    if (c.depositPaid > 0) {
        ASSERT_EQ(shop.quoteAction(first, "record-deposit",
                          Json { { "payment_method", "cash" }, { "payment_date", "2026-03-01" },
                              { "export_quickbooks", false }, { "amount", c.depositPaid } })
                      .status,
            200);
    }

    const Reply asked = shop.quoteAction(second, "mark-accepted", Json { { "notes", "Signed" } });
    ASSERT_EQ(asked.status, 409) << asked.bytes.toStdString();
    EXPECT_EQ(asked.json["existing_payment"]["net_paid"], c.depositPaid);
    EXPECT_EQ(asked.json["existing_payment"]["new_total"], 300.0);
    EXPECT_EQ(asked.json["existing_payment"]["currency"], "EUR");
    EXPECT_EQ(shop.quoteRecord(second)["status"], "draft");

    const Reply confirmed = shop.quoteAction(second, "mark-accepted", c.confirmation);
    ASSERT_EQ(confirmed.status, c.confirmedStatus) << confirmed.bytes.toStdString();
    if (c.confirmedStatus != 200) {
        EXPECT_EQ(shop.quoteRecord(first)["status"], "accepted");
        EXPECT_EQ(shop.quoteRecord(second)["status"], "draft");
        return;
    }
    EXPECT_EQ(confirmed.data()["status"], "accepted");
    const Json previous = shop.quoteRecord(first);
    EXPECT_EQ(previous["status"], "superseded");
    EXPECT_EQ(previous["superseded_by_id"], second.toStdString());

    double onNew = 0;
    double refunded = 0;
    for (const Json &payment : shop.backend.get(u"/payments?all=true"_s, shop.ann).data()) {
        if (payment["quote_id"] == second.toStdString())
            onNew += payment["amount"].get<double>() - payment["refunded_amount"].get<double>();
        if (payment["quote_id"] == first.toStdString()
            || payment["quote_id"] == second.toStdString())
            refunded += payment["refunded_amount"].get<double>();
    }
    EXPECT_DOUBLE_EQ(onNew, c.carriedOver);
    EXPECT_DOUBLE_EQ(refunded, c.refunded);
}

INSTANTIATE_TEST_SUITE_P(Backend, QuoteSupersede,
    testing::Values(
        AcceptCase { "nothingPaid", 0, Json { { "confirm_supersede", true } }, 200, 0, 0 },
        AcceptCase { "carryOver", 200,
            Json { { "confirm_supersede", true }, { "payment_action", "carry_over" } }, 200, 200,
            0 },
        AcceptCase { "carryOverRefundingTheExcess", 500,
            Json { { "confirm_supersede", true }, { "payment_action", "carry_over" },
                { "refund_difference", true } },
            200, 300, 200 },
        AcceptCase { "refund", 200,
            Json { { "confirm_supersede", true }, { "payment_action", "refund" } }, 200, 0, 200 },
        AcceptCase { "paidButNoChoice", 200, Json { { "confirm_supersede", true } }, 422, 0, 0 },
        AcceptCase { "unknownChoice", 200,
            Json { { "confirm_supersede", true }, { "payment_action", "keep" } }, 422, 0, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(QuoteAcceptance, AcceptingTwiceIsRefusedAndCancellingReopensTheQuote)
{
    SalesShop &shop = QuoteSuite::shop();
    const QString id = shop.quote();
    const Reply accepted = shop.quoteAction(id, "mark-accepted", Json { { "notes", "By phone" } });
    ASSERT_EQ(accepted.status, 200);
    EXPECT_EQ(accepted.data()["acceptance_notes"], "By phone");
    EXPECT_FALSE(accepted.data()["accepted_at"].is_null());
    EXPECT_EQ(shop.quoteAction(id, "mark-accepted").status, 422);

    const Reply cancelled = shop.quoteAction(id, "cancel-acceptance",
        Json { { "reason", "Client changed mind" }, { "confirm_cancel_with_orders", true } });
    ASSERT_EQ(cancelled.status, 200) << cancelled.bytes.toStdString();
    EXPECT_EQ(cancelled.data()["status"], "draft");
    EXPECT_TRUE(cancelled.data()["accepted_at"].is_null());
    EXPECT_EQ(
        shop.quoteAction(id, "cancel-acceptance", Json { { "confirm_cancel_with_orders", true } })
            .status,
        422);
    const Json history
        = shop.backend.get(u"/quotes/"_s + id + u"/approval-history"_s, shop.ann).data()["history"];
    EXPECT_EQ(history[0]["comment"], "Client changed mind");
}

TEST(QuoteAcceptance, CancellingWithOrdersNeedsConfirmationAndCancelsThem)
{
    SalesShop &shop = QuoteSuite::shop();
    const QString orderId = shop.order();
    const std::string quoteId
        = shop.backend.get(u"/orders/"_s + orderId, shop.ann).data()["quote_id"];
    const QString quote = QString::fromStdString(quoteId);

    EXPECT_EQ(shop.quoteAction(quote, "cancel-acceptance", Json::object()).status, 422);
    EXPECT_EQ(shop.backend.get(u"/orders/"_s + orderId, shop.ann).data()["status"], "active");
    ASSERT_EQ(shop.quoteAction(
                      quote, "cancel-acceptance", Json { { "confirm_cancel_with_orders", true } })
                  .status,
        200);
    EXPECT_EQ(shop.backend.get(u"/orders/"_s + orderId, shop.ann).data()["status"], "cancelled");
}

// Two devices confirm at once that their quote takes the place of the accepted one: the first
// replaces it, the second was asked about a quote that is no longer the accepted one and is
// asked again, naming the quote accepted now.
TEST(QuoteAcceptance, TwoSupersedesAtOnceLeaveOneWinnerAndAskTheOtherAgain)
{
    SalesShop &shop = QuoteSuite::shop();
    const QString project = shop.project();
    const auto sent = [&] {
        return shop.quote(Json {
            { "project_id", project.toStdString() }, { "status", "sent" }, { "total", 1480.5 } });
    };
    const QString accepted = sent();
    ASSERT_EQ(shop.quoteAction(accepted, "mark-accepted").status, 200);
    const QString first = sent();
    const QString second = sent();
    const Json confirmed { { "confirm_supersede", true },
        { "supersedes_quote_id", accepted.toStdString() } };
    EXPECT_EQ(shop.quoteAction(first, "mark-accepted", confirmed).status, 200);
    const Reply again = shop.quoteAction(second, "mark-accepted", confirmed);
    EXPECT_EQ(again.status, 409) << again.bytes.toStdString();
    EXPECT_EQ(again.json["error_code"], "quote_supersede_required");
    EXPECT_EQ(again.json["existing_payment"]["quote_id"], first.toStdString());
    EXPECT_EQ(shop.quoteRecord(second)["status"], "sent");
    EXPECT_EQ(shop.quoteRecord(first)["status"], "accepted");
    EXPECT_EQ(shop.quoteRecord(accepted)["status"], "superseded");
}

TEST(QuoteAcceptance, TwoClientsAcceptingAtOnceLeaveExactlyOneWinner)
{
    SalesShop &shop = QuoteSuite::shop();
    for (int round = 0; round < 5; ++round) {
        const QString id = shop.quote();
        const auto replies = salestest::sendAtOnce(shop.backend, "POST",
            u"/quotes/"_s + id + u"/mark-accepted"_s, Json::object(), shop.ann, 2);
        int won = 0;
        for (const Reply &reply : replies) {
            won += reply.status == 200;
            EXPECT_TRUE(reply.status == 200 || reply.status == 422) << reply.bytes.toStdString();
        }
        EXPECT_EQ(won, 1);
        const Json history = shop.backend.get(u"/quotes/"_s + id + u"/approval-history"_s, shop.ann)
                                 .data()["history"];
        EXPECT_EQ(history.size(), 2u) << "one acceptance logged";
    }
}

struct DepositCase {
    const char *name;
    Json body;
    int status;
    const char *field; // the field refused, "" on success
};

class QuoteDeposit : public testing::TestWithParam<DepositCase> { };

TEST_P(QuoteDeposit, RecordsAPaymentOnTheQuoteOrNamesTheFieldRefused)
{
    const DepositCase &c = GetParam();
    SalesShop &shop = QuoteSuite::shop();
    // One of the company's own ways of being paid, beside those every company takes.
    shop.backend.json("POST", u"/payment-methods"_s, Json { { "name", "Boleto" } }, shop.ann);
    const QString id = shop.quote(
        Json { { "total", 1000 }, { "deposit_required", true }, { "deposit_percentage", 30 } });
    const Reply reply = shop.quoteAction(id, "record-deposit", c.body);
    ASSERT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    const Json payments = shop.backend.get(u"/payments?quote_id="_s + id, shop.ann).data();
    if (c.status != 200) {
        EXPECT_TRUE(reply.json["errors"].contains(c.field)) << reply.bytes.toStdString();
        EXPECT_TRUE(payments.empty());
        return;
    }
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0]["is_deposit"], true);
    EXPECT_EQ(payments[0]["status"], "completed");
    const Json quote = reply.data()["quote"];
    EXPECT_EQ(quote["deposit_paid"], payments[0]["amount"].get<double>() >= 300.0);
    EXPECT_EQ(quote["deposit_payment_method"], c.body["payment_method"]);
    const Json listed = shop.backend.get(u"/quotes/"_s + id, shop.ann).data()["payments"];
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]["method"], c.body["payment_method"])
        << "the quote lists the deposit by the method it was paid with";
}

Json deposit(Json amount, Json method = "check", Json date = "2026-04-02")
{
    return Json { { "payment_method", std::move(method) }, { "payment_date", std::move(date) },
        { "export_quickbooks", false }, { "amount", std::move(amount) } };
}

INSTANTIATE_TEST_SUITE_P(Backend, QuoteDeposit,
    testing::Values(DepositCase { "wholeDeposit", deposit(300), 200, "" },
        DepositCase { "partOfTheDeposit", deposit(120.5), 200, "" },
        DepositCase { "amountAsText", deposit("300.00"), 200, "" },
        DepositCase { "zeroAmount", deposit(0), 422, "amount" },
        DepositCase { "moreThanTheDepositAsked", deposit(300.01), 422, "amount" },
        DepositCase { "amountThatIsNoNumber", deposit("abc"), 422, "amount" },
        DepositCase { "amountBeyondTheMaximum", deposit(1e308), 422, "amount" },
        DepositCase { "negativeAmount", deposit(-5), 422, "amount" },
        DepositCase { "noMethod", deposit(300, ""), 422, "payment_method" },
        // The company's methods and those every company takes, PIX and ACH among them.
        DepositCase { "pix", deposit(300, "pix"), 200, "" },
        DepositCase { "ach", deposit(300, "ach"), 200, "" },
        DepositCase { "theCompanysOwnMethod", deposit(300, "Boleto"), 200, "" },
        DepositCase {
            "methodNeitherEveryCompanysNorItsOwn", deposit(300, "zelle"), 422, "payment_method" },
        DepositCase { "impossibleDate", deposit(300, "cash", "2026-02-30"), 422, "payment_date" },
        DepositCase { "noDate", deposit(300, "cash", nullptr), 422, "payment_date" }),
    [](const auto &info) { return std::string(info.param.name); });

// The client pays an awaited deposit on the company's portal, once the portal has an address.
TEST(QuoteDepositLink, IsThePortalsPageOfTheQuoteWhileTheDepositIsAwaited)
{
    SalesShop shop;
    const QString id = shop.quote(
        Json { { "total", 2437.5 }, { "deposit_required", true }, { "deposit_percentage", 30 } });
    const auto linkOf = [&] { return shop.quoteRecord(id).value("deposit_payment_url", Json()); };
    EXPECT_EQ(linkOf(), Json()) << "no portal address yet";

    const Reply named = shop.backend.json("PUT", u"/companies/"_s + shop.companyOf(shop.ann),
        Json { { "subdomain", "smith-cabinets" } }, shop.ann);
    ASSERT_EQ(named.status, 200) << named.bytes.toStdString();
    const std::string link
        = "https://smith-cabinets.torvanel.com/quotes/" + id.toStdString() + "/deposit";
    EXPECT_EQ(linkOf(), link);
    ASSERT_EQ(shop.quoteAction(id, "record-deposit", deposit(300.25)).status, 200);
    EXPECT_EQ(linkOf(), link) << "part of the deposit is still to pay";
    ASSERT_EQ(shop.quoteAction(id, "record-deposit", deposit(431)).status, 200);
    EXPECT_EQ(linkOf(), Json()) << "the deposit is paid";

    const QString noDeposit = shop.quote(Json { { "total", 900 } });
    EXPECT_EQ(shop.quoteRecord(noDeposit).value("deposit_payment_url", Json()), Json());
}

struct DepositTermsCase {
    const char *name;
    Json change; // the quote's terms after 300 of its deposit of 500 was paid
    bool paid;
};

class DepositTermsChanged : public testing::TestWithParam<DepositTermsCase> { };

// The terms editor records a deposit before it saves the terms it belongs to.
TEST_P(DepositTermsChanged, KeepTheDepositPaidAsFarAsThePaymentsCoverIt)
{
    const DepositTermsCase &c = GetParam();
    SalesShop &shop = QuoteSuite::shop();
    const QString id = shop.quote(
        Json { { "total", 1000 }, { "deposit_required", true }, { "deposit_percentage", 50 } });
    ASSERT_EQ(shop.quoteAction(id, "record-deposit", deposit(300)).status, 200);
    ASSERT_EQ(shop.quoteRecord(id)["deposit_paid"], false);
    const Reply changed = shop.backend.json("PUT", u"/quotes/"_s + id, c.change, shop.ann);
    ASSERT_EQ(changed.status, 200) << changed.bytes.toStdString();
    EXPECT_EQ(shop.quoteRecord(id)["deposit_paid"], c.paid);
}

INSTANTIATE_TEST_SUITE_P(Backend, DepositTermsChanged,
    testing::Values(
        DepositTermsCase { "loweredToWhatWasPaid", Json { { "deposit_amount", 300 } }, true },
        DepositTermsCase {
            "percentageLoweredBelowIt", Json { { "deposit_percentage", 25 } }, true },
        DepositTermsCase { "raisedPastIt", Json { { "deposit_amount", 400 } }, false },
        DepositTermsCase {
            "otherTermsOnly", Json { { "payment_terms_description", "On delivery" } }, false }),
    [](const auto &info) { return std::string(info.param.name); });

struct ForeignCase {
    const char *name;
    const char *method;
    const char *action; // after /quotes/{id}/; "" for the quote itself
    Json body;
};

class QuoteOfAnotherCompany : public testing::TestWithParam<ForeignCase> { };

TEST_P(QuoteOfAnotherCompany, IsAbsentAndStaysUnchanged)
{
    const ForeignCase &c = GetParam();
    SalesShop &shop = QuoteSuite::shop();
    const QString id = shop.quote();
    shop.quoteAction(id, "submit-for-approval");
    const Json before = shop.quoteRecord(id);
    QString path = u"/quotes/"_s + id;
    if (*c.action)
        path += u'/' + QString::fromUtf8(c.action);
    const Reply reply = shop.backend.json(c.method, path, c.body, shop.bob);
    EXPECT_EQ(reply.status, 404) << reply.bytes.toStdString();
    EXPECT_EQ(shop.quoteRecord(id), before);
    EXPECT_EQ(shop.backend.get(u"/payments?quote_id="_s + id, shop.ann).data().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Backend, QuoteOfAnotherCompany,
    testing::Values(ForeignCase { "read", "GET", "", Json::object() },
        ForeignCase { "history", "GET", "approval-history", Json::object() },
        ForeignCase { "approve", "POST", "approve", Json::object() },
        ForeignCase { "reject", "POST", "reject", Json { { "comment", "no" } } },
        ForeignCase { "submit", "POST", "submit-for-approval", Json::object() },
        ForeignCase { "accept", "POST", "mark-accepted", Json { { "confirm_supersede", true } } },
        ForeignCase { "cancelAcceptance", "POST", "cancel-acceptance", Json::object() },
        ForeignCase { "deposit", "POST", "record-deposit", deposit(10) }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(QuoteFigures, CreateAndUpdateStoreTheFiguresOfTheLines)
{
    SalesShop &shop = QuoteSuite::shop();
    const Json lines = Json::array({
        { { "name", "Top" }, { "qty", 3 }, { "unit_price", 333.333 }, { "tax_rate", 8.25 },
            { "discount_type", "percentage" }, { "discount_value", 150 } },
        { { "name", "Sink" }, { "qty", 1 }, { "unit_price", 250 }, { "tax_rate", 8.25 },
            { "discount_type", "fixed" }, { "discount_value", 25 } },
        { { "name", "Delivery" }, { "qty", 1 }, { "unit_price", 100.5 }, { "is_taxable", false },
            { "allow_discount", false } },
    });
    // Figures sent by a client that got them wrong are refused, not rewritten.
    Json wrong { { "line_items", lines }, { "subtotal", 1 }, { "total", 2 },
        { "discount_type", "percentage" }, { "discount_value", 10 },
        { "discount_applies_to_tax", false }, { "deposit_required", true },
        { "deposit_percentage", 50 } };
    EXPECT_EQ(shop.backend.json("POST", u"/quotes"_s, wrong, shop.ann).status, 422);
    wrong.erase("subtotal");
    wrong.erase("total");
    const QString id = shop.quote(wrong);
    const Json created = shop.quoteRecord(id);
    // Top: a discount held to 100 % leaves 0; Sink 225 taxed 18.5625; Delivery 100.50.
    EXPECT_EQ(created["line_items"][0]["total"], 0.0);
    EXPECT_EQ(created["line_items"][1]["tax_amount"], 18.56);
    EXPECT_EQ(created["discount_amount"], 22.5);
    EXPECT_EQ(created["subtotal"], 303.0);
    EXPECT_EQ(created["tax"], 18.56);
    EXPECT_EQ(created["total"], 321.56);
    EXPECT_EQ(created["deposit_amount"], 160.78) << "half of the total";

    const Reply updated = shop.backend.json("PUT", u"/quotes/"_s + id,
        Json { { "discount_type", "fixed" }, { "discount_value", 500 } }, shop.ann);
    ASSERT_EQ(updated.status, 200) << updated.bytes.toStdString();
    EXPECT_EQ(updated.data()["discount_amount"], 225.0) << "held to the discountable lines";
    EXPECT_EQ(updated.data()["total"], 119.06);
}

} // namespace
