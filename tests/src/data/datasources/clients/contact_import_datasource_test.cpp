/*
 * Runs the two datasources against a scripted HTTP server and checks both directions: the JSON
 * they send and the values or exceptions they make of the reply. Each test scripts a reply for a
 * method and path first, then awaits the call, then inspects the result and, where the request
 * matters, what the server recorded. The fixture's client joins both datasources to that server.
 * Tests of the contact calls also share a two-entry contact list whose order counts, because
 * duplicates are reported by index into it.
 */
#include "data/datasources/clients/contact_import_datasource.h"
#include "data/datasources/clients/import_batch_datasource.h"

#include "core/errors/app_exception.h"

#include "../../../core/network/network_fixture.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace contactimportdatasourcetest {

// Sets only id and name, so phones, emails, company and address keep their defaults; the payload
// tests rely on that to see how absent values are sent.
DeviceContact contact(const QString &id, const QString &name)
{
    DeviceContact made;
    made.id = id;
    made.displayName = name;
    return made;
}

class ContactImportSource : public nettest::SharedClientTest {
protected:
    ContactImportDatasource source { client };
    ImportBatchDatasource batches { client };
    // GoogleTest builds a new fixture for each test, so a test may edit these entries without
    // affecting another.
    QList<DeviceContact> contacts { contact(u"a"_s, u"Ana Lima"_s), contact(u"b"_s, u"João"_s) };
};

TEST_F(ContactImportSource, SendsTheFirstPhoneAndEMailAndTheStrategysOwnName)
{
    // The second phone carries the true flag, yet 912 000 111 is expected in the payload: position
    // decides, not the flag.
    contacts[0].phones
        = { { u"912 000 111"_s, u"mobile"_s, false }, { u"222"_s, u"home"_s, true } };
    contacts[0].emails = { { u"ana@oak.pt"_s, u"work"_s, false } };
    contacts[0].company = u"Oak & Pine"_s;
    // An address that is present but blank must go out as an empty string, while the second
    // contact's unset address goes out as null.
    contacts[0].address = ContactAddress { u""_s, u""_s, std::nullopt, u""_s, u""_s };
    server.script("POST", u"/api/v1/contact-import"_s,
        ScriptedReply::json(200,
            Json { { "data",
                { { "imported", 1 }, { "skipped", 1 }, { "errors", Json::array({ "bad" }) } } } }));
    ImportConfig config;
    config.duplicateStrategy = DuplicateStrategy::createNew;
    const ImportBatchResult result = awaitTask(source.importContacts(config, contacts));
    // The reply gives no third count, so that one must come out as 0.
    EXPECT_EQ(result, (ImportBatchResult { 1, 1, 0, { u"bad"_s } }));
    const Json sent = server.requests().first().json();
    EXPECT_EQ(sent["duplicate_strategy"], "createNew");
    EXPECT_EQ(sent.size(), 2u);
    // Comparing dumps of ordered JSON pins the key order as well as the values.
    EXPECT_EQ(sent["contacts"][0].dump(),
        Json::parse(R"({"name":"Ana Lima","company_name":"Oak & Pine","phone":"912 000 111",
            "email":"ana@oak.pt","address":"","notes":null,"device_contact_id":"a"})")
            .dump());
    // A missing phone becomes an empty string, but a missing email becomes null.
    EXPECT_EQ(sent["contacts"][1]["phone"], "");
    EXPECT_TRUE(sent["contacts"][1]["email"].is_null());
    EXPECT_TRUE(sent["contacts"][1]["address"].is_null());
}

TEST_F(ContactImportSource, AReplyWithoutDataImportedNothing)
{
    server.script("POST", u"/api/v1/contact-import"_s, ScriptedReply::json(200, Json::object()));
    EXPECT_EQ(awaitTask(source.importContacts({}, contacts)), ImportBatchResult {});
}

TEST_F(ContactImportSource, AReplyOfTheWrongShapeFailsTheImport)
{
    // A string where a count belongs must surface as AppException, not as an exception of the JSON
    // library or a silent zero.
    server.script("POST", u"/api/v1/contact-import"_s,
        ScriptedReply::json(200, Json { { "data", { { "imported", "five" } } } }));
    EXPECT_THROW(awaitTask(source.importContacts({}, contacts)), AppException);
}

TEST_F(ContactImportSource, ReadsTheDuplicatesByTheirPlaceInTheList)
{
    // The entries come back in reverse, index 1 before 0, so a datasource that paired them by
    // reply position would fail. The second entry holds an unknown match type and nulls, which
    // must fall back to none, 0 and no client without failing the check.
    server.script("POST", u"/api/v1/contact-import/check-duplicates"_s,
        ScriptedReply::json(200,
            Json { { "data",
                { { "duplicates",
                    Json::array({ { { "index", 1 },
                                      { "existing_client",
                                          { { "id", "4" }, { "company_id", "1" },
                                              { "name", "João" } } },
                                      { "match_type", "exact_phone" }, { "confidence", 0.95 } },
                        { { "index", 0 }, { "existing_client", nullptr },
                            { "match_type", "by_magic" }, { "confidence", nullptr } } }) } } } }));
    const QList<DuplicateDetectionResult> found = awaitTask(source.checkDuplicates(contacts));
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].deviceContact, contacts[1]);
    EXPECT_EQ(found[0].existingClient->name, u"João"_s);
    EXPECT_EQ(found[0].matchType, DuplicateMatchType::exactPhone);
    EXPECT_TRUE(found[0].isLikelyDuplicate());
    EXPECT_EQ(found[1].matchType, DuplicateMatchType::none);
    EXPECT_EQ(found[1].confidence, 0);
    EXPECT_FALSE(found[1].existingClient);
    const Json sent = server.requests().first().json();
    // Here a missing email is sent as an empty string, unlike the null of the import call.
    EXPECT_EQ(sent.dump(),
        Json::parse(R"({"contacts":[{"phone":"","email":"","name":"Ana Lima"},
        {"phone":"","email":"","name":"João"}]})")
            .dump());
}

TEST_F(ContactImportSource, ADuplicateNamingNoContactSentFailsTheCheck)
{
    // Two contacts are sent, so only 0 and 1 are valid; index 3 must fail the whole check instead
    // of being dropped.
    server.script("POST", u"/api/v1/contact-import/check-duplicates"_s,
        ScriptedReply::json(200, Json { { "duplicates", Json::array({ { { "index", 3 } } }) } }));
    EXPECT_THROW(awaitTask(source.checkDuplicates(contacts)), AppException);
}

// The name becomes part of the generated test's name, so it must be unique and free of spaces.
struct PageCase {
    const char *name;
    Json reply;
    int asked;
    bool hasMore;
};

class ImportHistoryPage : public ContactImportSource,
                          public testing::WithParamInterface<PageCase> { };

TEST_P(ImportHistoryPage, HasMoreWhileTheCurrentPageIsBelowTheLast)
{
    const PageCase &c = GetParam();
    server.script("GET", u"/api/v1/import-batches"_s, ScriptedReply::json(200, c.reply));
    const ImportBatchPage page = awaitTask(batches.list(c.asked));
    EXPECT_EQ(page.hasMore(), c.hasMore);
    EXPECT_EQ(server.requests().first().query.toString(), u"page=%1"_s.arg(c.asked));
}

// In lastPage the reply omits current_page: page 3 was asked for and 3 is the last, so no more is
// expected, whereas assuming page 1 would give 1 < 3 and report more. Without last_page there is
// nothing to compare with, and the answer is false.
INSTANTIATE_TEST_SUITE_P(Cases, ImportHistoryPage,
    testing::Values(PageCase { "noMeta", Json { { "data", Json::array() } }, 1, false },
        PageCase { "moreToCome",
            Json { { "data", Json::array() },
                { "meta", { { "current_page", 2 }, { "last_page", 5 } } } },
            2, true },
        PageCase { "lastPage",
            Json { { "data", Json::array() }, { "meta", { { "last_page", 3 } } } }, 3, false },
        PageCase { "noLastPage", Json { { "meta", { { "current_page", 1 } } } }, 1, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ContactImportSource, AnUndoRefusedForItsConflictsIsAnOutcome)
{
    const Json conflict { { "parent_type", "client" }, { "child_count", 2 },
        { "child_type", "projects" } };
    // The string beside the real conflict must be skipped, leaving a list of one.
    server.script("POST", u"/api/v1/import-batches/5/revert"_s,
        ScriptedReply::json(409,
            Json { { "success", false },
                { "data", { { "conflicts", Json::array({ conflict, "not an object" }) } } } }));
    ImportRevertOutcome outcome = awaitTask(batches.revert(u"5"_s));
    EXPECT_FALSE(outcome.ok);
    ASSERT_EQ(outcome.conflicts.size(), 1);
    EXPECT_EQ(outcome.conflicts[0], conflict);

    // A 409 with an empty, non-JSON body still counts as a refusal, with no conflicts to show.
    server.script(
        "POST", u"/api/v1/import-batches/6/revert"_s, ScriptedReply::bytes(409, {}, "text/plain"));
    outcome = awaitTask(batches.revert(u"6"_s));
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.conflicts.isEmpty());

    server.script("POST", u"/api/v1/import-batches/7/revert"_s,
        ScriptedReply::json(200, Json { { "data", Json::object() } }));
    EXPECT_TRUE(awaitTask(batches.revert(u"7"_s)).ok);

    // Only 409 is treated as an outcome here; a 422 is thrown to the caller.
    server.script("POST", u"/api/v1/import-batches/8/revert"_s,
        ScriptedReply::json(422, Json { { "message", "This import was undone already." } }));
    EXPECT_THROW(awaitTask(batches.revert(u"8"_s)), AppException);
}

} // namespace contactimportdatasourcetest
