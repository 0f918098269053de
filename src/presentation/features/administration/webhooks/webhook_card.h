#pragma once

#include "data/models/administration/webhook.h"

#include "ui/card.h"

#include <functional>

/// One webhook: its name and status, its target address and the events it subscribed to, with
/// a menu to edit, test, read its deliveries, rotate its secret and delete it.
class WebhookCard : public ui::Card {
    Q_OBJECT
public:
    /// Called with the menu entry chosen: "edit", "test", "deliveries", "rotate" or "delete".
    using ChoiceHandler = std::function<void(const QString &)>;

    WebhookCard(const Webhook &webhook, ChoiceHandler onChosen, QWidget *parent = nullptr);

    [[nodiscard]] const Webhook &webhook() const { return _webhook; }

private:
    void openMenu();

    Webhook _webhook;
    ChoiceHandler _onChosen;
};
