#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class AppLocalizations;

/// One credential a gateway asks for: the name it is sent under, the label the gateway's own
/// dashboard gives it, and what the empty field shows.
struct GatewayCredentialField {
    QString key;
    QString label;
    QString hint;
    bool hidden = false;
};

/// Where a gateway's keys are found: the link's texts and its page in each environment.
struct GatewayCredentialsLink {
    QString label;
    QString hint;
    QString sandboxPage;
    QString livePage;
};

/// The credential fields of `gateway` in the order shown; none for a gateway that signs in its
/// own way (QuickBooks) or that the catalogue does not know.
QList<GatewayCredentialField> gatewayCredentialFields(const QString &gateway);
/// The label above a credential field: the gateway's own name for the key, but for the optional
/// gateway address, which is the shop's to name in its language.
QString gatewayCredentialLabel(const AppLocalizations &l10n, const GatewayCredentialField &field);
/// The help under a credential field, by its key; empty for those without one.
QString gatewayCredentialHelp(const AppLocalizations &l10n, const QString &key);
std::optional<GatewayCredentialsLink> gatewayCredentialsLink(
    const AppLocalizations &l10n, const QString &gateway);
/// The events to subscribe at the gateway, in the order shown.
QStringList gatewayWebhookEvents(const QString &gateway);
/// The gateway's page for webhooks in `environment`; empty when it has none.
QString gatewayWebhookPage(const QString &gateway, const QString &environment);
/// The address the gateway sends its events to, under the backend's base `apiBase`.
QString gatewayWebhookEndpoint(const QString &apiBase, const QString &gateway);
/// The label of the field that takes the webhook secret the last step asks for.
QString gatewayWebhookSecretLabel(const QString &gateway);
/// The number of the step that asks for the webhook secret: 3, or 2 without an events step.
int gatewayWebhookSecretStep(const QString &gateway);
