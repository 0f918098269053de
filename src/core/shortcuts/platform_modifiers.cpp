#include "core/shortcuts/platform_modifiers.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QKeySequence KeyCombination::sequence() const
{
    Qt::KeyboardModifiers modifiers;
    if (control)
        modifiers |= Qt::ControlModifier;
    if (shift)
        modifiers |= Qt::ShiftModifier;
    if (alt)
        modifiers |= Qt::AltModifier;
    if (meta)
        modifiers |= Qt::MetaModifier;
    return QKeySequence(QKeyCombination(modifiers, key));
}

KeyCombination PlatformModifiers::withPrimaryModifier(Qt::Key key)
{
    return { .key = key, .control = true };
}

KeyCombination PlatformModifiers::withShiftAndPrimaryModifier(Qt::Key key)
{
    return { .key = key, .control = true, .shift = true };
}

QString PlatformModifiers::formatShortcut(const QString &keyName, bool withShift)
{
    QStringList parts { u"Ctrl"_s };
    if (withShift)
        parts << u"Shift"_s;
    parts << keyName;
    return parts.join(u'+');
}
