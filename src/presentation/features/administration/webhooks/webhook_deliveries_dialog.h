#pragma once

#include "data/models/administration/webhook.h"

#include "state/subscription.h"
#include "ui/dialog.h"

class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// A webhook's latest deliveries, read as the dialog opens: each one's event, outcome, HTTP
/// status and attempts, with a button to send it again.
class WebhookDeliveriesDialog : public ui::Dialog {
    Q_OBJECT
public:
    WebhookDeliveriesDialog(state::Scope &scope, QString webhookId, QWidget *parent = nullptr);

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    void render();
    QWidget *buildTile(const WebhookDelivery &delivery);
    void replay(const QString &deliveryId);

    state::Scope &_scope;
    QString _webhookId;
    QWidget *_area;
    state::Subscription _deliveries;
};
