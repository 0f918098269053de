/*
 * Paints a group's picture cut to a circle, or an icon on a coloured disc until a picture is
 * loaded. The constructor hands the address to a NetworkPicture, whose changed signal triggers a
 * repaint, and paintEvent picks between the two looks by its state. The address is taken once; a
 * new one needs a new widget.
 */
#include "presentation/common/chat/conversation_sheet/group_avatar_widget.h"

#include "presentation/common/widgets/images/covering_image.h"
#include "presentation/common/widgets/images/network_image_cache.h"

#include "ui/icons.h"
#include "ui/network_picture.h"
#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>

#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

// A share of the radius, not of the diameter: a radius of 40 gives an icon 44 wide in a circle 80
// wide.
constexpr qreal kGroupIconShare = 1.1;

} // namespace

GroupAvatarWidget::GroupAvatarWidget(const QString &avatarUrl, qreal radius, QWidget *parent)
    : QWidget(parent)
    , _radius(radius)
    , _picture(new ui::NetworkPicture(&networkImageCache(), this))
{
    setObjectName(u"groupAvatar"_s);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(sizeHint());
    // Connected before setUrl, so that a change reported during that call still repaints.
    connect(_picture, &ui::NetworkPicture::changed, this, qOverload<>(&QWidget::update));
    _picture->setUrl(avatarUrl);
}

bool GroupAvatarWidget::showsPicture() const
{
    return _picture->state() == ui::NetworkPicture::State::Loaded;
}

QSize GroupAvatarWidget::sizeHint() const
{
    // Rounded up so a fractional radius is not clipped: 18 gives 36, while 18.3 gives 37 and not
    // 36.
    const int side = qCeil(2 * _radius);
    return { side, side };
}

void GroupAvatarWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF circle(0, 0, 2 * _radius, 2 * _radius);
    QPainterPath clip;
    clip.addEllipse(circle);
    painter.setClipPath(clip);
    if (showsPicture()) {
        drawCoveringImage(painter, circle, _picture->image());
        return;
    }
    const ui::Theme &theme = ui::theme();
    painter.fillPath(clip, theme.colors.primaryContainer);
    const qreal side = kGroupIconShare * _radius;
    ui::paintIcon(painter,
        QRectF(circle.center().x() - side / 2, circle.center().y() - side / 2, side, side),
        u"group"_s, theme.colors.onPrimaryContainer);
}
