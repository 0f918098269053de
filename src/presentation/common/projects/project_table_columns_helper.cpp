/*
 * Turns projects into table content: which columns show, their header labels, their sort values
 * and their cell widgets, each chosen by the same string key. Sorting builds a typed value per row
 * and compares the values in pairs, keeping ties in their incoming order. Cells are clickable
 * containers that are filled first and then aligned by finish. With money hidden, the amount is
 * masked in its cell and sorting by it is refused, so the row order does not reveal it. An unknown
 * key still gets a label, a sort value and a dash cell.
 */
#include "presentation/common/projects/project_table_columns_helper.h"

#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"
#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/clients/client_name_cell.h"
#include "presentation/common/projects/project_row_parts.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"

#include "ui/theme.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kDash = u"—"_s;
// The highest UTF-16 code unit, used as the sort text for a missing value: comparison by code unit
// puts it after ordinary text.
const QString kLast = QString(QChar(0xFFFF));
constexpr quint32 kTableMoneyGreen = fixedcolors::kForest;
constexpr quint32 kOverdueRed = fixedcolors::kBrick;
constexpr quint32 kApproachingAmber = fixedcolors::kUmber;
// 1 January 9999, for a missing date: after every real one.
const qint64 kFarFuture
    = QDateTime(QDate(9999, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch() * 1000;

/// A cell that runs its action on a primary click.
class TappableTableCell final : public QWidget {
public:
    explicit TappableTableCell(std::function<void()> onTap)
        : _onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    }
    /// A badge keeps its own width; a text takes the cell's width and is cut to it.
    void add(QWidget *child, int maxWidth = 0)
    {
        if (maxWidth > 0)
            child->setMaximumWidth(maxWidth);
        // Text is recognised by widget type. It gets stretch 1 and fills the cell; anything else
        // gets stretch 0 and counts as a badge.
        const bool text = qobject_cast<QLabel *>(child) || qobject_cast<ClientNameCell *>(child);
        _filled = _filled || text;
        static_cast<QHBoxLayout *>(layout())->addWidget(child, text ? 1 : 0, Qt::AlignVCenter);
    }
    void finish(bool alignRight)
    {
        auto *row = static_cast<QHBoxLayout *>(layout());
        // Call this after the last add, since it depends on what was added. A text already fills
        // the row, so its label is aligned from within. A badge is pushed by an empty stretch on
        // the opposite side: in front of it for right alignment, behind it for left.
        if (_filled) {
            if (auto *label = findChild<QLabel *>())
                label->setAlignment(
                    (alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            return;
        }
        if (alignRight)
            row->insertStretch(0, 1);
        else
            row->addStretch(1);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The release has to land inside the cell, so dragging off before letting go cancels the
        // tap. An empty callback is skipped.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
            && _onTap)
            _onTap();
    }

private:
    std::function<void()> _onTap;
    bool _filled = false;
};

QString lowerOrLast(const std::optional<QString> &text)
{
    // Empty text counts as missing, so both end up together at the end of an ascending sort.
    return text && !text->isEmpty() ? text->toLower() : kLast;
}

qint64 dateOrFarFuture(const std::optional<DateTime> &date)
{
    // Both results are in microseconds; kFarFuture is scaled up from milliseconds to match.
    return date ? date->microsecondsSinceEpoch() : kFarFuture;
}

QString projectTypeNames(const Project &project)
{
    QStringList names;
    for (const ProjectType &type : project.projectTypes)
        names.append(type.name);
    return names.join(u", "_s);
}

std::optional<QString> clientName(const Project &project)
{
    if (!project.client)
        return std::nullopt;
    return project.client->name;
}

std::optional<QString> salespersonName(const Project &project)
{
    // An empty name is reported as missing, which gives a dash in the cell and the last place in
    // an ascending sort.
    if (!project.salesperson || project.salesperson->name.isEmpty())
        return std::nullopt;
    return project.salesperson->name;
}

QLabel *plainCellText(const QString &text, const QColor &color, int weight = 400)
{
    const ui::Theme &theme = ui::theme();
    return rowText(text, theme.text.bodyMedium.withWeight(weight), color);
}

QWidget *stageCell(const AppLocalizations &l10n, const Project &project)
{
    const ui::Theme &theme = ui::theme();
    // The tag reads its stage's colour in the theme in force, also after the theme changes.
    const QColor stage = QColor::fromRgba(project.stageColor());
    return rowTag({}, stageDisplayName(project, l10n), stage, theme.text.labelSmall.withWeight(600),
        0.15, int(scaledRadius(theme, CornerRadii::circular(8)).topLeft.width()));
}

QWidget *priorityCell(const AppLocalizations &l10n, const Project &project)
{
    const ui::Theme &theme = ui::theme();
    const QColor color = QColor::fromRgba(projectPriorityColor(project.priority));
    return rowTag(u"flag"_s, getLabel(project.priority, l10n), color,
        theme.text.bodySmall.withWeight(600), 0, 0);
}

QWidget *totalValueCell(
    const Project &project, bool showMoney, const std::function<QString(double)> &formatMoney)
{
    const ui::Theme &theme = ui::theme();
    // Tested before the value is read, so a real amount, a zero and a missing estimate all look
    // the same when money is hidden.
    if (!showMoney)
        return plainCellText(u"***"_s, theme.colors.onSurface, 600);
    // A missing estimate counts as 0, and zero or negative amounts show the dash instead of a
    // formatted figure.
    const double value = project.estimatedValue.value_or(0);
    if (value > 0)
        return plainCellText(formatMoney(value), QColor::fromRgba(kTableMoneyGreen), 600);
    return plainCellText(kDash, theme.colors.onSurface, 600);
}

QWidget *deadlineCell(const Project &project)
{
    const ui::Theme &theme = ui::theme();
    const QString text = formatProjectTableDate(project.deadline);
    // Overdue is tested first and wins when both flags are set.
    if (project.isOverdue)
        return plainCellText(text, QColor::fromRgba(kOverdueRed), 600);
    if (project.isDeadlineApproaching)
        return plainCellText(text, QColor::fromRgba(kApproachingAmber));
    return plainCellText(text, theme.colors.onSurface);
}

QWidget *textCell(const std::optional<QString> &text)
{
    return plainCellText(text && !text->isEmpty() ? *text : kDash, ui::theme().colors.onSurface);
}

} // namespace

const QStringList &defaultProjectTableColumns()
{
    static const QStringList keys { u"code"_s, u"title"_s, u"client"_s, u"stage"_s, u"priority"_s,
        u"total_value"_s, u"deadline"_s };
    return keys;
}

QStringList visibleProjectTableColumns(const std::optional<QList<ProjectTableColumnPref>> &prefs)
{
    // Absent preferences give the default columns, but a saved list with every column hidden gives
    // an empty result. Keys follow the list's own sequence; the `order` numbers are not consulted,
    // so the list has to arrive already arranged.
    if (!prefs)
        return defaultProjectTableColumns();
    QStringList keys;
    for (const ProjectTableColumnPref &pref : *prefs) {
        if (pref.visible)
            keys.append(pref.key);
    }
    return keys;
}

QString projectColumnLabel(const AppLocalizations &l10n, const QString &key)
{
    if (key == u"code")
        return texts::code(l10n);
    if (key == u"title")
        return texts::title(l10n);
    if (key == u"client")
        return texts::client(l10n);
    if (key == u"stage")
        return texts::currentStage(l10n);
    if (key == u"priority")
        return texts::priority(l10n);
    if (key == u"total_value")
        return texts::totalValue(l10n);
    if (key == u"deadline")
        return texts::deadline(l10n);
    if (key == u"project_types")
        return texts::projectType(l10n);
    if (key == u"salesperson")
        return texts::salesperson(l10n);
    if (key == u"assigned_to")
        return texts::assignedTo(l10n);
    if (key == u"address")
        return texts::address(l10n);
    if (key == u"created_at")
        return texts::createdAt(l10n);
    return key;
}

// Each key gives one type for every project: text, a whole number or a double. A new column must
// keep to this, because the comparison orders mixed types by their position in the variant and not
// by content.
ProjectColumnSortValue projectColumnSortValue(
    const AppLocalizations &l10n, const QString &key, const Project &project)
{
    if (key == u"code")
        return lowerOrLast(project.code);
    if (key == u"title")
        return getLocalizedTitle(project, l10n).toLower();
    if (key == u"client")
        return project.client ? project.client->name.toLower() : kLast;
    if (key == u"stage")
        return qint64(project.stage);
    if (key == u"priority")
        return qint64(project.priority);
    // A missing estimate sorts as 0, at the low end, unlike missing dates, which sort as far in
    // the future.
    if (key == u"total_value")
        return project.estimatedValue.value_or(0);
    if (key == u"deadline")
        return dateOrFarFuture(project.deadline);
    if (key == u"project_types")
        return projectTypeNames(project).toLower();
    if (key == u"salesperson")
        return lowerOrLast(salespersonName(project));
    if (key == u"assigned_to") {
        // The dash stands for nobody assigned. Sorted as it is, it would land before names in some
        // scripts and after others, so it is swapped for the last-sorting text.
        const QString text = assignedUserText(project);
        return text == kDash ? kLast : text.toLower();
    }
    if (key == u"address")
        return lowerOrLast(project.fullAddress());
    if (key == u"created_at")
        return dateOrFarFuture(project.createdAt);
    // Equal for all rows, so sorting by an unknown key leaves their order unchanged.
    return QString();
}

int compareProjectColumnSortValues(const ProjectColumnSortValue &a, const ProjectColumnSortValue &b)
{
    // Past this point both values hold the same type; without this return the std::get calls on
    // `b` would throw for a mismatch.
    if (a.index() != b.index())
        return int(a.index()) - int(b.index());
    // Letter case was already folded when the sort value was built. The comparison goes by code
    // unit, not by the rules of the user's language.
    if (const auto *text = std::get_if<QString>(&a))
        return QString::compare(*text, std::get<QString>(b), Qt::CaseSensitive);
    if (const auto *whole = std::get_if<qint64>(&a)) {
        const qint64 other = std::get<qint64>(b);
        return *whole < other ? -1 : (*whole > other ? 1 : 0);
    }
    const double amount = std::get<double>(a);
    const double other = std::get<double>(b);
    // Compared and not subtracted: 1.4 minus 1.1 cast to int would be 0 and pass for a tie.
    return amount < other ? -1 : (amount > other ? 1 : 0);
}

QString formatProjectTableDate(const std::optional<DateTime> &date)
{
    if (!date)
        return kDash;
    const QDate day = date->toQDateTime().date();
    // Day, month and year without zero padding: 5 March 2024 becomes 5/3/2024.
    return u"%1/%2/%3"_s.arg(day.day()).arg(day.month()).arg(day.year());
}

QString assignedUserText(const Project &project)
{
    if (project.assignedUser && !project.assignedUser->name.isEmpty())
        return project.assignedUser->name;
    return kDash;
}

QList<Project> sortProjectTableRows(const AppLocalizations &l10n, QList<Project> rows,
    const ProjectTableSort &sort, const QStringList &visibleKeys, bool showMoney)
{
    // With no sort key, or one whose column is not visible, the rows keep the order they came in.
    if (!sort.key || !visibleKeys.contains(*sort.key))
        return rows;
    if (*sort.key == u"total_value" && !showMoney)
        return rows;
    const QString key = *sort.key;
    std::stable_sort(rows.begin(), rows.end(), [&](const Project &a, const Project &b) {
        const int order = compareProjectColumnSortValues(
            projectColumnSortValue(l10n, key, a), projectColumnSortValue(l10n, key, b));
        // Descending flips the test instead of reversing the list, so tied rows keep their
        // incoming order in both directions; a tie gives false either way, as std::stable_sort
        // requires. Missing texts and dates, last when ascending, therefore come first when
        // descending.
        return sort.ascending ? order < 0 : order > 0;
    });
    return rows;
}

QWidget *projectColumnCell(const AppLocalizations &l10n, const QString &key, const Project &project,
    bool showMoney, const std::function<QString(double)> &formatMoney,
    const std::function<void()> &onTap)
{
    // Created without a parent, so the caller has to place the returned cell in a widget or delete
    // it.
    auto *cell = new TappableTableCell(onTap);
    cell->setObjectName(u"projectCell_"_s + key);
    bool alignRight = false;
    // A missing code shows the dash as plain text, not as a badge.
    if (key == u"code")
        cell->add(project.code ? projectCodeBadge(*project.code) : textCell(std::nullopt));
    else if (key == u"title")
        cell->add(textCell(getLocalizedTitle(project, l10n)), 200);
    else if (key == u"client") {
        const auto name = clientName(project);
        const QString avatar
            = project.client ? project.client->avatarUrl.value_or(QString()) : QString();
        cell->add(new ClientNameCell(name.value_or(QString()), avatar, kDash), 220);
    } else if (key == u"stage")
        cell->add(stageCell(l10n, project));
    else if (key == u"priority")
        cell->add(priorityCell(l10n, project));
    else if (key == u"total_value") {
        cell->add(totalValueCell(project, showMoney, formatMoney));
        alignRight = true;
    } else if (key == u"deadline")
        cell->add(deadlineCell(project));
    else if (key == u"project_types") {
        const QString names = projectTypeNames(project);
        cell->add(textCell(names.isEmpty() ? std::nullopt : std::optional(names)), 200);
    } else if (key == u"salesperson")
        cell->add(textCell(salespersonName(project)));
    else if (key == u"assigned_to")
        cell->add(textCell(assignedUserText(project)));
    else if (key == u"address")
        cell->add(textCell(project.fullAddress()), 240);
    else if (key == u"created_at")
        cell->add(textCell(formatProjectTableDate(project.createdAt)));
    else
        cell->add(textCell(std::nullopt));
    cell->finish(alignRight);
    return cell;
}
