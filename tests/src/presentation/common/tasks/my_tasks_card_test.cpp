/*
 * Drives the tasks card against scripted HTTP replies and checks both the rows it builds and the
 * requests it sends. A test first queues its replies, then places the card, waits until the
 * expected rows exist, clicks, and reads back what the server recorded. The container and the
 * server are shared by the fixture, so the replies have to be in place before the card starts
 * loading. A separate plain test covers how long error texts are cut.
 */
#include "../widgets/fields/selector_field_fixture.h"

#include "core/providers/http_client_provider.h"
#include "l10n/localization_scope.h"
#include "presentation/common/tasks/my_task_rows.h"
#include "presentation/common/tasks/my_tasks_card.h"

#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"

using namespace Qt::StringLiterals;

namespace mytaskscardtest {

using selectorfieldtest::Json;

// Ids run from 1 to `count`, so the last element's id equals `count`: `tasks(3,
// "completed").back()` is task 3 as completed.
Json tasks(int count, const char *status = "pending")
{
    Json list = Json::array();
    for (int i = 1; i <= count; ++i)
        list.push_back(Json { { "id", std::to_string(i) }, { "company_id", "5" },
            { "title", "Task " + std::to_string(i) }, { "status", status } });
    return list;
}

TEST(ShortenedTaskError, CutsOnlyPastOneHundredAndSixty)
{
    // 160 characters pass unchanged; with 161, the first 160 are kept and the ellipsis is added
    // after them.
    const QString exact(160, u'x');
    EXPECT_EQ(shortenedTaskError(exact), exact);
    EXPECT_EQ(shortenedTaskError(exact + u'y'), exact + u"…"_s);
}

class MyTasksCardTest : public selectorfieldtest::SelectorFieldTest {
protected:
    MyTasksCardTest() { container.overrideWithValue(httpClientProvider, client); }

    // Compares the whole path, so `/tasks` matches neither `/tasks/today` nor `/tasks/3`. A
    // request without a query still adds an empty entry, which lets the size serve as a request
    // count, in order of arrival.
    QList<QUrlQuery> queriesOf(const QString &path) const
    {
        QList<QUrlQuery> queries;
        for (const auto &request : server.requests())
            if (request.path == u"/api/v1"_s + path)
                queries.append(request.query);
        return queries;
    }

    LocalizationScope language { &window, QLocale(u"en_US"_s) };
};

TEST_F(MyTasksCardTest, ShowsSixOfTheDaysTasksAndCompletesOneAtItsButton)
{
    reply("GET", u"/tasks/today"_s, tasks(10));
    reply("PATCH", u"/tasks/3"_s, tasks(3, "completed").back());
    MyTasksCard *card = place(new MyTasksCard(container, false));
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return card->findChildren<MyTaskRow *>().size() == 6; }));
    // Index 2 holds the task with id 3, the one whose PATCH reply was queued above.
    MyTaskRow *third = card->findChildren<MyTaskRow *>().at(2);
    QTest::mouseClick(third->completeButton(), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !queriesOf(u"/tasks/3"_s).isEmpty(); }));
    // The load is recorded too, so the PATCH is looked up by method. The wait above makes sure
    // that the request has arrived.
    const auto patch = std::find_if(server.requests().begin(), server.requests().end(),
        [](const auto &r) { return r.method == "PATCH"; });
    EXPECT_EQ(Json::parse(patch->body.toStdString()), (Json { { "status", "completed" } }));
}

TEST_F(MyTasksCardTest, TheCompletedListsAreAskedForApartAndACompletedRowCannotBeTicked)
{
    reply("GET", u"/tasks/today"_s, Json::array());
    reply("GET", u"/tasks"_s, tasks(1, "completed"));
    MyTasksCard *card = place(new MyTasksCard(container, false));
    auto *mine = card->findChild<QWidget *>(u"myTasksFilter"_s);
    auto *requested = card->findChild<QWidget *>(u"requestedTasksFilter"_s);
    QTest::mouseClick(mine->findChildren<ui::Chip *>().at(1), Qt::LeftButton);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return card->findChildren<MyTaskRow *>().size() == 1; }));
    EXPECT_FALSE(card->findChild<MyTaskRow *>()->completeButton()->isEnabled());

    // The other group's box keeps the completed flag.
    QTest::mouseClick(requested, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(card->view(), (MyTasksView { .requested = true, .completed = true }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return queriesOf(u"/tasks"_s).size() == 2; }));
    // The first query comes from the click in the `myTasksFilter` box, the second from the other
    // box.
    EXPECT_FALSE(queriesOf(u"/tasks"_s)[0].hasQueryItem(u"created_by_me"_s));
    EXPECT_EQ(queriesOf(u"/tasks"_s)[1].queryItemValue(u"created_by_me"_s), u"true"_s);
    EXPECT_EQ(queriesOf(u"/tasks"_s)[1].queryItemValue(u"status"_s), u"completed"_s);
}

} // namespace mytaskscardtest
