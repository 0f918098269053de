/*
 * Pins how accounts, account types and grouping suggestions are read, what an account sends when
 * saved, and how prefill data is drawn from other records. The reading tests share one pattern: a
 * ReadCase names the input, the expected Outcome and, for a value, a check on the result. The
 * saving tests go from fromJson to toJson and compare the body, including which keys are left out.
 * The prefill tests build a source record first and then check which of its fields are carried
 * over.
 */
#include "data/models/clients/account.h"
#include "data/models/clients/account_grouping.h"
#include "data/models/clients/account_type_item.h"
#include "data/models/clients/client.h"
#include "data/models/clients/entity_prefill_data.h"
#include "data/models/messaging/concierge_prefill.h"
#include "data/models/team/team_member.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

class AccountRead : public testing::TestWithParam<ReadCase<Account>> { };

TEST_P(AccountRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Ids may come as numbers, 42 giving "42", but other fields are stricter: a count or a latitude
// given as text ends in Type. A created_at text that is no date merely leaves the date empty,
// while a number there fails. The name is the one key the minimal case needs.
INSTANTIATE_TEST_SUITE_P(Json, AccountRead,
    testing::Values(ReadCase<Account> { "minimal", R"({"name":"Acme"})", Outcome::Value,
                        [](const Account &a) {
                            EXPECT_EQ(a.id, QString());
                            EXPECT_EQ(a.clientsCount, 0);
                            // Five switches in one check: a single one that defaults to true fails
                            // it.
                            EXPECT_FALSE(a.poRequired || a.taxExempt || a.lockPriceList
                                || a.creditLimitEnabled || a.defaultCommissionEnabled);
                            // Tests that no value is held, not that the value is false. An account
                            // without an override is saved with null here, which differs from an
                            // override set to false.
                            EXPECT_FALSE(a.surchargeOverride);
                        } },
        ReadCase<Account> { "idNumber", R"({"id":42,"name":"A"})", Outcome::Value,
            [](const Account &a) { EXPECT_EQ(a.id, u"42"_s); } },
        ReadCase<Account> { "idEmpty", R"({"id":"","name":"A"})", Outcome::Value,
            [](const Account &a) { EXPECT_EQ(a.id, QString()); } },
        ReadCase<Account> { "taxRateNumber", R"({"name":"A","default_tax_rate_id":3})",
            Outcome::Value, [](const Account &a) { EXPECT_EQ(a.defaultTaxRateId, u"3"_s); } },
        ReadCase<Account> { "taxRateEmpty", R"({"name":"A","default_tax_rate_id":""})",
            Outcome::Value, [](const Account &a) { EXPECT_FALSE(a.defaultTaxRateId); } },
        ReadCase<Account> { "countFraction", R"({"name":"A","clients_count":4.7})", Outcome::Value,
            [](const Account &a) { EXPECT_EQ(a.clientsCount, 4); } },
        ReadCase<Account> { "countText", R"({"name":"A","clients_count":"4"})", Outcome::Type },
        ReadCase<Account> { "dateNotADate", R"({"name":"A","created_at":"someday"})",
            Outcome::Value, [](const Account &a) { EXPECT_FALSE(a.createdAt); } },
        ReadCase<Account> { "dateNumber", R"({"name":"A","created_at":5})", Outcome::Type },
        ReadCase<Account> { "nameMissing", R"({"id":"a"})", Outcome::Missing },
        ReadCase<Account> { "latitudeText", R"({"name":"A","latitude":"1.5"})", Outcome::Type },
        ReadCase<Account> {
            "surchargeText", R"({"name":"A","surcharge_override":"yes"})", Outcome::Type }),
    CaseName());

TEST(Account, TheBodyLeavesOutWhatTheBackendOwnsAndSomeNulls)
{
    // The id, clients_count and created_at are given only to show that they do not reach the body.
    const Json body = Account::fromJson(Json::parse(R"({"id":"a1","name":"Acme","email":"e",
        "clients_count":3,"created_at":"2024-01-01T00:00:00Z","default_price_list_id":7,
        "credit_limit":500})"))
                          .toJson();
    // Empty fields fall into two groups: some, such as payment_terms and discount_percentage, are
    // sent as null, while others, such as the phone or the website, are left out. The price list
    // id 7 goes out as the text "7", and the credit limit 500 as 500.0.
    const Json expected = Json::parse(R"({"name":"Acme","email":"e","po_required":false,
        "tax_exempt":false,"surcharge_override":null,"default_tax_rate_id":null,
        "discount_percentage":null,"payment_terms":null,"default_price_list_id":"7",
        "lock_price_list":false,"default_project_manager_id":null,"credit_limit_enabled":false,
        "credit_limit":500.0,"default_commission_enabled":false})");
    // Compares the dumped texts, which is stricter than comparing values: 500 and 500.0 are equal
    // as numbers but not as text.
    EXPECT_EQ(body.dump(), expected.dump());
}

struct AccountSaveCase {
    const char *name;
    const char *key;
    // JSON text that is parsed on its own, so a text value has to carry its quotes.
    const char *input;
    const char *writes; // nullptr: the key is left out
};

class AccountSave : public testing::TestWithParam<AccountSaveCase> { };

TEST_P(AccountSave, WritesBackAnIdItCouldNotRead)
{
    const AccountSaveCase &c = GetParam();
    Json json = Json::parse(R"({"name":"A"})");
    json[c.key] = Json::parse(c.input);
    const Json body = Account::fromJson(json).toJson();
    // The two ways of writing nothing are kept apart: the text "null" expects the key with a null
    // value, while a null pointer expects no key at all.
    if (c.writes)
        EXPECT_EQ(body[c.key], Json::parse(c.writes));
    else
        EXPECT_FALSE(body.contains(c.key));
}

// A number is a usable id and is saved as text, whereas an object or a boolean is not and has to
// come back unchanged. What an empty id does depends on the key: default_tax_rate_id is sent as
// null, default_price_list_id is left out.
INSTANTIATE_TEST_SUITE_P(Json, AccountSave,
    testing::Values(AccountSaveCase { "number", "default_tax_rate_id", "3", R"("3")" },
        AccountSaveCase { "emptyMeansNone", "default_tax_rate_id", R"("")", "null" },
        AccountSaveCase { "object", "default_price_list_id", R"({"id":7})", R"({"id":7})" },
        AccountSaveCase { "emptyLeftOut", "default_price_list_id", R"("")", nullptr },
        AccountSaveCase { "boolean", "default_project_manager_id", "true", "true" }),
    CaseName());

class AccountTypeItemRead : public testing::TestWithParam<ReadCase<AccountTypeItem>> { };

TEST_P(AccountTypeItemRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// The id is optional but strict: a number fails with Type, whereas an Account turns the same kind
// of id into text.
INSTANTIATE_TEST_SUITE_P(Json, AccountTypeItemRead,
    testing::Values(ReadCase<AccountTypeItem> { "minimal", R"({"slug":"builder","name":"Builder"})",
                        Outcome::Value,
                        [](const AccountTypeItem &t) {
                            // A type that says nothing about itself is active and not built in.
                            EXPECT_TRUE(t.isActive);
                            EXPECT_FALSE(t.isBuiltin);
                            EXPECT_FALSE(t.id);
                        } },
        ReadCase<AccountTypeItem> { "slugMissing", R"({"name":"Builder"})", Outcome::Missing },
        ReadCase<AccountTypeItem> {
            "sortOrderText", R"({"slug":"b","name":"B","sort_order":"1"})", Outcome::Type },
        ReadCase<AccountTypeItem> {
            "idNumber", R"({"id":1,"slug":"b","name":"B"})", Outcome::Type }),
    CaseName());

class GroupingRead : public testing::TestWithParam<ReadCase<AccountGroupingResult>> { };

TEST_P(GroupingRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// An empty suggestion and a missing meta are both accepted, but a part that is present must have
// the right shape: an array as meta, an object as suggestions or a plain name as existing_account
// fails the whole result.
INSTANTIATE_TEST_SUITE_P(Json, GroupingRead,
    testing::Values(ReadCase<AccountGroupingResult> { "emptySuggestion", R"({"suggestions":[{}]})",
                        Outcome::Value,
                        [](const AccountGroupingResult &r) {
                            // ASSERT leaves the check at once, which matters because first() on an
                            // empty list is not allowed; EXPECT would carry on into it.
                            ASSERT_EQ(r.suggestions.size(), 1);
                            const AccountGroupingSuggestion &s = r.suggestions.first();
                            EXPECT_EQ(s.domain, QString());
                            EXPECT_EQ(s.suggestedName, QString());
                            // The only text here with a default of its own: without a type the
                            // suggestion is for a contractor.
                            EXPECT_EQ(s.suggestedType, u"contractor"_s);
                            EXPECT_FALSE(s.existingAccountId);
                            EXPECT_EQ(s.clientCount, 0);
                            EXPECT_TRUE(s.clients.isEmpty());
                            EXPECT_EQ(r.groupableClients, 0);
                        } },
        ReadCase<AccountGroupingResult> { "existingAccountAndMeta", R"({"suggestions":[
            {"existing_account":{"id":9,"name":"Acme"},"client_count":2,
             "clients":[{"name":null},{"id":5,"name":"Bo","email":"b@c.d"}]}],
            "meta":{"groupable_clients":7,"unassigned_clients":3,"groups_total":1}})",
            Outcome::Value,
            [](const AccountGroupingResult &r) {
                const AccountGroupingSuggestion &s = r.suggestions.first();
                // The nested existing_account is flattened into two fields, its numeric id 9
                // becoming the text "9".
                EXPECT_EQ(s.existingAccountId, u"9"_s);
                EXPECT_EQ(s.existingAccountName, u"Acme"_s);
                // A client without an id gets the text "null", while its null name becomes an
                // empty text. Code that looks for clients without an id has to compare with that
                // word.
                EXPECT_EQ(s.clients.at(0).id, u"null"_s);
                EXPECT_EQ(s.clients.at(0).name, QString());
                EXPECT_EQ(s.clients.at(1).id, u"5"_s);
                // Taken from meta, not counted from the list: 7 clients are reported although the
                // only suggestion names two.
                EXPECT_EQ(r.groupableClients, 7);
                EXPECT_EQ(r.unassignedClients, 3);
            } },
        ReadCase<AccountGroupingResult> { "metaNotObject", R"({"meta":[1]})", Outcome::Type },
        ReadCase<AccountGroupingResult> {
            "groupsTotalText", R"({"meta":{"groups_total":"1"}})", Outcome::Type },
        ReadCase<AccountGroupingResult> { "existingAccountText",
            R"({"suggestions":[{"existing_account":"Acme"}]})", Outcome::Type },
        ReadCase<AccountGroupingResult> {
            "clientPhoneNumber", R"({"suggestions":[{"clients":[{"phone":5}]}]})", Outcome::Type },
        ReadCase<AccountGroupingResult> {
            "suggestionsObject", R"({"suggestions":{}})", Outcome::Type }),
    CaseName());

TEST(EntityPrefillData, TakesTheSourcesOwnFields)
{
    // A default-built member must still give a prefill, with these three fields empty, instead of
    // failing.
    const TeamMember withoutUser {};
    const EntityPrefillData fromMember = EntityPrefillData::fromTeamMember(withoutUser);
    EXPECT_FALSE(fromMember.name || fromMember.email || fromMember.phone);

    // The latitude is a text on purpose: a Client reads "1.5" as 1.5, whereas the same text makes
    // an Account fail.
    const Client client = Client::fromJson(Json::parse(R"({"id":"c","company_id":"co",
        "name":"Ana","phone2":"2","city":"Austin","latitude":"1.5"})"));
    const EntityPrefillData fromClient = EntityPrefillData::fromClient(client);
    EXPECT_EQ(fromClient.name, u"Ana"_s);
    EXPECT_EQ(fromClient.phone2, u"2"_s);
    EXPECT_EQ(fromClient.city, u"Austin"_s);
    EXPECT_EQ(fromClient.latitude, 1.5);

    const Account account = Account::fromJson(
        Json::parse(R"({"name":"Acme","website":"w","tax_id":"t","cell":"9"})"));
    const EntityPrefillData fromAccount = EntityPrefillData::fromAccount(account);
    EXPECT_EQ(fromAccount.website, u"w"_s);
    EXPECT_EQ(fromAccount.taxId, u"t"_s);
    // The account does have a cell number, "9", but it is not carried over as the second phone.
    EXPECT_FALSE(fromAccount.phone2);
}

TEST(ConciergePrefill, TrimsTextFormsAndDropsBlanks)
{
    const ConciergePrefill prefill = ConciergePrefill::fromMetadata(
        u" client "_s, Json::parse(R"({"name":"  ","phone":12,"email":" a@b.c ","notes":null,
            "description":"Kitchen","client_name":"Ana"})"));
    // Two blanks trim down to nothing and then count as absent, so a form is not prefilled with an
    // empty name.
    EXPECT_FALSE(prefill.name);
    // A number is accepted and turned into text, so a phone sent as 12 is not lost.
    EXPECT_EQ(prefill.phone, u"12"_s);
    EXPECT_EQ(prefill.email, u"a@b.c"_s);
    EXPECT_FALSE(prefill.notes);
    // Kept apart from the name: "Ana" does not step in for the blank name above.
    EXPECT_EQ(prefill.clientName, u"Ana"_s);

    // The conversion passes on the cleaned values, so the email arrives without its blanks, and a
    // field the metadata did not supply, such as the city, stays empty.
    const EntityPrefillData entity = prefill.toEntityPrefill();
    EXPECT_EQ(entity.phone, u"12"_s);
    EXPECT_EQ(entity.email, u"a@b.c"_s);
    EXPECT_FALSE(entity.city);
}

} // namespace
