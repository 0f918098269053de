#pragma once

#include "state/subscription.h"

#include <QWidget>

#include <functional>
#include <optional>

struct CardFeeDefault;
class AppDropdownField;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Whether a client's, account's or project's online payments carry the card fee: as the
/// company default (none), always (true) or never (false). Absent for a company without a
/// gateway that can add a fee.
class SurchargeOverrideField : public QWidget {
    Q_OBJECT
public:
    using OnChanged = std::function<void(std::optional<bool>)>;

    SurchargeOverrideField(state::Scope &scope, std::optional<bool> value, OnChanged onChanged,
        QWidget *parent = nullptr);

    [[nodiscard]] AppDropdownField *dropdown() const { return _dropdown; }

private:
    void render(const std::optional<CardFeeDefault> &fee);

    std::optional<bool> _value;
    OnChanged _onChanged;
    AppDropdownField *_dropdown = nullptr;
    state::Subscription _subscription;
};
