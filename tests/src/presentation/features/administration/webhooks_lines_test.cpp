/*
 * Checks the plain functions behind the webhook screens without opening a window: whether a typed
 * address is accepted, which tone a status badge gets, and how a delivery is told in one line. The
 * address and delivery checks run once per row of a table, and the badge check walks its statuses
 * in one test.
 */
#include "presentation/features/administration/webhooks/webhook_lines.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace webhookslinestest {

struct UrlCase {
    const char *name;
    const char *typed;
    bool accepted;
};

class WebhookUrl : public testing::TestWithParam<UrlCase> { };

TEST_P(WebhookUrl, NeedsAnAddressWithAScheme)
{
    EXPECT_EQ(webhookUrlAccepted(QString::fromLatin1(GetParam().typed)), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, WebhookUrl,
    testing::Values(UrlCase { "empty", "", false }, UrlCase { "blank", "   ", false },
        UrlCase { "bareHostName", "erp.marcenaria.com.br", false },
        UrlCase { "https", "https://erp.marcenaria.com.br/hooks", true },
        UrlCase { "loopbackWithPort", " http://127.0.0.1:8080/hooks ", true },
        // Any scheme passes here; the backend decides which ones it calls.
        UrlCase { "otherScheme", "ftp://files.marcenaria.com.br", true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WebhookBadge, IsActiveFailingOrAnythingElse)
{
    EXPECT_EQ(webhookBadgeTone(u"active"_s), WebhookBadgeTone::active);
    EXPECT_EQ(webhookBadgeTone(u"failing"_s), WebhookBadgeTone::failing);
    // The match is exact and minds case, so "ACTIVE" gets the neutral tone, as do an unknown
    // status and a null one.
    for (const QString &status : { u"disabled"_s, u"paused"_s, u"ACTIVE"_s, QString() })
        EXPECT_EQ(webhookBadgeTone(status), WebhookBadgeTone::other) << status.toStdString();
}

struct DeliveryCase {
    const char *name;
    // Without a value the line drops its "HTTP 500 · " part and starts at the attempts.
    std::optional<qint64> responseStatus;
    qint64 attempts;
    const char *language;
    const char *expected;
};

class WebhookDeliveryLine : public testing::TestWithParam<DeliveryCase> { };

TEST_P(WebhookDeliveryLine, TellsTheAnswerWhenThereIsOneAndTheAttempts)
{
    const DeliveryCase &c = GetParam();
    const WebhookDelivery delivery { .id = u"9"_s,
        .event = u"client.created"_s,
        .status = u"failed"_s,
        .attempts = c.attempts,
        .responseStatus = c.responseStatus };
    const AppLocalizations l10n(QString::fromLatin1(c.language));
    // The expected texts hold "·", which takes two bytes in UTF-8; read as Latin-1 it would become
    // two characters and never match.
    EXPECT_EQ(webhookDeliveryLine(l10n, delivery), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, WebhookDeliveryLine,
    testing::Values(DeliveryCase { "answered", 500, 3, "en", "HTTP 500 · 3 attempts" },
        DeliveryCase { "notAnswered", std::nullopt, 3, "en", "3 attempts" },
        DeliveryCase { "oneAttempt", std::nullopt, 1, "en", "1 attempt" },
        DeliveryCase { "answeredInPortuguese", 500, 3, "pt", "HTTP 500 · 3 tentativas" },
        DeliveryCase { "notAnsweredInSpanish", std::nullopt, 2, "es", "2 intentos" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace webhookslinestest
