/*
 * Draws a project's activity log as a column of entries under a search box. New activities and a
 * changed query both end in showEntries, which filters the full list and builds the whole list
 * widget anew, so entries hold no state of their own. Each entry pairs a left column, with an
 * avatar or kind badge and the joining line, with the texts on the right. The filter and the
 * reading of stage metadata are free functions that need no widget.
 */
#include "presentation/features/projects/project_page/project_timeline.h"

#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/empty_state.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Compared with the count of all activities, not of the matches: five entries show no search box,
// six do.
constexpr int kSearchFromCount = 6;
constexpr int kListMaxHeight = 400;
constexpr int kLeftColumnWidth = 40;

QColor kindColor(ProjectActivityType type)
{
    return QColor::fromRgba(projectActivityTypeColor(type));
}

// Only the text is lowered here, so the caller must pass a query that is already in lower case.
bool containsQuery(const QString &text, const QString &query)
{
    return text.toLower().contains(query);
}

/// The column of an entry's avatar or kind badge, and the line down to the next entry.
class TimelineMark : public QWidget {
public:
    explicit TimelineMark(bool joined, QWidget *parent = nullptr)
        : QWidget(parent)
        , _joined(joined)
    {
        setFixedWidth(kLeftColumnWidth);
        // Expanding in height lets the column fill its row, however tall the texts beside it grow,
        // so the painted line covers that whole height.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!_joined)
            return;
        QPainter painter(this);
        // At the fixed width of 40 this gives 19, so the line two pixels wide covers 19 and 20,
        // the middle of the column. It starts at 36, four pixels below a mark 32 pixels high.
        const int x = width() / 2 - 1;
        painter.fillRect(QRect(x, 36, 2, height() - 36), ui::theme().colors.outlineVariant);
    }

private:
    bool _joined;
};

class KindBadge : public QWidget {
public:
    KindBadge(ProjectActivityType type, QWidget *parent = nullptr)
        : QWidget(parent)
        , _color(kindColor(type))
    {
        // The icon of 16 pixels sits at 8 because (32 - 16) / 2 = 8. It is a child widget, so it
        // shows above the circle that paintEvent draws.
        setFixedSize(32, 32);
        auto *icon = new IconView(
            QString::fromLatin1(projectActivityTypeIconName(type)), 16, _color, this);
        icon->move(8, 8);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(_color, 0.1));
        painter.drawEllipse(rect());
    }

private:
    QColor _color;
};

QLabel *timelineLabel(const QString &text, const ui::TextStyle &style, const QString &name = {})
{
    auto *label = new QLabel(text);
    // Without this QLabel guesses the format, and a title or description that looks like markup
    // would be rendered instead of shown as typed.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(style));
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QWidget *pill(const QString &text, const QColor &background, const QColor &foreground)
{
    auto *label = timelineLabel(text, ui::theme().text.labelSmall);
    // Undoes the wrapping that timelineLabel turns on, so a stage name stays on one line.
    label->setWordWrap(false);
    label->setContentsMargins(ui::theme().spacing.xs + ui::theme().spacing.xxs,
        ui::theme().spacing.xxs, ui::theme().spacing.xs + ui::theme().spacing.xxs,
        ui::theme().spacing.xxs);
    // A plain QLabel does not paint its Window colour by itself; the palette below shows only with
    // this on.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, foreground);
    label->setPalette(palette);
    return label;
}

QWidget *stageChangeRow(const std::pair<QString, QString> &stages)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    auto *row = new QWidget;
    row->setObjectName(u"timelineStageChange"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, ui::theme().spacing.xs, 0, 0);
    layout->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    layout->addWidget(pill(stages.first, colors.surfaceContainerHighest, colors.onSurface));
    layout->addWidget(new IconView(u"arrow_forward"_s, 12, colors.onSurfaceVariant));
    layout->addWidget(pill(stages.second, colors.primaryContainer, colors.onPrimaryContainer));
    // Takes the spare width, so the two pills keep to the left instead of spreading over the row.
    layout->addStretch(1);
    return row;
}

QWidget *leftColumn(const ProjectActivity &activity, bool last)
{
    // The last entry has nothing below it to be joined to, so its column draws no line.
    auto *column = new TimelineMark(!last);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(ui::theme().spacing.xs, 0, ui::theme().spacing.xs, 0);
    // The kind's colour appears either way: behind the avatar when the user is known, in the badge
    // when there is none.
    if (activity.user) {
        auto *avatar = new UserAvatar({ .avatarUrl = activity.user->avatar.value_or(QString()),
            .name = activity.user->name,
            .radius = 16,
            .backgroundColor = ui::withAlpha(kindColor(activity.type), 0.15) });
        layout->addWidget(avatar, 0, Qt::AlignTop | Qt::AlignHCenter);
    } else {
        layout->addWidget(new KindBadge(activity.type), 0, Qt::AlignTop | Qt::AlignHCenter);
    }
    layout->addStretch(1);
    return column;
}

QWidget *timelineEntry(const ProjectActivity &activity, bool last, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *entry = new QWidget;
    entry->setObjectName(u"timelineEntry"_s);
    auto *row = new QHBoxLayout(entry);
    // The gap between entries is the bottom margin of the upper one, since the column that holds
    // them has no spacing. The last entry leaves none.
    row->setContentsMargins(0, 0, 0, last ? 0 : ui::theme().spacing.lg);
    row->setSpacing(ui::theme().spacing.sm);
    row->addWidget(leftColumn(activity, last));
    auto *right = new QVBoxLayout;
    right->setSpacing(ui::theme().spacing.xs);
    auto *first = new QHBoxLayout;
    auto *title = timelineLabel(activity.title, theme.text.bodyMedium, u"timelineTitle"_s);
    QFont bold = title->font();
    bold.setWeight(QFont::DemiBold);
    title->setFont(bold);
    first->addWidget(title, 1);
    if (activity.createdAt) {
        const QString when
            = DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() })
                  .formatShortDateWithTime(activity.createdAt->toLocal().toQDateTime());
        auto *time = timelineLabel(when, theme.text.bodySmall, u"timelineTime"_s);
        keepMutedText(time);
        first->addWidget(time, 0, Qt::AlignTop);
    }
    right->addLayout(first);
    // A missing and an empty description are treated alike, so no empty filled box appears.
    if (activity.description && !activity.description->isEmpty()) {
        auto *description
            = timelineLabel(*activity.description, theme.text.bodySmall, u"timelineDescription"_s);
        description->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm,
            ui::theme().spacing.sm, ui::theme().spacing.sm);
        description->setAutoFillBackground(true);
        QPalette palette = description->palette();
        palette.setColor(QPalette::Window, theme.colors.surfaceContainerHighest);
        description->setPalette(palette);
        right->addWidget(description);
    }
    if (activity.user) {
        auto *by = timelineLabel(
            texts::activityBy(l10n, activity.user->name), theme.text.bodySmall, u"timelineBy"_s);
        keepMutedText(by);
        right->addWidget(by);
    }
    if (activity.type == ProjectActivityType::StageChange) {
        // A stage change whose metadata lacks usable stages still shows as an entry, just without
        // the two pills.
        if (const auto stages = stageChangeStages(activity))
            right->addWidget(stageChangeRow(*stages));
    }
    row->addLayout(right, 1);
    return entry;
}

} // namespace

QList<ProjectActivity> filteredActivities(
    const QList<ProjectActivity> &activities, const QString &query)
{
    if (query.isEmpty())
        return activities;
    // Lowered once here for all comparisons, as containsQuery expects. With the query "ANNA", an
    // activity matches if its title, its description or its user's name contains "anna"; a missing
    // description or user is passed over.
    const QString lowered = query.toLower();
    QList<ProjectActivity> matching;
    for (const ProjectActivity &activity : activities) {
        if (containsQuery(activity.title, lowered)
            || (activity.description && containsQuery(*activity.description, lowered))
            || (activity.user && containsQuery(activity.user->name, lowered)))
            matching.append(activity);
    }
    return matching;
}

std::optional<std::pair<QString, QString>> stageChangeStages(const ProjectActivity &activity)
{
    // The metadata may be any JSON value, so its shape is checked before it is read. {"from": "a",
    // "to": "b"} gives the pair (a, b), while {"from": "a", "to": 3} gives nothing.
    const nlohmann::ordered_json &metadata = activity.metadata.json();
    if (!metadata.is_object())
        return std::nullopt;
    const auto from = metadata.find("from");
    const auto to = metadata.find("to");
    // The end checks must come first, because an end iterator may not be dereferenced. The string
    // checks keep get from throwing on another type.
    if (from == metadata.end() || to == metadata.end() || !from->is_string() || !to->is_string())
        return std::nullopt;
    return std::pair(QString::fromStdString(from->get<std::string>()),
        QString::fromStdString(to->get<std::string>()));
}

ProjectTimeline::ProjectTimeline(QWidget *parent)
    : QWidget(parent)
    , _search(new SearchField(texts::search(pageTexts(this)), this))
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"projectTimeline"_s);
    _search->setObjectName(u"timelineSearch"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(ui::theme().spacing.sm);
    _layout->addWidget(_search);
    // A repeated signal with the same text is dropped, which spares a full rebuild of the list.
    connect(_search, &SearchField::changed, this, [this](const QString &text) {
        if (text == _query)
            return;
        _query = text;
        showEntries();
    });
    // Puts the empty state in place at once, before the first setActivities.
    showEntries();
}

void ProjectTimeline::setActivities(QList<ProjectActivity> activities)
{
    // The query is left as it is, so showEntries applies it to the new activities too.
    _activities = std::move(activities);
    showEntries();
}

void ProjectTimeline::showEntries()
{
    const AppLocalizations l10n = pageTexts(this);
    // Judged by the unfiltered list, so a query that narrows the matches to one or two does not
    // hide the box being typed in.
    _search->setVisible(_activities.size() >= kSearchFromCount);
    // The old list is deleted only when control returns to the event loop. Hiding it first keeps
    // it from showing next to its replacement until then. Both branches below set _list again, so
    // the old pointer is not kept.
    if (_list) {
        _list->hide();
        _list->deleteLater();
    }
    // This is for a project with no activities at all. A query that matches nothing goes on to
    // build a list without entries.
    if (_activities.isEmpty()) {
        _list = new EmptyState({ .icon = u"history"_s,
            .message = texts::noActivitiesYet(l10n),
            .compact = true,
            .iconSize = 40 });
        _list->setObjectName(u"timelineEmpty"_s);
        _layout->addWidget(_list);
        return;
    }
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"timelineList"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMaximumHeight(kListMaxHeight);
    auto *entries = new QWidget;
    auto *column = new QVBoxLayout(entries);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QList<ProjectActivity> shown = filteredActivities(_activities, _query);
    // Whether an entry is last is judged among the matches, so the joining line ends at the last
    // one shown.
    for (qsizetype index = 0; index < shown.size(); ++index)
        column->addWidget(timelineEntry(shown.at(index), index == shown.size() - 1, l10n));
    // Keeps the entries at the top when the scroll area is taller than they are.
    column->addStretch(1);
    scroll->setWidget(entries);
    // Read after the entries are in, as the hint depends on them. Entries 250 pixels high give a
    // minimum of 250, so they show without scrolling; entries 900 high give 400, which equals the
    // maximum, and the rest scrolls.
    scroll->setMinimumHeight(std::min(entries->sizeHint().height(), kListMaxHeight));
    _list = scroll;
    _layout->addWidget(_list);
}
