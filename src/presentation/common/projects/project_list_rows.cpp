/*
 * Builds the board row and the dashboard row of a project out of shared row parts. Each row has
 * two constructors: one takes the money settings ready made, the other starts with amounts hidden
 * and then follows the user's financial visibility. When the visibility is reported, only the part
 * that shows money is built anew and swapped into the layout; the rest of the row stays as
 * constructed. The rows only emit signals for taps and leave the reaction to their owner.
 */
#include "presentation/common/projects/project_list_rows.h"

#include "core/theme/fixed_colors.h"
#include "data/labels/project_labels.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/projects/project_row_parts.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/common/widgets/images/app_image.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/press_and_hold.h"

#include "state/widgets.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 kMoneyGreen = fixedcolors::kForest;
constexpr quint32 kNoStageGrey = fixedcolors::kGrey400;

// A pill without text, given the same colour twice and pinned to 4 pixels in width, serves as a
// plain vertical strip.
QWidget *bar(const QColor &color, int height)
{
    auto *strip = rowPill(QString(), color, color, ui::theme().text.labelSmall, 2);
    strip->setFixedSize(4, height);
    return strip;
}

// "[icon] n" in the muted colour, for the drawing and quote counts.
QWidget *iconCount(const QString &icon, qint64 count)
{
    const ui::Theme &theme = ui::theme();
    auto *box = new QWidget;
    box->setObjectName(u"projectIconCount"_s);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(ui::theme().spacing.sm, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xxs);
    row->addWidget(rowIcon(icon, theme.colors.onSurfaceVariant, 12));
    ui::TextStyle style = theme.text.bodySmall;
    style.size = 13;
    QLabel *number = rowText(QString::number(count), style, theme.colors.onSurfaceVariant);
    number->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    row->addWidget(number);
    return box;
}

QWidget *stagePill(const Project &project, const AppLocalizations &l10n)
{
    const QColor color = QColor::fromRgba(project.stageColor());
    ui::TextStyle style = ui::theme().text.labelLarge.withWeight(600);
    QWidget *pill
        = rowTag(project.stageIcon(), stageDisplayName(project, l10n), color, style, 0.1, 16);
    pill->setObjectName(u"projectStagePill"_s);
    return pill;
}

} // namespace

// Settings that are not there count as not hiding: a visible user without settings sees amounts, a
// visible user with `hideProjectValues` does not, and a user without visibility never does.
bool projectAmountsShown(
    bool financialVisibility, const std::optional<CrmWorkflowSettings> &workflowSettings)
{
    return financialVisibility && !(workflowSettings && workflowSettings->hideProjectValues);
}

// The user settings are read at the moment of the call, so the format is the one in force when the
// visibility was reported.
ProjectRowMoney projectRowMoney(state::Scope &scope, bool financialVisibility,
    const std::optional<CrmWorkflowSettings> &workflowSettings)
{
    return { projectAmountsShown(financialVisibility, workflowSettings),
        CurrencyFormatter::resolve(
            LocaleCode::parse(u"en-US"_s), scope.read(userSettingsProvider).valueOrNull()) };
}

// Delegates with a default `ProjectRowMoney`, whose amounts are hidden, so no value shows before
// the visibility is known.
ProjectBoardRow::ProjectBoardRow(state::Scope &scope, const AppLocalizations &l10n,
    const Project &project, std::optional<CrmWorkflowSettings> workflowSettings, bool selected,
    bool selectionMode, QWidget *parent)
    : ProjectBoardRow(l10n, project, ProjectRowMoney {}, selected, selectionMode, parent)
{
    // The callback keeps its own copies of the texts, the project and the settings, but refers to
    // the scope, which therefore has to outlive the subscription.
    _visibility = state::watch(scope, financialVisibilityProvider, this,
        [this, &scope, l10n, project, workflowSettings](bool visible) {
            showMoney(l10n, project, projectRowMoney(scope, visible, workflowSettings));
        });
}

ProjectBoardRow::ProjectBoardRow(const AppLocalizations &l10n, const Project &project,
    ProjectRowMoney money, bool selected, bool selectionMode, QWidget *parent)
    : QFrame(parent)
    , _selected(selected)
{
    setObjectName(u"projectBoardRow"_s);
    auto *press = new PressAndHold(this);
    connect(press, &PressAndHold::tapped, this, &ProjectBoardRow::tapped);
    connect(press, &PressAndHold::held, this, &ProjectBoardRow::longPressed);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    column->setSpacing(ui::theme().spacing.md);
    column->addWidget(firstLine(l10n, project, selectionMode));
    column->addWidget(new ui::Divider(Qt::Horizontal, this));
    // Has to come last: the first call appends the money line to the column, and it belongs below
    // the divider.
    showMoney(l10n, project, std::move(money));
}

// Builds a complete new second line and puts it where the old one was; the first call, with no old
// line, appends it instead.
void ProjectBoardRow::showMoney(
    const AppLocalizations &l10n, const Project &project, ProjectRowMoney money)
{
    QWidget *line = secondLine(l10n, project, money);
    if (_secondLine) {
        // `replaceWidget` hands back the old layout item, which the caller has to delete. The old
        // widget is not deleted with it and would stay on the row as a child, so it goes
        // separately.
        delete layout()->replaceWidget(_secondLine, line);
        delete _secondLine;
    } else {
        layout()->addWidget(line);
    }
    _secondLine = line;
}

QWidget *ProjectBoardRow::firstLine(
    const AppLocalizations &l10n, const Project &project, bool selectionMode)
{
    const ui::Theme &theme = ui::theme();
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.md);
    // In selection mode the mark takes the place of the priority bar, so an urgent project shows
    // no bar there; its priority can still be read from the chip in the second line.
    if (selectionMode) {
        QLabel *mark = _selected
            ? rowIcon(u"check_circle"_s, theme.colors.primary, 24)
            : rowIcon(u"radio_button_unchecked"_s, theme.colors.onSurfaceVariant, 24);
        mark->setObjectName(_selected ? u"projectSelectedMark"_s : u"projectUnselectedMark"_s);
        row->addWidget(mark);
    } else if (project.priority == ProjectPriority::High
        || project.priority == ProjectPriority::Urgent) {
        QWidget *priority = bar(QColor::fromRgba(projectPriorityColor(project.priority)), 48);
        priority->setObjectName(u"projectPriorityBar"_s);
        row->addWidget(priority);
    }
    auto *text = new QVBoxLayout;
    text->setSpacing(ui::theme().spacing.xs);
    const bool withCode = project.code && !project.code->isEmpty();
    // The badge line is created only when it will hold something; an empty layout would still add
    // spacing above the title.
    if (withCode || isOnlineRequest(project.source)) {
        auto *badges = new QHBoxLayout;
        badges->setSpacing(ui::theme().spacing.xs);
        if (withCode)
            badges->addWidget(projectCodeBadge(*project.code));
        // Null for a source that has no badge, as can happen when the line exists only for the
        // code.
        if (QWidget *source = projectSourceBadge(project.source, l10n))
            badges->addWidget(source);
        badges->addStretch();
        text->addLayout(badges);
    }
    auto *title = new QLabel(getLocalizedTitle(project, l10n));
    title->setObjectName(u"projectBoardTitle"_s);
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    // Room for two lines of the title font plus 2 pixels; a longer title wraps and is cut off
    // there instead of making the row taller.
    title->setMaximumHeight(2 * QFontMetrics(theme.font(theme.text.titleMedium)).lineSpacing() + 2);
    title->setFont(theme.font(theme.text.titleMedium.withWeight(600)));
    text->addWidget(title);
    if (project.client) {
        auto *client = new QHBoxLayout;
        client->setSpacing(ui::theme().spacing.xs);
        client->addWidget(rowIcon(u"person"_s, theme.colors.onSurfaceVariant, 14));
        QLabel *name
            = rowText(project.client->name, theme.text.bodySmall, theme.colors.onSurfaceVariant);
        name->setObjectName(u"projectBoardClient"_s);
        client->addWidget(name, 1);
        text->addLayout(client);
    }
    // The text column takes the spare width, and the stage pill keeps its own size at the top
    // right.
    row->addLayout(text, 1);
    row->addWidget(stagePill(project, l10n), 0, Qt::AlignTop);
    return line;
}

QWidget *ProjectBoardRow::secondLine(
    const AppLocalizations &l10n, const Project &project, const ProjectRowMoney &money)
{
    const ui::Theme &theme = ui::theme();
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    // A missing estimate counts as 0 and is left out. Hidden amounts are left out too, without a
    // placeholder, so the line then begins with the days in the stage.
    const double estimated = project.estimatedValue.value_or(0);
    if (estimated > 0 && money.amountsShown) {
        ui::TextStyle style = theme.text.bodyLarge.withWeight(600);
        style.size = 15;
        QWidget *value = rowTag(u"attach_money"_s, money.format.format(estimated),
            QColor::fromRgba(kMoneyGreen), style, 0.1, 6);
        value->setObjectName(u"projectEstimatedValue"_s);
        row->addWidget(value);
    }
    row->addWidget(daysInStageIndicator(project.daysInStage, l10n));
    // Pushes the priority and the counts to the right edge, whether or not an amount stands on the
    // left.
    row->addStretch(1);
    ui::TextStyle priorityStyle = theme.text.labelLarge.withWeight(600);
    priorityStyle.size = 13;
    QWidget *priority = rowTag(u"flag"_s, getLabel(project.priority, l10n),
        QColor::fromRgba(projectPriorityColor(project.priority)), priorityStyle, 0.1, 6);
    priority->setObjectName(u"projectPriorityChip"_s);
    row->addWidget(priority);
    // A count of zero gets no icon at all.
    if (project.drawingsCount > 0)
        row->addWidget(iconCount(u"architecture"_s, project.drawingsCount));
    if (project.quotesCount > 0)
        row->addWidget(iconCount(u"receipt"_s, project.quotesCount));
    return line;
}

void ProjectBoardRow::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = theme.colors.surfaceContainerLow;
    if (_selected) {
        // A theme need not define the container colour; the primary colour then stands in, with
        // the same transparency.
        const QColor container = theme.colors.primaryContainer.isValid()
            ? theme.colors.primaryContainer
            : theme.colors.primary;
        fill = ui::withAlpha(container, 0.3);
    }
    painter.setPen(QPen(theme.colors.outlineVariant, 1));
    painter.setBrush(fill);
    // The half pixel inset keeps the 1 pixel outline wholly inside the widget; on the bare
    // rectangle half of its width would be clipped.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

ProjectDashboardRow::ProjectDashboardRow(
    state::Scope &scope, const AppLocalizations &l10n, const Project &project, QWidget *parent)
    : ProjectDashboardRow(l10n, project, ProjectRowMoney {}, parent)
{
    // The dashboard passes no workflow settings, so here the financial visibility alone decides
    // whether the total is readable.
    _visibility = state::watch(
        scope, financialVisibilityProvider, this, [this, &scope, project](bool visible) {
            showTotal(project, projectRowMoney(scope, visible, std::nullopt));
        });
}

ProjectDashboardRow::ProjectDashboardRow(
    const AppLocalizations &l10n, const Project &project, ProjectRowMoney money, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"projectDashboardRow"_s);
    setCursor(Qt::PointingHandCursor);
    const ui::Theme &theme = ui::theme();
    // Used for both the bar and the stage pill, so the two always match.
    const QColor stage = stageColorOf(project);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.lg,
        ui::theme().spacing.sm + ui::theme().spacing.xxs, ui::theme().spacing.lg,
        ui::theme().spacing.sm + ui::theme().spacing.xxs);
    row->setSpacing(ui::theme().spacing.md);
    QWidget *stageBar = bar(stage, 40);
    stageBar->setObjectName(u"projectStageBar"_s);
    row->addWidget(stageBar);
    // A thumbnail address may still be present after the drawing was cleared, so both conditions
    // are checked.
    if (project.latestDrawingThumbnail && !project.hasClearedDrawing()) {
        auto *thumbnail = new AppImage({ .imageUrl = *project.latestDrawingThumbnail,
            .width = 40,
            .height = 40,
            .borderRadius = 6.0 });
        thumbnail->setObjectName(u"projectThumbnail"_s);
        row->addWidget(thumbnail);
    }
    auto *text = new QVBoxLayout;
    text->setSpacing(ui::theme().spacing.xxs);
    auto *title = new QHBoxLayout;
    title->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    if (project.code && !project.code->isEmpty())
        title->addWidget(projectCodeBadge(*project.code));
    QLabel *name
        = rowText(project.name(), theme.text.bodyMedium.withWeight(600), theme.colors.onSurface);
    name->setObjectName(u"projectDashboardName"_s);
    title->addWidget(name, 1);
    text->addLayout(title);
    // Null when there is nothing to show; the text column then consists of the title line alone.
    if (QWidget *place = projectClientLocationLine(project))
        text->addWidget(place);
    row->addLayout(text, 1);
    ui::TextStyle pillStyle = theme.text.labelSmall.withWeight(600);
    pillStyle.size = 10;
    QWidget *pill = rowTag(QString(), stageDisplayName(project, l10n), stage, pillStyle, 0.12, 12);
    pill->setObjectName(u"projectDashboardStage"_s);
    row->addWidget(pill);
    // Has to run before the chevron is added, as the first call appends. With amounts hidden it
    // still puts in the dots, and these hold the place that a later call replaces.
    showTotal(project, money);
    row->addWidget(
        rowIcon(u"chevron_right"_s, ui::withAlpha(theme.colors.onSurfaceVariant, 0.5), 18));
}

// Shows the total or, when amounts are hidden, three dots that tell there is one without giving it
// away.
void ProjectDashboardRow::showTotal(const Project &project, const ProjectRowMoney &money)
{
    const double total = project.totalValue.value_or(0);
    // A missing total counts as 0 and gets no label, not even the dots. The project does not
    // change between calls, so such a row never gets one later.
    if (total <= 0)
        return;
    const ui::Theme &theme = ui::theme();
    QLabel *value = money.amountsShown
        ? rowText(money.format.format(total), theme.text.bodySmall.withWeight(600),
            QColor::fromRgba(kMoneyGreen))
        : rowText(u"•••"_s, theme.text.bodySmall.withWeight(600), theme.colors.onSurfaceVariant);
    // On a dark theme the money green takes a lighter tint, which reads on the row.
    if (money.amountsShown)
        keepAccentText(value, QColor::fromRgba(kMoneyGreen));
    value->setObjectName(u"projectDashboardTotal"_s);
    value->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (_total) {
        // Both deletes are needed: the layout gives up its old item here, while the old label
        // remains a child of the row until it is deleted.
        delete layout()->replaceWidget(_total, value);
        delete _total;
    } else {
        layout()->addWidget(value);
    }
    _total = value;
}

// A project without a kanban stage falls back to grey.
QColor ProjectDashboardRow::stageColorOf(const Project &project)
{
    return QColor::fromRgba(project.kanbanStage ? project.kanbanStage->color() : kNoStageGrey);
}

void ProjectDashboardRow::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a release inside the row counts as a tap, so a press can be called off by dragging away
    // before letting go.
    if (rect().contains(event->position().toPoint()))
        emit tapped();
    QFrame::mouseReleaseEvent(event);
}
