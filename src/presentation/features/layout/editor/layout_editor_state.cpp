/*
 * Holds one project's kitchen drawing while it is edited, with the catalog line chosen for it, the
 * selection and the undo history. load() reads the drawing first and the catalog second, so a
 * catalog failure still leaves a drawing to show. Edits such as placing or removing a box have the
 * planner work out a new document and pass it to set(), which renews the fillers, records the undo
 * step, marks the drawing unsaved and starts the autosave wait. Drags write the document directly
 * and record a single step at their end. The coroutines check a QPointer after waiting, because
 * the object may be destroyed meanwhile.
 */
#include "presentation/features/layout/editor/layout_editor_state.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_log.h"
#include "core/tasks/clock_wait.h"
#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/corner_planning.h"
#include "features/layout/domain/mirror_layout.h"
#include "features/layout/domain/shop_units.h"
#include "features/layout/domain/wall_layout_engine.h"
#include "features/layout/drawing/plan_geometry.h"
#include "presentation/common/catalog/catalog_lines.h"
#include "presentation/common/layout/layout_holder.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"

#include <QPointer>

#include <qcoro/qcorosignal.h>

#include <chrono>

using namespace Qt::StringLiterals;
using layout::LayoutDocument;

namespace {

constexpr double kEditorTolerance = 0.0001;

bool hasArea(const LayoutDocument &doc, const std::optional<QString> &areaId)
{
    if (!areaId)
        return false;
    // Searches allWalls(), not the walls() list that firstWallId() takes its wall from.
    return std::ranges::any_of(
        doc.allWalls(), [&](const layout::LayoutWall &wall) { return wall.id == *areaId; });
}

bool hasBox(const LayoutDocument &doc, const std::optional<QString> &boxId)
{
    if (!boxId)
        return false;
    return std::ranges::any_of(
        doc.placements(), [&](const layout::BoxPlacement &box) { return box.id == *boxId; });
}

LayoutDocument withVersion(const LayoutDocument &doc, std::int64_t version)
{
    // The version is changed in a copy of the fields and a new document is built from it, so the
    // caller's document stays as it was.
    LayoutDocument::Fields fields = doc.fields();
    fields.version = version;
    return LayoutDocument(std::move(fields));
}

// The last save of a screen that is gone: nobody is left to hear how it went.
QCoro::Task<void> sendUnheard(
    std::shared_ptr<LayoutHolder> layouts, QString projectId, LayoutDocument doc)
{
    // The task is started from the destructor and not awaited, so a failure has to end here in the
    // log. The holder, the id and the document are taken by value because they must outlive the
    // state object.
    try {
        auto saving = layouts->save(projectId, doc);
        co_await std::move(saving);
    } catch (...) {
        logIgnoredFailure(u"[LayoutEditor] saving on leaving"_s, std::current_exception());
    }
}

} // namespace

bool isLayoutConflict(const std::exception_ptr &failure)
{
    // 409 is the HTTP status for a conflict. Autosave reports it through conflicted() instead of
    // failed().
    return failureStatus(failure) == 409;
}

LayoutEditorState::LayoutEditorState(std::shared_ptr<LayoutHolder> layouts,
    std::shared_ptr<LayoutPricingHolder> catalog, std::shared_ptr<const AppClock> clock,
    std::optional<QString> projectId, QObject *parent)
    : QObject(parent)
    , _layouts(std::move(layouts))
    , _catalog(std::move(catalog))
    , _clock(std::move(clock))
    , _projectId(std::move(projectId))
    // The shop's units decide the narrowest filler the planner makes.
    , _planner(layout::WallLayoutEngine(kEditorTolerance), layout::ShopUnits::current())
    , _doc(LayoutDocument::Fields {})
{ }

LayoutEditorState::~LayoutEditorState()
{
    ++_autosaveTurn;
    // Unsaved edits are still sent when the object goes. editable() keeps a drawing whose load
    // failed or has not ended from being written over the stored one; calling forgetEdits()
    // beforehand prevents the send.
    if (_dirty && _projectId && editable())
        sendUnheard(_layouts, *_projectId, outgoing());
}

QStringList LayoutEditorState::drawingLines() const
{
    // The chosen line comes first and each line appears once. With "a" chosen and runs on "b", "a"
    // and "b", the result is "a", "b".
    QStringList used;
    if (_lineId)
        used.append(*_lineId);
    for (const QString &line : runLines(_doc)) {
        if (!used.contains(line))
            used.append(line);
    }
    return used;
}

QList<layout::CatalogItem> LayoutEditorState::items() const
{
    QList<layout::CatalogItem> all;
    // A line whose items have not been fetched adds nothing, so the list can be incomplete until
    // fetchDrawingItems() has run.
    for (const QString &line : drawingLines())
        all.append(_itemsByLine.value(line));
    return all;
}

QString LayoutEditorState::lineName(const std::optional<QString> &lineId) const
{
    // A missing id compares unequal to every line, so it gives an empty name just as an unknown id
    // does.
    const auto line = std::ranges::find_if(
        _lines, [&](const CatalogLine &candidate) { return lineId == candidate.id; });
    return line != _lines.end() ? line->name : QString();
}

std::optional<QColor> LayoutEditorState::doorColor() const
{
    // A colour set on the drawing wins over the swatch of the chosen line. With neither there is
    // no colour.
    if (const std::optional<QColor> own = layout::doorColorFromHex(_doc.doorColorHex()))
        return own;
    const auto line = std::ranges::find_if(
        _lines, [&](const CatalogLine &candidate) { return _lineId == candidate.id; });
    return line != _lines.end() ? layout::doorColorFromHex(line->swatchHex) : std::nullopt;
}

bool LayoutEditorState::onStarterLine() const
{
    return std::ranges::any_of(
        _lines, [&](const CatalogLine &line) { return _lineId == line.id && line.isStarter; });
}

QCoro::Task<QList<layout::CatalogItem>> LayoutEditorState::fetchDrawingItems()
{
    QPointer self(this);
    // The list of lines is taken once, before the first wait; a line that enters the drawing
    // during the fetches is not fetched by this call. A failed fetch ends the loop and reaches the
    // awaiting caller.
    for (const QString &line : drawingLines()) {
        auto fetching = fetchItems(line);
        co_await std::move(fetching);
        if (!self)
            co_return {};
    }
    co_return items();
}

void LayoutEditorState::forgetItems()
{
    // The next fetchItems() of a line asks the catalog again. Until then items() is empty, and
    // that is what set() gives the planner when its caller passes no items.
    _itemsByLine.clear();
}

QCoro::Task<void> LayoutEditorState::reloadLines()
{
    QPointer self(this);
    auto listing = _catalog->getLines();
    QList<CatalogLine> lines = co_await std::move(listing);
    if (!self)
        co_return;
    // Replaces the list of lines alone: the chosen line and the items already fetched stay. A
    // failed listing throws to the caller and leaves the old list in place.
    _lines = std::move(lines);
    emit changed();
}

void LayoutEditorState::applySwitch(const LineSwitchResult &result)
{
    if (!editable())
        return;
    // Notes which line the drawing had before the switch. undo() looks the line up by document, so
    // the old drawing must be marked before set() replaces it.
    if (_lineId)
        _lineSteps.mark(_doc, *_lineId);
    QHash<QString, QList<layout::CatalogItem>> byLine;
    for (const layout::CatalogItem &item : result.items)
        byLine[item.lineId].append(item);
    // Each line found in the result has its cached items replaced as a whole; lines the result
    // doesn't mention keep theirs.
    for (auto line = byLine.cbegin(); line != byLine.cend(); ++line)
        _itemsByLine.insert(line.key(), line.value());
    _lineId = result.lineId;
    set(result.doc.withLook(result.doc.doorColorHex(), result.lineId), result.items);
    // Marks _doc and not result.doc, because set() may have changed the fillers and redo brings
    // back the document as it was kept.
    _lineSteps.mark(_doc, result.lineId);
    emit changed();
    emit switched(result);
}

QCoro::Task<void> LayoutEditorState::changeLine(QString lineId)
{
    if (lineId.isEmpty() || lineId == _lineId || !editable())
        co_return;
    QPointer self(this);
    try {
        auto moving = moveToLine(_catalog, _doc, items(), lineId, lineName(lineId));
        const LineSwitchResult result = co_await std::move(moving);
        if (self)
            applySwitch(result);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!self)
            co_return;
        // The new line stays chosen even though its boxes could not be moved. The drawing keeps
        // its old boxes, and outgoing() will write the new line with the next save.
        _lineId = lineId;
        emit changed();
        emit failed(failure);
    }
}

std::optional<QString> LayoutEditorState::areaLine() const
{
    // A run with a line of its own overrides the drawing's line, so the palette offers items that
    // belong to the selected area.
    if (_areaId) {
        if (const auto area = _doc.runOf(*_areaId); area && area->run.lineId)
            return area->run.lineId;
    }
    return _lineId;
}

QList<layout::CatalogItem> LayoutEditorState::paletteItems() const
{
    const std::optional<QString> line = areaLine();
    return line ? _itemsByLine.value(*line) : QList<layout::CatalogItem> {};
}

std::optional<QString> LayoutEditorState::firstWallId() const
{
    // first() needs a non-empty list; a drawing without walls has no area to select.
    if (_doc.walls().isEmpty())
        return std::nullopt;
    return _doc.walls().first().id;
}

bool LayoutEditorState::editable() const
{
    // A failed catalog doesn't block editing, since that path of load() leaves _loadFailed false.
    return !_loading && !_loadFailed;
}

QCoro::Task<void> LayoutEditorState::fetchItems(QString lineId)
{
    // A cached line costs no request, even when its list is empty. A failed fetch caches nothing,
    // so a later call tries again.
    if (_itemsByLine.contains(lineId))
        co_return;
    QPointer self(this);
    auto fetching = _catalog->allItems(lineId, std::nullopt, std::nullopt);
    const QList<CatalogItem> fetched = co_await std::move(fetching);
    if (self)
        _itemsByLine.insert(lineId, layoutItemsOf(fetched));
}

QCoro::Task<std::optional<QString>> LayoutEditorState::chooseLine(
    LayoutDocument loaded, QList<CatalogLine> lines)
{
    // Three choices in order: the line the drawing names, if it still exists, then the line that
    // holds the first box's item, then the default.
    const auto named = std::ranges::find_if(
        lines, [&](const CatalogLine &line) { return loaded.lineId() == line.id; });
    if (named != lines.end())
        co_return named->id;
    if (!loaded.placements().isEmpty()) {
        const QString itemId = loaded.placements().first().catalogItemId;
        QPointer self(this);
        // Lines are fetched one by one up to the first match. With lines A, B and C and a box from
        // B, A and B are fetched and B is returned; C is not requested. What was fetched stays
        // cached for later use.
        for (const CatalogLine &line : lines) {
            auto fetching = fetchItems(line.id);
            co_await std::move(fetching);
            if (!self)
                co_return std::nullopt;
            const QList<layout::CatalogItem> &items = _itemsByLine[line.id];
            if (std::ranges::any_of(
                    items, [&](const layout::CatalogItem &item) { return item.id == itemId; }))
                co_return line.id;
        }
    }
    co_return defaultLineId(lines);
}

QCoro::Task<void> LayoutEditorState::load()
{
    if (!_projectId)
        co_return;
    QPointer self(this);
    // From here until the load ends editable() is false, so set() ignores edits that the loaded
    // drawing would overwrite.
    _loading = true;
    _loadFailed = false;
    _linesState = EditorLines::loading;
    emit changed();
    std::optional<LayoutDocument> stored;
    try {
        auto fetching = _layouts->get(*_projectId);
        stored = co_await std::move(fetching);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!self)
            co_return;
        // Nothing may be saved over a drawing the editor has not seen.
        _loading = false;
        _loadFailed = true;
        emit changed();
        emit failed(failure);
        co_return;
    }
    if (!self)
        co_return;
    // A project without a stored drawing keeps the document the editor already holds.
    const LayoutDocument loaded = stored.value_or(_doc);
    QList<CatalogLine> lines;
    std::optional<QString> line;
    // The lines and the choice are gathered in locals while waiting. The members change together
    // afterwards, with no wait in between, so a listener never sees the new lines with the old
    // drawing.
    try {
        auto listing = _catalog->getLines();
        lines = co_await std::move(listing);
        if (!self)
            co_return;
        auto choosing = chooseLine(loaded, lines);
        line = co_await std::move(choosing);
        if (!self)
            co_return;
        if (line) {
            auto fetching = fetchItems(*line);
            co_await std::move(fetching);
        }
    } catch (...) {
        if (!self)
            co_return;
        // The drawing was read even though the catalog failed, so it is shown and can be edited.
        // The failure is told through _linesState, not through failed().
        _doc = loaded;
        _areaId = firstWallId();
        _linesState = EditorLines::failed;
        _loading = false;
        emit changed();
        co_return;
    }
    if (!self)
        co_return;
    _lines = lines;
    _linesState = EditorLines::ready;
    _doc = loaded;
    // The highest version seen is kept, so an older answer can't lower what outgoing() sends.
    _serverVersion = std::max(_serverVersion, _doc.version());
    _lineId = line;
    _areaId = firstWallId();
    _selectedId.reset();
    _loading = false;
    emit changed();
}

QCoro::Task<void> LayoutEditorState::addStarter()
{
    QPointer self(this);
    auto adding = _catalog->addStarterCatalog();
    co_await std::move(adding);
    if (!self)
        co_return;
    // Loads again from the beginning so that chooseLine() runs with the new catalog in the list.
    auto loading = load();
    co_await std::move(loading);
}

void LayoutEditorState::forgetEdits()
{
    // A new turn makes any waiting autosave stale, and the cleared flag stops the destructor from
    // sending. The drawing itself is not reverted.
    ++_autosaveTurn;
    _dirty = false;
}

void LayoutEditorState::set(
    const LayoutDocument &doc, const std::optional<QList<layout::CatalogItem>> &items)
{
    if (!editable())
        return;
    // A document that names no line takes the chosen one, so the comparison below doesn't see a
    // lost line as an edit.
    const std::optional<QString> line = doc.lineId() ? doc.lineId() : _lineId;
    const LayoutDocument looked = doc.withLook(doc.doorColorHex(), line);
    const LayoutDocument next
        = _planner.withFillers(looked, items.value_or(this->items()), _wallHeight);
    // Compared after the fillers are renewed: an edit that ends in the same drawing adds no undo
    // step and starts no save.
    if (next.encoded() == _doc.encoded())
        return;
    // The old document has to be recorded before it is replaced, as it is what undo returns to.
    _history.record(_doc);
    _doc = next;
    _dirty = true;
    emit changed();
    armAutosave();
}

void LayoutEditorState::setOrSkip(const std::optional<LayoutDocument> &doc)
{
    if (doc)
        set(*doc);
}

void LayoutEditorState::replaceDrawing(const LayoutDocument &doc)
{
    set(doc);
    // The new drawing may lack the selected wall or box. set() has already emitted changed() with
    // the old selection, hence the second signal.
    repairSelection();
    emit changed();
}

void LayoutEditorState::repairSelection()
{
    // Emits nothing itself; callers send changed() once the selection is right.
    if (!hasArea(_doc, _areaId))
        _areaId = firstWallId();
    if (!hasBox(_doc, _selectedId))
        _selectedId.reset();
}

void LayoutEditorState::armAutosave()
{
    if (!_projectId)
        return;
    // Each edit starts its own wait and makes earlier ones stale. After edits with turns 4, 5 and
    // 6, the waits for 4 and 5 end without saving and the wait for 6 saves.
    autosaveAfter(++_autosaveTurn);
}

QCoro::Task<void> LayoutEditorState::autosaveAfter(quint64 turn)
{
    QPointer self(this);
    auto pausing = pauseFor(kAutosaveDelay, _clock);
    co_await std::move(pausing);
    if (!self || turn != _autosaveTurn || !_dirty)
        co_return;
    // Two saves must not overlap, so the edit waits for another round while one is under way.
    if (_saving) {
        armAutosave();
        co_return;
    }
    // Nobody waits for an autosave: its failure is told through the signals.
    try {
        auto saving = save(true);
        co_await std::move(saving);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!self)
            co_return;
        if (isLayoutConflict(failure))
            emit conflicted();
        else
            emit failed(failure);
    }
}

LayoutDocument LayoutEditorState::outgoing() const
{
    const LayoutDocument lined = _doc.withLook(_doc.doorColorHex(), _lineId);
    // Undo can bring back a document that carries an older version. If it has version 3 and the
    // server has already answered with 5, it is sent as 5.
    if (lined.version() < _serverVersion)
        return withVersion(lined, _serverVersion);
    return lined;
}

QCoro::Task<void> LayoutEditorState::save(bool quiet)
{
    if (!_projectId || !editable())
        co_return;
    QPointer self(this);
    // This save covers the edits so far, so a waiting autosave is no longer needed.
    ++_autosaveTurn;
    _saving = true;
    emit changed();
    // Kept to tell after the wait whether the user went on editing.
    const LayoutDocument sent = _doc;
    std::optional<LayoutDocument> stored;
    std::exception_ptr failure;
    try {
        auto saving = _layouts->save(*_projectId, outgoing());
        stored = co_await std::move(saving);
    } catch (...) {
        // The failure is held back so that _saving is cleared and changed() emitted before it
        // reaches the caller. saveBeforeLeaving() waits for that signal and would hang without it.
        failure = std::current_exception();
    }
    if (!self) {
        if (failure)
            std::rethrow_exception(failure);
        co_return;
    }
    _saving = false;
    if (failure) {
        emit changed();
        std::rethrow_exception(failure);
    }
    _serverVersion = std::max(_serverVersion, stored->version());
    // If nothing changed during the save, the stored document replaces the drawing. Otherwise the
    // newer edits stay, _dirty remains true and another autosave is armed.
    const bool untouched = _doc.isSameAs(sent);
    if (untouched) {
        _doc = *stored;
        _dirty = false;
    }
    emit changed();
    if (!untouched)
        armAutosave();
    // quiet silences the success signal alone; a failure is thrown either way.
    if (!quiet)
        emit saved();
}

QCoro::Task<void> LayoutEditorState::saveBeforeLeaving()
{
    QPointer self(this);
    // changed() is emitted for many reasons, so the flag is tested again after each one. If the
    // awaited save fails, _dirty is still set and the drawing is sent once more below, where a
    // failure reaches the caller.
    while (self && _saving) {
        auto settling = qCoro(this, &LayoutEditorState::changed);
        co_await std::move(settling);
    }
    if (!self || !_dirty || !_projectId || !editable())
        co_return;
    auto saving = save(true);
    co_await std::move(saving);
}

void LayoutEditorState::undo(bool redo)
{
    // dragEnd() and dragCancel() rely on the document from the start of the drag, so the history
    // must not replace the drawing in the middle of one.
    if (!editable() || dragging())
        return;
    const std::optional<LayoutDocument> shown = redo ? _history.redo(_doc) : _history.undo(_doc);
    if (!shown)
        return;
    _doc = *shown;
    // Stepping back over a line switch restores the line marked for that drawing; where no mark is
    // found the current line stays.
    if (const std::optional<QString> line = _lineSteps.lineFor(_doc))
        _lineId = line;
    // The result counts as unsaved even when it equals what was last stored.
    _dirty = true;
    repairSelection();
    emit changed();
    armAutosave();
}

void LayoutEditorState::selectArea(const std::optional<QString> &areaId)
{
    _areaId = areaId;
    // The selected box may stand in another area, so it is dropped. selectBoxOn() sets both at
    // once.
    _selectedId.reset();
    emit changed();
}

void LayoutEditorState::selectBox(const std::optional<QString> &boxId)
{
    _selectedId = boxId;
    emit changed();
}

void LayoutEditorState::setWallHeight(double inches)
{
    // The height isn't part of the document: nothing becomes unsaved, and the planner gets the new
    // value with the next edit.
    _wallHeight = inches;
    emit changed();
}

void LayoutEditorState::setTallHeight(double inches)
{
    _tallHeight = inches;
    emit changed();
}

QString LayoutEditorState::newId(const QString &prefix)
{
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch())
                            .count();
    // The time is written in base 36 and the counter separates ids made in the same microsecond.
    // For prefix "b", 36 microseconds and counter 3 the id is "b" + "10" + "3" = "b103".
    return prefix + QString::number(qint64(micros), 36) + QString::number(_idCounter++);
}

void LayoutEditorState::remove()
{
    if (!_selectedId || !hasBox(_doc, _selectedId))
        return;
    // Fillers are taken out before the engine works, and set() has the planner make them anew. A
    // geometry exception leaves both drawing and selection untouched.
    try {
        set(_planner.engine().remove(layout::LayoutPlanner::withoutFillers(_doc), *_selectedId));
    } catch (const layout::LayoutGeometryException &) {
        return;
    }
    _selectedId.reset();
    emit changed();
}

void LayoutEditorState::nudge(double distanceIn)
{
    if (!_selectedId || !hasBox(_doc, _selectedId))
        return;
    // A move the geometry doesn't allow is dropped without a signal.
    try {
        set(_planner.nudge(_doc, *_selectedId, distanceIn));
    } catch (const layout::LayoutGeometryException &) { }
}

void LayoutEditorState::flipSelectedHinge()
{
    if (_selectedId && hasBox(_doc, _selectedId))
        setOrSkip(layout::flipHinge(_doc, *_selectedId));
}

void LayoutEditorState::duplicate()
{
    if (!_selectedId || !hasBox(_doc, _selectedId) || !editable())
        return;
    // The id is made here, not by the planner, so that the copy can be selected once it is in the
    // drawing.
    const QString id = newId(u"b"_s);
    const std::optional<LayoutDocument> copied = _planner.duplicate(_doc, *_selectedId, id);
    if (!copied) {
        emit refused(EditorRefusal::noRoom);
        return;
    }
    set(*copied);
    _selectedId = id;
    emit changed();
}

void LayoutEditorState::slide(int direction)
{
    if (!_selectedId || !hasBox(_doc, _selectedId))
        return;
    try {
        set(_planner.slide(_doc, *_selectedId, direction));
    } catch (const layout::LayoutGeometryException &) { }
}

void LayoutEditorState::swap(const layout::CatalogItem &item)
{
    if (!_selectedId || !hasBox(_doc, _selectedId) || !item.widthIn)
        return;
    try {
        set(_planner.swapSize(_doc, *_selectedId, item));
    } catch (const layout::LayoutGeometryException &) {
        const layout::BoxPlacement &box = layout::findPlacement(_doc, *_selectedId);
        // Room runs from the box's left edge to the end of its free stretch. With the end at 60,
        // the box at 24 and an item 42 wide, the room is 36 and the signal reports 6 inches too
        // many.
        const double room = _planner.room(_doc, box.id).endIn - box.xIn;
        emit sizeRefused(item.sku, *item.widthIn - room);
    }
}

void LayoutEditorState::editWall(const std::optional<QString> &wallId, double lengthIn)
{
    if (!editable())
        return;
    // Fillers are left out so that pieces made for the old length don't count against the new one.
    const LayoutDocument base = layout::LayoutPlanner::withoutFillers(_doc);
    LayoutDocument::Fields fields = base.fields();
    QString id;
    if (wallId) {
        id = *wallId;
        for (layout::LayoutWall &wall : fields.walls) {
            if (wall.id == id)
                wall.lengthIn = lengthIn;
        }
    } else {
        id = newId(u"w"_s);
        fields.walls.append(layout::LayoutWall { .id = id, .lengthIn = lengthIn });
    }
    const LayoutDocument changed(std::move(fields));
    // Compared with the drawing before the edit, so that an issue already there doesn't block it.
    if (!_planner.engine().introducedIssues(base, changed).isEmpty()) {
        emit refused(EditorRefusal::wallTooShort);
        return;
    }
    set(changed);
    _areaId = id;
    _selectedId.reset();
    // The local document named changed hides the signal, so this-> is required.
    emit this->changed();
}

void LayoutEditorState::deleteWall(const QString &wallId)
{
    set(layout::LayoutPlanner::withoutFillers(_doc).withoutWall(wallId));
    // The selection moves to the first remaining wall, whichever wall was deleted; the selected
    // box is kept if it still exists.
    _areaId = firstWallId();
    repairSelection();
    emit changed();
}

void LayoutEditorState::place(const layout::CatalogItem &item)
{
    if (!_areaId || !editable())
        return;
    // The planner needs a width to find a place, so an item without one is refused before an id is
    // made.
    if (!item.widthIn) {
        emit refused(EditorRefusal::noWidth);
        return;
    }
    const QString id = newId(u"b"_s);
    const std::optional<LayoutDocument> placed
        = _planner.placeNext(_doc, item, id, *_areaId, _wallHeight, _tallHeight);
    if (!placed) {
        emit refused(EditorRefusal::noRoom);
        return;
    }
    set(*placed);
    _selectedId = id;
    emit changed();
}

void LayoutEditorState::setJoin(const layout::Corner &corner, layout::WallJoin join)
{
    set(layout::setJoin(layout::LayoutPlanner::withoutFillers(_doc), corner, join));
}

void LayoutEditorState::placeCorner(const layout::Corner &corner, const layout::CatalogItem &item)
{
    if (!_areaId || !editable())
        return;
    const QString id = newId(u"b"_s);
    const std::optional<LayoutDocument> placed
        = layout::placeCorner(_planner, _doc, item, corner, id, *_areaId, _wallHeight, _tallHeight);
    // Nothing is changed on refusal, so the earlier selection stays too.
    if (!placed) {
        emit refused(EditorRefusal::cornerTaken);
        return;
    }
    set(*placed);
    _selectedId = id;
    emit changed();
}

void LayoutEditorState::setSelectedOptions(const std::optional<QString> &hinge,
    std::optional<bool> finishedEndLeft, std::optional<bool> finishedEndRight)
{
    if (_selectedId && hasBox(_doc, _selectedId))
        set(layout::setBoxOptions(_doc, *_selectedId, hinge, finishedEndLeft, finishedEndRight));
}

void LayoutEditorState::mirror()
{
    if (!_doc.walls().isEmpty())
        replaceDrawing(layout::mirrorLayout(_doc));
}

void LayoutEditorState::selectBoxOn(const QString &areaId, const QString &boxId)
{
    _areaId = areaId;
    _selectedId = boxId;
    emit changed();
}

void LayoutEditorState::fillWalls()
{
    // The same list serves the filling and set(), so boxes and fillers are worked out from the
    // same items.
    const QList<layout::CatalogItem> lineItems = items();
    const LayoutDocument filled
        = layout::KitchenTemplates(_planner).fillWalls(_doc, lineItems, _wallHeight);
    // Fillers don't count as boxes already there. With 5 placements of which 2 are fillers, the
    // result must hold more than 3 to be accepted.
    if (filled.placements().size()
        <= layout::LayoutPlanner::withoutFillers(_doc).placements().size()) {
        emit refused(EditorRefusal::fillNone);
        return;
    }
    set(filled, lineItems);
}

void LayoutEditorState::dragStart(const QString &boxId, double grabOffsetIn)
{
    if (!editable())
        return;
    _selectedId = boxId;
    // dragUpdate() works from this copy and not from the last step, so small moves don't add up
    // and dragCancel() can restore it.
    _dragStartDoc = _doc;
    _grabOffset = grabOffsetIn;
    _blockedX.reset();
    emit changed();
}

void LayoutEditorState::dragUpdate(double pointerIn)
{
    if (!_dragStartDoc || !_selectedId)
        return;
    // The offset turns the pointer's place into the box's left edge: grabbed 5 inches in, with the
    // pointer at 40, the box is asked to go to 35.
    const double x = _planner.dragX(*_dragStartDoc, *_selectedId, pointerIn - _grabOffset);
    const std::optional<LayoutDocument> moved = _planner.tryMove(*_dragStartDoc, *_selectedId, x);
    _dragX = x;
    if (moved) {
        _blockedX.reset();
        // Written without set(), so that a drag doesn't leave an undo step and an autosave for
        // every pointer move.
        _doc = _planner.withFillers(*moved, items(), _wallHeight);
    } else {
        // The drawing stays at the last place that fitted, while _blockedX holds the one that did
        // not.
        _blockedX = x;
    }
    emit changed();
}

void LayoutEditorState::dragEnd()
{
    if (!_dragStartDoc)
        return;
    // The exchange ends the drag as it hands over the start document.
    const LayoutDocument start = *std::exchange(_dragStartDoc, std::nullopt);
    // A box brought back to where it began adds no undo step and no save.
    const bool moved = start.encoded() != _doc.encoded();
    if (moved)
        _history.record(start);
    _blockedX.reset();
    _dragX.reset();
    // Edits made before the drag may still be unsaved, so the flag is never cleared here.
    _dirty = _dirty || moved;
    emit changed();
    if (moved)
        armAutosave();
}

void LayoutEditorState::dragCancel()
{
    if (!_dragStartDoc)
        return;
    // _dirty is left alone, as earlier edits may still wait for their save.
    _doc = *std::exchange(_dragStartDoc, std::nullopt);
    _blockedX.reset();
    _dragX.reset();
    emit changed();
}

void LayoutEditorState::showRunMove(const LayoutDocument &doc)
{
    if (!editable())
        return;
    // A preview without history or autosave. The caller must keep the document from before the
    // move and pass it to endRunMove(), which records it as one undo step.
    _doc = _planner.withFillers(doc, items(), _wallHeight);
    emit changed();
}

void LayoutEditorState::endRunMove(const LayoutDocument &start)
{
    if (!editable() || start.encoded() == _doc.encoded())
        return;
    _history.record(start);
    _dirty = true;
    emit changed();
    armAutosave();
}

QCoro::Task<QList<layout::CatalogItem>> LayoutEditorState::lineItems(QString lineId)
{
    QPointer self(this);
    auto fetching = fetchItems(lineId);
    co_await std::move(fetching);
    if (!self)
        co_return {};
    // Copied out of the cache, so the caller's list stays valid after forgetItems().
    const QList<layout::CatalogItem> fetched = _itemsByLine.value(lineId);
    co_return fetched;
}
