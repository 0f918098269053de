#pragma once

#include "presentation/common/projects/kanban_board/kanban_painted_cards.h"
#include "presentation/common/projects/kanban_board/kanban_pending_fade.h"
#include "presentation/common/projects/kanban_card/project_kanban_card.h"

#include <QCache>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QStyledItemDelegate>

class AppLocalizations;
class QAbstractItemView;
class QTimer;

/// What every card of a board shares: the look settings, the language, the pictures and the
/// cards already painted.
struct KanbanCardContext {
    KanbanCardPreferences prefs;
    bool compact = false;
    /// The width every card of a column is laid out at.
    int cardWidth = 306;
    const AppLocalizations *l10n = nullptr;
    /// The moment a card's deadline is counted from.
    DateTime now;
    KanbanCardPictures *pictures = nullptr;
    mutable KanbanPaintedCards painted;
};

/// Paints a column's cards; only the rows in view are painted. Cards are kept as pictures; a
/// card whose pending veil fades is painted afresh every frame until the fade ends, and a
/// thumbnail's loading ring is painted again over the kept picture every frame while it loads.
/// The card under the pointer is highlighted, more while pressed.
class KanbanCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    /// Frames of the moving parts.
    static constexpr int kFrameMs = 16;
    /// One turn of a pending card's loading ring.
    static constexpr int kPendingTurnMs = 1000;
    /// Cards kept measured: more than a column holds, so that laying a whole column out measures
    /// each card once; beyond it the card measured least recently is measured again when asked.
    static constexpr qsizetype kMeasuredCards = 2048;

    KanbanCardDelegate(const KanbanCardContext &context, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(
        const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    /// Paints the card at `index` in `rect` (the row's place in its view) at the pixel `ratio`
    /// into the board's kept pictures, so that it is blitted when it comes into view; whether it
    /// was painted now (false when it was kept already, or is pending).
    bool paintAhead(const QModelIndex &index, const QRect &rect, qreal ratio) const;
    /// The fields the row's card shows.
    [[nodiscard]] const KanbanCardLayout &cardLayout(const QModelIndex &index) const;
    /// Where the row's handle and retry pill were last painted, in viewport coordinates.
    [[nodiscard]] KanbanCardHitAreas hitAreas(int row) const { return _areas.value(row); }
    /// The row shown faded while its card is dragged elsewhere; -1 for none.
    void setLiftedRow(int row) { _liftedRow = row; }
    /// Forgets the measured cards, as when the look settings change.
    void forgetSizes();
    void forgetHitAreas() { _areas.clear(); }
    [[nodiscard]] qsizetype measuredCards() const { return _measured.size(); }
    /// Forgets the painted cards, as when a picture arrives.
    void forgetPaintedCards() { _context.painted.clear(); }
    /// The clock of the pending veils' fade; tests set their own.
    void setFadeClock(KanbanPendingFade::Clock clock)
    {
        _fade = KanbanPendingFade(std::move(clock));
    }
    [[nodiscard]] int hoveredRow() const { return _hoveredRow; }
    [[nodiscard]] int pressedRow() const { return _pressedRow; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] KanbanCardOptions optionsFor(const QModelIndex &index) const;
    /// A card's picture: the size of its row less the gap below it.
    static QSize pictureSize(const QRect &row);
    /// What a card's kept picture is kept under: its content, its form, its size and its look.
    static size_t pictureKey(
        const Project &project, const KanbanCardOptions &options, const QSize &size, qreal ratio);
    /// The card painted afresh, its controls' places relative to its top left corner.
    [[nodiscard]] KanbanPaintedCards::Card picture(const Project &project,
        const KanbanCardOptions &options, const QSize &size, qreal ratio) const;
    void watchView(const QWidget *widget) const;
    void askForFrame(const QRect &rect) const;
    void turnLoadingRing(QPainter &painter, const KanbanCardHitAreas &areas) const;
    void turnPendingLoader(QPainter &painter, const QRectF &card, qreal share) const;
    void setPointerRows(int hovered, int pressed);
    void nextFrame();

    const KanbanCardContext &_context;
    /// A card measured once: its fields and its height at the column's width.
    struct MeasuredCard {
        KanbanCardLayout layout;
        int height = 0;
    };
    /// Measured cards by the card's content, the width and the form.
    [[nodiscard]] const MeasuredCard &measured(
        const Project &project, const KanbanCardOptions &options) const;
    mutable QCache<size_t, MeasuredCard> _measured { kMeasuredCards };
    mutable QHash<int, KanbanCardHitAreas> _areas;
    mutable KanbanPendingFade _fade;
    /// The view painted into, watched for the pointer; its rows with moving parts.
    mutable QPointer<QAbstractItemView> _view;
    mutable QList<QRect> _movingRects;
    QTimer *_frames;
    int _liftedRow = -1;
    int _hoveredRow = -1;
    int _pressedRow = -1;
};
