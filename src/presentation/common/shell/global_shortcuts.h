#pragma once

#include "core/shortcuts/shortcut_bindings.h"

class QWidget;

namespace router {
class Router;
}

/// The actions of the global shortcuts: search, the four main pages and the shortcuts help,
/// which opens over the window of `dialogContext`.
ShortcutActions globalShortcutActions(router::Router &router, QWidget *dialogContext);

/// Binds the global shortcuts to the whole window of `root`; Escape is left to the widgets.
void bindGlobalShortcuts(QWidget *root, const ShortcutActions &actions);
