/*
 * Checks over HTTP which entries a company's audit trail gets when its team changes, and what they
 * must leave out. The fixture's `owner` invites people or makes their accounts, the tests change
 * those members, and userEntries() reads the trail back, newest first, as the company of the given
 * token sees it. Because new entries come first, a test finds its latest changes from index 0 and
 * can tell by the trail's size whether a request entered anything. Permission lists are long, so
 * the update test compares them through readable(), as keys gained and lost, while the joining
 * test compares them whole with heldBy().
 */
#include "back_office_fixture.h"

#include <algorithm>
#include <functional>
#include <set>

using namespace Qt::StringLiterals;

namespace teamaudittest {

using backofficetest::BackOffice;
using backofficetest::Json;
using backofficetest::Reply;

// What the owner holds beyond an admin, and an installer beyond a plain member.
const std::vector<std::string> kOwnersAlone { "company.delete", "crm.delete_clients",
    "crm.delete_quotes", "integrations.manage_ecommerce", "integrations.manage_gohighlevel",
    "integrations.manage_quickbooks", "invoices.delete", "orders.delete", "payments.refund",
    "projects.delete", "reports.quickbooks", "suppliers.delete" };
// Keep both lists sorted: they are compared in order with the output of readable(), which comes
// sorted.
const std::vector<std::string> kInstallersBeyondMembers { "drawings.create", "drawings.edit",
    "projects.edit", "projects.view" };

/// Marcenaria Aurora's team, whose changes its trail follows as changes of each member's "User".
class TeamAudit : public BackOffice {
protected:
    /// Someone with an account of their own, invited by the owner with `role`, who accepts.
    QString joined(const std::string &name, const QString &email, const std::string &role)
    {
        // The account has to exist first, as the invitation is accepted with its token. The join
        // enters the trail as one created entry, so a test that counts entries must allow for one
        // per call. Returns the new member's token, for requests made in their name.
        const QString token = registered(name, email);
        invite(email, role);
        const Reply accepted = backend.send(
            "POST", u"/invitations/"_s + backend.invitationToken(email) + u"/accept"_s, {}, token);
        EXPECT_EQ(accepted.status, 200) << accepted.bytes.toStdString();
        return token;
    }

    // Takes a name because the trail shows it as `subject_label` and `causer_name`. The
    // `user_type` is the account's own and apart from the role in the team: someone who joins as
    // an admin is registered with "fabricator" as well. A reply without a token gives an empty
    // string, and the requests made with it then fail in the caller.
    QString registered(const std::string &name, const QString &email)
    {
        const Reply reply = backend.json("POST", u"/auth/register"_s,
            Json { { "name", name }, { "email", email.toStdString() }, { "password", kPassword },
                { "password_confirmation", kPassword }, { "user_type", "fabricator" } });
        EXPECT_EQ(reply.status, 201) << reply.bytes.toStdString();
        return QString::fromStdString(reply.data().value("token", std::string()));
    }

    // Sent as the owner, into the owner's company. It makes nobody a member yet: the trail gets
    // its entry when the invitation is accepted.
    void invite(const QString &email, const std::string &role)
    {
        const Reply invited = backend.json("POST", u"/companies/"_s + company() + u"/team"_s,
            Json { { "email", email.toStdString() }, { "role", role } }, owner);
        EXPECT_EQ(invited.status, 201) << invited.bytes.toStdString();
    }

    QString company() { return backend.companyId(owner); }

    // The address of a member within the owner's company; a change, a removal and actions such as
    // `/block` or `/transfer-ownership` all start from it. The same user in another company has
    // another path.
    QString memberPath(const std::string &userId)
    {
        return u"/companies/"_s + company() + u"/team/"_s + QString::fromStdString(userId);
    }

    /// The members' entries of the trail `token` reads, newest first.
    Json userEntries(const QString &token)
    {
        // The token chooses the trail: the same request made by another company's owner gives that
        // company's entries.
        const Reply reply = backend.get(u"/audit-logs?subject_type=User"_s, token);
        EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
        return reply.data();
    }

    /// The permissions the member holds as the team's list shows them, in order.
    std::vector<std::string> heldBy(const std::string &userId)
    {
        // Keys listed with false are left out. Someone who is not in the team gives an empty list,
        // so ask before removing a member. The result is sorted, as callers use it for a binary
        // search and compare it in order with the trail's list.
        std::vector<std::string> held;
        for (const Json &member :
            backend.get(u"/companies/"_s + company() + u"/team"_s, owner).data()) {
            if (member["user_id"] != userId)
                continue;
            for (const auto &[key, value] : member["permissions"].items()) {
                if (value == true)
                    held.push_back(key);
            }
        }
        std::ranges::sort(held);
        return held;
    }

    /// An update's properties with its permission lists told as the keys gained and lost.
    static Json readable(Json properties)
    {
        // `properties` is a copy, so the entry read from the trail stays as it was. An update that
        // did not touch permissions, such as a block, has no such key and comes back unchanged,
        // without `gained` and `lost`.
        Json &now = properties["attributes"];
        Json &old = properties["old"];
        if (!now.contains("permissions"))
            return properties;
        const auto keys
            = [](const Json &list) { return std::set<std::string>(list.begin(), list.end()); };
        // set_difference() needs sorted ranges, which the sets give. If "crm.view_clients" is in
        // `after` and not in `before`, it lands in `gained`; a key in both lands in neither.
        const std::set<std::string> after = keys(now["permissions"]);
        const std::set<std::string> before = keys(old["permissions"]);
        std::vector<std::string> gained;
        std::vector<std::string> lost;
        std::ranges::set_difference(after, before, std::back_inserter(gained));
        std::ranges::set_difference(before, after, std::back_inserter(lost));
        // What stays in `attributes` and `old` are the other fields changed. When permissions
        // alone changed, both become empty objects, which the rows expect as Json::object().
        now.erase("permissions");
        old.erase("permissions");
        properties["gained"] = gained;
        properties["lost"] = lost;
        return properties;
    }

    // Shared by the accounts made through registered(), and one of the secrets looked for in the
    // trail.
    static constexpr const char *kPassword = "Senha-Forte-2026";
};

// Each change of a member enters the trail once, by whoever made it, with the fields it changed
// from what to what; a change of the member's settings alone, one that changes nothing and one
// that is refused enter nothing.
TEST_F(TeamAudit, EntersEachChangeOfAMemberWithWhoMadeItAndWhatItChanged)
{
    const QString rita = joined("Rita Conceição", u"rita@aurora.example"_s, "admin");
    const QString caio = joined("Caio Menezes", u"caio@aurora.example"_s, "member");
    const QString dani = joined("Daniela Araújo", u"dani@aurora.example"_s, "member");
    // The trail names people by account id, so the ids are taken from the tokens once for the
    // whole table.
    const std::string joao = backend.userId(owner).toStdString();
    const std::string ritaId = backend.userId(rita).toStdString();
    const std::string caioId = backend.userId(caio).toStdString();
    const std::string daniId = backend.userId(dani).toStdString();
    // The expected labels by id. The owner was registered by the fixture under the name "Tester".
    const std::map<std::string, std::string> names { { joao, "Tester" },
        { ritaId, "Rita Conceição" }, { caioId, "Caio Menezes" }, { daniId, "Daniela Araújo" } };

    // These helpers send nothing yet: they return the request for the loop to run in its turn. The
    // inner lambda copies path, body and token, because the arguments are temporaries that are
    // gone when the table is complete.
    const auto patch = [&](const QString &path, const Json &body, const QString &token) {
        return [=, this] { return backend.json("PATCH", path, body, token); };
    };
    const auto post = [&](const QString &path, const QString &token) {
        return [=, this] { return backend.send("POST", path, {}, token); };
    };
    // Daniela asks and the owner decides, in one step of the table. The single entry expected
    // names the owner as causer, so asking alone enters nothing. The status the row checks is that
    // of the decision.
    const auto approvedRequest = [&](const std::string &permission) {
        return [=, this] {
            const Reply asked = backend.json(
                "POST", u"/access-requests"_s, Json { { "permission", permission } }, dani);
            EXPECT_EQ(asked.status, 201) << asked.bytes.toStdString();
            return backend.json("POST", u"/access-requests/"_s + idOf(asked) + u"/decide"_s,
                Json { { "approve", true } }, owner);
        };
    };
    // Used as a row's request directly, not called to make one. Its captured references stay valid
    // because the ids outlive the table. Caio and Daniela share the department so that a later row
    // can copy his permissions to her.
    const auto department = [&] {
        const Reply made = backend.json("POST", u"/departments"_s,
            Json { { "name", "Montagem" }, { "member_ids", { caioId, daniId } } }, owner);
        EXPECT_EQ(made.status, 201) << made.bytes.toStdString();
        return made;
    };
    // Builds the shape readable() gives to an update that changed permissions; an empty list of
    // keys becomes an empty array, as it does there.
    const auto withPermissions = [](Json attributes, Json old, std::vector<std::string> gained,
                                     std::vector<std::string> lost) {
        return Json { { "attributes", std::move(attributes) }, { "old", std::move(old) },
            { "gained", std::move(gained) }, { "lost", std::move(lost) } };
    };
    // The shape of an update with no permission lists, which readable() passes through.
    const auto plain = [](Json attributes, Json old) {
        return Json { { "attributes", std::move(attributes) }, { "old", std::move(old) } };
    };
    const std::vector<std::string> none;

    // What one new trail entry must say: whose membership changed, who changed it, and its
    // properties as readable() tells them.
    struct Entry {
        std::string subject;
        std::string causer;
        Json properties;
    };
    // One request with its expected status and the entries it adds; an empty list means the trail
    // must not grow.
    struct Row {
        const char *what;
        std::function<Reply()> write;
        int status;
        std::vector<Entry> entries; // newest first
    };
    // The order of the rows matters, as each works on the state left by those before it. Caio gets
    // the installer's four keys and "crm.view_clients", then loses "projects.edit"; Daniela gets
    // "crm.view_quotes" by request. Applying his permissions to the department therefore gives her
    // "crm.view_clients", "drawings.create", "drawings.edit" and "projects.view" and takes
    // "crm.view_quotes". Caio, in the same department, gets no entry. The handover writes two
    // entries with the old owner as causer, his own being the newer.
    const std::vector<Row> rows {
        { "an admin makes a member an installer",
            patch(memberPath(caioId), Json { { "role", "fabricator" } }, rita), 200,
            { { caioId, ritaId,
                withPermissions(Json { { "role", "fabricator" } }, Json { { "role", "member" } },
                    kInstallersBeyondMembers, none) } } },
        { "the owner gives a permission",
            patch(memberPath(caioId), Json { { "permissions", { { "crm.view_clients", true } } } },
                owner),
            200,
            { { caioId, joao,
                withPermissions(Json::object(), Json::object(), { "crm.view_clients" }, none) } } },
        { "a member's own settings are not their rights",
            patch(memberPath(caioId), Json { { "phone", "+55 12 99876-1234" } }, owner), 200, {} },
        { "a permission taken away",
            patch(memberPath(caioId), Json { { "permissions", { { "projects.edit", false } } } },
                rita),
            200,
            { { caioId, ritaId,
                withPermissions(Json::object(), Json::object(), none, { "projects.edit" }) } } },
        { "blocked", patch(memberPath(caioId) + u"/block"_s, Json::object(), owner), 200,
            { { caioId, joao,
                plain(Json { { "is_blocked", true } }, Json { { "is_blocked", false } }) } } },
        { "blocked again changes nothing",
            patch(memberPath(caioId) + u"/block"_s, Json::object(), owner), 200, {} },
        { "unblocked", patch(memberPath(caioId) + u"/unblock"_s, Json::object(), rita), 200,
            { { caioId, ritaId,
                plain(Json { { "is_blocked", false } }, Json { { "is_blocked", true } }) } } },
        { "an installer may not block anyone",
            patch(memberPath(daniId) + u"/block"_s, Json::object(), caio), 403, {} },
        { "an admin may not give what she lacks",
            patch(memberPath(daniId),
                Json { { "permissions", { { "crm.delete_clients", true } } } }, rita),
            403, {} },
        { "a permission granted on the member's request", approvedRequest("crm.view_quotes"), 200,
            { { daniId, joao,
                withPermissions(Json::object(), Json::object(), { "crm.view_quotes" }, none) } } },
        { "the department's members are put in a department", department, 201, {} },
        { "the installer's permissions applied to the department",
            post(memberPath(caioId) + u"/apply-permissions-to-department"_s, owner), 200,
            { { daniId, joao,
                withPermissions(Json::object(), Json::object(),
                    { "crm.view_clients", "drawings.create", "drawings.edit", "projects.view" },
                    { "crm.view_quotes" }) } } },
        { "the ownership handed over", post(memberPath(ritaId) + u"/transfer-ownership"_s, owner),
            200,
            { { joao, joao,
                  withPermissions(Json { { "role", "admin" } }, Json { { "role", "owner" } }, none,
                      kOwnersAlone) },
                { ritaId, joao,
                    withPermissions(Json { { "role", "owner" } }, Json { { "role", "admin" } },
                        kOwnersAlone, none) } } },
    };

    // Starts at the three entries of the joins above; the rows add nine, ending at twelve. Rita's
    // token reads the trail throughout, as she is an admin until the last row and the owner after
    // it.
    std::size_t seen = userEntries(rita).size();
    for (const Row &row : rows) {
        const Reply reply = row.write();
        ASSERT_EQ(reply.status, row.status) << row.what << ": " << reply.bytes.toStdString();
        const Json trail = userEntries(rita);
        // Stops the test on a wrong size: the loop below indexes the trail, and the sizes expected
        // of later rows build on this one.
        ASSERT_EQ(trail.size(), seen + row.entries.size()) << row.what;
        for (std::size_t n = 0; n < row.entries.size(); ++n) {
            // The row's own entries are the first ones in the trail, so `n` counts in both lists
            // from the newest.
            const Json &entry = trail[n];
            const Entry &expected = row.entries[n];
            EXPECT_EQ(entry["event"], "updated") << row.what;
            EXPECT_EQ(entry["subject_type"], "User") << row.what;
            EXPECT_EQ(entry["subject_id"], expected.subject) << row.what;
            EXPECT_EQ(entry["subject_label"], names.at(expected.subject)) << row.what;
            EXPECT_EQ(entry["causer_id"], expected.causer) << row.what;
            EXPECT_EQ(entry["causer_name"], names.at(expected.causer)) << row.what;
            EXPECT_EQ(readable(entry["properties"]), expected.properties) << row.what;
        }
        seen = trail.size();
    }
}

// A member who joins is a created "User", with the role, the permissions and the block they
// start with, by the one who acted: the member accepting an invitation, or the manager who made
// their account. A member removed is a deleted one, with what they held.
TEST_F(TeamAudit, EntersWhoJoinsAndWhoIsRemoved)
{
    // The three writes are a minute apart, at 09:01, 09:02 and 09:03, which the expected
    // `created_at` values repeat.
    setNow(60);
    const QString rita = joined("Rita Conceição", u"rita@aurora.example"_s, "fabricator");
    const std::string ritaId = backend.userId(rita).toStdString();
    setNow(120);
    // Makes the account and the membership in one request, as the owner, who is therefore the
    // causer. The extra permission shows that the entry tells what the member really starts with,
    // beyond the role's name.
    const Reply made
        = backend.json("POST", u"/companies/"_s + company() + u"/team/create-with-user"_s,
            Json { { "name", "Bruno Araújo" }, { "email", "bruno@aurora.example" },
                { "password", "Senha-Bruno-2026" }, { "role", "sales" },
                { "permissions", { { "crm.delete_clients", true } } } },
            owner);
    ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
    const std::string brunoId = made.data()["user_id"].get<std::string>();
    // Must be read before the removal below, after which Bruno is no longer in the team's list.
    const std::vector<std::string> brunoHolds = heldBy(brunoId);
    // Makes sure the extra permission was granted, so that the comparison with the trail covers
    // it. The search relies on heldBy() sorting its result.
    ASSERT_TRUE(std::ranges::binary_search(brunoHolds, std::string("crm.delete_clients")));
    setNow(180);
    ASSERT_EQ(backend.send("DELETE", memberPath(brunoId), {}, owner).status, 200);

    const Json trail = userEntries(owner);
    ASSERT_EQ(trail.size(), 3U) << trail.dump();
    const std::string joao = backend.userId(owner).toStdString();
    struct Expected {
        std::string event;
        std::string subject;
        std::string label;
        std::string causer;
        Json properties;
        std::string at;
    };
    // Nothing changes Bruno between his joining and his removal, so one snapshot serves both: as
    // `attributes` when created and as `old` when deleted. The lists are compared in order here,
    // so the trail must give permissions sorted.
    const Json bruno { { "role", "sales" }, { "permissions", brunoHolds },
        { "is_blocked", false } };
    // Index 0 is the removal, the newest. Rita's entry has her own id as subject and causer, since
    // she accepted the invitation herself; Bruno's two have the owner's.
    for (const auto &[n, expected] : std::vector<std::pair<std::size_t, Expected>> {
             { 0,
                 { "deleted", brunoId, "Bruno Araújo", joao, Json { { "old", bruno } },
                     "2026-11-08T09:03:00.000Z" } },
             { 1,
                 { "created", brunoId, "Bruno Araújo", joao, Json { { "attributes", bruno } },
                     "2026-11-08T09:02:00.000Z" } },
             { 2,
                 { "created", ritaId, "Rita Conceição", ritaId,
                     Json { { "attributes",
                         { { "role", "fabricator" }, { "permissions", heldBy(ritaId) },
                             { "is_blocked", false } } } },
                     "2026-11-08T09:01:00.000Z" } },
         }) {
        const Json &entry = trail[n];
        EXPECT_EQ(entry["event"], expected.event) << n;
        EXPECT_EQ(entry["subject_id"], expected.subject) << n;
        EXPECT_EQ(entry["subject_label"], expected.label) << n;
        EXPECT_EQ(entry["causer_id"], expected.causer) << n;
        EXPECT_EQ(entry["properties"], expected.properties) << n;
        EXPECT_EQ(entry["created_at"], expected.at) << n;
    }
}

// No password or token enters the trail, whichever change of the team carried it: the password
// of an account the manager made or changed, the invitation's mailed token and the one the
// invitee's list hands out, the session of someone who joined by registering.
TEST_F(TeamAudit, NeverHoldsAPasswordOrAToken)
{
    const Reply made
        = backend.json("POST", u"/companies/"_s + company() + u"/team/create-with-user"_s,
            Json { { "name", "Bruno Araújo" }, { "email", "bruno@aurora.example" },
                { "password", "Senha-Bruno-2026" }, { "role", "sales" } },
            owner);
    ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
    const QString bruno = memberPath(made.data()["user_id"].get<std::string>());
    // Role and password change in one request. The entry must tell of the role and keep silent
    // about the password.
    const Reply changed = backend.json(
        "PATCH", bruno, Json { { "role", "finance" }, { "password", "Outra-Senha-2027" } }, owner);
    ASSERT_EQ(changed.status, 200) << changed.bytes.toStdString();

    const QString lia = registered("Lia Nogueira", u"lia@aurora.example"_s);
    backend.verifyEmail(u"lia@aurora.example"_s, lia);
    invite(u"lia@aurora.example"_s, "member");
    const QString mailed = backend.invitationToken(u"lia@aurora.example"_s);
    const Reply listed = backend.get(u"/user/pending-invitations"_s, lia);
    ASSERT_EQ(listed.status, 200) << listed.bytes.toStdString();
    // Lia's invitation can be claimed with the mailed token or with the one in her list. She
    // accepts with the listed one, and both are looked for in the trail.
    const std::string claim = listed.data()["invitations"][0]["token"].get<std::string>();
    ASSERT_EQ(backend
                  .send("POST", u"/invitations/"_s + QString::fromStdString(claim) + u"/accept"_s,
                      {}, lia)
                  .status,
        200);

    // Otávio has no account: accepting with registration makes it and joins him to the team at
    // once, so the request carries no session token and its reply brings one.
    invite(u"otavio@aurora.example"_s, "fabricator");
    const QString otavioInvitation = backend.invitationToken(u"otavio@aurora.example"_s);
    const Reply otavio = backend.json("POST",
        u"/invitations/"_s + otavioInvitation + u"/accept-with-registration"_s,
        Json { { "name", "Otávio Lima" }, { "password", "Senha-Otavio-2026" },
            { "password_confirmation", "Senha-Otavio-2026" } });
    ASSERT_EQ(otavio.status, 201) << otavio.bytes.toStdString();

    const Reply trail = backend.get(u"/audit-logs?subject_type=User"_s, owner);
    // Bruno created, Bruno changed, Lia joined and Otávio joined. Checking these first proves that
    // the entries which could carry a secret are in the text searched below.
    ASSERT_EQ(trail.data().size(), 4U) << trail.bytes.toStdString();
    EXPECT_EQ(trail.data()[0]["subject_label"], "Otávio Lima");
    EXPECT_EQ(trail.data()[1]["subject_label"], "Lia Nogueira");
    EXPECT_EQ(trail.data()[2]["properties"]["attributes"]["role"], "finance");
    // The raw reply is searched, not chosen fields, so a secret under any key of any entry is
    // found.
    const std::string text = trail.bytes.toStdString();
    // The passwords are plain letters, digits and hyphens, which JSON writes as they are, so a
    // simple search would find them. A token that came back empty fails as well, because find()
    // gives 0 for an empty string.
    for (const std::string &secret :
        { std::string("Senha-Bruno-2026"), std::string("Outra-Senha-2027"),
            std::string("Senha-Otavio-2026"), std::string(kPassword), mailed.toStdString(), claim,
            otavioInvitation.toStdString(), otavio.data()["token"].get<std::string>() }) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    }
}

// A member of two companies changed in one is in that company's trail alone; another company
// reads none of this team's entries.
TEST_F(TeamAudit, AnotherCompanysTrailNeverShowsThem)
{
    // This owner's token reads the rival company's trail. Rita joins Aurora first and then the
    // rival, so that both companies have her as a member.
    const QString rival = backend.ownerWithCompany(u"lia@nogueira.example"_s, u"Móveis Nogueira"_s);
    const QString rita = joined("Rita Conceição", u"rita@aurora.example"_s, "member");
    const std::string ritaId = backend.userId(rita).toStdString();
    const Reply invited
        = backend.json("POST", u"/companies/"_s + backend.companyId(rival) + u"/team"_s,
            Json { { "email", "rita@aurora.example" }, { "role", "sales" } }, rival);
    ASSERT_EQ(invited.status, 201) << invited.bytes.toStdString();
    ASSERT_EQ(backend
                  .send("POST",
                      u"/invitations/"_s + backend.invitationToken(u"rita@aurora.example"_s)
                          + u"/accept"_s,
                      {}, rita)
                  .status,
        200);
    // Kept whole for the comparison at the end. Her earlier join to Aurora is already missing from
    // it.
    const Json rivalsBefore = userEntries(rival);
    ASSERT_EQ(rivalsBefore.size(), 1U) << "Rita joining Móveis Nogueira";

    // Three changes in Aurora alone: role, block and removal. With her joining they make the four
    // entries expected of its trail.
    ASSERT_EQ(
        backend.json("PATCH", memberPath(ritaId), Json { { "role", "fabricator" } }, owner).status,
        200);
    ASSERT_EQ(
        backend.json("PATCH", memberPath(ritaId) + u"/block"_s, Json::object(), owner).status, 200);
    ASSERT_EQ(backend.send("DELETE", memberPath(ritaId), {}, owner).status, 200);

    EXPECT_EQ(userEntries(owner).size(), 4U);
    // Compares the contents and not just the size, so an entry altered by Aurora's changes would
    // show too.
    EXPECT_EQ(userEntries(rival), rivalsBefore);
    // Asks by causer, with no subject type, so entries of other kinds made by Aurora's owner would
    // show as well. The answer is an empty list with status 200, not a refusal.
    const Reply byOwner = backend.get(u"/audit-logs?causer_id="_s + backend.userId(owner), rival);
    ASSERT_EQ(byOwner.status, 200);
    EXPECT_TRUE(byOwner.data().empty());
}

} // namespace teamaudittest
