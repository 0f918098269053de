#include "presentation/features/team/members_schedule/members_schedule_grid.h"

#include "core/utils/time/date_format_context.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/members_schedule.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/widgets/app_glass.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/team/members_schedule/members_schedule_week.h"
#include "presentation/features/team/members_schedule/schedule_cell.h"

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
constexpr int kDayAreaMin = 574;
constexpr int kDayHeaderHeight = 54;
constexpr int kMemberRowHeight = 76;
constexpr int kDayCircle = 28;
constexpr int kPhoneDayColumn = 64;
constexpr int kPhoneRowHeight = 36;
constexpr int kScheduleAvatarRadius = 16;
constexpr int kLunchIcon = 12;

// A one-line text cut with an ellipsis when `elided`, else shown whole.
QLabel *scheduleText(
    const QString &text, const ui::TextStyle &style, const QColor &color, bool elided = true)
{
    QLabel *label = elided ? new ElidedLine(text) : new QLabel(text);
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
    if (next != _columns || !_built) {
        _columns = next;
        rebuild();
    }
}

void MembersScheduleGrid::rebuild()
{
    _built = true;
    QLayout *layout = this->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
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
    auto *members = new QWidget;
    members->setObjectName(u"membersScheduleMemberColumn"_s);
    members->setFixedWidth(_columns.memberWidth);
    auto *memberLines = new QVBoxLayout(members);
    memberLines->setContentsMargins({});
    memberLines->setSpacing(0);
    auto *corner = new QWidget;
    corner->setFixedHeight(kDayHeaderHeight);
    memberLines->addWidget(corner);

    auto *days = new QWidget;
    days->setObjectName(u"membersScheduleDayArea"_s);
    days->setFixedWidth(_columns.dayArea);
    auto *dayLines = new QVBoxLayout(days);
    dayLines->setContentsMargins({});
    dayLines->setSpacing(0);
    const int dayWidth = _columns.dayArea / 7;
    auto *headers = new QHBoxLayout;
    headers->setSpacing(0);
    for (const QDate &date : _args.days)
        headers->addWidget(dayHeader(date, dayWidth));
    dayLines->addLayout(headers);

    for (const TeamMember &member : _args.members) {
        QWidget *cell = memberCell(member);
        cell->setFixedHeight(kMemberRowHeight);
        memberLines->addWidget(cell);
        auto *row = new QHBoxLayout;
        row->setSpacing(0);
        for (const QDate &date : _args.days) {
            ScheduleCell *day = dayCell(member, date, false);
            day->setFixedSize(dayWidth, kMemberRowHeight);
            row->addWidget(day);
        }
        dayLines->addLayout(row);
    }
    memberLines->addStretch(1);
    dayLines->addStretch(1);

    // The day area scrolls sideways on its own; the member column stays put.
    auto *sideways = scroller(days, Qt::ScrollBarAsNeeded, Qt::ScrollBarAlwaysOff);
    sideways->setObjectName(u"membersScheduleDays"_s);
    sideways->setWidgetResizable(false);
    const int rows = kDayHeaderHeight + kMemberRowHeight * int(_args.members.size());
    days->setFixedHeight(rows);
    const bool scrolls = _columns.dayArea > width() - _columns.memberWidth;
    sideways->setFixedHeight(
        rows + (scrolls ? sideways->horizontalScrollBar()->sizeHint().height() : 0));

    auto *rowsWidget = new QWidget;
    auto *both = new QHBoxLayout(rowsWidget);
    both->setContentsMargins({});
    both->setSpacing(0);
    both->addWidget(members, 0, Qt::AlignTop);
    // Without an alignment the day area takes the whole remaining width.
    auto *dayColumn = new QVBoxLayout;
    dayColumn->setSpacing(0);
    dayColumn->addWidget(sideways);
    dayColumn->addStretch(1);
    both->addLayout(dayColumn, 1);
    auto *down = scroller(rowsWidget, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
    down->setObjectName(u"membersScheduleRows"_s);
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
            lines->addWidget(dayCell(member, date, true));
    }
    lines->addStretch(1);
    auto *area = scroller(list, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
    area->setObjectName(u"membersSchedulePhoneList"_s);
    return area;
}

QWidget *MembersScheduleGrid::memberCell(const TeamMember &member)
{
    const ui::Theme &theme = ui::theme();
    auto *cell = new ScheduleCell;
    cell->setObjectName(u"membersScheduleMember_"_s + member.id);
    const QString name
        = member.user && !member.user->name.isEmpty() ? member.user->name : texts::unknown(_l10n);
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.sm);
    row->addWidget(new UserAvatar({ .avatarUrl
                       = member.user ? member.user->avatar.value_or(QString()) : QString(),
                       .name = name,
                       .radius = kScheduleAvatarRadius }),
        0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    QLabel *nameLine
        = scheduleText(name, theme.text.bodyMedium.withWeight(600), theme.colors.onSurface);
    nameLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    nameLine->setObjectName(u"membersScheduleMemberName"_s);
    texts->addWidget(nameLine);
    QStringList places;
    if (member.departmentName)
        places.append(*member.departmentName);
    if (member.facilityName)
        places.append(*member.facilityName);
    const auto small = [&](const QString &text, const QString &objectName) {
        QLabel *label
            = scheduleText(text, theme.text.labelSmall, readableAccent(theme.colors.primary));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setObjectName(objectName);
        texts->addWidget(label);
    };
    if (!places.isEmpty())
        small(places.join(u" \u00b7 "_s), u"membersScheduleMemberPlace"_s);
    if (member.workHours)
        small(u"\u2726 "_s + texts::overrideSchedule(_l10n), u"membersScheduleOwnHours"_s);
    row->addLayout(texts, 1);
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

QWidget *MembersScheduleGrid::dayHeader(QDate date, int width)
{
    const ui::Theme &theme = ui::theme();
    const DateFormatContext dates
        = DateFormatContext::fromLocale({ _l10n.languageCode(), _l10n.countryCode() });
    const QDateTime noon(date, QTime(12, 0));
    const bool today = date == _args.today;
    auto *header = new ScheduleCell;
    header->setObjectName(u"membersScheduleDayHeader"_s);
    header->setFixedSize(width, kDayHeaderHeight);
    header->setProperty("today", today);
    if (today)
        header->setFill(ui::withAlpha(theme.colors.primaryContainer, 0.35));
    QLabel *weekday = scheduleText(dates.formatWeekdayShort(noon),
        today ? theme.text.labelMedium.withWeight(700) : theme.text.labelMedium,
        today ? readableAccent(theme.colors.primary) : theme.colors.onSurfaceVariant);
    header->lines()->addWidget(weekday);
    QLabel *day = scheduleText(dates.formatDayOfMonth(noon), theme.text.labelMedium,
        today ? theme.colors.onPrimary : theme.colors.onSurface);
    day->setFixedSize(kDayCircle, kDayCircle);
    if (today) {
        day->setAutoFillBackground(true);
        day->setStyleSheet(u"background: %1; color: %2; border-radius: %3px;"_s
                               .arg(theme.colors.primary.name(), theme.colors.onPrimary.name())
                               .arg(kDayCircle / 2));
    }
    header->lines()->addWidget(day, 0, Qt::AlignHCenter);
    return header;
}

ScheduleCell *MembersScheduleGrid::dayCell(const TeamMember &member, QDate date, bool phone)
{
    using namespace membersschedule;
    const ui::Theme &theme = ui::theme();
    const WorkSchedule week = regularWeek(member, _args.businessHours);
    const std::optional<MemberDayOverride> change
        = overrideOn(_args.overrides.value(member.id), date);
    const ShownDay shown = shownDay(week, change, date);
    const bool today = date == _args.today;
    const bool overriddenOff = shown.overridden && !shown.day.enabled;
    auto *cell = new ScheduleCell;
    cell->setObjectName(u"membersScheduleDay_"_s + member.id + u'_' + isoDate(date));
    cell->setDot(shown.overridden);
    if (overriddenOff)
        cell->setFill(AppGlass::tintFill(theme.colors.error, theme.brightness()));
    else if (today)
        cell->setFill(ui::withAlpha(theme.colors.primaryContainer, 0.12));

    QString hours;
    ui::TextStyle style = theme.text.bodySmall;
    QColor colour = theme.colors.onSurface;
    if (shown.day.enabled) {
        hours = hm(shown.day.start) + u" \u2013 "_s + hm(shown.day.end);
        style = style.withWeight(600);
        if (today)
            colour = readableAccent(theme.colors.primary);
    } else if (overriddenOff) {
        hours = offText();
        style = style.withWeight(700);
        colour = readableAccent(theme.colors.error);
    } else {
        hours = offText();
        colour = ui::withAlpha(theme.colors.onSurface, phone ? 0.6 : 0.5);
    }
    QLabel *hoursLine = scheduleText(hours, style, colour);
    hoursLine->setObjectName(u"membersScheduleHours"_s);
    QWidget *lunch = nullptr;
    if (shown.day.enabled && (shown.day.lunchStart || shown.day.lunchEnd)) {
        lunch = new QWidget;
        auto *lunchRow = new QHBoxLayout(lunch);
        lunchRow->setContentsMargins({});
        lunchRow->setSpacing(theme.spacing.xs);
        lunchRow->addStretch(1);
        lunchRow->addWidget(rowIcon(u"restaurant"_s, theme.colors.onSurfaceVariant, kLunchIcon));
        QLabel *lunchText
            = scheduleText(hm(shown.day.lunchStart) + u"\u2013"_s + hm(shown.day.lunchEnd),
                theme.text.labelSmall, theme.colors.onSurfaceVariant, false);
        lunchText->setObjectName(u"membersScheduleLunch"_s);
        lunchRow->addWidget(lunchText);
        lunchRow->addStretch(1);
    }
    if (phone) {
        const DateFormatContext dates
            = DateFormatContext::fromLocale({ _l10n.languageCode(), _l10n.countryCode() });
        const QDateTime noon(date, QTime(12, 0));
        auto *row = new QHBoxLayout;
        row->setSpacing(theme.spacing.sm);
        QLabel *day = scheduleText(
            dates.formatWeekdayShort(noon) + u' ' + dates.formatDayOfMonth(noon),
            today ? theme.text.bodySmall.withWeight(700) : theme.text.bodySmall,
            today ? readableAccent(theme.colors.primary) : theme.colors.onSurfaceVariant, false);
        day->setFixedWidth(kPhoneDayColumn);
        day->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row->addWidget(day);
        hoursLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        hoursLine->setMinimumWidth(hoursLine->fontMetrics().horizontalAdvance(hours));
        row->addWidget(hoursLine, 1);
        if (lunch)
            row->addWidget(lunch);
        cell->lines()->addLayout(row);
        cell->setMinimumHeight(kPhoneRowHeight);
    } else {
        cell->lines()->addStretch(1);
        cell->lines()->addWidget(hoursLine);
        if (lunch)
            cell->lines()->addWidget(lunch);
        cell->lines()->addStretch(1);
    }
    if (_args.onDay) {
        cell->setCursor(Qt::PointingHandCursor);
        const WorkDaySchedule regular = week[dayKeyOf(date)];
        connect(cell, &QAbstractButton::clicked, this,
            [this, member, date, change, regular] { _args.onDay(member, date, change, regular); });
    }
    return cell;
}
