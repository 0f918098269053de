#include "data/labels/mail_labels.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"

#include <utility>

using namespace Qt::StringLiterals;

QString mailStatusLabel(const QString &status, const AppLocalizations &l10n)
{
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
    return status;
}

QString mailTypeLabel(const QString &type, const AppLocalizations &l10n)
{
    using Label = QString (*)(const AppLocalizations &);
    static const std::pair<QStringView, Label> kLabels[] = {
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
    for (const auto &[kind, label] : kLabels) {
        if (type == kind)
            return label(l10n);
    }
    return type;
}
