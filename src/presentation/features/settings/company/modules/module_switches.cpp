/*
 * Keeps hidden keys as a list without duplicates: showing a key removes it, hiding appends it
 * unless it is already there.
 */
#include "presentation/features/settings/company/modules/module_switches.h"

const QString ModuleSwitches::kRestrictedMenuItems = QStringLiteral("restricted_menu_items");

ModuleSwitches::ModuleSwitches(QStringList stored)
    : _keys(std::move(stored))
{
    _keys.removeDuplicates();
}

void ModuleSwitches::setShown(const QString &key, bool shown)
{
    if (shown)
        _keys.removeAll(key);
    else if (!_keys.contains(key))
        _keys.append(key);
}
