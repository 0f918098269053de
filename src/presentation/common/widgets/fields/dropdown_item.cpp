/*
 * Narrows a dropdown's entries to those matching a query, keeping their order.
 */
#include "presentation/common/widgets/fields/dropdown_item.h"

QList<DropdownItem> filterDropdownItems(const QList<DropdownItem> &items, const QString &query)
{
    if (query.isEmpty())
        return items;
    const QString wanted = query.toLower();
    QList<DropdownItem> passing;
    for (const DropdownItem &item : items) {
        // An entry with a null value can match by its text alone.
        const QString valueText = item.value.isNull() ? QString() : item.value.toString();
        if (item.text.toLower().contains(wanted) || valueText.toLower().contains(wanted))
            passing.append(item);
    }
    return passing;
}
