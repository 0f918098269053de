/*
 * Checks how Contact and Address are read from JSON and written back, and the values they derive
 * for display. Each record has a minimal text with its required keys, and the derived cases lay a
 * few extra keys over it before reading. Strict keys end in an agreed failure, whereas an address
 * coordinate that can't be read stays empty and is written back as it arrived. The last test fixes
 * the number of keys each record writes and reads a full record back.
 */
#include "data/models/clients/address.h"
#include "data/models/clients/contact.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include "support/record_with.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

constexpr const char *kContact = R"({"id":"p1","company_id":"co","first_name":"Ana"})";
// An address needs more than a contact: besides its own id and company it must say what kind of
// record owns it and which one, and have a first line and a city.
constexpr const char *kAddress = R"({"id":"a1","company_id":"co","addressable_type":"client",
    "addressable_id":"c1","address_line_1":"1 Main","city":"Austin"})";

class ContactRead : public testing::TestWithParam<ReadCase<Contact>> { };

TEST_P(ContactRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// A null first_name counts as missing, not as a wrong type. The receive flags take real booleans
// only, so the text "no" is a Type failure and is not read as false.
INSTANTIATE_TEST_SUITE_P(Json, ContactRead,
    testing::Values(ReadCase<Contact> { "minimal", kContact, Outcome::Value,
                        [](const Contact &c) {
                            EXPECT_EQ(c, testsupport::recordWith<Contact>([](Contact &contact) {
                                contact.id = u"p1"_s;
                                contact.companyId = u"co"_s;
                                contact.firstName = u"Ana"_s;
                            }));
                            // The two defaults are independent: the contact type is "primary"
                            // although isPrimary is false.
                            EXPECT_EQ(c.contactType, u"primary"_s);
                            EXPECT_FALSE(c.isPrimary);
                            // A contact that says nothing about quotes, invoices or updates
                            // receives all three, so turning one off takes an explicit false.
                            EXPECT_TRUE(c.receiveQuotes && c.receiveInvoices && c.receiveUpdates);
                        } },
        ReadCase<Contact> { "firstNameNull", R"({"id":"p1","company_id":"co","first_name":null})",
            Outcome::Missing },
        ReadCase<Contact> {
            "idNumber", R"({"id":1,"company_id":"co","first_name":"A"})", Outcome::Type },
        ReadCase<Contact> { "flagText",
            R"({"id":"p","company_id":"co","first_name":"A","receive_quotes":"no"})",
            Outcome::Type },
        ReadCase<Contact> { "dateNotIso",
            R"({"id":"p","company_id":"co","first_name":"A","created_at":"soon"})",
            Outcome::Format }),
    CaseName());

class AddressRead : public testing::TestWithParam<ReadCase<Address>> { };

TEST_P(AddressRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// The owner's id must be a text, so the number 5 is a Type failure. The coordinates are the
// lenient part: a padded numeric text and even an object are accepted without failing the read.
INSTANTIATE_TEST_SUITE_P(Json, AddressRead,
    testing::Values(ReadCase<Address> { "minimal", kAddress, Outcome::Value,
                        [](const Address &a) {
                            EXPECT_EQ(a, testsupport::recordWith<Address>([](Address &address) {
                                address.id = u"a1"_s;
                                address.companyId = u"co"_s;
                                address.addressableType = u"client"_s;
                                address.addressableId = u"c1"_s;
                                address.addressLine1 = u"1 Main"_s;
                                address.city = u"Austin"_s;
                            }));
                            EXPECT_EQ(a.type, u"primary"_s);
                        } },
        ReadCase<Address> { "cityMissing", R"({"id":"a1","company_id":"co",
            "addressable_type":"client","addressable_id":"c1","address_line_1":"1 Main"})",
            Outcome::Missing },
        ReadCase<Address> { "ownerIdNumber", R"({"id":"a1","company_id":"co",
            "addressable_type":"client","addressable_id":5,"address_line_1":"1","city":"A"})",
            Outcome::Type },
        ReadCase<Address> { "coordinatesLenient", R"({"id":"a1","company_id":"co",
            "addressable_type":"client","addressable_id":"c1","address_line_1":"1","city":"A",
            "latitude":" 40.7128 ","longitude":{"deg":3}})",
            Outcome::Value,
            [](const Address &a) {
                // The text " 40.7128 " is trimmed and converted, then written as a number. The
                // object under longitude gives an empty optional, yet toJson returns the object
                // itself, so saving the address does not erase it.
                EXPECT_EQ(a.latitude, 40.7128);
                EXPECT_FALSE(a.longitude);
                EXPECT_EQ(a.toJson()["latitude"], Json(40.7128));
                EXPECT_EQ(a.toJson()["longitude"], Json::parse(R"({"deg":3})"));
            } }),
    CaseName());

struct ContactCase {
    const char *name;
    // A JSON object laid over the minimal text; "{}" leaves the record as it is.
    const char *extra;
    bool hasPhone;
    bool hasEmail;
    const char16_t *displayName;
};

class ContactDerived : public testing::TestWithParam<ContactCase> { };

TEST_P(ContactDerived, ShowsPhoneEmailAndName)
{
    Json json = Json::parse(kContact);
    // update replaces keys that are already there and adds the others, so a case can also override
    // a required key, as the address case with an empty city does further down.
    json.update(Json::parse(GetParam().extra));
    const Contact contact = Contact::fromJson(json);
    EXPECT_EQ(contact.hasPhone(), GetParam().hasPhone);
    EXPECT_EQ(contact.hasEmail(), GetParam().hasEmail);
    EXPECT_EQ(contact.displayName(), QString::fromUtf16(GetParam().displayName));
}

// An empty phone or email counts as absent, and any one of phone, cell and phone2 is enough. A
// single space counts as a phone here, while resolveClientPhone skips blank numbers. A full_name
// that is present wins even when empty, so the name shown is then empty and not "Ana Lima".
INSTANTIATE_TEST_SUITE_P(Contact, ContactDerived,
    testing::Values(ContactCase { "firstNameAlone", "{}", false, false, u"Ana" },
        ContactCase {
            "withLastName", R"({"last_name":"Lima","email":"a@b.c"})", false, true, u"Ana Lima" },
        ContactCase {
            "emptyFullNameWins", R"({"last_name":"Lima","full_name":""})", false, false, u"" },
        ContactCase {
            "onlySecondPhone", R"({"phone":"","cell":"","phone2":"5"})", true, false, u"Ana" },
        ContactCase { "allPhonesEmpty", R"({"phone":"","cell":"","phone2":"","email":""})", false,
            false, u"Ana" },
        ContactCase { "blankPhoneCounts", R"({"cell":" "})", true, false, u"Ana" }),
    CaseName());

struct AddressDisplayCase {
    const char *name;
    const char *extra;
    const char16_t *expected;
};

class AddressDisplay : public testing::TestWithParam<AddressDisplayCase> { };

TEST_P(AddressDisplay, JoinsItsParts)
{
    Json json = Json::parse(kAddress);
    json.update(Json::parse(GetParam().extra));
    // The expected texts are char16_t literals, which fromUtf16 turns into a QString up to their
    // terminating zero.
    EXPECT_EQ(Address::fromJson(json).displayAddress(), QString::fromUtf16(GetParam().expected));
}

// A non-empty formatted_address replaces the joined parts. Otherwise the parts are joined with ",
// ": in usLeftOut the empty second line is skipped and "US" dropped, which leaves 1 Main, Austin,
// TX, 78701. Only the exact upper-case "US" is dropped; "us" stays. The first line and the city
// are joined even when empty, so two empty texts and TX give ", , TX".
INSTANTIATE_TEST_SUITE_P(Address, AddressDisplay,
    testing::Values(AddressDisplayCase { "formattedWins",
                        R"({"formatted_address":"Geo line","state":"TX"})", u"Geo line" },
        AddressDisplayCase { "usLeftOut",
            R"({"formatted_address":"","address_line_2":"","state":"TX",
            "zip_code":"78701","country":"US"})",
            u"1 Main, Austin, TX, 78701" },
        AddressDisplayCase { "otherCountryLast", R"({"address_line_2":"Apt 2","country":"BR"})",
            u"1 Main, Apt 2, Austin, BR" },
        AddressDisplayCase { "lowerCaseUsKept", R"({"country":"us"})", u"1 Main, Austin, us" },
        AddressDisplayCase {
            "emptyLineAndCityStay", R"({"address_line_1":"","city":"","state":"TX"})", u", , TX" }),
    CaseName());

TEST(ContactAddress, WriteEveryKeyAndReadBackEqual)
{
    // The minimal records already write their full set of keys, so a field added to or removed
    // from either record changes these numbers.
    EXPECT_EQ(Contact::fromJson(Json::parse(kContact)).toJson().size(), 24u);
    EXPECT_EQ(Address::fromJson(Json::parse(kAddress)).toJson().size(), 25u);
    // The flags are set against their defaults, with is_primary true and the receive flags false,
    // so that a flag lost on the way would show up. account_id and updated_at are null to cover
    // empty optionals.
    expectRoundTrip<Contact>(R"({"id":"p","client_id":"c","account_id":null,"supplier_id":"s",
        "company_id":"co","first_name":"A","last_name":"B","title":"t","email":"e","phone":"1",
        "phone2":"2","cell":"3","contact_type":"billing","is_primary":true,
        "receive_quotes":false,"receive_invoices":false,"receive_updates":false,"notes":"n",
        "external_id":"x","imported_at":"2024-01-01T00:00:00Z",
        "created_at":"2024-01-01T00:00:00Z","updated_at":null,"full_name":"A B",
        "contact_type_label":"Billing"})");
    // Mixes a latitude that can be converted, "12.5", with a longitude that can't, "west", so the
    // kept value has to survive the round trip as well.
    expectRoundTrip<Address>(R"({"id":"a","company_id":"co","addressable_type":"client",
        "addressable_id":"c","type":"job_site","label":"l","address_line_1":"1",
        "address_line_2":"2","city":"A","state":"TX","zip_code":"7","country":"US",
        "contact_name":"n","contact_phone":"p","contact_email":"e","is_primary":true,
        "is_billing":true,"latitude":"12.5","longitude":"west","notes":"n",
        "access_instructions":"gate","created_at":"2024-01-01T00:00:00Z","updated_at":null,
        "formatted_address":"f","type_label":"Job site"})");
}

} // namespace
