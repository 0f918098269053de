/*
 * Builds one card row per project, top to bottom in the order given, inside a scroll area that
 * scrolls only vertically. Selection and money display are read once, while the rows are built;
 * nothing here updates them later. Taps and long presses leave as the view's own signals, with the
 * project they belong to.
 */
#include "presentation/features/projects/board/projects_list_view.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"

#include "ui/theme.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ProjectsListView::ProjectsListView(const QList<Project> &cards, ProjectRowMoney money,
    const QStringList &selectedIds, bool selectionMode, QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(u"projectsListView"_s);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    const ui::Theme &theme = ui::theme();
    auto *holder = new QWidget;
    holder->setObjectName(u"projectsListHolder"_s);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(
        theme.spacing.md, theme.spacing.sm, theme.spacing.md, theme.spacing.sm);
    column->setSpacing(theme.spacing.sm);
    for (const Project &card : cards) {
        auto *row
            = new ProjectBoardRow(l10n, card, money, selectedIds.contains(card.id), selectionMode);
        // Queued, so the row finishes its own event handling before a receiver runs and perhaps
        // replaces this list; the lambda holds its own copy of the project.
        connect(
            row, &ProjectBoardRow::tapped, this, [this, card] { emit projectTapped(card); },
            Qt::QueuedConnection);
        connect(
            row, &ProjectBoardRow::longPressed, this,
            [this, card] { emit projectLongPressed(card); }, Qt::QueuedConnection);
        column->addWidget(row);
    }
    column->addStretch(1);
    setWidget(holder);
}

QList<ProjectBoardRow *> ProjectsListView::rows() const
{
    return widget()->findChildren<ProjectBoardRow *>();
}
