#pragma once

#include "state/subscription.h"
#include "ui/card.h"

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class ListTile;
} // namespace ui

class ErrorState;
class IconView;

/// Whether the company hears of every payment received, and how many people do; a click opens
/// the recipients dialog. A failed read of the setting is shown with a retry.
class PaymentNotificationsCard : public ui::Card {
    Q_OBJECT
public:
    explicit PaymentNotificationsCard(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] ui::ListTile *tile() const { return _tile; }

private:
    void render();
    void openDialog();

    state::Scope &_scope;
    ui::ListTile *_tile;
    IconView *_icon;
    ErrorState *_failure;
    state::Subscription _setting;
};
