/*
 * Checks and copies the layout data: walls with openings, placed boxes, islands and peninsulas,
 * notes and takeoff choices. The parts are plain values with a validate() that throws on bad
 * input, while a document runs all of those plus the cross-checks between ids in its constructor.
 * After that its fields are shared and constant, and a change means copying the fields, altering
 * the copy and constructing a new document, which checks everything again. Walls and the two sides
 * of each run share one id space, the areas, and boxes refer to areas by id.
 */
#include "features/layout/domain/layout_document.h"

#include "features/layout/domain/layout_errors.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace layout {

// BoxPlacement::validate() accepts just these names, so a new appliance kind must be added here
// before a box can use it.
const QStringList kApplianceTypes = {
    u"range"_s,
    u"refrigerator"_s,
    u"dishwasher"_s,
    u"hood"_s,
    u"cooktop"_s,
    u"wall_oven"_s,
    u"microwave"_s,
    u"wine_cooler"_s,
    u"toilet"_s,
    u"bathtub"_s,
    u"shower"_s,
};

namespace {

const QString kPositive = u"Must be finite and positive inches"_s;
const QString kNonNegative = u"Must be finite and nonnegative inches"_s;

void requireNotBlank(const QString &name, const QString &text)
{
    if (text.trimmed().isEmpty())
        throw LayoutArgumentError(name, text, u"Must not be blank"_s);
}

// Infinity and NaN are refused along with zero and negatives, which lets later arithmetic and
// comparisons rely on ordinary numbers.
void requirePositive(const QString &name, double value)
{
    if (!std::isfinite(value) || !(value > 0))
        throw LayoutArgumentError(name, value, kPositive);
}

void requireNonNegative(const QString &name, double value)
{
    if (!std::isfinite(value) || !(value >= 0))
        throw LayoutArgumentError(name, value, kNonNegative);
}

// No color at all is accepted; only a color that is present must have the right form.
void requireColor(const QString &name, const std::optional<QString> &text)
{
    if (text && !isHexColor(*text))
        throw LayoutArgumentError(name, *text, u"Must be #RRGGBB"_s);
}

void requireOptionalNotBlank(const QString &name, const std::optional<QString> &text)
{
    if (text)
        requireNotBlank(name, *text);
}

} // namespace

QString wireName(WallJoin value)
{
    return value == WallJoin::corner ? u"corner"_s : u"open"_s;
}

QString wireName(CornerType value)
{
    switch (value) {
    case CornerType::blind:
        return u"blind"_s;
    case CornerType::lazySusan:
        return u"lazy_susan"_s;
    case CornerType::diagonal:
        return u"diagonal"_s;
    }
    return {};
}

QString wireName(RunType value)
{
    return value == RunType::island ? u"island"_s : u"peninsula"_s;
}

QString wireName(RunSide value)
{
    return value == RunSide::work ? u"work"_s : u"seat"_s;
}

QString wireName(MoldingKind value)
{
    switch (value) {
    case MoldingKind::crown:
        return u"crown"_s;
    case MoldingKind::lightRail:
        return u"light_rail"_s;
    case MoldingKind::toeKick:
        return u"toe_kick"_s;
    }
    return {};
}

QString textForm(RunSide value)
{
    return u"RunSide."_s + wireName(value);
}

// Requires exactly seven characters, so the short form #fff is refused. Digits are compared as
// ASCII ranges because Unicode digits from other scripts must not pass.
bool isHexColor(const QString &text)
{
    if (text.size() != 7 || text[0] != u'#')
        return false;
    return std::all_of(text.begin() + 1, text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
}

void WallOpening::validate() const
{
    requireNotBlank(u"id"_s, id);
    if (type != u"window"_s && type != u"door"_s)
        throw LayoutArgumentError(u"type"_s, type, u"Must be one of [window, door]"_s);
    requireNonNegative(u"offsetIn"_s, offsetIn);
    requirePositive(u"widthIn"_s, widthIn);
    requirePositive(u"heightIn"_s, heightIn);
    requireNonNegative(u"sillIn"_s, sillIn);
    // Both numbers are finite by now, but their sum can still overflow to infinity, which this
    // catches.
    requirePositive(u"offsetIn + widthIn"_s, offsetIn + widthIn);
}

// A door blocks from the floor. A window blocks from 36 in at the lowest, so a sill at 20 gives 36
// and a sill at 42 gives 42; boxes that end below that height can stand under a low window.
double WallOpening::blockBottomIn() const
{
    return isDoor() ? 0.0 : std::max(sillIn, 36.0);
}

// A door has no upper limit, so nothing can go above it; a window with sill 42 and height 36
// blocks up to 78.
double WallOpening::blockTopIn() const
{
    return isDoor() ? std::numeric_limits<double>::infinity() : sillIn + heightIn;
}

void LayoutWall::validate() const
{
    requireNotBlank(u"id"_s, id);
    requirePositive(u"lengthIn"_s, lengthIn);
    QSet<QString> seen;
    for (const WallOpening &opening : openings) {
        opening.validate();
        if (seen.contains(opening.id))
            throw LayoutArgumentError(u"Duplicate opening id: "_s + opening.id);
        seen.insert(opening.id);
    }
}

// An empty argument means leave that end as it is, so this method can set or change a join but not
// clear one.
LayoutWall LayoutWall::withJoin(std::optional<WallJoin> start, std::optional<WallJoin> end) const
{
    LayoutWall copy = *this;
    if (start)
        copy.startJoin = start;
    if (end)
        copy.endJoin = end;
    return copy;
}

void BoxPlacement::validate() const
{
    if (hinge && *hinge != u"L"_s && *hinge != u"R"_s && *hinge != u"both"_s)
        throw LayoutArgumentError(u"hinge"_s, *hinge, u"Must be L, R or both"_s);
    requireNotBlank(u"id"_s, id);
    requireNotBlank(u"wallId"_s, wallId);
    // An appliance is identified by its type instead of a catalog item, so its catalog id may be
    // blank; makeAppliance relies on this.
    if (!appliance)
        requireNotBlank(u"catalogItemId"_s, catalogItemId);
    requireNotBlank(u"kind"_s, kind);
    requireNotBlank(u"plane"_s, plane);
    if (appliance && (!kApplianceTypes.contains(*appliance) || kind != u"appliance"_s)) {
        throw LayoutArgumentError(u"appliance"_s, *appliance,
            u"Must be one of ["_s + kApplianceTypes.join(u", "_s) + u"] with kind appliance"_s);
    }
    requireNonNegative(u"xIn"_s, xIn);
    requireNonNegative(u"bottomIn"_s, bottomIn);
    requirePositive(u"widthIn"_s, widthIn);
    requirePositive(u"heightIn"_s, heightIn);
    if (depthIn)
        requirePositive(u"depthIn"_s, *depthIn);
    // A corner type without its return length, or the reverse, would leave the corner half
    // described, so both are set or neither.
    if (corner.has_value() != cornerReturnIn.has_value())
        throw LayoutArgumentError(u"corner and cornerReturnIn go together"_s);
    if (cornerReturnIn)
        requirePositive(u"cornerReturnIn"_s, *cornerReturnIn);
    requirePositive(u"xIn + widthIn"_s, xIn + widthIn);
    requirePositive(u"bottomIn + heightIn"_s, bottomIn + heightIn);
    // Catches sizes lost to double precision. With xIn = 1e17 and widthIn = 1 the sum rounds back
    // to 1e17, the difference is 0, and the box would have no width on the wall.
    requirePositive(u"Representable widthIn at xIn"_s, (xIn + widthIn) - xIn);
    requirePositive(u"Representable heightIn at bottomIn"_s, (bottomIn + heightIn) - bottomIn);
}

bool BoxPlacement::isBathFixture() const
{
    return appliance
        && (*appliance == u"toilet"_s || *appliance == u"bathtub"_s || *appliance == u"shower"_s);
}

// Empty arguments keep the current value. The copy is checked before it is returned, so a bad
// position throws and leaves this box untouched.
BoxPlacement BoxPlacement::at(double x, std::optional<double> bottom,
    std::optional<QString> newPlane, std::optional<QString> newWallId) const
{
    BoxPlacement copy = *this;
    copy.xIn = x;
    if (bottom)
        copy.bottomIn = *bottom;
    if (newPlane)
        copy.plane = *newPlane;
    if (newWallId)
        copy.wallId = *newWallId;
    copy.validate();
    return copy;
}

BoxPlacement BoxPlacement::makeAppliance(const QString &type, const QString &id,
    const QString &wallId, double xIn, double bottomIn, double widthIn, double heightIn,
    double depthIn)
{
    BoxPlacement box { .id = id,
        .wallId = wallId,
        .catalogItemId = QString(),
        .kind = u"appliance"_s,
        .xIn = xIn,
        .bottomIn = bottomIn,
        .widthIn = widthIn,
        .heightIn = heightIn,
        .depthIn = depthIn,
        .appliance = type };
    box.validate();
    return box;
}

void FreestandingRun::validate() const
{
    requireNotBlank(u"id"_s, id);
    requireOptionalNotBlank(u"lineId"_s, lineId);
    requireColor(u"doorColorHex"_s, doorColorHex);
    // The colon separates run id and side in area ids, so it must not occur in the run id itself.
    if (id.contains(u':'))
        throw LayoutArgumentError(u"id"_s, id, u"Must not contain \":\""_s);
    requirePositive(u"lengthIn"_s, lengthIn);
    requirePositive(u"depthIn"_s, depthIn);
    requireNonNegative(u"backDepthIn"_s, backDepthIn);
    requireNonNegative(u"overhangIn"_s, overhangIn);
    // A peninsula gets its place from its wall, so rotation and coordinates are checked for
    // islands alone, after this return.
    if (type == RunType::peninsula) {
        requireNotBlank(u"wallId"_s, wallId.value_or(QString()));
        return;
    }
    if (rotation != 0 && rotation != 90 && rotation != 180 && rotation != 270)
        throw LayoutArgumentError(u"rotation"_s, rotation, u"Must be one of [0, 90, 180, 270]"_s);
    if (!xIn || !yIn || !std::isfinite(*xIn) || !std::isfinite(*yIn))
        throw LayoutArgumentError(u"An island needs a finite x_in and y_in"_s);
}

// Builds the area id boxes use as their wallId: run i1 has the areas i1:work and i1:seat. Changing
// this form breaks the link to boxes already placed there.
QString FreestandingRun::sideId(RunSide side) const
{
    return id + u':' + wireName(side);
}

// Unset changes keep the old value, so a coordinate can be replaced but not removed. Id, type,
// wall and look are carried over unchanged.
FreestandingRun FreestandingRun::copyWith(const Changes &changes) const
{
    FreestandingRun copy = *this;
    copy.atEnd = changes.atEnd.value_or(atEnd);
    copy.backDepthIn = changes.backDepthIn.value_or(backDepthIn);
    copy.depthIn = changes.depthIn.value_or(depthIn);
    copy.lengthIn = changes.lengthIn.value_or(lengthIn);
    copy.overhangIn = changes.overhangIn.value_or(overhangIn);
    copy.rotation = changes.rotation.value_or(rotation);
    if (changes.xIn)
        copy.xIn = changes.xIn;
    if (changes.yIn)
        copy.yIn = changes.yIn;
    copy.validate();
    return copy;
}

FreestandingRun FreestandingRun::island(const QString &id, double lengthIn, double overhangIn,
    double xIn, double yIn, double backDepthIn, double depthIn, std::int64_t rotation,
    std::optional<QString> doorColorHex, std::optional<QString> lineId)
{
    FreestandingRun run { .id = id,
        .type = RunType::island,
        .lengthIn = lengthIn,
        .depthIn = depthIn,
        .backDepthIn = backDepthIn,
        .overhangIn = overhangIn,
        .xIn = xIn,
        .yIn = yIn,
        .rotation = rotation,
        .lineId = std::move(lineId),
        .doorColorHex = std::move(doorColorHex) };
    run.validate();
    return run;
}

FreestandingRun FreestandingRun::peninsula(bool atEnd, const QString &id, const QString &wallId,
    double lengthIn, double overhangIn, double backDepthIn, double depthIn,
    std::optional<QString> doorColorHex, std::optional<QString> lineId)
{
    FreestandingRun run { .id = id,
        .type = RunType::peninsula,
        .lengthIn = lengthIn,
        .depthIn = depthIn,
        .backDepthIn = backDepthIn,
        .overhangIn = overhangIn,
        .wallId = wallId,
        .atEnd = atEnd,
        .lineId = std::move(lineId),
        .doorColorHex = std::move(doorColorHex) };
    run.validate();
    return run;
}

// The length limit applies after trimming, so 500 letters with spaces around them pass. QString
// counts UTF-16 units, so a character outside the basic plane counts as two.
LayoutNote LayoutNote::make(
    const QString &id, std::optional<QString> placementId, const QString &text)
{
    requireNotBlank(u"id"_s, id);
    requireOptionalNotBlank(u"placementId"_s, placementId);
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 500)
        throw LayoutArgumentError(u"text"_s, text, u"Must be 1 to 500 characters"_s);
    return LayoutNote { .id = id, .placementId = std::move(placementId), .text = trimmed };
}

// Runs the checks of make() and drops its result, so the stored text is not trimmed by this call.
void LayoutNote::validate() const
{
    make(id, placementId, text);
}

void MoldingChoice::validate() const
{
    requireOptionalNotBlank(u"catalogItemId"_s, catalogItemId);
}

void CountertopChoice::validate() const
{
    requireOptionalNotBlank(u"laborRateId"_s, laborRateId);
    if (backsplash != u"none"_s && backsplash != u"4in"_s && backsplash != u"full"_s)
        throw LayoutArgumentError(
            u"backsplash"_s, backsplash, u"Must be one of [none, 4in, full]"_s);
}

void TakeoffChoices::validate() const
{
    for (const auto &[kind, choice] : moldings)
        choice.validate();
    if (countertop)
        countertop->validate();
}

TakeoffChoices TakeoffChoices::withMolding(MoldingKind kind, const MoldingChoice &choice) const
{
    TakeoffChoices copy = *this;
    copy.moldings[kind] = choice;
    copy.validate();
    return copy;
}

// Unlike withJoin, an empty argument here has an effect: it removes the countertop.
TakeoffChoices TakeoffChoices::withCountertop(std::optional<CountertopChoice> choice) const
{
    TakeoffChoices copy = *this;
    copy.countertop = std::move(choice);
    copy.validate();
    return copy;
}

WallSpan WallSpan::make(double startIn, double endIn)
{
    requireNonNegative(u"startIn"_s, startIn);
    requirePositive(u"endIn"_s, endIn);
    // Rules out reversed and empty spans: start 10 with end 10 gives 0 and throws.
    requirePositive(u"endIn - startIn"_s, endIn - startIn);
    return { startIn, endIn };
}

// Applies the overflow and precision checks that BoxPlacement::validate() makes for its vertical
// extent.
ElevationBand ElevationBand::make(double bottomIn, double heightIn)
{
    requireNonNegative(u"bottomIn"_s, bottomIn);
    requirePositive(u"heightIn"_s, heightIn);
    requirePositive(u"bottomIn + heightIn"_s, bottomIn + heightIn);
    requirePositive(u"Representable heightIn at bottomIn"_s, (bottomIn + heightIn) - bottomIn);
    return { bottomIn, heightIn };
}

namespace {

// Parts are checked alone first, so the id checks below can count on ids that are not blank. Notes
// may refer to a box that does not exist; liveNotes() leaves those out.
void validateDocument(const LayoutDocument::Fields &f)
{
    for (const LayoutWall &wall : f.walls)
        wall.validate();
    for (const BoxPlacement &box : f.placements)
        box.validate();
    for (const FreestandingRun &run : f.runs)
        run.validate();
    if (f.notes) {
        for (const LayoutNote &note : *f.notes)
            note.validate();
    }
    f.takeoff.validate();

    // The upper limit is the largest signed 32-bit integer.
    if (f.version < 1 || f.version > 2147483647)
        throw LayoutArgumentError(
            u"version"_s, f.version, u"Must fit a positive database integer"_s);
    requireOptionalNotBlank(u"lineId"_s, f.lineId);
    requireColor(u"doorColorHex"_s, f.doorColorHex);
    requireColor(u"wallColorHex"_s, f.wallColorHex);

    // areas holds everything a box can stand on, wallIds just the real walls. They are separate
    // because a peninsula must attach to a wall and not to the side of another run.
    QSet<QString> areas;
    QSet<QString> wallIds;
    for (const LayoutWall &wall : f.walls) {
        if (areas.contains(wall.id))
            throw LayoutArgumentError(u"Duplicate wall id: "_s + wall.id);
        areas.insert(wall.id);
        wallIds.insert(wall.id);
    }
    QSet<QString> runIds;
    for (const FreestandingRun &run : f.runs) {
        if (runIds.contains(run.id))
            throw LayoutArgumentError(u"Duplicate run id: "_s + run.id);
        runIds.insert(run.id);
        if (run.type != RunType::island && !wallIds.contains(run.wallId.value_or(QString())))
            throw LayoutArgumentError(u"Unknown wall: "_s + run.wallId.value_or(QString()));
        for (RunSide side : { RunSide::work, RunSide::seat }) {
            const QString area = run.sideId(side);
            // A wall id may contain a colon, so a wall called i1:seat would clash with the seat
            // side of run i1.
            if (areas.contains(area))
                throw LayoutArgumentError(u"Duplicate wall id: "_s + area);
            areas.insert(area);
        }
    }
    QSet<QString> placementIds;
    for (const BoxPlacement &box : f.placements) {
        if (placementIds.contains(box.id))
            throw LayoutArgumentError(u"Duplicate placement id: "_s + box.id);
        placementIds.insert(box.id);
        // Needs the finished set of areas, so this loop has to follow the ones over walls and
        // runs.
        if (!areas.contains(box.wallId))
            throw LayoutArgumentError(u"Unknown wall: "_s + box.wallId);
    }
}

} // namespace

// Checking comes before storing, so a document that exists has passed every rule above. The list
// behind allWalls() starts empty and is built on demand.
LayoutDocument::LayoutDocument(Fields fields)
{
    validateDocument(fields);
    _data = std::make_shared<const Data>(Data { std::move(fields), std::nullopt });
}

// Built on the first call and kept in the shared data, so copies of this document reuse it. The
// returned reference, like the one from wall(), lasts only while some document still holds that
// data.
const QList<LayoutWall> &LayoutDocument::allWalls() const
{
    if (!_data->allWalls) {
        QList<LayoutWall> all = walls();
        for (const FreestandingRun &run : runs()) {
            // Each side appears as a wall as long as its run, without openings, so code that works
            // on walls can handle islands too. Work comes before seat, and both follow the real
            // walls.
            for (RunSide side : { RunSide::work, RunSide::seat })
                all.append(LayoutWall { .id = run.sideId(side), .lengthIn = run.lengthIn });
        }
        _data->allWalls = std::move(all);
    }
    return *_data->allWalls;
}

const LayoutWall &LayoutDocument::wall(const QString &areaId) const
{
    for (const LayoutWall &candidate : allWalls()) {
        if (candidate.id == areaId)
            return candidate;
    }
    throw LayoutArgumentError(u"Unknown wall: "_s + areaId);
}

// An id without a colon cannot be a run side, which spares the search. A real wall whose id has a
// colon goes through the loop and still gives an empty result.
std::optional<RunArea> LayoutDocument::runOf(const QString &areaId) const
{
    if (!areaId.contains(u':'))
        return std::nullopt;
    for (const FreestandingRun &run : runs()) {
        for (RunSide side : { RunSide::work, RunSide::seat }) {
            if (run.sideId(side) == areaId)
                return RunArea { run, side };
        }
    }
    return std::nullopt;
}

// Box notes come in the order of their boxes, general notes last. With boxes a, b and notes n1 on
// b, n2 general, n3 on a, the result is n3, n1, n2. Notes on removed boxes are skipped here but
// stay in notes().
QList<LayoutNote> LayoutDocument::liveNotes() const
{
    QHash<QString, qsizetype> index;
    for (qsizetype i = 0; i < placements().size(); ++i)
        index.insert(placements()[i].id, i);
    QList<std::pair<qsizetype, LayoutNote>> boxNotes;
    QList<LayoutNote> general;
    for (const LayoutNote &note : notes()) {
        if (!note.placementId)
            general.append(note);
        else if (const auto found = index.constFind(*note.placementId); found != index.cend())
            boxNotes.append({ found.value(), note });
    }
    // Stable, so several notes on one box keep their written order.
    std::stable_sort(boxNotes.begin(), boxNotes.end(),
        [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<LayoutNote> result;
    for (const auto &entry : boxNotes)
        result.append(entry.second);
    result.append(general);
    return result;
}

// Numbers start at 1 and follow liveNotes(); in its example a gets 1 and b gets 2. If a box has
// several notes, the later insert replaces the earlier, so the last number stays.
QMap<QString, int> LayoutDocument::noteNumbers() const
{
    QMap<QString, int> numbers;
    const QList<LayoutNote> live = liveNotes();
    for (qsizetype i = 0; i < live.size(); ++i) {
        if (live[i].placementId)
            numbers.insert(*live[i].placementId, int(i + 1));
    }
    return numbers;
}

// An empty id matches the first general note. This searches all notes, including those whose box
// is gone.
std::optional<LayoutNote> LayoutDocument::noteOf(const std::optional<QString> &placementId) const
{
    for (const LayoutNote &note : notes()) {
        if (note.placementId == placementId)
            return note;
    }
    return std::nullopt;
}

LayoutDocument LayoutDocument::copied(Fields fields) const
{
    return LayoutDocument(std::move(fields));
}

LayoutDocument LayoutDocument::withPlacements(QList<BoxPlacement> placements) const
{
    Fields f = fields();
    f.placements = std::move(placements);
    return copied(std::move(f));
}

// Boxes on sides that no longer exist are dropped, as they would fail the unknown-wall check. A
// box on a real wall stays, because runOf() finds no run for it. The lookup uses the old runs, so
// this must be called on the document that still has them.
LayoutDocument LayoutDocument::withRuns(QList<FreestandingRun> newRuns) const
{
    QSet<QString> newAreas;
    for (const FreestandingRun &run : newRuns) {
        newAreas.insert(run.sideId(RunSide::work));
        newAreas.insert(run.sideId(RunSide::seat));
    }
    Fields f = fields();
    f.placements.clear();
    for (const BoxPlacement &box : placements()) {
        if (!runOf(box.wallId) || newAreas.contains(box.wallId))
            f.placements.append(box);
    }
    f.runs = std::move(newRuns);
    return copied(std::move(f));
}

LayoutDocument LayoutDocument::withoutWall(const QString &wallId) const
{
    QList<BoxPlacement> kept;
    for (const BoxPlacement &box : placements()) {
        if (box.wallId != wallId)
            kept.append(box);
    }
    QList<FreestandingRun> keptRuns;
    for (const FreestandingRun &run : runs()) {
        // An island has no wall id, and an empty optional differs from any id, so islands stay.
        if (run.wallId != wallId)
            keptRuns.append(run);
    }
    // The intermediate document keeps the wall, so the peninsulas' areas still resolve.
    Fields step = fields();
    step.placements = kept;
    const LayoutDocument withoutBoxes(std::move(step));
    const LayoutDocument withRunsDropped = withoutBoxes.withRuns(keptRuns);
    Fields f = withRunsDropped.fields();
    // The wall goes last, once no box or peninsula refers to it; removing it earlier would make
    // the constructor throw.
    f.walls.removeIf([&](const LayoutWall &wall) { return wall.id == wallId; });
    return copied(std::move(f));
}

LayoutDocument LayoutDocument::withTakeoff(TakeoffChoices takeoff) const
{
    Fields f = fields();
    f.takeoff = std::move(takeoff);
    return copied(std::move(f));
}

// Both values are replaced together, so an empty argument clears that setting; pass the current
// value to keep it.
LayoutDocument LayoutDocument::withLook(
    std::optional<QString> doorColorHex, std::optional<QString> lineId) const
{
    Fields f = fields();
    f.doorColorHex = std::move(doorColorHex);
    f.lineId = std::move(lineId);
    return copied(std::move(f));
}

LayoutDocument LayoutDocument::withWallColor(std::optional<QString> wallColorHex) const
{
    Fields f = fields();
    f.wallColorHex = std::move(wallColorHex);
    return copied(std::move(f));
}

// An absent list and an empty list are stored as different states.
LayoutDocument LayoutDocument::withNotes(std::optional<QList<LayoutNote>> notes) const
{
    Fields f = fields();
    f.notes = std::move(notes);
    return copied(std::move(f));
}

} // namespace layout
