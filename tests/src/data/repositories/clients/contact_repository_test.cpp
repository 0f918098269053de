/*
 * Checks ContactRepository against a scripted server: what it sends, how it reads odd replies, and
 * what it does with ids that do not fit a path. Contacts live below their client, so each path
 * starts with the client id, and calls on one existing contact add the contact's id. Two tables
 * feed the parameterised suites, where a row's lambda makes the call and the fixture compares. The
 * last two tests script the server or list the calls directly.
 */
#include "data/repositories/clients/contact_repository.h"

#include "data/datasources/clients/contact_datasource.h"
#include "data/models/clients/contact.h"

#include "../api_client_repository_fixture.h"

#include "support/wait.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace contactrepositorytest {

using apiclientrepositorytest::ApiClientRepositoryTest;
using apiclientrepositorytest::Json;
using apiclientrepositorytest::kCaseName;
using apiclientrepositorytest::RepositoryCaseTest;

using Request = apiclientrepositorytest::RequestCase<ContactRepository>;
using Reply = apiclientrepositorytest::ReplyCase<ContactRepository>;

// The contact the server answers with; k1 and Bo are what the checks on parsed results expect.
const Json kContact = Json::parse(R"({"id":"k1","company_id":"co1","first_name":"Bo"})");
const Json kOne { { "data", kContact } };

// The two flags differ, so exchanging them would change the expected body. notes is set to a null
// QString and travels as "notes":"", whereas a field that was never set is left out of the body.
ContactFields everyField()
{
    return { .firstName = u"Bo"_s,
        .lastName = u"Lund"_s,
        .title = u"Buyer"_s,
        .email = u"bo@example.com"_s,
        .phone = u"555-0100"_s,
        .cell = u"555-0101"_s,
        .receiveQuotes = true,
        .receiveInvoices = false,
        .notes = QString() };
}

class ContactRequests : public RepositoryCaseTest<ContactRepository, ContactDatasource, Request> {
};

TEST_P(ContactRequests, SendTheirMethodPathAndBody)
{
    expectRequest(GetParam());
}

// The rows fix the body rule: first_name and both flags are in each create and update, the other
// fields only when set. The scripted reply is a single contact under data, except for the list,
// where it sits in data.contacts, and for remove, whose empty object holds no contact.
INSTANTIATE_TEST_SUITE_P(Operations, ContactRequests,
    testing::Values(Request { "list", "GET", u"/clients/c1/contacts"_s,
                        { { "data", { { "contacts", { kContact } } } } },
                        [](ContactRepository &r) {
                            // { kContact } in the scripted reply is a one-element list, hence 1.
                            EXPECT_EQ(awaitTask(r.getClientContacts(u"c1"_s)).size(), 1);
                        } },
        Request { "createWithFirstNameAndFlagsOnly", "POST", u"/clients/c1/contacts"_s, kOne,
            [](ContactRepository &r) {
                // The flags are the reverse of those in everyField, so each one is seen both as
                // true and as false.
                EXPECT_EQ(awaitTask(r.createContact(u"c1"_s,
                                        { .firstName = u"Bo"_s,
                                            .receiveQuotes = false,
                                            .receiveInvoices = true }))
                              .id,
                    u"k1"_s);
            },
            R"({"first_name":"Bo","receive_quotes":false,"receive_invoices":true})" },
        Request { "createWithEveryField", "POST", u"/clients/c1/contacts"_s, kOne,
            [](ContactRepository &r) { awaitTask(r.createContact(u"c1"_s, everyField())); },
            R"({"first_name":"Bo","last_name":"Lund","title":"Buyer","email":"bo@example.com",)"
            R"("phone":"555-0100","cell":"555-0101","receive_quotes":true,)"
            R"("receive_invoices":false,"notes":""})" },
        Request { "update", "PUT", u"/clients/c1/contacts/k1"_s, kOne,
            [](ContactRepository &r) {
                // Neither flag is given and both go out as true, so an update that should leave a
                // flag false has to say so.
                awaitTask(r.updateContact(u"c1"_s, u"k1"_s, { .firstName = u"Bo"_s }));
            },
            R"({"first_name":"Bo","receive_quotes":true,"receive_invoices":true})" },
        Request { "remove", "DELETE", u"/clients/c1/contacts/k1"_s, Json::object(),
            [](ContactRepository &r) { awaitTask(r.deleteContact(u"c1"_s, u"k1"_s)); } },
        Request { "setPrimary", "POST", u"/clients/c1/contacts/k1/set-primary"_s, kOne,
            [](ContactRepository &r) {
                EXPECT_EQ(awaitTask(r.setPrimaryContact(u"c1"_s, u"k1"_s)).firstName, u"Bo"_s);
            } }),
    kCaseName);

class ContactReplies : public RepositoryCaseTest<ContactRepository, ContactDatasource, Reply> { };

TEST_P(ContactReplies, ReadAsEmptyOrFailWithTheTypeFailure)
{
    expectReply(GetParam());
}

// Yields 0 for a reply the repository takes as holding no contacts; a failure comes out of
// awaitTask as an exception instead.
qsizetype listContacts(ContactRepository &r)
{
    return awaitTask(r.getClientContacts(u"c1"_s)).size();
}

// 1 marks a reply that was read as a contact, as there is no list to count.
qsizetype createContact(ContactRepository &r)
{
    awaitTask(r.createContact(u"c1"_s, { .firstName = u"Bo"_s }));
    return 1;
}

qsizetype setPrimary(ContactRepository &r)
{
    awaitTask(r.setPrimaryContact(u"c1"_s, u"k1"_s));
    return 1;
}

// For the list, a missing data, a null data and a data without contacts all give 0 entries. A
// value that is present with the wrong type fails as Type, even an empty list in place of the data
// object, so a changed reply format is not mistaken for a client without contacts. A create
// answered with a full contact under the key contact fails as Missing, because the contact is
// looked for under data.
INSTANTIATE_TEST_SUITE_P(Shapes, ContactReplies,
    testing::Values(
        Reply { "listWithoutData", "GET", u"/clients/c1/contacts"_s, Json::object(), listContacts },
        Reply { "listWithNullData", "GET", u"/clients/c1/contacts"_s, { { "data", nullptr } },
            listContacts },
        Reply { "listWithoutContacts", "GET", u"/clients/c1/contacts"_s,
            { { "data", Json::object() } }, listContacts },
        Reply { "listDataNotAnObject", "GET", u"/clients/c1/contacts"_s,
            { { "data", Json::array() } }, listContacts, JsonFailureKind::Type },
        Reply { "contactsNotAList", "GET", u"/clients/c1/contacts"_s,
            { { "data", { { "contacts", "none" } } } }, listContacts, JsonFailureKind::Type },
        Reply { "createdWithoutData", "POST", u"/clients/c1/contacts"_s,
            { { "contact", kContact } }, createContact, JsonFailureKind::Missing },
        Reply { "primaryDataNotAnObject", "POST", u"/clients/c1/contacts/k1/set-primary"_s,
            { { "data", "k1" } }, setPrimary, JsonFailureKind::Type }),
    kCaseName);

class ContactTest : public ApiClientRepositoryTest<ContactRepository, ContactDatasource> { };

TEST_F(ContactTest, ATransportFailureReachesTheCallerAsTheClientsOwn)
{
    // Deleting returns no contact, yet the 422 must still reach the caller: were it swallowed, the
    // contact would look removed. The path includes /api/v1, unlike the paths in the tables.
    server.script("DELETE", u"/api/v1/clients/c1/contacts/k1"_s,
        testsupport::ScriptedReply::json(422, { { "message", "In use" } }));
    EXPECT_THROW(awaitTask(repository.deleteContact(u"c1"_s, u"k1"_s)), http::Failure);
}

TEST_F(ContactTest, PathValuesStayInTheirSegmentOrSendNothing)
{
    // Where a path holds two ids the call is listed twice, with v in one place and an ordinary c1
    // or k1 in the other, so a failure points at the id concerned. A new contact has its client id
    // in the path and therefore an entry here.
    expectPathsGuarded({
        { "listClient",
            [](ContactRepository &r, QString v) {
                return dstest::discard(r.getClientContacts(v));
            } },
        { "createClient",
            [](ContactRepository &r, QString v) {
                return dstest::discard(r.createContact(v, { .firstName = u"Bo"_s }));
            } },
        { "updateClient",
            [](ContactRepository &r, QString v) {
                return dstest::discard(r.updateContact(v, u"k1"_s, { .firstName = u"Bo"_s }));
            } },
        { "updateContact",
            [](ContactRepository &r, QString v) {
                return dstest::discard(r.updateContact(u"c1"_s, v, { .firstName = u"Bo"_s }));
            } },
        { "deleteClient",
            [](ContactRepository &r, QString v) {
                return dstest::discard(r.deleteContact(v, u"k1"_s));
            } },
        { "deleteContact",
            [](ContactRepository &r, QString v) {
                return dstest::discard(r.deleteContact(u"c1"_s, v));
            } },
        { "setPrimaryClient",
            [](ContactRepository &r, QString v) {
                return dstest::discard(r.setPrimaryContact(v, u"k1"_s));
            } },
        { "setPrimaryContact",
            [](ContactRepository &r, QString v) {
                return dstest::discard(r.setPrimaryContact(u"c1"_s, v));
            } },
    });
}

} // namespace contactrepositorytest
