/*
 * Drives a backend through its HTTP routes to check how imports are listed, previewed for an undo
 * and undone. Each test builds its own `SalesShop`, whose users send the requests with their own
 * tokens, and imports contacts or CSV rows. The batch id comes from the import's reply or from the
 * first, newest entry of the history, and goes into the revert path: POST undoes the batch, GET
 * tells what an undo would do. The tests then read clients, quotes or projects back. Order counts
 * within a test: an edit is one "made since" because it falls between the import and its undo.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

// The company's import history, and undoing an import.
namespace importhistorytest {

/// Imports the named contacts as Ann's clients; gives the history entry's id.
QString importContacts(SalesShop &s, std::initializer_list<const char *> names)
{
    Json contacts = Json::array();
    // The name doubles as the device's id for the contact, so two contacts in one call need
    // different names to have different ids.
    for (const char *name : names)
        contacts.push_back({ { "name", name }, { "device_contact_id", name } });
    const Reply reply
        = s.backend.json("POST", u"/contact-import"_s, Json { { "contacts", contacts } }, s.ann);
    // A fatal assertion needs a function returning void, so a wrong status is just recorded here
    // and the batch id is still read from the reply.
    EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
    return QString::fromStdString(reply.data()["batch_id"].get<std::string>());
}

// Compares the exact name and gives the first match's id, or an empty string when there is none,
// which the tests read as "removed" or "never made". One page of 100 is read, so a shop with more
// clients could hide a match.
QString clientNamed(SalesShop &s, const char *name)
{
    for (const Json &client : s.backend.get(u"/clients?per_page=100"_s, s.ann).data())
        if (client["name"] == name)
            return QString::fromStdString(client["id"].get<std::string>());
    return {};
}

// Posts no fields and checks nothing itself: the callers expect 200 as well as the refusals 403,
// 404, 409 and 422, and read the details from the reply.
Reply revert(SalesShop &s, const QString &batch, const QString &token)
{
    return s.backend.send("POST", u"/import-batches/"_s + batch + u"/revert"_s, {}, token);
}

TEST(ImportHistory, ListsTheCompanysImportsNewestFirstByPages)
{
    SalesShop s;
    // A page holds 15 entries, so 16 imports fill the first and leave exactly one for the second.
    for (int i = 1; i <= 16; ++i)
        importContacts(s, { "Zoë", "Łukasz" });
    // An import by another company, made last. Were it mixed into the list for `s.ann`, there
    // would be 17 entries and two of them on page 2.
    s.backend.json("POST", u"/contact-import"_s,
        Json { { "contacts", Json::array({ { { "name", "Bob's" } } }) } }, s.bob);

    const Reply first = s.backend.get(u"/import-batches?page=1"_s, s.ann);
    ASSERT_EQ(first.status, 200) << first.bytes.toStdString();
    ASSERT_EQ(first.data().size(), 15u);
    EXPECT_EQ(first.json["meta"]["current_page"], 1);
    EXPECT_EQ(first.json["meta"]["last_page"], 2);
    // The ids come as strings and are compared as numbers: as text "9" would sort after "10", and
    // 16 imports can cross that border.
    const auto idAt = [](const Json &items, std::size_t i) {
        return std::stoll(items[i]["id"].get<std::string>());
    };
    EXPECT_GT(idAt(first.data(), 0), idAt(first.data(), 14));
    EXPECT_EQ(first.data()[0]["user_name"].is_string(), true) << first.data()[0].dump();
    EXPECT_FALSE(first.data()[0]["user_name"].get<std::string>().empty());
    // The newest import sent the same two names as the 15 before it and still counts both as
    // created, so with no duplicate strategy in the request an equal name alone does not merge
    // contacts.
    EXPECT_EQ(first.data()[0]["summary"]["created"], 2);

    const Reply second = s.backend.get(u"/import-batches?page=2"_s, s.ann);
    ASSERT_EQ(second.data().size(), 1u);
    // The entry left over is older than the last one of page 1, so the order runs on across the
    // pages.
    EXPECT_LT(idAt(second.data(), 0), idAt(first.data(), 14));
    EXPECT_EQ(s.backend.get(u"/import-batches"_s, s.bob).data().size(), 1u);
}

// The history page reads the entries alone: what each import made and changed stays beside it
// for the undo, however many records it holds.
TEST(ImportHistory, APageHoldsTheEntriesAndTheirCountsNotTheirRecords)
{
    SalesShop s;
    for (int file = 0; file < 3; ++file) {
        Json rows = Json::array();
        // File and row number go into both name and address, so the 900 rows all differ and none
        // can be taken for a duplicate; the count of 300 created for each import rests on that.
        for (int i = 0; i < 300; ++i)
            rows.push_back({ { "name",
                                 "Cliente " + std::to_string(file) + "-" + std::to_string(i) },
                { "email", "c" + std::to_string(file) + "-" + std::to_string(i) + "@loja.test" } });
        const Reply imported = s.backend.json(
            "POST", u"/csv-import/json"_s, Json { { "type", "clients" }, { "data", rows } }, s.ann);
        ASSERT_EQ(imported.status, 200) << imported.bytes.toStdString();
    }
    const Reply page = s.backend.get(u"/import-batches"_s, s.ann);
    ASSERT_EQ(page.status, 200);
    ASSERT_EQ(page.data().size(), 3u);
    for (const Json &entry : page.data()) {
        EXPECT_EQ(entry["summary"]["created"], 300);
        EXPECT_FALSE(entry.contains("created_records")) << entry.dump();
        EXPECT_FALSE(entry.contains("updated_records")) << entry.dump();
    }
    EXPECT_LT(page.bytes.size(), 4000) << "three entries, not 900 records";
}

TEST(ImportHistory, UndoingRemovesWhatTheImportMadeOnce)
{
    SalesShop s;
    // Imported before the batch to be undone, so in the history the undone batch is entry 0 and
    // this one entry 1; the status checks below depend on that order.
    const QString kept = importContacts(s, { "Kept Client" });
    const QString batch = importContacts(s, { "Inês Araújo", "Mário Sá" });

    const Reply undone = revert(s, batch, s.ann);
    ASSERT_EQ(undone.status, 200) << undone.bytes.toStdString();
    EXPECT_EQ(undone.data()["status"], "reverted");
    EXPECT_TRUE(undone.data()["reverted_at"].is_string());
    EXPECT_TRUE(clientNamed(s, "Inês Araújo").isEmpty());
    EXPECT_TRUE(clientNamed(s, "Mário Sá").isEmpty());
    EXPECT_FALSE(clientNamed(s, "Kept Client").isEmpty());
    // The entry stays in the history with its new status; undoing does not take it off the list.
    EXPECT_EQ(s.backend.get(u"/import-batches"_s, s.ann).data()[0]["status"], "reverted");

    // A second undo of the same batch is refused, and the other batch is still "completed" after
    // both calls.
    EXPECT_EQ(revert(s, batch, s.ann).status, 422);
    EXPECT_EQ(s.backend.get(u"/import-batches"_s, s.ann).data()[1]["status"], "completed");
    (void)kept;
}

TEST(ImportHistory, AnImportWithRecordsAddedOnItIsNotUndone)
{
    SalesShop s;
    const QString batch = importContacts(s, { "Ana Lima", "Rui Costa" });
    const QString ana = clientNamed(s, "Ana Lima");
    // Both projects hang on one of the two imported clients; the other has nothing added and could
    // be removed by itself.
    for (const char *title : { "Kitchen", "Pantry" })
        s.backend.json("POST", u"/projects"_s,
            Json { { "title", title }, { "client_id", ana.toStdString() } }, s.ann);

    const Reply refused = revert(s, batch, s.ann);
    ASSERT_EQ(refused.status, 409) << refused.bytes.toStdString();
    const Json conflicts = refused.data()["conflicts"];
    // Conflicts are grouped by parent and kind of child: two projects on one client make one
    // conflict with a count of 2, not two conflicts.
    ASSERT_EQ(conflicts.size(), 1u) << conflicts.dump();
    EXPECT_EQ(conflicts[0]["parent_type"], "client");
    EXPECT_EQ(conflicts[0]["parent_id"], ana.toStdString());
    EXPECT_EQ(conflicts[0]["parent_name"], "Ana Lima");
    EXPECT_EQ(conflicts[0]["child_type"], "projects");
    EXPECT_EQ(conflicts[0]["child_count"], 2);
    // The refusal is for the batch as a whole. The client without projects stays too, and the
    // entry keeps its status, so nothing is left half undone.
    EXPECT_FALSE(clientNamed(s, "Rui Costa").isEmpty());
    EXPECT_EQ(s.backend.get(u"/import-batches"_s, s.ann).data()[0]["status"], "completed");
}

// One way of importing over a client that already exists. The body is sent as it stands, so it
// must be valid JSON for the route in `path` and must change at least one of the fields the test
// compares.
struct RestoreCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold just
    // letters, digits or underscores, as GoogleTest requires.
    const char *name;
    const char *path;
    const char *body; // what the import sends about the client Inês, and a new client Rui
};

// Holds no state: it ties the test to its `RestoreCase` values, and the shop is built anew in the
// test body for each case.
class ImportHistoryRestore : public testing::TestWithParam<RestoreCase> { };

// Undoing an import that filled in or overwrote a client gives the client back what it held,
// and removes what the import made.
TEST_P(ImportHistoryRestore, UndoingGivesAChangedClientBackWhatItHeld)
{
    SalesShop s;
    // The reply to the create, not the values sent, is what the restored client is measured
    // against, so a value the server stores in another form does not upset the comparison. The
    // cases repeat this name and email in their rows to hit the same client.
    const Json before = s.backend
                            .json("POST", u"/clients"_s,
                                Json { { "name", "Inês Araújo" }, { "email", "ines@oak.pt" },
                                    { "phone", "21 345 6789" } },
                                s.ann)
                            .data();
    const Reply imported = s.backend.send(
        "POST", QString::fromUtf8(GetParam().path), QByteArray(GetParam().body), s.ann);
    ASSERT_EQ(imported.status, 200) << imported.bytes.toStdString();
    const QString ines = QString::fromStdString(before["id"].get<std::string>());
    const Json changed = s.backend.get(u"/clients/"_s + ines, s.ann).data();
    // The comparison covers these fields alone. A field that an import newly learns to write must
    // be added here, or a failed restore of it goes unnoticed.
    const std::vector<std::string> touched { "name", "email", "phone", "city", "address",
        "account_name", "notes" };
    // A missing field counts as null, so a city that was absent before and is null after the undo
    // is equal. An empty string is not null and would count as a change.
    const auto sameAsBefore = [&](const Json &client) {
        for (const std::string &key : touched)
            if (client.value(key, Json()) != before.value(key, Json()))
                return false;
        return true;
    };
    // Guards the check at the end: had the import changed nothing, an undo that does nothing would
    // pass as well.
    ASSERT_FALSE(sameAsBefore(changed)) << changed.dump();
    ASSERT_FALSE(clientNamed(s, "Rui Costa").isEmpty());

    const Json history = s.backend.get(u"/import-batches"_s, s.ann).data();
    // At least one, not exactly one, because the case that overwrites the client twice may be
    // counted by row or by client.
    ASSERT_GE(history[0]["summary"]["updated"].get<int>(), 1) << history[0].dump();
    // What the client held is the stand-in's to restore, not the history's to show.
    EXPECT_EQ(history[0].dump().find("21 345 6789"), std::string::npos) << history[0].dump();
    const Reply undone
        = revert(s, QString::fromStdString(history[0]["id"].get<std::string>()), s.ann);
    ASSERT_EQ(undone.status, 200) << undone.bytes.toStdString();
    const Json restored = s.backend.get(u"/clients/"_s + ines, s.ann).data();
    EXPECT_TRUE(sameAsBefore(restored)) << restored.dump();
    EXPECT_TRUE(clientNamed(s, "Rui Costa").isEmpty());
}

// In the second case the phone goes from "21 345 6789" to "+351 21 000 0000" and then to "+351 21
// 111 1111". An undo that remembered just the value before the last write would bring back the 000
// 0000 number and fail. The two merge cases instead fill in fields the client lacked, such as the
// address, which the undo has to empty again.
INSTANTIATE_TEST_SUITE_P(Imports, ImportHistoryRestore,
    testing::Values(RestoreCase { "csvMerge", "/csv-import/json",
                        R"({"type": "clients", "dedupe_strategy": "merge", "data": [
                {"name": "Inês Araújo", "email": "ines@oak.pt", "city": "Lisboa"},
                {"name": "Rui Costa"}]})" },
        // The same client overwritten twice gets what it held before the first.
        RestoreCase { "csvOverwriteTwice", "/csv-import/json",
            R"({"type": "clients", "dedupe_strategy": "overwrite", "data": [
                {"name": "Inês Araújo", "email": "ines@oak.pt", "phone": "+351 21 000 0000"},
                {"name": "Rui Costa"},
                {"name": "Inês Araújo", "email": "ines@oak.pt", "phone": "+351 21 111 1111"}]})" },
        RestoreCase { "contactsMerge", "/contact-import",
            R"({"duplicate_strategy": "merge", "contacts": [
                {"name": "Inês Araújo", "email": "ines@oak.pt", "phone": "21 345 6789",
                 "company_name": "Oak & Pine Lda", "address": "Rua Augusta 12, Lisboa"},
                {"name": "Rui Costa", "phone": "+351 912 345 678"}]})" }),
    [](const auto &info) { return std::string(info.param.name); });

// A phone corrected by hand after the import keeps the correction through the undo, which lists
// it; the field nobody touched gets what it held.
TEST(ImportHistory, AnUndoKeepsAFieldEditedSinceAndListsIt)
{
    SalesShop s;
    // Created without phone and city, so the merge has both to fill in: one is then edited by
    // hand, the other left as imported.
    const Json ines = s.backend
                          .json("POST", u"/clients"_s,
                              Json { { "name", "Inês Araújo" }, { "email", "ines@oak.pt" } }, s.ann)
                          .data();
    const QString id = QString::fromStdString(ines["id"].get<std::string>());
    const Reply imported = s.backend.json("POST", u"/csv-import/json"_s,
        Json::parse(R"({"type": "clients", "dedupe_strategy": "merge", "data": [
            {"name": "Inês Araújo", "email": "ines@oak.pt", "phone": "+351 21 000 0000",
             "city": "Lisboa"}]})"),
        s.ann);
    ASSERT_EQ(imported.status, 200) << imported.bytes.toStdString();
    // Shows that the row met the existing client. Had it made a second one, the edit and the undo
    // below would concern different records.
    ASSERT_EQ(imported.data()["updated"], 1);
    const Reply corrected = s.backend.json(
        "PATCH", u"/clients/"_s + id, Json { { "phone", "+351 21 999 9999" } }, s.ann);
    ASSERT_EQ(corrected.status, 200) << corrected.bytes.toStdString();

    const Json history = s.backend.get(u"/import-batches"_s, s.ann).data();
    const Reply undone
        = revert(s, QString::fromStdString(history[0]["id"].get<std::string>()), s.ann);
    ASSERT_EQ(undone.status, 200) << undone.bytes.toStdString();
    const Json after = s.backend.get(u"/clients/"_s + id, s.ann).data();
    EXPECT_EQ(after["phone"], "+351 21 999 9999") << "the edit made by hand stays";
    // The null test must come first. `after` is const, and `[]` on a const JSON object may not be
    // used with a missing key; `value` turns a missing city into null, and the right side is then
    // not evaluated.
    EXPECT_TRUE(after.value("city", Json()).is_null() || after["city"] == "") << after.dump();
    // Just the phone is listed: the city held what the import wrote, so it was restored without
    // being reported.
    ASSERT_EQ(undone.data()["kept_edits"].size(), 1u) << undone.bytes.toStdString();
    EXPECT_EQ(undone.data()["kept_edits"][0]["field"], "phone");
    EXPECT_EQ(undone.data()["kept_edits"][0]["record_name"], "Inês Araújo");
    EXPECT_EQ(undone.data()["kept_edits"][0]["record_id"], id.toStdString());
}

// A client the import made and someone edited since goes to the trash with the rest, and the
// undo lists its edited field; one the import's own later row filled in is no edit.
TEST(ImportHistory, AnUndoListsAClientItMadeThatWasEditedSince)
{
    SalesShop s;
    const Reply imported = s.backend.json("POST", u"/csv-import/json"_s,
        Json::parse(R"({"type": "clients", "dedupe_strategy": "merge", "data": [
            {"name": "Inês Araújo", "email": "ines@oak.pt", "city": "Lisboa"},
            {"name": "Rui Matos", "email": "rui@oak.pt"},
            {"name": "Rui Matos", "email": "rui@oak.pt", "phone": "+351 22 000 0000"},
            {"name": "Lia Prado", "email": "lia@oak.pt"}]})"),
        s.ann);
    ASSERT_EQ(imported.status, 200) << imported.bytes.toStdString();
    // Four rows make three clients: the third row has the email of the second and merges into the
    // client that row has just made.
    ASSERT_EQ(imported.data()["imported"], 3);
    QString ines;
    for (const Json &client : s.backend.get(u"/clients?per_page=100"_s, s.ann).data())
        if (client["name"] == "Inês Araújo")
            ines = QString::fromStdString(client["id"].get<std::string>());
    // Changes a value the import itself wrote, from Lisboa to Faro, on a client that did not exist
    // before the import. There is no earlier state to go back to, so the undo removes the client
    // and reports the edit.
    const Reply edited
        = s.backend.json("PATCH", u"/clients/"_s + ines, Json { { "city", "Faro" } }, s.ann);
    ASSERT_EQ(edited.status, 200) << edited.bytes.toStdString();

    const Json history = s.backend.get(u"/import-batches"_s, s.ann).data();
    EXPECT_FALSE(history[0].contains("created_records"));
    const Reply undone
        = revert(s, QString::fromStdString(history[0]["id"].get<std::string>()), s.ann);
    ASSERT_EQ(undone.status, 200) << undone.bytes.toStdString();
    // The whole array is compared, so one entry is allowed and no more. The phone that the later
    // row added to its own import's client would appear here as a second entry if it were taken
    // for an edit.
    EXPECT_EQ(undone.data()["kept_edits"],
        Json::parse(R"([{"record_type": "client", "record_id": ")" + ines.toStdString()
            + R"(", "record_name": "Inês Araújo", "field": "city", "in_trash": true}])"))
        << undone.bytes.toStdString();
    // The edited client is gone from the list as well; being reported in `kept_edits` does not
    // keep a record when `in_trash` is true.
    EXPECT_TRUE(s.backend.get(u"/clients?per_page=100"_s, s.ann).data().empty());
}

// Before an undo the user is told what it would do: the quotes and the projects it made go to
// the trash with the clients, and those edited since are named with their fields; asking
// changes nothing, and the undo then does what it said.
TEST(ImportHistory, WhatAnUndoWouldDoIsToldBeforeItIsAskedFor)
{
    SalesShop s;
    // Takes the id from the top of the history instead of the reply, so it has to run right after
    // its own import, before another one by the same company.
    const auto importOf = [&](const char *type, const Json &rows) {
        const Reply imported = s.backend.json(
            "POST", u"/csv-import/json"_s, Json { { "type", type }, { "data", rows } }, s.ann);
        EXPECT_EQ(imported.status, 200) << imported.bytes.toStdString();
        return QString::fromStdString(
            s.backend.get(u"/import-batches"_s, s.ann).data()[0]["id"].get<std::string>());
    };
    const QString quotes
        = importOf("quotes", Json::parse(R"([{"title": "Cozinha em L", "total": "12.450,50"},
            {"title": "Closet da suíte", "total": "3.980,00"}])"));
    const QString projects = importOf("projects",
        Json::parse(R"([{"title": "Obra Rua das Flores"}, {"title": "Obra Av. Brasil"}])"));
    // Empty when no record has the title, which the loop below uses to tell a record still listed
    // from one in the trash.
    const auto idOfTitle = [&](const char *collection, const char *title) {
        for (const Json &record :
            s.backend.get(u"/"_s + QString::fromLatin1(collection) + u"?per_page=100"_s, s.ann)
                .data())
            if (record["title"] == title)
                return QString::fromStdString(record["id"].get<std::string>());
        return QString();
    };
    // Each batch gets one of its two records edited, in a field its rows did not set. The preview
    // must then count two records for the trash but name a single edit. A failed edit would leave
    // nothing to name, hence the fatal assertions.
    ASSERT_EQ(s.backend
                  .json("PATCH", u"/quotes/"_s + idOfTitle("quotes", "Cozinha em L"),
                      Json { { "notes", "Tampo em quartzo" } }, s.ann)
                  .status,
        200);
    ASSERT_EQ(s.backend
                  .json("PATCH", u"/projects/"_s + idOfTitle("projects", "Obra Av. Brasil"),
                      Json { { "description", "Ilha com cooktop" } }, s.ann)
                  .status,
        200);

    for (const auto &[batch, collection, title, field] :
        { std::tuple { quotes, "quotes", "Cozinha em L", "notes" },
            std::tuple { projects, "projects", "Obra Av. Brasil", "description" } }) {
        const Reply told = s.backend.get(u"/import-batches/"_s + batch + u"/revert"_s, s.ann);
        ASSERT_EQ(told.status, 200) << told.bytes.toStdString();
        // Compared as a whole: for the first batch the object must be {"quotes": 2}, and a count
        // for a further collection would fail.
        EXPECT_EQ(told.data()["trash"], Json({ { collection, 2 } })) << told.bytes.toStdString();
        // Both imports made new records and changed none that existed, so there is nothing to give
        // back.
        EXPECT_EQ(told.data()["restored"], 0);
        EXPECT_TRUE(told.data()["conflicts"].empty());
        ASSERT_EQ(told.data()["kept_edits"].size(), 1u) << told.bytes.toStdString();
        const Json edit = told.data()["kept_edits"][0];
        EXPECT_EQ(edit["record_name"], title);
        EXPECT_EQ(edit["field"], field);
        EXPECT_EQ(edit["in_trash"], true);
        EXPECT_FALSE(idOfTitle(collection, title).isEmpty()) << "asking changes nothing";

        // Follows its preview with no write in between, so the two lists of edits can be compared
        // for equality.
        const Reply undone = revert(s, batch, s.ann);
        ASSERT_EQ(undone.status, 200) << undone.bytes.toStdString();
        EXPECT_EQ(undone.data()["kept_edits"], told.data()["kept_edits"]);
        EXPECT_TRUE(idOfTitle(collection, title).isEmpty());
    }
    // The quotes batch is already undone by now, yet the answers concern who asks: 403 for a
    // member without the right, 404 for a user of another company.
    EXPECT_EQ(s.backend.get(u"/import-batches/"_s + quotes + u"/revert"_s, s.sam).status, 403);
    EXPECT_EQ(s.backend.get(u"/import-batches/"_s + quotes + u"/revert"_s, s.bob).status, 404);
}

TEST(ImportHistory, AnUndoTakesTheRightsOfWhatItRemoves)
{
    SalesShop s;
    const QString batch = importContacts(s, { "Lia Prado" });
    const std::string company
        = s.backend.get(u"/auth/user"_s, s.ann).data()["user"]["company"]["id"];
    // The replies are not checked here; a grant that failed would show in the statuses expected
    // after it. The second call repeats `imports.csv`, so the test does not depend on whether the
    // route replaces the permissions or adds to them.
    const auto give = [&](Json permissions) {
        s.backend.json("PUT",
            u"/companies/"_s + QString::fromStdString(company) + u"/team/"_s
                + s.backend.userId(s.sam),
            Json { { "permissions", std::move(permissions) } }, s.ann);
    };
    // Reading the history is not deleting clients: the undo would remove one.
    give({ { "imports.csv", true } });
    EXPECT_EQ(s.backend.get(u"/import-batches"_s, s.sam).status, 200);
    EXPECT_EQ(revert(s, batch, s.sam).status, 403);
    EXPECT_FALSE(clientNamed(s, "Lia Prado").isEmpty());
    give({ { "imports.csv", true }, { "crm.delete_clients", true } });
    // The same batch as in the refused call: a 403 leaves it as it was, and the undo works once
    // the right to delete clients is there.
    EXPECT_EQ(revert(s, batch, s.sam).status, 200);
    EXPECT_TRUE(clientNamed(s, "Lia Prado").isEmpty());
}

TEST(ImportHistory, IsTheImportersAndTheCompanysOwn)
{
    SalesShop s;
    const QString batch = importContacts(s, { "Ana Lima" });
    // A sales member may import contacts, but not read or undo the history.
    EXPECT_EQ(s.backend.get(u"/import-batches"_s, s.sam).status, 403);
    EXPECT_EQ(revert(s, batch, s.sam).status, 403);
    // Another company's batch answers like the unknown id 999 below, so the status does not tell
    // that it exists.
    EXPECT_EQ(revert(s, batch, s.bob).status, 404);
    EXPECT_EQ(revert(s, u"999"_s, s.ann).status, 404);
    EXPECT_FALSE(clientNamed(s, "Ana Lima").isEmpty());
    // The entries are the imports' own: nobody writes them by hand.
    EXPECT_EQ(
        s.backend.json("POST", u"/import-batches"_s, Json { { "type", "clients" } }, s.ann).status,
        405);
    EXPECT_EQ(
        s.backend
            .json("PUT", u"/import-batches/"_s + batch, Json { { "status", "completed" } }, s.ann)
            .status,
        404)
        << "a batch has no path of its own";
    // This batch has not been undone and nothing was added on its client, so the 422 concerns the
    // body: the route does not take a `force` field.
    EXPECT_EQ(s.backend
                  .json("POST", u"/import-batches/"_s + batch + u"/revert"_s,
                      Json { { "force", true } }, s.ann)
                  .status,
        422);
}

} // namespace importhistorytest
