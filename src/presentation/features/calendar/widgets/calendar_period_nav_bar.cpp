/*
 * Draws the bar over a calendar page: a title between two chevrons, with the view mode button at
 * the right end. The middle holds two widgets of which one shows at a time, a plain title column
 * and a day's title with its count; `setTitle` and `setDayTitle` each show their own and hide the
 * other, so the last call decides. Both also write the plain label, which is what `title` returns
 * in either case.
 */
#include "presentation/features/calendar/widgets/calendar_period_nav_bar.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"

#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Shared by the empty box on the left and the mode button's box on the right; equal widths keep
// the title in the middle of the bar.
constexpr int kSideBox = 56;
constexpr int kWideBar = 600;

ui::IconButton *chevron(const QString &icon, const QString &name)
{
    auto *button = new ui::IconButton(icon);
    button->setObjectName(name);
    button->setMinimumSize(36, 36);
    button->setContentColor(ui::theme().colors.onPrimary);
    return button;
}

/// The day's count of activities in a pill outlined in the bar's text colour (a fill would
/// take the text's contrast away).
class DayCountChip : public QLabel {
protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ui::withAlpha(ui::theme().colors.onPrimary, 0.7), 1));
        painter.setBrush(Qt::NoBrush);
        // A 1 px pen is centred on its path, so the path is pulled in by half a pixel to keep the
        // line whole inside the label: 60 by 20 gives a pill of 59 by 19 with a corner radius of
        // 9.5.
        const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        // The label's own painting opens another painter on the same widget, and one may be active
        // at a time, so this one ends first.
        painter.end();
        QLabel::paintEvent(event);
    }
};

// A line of the day's title: on one line where the bar has room, wrapping where it has not, so
// a long weekday and date, as Portuguese and Spanish write them, never hold a narrow window wider.
class DayTitleLine : public QLabel {
public:
    DayTitleLine() { setWordWrap(true); }

    // A wrapping label would by itself ask for a narrower, taller shape; this asks for the full
    // text on one line and leaves the wrapping to a layout that has less room.
    QSize sizeHint() const override
    {
        const QMargins margins = contentsMargins();
        const QRect line = fontMetrics().boundingRect(
            QRect(0, 0, QWIDGETSIZE_MAX, height()), Qt::TextSingleLine, text());
        // One pixel is added so that rounding does not push the last word to a second line: text
        // 120 px wide without margins asks for 121. The label's margin counts once for each side.
        const int oneLine = line.width() + 1 + margins.left() + margins.right() + 2 * margin();
        return { oneLine, heightForWidth(oneLine) };
    }
};

} // namespace

CalendarPeriodNavBar::CalendarPeriodNavBar(QWidget *viewModeButton, QWidget *parent)
    : QWidget(parent)
    , _balance(new QWidget)
    , _title(new QLabel)
    , _titleColumn(new QWidget)
{
    setObjectName(u"calendarPeriodNavBar"_s);
    const ui::Theme &theme = ui::theme();
    _balance->setFixedWidth(kSideBox);
    _title->setObjectName(u"calendarPeriodTitle"_s);
    _title->setAlignment(Qt::AlignCenter);
    QFont font = theme.font(theme.text.titleSmall);
    font.setWeight(QFont::DemiBold);
    _title->setFont(font);
    keepTextColor(_title, [] { return ui::theme().colors.onPrimary; });
    _title->setMinimumWidth(40);
    auto *previous = chevron(u"chevron_left"_s, u"calendarPrevious"_s);
    auto *next = chevron(u"chevron_right"_s, u"calendarNext"_s);
    connect(previous, &ui::IconButton::clicked, this, &CalendarPeriodNavBar::previousRequested);
    connect(next, &ui::IconButton::clicked, this, &CalendarPeriodNavBar::nextRequested);
    // The texts are looked up through the widget, so the tooltips wait for the next turn of the
    // event loop. The buttons are the bar's children and the timer is bound to the bar, so neither
    // is used after it is destroyed.
    QTimer::singleShot(0, this, [this, previous, next] {
        const AppLocalizations l10n = AppLocalizations::of(this);
        previous->setToolTip(texts::previous(l10n));
        next->setToolTip(texts::next(l10n));
    });
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    row->setSpacing(0);
    row->addWidget(_balance);
    row->addWidget(previous);
    auto *titleLines = new QVBoxLayout(_titleColumn);
    titleLines->setContentsMargins(0, 0, 0, 0);
    titleLines->setSpacing(ui::theme().spacing.xxs);
    titleLines->addWidget(_title);
    row->addWidget(_titleColumn, 1);
    _day = dayCentre();
    // A hidden widget takes no room in the layout, so the title column and the day's title, both
    // with stretch 1, fill the same place in turn.
    _day->hide();
    row->addWidget(_day, 1);
    row->addWidget(next);
    auto *modeBox = new QWidget;
    modeBox->setFixedWidth(kSideBox);
    auto *modeLayout = new QHBoxLayout(modeBox);
    modeLayout->setContentsMargins(0, 0, 0, 0);
    // Adding the button to this layout makes it a child of the box, and so the bar owns it from
    // here on.
    modeLayout->addWidget(viewModeButton, 0, Qt::AlignCenter);
    row->addWidget(modeBox);
}

// Also sets `_dayLabel`, `_dayDate` and `_dayCount`, which `setDayTitle` writes to, so it has to
// run in the constructor. The stretches at both ends keep the icon, lines and count together in
// the middle.
QWidget *CalendarPeriodNavBar::dayCentre()
{
    const ui::Theme &theme = ui::theme();
    auto *centre = new QWidget;
    centre->setObjectName(u"calendarDayTitle"_s);
    auto *row = new QHBoxLayout(centre);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    row->addStretch(1);
    auto *icon = new IconView(u"calendar_today"_s, 20, theme.colors.onPrimary);
    row->addWidget(icon);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    _dayLabel = new DayTitleLine;
    _dayLabel->setObjectName(u"calendarDayName"_s);
    QFont bold = theme.font(theme.text.titleSmall);
    bold.setWeight(QFont::DemiBold);
    _dayLabel->setFont(bold);
    _dayDate = new DayTitleLine;
    _dayDate->setObjectName(u"calendarDayDate"_s);
    _dayDate->setFont(theme.font(theme.text.bodySmall));
    for (QLabel *line : { _dayLabel, _dayDate }) {
        // Shown as plain text, so that characters such as "<" in a text are not taken for markup.
        line->setTextFormat(Qt::PlainText);
        keepTextColor(line, [] { return ui::theme().colors.onPrimary; });
        lines->addWidget(line);
    }
    row->addLayout(lines);
    _dayCount = new DayCountChip;
    _dayCount->setObjectName(u"calendarDayCount"_s);
    _dayCount->setTextFormat(Qt::PlainText);
    _dayCount->setFont(theme.font(theme.text.labelSmall));
    _dayCount->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.xxs,
        ui::theme().spacing.sm, ui::theme().spacing.xxs);
    keepTextColor(_dayCount, [] { return ui::theme().colors.onPrimary; });
    row->addWidget(_dayCount, 0, Qt::AlignVCenter);
    row->addStretch(1);
    return centre;
}

void CalendarPeriodNavBar::setTitle(const QString &title)
{
    _title->setText(title);
    _titleColumn->show();
    _day->hide();
}

void CalendarPeriodNavBar::setDayTitle(
    const QString &label, const QString &date, const QString &count)
{
    // The top line keeps its height when the day has no name, so the date stays in its place.
    _dayLabel->setText(label.isEmpty() ? u" "_s : label);
    _dayDate->setText(date);
    _dayCount->setText(count);
    // The hidden plain label gets the joined text for `title`: "Today" and "5 May" become "Today ·
    // 5 May", and without a label it is the date alone.
    _title->setText(label.isEmpty() ? date : label + u" · "_s + date);
    _titleColumn->hide();
    _day->show();
}

// The widget joins the plain title's column, so it is hidden with it while a day's title shows.
// The cast relies on the constructor having given that column a vertical box layout.
void CalendarPeriodNavBar::setUnderTitle(QWidget *widget)
{
    auto *lines = static_cast<QVBoxLayout *>(_titleColumn->layout());
    lines->addWidget(widget, 0, Qt::AlignHCenter);
}

QString CalendarPeriodNavBar::title() const
{
    return _title->text();
}

void CalendarPeriodNavBar::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.fillRect(rect(), ui::withAlpha(theme.colors.primary, 0.85));
    painter.setPen(theme.colors.outlineVariant);
    // The last pixel row is `height() - 1`, so a bar 40 px high has its line at y = 39.
    painter.drawLine(0, height() - 1, width(), height() - 1);
}

void CalendarPeriodNavBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Below 600 px the empty box goes and its 56 px pass to the title, which then sits a little
    // left of the middle; at 600 px it is back.
    _balance->setVisible(width() >= kWideBar);
}
