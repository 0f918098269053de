#include "backend_process.h"
#include "stand_in_database.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;

namespace undeclaredcollectionstest {

struct WriteCase {
    const char *name;
    const char *method;
    const char *path; // `{id}` is the record an older run left in the collection
    const char *body;
};

void PrintTo(const WriteCase &c, std::ostream *out)
{
    *out << c.name;
}

// A collection no row names (one an older run or a test may have left records in): its reads
// answer as before, and a write of it answers 404 and stores nothing.
class UndeclaredCollections : public testing::TestWithParam<WriteCase> {
protected:
    static void SetUpTestSuite()
    {
        backend = new BackendProcess();
        token = backend->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        backendtest::StandInDatabase database(backend->dataFolder());
        id = database.addRecord(
            backend->companyId(token), "notes", Json { { "title", "Ring Ana back" } });
    }
    static void TearDownTestSuite()
    {
        delete backend;
        backend = nullptr;
    }

    static inline BackendProcess *backend = nullptr;
    static inline QString token;
    static inline QString id;
};

TEST_P(UndeclaredCollections, AWriteAnswersNotFoundAndStoresNothing)
{
    const WriteCase &c = GetParam();
    const QByteArray before = backend->get(u"/notes"_s, token).bytes;
    const auto reply = backend->send(
        c.method, QString::fromUtf8(c.path).replace(u"{id}"_s, id), QByteArray(c.body), token);
    EXPECT_EQ(reply.status, 404) << reply.bytes.toStdString();
    EXPECT_EQ(backend->get(u"/notes"_s, token).bytes, before);
    EXPECT_EQ(backend->get(u"/widgets"_s, token).status, 404);
}

INSTANTIATE_TEST_SUITE_P(Backend, UndeclaredCollections,
    testing::Values(WriteCase { "Create", "POST", "/notes", R"({"title":"Ring Tom"})" },
        WriteCase { "CreateInAnotherName", "POST", "/widgets", R"({"title":"Ring Tom"})" },
        // The catalog's collections are declared one by one, not the namespace.
        WriteCase { "InTheCatalog", "POST", "/catalog/widgets", R"({"title":"Ring Tom"})" },
        WriteCase { "Put", "PUT", "/notes/{id}", R"({"title":"Ring Tom"})" },
        WriteCase { "Patch", "PATCH", "/notes/{id}", R"({"title":"Ring Tom"})" },
        WriteCase { "Delete", "DELETE", "/notes/{id}", "" },
        WriteCase { "NestedUnderARecord", "POST", "/notes/{id}/comments", R"({"body":"x"})" }),
    [](const testing::TestParamInfo<WriteCase> &info) { return std::string(info.param.name); });

// A path no row names is an error the client can show, never a list without records that
// reads as "nothing yet": a mistyped collection, a word under an area, an action's own path.
TEST_F(UndeclaredCollections, AReadOfAPathNoRowNamesIsNotFound)
{
    for (const QString &path : { u"/invoicez"_s, u"/widgets"_s, u"/companycam"_s, u"/trash"_s,
             u"/catalog/price"_s, u"/quote-links"_s, u"/payments-made"_s }) {
        const auto reply = backend->get(path, token);
        EXPECT_EQ(reply.status, 404) << path.toStdString() << ": " << reply.bytes.toStdString();
        EXPECT_EQ(reply.json["error_code"], "not_found") << path.toStdString();
    }
}

// The collections no other row serves have rows of their own, and answer as they did.
TEST_F(UndeclaredCollections, TheCollectionsOnlyTheStoreServedStillAnswer)
{
    const QString company = backend->companyId(token);
    backendtest::StandInDatabase database(backend->dataFolder());
    const QString facility = QString::fromStdString(
        backend->json("POST", u"/facilities"_s, Json { { "name", "Main shop" } }, token)
            .data()["id"]
            .get<std::string>());
    const QString project = QString::fromStdString(
        backend->json("POST", u"/projects"_s, Json { { "title", "Kitchen" } }, token)
            .data()["id"]
            .get<std::string>());
    ASSERT_LT(backend
                  ->json("POST", u"/projects/"_s + project + u"/notes"_s,
                      Json { { "note", "Client wants soft-close hinges" } }, token)
                  .status,
        300);
    database.addRecord(company, "email-logs",
        Json { { "recipient_email", "ana@souza.example" }, { "status", "queued" } });
    database.addRecord(company, "sms-logs", Json { { "phone", "5511955550101" } });
    database.addNestedRecord(company, "facilities/service-areas", facility,
        Json { { "name", "North side" }, { "zip_codes", Json::array({ "02140" }) } });
    for (const QString &path :
        { u"/email-logs"_s, u"/sms-logs"_s, u"/projects/"_s + project + u"/notes"_s,
            u"/facilities/"_s + facility + u"/service-areas"_s, u"/notes"_s }) {
        const auto reply = backend->get(path, token);
        EXPECT_EQ(reply.status, 200) << path.toStdString() << ": " << reply.bytes.toStdString();
        EXPECT_FALSE(reply.data().empty()) << path.toStdString();
    }
}

TEST_F(UndeclaredCollections, ReadsAnswerAsBefore)
{
    const Json listed = backend->get(u"/notes"_s, token).data();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]["title"], "Ring Ana back");
    EXPECT_EQ(backend->get(u"/notes/"_s + id, token).data()["title"], "Ring Ana back");
    EXPECT_EQ(backend->get(u"/notes/999999"_s, token).status, 404);
}

// A collection whose rows declare some writes keeps only those: a method no row takes stores
// nothing either, though the collection is the stand-in's own.
TEST_F(UndeclaredCollections, AMethodNoRowTakesOfADeclaredCollectionAnswersNotFound)
{
    const auto made = backend->json("POST", u"/widget-blocks"_s,
        Json { { "email", "spam@example.com" }, { "reason", "Sends junk" } }, token);
    ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
    const QString block
        = u"/widget-blocks/"_s + QString::fromStdString(made.data().value("id", std::string()));
    for (const char *method : { "PUT", "PATCH" }) {
        const auto reply
            = backend->json(method, block, Json { { "reason", "Sends nothing" } }, token);
        EXPECT_EQ(reply.status, 404) << method << " " << reply.bytes.toStdString();
    }
    EXPECT_EQ(backend->get(block, token).data()["reason"], "Sends junk");
}

// Every path the description does not name answers 404, whatever the method, and a write of it
// stores nothing: a word made up under each described path (`/clients/7/zz-made-up`), one in
// place of a collection the path's record has none of, and a section of settings or a
// preference of no page. The operators' paths are refused to a shop's owner before anything
// (BackOfficeRights walks them as an operator), and the outside services' paths the stand-in
// does not play answer that they are not reached (501).
TEST_F(UndeclaredCollections, EveryPathTheDescriptionDoesNotNameIsNotFound)
{
    const Json description = backend->get(u"/openapi.json"_s, {}).json;
    // A described path as a pattern: a parameter takes any segment, `collection` only the words
    // it lists.
    struct Described {
        QStringList segments;
        QHash<qsizetype, QSet<QString>> choices;
    };
    std::vector<Described> described;
    for (const auto &[path, item] : description["paths"].items()) {
        Described one { QString::fromStdString(path).split(u'/', Qt::SkipEmptyParts), {} };
        for (const auto &[method, operation] : item.items()) {
            for (const Json &parameter : operation.value("parameters", Json::array())) {
                if (!parameter["schema"].contains("enum"))
                    continue;
                const qsizetype at = one.segments.indexOf(
                    u'{' + QString::fromStdString(parameter["name"].get<std::string>()) + u'}');
                for (const Json &word : parameter["schema"]["enum"])
                    one.choices[at].insert(QString::fromStdString(word.get<std::string>()));
            }
        }
        described.push_back(std::move(one));
    }
    const auto isDescribed = [&](const QStringList &segments) {
        return std::ranges::any_of(described, [&](const Described &path) {
            if (path.segments.size() != segments.size())
                return false;
            for (qsizetype i = 0; i < segments.size(); ++i) {
                const QString &word = path.segments.at(i);
                if (path.choices.contains(i) ? !path.choices.value(i).contains(segments.at(i))
                                             : !word.startsWith(u'{') && word != segments.at(i))
                    return false;
            }
            return true;
        });
    };
    const QString company = backend->companyId(token);
    QSet<QString> madeUp { u"/companies/"_s + company + u"/settings/nonsense"_s,
        u"/me/preferences/anything"_s, u"/projects/"_s + id + u"/payments"_s,
        u"/invoices/"_s + id + u"/payments"_s, u"/clients/"_s + id + u"/installments"_s };
    for (const Described &path : described) {
        QStringList segments = path.segments;
        for (qsizetype i = 0; i < segments.size(); ++i) {
            if (segments.at(i).startsWith(u'{'))
                segments[i] = i == 1 && segments.at(0) == u"companies" ? company : id;
        }
        madeUp.insert(u"/"_s + (segments + QStringList { u"zz-made-up"_s }).join(u'/'));
    }
    backendtest::StandInDatabase database(backend->dataFolder());
    std::vector<std::string> faults;
    for (const QString &path : madeUp) {
        const QStringList segments = path.split(u'/', Qt::SkipEmptyParts);
        if (isDescribed(segments) || segments.at(0) == u"admin" || segments.at(0) == u"geocoding"
            || segments.contains(u"quickbooks"_s))
            continue;
        for (const char *method : { "GET", "POST", "PUT", "PATCH", "DELETE" }) {
            const std::int64_t version = database.dataVersion();
            const auto reply = backend->send(method, path, R"({"amount":999999})", token);
            const std::string name = std::string(method) + ' ' + path.toStdString();
            if (reply.status != 404)
                faults.push_back(name + ": " + std::to_string(reply.status) + ' '
                    + reply.bytes.left(120).toStdString());
            else if (std::string_view(method) != "GET" && database.dataVersion() != version)
                faults.push_back(name + ": answered 404, but something was stored");
        }
    }
    std::cout << "paths no row names: " << madeUp.size() << "\n";
    for (const std::string &fault : faults)
        ADD_FAILURE() << fault;
}

} // namespace undeclaredcollectionstest
