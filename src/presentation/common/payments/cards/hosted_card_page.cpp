/*
 * Builds what the hosted card form needs to open a processor's page: its address, the channel it
 * reports on and the request's authorization value. The gateway picks a fixed path and channel,
 * while the scope supplies the API base address and the current token.
 */
#include "presentation/common/payments/cards/hosted_card_page.h"

#include "core/network/token_invalidation_manager.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"

#include "http/client.h"
#include "state/container.h"

using namespace Qt::StringLiterals;

HostedCardPageKind hostedCardPageKind(HostedCardGateway gateway)
{
    switch (gateway) {
    case HostedCardGateway::helcim:
        return { .path = u"/api/v1/helcim/payments/card-form"_s,
            .channelName = u"HelcimCardResult"_s,
            .read = &readHelcimCardResult };
    case HostedCardGateway::stripe:
        break;
    }
    // Stripe leaves the switch by its break and lands here, as would a gateway added without a
    // case of its own.
    return { .path = u"/api/v1/quickbooks/payments/stripe/card-form"_s,
        .channelName = u"StripeCardResult"_s,
        .read = &readStripeCardResult };
}

QUrl hostedCardFormAddress(const QString &apiBaseUrl, const QString &path, const QString &clientId)
{
    QString origin = apiBaseUrl;
    // The paths above bring their own "/api/v1", so it is cut from the base to keep it from
    // appearing twice; a base ending in "/api/v1/" loses those seven characters, then the slash
    // left over.
    if (const qsizetype at = origin.indexOf(u"/api/v1"_s); at >= 0)
        origin.remove(at, 7);
    while (origin.endsWith(u'/'))
        origin.chop(1);
    // Encoding the id first keeps it one value: an "&" in it becomes %26 instead of starting
    // another parameter.
    return QUrl::fromEncoded(
        (origin + path).toUtf8() + "?client_id=" + QUrl::toPercentEncoding(clientId));
}

HostedCardForm::Page hostedCardPage(
    state::Scope &scope, HostedCardGateway gateway, const QString &clientId)
{
    const HostedCardPageKind kind = hostedCardPageKind(gateway);
    HostedCardForm::Page page { .address
        = hostedCardFormAddress(
            scope.read(httpClientProvider)->options().baseUrl, kind.path, clientId),
        .channelName = kind.channelName,
        .authorization = {} };
    const std::optional<QString> token
        = scope.read(tokenInvalidationManagerProvider)->currentToken();
    // Without a token, authorization stays empty rather than holding a bare "Bearer ".
    if (token && !token->isEmpty())
        page.authorization = "Bearer " + token->toUtf8();
    return page;
}
