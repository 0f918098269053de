/*
 * Checks when a logged e-mail can be resent or can explain its failure, how its attachments are
 * counted, and which texts its tile shows. The logs come from logOf(), which lays a case's fields
 * over a sent workflow mail and parses the result. The two rule tests compare a free function with
 * a tile built from the same log, so that rule and widget can't drift apart. Child widgets are
 * found by object name, which ties the tests to the names the tile sets.
 */
#include "presentation/common/email/email_log_tile.h"

#include "presentation/common/audit/elided_line.h"

#include <QAbstractButton>
#include <QLabel>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace emaillogtiletest {

// A field in extra replaces the one of the same name, so a status of "failed" overwrites "sent";
// other names are added. An empty object leaves a sent workflow mail without subject, error
// message or metadata.
EmailLog logOf(const Json &extra)
{
    Json json { { "id", "e1" }, { "recipient_email", "ann@client.example" }, { "type", "workflow" },
        { "status", "sent" }, { "created_at", "2026-12-01T10:00:00Z" } };
    for (const auto &[key, value] : extra.items())
        json[key] = value;
    return EmailLog::fromJson(json);
}

struct ResendCase {
    const char *name;
    Json fields;
    bool resend;
    bool errorDetails;
};

TEST(EmailLogTileRules, ResendIsOfferedForFailedOrWrittenMailThatCanGoAgain)
{
    // Resending takes the resendable flag plus either a failed status or the custom type: the sent
    // workflow mail has the flag and is still refused. Error details take a failed status and a
    // message, whether or not the mail can go again.
    const QList<ResendCase> cases {
        { "sent workflow", { { "resendable", true } }, false, false },
        { "sent custom", { { "resendable", true }, { "type", "custom" } }, true, false },
        { "failed, not resendable", { { "status", "failed" }, { "error_message", "x" } }, false,
            true },
        { "failed with reason",
            { { "status", "failed" }, { "resendable", true }, { "error_message", "Bounced" } },
            true, true },
        { "failed without reason", { { "status", "failed" }, { "resendable", true } }, true,
            false },
        { "queued custom, not resendable", { { "status", "queued" }, { "type", "custom" } }, false,
            false },
    };
    for (const ResendCase &item : cases) {
        const EmailLog log = logOf(item.fields);
        EXPECT_EQ(emailCanBeResent(log), item.resend) << item.name;
        EXPECT_EQ(emailOpensErrorDetails(log), item.errorDetails) << item.name;
        const EmailLogTile tile(log, {}, QTimeZone::utc());
        EXPECT_EQ(tile.findChild<QAbstractButton *>(u"emailResend"_s) != nullptr, item.resend)
            << item.name;
    }
}

TEST(EmailLogTileRules, AttachmentsCountOnlyFromAList)
{
    // Null metadata, an object without the key and a plain string where the list belongs all count
    // as 0; the array counts its elements.
    const QList<std::pair<Json, int>> cases {
        { nullptr, 0 },
        { Json::object(), 0 },
        { { { "attachments", "plan.pdf" } }, 0 },
        { { { "attachments", Json::array({ 1, 2, 3 }) } }, 3 },
    };
    for (const auto &[metadata, count] : cases) {
        const EmailLog log = logOf({ { "metadata", metadata } });
        EXPECT_EQ(emailAttachmentCount(log), count) << metadata.dump();
        const EmailLogTile tile(log, {}, QTimeZone::utc());
        const auto *shown = tile.findChild<QLabel *>(u"emailAttachmentCount"_s);
        // A missing label is read as 0, so the tile is free to leave it out when there is nothing
        // to count. For three attachments it must exist and read "3".
        EXPECT_EQ(shown ? shown->text().toInt() : 0, count) << metadata.dump();
    }
}

TEST(EmailLogTileView, FallsBackToTheTypeAndTheCreationTime)
{
    const EmailLogTile tile(logOf({ { "type", "magic_link" } }), {}, QTimeZone::utc());
    EXPECT_EQ(tile.findChild<ElidedLine *>(u"emailSubject"_s)->fullText(), u"Portal Access"_s);
    EXPECT_TRUE(tile.findChild<QLabel *>(u"emailWhen"_s)->text().contains(u"2026"_s));
    // A type without a display name of its own appears in the badge as it came, and a given
    // subject wins over the title derived from the type.
    const EmailLogTile odd(
        logOf({ { "type", "survey" }, { "subject", "How did we do?" } }), {}, QTimeZone::utc());
    EXPECT_EQ(odd.findChild<QLabel *>(u"emailTypeBadge"_s)->text(), u"survey"_s);
    EXPECT_EQ(odd.findChild<ElidedLine *>(u"emailSubject"_s)->fullText(), u"How did we do?"_s);
}

TEST(EmailLogTileView, NamesTheSenderOfAWrittenMailOnly)
{
    const Json sender { { "sent_by_user_name", "Rita" } };
    const EmailLogTile custom(
        logOf({ { "type", "custom" }, { "metadata", sender } }), {}, QTimeZone::utc());
    EXPECT_EQ(custom.findChild<QLabel *>(u"emailSentBy"_s)->text(), u"Sent by Rita"_s);
    const EmailLogTile quote(
        logOf({ { "type", "quote" }, { "metadata", sender } }), {}, QTimeZone::utc());
    // The metadata names the same sender as above, so it is the type that keeps the line away.
    EXPECT_FALSE(quote.findChild<QLabel *>(u"emailSentBy"_s));
    const EmailLogTile failed(logOf({ { "status", "failed" } }), {}, QTimeZone::utc());
    EXPECT_FALSE(failed.findChild<QWidget *>(u"emailErrorLine"_s));
}

} // namespace emaillogtiletest
