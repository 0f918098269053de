/*
 * Wraps content in a titled section card and sets the given object name on the card; the slot
 * variant does the same around a new, empty widget.
 */
#include "presentation/features/projects/project_page/project_card_slot.h"

#include "presentation/common/widgets/cards/section_card.h"

#include <QWidget>

QWidget *projectCard(const QString &title, const QString &icon, QWidget *child, const QString &name,
    QWidget *trailing)
{
    auto *card
        = new SectionCard({ .child = child, .title = title, .icon = icon, .trailing = trailing });
    card->setObjectName(name);
    return card;
}

QWidget *projectCardSlot(
    const QString &title, const QString &icon, const QString &name, QWidget *trailing)
{
    return projectCard(title, icon, new QWidget, name, trailing);
}
