/*
 * Builds the card once from its content and afterwards changes only what moves with the clock. The
 * constructor stacks header, time box, an optional planned time and the buttons; the builders for
 * the header and the time box also create the labels that `setTime` fills later. The type icon,
 * the status icon, the time and the tint stay unset until the first `setTime`, so the owner has to
 * call it before showing the card. Clicks leave the card only as signals.
 */
#include "presentation/common/timers/activity_timer_panel.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "core/theme/radius_scale_theme.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/widgets/labels/pill_label.h"

#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr QRgb kActivityTimerPanelSuccessGreen = fixedcolors::kForest;
constexpr int kActivityTimerPanelIconPixmap = 20;

QPixmap activityTimerPanelIconPixmap(const QString &name, const QColor &color, int size)
{
    return ui::icon(name, color, size).pixmap(size, size);
}

/// One of the two buttons at the bottom: icon and label in one colour on a light tint of it.
class ActivityTimerAction final : public QWidget {
public:
    // The labels are created without a parent; adding them to a layout that is already installed
    // on this widget makes the widget their owner.
    ActivityTimerAction(const QString &icon, const QString &label, const QColor &color,
        std::function<void()> action, QWidget *parent)
        : QWidget(parent)
        , _color(color)
        , _action(std::move(action))
    {
        setCursor(Qt::PointingHandCursor);
        // The text sits in a child label, so the button needs a name of its own for screen
        // readers.
        setAccessibleName(label);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm,
            ui::theme().spacing.sm, ui::theme().spacing.sm);
        row->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
        // This stretch and the equal one at the end keep icon and label centred at whatever width
        // the button gets.
        row->addStretch(1);
        auto *glyph = new QLabel;
        glyph->setPixmap(activityTimerPanelIconPixmap(icon, color, 16));
        row->addWidget(glyph);
        auto *text = new QLabel(label);
        QFont font = text->font();
        font.setPixelSize(12);
        font.setWeight(QFont::DemiBold);
        text->setFont(font);
        setTextColor(text, color);
        row->addWidget(text);
        row->addStretch(1);
    }

protected:
    // Acts on release, and only while the pointer is still inside, so a press can be called off by
    // moving away before letting go. `_action` is called without a test and must not be empty.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _action();
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double radius = 8 * RadiusScaleTheme::of(ui::theme());
        painter.setPen(QPen(ui::withAlpha(_color, 0.3), 1));
        painter.setBrush(ui::withAlpha(_color, 0.1));
        // A 1 px pen is centred on its path, so the half-pixel inset keeps the whole outline
        // inside the widget: at a width of 100 the path runs from 0.5 to 99.5.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }

private:
    QColor _color;
    std::function<void()> _action;
};

} // namespace

int ActivityTimerPanel::widthFor(int windowWidth)
{
    // The lower limit wins over the margin: a window of 1000 gives 320, one of 300 gives 268, and
    // one of 220 gives 200 rather than 188.
    return std::clamp(windowWidth - 32, 200, 320);
}

// `content` is read only while building, apart from the icon name, which is kept because `setTime`
// draws that icon anew in each colour.
ActivityTimerPanel::ActivityTimerPanel(const Content &content, QWidget *parent)
    : QWidget(parent)
    , _typeIconName(content.icon)
{
    setObjectName(QStringLiteral("activityTimerPanel"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, ui::theme().spacing.md, 14, 14);
    column->setSpacing(ui::theme().spacing.sm + ui::theme().spacing.xxs);
    column->addWidget(buildHeader(content));
    column->addWidget(buildTimeBox());
    // Tests for presence, not for a value above zero: a planned time of 0 still gets its line.
    if (content.durationMinutes) {
        auto *planned = new QLabel(QStringLiteral("⏱ %1 min").arg(*content.durationMinutes));
        planned->setAlignment(Qt::AlignCenter);
        setTextColor(planned, ui::theme().colors.onSurfaceVariant);
        QFont font = planned->font();
        font.setPixelSize(11);
        planned->setFont(font);
        column->addWidget(planned);
    }
    column->addWidget(buildActions(content.mayComplete));
}

QWidget *ActivityTimerPanel::buildHeader(const Content &content)
{
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins({});
    row->setSpacing(ui::theme().spacing.sm);
    // Left without a picture here, as its colour is first known in `setTime`.
    _typeIcon = new QLabel;
    row->addWidget(_typeIcon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(ui::theme().spacing.xxs);
    _typeName = new QLabel(content.typeName);
    QFont small = _typeName->font();
    small.setPixelSize(10);
    small.setWeight(QFont::DemiBold);
    _typeName->setFont(small);
    texts->addWidget(_typeName);
    // The row is left out only when there is neither a text nor a code. With a code alone, the
    // badge stands beside an empty label that takes up the rest of the width.
    if (!content.projectLine.isEmpty() || content.projectCode) {
        auto *projectRow = new QHBoxLayout;
        projectRow->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
        if (content.projectCode) {
            // The colours are passed as functions, so the badge can ask the current theme for them
            // instead of holding fixed values.
            auto *badge = new PillLabel([] { return ui::theme().colors.secondaryContainer; },
                [] { return ui::theme().colors.onSecondaryContainer; });
            badge->setText(*content.projectCode);
            projectRow->addWidget(badge);
        }
        auto *line = new QLabel;
        // Cut to 180 px with the label's own font, so the font must not be changed after this
        // line. The tooltip carries the full text.
        line->setText(line->fontMetrics().elidedText(content.projectLine, Qt::ElideRight, 180));
        line->setToolTip(content.projectLine);
        projectRow->addWidget(line, 1);
        texts->addLayout(projectRow);
    }
    row->addLayout(texts, 1);
    // Has no parent yet: the layout hands it to `header`, and the constructor's column hands
    // `header` to the panel.
    auto *minimize = new ui::IconButton(QStringLiteral("remove"));
    minimize->setObjectName(QStringLiteral("activityTimerMinimize"));
    connect(minimize, &QAbstractButton::clicked, this, &ActivityTimerPanel::minimizeRequested);
    row->addWidget(minimize, 0, Qt::AlignTop);
    return header;
}

QWidget *ActivityTimerPanel::buildTimeBox()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("activityTimerTimeBox"));
    // A plain widget does not fill its background by itself; without this the tint that `setTime`
    // puts into the palette would not show.
    box->setAutoFillBackground(true);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(ui::theme().spacing.md,
        ui::theme().spacing.sm + ui::theme().spacing.xxs, ui::theme().spacing.md,
        ui::theme().spacing.sm + ui::theme().spacing.xxs);
    row->addStretch(1);
    _statusIcon = new QLabel;
    row->addWidget(_statusIcon);
    _time = new QLabel;
    _time->setObjectName(QStringLiteral("activityTimerTime"));
    QFont font(QStringLiteral("monospace"));
    // If no family called "monospace" is installed, the hint makes Qt look for another fixed-width
    // font, so that the time does not shift sideways as its digits change.
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(22);
    font.setBold(true);
    _time->setFont(font);
    row->addWidget(_time);
    row->addStretch(1);
    return box;
}

QWidget *ActivityTimerPanel::buildActions(bool mayComplete)
{
    // The texts are looked up through the panel's parent, which the base constructor has already
    // set when this runs.
    const AppLocalizations l10n = AppLocalizations::of(parentWidget());
    auto *actions = new QWidget;
    auto *row = new QHBoxLayout(actions);
    row->setContentsMargins({});
    row->setSpacing(ui::theme().spacing.sm);
    auto *details = new ActivityTimerAction(
        QStringLiteral("open_in_new"), texts::details(l10n), ui::theme().colors.primary,
        [this] { emit detailsRequested(); }, actions);
    details->setObjectName(QStringLiteral("activityTimerDetails"));
    // Both buttons have the same stretch and share the row evenly; without the second one, this
    // one fills it.
    row->addWidget(details, 1);
    if (!mayComplete)
        return actions;
    auto *complete = new ActivityTimerAction(
        QStringLiteral("check_circle_outline"), texts::completeActivity(l10n),
        QColor::fromRgba(kActivityTimerPanelSuccessGreen), [this] { emit completeRequested(); },
        actions);
    complete->setObjectName(QStringLiteral("activityTimerComplete"));
    row->addWidget(complete, 1);
    return actions;
}

// Has to be called for each new time or state: it redraws both icons, recolours the texts and the
// time box, and keeps the colour for the outline. It may run only after the constructor has
// created the labels.
void ActivityTimerPanel::setTime(
    const QString &text, bool paused, bool overtime, const QColor &color)
{
    _color = color;
    // Paused is tested first, so an activity that is both paused and overtime shows the pause
    // icon, not the warning.
    _statusIconName = paused ? QStringLiteral("pause_circle")
        : overtime           ? QStringLiteral("warning")
                             : QStringLiteral("timer");
    _statusIcon->setPixmap(
        activityTimerPanelIconPixmap(_statusIconName, color, kActivityTimerPanelIconPixmap));
    _typeIcon->setPixmap(
        activityTimerPanelIconPixmap(_typeIconName, color, kActivityTimerPanelIconPixmap));
    _time->setText(text);
    for (QLabel *label : { _time, _typeName }) {
        setTextColor(label, color);
    }
    // The time box is not kept as a member; it is reached as the parent of the time label, so
    // wrapping that label in another widget would tint the wrong one.
    QWidget *box = _time->parentWidget();
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, ui::withAlpha(color, 0.12));
    box->setPalette(palette);
    // The labels repaint themselves, but the card's outline is drawn from `_color` in `paintEvent`
    // and needs its own repaint.
    update();
}

QString ActivityTimerPanel::timeText() const
{
    return _time->text();
}

void ActivityTimerPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = 16 * RadiusScaleTheme::of(ui::theme());
    painter.setPen(QPen(ui::withAlpha(_color, 0.3), 2));
    painter.setBrush(ui::theme().colors.surface);
    // The pen is 2 px wide, so an inset of 1 keeps the outline from being cut off at the widget's
    // edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
}
