/*
 * Checks the card fields and table columns a user can choose, as the live backend answers them.
 * The tests read the defaults first, then store lists and read them back, all as the company's
 * owner. A stored list replaces the defaults whole, and a refused one leaves the stored list as it
 * was.
 */
#include "live_client.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;

namespace cardpreferencestest {

class CardPreferencesLive : public backendtest::LiveClientTest {
protected:
    Json get(const QString &path) { return backend.get(path, ownerToken).data(); }
    backendtest::Reply put(const QString &path, const Json &body)
    {
        return backend.json("PUT", path, body, ownerToken);
    }
};

TEST_F(CardPreferencesLive, DefaultsUntilStored)
{
    const Json fields = get(u"/me/preferences/kanban-card"_s)["fields"];
    ASSERT_EQ(fields.size(), 14U);
    EXPECT_EQ(fields[0],
        (Json { { "key", "thumbnail" }, { "zone", "thumbnail" }, { "visible", true },
            { "order", 0 } }));
    // Order restarts in each zone: the ninth field of the list has order 0 because it is the first
    // in the footer.
    EXPECT_EQ(fields[8],
        (Json { { "key", "value" }, { "zone", "footer" }, { "visible", true }, { "order", 0 } }));
    const Json columns = get(u"/me/preferences/project-table"_s)["columns"];
    ASSERT_EQ(columns.size(), 12U);
    int visible = 0;
    for (const Json &column : columns)
        visible += column["visible"].get<bool>() ? 1 : 0;
    EXPECT_EQ(visible, 7);
}

TEST_F(CardPreferencesLive, AStoredCardListKeepsZonesAndIsNumberedInEachZone)
{
    // Only key and visible are sent; zone and order are worked out by the backend. Here value is
    // alone in the footer and gets 0, while code and name share another zone and get 0 and 1.
    const auto reply = put(u"/me/preferences/kanban-card"_s,
        Json { { "fields",
            Json::array({ Json { { "key", "value" }, { "visible", false } },
                Json { { "key", "code" }, { "visible", true } },
                Json { { "key", "name" }, { "visible", true } } }) } });
    ASSERT_EQ(reply.status, 200);
    const Json fields = get(u"/me/preferences/kanban-card"_s)["fields"];
    ASSERT_EQ(fields.size(), 3U);
    EXPECT_EQ(fields[0],
        (Json { { "key", "value" }, { "zone", "footer" }, { "visible", false }, { "order", 0 } }));
    EXPECT_EQ(fields[1]["key"], "code");
    EXPECT_EQ(fields[1]["order"], 0);
    EXPECT_EQ(fields[2]["key"], "name");
    EXPECT_EQ(fields[2]["order"], 1);

    // Keys outside the known set, such as colour for cards or margin for the table, are refused.
    EXPECT_EQ(put(u"/me/preferences/kanban-card"_s,
                  Json { { "fields",
                      Json::array({ Json { { "key", "colour" }, { "visible", true } } }) } })
                  .status,
        422);
    EXPECT_EQ(put(u"/me/preferences/project-table"_s,
                  Json { { "columns",
                      Json::array({ Json { { "key", "margin" }, { "visible", true } } }) } })
                  .status,
        422);
    // The list stored before the refusals is still the one read back.
    EXPECT_EQ(get(u"/me/preferences/kanban-card"_s)["fields"][0]["key"], "value");
    // A field left out before may be sent again.
    ASSERT_EQ(put(u"/me/preferences/kanban-card"_s,
                  Json { { "fields",
                      Json::array({ Json { { "key", "checklist" }, { "visible", true } } }) } })
                  .status,
        200);
    // The zone belongs to the key, so checklist gets it back although the last stored list did not
    // hold it.
    EXPECT_EQ(get(u"/me/preferences/kanban-card"_s)["fields"][0]["zone"], "footer");
}

} // namespace cardpreferencestest
