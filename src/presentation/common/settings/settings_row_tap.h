#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What a tap on a settings row acts on.
struct SettingsRowTap {
    QString title;
    std::optional<QString> route;
    bool enabled = true;
    bool locked = false;
    std::function<void()> onTap;
};

/// Answers a tap on a settings row drawn in `row`: a locked row offers to set up the company
/// first, a disabled one does nothing; otherwise the route is recorded among the recently used
/// settings, then the row's action runs, or else the route opens.
void tapSettingsRow(QWidget *row, state::Scope &state, const SettingsRowTap &tap);
