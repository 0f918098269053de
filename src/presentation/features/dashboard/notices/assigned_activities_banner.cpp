/*
 * Shows a card on the dashboard while unread activity assignments are pending. render() throws the
 * old row away and builds a new one from notificationsProvider, both when the watch reports a
 * change and when the locale changes, while paintEvent draws the card behind that row. openPending
 * and markAllRead read the provider again at the click instead of keeping a list. One animation
 * serves both fades: forward at the first showing, backward on closing, after which _dismissed
 * keeps the banner hidden.
 */
#include "presentation/features/dashboard/notices/assigned_activities_banner.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/navigation/notification_tap_navigation.h"
#include "presentation/common/notifications/notifications_provider.h"
#include "presentation/common/widgets/colors/alert_colors.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/dashboard/parts/dashboard_navigation.h"

#include "router/router.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBannerFadeMs = 300;
constexpr qreal kBannerRadius = 12;
// The banner keeps the page's side margin; its card is drawn inside it.
constexpr int kBannerInset = 16;
constexpr int kBannerPadding = 12;

} // namespace

// Returns copies, so a caller can go through the result while the provider's own list changes.
QList<AppNotification> pendingAssignedActivities(const QList<AppNotification> &notifications)
{
    QList<AppNotification> pending;
    for (const AppNotification &notification : notifications) {
        if (!notification.read && notification.type == NotificationType::ActivityAssigned)
            pending.append(notification);
    }
    return pending;
}

AssignedActivitiesBanner::AssignedActivitiesBanner(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _fade(new QGraphicsOpacityEffect(this))
    , _fading(new QPropertyAnimation(_fade, "opacity", this))
{
    setObjectName(u"assignedActivitiesBanner"_s);
    setCursor(Qt::PointingHandCursor);
    // The effect covers the whole widget, so card, texts and buttons fade together.
    setGraphicsEffect(_fade);
    _fading->setDuration(kBannerFadeMs);
    _fading->setEasingCurve(QEasingCurve::OutCubic);
    _fading->setStartValue(0.0);
    _fading->setEndValue(1.0);
    auto *layout = new QVBoxLayout(this);
    // The side margins add the inset to the padding, 16 + 12 = 28, because paintEvent draws the
    // card 16 inside the widget; top and bottom need just the padding of 12.
    layout->setContentsMargins(kBannerInset + kBannerPadding, kBannerPadding,
        kBannerInset + kBannerPadding, kBannerPadding);
    // Comes last because render() puts its row into the layout created above.
    _notifications
        = state::watch(_scope, notificationsProvider, this, [this](const auto &) { render(); });
}

void AssignedActivitiesBanner::render()
{
    // The old row leaves the layout and is hidden at once, so it never stands beside the new one.
    // Its deletion is put off, as a button in it may still be handling the click that led here.
    if (_content) {
        layout()->removeWidget(_content);
        _content->hide();
        _content->deleteLater();
        _content = nullptr;
    }
    // Loading and failure both count as nothing pending; an error hides the banner even if an
    // older value is still there.
    const auto notifications = _scope.read(notificationsProvider);
    const QList<AppNotification> pending = notifications.hasValue() && !notifications.hasError()
        ? pendingAssignedActivities(notifications.value())
        : QList<AppNotification> {};
    setVisible(!_dismissed && !pending.isEmpty());
    // Returning here leaves _content null, which the next call accepts.
    if (_dismissed || pending.isEmpty())
        return;
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    const AlertColors colors = AlertColors::of(theme.colors.primary, AlertTone::info);
    // Created without a parent; it gets one when it is added to the banner's layout at the end.
    _content = new QWidget;
    auto *row = new QHBoxLayout(_content);
    row->setContentsMargins({});
    row->setSpacing(theme.spacing.md);
    // The pill is used for its tinted background: its text is empty and the icon is put into its
    // layout.
    QWidget *box = rowPill(QString(), ui::withAlpha(colors.foreground, 0.15), colors.foreground,
        theme.text.labelSmall, 8);
    box->layout()->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm,
        ui::theme().spacing.sm, ui::theme().spacing.sm);
    box->layout()->addWidget(new IconView(u"assignment_ind"_s, 22, colors.foreground));
    row->addWidget(box);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(ui::theme().spacing.xxs);
    auto *title = new QLabel(texts::newActivitiesAssigned(l10n));
    title->setObjectName(u"assignedActivitiesTitle"_s);
    title->setFont(theme.font(theme.text.bodyMedium.withWeight(700)));
    setTextColor(title, colors.foreground);
    lines->addWidget(title);
    auto *count = new QLabel(texts::activitiesAssignedCount(l10n, int(pending.size())));
    count->setObjectName(u"assignedActivitiesCount"_s);
    count->setWordWrap(true);
    count->setFont(theme.font(theme.text.bodySmall));
    setTextColor(count, colors.foreground);
    lines->addWidget(count);
    row->addLayout(lines, 1);
    auto *view = new ui::Button(texts::viewAssignedActivities(l10n), ui::Button::Variant::Text);
    view->setObjectName(u"assignedActivitiesView"_s);
    view->setContentColor(colors.foreground);
    connect(view, &ui::Button::clicked, this, &AssignedActivitiesBanner::openPending);
    row->addWidget(view);
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"assignedActivitiesClose"_s);
    close->setToolTip(texts::dismiss(l10n));
    close->setContentColor(colors.foreground);
    connect(close, &ui::IconButton::clicked, this, &AssignedActivitiesBanner::markAllRead);
    row->addWidget(close);
    layout()->addWidget(_content);
    // The fade-in runs once in the banner's life. Without the flag, each change of the
    // notifications or the locale would make a visible banner fade in again.
    if (!_fadedIn) {
        _fadedIn = true;
        _fading->setDirection(QAbstractAnimation::Forward);
        _fading->start();
    }
}

// One pending activity opens directly, two or more lead to the notifications page. The list may
// have emptied since the row was built, or the provider may hold no value; then nothing happens.
void AssignedActivitiesBanner::openPending()
{
    const QList<AppNotification> pending
        = pendingAssignedActivities(_scope.read(notificationsProvider).valueOr({}));
    if (pending.size() == 1) {
        if (router::Router *router = routerOf(this))
            NotificationTapNavigation::handle(this, _scope, *router, pending.first());
    } else if (pending.size() > 1) {
        openFromDashboard(this, locationOf(routeids::notifications));
    }
}

void AssignedActivitiesBanner::markAllRead()
{
    // Side by side, none awaited: the notification centre undoes a mark the backend refuses,
    // and the refusal is told.
    const auto notifier = _scope.notifier(notificationsNotifierProvider);
    // The loop runs over a list made before the first mark, so marks that change the provider
    // meanwhile don't disturb it.
    for (const AppNotification &notification :
        pendingAssignedActivities(_scope.read(notificationsProvider).valueOr({}))) {
        // The id is copied into the action because the loop's reference doesn't outlast the
        // iteration.
        runAction(this, [notifier, id = notification.id] { return notifier->markAsRead(id); });
    }
    const QPointer<AssignedActivitiesBanner> self(this);
    // Connected here and not in the constructor, so the end of the fade-in doesn't dismiss the
    // banner; single-shot, so a connection fires once. _dismissed is set after the fade because
    // render() hides the banner as soon as it sees the flag. Nothing resets it, so activities
    // assigned later don't bring this banner back.
    connect(
        _fading, &QPropertyAnimation::finished, this,
        [self] {
            if (!self)
                return;
            self->_dismissed = true;
            self->render();
        },
        Qt::SingleShotConnection);
    // From rest the animation starts at its end and takes the opacity from 1 to 0; if the fade-in
    // is still running, it turns round where it stands.
    _fading->setDirection(QAbstractAnimation::Backward);
    _fading->start();
}

void AssignedActivitiesBanner::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the banner cancels the click. The area is the whole widget, side margins
    // included.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        openPending();
    QWidget::mouseReleaseEvent(event);
}

void AssignedActivitiesBanner::paintEvent(QPaintEvent *)
{
    const AlertColors colors = AlertColors::of(ui::theme().colors.primary, AlertTone::info);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colors.border, 1));
    painter.setBrush(colors.fill);
    // The extra half pixel centres the 1 wide border on a pixel row, which keeps it sharp: the
    // left edge lies at 16.5.
    painter.drawRoundedRect(
        QRectF(rect()).adjusted(kBannerInset + 0.5, 0.5, -kBannerInset - 0.5, -0.5), kBannerRadius,
        kBannerRadius);
}

void AssignedActivitiesBanner::changeEvent(QEvent *event)
{
    // The texts are fixed when the row is built, so a new language needs a rebuild.
    if (event->type() == QEvent::LocaleChange)
        render();
    QWidget::changeEvent(event);
}
