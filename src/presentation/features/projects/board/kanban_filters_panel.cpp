/*
 * Builds the rows of filter and sort chips from two providers and writes clicks back to one of
 * them. A click calls the notifier of kanbanFiltersProvider and leaves the widgets alone. The
 * subscriptions made in the constructor answer a change of the filters or the project types with
 * scheduleRender(), and render() then discards the rows and builds new ones from the state it
 * reads at that moment. The row builders share sidewaysRow(), which puts loose chips into a scroll
 * area. What is selected lives in the provider, so the panel keeps no copy that could drift from
 * it.
 */
#include "presentation/features/projects/board/kanban_filters_panel.h"

#include "core/theme/fixed_colors.h"
#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/features/projects/board/kanban_filter_chip.h"
#include "presentation/features/projects/shared/project_types_notifier.h"

#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 kSystemTypeTint = fixedcolors::kBlue500;
constexpr quint32 kOwnTypeTint = fixedcolors::kPurple500;
constexpr quint32 kOverdueTint = fixedcolors::kUmber;

/// A row that scrolls sideways when its chips do not fit.
QWidget *sidewaysRow(const QString &label, const QList<QWidget *> &chips, const QString &name)
{
    // The chips arrive without a parent and are adopted by content through its layout; the scroll
    // area then owns content, and the caller's layout adopts the scroll area. Deleting the
    // returned widget therefore frees the whole row.
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(theme.spacing.sm);
    auto *title = new QLabel(label);
    title->setFont(theme.font(theme.text.labelLarge.withWeight(600)));
    row->addWidget(title);
    for (QWidget *chip : chips)
        row->addWidget(chip);
    // Takes the spare width when the row is wider than its chips, so they stay packed at the
    // leading edge.
    row->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(name);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets content grow to the viewport's width; once its minimum width no longer fits, the
    // horizontal bar appears.
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(content);
    // Has to follow the adding of the chips, whose sizes make up the hint: a hint of 32 gives a
    // row 36 high.
    scroll->setFixedHeight(content->sizeHint().height() + 4);
    scroll->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget() turns this flag on for the widget it receives, so it has to be
    // cleared after that call, or content would paint over the panel's background.
    content->setAutoFillBackground(false);
    return scroll;
}

} // namespace

KanbanFiltersPanel::KanbanFiltersPanel(state::Scope &scope, bool embedded, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _embedded(embedded)
    , _rows(new QVBoxLayout(this))
{
    setObjectName(u"kanbanFiltersPanel"_s);
    _rows->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.sm);
    _rows->setSpacing(ui::theme().spacing.sm);
    // Generic because the two providers hand over different types; the argument is ignored, as the
    // render reads the providers again.
    const auto rerender = [this](const auto &) { scheduleRender(); };
    _subscriptions.push_back(state::watch(_scope, kanbanFiltersProvider, this, rerender));
    _subscriptions.push_back(state::watch(_scope, projectTypesProvider, this, rerender));
}

// Members are destroyed in reverse order of declaration, so _subscriptions goes before
// _renderSoon, which the watch callback uses.
KanbanFiltersPanel::~KanbanFiltersPanel() = default;

QString KanbanFiltersPanel::sortLabel(KanbanSortBy sortBy, const AppLocalizations &l10n)
{
    switch (sortBy) {
    case KanbanSortBy::createdAt:
        return texts::sortByCreatedAt(l10n);
    case KanbanSortBy::deadline:
        return texts::deadline(l10n);
    case KanbanSortBy::priority:
        return texts::priority(l10n);
    case KanbanSortBy::clientName:
        return texts::sortByClient(l10n);
    case KanbanSortBy::daysInStage:
        return texts::sortByDaysInStage(l10n);
    }
    // Reached only by a value outside the cases above, which gets an empty label.
    return {};
}

void KanbanFiltersPanel::scheduleRender()
{
    // A chip is never replaced inside its own click.
    _renderSoon.request();
}

void KanbanFiltersPanel::render()
{
    // takeAt() hands over the layout item, and deleting an item does not delete its widget, so
    // both are released here. The widgets go through deleteLater(), and the loop ends when the
    // empty layout returns null.
    while (QLayoutItem *item = _rows->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    // One snapshot serves all the rows, so they cannot disagree within a render.
    const KanbanFilters filters = _scope.read(kanbanFiltersProvider);
    if (QWidget *types = projectTypeRow(filters))
        _rows->addWidget(types);
    _rows->addWidget(priorityRow(filters));
    _rows->addWidget(sortRow(filters));
    if (filters.hasActiveFilters())
        _rows->addWidget(clearButton(), 0, Qt::AlignLeft);
}

QWidget *KanbanFiltersPanel::projectTypeRow(const KanbanFilters &filters)
{
    const auto types = _scope.read(projectTypesProvider);
    // A null result makes render() leave the row out. That covers a failed load, an empty list and
    // also a reload during which an older value is still present.
    if (!types.hasValue() || types.isLoading() || types.value().isEmpty())
        return nullptr;
    const AppLocalizations l10n = pageTexts(this);
    const auto notifier = _scope.notifier(kanbanFiltersProvider);
    QList<QWidget *> chips;
    for (const ProjectType &type : types.value()) {
        KanbanFilterChip::Look look;
        look.label = getLocalizedName(type, l10n);
        look.tint = QColor::fromRgba(type.isSystem ? kSystemTypeTint : kOwnTypeTint);
        look.selected = filters.selectedProjectTypeIds.contains(type.id);
        look.leadingIcon = type.resolvedIcon().name;
        look.leadingIconSize = 16;
        auto *chip = new KanbanFilterChip(look);
        chip->setObjectName(u"typeChip_"_s + type.id);
        // The id is copied into the handler because type refers into the local list, which is gone
        // by the time of a click.
        connect(chip, &QAbstractButton::clicked, this,
            [notifier, id = type.id] { notifier->toggleProjectType(id); });
        chips.append(chip);
    }
    return sidewaysRow(texts::projectType(l10n), chips, u"projectTypeRow"_s);
}

QWidget *KanbanFiltersPanel::priorityRow(const KanbanFilters &filters)
{
    const AppLocalizations l10n = pageTexts(this);
    const auto notifier = _scope.notifier(kanbanFiltersProvider);
    QList<QWidget *> chips;
    for (ProjectPriority priority : { ProjectPriority::Low, ProjectPriority::Medium,
             ProjectPriority::High, ProjectPriority::Urgent }) {
        KanbanFilterChip::Look look;
        look.label = getLabel(priority, l10n);
        look.tint = QColor::fromRgba(projectPriorityColor(priority));
        look.selected = filters.priorities.contains(priority);
        look.leadingDot = true;
        auto *chip = new KanbanFilterChip(look);
        // The name carries the enumerator's number, so reordering ProjectPriority renames the
        // chips.
        chip->setObjectName(u"priorityChip_%1"_s.arg(int(priority)));
        connect(chip, &QAbstractButton::clicked, this,
            [notifier, priority] { notifier->togglePriority(priority); });
        chips.append(chip);
    }
    // A plain widget serves as the spacer, since sidewaysRow() takes widgets and not layout
    // spacing.
    auto *gap = new QWidget;
    gap->setFixedWidth(16);
    chips.append(gap);
    // Look is filled by position here: label, tint, selected, icon name, icon size. A field
    // inserted among these would shift the values.
    auto *overdue = new KanbanFilterChip({ texts::overdueOnly(l10n), QColor::fromRgba(kOverdueTint),
        filters.showOverdueOnly, u"warning"_s, 14 });
    overdue->setObjectName(u"overdueChip"_s);
    connect(overdue, &QAbstractButton::clicked, this,
        [notifier] { notifier->toggleShowOverdueOnly(); });
    chips.append(overdue);
    auto *cancelled = new KanbanFilterChip({ texts::showCancelled(l10n), ui::theme().colors.error,
        filters.showCancelled, u"cancel"_s, 14 });
    cancelled->setObjectName(u"cancelledChip"_s);
    connect(cancelled, &QAbstractButton::clicked, this,
        [notifier] { notifier->toggleShowCancelled(); });
    chips.append(cancelled);
    return sidewaysRow(texts::priority(l10n), chips, u"priorityRow"_s);
}

QWidget *KanbanFiltersPanel::sortRow(const KanbanFilters &filters)
{
    const AppLocalizations l10n = pageTexts(this);
    const auto notifier = _scope.notifier(kanbanFiltersProvider);
    QList<QWidget *> chips;
    for (KanbanSortBy key : { KanbanSortBy::createdAt, KanbanSortBy::deadline,
             KanbanSortBy::priority, KanbanSortBy::clientName, KanbanSortBy::daysInStage }) {
        KanbanFilterChip::Look look;
        look.label = sortLabel(key, l10n);
        look.tint = ui::theme().colors.primary;
        look.selected = filters.sortBy == key;
        // The direction is one setting for the whole board, so each chip gets the same arrow: up
        // for ascending, down for descending.
        look.trailingIcon = filters.sortAscending ? u"arrow_upward"_s : u"arrow_downward"_s;
        auto *chip = new KanbanFilterChip(look);
        chip->setObjectName(u"sortChip_%1"_s.arg(int(key)));
        connect(
            chip, &QAbstractButton::clicked, this, [notifier, key] { notifier->setSortBy(key); });
        chips.append(chip);
    }
    return sidewaysRow(texts::sortBy(l10n), chips, u"sortRow"_s);
}

QWidget *KanbanFiltersPanel::clearButton()
{
    auto *button = new ui::Button(texts::clearFilters(pageTexts(this)), ui::Button::Variant::Text);
    button->setObjectName(u"clearFiltersButton"_s);
    button->setIconName(u"clear_all"_s);
    const auto notifier = _scope.notifier(kanbanFiltersProvider);
    connect(button, &ui::Button::clicked, this, [notifier] { notifier->clearFilters(); });
    return button;
}

void KanbanFiltersPanel::paintEvent(QPaintEvent *)
{
    // The host card supplies background and border when embedded, so nothing is painted.
    if (_embedded)
        return;
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.fillRect(rect(), theme.colors.surface);
    // The border is the last pixel row: at a height of 120 it fills y = 119.
    painter.fillRect(QRect(0, height() - 1, width(), 1), theme.colors.outlineVariant);
}

void KanbanFiltersPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        scheduleRender();
}
