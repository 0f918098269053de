#pragma once

#include "data/models/calendar/calendar_settings.h"

#include "state/async_value.h"

#include <QWidget>

#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Switch;
}

/// The company's switch that makes installations ask for the customer's sign-off before they
/// are completed, kept in the company's calendar settings. It takes no room while the settings
/// load or cannot be read, and holds still while a change is saved.
class RequireSignOffCard : public QWidget {
    Q_OBJECT
public:
    explicit RequireSignOffCard(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] bool isSaving() const { return _saving; }

private:
    void showSettings(const state::AsyncValue<CalendarSettings> &settings);
    void toggle(bool on);

    state::Scope &_scope;
    ui::Switch *_switch;
    std::optional<CalendarSettings> _shown;
    bool _saving = false;
};
