/*
 * Checks the client and account data sources against a scripted server: list queries, deletes,
 * request bodies, the several requests of one client update, and the reading of replies. Small
 * builder functions make the input, from one named client up to a filled form, and others wrap a
 * query or a form into a Call that the tables can hold. A client update is the special case. It
 * may send a PUT followed by separate actions for the purchase-order rule and the credit limit,
 * and with a snapshot of the opened form it sends only what changed. The later suites cover reply
 * shapes, refusals, logging and the ids placed in paths.
 */
#include "../requests/request_case_fixture.h"

#include "core/errors/app_exception.h"
#include "core/utils/json/json_failures.h"

#include "../../../core/utils/captured_log.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

namespace crmclientstest {
namespace {

using crmtest::Json;
using crmtest::kAccount;
using crmtest::kClient;
using crmtest::kContact;

using crmtest::Call;
using crmtest::PathCase;
using crmtest::RequestCase;
using crmtest::ShapeCase;

// Carries the four request tables of reads, deletes, client bodies and account bodies through one
// test body.
class CrmClientRequests : public crmtest::CrmCaseTest<RequestCase> { };

TEST_P(CrmClientRequests, SendsTheDocumentedRequest)
{
    expectRequest(GetParam());
}

// Readable single records, each under its own key, for the creates and updates that return the
// saved record.
const Json kClientReply { { "client", kClient } };
const Json kAccountReply { { "account", kAccount } };
const Json kContactReply { { "contact", kContact } };
// An empty list under "data" is a complete answer for the client list, the client page and the
// account list, so the cases served with it are about the query alone.
const Json kEmptyList { { "data", Json::array() } };

// Builds the three list settings whose interplay the read cases test. The optional ones stay unset
// with nullopt, which is not the same as a search with an empty text.
ClientListQuery clientList(std::optional<QString> search, bool all, std::optional<int> perPage)
{
    return { .all = all, .perPage = perPage, .search = std::move(search) };
}

// Turns a query into a call that can wait in a table. The lambda keeps its own copy: the case runs
// long after this function has returned, so a reference to the parameter would dangle. The
// builders below do the same.
Call listClients(ClientListQuery query)
{
    return [query](CrmTestSources &crm) { awaitTask(crm.clients.getClients(query)); };
}

Call clientPage(ClientPageQuery query)
{
    return [query](CrmTestSources &crm) { awaitTask(crm.clients.getClientsPaginated(query)); };
}

// The saved client that comes back is dropped; the request cases look only at what was sent.
Call createClient(NewClient client)
{
    return [client](CrmTestSources &crm) { awaitTask(crm.clients.createClient(client)); };
}

Call updateClient(ClientUpdate update)
{
    return [update](CrmTestSources &crm) { awaitTask(crm.clients.updateClient(update)); };
}

Call createAccount(NewAccount account)
{
    return [account](CrmTestSources &crm) { awaitTask(crm.accounts.createAccount(account)); };
}

Call updateAccount(AccountUpdate update)
{
    return [update](CrmTestSources &crm) { awaitTask(crm.accounts.updateAccount(update)); };
}

// Wraps form fields into an update of client c1 without a snapshot of the opened form. Without one
// there is nothing to compare with, so the fields that are set are sent as they are.
ClientUpdate clientUpdate(ClientFields fields)
{
    ClientUpdate update;
    update.id = u"c1"_s;
    update.fields = std::move(fields);
    return update;
}

// The smallest form the tests use, with a name and nothing else. In its body {"name":"Ann"}
// further members can only come from what a test adds or from what the data source always sends.
ClientFields named(QString name = u"Ann"_s)
{
    ClientFields fields;
    fields.name = std::move(name);
    return fields;
}

// Asks to clear the account while an account name is still filled in, and with an id as well if
// one is given. With nullopt the body has "account_id":null, with a2 it has "account_id":"a2", and
// the name Oak is sent in neither.
ClientUpdate clearingAccount(std::optional<QString> accountId)
{
    ClientUpdate update = clientUpdate(named());
    update.fields.accountId = std::move(accountId);
    update.fields.accountName = u"Oak"_s;
    // Set in both cases, so the one with a2 shows that a given id wins over the flag.
    update.clearAccount = true;
    return update;
}

// The text and the clear flag are set apart from each other because there are three outcomes. A
// text is sent, the flag without a text sends null, and with neither the key is left out and the
// stored value stays.
ClientUpdate withDealerTypeCustom(std::optional<QString> custom, bool clear)
{
    ClientUpdate update = clientUpdate(named());
    update.dealerTypeCustom = std::move(custom);
    update.clearDealerTypeCustom = clear;
    return update;
}

// A form with many members set, for the cases that fix the order in the body. It also brings the
// purchase-order rule and a credit limit, so without a snapshot this one update makes three
// requests.
ClientUpdate fullClientUpdate()
{
    ClientFields fields = named();
    // A whole number stored as a double, which is why the expected bodies say 5.0.
    fields.discountPercentage = 5;
    fields.type = ClientType::Dealer;
    fields.dealerType = DealerType::Designer;
    fields.accountName = u"Oak"_s;
    fields.email = u"ann@example.com"_s;
    fields.tags = QStringList { u"vip"_s, u"new"_s };
    fields.latitude = -23.5;
    // False and still sent, because the rule was given. In a create it is a member of the body; in
    // an update it goes through its own action.
    fields.poRequired = false;
    // The choice is text in the form and a flag on the wire: "on" becomes true.
    fields.surchargeOverride = u"on"_s;
    fields.creditLimit = 1500.5;
    fields.avatarUrl = u"https://cdn.example.com/a.png"_s;
    fields.commissionType = CommissionType::Deductive;
    fields.commissionRateType = CommissionRateType::Fixed;
    ClientUpdate update = clientUpdate(fields);
    // No locale is set in the fields, so the flag makes the update send "locale":null. Without the
    // flag the key would be missing.
    update.sendLocale = true;
    // Gives "default_pricing_tier_id":null in the PUT, the same way of clearing a value with an
    // explicit null.
    update.clearPricingTier = true;
    return update;
}

// Takes over only the fields of the full update. The two flags for locale and pricing tier belong
// to the update itself, so the create body has neither of those keys.
NewClient fullNewClient()
{
    NewClient client;
    client.fields = fullClientUpdate().fields;
    // The fields still hold the account name Oak. With an id given the body carries account_id and
    // drops the name; a name without an id is sent, as createWithAnAccountNameOnly shows.
    client.fields.accountId = u"a1"_s;
    client.createAccount = true;
    return client;
}

// Covers the choices "inherit" and "off", sent as null and false. The choice "on" is part of the
// full form.
NewClient withSurcharge(std::optional<QString> choice)
{
    NewClient client;
    client.fields = named();
    client.fields.surchargeOverride = std::move(choice);
    return client;
}

// The account counterpart of named(). Its body is much longer all the same, since an account sends
// many members as null or false even when they were not filled in.
AccountFields accountNamed()
{
    AccountFields fields;
    fields.name = u"Oak"_s;
    return fields;
}

// The project manager's id is text in the form but a number on the wire: "12" is sent as 12, and
// "abc", which is no number, as null.
NewAccount newAccount(std::optional<QString> projectManagerId)
{
    NewAccount account;
    account.fields = accountNamed();
    account.fields.defaultProjectManagerId = std::move(projectManagerId);
    return account;
}

// Combines an optional credit limit with the flag that clears it. With 500 the body has 500.0,
// with nullopt it has null, so the flag counts only when no limit is given.
AccountUpdate accountUpdate(std::optional<double> creditLimit)
{
    AccountUpdate update;
    update.id = u"a1"_s;
    update.fields = accountNamed();
    update.fields.creditLimit = creditLimit;
    // Notes and avatar are both set because the update has to put avatar_url directly after notes,
    // and this order is part of the expected text.
    update.fields.notes = u"Pays late"_s;
    update.fields.avatarUrl = u"https://cdn.example.com/o.png"_s;
    // Sent as null, as it is for a client.
    update.fields.surchargeOverride = u"inherit"_s;
    update.clearCreditLimit = true;
    // No price list is set, so the flag shows up as "default_price_list_id":null. The create cases
    // do not set it, and their bodies have no such key.
    update.clearPriceList = true;
    return update;
}

// Sets one of the two receive flags to false and leaves the other alone. The expected bodies have
// receive_quotes as true, which is therefore the default of the form, and both flags are always
// written in these cases.
AccountContactFields contactFields()
{
    AccountContactFields contact;
    contact.firstName = u"Bo"_s;
    contact.email = u"bo@example.com"_s;
    contact.receiveInvoices = false;
    return contact;
}

// The members every account body carries, whatever the form holds.
const char *const kAccountAlways = R"("po_required":false,"tax_exempt":false,)";

// The rules for the query. A search replaces "all" by one page of 20, while "all" without a search
// drops the page size even if 100 was given. An empty search counts as none, so with "all" off the
// 100 is used. The paged call always sends per_page=50 and the page, joins tags with commas and
// skips empty filters, except for the status, which is sent even when empty.
INSTANTIATE_TEST_SUITE_P(Reads, CrmClientRequests,
    testing::Values(RequestCase { "searchAsksForOnePageEvenWithAll", "GET", u"/clients"_s,
                        kEmptyList, listClients(clientList(u"oak"_s, true, std::nullopt)),
                        { u"search=oak"_s, u"per_page=20"_s } },
        RequestCase { "allWithoutSearchSendsNoPageSize", "GET", u"/clients"_s, kEmptyList,
            listClients(clientList(std::nullopt, true, 100)), { u"all=true"_s } },
        RequestCase { "inactiveAndAccountComeFirst", "GET", u"/clients"_s, kEmptyList,
            listClients({ .accountId = u"a1"_s, .includeInactive = true }),
            { u"status=all"_s, u"account_id=a1"_s, u"all=true"_s } },
        RequestCase { "emptySearchWithoutAllSendsThePageSize", "GET", u"/clients"_s, kEmptyList,
            listClients(clientList(u""_s, false, 100)), { u"per_page=100"_s } },
        RequestCase { "pageWithTagsJoined", "GET", u"/clients"_s, kEmptyList,
            clientPage({ .page = 2, .tags = { u"vip"_s, u"new"_s } }),
            { u"per_page=50"_s, u"page=2"_s, u"tags=vip,new"_s } },
        RequestCase { "pageSkipsEmptyFiltersButNotAnEmptyStatus", "GET", u"/clients"_s, kEmptyList,
            clientPage(
                { .page = 2, .search = u""_s, .source = u""_s, .status = u""_s, .type = u""_s }),
            { u"per_page=50"_s, u"page=2"_s, u"status="_s } },
        RequestCase { "pageWithEveryFilter", "GET", u"/clients"_s, kEmptyList,
            clientPage({ .page = 1,
                .search = u"oak"_s,
                .source = u"web"_s,
                .status = u"active"_s,
                .tags = { u"vip"_s },
                .type = u"dealer"_s }),
            { u"per_page=50"_s, u"page=1"_s, u"status=active"_s, u"search=oak"_s, u"type=dealer"_s,
                u"source=web"_s, u"tags=vip"_s } },
        RequestCase { "everyAccountAtOnce", "GET", u"/accounts"_s, kEmptyList,
            [](CrmTestSources &crm) { awaitTask(crm.accounts.getAccounts()); },
            { u"all=true"_s } }),
    crmtest::kCaseName);

// The detach option is written as detach_projects=1 when it is on. When it is off there is no
// query at all, not a value of 0.
INSTANTIATE_TEST_SUITE_P(Deletes, CrmClientRequests,
    testing::Values(
        RequestCase { "clientWithoutDetachingSendsNoQuery", "DELETE", u"/clients/c1"_s,
            Json::object(),
            [](CrmTestSources &crm) { awaitTask(crm.clients.deleteClient(u"c1"_s, false)); }, {} },
        RequestCase { "clientDetachingItsProjects", "DELETE", u"/clients/c1"_s, Json::object(),
            [](CrmTestSources &crm) { awaitTask(crm.clients.deleteClient(u"c1"_s, true)); },
            { u"detach_projects=1"_s } },
        RequestCase { "account", "DELETE", u"/accounts/a1"_s, Json::object(),
            [](CrmTestSources &crm) { awaitTask(crm.accounts.deleteAccount(u"a1"_s)); }, {} }),
    crmtest::kCaseName);

// Creates leave out what was not set. Updates always carry dealer_type, as null if there is none,
// but touch the custom dealer type only when a text or the clear flag is given. Each clearing flag
// turns into an explicit null for its own key.
INSTANTIATE_TEST_SUITE_P(ClientBodies, CrmClientRequests,
    testing::Values(RequestCase { "createWithOnlyAName", "POST", u"/clients"_s, kClientReply,
                        createClient({ .fields = named() }), {}, R"({"name":"Ann"})" },
        RequestCase { "createInDocumentedOrder", "POST", u"/clients"_s, kClientReply,
            createClient(fullNewClient()), {},
            R"({"name":"Ann","discount_percentage":5.0,"type":"dealer","dealer_type":"designer",)"
            R"("account_id":"a1","email":"ann@example.com","tags":["vip","new"],)"
            R"("latitude":-23.5,"po_required":false,"surcharge_override":true,)"
            R"("credit_limit":1500.5,"avatar_url":"https://cdn.example.com/a.png",)"
            R"("create_account":true,"commission_type":"deductive",)"
            R"("commission_rate_type":"fixed"})" },
        RequestCase { "createWithAnAccountNameOnly", "POST", u"/clients"_s, kClientReply,
            createClient({ .fields =
                               [] {
                                   // The lambda is called on the spot, which allows a field to be
                                   // set after named() has filled the form. With no account id
                                   // present the account name is sent by itself.
                                   ClientFields fields = named();
                                   fields.accountName = u"Oak"_s;
                                   return fields;
                               }() }),
            {}, R"({"name":"Ann","account_name":"Oak"})" },
        RequestCase { "createSendsACustomDealerType", "POST", u"/clients"_s, kClientReply,
            createClient({ .fields = named(), .dealerTypeCustom = u"Stone yard"_s }), {},
            R"({"name":"Ann","dealer_type_custom":"Stone yard"})" },
        RequestCase { "updateAlwaysSendsTheDealerTypeAndKeepsTheCustomOne", "PUT", u"/clients/c1"_s,
            kClientReply, updateClient(clientUpdate(named())), {},
            R"({"name":"Ann","dealer_type":null})" },
        RequestCase { "updateSendsAGivenCustomDealerType", "PUT", u"/clients/c1"_s, kClientReply,
            updateClient(withDealerTypeCustom(u"Cabinet maker"_s, false)), {},
            R"({"name":"Ann","dealer_type":null,"dealer_type_custom":"Cabinet maker"})" },
        RequestCase { "updateClearsTheCustomDealerTypeOnlyWhenAsked", "PUT", u"/clients/c1"_s,
            kClientReply, updateClient(withDealerTypeCustom(std::nullopt, true)), {},
            R"({"name":"Ann","dealer_type":null,"dealer_type_custom":null})" },
        RequestCase { "clearingTheAccountDropsTheAccountName", "PUT", u"/clients/c1"_s,
            kClientReply, updateClient(clearingAccount(std::nullopt)), {},
            R"({"name":"Ann","dealer_type":null,"account_id":null})" },
        RequestCase { "aGivenAccountWinsOverClearing", "PUT", u"/clients/c1"_s, kClientReply,
            updateClient(clearingAccount(u"a2"_s)), {},
            R"({"name":"Ann","dealer_type":null,"account_id":"a2"})" },
        RequestCase { "clearingTheAvatar", "PUT", u"/clients/c1"_s, kClientReply, updateClient([] {
                         // Again a lambda called on the spot, here to set one flag on the update.
                         // Without a new avatar the flag sends "avatar_url":null.
                         ClientUpdate update = clientUpdate(named());
                         update.clearAvatar = true;
                         return update;
                     }()),
            {}, R"({"name":"Ann","dealer_type":null,"avatar_url":null})" },
        RequestCase { "surchargeInheritIsNull", "POST", u"/clients"_s, kClientReply,
            createClient(withSurcharge(u"inherit"_s)), {},
            R"({"name":"Ann","surcharge_override":null})" },
        RequestCase { "surchargeOffIsFalse", "POST", u"/clients"_s, kClientReply,
            createClient(withSurcharge(u"off"_s)), {},
            R"({"name":"Ann","surcharge_override":false})" }),
    crmtest::kCaseName);

// One request of an update that sends several.
struct SentRequest {
    QByteArray method;
    // Written without /api/v1; the test adds the prefix both when it scripts the answer and when
    // it compares.
    QString path;
    // An empty text means that the request must have no body, as for the DELETE of a credit limit.
    // It does not mean that the body is left unchecked.
    std::string body;
};

// A client update and the requests it sends, in order: the plain members in the update, the
// purchase-order rule and the credit limit through their own actions.
struct UpdateCase {
    const char *name;
    // With a snapshot in its opened member only differences are sent; without one the update is
    // sent in full.
    ClientUpdate update;
    // The complete list: the number of requests is compared too, so an extra one fails the case
    // just as a missing one does.
    std::vector<SentRequest> requests;
};

// GoogleTest looks for a function of this name next to the type when it prints a parameter.
// Without it a failing case would be shown as raw bytes; with it the case name appears.
void PrintTo(const UpdateCase &c, std::ostream *os)
{
    *os << c.name;
}

class CrmClientUpdates : public crmtest::CrmCaseTest<UpdateCase> { };

// One call of updateClient has to produce all the requests of the case, in their order.
TEST_P(CrmClientUpdates, SendsThePlainMembersAndEachChangedActionInOrder)
{
    const UpdateCase &c = GetParam();
    // All answers are scripted before the call, since the update sends its requests one after the
    // other without coming back to the test. Each of them, the DELETE included, is answered with
    // the client.
    for (const SentRequest &request : c.requests)
        server.script(
            request.method, u"/api/v1"_s + request.path, ScriptedReply::json(200, kClientReply));
    awaitTask(crm.clients.updateClient(c.update));

    // Asserted, because the loop below reads the recorded requests by the index of the expected
    // ones and would run past the end if fewer had been sent.
    ASSERT_EQ(server.requests().size(), qsizetype(c.requests.size()));
    for (std::size_t i = 0; i < c.requests.size(); ++i) {
        // The recorded requests are indexed with a signed type and the expected ones with an
        // unsigned type, hence the conversion.
        const auto &request = server.requests().at(qsizetype(i));
        const SentRequest &expected = c.requests.at(i);
        EXPECT_EQ(request.method, expected.method) << i;
        EXPECT_EQ(request.path, u"/api/v1"_s + expected.path) << i;
        // Requests without a body take the first branch, as there would be no JSON to parse.
        // Otherwise the parsed body is written out again and compared as text, so spacing does not
        // matter but the order of members does.
        if (expected.body.empty())
            EXPECT_TRUE(request.body.isEmpty()) << request.body.toStdString();
        else
            EXPECT_EQ(request.json().dump(), expected.body) << i;
    }
}

// The form's values when it was opened and when it is saved.
ClientUpdate edited(ClientFields opened, ClientFields saved)
{
    // The saved values are the update itself, and the opened ones hang on it as a second update.
    // Both are made by clientUpdate, so they share the id c1 and differ only in their fields.
    ClientUpdate update = clientUpdate(std::move(saved));
    // The snapshot is shared and const: copies of the update, such as the one held by the test
    // table, point to the same opened values and cannot change them.
    update.opened = std::make_shared<const ClientUpdate>(clientUpdate(std::move(opened)));
    return update;
}

// Builds the part of the form that does not go into the PUT: the purchase-order rule, the switch
// for the credit limit, its amount and its notes. The switch and the amount are separate, so "off"
// can be told from "on without an amount".
ClientFields withTerms(bool poRequired, bool creditOn, std::optional<double> limit,
    std::optional<QString> notes = std::nullopt)
{
    ClientFields fields = named();
    fields.poRequired = poRequired;
    fields.creditLimitEnabled = creditOn;
    fields.creditLimit = limit;
    fields.creditLimitNotes = std::move(notes);
    return fields;
}

// Changes the name from Ann to Bea, which gives the update one plain member to send. Used on the
// saved side only, it makes a PUT with {"name":"Bea"} appear next to the actions, or alone.
ClientFields renamed(ClientFields fields)
{
    fields.name = u"Bea"_s;
    return fields;
}

// Without a snapshot the full form sends PUT, rule and limit, in this order. With one, an
// unchanged part sends nothing: if only rule and limit differ there is no PUT. Going from 500 to
// 750 sends the limit again together with its unchanged notes. Switching it off sends a DELETE,
// and a note typed while it stays off sends no limit request. The PUT of a changed name has no
// dealer_type either, which an update without a snapshot always carries.
INSTANTIATE_TEST_SUITE_P(ClientUpdateRequests, CrmClientUpdates,
    testing::Values(
        UpdateCase { "updateInDocumentedOrderWithClearingFlags", fullClientUpdate(),
            { { "PUT", u"/clients/c1"_s,
                  R"({"name":"Ann","default_pricing_tier_id":null,"discount_percentage":5.0,)"
                  R"("type":"dealer","dealer_type":"designer","account_name":"Oak",)"
                  R"("email":"ann@example.com","locale":null,"tags":["vip","new"],)"
                  R"("latitude":-23.5,"surcharge_override":true,)"
                  R"("avatar_url":"https://cdn.example.com/a.png",)"
                  R"("commission_type":"deductive","commission_rate_type":"fixed"})" },
                { "POST", u"/clients/c1/po-required"_s, R"({"po_required":false})" },
                { "POST", u"/clients/c1/credit-limit"_s, R"({"credit_limit":1500.5})" } } },
        UpdateCase { "aChangedRuleAndLimitAloneSendNoPlainUpdate",
            edited(withTerms(false, false, std::nullopt),
                withTerms(true, true, 2000.0, u"Approved by Rui"_s)),
            { { "POST", u"/clients/c1/po-required"_s, R"({"po_required":true})" },
                { "POST", u"/clients/c1/credit-limit"_s,
                    R"({"credit_limit":2000.0,"notes":"Approved by Rui"})" } } },
        UpdateCase { "aNewAmountSetsTheLimitAgainWithItsNotes",
            edited(withTerms(true, true, 500.0, u"Yearly"_s),
                renamed(withTerms(true, true, 750.0, u"Yearly"_s))),
            { { "PUT", u"/clients/c1"_s, R"({"name":"Bea"})" },
                { "POST", u"/clients/c1/credit-limit"_s,
                    R"({"credit_limit":750.0,"notes":"Yearly"})" } } },
        UpdateCase { "switchingTheLimitOffRemovesIt",
            edited(withTerms(false, true, 500.0), withTerms(false, false, std::nullopt)),
            { { "DELETE", u"/clients/c1/credit-limit"_s, "" } } },
        UpdateCase { "aNoteTypedWhileTheLimitStaysOffSendsNoLimit",
            edited(withTerms(false, false, std::nullopt),
                renamed(withTerms(false, false, std::nullopt, u"Later"_s))),
            { { "PUT", u"/clients/c1"_s, R"({"name":"Bea"})" } } },
        UpdateCase { "anUnchangedRuleAndLimitStayOutOfTheUpdate",
            edited(withTerms(true, true, 500.0), renamed(withTerms(true, true, 500.0))),
            { { "PUT", u"/clients/c1"_s, R"({"name":"Bea"})" } } }),
    crmtest::kCaseName);

// Account bodies write many members even when they are unset, such as fax, the tax rate and the
// payment terms as null and the switches as false. The expected texts therefore fix the whole
// body. The update bodies have no credit_limit difference other than 500.0 against null.
INSTANTIATE_TEST_SUITE_P(AccountBodies, CrmClientRequests,
    testing::Values(RequestCase { "createWithANumericProjectManager", "POST", u"/accounts"_s,
                        kAccountReply, createAccount(newAccount(u"12"_s)), {},
                        std::string(R"({"name":"Oak","fax":null,)") + kAccountAlways
                            + R"("default_tax_rate_id":null,"discount_percentage":null,)"
                              R"("payment_terms":null,"lock_price_list":false,)"
                              R"("default_project_manager_id":12,"credit_limit_enabled":false,)"
                              R"("default_commission_enabled":false})" },
        RequestCase { "createWithATextProjectManagerSendsNull", "POST", u"/accounts"_s,
            kAccountReply, createAccount([] {
                // A manager id that is not a number must not be sent as text; the key stays and
                // its value is null. The same case sets createClient, which adds create_client
                // between the credit limit switch and the commission switch.
                NewAccount account = newAccount(u"abc"_s);
                account.createClient = true;
                return account;
            }()),
            {},
            std::string(R"({"name":"Oak","fax":null,)") + kAccountAlways
                + R"("default_tax_rate_id":null,"discount_percentage":null,)"
                  R"("payment_terms":null,"lock_price_list":false,)"
                  R"("default_project_manager_id":null,"credit_limit_enabled":false,)"
                  R"("create_client":true,"default_commission_enabled":false})" },
        RequestCase { "updateKeepsAGivenCreditLimitAndPutsTheAvatarAfterTheNotes", "PUT",
            u"/accounts/a1"_s, kAccountReply, updateAccount(accountUpdate(500)), {},
            R"({"name":"Oak","fax":null,"notes":"Pays late",)"
            R"("avatar_url":"https://cdn.example.com/o.png","po_required":false,)"
            R"("tax_exempt":false,"surcharge_override":null,"default_tax_rate_id":null,)"
            R"("discount_percentage":null,"payment_terms":null,"default_price_list_id":null,)"
            R"("lock_price_list":false,"default_project_manager_id":null,)"
            R"("credit_limit_enabled":false,"credit_limit":500.0,)"
            R"("default_commission_enabled":false})" },
        RequestCase { "updateClearsAMissingCreditLimit", "PUT", u"/accounts/a1"_s, kAccountReply,
            updateAccount(accountUpdate(std::nullopt)), {},
            R"({"name":"Oak","fax":null,"notes":"Pays late",)"
            R"("avatar_url":"https://cdn.example.com/o.png","po_required":false,)"
            R"("tax_exempt":false,"surcharge_override":null,"default_tax_rate_id":null,)"
            R"("discount_percentage":null,"payment_terms":null,"default_price_list_id":null,)"
            R"("lock_price_list":false,"default_project_manager_id":null,)"
            R"("credit_limit_enabled":false,"credit_limit":null,)"
            R"("default_commission_enabled":false})" },
        RequestCase { "contactCreated", "POST", u"/accounts/a1/contacts"_s, kContactReply,
            [](CrmTestSources &crm) {
                // The account id is in the path and not in the body. The last name was not set and
                // has no key.
                awaitTask(crm.accounts.createAccountContact(u"a1"_s, contactFields()));
            },
            {},
            R"({"first_name":"Bo","email":"bo@example.com","receive_quotes":true,)"
            R"("receive_invoices":false})" },
        RequestCase { "contactChanged", "PUT", u"/accounts/a1/contacts/k1"_s, kContactReply,
            [](CrmTestSources &crm) {
                // The same form as for the create gives the same body; only the method and the
                // contact id in the path differ.
                awaitTask(crm.accounts.updateAccountContact(u"a1"_s, u"k1"_s, contactFields()));
            },
            {},
            R"({"first_name":"Bo","email":"bo@example.com","receive_quotes":true,)"
            R"("receive_invoices":false})" },
        RequestCase { "groupingIntoANewAccount", "POST", u"/accounts/group-clients"_s,
            Json::object(),
            [](CrmTestSources &crm) {
                // A group for a new account: it has a name and a type but no account id, and the
                // body has no key for the missing id. Grouping into an existing account is what
                // CrmClientGrouping uses.
                ClientGrouping grouping {
                    .clientIds = { u"c1"_s, u"c2"_s }, .name = u"Oak"_s, .type = u"builder"_s
                };
                awaitTask(crm.accounts.groupClientsIntoAccount(grouping));
            },
            {}, R"({"client_ids":["c1","c2"],"name":"Oak","type":"builder"})" }),
    crmtest::kCaseName);

// Replies in each shape the backend uses, and what is read from them.
class CrmClientReplies : public crmtest::CrmScriptedTest { };

// The order of the places to look is "client", then "data", then the body itself, and a null
// counts as not there.
TEST_F(CrmClientReplies, AClientIsReadUnderItsKeyElseDataElseTheBody)
{
    // A copy with another id, so that the second answer cannot be mistaken for the first.
    Json other = kClient;
    other["id"] = "c2";
    // "client" is present but null. Checking only that the key exists would stop here and fail to
    // read a client from null.
    server.script("GET", u"/api/v1/clients/c1"_s,
        ScriptedReply::json(200, { { "client", nullptr }, { "data", kClient } }));
    server.script("GET", u"/api/v1/clients/c2"_s, ScriptedReply::json(200, other));
    EXPECT_EQ(awaitTask(crm.clients.getClient(u"c1"_s)).id, u"c1"_s);
    EXPECT_EQ(awaitTask(crm.clients.getClient(u"c2"_s)).id, u"c2"_s);
}

struct StorageCase {
    const char *name;
    const char *reply;
    // The cases use 7, 10 and 3, all different from zero, so a size that was not found cannot pass
    // as a default of 0.
    qint64 totalBytes;
};

class CrmClientStorage : public crmtest::CrmCaseTest<StorageCase> { };

// The same sizes may come under data.storage, directly in "data", or under "storage" without
// "data". The innermost place is tried before "data" itself is read as the storage.
TEST_P(CrmClientStorage, ReadsTheStorageWhereverItStands)
{
    server.script("GET", u"/api/v1/clients/c1/storage"_s,
        ScriptedReply::bytes(200, GetParam().reply, "application/json"));
    EXPECT_EQ(awaitTask(crm.clients.getClientStorage(u"c1"_s)).totalBytes, GetParam().totalBytes);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CrmClientStorage,
    testing::Values(StorageCase { "innerStorage", R"({"data":{"storage":{"total_bytes":7}}})", 7 },
        StorageCase { "dataItself", R"({"data":{"total_bytes":10}})", 10 },
        StorageCase { "storageWithoutData", R"({"storage":{"total_bytes":3}})", 3 }),
    crmtest::kCaseName);

// "data" is taken as the wrapper only when it is an object. Here it is a list, so the reply as a
// whole is read, where "projects" is found.
TEST_F(CrmClientReplies, ClientFilesReadTheWholeReplyWhenDataIsAList)
{
    server.script("GET", u"/api/v1/clients/c1/files"_s,
        ScriptedReply::bytes(200, R"({"data":[1],"projects":[]})", "application/json"));
    // Reading without a failure is the whole check; the empty project list has no content to
    // compare.
    EXPECT_NO_THROW(awaitTask(crm.clients.getClientFiles(u"c1"_s)));
}

// Options are shown as text, so the number 7 becomes "7" instead of being dropped or failing the
// reply.
TEST_F(CrmClientReplies, FilterOptionsTurnEveryValueIntoText)
{
    server.script("GET", u"/api/v1/clients/filter-options"_s,
        ScriptedReply::bytes(200, R"({"data":{"tags":["a",7]}})", "application/json"));
    const ClientFilterOptions options = awaitTask(crm.clients.getClientFilterOptions());
    EXPECT_EQ(options.tags, (QStringList { u"a"_s, u"7"_s }));
    // A group of options missing from the reply is an empty list and not a failure.
    EXPECT_TRUE(options.sources.isEmpty());
}

struct PageCase {
    const char *name;
    const char *reply;
    // The last page and the total are what "meta" may supply; without it they have to be worked
    // out from the rows.
    int lastPage;
    int total;
};

class CrmClientPages : public crmtest::CrmCaseTest<PageCase> { };

// Asks for page 2 in both cases and compares the three paging values of the result.
TEST_P(CrmClientPages, TakesThePagingFromMetaOrFallsBack)
{
    server.script("GET", u"/api/v1/clients"_s,
        ScriptedReply::bytes(200, GetParam().reply, "application/json"));
    const ClientPageQuery query { .page = 2 };
    const PaginatedClients page = awaitTask(crm.clients.getClientsPaginated(query));
    // Neither reply names the current page, so the 2 can only come from the query.
    EXPECT_EQ(page.page, 2);
    EXPECT_EQ(page.lastPage, GetParam().lastPage);
    EXPECT_EQ(page.total, GetParam().total);
}

// Without "meta" there is one page and the total is the number of rows, here 3. With it the
// numbers are taken as they are: total 180 and last page 4, although the list in the reply is
// empty.
INSTANTIATE_TEST_SUITE_P(Meta, CrmClientPages,
    testing::Values(
        PageCase { "withoutMeta",
            R"({"data":[{"id":"1","company_id":"c","name":"A"},{"id":"2","company_id":"c","name":"B"},)"
            R"({"id":"3","company_id":"c","name":"C"}]})",
            1, 3 },
        PageCase { "fromMeta", R"({"data":[],"meta":{"last_page":4,"total":180}})", 4, 180 }),
    crmtest::kCaseName);

struct LinkedCase {
    const char *name;
    const char *reply;
    // The number the call returns: what the server reports, or the count of ids sent when there is
    // no usable report.
    int linked;
};

class CrmClientGrouping : public crmtest::CrmCaseTest<LinkedCase> { };

TEST_P(CrmClientGrouping, CountsTheLinkedClients)
{
    server.script("POST", u"/api/v1/accounts/group-clients"_s,
        ScriptedReply::bytes(200, GetParam().reply, "application/json"));
    // Three ids, while the server's own number in the cases is 2. A result of 3 therefore shows
    // that the fallback was used.
    const ClientGrouping grouping { .accountId = u"a1"_s,
        .clientIds = { u"c1"_s, u"c2"_s, u"c3"_s } };
    EXPECT_EQ(awaitTask(crm.accounts.groupClientsIntoAccount(grouping)), GetParam().linked);
}

// A missing number falls back to the ids sent. A fraction is cut, not rounded: 2.9 gives 2. A
// value outside the range of an int, such as 3e9 against a largest value of 2147483647, or -1e300,
// must be recognised before the conversion, which would be undefined for it, and falls back as
// well.
INSTANTIATE_TEST_SUITE_P(Replies, CrmClientGrouping,
    testing::Values(LinkedCase { "withoutLinkedTheIdsSent", R"({"data":{}})", 3 },
        LinkedCase { "withoutDataTheIdsSent", R"({"success":true})", 3 },
        LinkedCase { "linkedAsTheBackendSays", R"({"data":{"linked":2}})", 2 },
        LinkedCase { "linkedCutToAWholeNumber", R"({"data":{"linked":2.9}})", 2 },
        LinkedCase { "linkedBeyondAnIntTheIdsSent", R"({"data":{"linked":3e9}})", 3 },
        LinkedCase { "linkedHugeTheIdsSent", R"({"data":{"linked":-1e300}})", 3 }),
    crmtest::kCaseName);

// Keeps the wrong shapes of this table apart from those of the other suites; all its cases use the
// default kind of failure.
class CrmClientShapes : public crmtest::CrmCaseTest<ShapeCase> { };

TEST_P(CrmClientShapes, FailWithATypeFailure)
{
    expectShapeFailure(GetParam());
}

// Strict where a wrong guess would hide an error. A list nested once more under "data" is not
// unwrapped, a page number of 4.0 is refused although it is whole, and "2" as text is not a number
// of linked clients. Missing grouping suggestions fail too, whereas a list of estimates may be
// missing.
INSTANTIATE_TEST_SUITE_P(Replies, CrmClientShapes,
    testing::Values(ShapeCase { "listNotAList", "GET", u"/clients"_s, R"({"data":{"data":[]}})",
                        listClients({}) },
        ShapeCase { "bodyNotAnObject", "GET", u"/accounts"_s, R"([{"id":"a1","name":"Oak"}])",
            [](CrmTestSources &crm) { awaitTask(crm.accounts.getAccounts()); } },
        ShapeCase { "clientNotAnObject", "GET", u"/clients/c1"_s, R"({"client":"c1"})",
            [](CrmTestSources &crm) { awaitTask(crm.clients.getClient(u"c1"_s)); } },
        ShapeCase { "lastPageWithAFraction", "GET", u"/clients"_s,
            R"({"data":[],"meta":{"last_page":4.0}})", clientPage({}) },
        ShapeCase { "storageNeitherObjectNorAbsent", "GET", u"/clients/c1/storage"_s,
            R"({"data":{"storage":[1]}})",
            [](CrmTestSources &crm) { awaitTask(crm.clients.getClientStorage(u"c1"_s)); } },
        ShapeCase { "contactsNotAList", "GET", u"/accounts/a1/contacts"_s,
            R"({"data":{"contacts":{}}})",
            [](CrmTestSources &crm) { awaitTask(crm.accounts.getAccountContacts(u"a1"_s)); } },
        ShapeCase { "groupingSuggestionsWithoutData", "GET", u"/accounts/grouping-suggestions"_s,
            R"({"success":true})",
            [](CrmTestSources &crm) { awaitTask(crm.accounts.getAccountGroupingSuggestions()); } },
        ShapeCase { "linkedNotANumber", "POST", u"/accounts/group-clients"_s,
            R"({"data":{"linked":"2"}})",
            [](CrmTestSources &crm) {
                // One id is enough; the failure has to come from reading the reply. Text in
                // "linked" does not fall back to the count of ids as a missing or oversized number
                // does.
                ClientGrouping grouping { .clientIds = { u"c1"_s } };
                awaitTask(crm.accounts.groupClientsIntoAccount(grouping));
            } }),
    crmtest::kCaseName);

// The status has to survive the way up, because a caller can tell a refused input from other
// failures by it.
TEST_F(CrmClientReplies, ARefusalOfTheBackendArrivesTyped)
{
    // Has the form of a validation answer, with a message and the errors listed by field. Only the
    // status is compared here.
    server.script("PUT", u"/api/v1/clients/c1"_s,
        ScriptedReply::json(422,
            { { "message", "The email has already been taken." },
                { "errors", { { "email", { "The email has already been taken." } } } } }));
    const ClientUpdate update = clientUpdate(named());
    try {
        awaitTask(crm.clients.updateClient(update));
        // Reached only if nothing was thrown. Without it a call that succeeds would skip the
        // handler and the test would pass.
        FAIL() << "the update was taken";
    } catch (const AppException &failure) {
        EXPECT_EQ(failure.statusCode(), 422);
    }
}

// A refused request ends the save: the caller hears the backend's message and the actions
// after it are not sent.
TEST_F(CrmClientReplies, ARefusedActionFailsTheWholeUpdate)
{
    // The PUT is accepted and the action after it refused, so the failure comes when part of the
    // save has already been sent.
    server.script("PUT", u"/api/v1/clients/c1"_s, ScriptedReply::json(200, kClientReply));
    server.script("POST", u"/api/v1/clients/c1/po-required"_s,
        ScriptedReply::json(403, { { "message", "You may not edit clients." } }));
    // The full form would send three requests, which leaves one after the refused one that must
    // not appear.
    const ClientUpdate update = fullClientUpdate();
    try {
        awaitTask(crm.clients.updateClient(update));
        FAIL() << "the update was taken";
    } catch (const AppException &failure) {
        EXPECT_EQ(failure.statusCode(), 403);
        EXPECT_EQ(failure.message(), u"You may not edit clients."_s);
    }
    // Two requests and not three: the credit limit was never sent. The last one recorded is the
    // refused rule.
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(lastRequest().path, u"/api/v1/clients/c1/po-required"_s);
}

// The same stop one step earlier. When the PUT itself is refused, neither the rule nor the limit
// is sent.
TEST_F(CrmClientReplies, ARefusedPlainUpdateSendsNoAction)
{
    server.script("PUT", u"/api/v1/clients/c1"_s,
        ScriptedReply::json(422, { { "message", "The email has already been taken." } }));
    const ClientUpdate update = fullClientUpdate();
    EXPECT_THROW(awaitTask(crm.clients.updateClient(update)), AppException);
    // No answer is scripted for the two actions; the count shows that they were not even tried.
    EXPECT_EQ(server.requests().size(), 1);
}

// A read that loses its connection gives an AppException too, the same type a refusal has.
TEST_F(CrmClientReplies, ALostConnectionArrivesTyped)
{
    server.script("GET", u"/api/v1/accounts/a1"_s, ScriptedReply::drop());
    EXPECT_THROW(awaitTask(crm.accounts.getAccount(u"a1"_s)), AppException);
}

// The failure that goes up to the caller names the problem without quoting the client's data; the
// raw reply is written to the log in debug builds only.
TEST_F(CrmClientReplies, AnUnreadableClientIsDumpedToTheDebugLogOnly)
{
    // A client without a name, which is required. The email is there to have something personal in
    // the reply that must not turn up in the failure.
    server.script("GET", u"/api/v1/clients/c1"_s,
        ScriptedReply::bytes(200,
            R"({"data":{"id":"c1","company_id":"co1","email":"ann@example.com"}})",
            "application/json"));
    // Starts to capture before the call, since the lines are written while the client is being
    // read.
    CapturedLog log("default");
    try {
        awaitTask(crm.clients.getClient(u"c1"_s));
        FAIL() << "a client without a name was read";
    } catch (const JsonReadError &failure) {
        EXPECT_EQ(failure.kind(), JsonFailureKind::Missing);
        // The text of the failure may travel further than the log does, so the email must not be
        // in it.
        EXPECT_FALSE(QString::fromUtf8(failure.what()).contains(u"ann@example.com"_s));
    }
#ifndef NDEBUG
    // Exactly two lines, the error first and the raw reply second. The count is asserted because
    // at(0) and at(1) need both of them.
    ASSERT_EQ(log.lines().size(), 2);
    EXPECT_TRUE(log.lines().at(0).startsWith(u"[CLIENT PARSE ERROR] "_s));
    EXPECT_TRUE(log.lines().at(1).startsWith(u"[CLIENT RAW JSON] "_s));
#else
    // With NDEBUG defined nothing may be logged, neither the raw reply nor the error line.
    EXPECT_TRUE(log.lines().isEmpty());
#endif
}

// Every value of the caller's in a path: encoded as one segment, or refused before anything is
// sent.
class CrmClientPaths : public crmtest::CrmCaseTest<PathCase> { };

// Passes each call to the shared check together with its path pattern, in which %1 marks the
// segment that belongs to the id.
TEST_P(CrmClientPaths, NeverLetAValueNameAnotherResource)
{
    expectPathsGuarded(GetParam());
}

// Covers reads, updates and deletes alike, because each of them builds its own path. Two calls
// with the same pattern, such as clientUpdate and clientDelete, still need an entry each.
INSTANTIATE_TEST_SUITE_P(Builders, CrmClientPaths,
    testing::Values(
        PathCase { "client",
            [](CrmTestSources &crm, const QString &id) { awaitTask(crm.clients.getClient(id)); },
            u"/clients/%1"_s },
        PathCase { "clientUpdate",
            [](CrmTestSources &crm, const QString &id) {
                // The id is a member of the update, so it replaces the c1 that clientUpdate sets.
                // Only a name is filled in, which keeps the call to a single PUT without further
                // actions.
                ClientUpdate update = clientUpdate(named());
                update.id = id;
                awaitTask(crm.clients.updateClient(update));
            },
            u"/clients/%1"_s },
        PathCase { "clientDelete",
            [](CrmTestSources &crm, const QString &id) {
                // Detaching is on, so the path is checked while the request has a query as well.
                awaitTask(crm.clients.deleteClient(id, true));
            },
            u"/clients/%1"_s },
        PathCase { "clientStorage",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.clients.getClientStorage(id));
            },
            u"/clients/%1/storage"_s },
        PathCase { "clientFiles",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.clients.getClientFiles(id));
            },
            u"/clients/%1/files"_s },
        PathCase { "account",
            [](CrmTestSources &crm, const QString &id) { awaitTask(crm.accounts.getAccount(id)); },
            u"/accounts/%1"_s },
        PathCase { "accountUpdate",
            [](CrmTestSources &crm, const QString &id) {
                // As for the client, the id set by the builder, here a1, is replaced by the one
                // under test.
                AccountUpdate update = accountUpdate(std::nullopt);
                update.id = id;
                awaitTask(crm.accounts.updateAccount(update));
            },
            u"/accounts/%1"_s },
        PathCase { "accountDelete",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.accounts.deleteAccount(id));
            },
            u"/accounts/%1"_s },
        PathCase { "accountContacts",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.accounts.getAccountContacts(id));
            },
            u"/accounts/%1/contacts"_s },
        PathCase { "accountContactCreate",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.accounts.createAccountContact(id, contactFields()));
            },
            u"/accounts/%1/contacts"_s },
        PathCase { "accountOfAContact",
            [](CrmTestSources &crm, const QString &id) {
                // A contact's path has two ids. Here the account varies and the contact stays k1,
                // and the last case turns this round, so each segment is checked by itself.
                awaitTask(crm.accounts.updateAccountContact(id, u"k1"_s, contactFields()));
            },
            u"/accounts/%1/contacts/k1"_s },
        PathCase { "contactOfAnAccount",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.accounts.updateAccountContact(u"a1"_s, id, contactFields()));
            },
            u"/accounts/a1/contacts/%1"_s }),
    crmtest::kCaseName);

} // namespace
} // namespace crmclientstest
