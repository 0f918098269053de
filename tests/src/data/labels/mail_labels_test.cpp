// A mail log's and a text message log's type read as their kind, in the user's language: the
// whole type matched exactly, an unknown one shown as it stands.

#include "data/labels/mail_labels.h"

#include "data/models/administration/sms_log.h"
#include "l10n/app_localizations.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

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
    const QString type = QString::fromUtf8(GetParam().type);
    SmsLog sms;
    sms.type = type;
    EXPECT_EQ(
        mailTypeLabel(type, AppLocalizations(u"en"_s)), QString::fromUtf8(GetParam().emailLabel));
    EXPECT_EQ(mailTypeLabel(type, AppLocalizations(u"pt"_s, u"BR"_s)),
        QString::fromUtf8(GetParam().emailLabelInPortuguese));
    EXPECT_EQ(sms.typeLabel(), QString::fromUtf8(GetParam().smsLabel));
}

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

} // namespace
