/*
 * Sends a table of raw JSON bodies to the account, client and contact endpoints and checks that
 * each is accepted, or refused with the offending member named. A case may hold a word in braces
 * in its path; the fixture turns it into a record made for the purpose, so no case depends on
 * another's data. The sending and checking are left to the shared table class, and what belongs
 * here is how records are made and which bodies are tried.
 */
#include "shop_body_table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using backendtest::Json;
using salestest::SalesShop;

namespace clientaccountbodiestest {

// Makes the record that a word stands for, as Ann, and returns what goes into the path in its
// place. A client needs no account, so that branch returns before one is made; a contact needs its
// account first.
QString make(SalesShop &s, const QString &name)
{
    const auto made = [&s](const QString &path, const Json &body) {
        return salestest::idOf(s.backend.json("POST", path, body, s.ann));
    };
    if (name == u"client")
        return made(u"/clients"_s, Json { { "name", "Ash" } });
    const QString account = made(u"/accounts"_s, Json { { "name", "Oak Homes" } });
    if (name == u"account")
        return account;
    // Any other word is a mistake in the table. EXPECT is used because ASSERT can only be used in
    // a function that returns void.
    EXPECT_EQ(name, u"contact");
    // Gives more than an id: the account's id, "/contacts/" and the contact's id.
    // "/accounts/{contact}" thus becomes the full path of the contact below its account.
    return account + u"/contacts/"_s
        + made(u"/accounts/"_s + account + u"/contacts"_s, Json { { "first_name", "Rui" } });
}

class ClientAccountBodies : public salestest::ShopBodyTable<ClientAccountBodies> {
protected:
    // Each call makes a new record, so a case that changes an account or contact leaves those of
    // the other cases alone.
    QString value(const QString &word) override { return make(*shop, word); }
};

TEST_P(ClientAccountBodies, AreTakenAsTheAccountFormsWriteThemOrRefusedNamingTheMember)
{
    expectAnswer();
}

// The last member of a case is the one the refusal must name, or nullptr when the body is to be
// accepted. Amounts may come as text, such as "7.5" or "1500.50", and optional members as null.
// Out of range values are refused, such as a discount of 120 or a credit limit of -5, and so are
// words where a flag or an id belongs. Members that a caller may not set, such as clients_count,
// are refused by name and not silently dropped.
INSTANTIATE_TEST_SUITE_P(Backend, ClientAccountBodies,
    testing::Values(BodyCase { "AnAccountAsItsFormWritesIt", "POST", "/accounts",
                        R"({"name":"Maçã Construções","type":"builder","status":"active",
                "email":"office@oak.test","locale":"pt-BR","phone":"555-0100","fax":null,
                "website":"oak.test","tax_id":"12-345","notes":"Portão azul",
                "address":"12 Elm St","city":"Porto","country":"PT","latitude":41.15,
                "longitude":-8.61,"po_required":true,"tax_exempt":false,
                "surcharge_override":null,"default_tax_rate_id":null,
                "discount_percentage":"7.5","payment_terms":"NET 30",
                "lock_price_list":false,"default_project_manager_id":null,
                "credit_limit_enabled":true,"credit_limit":"1500.50","create_client":true,
                "default_commission_enabled":true,"default_commission_type":"inclusive",
                "default_commission_rate_type":"both","default_commission_percentage":2.5,
                "default_commission_fixed_amount":"25.00"})",
                        nullptr },
        BodyCase { "AChangedName", "PUT", "/accounts/{account}",
            R"({"name":"Oak & Sons","locale":null})", nullptr },
        BodyCase { "ATermPatched", "PATCH", "/accounts/{account}", R"({"payment_terms":"NET 60"})",
            nullptr },
        BodyCase { "AContactOfTheAccount", "POST", "/accounts/{account}/contacts",
            R"({"first_name":"Zoé","last_name":"Lima","email":"zoe@oak.test",
                "receive_quotes":true,"receive_invoices":false,"notes":null})",
            nullptr },
        BodyCase { "AContactChanged", "PUT", "/accounts/{contact}",
            R"({"first_name":"Rui","title":"Buyer"})", nullptr },
        BodyCase { "AContactOfTheClient", "POST", "/clients/{client}/contacts",
            R"({"first_name":"Ana","phone":"555-0101","receive_quotes":false,
                "receive_invoices":true})",
            nullptr },
        BodyCase { "ANameThatIsANumber", "POST", "/accounts", R"({"name":42})", "name" },
        BodyCase { "ADiscountAboveAHundred", "PUT", "/accounts/{account}",
            R"({"discount_percentage":120})", "discount_percentage" },
        BodyCase { "ACreditLimitBelowZero", "POST", "/accounts",
            R"({"name":"Elm","credit_limit":-5})", "credit_limit" },
        BodyCase { "AStatusOfNoAccount", "PATCH", "/accounts/{account}", R"({"status":"archived"})",
            "status" },
        BodyCase { "AManagerNamedInWords", "POST", "/accounts",
            R"({"name":"Elm","default_project_manager_id":"Ann"})", "default_project_manager_id" },
        BodyCase { "AClientsCountOfItsOwn", "POST", "/accounts",
            R"({"name":"Elm","clients_count":9})", "clients_count" },
        BodyCase { "AContactFlagInWords", "POST", "/accounts/{account}/contacts",
            R"({"first_name":"Rui","receive_quotes":"yes"})", "receive_quotes" },
        BodyCase { "AContactMemberNotTaken", "POST", "/clients/{client}/contacts",
            R"({"first_name":"Ana","role":"owner"})", "role" },
        BodyCase { "AContactNameOfFiveMegabytes", "PUT", "/accounts/{contact}",
            R"({"first_name":"{5MB}"})", "first_name" }),
    backendtest::bodyCaseName);

} // namespace clientaccountbodiestest
