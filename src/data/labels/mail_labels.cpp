/*
 * Maps the status and kind words of logged mails and text messages to catalogue texts. Statuses go
 * through a chain of comparisons on a cleaned copy, kinds through two static tables that
 * labelOfKind searches for an exact match. The search reports a miss as nullopt and each caller
 * picks its own fallback: a mail kind shows the raw word, a text message kind a general label.
 */
#include "data/labels/mail_labels.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"

#include <optional>
#include <span>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Label = QString (*)(const AppLocalizations &);
using KindLabel = std::pair<QStringView, Label>;

// The label of the row whose kind is the whole type, letter case included.
std::optional<QString> labelOfKind(
    std::span<const KindLabel> labels, const QString &type, const AppLocalizations &l10n)
{
    // Rows are tried from the top, so the first would win if a kind were listed twice.
    for (const auto &[kind, label] : labels) {
        if (type == kind)
            return label(l10n);
    }
    return std::nullopt;
}

} // namespace

QString mailStatusLabel(const QString &status, const AppLocalizations &l10n)
{
    // Only the comparisons use the cleaned copy: " Sent " becomes "sent" and finds its label.
    const QString kept = status.trimmed().toLower();
    if (kept == u"queued")
        return texts::mailStatusQueued(l10n);
    if (kept == u"sent")
        return texts::mailStatusSent(l10n);
    if (kept == u"delivered")
        return texts::mailStatusDelivered(l10n);
    if (kept == u"opened")
        return texts::mailStatusOpened(l10n);
    if (kept == u"failed")
        return texts::mailStatusFailed(l10n);
    if (kept == u"bounced")
        return texts::mailStatusBounced(l10n);
    // An unknown status comes back with its own letter case and spaces, not as the cleaned copy.
    return status;
}

QString mailTypeLabel(const QString &type, const AppLocalizations &l10n)
{
    // The rows hold function pointers rather than texts, so a table built once still answers in
    // the language of the l10n given to each call.
    static const KindLabel kLabels[] = {
        { u"workflow", texts::mailTypeWorkflow },
        { u"contract", texts::mailTypeContract },
        { u"quote", texts::mailTypeQuote },
        { u"activity_reminder", texts::mailTypeActivityReminder },
        { u"magic_link", texts::mailTypePortalAccess },
        { u"stage_notification", texts::mailTypeStageNotification },
        { u"campaign", texts::mailTypeCampaign },
        { u"invoice", texts::mailTypeInvoice },
        { u"custom", texts::mailTypeCustom },
        { u"deposit_request", texts::mailTypeDepositRequest },
        { u"test", texts::mailTypeTest },
        { u"invitation", texts::mailTypeInvitation },
        { u"verification", texts::mailTypeVerification },
        { u"review_invitation", texts::mailTypeReviewRequest },
        { u"estimate", texts::mailTypeEstimate },
        { u"claim", texts::mailTypeClaim },
        { u"purchase_order", texts::mailTypePurchaseOrder },
        { u"layout_share", texts::mailTypeLayoutShare },
        { u"template", texts::mailTypeTemplate },
    };
    // "quote" gives the quote label, while "Quote" matches no row and is shown as it stands.
    return labelOfKind(kLabels, type, l10n).value_or(type);
}

QString smsTypeLabel(const QString &type, const AppLocalizations &l10n)
{
    static const KindLabel kLabels[] = {
        { u"stage_notification", texts::smsTypeStageUpdate },
        { u"quote", texts::mailTypeQuote },
        { u"follow_up", texts::smsTypeFollowUp },
        { u"invoice", texts::mailTypeInvoice },
        { u"payment_reminder", texts::smsTypePaymentReminder },
        { u"payment_received", texts::smsTypePaymentReceived },
        { u"contract", texts::mailTypeContract },
        { u"contract_reminder", texts::smsTypeContractReminder },
        { u"appointment_reminder", texts::smsTypeAppointment },
        { u"review_request", texts::mailTypeReviewRequest },
        { u"deadline_reminder", texts::smsTypeDeadline },
        { u"test", texts::mailTypeTest },
    };
    // The argument of value_or is evaluated first, so the fallback text is fetched even when a row
    // matches.
    return labelOfKind(kLabels, type, l10n).value_or(texts::smsTypeOther(l10n));
}
