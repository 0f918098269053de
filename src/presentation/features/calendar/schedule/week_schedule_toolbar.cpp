/*
 * Shows the view switch, the period and the team filter button, and reports clicks as signals
 * without changing the view itself. show() stores the member counts and relabel() turns them into
 * the button's text, both after new data and after a resize.
 */
#include "presentation/features/calendar/schedule/week_schedule_toolbar.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/calendar_settings.h"
#include "l10n/texts/common_labels.h"

#include "ui/buttons/button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// From 620 the button has words and count; at 619 the count stands alone.
constexpr int kWideToolbar = 620;
// Must match the order in which the segments are added: day is 0, week is 1.
constexpr int kDaySegment = 0;

} // namespace

WeekScheduleToolbar::WeekScheduleToolbar(QWidget *parent)
    : QWidget(parent)
    , _view(new ui::SegmentedButton)
    , _period(new QLabel)
    , _team(new ui::Button(QString(), ui::Button::Variant::Text))
{
    setObjectName(u"weekScheduleToolbar"_s);
    setFixedHeight(48);
    const AppLocalizations l10n = pageTexts(this);
    _view->setObjectName(u"weekScheduleViewSwitch"_s);
    _view->addSegment(texts::dayView(l10n));
    _view->addSegment(texts::weekView(l10n));
    connect(_view, &ui::SegmentedButton::selectionChanged, this, [this](const QSet<int> &selected) {
        // An empty selection names no view and is not reported.
        if (!selected.isEmpty())
            emit viewChosen(selected.contains(kDaySegment));
    });
    _period->setObjectName(u"weekSchedulePeriod"_s);
    _period->setFont(ui::theme().font(ui::theme().text.titleSmall));
    _period->setTextFormat(Qt::PlainText);
    // An explicit minimum lets the layout squeeze a long period down to 40, where the label's own
    // hint would widen the bar.
    _period->setMinimumWidth(40);
    _team->setObjectName(u"weekScheduleTeamFilter"_s);
    connect(_team, &QAbstractButton::clicked, this, &WeekScheduleToolbar::teamFilterRequested);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.xs, ui::theme().spacing.sm,
        ui::theme().spacing.xs);
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(_view);
    row->addWidget(_period, 1);
    row->addWidget(_team);
}

void WeekScheduleToolbar::show(
    bool dayView, const QString &period, const QList<MemberSchedule> &members, int hiddenCount)
{
    // Without the blocker, setting the switch would emit viewChosen, and a day view caused only by
    // a narrow window would be saved as the user's choice.
    const QSignalBlocker quiet(_view);
    _view->setSelected({ dayView ? kDaySegment : kDaySegment + 1 });
    _period->setText(period);
    _members = int(members.size());
    _hidden = hiddenCount;
    relabel();
}

void WeekScheduleToolbar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relabel();
}

// With 12 members and 3 hidden the count reads 9/12. Without members it is empty and the button is
// disabled.
void WeekScheduleToolbar::relabel()
{
    const AppLocalizations l10n = pageTexts(this);
    const QString count = _members > 0
        ? QString::number(_members - _hidden) + u'/' + QString::number(_members)
        : QString();
    QString label = count;
    if (width() >= kWideToolbar)
        label
            = count.isEmpty() ? texts::teamMembers(l10n) : texts::teamMembers(l10n) + u' ' + count;
    _team->setText(label);
    _team->setIconName(_hidden > 0 ? u"filter_alt"_s : u"filter_alt_off"_s);
    _team->setContentColor(_hidden > 0 ? ui::theme().colors.primary : QColor());
    _team->setEnabled(_members > 0);
}
