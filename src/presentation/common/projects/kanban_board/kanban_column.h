#pragma once

#include "l10n/app_localizations.h"
#include "presentation/common/projects/kanban_board/kanban_board_rules.h"

#include "data/models/projects/kanban_stage.h"
#include "data/models/projects/project.h"

#include <QFrame>
#include <QSet>

class KanbanCardDelegate;
class KanbanColumnHeader;
class KanbanColumnModel;
class KanbanColumnView;
class QLabel;
class QPushButton;
class QToolButton;
class QVariantAnimation;
struct KanbanCardContext;

/// One stage's column: accent bar, header, the cards and, in the compact form, the view-more
/// and show-less buttons. It shows how a card hovering over it would be received.
class KanbanColumn : public QFrame {
    Q_OBJECT
public:
    enum class DropLook { None, Accept, Refuse };

    struct Setup {
        bool compact = false;
        bool withAdd = false;
        bool withExpandToggle = false;
        bool withViewAll = false;
        std::optional<int> maxProjects;
    };

    KanbanColumn(const KanbanCardContext &context, const AppLocalizations &l10n, Setup setup,
        QWidget *parent = nullptr);

    /// Shows the column's cards; `pendingIds` are the projects whose move here waits.
    void setCards(const KanbanStage &stage, const QList<Project> &cards,
        const QSet<QString> &pendingIds, bool showWipLimits, bool expanded);
    void setDropLook(DropLook look);

    [[nodiscard]] const KanbanStage &stage() const { return _stage; }
    [[nodiscard]] const KanbanWip &wip() const { return _wip; }
    [[nodiscard]] DropLook dropLook() const { return _look; }
    [[nodiscard]] KanbanColumnView *list() const { return _list; }
    [[nodiscard]] KanbanColumnModel *model() const { return _model; }
    [[nodiscard]] KanbanColumnHeader *header() const { return _header; }
    /// The cards the column holds, the hidden ones of a collapsed column included.
    [[nodiscard]] const QList<Project> &cards() const { return _cards; }
    void refreshCards();
    /// Measures every card again, as when the look settings change.
    void remeasureCards();
    /// Paints ahead up to `cards` of the cards its list shows at its place, whether or not the
    /// board shows the column; gives how many it painted (fewer: none is left to paint).
    int paintCardsAhead(int cards);

signals:
    void cardTapped(const Project &project);
    void contextMenuRequested(const Project &project, QPoint globalPos);
    void cardLifted(const Project &project, QPoint grabOffset, QPoint globalPos);
    void cardDragged(QPoint globalPos);
    void cardDropped(QPoint globalPos);
    void reorderRequested(int oldIndex, int newIndex);
    void retryRequested(const QString &url);
    void expandToggled();
    void viewAllRequested();
    void addRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildFooter(qsizetype hidden, bool expanded);

    const KanbanCardContext &_context;
    const AppLocalizations _l10n;
    Setup _setup;
    KanbanStage _stage;
    QList<Project> _cards;
    KanbanWip _wip;
    DropLook _look = DropLook::None;
    KanbanColumnHeader *_header;
    KanbanColumnModel *_model;
    KanbanCardDelegate *_delegate;
    KanbanColumnView *_list;
    QLabel *_empty;
    QWidget *_footer;
    QPushButton *_more;
    QPushButton *_less;
    QToolButton *_viewAll;
    QWidget *_refuseLayer;
    QVariantAnimation *_tint;
    qreal _tintProgress = 1;
};
