/*
 * Sends request bodies to the client, address, account type and account routes of a test backend,
 * and expects each to be accepted or refused with the faulty member named. The table at the end
 * holds the cases, and GoogleTest runs the one parameterised test once for each of them. Sending
 * and judging are left to the shared body table base, reached through expectAnswer(). What is
 * added here is value(), which turns a word such as "client" into the id of a record created in
 * the shop for it.
 */
#include "shop_body_table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using backendtest::Json;
using salestest::SalesShop;

namespace clientbodiestest {

// A client is created on every call, even when an address is asked for, because the address has to
// belong to one. Two calls therefore give ids of two different clients, all of them named "Ash"
// and owned by Ann's company.
QString make(SalesShop &s, const QString &name)
{
    const QString client
        = salestest::idOf(s.backend.json("POST", u"/clients"_s, Json { { "name", "Ash" } }, s.ann));
    if (name == u"client")
        return client;
    // A misspelt word in the table fails the test here. ASSERT_EQ can't be used, since it needs a
    // function returning void, so the code still goes on and returns an address id.
    EXPECT_EQ(name, u"address");
    return salestest::idOf(s.backend.json("POST", u"/addresses"_s,
        Json { { "client_id", client.toStdString() }, { "address_line_1", "1 Elm" },
            { "city", "Porto" } },
        s.ann));
}

class ClientBodies : public salestest::ShopBodyTable<ClientBodies> {
protected:
    // Supplies the id for a placeholder word, so "/addresses/{address}" in a case can point at a
    // real record.
    QString value(const QString &word) override { return make(*shop, word); }
};

TEST_P(ClientBodies, AreTakenAsTheClientFormsWriteThemOrRefusedNamingTheMember)
{
    expectAnswer();
}

// The last member of a case is null when the body must be accepted, or else the name of the member
// the refusal must give. A fault inside a list is named by its position: "file_ids":[1.5] is
// reported as "file_ids.0". Pairs of cases mark the limits: a credit limit may be text such as
// "1500.50" but not "abc", while po_required must not be the text "yes". GoogleTest uses the names
// as test name suffixes, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Backend, ClientBodies,
    testing::Values(BodyCase { "ADealerWithTermsTypedAsText", "POST", "/clients",
                        R"({"name":"Oak & Sons","type":"dealer","dealer_type":"contractor",
                "email":"office@oak.test","phone":"555-0100","address":"12 Elm St",
                "city":"Porto","country":"PT","latitude":41.15,"longitude":-8.61,
                "tags":["walnut","rush"],"status":"active","credit_limit":"1500.50",
                "credit_limit_enabled":true,"po_required":true,"tax_exempt":false,
                "surcharge_override":null,"commission_enabled":true,
                "commission_type":"inclusive","commission_rate_type":"both",
                "commission_percentage":2.5,"commission_fixed_amount":"25.00"})",
                        nullptr },
        BodyCase { "AChangedName", "PUT", "/clients/{client}",
            R"({"name":"Ash & Sons","email":null,"dealer_type":null})", nullptr },
        BodyCase { "ACreditLimitInCents", "POST", "/clients/{client}/credit-limit",
            R"({"credit_limit":"2500.75","notes":"Approved by Al"})", nullptr },
        BodyCase { "LockedWithAReason", "POST", "/clients/{client}/lock",
            R"({"reason":"Unpaid bills"})", nullptr },
        BodyCase { "AnAddressOfTheClient", "POST", "/addresses",
            R"({"addressable_type":"client","addressable_id":"{client}","type":"billing",
                "address_line_1":"12 Elm St","city":"Porto","zip_code":"4000-001",
                "is_primary":true,"is_billing":false,"contact_name":"Al"})",
            nullptr },
        BodyCase { "AnAddressMoved", "PUT", "/addresses/{address}",
            R"({"type":"primary","address_line_1":"14 Elm St","city":"Porto","zip_code":null,
                "country":null,"is_primary":true,"is_billing":true})",
            nullptr },
        BodyCase {
            "ATypeOfAccount", "POST", "/account-types", R"({"name":"Kitchen Studio"})", nullptr },
        BodyCase { "ClientsGrouped", "POST", "/accounts/group-clients",
            R"({"client_ids":["{client}"],"name":"Oak Group","type":"builder"})", nullptr },
        BodyCase { "AFolderOfPlans", "POST", "/clients/{client}/document-folders",
            R"({"name":"Plans","color":"#2196F3"})", nullptr },
        BodyCase { "NameAsANumber", "POST", "/clients", R"({"name":5})", "name" },
        BodyCase {
            "ATypeOfMarkup", "POST", "/clients", R"({"name":"x","type":"<script>"})", "type" },
        BodyCase { "DiscountAbove100", "PUT", "/clients/{client}", R"({"discount_percentage":120})",
            "discount_percentage" },
        BodyCase {
            "TagsThatAreNoList", "POST", "/clients", R"({"name":"x","tags":"oak"})", "tags" },
        BodyCase { "ALockGivenAsAMember", "POST", "/clients", R"({"name":"x","is_locked":true})",
            "is_locked" },
        BodyCase { "ACreditLimitInWords", "PATCH", "/clients/{client}", R"({"credit_limit":"abc"})",
            "credit_limit" },
        BodyCase { "PurchaseOrdersAsText", "POST", "/clients/{client}/po-required",
            R"({"po_required":"yes"})", "po_required" },
        BodyCase { "PortalAccessAsANumber", "POST", "/clients/{client}/portal-access",
            R"({"enabled":1})", "enabled" },
        BodyCase {
            "AReasonToUnlock", "POST", "/clients/{client}/unlock", R"({"reason":"x"})", "reason" },
        BodyCase { "AnAddressLineAsAList", "POST", "/addresses",
            R"({"client_id":"{client}","address_line_1":["x"],"city":"Porto"})", "address_line_1" },
        BodyCase { "ATypeNamedTrue", "POST", "/account-types", R"({"name":true})", "name" },
        BodyCase { "ClientsThatAreNoList", "POST", "/accounts/group-clients",
            R"({"client_ids":"{client}","name":"x"})", "client_ids" },
        BodyCase { "FilesByFractions", "POST", "/clients/{client}/documents/bulk-delete",
            R"({"file_ids":[1.5]})", "file_ids.0" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace clientbodiestest
