#include "data/labels/mail_labels.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"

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
