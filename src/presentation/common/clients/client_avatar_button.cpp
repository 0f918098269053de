/*
 * Paints a round button with a picture child, a corner badge and a focus ring. `setAvatar` swaps
 * the picture child while `paintEvent` draws the badge and the ring, and both work from the radius
 * fixed at construction.
 */
#include "presentation/common/clients/client_avatar_button.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/images/user_avatar.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kAvatarBadgeRadius = 11;
constexpr qreal kAvatarBadgeIcon = 12;

} // namespace

ClientAvatarButton::ClientAvatarButton(qreal radius, QWidget *parent)
    : QAbstractButton(parent)
    , _radius(radius)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
    setAvatar({}, {});
}

void ClientAvatarButton::setBadgeIcon(const QString &icon)
{
    _badgeIcon = icon;
    update();
}

void ClientAvatarButton::setAvatar(const QString &avatarUrl, const QString &name)
{
    // The null check lets the constructor's call with empty strings through, which makes the first
    // picture.
    if (_avatar && avatarUrl == _avatarUrl && name == _name)
        return;
    _avatarUrl = avatarUrl;
    _name = name;
    delete _avatar;
    _avatar = new UserAvatar({ .avatarUrl = avatarUrl, .name = name, .radius = _radius }, this);
    _avatar->setObjectName(u"clientAvatarPicture"_s);
    // Clicks on the picture must reach the button that holds it.
    _avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    _avatar->move(0, 0);
    _avatar->lower();
    _avatar->show();
    setAccessibleName(name);
    update();
}

QSize ClientAvatarButton::sizeHint() const
{
    // Two pixels more than the picture, for the badge that hangs over its edge: radius 40 gives a
    // side of 82.
    const int side = int(2 * _radius) + 2;
    return { side, side };
}

void ClientAvatarButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // For radius 40 the centre is 71 on both axes, so a badge of radius 11 ends at 82, the
    // widget's edge.
    const QPointF centre(
        2 * _radius - kAvatarBadgeRadius + 2, 2 * _radius - kAvatarBadgeRadius + 2);
    painter.setPen(QPen(ui::theme().colors.surface, 2));
    painter.setBrush(ui::theme().colors.primary);
    painter.drawEllipse(centre, kAvatarBadgeRadius, kAvatarBadgeRadius);
    const QRectF icon(centre.x() - kAvatarBadgeIcon / 2, centre.y() - kAvatarBadgeIcon / 2,
        kAvatarBadgeIcon, kAvatarBadgeIcon);
    ui::paintIcon(painter, icon, _badgeIcon, argb(fixedcolors::kWhite));
    if (hasFocus()) {
        painter.setPen(QPen(ui::theme().colors.primary, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(_radius, _radius), _radius, _radius);
    }
}
