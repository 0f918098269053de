#pragma once

#include "core/shortcuts/shortcut_bindings.h"

#include <functional>

class QWidget;

namespace router {
class Router;
}

/// The router the global shortcuts drive at the moment a key is pressed (the active tab's).
using ShortcutRouter = std::function<router::Router *()>;

/// The actions of the global shortcuts: search, the four main pages, back and forward in the
/// history, and the shortcuts help, which opens over the window of `dialogContext`.
ShortcutActions globalShortcutActions(ShortcutRouter target, QWidget *dialogContext);

/// Binds the global shortcuts to the whole window of `root`, and the mouse's back and forward
/// buttons to the history's actions; Escape is left to the widgets.
void bindGlobalShortcuts(QWidget *root, const ShortcutActions &actions);
