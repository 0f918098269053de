/*
 * Shows one month of scheduled work as a scrolling column of cards, a period summary first and
 * then a card for each busy day. The first day of the shown month, held in _monthStart, drives the
 * rest: the arrows in the title bar move it, watchMonth subscribes to that month's data, and
 * render turns the result into cards through monthCards, dayCard and typeRow. A change in the
 * settings, the activity types or the theme runs render again with data read for the same month.
 */
#include "presentation/features/calendar/screens/daily_workload_screen.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/calendar_date_text.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/calendar/widgets/period_summary_card.h"
#include "presentation/features/calendar/widgets/workload_capacity.h"

#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Opaque ARGB colour for the box texts of a day over its capacity; typeRow lightens it in the dark
// theme.
constexpr QRgb kWorkloadOverColor = 0xFFA63A2B;

// A short text shown whole, never cut.
QLabel *wholeText(const QString &text, const ui::TextStyle &style, const QColor &color)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::theme().font(style));
    setTextColor(label, color);
    return label;
}

// The font is read back from the label after wholeText has set it, so the italics add to the body
// style instead of replacing it.
QLabel *italicLine(const QString &text)
{
    const ui::Theme &theme = ui::theme();
    QLabel *label = wholeText(text, theme.text.bodySmall, theme.colors.onSurfaceVariant);
    QFont italic = label->font();
    italic.setItalic(true);
    label->setFont(italic);
    label->setWordWrap(true);
    return label;
}

// Builds the row for one activity type: a dot in the type's colour, then the label with its count,
// so a label X with 3 activities reads "X (3)". The install row alone goes on to use the workload
// and the capacity, for its boxes and bar. The row comes back without a parent, so the caller must
// put it in a layout.
QWidget *typeRow(const AppLocalizations &l10n, const ActivityTypeChrome &chrome, const QString &key,
    int count, const DailyWorkload &workload, std::optional<qint64> capacity)
{
    const ui::Theme &theme = ui::theme();
    const bool install = key == u"install";
    auto *row = new QWidget;
    row->setObjectName(u"workloadTypeRow:"_s + key);
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, ui::theme().spacing.xxs, 0, ui::theme().spacing.xxs);
    column->setSpacing(ui::theme().spacing.xs);
    auto *line = new QHBoxLayout;
    line->setSpacing(ui::theme().spacing.sm);
    line->addWidget(new IconView(u"circle"_s, 10, chrome.color));
    QString text = chrome.label + u" ("_s + QString::number(count) + u")"_s;
    if (install && workload.installJobsWithoutLayout > 0)
        text += u" · "_s + texts::withoutLayoutShort(l10n, workload.installJobsWithoutLayout);
    QLabel *label = wholeText(text, theme.text.bodyMedium, theme.colors.onSurface);
    label->setWordWrap(true);
    line->addWidget(label, 1);
    // Both ways out add the line to the column first, because the line and its widgets have no
    // owner until then.
    if (!install) {
        column->addLayout(line);
        return row;
    }
    const WorkloadCapacity boxes = workloadCapacity(l10n, workload.installBoxes, capacity);
    const QColor overColor = theme.isDark() ? QColor::fromRgba(kWorkloadOverColor).lighter(170)
                                            : QColor::fromRgba(kWorkloadOverColor);
    line->addWidget(wholeText(boxes.boxes, theme.text.bodyMedium.withWeight(600),
        boxes.over ? overColor : theme.colors.onSurface));
    if (!boxes.against.isEmpty()) {
        QLabel *against = wholeText(boxes.against, theme.text.bodySmall,
            boxes.over ? overColor : theme.colors.onSurfaceVariant);
        against->setObjectName(u"workloadCapacityText"_s);
        line->addWidget(against);
    }
    column->addLayout(line);
    // The fill is optional and is dereferenced below, so this check must stay. Without a fill the
    // row has texts and no bar.
    if (boxes.fill) {
        auto *bar = new ui::LinearProgress;
        bar->setObjectName(u"workloadCapacityBar"_s);
        bar->setValue(*boxes.fill);
        bar->setFixedHeight(4);
        bar->setContentsMargins(18, 0, 0, 0);
        column->addWidget(bar);
    }
    return row;
}

} // namespace

// The order matters: the title bar creates the month label and the area is made before any watch
// starts, because the callbacks end in render, which uses _area, and watchMonth writes to the
// label.
DailyWorkloadScreen::DailyWorkloadScreen(state::Container &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"dailyWorkloadScreen"_s);
    const QDate today = userToday(_scope);
    // The day is dropped, so 17 March becomes 1 March. The month ends and month steps below rely
    // on this being the first of a month.
    _monthStart = QDate(today.year(), today.month(), 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildTitleBar(layout);
    _area = new HolderArea(u"workload"_s);
    layout->addWidget(_area, 1);
    // The capacity on the cards comes from the settings, which can arrive or change after the
    // month's data, so the month is read again and redrawn.
    _settings
        = state::watch(_scope, calendarSettingsProvider(QString()), this, [this](const auto &) {
              render(_scope.read(calendarDataProvider(calendarDataKey(
                  {}, _monthStart, _monthStart.addDays(_monthStart.daysInMonth() - 1), {}))));
          });
    _types = state::watch(_scope, activityTypeLookupProvider, this,
        [this](const auto &) { render(_scope.read(calendarDataProvider(monthKey()))); });
    watchMonth();
    // Fonts and colours are read from the theme while the widgets are built, so a theme change
    // needs the cards built again.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        [this] { render(_scope.read(calendarDataProvider(monthKey()))); });
}

// Covers the whole shown month with both ends included: from 1 February 2024, 29 days less one
// gives 29 February. The settings callback and watchMonth spell out the same range, so all three
// must change together, or a redraw would read other data than the watch follows.
CalendarDataKey DailyWorkloadScreen::monthKey() const
{
    return calendarDataKey({}, _monthStart, _monthStart.addDays(_monthStart.daysInMonth() - 1), {});
}

void DailyWorkloadScreen::buildTitleBar(QVBoxLayout *layout)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm, ui::theme().spacing.sm,
        ui::theme().spacing.sm);
    auto *title = new QLabel(texts::dailyWorkload(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    bar->addWidget(title, 1);
    auto *previous = new ui::IconButton(u"chevron_left"_s);
    previous->setObjectName(u"workloadPreviousMonth"_s);
    previous->setToolTip(texts::previous(l10n));
    connect(previous, &ui::IconButton::clicked, this, [this] { shiftMonth(-1); });
    bar->addWidget(previous);
    _monthLabel = new QLabel;
    _monthLabel->setObjectName(u"workloadMonth"_s);
    bar->addWidget(_monthLabel);
    auto *next = new ui::IconButton(u"chevron_right"_s);
    next->setObjectName(u"workloadNextMonth"_s);
    next->setToolTip(texts::next(l10n));
    connect(next, &ui::IconButton::clicked, this, [this] { shiftMonth(1); });
    bar->addWidget(next);
    layout->addLayout(bar);
}

// Stepping from the first of a month cannot land on a day the target month lacks: 1 January 2025
// less one month is 1 December 2024. watchMonth must follow, or the label and the data would stay
// on the old month.
void DailyWorkloadScreen::shiftMonth(int months)
{
    _monthStart = _monthStart.addMonths(months);
    watchMonth();
}

// The label changes at once, before the data is there. Assigning to _days puts the new month's
// subscription in place of the previous one.
void DailyWorkloadScreen::watchMonth()
{
    _monthLabel->setText(calendarDateText(pageTexts(this), _monthStart, u"yMMM"_s));
    const CalendarDataKey key
        = calendarDataKey({}, _monthStart, _monthStart.addDays(_monthStart.daysInMonth() - 1), {});
    _days = state::watch(_scope, calendarDataProvider(key), this,
        [this](const state::AsyncValue<CalendarDays> &days) { render(days); });
}

void DailyWorkloadScreen::render(const state::AsyncValue<CalendarDays> &days)
{
    _area->setEmpty(
        { .icon = u"event_busy"_s, .title = texts::noActivitiesScheduled(pageTexts(this)) });
    // Retry can run long after render has returned, so it captures this alone and works out the
    // key when it is called.
    const auto retry = [this] { _scope.invalidate(calendarDataProvider(monthKey())); };
    // Computed once for both the emptiness test and the card builder. Without a value the list is
    // empty too, so days itself is also passed to show, which keeps a missing value apart from an
    // idle month.
    const QList<DayWorkload> busy = days.hasValue()
        ? daysWithWork(days.value(), _monthStart, workloadTypeGroups({}))
        : QList<DayWorkload>();
    // The last two lambdas refer to the local busy list, so they are valid only while render runs
    // and must not be stored.
    _area->show<CalendarDays>(
        days, retry, [&busy](const CalendarDays &) { return busy.isEmpty(); },
        [this, &busy](const CalendarDays &) { return monthCards(busy); });
}

QWidget *DailyWorkloadScreen::monthCards(const QList<DayWorkload> &busy)
{
    const auto settings = _scope.read(calendarSettingsProvider(QString()));
    // Cards are built even while the settings have no value; the capacity is then unset, and the
    // settings watch redraws them later.
    const std::optional<qint64> capacity
        = settings.hasValue() ? settings.value().dailyInstallCapacity : std::nullopt;
    auto *list = new QWidget;
    auto *cards = new QVBoxLayout(list);
    cards->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    cards->setSpacing(ui::theme().spacing.sm);
    cards->addWidget(new PeriodSummaryCard(busy, capacity));
    for (const DayWorkload &day : busy)
        cards->addWidget(dayCard(day.date, day.workload, capacity));
    // Takes up the spare height, so a few cards stay at the top at their own size.
    cards->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The list already has its layout here, which QScrollArea needs, and the scroll area owns the
    // list from now on.
    scroll->setWidget(list);
    return scroll;
}

QWidget *DailyWorkloadScreen::dayCard(
    QDate date, const DailyWorkload &workload, std::optional<qint64> capacity)
{
    const AppLocalizations l10n = pageTexts(this);
    const ActivityTypeLookup types = _scope.read(activityTypeLookupProvider);
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card;
    // The ISO date gives each day's card its own name, such as workloadDay:2024-03-05.
    card->setObjectName(u"workloadDay:"_s + date.toString(Qt::ISODate));
    QVBoxLayout *column = card->contentLayout();
    column->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    auto *header = new QHBoxLayout;
    header->addWidget(wholeText(calendarDateText(l10n, date, u"MMMEd"_s),
                          theme.text.titleSmall.withWeight(700), theme.colors.onSurface),
        1);
    header->addWidget(wholeText(texts::stopsCount(l10n, workload.stopCount), theme.text.bodySmall,
        theme.colors.onSurfaceVariant));
    column->addLayout(header);
    // The key serves twice: it looks up the label and colour, and typeRow compares it with
    // "install" to decide on the boxes.
    for (const auto &[key, count] : workload.sortedByType())
        column->addWidget(typeRow(
            l10n, types.activityTypeChromeForKey(l10n, key), key, count, workload, capacity));
    if (workload.installJobsWithoutLayout > 0)
        column->addWidget(
            italicLine(texts::jobsWithoutLayout(l10n, workload.installJobsWithoutLayout)));
    return card;
}
