/*
 * Checks the service operators' lists of companies and users and the detail of one company. The
 * tests build on the back office fixture's owner, company and operator, add records through
 * ordinary requests, and then read them back with the operator's token. Since totals are compared
 * exactly, the records the fixture starts with count in every total, and adding one there or here
 * shifts pages and counters.
 */
#include "back_office_fixture.h"

using namespace Qt::StringLiterals;

namespace adminliststest {

using backofficetest::BackOffice;
using backofficetest::Json;
using backofficetest::Reply;

class AdminLists : public BackOffice {
protected:
    // Returns the whole body, because callers need the page's meta beside its data. The status is
    // checked with EXPECT since a fatal assertion cannot stand in a function that returns a value;
    // after a failure the test goes on with whatever body came back.
    Json operatorGet(const QString &path)
    {
        const Reply reply = backend.get(path, operatorToken);
        EXPECT_EQ(reply.status, 200) << path.toStdString() << ": " << reply.bytes.toStdString();
        return reply.json;
    }

    // The order of the rows is kept, so comparing the result checks sorting as well as content.
    static std::vector<std::string> namesOf(const Json &rows)
    {
        std::vector<std::string> names;
        for (const Json &row : rows)
            names.push_back(row["name"]);
        return names;
    }

    // Makes an account by plain registration, naming no company, and returns its token. The
    // password has to be sent twice, as its own confirmation.
    QString registered(const std::string &name, const std::string &email)
    {
        const Reply reply = backend.json("POST", u"/auth/register"_s,
            Json { { "name", name }, { "email", email }, { "password", "secret-pass" },
                { "password_confirmation", "secret-pass" }, { "user_type", "fabricator" } });
        EXPECT_EQ(reply.status, 201) << reply.bytes.toStdString();
        return QString::fromStdString(reply.data()["token"].get<std::string>());
    }

    // Reviews a company as the operator. A failed assertion leaves only this function, not the
    // test that called it.
    void decide(const QString &companyId, const char *status)
    {
        const Reply reply
            = backend.json("POST", u"/admin/companies/"_s + companyId + u"/approval"_s,
                Json { { "status", status } }, operatorToken);
        ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    }
};

// The companies' list pages by 15, finds a company by its name and narrows to the verified or
// the pending ones, as the admin companies screen asks for them.
TEST_F(AdminLists, CompaniesArePagedSearchedAndFilteredByTheirReview)
{
    const QString aurora = backend.companyId(owner);
    backend.ownerWithCompany(u"lia@nogueira.example"_s, u"Móveis Nogueira"_s);
    std::vector<QString> ateliers;
    // Fifteen companies on top of the two above make 17, one full page of 15 and a second page of
    // 2.
    for (int n = 1; n <= 15; ++n) {
        const QString number = QString::number(n).rightJustified(2, u'0');
        ateliers.push_back(backend.companyId(backend.ownerWithCompany(
            u"atelie"_s + number + u"@oficina.example"_s, u"Ateliê Nº "_s + number)));
    }
    // Three approvals and one rejection leave 17 - 4 = 13 companies pending, the total checked at
    // the end.
    decide(aurora, "approved");
    decide(ateliers[0], "approved");
    decide(ateliers[1], "approved");
    decide(ateliers[2], "rejected");

    const Json first = operatorGet(u"/admin/companies?page=1"_s);
    EXPECT_EQ(first["data"].size(), 15U);
    EXPECT_EQ(first["meta"],
        (Json { { "current_page", 1 }, { "last_page", 2 }, { "per_page", 15 }, { "total", 17 } }));
    const Json second = operatorGet(u"/admin/companies?page=2"_s);
    // The last two made come last, so this list runs from the oldest to the newest, unlike the
    // users' list.
    EXPECT_EQ(
        namesOf(second["data"]), (std::vector<std::string> { "Ateliê Nº 14", "Ateliê Nº 15" }));
    EXPECT_EQ(second["meta"]["current_page"], 2);

    // Names left empty mean that only the total is checked.
    struct Case {
        QString query;
        std::vector<std::string> names;
        int total;
    };
    // The search ignores case, as the small a of the third query shows; its %C3%AA is the UTF-8
    // form of ê. The %25 stands for a plain percent sign and must find nothing: taken as a
    // wildcard of an SQL LIKE it would match all 17.
    for (const Case &c : {
             Case { u"?status=verified"_s, { "Marcenaria Aurora", "Ateliê Nº 01", "Ateliê Nº 02" },
                 3 },
             Case { u"?status=pending&search=Nogueira"_s, { "Móveis Nogueira" }, 1 },
             Case {
                 u"?search=ateli%C3%AA&status=verified"_s, { "Ateliê Nº 01", "Ateliê Nº 02" }, 2 },
             Case { u"?search=%25"_s, {}, 0 },
             Case { u"?search=&status="_s, {}, 17 }, // empty filters filter nothing
         }) {
        const Json reply = operatorGet(u"/admin/companies"_s + c.query);
        if (!c.names.empty())
            EXPECT_EQ(namesOf(reply["data"]), c.names) << c.query.toStdString();
        EXPECT_EQ(reply["meta"]["total"], c.total) << c.query.toStdString();
    }
    // A rejected company is not pending although it is not verified either, so the two filters do
    // not divide the list between them.
    const Json pending = operatorGet(u"/admin/companies?status=pending&page=1"_s);
    EXPECT_EQ(pending["meta"]["total"], 13) << "neither the approved nor the rejected one";
}

// A row of the companies' list carries what its card shows: the contact, the place, the logo,
// the size of the team and when the company was set up.
TEST_F(AdminLists, ACompanyRowCarriesWhatItsCardShows)
{
    // The logo is a picture the company stored.
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // The picture's bytes contain zeros, which is why their length, 16, is given above instead of
    // being measured up to the first zero. The upload answers with the URL that the company then
    // stores as its logo.
    const Reply stored = backend.form(u"/storage/upload"_s, { { u"folder"_s, u"company_logos"_s } },
        { backendtest::FilePart { u"file"_s, u"logo.png"_s, "image/png", png } }, owner);
    ASSERT_EQ(stored.status, 201) << stored.bytes.toStdString();
    const std::string logo = stored.data()["url"];
    ASSERT_EQ(backend
                  .json("PUT", u"/companies/"_s + backend.companyId(owner),
                      Json { { "name", "Marcenaria Aurora" }, { "email", "contato@aurora.example" },
                          { "city", "São José dos Campos" }, { "state", "SP" }, { "country", "BR" },
                          { "logo", logo } },
                      owner)
                  .status,
        200);
    backend.memberOf(owner, u"rita@aurora.example"_s, u"sales"_s);

    const Json row = operatorGet(u"/admin/companies?search=Aurora"_s)["data"][0];
    EXPECT_EQ(row["id"], backend.companyId(owner).toStdString());
    EXPECT_EQ(row["email"], "contato@aurora.example");
    EXPECT_EQ(row["city"], "São José dos Campos");
    EXPECT_EQ(row["state"], "SP");
    EXPECT_EQ(row["country"], "BR");
    EXPECT_EQ(row["logo"], logo);
    // The owner counts as a member of the team, so one added member makes two.
    EXPECT_EQ(row["team_members_count"], 2);
    EXPECT_EQ(row["created_at"], "2026-11-08T09:00:01.000Z");
}

// The detail of one company holds the company with its review, its members with their roles
// and accounts, and the counts of its live clients, projects and quotes.
TEST_F(AdminLists, ACompanysDetailHoldsItsTeamAndItsCounts)
{
    const QString aurora = backend.companyId(owner);
    ASSERT_EQ(
        backend
            .json("PATCH", u"/companies/"_s + aurora,
                Json { { "phone", "+55 12 3921-4455" }, { "city", "São José dos Campos" } }, owner)
            .status,
        200);
    backend.memberOf(owner, u"rita@aurora.example"_s, u"sales"_s);
    // The clock is set in seconds after 09:00:00, so 30 gives the login below the time 09:00:30,
    // clearly apart from the company's creation at 09:00:01.
    setNow(30);
    // Only the owner logs in. The added member has a token but no login, and the detail must show
    // a null last_login_at for that account.
    ASSERT_EQ(backend
                  .json("POST", u"/auth/login"_s,
                      Json { { "email", "joao@aurora.example" }, { "password", "secret-pass" } })
                  .status,
        200);
    std::vector<QString> clients;
    for (const char *name : { "Inês Prado", "Caio Menezes", "Condomínio Jardim" }) {
        const Reply made = backend.json("POST", u"/clients"_s, Json { { "name", name } }, owner);
        ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
        clients.push_back(idOf(made));
    }
    // The third client is deleted so that the count has something to leave out: three made, two
    // counted.
    ASSERT_EQ(backend.send("DELETE", u"/clients/"_s + clients[2], {}, owner).status, 200);
    // Both quotes belong to the first client, and no project is made, hence the counts 2 and 0
    // further down.
    for (const char *title : { "Cozinha Prado", "Closet Menezes" }) {
        ASSERT_EQ(
            backend
                .json("POST", u"/quotes"_s,
                    Json { { "title", title }, { "client_id", clients[0].toStdString() } }, owner)
                .status,
            201);
    }
    // Another company's records count for it alone.
    const QString rival = backend.ownerWithCompany(u"lia@nogueira.example"_s, u"Móveis Nogueira"_s);
    ASSERT_EQ(
        backend.json("POST", u"/clients"_s, Json { { "name", "Otávio Lima" } }, rival).status, 201);

    Json detail = operatorGet(u"/admin/companies/"_s + aurora)["data"];
    EXPECT_EQ(detail["company"]["name"], "Marcenaria Aurora");
    EXPECT_EQ(detail["company"]["phone"], "+55 12 3921-4455");
    EXPECT_EQ(detail["company"]["city"], "São José dos Campos");
    // The state was left out of the PATCH and has no value, which the detail shows as null instead
    // of dropping the key.
    EXPECT_TRUE(detail["company"]["state"].is_null());
    EXPECT_EQ(detail["company"]["is_verified"], false) << "waiting for review";
    EXPECT_EQ(detail["company"]["created_at"], "2026-11-08T09:00:01.000Z");
    EXPECT_EQ(detail["stats"],
        (Json { { "clients_count", 2 }, { "projects_count", 0 }, { "quotes_count", 2 } }));
    ASSERT_EQ(detail["team_members"].size(), 2U);
    EXPECT_EQ(detail["team_members"][0]["role"], "owner");
    EXPECT_EQ(detail["team_members"][0]["user"]["email"], "joao@aurora.example");
    EXPECT_EQ(detail["team_members"][0]["user"]["last_login_at"], "2026-11-08T09:00:30.000Z");
    EXPECT_EQ(detail["team_members"][1]["role"], "sales");
    EXPECT_EQ(detail["team_members"][1]["user"]["email"], "rita@aurora.example");
    EXPECT_TRUE(detail["team_members"][1]["user"]["last_login_at"].is_null());

    // The detail is read a second time after the approval, since the first reply is a copy from
    // before it.
    decide(aurora, "approved");
    detail = operatorGet(u"/admin/companies/"_s + aurora)["data"];
    EXPECT_EQ(detail["company"]["is_verified"], true);

    // A number that no company has and a word that is no number are answered alike.
    EXPECT_EQ(backend.get(u"/admin/companies/9999"_s, operatorToken).status, 404);
    EXPECT_EQ(backend.get(u"/admin/companies/aurora"_s, operatorToken).status, 404);
}

// The users' list is the whole service's, newest first, 15 a page, found by a piece of the
// name or of the address in any case.
TEST_F(AdminLists, UsersAreFoundByNameOrAddressNewestFirstInPages)
{
    // These fifteen accounts, the one after them and the fixture's owner and operator make 18. The
    // numbers are not padded here, so that a search for "Marceneiro 1" also finds 10 to 15.
    for (int n = 1; n <= 15; ++n) {
        const std::string number = std::to_string(n);
        registered("Marceneiro " + number, "marceneiro" + number + "@oficina.example");
    }
    registered("Conceição Araújo", "c.araujo@nogueira.example");

    const Json first = operatorGet(u"/admin/users"_s);
    EXPECT_EQ(first["meta"],
        (Json { { "current_page", 1 }, { "last_page", 2 }, { "per_page", 15 }, { "total", 18 } }));
    ASSERT_EQ(first["data"].size(), 15U);
    EXPECT_EQ(first["data"][0]["name"], "Conceição Araújo") << "newest first";
    EXPECT_EQ(first["data"][1]["name"], "Marceneiro 15");
    // Page one ends with Marceneiro 2. The three left are Marceneiro 1, the company's owner and,
    // as the oldest account, the operator.
    const Json second = operatorGet(u"/admin/users?page=2"_s);
    ASSERT_EQ(second["data"].size(), 3U);
    EXPECT_EQ(second["data"][2]["email"], "olivia@torvanel.example");
    const Json row = second["data"][1];
    EXPECT_EQ(row["email"], "joao@aurora.example");
    EXPECT_EQ(row["company_name"], "Marcenaria Aurora");
    EXPECT_TRUE(row["last_login_at"].is_null());
    EXPECT_FALSE(row["created_at"].get<std::string>().empty());

    struct Case {
        QString search;
        std::vector<std::string> names;
    };
    // A piece of the name in capitals and a piece of the address both find the account. The search
    // for Marceneiro 1 yields seven names, newest first. The %5F is an underscore, which must be
    // matched as itself: as an SQL LIKE wildcard it would stand for any character and find
    // everyone.
    for (const Case &c : {
             Case { u"CONCEI"_s, { "Conceição Araújo" } },
             Case { u"nogueira.example"_s, { "Conceição Araújo" } },
             Case { u"Marceneiro%201"_s,
                 { "Marceneiro 15", "Marceneiro 14", "Marceneiro 13", "Marceneiro 12",
                     "Marceneiro 11", "Marceneiro 10", "Marceneiro 1" } },
             Case { u"%5F"_s, {} },
         }) {
        EXPECT_EQ(
            namesOf(operatorGet(u"/admin/users?page=1&search="_s + c.search)["data"]), c.names)
            << c.search.toStdString();
    }
}

} // namespace adminliststest
