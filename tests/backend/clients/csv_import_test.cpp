/*
 * Runs the CSV import of a real backend process from end to end: preview of a file, import by
 * upload or as JSON rows, saved mappings, the template and the import history. A shared fixture
 * starts the backend and signs in the owner of a company, and the parameterised suites derive from
 * it to run one check over a table of cases. A test usually prepares clients through the ordinary
 * routes, sends rows, reads the counts and errors in the reply, and then lists the stored records
 * to see that they agree. Rows are matched to clients already there, so what a test stores first
 * decides what the import does.
 */
#include "backend_process.h"

#include "support/csv_file_cases.h"
#include "support/outside_program.h"
#include "support/python_csv.h"
#include "support/temporary_data_folder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>
#include <map>

using namespace Qt::StringLiterals;
using backendtest::FilePart;
using backendtest::Json;
using backendtest::Reply;

namespace csvimporttest {

// GoogleTest builds a new fixture object for each test and each parameter, so every run starts
// with its own backend and a company that holds only what the test puts there.
class CsvImportRoutes : public testing::Test {
protected:
    CsvImportRoutes() { owner = backend.ownerWithCompany(u"owner@oak.test"_s, u"Oak Cabinets"_s); }

    // Sends the bytes as a multipart form with one file part. The file name is fixed as
    // clientes.csv, which a later test expects as the label of the history entry. An empty token
    // means the owner.
    Reply upload(const QString &path, const QByteArray &csv,
        const QList<std::pair<QString, QString>> &fields = {}, const QString &token = {})
    {
        return backend.form(path, fields,
            { FilePart { u"file"_s, u"clientes.csv"_s, "text/csv", csv } },
            token.isEmpty() ? owner : token);
    }

    // Sends rows already split into fields, the way round the CSV reader. An empty token means the
    // owner, as in upload().
    Reply importJson(const Json &body, const QString &token = {})
    {
        return backend.json("POST", u"/csv-import/json"_s, body, token.isEmpty() ? owner : token);
    }

    // Creates a client through the ordinary route, as if typed by hand, and returns the stored
    // record with its id. Fields given as an empty QString are sent as empty text, not left out.
    // The status is not checked here.
    Json client(
        const QString &name, const QString &email, const QString &phone, const QString &city)
    {
        return backend
            .json("POST", u"/clients"_s,
                Json { { "name", name.toStdString() }, { "email", email.toStdString() },
                    { "phone", phone.toStdString() }, { "city", city.toStdString() } },
                owner)
            .data();
    }

    // Lists a collection as the given user, or as the owner. It asks for one page of 100, so a
    // test that compares sizes has to stay within that number of records.
    Json all(const QString &collection, const QString &token = {})
    {
        return backend
            .get(u"/"_s + collection + u"?per_page=100"_s, token.isEmpty() ? owner : token)
            .data();
    }

    backendtest::BackendProcess backend;
    // The token sent as the owner; the helpers fall back to it when a test passes none.
    QString owner;
};

TEST_F(CsvImportRoutes, PreviewReadsTheFileAsRfc4180AndSuggestsTheMapping)
{
    // The literals are split after an escape where the next letter is a hex digit: without the
    // break, the "e" of "Observações" and the "a" of "Peña" would be read as part of the escape.
    // The text packs in a byte order mark, a repeated header, a quoted comma, a line break inside
    // quotes and empty cells.
    const QByteArray csv = "\xEF\xBB\xBFNome,E-mail,Telefone,Observa\xC3\xA7\xC3\xB5"
                           "es,E-mail\r\n"
                           "\"Souza, Ana\",ana@loja.test,11 5555-0100,\"Quer portas\r\nshaker\","
                           "ana2@loja.test\r\n"
                           "Jos\xC3\xA9 Pe\xC3\xB1"
                           "a,jose@loja.test,,,\r\n";
    const Reply reply = upload(u"/csv-import/preview"_s, csv);
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    const Json data = reply.data();
    EXPECT_EQ(data["type"], "clients");
    EXPECT_EQ(data["total_rows"], 2) << "the quoted line break is no new row";
    // The repeated header becomes "E-mail (2)", because the preview rows and the mapping are
    // objects keyed by header and two equal keys would lose a column. The first name is plain
    // "Nome", so the byte order mark is not part of it.
    EXPECT_EQ(data["original_headers"],
        Json::parse(R"j(["Nome", "E-mail", "Telefone", "Observações", "E-mail (2)"])j"));
    // The headers list holds a simplified form, in lower case and without accents, while
    // original_headers keeps the text of the file.
    EXPECT_EQ(data["headers"][3], "observacoes");
    EXPECT_EQ(data["preview"][0]["Observações"], "Quer portas\r\nshaker");
    EXPECT_EQ(data["preview"][0]["Nome"], "Souza, Ana");
    // The second e-mail column is suggested as null, that is unmapped, since the first already
    // fills that field. Json objects compare by content, so the order of the keys does not matter.
    EXPECT_EQ(data["suggested_mapping"],
        Json::parse(R"j({"Nome": "name", "E-mail": "email", "Telefone": "phone",
            "Observações": "notes", "E-mail (2)": null})j"));
    EXPECT_EQ(data["target_fields"][0],
        Json::parse(R"({"key": "name", "label": "Name", "required": true})"));

    // The same file is read again with the type given in the form. The explicit type wins over the
    // "clients" found above, and the target fields follow it.
    const Reply asQuotes
        = upload(u"/csv-import/preview"_s, csv, { { u"catalog_type"_s, u"quotes"_s } });
    EXPECT_EQ(asQuotes.data()["type"], "quotes");
    EXPECT_EQ(asQuotes.data()["target_fields"][0]["key"], "title");
    // Excel's CSV on Windows: Windows-1252 and, in a pt-BR or es spreadsheet, semicolons.
    const Reply windows1252
        = upload(u"/csv-import/preview"_s, "Nome;Cidade\r\nJo\xE3o;S\xE3o Paulo\r\n");
    ASSERT_EQ(windows1252.status, 200) << windows1252.bytes.toStdString();
    // The byte E3 followed by a plain "o" is not valid UTF-8, so the right letter here means the
    // reader turned to Windows-1252; the two separate cells mean it found the semicolon.
    EXPECT_EQ(windows1252.data()["preview"][0]["Nome"], "João");
    EXPECT_EQ(windows1252.data()["preview"][0]["Cidade"], "São Paulo");
}

// One file that can't be read as CSV, and what the refusal has to say about it.
struct UnreadableCase {
    // Becomes part of the test's name, where GoogleTest allows just letters, digits and
    // underscores.
    const char *name;
    QByteArray csv;
    // Searched for in the raw bytes of the reply, so it has to be written as it appears inside the
    // JSON.
    const char *saying;
};

class CsvImportUnreadable : public CsvImportRoutes,
                            public testing::WithParamInterface<UnreadableCase> { };

TEST_P(CsvImportUnreadable, IsRefusedSayingWhyAndNothingIsStored)
{
    // The preview and the import have to refuse the same file in the same way, or a user could be
    // shown rows that the import then rejects.
    for (const QString &path : { u"/csv-import/preview"_s, u"/csv-import/clients"_s }) {
        const Reply reply = upload(path, GetParam().csv);
        ASSERT_EQ(reply.status, 422) << reply.bytes.toStdString();
        EXPECT_NE(reply.bytes.indexOf(GetParam().saying), -1) << reply.bytes.toStdString();
    }
    // Looked at after both requests, so it covers the import route, which could have stored the
    // rows before the bad one.
    EXPECT_TRUE(all(u"clients"_s).empty());
}

// The two cases with zero bytes pass their length, 64 and 31, because a QByteArray made from a
// plain literal ends at the first zero. A change to those texts needs a new count. For the open
// quote the row named is where the quote starts: the header is row 1, Ana row 2 and Jo row 3,
// although the reader runs on to the end of the file.
INSTANTIATE_TEST_SUITE_P(Files, CsvImportUnreadable,
    testing::Values(UnreadableCase { "workbookUnderACsvName",
                        QByteArray("PK\x03\x04\x14\0\0\0\x08\0\xa4\xae\x23\x5e\x1c\xe7\x4f\x1e"
                                   "\x26\0\0\0\x44\x02\0\0\x13\0\0\0[Content_Types].xml\xb3"
                                   "\xb1\xaf\xc8\xcd\x51\x28\x4b\x2d\x2a\xce\xcc\xcf\xb3\x55",
                            64),
                        "no text" },
        UnreadableCase { "quoteNeverClosed", "Nome,Obs\nAna,ok\nJo,\"aberta\nBia,x\n", "row 3" },
        UnreadableCase { "nulOnARow", QByteArray("Nome,Cidade\nAna,Porto\nJo\0,Faro\n", 31),
            "Row 3 of the file holds bytes that are no text" }),
    [](const auto &info) { return std::string(info.param.name); });

/// The files every reader of ours is held to, uploaded to the stand-in: its import reads the
/// records Python's csv module reads, cell for cell.
class CsvImportFiles : public CsvImportRoutes,
                       public testing::WithParamInterface<testsupport::CsvFileCase> { };

// Writes the case to disk, has Python read that file, uploads the same bytes and compares the two
// readings. Python's answer is the reference, so a new case needs no expected cells written by
// hand.
TEST_P(CsvImportFiles, ThePreviewReadsTheRecordsPythonReads)
{
    const testsupport::CsvFileCase &c = GetParam();
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.path() + u"/file.csv"_s;
    ASSERT_TRUE(testsupport::writeCsvFile(c, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const testsupport::ProgramRun run
        = testsupport::readPythonCsv(path, c.encoding, c.separator, false);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const Json records = Json::parse(run.out.toStdString());
    // An empty list has to stop the test, since size() - 1 below is unsigned and would wrap round
    // to a huge number.
    ASSERT_FALSE(records.empty());

    const Reply reply = upload(u"/csv-import/preview"_s, file.readAll());
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    const Json data = reply.data();
    EXPECT_EQ(data["total_rows"], records.size() - 1);
    // The cells of a record are the second element of the pair the Python helper prints.
    const std::vector<std::string> header = records[0][1];
    ASSERT_EQ(data["original_headers"].size(), header.size());
    // Headers are compared with the blanks at their ends removed, while the cells further down
    // have to match exactly, blanks included.
    for (std::size_t i = 0; i < header.size(); ++i)
        EXPECT_EQ(
            data["original_headers"][i], QString::fromStdString(header[i]).trimmed().toStdString());
    // The preview shows at most five rows: a file of eight records has seven rows below the header
    // and previews five, one of three records previews two.
    ASSERT_EQ(data["preview"].size(), std::min<std::size_t>(5, records.size() - 1));
    for (std::size_t r = 0; r < data["preview"].size(); ++r) {
        const std::vector<std::string> cells = records[r + 1][1];
        Json expected = Json::object();
        // Cells beyond the header are dropped, and a record shorter than the header has no key for
        // the cells it lacks, so the preview must leave them out and not show them as empty.
        for (std::size_t i = 0; i < cells.size() && i < header.size(); ++i)
            expected[data["original_headers"][i].get<std::string>()] = cells[i];
        EXPECT_EQ(data["preview"][r], expected) << "record " << r;
    }
    // A case may carry no expected mapping; then the reading of the records alone is checked.
    if (c.suggested)
        EXPECT_EQ(data["suggested_mapping"], Json::parse(c.suggested));
}

INSTANTIATE_TEST_SUITE_P(Files, CsvImportFiles, testing::ValuesIn(testsupport::csvFileCases()),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CsvImportRoutes, ABlankAfterAClosingQuoteNeverJoinsTheRecords)
{
    // Picks one case out of the shared table by name, to run it through the import and not just
    // the preview. begin() and end() come from separate calls, so csvFileCases() has to return the
    // same container each time.
    const auto found = std::find_if(testsupport::csvFileCases().begin(),
        testsupport::csvFileCases().end(), [](const testsupport::CsvFileCase &c) {
            return std::string(c.name) == "blankAfterAClosingQuote";
        });
    // The iterator is dereferenced next, so a renamed case has to stop the test here.
    ASSERT_NE(found, testsupport::csvFileCases().end());
    const Reply reply = upload(u"/csv-import/clients"_s, found->bytes,
        { { u"mapping"_s,
            u"{\"Nome\": \"name\", \"E-mail\": \"email\", \"Cidade\": \"city\", "
            u"\"Notas\": \"notes\"}"_s } });
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    EXPECT_EQ(reply.data()["imported"], 3) << reply.bytes.toStdString();
    EXPECT_TRUE(reply.data()["errors"].empty()) << reply.bytes.toStdString();
    // Keyed by name, with the e-mail as value: two records run together would lose a name or leave
    // an e-mail with the wrong client, which the count of three alone might not tell.
    std::map<std::string, std::string> emails;
    for (const Json &client : all(u"clients"_s))
        emails[client["name"].get<std::string>()] = client.value("email", std::string());
    EXPECT_EQ(emails,
        (std::map<std::string, std::string> { { "Ana Reis", "ana.reis@x.test" },
            { "Bia Lopes", "bia.lopes@x.test" }, { "Caio Dias", "caio@x.test" } }));
}

// One way of creating records by import, tried by a member who lacks the right.
struct RightCase {
    const char *name;
    // The bare word "mappings" stands for saving a column mapping; the remaining values are upload
    // routes, used as they are.
    const char *path; // "json:<type>" for the JSON import
};

class CsvImportRights : public CsvImportRoutes, public testing::WithParamInterface<RightCase> { };

TEST_P(CsvImportRights, AMemberWithoutTheCreateRightIsRefused)
{
    const QString installer = backend.memberOf(owner, u"ivo@oak.test"_s, u"fabricator"_s);
    const QString path = QString::fromUtf8(GetParam().path);
    Reply reply;
    // mid(5) cuts off "json:", so "json:quotes" sends the type "quotes". The row carries a name, a
    // title and a total so that one body serves all three types.
    if (path.startsWith(u"json:"_s)) {
        reply = importJson(Json { { "type", path.mid(5).toStdString() },
                               { "data",
                                   Json::array({ { { "name", "Ana" }, { "title", "Ana" },
                                       { "total", "10" } } }) } },
            installer);
    } else if (path == u"mappings") {
        reply = backend.json("POST", u"/csv-import/mappings"_s,
            Json { { "type", "clients" }, { "name", "Loja" }, { "mapping", Json::object() } },
            installer);
    } else {
        // The empty list of form fields is there to reach the token parameter; without the token
        // the upload would go out as the owner.
        reply = upload(path, "name,title,total\nAna,Ana,10\n", {}, installer);
    }
    EXPECT_EQ(reply.status, 403) << reply.bytes.toStdString();
    // These lists are read as the owner, so an empty result means that nothing was stored, not
    // that the member can't see it.
    EXPECT_EQ(all(u"clients"_s).size(), 0);
    EXPECT_EQ(all(u"quotes"_s).size(), 0);
    EXPECT_EQ(all(u"projects"_s).size(), 0);
}

// The guessed upload has a case of its own because its path names no type, so the right can't be
// told from the path alone.
INSTANTIATE_TEST_SUITE_P(Paths, CsvImportRights,
    testing::Values(RightCase { "jsonClients", "json:clients" },
        RightCase { "jsonQuotes", "json:quotes" }, RightCase { "jsonProjects", "json:projects" },
        RightCase { "uploadClients", "/csv-import/clients" },
        RightCase { "uploadQuotes", "/csv-import/quotes" },
        RightCase { "uploadProjects", "/csv-import/projects" },
        RightCase { "uploadGuessed", "/csv-import/auto" }, RightCase { "saveMapping", "mappings" }),
    [](const auto &info) { return std::string(info.param.name); });

struct MalformedCase {
    const char *name;
    // Has to be well-formed JSON, since the test parses it before sending and a syntax error would
    // throw there. What is wrong lies in the content.
    const char *body;
};

class CsvImportMalformed : public CsvImportRoutes,
                           public testing::WithParamInterface<MalformedCase> { };

TEST_P(CsvImportMalformed, IsRefusedWith422AndNothingIsStored)
{
    const Reply reply = importJson(Json::parse(GetParam().body));
    EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
    EXPECT_EQ(all(u"clients"_s).size(), 0);
}

// The unknown type comes with an empty list, so the type itself is what gets refused. The last
// case shows that a body can't name a company: an undeclared member is an error, not something
// passed over.
INSTANTIATE_TEST_SUITE_P(Bodies, CsvImportMalformed,
    testing::Values(MalformedCase { "noType", R"({"data": [{"name": "Ana"}]})" },
        MalformedCase { "unknownType", R"({"type": "invoices", "data": []})" },
        MalformedCase { "dataNoList", R"({"type": "clients", "data": {"name": "Ana"}})" },
        MalformedCase { "rowNoObject", R"({"type": "clients", "data": [3]})" },
        MalformedCase { "cellNoText", R"({"type": "clients", "data": [{"name": 4}]})" },
        MalformedCase { "unknownStrategy",
            R"({"type": "clients", "data": [{"name": "Ana"}], "dedupe_strategy": "replace"})" },
        MalformedCase { "undeclaredMember",
            R"({"type": "clients", "data": [{"name": "Ana"}], "company_id": 2})" }),
    [](const auto &info) { return std::string(info.param.name); });

// One row sent against one stored client, with the strategy to use and the outcome expected.
struct DuplicateCase {
    const char *strategy;
    // Goes into the test's name alone; what the client is really matched by follows from the row.
    const char *matchedBy;
    Json row;
    // Exactly one of the three is 1, since a single row is sent and it ends in one of these ways.
    int imported, updated, skipped;
    // Empty text stands for a phone that is missing as well as for one stored empty.
    const char *phoneAfter;
    const char *cityAfter;
};

class CsvImportDuplicates : public CsvImportRoutes,
                            public testing::WithParamInterface<DuplicateCase> { };

TEST_P(CsvImportDuplicates, AMatchingClientIsSkippedMergedOrOverwritten)
{
    const DuplicateCase &c = GetParam();
    // The stored client has a city and no phone, so one row can show both a gap being filled and a
    // value being kept or replaced.
    client(u"Ana Souza"_s, u"ana@loja.test"_s, QString(), u"Porto"_s);
    const Reply reply = importJson(Json { { "type", "clients" }, { "data", Json::array({ c.row }) },
        { "dedupe_strategy", c.strategy } });
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    EXPECT_EQ(reply.data()["imported"], c.imported);
    EXPECT_EQ(reply.data()["updated"], c.updated);
    EXPECT_EQ(reply.data()["skipped"], c.skipped);
    const Json clients = all(u"clients"_s);
    // The match must not create a second client under any strategy.
    ASSERT_EQ(clients.size(), 1);
    // The default applies when the field is absent. A field present as null would be returned as
    // null and would not equal the empty text.
    EXPECT_EQ(clients[0].value("phone", Json("")), c.phoneAfter);
    EXPECT_EQ(clients[0].value("city", Json("")), c.cityAfter);
    const Json batches = all(u"import-batches"_s);
    // No case here imports a new client, so an update is the one thing that can make a history
    // entry; a skipped row leaves none.
    EXPECT_EQ(batches.size(), c.updated > 0 ? 1U : 0U) << "only an import that changed something";
}

// The name differs from the stored one, and the e-mail has a leading blank and capitals, so the
// match rests on the e-mail after it has been trimmed and its case ignored.
const Json kByEmail { { "name", "A. Souza" }, { "email", " ANA@loja.test" },
    { "phone", "+55 11 5555-0100" }, { "city", "Lisboa" } };

// Merge fills gaps: the empty phone takes the row's number and the city stays Porto. Overwrite
// also turns Porto into Lisboa. Merging by name brings a city alone, which is already filled, so
// nothing changes and the row counts as skipped, not updated. Overwriting by name changes the city
// to Braga and leaves the phone empty, as the row has none.
INSTANTIATE_TEST_SUITE_P(Strategies, CsvImportDuplicates,
    testing::Values(DuplicateCase { "skip", "email", kByEmail, 0, 0, 1, "", "Porto" },
        DuplicateCase { "merge", "email", kByEmail, 0, 1, 0, "+55 11 5555-0100", "Porto" },
        DuplicateCase { "overwrite", "email", kByEmail, 0, 1, 0, "+55 11 5555-0100", "Lisboa" },
        DuplicateCase { "merge", "name", Json { { "name", "ana souza" }, { "city", "Braga" } }, 0,
            0, 1, "", "Porto" },
        DuplicateCase { "overwrite", "name", Json { { "name", "ana souza" }, { "city", "Braga" } },
            0, 1, 0, "", "Braga" }),
    [](const auto &info) {
        // Gives names such as "mergeByname". The pair of strategy and key has to be unique in the
        // table, because GoogleTest rejects two tests of one name.
        return std::string(info.param.strategy) + "By" + info.param.matchedBy;
    });

// The parameter is the strategy itself, sent in the request and used as the test's name.
class CsvImportStranger : public CsvImportRoutes,
                          public testing::WithParamInterface<const char *> { };

// "Maria Silva, m2@x" is not "Maria Silva, m1@x": whatever the strategy, she comes in as a new
// client, listed as a possible duplicate, and the client there keeps what she had.
TEST_P(CsvImportStranger, ASameNameRowOfAnotherEmailIsANewClientListedAsADuplicate)
{
    // The reply is kept for its id, which later tells the old client from the new one of the same
    // name.
    const Json maria = client(u"Maria Silva"_s, u"m1@x.test"_s, u"11 5555 0101"_s, u"Porto"_s);
    const Reply reply = importJson(Json { { "type", "clients" },
        { "data",
            Json::array(
                { { { "name", "Maria Silva" }, { "email", "m2@x.test" }, { "city", "Braga" } } }) },
        { "rows", Json::array({ 7 }) }, { "dedupe_strategy", GetParam() } });
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    EXPECT_EQ(reply.data()["imported"], 1);
    EXPECT_EQ(reply.data()["updated"], 0);
    EXPECT_EQ(reply.data()["skipped"], 0);
    ASSERT_EQ(reply.data()["possible_duplicates"].size(), 1u) << reply.bytes.toStdString();
    // The row number is the 7 given in "rows", not the row's place in the list sent.
    EXPECT_EQ(reply.data()["possible_duplicates"][0]["row"], 7);
    EXPECT_EQ(reply.data()["possible_duplicates"][0]["name"], "Maria Silva");
    EXPECT_EQ(reply.data()["possible_duplicates"][0]["existing_client_id"], maria["id"]);
    const Json clients = all(u"clients"_s);
    ASSERT_EQ(clients.size(), 2u);
    // Both clients are called Maria Silva, so they are told apart by id, whichever comes first in
    // the list.
    for (const Json &each : clients) {
        if (each["id"] == maria["id"]) {
            EXPECT_EQ(each["email"], "m1@x.test");
            EXPECT_EQ(each["city"], "Porto");
        } else {
            EXPECT_EQ(each["email"], "m2@x.test");
            EXPECT_EQ(each["city"], "Braga");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Strategies, CsvImportStranger,
    testing::Values("skip", "merge", "overwrite"),
    [](const auto &info) { return std::string(info.param); });

// What a row holds is checked: each refused row is named by its row in the spreadsheet, and the
// rest come in.
TEST_F(CsvImportRoutes, RowsOfNoEmailNoPhoneOrAFormulaAreRefusedByTheirSpreadsheetRow)
{
    // The "rows" list runs parallel to "data": the third row, the formula, is number 15 because 14
    // is left out. The numbers sent, and not the positions, are what the errors must show.
    const Reply reply = importJson(Json { { "type", "clients" },
        { "data",
            Json::array({ { { "name", "Ana Souza" }, { "email", "not-an-email" } },
                { { "name", "Bruno Lima" }, { "phone", "phone?" } },
                { { "name", "=HYPERLINK(\"http://x.test\",\"Ana\")" } },
                { { "name", "Carla Dias" }, { "email", "carla@loja.test" },
                    { "phone", "+55 (11) 91234-5678" } },
                // Typing slips: no domain's dot, two at signs, six digits, a mobile of five.
                { { "name", "Dário Sá" }, { "email", "dario@loja" } },
                { { "name", "Eva Reis" }, { "email", "eva@@loja.pt" } },
                { { "name", "Filipa Lopes" }, { "phone", "912 345" } },
                { { "name", "Gil Matos" }, { "cell", "91234" } },
                // A local number of seven digits, and its extension, are a phone.
                { { "name", "Hugo Dias" }, { "phone", "555.0100 ext. 12" } } }) },
        { "rows", Json::array({ 12, 13, 15, 16, 17, 18, 19, 20, 21 }) } });
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    EXPECT_EQ(reply.data()["imported"], 2);
    const Json errors = reply.data()["errors"];
    // Nine rows go in, two are imported and seven refused, so none goes missing without a word.
    ASSERT_EQ(errors.size(), 7u) << errors.dump();
    // Pairs the spreadsheet row with a piece of text its message must hold, in the order the rows
    // were sent. Apart from the formula, that text is the refused cell itself, so the user can
    // find it.
    const std::vector<std::pair<int, const char *>> refused { { 12, "not-an-email" },
        { 13, "phone?" }, { 15, "formula" }, { 17, "dario@loja" }, { 18, "eva@@loja.pt" },
        { 19, "912 345" }, { 20, "91234" } };
    for (std::size_t i = 0; i < refused.size(); ++i) {
        EXPECT_EQ(errors[i]["row"], refused[i].first) << errors.dump();
        EXPECT_NE(
            errors[i]["message"].get<std::string>().find(refused[i].second), std::string::npos)
            << errors[i].dump();
    }
    QStringList names;
    for (const Json &client : all(u"clients"_s))
        names.append(QString::fromStdString(client["name"].get<std::string>()));
    names.sort();
    EXPECT_EQ(names, (QStringList { u"Carla Dias"_s, u"Hugo Dias"_s }));

    // An uploaded file's rows are numbered as the spreadsheet shows them, the header row 1; a
    // row of fewer cells than the header is refused.
    const Reply uploaded = upload(u"/csv-import/clients"_s,
        "Nome,E-mail,Telefone\nDora,dora@loja.test,11 5555 0102\n\nEva,eva@loja.test\n"
        "Fabio,fabio.loja.test,11 5555 0103\n");
    ASSERT_EQ(uploaded.status, 200) << uploaded.bytes.toStdString();
    EXPECT_EQ(uploaded.data()["imported"], 1);
    ASSERT_EQ(uploaded.data()["errors"].size(), 2u) << uploaded.bytes.toStdString();
    // The header is row 1 and Dora row 2. The blank line is row 3: it is counted but not reported,
    // which puts Eva, with two cells instead of three, at row 4 and Fabio, whose e-mail has no at
    // sign, at row 5.
    EXPECT_EQ(uploaded.data()["errors"][0]["row"], 4);
    EXPECT_EQ(uploaded.data()["errors"][1]["row"], 5);
}

TEST_F(CsvImportRoutes, APhoneFindsTheClientWrittenAnotherWay)
{
    // The client has no e-mail and the row has another name, so the phone is the one thing they
    // share, written with different punctuation.
    client(u"Bruno Lima"_s, QString(), u"(11) 5555-0199"_s, u"Santos"_s);
    const Reply reply = importJson(Json { { "type", "clients" },
        { "data",
            Json::array({ { { "name", "Bruno L." }, { "phone", "11 5555 0199" },
                { "email", "bruno@loja.test" } } }) },
        { "dedupe_strategy", "merge" } });
    EXPECT_EQ(reply.data()["updated"], 1);
    // Merging fills the e-mail that was empty, which shows that the update reached this client.
    EXPECT_EQ(all(u"clients"_s)[0]["email"], "bruno@loja.test");
}

TEST_F(CsvImportRoutes, AQuotesTotalIsKeptInWholeCentsWithItsClient)
{
    // Kept for its id, to check that the quote is tied to this client by the e-mail in the row.
    const Json ana = client(u"Ana Souza"_s, u"ana@loja.test"_s, QString(), u"Porto"_s);
    const Reply reply = importJson(Json { { "type", "quotes" },
        { "data",
            Json::array({ { { "title", "Cozinha" }, { "client_email", "ana@loja.test" },
                              { "total", "R$ 12.450,50" }, { "currency", "brl" } },
                { { "title", "Lavanderia" }, { "total", "99,9" } },
                { { "title", "Closet" }, { "total", "much" } },
                { { "title", "Banheiro" }, { "client_name", "Nobody" }, { "total", "10" } } }) } });
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    EXPECT_EQ(reply.data()["imported"], 2);
    EXPECT_EQ(reply.data()["errors"].size(), 2);
    // With neither "rows" nor "first_row" in the request, rows are numbered from 1 by their place
    // in the list, so the total "much" is row 3. The quote for an unknown client is the second
    // error.
    EXPECT_EQ(reply.data()["errors"][0]["row"], 3);
    const Json quotes = all(u"quotes"_s);
    ASSERT_EQ(quotes.size(), 2);
    // Looked up by title, so the order of the list does not matter.
    std::map<std::string, Json> byTitle;
    for (const Json &quote : quotes)
        byTitle[quote["title"].get<std::string>()] = quote;
    // In "R$ 12.450,50" the point groups thousands and the comma starts the cents, which gives
    // 12450.50; "99,9" below is 99.90.
    EXPECT_DOUBLE_EQ(byTitle["Cozinha"]["total"].get<double>(), 12450.50);
    EXPECT_EQ(byTitle["Cozinha"]["currency"], "BRL");
    EXPECT_EQ(byTitle["Cozinha"]["client_id"], ana["id"]);
    EXPECT_DOUBLE_EQ(byTitle["Lavanderia"]["total"].get<double>(), 99.90);
    // Each is one line of the whole amount, which the quote's own figures add up to the total.
    const auto cents = [](const Json &amount) { return std::llround(amount.get<double>() * 100); };
    // The quote is fetched again by its id for its line items. Amounts are compared as whole
    // cents, 12450.50 becoming 1245050, so the rounding of doubles can't make equal sums differ.
    for (const auto &[title, listed] : byTitle) {
        const Json quote
            = backend
                  .get(u"/quotes/"_s + QString::fromStdString(listed["id"].get<std::string>()),
                      owner)
                  .data();
        ASSERT_EQ(quote["line_items"].size(), 1) << title;
        const Json &line = quote["line_items"][0];
        EXPECT_EQ(cents(line["total"]), cents(quote["total"])) << title;
        EXPECT_EQ(
            cents(line["unit_price"]) * line["qty"].get<std::int64_t>(), cents(quote["subtotal"]))
            << title;
        // Equal subtotal and total mean that the import neither added to the amount nor took
        // anything off it.
        EXPECT_EQ(cents(quote["subtotal"]), cents(quote["total"])) << title;
    }
}

TEST_F(CsvImportRoutes, AProjectTakesItsClientFromTheCallersCompanyOnly)
{
    client(u"Ana Souza"_s, u"ana@loja.test"_s, QString(), u"Porto"_s);
    const QString other = backend.ownerWithCompany(u"owner@pine.test"_s, u"Pine Kitchens"_s);
    // Carla has to exist in the other company; otherwise her row would be refused merely because
    // nobody has that name.
    backend.json("POST", u"/clients"_s, Json { { "name", "Carla Dias" } }, other);
    const Reply reply = importJson(Json { { "type", "projects" },
        { "data",
            Json::array({ { { "title", "Cozinha Ana" }, { "client_name", "ana souza" } },
                { { "title", "Cozinha Carla" }, { "client_name", "Carla Dias" } } }) } });
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    EXPECT_EQ(reply.data()["imported"], 1);
    // Ana is found although the row writes her name in lower case. Carla's row is an error, not a
    // project without a client.
    EXPECT_EQ(reply.data()["errors"][0]["row"], 2);
    EXPECT_EQ(all(u"projects"_s).size(), 1);
    EXPECT_EQ(all(u"projects"_s, other).size(), 0);
}

// The application sends a large file in batches under one key: the rows keep the file's
// numbers and the history holds one entry of the whole import.
TEST_F(CsvImportRoutes, TheBatchesOfOneFileMakeOneHistoryEntry)
{
    // Makes rows named after their number in the file: batch(201, 50) gives "Cliente 201" to
    // "Cliente 250".
    const auto batch = [](int first, int count) {
        Json rows = Json::array();
        for (int i = 0; i < count; ++i)
            rows.push_back({ { "name", "Cliente " + std::to_string(first + i) } });
        return rows;
    };
    Json second = batch(201, 50);
    // The fourth row of the second batch gets no name and must be refused. Its number in the file
    // is 201 + 3 = 204.
    second[3] = Json { { "email", "sem-nome@loja.test" } };
    // Both requests carry the same key and file name and differ in first_row and in the rows, as
    // two parts of one file would.
    for (const auto &[first, rows] : { std::pair(1, batch(1, 200)), std::pair(201, second) }) {
        const Reply reply = importJson(Json { { "type", "clients" }, { "data", rows },
            { "first_row", first }, { "import_key", "7f3c" }, { "file_name", "clientes.csv" } });
        ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    }
    const Json batches = all(u"import-batches"_s);
    ASSERT_EQ(batches.size(), 1);
    EXPECT_EQ(batches[0]["label"], "clientes.csv");
    EXPECT_EQ(batches[0]["source"], "csv");
    // The sum over both batches: 200 from the first and 49 from the second, whose nameless row is
    // not counted.
    EXPECT_EQ(batches[0]["summary"]["created"], 249);
    // The loop keeps no reply, so a nameless row is sent again by itself, with first_row 204, to
    // see the number it is reported under.
    const Reply last = importJson(Json { { "type", "clients" },
        { "data", Json::array({ { { "email", "x@loja.test" } } }) }, { "first_row", 204 } });
    EXPECT_EQ(last.data()["errors"][0]["row"], 204);
}

// The clients a batch matches its rows to are those of the company as they stand when it runs:
// one added, changed or deleted by hand after an earlier batch is found, found by what it holds
// now, or not found.
TEST_F(CsvImportRoutes, ABatchMatchesTheClientsAsTheyStandAfterTheBatchesBefore)
{
    // Imports the rows with the merge strategy and returns the result. The status is checked with
    // EXPECT because GoogleTest's ASSERT macros can't be used in a function that returns a value.
    const auto send = [this](const Json &rows) {
        const Reply reply = importJson(
            Json { { "type", "clients" }, { "data", rows }, { "dedupe_strategy", "merge" } });
        EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
        return reply.data();
    };
    send(Json::array({ { { "name", "Ana Reis" }, { "email", "ana@loja.test" } },
        { { "name", "Caio Dias" }, { "email", "caio@loja.test" } } }));
    // A copy of the list as the first batch left it; idOf searches this copy, so the ids stay at
    // hand after the changes below.
    const Json made = all(u"clients"_s);
    ASSERT_EQ(made.size(), 2);
    // Returns the id as text whether the JSON holds a string or a number, and an empty string for
    // an unknown name.
    const auto idOf = [&made](const char *name) {
        for (const Json &client : made)
            if (client["name"] == name)
                return QString::fromStdString(client["id"].is_string()
                        ? client["id"].get<std::string>()
                        : client["id"].dump());
        return QString();
    };
    // Three changes by hand between the batches: Bia is added, Ana's e-mail is changed and Caio is
    // deleted. An index of clients kept from the first batch would be wrong about all three.
    client(u"Bia Lopes"_s, u"bia@loja.test"_s, u"+351 21 555 0100"_s, QString());
    ASSERT_EQ(backend
                  .json("PUT", u"/clients/"_s + idOf("Ana Reis"),
                      Json { { "email", "ana.reis@loja.test" } }, owner)
                  .status,
        200);
    ASSERT_EQ(backend.send("DELETE", u"/clients/"_s + idOf("Caio Dias"), {}, owner).status, 200);

    // Bia is found by the digits of her phone and Ana by her new e-mail, which makes two updates.
    // Ana's old e-mail belongs to nobody now and Caio is gone, so those two rows become new
    // clients.
    const Json second = send(Json::array({
        { { "name", "Bia Lopes" }, { "phone", "(351) 21-555-0100" }, { "city", "Faro" } },
        { { "name", "Ana Reis" }, { "email", "ana.reis@loja.test" }, { "city", "Porto" } },
        { { "name", "Ana Reis" }, { "email", "ana@loja.test" } },
        { { "name", "Caio Dias" }, { "email", "caio@loja.test" } },
    }));
    EXPECT_EQ(second["updated"], 2) << second.dump();
    EXPECT_EQ(second["imported"], 2) << second.dump();
    // A multimap keeps two clients with the same e-mail as two entries, so an unwanted duplicate
    // would show in the comparison.
    std::multimap<std::string, std::string> clients;
    for (const Json &each : all(u"clients"_s))
        clients.emplace(
            each["email"].get<std::string>(), each.value("city", Json("")).get<std::string>());
    EXPECT_EQ(clients,
        (std::multimap<std::string, std::string> { { "ana.reis@loja.test", "Porto" },
            { "ana@loja.test", "" }, { "bia@loja.test", "Faro" }, { "caio@loja.test", "" } }));
}

// A key names one user's import of one kind while its entry stands. Rows sent under it by
// someone else, of another kind, or after the entry was undone go into an entry of their own,
// so that undoing each entry removes exactly what it lists.
TEST_F(CsvImportRoutes, AKeyJoinsOnlyTheSameUsersStandingEntryOfTheSameKind)
{
    const QString admin = backend.memberOf(owner, u"lia@oak.test"_s, u"admin"_s);
    // The key and the file name are the same in every call; the user, the type and the row are
    // what varies.
    const auto send = [this](const QString &token, const char *type, const Json &row) {
        const Reply reply
            = importJson(Json { { "type", type }, { "data", Json::array({ row }) },
                             { "import_key", "lote-1" }, { "file_name", "importação.csv" } },
                token);
        EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
    };
    send(owner, "clients", { { "name", "João Pereira" } });
    send(admin, "clients", { { "name", "Lucía Gómez" } });
    send(owner, "projects", { { "title", "Cozinha de canto" } });
    Json batches = all(u"import-batches"_s);
    // One key, but three entries: the admin is another user, and the projects are another kind.
    ASSERT_EQ(batches.size(), 3);
    for (const Json &batch : batches)
        EXPECT_EQ(batch["summary"]["created"], 1) << batch["type"];

    // The newest entry comes first, so the owner's first import is the last of the three.
    ASSERT_EQ(batches[2]["type"], "clients");
    const Reply undone = backend.send("POST",
        u"/import-batches/%1/revert"_s.arg(
            QString::fromStdString(batches[2]["id"].get<std::string>())),
        {}, owner);
    ASSERT_EQ(undone.status, 200) << undone.bytes.toStdString();
    // Same user, key and kind as the undone entry. Joining it would put a live client under an
    // entry already reverted, so a fourth entry has to appear.
    send(owner, "clients", { { "name", "Ana Luísa" } });
    batches = all(u"import-batches"_s);
    ASSERT_EQ(batches.size(), 4);
    EXPECT_EQ(batches[0]["status"], "completed");
    EXPECT_EQ(batches[0]["summary"]["created"], 1);
    EXPECT_EQ(batches[3]["status"], "reverted");
    // The undone entry keeps its own count of 1; the later row was not added to it.
    EXPECT_EQ(batches[3]["summary"]["created"], 1);
}

TEST_F(CsvImportRoutes, AnUploadMapsTheFileByTheGivenMapping)
{
    const Reply reply = upload(u"/csv-import/clients"_s, "Cliente,Cidade\nAna,Porto\nJo,\n",
        { { u"mapping"_s, u"{\"Cliente\": \"name\", \"Cidade\": null}"_s },
            { u"dedupe_strategy"_s, u"skip"_s } });
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    // The row "Jo," has an empty second cell but as many cells as the header, so it is accepted.
    EXPECT_EQ(reply.data()["imported"], 2);
    const Json clients = all(u"clients"_s);
    ASSERT_EQ(clients.size(), 2);
    // The given mapping sets "Cidade" to null, so the column must be left out, although its values
    // are in the file.
    EXPECT_FALSE(clients[0].contains("city") && clients[0]["city"] == "Porto");
    // The history takes its label from the name of the uploaded file, which upload() sets.
    EXPECT_EQ(all(u"import-batches"_s)[0]["label"], "clientes.csv");
}

// Two columns mapped to one field would keep one of them alone: the upload is refused, naming
// both, and stores nothing; the parts of the name are joined and stay allowed.
TEST_F(CsvImportRoutes, AnUploadMappingTwoColumnsToOneFieldIsRefused)
{
    const QByteArray csv = "Nome,Telem\xC3\xB3vel,Telefone\nAna,912 345 678,21 345 6789\n";
    const Reply refused = upload(u"/csv-import/clients"_s, csv,
        { { u"mapping"_s,
            u"{\"Nome\": \"name\", \"Telem\u00f3vel\": \"phone\", \"Telefone\": \"phone\"}"_s } });
    ASSERT_EQ(refused.status, 422) << refused.bytes.toStdString();
    // The names stand in quotes inside a JSON string, so the raw reply has a backslash before each
    // quote. They come in the order of the file's columns.
    EXPECT_NE(refused.bytes.indexOf("\\\"Telem\xC3\xB3vel\\\" and \\\"Telefone\\\""), -1)
        << refused.bytes.toStdString();
    EXPECT_TRUE(all(u"clients"_s).empty());

    // The same file goes in once the two columns have fields of their own, so it was the mapping
    // that was refused and not the data.
    const Reply kept = upload(u"/csv-import/clients"_s, csv,
        { { u"mapping"_s,
            u"{\"Nome\": \"name\", \"Telem\u00f3vel\": \"cell\", \"Telefone\": \"phone\"}"_s } });
    ASSERT_EQ(kept.status, 200) << kept.bytes.toStdString();
    const Json clients = all(u"clients"_s);
    ASSERT_EQ(clients.size(), 1u);
    // Compared by its ending, so a country code put before the number does not matter to this
    // test.
    EXPECT_TRUE(clients[0]["cell"].get<std::string>().ends_with("912 345 678")) << clients.dump();
    EXPECT_TRUE(clients[0]["phone"].get<std::string>().ends_with("21 345 6789")) << clients.dump();
}

// A file of "Nome" and "Sobrenome" keeps both in the name, suggested and mapped so; a phone with
// no country code is read in the company's country (a Brazilian shop's "(11) 98765-4321" is no
// US number), and still finds the client typed with the code.
TEST_F(CsvImportRoutes, ANameInTwoColumnsIsJoinedAndAPhoneReadInTheCompanysCountry)
{
    // Has to come before the uploads, since the country decides how a phone without a code is
    // read.
    ASSERT_EQ(backend
                  .json("PUT", u"/companies/"_s + backend.companyId(owner),
                      Json { { "country", "BR" } }, owner)
                  .status,
        200);
    // Paula is stored with the code +55, while the file gives her number without it. The two meet
    // only if the import adds the company's code to the row's number before it compares.
    client(u"Paula Dias"_s, QString(), u"+55 21 99876-5432"_s, u"Rio"_s);
    const QByteArray csv = "Nome,Sobrenome,Telefone\n"
                           "Maria,Souza,(11) 98765-4321\n"
                           "Paula,Dias,(21) 99876-5432\n";
    const Reply preview
        = upload(u"/csv-import/preview"_s, csv, { { u"catalog_type"_s, u"clients"_s } });
    ASSERT_EQ(preview.status, 200) << preview.bytes.toStdString();
    EXPECT_EQ(preview.data()["suggested_mapping"]["Nome"], "name") << preview.bytes.toStdString();
    EXPECT_EQ(preview.data()["suggested_mapping"]["Sobrenome"], "name");
    const Reply reply = upload(u"/csv-import/clients"_s, csv,
        { { u"mapping"_s,
              u"{\"Nome\": \"name\", \"Sobrenome\": \"name\", \"Telefone\": \"phone\"}"_s },
            { u"dedupe_strategy"_s, u"merge"_s } });
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    EXPECT_EQ(reply.data()["imported"], 1) << reply.bytes.toStdString();
    // Maria is the one new client. Paula's row may count as updated or as skipped; what matters is
    // that both rows are accounted for.
    EXPECT_EQ(reply.data()["imported"].get<int>() + reply.data()["updated"].get<int>()
            + reply.data()["skipped"].get<int>(),
        2)
        << reply.bytes.toStdString();
    EXPECT_EQ(all(u"clients"_s).size(), 2u) << "Paula is found by her phone, typed with the code";
    // Stays null if no client is called "Maria Souza", the two columns joined by a blank in the
    // order of the file, and the assertion below then prints the whole list.
    Json maria;
    for (const Json &each : all(u"clients"_s))
        if (each["name"] == "Maria Souza")
            maria = each;
    ASSERT_TRUE(maria.is_object()) << all(u"clients"_s).dump();
    // The code is put in front and the rest of the number stays as it was written in the file.
    EXPECT_EQ(maria["phone"], "+55 (11) 98765-4321");
}

TEST_F(CsvImportRoutes, MappingsAreTheCompanysOwn)
{
    // A column mapped to null is one the user chose not to import; a saved mapping may hold it,
    // while the number 3 further down is refused.
    const Reply saved = backend.json("POST", u"/csv-import/mappings"_s,
        Json { { "type", "clients" }, { "name", "Planilha da loja" },
            { "mapping", { { "Nome", "name" }, { "Obs", nullptr } } },
            { "dedupe_strategy", "skip" } },
        owner);
    ASSERT_EQ(saved.status, 201) << saved.bytes.toStdString();
    const QString id = QString::fromStdString(saved.data()["id"].get<std::string>());
    const Reply listed = backend.get(u"/csv-import/mappings?type=clients"_s, owner);
    ASSERT_EQ(listed.data().size(), 1);
    EXPECT_EQ(listed.data()[0]["mapping"]["Nome"], "name");
    // The type in the query filters the list, so a mapping for clients does not turn up under
    // quotes.
    EXPECT_EQ(backend.get(u"/csv-import/mappings?type=quotes"_s, owner).data().size(), 0);
    EXPECT_EQ(
        backend
            .json("POST", u"/csv-import/mappings"_s,
                Json { { "type", "clients" }, { "name", "x" }, { "mapping", { { "Nome", 3 } } } },
                owner)
            .status,
        422);

    const QString other = backend.ownerWithCompany(u"owner@pine.test"_s, u"Pine Kitchens"_s);
    EXPECT_EQ(backend.get(u"/csv-import/mappings"_s, other).data().size(), 0);
    // The other company gets 404, as for an id that does not exist. The owner's own delete comes
    // after it and has to succeed, which shows that the first attempt removed nothing.
    EXPECT_EQ(backend.send("DELETE", u"/csv-import/mappings/"_s + id, {}, other).status, 404);
    EXPECT_EQ(backend.send("DELETE", u"/csv-import/mappings/"_s + id, {}, owner).status, 200);
    EXPECT_EQ(backend.get(u"/csv-import/mappings"_s, owner).data().size(), 0);
}

TEST_F(CsvImportRoutes, TheTemplateIsACsvPythonReads)
{
    const Reply reply = backend.get(u"/csv-import/template?type=quotes"_s, owner);
    ASSERT_EQ(reply.status, 200);
    // Compared by its beginning, so a charset may follow the type.
    EXPECT_TRUE(reply.contentType.startsWith("text/csv"));
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.write(u"template.csv"_s, reply.bytes);
    // Python opens the file with newline='' so that its csv module sees the line ends as they are,
    // and prints the rows as JSON. With -c the first argument after the code is sys.argv[1], here
    // the path.
    const testsupport::ProgramRun run = testsupport::runProgram(u"/usr/bin/python3"_s,
        { u"-c"_s,
            u"import csv,sys,json; print(json.dumps(list(csv.reader(open(sys.argv[1], "
            u"newline='', encoding='utf-8')))))"_s,
            path });
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const Json rows = Json::parse(run.out.toStdString());
    ASSERT_EQ(rows.size(), 2);
    // Python's utf-8 codec would leave a byte order mark in front of the first cell, so this also
    // shows that the template starts without one.
    EXPECT_EQ(rows[0][0], "title");
    // The row below the header has to fill the same number of columns, as the import refuses a
    // shorter one.
    EXPECT_EQ(rows[0].size(), rows[1].size());
    EXPECT_EQ(backend.get(u"/csv-import/template?type=invoices"_s, owner).status, 422);
}

} // namespace csvimporttest
