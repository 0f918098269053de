/*
 * Checks the records an administrator browses: API tokens, SMS templates, and the SMS, email and
 * audit logs. Most tests parse a small JSON row and look at the resulting fields or at the Outcome
 * of a failed read. Others exercise logic on top of the data, namely token expiry, the labels
 * shown for a message type and the list of changes derived from an audit entry. How strict a
 * reader is differs by model, so a rule seen in one test should not be assumed for another.
 */
#include "data/labels/mail_labels.h"
#include "data/models/administration/api_token.h"
#include "data/models/administration/audit_log.h"
#include "data/models/administration/email_log.h"
#include "data/models/administration/sms_log.h"
#include "data/models/messaging/sms_template.h"

#include "core/utils/json/json_io.h"
#include "l10n/app_localizations.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

constexpr const char *kDates = R"("created_at":"2024-01-01T00:00:00Z")";

// The body is a bare list of pairs without braces: "id":"t","name":"n" becomes an object with
// those two keys plus both dates. It must not be empty, since the comma added after it would then
// make the JSON invalid.
Json withDates(const char *body)
{
    return Json::parse(
        std::string("{") + body + "," + kDates + R"(,"updated_at":"2024-01-02T00:00:00Z"})");
}

TEST(ApiToken, ReadsDefaultsAndTheRequiredDates)
{
    const ApiToken token = ApiToken::fromJson(withDates(R"("id":"t","name":"n")"));
    EXPECT_TRUE(token.isActive);
    EXPECT_FALSE(token.permissions);
    // Only updated_at is left out here, which shows that it is required along with the name and
    // id.
    EXPECT_EQ(outcomeOf([] {
        ApiToken::fromJson(Json::parse(R"({"id":"t","name":"n",
                      "created_at":"2024-01-01T00:00:00Z"})"));
    }),
        Outcome::Missing);
    EXPECT_EQ(
        outcomeOf([] { ApiToken::fromJson(withDates(R"("id":1,"name":"n")")); }), Outcome::Type);
}

// The current time is passed in, so the result does not depend on how long the test takes. The
// offsets are in microseconds: 60,000,000 is 60 seconds, giving one expiry a minute ahead and one
// a minute behind. A token with no expiry time counts as not expired.
TEST(ApiToken, ExpiresOnlyOnceItsTimeHasPassed)
{
    const DateTime now = DateTime::currentUtc();
    const qint64 minute = 60'000'000;
    ApiToken token;
    EXPECT_FALSE(token.isExpired(now));
    token.expiresAt
        = DateTime::fromMicrosecondsSinceEpoch(now.microsecondsSinceEpoch() + minute, true);
    EXPECT_FALSE(token.isExpired(now));
    token.expiresAt
        = DateTime::fromMicrosecondsSinceEpoch(now.microsecondsSinceEpoch() - minute, true);
    EXPECT_TRUE(token.isExpired(now));
}

TEST(SmsTemplate, SortOrderMustBeAJsonIntegerAndOnlyEditableKeysAreWritten)
{
    const char *fields = R"("id":"s","name":"n","slug":"g","body":"b","trigger_event":"t")";
    const auto read
        = [](const std::string &text) { return SmsTemplate::fromJson(Json::parse(text)); };
    // Even 2.0 is refused for the sort order, while other models in these tests accept a whole
    // number written as a real.
    EXPECT_EQ(outcomeOf([&] { read(std::string("{") + fields + R"(,"sort_order":2.0})"); }),
        Outcome::Type);
    const SmsTemplate sms
        = read(std::string("{") + fields + R"(,"available_variables":{"name":"Client",
            "count":3}})");
    EXPECT_EQ(sms.sortOrder, 0);
    // The variables are an ordered list of pairs, so index 1 is "count", and its number 3 is
    // turned into text.
    EXPECT_EQ(sms.availableVariables->at(1).second, u"3"_s);
    // Comparing the dumped text fixes the key order as well as the values. The id, slug and
    // available variables were read but must not be written.
    EXPECT_EQ(sms.toJson().dump(),
        R"({"name":"n","body":"b","trigger_event":"t","is_active":true,"sort_order":0})");
}

// One message type with the labels expected for it. The email label is checked in two languages,
// while the SMS label takes no language at all.
struct LabelCase {
    const char *name;
    const char *type;
    const char *emailLabel;
    const char *emailLabelInPortuguese;
    const char *smsLabel;
};

class LogTypeLabels : public testing::TestWithParam<LabelCase> { };

TEST_P(LogTypeLabels, MatchTheWholeTypeExactly)
{
    // The table holds UTF-8 bytes, so the accented Portuguese labels have to be decoded with
    // fromUtf8 before comparison.
    const QString type = QString::fromUtf8(GetParam().type);
    SmsLog sms;
    sms.type = type;
    EXPECT_EQ(
        mailTypeLabel(type, AppLocalizations(u"en"_s)), QString::fromUtf8(GetParam().emailLabel));
    EXPECT_EQ(mailTypeLabel(type, AppLocalizations(u"pt"_s, u"BR"_s)),
        QString::fromUtf8(GetParam().emailLabelInPortuguese));
    EXPECT_EQ(sms.typeLabel(), QString::fromUtf8(GetParam().smsLabel));
}

// The otherCase row shows that matching is case-sensitive: "Quote" is not translated to
// "Orçamento" but returned as it came. An unknown type is likewise its own email label, whereas
// the SMS label falls back to "SMS", even for known email types such as magic_link.
INSTANTIATE_TEST_SUITE_P(Table, LogTypeLabels,
    testing::Values(
        LabelCase { "magicLink", "magic_link", "Portal Access", "Acesso ao Portal", "SMS" },
        LabelCase { "stageNotification", "stage_notification", "Stage Notification",
            "Notificação de Etapa", "Stage Update" },
        LabelCase { "quote", "quote", "Quote", "Orçamento", "Quote" },
        LabelCase {
            "depositRequest", "deposit_request", "Deposit Request", "Pedido de Sinal", "SMS" },
        LabelCase { "otherCase", "Quote", "Quote", "Quote", "SMS" },
        LabelCase { "unknown", "weekly_digest", "weekly_digest", "weekly_digest", "SMS" }),
    CaseName());

TEST(SmsLog, NeedsMessageAndCompany)
{
    const char *complete = R"({"id":"1","company_id":"c","recipient_phone":"5","message":"m",
        "type":"test","status":"sent","created_at":"2024-01-01T00:00:00Z"})";
    // The complete row must read first; each later copy drops a single key, so its failure can
    // only come from that key.
    EXPECT_EQ(outcomeOf([&] { SmsLog::fromJson(Json::parse(complete)); }), Outcome::Value);
    Json withoutMessage = Json::parse(complete);
    withoutMessage.erase("message");
    EXPECT_EQ(outcomeOf([&] { SmsLog::fromJson(withoutMessage); }), Outcome::Missing);
    Json withoutCompany = Json::parse(complete);
    withoutCompany.erase("company_id");
    EXPECT_EQ(outcomeOf([&] { SmsLog::fromJson(withoutCompany); }), Outcome::Missing);
}

TEST(EmailLog, StatusPredicates)
{
    const EmailLog log = EmailLog::fromJson(Json::parse(
        R"({"id":"1","recipient_email":"e","type":"quote","status":"failed",
            "created_at":"2024-01-01T00:00:00Z"})"));
    EXPECT_TRUE(log.isFailed());
    EXPECT_FALSE(log.isQueued());
}

TEST(AuditLog, ReadsLenientlyWhereAgreed)
{
    const AuditLog log = AuditLog::fromJson(Json::parse(
        R"({"id":5,"properties":[1],"subject_id":7,"created_at":"2024-01-01T00:00:00Z"})"));
    EXPECT_EQ(log.id, u"5"_s);
    // A list under properties is dropped instead of failing the row, so the rest of the entry can
    // still be shown.
    EXPECT_FALSE(log.properties);
    EXPECT_EQ(log.subjectType, QString());
    EXPECT_EQ(log.subjectId, u"7"_s);
}

// Changes pair each attribute with its old value. The status differs and the total, 10 on both
// sides, is left out. The tags are still reported although both lists hold "a", so equal lists are
// not filtered the way equal numbers are.
TEST(AuditLog, ChangesKeepOnlyDifferingValues)
{
    const AuditLog log = AuditLog::fromJson(Json::parse(
        R"({"event":"updated","created_at":"2024-01-01T00:00:00Z","properties":{
            "attributes":{"status":"won","total":10,"tags":["a"]},
            "old":{"status":"open","total":10,"tags":["a"]}}})"));
    const auto changes = log.changes();
    // ASSERT stops the test on a wrong size, before the indexed reads below could go out of range.
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0].fieldName, u"status"_s);
    EXPECT_EQ(changes[0].oldValue, Json("open"));
    EXPECT_EQ(changes[0].newValue, Json("won"));
    EXPECT_EQ(changes[1].fieldName, u"tags"_s);

    const AuditLog created = AuditLog::fromJson(Json::parse(
        R"({"event":"created","created_at":"2024-01-01T00:00:00Z","properties":{
            "attributes":{"status":"won"}}})"));
    EXPECT_TRUE(created.isCreated());
    // A created entry has no old values to compare with, so it yields no changes even though it
    // has attributes.
    EXPECT_TRUE(created.changes().isEmpty());
}

} // namespace
