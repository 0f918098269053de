#pragma once

#include "l10n/app_localizations.h"
#include "presentation/common/projects/kanban_card/kanban_card_badges.h"
#include "presentation/common/projects/kanban_card/kanban_card_layout.h"

#include "core/utils/time/date_time.h"
#include "data/models/projects/project.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace ui {
struct Theme;
}

/// The pictures a card draws, supplied by the view that places it.
class KanbanCardPictures {
public:
    virtual ~KanbanCardPictures() = default;
    [[nodiscard]] virtual KanbanThumbnailView thumbnail(const QString &url) = 0;
    [[nodiscard]] virtual std::optional<QImage> avatar(const QString &url) = 0;
    /// Loads the thumbnail at the address afresh.
    virtual void retry(const QString &url) = 0;
};

/// Where the card's own controls were drawn, in the coordinates it was painted in.
struct KanbanCardHitAreas {
    QRectF card;
    QRectF reorderHandle;
    QRectF retryPill;
    /// A thumbnail on its way: its address and the box its loading ring turns in.
    QString loadingUrl;
    QRectF loadingBox;
};

/// The card of one project or phase, painted: the board's columns, the search results and the
/// card designer's preview all draw through it. It keeps nothing between paints.
class ProjectKanbanCard {
public:
    /// The space left under every card in a list.
    static constexpr int kGap = 8;

    ProjectKanbanCard(const Project &project, const KanbanCardPreferences &prefs,
        const KanbanCardOptions &options, const AppLocalizations &l10n, DateTime now);
    /// The card with its fields already decided, as a view that keeps them between paints.
    ProjectKanbanCard(const Project &project, const KanbanCardPreferences &prefs,
        const KanbanCardOptions &options, const AppLocalizations &l10n, KanbanCardLayout layout);

    /// The card's height at this width, without the gap under it.
    [[nodiscard]] int heightForWidth(int width) const;
    /// Paints the card into `rect` (its height as `heightForWidth` gives it).
    KanbanCardHitAreas paint(
        QPainter &painter, const QRectF &rect, KanbanCardPictures *pictures) const;
    [[nodiscard]] const KanbanCardLayout &layout() const { return _layout; }

private:
    const Project &_project;
    const KanbanCardPreferences &_prefs;
    KanbanCardOptions _options;
    const AppLocalizations _l10n;
    KanbanCardLayout _layout;
};

/// The loading ring at the centre of a pending card's veil, `turn` (0 to 1) round.
QRectF kanbanPendingLoaderRect(const QRectF &card);
void paintKanbanPendingLoader(QPainter &painter, const QRectF &card, qreal share, qreal turn);

/// The tap highlight: hover or press, clipped to the card's rounded shape.
enum class KanbanCardHighlight { None, Hovered, Pressed };
void paintKanbanCardHighlight(QPainter &painter, const QRectF &card, KanbanCardHighlight highlight);

/// White on a light theme, a deep blue-grey on a dark one.
QColor kanbanCardBackgroundColor(const ui::Theme &theme);
