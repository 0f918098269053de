#include "presentation/common/schedule/client_activities_section.h"

#include "client_page_fixture.h"

#include <QDate>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace clientactivitiestest {

using authtest::Json;

/// The client page's scheduled activities over the stand-in's activities of the client.
class ClientActivities : public clientpagetest::ClientPageCards {
protected:
    // Days count from today: 1 is tomorrow, -7 a week ago, and nullopt leaves scheduled_date out
    // of the body altogether. Returns the id that row names end with.
    QString book(const QString &client, const char *type, std::optional<int> days,
        const char *status = "scheduled")
    {
        Json body { { "client_id", client.toStdString() }, { "type", type }, { "status", status },
            { "force_schedule", true } };
        if (days)
            body["scheduled_date"]
                = QDate::currentDate().addDays(*days).toString(Qt::ISODate).toStdString();
        return idText(call("POST", u"/activities"_s, body));
    }

    // Ids come in the order findChildren meets the rows, not by their position on screen. A
    // section not shown yet gives an empty list, so a wait can poll this from the start.
    QStringList rowIds() const
    {
        QStringList ids;
        auto *section = shownChild<ClientActivitiesSection>(u"clientActivitiesSection"_s);
        if (!section)
            return ids;
        for (QWidget *row : section->findChildren<QWidget *>()) {
            if (row->isVisible() && row->objectName().startsWith(u"clientActivityRow_"_s))
                ids.append(row->objectName().mid(QStringLiteral("clientActivityRow_").size()));
        }
        return ids;
    }

    QWidget *rowOf(const QString &id) const
    {
        return shownChild<QWidget>(u"clientActivityRow_"_s + id);
    }

    static QString pillOf(const QWidget *row)
    {
        return row->findChild<QLabel *>(u"activityStatusPill"_s)->text();
    }
};

TEST_F(ClientActivities, UpcomingFirstUndatedLastAndOverdueOnesAmongThePast)
{
    const QString client = createClient(Json { { "name", "Ann Lee" } });
    const QString undated = book(client, "measurement", std::nullopt);
    const QString tomorrow = book(client, "delivery", 1);
    const QString yesterday = book(client, "install", -1);
    const QString lastWeek = book(client, "delivery", -7, "completed");
    openClient(client);
    ASSERT_TRUE(testsupport::waitUntil([this] { return rowIds().size() == 4; }));
    // The undated activity was booked before tomorrow's yet stands after it, so booking order
    // can't explain this result.
    EXPECT_EQ(rowIds(), (QStringList { tomorrow, undated, yesterday, lastWeek }));
    EXPECT_EQ(pillOf(rowOf(yesterday)), u"Overdue"_s);
    EXPECT_FALSE(rowOf(yesterday)->property("shownAsPast").toBool()) << "overdue stands out";
    EXPECT_TRUE(rowOf(lastWeek)->property("shownAsPast").toBool()) << "a closed one is set back";
}

// Completed activities from 1 to 11 days back give one more than the section first shows.
TEST_F(ClientActivities, ElevenPastActivitiesShowTenAndTheRestOnAsking)
{
    const QString client = createClient(Json { { "name", "Ann Lee" } });
    for (int day = 1; day <= 11; ++day)
        book(client, "delivery", -day, "completed");
    openClient(client);
    ASSERT_TRUE(testsupport::waitUntil([this] { return rowIds().size() == 10; }));
    click(u"clientActivitiesMore"_s);
    EXPECT_TRUE(testsupport::waitUntil([this] { return rowIds().size() == 11; }));
}

TEST_F(ClientActivities, AClientWithoutActivitiesSaysSo)
{
    openClient(createClient(Json { { "name", "Ann Lee" } }));
    EXPECT_TRUE(testsupport::waitUntil([this] { return shown("clientActivitiesEmpty"); }));
}

} // namespace clientactivitiestest
