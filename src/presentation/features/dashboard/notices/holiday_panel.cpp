/*
 * Builds and paints the panel for one holiday. The constructor turns the notice into texts, an
 * icon and an optional accent and does not keep the notice, so a changed holiday needs a new
 * panel. Colours are kept apart from that: applyColors() sets them at the end of construction and
 * again on each theme change, and paintEvent() reads them from the theme directly. The open
 * callback is shared by the panel's click and the button.
 */
#include "presentation/features/dashboard/notices/holiday_panel.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/dashboard_tasks_import_report.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Used twice: for the clip that paints the strip, and in the left margin that keeps the content
// off it.
constexpr int kHolidayStripWidth = 4;
constexpr int kHolidayPanelRadius = 12;
constexpr int kHolidayBadgeSize = 36;
constexpr int kHolidayBadgeIconSize = 20;
constexpr int kHolidayMessageLines = 2;
constexpr qreal kHolidayBadgeTint = 0.15;

// An empty message counts as none. The answer decides the text, the badge's icon and whether the
// button exists, so all three must ask here to agree.
bool hasCustomMessage(const Holiday &holiday)
{
    return holiday.customMessage && !holiday.customMessage->isEmpty();
}

} // namespace

// The holiday's icon on a disc tinted with its accent colour.
class HolidayBadge : public QWidget {
public:
    explicit HolidayBadge(QString icon)
        : _icon(std::move(icon))
    {
        setFixedSize(kHolidayBadgeSize, kHolidayBadgeSize);
    }

    // The badge has no valid colour until this is first called, which the panel does through
    // applyColors() before its constructor ends.
    void setAccent(const QColor &accent)
    {
        _accent = accent;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Only the disc is made translucent, on a copy; the icon is drawn in the full accent.
        QColor tint = _accent;
        tint.setAlphaF(kHolidayBadgeTint);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        painter.drawEllipse(QRectF(rect()));
        // Centres the icon: (36 - 20) / 2 leaves 8 on each side.
        const qreal inset = (kHolidayBadgeSize - kHolidayBadgeIconSize) / 2.0;
        ui::paintIcon(painter, QRectF(inset, inset, kHolidayBadgeIconSize, kHolidayBadgeIconSize),
            _icon, _accent);
    }

private:
    QString _icon;
    QColor _accent;
};

// The callback must be set, as clicks call it without a test. The labels and the badge are created
// without a parent and get one when the layouts take them.
HolidayPanel::HolidayPanel(const HolidayNotice &notice, const AppLocalizations &l10n,
    std::function<void()> onOpen, QWidget *parent)
    : QWidget(parent)
    , _ownAccent(holidayAccent(notice.holiday.messageColor))
    , _onOpen(std::move(onOpen))
    , _title(new QLabel(texts::upcomingHoliday(l10n) + u": "_s + notice.holiday.name))
    , _message(new ElidedLine(hasCustomMessage(notice.holiday)
              ? *notice.holiday.customMessage
              : texts::daysUntilHoliday(l10n, notice.days, notice.holiday.name),
          kHolidayMessageLines))
    , _badge(
          new HolidayBadge(hasCustomMessage(notice.holiday) ? u"check_circle"_s : u"celebration"_s))
{
    setObjectName(u"holidayPanel"_s);
    setCursor(Qt::PointingHandCursor);
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout(this);
    // The strip is painted, not laid out, so the left margin has to leave room for it.
    row->setContentsMargins(kHolidayStripWidth + theme.spacing.md, theme.spacing.md,
        theme.spacing.md, theme.spacing.md);
    row->setSpacing(theme.spacing.md);
    row->addWidget(_badge, 0, Qt::AlignTop);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(ui::theme().spacing.xxs);
    _title->setObjectName(u"holidayTitle"_s);
    QFont bold = theme.font(theme.text.titleSmall);
    bold.setBold(true);
    _title->setFont(bold);
    _title->setWordWrap(true);
    texts->addWidget(_title);
    _message->setObjectName(u"holidayMessage"_s);
    _message->setFont(theme.font(theme.text.bodySmall));
    texts->addWidget(_message);
    row->addLayout(texts, 1);

    // With a custom message the pointer stays null, which applyColors() has to allow for.
    if (!hasCustomMessage(notice.holiday)) {
        _customize = new ui::Button(texts::customizeNow(l10n), ui::Button::Variant::Text);
        _customize->setObjectName(u"holidayCustomize"_s);
        connect(_customize, &ui::Button::clicked, this, [this] { _onOpen(); });
        row->addWidget(_customize, 0, Qt::AlignVCenter);
    }
    // Runs after the button is created, so that the button gets its accent too.
    applyColors();
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        [this] { applyColors(); });
}

// Looks up the theme on each call, so a panel without its own colour follows a theme change, while
// one with its own keeps it.
QColor HolidayPanel::accent() const
{
    return _ownAccent.value_or(ui::theme().colors.primary);
}

void HolidayPanel::applyColors()
{
    const ui::ColorScheme &colors = ui::theme().colors;
    setTextColor(_title, colors.onSurface);
    setTextColor(_message, colors.onSurfaceVariant);
    _badge->setAccent(accent());
    if (_customize)
        _customize->setContentColor(accent());
    // The background and the strip are painted by hand and need a repaint to pick up the new
    // colours.
    update();
}

// Acts on release, and only inside the panel, so a press can be cancelled by dragging off it
// before letting go.
void HolidayPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        _onOpen();
    QWidget::mouseReleaseEvent(event);
}

void HolidayPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::theme().colors.surfaceContainerLow);
    // A panel of 200 by 60 gets a frame from 0.5 to 199.5 across and from 0.5 to 59.5 down.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(frame, kHolidayPanelRadius, kHolidayPanelRadius);
    // The strip down the left edge, inside the panel's rounded corners.
    painter.setClipRect(QRectF(frame.left(), frame.top(), kHolidayStripWidth, frame.height()));
    // Draws the whole rounded shape again under the clip, here from 0.5 to 4.5 across, so the
    // strip follows the panel's own corner curve.
    painter.setBrush(accent());
    painter.drawRoundedRect(frame, kHolidayPanelRadius, kHolidayPanelRadius);
}
