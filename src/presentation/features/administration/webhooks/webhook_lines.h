#pragma once

#include "data/models/administration/webhook.h"

#include <QString>

class AppLocalizations;

/// Whether a typed target address is one: not blank, and read as a URI with a scheme (any).
bool webhookUrlAccepted(const QString &text);

/// How a webhook's status is badged: in the success colours when active, in the tertiary ones
/// while failing, in the error ones for anything else.
enum class WebhookBadgeTone { active, failing, other };
WebhookBadgeTone webhookBadgeTone(const QString &status);

/// A delivery's small line: the HTTP status its target answered, when there is one, and the
/// attempts made.
QString webhookDeliveryLine(const AppLocalizations &l10n, const WebhookDelivery &delivery);
