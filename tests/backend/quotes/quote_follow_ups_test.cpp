// A sent quote is followed up on the days the company chose in its notification settings,
// counted from the send, and not at all while the company turned the follow-ups off.

#include "backend_process.h"

#include "support/temporary_data_folder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace quotefollowupstest {

struct FollowUpCase {
    const char *name;
    Json schedule; // the company's client_quote_follow_ups
    int planned; // follow-ups planned
    const char *next; // the first one's moment, as it starts; empty: none
};

class QuoteFollowUps : public testing::TestWithParam<FollowUpCase> {
protected:
    static void SetUpTestSuite()
    {
        clockFolder = new testsupport::TemporaryDataFolder();
        clockFolder->write(u"now"_s, "2027-01-10T12:00:00.000Z");
        backend
            = new BackendProcess(QString(), { u"--clock-file"_s, clockFolder->filePath(u"now"_s) });
        ann = backend->ownerWithCompany(u"ann@cedar.example"_s, u"Cedar"_s);
    }
    static void TearDownTestSuite()
    {
        delete backend;
        delete clockFolder;
    }

    static inline testsupport::TemporaryDataFolder *clockFolder = nullptr;
    static inline BackendProcess *backend = nullptr;
    static inline QString ann;
};

TEST_P(QuoteFollowUps, FollowTheCompanysSchedule)
{
    const FollowUpCase &c = GetParam();
    const Reply chosen = backend->json("PUT",
        u"/companies/"_s + backend->companyId(ann) + u"/settings/notifications"_s,
        Json { { "client_quote_follow_ups", c.schedule } }, ann);
    ASSERT_EQ(chosen.status, 200) << chosen.bytes.toStdString();
    const std::string quote
        = backend
              ->json("POST", u"/quotes"_s,
                  Json { { "title", "Pantry" }, { "total", 2480.5 }, { "currency", "USD" } }, ann)
              .data()["id"];
    const Reply sent
        = backend->json("POST", u"/quotes/"_s + QString::fromStdString(quote) + u"/send"_s,
            Json { { "email", "tom@client.example" } }, ann);
    ASSERT_EQ(sent.status, 200) << sent.bytes.toStdString();
    const Json followUps = sent.data()["follow_up_settings"];
    EXPECT_EQ(followUps["enabled"], c.planned > 0) << followUps.dump();
    EXPECT_EQ(followUps["max"], c.planned);
    if (*c.next)
        EXPECT_TRUE(followUps["next_at"].get<std::string>().starts_with(c.next))
            << followUps.dump();
    else
        EXPECT_TRUE(followUps["next_at"].is_null()) << followUps.dump();
}

INSTANTIATE_TEST_SUITE_P(Backend, QuoteFollowUps,
    testing::Values(
        FollowUpCase { "TurnedOff", Json { { "enabled", false }, { "days", { 2, 5 } } }, 0, "" },
        FollowUpCase {
            "NoDayChosen", Json { { "enabled", true }, { "days", Json::array() } }, 0, "" },
        FollowUpCase { "OnTheChosenDays", Json { { "enabled", true }, { "days", { 5, 2, 14 } } }, 3,
            "2027-01-12T12:00:00" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quotefollowupstest
