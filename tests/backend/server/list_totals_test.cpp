/*
 * Checks the records and paging of list answers against a backend running in the test's own
 * process. Each test opens a shop on its own temporary folder, writes through the shop's helpers
 * and reads lists back through one function that builds the request, waits for the answer and
 * keeps the ids and the paging. The last test also closes its shop, takes the data file back to an
 * earlier schema and opens it again. A shop has to be opened or signed in to before a list is
 * read, since the request carries its token.
 */
#include "query_plans.h"

#include "support/temporary_data_folder.h"

#include <QDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using backendtest::Json;

namespace listtotalstest {

using queryplans::InProcess;

// The whole answer of a list page: its records and its paging.
struct Listed {
    // Kept in the order of the answer, so comparing them checks the sorting as well.
    std::vector<std::string> ids;
    Json meta;
};

// Takes a path with its query, as in "/clients?per_page=2&page=2": the path becomes the single
// segment "clients" and the rest the two query items, since dispatch is given them apart.
Listed listed(InProcess &shop, const QString &path)
{
    backend::Request request;
    request.method = "GET";
    const QUrl url(path);
    request.segments = url.path().split(u'/', Qt::SkipEmptyParts);
    request.query = QUrlQuery(url.query());
    request.headers.append(qMakePair(QByteArray("authorization"), "Bearer " + shop.token));
    request.peer = "127.0.0.1";
    // Stays empty until the callback runs, whether that is during dispatch or later from the event
    // loop.
    std::optional<backend::Response> answer;
    shop.api.dispatch(request, [&answer](backend::Response response) { answer = response; });
    // An EXPECT, because ASSERT returns without a value and cannot stand in a function that
    // returns one.
    EXPECT_TRUE(testsupport::waitUntil([&] { return answer.has_value(); }));
    Listed page;
    if (!answer)
        return page;
    for (const Json &record : answer->body.value("data", Json::array()))
        page.ids.push_back(record.value("id", std::string()));
    page.meta = answer->body.value("meta", Json::object());
    return page;
}

// A list's total and pages follow every write that adds, removes or brings back a record, for
// the company's own collections and for the records under one parent alike.
TEST(ListTotals, TheTotalFollowsCreatesDeletesAndRestores)
{
    // Declared before the shop so that it is destroyed after it: the folder has to outlast the
    // backend working in it.
    const testsupport::TemporaryDataFolder folder;
    InProcess shop(folder.path());
    shop.openShop();
    std::vector<std::string> clients;
    for (const char *name : { "Ana", "Bia", "Caio" })
        clients.push_back(shop.created(u"/clients"_s, Json { { "name", name } }).toStdString());
    const QString project = shop.created(u"/projects"_s, Json { { "title", "Kitchen" } });
    // Gets no notes, so its total of 0 further down shows that notes are counted for each project
    // and not over all of them.
    const QString other = shop.created(u"/projects"_s, Json { { "title", "Bath" } });
    for (const char *text : { "Measure", "Order" })
        shop.created(u"/projects/"_s + project + u"/notes"_s, Json { { "note", text } });

    // Three clients at two a page make two pages, and the second holds just the last one made:
    // without a sort the oldest come first.
    const Listed second = listed(shop, u"/clients?per_page=2&page=2"_s);
    EXPECT_EQ(second.ids, std::vector<std::string> { clients.back() });
    EXPECT_EQ(second.meta.value("total", 0), 3);
    EXPECT_EQ(second.meta.value("last_page", 0), 2);
    EXPECT_EQ(second.meta.value("current_page", 0), 2);
    EXPECT_EQ(second.meta.value("per_page", 0), 2);

    shop.send("DELETE", u"/clients/"_s + QString::fromStdString(clients.front()));
    // With the first client gone the other two move up and fill page 1, so the ids and the total
    // must change together.
    const Listed afterDelete = listed(shop, u"/clients?per_page=2&page=1"_s);
    EXPECT_EQ(afterDelete.meta.value("total", 0), 2);
    EXPECT_EQ(afterDelete.ids, (std::vector<std::string> { clients[1], clients[2] }));

    shop.send(
        "POST", u"/trash/clients/"_s + QString::fromStdString(clients.front()) + u"/restore"_s);
    EXPECT_EQ(listed(shop, u"/clients"_s).meta.value("total", 0), 3);

    EXPECT_EQ(listed(shop, u"/projects/"_s + project + u"/notes"_s).meta.value("total", 0), 2);
    EXPECT_EQ(listed(shop, u"/projects/"_s + other + u"/notes"_s).meta.value("total", 0), 0);
    EXPECT_EQ(listed(shop, u"/projects"_s).meta.value("total", 0), 2);
}

// The newest first, a page at a time, with the paging of the whole list.
TEST(ListTotals, TheNewestComeFirstPageByPage)
{
    const testsupport::TemporaryDataFolder folder;
    InProcess shop(folder.path());
    shop.openShop();
    std::vector<std::string> quotes;
    for (const char *title : { "Oak", "Pine", "Walnut" })
        quotes.push_back(shop.created(u"/quotes"_s, Json { { "title", title } }).toStdString());

    // The quotes are made in quick succession and may share a creation time, so the first sort
    // also needs equal times to come out newest first, just as sorting by id does.
    for (const QString &sort : { u"-created_at"_s, u"-id"_s }) {
        const Listed first = listed(shop, u"/quotes?per_page=2&sort="_s + sort);
        EXPECT_EQ(first.ids, (std::vector<std::string> { quotes[2], quotes[1] }));
        EXPECT_EQ(first.meta.value("total", 0), 3);
        EXPECT_EQ(first.meta.value("last_page", 0), 2);
        EXPECT_EQ(listed(shop, u"/quotes?per_page=2&page=2&sort="_s + sort).ids,
            std::vector<std::string> { quotes[0] });
    }
    // Ascending, the first page holds Oak and Pine, which leaves Walnut for the second.
    EXPECT_EQ(listed(shop, u"/quotes?per_page=2&page=2&sort=created_at"_s).ids,
        std::vector<std::string> { quotes[2] });
}

// A data file of the run before the kept totals opens with each list's total counted from the
// records it already holds, live ones only.
TEST(ListTotals, AnOlderDataFileCountsTheRecordsItHolds)
{
    const testsupport::TemporaryDataFolder folder;
    {
        // The inner block ends this shop before the data file is rewritten, so that no open
        // backend is using the file while its tables change.
        InProcess shop(folder.path());
        shop.openShop();
        for (const char *name : { "Ana", "Bia", "Caio" })
            shop.created(u"/clients"_s, Json { { "name", name } });
        // Four clients are made and one is deleted, so a count that took in deleted records would
        // give 4 instead of the 3 expected after reopening.
        const QString gone = shop.created(u"/clients"_s, Json { { "name", "Duda" } });
        shop.send("DELETE", u"/clients/"_s + gone);
    }
    // The schema's version before the totals were kept, whatever steps came after.
    queryplans::rewriteDataFile(folder.path(),
        "DROP TRIGGER records_counted_insert; DROP TRIGGER records_counted_delete; "
        "DROP TRIGGER records_counted_update; DROP TABLE record_counts; "
        "DROP INDEX records_live; DROP INDEX records_status; PRAGMA user_version = 10");

    InProcess reopened(folder.path());
    reopened.signInAgain();
    EXPECT_EQ(listed(reopened, u"/clients"_s).meta.value("total", 0), 3);
    // Going from 3 to 4 shows that the total keeps following writes after the upgrade and was not
    // just counted once at opening.
    reopened.created(u"/clients"_s, Json { { "name", "Eva" } });
    EXPECT_EQ(listed(reopened, u"/clients"_s).meta.value("total", 0), 4);
}

} // namespace listtotalstest
