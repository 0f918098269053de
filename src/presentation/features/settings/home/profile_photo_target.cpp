/*
 * Shows the user's avatar with a camera badge, or a picture on its way up under a spinner, as one
 * widget that emits tapped(). The avatar, spinner and badge are child widgets, while the preview
 * is painted by the target itself, so the avatar is hidden as long as a preview is held.
 * showAvatar() gives the widget its size and places the children; it may be called during a
 * preview without ending it.
 */
#include "presentation/features/settings/home/profile_photo_target.h"

#include "presentation/common/widgets/images/user_avatar.h"

#include "ui/icons.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSpinner = 20;
constexpr int kCameraBadge = 26;
constexpr int kCameraIcon = 14;
constexpr int kCameraRing = 2;

// The round camera mark in the primary colour, ringed in the surface colour.
class CameraBadge final : public QWidget {
public:
    explicit CameraBadge(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(u"profilePhotoBadge"_s);
        setFixedSize(kCameraBadge, kCameraBadge);
        // The badge covers part of the tap target; clicks on it must fall through to the parent.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ui::ColorScheme &colors = ui::theme().colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colors.surface, kCameraRing));
        painter.setBrush(colors.primary);
        // The pen is 2 wide and centred on the outline, so 1 pixel lies outside it; the inset of 1
        // keeps the ring within the 26 pixel square.
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        const QRect icon(
            (width() - kCameraIcon) / 2, (height() - kCameraIcon) / 2, kCameraIcon, kCameraIcon);
        ui::icon(u"photo_camera"_s, colors.onPrimary, kCameraIcon).paint(&painter, icon);
    }
};

} // namespace

ProfilePhotoTarget::ProfilePhotoTarget(QWidget *parent)
    : QWidget(parent)
    , _spinner(new ui::CircularProgress(this))
    , _badge(new CameraBadge(this))
{
    setObjectName(u"profilePhotoButton"_s);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    _spinner->setObjectName(u"profilePhotoSpinner"_s);
    _spinner->setFixedSize(kSpinner, kSpinner);
    _spinner->hide();
}

QSize ProfilePhotoTarget::sizeHint() const
{
    return _avatar ? _avatar->sizeHint() : QSize();
}

void ProfilePhotoTarget::showAvatar(const QString &avatarUrl, const QString &name)
{
    // The check of _avatar lets the first call build one even when url and name are both empty.
    if (_avatar && avatarUrl == _avatarUrl && name == _name)
        return;
    _avatarUrl = avatarUrl;
    _name = name;
    delete _avatar;
    _avatar = UserAvatar::large(avatarUrl, name, this);
    _avatar->setObjectName(u"profileAvatar"_s);
    _avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QSize size = _avatar->sizeHint();
    _avatar->setGeometry(QRect(QPoint(), size));
    setFixedSize(size);
    _spinner->move((size.width() - kSpinner) / 2, (size.height() - kSpinner) / 2);
    _badge->move(size.width() - kCameraBadge, size.height() - kCameraBadge);
    // A new child starts hidden under a visible parent, so it is shown here explicitly, unless a
    // preview takes its place.
    _avatar->setVisible(!_preview);
    // The new avatar was created last and lies on top of its siblings until these are raised over
    // it.
    _spinner->raise();
    _badge->raise();
    updateGeometry();
}

void ProfilePhotoTarget::showPreview(std::optional<QByteArray> picture)
{
    _preview = std::move(picture);
    _previewPicture = QPixmap();
    // Bytes that cannot be decoded leave the pixmap null; paintEvent() then shows the plain
    // coloured circle, still under the spinner.
    if (_preview)
        _previewPicture.loadFromData(*_preview);
    if (_avatar)
        _avatar->setVisible(!_preview);
    _spinner->setVisible(_preview.has_value());
    update();
}

void ProfilePhotoTarget::paintEvent(QPaintEvent *)
{
    if (!_preview)
        return;
    // The picked picture, cut to the avatar's circle over the primary container colour.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(QRectF(rect()));
    painter.setClipPath(circle);
    painter.fillRect(rect(), ui::theme().colors.primaryContainer);
    if (!_previewPicture.isNull()) {
        // Expanding fills the circle and lets the longer side overhang: a 400 x 200 picture on a
        // 100 x 100 target becomes 200 x 100 and is drawn from x = -50, so both ends are cut
        // alike.
        const QPixmap scaled = _previewPicture.scaled(
            size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawPixmap(
            (width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
    }
}

void ProfilePhotoTarget::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that is dragged off the widget before release does not count as a tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit tapped();
    QWidget::mouseReleaseEvent(event);
}

void ProfilePhotoTarget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
        || event->key() == Qt::Key_Enter) {
        emit tapped();
        // Returning without the base call keeps the key from travelling on to the parent widget.
        return;
    }
    QWidget::keyPressEvent(event);
}
