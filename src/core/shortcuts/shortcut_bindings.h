#pragma once

#include "core/shortcuts/keyboard_shortcuts_service.h"

#include <QList>

#include <functional>
#include <map>

class QShortcut;
class QWidget;

using ShortcutActions = std::map<ShortcutIntent, std::function<void()>>;

/// Binds each key whose intent has an action to that action, active within `context` of
/// `owner`. A key without an action gets no binding, so it still reaches the focused widget.
QList<QShortcut *> bindShortcuts(QWidget *owner, const QList<KeyBinding> &bindings,
    Qt::ShortcutContext context, const ShortcutActions &actions);
