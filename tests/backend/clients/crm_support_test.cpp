/*
 * Sends requests to the sales backend as one of two users and checks what the projects, contacts,
 * project types and pricing settings routes answer. Each test builds its own SalesShop, creates
 * the records it needs over POST, and reads them back through the GET routes, so the state under
 * test lives in that shop's backend. Ids are taken from creation replies and go into later paths
 * and bodies, which fixes the order of the calls.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using salestest::Json;
using salestest::SalesShop;

namespace crmsupporttest {

TEST(ProjectList, NestsTheClientTheTypesAndTheCounts)
{
    SalesShop s;
    const QString client
        = salestest::idOf(s.backend.json("POST", u"/clients"_s, Json { { "name", "Ana" } }, s.ann));
    const QString type = salestest::idOf(
        s.backend.json("POST", u"/project-types"_s, Json { { "name", "Kitchen" } }, s.ann));
    const QString project = salestest::idOf(s.backend.json("POST", u"/projects"_s,
        Json { { "title", "Oak" }, { "client_id", client.toStdString() },
            { "project_type_ids", Json::array({ type.toStdString() }) } },
        s.ann));
    // The reply is dropped, so a quote that could not be created shows up below as a quotes_count
    // other than 1.
    s.backend.json("POST", u"/quotes"_s, Json { { "project_id", project.toStdString() } }, s.ann);
    const Json listed = s.backend.get(u"/projects"_s, s.ann).data();
    // Stops the test here if the list is empty, because the lines below index its first element.
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]["client"]["name"], "Ana");
    EXPECT_EQ(listed[0]["project_types"][0]["name"], "Kitchen");
    EXPECT_EQ(listed[0]["quotes_count"], 1);
    EXPECT_EQ(listed[0]["drawings_count"], 0);
}

TEST(ProjectList, SearchLooksAtTheTitleTheCodeAndTheClientsName)
{
    SalesShop s;
    const QString client = salestest::idOf(
        s.backend.json("POST", u"/clients"_s, Json { { "name", "Zelda Moss" } }, s.ann));
    s.backend.json("POST", u"/projects"_s,
        Json { { "title", "Oak" }, { "client_id", client.toStdString() } }, s.ann);
    s.backend.json("POST", u"/projects"_s, Json { { "title", "Moss garden" } }, s.ann);
    s.backend.json(
        "POST", u"/projects"_s, Json { { "title", "Pine" }, { "code", "JOB-77" } }, s.ann);
    // Returns the titles found, sorted, so the order in which the route lists projects plays no
    // part. The search text goes into the URL as it is, so a new search word must need no
    // percent-encoding.
    const auto titles = [&](const QString &search) {
        QStringList found;
        for (const Json &p : s.backend.get(u"/projects?search="_s + search, s.ann).data())
            found.append(QString::fromStdString(p["title"].get<std::string>()));
        found.sort();
        return found;
    };
    EXPECT_EQ(titles(u"zelda"_s), QStringList { u"Oak"_s });
    // "Moss garden" matches by its own title and "Oak" by its client, Zelda Moss; a search of
    // titles alone would find one of them.
    EXPECT_EQ(titles(u"moss"_s), (QStringList { u"Moss garden"_s, u"Oak"_s }));
    // The code was stored as "JOB-77", so the match ignores case.
    EXPECT_EQ(titles(u"job-77"_s), QStringList { u"Pine"_s });
    EXPECT_TRUE(titles(u"nothing"_s).isEmpty());
}

TEST(CrmSupport, AClientKeepsExactlyOnePrimaryContact)
{
    SalesShop s;
    const QString client
        = salestest::idOf(s.backend.json("POST", u"/clients"_s, Json { { "name", "Ana" } }, s.ann));
    const QString contacts = u"/clients/"_s + client + u"/contacts"_s;
    const QString first = salestest::idOf(s.backend.json(
        "POST", contacts, Json { { "first_name", "A" }, { "is_primary", true } }, s.ann));
    const QString second
        = salestest::idOf(s.backend.json("POST", contacts, Json { { "first_name", "B" } }, s.ann));
    // Gathers the ids of all contacts flagged primary, not just the first, so that two primaries
    // or none would fail the comparison. A contact without the flag counts as not primary.
    const auto primaryOf = [&] {
        QStringList primary;
        const Json listed = s.backend.get(contacts, s.ann).data()["contacts"];
        for (const Json &c : listed)
            if (c.value("is_primary", false))
                primary.append(QString::fromStdString(c["id"].get<std::string>()));
        return primary;
    };
    // The first contact was created as primary, so this call has to clear that flag as well as set
    // the new one.
    ASSERT_EQ(
        s.backend.send("POST", contacts + u"/"_s + second + u"/set-primary"_s, {}, s.ann).status,
        200);
    EXPECT_EQ(primaryOf(), QStringList { second });
    EXPECT_EQ(s.backend.send("POST", contacts + u"/999/set-primary"_s, {}, s.ann).status, 404);
    // The refused call must not have cleared the flag before it found that contact 999 does not
    // exist.
    EXPECT_EQ(primaryOf(), QStringList { second });
    (void)first;
}

TEST(CrmSupport, ProjectTypesAreReorderedOnlyByTheirOwnIds)
{
    SalesShop s;
    const QString a = salestest::idOf(
        s.backend.json("POST", u"/project-types"_s, Json { { "name", "A" } }, s.ann));
    const QString b = salestest::idOf(
        s.backend.json("POST", u"/project-types"_s, Json { { "name", "B" } }, s.ann));
    // The ids are sent in the reverse of their creation order, so the positions 0 for b and 1 for
    // a can't be left over from creation.
    const Json order { { "ids", Json::array({ b.toStdString(), a.toStdString() }) } };
    ASSERT_EQ(s.backend.json("POST", u"/project-types/reorder"_s, order, s.ann).status, 200);
    EXPECT_EQ(s.backend.get(u"/project-types/"_s + b, s.ann).data()["sort_order"], 0);
    EXPECT_EQ(s.backend.get(u"/project-types/"_s + a, s.ann).data()["sort_order"], 1);
    const Json foreign { { "ids", Json::array({ "424242" }) } };
    EXPECT_EQ(s.backend.json("POST", u"/project-types/reorder"_s, foreign, s.ann).status, 422);
}

TEST(CrmSupport, PricingSettingsReadAsDefaultsAndWritesMerge)
{
    SalesShop s;
    const QString path = u"/companies/"_s + s.companyOf(s.ann) + u"/pricing/settings"_s;
    // Nothing has been written yet, and the route still answers with an object that names the
    // company.
    EXPECT_EQ(s.backend.get(path, s.ann).data()["company_id"], s.companyOf(s.ann).toStdString());
    s.backend.json("PUT", path, Json { { "default_deposit_percentage", 8.5 } }, s.ann);
    // Sends one field alone. The deposit percentage of the call before must survive it, so a PUT
    // here adds to the stored settings and does not replace them.
    s.backend.json("PUT", path, Json { { "quote_expiration_days", 30 } }, s.ann);
    const Json settings = s.backend.get(path, s.ann).data();
    EXPECT_EQ(settings["default_deposit_percentage"], 8.5);
    EXPECT_EQ(settings["quote_expiration_days"], 30);
    EXPECT_EQ(s.backend.get(u"/companies/999/pricing/settings"_s, s.ann).status, 404);
}

// The default terms and the order rules are the company's to set: a seller reads them only.
TEST(CrmSupport, PricingSettingsAreWrittenOnlyWithTheirRight)
{
    SalesShop s;
    const QString company = s.companyOf(s.ann);
    const Json change { { "enforce_deposit_before_order", true } };
    // The same settings are reached by two paths, and the right has to be checked on both.
    for (const QString &path : { u"/companies/"_s + company + u"/pricing/settings"_s,
             u"/companies/"_s + company + u"/settings/pricing"_s }) {
        EXPECT_EQ(s.backend.json("PUT", path, change, s.sam).status, 403) << path.toStdString();
    }
    const QString path = u"/companies/"_s + company + u"/pricing/settings"_s;
    EXPECT_EQ(s.backend.get(path, s.sam).status, 200);
    // Must run before the owner's own write below: it shows that the two refused writes stored
    // nothing.
    EXPECT_FALSE(s.backend.get(path, s.ann).data().contains("enforce_deposit_before_order"));
    EXPECT_EQ(s.backend.json("PUT", path, change, s.ann).status, 200);
}

} // namespace crmsupporttest
