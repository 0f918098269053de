#pragma once

#include "data/models/administration/api_token.h"

#include "router/route.h"
#include "state/subscription.h"

#include <QWidget>

class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's API access tokens: the public API's address and documentation, the way to the
/// webhooks, and the tokens, created (their text shown once), revoked and deleted.
class ApiSettingsScreen : public QWidget {
    Q_OBJECT
public:
    ApiSettingsScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);

    void showCreateDialog();

private:
    void render();
    QWidget *buildList(const QList<ApiToken> &tokens);
    QWidget *buildBaseUrlRow();
    QWidget *buildWebhooksEntry();
    QWidget *buildEmptyNotice();
    void handleAction(const ApiToken &token, const QString &value);
    void openDocs();

    state::Scope &_scope;
    HolderArea *_body;
    state::Subscription _tokens;
};
