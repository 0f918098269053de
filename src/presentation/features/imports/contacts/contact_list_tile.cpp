/*
 * Builds one selectable row for an address book contact, all of it in the constructor. The
 * subtitle is gathered first, avatarOf supplies the picture and the optional duplicate badge, and
 * clicks on the row and on the checkbox both go to the one callback. Selection is drawn once from
 * isSelected, and the class has no method to change it afterwards.
 */
#include "presentation/features/imports/contacts/contact_list_tile.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

#include "ui/avatar.h"
#include "ui/box_layouts.h"
#include "ui/buttons/checkbox.h"
#include "ui/icons.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPixmap>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDuplicateBadgeIcon = 10;

QWidget *avatarOf(const DeviceContact &contact, bool isDuplicate)
{
    auto *avatar = new ui::Avatar(contact.displayName);
    avatar->setObjectName(u"contactTileAvatar_"_s + contact.id);
    QPixmap picture;
    // Bytes that are missing, or that QPixmap cannot decode, leave the avatar as it was built from
    // the display name.
    if (contact.avatar && picture.loadFromData(*contact.avatar))
        avatar->setImage(picture);
    if (!isDuplicate)
        return avatar;
    const ui::Theme &theme = ui::theme();
    auto *badge = new QLabel(avatar);
    badge->setObjectName(u"contactTileDuplicate_"_s + contact.id);
    badge->setPixmap(ui::icon(u"warning"_s, argb(fixedcolors::kWhite), kDuplicateBadgeIcon)
                         .pixmap(kDuplicateBadgeIcon));
    badge->setAlignment(Qt::AlignCenter);
    // The icon gets the ring and an xxs gap on every side: with xxs at 2 the size is 10 + 2 * (2 +
    // 2) = 18, and the radius of 9 turns the square into a circle.
    const int ring = theme.spacing.xxs;
    const int size = kDuplicateBadgeIcon + 2 * (ring + theme.spacing.xxs);
    badge->setFixedSize(size, size);
    badge->setStyleSheet(u"background: %1; border: %2px solid %3; border-radius: %4px;"_s.arg(
        argb(fixedcolors::kUmber).name(), QString::number(ring), theme.colors.surface.name(),
        QString::number(size / 2)));
    // The avatar has not been laid out yet, so its size hint, not its current size, places the
    // badge in the bottom right corner.
    badge->move(avatar->sizeHint().width() - size, avatar->sizeHint().height() - size);
    return avatar;
}

} // namespace

ContactListTile::ContactListTile(const DeviceContact &contact, bool isSelected,
    std::function<void()> onTap, bool isDuplicate, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"contactTile_"_s + contact.id);
    QStringList lines;
    if (contact.company && !contact.company->isEmpty())
        lines.append(*contact.company);
    if (!contact.primaryPhone().isEmpty())
        lines.append(contact.primaryPhone());
    auto *tile = new ui::ListTile(contact.displayName, lines.join(u" · "_s));
    tile->setObjectName(u"contactTileRow_"_s + contact.id);
    tile->setLeadingWidget(avatarOf(contact, isDuplicate));
    tile->setSubtitleLines(2);
    tile->setSelected(isSelected);
    auto *check = new ui::Checkbox;
    check->setObjectName(u"contactTileCheck_"_s + contact.id);
    check->setCheckState(isSelected ? Qt::Checked : Qt::Unchecked);
    connect(tile, &ui::ListTile::clicked, this, [onTap] { onTap(); });
    connect(check, &ui::Checkbox::clicked, this, [onTap] { onTap(); });
    ui::row(this, ui::theme().spacing.sm, { tile, check }, QMargins())->setStretchFactor(tile, 1);
}
