#include "back_office_fixture.h"

using namespace Qt::StringLiterals;

namespace auditlogtest {

using backofficetest::BackOffice;
using backofficetest::Json;
using backofficetest::Reply;

class AuditLog : public BackOffice {
protected:
    Reply logs(const QString &query, const QString &token)
    {
        return backend.get(u"/audit-logs"_s + query, token);
    }

    Json entries(const QString &query)
    {
        const Reply reply = logs(query, owner);
        EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
        return reply.data();
    }

    static std::vector<std::string> eventsOf(const Json &entries)
    {
        std::vector<std::string> events;
        for (const Json &entry : entries)
            events.push_back(
                entry["subject_type"].get<std::string>() + " " + entry["event"].get<std::string>());
        return events;
    }

    QString createdClient(const std::string &name, const QString &token)
    {
        const Reply made = backend.json("POST", u"/clients"_s,
            Json { { "name", name }, { "phone", "+55 11 98765-4321" } }, token);
        EXPECT_EQ(made.status, 201) << made.bytes.toStdString();
        return idOf(made);
    }
};

// A client's create, update and delete enter the trail with who made them; an update keeps
// the old and new values of the fields it changed, and nothing of the ones it left.
TEST_F(AuditLog, ListsAClientsCreateUpdateAndDeleteWithTheChangedFieldsOnly)
{
    const QString client = createdClient("Inês Prado", owner);
    setNow(60);
    ASSERT_EQ(backend
                  .json("PUT", u"/clients/"_s + client,
                      Json { { "name", "Inês Prado" }, { "phone", "+55 11 91234-0000" },
                          { "email", "ines@prado.example" } },
                      owner)
                  .status,
        200);
    setNow(120);
    ASSERT_EQ(backend.send("DELETE", u"/clients/"_s + client, {}, owner).status, 200);

    const Json trail = entries({});
    ASSERT_EQ(eventsOf(trail),
        (std::vector<std::string> { "Client deleted", "Client updated", "Client created" }))
        << "newest first";
    for (const Json &entry : trail) {
        EXPECT_EQ(entry["subject_id"], client.toStdString());
        EXPECT_EQ(entry["subject_label"], "Inês Prado");
        EXPECT_EQ(entry["causer_id"], backend.userId(owner).toStdString());
        EXPECT_FALSE(entry["causer_name"].get<std::string>().empty());
    }
    EXPECT_EQ(trail[1]["properties"],
        (Json { { "attributes",
                    { { "phone", "+55 11 91234-0000" }, { "email", "ines@prado.example" } } },
            { "old", { { "phone", "+55 11 98765-4321" }, { "email", nullptr } } } }));
    EXPECT_EQ(trail[1]["created_at"], "2026-11-08T09:01:00.000Z");
    EXPECT_EQ(trail[2]["properties"]["attributes"]["name"], "Inês Prado");

    // An update that changes nothing leaves no entry.
    const QString kept = createdClient("Caio Menezes", owner);
    ASSERT_EQ(
        backend.json("PATCH", u"/clients/"_s + kept, Json { { "name", "Caio Menezes" } }, owner)
            .status,
        200);
    EXPECT_EQ(eventsOf(entries(u"?subject_type=Client&event=updated"_s)).size(), 1U);
}

// The filters narrow the trail on the stand-in; pages hold 30 entries.
TEST_F(AuditLog, FiltersByCauserTypeEventDaysAndTextAndPagesByThirty)
{
    const QString sales = backend.memberOf(owner, u"rita@aurora.example"_s, u"sales"_s);
    for (int n = 1; n <= 31; ++n)
        createdClient("Cliente " + std::to_string(n), owner);
    setNow(26 * 3600);
    const QString byRita = createdClient("Condomínio Jardim", sales);
    const Reply project = backend.json("POST", u"/projects"_s,
        Json { { "title", "Cozinha Jardim" }, { "client_id", byRita.toStdString() } }, owner);
    ASSERT_EQ(project.status, 201) << project.bytes.toStdString();

    const Reply first = logs(u"?page=1&per_page=30"_s, owner);
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(first.data().size(), 30U);
    EXPECT_EQ(first.json["meta"],
        (Json { { "current_page", 1 }, { "last_page", 2 }, { "per_page", 30 }, { "total", 33 } }));
    const Reply second = logs(u"?page=2&per_page=30"_s, owner);
    EXPECT_EQ(second.data().size(), 3U);
    EXPECT_EQ(second.json["meta"]["current_page"], 2);
    EXPECT_EQ(second.data().back()["subject_label"], "Cliente 1");

    const std::string ritaId = backend.userId(sales).toStdString();
    struct Case {
        QString query;
        std::vector<std::string> labels;
    };
    for (const Case &c : {
             Case { u"?causer_id="_s + QString::fromStdString(ritaId), { "Condomínio Jardim" } },
             Case { u"?subject_type=Project"_s, { "Cozinha Jardim" } },
             Case { u"?date_from=2026-11-09&date_to=2026-11-09"_s,
                 { "Cozinha Jardim", "Condomínio Jardim" } },
             Case { u"?date_to=2026-11-08&search=Cliente%2031"_s, { "Cliente 31" } },
             Case { u"?search=jardim"_s, { "Cozinha Jardim", "Condomínio Jardim" } },
             Case { u"?event=deleted"_s, {} },
         }) {
        std::vector<std::string> labels;
        for (const Json &entry : entries(c.query))
            labels.push_back(entry["subject_label"]);
        EXPECT_EQ(labels, c.labels) << c.query.toStdString();
    }
    for (const QString &refused : { u"?date_from=9/11/2026"_s, u"?causer_id=rita"_s,
             u"?per_page=31"_s, u"?page=0"_s, u"?sort=id"_s }) {
        const Reply reply = logs(refused, owner);
        EXPECT_EQ(reply.status, 422) << refused.toStdString();
    }
}

// A company reads its own trail alone, with the right to edit the company, and nobody
// writes into it.
TEST_F(AuditLog, IsTheCompanysOwnAndTakesNoWrites)
{
    createdClient("Inês Prado", owner);
    const QString rival = backend.ownerWithCompany(u"lia@nogueira.example"_s, u"Móveis Nogueira"_s);
    createdClient("Otávio Lima", rival);

    EXPECT_EQ(eventsOf(entries({})), (std::vector<std::string> { "Client created" }));
    EXPECT_EQ(entries({})[0]["subject_label"], "Inês Prado");
    const Json theirs = logs({}, rival).data();
    ASSERT_EQ(theirs.size(), 1U);
    EXPECT_EQ(theirs[0]["subject_label"], "Otávio Lima");

    const QString sales = backend.memberOf(owner, u"rita@aurora.example"_s, u"sales"_s);
    EXPECT_EQ(logs({}, sales).status, 403);
    EXPECT_EQ(backend
                  .json("POST", u"/audit-logs"_s,
                      Json { { "event", "deleted" }, { "subject_type", "Client" } }, owner)
                  .status,
        405);
    EXPECT_EQ(backend.send("DELETE", u"/audit-logs/1"_s, {}, owner).status, 405);
}

// A client's and a project's own trails hold their entries alone, of the company's records only.
TEST_F(AuditLog, AClientsAndAProjectsTrailHoldTheirOwnEntries)
{
    const QString client = createdClient("Inês Prado", owner);
    createdClient("Caio Menezes", owner);
    ASSERT_EQ(
        backend
            .json("PATCH", u"/clients/"_s + client, Json { { "notes", "Prefere à tarde" } }, owner)
            .status,
        200);
    const Reply project = backend.json("POST", u"/projects"_s,
        Json { { "title", "Cozinha Prado" }, { "client_id", client.toStdString() } }, owner);
    ASSERT_EQ(project.status, 201) << project.bytes.toStdString();

    const Reply trail = backend.get(u"/clients/"_s + client + u"/audit-logs?per_page=50"_s, owner);
    ASSERT_EQ(trail.status, 200) << trail.bytes.toStdString();
    EXPECT_EQ(
        eventsOf(trail.data()), (std::vector<std::string> { "Client updated", "Client created" }));
    const Json projectTrail
        = backend.get(u"/projects/"_s + idOf(project) + u"/audit-logs"_s, owner).data();
    EXPECT_EQ(eventsOf(projectTrail), (std::vector<std::string> { "Project created" }));

    const QString rival = backend.ownerWithCompany(u"lia@nogueira.example"_s, u"Móveis Nogueira"_s);
    EXPECT_EQ(backend.get(u"/clients/"_s + client + u"/audit-logs"_s, rival).status, 404);
    EXPECT_EQ(backend.get(u"/projects/"_s + idOf(project) + u"/audit-logs"_s, rival).status, 404);
    EXPECT_EQ(
        backend.get(u"/clients/"_s + client + u"/audit-logs?per_page=51"_s, owner).status, 422);
    EXPECT_EQ(backend
                  .json("POST", u"/clients/"_s + client + u"/audit-logs"_s,
                      Json { { "event", "deleted" } }, owner)
                  .status,
        405);
}

// The webhook's signing secret and the API token's text are handed out once and never enter
// the trail that tells of their records.
TEST_F(AuditLog, NeverHoldsASecret)
{
    const Reply webhook = backend.json("POST", u"/webhooks"_s,
        Json { { "name", "ERP" }, { "url", "https://erp.aurora.example/hooks" },
            { "events", { "client.created" } } },
        owner);
    ASSERT_EQ(webhook.status, 201) << webhook.bytes.toStdString();
    const std::string secret = webhook.data()["secret"];
    const Reply token = backend.json("POST", u"/api-tokens"_s, Json { { "name", "ERP" } }, owner);
    ASSERT_EQ(token.status, 201) << token.bytes.toStdString();
    const std::string plain = token.data()["plain_token"];

    const Reply trail = logs({}, owner);
    EXPECT_EQ(eventsOf(trail.data()),
        (std::vector<std::string> { "ApiToken created", "Webhook created" }));
    EXPECT_EQ(trail.bytes.toStdString().find(secret), std::string::npos);
    EXPECT_EQ(trail.bytes.toStdString().find(plain), std::string::npos);
}

} // namespace auditlogtest
