#pragma once

#include "data/models/administration/webhook.h"

#include "router/route.h"
#include "state/subscription.h"

#include <QWidget>

#include <optional>

class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's outgoing webhooks: created (their signing secret shown once), edited, tested,
/// their deliveries read and replayed, their secrets rotated, and deleted.
class WebhooksSettingsScreen : public QWidget {
    Q_OBJECT
public:
    WebhooksSettingsScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);

    void showForm(const std::optional<Webhook> &webhook);

private:
    void render();
    QWidget *buildList(const QList<Webhook> &webhooks);
    void handleAction(const Webhook &webhook, const QString &value);

    state::Scope &_scope;
    HolderArea *_body;
    state::Subscription _webhooks;
};
