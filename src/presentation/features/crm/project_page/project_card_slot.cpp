/*
 * Builds a section card around a new, empty widget and puts the given object name on the card, not
 * on that inner widget.
 */
#include "presentation/features/crm/project_page/project_card_slot.h"

#include "presentation/common/widgets/cards/section_card.h"

#include <QWidget>

QWidget *projectCardSlot(
    const QString &title, const QString &icon, const QString &name, QWidget *trailing)
{
    auto *card = new SectionCard(
        { .child = new QWidget, .title = title, .icon = icon, .trailing = trailing });
    card->setObjectName(name);
    return card;
}
