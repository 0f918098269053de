// A mail log's and a text message log's type read as their kind, in the user's language: the
// whole type matched exactly, an unknown one shown as it stands.

#include "data/labels/mail_labels.h"

#include "l10n/app_localizations.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One stored type string with the texts expected from both label functions. Mail and text messages
// recognise different sets of types, so the same string can have a label in one and fall back in
// the other.
struct LabelCase {
    const char *name;
    const char *type;
    const char *emailLabel;
    const char *emailLabelInPortuguese;
    const char *smsLabel;
    const char *smsLabelInSpanish;
};

class LogTypeLabels : public testing::TestWithParam<LabelCase> { };

TEST_P(LogTypeLabels, MatchTheWholeTypeExactly)
{
    // The same string goes to both functions, and each is asked in two languages to tell a
    // translated label from a fallback.
    const QString type = QString::fromUtf8(GetParam().type);
    EXPECT_EQ(
        mailTypeLabel(type, AppLocalizations(u"en"_s)), QString::fromUtf8(GetParam().emailLabel));
    EXPECT_EQ(mailTypeLabel(type, AppLocalizations(u"pt"_s, u"BR"_s)),
        QString::fromUtf8(GetParam().emailLabelInPortuguese));
    EXPECT_EQ(
        smsTypeLabel(type, AppLocalizations(u"en"_s)), QString::fromUtf8(GetParam().smsLabel));
    EXPECT_EQ(smsTypeLabel(type, AppLocalizations(u"es"_s)),
        QString::fromUtf8(GetParam().smsLabelInSpanish));
}

// The fallbacks differ: an unmatched mail type is shown raw, an unmatched text message type reads
// SMS. Thus payment_reminder stays raw for mail but is Payment Reminder for SMS, and
// deposit_request is the reverse. In otherCase the capital Q prevents a match; the Portuguese
// column proves it, since a match would give Orçamento instead of Quote.
INSTANTIATE_TEST_SUITE_P(Table, LogTypeLabels,
    testing::Values(
        LabelCase { "magicLink", "magic_link", "Portal Access", "Acesso ao Portal", "SMS", "SMS" },
        LabelCase { "stageNotification", "stage_notification", "Stage Notification",
            "Notificação de Etapa", "Stage Update", "Actualización de Etapa" },
        LabelCase { "quote", "quote", "Quote", "Orçamento", "Quote", "Presupuesto" },
        LabelCase { "paymentReminder", "payment_reminder", "payment_reminder", "payment_reminder",
            "Payment Reminder", "Recordatorio de Pago" },
        LabelCase { "appointmentReminder", "appointment_reminder", "appointment_reminder",
            "appointment_reminder", "Appointment", "Cita" },
        LabelCase { "depositRequest", "deposit_request", "Deposit Request", "Pedido de Sinal",
            "SMS", "SMS" },
        LabelCase { "otherCase", "Quote", "Quote", "Quote", "SMS", "SMS" },
        LabelCase { "unknown", "weekly_digest", "weekly_digest", "weekly_digest", "SMS", "SMS" }),
    CaseName());

} // namespace
