#pragma once

#include "l10n/app_localizations.h"
#include "presentation/common/projects/kanban_board/kanban_board_rules.h"

#include "data/models/projects/kanban_stage.h"

#include <QWidget>

class QToolButton;

/// The head of a column: the stage's icon and name, an add button on the default stage, the
/// card count (with the WIP limit when one shows) and, over the limit, a warning line.
class KanbanColumnHeader : public QWidget {
    Q_OBJECT
public:
    KanbanColumnHeader(
        const AppLocalizations &l10n, bool compact, bool withAdd, QWidget *parent = nullptr);

    void setState(const KanbanStage &stage, qsizetype count, const KanbanWip &wip);
    /// The badge's text and colours, for what the header shows.
    [[nodiscard]] QString badgeText() const;
    [[nodiscard]] QColor badgeColor() const;
    [[nodiscard]] QColor badgeTextColor() const;
    [[nodiscard]] QSize sizeHint() const override;

signals:
    void addRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] QString stageName() const;

    const AppLocalizations _l10n;
    bool _compact;
    QToolButton *_add = nullptr;
    KanbanStage _stage;
    qsizetype _count = 0;
    KanbanWip _wip;
};
