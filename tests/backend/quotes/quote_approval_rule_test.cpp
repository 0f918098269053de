/*
 * Stores a company's quote workflow settings and checks what they do to a quote's path: whether
 * sending waits for an approval, and whether acceptance makes an order. openShop() has to run
 * first, as it fills the token and the client that quoteOf() uses. Each test then takes one row of
 * its table, drives the quote through the API and compares the answer and the stored records with
 * the row.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace quoteapprovalruletest {

// Ann's shop with its quote workflow as a case stores it, and her client Tom.
class QuoteWorkflowShop {
protected:
    // Returns void because ASSERT_EQ needs that. A fatal failure leaves this function but not its
    // caller, so the tests wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    void openShop(const Json &workflow)
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak Cabinets"_s);
        const Reply stored = backend.json("PUT",
            u"/companies/"_s + backend.companyId(ann) + u"/settings/quote-workflow"_s, workflow,
            ann);
        ASSERT_EQ(stored.status, 200) << stored.bytes.toStdString();
        client = backend
                     .json("POST", u"/clients"_s,
                         Json { { "name", "Tom Hill" }, { "email", "tom@example.com" } }, ann)
                     .data();
    }

    // Sends the amounts as given, so the caller has to make line, subtotal, tax and total agree.
    // It returns a value and so can check only with EXPECT; an answer without an id gives an empty
    // string.
    QString quoteOf(const Json &line, double subtotal, double tax, double total)
    {
        const Reply made = backend.json("POST", u"/quotes"_s,
            Json { { "client_id", client["id"] }, { "line_items", Json::array({ line }) },
                { "subtotal", subtotal }, { "tax", tax }, { "total", total } },
            ann);
        EXPECT_EQ(made.status, 201) << made.bytes.toStdString();
        return QString::fromStdString(made.data().value("id", std::string()));
    }

    BackendProcess backend;
    QString ann;
    // The whole record as the backend answered it, of which quoteOf() takes the id.
    Json client;
};

struct SendCase {
    const char *name;
    bool approvalRequired;
    // Without a value the setting is sent as JSON null, meaning no minimum, which is not the same
    // as leaving it out.
    std::optional<double> minimum;
    double total;
    // Whether the quote is submitted and approved before it is sent.
    bool approvedFirst;
    // The HTTP status the sending must answer with: 200 when it goes out, 422 when it is held.
    int status;
};

class QuoteSendingUnderApproval : public QuoteWorkflowShop,
                                  public testing::TestWithParam<SendCase> { };

// A kitchen quote of two wall cabinets, whose total the case decides, sent by mail to its client.
TEST_P(QuoteSendingUnderApproval, SendsOnlyWhatTheRuleLetsThrough)
{
    const SendCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(openShop(Json { { "approval_required", c.approvalRequired },
        { "min_amount_for_approval", c.minimum ? Json(*c.minimum) : Json() } }));
    // Half the total is the unit price, and each total in the table halves to whole cents: 999.98
    // gives 2 x 499.99.
    const QString quote = quoteOf(Json { { "name", "Wall cabinet W3030" }, { "qty", 2 },
                                      { "unit_price", c.total / 2 }, { "total", c.total } },
        c.total, 0, c.total);
    if (c.approvedFirst) {
        // Whoever submits a quote cannot approve it: a second admin does.
        const QString carla = backend.memberOf(ann, u"carla@example.com"_s, u"admin"_s);
        // The order matters: Ann submits the quote first, then Carla approves it, each with her
        // own token.
        for (const auto &[step, token] :
            { std::pair { "submit-for-approval", ann }, std::pair { "approve", carla } }) {
            const Reply decided = backend.json("POST",
                u"/quotes/"_s + quote + u'/' + QString::fromLatin1(step), Json::object(), token);
            ASSERT_EQ(decided.status, 200) << step << decided.bytes.toStdString();
        }
    }

    const Reply sent = backend.json("POST", u"/quotes/"_s + quote + u"/send"_s,
        Json { { "send_pdf", false }, { "send_link", true } }, ann);

    EXPECT_EQ(sent.status, c.status) << sent.bytes.toStdString();
    const std::string status = backend.get(u"/quotes/"_s + quote, ann).data()["status"];
    if (c.status == 422) {
        // Other faults in a request can answer 422 too, so the error code has to show that the
        // approval rule stopped it.
        EXPECT_EQ(sent.json.value("error_code", std::string()), "approval_required")
            << sent.bytes.toStdString();
        // A refused sending must leave the quote a draft.
        EXPECT_EQ(status, "draft");
    } else {
        EXPECT_EQ(status, "sent");
    }
}

// With a minimum of 1000 the rule starts at the minimum itself: 999.98 goes out, while 1000.00 and
// 1500.00 are held. With no minimum even 120.50 is held, and with the approval switched off
// 1500.50 goes out. The last row repeats 1500.00 with an approval, which lets it through.
INSTANTIATE_TEST_SUITE_P(Rule, QuoteSendingUnderApproval,
    testing::Values(SendCase { "approvalOff", false, std::nullopt, 1500.50, false, 200 },
        SendCase { "noMinimumHoldsEveryQuote", true, std::nullopt, 120.50, false, 422 },
        SendCase { "belowTheMinimum", true, 1000.0, 999.98, false, 200 },
        SendCase { "atTheMinimum", true, 1000.0, 1000.0, false, 422 },
        SendCase { "aboveTheMinimum", true, 1000.0, 1500.0, false, 422 },
        SendCase { "approvedAboveTheMinimum", true, 1000.0, 1500.0, true, 200 }),
    [](const auto &info) { return std::string(info.param.name); });

struct AcceptanceCase {
    const char *name;
    bool ordersOnAcceptance;
    bool byTheClientsLink;
    // How many orders the quote must have after its acceptance.
    std::size_t orders;
};

class OrderOnAcceptance : public QuoteWorkflowShop,
                          public testing::TestWithParam<AcceptanceCase> { };

TEST_P(OrderOnAcceptance, MakesTheOrderOnlyWhenTheCompanyAsks)
{
    const AcceptanceCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(
        openShop(Json { { "auto_create_order_on_acceptance", c.ordersOnAcceptance } }));
    // 3 x 415.30 = 1245.90; with 99.67 tax, 8 percent, the total is 1345.57.
    const QString quote = quoteOf(Json { { "name", "Base cabinet B36" }, { "qty", 3 },
                                      { "unit_price", 415.30 }, { "total", 1245.90 } },
        1245.90, 99.67, 1345.57);
    // The quote is sent before either way of accepting it, so both start from the same status.
    ASSERT_EQ(backend
                  .json("POST", u"/quotes/"_s + quote + u"/send"_s,
                      Json { { "send_pdf", false }, { "send_link", true } }, ann)
                  .status,
        200);

    if (c.byTheClientsLink) {
        const std::string url
            = backend.json("POST", u"/quotes/"_s + quote + u"/share-link"_s, Json::object(), ann)
                  .data()
                  .value("url", std::string());
        // Cuts the address down to its path. Without "/quote-links/" in it find() gives npos and
        // substr() throws std::out_of_range, which fails the case.
        const QString path = QString::fromStdString(url.substr(url.find("/quote-links/")));
        const Reply decided = backend.send("POST", path + u"/approve"_s, "signer_name=Tom+Hill", {},
            "application/x-www-form-urlencoded");
        ASSERT_EQ(decided.status, 200) << decided.bytes.toStdString();
    } else {
        const Reply accepted = backend.json(
            "POST", u"/quotes/"_s + quote + u"/mark-accepted"_s, Json::object(), ann);
        ASSERT_EQ(accepted.status, 200) << accepted.bytes.toStdString();
    }

    // Asks for this quote's orders alone, so the count says nothing about others.
    const Json orders = backend.get(u"/orders?quote_id="_s + quote, ann).data();
    EXPECT_EQ(orders.size(), c.orders) << orders.dump();
    if (c.orders == 1)
        EXPECT_EQ(orders[0]["quote_id"], Json(quote.toStdString()));
}

// Crosses the setting with who accepts. The counts follow the setting alone: 0 when off and 1 when
// on, for the team and the client alike.
INSTANTIATE_TEST_SUITE_P(Acceptances, OrderOnAcceptance,
    testing::Values(AcceptanceCase { "offByTheTeam", false, false, 0 },
        AcceptanceCase { "onByTheTeam", true, false, 1 },
        AcceptanceCase { "offByTheClient", false, true, 0 },
        AcceptanceCase { "onByTheClient", true, true, 1 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quoteapprovalruletest
