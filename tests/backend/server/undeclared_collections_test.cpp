#include "backend_process.h"
#include "stand_in_database.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;

namespace undeclaredcollectionstest {

struct WriteCase {
    const char *name;
    const char *method;
    const char *path; // `{id}` is the record an older run left in the collection
    const char *body;
    // 404 where no row names the path, 405 where its rows only read it
    int status = 404;
};

void PrintTo(const WriteCase &c, std::ostream *out)
{
    *out << c.name;
}

// A collection no row names (one an older run or a test may have left records in): its reads
// answer as before, and a write of it stores nothing: 405 where rows read the path, 404 where
// none names it.
class UndeclaredCollections : public testing::TestWithParam<WriteCase> {
protected:
    static void SetUpTestSuite()
    {
        // The first account is the service's operator.
        backend = new BackendProcess(QString(), QStringList { u"--operator"_s, u"1"_s });
        op = backend->registerUser(u"olivia@torvanel.example"_s);
        token = backend->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        backendtest::StandInDatabase database(backend->dataFolder());
        id = database.addRecord(
            backend->companyId(token), "notes", Json { { "title", "Ring Ana back" } });
        makeParents();
    }

    // A record of each kind that keeps records under it, made as the shop makes it.
    static void makeParents()
    {
        const auto made = [](const char *path, const Json &body) {
            const auto reply = backend->json("POST", QString::fromUtf8(path), body, token);
            EXPECT_LT(reply.status, 300) << path << ": " << reply.bytes.toStdString();
            // A conversation is answered with its first message.
            const Json record = reply.data().value("conversation", reply.data());
            return QString::fromStdString(record.value("id", std::string()));
        };
        const QString lia = backend->memberOf(token, u"lia@example.com"_s, u"sales"_s);
        parents[u"companies"_s] = backend->companyId(token);
        parents[u"clients"_s]
            = made("/clients", Json { { "name", "Ana Souza" }, { "email", "ana@souza.example" } });
        const std::string client = parents[u"clients"_s].toStdString();
        parents[u"projects"_s]
            = made("/projects", Json { { "title", "Souza kitchen" }, { "client_id", client } });
        const std::string project = parents[u"projects"_s].toStdString();
        parents[u"accounts"_s] = made("/accounts", Json { { "name", "Souza Cabinets" } });
        parents[u"activities"_s] = made("/activities",
            Json { { "type", "measurement" }, { "title", "Measure the kitchen" },
                { "scheduled_date", "2026-11-10" }, { "project_id", project } });
        parents[u"quotes"_s] = made("/quotes",
            Json { { "project_id", project }, { "currency", "BRL" },
                { "line_items",
                    Json::array({ Json { { "name", "Base B60" }, { "qty", 3 },
                        { "unit_price", 412.35 }, { "total", 1237.05 } } }) },
                { "subtotal", 1237.05 }, { "total", 1237.05 } });
        EXPECT_EQ(backend
                      ->json("POST", u"/quotes/"_s + parents[u"quotes"_s] + u"/mark-accepted"_s,
                          Json::object(), token)
                      .status,
            200);
        parents[u"orders"_s]
            = made(("/orders/from-quote/" + parents[u"quotes"_s].toStdString()).c_str(),
                Json { { "payment_terms", "net_30" }, { "deposit_required", false } });
        parents[u"invoices"_s] = made("/invoices",
            Json { { "client_id", client }, { "status", "sent" }, { "total", 980.4 },
                { "currency", "BRL" } });
        parents[u"payment-plans"_s] = made("/payment-plans",
            Json { { "invoice_id", parents[u"invoices"_s].toStdString() },
                { "frequency", "monthly" }, { "start_date", "2026-12-01" },
                { "total_installments", 2 } });
        parents[u"project-estimates"_s] = made(("/projects/" + project + "/estimates").c_str(),
            Json { { "line_items",
                Json::array({ Json { { "description", "Pantry" }, { "quantity", 2 },
                    { "unit_price", 120.5 } } }) } });
        parents[u"drawings"_s] = made("/drawings", Json { { "project_id", project } });
        parents[u"pieces"_s] = made("/pieces", Json { { "name", "Soft-close hinge" } });
        parents[u"suppliers"_s] = made("/suppliers", Json { { "name", "Ferragens Silva" } });
        parents[u"tasks"_s] = made("/tasks", Json { { "title", "Call Ana about the handles" } });
        parents[u"facilities"_s] = made("/facilities", Json { { "name", "Main shop" } });
        parents[u"daily-routes"_s] = made("/daily-routes", Json { { "route_date", "2026-11-10" } });
        parents[u"conversations"_s] = made("/conversations",
            Json { { "message", "Can you measure on Tuesday?" },
                { "user_id", backend->userId(lia).toStdString() } });
    }

    // The record of the kind the path's first segment names, else the note an older run left.
    static QString recordFor(const QStringList &segments)
    {
        return parents.value(segments.value(0), id);
    }
    static void TearDownTestSuite()
    {
        delete backend;
        backend = nullptr;
    }

    static inline BackendProcess *backend = nullptr;
    static inline QString op;
    static inline QString token;
    static inline QString id;
    static inline QHash<QString, QString> parents;
};

TEST_P(UndeclaredCollections, AWriteAnswersNotFoundAndStoresNothing)
{
    const WriteCase &c = GetParam();
    const QByteArray before = backend->get(u"/notes"_s, token).bytes;
    const auto reply = backend->send(
        c.method, QString::fromUtf8(c.path).replace(u"{id}"_s, id), QByteArray(c.body), token);
    EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    if (c.status == 405)
        EXPECT_EQ(reply.allow, "GET");
    EXPECT_EQ(backend->get(u"/notes"_s, token).bytes, before);
    EXPECT_EQ(backend->get(u"/widgets"_s, token).status, 404);
}

INSTANTIATE_TEST_SUITE_P(Backend, UndeclaredCollections,
    testing::Values(WriteCase { "Create", "POST", "/notes", R"({"title":"Ring Tom"})", 405 },
        WriteCase { "CreateInAnotherName", "POST", "/widgets", R"({"title":"Ring Tom"})" },
        // The catalog's collections are declared one by one, not the namespace.
        WriteCase { "InTheCatalog", "POST", "/catalog/widgets", R"({"title":"Ring Tom"})" },
        WriteCase { "Put", "PUT", "/notes/{id}", R"({"title":"Ring Tom"})", 405 },
        WriteCase { "Patch", "PATCH", "/notes/{id}", R"({"title":"Ring Tom"})", 405 },
        WriteCase { "Delete", "DELETE", "/notes/{id}", "", 405 },
        WriteCase { "NestedUnderARecord", "POST", "/notes/{id}/comments", R"({"body":"x"})" }),
    [](const testing::TestParamInfo<WriteCase> &info) { return std::string(info.param.name); });

// A path no row names is an error the client can show, never a list without records that
// reads as "nothing yet": a mistyped collection, a word under an area. An action's own path is
// named for its write alone: a read of it is refused as a method it lacks.
TEST_F(UndeclaredCollections, AReadOfAPathNoRowNamesIsNotFound)
{
    for (const QString &path : { u"/invoicez"_s, u"/widgets"_s, u"/companycam"_s, u"/trash"_s,
             u"/quote-links"_s, u"/payments-made"_s }) {
        const auto reply = backend->get(path, token);
        EXPECT_EQ(reply.status, 404) << path.toStdString() << ": " << reply.bytes.toStdString();
        EXPECT_EQ(reply.json["error_code"], "not_found") << path.toStdString();
    }
    const auto action = backend->get(u"/catalog/price"_s, token);
    EXPECT_EQ(action.status, 405) << action.bytes.toStdString();
    EXPECT_EQ(action.allow, "POST");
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

// A collection whose rows declare some writes keeps only those: a method no row takes is
// refused and stores nothing, though the collection is the stand-in's own.
TEST_F(UndeclaredCollections, AMethodNoRowTakesOfADeclaredCollectionIsRefused)
{
    const auto made = backend->json("POST", u"/widget-blocks"_s,
        Json { { "email", "spam@example.com" }, { "reason", "Sends junk" } }, token);
    ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
    const QString block
        = u"/widget-blocks/"_s + QString::fromStdString(made.data().value("id", std::string()));
    for (const char *method : { "PUT", "PATCH" }) {
        const auto reply
            = backend->json(method, block, Json { { "reason", "Sends nothing" } }, token);
        EXPECT_EQ(reply.status, 405) << method << " " << reply.bytes.toStdString();
        EXPECT_EQ(reply.allow, "GET, DELETE") << method;
    }
    EXPECT_EQ(backend->get(block, token).data()["reason"], "Sends junk");
}

// The paths of the description as patterns: a parameter takes any segment, `collection` only
// the words it lists; each with the methods it has.
struct Described {
    QStringList segments;
    QHash<qsizetype, QSet<QString>> choices;
    QSet<QString> methods;
    QString right;

    [[nodiscard]] bool matches(const QStringList &path) const
    {
        if (segments.size() != path.size())
            return false;
        for (qsizetype i = 0; i < path.size(); ++i) {
            const QString &word = segments.at(i);
            if (choices.contains(i) ? !choices.value(i).contains(path.at(i))
                                    : !word.startsWith(u'{') && word != path.at(i))
                return false;
        }
        return true;
    }
};

std::vector<Described> describedPaths(const Json &description)
{
    std::vector<Described> described;
    for (const auto &[path, item] : description["paths"].items()) {
        Described one { QString::fromStdString(path).split(u'/', Qt::SkipEmptyParts), {}, {}, {} };
        for (const auto &[method, operation] : item.items()) {
            one.methods.insert(QString::fromStdString(method).toUpper());
            one.right = QString::fromStdString(operation.value("x-right", std::string()));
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
    return described;
}

// The methods the described paths that `segments` matches have, in the order `Allow` names them.
QStringList methodsAt(const std::vector<Described> &described, const QStringList &segments)
{
    QStringList methods;
    for (const QString method : { u"GET"_s, u"POST"_s, u"PUT"_s, u"PATCH"_s, u"DELETE"_s }) {
        if (std::ranges::any_of(described, [&](const Described &path) {
                return path.methods.contains(method) && path.matches(segments);
            }))
            methods << method;
    }
    return methods;
}

const char *const kMethods[] = { "GET", "POST", "PUT", "PATCH", "DELETE" };

// Every path the description does not name answers 404, whatever the method, and a write of it
// stores nothing: a word made up under each described path (`/clients/7/zz-made-up`), the
// QuickBooks', the geocoding's and the outside services' paths too, one in place of a collection
// the path's record has none of, and a section of settings or a preference of no page. The
// operators' paths are refused to a shop's owner before anything (BackOfficeRights walks them as
// an operator).
TEST_F(UndeclaredCollections, EveryPathTheDescriptionDoesNotNameIsNotFound)
{
    const std::vector<Described> described
        = describedPaths(backend->get(u"/openapi.json"_s, {}).json);
    const QString company = backend->companyId(token);
    const QString project = parents.value(u"projects"_s);
    QSet<QString> madeUp { u"/companies/"_s + company + u"/settings/nonsense"_s,
        u"/me/preferences/anything"_s, u"/projects/"_s + project + u"/payments"_s,
        u"/invoices/"_s + parents.value(u"invoices"_s) + u"/audit-logs"_s,
        u"/clients/"_s + parents.value(u"clients"_s) + u"/installments"_s,
        u"/geocoding/reverse-lookup"_s, u"/projects/"_s + project + u"/quickbooks/import-all"_s,
        u"/projects/"_s + project + u"/quickbooks/reconciliation/zz"_s,
        u"/projects/"_s + project + u"/quickbooks/customer-documents/zz"_s,
        u"/projects/"_s + project + u"/layout/import/sketchup"_s };
    for (const Described &path : described) {
        QStringList segments = path.segments;
        for (qsizetype i = 0; i < segments.size(); ++i) {
            if (segments.at(i).startsWith(u'{'))
                segments[i]
                    = i == 1 && segments.at(0) == u"companies" ? company : recordFor(segments);
        }
        madeUp.insert(u"/"_s + (segments + QStringList { u"zz-made-up"_s }).join(u'/'));
    }
    backendtest::StandInDatabase database(backend->dataFolder());
    std::vector<std::string> faults;
    int tried = 0;
    for (const QString &path : madeUp) {
        const QStringList segments = path.split(u'/', Qt::SkipEmptyParts);
        if (segments.at(0) == u"admin" || std::ranges::any_of(described, [&](const Described &one) {
                return one.matches(segments);
            }))
            continue;
        ++tried;
        for (const char *method : kMethods) {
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
    EXPECT_GT(tried, 500);
    for (const std::string &fault : faults)
        ADD_FAILURE() << fault;
}

// The reads the stored records serve under an account, a client and a project are described,
// with the right of their neighbours: the caller's own record is read, one gone answers 404 as
// before (not 405: the path has GET), and another company's 404 too.
TEST_F(UndeclaredCollections, TheReadsTheStoredRecordsServeAreDescribedAndAnswerAsBefore)
{
    const auto made = [](const backendtest::Reply &reply) {
        EXPECT_LT(reply.status, 300) << reply.bytes.toStdString();
        return QString::fromStdString(reply.data().value("id", std::string()));
    };
    const QString account
        = made(backend->json("POST", u"/accounts"_s, Json { { "name", "Souza Cabinets" } }, token));
    const QString client
        = made(backend->json("POST", u"/clients"_s, Json { { "name", "Ana Souza" } }, token));
    const QString project = made(
        backend->json("POST", u"/projects"_s, Json { { "title", "Kitchen, 12 Elm St" } }, token));
    const Json contact { { "first_name", "Tom" }, { "phone", "5511955550102" } };
    const Json folder { { "name", "Drawings" } };
    const QString reads[] = {
        u"/accounts/"_s + account,
        u"/accounts/"_s + account + u"/contacts/"_s
            + made(
                backend->json("POST", u"/accounts/"_s + account + u"/contacts"_s, contact, token)),
        u"/clients/"_s + client + u"/contacts/"_s
            + made(backend->json("POST", u"/clients/"_s + client + u"/contacts"_s, contact, token)),
        u"/clients/"_s + client + u"/document-folders"_s,
        u"/projects/"_s + project + u"/folders"_s,
        u"/projects/"_s + project + u"/folders/"_s
            + made(backend->json("POST", u"/projects/"_s + project + u"/folders"_s, folder, token)),
    };
    const std::vector<Described> described
        = describedPaths(backend->get(u"/openapi.json"_s, {}).json);
    const QString stranger = backend->ownerWithCompany(u"rita@example.com"_s, u"Birch"_s);
    for (const QString &path : reads) {
        const QStringList segments = path.split(u'/', Qt::SkipEmptyParts);
        EXPECT_TRUE(methodsAt(described, segments).contains(u"GET"_s)) << path.toStdString();
        const auto own = backend->get(path, token);
        EXPECT_EQ(own.status, 200) << path.toStdString() << ": " << own.bytes.toStdString();
        EXPECT_EQ(backend->get(path, stranger).status, 404) << path.toStdString();
        if (segments.size() % 2 == 0) {
            QStringList gone = segments;
            gone.last() = u"99999999"_s;
            EXPECT_EQ(backend->get(u"/"_s + gone.join(u'/'), token).status, 404)
                << path.toStdString();
        }
    }
}

// A method a described path lacks, a read as a write, is refused (405, `Allow` naming the
// methods the path has) from the route table alone: before its body is read, and alike for the
// caller's own record, another company's and one that exists nowhere, so that the answer tells
// nothing of whose the record is; nothing is stored. A method the path has goes on to the record
// (another company's is absent, 404: the API fuzzer walks those). The operators' paths are tried as
// an operator.
TEST_F(UndeclaredCollections, AMethodADescribedPathLacksIsRefusedBeforeItsBodyAndItsRecord)
{
    const std::vector<Described> described
        = describedPaths(backend->get(u"/openapi.json"_s, {}).json);
    const QString company = backend->companyId(token);
    const QString client = QString::fromStdString(
        backend->json("POST", u"/clients"_s, Json { { "name", "Ana Souza" } }, token)
            .data()["id"]
            .get<std::string>());
    const QString project = QString::fromStdString(
        backend->json("POST", u"/projects"_s, Json { { "title", "Kitchen, 12 Elm St" } }, token)
            .data()["id"]
            .get<std::string>());
    const QString stranger = backend->ownerWithCompany(u"sam@example.com"_s, u"Pine"_s);
    backendtest::StandInDatabase database(backend->dataFolder());
    std::vector<std::string> faults;
    int pairs = 0;
    for (const Described &path : described) {
        QStringList own = path.segments;
        QStringList nowhere = path.segments;
        for (qsizetype i = 0; i < own.size(); ++i) {
            if (path.choices.contains(i)) {
                own[i] = nowhere[i] = *std::ranges::min_element(*path.choices.constFind(i));
            } else if (own.at(i).startsWith(u'{')) {
                own[i] = i == 1 && own.at(0) == u"companies" ? company
                    : own.at(0) == u"clients"                ? client
                    : own.at(0) == u"projects"               ? project
                                                             : id;
                nowhere[i] = u"99999999"_s;
            }
        }
        const QStringList has = methodsAt(described, own);
        const bool operators = path.right == u"operator";
        std::vector<std::pair<QStringList, QString>> tries { { own, operators ? op : token } };
        if (own != nowhere)
            tries.push_back({ nowhere, operators ? op : token });
        if (own != nowhere && !operators)
            tries.push_back({ own, stranger });
        for (const char *method : kMethods) {
            if (has.contains(QString::fromLatin1(method)))
                continue;
            ++pairs;
            for (const auto &[segments, caller] : tries) {
                const QString url = u"/"_s + segments.join(u'/');
                const std::string name = std::string(method) + ' ' + url.toStdString();
                const std::int64_t version = database.dataVersion();
                const auto reply = backend->send(
                    method, url, R"({"zz_not_taken":true,"amount":999999})", caller);
                const bool refused = reply.status == 405 && reply.json.is_object()
                    && reply.json.value("error_code", std::string()) == "method_not_allowed";
                if (!refused)
                    faults.push_back(name + ": " + std::to_string(reply.status) + ' '
                        + reply.bytes.left(120).toStdString());
                else if (reply.allow != has.join(u", "_s).toLatin1())
                    faults.push_back(name + ": Allow " + reply.allow.toStdString() + ", described "
                        + has.join(u", "_s).toStdString());
                else if (database.dataVersion() != version)
                    faults.push_back(name + ": answered 405, but something was stored");
            }
        }
    }
    EXPECT_GT(pairs, 1000);
    for (const std::string &fault : faults)
        ADD_FAILURE() << fault;
}

// A card's number and security code posted as a record of any collection word under a real
// record of every kind that keeps records of its own, whichever words once hung on every record
// and whichever the description names under one, are refused and nothing is stored.
TEST_F(UndeclaredCollections, CardDataUnderARecordOfEveryKindIsNeverStored)
{
    QSet<QString> words { u"activity-photos"_s, u"addresses"_s, u"approval-history"_s,
        u"attachments"_s, u"audit-logs"_s, u"comments"_s, u"contacts"_s, u"contracts"_s,
        u"day-overrides"_s, u"document-folders"_s, u"document-templates"_s, u"documents"_s,
        u"drawings"_s, u"estimates"_s, u"files"_s, u"folders"_s, u"follow-ups"_s, u"installments"_s,
        u"internal-notes"_s, u"inventory-files"_s, u"invitations"_s, u"media"_s, u"messages"_s,
        u"notes"_s, u"participants"_s, u"payments"_s, u"phases"_s, u"photos"_s, u"roles"_s,
        u"service-areas"_s, u"stops"_s, u"tax-rates"_s };
    for (const Described &path : describedPaths(backend->get(u"/openapi.json"_s, {}).json)) {
        if (path.segments.size() >= 3 && path.segments.at(1).startsWith(u'{')
            && !path.segments.at(2).startsWith(u'{'))
            words.insert(path.segments.at(2));
    }
    const QByteArray card
        = R"({"card_number":"4111 1111 1111 1111","cvc":"737","number":"4111111111111111",)"
          R"("name":"Ana Souza","amount":125.5})";
    backendtest::StandInDatabase database(backend->dataFolder());
    std::vector<std::string> faults;
    int posted = 0;
    for (auto parent = parents.cbegin(); parent != parents.cend(); ++parent) {
        for (const QString &word : words) {
            const QString path = u'/' + parent.key() + u'/' + parent.value() + u'/' + word;
            const std::int64_t version = database.dataVersion();
            const auto reply = backend->send("POST", path, card, token);
            ++posted;
            if (reply.status < 400)
                faults.push_back(path.toStdString() + ": " + std::to_string(reply.status) + ' '
                    + reply.bytes.left(120).toStdString());
            else if (database.dataVersion() != version)
                faults.push_back(path.toStdString() + ": refused, but something was stored");
        }
    }
    EXPECT_GT(posted, 500);
    for (const std::string &fault : faults)
        ADD_FAILURE() << fault;
}

} // namespace undeclaredcollectionstest
