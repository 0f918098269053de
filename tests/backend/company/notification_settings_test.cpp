/*
 * Drives a running backend through a company's notification and text-message settings and through
 * the test push. Each test gets its own backend with two companies, changes settings over HTTP and
 * reads them back, often with another user's token, to see what was stored and who may see it. The
 * answers follow a pattern: 403 for a member without the right, 404 for someone outside the
 * company, 422 for a value that does not fit.
 */
#include "backend_process.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// Ann owns "Oak", where Dan is a plain member; Cat owns "Elm".
class NotificationSettings : public testing::Test {
protected:
    // Ann comes first because her token is needed both to add Dan to her company and to ask for
    // the company's id.
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
        dan = backend.memberOf(ann, u"dan@example.com"_s, u"member"_s);
        section = u"/companies/"_s + backend.companyId(ann) + u"/settings/"_s;
    }

    // A fixture object is built anew for each test, so no settings carry over from one test to the
    // next.
    BackendProcess backend;
    // The first three hold the tokens that requests are sent with; section ends in a slash so that
    // a setting's name can be appended.
    QString ann, cat, dan, section;
};

// One type's entry leaves the other types of its group, and the deeper members of an entry
// that a change leaves out stay as they were.
TEST_F(NotificationSettings, AChangeMergesIntoTheStoredDefaultsAtEveryDepth)
{
    const QString path = section + u"notifications"_s;
    // Names a single type of a single group, so whatever else is read back later must come from
    // the defaults.
    const Reply changed = backend.json("PUT", path,
        Json { { "activity_notifications",
            { { "stage_changed", { { "enabled", true }, { "channels", { "push" } } } } } } },
        ann);
    ASSERT_EQ(changed.status, 200) << changed.bytes.toStdString();
    // This change touches a different group, so the reading below also shows that it did not undo
    // the first one.
    ASSERT_EQ(backend
                  .json("PUT", path,
                      Json { { "deadline_reminders", { { "days_before", { 14, 7 } } } } }, ann)
                  .status,
        200);

    const Json stored = backend.get(path, dan).data();
    const Json &types = stored["activity_notifications"];
    EXPECT_EQ(types["stage_changed"]["channels"], Json::array({ "push" }));
    // Never sent by this test, so these channels are the default ones.
    EXPECT_EQ(types["activity_assigned"]["channels"], Json::array({ "push", "in_app" }));
    EXPECT_EQ(types["activity_completed"]["enabled"], true);
    // A list is replaced as a whole, in the order sent, while the channels beside it stay.
    EXPECT_EQ(stored["deadline_reminders"]["days_before"], Json::array({ 14, 7 }));
    EXPECT_EQ(stored["deadline_reminders"]["channels"], Json::array({ "push", "in_app" }));
    EXPECT_EQ(stored["client_activity_reminders"], true);
}

// Who may change the company's message settings, and with what.
TEST_F(NotificationSettings, OnlyTheCompanysEditorsChangeItsMessageSettings)
{
    // The empty list is spelled out because bare braces would not make a JSON array.
    const Json stageOff { { "activity_notifications",
        { { "stage_changed", { { "enabled", false }, { "channels", Json::array() } } } } } };
    const Json quoteTexts { { "enabled", true }, { "events", { "quote_sent" } } };
    // The rows with status 422 are sent by Ann, who has the right to edit, so only the value can
    // be the reason for the refusal.
    for (const auto &[name, setting, body, token, status] :
        std::vector<std::tuple<const char *, const char *, Json, QString, int>> {
            { "a member who may not edit the company", "notifications", stageOff, dan, 403 },
            { "another company's owner", "notifications", stageOff, cat, 404 },
            { "a reminder switch in words", "notifications",
                Json { { "client_activity_reminders", "yes" } }, ann, 422 },
            { "texts chosen by a plain member", "sms", quoteTexts, dan, 403 },
            { "texts of another company", "sms", quoteTexts, cat, 404 },
            { "an event no text follows", "sms",
                Json { { "events", { "quote_sent", "moon_landing" } } }, ann, 422 },
            { "events as one word", "sms", Json { { "events", "quote_sent" } }, ann, 422 } }) {
        const Reply reply = backend.json("PUT", section + QString::fromUtf8(setting), body, token);
        EXPECT_EQ(reply.status, status) << name << ": " << reply.bytes.toStdString();
    }
    // None of the refused writes may leave a trace: the switch is still on and no event was
    // chosen.
    EXPECT_EQ(backend.get(section + u"notifications"_s, ann)
                  .data()["activity_notifications"]["stage_changed"]["enabled"],
        true);
    EXPECT_EQ(backend.get(section + u"sms"_s, ann).data()["settings"]["events"], Json::array());
    EXPECT_EQ(backend.get(section + u"sms"_s, cat).status, 404);
    // Reading is open to a plain member, though the same member's write was refused above.
    EXPECT_EQ(backend.get(section + u"sms"_s, dan).status, 200);
}

TEST_F(NotificationSettings, TextSettingsOfferTheirEventsAndKeepTheVerifiedNumbers)
{
    const QString path = section + u"sms"_s;
    // Read before anything is saved, so these are the values a new company starts with.
    const Json fresh = backend.get(path, ann).data();
    EXPECT_EQ(fresh["settings"]["enabled"], false);
    EXPECT_EQ(fresh["settings"]["is_sandbox"], true);
    EXPECT_EQ(fresh["available_events"]["project_stage_changed"], "Project stage changed");
    EXPECT_EQ(fresh["available_events"].size(), 11u);
    // The language asked for changes the labels only; the event keys by which they are looked up
    // stay the same.
    const Json inPortuguese
        = backend
              .json("GET", path, Json::object(), ann, { { "Accept-Language", "pt-BR,pt;q=0.9" } })
              .data();
    EXPECT_EQ(inPortuguese["available_events"]["quote_sent"], "Orçamento enviado");

    const Json phone { { "phone", "+351912345678" } };
    ASSERT_EQ(
        backend.json("POST", path + u"/sandbox/request-verification"_s, phone, ann).status, 200);
    // The code is picked out of the backend's log. The plus sign is escaped because it would
    // otherwise be a repetition mark in the pattern.
    const auto match = QRegularExpression(u"verification code for \\+351912345678: (\\d{6})"_s)
                           .match(QString::fromUtf8(backend.log()));
    // Without a match the captured code would be empty and the confirmation below would fail for a
    // misleading reason.
    ASSERT_TRUE(match.hasMatch());
    ASSERT_EQ(
        backend
            .json("POST", path + u"/sandbox/confirm-verification"_s,
                Json { { "phone", "+351912345678" }, { "code", match.captured(1).toStdString() } },
                ann)
            .status,
        200);

    // The verified number is not part of this body, so finding it afterwards shows that a save
    // keeps it.
    const Reply saved = backend.json("PUT", path,
        Json { { "enabled", true }, { "events", { "quote_sent", "invoice_sent" } } }, ann);
    ASSERT_EQ(saved.status, 200) << saved.bytes.toStdString();
    const Json settings = backend.get(path, dan).data()["settings"];
    EXPECT_EQ(settings["enabled"], true);
    EXPECT_EQ(settings["events"], Json::array({ "quote_sent", "invoice_sent" }));
    EXPECT_EQ(settings["sandbox_verified_numbers"], Json::array({ "+351912345678" }));
}

TEST_F(NotificationSettings, ATestPushLandsInTheUsersOwnList)
{
    const Reply pushed = backend.send("POST", u"/auth/test-push"_s, {}, dan);
    ASSERT_EQ(pushed.status, 200) << pushed.bytes.toStdString();
    EXPECT_EQ(pushed.data()["device_platform"], "desktop");
    EXPECT_FALSE(pushed.json["message"].get<std::string>().empty());

    const Json mine = backend.get(u"/notifications"_s, dan).data();
    // Stops the test here if the list is empty, as the first entry is read next.
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0]["type"], "test_push");
    EXPECT_TRUE(mine[0]["read_at"].is_null());
    // Ann is in the same company as Dan, yet his push does not show in her list.
    EXPECT_EQ(backend.get(u"/notifications"_s, ann).data(), Json::array());
    EXPECT_EQ(backend.send("POST", u"/auth/test-push"_s).status, 401);
}

} // namespace
