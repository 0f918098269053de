/*
 * Shows a single chip that, when clicked, builds a popup menu from the stored items, waits for a
 * choice and passes its value to the callback. The menu lives only for the length of one open()
 * call, so the items and the callback are the state kept between clicks.
 */
#include "presentation/common/widgets/tables/bulk_action_menu.h"

#include "ui/buttons/chip.h"
#include "ui/popup_menu.h"

#include <QHBoxLayout>
#include <QPointer>

using namespace Qt::StringLiterals;

BulkActionMenu::BulkActionMenu(const QString &label, QList<BulkActionMenuItem> items,
    std::function<void(const QString &)> onSelected, QWidget *parent)
    : QWidget(parent)
    , _items(std::move(items))
    , _onSelected(std::move(onSelected))
{
    auto *chip = new ui::Chip(label, ui::Chip::Kind::Action);
    chip->setObjectName(u"bulkActionMenuChip"_s);
    chip->setIconName(u"more_vert"_s);
    chip->setToolTip(label);
    _chip = chip;
    connect(chip, &QAbstractButton::clicked, this, &BulkActionMenu::open);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(chip);
}

void BulkActionMenu::open()
{
    ui::PopupMenu menu(this);
    menu.setObjectName(u"bulkActionMenu"_s);
    for (const BulkActionMenuItem &item : _items) {
        if (item.destructive)
            menu.addDestructiveItem(item.icon, item.label, item.value);
        else
            menu.addItem(item.icon, item.label, item.value);
    }
    const QPointer<BulkActionMenu> alive(this);
    // The menu is placed at the chip's bottom left corner, turned into global coordinates.
    const std::optional<QVariant> chosen
        = menu.choose(_chip->mapToGlobal(QPoint(0, _chip->height())));
    // Without a chosen entry nothing is reported, and an empty callback is allowed. The value
    // comes back as a QVariant and is reported as a string.
    if (alive && chosen && _onSelected)
        _onSelected(chosen->toString());
}
