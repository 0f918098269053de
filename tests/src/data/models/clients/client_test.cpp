/*
 * Checks how Client is read from JSON, what it writes back, and how it compares, hashes and
 * prints. Small cases start from kMinimal, usually with one key set through minimalWith, while
 * kComplete holds the full set of keys for the round trip. Required keys, plain texts, flags,
 * dates and enumerations are read strictly and end in a named failure. Many counts, amounts,
 * coordinates and ids are lenient: a value they can't read leaves a default in the field and stays
 * in client.unread, from where toJson writes it back. That kept value also takes part in equality
 * and hash.
 */
#include "data/models/clients/client.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include "support/record_with.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Holds the keys a full client can't do without: id, company_id and name. Dropping one of them
// gives Outcome::Missing, except that id and name alone are accepted as the reduced form.
constexpr const char *kMinimal = R"({"id":"c1","company_id":"co","name":"Ana"})";

// Parses kMinimal anew on each call, so cases don't share state. The key is set by assignment: one
// that kMinimal already has is replaced, any other is added.
Json minimalWith(const char *key, const Json &value)
{
    Json json = Json::parse(kMinimal);
    json[key] = value;
    return json;
}

class ClientRead : public testing::TestWithParam<ReadCase<Client>> { };

TEST_P(ClientRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// A required key that is absent or null gives Missing, a value of the wrong JSON kind gives Type,
// a name outside an enumeration gives Argument, and a text that is no ISO date gives Format.
// Enumerations differ from the rest in that a number, such as commission_rate_type 1, is also
// Argument. Their names are case sensitive: "Dealer" fails, while a null type falls back to
// Customer. Lenient fields have limits too: a boolean count or an object as credit_limit is still
// a Type failure.
INSTANTIATE_TEST_SUITE_P(Json, ClientRead,
    testing::Values(ReadCase<Client> { "minimal", kMinimal, Outcome::Value,
                        [](const Client &c) {
                            // Comparing whole records also covers the fields not named here: if
                            // one of them read as something other than its default, the two would
                            // differ.
                            EXPECT_EQ(c, testsupport::recordWith<Client>([](Client &client) {
                                client.id = u"c1"_s;
                                client.companyId = u"co"_s;
                                client.name = u"Ana"_s;
                            }));
                            EXPECT_EQ(c.type, ClientType::Customer);
                            EXPECT_TRUE(c.portalEnabled);
                            EXPECT_TRUE(c.isActive);
                            // This asks for an empty optional, not for a stored false. A client
                            // without the key writes null for it, while kComplete carries an
                            // explicit false, and the two must stay distinct.
                            EXPECT_FALSE(c.surchargeOverride);
                        } },
        // What a member who may not see clients is sent: who the client is, no more.
        ReadCase<Client> { "reducedForAMemberWithoutClients", R"({"id":"c1","name":"Ana"})",
            Outcome::Value,
            [](const Client &c) {
                // companyId keeps its default here. The reduced form holds only while id and name
                // stand alone: the next case adds an email, the client then counts as a full one,
                // and the absent company_id becomes a failure.
                EXPECT_EQ(c, testsupport::recordWith<Client>([](Client &client) {
                    client.id = u"c1"_s;
                    client.name = u"Ana"_s;
                }));
            } },
        ReadCase<Client> { "reducedWithAnythingMoreIsAFullOne",
            R"({"id":"c1","name":"Ana","email":"a@b.c"})", Outcome::Missing },
        ReadCase<Client> { "idMissing", R"({"company_id":"co","name":"Ana"})", Outcome::Missing },
        ReadCase<Client> {
            "idNumber", R"({"id":1,"company_id":"co","name":"Ana"})", Outcome::Type },
        ReadCase<Client> {
            "companyNull", R"({"id":"c1","company_id":null,"name":"Ana"})", Outcome::Missing },
        ReadCase<Client> { "nameMissing", R"({"id":"c1","company_id":"co"})", Outcome::Missing },
        ReadCase<Client> {
            "phoneNumber", R"({"id":"c1","company_id":"co","name":"A","phone":5})", Outcome::Type },
        ReadCase<Client> { "isActiveText",
            R"({"id":"c1","company_id":"co","name":"A","is_active":"true"})", Outcome::Type },
        ReadCase<Client> { "lockedByText",
            R"({"id":"c1","company_id":"co","name":"A","locked_by":"42"})", Outcome::Type },
        ReadCase<Client> { "lockedByNumber",
            R"({"id":"c1","company_id":"co","name":"A","locked_by":42.9})", Outcome::Value,
            [](const Client &c) { EXPECT_EQ(c.lockedBy, 42); } },
        ReadCase<Client> { "approvedByText",
            R"({"id":"c1","company_id":"co","name":"A","credit_limit_approved_by":"7"})",
            Outcome::Type },
        ReadCase<Client> { "countBoolean",
            R"({"id":"c1","company_id":"co","name":"A","projects_count":true})", Outcome::Type },
        ReadCase<Client> { "moneyObject",
            R"({"id":"c1","company_id":"co","name":"A","credit_limit":{"v":1}})", Outcome::Type },
        ReadCase<Client> { "accountArray",
            R"({"id":"c1","company_id":"co","name":"A","account":[]})", Outcome::Type },
        ReadCase<Client> { "dealer", R"({"id":"c1","company_id":"co","name":"A","type":"dealer",
            "dealer_type":"designer","commission_type":"deductive","commission_rate_type":"both"})",
            Outcome::Value,
            [](const Client &c) {
                EXPECT_EQ(c.type, ClientType::Dealer);
                EXPECT_EQ(c.dealerType, DealerType::Designer);
                EXPECT_EQ(c.commissionType, CommissionType::Deductive);
                EXPECT_EQ(c.commissionRateType, CommissionRateType::Both);
            } },
        ReadCase<Client> { "typeNull", R"({"id":"c1","company_id":"co","name":"A","type":null})",
            Outcome::Value, [](const Client &c) { EXPECT_EQ(c.type, ClientType::Customer); } },
        ReadCase<Client> { "typeCapitalised",
            R"({"id":"c1","company_id":"co","name":"A","type":"Dealer"})", Outcome::Argument },
        ReadCase<Client> { "dealerTypeUnknown",
            R"({"id":"c1","company_id":"co","name":"A","dealer_type":"builder"})",
            Outcome::Argument },
        ReadCase<Client> { "commissionTypeUnknown",
            R"({"id":"c1","company_id":"co","name":"A","commission_type":"flat"})",
            Outcome::Argument },
        ReadCase<Client> { "rateTypeUnknown",
            R"({"id":"c1","company_id":"co","name":"A","commission_rate_type":1})",
            Outcome::Argument },
        ReadCase<Client> { "dateNumber",
            R"({"id":"c1","company_id":"co","name":"A","created_at":5})", Outcome::Type },
        ReadCase<Client> { "dateNotIso",
            R"({"id":"c1","company_id":"co","name":"A","locked_at":"yesterday"})",
            Outcome::Format },
        ReadCase<Client> { "tagNumber",
            R"({"id":"c1","company_id":"co","name":"A","tags":["vip",3]})", Outcome::Type },
        ReadCase<Client> { "contactNotObject",
            R"({"id":"c1","company_id":"co","name":"A","contacts":["x"]})", Outcome::Type },
        ReadCase<Client> { "contactWithoutFirstName",
            R"({"id":"c1","company_id":"co","name":"A","contacts":[{"id":"p","company_id":"co"}]})",
            Outcome::Missing },
        ReadCase<Client> { "addressWithoutCity", R"({"id":"c1","company_id":"co","name":"A",
            "addresses":[{"id":"a","company_id":"co","addressable_type":"client",
            "addressable_id":"c1","address_line_1":"1 Main"}]})",
            Outcome::Missing }),
    CaseName());

// A failure names the record, the key and the value, also from inside a nested record.
struct NamedFailureCase {
    const char *name;
    const char *key;
    Json value;
    // Each of these texts must occur somewhere in the message; their order and the words between
    // them are left free.
    std::vector<const char *> named;
};

class ClientFailure : public testing::TestWithParam<NamedFailureCase> { };

TEST_P(ClientFailure, NamesTheRecordTheKeyAndTheValue)
{
    try {
        // FAIL is reached only if the read returns, which means that the bad value was accepted.
        // An exception of another type is not caught below and fails the test through GoogleTest.
        Client::fromJson(minimalWith(GetParam().key, GetParam().value));
        FAIL() << "read a client with a bad " << GetParam().key;
    } catch (const JsonReadError &error) {
        // The whole message is added to a failed check, so one run shows both the missing part and
        // the wording that was produced.
        const std::string message = error.what();
        for (const char *part : GetParam().named)
            EXPECT_NE(message.find(part), std::string::npos) << message << " lacks " << part;
    }
}

// An unknown type must also list the accepted names, "dealer, customer", in that order. In the
// nested case the bad value is a contact's first_name of 7, and the message must name both the
// outer Client and the inner Contact, so the failure can be traced from the top record down.
INSTANTIATE_TEST_SUITE_P(Json, ClientFailure,
    testing::Values(NamedFailureCase { "unknownType", "type", "vendor",
                        { "Client", "'type'", "vendor", "dealer, customer" } },
        NamedFailureCase { "phoneNumber", "phone", 5551234, { "Client", "'phone'", "5551234" } },
        NamedFailureCase {
            "countBoolean", "jobs_count", true, { "Client", "'jobs_count'", "true" } },
        NamedFailureCase { "dateNotIso", "locked_at", "soon", { "Client", "'locked_at'", "soon" } },
        NamedFailureCase { "nestedContact", "contacts",
            Json::parse(R"([{"id":"p","company_id":"co","first_name":7}])"),
            { "Client", "Contact", "'first_name'", "7" } }),
    CaseName());

// How a numeric or id field reads a value, and what a save then writes under its key: what the
// field could not read goes back as it arrived.
struct ClientSaveCase {
    const char *name;
    const char *key;
    // This and the two fields below are JSON texts that the test parses, so a JSON string needs
    // quotes of its own: R"("12")" is the text 12, while "12" is the number.
    const char *input;
    const char *readsAs;
    const char *writes;
};

class ClientSave : public testing::TestWithParam<ClientSaveCase> { };

TEST_P(ClientSave, WritesBackWhatItCouldNotRead)
{
    const ClientSaveCase &c = GetParam();
    const Client client = Client::fromJson(minimalWith(c.key, Json::parse(c.input)));
    // With client.unread in place, a value the field understood is written in its converted form
    // and one it did not understand is written as it came.
    EXPECT_EQ(client.toJson()[c.key], Json::parse(c.writes));

    // Clearing unread on a copy shows what the typed field itself holds. For "many" as
    // projects_count the save above writes "many", but the copy writes 0. Without this step a
    // failed read could leave anything in the field unnoticed, because the kept value would cover
    // it.
    Client held = client;
    held.unread = OpaqueJson();
    EXPECT_EQ(held.toJson()[c.key], Json::parse(c.readsAs));
}

// Numeric texts are trimmed and converted, and counts drop the fraction: " 7 " gives 7, "12.7"
// gives 12 and 3.9 gives 3. Hex, thousands separators, "Infinity" and values beyond 64 bits are
// not read. The fallback depends on the field: counts and total_revenue become 0, optional
// amounts, coordinates and salesperson_id become null. A null count is not kept, so it is written
// as 0. Text ids turn the number 7 into "7" and save it that way, but an object or a boolean is
// saved in its original form.
INSTANTIATE_TEST_SUITE_P(Json, ClientSave,
    testing::Values(ClientSaveCase { "countText", "projects_count", R"("12")", "12", "12" },
        ClientSaveCase { "countTextWithBlanks", "projects_count", R"(" 7 ")", "7", "7" },
        ClientSaveCase { "countTextFraction", "projects_count", R"("12.7")", "12", "12" },
        ClientSaveCase { "countNumberFraction", "projects_count", "3.9", "3", "3" },
        ClientSaveCase { "countLetters", "projects_count", R"("many")", "0", R"("many")" },
        ClientSaveCase { "countHexIsNoInteger", "jobs_count", R"("0x1F")", "0", R"("0x1F")" },
        ClientSaveCase { "countBeyond64Bits", "orders_count", "1e30", "0", "1e30" },
        ClientSaveCase { "countTextBeyond64Bits", "quotes_count", R"("99999999999999999999")", "0",
            R"("99999999999999999999")" },
        ClientSaveCase { "countNull", "contacts_count", "null", "0", "0" },
        ClientSaveCase { "salespersonText", "salesperson_id", R"("42")", "42", "42" },
        ClientSaveCase { "salespersonLetters", "salesperson_id", R"("ana")", "null", R"("ana")" },
        ClientSaveCase { "daysText", "days_since_last_activity", R"("-3")", "-3", "-3" },
        ClientSaveCase { "creditText", "credit_limit", R"("1500.50")", "1500.5", "1500.5" },
        ClientSaveCase { "creditEmpty", "credit_limit", R"("")", "null", R"("")" },
        ClientSaveCase { "creditLetters", "available_credit", R"("n/a")", "null", R"("n/a")" },
        ClientSaveCase {
            "revenueWithSeparator", "total_revenue", R"("1,250.00")", "0.0", R"("1,250.00")" },
        ClientSaveCase { "pendingExponent", "pending_amount", R"("1.5e3")", "1500.0", "1500.0" },
        ClientSaveCase { "discountInfinityText", "discount_percentage", R"("Infinity")", "null",
            R"("Infinity")" },
        ClientSaveCase { "latitudeText", "latitude", R"("40.7128")", "40.7128", "40.7128" },
        ClientSaveCase { "latitudeWhole", "latitude", "40", "40.0", "40.0" },
        ClientSaveCase { "latitudeLetters", "latitude", R"("north")", "null", R"("north")" },
        ClientSaveCase { "longitudeBoolean", "longitude", "true", "null", "true" },
        ClientSaveCase { "commissionList", "commission_percentage", "[5]", "null", "[5]" },
        ClientSaveCase {
            "fixedAmountText", "commission_fixed_amount", R"(" 25 ")", "25.0", "25.0" },
        ClientSaveCase { "priceListNumber", "price_list_id", "7", R"("7")", R"("7")" },
        ClientSaveCase {
            "priceListObject", "price_list_id", R"({"id":7})", R"("{id: 7}")", R"({"id":7})" },
        ClientSaveCase {
            "tierBoolean", "default_pricing_tier_id", "false", R"("false")", "false" }),
    CaseName());

TEST(Client, AValueItCouldNotReadCountsInEqualityAndHash)
{
    // Both clients hold 0.0 in totalRevenue, one because "1,250.00" could not be read and one
    // because it really is zero. Treating them as equal would let a comparison overlook the kept
    // text, although the two are saved differently.
    const Client damaged = Client::fromJson(minimalWith("total_revenue", "1,250.00"));
    const Client zero = Client::fromJson(minimalWith("total_revenue", 0));
    EXPECT_EQ(damaged.totalRevenue, 0.0);
    EXPECT_NE(damaged, zero);
    // Unequal records may share a hash in general. This check shows that the kept text enters the
    // hash for this pair.
    EXPECT_NE(qHash(damaged), qHash(zero));
    // Two reads of the same damaged input must still be equal, so the kept value is compared by
    // content.
    EXPECT_EQ(damaged, Client::fromJson(minimalWith("total_revenue", "1,250.00")));
}

TEST(Client, ReadingLeavesTheCallersNumericTextsAlone)
{
    const Json json = minimalWith("projects_count", "12");
    // The text "12" is read as the number 12. The copy taken before the read shows whether that
    // conversion was written into the caller's JSON instead of staying inside the reader.
    const Json before = json;
    (void)Client::fromJson(json);
    EXPECT_EQ(json, before);
}

// Lists the keys toJson writes, in the order expected of it, so a key added to Client belongs here
// at the same position, and the counts of 94 below change with it. Flags with a true default, such
// as portal_enabled and is_active, are false here so that a flag the reader skipped would show.
// Some values need conversion, like "5.5" and "42", and two can't be read as numbers:
// total_revenue and the latitude of the nested address.
constexpr const char *kComplete = R"({"id":"c1","company_id":"co","type":"dealer",
    "dealer_type":"other","dealer_type_custom":"Stone yard","name":"Ana","account_id":"a1",
    "account_name":"Acme","email":"a@b.c","phone":"1","phone2":"2","cell":"3","address":"1 Main",
    "address_line_2":"Apt 2","city":"Austin","state":"TX","zip_code":"78701","country":"US",
    "notes":"n","source":"web","tags":["vip","b"],"salesperson":"Bo","salesperson_id":"42",
    "price_list":"Retail","price_list_id":7,"default_pricing_tier_id":"t1",
    "discount_percentage":"5.5","contact_type":"x","job_name":"j","quote_order_name":"q",
    "external_id":"e","imported_at":"2024-01-01T10:00:00Z","latitude":"40.7128",
    "longitude":-73.5,"place_id":"p","formatted_address":"1 Main, Austin",
    "created_at":"2024-01-01T10:00:00.123456Z","updated_at":"2024-02-01T00:00:00Z",
    "projects_count":3,"active_projects_count":"2","active_projects_value":1200.5,
    "days_since_last_activity":4,"last_activity_at":"2024-02-01T00:00:00Z","jobs_count":1,
    "quotes_count":2,"orders_count":3,"contacts_count":1,"total_revenue":"1,250.00",
    "pending_amount":10,
    "contacts":[{"id":"p1","company_id":"co","first_name":"Ana","last_name":"Lima",
      "imported_at":"2024-01-01T00:00:00Z"}],
    "addresses":[{"id":"ad","company_id":"co","addressable_type":"client",
      "addressable_id":"c1","address_line_1":"1 Main","city":"Austin","latitude":"north"}],
    "salesperson_user":{"id":1,"name":"Bo"},"price_list_relation":{"id":7,"nested":{"b":1,"a":2}},
    "quickbooks_customer_id":"qb","quickbooks_sync_status":"synced",
    "quickbooks_last_synced_at":"2024-01-01T00:00:00Z","portal_enabled":false,"google_id":"g",
    "apple_id":"ap","email_verified_at":"2024-01-01T00:00:00Z",
    "password_set_at":"2024-01-01T00:00:00Z","last_login_at":"2024-01-01T00:00:00Z",
    "last_login_method":"google","locale":"pt_BR","effective_locale":"pt_BR","avatar_url":"u",
    "is_locked":true,"locked_at":"2024-01-01T00:00:00Z","locked_reason":"debt","locked_by":9,
    "locked_by_user":{"name":"Cy"},"is_active":false,"deactivated_at":"2024-01-01T00:00:00Z",
    "deactivation_reason":"moved","deactivated_by_user":{"name":"Di"},
    "account":{"id":"a1","name":"Acme","tax_id":"t"},"credit_limit":1500,
    "credit_limit_enabled":true,"credit_limit_approved_by":9,
    "credit_limit_approved_at":"2024-01-01T00:00:00Z","credit_limit_notes":"ok",
    "credit_limit_approved_by_user":{"name":"Cy"},"available_credit":"300",
    "is_over_credit_limit":true,"po_required":true,"tax_exempt":true,"surcharge_override":false,
    "commission_enabled":true,"commission_type":"inclusive","commission_rate_type":"percentage",
    "commission_percentage":"2.5","commission_fixed_amount":null,
    "commission_visible_to_customer":true,"commission_notes":"cn"})";

TEST(Client, WritesItsNinetyFourKeysInOrderAndReadsBackEqual)
{
    expectRoundTrip<Client>(kComplete);
    const Json input = Json::parse(kComplete);
    const Json written = Client::fromJson(input).toJson();
    // ASSERT ends the test on a wrong count, before the longer comparison of the key lists.
    ASSERT_EQ(written.size(), 94u);
    std::vector<std::string> inputKeys, writtenKeys;
    for (const auto &[key, value] : input.items())
        inputKeys.push_back(key);
    for (const auto &[key, value] : written.items())
        writtenKeys.push_back(key);
    // Comparing the lists by position catches a renamed, dropped or moved key, which the count
    // alone would not.
    EXPECT_EQ(writtenKeys, inputKeys);
    // An unreadable value must survive at the top level and, as the next check shows, inside a
    // nested address, which keeps its own.
    EXPECT_EQ(written["total_revenue"], Json("1,250.00"));
    EXPECT_EQ(written["addresses"][0]["latitude"], Json("north"));
    // What could be read is written in the field's own type, so the text "42" comes back as a
    // number. For this reason the output is not compared with the input as a whole.
    EXPECT_EQ(written["salesperson_id"], Json(42));
    // The relation has no fields of its own in the record; its JSON, including the nested object,
    // has to pass through unchanged.
    EXPECT_EQ(written["price_list_relation"], input["price_list_relation"]);
}

TEST(Client, AMinimalClientIsWrittenWithEveryKeyAndItsDefaults)
{
    const Json written = Client::fromJson(Json::parse(kMinimal)).toJson();
    // Keys without a value are written too, so the size equals that of a complete client although
    // the input had three keys.
    EXPECT_EQ(written.size(), 94u);
    EXPECT_EQ(written["type"], Json("customer"));
    EXPECT_EQ(written["projects_count"], Json(0));
    EXPECT_EQ(written["total_revenue"], Json(0.0));
    // An empty optional is written as null, not left out, while an empty list of tags is written
    // as [] and a missing count as 0.
    EXPECT_TRUE(written["dealer_type"].is_null());
    EXPECT_TRUE(written["surcharge_override"].is_null());
    EXPECT_EQ(written["tags"], Json::array());
    EXPECT_EQ(written["portal_enabled"], Json(true));
}

TEST(Client, EqualsByContentAndTagOrderMatters)
{
    // Json { "a", "b" } is a list of two texts. The JSON library builds an object from braces only
    // when each item is itself a pair that starts with a text.
    const Client a = Client::fromJson(minimalWith("tags", Json { "a", "b" }));
    const Client b = Client::fromJson(minimalWith("tags", Json { "a", "b" }));
    const Client swapped = Client::fromJson(minimalWith("tags", Json { "b", "a" }));
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    // Tags compare as a sequence, so the same two in the other order make a different client.
    EXPECT_NE(a, swapped);
    // The account is held as JSON and compares by content: the order of keys inside an object does
    // not count, unlike the order of tags.
    EXPECT_EQ(Client::fromJson(minimalWith("account", Json::parse(R"({"a":1,"b":2})"))),
        Client::fromJson(minimalWith("account", Json::parse(R"({"b":2,"a":1})"))));
}

TEST(Client, TextFormNamesTheRecordAndItsEnumerations)
{
    // Only the start of the text is compared, which fixes the order of the first four fields and
    // the form of an enumeration, type name before value, as in ClientType.dealer. Fields after
    // these can change without touching this test.
    const QString text = Client::fromJson(Json::parse(kComplete)).toText();
    EXPECT_TRUE(text.startsWith(u"Client(id: c1, companyId: co, type: ClientType.dealer, "
                                u"dealerType: DealerType.other"_s))
        << text.toStdString();
}

} // namespace
