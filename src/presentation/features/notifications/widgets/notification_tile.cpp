/*
 * Draws one notification as a row: kind icon, title, message, age, action pill, and a dot while
 * unread. The constructor builds the layout from the stored notification and leaves the age and
 * the action label to retranslate, which runs again when the locale changes. A pending access
 * request adds its own buttons below. Read state and clock are taken once, so a newer state needs
 * a new tile. A left click released inside the tile emits tapped.
 */
#include "presentation/features/notifications/widgets/notification_tile.h"

#include "core/utils/json/json_qstring.h"
#include "core/utils/time/time_ago.h"
#include "data/models/messaging/notification_action_label.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "presentation/common/notifications/notification_kind_icon.h"
#include "presentation/common/notifications/notification_kind_style.h"
#include "presentation/common/widgets/labels/highlighted_text.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/notifications/widgets/access_request_actions.h"

#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDotSize = 10;

class UnreadDot final : public QWidget {
public:
    explicit UnreadDot(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(kDotSize, kDotSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::theme().colors.primary);
        painter.drawEllipse(rect());
    }
};

// Any language other than Portuguese or Spanish gets the English wording.
QString timeagoLocale(const AppLocalizations &l10n)
{
    if (l10n.isPortuguese())
        return u"pt_BR"_s;
    if (l10n.isSpanish())
        return u"es"_s;
    return u"en"_s;
}

QLabel *smallLabel(const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    return label;
}

} // namespace

// The arguments are moved into the members, so the body must read _notification and not the
// moved-from parameter.
NotificationTile::NotificationTile(
    state::Scope &scope, AppNotification notification, QDateTime now, QWidget *parent)
    : QWidget(parent)
    , _notification(std::move(notification))
    , _now(std::move(now))
    , _time(smallLabel(u"notificationTime"_s, this))
    , _action(new PillLabel([] { return ui::theme().colors.primaryContainer; },
          [] { return ui::theme().colors.onPrimaryContainer; }, this))
{
    setObjectName(u"notificationTile"_s);
    setCursor(Qt::PointingHandCursor);
    const ui::Theme &theme = ui::theme();

    // At most two lines, the second ending in an ellipsis where the title goes on.
    auto *title = new HighlightedText(this);
    title->setMarkedText(displayTitle(_notification.title), {}, {});
    title->setMaximumLines(2);
    title->setObjectName(u"notificationTitle"_s);
    title->setWordWrap(true);
    QFont titleFont = theme.font(theme.text.bodyLarge);
    titleFont.setWeight(_notification.read ? QFont::Normal : QFont::Bold);
    title->setFont(titleFont);
    // Room for two lines plus 2 pixels: a line spacing of 20 gives a limit of 42.
    title->setMaximumHeight(QFontMetrics(titleFont).lineSpacing() * 2 + 2);

    auto *message = new QLabel(_notification.message, this);
    message->setObjectName(u"notificationMessage"_s);
    message->setWordWrap(true);
    message->setFont(theme.font(theme.text.bodyMedium));
    // An empty message is hidden so that it takes no row or spacing in the column.
    message->setVisible(!_notification.message.isEmpty());

    keepMutedText(_time);
    _action->setObjectName(u"notificationAction"_s);
    QFont actionFont = theme.font(theme.text.labelSmall);
    actionFont.setBold(true);
    _action->setFont(actionFont);

    auto *meta = new QHBoxLayout;
    meta->setSpacing(theme.spacing.sm);
    meta->addWidget(_time);
    meta->addWidget(_action);
    meta->addStretch();

    auto *body = new QVBoxLayout;
    body->setSpacing(theme.spacing.xs);
    body->addWidget(title);
    body->addWidget(message);
    body->addLayout(meta);
    if (const auto requestId = pendingAccessRequestId(_notification))
        body->addWidget(new AccessRequestActions(scope, *requestId, this));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(theme.spacing.lg, theme.spacing.md, theme.spacing.lg, theme.spacing.md);
    row->setSpacing(theme.spacing.md);
    row->addWidget(
        new NotificationKindIcon(notificationKindStyle(_notification.type), this), 0, Qt::AlignTop);
    row->addLayout(body, 1);
    // The dot joins the layout only for unread ones, so a read tile leaves that width to its body.
    if (!_notification.read) {
        auto *dot = new UnreadDot(this);
        dot->setObjectName(u"notificationUnreadDot"_s);
        row->addWidget(dot, 0, Qt::AlignVCenter);
    }
    retranslate();
}

// Strips emoji, joiners, variation selectors and spaces from the start only: a bell, a space and
// "New message" become "New message". Digits stay, as they are not in the Extended_Pictographic
// class. A title made only of such characters is returned whole, so that the row is not left
// without a title.
QString NotificationTile::displayTitle(const QString &title)
{
    static const QRegularExpression leadingEmoji(
        u"^[\\p{Extended_Pictographic}\\x{FE0F}\\x{200D}\\s]+"_s);
    QString stripped = title;
    stripped.remove(leadingEmoji);
    return stripped.isEmpty() ? title : stripped;
}

std::optional<QString> NotificationTile::pendingAccessRequestId(const AppNotification &notification)
{
    if (!notification.data)
        return std::nullopt;
    const nlohmann::ordered_json &status = notification.data->at("accessRequestStatus");
    const nlohmann::ordered_json &id = notification.data->at("accessRequestId");
    if (status != "pending" || id.is_null())
        return std::nullopt;
    // A string is taken as it is, since dump would put quotes around it; a number such as 42
    // becomes the text 42.
    return id.is_string() ? id.get<QString>() : QString::fromStdString(id.dump());
}

void NotificationTile::retranslate()
{
    const AppLocalizations l10n = pageTexts(this);
    // The event's own time is preferred; the creation time stands in when there is none.
    const DateTime shown = _notification.eventAt.value_or(_notification.createdAt);
    // Measured against the stored _now, so a change of language does not move the age.
    _time->setText(timeAgo(shown.toQDateTime().toLocalTime(), _now, timeagoLocale(l10n)));
    const QString label = getActionLabel(_notification.type, l10n.languageCode());
    _action->setText(u"→ "_s + label);
    // Without a label the pill would show just the arrow, so it is hidden.
    _action->setVisible(!label.isEmpty());
}

void NotificationTile::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}

void NotificationTile::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the tile after pressing on it cancels the tap, as with a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit tapped();
    QWidget::mouseReleaseEvent(event);
}
