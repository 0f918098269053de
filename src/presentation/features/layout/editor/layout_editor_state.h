#pragma once

#include "data/models/catalog/catalog.h"
#include "features/layout/domain/catalog_item.h"
#include "features/layout/domain/kitchen_templates.h"
#include "features/layout/domain/layout_document.h"
#include "features/layout/domain/layout_history.h"
#include "features/layout/domain/layout_planner.h"
#include "features/layout/domain/line_switch.h"
#include "presentation/common/layout_pricing/line_move.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <memory>
#include <optional>

class AppClock;
class LayoutPricingHolder;
class LayoutHolder;

/// Whether a refused save met a save someone else made in between.
bool isLayoutConflict(const std::exception_ptr &failure);

/// How far the company's cabinet lines have come.
enum class EditorLines { loading, failed, ready };

/// Why an edit changed nothing, for the screen to say.
enum class EditorRefusal { noRoom, noWidth, wallTooShort, fillNone, cornerTaken };

/// The kitchen layout being edited and everything that keeps it in step with the backend: the
/// load, the one entry every edit passes, undo and redo, the autosave two seconds after the last
/// edit and the save with its version guard. After a failed load it takes no edits and saves
/// nothing, so the stored drawing is never replaced by an empty one.
class LayoutEditorState : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kAutosaveDelay { 2000 };

    LayoutEditorState(std::shared_ptr<LayoutHolder> layouts,
        std::shared_ptr<LayoutPricingHolder> catalog, std::shared_ptr<const AppClock> clock,
        std::optional<QString> projectId, QObject *parent = nullptr);
    ~LayoutEditorState() override;

    [[nodiscard]] const std::optional<QString> &projectId() const { return _projectId; }
    [[nodiscard]] const layout::LayoutDocument &doc() const { return _doc; }
    [[nodiscard]] const layout::LayoutPlanner &planner() const { return _planner; }
    [[nodiscard]] bool loading() const { return _loading; }
    [[nodiscard]] bool loadFailed() const { return _loadFailed; }
    [[nodiscard]] bool saving() const { return _saving; }
    [[nodiscard]] bool dirty() const { return _dirty; }
    [[nodiscard]] EditorLines linesState() const { return _linesState; }
    [[nodiscard]] const QList<CatalogLine> &lines() const { return _lines; }
    [[nodiscard]] const std::optional<QString> &lineId() const { return _lineId; }
    [[nodiscard]] const std::optional<QString> &areaId() const { return _areaId; }
    [[nodiscard]] const std::optional<QString> &selectedId() const { return _selectedId; }
    [[nodiscard]] double wallHeight() const { return _wallHeight; }
    [[nodiscard]] double tallHeight() const { return _tallHeight; }
    [[nodiscard]] std::int64_t serverVersion() const { return _serverVersion; }
    [[nodiscard]] bool canUndo() const { return _history.canUndo(); }
    [[nodiscard]] bool canRedo() const { return _history.canRedo(); }
    /// The items of the lines the drawing uses: the kitchen's and the runs' own.
    [[nodiscard]] QList<layout::CatalogItem> items() const;
    /// The items of the selected area's line (a run's own line, else the kitchen's).
    [[nodiscard]] QList<layout::CatalogItem> paletteItems() const;
    /// The name of the active line with that id; empty when there is none.
    [[nodiscard]] QString lineName(const std::optional<QString> &lineId) const;
    /// The drawing's door colour, else the swatch of the kitchen's line; none without either.
    [[nodiscard]] std::optional<QColor> doorColor() const;
    /// True when the kitchen's line belongs to the starter set.
    [[nodiscard]] bool onStarterLine() const;
    [[nodiscard]] const std::shared_ptr<LayoutPricingHolder> &catalog() const { return _catalog; }
    [[nodiscard]] std::optional<double> dragX() const { return _dragX; }
    [[nodiscard]] std::optional<double> blockedX() const { return _blockedX; }
    [[nodiscard]] bool dragging() const { return _dragStartDoc.has_value(); }

    /// Loads the stored layout and the kitchen's line; again after a failure.
    QCoro::Task<void> load();
    /// Adds the starter line of standard sizes, then loads again; a refused add throws.
    QCoro::Task<void> addStarter();
    /// The items of every line the drawing uses, fetched where they are missing.
    QCoro::Task<QList<layout::CatalogItem>> fetchDrawingItems();
    /// Forgets every line's items, so that new prices are fetched.
    void forgetItems();
    /// Fetches the company's active lines again.
    QCoro::Task<void> reloadLines();
    /// Takes the switched drawing and its line as one undo step; undo brings both back.
    void applySwitch(const LineSwitchResult &result);
    /// Moves the kitchen to another line. When the move fails the line is taken anyway and
    /// the boxes keep their items.
    QCoro::Task<void> changeLine(QString lineId);
    /// Leaves the edits unsaved on purpose: nothing is sent when the editor goes.
    void forgetEdits();
    /// The entry of every edit: the kitchen's line, fillers rebuilt, one undo step when the
    /// document really changed, then the autosave.
    void set(const layout::LayoutDocument &doc,
        const std::optional<QList<layout::CatalogItem>> &items = std::nullopt);
    void setOrSkip(const std::optional<layout::LayoutDocument> &doc);
    /// A whole new drawing (a template, the mirror); the selection follows what is left of it.
    void replaceDrawing(const layout::LayoutDocument &doc);
    /// Stores the document. A refused save throws (a 409 is a save someone else made in between)
    /// and keeps the edits; without a project, or after a failed load, nothing is sent.
    QCoro::Task<void> save(bool quiet = false);
    /// Waits for a save in flight, then saves what is left unsaved; a refused save throws.
    QCoro::Task<void> saveBeforeLeaving();
    /// The document as it is sent: the kitchen's line and at least the highest version seen.
    [[nodiscard]] layout::LayoutDocument outgoing() const;
    void undo(bool redo = false);

    void selectArea(const std::optional<QString> &areaId);
    void selectBox(const std::optional<QString> &boxId);
    void setWallHeight(double inches);
    void setTallHeight(double inches);
    /// A new id: the prefix, the current microseconds in base 36 and a counter.
    QString newId(const QString &prefix);

    void remove();
    void nudge(double distanceIn);
    void flipSelectedHinge();
    void duplicate();
    /// Pushes the selected box to the start (-1) or the end (+1) of its free span.
    void slide(int direction);
    /// Gives the selected box another size; refused with what it lacks when it does not fit.
    void swap(const layout::CatalogItem &item);
    /// Adds a wall (none) or changes its length; refused when its boxes need more room.
    void editWall(const std::optional<QString> &wallId, double lengthIn);
    void deleteWall(const QString &wallId);
    void place(const layout::CatalogItem &item);
    /// Joins the corner's two walls, or leaves both ends open.
    void setJoin(const layout::Corner &corner, layout::WallJoin join);
    /// Puts a corner box of the current wall into that corner; refused when the corner is taken.
    void placeCorner(const layout::Corner &corner, const layout::CatalogItem &item);
    /// Changes the hinge or a finished end of the selected box; the rest stays.
    void setSelectedOptions(const std::optional<QString> &hinge,
        std::optional<bool> finishedEndLeft, std::optional<bool> finishedEndRight);
    /// The kitchen with left and right exchanged, as one undo step.
    void mirror();
    /// Makes the box and its wall the selection at once.
    void selectBoxOn(const QString &areaId, const QString &boxId);
    void fillWalls();

    void dragStart(const QString &boxId, double grabOffsetIn);
    void dragUpdate(double pointerIn);
    void dragEnd();
    /// Puts the box back where the drag found it, with no undo step.
    void dragCancel();
    /// Shows an island where a drag has it: no undo step, no autosave yet.
    void showRunMove(const layout::LayoutDocument &doc);
    /// Ends an island drag begun on `start`: one undo step when the drawing changed.
    void endRunMove(const layout::LayoutDocument &start);
    /// The items of one line, fetched when they are missing.
    QCoro::Task<QList<layout::CatalogItem>> lineItems(QString lineId);

signals:
    void changed();
    void saved();
    /// An autosave met a save someone else made in between.
    void conflicted();
    /// A load, an autosave or a line's items failed.
    void failed(std::exception_ptr failure);
    void refused(EditorRefusal why);
    /// The size `sku` needs `moreIn` inches more than the box has.
    void sizeRefused(QString sku, double moreIn);
    /// The drawing moved to another line.
    void switched(const LineSwitchResult &result);

private:
    QCoro::Task<std::optional<QString>> chooseLine(
        layout::LayoutDocument loaded, QList<CatalogLine> lines);
    QCoro::Task<void> fetchItems(QString lineId);
    QCoro::Task<void> autosaveAfter(quint64 turn);
    void armAutosave();
    void repairSelection();
    [[nodiscard]] bool editable() const;
    /// The kitchen's line, then the own lines of the runs, each once.
    [[nodiscard]] QStringList drawingLines() const;
    [[nodiscard]] std::optional<QString> firstWallId() const;
    [[nodiscard]] std::optional<QString> areaLine() const;

    std::shared_ptr<LayoutHolder> _layouts;
    std::shared_ptr<LayoutPricingHolder> _catalog;
    std::shared_ptr<const AppClock> _clock;
    std::optional<QString> _projectId;
    layout::LayoutPlanner _planner;
    layout::LayoutDocument _doc;
    bool _loading = true;
    bool _loadFailed = false;
    bool _saving = false;
    bool _dirty = false;
    EditorLines _linesState = EditorLines::loading;
    QList<CatalogLine> _lines;
    QHash<QString, QList<layout::CatalogItem>> _itemsByLine;
    std::optional<QString> _lineId;
    std::optional<QString> _areaId;
    std::optional<QString> _selectedId;
    double _wallHeight = 30;
    double _tallHeight = 84;
    int _idCounter = 0;
    layout::LayoutHistory _history;
    layout::LineSwitchSteps _lineSteps;
    std::optional<layout::LayoutDocument> _dragStartDoc;
    double _grabOffset = 0;
    std::optional<double> _blockedX;
    std::optional<double> _dragX;
    quint64 _autosaveTurn = 0;
    std::int64_t _serverVersion = 1;
};
