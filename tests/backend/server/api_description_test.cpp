#include "backend_process.h"

#include "backend/server/api.h"

#include "support/outside_program.h"
#include "support/temporary_data_folder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace apidescriptiontest {

class ApiDescription : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        backend = new BackendProcess();
        const Reply reply = backend->get(u"/openapi.json"_s, {});
        ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
        description = new Json(reply.json);
    }
    static void TearDownTestSuite()
    {
        delete description;
        delete backend;
    }
    static const Json &operation(const char *path, const char *method)
    {
        return (*description)["paths"][path][method];
    }
    static inline BackendProcess *backend = nullptr;
    static inline Json *description = nullptr;
};

// The description is read without a session: it is what a client needs before signing in.
TEST_F(ApiDescription, NamesEveryOperationWithItsRightAndItsParameters)
{
    EXPECT_EQ((*description)["openapi"], "3.1.0");
    EXPECT_EQ(operation("/auth/login", "post")["x-right"], "public");
    EXPECT_EQ(operation("/auth/login", "post")["security"], Json::array());
    EXPECT_EQ(operation("/invoices/{id}", "put")["x-right"], "invoices.edit");
    EXPECT_EQ(operation("/invoices/{id}", "put")["security"][0].count("bearer"), 1U);
    EXPECT_EQ(operation("/companies/{id}/team", "get")["x-right"], "team.view");
    // Paths under `*` are what the stand-in lacks, or refuses: not operations.
    for (const auto &[path, item] : (*description)["paths"].items())
        EXPECT_EQ(path.find('*'), std::string::npos) << path;
}

// Outside checkers take the description as it is served: the OpenAPI 3.1 schema, through the npm
// validator that scripts/install-deps puts in tools/openapi_validator, and the JSON Schema dialect
// of every body, reply and parameter in it, through the system's jsonschema.
TEST_F(ApiDescription, OutsideValidatorsTakeItAsAnOpenApi31Document)
{
    testsupport::TemporaryDataFolder folder;
    const QString path = folder.filePath(u"openapi.json"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(description->dump()));
    file.close();
    const QString tools = QStringLiteral(TORVANEL_SOURCE_DIR "/tools/openapi_validator/");
    const struct {
        QString program;
        QStringList arguments;
    } checkers[] = { { u"node"_s, { tools + u"validate.mjs"_s, path } },
        { u"/usr/bin/python3"_s, { tools + u"check_schemas.py"_s, path } } };
    for (const auto &checker : checkers) {
        const testsupport::ProgramRun run
            = testsupport::runProgram(checker.program, checker.arguments);
        EXPECT_EQ(run.exitCode, 0) << checker.arguments.first().toStdString() << "\n"
                                   << run.out.toStdString() << run.err.toStdString();
    }
}

// Two paths that differ in their parameters' names alone would be one path to a client; each
// operation declares exactly the parameters its path names.
TEST_F(ApiDescription, HasOnePathPerHierarchyAndDeclaresItsParameters)
{
    static const QRegularExpression parameter(u"\\{([^}]+)\\}"_s);
    QSet<QString> hierarchies;
    QSet<std::string> operationIds;
    for (const auto &[path, item] : (*description)["paths"].items()) {
        QString hierarchy = QString::fromStdString(path);
        hierarchy.replace(parameter, u"{}"_s);
        EXPECT_FALSE(hierarchies.contains(hierarchy)) << path;
        hierarchies.insert(hierarchy);
        QStringList names;
        for (auto match = parameter.globalMatch(QString::fromStdString(path)); match.hasNext();)
            names << match.next().captured(1);
        for (const auto &[method, op] : item.items()) {
            QStringList declared;
            for (const Json &p : op.value("parameters", Json::array()))
                declared << QString::fromStdString(p["name"].get<std::string>());
            EXPECT_EQ(declared, names) << method << ' ' << path;
            const std::string id = op["operationId"].get<std::string>();
            EXPECT_FALSE(operationIds.contains(id)) << id;
            operationIds.insert(id);
        }
    }
}

// Every write declares the body it takes, so that the stand-in checks it before any handler reads
// it, and one that takes members says that an empty body is refused.
TEST_F(ApiDescription, EveryWriteDeclaresItsBody)
{
    std::set<std::string> undeclared;
    std::set<std::string> emptyTakenWrongly;
    for (const auto &[path, item] : (*description)["paths"].items()) {
        for (const auto &[method, op] : item.items()) {
            if (method == "get")
                continue;
            if (!op.contains("requestBody")) {
                undeclared.insert(method + ' ' + path);
                continue;
            }
            const Json &body = op["requestBody"];
            const Json schema = body["content"]
                                    .value("application/json", Json::object())
                                    .value("schema", Json::object());
            // A body of no members may be left out, and an action's or a deletion's that
            // requires none; a change (PUT, PATCH) names what it changes, `{}` for nothing.
            const bool members = schema.contains("properties")
                || schema.value("additionalProperties", Json(false)).is_object();
            const bool mayBeEmpty = schema.value("maxProperties", -1) == 0
                || (method == "delete" && !schema.contains("required"))
                || (method == "post" && members && !schema.contains("required"));
            if (body.value("required", false) == mayBeEmpty)
                emptyTakenWrongly.insert(method + ' ' + path);
        }
    }
    EXPECT_EQ(undeclared, std::set<std::string>());
    EXPECT_EQ(emptyTakenWrongly, std::set<std::string>());
}

// A write whose body the description marks required refuses one that is empty, as the owner of
// a shop with a client and a project sends it: nothing is carried out.
TEST_F(ApiDescription, AWriteWhoseBodyIsRequiredRefusesAnEmptyOne)
{
    const QString owner = backend->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
    const QString company = backend->companyId(owner);
    const auto idOf = [&](const char *path, const Json &body) {
        return QString::fromStdString(backend->json("POST", QString::fromLatin1(path), body, owner)
                                          .data()["id"]
                                          .get<std::string>());
    };
    const QString client = idOf("/clients", Json { { "name", "Ana Souza" } });
    const QString project = idOf("/projects", Json { { "title", "Kitchen, 12 Elm St" } });
    std::vector<std::string> taken;
    int tried = 0;
    for (const auto &[path, item] : (*description)["paths"].items()) {
        for (const auto &[method, op] : item.items()) {
            if (method == "get"
                || !op.value("requestBody", Json::object()).value("required", false))
                continue;
            const QString url
                = backendtest::describedPath(path, op, company, [&](const QString &named) {
                      return named.startsWith(u"/clients/") ? client : project;
                  });
            ++tried;
            const Reply reply
                = backend->send(QByteArray::fromStdString(method).toUpper(), url, {}, owner);
            if (reply.status < 300)
                taken.push_back(method + ' ' + path + ": " + std::to_string(reply.status));
        }
    }
    EXPECT_GT(tried, 300);
    EXPECT_EQ(taken, std::vector<std::string>());
}

// Every write says what it changes, in the words under which the program reads what it shows,
// so that the program's tables can be held against it: a send logs its mail, a restored payment
// counts again toward its invoice and order, a preview changes nothing, a path under a collection
// the program reads changes that collection, and a QuickBooks mapping changes the mappings the
// program reads, not the order it points at.
TEST_F(ApiDescription, EveryWriteNamesWhatItChanges)
{
    std::set<std::string> unnamed;
    std::set<std::string> readsNaming;
    for (const auto &[path, item] : (*description)["paths"].items()) {
        for (const auto &[method, op] : item.items()) {
            if (method == "get" && op.contains("x-changes"))
                readsNaming.insert(path);
            else if (method != "get" && !op.value("x-changes", Json()).is_array())
                unnamed.insert(method + ' ' + path);
        }
    }
    EXPECT_EQ(unnamed, std::set<std::string>());
    EXPECT_EQ(readsNaming, std::set<std::string>());
    const struct {
        const char *path;
        const char *method;
        std::vector<std::string> changes;
    } cases[] = {
        { "/invoices/{id}/send", "post", { "invoices", "email-logs" } },
        { "/invoices/{id}/email-preview", "post", {} },
        { "/invoices/{id}", "delete", { "invoices", "orders" } },
        { "/clients/{id}/contacts", "post", { "contacts" } },
        { "/kanban-stages/{id}", "patch", { "kanban-stages" } },
        { "/payment-methods", "post", { "company-payment-methods" } },
        { "/trash/payments/{id}/restore", "post", { "payments", "invoices", "orders" } },
        { "/quickbooks/mappings/invoices", "post", { "quickbooks-document-mappings" } },
        { "/quickbooks/import-customer", "post", { "clients", "quickbooks-customer-mappings" } },
    };
    for (const auto &each : cases) {
        EXPECT_EQ(operation(each.path, each.method).value("x-changes", Json()), Json(each.changes))
            << each.method << ' ' << each.path;
    }
    // A move runs the stage's automatic actions, whose writes the move announces.
    const Json moved = operation("/projects/{id}/stage", "patch").value("x-changes", Json());
    for (const char *resource : { "projects", "activities", "tasks", "contracts", "email-logs" })
        EXPECT_NE(std::find(moved.begin(), moved.end(), resource), moved.end()) << resource;
}

// Every row of the route table that answers has each of its operations in the description: a
// row of any method names the methods it answers, one ending in `*` the paths, and the rows
// that answer nothing (they check, let through or refuse) say so.
TEST_F(ApiDescription, EveryRowThatAnswersHasItsOperationsDescribed)
{
    const testsupport::TemporaryDataFolder folder;
    const backend::Api api(
        folder.path(), [](const QString &) {}, backend::HashCost::quick);
    static const QRegularExpression parameter(u":([A-Za-z_]+)"_s);
    static const QRegularExpression named(u"\\{[^}]+\\}"_s);
    // Paths that differ in their parameters' names alone are one path.
    std::set<std::string> described;
    for (const auto &[path, item] : (*description)["paths"].items()) {
        const QString hierarchy = QString::fromStdString(path).replace(named, u"{}"_s);
        for (const auto &[method, op] : item.items())
            described.insert(method + ' ' + hierarchy.toStdString());
    }
    std::vector<std::string> unnamed;
    std::vector<std::string> missing;
    int operations = 0;
    for (const backend::DescribedRow &row : api.describedRows()) {
        const std::string name
            = (row.method.isEmpty() ? std::string("any") : row.method.toStdString()) + ' '
            + row.pattern.toStdString();
        if (row.checksOnly || row.role != backend::RowRole::Answers)
            continue;
        const auto answered = backend::operationsOf(row);
        if (answered.empty())
            unnamed.push_back(name);
        for (const backend::DescribedOperation &operation : answered) {
            ++operations;
            const QString hierarchy = QString(operation.pattern).replace(parameter, u"{}"_s);
            if (!described.contains(
                    operation.method.toLower().toStdString() + ' ' + hierarchy.toStdString()))
                missing.push_back(
                    operation.method.toStdString() + ' ' + operation.pattern.toStdString());
        }
    }
    EXPECT_GT(operations, 1000);
    EXPECT_EQ(unnamed, std::vector<std::string>()) << "rows that answer but name no method or path";
    EXPECT_EQ(missing, std::vector<std::string>()) << "operations the description leaves out";
}

// The project's fuzzer, against a stand-in of its own: every body the description refuses is
// refused, every body it allows (made from its schemas) is refused for no rule it omits, every
// member without an operation's right is refused it, and no operation it names is one the
// stand-in lacks or answers in a form it does not name.
TEST_F(ApiDescription, TheStandInTakesWhatItDescribesAndRefusesWhatItDoesNot)
{
    const testsupport::ProgramRun run = testsupport::runProgram(u"/usr/bin/python3"_s,
        { QStringLiteral(TORVANEL_SOURCE_DIR "/tools/api_fuzz"), u"--backend"_s,
            QStringLiteral(TORVANEL_BACKEND), u"--examples"_s, u"3"_s });
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
}

} // namespace apidescriptiontest
