#pragma once

#include <QKeySequence>
#include <QString>

/// A single key with the modifiers a shortcut may use; Meta is never part of one, Alt only of
/// the history keys (Alt+Left, Alt+Right), as every desktop browser has them.
struct KeyCombination {
    Qt::Key key = Qt::Key_unknown;
    bool control = false;
    bool shift = false;
    bool alt = false;
    bool meta = false;

    [[nodiscard]] QKeySequence sequence() const;
    bool operator==(const KeyCombination &) const = default;
};

/// Ctrl is the primary modifier on every platform the application runs on.
class PlatformModifiers {
public:
    static KeyCombination withPrimaryModifier(Qt::Key key);
    static KeyCombination withShiftAndPrimaryModifier(Qt::Key key);
    /// "Ctrl", then "Shift" when asked, then the key's name, joined by "+".
    static QString formatShortcut(const QString &keyName, bool withShift = false);
};
