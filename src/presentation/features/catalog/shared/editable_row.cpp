/*
 * Sets a tile beside a menu button and runs the caller's edit or delete function, whichever the
 * user picks. A click opens the menu under the button and waits there for a choice; the chosen
 * item's id then decides which function runs.
 */
#include "presentation/features/catalog/shared/editable_row.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"

#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

void openRowMenu(QWidget *owner, QWidget *anchor, const std::function<void()> &edit,
    const std::function<void()> &remove)
{
    const AppLocalizations l10n = pageTexts(owner);
    const QPointer<QWidget> self(owner);
    ui::PopupMenu menu(owner->window());
    menu.addItem(u"edit"_s, texts::edit(l10n), u"edit"_s);
    menu.addDestructiveItem(u"delete"_s, texts::delete_(l10n), u"delete"_s);
    const auto chosen = menu.choose(anchor->mapToGlobal(QPoint(0, anchor->height())));
    // The owner may be destroyed while the menu is open, so it is checked again before either
    // function runs. Closing the menu without a choice runs neither.
    if (!chosen || !self)
        return;
    if (chosen->toString() == u"edit")
        edit();
    else
        remove();
}

} // namespace

QWidget *editableRow(QWidget *owner, QWidget *tile, const QString &menuName,
    std::function<void()> edit, std::function<void()> remove)
{
    auto *row = new QWidget;
    auto *menu = new ui::IconButton(u"more_vert"_s);
    menu->setObjectName(menuName);
    menu->setToolTip(texts::edit(pageTexts(owner)));
    // With the owner as context, the connection ends when the owner is destroyed.
    QObject::connect(menu, &ui::IconButton::clicked, owner,
        [owner, menu, edit = std::move(edit), remove = std::move(remove)] {
            openRowMenu(owner, menu, edit, remove);
        });
    ui::row(row, 0, { tile, menu })->setStretchFactor(tile, 1);
    return row;
}
