#include "core/shortcuts/shortcut_bindings.h"

#include <QShortcut>
#include <QWidget>

QList<QShortcut *> bindShortcuts(QWidget *owner, const QList<KeyBinding> &bindings,
    Qt::ShortcutContext context, const ShortcutActions &actions)
{
    QList<QShortcut *> shortcuts;
    for (const KeyBinding &binding : bindings) {
        const auto action = actions.find(binding.intent);
        if (action == actions.end() || !action->second)
            continue;
        auto *shortcut = new QShortcut(binding.keys.sequence(), owner);
        shortcut->setContext(context);
        QObject::connect(shortcut, &QShortcut::activated, owner, action->second);
        shortcuts << shortcut;
    }
    return shortcuts;
}
