/*
 * Maps a notification's type to an icon and accent, and draws the banner parts that depend on
 * them. notificationBannerStyle is the single source for both the disc and the border, so the two
 * stay in the same colour. Construction and showNotification both go through it, and the sliding,
 * the texts and the timing are left to SlideDownBanner.
 */
#include "presentation/common/notifications/in_app_notification_banner.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDiscSize = 44;
constexpr int kDiscIconSize = 22;
const QColor kAccentGreen = argb(fixedcolors::kForest);
const QColor kAccentTeal = argb(fixedcolors::kTeal500);
const QColor kAccentOchre = argb(fixedcolors::kUmber);
const QColor kAccentIndigo = argb(fixedcolors::kIndigo500);
const QColor kAccentBlue = argb(fixedcolors::kBlue500);

// The accent at 30 %, stronger than the disc's 10 % fill, so the thin frame still shows the kind.
QColor bannerBorder(const NotificationKindStyle &style)
{
    return ui::withAlpha(style.color, 0.3);
}

} // namespace

/// The kind's icon on a disc of its accent at 10 %.
class BannerKindDisc final : public QWidget {
public:
    explicit BannerKindDisc(NotificationKindStyle style)
        : _style(std::move(style))
    {
        setObjectName(u"notificationBannerDisc"_s);
        setFixedSize(kDiscSize, kDiscSize);
    }

    void setStyle(NotificationKindStyle style)
    {
        _style = std::move(style);
        // Schedules a repaint; without it the disc would go on showing the previous kind's icon.
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Without this the default pen would draw an outline around the disc.
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(_style.color, 0.1));
        painter.drawEllipse(rect());
        // Centres the icon: (44 - 22) / 2 leaves 11 pixels on each side, so the box spans 11 to 33
        // both ways.
        const QRectF box((kDiscSize - kDiscIconSize) / 2.0, (kDiscSize - kDiscIconSize) / 2.0,
            kDiscIconSize, kDiscIconSize);
        ui::paintIcon(painter, box, _style.iconName, _style.color);
    }

private:
    NotificationKindStyle _style;
};

NotificationKindStyle notificationBannerStyle(NotificationType type)
{
    using T = NotificationType;
    // Read from the theme on each call, unlike the fixed accents above. The result is a plain
    // copy, so a banner on screen keeps its colour until it is given a new style.
    const QColor primary = ui::theme().colors.primary;
    switch (type) {
    case T::QuoteAccepted:
        return { u"check_circle"_s, kAccentGreen };
    case T::QuoteFollowUp:
        return { u"receipt_long"_s, primary };
    case T::ProjectStageChanged:
        return { u"swap_horiz"_s, kAccentTeal };
    case T::DeadlineReminder:
    case T::ActivityReminder:
        return { u"alarm"_s, kAccentOchre };
    case T::ActivityAssigned:
        return { u"person_add"_s, kAccentIndigo };
    case T::MentionInChat:
        return { u"alternate_email"_s, kAccentBlue };
    case T::ProjectMessage:
        return { u"forum"_s, kAccentBlue };
    case T::ClientMessage:
        return { u"support_agent"_s, kAccentBlue };
    // Gives types without a look of their own, such as Message or System, a neutral bell, so the
    // function has a style for each value.
    default:
        return { u"notifications"_s, primary };
    }
}

InAppNotificationBanner::InAppNotificationBanner(const AppNotification &notification,
    std::function<void()> onTap, std::function<void()> onDismiss, QWidget *window,
    std::shared_ptr<const AppClock> clock)
    : InAppNotificationBanner(notification,
        new BannerKindDisc(notificationBannerStyle(notification.type)), std::move(onTap),
        std::move(onDismiss), window, std::move(clock))
{ }

// Exists so that one disc can be used twice: the base class needs it as its leading widget and is
// initialised before the members, so the disc must be made before either. The public constructor
// creates it and delegates here, where _disc keeps the pointer for later style changes.
InAppNotificationBanner::InAppNotificationBanner(const AppNotification &notification,
    BannerKindDisc *disc, std::function<void()> onTap, std::function<void()> onDismiss,
    QWidget *window, std::shared_ptr<const AppClock> clock)
    : SlideDownBanner({ .leading = disc,
                          .title = notification.title,
                          .message = notification.message,
                          .onTap = std::move(onTap),
                          .onDismiss = std::move(onDismiss),
                          .borderColor = bannerBorder(notificationBannerStyle(notification.type)),
                          .displayTime = kDisplayTime },
        window, std::move(clock))
    , _notification(notification)
    , _disc(disc)
{
    setObjectName(u"inAppNotificationBanner"_s);
}

// Replaces the stored notification, the disc and the texts together. The callbacks from
// construction stay in place, so a tap handler that needs the current notification must ask
// notification() instead of capturing the first one.
void InAppNotificationBanner::showNotification(const AppNotification &notification)
{
    _notification = notification;
    const NotificationKindStyle style = notificationBannerStyle(notification.type);
    _disc->setStyle(style);
    setContent(notification.title, notification.message, bannerBorder(style));
}
