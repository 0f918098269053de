/*
 * Runs the quote, order and search data sources against a scripted server and compares the queries
 * and bodies they send, and the models they build from the replies, with fixed expectations. It
 * covers paging with its limits, replies shared between readers, the fields a write sends or
 * leaves out, and the reply shapes a reader accepts. Most tests script replies, await one call and
 * then look at the recorded requests. Queued replies for one path are used in order and the last
 * one repeats, which is how a single scripted page can stand for many.
 */
#include "../requests/data_sources_under_test.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"
#include "data/models/clients/global_search_result.h"
#include "l10n/localization_scope.h"

#include "../../../core/network/network_fixture.h"
#include "../../../core/utils/captured_log.h"
#include "support/sent_request_log.h"

#include <QWidget>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

// Holds just the ids; tests that need embedded objects add them to this JSON.
Json quoteJson(const char *id)
{
    return { { "id", id }, { "company_id", "co1" }, { "project_id", "p1" } };
}

Json orderJson(const char *id)
{
    return { { "id", id }, { "company_id", "co1" }, { "project_id", "p1" } };
}

// Dereferences the parse result without a check, so text must be a moment that DateTime can parse.
// The case tables call it while they are being built, before a test runs.
DateTime quoteMoment(const char *text)
{
    return *DateTime::parse(QString::fromLatin1(text));
}

class CrmQuotesTest : public nettest::SharedClientTest {
protected:
    // Needs at least one recorded request, and shows only the newest, so it must be read before
    // the next call is awaited.
    QString lastBody() const { return QString::fromUtf8(server.requests().last().body); }

    // Renders one request's query as key=value strings in the order they were sent. Comparing the
    // list therefore fixes the order of the parameters as well as their values; request counts
    // from 0.
    QStringList queryOf(qsizetype request) const
    {
        QStringList items;
        for (const auto &[key, value] : server.requests().at(request).query.queryItems())
            items.append(key + u'=' + value);
        return items;
    }

    CrmTestSources crm { std::make_shared<ApiClient>(client, context) };
};

// Reading every quote page after page.

struct QuotePagingCase {
    const char *name;
    QList<Json> pages; // the last one keeps answering
    // Requests and quotes are counted apart because a page may hold several quotes or none.
    qsizetype requests;
    qsizetype quotes;
    bool truncated;
};

class CrmQuotePaging : public CrmQuotesTest,
                       public testing::WithParamInterface<QuotePagingCase> { };

// Builds one page of quotes that share the id "q", since the paging tests only count them.
// lastPage is JSON and not an int so that a row can send a fraction, and a count of 0 gives an
// empty data array, not a missing one.
Json quotePage(const Json &lastPage, int count = 1)
{
    Json quotes = Json::array();
    for (int i = 0; i < count; ++i)
        quotes.push_back(quoteJson("q"));
    return { { "data", quotes }, { "meta", { { "last_page", lastPage } } } };
}

// After each page the reader must choose between going on and stopping, and each row makes one of
// the stopping reasons decide.
TEST_P(CrmQuotePaging, StopsAtTheLastPageAnEmptyPageOrTheCap)
{
    const QuotePagingCase &c = GetParam();
    for (const Json &reply : c.pages)
        server.script("GET", u"/api/v1/quotes"_s, ScriptedReply::json(200, reply));
    // Must exist before the read, because the truncation notice is logged while pages are being
    // fetched.
    CapturedLog log("default");

    const QuoteList result = awaitTask(crm.quotes.getQuotes({}));

    EXPECT_EQ(server.requests().size(), c.requests);
    EXPECT_EQ(result.quotes.size(), c.quotes);
    EXPECT_EQ(result.truncated, c.truncated);
    // Checks both directions: the notice must be there when the list was cut and must be absent
    // when it was not.
    EXPECT_EQ(log.lines().contains(u"[CRM] quotes truncated at page 50"_s), c.truncated);
    // Pages count from 1 and requests from 0, so request 0 must ask for page 1. This also shows
    // that no page is asked twice or skipped.
    for (qsizetype i = 0; i < server.requests().size(); ++i)
        EXPECT_EQ(server.requests().at(i).query.queryItemValue(u"page"_s), QString::number(i + 1));
}

// In threeFullPages one scripted reply answers three requests with 2 quotes each, which makes 6.
// The empty second page ends the read after 2 requests although last_page says 5, and a last_page
// of 2.9 counts as 2. Fifty pages are a complete list, while 80 stop at the same 50 requests and
// set truncated.
INSTANTIATE_TEST_SUITE_P(Pages, CrmQuotePaging,
    testing::Values(QuotePagingCase { "threeFullPages", { quotePage(3, 2) }, 3, 6, false },
        QuotePagingCase {
            "noMeta", { { { "data", Json::array({ quoteJson("q") }) } } }, 1, 1, false },
        QuotePagingCase { "emptySecondPageOfFive", { quotePage(5), quotePage(5, 0) }, 2, 1, false },
        QuotePagingCase { "realLastPage", { quotePage(2.9) }, 2, 2, false },
        QuotePagingCase { "exactlyFiftyPages", { quotePage(50) }, 50, 50, false },
        QuotePagingCase { "eightyPagesAreCutAtFifty", { quotePage(80) }, 50, 50, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CrmQuotesTest, QuoteFiltersFollowThePage)
{
    // A last_page of 1 keeps each call to one request, so request 1 below belongs to the second
    // call.
    server.script("GET", u"/api/v1/quotes"_s, ScriptedReply::json(200, quotePage(1)));
    awaitTask(crm.quotes.getQuotes({}));
    awaitTask(
        crm.quotes.getQuotes({ .clientId = u"c1"_s, .projectId = u"p1"_s, .status = u"sent"_s }));
    EXPECT_EQ(queryOf(0), (QStringList { u"page=1"_s, u"per_page=100"_s }));
    // The filters come after the paging parameters, with the project before the client, whatever
    // the order of the fields in the filter struct.
    EXPECT_EQ(queryOf(1),
        (QStringList { u"page=1"_s, u"per_page=100"_s, u"project_id=p1"_s, u"client_id=c1"_s,
            u"status=sent"_s }));
}

// The reply claims three pages, yet only one request may go out: the limit of 5 is the page size
// and no page number is sent.
TEST_F(CrmQuotesTest, TheNewestQuotesAreOnePageAskedSorted)
{
    server.script("GET", u"/api/v1/quotes"_s, ScriptedReply::json(200, quotePage(3)));
    EXPECT_FALSE(awaitTask(crm.quotes.getNewestQuotes(5)).isEmpty());
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(queryOf(0), (QStringList { u"sort=-created_at"_s, u"per_page=5"_s }));
}

// A reply that another reader holds, or waits for too, reaches each of them whole.
struct SharedQuoteReplyCase {
    const char *name;
    int readers; // reading at once, joining one request
    bool answerHeld; // another caller holds the same answer while they read
};

// Needs the ApiClient itself and not only the sources built on it, so it makes its own pair in
// place of crm.
class CrmSharedQuoteReply : public CrmQuotesTest,
                            public testing::WithParamInterface<SharedQuoteReplyCase> {
protected:
    // Declared before quotes, which is initialized from it. Both must use this one client, since
    // joining requests and holding an answer happen there.
    std::shared_ptr<ApiClient> api = std::make_shared<ApiClient>(client, context);
    QuotesDataSource quotes { api };
};

TEST_P(CrmSharedQuoteReply, EveryReaderGetsEveryQuoteInOrder)
{
    const SharedQuoteReplyCase &c = GetParam();
    const Json reply { { "data",
                           Json::array({ quoteJson("q1"), quoteJson("q2"), quoteJson("q3") }) },
        { "meta", { { "last_page", 1 } } } };
    server.script("GET", u"/api/v1/quotes"_s, ScriptedReply::json(200, reply));
    // Keeps the answer alive until the end of the test, so that it can be compared after the
    // readers are done.
    std::shared_ptr<const http::Response> held;
    if (c.answerHeld) {
        // Path and query have to equal those of the first page getQuotes asks for; with any
        // difference the read would send its own request and the count below would be 2.
        held = awaitTask(
            api->getShared(u"/quotes"_s, { { u"page"_s, u"1"_s }, { u"per_page"_s, u"100"_s } }));
    }

    // The tasks are all created before the first is awaited. A QCoro task starts running when it
    // is called, so the reads overlap and can join one request; awaiting each inside this loop
    // would run them one after another.
    std::vector<QCoro::Task<QuoteList>> reading;
    for (int i = 0; i < c.readers; ++i)
        reading.push_back(quotes.getQuotes({}));
    // Taken by reference and moved into the await, because a task cannot be copied.
    for (QCoro::Task<QuoteList> &each : reading) {
        QStringList ids;
        for (const Quote &quote : awaitTask(std::move(each)).quotes)
            ids.append(quote.id);
        EXPECT_EQ(ids, (QStringList { u"q1"_s, u"q2"_s, u"q3"_s }));
    }
    // One request serves the row in each case, whether the readers joined it or another caller
    // already held its answer.
    EXPECT_EQ(server.requests().size(), 1);
    // A reader that is alone may move the quotes out of the reply, but with another holder it must
    // leave the data intact. Comparing the whole JSON after the reads shows whether something was
    // taken from it.
    if (held)
        EXPECT_EQ(held->data, reply) << "a reader took apart an answer another caller holds";
}

// The last row has a single reader, so the only other owner of the answer is the held pointer.
INSTANTIATE_TEST_SUITE_P(Readers, CrmSharedQuoteReply,
    testing::Values(SharedQuoteReplyCase { "alone", 1, false },
        SharedQuoteReplyCase { "twoJoined", 2, false },
        SharedQuoteReplyCase { "threeJoined", 3, false },
        SharedQuoteReplyCase { "whileAnotherCallerHoldsIt", 1, true }),
    [](const auto &info) { return std::string(info.param.name); });

// The quotes of one reply share the project and users they embed alike, whichever field embeds
// them; a snapshot that differs in any way is read on its own, and a change to one quote's copy
// leaves the others as read.
TEST_F(CrmQuotesTest, QuotesOfOneReplyShareWhatTheyEmbedAlike)
{
    const Json ann { { "id", 7 }, { "name", "Ann" }, { "email", "ann@example.test" } };
    // The id stays p1 whatever the title, and the client is the same in each, so the test can tell
    // sharing by content from sharing by id.
    const auto project = [](const char *title) {
        return Json { { "id", "p1" }, { "company_id", "co1" }, { "title", title },
            { "client", { { "id", "c1" }, { "company_id", "co1" }, { "name", "Lee" } } } };
    };
    // Passing nullptr for a user puts a JSON null in the field; it must read as no user.
    const auto quote = [](const char *id, Json embedded, Json salesperson, Json assigned) {
        Json json = quoteJson(id);
        json["project"] = std::move(embedded);
        json["salesperson"] = std::move(salesperson);
        json["assigned_user"] = std::move(assigned);
        return json;
    };
    const Json reply { { "data",
        Json::array({ quote("q1", project("Oak St"), ann, nullptr),
            quote("q2", project("Oak St"), ann, ann),
            quote("q3", project("Elm St"), nullptr, ann) }) } };
    server.script("GET", u"/api/v1/quotes"_s, ScriptedReply::json(200, reply));

    // Not const, because the second half of the test edits one of these quotes.
    QList<Quote> quotes = awaitTask(crm.quotes.getQuotes({})).quotes;

    // The checks below index three quotes, so a shorter list has to end the test here.
    ASSERT_EQ(quotes.size(), 3);
    // Compares addresses, not values: equal addresses mean that both quotes refer to one stored
    // project.
    EXPECT_EQ(&*quotes[0].project, &*quotes[1].project);
    // The same id is not enough to share, because the third project has another title.
    EXPECT_NE(&*quotes[1].project, &*quotes[2].project);
    // Sharing works at each level on its own: the projects of q1 and q3 differ, but the client
    // inside them is the same object.
    EXPECT_EQ(&*quotes[0].project->client, &*quotes[2].project->client);
    // Ann is the salesperson of q1 and the assigned user of q2, so one stored user serves two
    // different fields.
    EXPECT_EQ(&*quotes[0].salesperson, &*quotes[1].assignedUser);
    EXPECT_EQ(&*quotes[1].salesperson, &*quotes[2].assignedUser);
    EXPECT_FALSE(quotes[0].assignedUser.has_value());
    EXPECT_EQ(quotes[2].project->title, u"Elm St"_s);
    // Reads each quote again by itself from the same JSON and compares the output, which proves
    // that sharing does not alter what a quote holds.
    for (qsizetype i = 0; i < quotes.size(); ++i)
        EXPECT_EQ(quotes[i].toJson().dump(), Quote::fromJson(reply["data"][i]).toJson().dump());

    // edit() must detach the second quote's copy before the change. Its project was shared with
    // q1, and its salesperson with q1's salesperson and q3's assigned user, so a write to the
    // shared object would show up in the three checks that follow.
    quotes[1].project.edit().title = u"Ash St"_s;
    quotes[1].salesperson.edit().name = u"Bo"_s;
    EXPECT_EQ(quotes[0].project->title, u"Oak St"_s);
    EXPECT_EQ(quotes[0].salesperson->name, u"Ann"_s);
    EXPECT_EQ(quotes[2].assignedUser->name, u"Ann"_s);
}

// Page 1 succeeds and page 2 answers 500. The call must throw, since a list with just the first
// page would look complete to the caller.
TEST_F(CrmQuotesTest, AFailedPageDropsThePagesAlreadyRead)
{
    server.script("GET", u"/api/v1/quotes"_s, ScriptedReply::json(200, quotePage(3)));
    server.script("GET", u"/api/v1/quotes"_s, ScriptedReply::json(500, { { "message", "down" } }));
    EXPECT_THROW(awaitTask(crm.quotes.getQuotes({})), AppException);
}

// The order counterpart of quotePage: the same id repeated, and a last_page that tells the reader
// how far to go.
Json orderPage(const Json &lastPage, int count = 1)
{
    Json orders = Json::array();
    for (int i = 0; i < count; ++i)
        orders.push_back(orderJson("o"));
    return { { "data", orders }, { "meta", { { "last_page", lastPage } } } };
}

TEST_F(CrmQuotesTest, OrderFiltersFollowThePage)
{
    // Without meta the reader takes the reply for the only page, so each of the two calls makes
    // one request.
    server.script("GET", u"/api/v1/orders"_s,
        ScriptedReply::json(200, { { "data", Json::array({ orderJson("o1") }) } }));
    EXPECT_EQ(awaitTask(crm.orders.getOrders({})).size(), 1);
    awaitTask(crm.orders.getOrders({ .clientId = u"c1"_s,
        .paymentStatus = u"paid"_s,
        .projectId = u"p1"_s,
        .status = u"open"_s }));
    EXPECT_EQ(queryOf(0), (QStringList { u"page=1"_s, u"per_page=100"_s }));
    // Orders put status and payment_status ahead of the project and client, unlike quotes, where
    // status comes last.
    EXPECT_EQ(queryOf(1),
        (QStringList { u"page=1"_s, u"per_page=100"_s, u"status=open"_s, u"payment_status=paid"_s,
            u"project_id=p1"_s, u"client_id=c1"_s }));
}

// Has no truncated field, because an order list is either read whole or refused.
struct OrderPagingCase {
    const char *name;
    QList<Json> pages;
    qsizetype requests;
    qsizetype orders;
};

class CrmOrderPaging : public CrmQuotesTest,
                       public testing::WithParamInterface<OrderPagingCase> { };

// Checks the number of orders, the number of requests and the page each request asked for, as the
// quote paging test does.
TEST_P(CrmOrderPaging, ReadsEveryPageUpToTheLast)
{
    const OrderPagingCase &c = GetParam();
    for (const Json &reply : c.pages)
        server.script("GET", u"/api/v1/orders"_s, ScriptedReply::json(200, reply));

    EXPECT_EQ(awaitTask(crm.orders.getOrders({})).size(), c.orders);
    EXPECT_EQ(server.requests().size(), c.requests);
    for (qsizetype i = 0; i < server.requests().size(); ++i)
        EXPECT_EQ(server.requests().at(i).query.queryItemValue(u"page"_s), QString::number(i + 1));
}

// The same stopping rules as for quotes: 3 pages of 2 orders give 6, a reply without meta is one
// page, and an empty second page of 5 ends the read with the 1 order found.
INSTANTIATE_TEST_SUITE_P(Pages, CrmOrderPaging,
    testing::Values(OrderPagingCase { "threeFullPages", { orderPage(3, 2) }, 3, 6 },
        OrderPagingCase { "noMeta", { { { "data", Json::array({ orderJson("o") }) } } }, 1, 1 },
        OrderPagingCase { "emptySecondPageOfFive", { orderPage(5), orderPage(5, 0) }, 2, 1 }),
    [](const auto &info) { return std::string(info.param.name); });

// Quotes are cut at their cap and flagged, but an order list over its limit must fail as a whole,
// with a message the user can read.
TEST_F(CrmQuotesTest, AnOrdersListLongerThanThePagesReadIsRefusedWholeInTheUsersLanguage)
{
    // Declared before the scope that refers to it, so it is destroyed after that scope.
    QWidget root;
    // Switches the texts to Brazilian Portuguese before the call, because the message is put
    // together when the refusal is thrown.
    const LocalizationScope portuguese(&root, QLocale(QLocale::Portuguese, QLocale::Brazil));
    // A last_page of 5000 lies well over the 1000 pages named in the message.
    server.script("GET", u"/api/v1/orders"_s, ScriptedReply::json(200, orderPage(5000)));
    try {
        awaitTask(crm.orders.getOrders({}));
        ADD_FAILURE() << "a part of the list was given as the whole";
    } catch (const AppException &refused) {
        EXPECT_EQ(refused.message(),
            u"A lista de pedidos tem mais de 1000 páginas; não é possível lê-la inteira."_s);
    }
}

// A 500 on the second of three pages must throw and not return the order already read.
TEST_F(CrmQuotesTest, AFailedOrdersPageDropsThePagesAlreadyRead)
{
    server.script("GET", u"/api/v1/orders"_s, ScriptedReply::json(200, orderPage(3)));
    server.script("GET", u"/api/v1/orders"_s, ScriptedReply::json(500, { { "message", "down" } }));
    EXPECT_THROW(awaitTask(crm.orders.getOrders({})), AppException);
}

// The bodies of quote writes.

struct QuoteDraftCase {
    const char *name;
    QuoteDraft draft;
    // The exact text expected, key order included; "{}" means that no field was sent.
    const char *body;
};

class CrmQuoteDrafts : public CrmQuotesTest, public testing::WithParamInterface<QuoteDraftCase> { };

// The reply is the same for each draft, so only the request body tells the rows apart. The id
// check shows that the created quote is read from under quote.
TEST_P(CrmQuoteDrafts, SendOnlyWhatIsGiven)
{
    server.script(
        "POST", u"/api/v1/quotes"_s, ScriptedReply::json(201, { { "quote", quoteJson("q1") } }));
    EXPECT_EQ(awaitTask(crm.quotes.createQuote(GetParam().draft)).id, u"q1"_s);
    EXPECT_EQ(lastBody(), QString::fromUtf8(GetParam().body));
}

// An empty area list is dropped, but a filled one goes out with its mixed types as built. User ids
// are sent as numbers: "17" becomes 17, while "x7" and an empty text become null and not a missing
// key. A validity moment at 23:30 on December 31 keeps that date, so no shift to another time zone
// may happen before the time is cut off.
INSTANTIATE_TEST_SUITE_P(Bodies, CrmQuoteDrafts,
    testing::Values(QuoteDraftCase { "nothing", {}, "{}" },
        QuoteDraftCase { "emptyAreasAreNotSent", { .areaIds = Json::array() }, "{}" },
        QuoteDraftCase { "areasSentAsBuilt", { .areaIds = Json::array({ 3, "a4" }) },
            R"({"area_ids":[3,"a4"]})" },
        QuoteDraftCase {
            "salespersonAsNumber", { .salespersonId = u"17"_s }, R"({"salesperson_id":17})" },
        QuoteDraftCase { "salespersonNotANumber", { .salespersonId = u"x7"_s, .assignedTo = u""_s },
            R"({"salesperson_id":null,"assigned_to":null})" },
        QuoteDraftCase { "validUntilIsTheLocalDate",
            { .validUntil = quoteMoment("2025-12-31T23:30:00") },
            R"({"valid_until":"2025-12-31"})" },
        QuoteDraftCase { "inOrder",
            { .projectId = u"p1"_s,
                .clientId = u"c1"_s,
                .billToType = u"account"_s,
                .name = u"Kitchen"_s,
                .total = 12.5,
                .lineItems = Json::array({ { { "sku", "B24" } } }),
                .depositRequired = true,
                .installmentsCount = 2,
                .groupCutoutLineItems = false },
            R"({"project_id":"p1","client_id":"c1","bill_to_type":"account","name":"Kitchen","total":12.5,"line_items":[{"sku":"B24"}],"deposit_required":true,"installments_count":2,"group_cutout_line_items":false})" }),
    [](const auto &info) { return std::string(info.param.name); });

struct QuoteChangesCase {
    const char *name;
    // Separate clear flags exist because an unset field means leave it alone; a flag asks for an
    // explicit null.
    QuoteChanges changes;
    const char *body;
};

class CrmQuoteChanges : public CrmQuotesTest,
                        public testing::WithParamInterface<QuoteChangesCase> { };

// The returned quote is not examined; the reply only has to be readable so that the call ends
// normally.
TEST_P(CrmQuoteChanges, SendWhatChangesAndClearsWhatIsAsked)
{
    server.script(
        "PUT", u"/api/v1/quotes/q1"_s, ScriptedReply::json(200, { { "data", quoteJson("q1") } }));
    awaitTask(crm.quotes.updateQuote(u"q1"_s, GetParam().changes));
    EXPECT_EQ(lastBody(), QString::fromUtf8(GetParam().body));
}

// Which side wins differs by field. A given project beats clearProject, so p2 is sent, but
// clearDiscount, clearPaymentDueDate and clearTaxAllocationStrategy beat the value given beside
// them. Clearing the discount sends null for five keys at once, and billing to the client also
// sends a null account, whereas billing to an account without naming one adds nothing.
INSTANTIATE_TEST_SUITE_P(Bodies, CrmQuoteChanges,
    testing::Values(QuoteChangesCase { "nothing", {}, "{}" },
        QuoteChangesCase { "clearProject", { .clearProject = true }, R"({"project_id":null})" },
        QuoteChangesCase { "givenProjectWinsOverClearing",
            { .projectId = u"p2"_s, .clearProject = true }, R"({"project_id":"p2"})" },
        QuoteChangesCase { "clearSalespersonAndAssignee",
            { .clearSalesperson = true, .clearAssigned = true },
            R"({"salesperson_id":null,"assigned_to":null})" },
        QuoteChangesCase { "billToClientClearsTheAccount", { .billToType = u"client"_s },
            R"({"bill_to_type":"client","bill_to_account_id":null})" },
        QuoteChangesCase { "billToAccountWithoutAccount", { .billToType = u"account"_s },
            R"({"bill_to_type":"account"})" },
        QuoteChangesCase { "clearDiscountWinsOverValues",
            { .clearDiscount = true, .discountValue = 10, .discountAppliesToTax = true },
            R"({"discount_type":null,"discount_value":null,"discount_amount":null,"discount_preset_id":null,"discount_applies_to_tax":null})" },
        QuoteChangesCase { "discountValues",
            { .discountType = u"percent"_s, .discountAppliesToTax = false },
            R"({"discount_type":"percent","discount_applies_to_tax":false})" },
        QuoteChangesCase { "clearDueDateWinsOverDate",
            { .clearPaymentDueDate = true, .paymentDueDate = quoteMoment("2025-05-05T10:00:00") },
            R"({"payment_due_date":null})" },
        QuoteChangesCase { "clearTaxAllocationWinsOverValue",
            { .clearTaxAllocationStrategy = true, .taxAllocationStrategy = u"even"_s },
            R"({"tax_allocation_strategy":null})" },
        QuoteChangesCase { "depositPaidOn",
            { .depositPaid = true, .depositPaidAt = quoteMoment("2025-02-03T23:59:00") },
            R"({"deposit_paid":true,"deposit_paid_at":"2025-02-03"})" }),
    [](const auto &info) { return std::string(info.param.name); });

// One row of sending options with the exact body they must produce.
struct QuoteSendingCase {
    const char *name;
    QuoteSending sending;
    const char *body;
};

class CrmQuoteSending : public CrmQuotesTest,
                        public testing::WithParamInterface<QuoteSendingCase> { };

// The reply holds the quote under quote, and the body is compared as text, as for drafts and
// changes.
TEST_P(CrmQuoteSending, SendsWhatIsNotEmpty)
{
    server.script("POST", u"/api/v1/quotes/q1/send"_s,
        ScriptedReply::json(200, { { "quote", quoteJson("q1") } }));
    awaitTask(crm.quotes.sendQuote(u"q1"_s, GetParam().sending));
    EXPECT_EQ(lastBody(), QString::fromUtf8(GetParam().body));
}

// send_pdf and send_link are sent even when false; the other keys appear only when they have
// content. A message of three blanks is dropped and "  Hello \n" is trimmed to "Hello", but the
// email keeps its leading space. A pdf link counts only together with sendPdf: with sendLink alone
// it is left out.
INSTANTIATE_TEST_SUITE_P(Bodies, CrmQuoteSending,
    testing::Values(
        QuoteSendingCase { "blanksLeftOut", { .customMessage = u"   "_s, .sendLink = true },
            R"({"send_pdf":false,"send_link":true})" },
        QuoteSendingCase { "storedLocale", { .sendPdf = true, .locale = u"pt-BR"_s },
            R"({"send_pdf":true,"send_link":false,"locale":"pt-BR"})" },
        QuoteSendingCase { "pdfLinkOfTheShare",
            { .sendPdf = true, .pdfUrl = u"https://k/quote-links/pdf/t"_s },
            R"({"send_pdf":true,"send_link":false,"pdf_url":"https://k/quote-links/pdf/t"})" },
        QuoteSendingCase { "pdfLinkWithoutThePdf",
            { .sendLink = true, .pdfUrl = u"https://k/quote-links/pdf/t"_s },
            R"({"send_pdf":false,"send_link":true})" },
        QuoteSendingCase { "everything",
            { .cc = { u"b@x.io"_s },
                .customMessage = u"  Hello \n"_s,
                .email = u" a@x.io"_s,
                .formDocumentIds = { u"7"_s },
                .sendAsAlternative = true,
                .sendPdf = true },
            R"({"send_pdf":true,"send_link":false,"form_document_ids":["7"],"email":" a@x.io","cc":["b@x.io"],"custom_message":"Hello","send_as_alternative":true})" }),
    [](const auto &info) { return std::string(info.param.name); });

// Deposits, orders and payments.

TEST_F(CrmQuotesTest, AManualDepositSendsItsFieldsInOrderAndReadsTheQuoteInData)
{
    // The quote lies one level deeper here, under data.quote, next to a payment the reader has to
    // pass over.
    server.script("POST", u"/api/v1/quotes/q1/record-deposit"_s,
        ScriptedReply::json(
            200, { { "data", { { "quote", quoteJson("q1") }, { "payment", 1 } } } }));
    // The payment moment late in the evening of March 7 must be sent as that same day.
    const Quote stored = awaitTask(crm.quotes.recordManualQuoteDeposit(u"q1"_s,
        { .amount = 250,
            .paymentMethod = u"check"_s,
            .paymentDate = quoteMoment("2025-03-07T23:30:00"),
            .exportToQuickBooks = true,
            .notes = u""_s }));
    EXPECT_EQ(stored.id, u"q1"_s);
    // Amounts are doubles, so 250 is written as 250.0. The empty notes were given and are
    // therefore sent as "".
    EXPECT_EQ(lastBody(),
        uR"({"payment_method":"check","payment_date":"2025-03-07","export_quickbooks":true,"amount":250.0,"notes":""})"_s);
}

TEST_F(CrmQuotesTest, ADepositRequestWithoutRecipientsSendsAnEmptyObject)
{
    server.script("POST", u"/api/v1/quotes/q1/deposit-request"_s,
        ScriptedReply::json(200, { { "data", { { "sent", true } } } }));
    // A null email and an empty cc list both drop their keys, and the result is the content of
    // data without its envelope.
    EXPECT_EQ(awaitTask(crm.quotes.sendDepositRequest(u"q1"_s, {}, QString())),
        Json({ { "sent", true } }));
    EXPECT_EQ(lastBody(), u"{}"_s);
    awaitTask(crm.quotes.sendDepositRequest(u"q1"_s, { u"c@x.io"_s }, u"a@x.io"_s));
    // With both recipients given, email comes before cc, though the call takes the cc list first.
    EXPECT_EQ(lastBody(), uR"({"email":"a@x.io","cc":["c@x.io"]})"_s);
}

TEST_F(CrmQuotesTest, AnOrderFromAQuoteSendsFlagsOnlyWhenSet)
{
    server.script("POST", u"/api/v1/orders/from-quote/q1"_s,
        ScriptedReply::json(201, { { "success", true }, { "data", orderJson("o1") } }));
    EXPECT_EQ(
        awaitTask(crm.orders.createOrderFromQuote(u"q1"_s, { .paymentTerms = u"net30"_s })).id,
        u"o1"_s);
    // deposit_required is sent even when false; the skip and override flags are absent until they
    // are true.
    EXPECT_EQ(lastBody(), uR"({"payment_terms":"net30","deposit_required":false})"_s);

    awaitTask(crm.orders.createOrderFromQuote(u"q1"_s,
        { .paymentTerms = u"due"_s,
            .depositRequired = true,
            .depositPercentage = 30,
            .installmentsCount = 3,
            .poNumber = u"PO-9"_s,
            .creditLimitOverride = true,
            .skipContract = true,
            .skipDepositRequirement = true }));
    // With everything set, the percentage is written as a double, 30.0, and the installment count
    // as an integer, 3. The credit limit flag follows the two skip flags.
    EXPECT_EQ(lastBody(),
        uR"({"payment_terms":"due","deposit_required":true,"deposit_percentage":30.0,"installments_count":3,"skip_contract":true,"skip_deposit_requirement":true,"credit_limit_override":true,"po_number":"PO-9"})"_s);
}

TEST_F(CrmQuotesTest, PaymentsAndPaymentLinksSendTheirReferenceOnlyWhenGiven)
{
    // The order comes as the bare body, without an envelope, and must be read all the same.
    server.script(
        "POST", u"/api/v1/orders/o1/record-payment"_s, ScriptedReply::json(200, orderJson("o1")));
    // With data null, the reader has to fall back to the whole body, which is where url is found.
    server.script("POST", u"/api/v1/projects/p1/send-payment-link"_s,
        ScriptedReply::json(200, { { "success", true }, { "data", nullptr }, { "url", "u" } }));

    // Without a reference the key is missing altogether; the next call sends it as the last key.
    awaitTask(crm.orders.recordPayment(10, u"card"_s, u"o1"_s, std::nullopt));
    EXPECT_EQ(lastBody(), uR"({"amount":10.0,"method":"card"})"_s);
    awaitTask(crm.orders.recordPayment(10, u"card"_s, u"o1"_s, u"R1"_s));
    EXPECT_EQ(lastBody(), uR"({"amount":10.0,"method":"card","reference":"R1"})"_s);
    const Json link = awaitTask(crm.orders.sendPaymentLink(5, u"Deposit"_s, u"p1"_s));
    EXPECT_EQ(link["url"], "u");
    EXPECT_EQ(lastBody(), uR"({"amount":5.0,"description":"Deposit"})"_s);
}

TEST_F(CrmQuotesTest, AQuotePdfIsSharedAsAFormWithLongTimeouts)
{
    // Attached before the upload, because timeouts are a property of the request on the client's
    // side and the scripted server cannot see them.
    const auto sent = testsupport::SentRequestLog::attachTo(*client);
    server.script("POST", u"/api/v1/quotes/q1/share-pdf"_s,
        ScriptedReply::json(200, { { "data", { { "url", "https://share/q1" } } } }));

    const QString url = awaitTask(crm.quotes.shareQuotePdf(u"q1"_s,
        { .fileName = u"Q-1.pdf"_s,
            .pdf = "%PDF",
            .pricingMode = u"total"_s,
            .validUntil = quoteMoment("2025-12-31T23:30:00") }));

    EXPECT_EQ(url, u"https://share/q1"_s);
    const auto &request = server.requests().last();
    // Asserted first, since the part lookups below are dereferenced: pdf, pricing_mode and
    // valid_until make three.
    ASSERT_EQ(request.parts.size(), 3);
    EXPECT_EQ(request.part(u"pdf"_s)->contentType, "application/pdf");
    EXPECT_EQ(request.part(u"pdf"_s)->fileName, u"Q-1.pdf"_s);
    EXPECT_EQ(request.part(u"pricing_mode"_s)->data, "total");
    // Form fields carry the date alone, by the same rule as the JSON bodies, so 23:30 does not
    // move it to the next day.
    EXPECT_EQ(request.part(u"valid_until"_s)->data, "2025-12-31");
    // The shared client gives every upload at least three minutes to send.
    EXPECT_GE(sent->sent.last().sendTimeout, std::chrono::seconds(120));
    // The wait for the answer is checked exactly, whereas the send timeout above may be longer.
    EXPECT_EQ(sent->sent.last().receiveTimeout, std::chrono::seconds(120));
}

// A successful status is not enough: without url in data the caller must get a read failure and
// not an empty link.
TEST_F(CrmQuotesTest, ASharedPdfWithoutALinkFails)
{
    server.script("POST", u"/api/v1/quotes/q1/share-pdf"_s,
        ScriptedReply::json(200, { { "data", { { "id", 1 } } } }));
    EXPECT_THROW(
        awaitTask(crm.quotes.shareQuotePdf(u"q1"_s, { .fileName = u"a.pdf"_s, .pdf = "x" })),
        JsonReadError);
}

TEST_F(CrmQuotesTest, WritesWhoseReplyIsIgnoredSucceedWhateverTheBody)
{
    // The reply is plain text, so the delete would fail if the call tried to parse it as JSON.
    server.script(
        "DELETE", u"/api/v1/quotes/q1"_s, ScriptedReply::bytes(200, "gone", "text/plain"));
    // A 204 has no body at all, which would also fail a JSON reader.
    server.script(
        "PUT", u"/api/v1/quotes/q1/follow-ups"_s, ScriptedReply::bytes(204, "", "text/plain"));
    awaitTask(crm.quotes.deleteQuote(u"q1"_s));
    awaitTask(crm.quotes.setQuoteFollowUpsStopped(u"q1"_s, true));
    EXPECT_EQ(lastBody(), uR"({"stopped":true})"_s);
}

// Reading quote replies, the approval history, the order statistics and the search.

struct QuoteReplyCase {
    const char *name;
    Json reply;
    // Doubles as the switch between the two outcomes of the test, so a row with a good reply must
    // use an id that is not empty.
    const char *id; // empty: a type failure
};

class CrmQuoteReplies : public CrmQuotesTest,
                        public testing::WithParamInterface<QuoteReplyCase> { };

TEST_P(CrmQuoteReplies, FindTheQuoteUnderItsKeyThenDataThenTheBody)
{
    server.script("GET", u"/api/v1/quotes/q1"_s, ScriptedReply::json(200, GetParam().reply));
    // Looks at the first character: the terminator of "" is zero and selects the branch that
    // expects the exception.
    if (*GetParam().id) {
        EXPECT_EQ(awaitTask(crm.quotes.getQuote(u"q1"_s)).id, QString::fromLatin1(GetParam().id));
    } else {
        EXPECT_THROW(awaitTask(crm.quotes.getQuote(u"q1"_s)), JsonTypeError);
    }
}

// The order of lookup is quote, then data, then the body itself. In the first row a under quote
// beats b under data, and a null quote is passed over as if missing. A quote that is present with
// another type, such as an array, ends in JsonTypeError and not in a try at the next place.
INSTANTIATE_TEST_SUITE_P(Shapes, CrmQuoteReplies,
    testing::Values(QuoteReplyCase { "quoteWinsOverData",
                        { { "quote", quoteJson("a") }, { "data", quoteJson("b") } }, "a" },
        QuoteReplyCase {
            "nullQuoteFallsToData", { { "quote", nullptr }, { "data", quoteJson("b") } }, "b" },
        QuoteReplyCase { "bareBody", quoteJson("c"), "c" },
        QuoteReplyCase { "quoteNotAnObject", { { "quote", Json::array() } }, "" },
        QuoteReplyCase { "dataNotAnObject", { { "data", "q" } }, "" }),
    [](const auto &info) { return std::string(info.param.name); });

// Three places to look, three quotes: each id has its own reply, so the calls cannot answer for
// one another.
TEST_F(CrmQuotesTest, ApprovalHistoryComesFromDataOrTheBody)
{
    const Json entry { { "id", "h1" }, { "quote_id", "q1" }, { "action", "submitted" } };
    server.script("GET", u"/api/v1/quotes/q1/approval-history"_s,
        ScriptedReply::json(200, { { "data", { { "history", Json::array({ entry }) } } } }));
    // Here data is null and history stands beside it, so the reader has to go back to the body.
    server.script("GET", u"/api/v1/quotes/q2/approval-history"_s,
        ScriptedReply::json(200, { { "data", nullptr }, { "history", Json::array({ entry }) } }));
    // An object without history means nothing has happened yet: an empty list, not a failure.
    server.script("GET", u"/api/v1/quotes/q3/approval-history"_s,
        ScriptedReply::json(200, { { "data", Json::object() } }));

    EXPECT_EQ(awaitTask(crm.quotes.getQuoteApprovalHistory(u"q1"_s)).size(), 1);
    EXPECT_EQ(awaitTask(crm.quotes.getQuoteApprovalHistory(u"q2"_s)).size(), 1);
    EXPECT_TRUE(awaitTask(crm.quotes.getQuoteApprovalHistory(u"q3"_s)).isEmpty());
}

// A null data must come out as an empty object, so that callers can look up keys without first
// testing for null.
TEST_F(CrmQuotesTest, OrderStatisticsAreEmptyWhenTheBackendSendsNone)
{
    server.script(
        "GET", u"/api/v1/orders/stats"_s, ScriptedReply::json(200, { { "data", nullptr } }));
    EXPECT_EQ(awaitTask(crm.orders.getOrdersStats()), Json::object());
}

struct GlobalSearchCase {
    const char *name;
    Json reply;
    qsizetype clients;
    // Empty means that the result must have no meta at all, which is different from a total of 0.
    std::optional<qint64> metaTotal;
};

class CrmSearch : public CrmQuotesTest, public testing::WithParamInterface<GlobalSearchCase> { };

const Json kClientHit { { "id", "c1" }, { "type", "client" }, { "title", "Ann" } };
// The total of 1 is fixed here and does not follow the number of hits in a row.
const Json kMeta { { "query", "ann" }, { "total", 1 }, { "counts", Json::object() } };

// A reply that does not report success, or has no data, gives an empty result and no exception.
TEST_P(CrmSearch, ReadsOnlyASuccessfulReply)
{
    server.script("GET", u"/api/v1/global-search"_s, ScriptedReply::json(200, GetParam().reply));
    const GlobalSearchResult result = awaitTask(crm.search.globalSearch(u"ann"_s, 5));
    // The query must be the first parameter and the limit the second, checked in rows with an
    // empty result as well.
    EXPECT_EQ(queryOf(0), (QStringList { u"q=ann"_s, u"limit=5"_s }));
    EXPECT_EQ(result.clients.size(), GetParam().clients);
    // Wraps the total in an optional so that one comparison covers both a missing meta and a wrong
    // total, without dereferencing a meta that is not there.
    EXPECT_EQ(result.meta ? std::optional(result.meta->total) : std::nullopt, GetParam().metaTotal);
}

// success has to be the boolean true: the text "true" gives no clients even though data holds one.
// In the nested row the clients come from the inner data and meta from the outer one. It has 2
// clients with a total of 1, so the two numbers are shown to come from different places.
INSTANTIATE_TEST_SUITE_P(Replies, CrmSearch,
    testing::Values(
        GlobalSearchCase { "notASuccess",
            { { "success", false }, { "data", { { "clients", Json::array({ kClientHit }) } } } }, 0,
            std::nullopt },
        GlobalSearchCase { "successAsText",
            { { "success", "true" }, { "data", { { "clients", Json::array({ kClientHit }) } } } },
            0, std::nullopt },
        GlobalSearchCase {
            "nullData", { { "success", true }, { "data", nullptr } }, 0, std::nullopt },
        GlobalSearchCase { "flat",
            { { "success", true },
                { "data", { { "clients", Json::array({ kClientHit }) }, { "meta", kMeta } } } },
            1, 1 },
        GlobalSearchCase { "nestedTakesTheOuterMeta",
            { { "success", true },
                { "data",
                    { { "data", { { "clients", Json::array({ kClientHit, kClientHit }) } } },
                        { "meta", kMeta } } } },
            2, 1 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
