#pragma once

#include <QString>
#include <QStringList>

/// The company's `disabled_modules` as the modules page edits them: keys in the stored order,
/// keys switched off here after them in the order of switching. Keys the page does not know
/// stay where they are.
class ModuleSwitches {
public:
    /// The key that hides from members the menu entries they may not open (present: hidden).
    static const QString kRestrictedMenuItems;

    explicit ModuleSwitches(QStringList stored = {});

    /// Whether the module or card of `key` is shown.
    [[nodiscard]] bool isShown(const QString &key) const { return !_keys.contains(key); }
    void setShown(const QString &key, bool shown);
    [[nodiscard]] bool hidesRestrictedItems() const { return _keys.contains(kRestrictedMenuItems); }
    void setHidesRestrictedItems(bool hide) { setShown(kRestrictedMenuItems, !hide); }
    [[nodiscard]] const QStringList &keys() const { return _keys; }

private:
    QStringList _keys;
};
