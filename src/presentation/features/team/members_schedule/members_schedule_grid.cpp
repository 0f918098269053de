/*
 * Shows the members' hours for the given days as a table or, on narrow widths, as one long list.
 * Nothing is built before the first resize supplies a width; forWidth turns that into columns, and
 * rebuild replaces the content when they change. The table sets a member column beside a week view
 * that scrolls sideways, and both scroll down together. Rows and days keep the order of _args,
 * which lets a clicked position lead back to its member and date. Clicks end in the onMember and
 * onDay callbacks.
 */
#include "presentation/features/team/members_schedule/members_schedule_grid.h"

#include "core/utils/time/date_format_context.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/members_schedule.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/team/members_schedule/members_schedule_week.h"
#include "presentation/features/team/members_schedule/schedule_cell.h"
#include "presentation/features/team/members_schedule/schedule_day_look.h"
#include "presentation/features/team/members_schedule/schedule_member_column.h"
#include "presentation/features/team/members_schedule/schedule_week_view.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPhoneBelow = 600;
constexpr int kMemberColumnMax = 220;
// Seven times 82, so even the narrowest day area splits into seven whole columns.
constexpr int kDayAreaMin = 574;
// Taken from the week view, so the height worked out in buildWide follows any change made there.
constexpr int kDayHeaderHeight = ScheduleWeekView::kHeaderHeight;
constexpr int kMemberRowHeight = ScheduleWeekView::kRowHeight;
constexpr int kPhoneDayColumn = 64;
constexpr int kPhoneRowHeight = 36;
constexpr int kScheduleAvatarRadius = 16;
constexpr int kLunchIcon = 12;

// A one-line text cut with an ellipsis when `elided`, else shown whole.
QLabel *scheduleText(
    const QString &text, const ui::TextStyle &style, const QColor &color, bool elided = true)
{
    QLabel *label = elided ? new ElidedLine(text) : new QLabel(text);
    // Without this QLabel would guess the format and could read markup in a member's name as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::theme().font(style));
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

QScrollArea *scroller(QWidget *content, Qt::ScrollBarPolicy sideways, Qt::ScrollBarPolicy down)
{
    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(sideways);
    area->setVerticalScrollBarPolicy(down);
    area->setWidget(content);
    return area;
}

} // namespace

// The member column gets a fifth of the width, at most 220, and the days the rest, at least 574. A
// width of 1200 gives 220 and 980. A width of 700 gives 140 and 574, together 14 too many, so the
// days have to scroll. Below 600 the sizes keep their defaults, as the list does not use them.
ScheduleGridColumns ScheduleGridColumns::forWidth(int width)
{
    if (width < kPhoneBelow)
        return { .phoneList = true };
    const int member = std::min(width / 5, kMemberColumnMax);
    return {
        .phoneList = false, .memberWidth = member, .dayArea = std::max(width - member, kDayAreaMin)
    };
}

MembersScheduleGrid::MembersScheduleGrid(
    const AppLocalizations &l10n, ScheduleGridArgs args, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _args(std::move(args))
{
    setObjectName(u"membersScheduleGrid"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
}

void MembersScheduleGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const ScheduleGridColumns next = ScheduleGridColumns::forWidth(event->size().width());
    // A change of height alone, or of width within the list's range, gives equal columns and keeps
    // the widgets and their scroll positions. _built forces the first build even when the columns
    // equal the initial ones.
    if (next != _columns || !_built) {
        _columns = next;
        rebuild();
    }
}

void MembersScheduleGrid::rebuild()
{
    _built = true;
    // Both point into the tree deleted below, and the list does not set them again, so they must
    // not keep the old addresses.
    _week = nullptr;
    _memberColumn = nullptr;
    QLayout *layout = this->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
        // takeAt hands over the item but does not delete its widget, so each is deleted
        // separately. The widget goes at once, so rebuild must not run from a signal that one of
        // its cells is still sending.
        delete item->widget();
        delete item;
    }
    layout->addWidget(_columns.phoneList ? buildPhoneList() : buildWide());
}

QString MembersScheduleGrid::offText() const
{
    return texts::scheduleDayOff(_l10n);
}

QWidget *MembersScheduleGrid::buildWide()
{
    // The rows follow _args.members one to one, so the activated row number is also the member's
    // index.
    QList<ScheduleMemberColumn::Row> memberRows;
    memberRows.reserve(_args.members.size());
    for (const TeamMember &member : _args.members)
        memberRows.append(memberRow(member));
    auto *members = new ScheduleMemberColumn(std::move(memberRows), bool(_args.onMember));
    members->setFixedWidth(_columns.memberWidth);
    _memberColumn = members;
    connect(members, &ScheduleMemberColumn::memberActivated, this,
        [this](int row) { _args.onMember(_args.members.at(row)); });

    auto *days = new ScheduleWeekView(weekViewArgs());
    days->setObjectName(u"membersScheduleDayArea"_s);
    days->setFixedWidth(_columns.dayArea);
    _week = days;
    connect(days, &ScheduleWeekView::dayActivated, this, &MembersScheduleGrid::openDay);

    // The day area scrolls sideways on its own; the member column stays put.
    auto *sideways = scroller(days, Qt::ScrollBarAsNeeded, Qt::ScrollBarAlwaysOff);
    sideways->setObjectName(u"membersScheduleDays"_s);
    // Undoes the default of scroller, which would fit the week view to the viewport; the part that
    // does not fit becomes scrollable instead.
    sideways->setWidgetResizable(false);
    // This area has no vertical bar, so it is made tall enough for the header and all rows, and
    // the outer area scrolls down. When the days need more than the space left, such as 574
    // against 560 at width 700, the sideways bar's height is added so it does not take room from
    // the last row.
    const int rows = kDayHeaderHeight + kMemberRowHeight * int(_args.members.size());
    const bool scrolls = _columns.dayArea > width() - _columns.memberWidth;
    sideways->setFixedHeight(
        rows + (scrolls ? sideways->horizontalScrollBar()->sizeHint().height() : 0));

    auto *rowsWidget = new QWidget;
    auto *both = new QHBoxLayout(rowsWidget);
    both->setContentsMargins({});
    both->setSpacing(0);
    // Aligned to the top, as the stretch does for the day column, so the rows of both sides stay
    // level when there is height to spare.
    both->addWidget(members, 0, Qt::AlignTop);
    // Without an alignment the day area takes the whole remaining width.
    auto *dayColumn = new QVBoxLayout;
    dayColumn->setSpacing(0);
    dayColumn->addWidget(sideways);
    dayColumn->addStretch(1);
    both->addLayout(dayColumn, 1);
    auto *down = scroller(rowsWidget, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
    down->setObjectName(u"membersScheduleRows"_s);
    // The day the keyboard moves to is scrolled into view both ways.
    connect(days, &ScheduleWeekView::currentMoved, this, [sideways, down, days](const QRect &cell) {
        // The margin of half a cell around the centre brings its full width into view; the
        // vertical margin is 0 because this area does not scroll down.
        sideways->ensureVisible(cell.center().x(), cell.center().y(), cell.width() / 2, 0);
        // The outer area scrolls the widget holding both columns, so the point is mapped into that
        // widget first.
        const QPoint inRows = days->mapTo(down->widget(), cell.center());
        down->ensureVisible(inRows.x(), inRows.y(), 0, cell.height() / 2);
    });
    return down;
}

QWidget *MembersScheduleGrid::buildPhoneList()
{
    auto *list = new QWidget;
    auto *lines = new QVBoxLayout(list);
    lines->setContentsMargins({});
    lines->setSpacing(0);
    for (const TeamMember &member : _args.members) {
        lines->addWidget(memberCell(member));
        for (const QDate &date : _args.days)
            lines->addWidget(phoneDayCell(member, date));
    }
    lines->addStretch(1);
    auto *area = scroller(list, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
    area->setObjectName(u"membersSchedulePhoneList"_s);
    return area;
}

// Used by the table and the list alike, so both show the same fallbacks: the unknown label for a
// missing or empty name, and empty strings for other absent parts. Joining the places leaves no
// stray dot when only one is known.
ScheduleMemberColumn::Row MembersScheduleGrid::memberRow(const TeamMember &member) const
{
    QStringList places;
    if (member.departmentName)
        places.append(*member.departmentName);
    if (member.facilityName)
        places.append(*member.facilityName);
    return { .memberId = member.id,
        .name
        = member.user && !member.user->name.isEmpty() ? member.user->name : texts::unknown(_l10n),
        .avatarUrl = member.user ? member.user->avatar.value_or(QString()) : QString(),
        .place = places.join(u" \u00b7 "_s),
        .ownHours = member.workHours ? u"\u2726 "_s + texts::overrideSchedule(_l10n) : QString() };
}

QWidget *MembersScheduleGrid::memberCell(const TeamMember &member)
{
    const ui::Theme &theme = ui::theme();
    const ScheduleMemberColumn::Row shown = memberRow(member);
    auto *cell = new ScheduleCell;
    cell->setObjectName(u"membersScheduleMember_"_s + member.id);
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.sm);
    row->addWidget(
        new UserAvatar(
            { .avatarUrl = shown.avatarUrl, .name = shown.name, .radius = kScheduleAvatarRadius }),
        0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    QLabel *nameLine
        = scheduleText(shown.name, theme.text.bodyMedium.withWeight(600), theme.colors.onSurface);
    nameLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    nameLine->setObjectName(u"membersScheduleMemberName"_s);
    texts->addWidget(nameLine);
    // An empty text adds no label, so a member without a place or own hours gets no blank line.
    const auto small = [&](const QString &text, const QString &objectName) {
        if (text.isEmpty())
            return;
        QLabel *label
            = scheduleText(text, theme.text.labelSmall, readableAccent(theme.colors.primary));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setObjectName(objectName);
        texts->addWidget(label);
    };
    small(shown.place, u"membersScheduleMemberPlace"_s);
    small(shown.ownHours, u"membersScheduleOwnHours"_s);
    row->addLayout(texts, 1);
    // Without a callback the cell gets no pencil, hand cursor or connection. The click handler
    // holds its own copy of the member.
    if (_args.onMember) {
        QLabel *pencil = rowIcon(u"edit"_s, theme.colors.onSurfaceVariant, 16);
        pencil->setObjectName(u"membersScheduleMemberEdit"_s);
        row->addWidget(pencil, 0, Qt::AlignVCenter);
        cell->setCursor(Qt::PointingHandCursor);
        connect(cell, &QAbstractButton::clicked, this, [this, member] { _args.onMember(member); });
    }
    cell->lines()->addLayout(row);
    return cell;
}

ScheduleWeekView::Args MembersScheduleGrid::weekViewArgs() const
{
    const DateFormatContext dates
        = DateFormatContext::fromLocale({ _l10n.languageCode(), _l10n.countryCode() });
    // The day width is in whole pixels: a day area of 980 gives 140, and 981 also gives 140 with
    // one left over. It is divided by seven, not by the number of dates, so the columns fill the
    // area only for a full week.
    ScheduleWeekView::Args args { .days = _args.days,
        .headers = {},
        .today = _args.today,
        .rows = {},
        .dayWidth = _columns.dayArea / 7,
        .clickable = bool(_args.onDay) };
    for (const QDate &date : _args.days) {
        const QDateTime noon(date, QTime(12, 0));
        args.headers.append({ dates.formatWeekdayShort(noon), dates.formatDayOfMonth(noon) });
    }
    args.rows.reserve(_args.members.size());
    for (const TeamMember &member : _args.members) {
        // Worked out once for each member and used for all dates; only the override is looked up
        // by date. A member without overrides gets an empty list.
        const WorkSchedule week = membersschedule::regularWeek(member, _args.businessHours);
        const QList<MemberDayOverride> overrides = _args.overrides.value(member.id);
        ScheduleWeekView::Row row { .memberId = member.id, .days = {} };
        for (const QDate &date : _args.days) {
            const membersschedule::ShownDay shown = membersschedule::shownDay(
                week, membersschedule::overrideOn(overrides, date), date);
            row.days.append(ScheduleDayLook::of(shown, date == _args.today, offText()));
        }
        args.rows.append(std::move(row));
    }
    return args;
}

// Turns a position in the week view back into a member and a date, relying on the order in which
// weekViewArgs added them. The regular hours of that weekday are passed even when an override
// exists, so the receiver can tell the two apart.
void MembersScheduleGrid::openDay(int row, int day)
{
    using namespace membersschedule;
    const TeamMember &member = _args.members.at(row);
    const QDate date = _args.days.at(day);
    const WorkDaySchedule regular = regularWeek(member, _args.businessHours)[dayKeyOf(date)];
    _args.onDay(member, date, overrideOn(_args.overrides.value(member.id), date), regular);
}

// Takes the same steps for one cell as weekViewArgs does for the table, so both layouts show a day
// alike.
ScheduleCell *MembersScheduleGrid::phoneDayCell(const TeamMember &member, QDate date)
{
    using namespace membersschedule;
    const ui::Theme &theme = ui::theme();
    const WorkSchedule week = regularWeek(member, _args.businessHours);
    const std::optional<MemberDayOverride> change
        = overrideOn(_args.overrides.value(member.id), date);
    const bool today = date == _args.today;
    const ScheduleDayLook look
        = ScheduleDayLook::of(shownDay(week, change, date), today, offText());
    auto *cell = new ScheduleCell;
    cell->setObjectName(u"membersScheduleDay_"_s + member.id + u'_' + isoDate(date));
    cell->setDot(look.dot);
    cell->setFill(look.fill());
    QLabel *hoursLine = scheduleText(look.hours, look.style(), look.ink());
    hoursLine->setObjectName(u"membersScheduleHours"_s);
    const DateFormatContext dates
        = DateFormatContext::fromLocale({ _l10n.languageCode(), _l10n.countryCode() });
    const QDateTime noon(date, QTime(12, 0));
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.sm);
    QLabel *day = scheduleText(dates.formatWeekdayShort(noon) + u' ' + dates.formatDayOfMonth(noon),
        today ? theme.text.bodySmall.withWeight(700) : theme.text.bodySmall,
        today ? readableAccent(theme.colors.primary) : theme.colors.onSurfaceVariant, false);
    day->setFixedWidth(kPhoneDayColumn);
    day->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(day);
    hoursLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Keeps the hours from being cut when the lunch takes its share of the row. The text is
    // measured after scheduleText has set the font, or the width would belong to another one.
    hoursLine->setMinimumWidth(hoursLine->fontMetrics().horizontalAdvance(look.hours));
    row->addWidget(hoursLine, 1);
    if (!look.lunch.isEmpty()) {
        auto *lunch = new QWidget;
        auto *lunchRow = new QHBoxLayout(lunch);
        lunchRow->setContentsMargins({});
        lunchRow->setSpacing(theme.spacing.xs);
        lunchRow->addStretch(1);
        lunchRow->addWidget(rowIcon(u"restaurant"_s, theme.colors.onSurfaceVariant, kLunchIcon));
        QLabel *lunchText
            = scheduleText(look.lunch, theme.text.labelSmall, theme.colors.onSurfaceVariant, false);
        lunchText->setObjectName(u"membersScheduleLunch"_s);
        lunchRow->addWidget(lunchText);
        lunchRow->addStretch(1);
        row->addWidget(lunch);
    }
    cell->lines()->addLayout(row);
    cell->setMinimumHeight(kPhoneRowHeight);
    if (_args.onDay) {
        cell->setCursor(Qt::PointingHandCursor);
        // Taken from the regular week and not from the shown day, so the callback gets the same
        // values as from openDay.
        const WorkDaySchedule regular = week[dayKeyOf(date)];
        connect(cell, &QAbstractButton::clicked, this,
            [this, member, date, change, regular] { _args.onDay(member, date, change, regular); });
    }
    return cell;
}
