#pragma once

#include "data/models/billing/state_base_offer.h"

#include "state/subscription.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace state {
class Container;
}

namespace ui {
class Button;
}

/// A card that offers the company the statewide base sales-tax rate of its state and makes it
/// one of its tax rates with one press; `applied` runs after the rate was made. Nothing shows
/// while the offer loads, when it failed or is absent, or once the rate exists.
class StateBaseRateOffer : public QWidget {
    Q_OBJECT
public:
    StateBaseRateOffer(
        state::Container &scope, std::function<void()> applied, QWidget *parent = nullptr);

private:
    void showOffer(const std::optional<StateBaseOffer> &offer);
    void apply();

    state::Container &_scope;
    std::function<void()> _applied;
    std::optional<StateBaseOffer> _offer;
    QLabel *_title;
    QLabel *_explain;
    ui::Button *_use;
    bool _busy = false;
    state::Subscription _watch;
};
