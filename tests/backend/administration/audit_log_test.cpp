/*
 * Checks the trail of changes the backend keeps for a company. The tests write through ordinary
 * requests, move the fixture's clock between them, and read the trail back, where entries come
 * newest first and carry who acted, on which record, and the old and new values of the changed
 * fields. What stays out is checked as closely as what goes in: other companies' entries, updates
 * that change nothing, and secrets. Because whole lists of entries are compared, records made by
 * the fixture, such as the company itself, appear in the expected results.
 */
#include "back_office_fixture.h"

#include <map>

using namespace Qt::StringLiterals;

namespace auditlogtest {

using backofficetest::BackOffice;
using backofficetest::Json;
using backofficetest::Reply;

class AuditLog : public BackOffice {
protected:
    // The query includes its question mark, and an empty one reads the trail unfiltered. The full
    // reply is returned so that refusals and the page's meta can be checked too.
    Reply logs(const QString &query, const QString &token)
    {
        return backend.get(u"/audit-logs"_s + query, token);
    }

    // Reads the trail as the owner and expects it to be granted; the queries meant to fail go
    // through logs instead.
    Json entries(const QString &query)
    {
        const Reply reply = logs(query, owner);
        EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
        return reply.data();
    }

    // Joins the record's type and the event into one string, such as "Client updated", and keeps
    // the order, so one comparison covers content, count and sorting.
    static std::vector<std::string> eventsOf(const Json &entries)
    {
        std::vector<std::string> events;
        for (const Json &entry : entries)
            events.push_back(
                entry["subject_type"].get<std::string>() + " " + entry["event"].get<std::string>());
        return events;
    }

    // Every client gets the same phone number, which the first test relies on as the old value of
    // its update. The token decides who is recorded as the causer.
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
    // Moving the clock gives each write its own time; 60 seconds after 09:00:00 is the 09:01:00
    // expected for the update.
    setNow(60);
    // The name is sent again unchanged, the phone gets a new value and the email its first one.
    // The entry may therefore hold the phone and the email but not the name.
    ASSERT_EQ(backend
                  .json("PUT", u"/clients/"_s + client,
                      Json { { "name", "Inês Prado" }, { "phone", "+55 11 91234-0000" },
                          { "email", "ines@prado.example" } },
                      owner)
                  .status,
        200);
    setNow(120);
    ASSERT_EQ(backend.send("DELETE", u"/clients/"_s + client, {}, owner).status, 200);

    const Json trail = entries(u"?subject_type=Client"_s);
    ASSERT_EQ(eventsOf(trail),
        (std::vector<std::string> { "Client deleted", "Client updated", "Client created" }))
        << "newest first";
    // The subject's id and label must be the same in all three entries, so the one for the
    // deletion still tells which client it was.
    for (const Json &entry : trail) {
        EXPECT_EQ(entry["subject_id"], client.toStdString());
        EXPECT_EQ(entry["subject_label"], "Inês Prado");
        EXPECT_EQ(entry["causer_id"], backend.userId(owner).toStdString());
        EXPECT_FALSE(entry["causer_name"].get<std::string>().empty());
    }
    // Both halves hold the same two keys. The email had no value before, which the old half
    // records as null instead of leaving the key out.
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
    // The one update found is the first client's, so the PATCH that repeated the same name has
    // added nothing.
    EXPECT_EQ(eventsOf(entries(u"?subject_type=Client&event=updated"_s)).size(), 1U);
}

// The filters narrow the trail on the stand-in; pages hold 30 entries.
TEST_F(AuditLog, FiltersByCauserTypeEventDaysAndTextAndPagesByThirty)
{
    // Adding a member leaves an entry as well, labelled Tester and caused by the new member, which
    // the filter by causer finds below.
    const QString sales = backend.memberOf(owner, u"rita@aurora.example"_s, u"sales"_s);
    for (int n = 1; n <= 31; ++n)
        createdClient("Cliente " + std::to_string(n), owner);
    // Twenty-six hours lead to 11:00 on the following day, so the client and the project made next
    // fall on another date than everything before them.
    setNow(26 * 3600);
    const QString byRita = createdClient("Condomínio Jardim", sales);
    const Reply project = backend.json("POST", u"/projects"_s,
        Json { { "title", "Cozinha Jardim" }, { "client_id", byRita.toStdString() } }, owner);
    ASSERT_EQ(project.status, 201) << project.bytes.toStdString();

    const Reply first = logs(u"?page=1&per_page=30"_s, owner);
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(first.data().size(), 30U);
    // The 35 entries are the company, the member, 31 clients, the later client and the project: 30
    // on the first page and 5 on the second.
    EXPECT_EQ(first.json["meta"],
        (Json { { "current_page", 1 }, { "last_page", 2 }, { "per_page", 30 }, { "total", 35 } }));
    const Reply second = logs(u"?page=2&per_page=30"_s, owner);
    ASSERT_EQ(second.data().size(), 5U);
    EXPECT_EQ(second.json["meta"]["current_page"], 2);
    // Page one holds the project, the later client and clients 31 down to 4. Clients 3, 2 and 1
    // follow at positions 0 to 2 here, then the member and the company.
    EXPECT_EQ(second.data()[2]["subject_label"], "Cliente 1");
    EXPECT_EQ(eventsOf(second.data()).back(), "Company created") << "the oldest entry";

    const std::string ritaId = backend.userId(sales).toStdString();
    struct Case {
        QString query;
        std::vector<std::string> labels;
    };
    // Both date limits include their day, since the same day as from and to finds its two entries.
    // The text is matched against the label whatever its case, and filters given together must all
    // hold.
    for (const Case &c : {
             Case { u"?causer_id="_s + QString::fromStdString(ritaId),
                 { "Condomínio Jardim", "Tester" } },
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
    // Values out of form are refused with 422 instead of being ignored: a date not written year
    // first, a causer that is no number, more than 30 a page, a page below 1, an unknown
    // parameter, and types or events that are not known. Types are case-sensitive, as "client"
    // shows.
    for (const QString &refused : { u"?date_from=9/11/2026"_s, u"?causer_id=rita"_s,
             u"?per_page=31"_s, u"?page=0"_s, u"?sort=id"_s, u"?subject_type=Cliente"_s,
             u"?subject_type=client"_s, u"?event=restored"_s }) {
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

    // Both companies have made a client by now, so a trail that mixed them would hold four entries
    // instead of two.
    EXPECT_EQ(
        eventsOf(entries({})), (std::vector<std::string> { "Client created", "Company created" }));
    EXPECT_EQ(entries({})[0]["subject_label"], "Inês Prado");
    const Json theirs = logs({}, rival).data();
    ASSERT_EQ(theirs.size(), 2U);
    EXPECT_EQ(theirs[0]["subject_label"], "Otávio Lima");
    EXPECT_EQ(theirs[1]["subject_label"], "Móveis Nogueira");

    // Naming another company's user as the causer finds nothing, whatever they did.
    const Reply byRival = logs(u"?causer_id="_s + backend.userId(rival), owner);
    // The filter is valid, only empty for this reader, so the answer is 200 with a total of 0 and
    // not an error.
    ASSERT_EQ(byRival.status, 200);
    EXPECT_TRUE(byRival.data().empty());
    EXPECT_EQ(byRival.json["meta"]["total"], 0);

    // The member joins only now, because joining writes an entry of its own and would have made
    // three of the two expected above.
    const QString sales = backend.memberOf(owner, u"rita@aurora.example"_s, u"sales"_s);
    EXPECT_EQ(logs({}, sales).status, 403);
    // The path exists but takes no POST, hence 405, while the path of a single entry does not
    // exist at all and gives 404.
    EXPECT_EQ(backend
                  .json("POST", u"/audit-logs"_s,
                      Json { { "event", "deleted" }, { "subject_type", "Client" } }, owner)
                  .status,
        405);
    // An entry has no path of its own.
    EXPECT_EQ(backend.send("DELETE", u"/audit-logs/1"_s, {}, owner).status, 404);
}

// A client's and a project's own trails hold their entries alone, of the company's records only.
TEST_F(AuditLog, AClientsAndAProjectsTrailHoldTheirOwnEntries)
{
    const QString client = createdClient("Inês Prado", owner);
    // The second client gives the trail something to leave out: a list of all clients' entries
    // would hold three here, not two.
    createdClient("Caio Menezes", owner);
    ASSERT_EQ(
        backend
            .json("PATCH", u"/clients/"_s + client, Json { { "notes", "Prefere à tarde" } }, owner)
            .status,
        200);
    // The project names the client, yet its creation must show up only in the project's own trail.
    const Reply project = backend.json("POST", u"/projects"_s,
        Json { { "title", "Cozinha Prado" }, { "client_id", client.toStdString() } }, owner);
    ASSERT_EQ(project.status, 201) << project.bytes.toStdString();

    // A record's own trail allows up to 50 entries a page, where the company's trail stops at 30;
    // 51 is refused further down.
    const Reply trail = backend.get(u"/clients/"_s + client + u"/audit-logs?per_page=50"_s, owner);
    ASSERT_EQ(trail.status, 200) << trail.bytes.toStdString();
    EXPECT_EQ(
        eventsOf(trail.data()), (std::vector<std::string> { "Client updated", "Client created" }));
    const Json projectTrail
        = backend.get(u"/projects/"_s + idOf(project) + u"/audit-logs"_s, owner).data();
    EXPECT_EQ(eventsOf(projectTrail), (std::vector<std::string> { "Project created" }));

    const QString rival = backend.ownerWithCompany(u"lia@nogueira.example"_s, u"Móveis Nogueira"_s);
    // To another company the record does not exist, so the answer is 404 and not 403, for the
    // client and the project alike.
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

// No secret enters the trail, whichever write carries it: the webhook's signing secret (made
// and rotated), the API token's text, a password kept in the company's portal settings, and a
// changed password, which leaves no entry at all.
TEST_F(AuditLog, NeverHoldsASecret)
{
    // The replies to creating and rotating carry the secret in plain text. They are kept so that
    // the exact values can be searched for in the trail.
    const Reply webhook = backend.json("POST", u"/webhooks"_s,
        Json { { "name", "ERP" }, { "url", "https://erp.aurora.example/hooks" },
            { "events", { "client.created" } } },
        owner);
    ASSERT_EQ(webhook.status, 201) << webhook.bytes.toStdString();
    const Reply rotated
        = backend.send("POST", u"/webhooks/"_s + idOf(webhook) + u"/rotate-secret"_s, {}, owner);
    ASSERT_EQ(rotated.status, 200) << rotated.bytes.toStdString();
    const Reply token = backend.json("POST", u"/api-tokens"_s, Json { { "name", "ERP" } }, owner);
    ASSERT_EQ(token.status, 201) << token.bytes.toStdString();
    // One secret lies at the top of the settings and another inside the nested gateway, so taking
    // out only the outer keys would not be enough.
    const Reply portal = backend.json("PATCH", u"/companies/"_s + backend.companyId(owner),
        Json { { "portal_settings",
            { { "welcome", "Bem-vindo à Aurora" }, { "access_password", "Portal-Aurora-2026" },
                { "gateway", { { "api_key", "pk_live_aurora_0042" } } } } } },
        owner);
    ASSERT_EQ(portal.status, 200) << portal.bytes.toStdString();
    const Reply password = backend.json("POST", u"/auth/change-password"_s,
        Json { { "current_password", "secret-pass" }, { "new_password", "Nova-Senha-2026!" },
            { "new_password_confirmation", "Nova-Senha-2026!" } },
        owner);
    ASSERT_EQ(password.status, 200) << password.bytes.toStdString();

    const Reply trail = logs({}, owner);
    // Five writes follow the company's creation, but only three leave entries: rotating the secret
    // and changing the password leave none.
    EXPECT_EQ(eventsOf(trail.data()),
        (std::vector<std::string> {
            "Company updated", "ApiToken created", "Webhook created", "Company created" }));
    // Secret fields are dropped with their keys, not blanked. The welcome text stays, and the
    // gateway stays as an empty object because its only key was a secret.
    EXPECT_EQ(trail.data()[0]["properties"]["attributes"]["portal_settings"],
        (Json { { "welcome", "Bem-vindo à Aurora" }, { "gateway", Json::object() } }));
    // The raw bytes of the reply are searched instead of chosen fields, so a secret would be found
    // under whatever key it stood.
    const std::string text = trail.bytes.toStdString();
    // Reading the first three values from the replies also demands that they are there, since get
    // throws on a null. An empty one would fail as well: find places an empty string at position
    // 0.
    for (const std::string &secret :
        { webhook.data()["secret"].get<std::string>(), rotated.data()["secret"].get<std::string>(),
            token.data()["plain_token"].get<std::string>(), std::string("Portal-Aurora-2026"),
            std::string("pk_live_aurora_0042"), std::string("Nova-Senha-2026!") }) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    }
}

// The company's own record and its members' accounts are followed as its records are: who
// changed which field from what to what, in the trail of each company the member belongs to.
TEST_F(AuditLog, FollowsTheCompanysOwnRecordAndItsMembersAccounts)
{
    const QString sales = backend.memberOf(owner, u"rita@aurora.example"_s, u"sales"_s);
    const QString rival = backend.ownerWithCompany(u"lia@nogueira.example"_s, u"Móveis Nogueira"_s);
    setNow(60);
    const QString company = u"/companies/"_s + backend.companyId(owner);
    ASSERT_EQ(
        backend
            .json("PATCH", company,
                Json { { "phone", "+55 12 3921-4455" }, { "city", "São José dos Campos" } }, owner)
            .status,
        200);
    // The city already has this value. If the repeat were recorded, the company's trail below
    // would hold three updates instead of two.
    ASSERT_EQ(
        backend.json("PATCH", company, Json { { "city", "São José dos Campos" } }, owner).status,
        200)
        << "changes nothing";
    setNow(120);
    // The email is sent as it was and must be missing from the entry; the name and the phone are
    // the real changes.
    ASSERT_EQ(backend
                  .json("PUT", u"/auth/profile"_s,
                      Json { { "name", "Rita Conceição" }, { "email", "rita@aurora.example" },
                          { "phone", "+55 12 99876-1234" } },
                      sales)
                  .status,
        200);

    // The operators' decision on the company's review is a change of the company too.
    setNow(180);
    // The company variable already begins with /companies/, so putting /admin in front of it gives
    // the operators' path.
    ASSERT_EQ(backend
                  .json("POST", u"/admin"_s + company + u"/approval"_s,
                      Json { { "status", "approved" } }, operatorToken)
                  .status,
        200);

    const Json companyTrail = entries(u"?subject_type=Company"_s);
    ASSERT_EQ(eventsOf(companyTrail),
        (std::vector<std::string> { "Company updated", "Company updated", "Company created" }));
    // The decision is recorded under the operator's account, whose id is 1, although the entry
    // stands in the owner's company trail.
    EXPECT_EQ(companyTrail[0]["causer_id"], "1");
    EXPECT_EQ(companyTrail[0]["subject_label"], "Marcenaria Aurora");
    EXPECT_EQ(companyTrail[0]["properties"],
        (Json { { "attributes", { { "approval_status", "approved" } } },
            { "old", { { "approval_status", "pending" } } } }));
    EXPECT_EQ(companyTrail[1]["subject_id"], backend.companyId(owner).toStdString());
    EXPECT_EQ(companyTrail[1]["subject_label"], "Marcenaria Aurora");
    EXPECT_EQ(companyTrail[1]["causer_id"], backend.userId(owner).toStdString());
    // Neither field had a value when the company was made, so both old values are null.
    EXPECT_EQ(companyTrail[1]["properties"],
        (Json { { "attributes",
                    { { "phone", "+55 12 3921-4455" }, { "city", "São José dos Campos" } } },
            { "old", { { "phone", nullptr }, { "city", nullptr } } } }));
    EXPECT_EQ(companyTrail[2]["properties"]["attributes"]["name"], "Marcenaria Aurora");

    const Json userTrail = entries(u"?subject_type=User"_s);
    // The member's joining is the created entry, and the later profile change is the update.
    ASSERT_EQ(eventsOf(userTrail), (std::vector<std::string> { "User updated", "User created" }))
        << "Rita's own change, after she joined";
    EXPECT_EQ(userTrail[0]["subject_id"], backend.userId(sales).toStdString());
    // The label is the name after the change; the name from before it is found only under old.
    EXPECT_EQ(userTrail[0]["subject_label"], "Rita Conceição");
    EXPECT_EQ(userTrail[0]["causer_name"], "Rita Conceição");
    EXPECT_EQ(userTrail[0]["created_at"], "2026-11-08T09:02:00.000Z");
    EXPECT_EQ(userTrail[0]["properties"],
        (Json {
            { "attributes", { { "name", "Rita Conceição" }, { "phone", "+55 12 99876-1234" } } },
            { "old", { { "name", "Tester" }, { "phone", nullptr } } } }));

    // The other company holds its own creation alone.
    EXPECT_EQ(eventsOf(logs({}, rival).data()), (std::vector<std::string> { "Company created" }));
}

// Taking a record out of the trash is an update of its deletion mark, by whoever restored it,
// which the audit log's filter of updates finds.
TEST_F(AuditLog, ARestoreFromTheTrashIsAnUpdateOfItsDeletionMark)
{
    const QString client = createdClient("Inês Prado", owner);
    // The deletion at 60 seconds sets the mark to 09:01:00, the old value that the restore at 120
    // seconds must report.
    setNow(60);
    ASSERT_EQ(backend.send("DELETE", u"/clients/"_s + client, {}, owner).status, 200);
    setNow(120);
    const Reply restored
        = backend.send("POST", u"/trash/clients/"_s + client + u"/restore"_s, {}, owner);
    ASSERT_EQ(restored.status, 200) << restored.bytes.toStdString();

    const Json trail = entries(u"?subject_type=Client"_s);
    // The restore adds an entry on top and leaves the deletion in place, so the trail tells both.
    ASSERT_EQ(eventsOf(trail),
        (std::vector<std::string> { "Client updated", "Client deleted", "Client created" }));
    EXPECT_EQ(trail[0]["subject_label"], "Inês Prado");
    EXPECT_EQ(trail[0]["causer_id"], backend.userId(owner).toStdString());
    EXPECT_EQ(trail[0]["created_at"], "2026-11-08T09:02:00.000Z");
    // The mark goes from a time to null and is the only field in the entry. The event is a plain
    // update; there is no event named restored, which an earlier test sees refused as a filter.
    EXPECT_EQ(trail[0]["properties"],
        (Json { { "attributes", { { "deleted_at", nullptr } } },
            { "old", { { "deleted_at", "2026-11-08T09:01:00.000Z" } } } }));
    // No record type is given here, so a deletion recorded as an update of the mark would appear
    // as a second entry.
    EXPECT_EQ(
        eventsOf(entries(u"?event=updated"_s)), (std::vector<std::string> { "Client updated" }));
}

// A payment moved to another invoice and changed in amount settles both invoices: each one's
// change is in the trail beside the payment's, by who edited it, the operator's on the user's
// behalf inside an impersonation.
TEST_F(AuditLog, AnEditedPaymentsInvoiceChangesAreInTheTrail)
{
    const std::string client = createdClient("Inês Prado", owner).toStdString();
    // Makes an invoice already sent, for the same client, and returns its id. Only the total
    // differs between the two.
    const auto invoice = [&](double total) {
        return idOf(backend.json("POST", u"/invoices"_s,
            Json { { "client_id", client }, { "status", "sent" }, { "total", total },
                { "currency", "BRL" } },
            owner));
    };
    // Both totals are larger than any amount the payment takes below, so the payment fits
    // whichever invoice it is moved to.
    const QString kitchen = invoice(1240.8);
    const QString pantry = invoice(480.5);
    const QString payment = idOf(backend.json("POST", u"/payments"_s,
        Json { { "invoice_id", kitchen.toStdString() }, { "amount", 200 },
            { "payment_method", "pix" }, { "payment_date", "2026-11-08" } },
        owner));
    // The token obtained here acts as the owner, but what is done with it must be recorded under
    // the operator.
    const Reply started = backend.send(
        "POST", u"/admin/users/"_s + backend.userId(owner) + u"/impersonate"_s, {}, operatorToken);
    ASSERT_EQ(started.status, 200) << started.bytes.toStdString();
    const QString operatorAsOwner = QString::fromStdString(started.data()["token"]);
    setNow(60);
    // Two edits send the payment there and back: the owner moves it to the pantry invoice with
    // 250.25, then the operator, acting as the owner, returns it to the kitchen invoice with
    // 300.4.
    for (const auto &[token, amount] :
        { std::pair { owner, 250.25 }, std::pair { operatorAsOwner, 300.4 } }) {
        // The amount picks the target: 250.25 is below 300 and goes to the pantry, 300.4 is above
        // it and goes to the kitchen.
        const QString target = amount > 300 ? kitchen : pantry;
        const Reply edited = backend.json("PATCH", u"/payments/"_s + payment,
            Json { { "amount", amount }, { "invoice_id", target.toStdString() } }, token);
        ASSERT_EQ(edited.status, 200) << edited.bytes.toStdString();
        const Json trail = entries(u"?date_from=2026-11-08"_s);
        // The three newest entries belong to the edit just made. Older ones of the same day follow
        // them, so the size is only checked to be at least three.
        ASSERT_GE(trail.size(), 3U);
        // The invoice it lands on, the one it leaves, the payment itself, in whichever order the
        // write settled them.
        std::map<std::string, Json> changed;
        // Entries are keyed by type and id, such as "Invoice" with its number, which makes the
        // check independent of their order. Two entries for the same record would fall on one key
        // and leave the map short of three.
        for (std::size_t i = 0; i < 3; ++i) {
            changed[trail[i]["subject_type"].get<std::string>() + " "
                + trail[i]["subject_id"].get<std::string>()]
                = trail[i]["properties"]["attributes"];
            // Inside the impersonation the expected causer is the operator's id, 1, and not the
            // owner whose account is used.
            const std::string causer = token == owner ? backend.userId(owner).toStdString() : "1";
            EXPECT_EQ(trail[i]["causer_id"], causer) << trail[i].dump();
        }
        const QString left = target == kitchen ? pantry : kitchen;
        // The size is checked before the lookups because the map's operator[] inserts a key it
        // does not find.
        ASSERT_EQ(changed.size(), 3U);
        // A missing total_paid gives null here and fails the comparison instead of throwing. After
        // the first edit the pantry must show 250.25 paid, after the second the kitchen 300.4.
        EXPECT_EQ(changed["Invoice " + target.toStdString()].value("total_paid", Json()), amount)
            << trail.dump();
        // The invoice that the payment leaves has no other payment, so its paid total must fall
        // back to zero.
        EXPECT_EQ(changed["Invoice " + left.toStdString()].value("total_paid", Json()), 0.0)
            << trail.dump();
        EXPECT_TRUE(changed.contains("Payment " + payment.toStdString())) << trail.dump();
    }
}

} // namespace auditlogtest
