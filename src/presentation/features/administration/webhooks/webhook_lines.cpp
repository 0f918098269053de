/*
 * Small rules that the webhook card and dialogs share, each computed from its arguments alone.
 */
#include "presentation/features/administration/webhooks/webhook_lines.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/api_tokens_webhooks.h"

#include <QUrl>

using namespace Qt::StringLiterals;

bool webhookUrlAccepted(const QString &text)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return false;
    // Text such as "host/path" can parse as a relative address, so validity is not enough and a
    // scheme is asked for as well.
    const QUrl url(typed, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty();
}

WebhookBadgeTone webhookBadgeTone(const QString &status)
{
    if (status == u"active")
        return WebhookBadgeTone::active;
    if (status == u"failing")
        return WebhookBadgeTone::failing;
    return WebhookBadgeTone::other;
}

QString webhookDeliveryLine(const AppLocalizations &l10n, const WebhookDelivery &delivery)
{
    // A delivery without an HTTP status gets the wording with attempts only.
    if (!delivery.responseStatus)
        return texts::webhookDeliveryAttempts(l10n, delivery.attempts);
    return texts::webhookDeliveryHttpAttempts(
        l10n, QString::number(*delivery.responseStatus), delivery.attempts);
}
