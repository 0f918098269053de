#pragma once

#include "presentation/features/crm/widgets/kanban/project_kanban_card.h"

#include <QHash>
#include <QStyledItemDelegate>

class AppLocalizations;

/// What every card of a board shares: the look settings, the language and the pictures.
struct KanbanCardContext {
    KanbanCardPreferences prefs;
    bool compact = false;
    /// The width every card of a column is laid out at.
    int cardWidth = 306;
    const AppLocalizations *l10n = nullptr;
    KanbanCardPictures *pictures = nullptr;
};

/// Paints a column's cards; only the rows in view are painted.
class KanbanCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    KanbanCardDelegate(const KanbanCardContext &context, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(
        const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    /// Where the row's handle and retry pill were last painted, in viewport coordinates.
    [[nodiscard]] KanbanCardHitAreas hitAreas(int row) const { return _areas.value(row); }
    /// The row shown faded while its card is dragged elsewhere; -1 for none.
    void setLiftedRow(int row) { _liftedRow = row; }
    void forgetSizes();

private:
    [[nodiscard]] KanbanCardOptions optionsFor(const QModelIndex &index) const;

    const KanbanCardContext &_context;
    mutable QHash<QString, int> _heights;
    mutable QHash<int, KanbanCardHitAreas> _areas;
    int _liftedRow = -1;
};
