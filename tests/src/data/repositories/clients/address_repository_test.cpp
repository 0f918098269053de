/*
 * Runs AddressRepository over a scripted server and checks the HTTP traffic it makes and how it
 * takes the answers. Each table row holds a scripted reply and a lambda that performs one
 * repository call; the parameterised tests hand the row to the fixture's expectRequest or
 * expectReply. Request rows pin method, path and JSON body, reply rows pin which malformed answers
 * read as empty and which fail. Two tests outside the tables cover an error status and ids that
 * would break the path.
 */
#include "data/repositories/clients/address_repository.h"

#include "data/datasources/clients/address_datasource.h"
#include "data/models/clients/address.h"

#include "../api_client_repository_fixture.h"

#include "support/wait.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace addressrepositorytest {

using apiclientrepositorytest::ApiClientRepositoryTest;
using apiclientrepositorytest::Json;
using apiclientrepositorytest::kCaseName;
using apiclientrepositorytest::RepositoryCaseTest;

using Request = apiclientrepositorytest::RequestCase<AddressRepository>;
using Reply = apiclientrepositorytest::ReplyCase<AddressRepository>;

// The address the server answers with. Its id ad1 and city Austin are what the request rows look
// for in the parsed result.
const Json kAddress = Json::parse(
    R"({"id":"ad1","company_id":"co1","addressable_type":"client","addressable_id":"c1",)"
    R"("address_line_1":"1 Elm St","city":"Austin"})");
// nlohmann reads a brace list of name and value pairs as an object, so this is {"data": {...}},
// the envelope of replies that carry a single address.
const Json kOne { { "data", kAddress } };

// The flags are not set here, yet the expected bodies still carry is_primary and is_billing as
// false.
const AddressFields kRequired {
    .type = u"shipping"_s, .addressLine1 = u"1 Elm St"_s, .city = u"Austin"_s
};

// Gives each text a different value, so that a swapped or dropped field shows in the expected
// body. Zip code and country are not part of AddressFields; callers pass them beside it.
AddressFields everyField()
{
    return { .type = u"billing"_s,
        .label = u"Office"_s,
        .addressLine1 = u"1 Elm St"_s,
        .addressLine2 = u"Suite 4"_s,
        .city = u"Austin"_s,
        .state = u"TX"_s,
        .contactName = u"Bo"_s,
        .contactPhone = u"555-0100"_s,
        .contactEmail = u"bo@example.com"_s,
        .isPrimary = true,
        .isBilling = true,
        .notes = u"Back door"_s,
        .accessInstructions = u"Code 12"_s };
}

class AddressRequests : public RepositoryCaseTest<AddressRepository, AddressDatasource, Request> {
};

TEST_P(AddressRequests, SendTheirMethodPathAndBody)
{
    expectRequest(GetParam());
}

// The client id of a create travels in the body as addressable_id, with addressable_type client,
// and not in the path; an update carries neither of the two.
INSTANTIATE_TEST_SUITE_P(Operations, AddressRequests,
    testing::Values(Request { "list", "GET", u"/clients/c1/addresses"_s,
                        { { "data", { { "addresses", { kAddress, kAddress } } } } },
                        [](AddressRepository &r) {
                            // The same address twice comes back as two entries: the list is not
                            // reduced by id.
                            EXPECT_EQ(awaitTask(r.getClientAddresses(u"c1"_s)).size(), 2);
                        } },
        Request { "createWithTheRequiredOnly", "POST", u"/addresses"_s, kOne,
            [](AddressRepository &r) {
                // Checks the result as well as the request: ad1 can only come from the data object
                // of the reply, as the input names no address id.
                EXPECT_EQ(
                    awaitTask(r.createAddress({ .clientId = u"c1"_s, .fields = kRequired })).id,
                    u"ad1"_s);
            },
            R"({"addressable_type":"client","addressable_id":"c1","address_line_1":"1 Elm St",)"
            R"("city":"Austin","type":"shipping","is_primary":false,"is_billing":false})" },
        Request { "createWithEveryField", "POST", u"/addresses"_s, kOne,
            [](AddressRepository &r) {
                awaitTask(r.createAddress({ .clientId = u"c1"_s,
                    .fields = everyField(),
                    .zipCode = u"78701"_s,
                    .country = u"US"_s }));
            },
            R"({"addressable_type":"client","addressable_id":"c1","address_line_1":"1 Elm St",)"
            R"("city":"Austin","type":"billing","label":"Office","address_line_2":"Suite 4",)"
            R"("state":"TX","zip_code":"78701","country":"US","contact_name":"Bo",)"
            R"("contact_phone":"555-0100","contact_email":"bo@example.com","is_primary":true,)"
            R"("is_billing":true,"notes":"Back door","access_instructions":"Code 12"})" },
        Request { "updateAlwaysSendsZipCodeAndCountry", "PUT", u"/addresses/ad1"_s, kOne,
            [](AddressRepository &r) {
                // A create with these fields leaves zip code and country out of the body; an
                // update sends both as "".
                awaitTask(r.updateAddress({ .id = u"ad1"_s, .fields = kRequired }));
            },
            R"({"type":"shipping","address_line_1":"1 Elm St","city":"Austin","zip_code":"",)"
            R"("country":"","is_primary":false,"is_billing":false})" },
        Request { "updateWithEveryFieldAndNoOwner", "PUT", u"/addresses/ad1"_s, kOne,
            [](AddressRepository &r) {
                // The id goes into the path and is absent from the body.
                awaitTask(r.updateAddress({ .id = u"ad1"_s,
                    .fields = everyField(),
                    .zipCode = u"78701"_s,
                    .country = u"US"_s }));
            },
            R"({"type":"billing","label":"Office","address_line_1":"1 Elm St",)"
            R"("address_line_2":"Suite 4","city":"Austin","state":"TX","zip_code":"78701",)"
            R"("country":"US","contact_name":"Bo","contact_phone":"555-0100",)"
            R"("contact_email":"bo@example.com","is_primary":true,"is_billing":true,)"
            R"("notes":"Back door","access_instructions":"Code 12"})" },
        Request { "remove", "DELETE", u"/addresses/ad1"_s, Json::object(),
            [](AddressRepository &r) { awaitTask(r.deleteAddress(u"ad1"_s)); } },
        Request { "setBilling", "POST", u"/addresses/ad1/set-billing"_s, kOne,
            [](AddressRepository &r) {
                EXPECT_EQ(awaitTask(r.setBillingAddress(u"ad1"_s)).city, u"Austin"_s);
            } },
        Request { "setPrimary", "POST", u"/addresses/ad1/set-primary"_s, kOne,
            [](AddressRepository &r) { awaitTask(r.setPrimaryAddress(u"ad1"_s)); } }),
    kCaseName);

class AddressReplies : public RepositoryCaseTest<AddressRepository, AddressDatasource, Reply> { };

TEST_P(AddressReplies, ReadAsEmptyOrFailWithTheTypeFailure)
{
    expectReply(GetParam());
}

// A reply read as empty yields 0. A failure leaves awaitTask as an exception, so no count is
// returned.
qsizetype listAddresses(AddressRepository &r)
{
    return awaitTask(r.getClientAddresses(u"c1"_s)).size();
}

// There is nothing to count in a single address, so 1 stands for a reply that was accepted; a
// failure never gets as far as the return.
qsizetype createAddress(AddressRepository &r)
{
    awaitTask(r.createAddress({ .clientId = u"c1"_s, .fields = kRequired }));
    return 1;
}

qsizetype setBilling(AddressRepository &r)
{
    awaitTask(r.setBillingAddress(u"ad1"_s));
    return 1;
}

// A list reply without data or without addresses reads as empty, while a value of the wrong type
// fails as Type. In addressesNotAList the braces { { "id", "ad1" } } make the object {"id":"ad1"}
// and not a list; in billingDataNotAnObject { kAddress } makes a one-element list. A create needs
// its address: kAddress sent bare has no data key and fails as Missing instead of being taken for
// the address itself.
INSTANTIATE_TEST_SUITE_P(Shapes, AddressReplies,
    testing::Values(Reply { "listWithoutData", "GET", u"/clients/c1/addresses"_s, Json::object(),
                        listAddresses },
        Reply { "listWithoutAddresses", "GET", u"/clients/c1/addresses"_s,
            { { "data", Json::object() } }, listAddresses },
        Reply { "addressesNotAList", "GET", u"/clients/c1/addresses"_s,
            { { "data", { { "addresses", { { "id", "ad1" } } } } } }, listAddresses,
            JsonFailureKind::Type },
        Reply { "createdWithoutData", "POST", u"/addresses"_s, kAddress, createAddress,
            JsonFailureKind::Missing },
        Reply { "billingDataNotAnObject", "POST", u"/addresses/ad1/set-billing"_s,
            { { "data", { kAddress } } }, setBilling, JsonFailureKind::Type }),
    kCaseName);

class AddressTest : public ApiClientRepositoryTest<AddressRepository, AddressDatasource> { };

TEST_F(AddressTest, ATransportFailureReachesTheCallerAsTheClientsOwn)
{
    // The script takes the full path with /api/v1, which the table rows leave out. The repository
    // lets the client's http::Failure through instead of wrapping it.
    server.script("POST", u"/api/v1/addresses"_s,
        testsupport::ScriptedReply::json(422, { { "errors", { { "city", { "Required" } } } } }));
    EXPECT_THROW(awaitTask(repository.createAddress({ .clientId = u"c1"_s, .fields = kRequired })),
        http::Failure);
}

TEST_F(AddressTest, PathValuesStayInTheirSegmentOrSendNothing)
{
    // Each entry puts v where an id belongs in the path and keeps the rest ordinary. Creating an
    // address has no entry, because its client id goes into the body and its path is fixed.
    expectPathsGuarded({
        { "listClient",
            [](AddressRepository &r, QString v) {
                return dstest::discard(r.getClientAddresses(v));
            } },
        { "update",
            [](AddressRepository &r, QString v) {
                return dstest::discard(r.updateAddress({ .id = v, .fields = kRequired }));
            } },
        { "remove",
            [](AddressRepository &r, QString v) { return dstest::discard(r.deleteAddress(v)); } },
        { "setBilling",
            [](AddressRepository &r, QString v) {
                return dstest::discard(r.setBillingAddress(v));
            } },
        { "setPrimary",
            [](AddressRepository &r, QString v) {
                return dstest::discard(r.setPrimaryAddress(v));
            } },
    });
}

} // namespace addressrepositorytest
