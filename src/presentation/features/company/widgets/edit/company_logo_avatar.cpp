/*
 * Draws a round logo button from one of three sources, in falling priority: picked bytes, a stored
 * address, the company icon. setLogo decides which source applies and keeps at most one network
 * image child; paintEvent draws the other two cases and the badge. The child exists only while no
 * picked picture is usable, so the two never compete for the circle.
 */
#include "presentation/features/company/widgets/edit/company_logo_avatar.h"

#include "presentation/common/widgets/images/tv_network_image.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDiameter = 100;
constexpr int kBadge = 36;

QLabel *companyIconView(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(
        ui::icon(u"business"_s, ui::theme().colors.onPrimaryContainer, 48).pixmap(48, 48));
    return label;
}

} // namespace

CompanyLogoAvatar::CompanyLogoAvatar(QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(u"companyLogoAvatar"_s);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

QSize CompanyLogoAvatar::sizeHint() const
{
    // The circle fills 100 by 100 from the top left; the extra 4 pixels let the badge reach past
    // it at the bottom right, giving 104 by 104.
    return { kDiameter + 4, kDiameter + 4 };
}

void CompanyLogoAvatar::setLogo(const QByteArray &pickedBytes, const QString &storedUrl)
{
    _picked = QPixmap();
    if (!pickedBytes.isEmpty())
        _picked.loadFromData(pickedBytes);
    // Bytes that cannot be decoded leave the pixmap null, so the stored address is used as if
    // nothing had been picked.
    const QString url = _picked.isNull() ? storedUrl : QString();
    // An unchanged address keeps the existing child, which avoids loading the same picture again.
    // Picking a picture makes the address empty and so removes the child.
    if (url != _url) {
        _url = url;
        delete _stored;
        _stored = nullptr;
        if (!url.isEmpty()) {
            _stored = new TvNetworkImage({ .imageUrl = url,
                                             .width = kDiameter,
                                             .height = kDiameter,
                                             .placeholder = new AppLoader(20),
                                             .errorView = companyIconView(nullptr) },
                this);
            _stored->setObjectName(u"companyLogoStored"_s);
            _stored->setGeometry(0, 0, kDiameter, kDiameter);
            // The child is a rectangular widget, so a mask cuts it to the circle.
            _stored->setMask(QRegion(0, 0, kDiameter, kDiameter, QRegion::Ellipse));
            // Lets presses through to the button underneath.
            _stored->setAttribute(Qt::WA_TransparentForMouseEvents);
            _stored->lower();
            // A child added to a parent that is already visible stays hidden until it is shown.
            _stored->show();
        }
    }
    update();
}

void CompanyLogoAvatar::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(0, 0, kDiameter, kDiameter);
    if (!_picked.isNull()) {
        QPainterPath clip;
        clip.addEllipse(circle);
        painter.save();
        painter.setClipPath(clip);
        // Fills the circle and crops the overhang evenly: a 400 by 200 picture becomes 200 by 100
        // and is drawn at x = (100 - 200) / 2 = -50.
        const QPixmap scaled = _picked.scaled(
            kDiameter, kDiameter, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawPixmap(
            QPointF((kDiameter - scaled.width()) / 2.0, (kDiameter - scaled.height()) / 2.0),
            scaled);
        // Drops the circular clip, which would otherwise cut off the part of the badge outside the
        // circle.
        painter.restore();
    } else if (!_stored) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.colors.primaryContainer);
        painter.drawEllipse(circle);
        ui::paintIcon(painter, circle.adjusted(26, 26, -26, -26), u"business"_s,
            theme.colors.onPrimaryContainer);
    }
    // Starts at 104 - 36 = 68 on both axes. The ellipse is inset by 1 because half of the 2 pixel
    // pen falls outside its path, and the icon is left with 36 - 18 = 18 pixels.
    const QRectF badge(kDiameter + 4 - kBadge, kDiameter + 4 - kBadge, kBadge, kBadge);
    painter.setPen(QPen(theme.colors.surface, 2));
    painter.setBrush(theme.colors.primary);
    painter.drawEllipse(badge.adjusted(1, 1, -1, -1));
    ui::paintIcon(painter, badge.adjusted(9, 9, -9, -9), u"camera_alt"_s, theme.colors.onPrimary);
}
