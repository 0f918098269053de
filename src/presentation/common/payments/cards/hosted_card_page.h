#pragma once

#include "presentation/common/payments/cards/hosted_card_form.h"
#include "presentation/common/payments/cards/hosted_card_results.h"

#include <QString>
#include <QUrl>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The card processors whose own page takes a card to save for a client.
enum class HostedCardGateway { helcim, stripe };

/// A processor's card page: where the backend serves it, the channel it reports on and how its
/// result is read.
struct HostedCardPageKind {
    QString path;
    QString channelName;
    HostedCardOutcome (*read)(const QString &message);
};
[[nodiscard]] HostedCardPageKind hostedCardPageKind(HostedCardGateway gateway);

/// The backend's origin (its API address without the first "/api/v1"), the page's path and the
/// client id as an encoded query value.
[[nodiscard]] QUrl hostedCardFormAddress(
    const QString &apiBaseUrl, const QString &path, const QString &clientId);

/// The page for `clientId` on the backend the scope talks to, with the signed-in user's
/// session in its request header.
[[nodiscard]] HostedCardForm::Page hostedCardPage(
    state::Scope &scope, HostedCardGateway gateway, const QString &clientId);
