/*
 * Gives board tests short builders for stages and cards, and a fixture that shows a real board and
 * records its signals. A test calls open() with its inputs, acts on the board by mouse, and reads
 * moves, reorders and taps. Cards are addressed by the slug of their column and their row, which
 * cardCentre() and dragCard() turn into positions.
 */
#pragma once

#include "presentation/common/projects/kanban_board/kanban_board.h"
#include "presentation/common/projects/kanban_board/kanban_column.h"
#include "presentation/common/projects/kanban_board/kanban_column_model.h"
#include "presentation/common/projects/kanban_board/kanban_column_view.h"

#include "l10n/app_localizations.h"

#include "support/wait.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kanbanboardfixture {

// Derives the id and name from the slug, so "lead" gives "lead-id" and "Lead". The slug must not
// be empty, as its first character is read. Without a list of transitions the field stays unset,
// which differs from an empty list.
inline KanbanStage boardStage(const QString &slug, qint64 sortOrder,
    std::optional<QStringList> allowed = std::nullopt, std::optional<qint64> wip = std::nullopt)
{
    KanbanStage stage;
    stage.id = slug + QStringLiteral("-id");
    stage.slug = slug;
    stage.name = slug.at(0).toUpper() + slug.mid(1);
    stage.sortOrder = sortOrder;
    stage.allowedTransitions = std::move(allowed);
    stage.wipLimit = wip;
    return stage;
}

inline Project boardCard(const QString &id, const KanbanStage &stage, const QString &title)
{
    Project project;
    project.id = id;
    project.title = title;
    project.kanbanStage = stage;
    return project;
}

/// A board of columns in a window, with the board's signals recorded.
class KanbanBoardTest : public testing::Test {
protected:
    void open(const KanbanBoardInputs &inputs, QSize size = { 1280, 720 })
    {
        // The window owns the board, so a second call destroys the earlier one. Records of an
        // earlier board are not cleared.
        window = std::make_unique<QWidget>();
        board = new KanbanBoard(l10n, window.get());
        board->setInputs(inputs);
        board->resize(size);
        window->resize(size);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Connected after the window is exposed, so signals sent while the board is being set up
        // are not recorded.
        QObject::connect(board, &KanbanBoard::projectMoveRequested, board,
            [this](const Project &project, const KanbanStage &target) {
                moves << std::make_pair(project.id, target.slug);
            });
        QObject::connect(board, &KanbanBoard::projectReorderRequested, board,
            [this](const KanbanStageRef &stage, int from, int to) {
                reorders << std::make_tuple(stage.slug, from, to);
            });
        QObject::connect(board, &KanbanBoard::projectTapped, board,
            [this](const Project &project) { taps << project.id; });
        QApplication::processEvents();
    }

    KanbanColumn *column(const QString &slug) const
    {
        return board->findChild<KanbanColumn *>(QStringLiteral("kanbanColumn_") + slug);
    }

    /// The centre of a card in its list's viewport.
    QPoint cardCentre(const QString &slug, int row) const
    {
        // Needs an existing column, as column() gives null for an unknown slug.
        KanbanColumnView *list = column(slug)->list();
        return list->visualRect(list->model()->index(row, 0)).center();
    }

    /// Holds a card past the lift delay, carries it to `target`'s list and lets go there.
    void dragCard(const QString &from, int row, const QString &target)
    {
        QWidget *source = column(from)->list()->viewport();
        const QPoint start = cardCentre(from, row);
        // The press must be held until the preview exists: moving earlier would not count as
        // carrying a card.
        QTest::mousePress(source, Qt::LeftButton, {}, start);
        testsupport::waitUntil([this] { return board->dragPreview() != nullptr; });
        // A column whose list is hidden is aimed at as a whole.
        QWidget *goal = column(target)->list()->isVisible()
            ? column(target)->list()->viewport()
            : static_cast<QWidget *>(column(target));
        const QPoint global = goal->mapToGlobal(QPoint(goal->width() / 2, 40));
        // Move and release go to the widget that was pressed, as Qt keeps sending mouse events
        // there while the button is down. The target point is therefore converted into the
        // source's coordinates.
        QTest::mouseMove(source, source->mapFromGlobal(global));
        QTest::mouseRelease(source, Qt::LeftButton, {}, source->mapFromGlobal(global));
    }

    AppLocalizations l10n { QStringLiteral("en") };
    std::unique_ptr<QWidget> window;
    KanbanBoard *board = nullptr;
    QList<std::pair<QString, QString>> moves;
    QList<std::tuple<QString, int, int>> reorders;
    QStringList taps;
};

} // namespace kanbanboardfixture
