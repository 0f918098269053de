/*
 * Declares the value types of a kitchen layout and the immutable document that holds them. JSON
 * enters through the fromJson functions, each record checks itself with validate, and
 * LayoutDocument gathers the records in a Fields value. The with functions of the document are
 * const and hand back another document, so an edit means building a new one and keeping the old
 * handle, as undo does. Copies of a document share one data block through a pointer. Lengths carry
 * an In suffix and are plain doubles.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace layout {

using Json = nlohmann::ordered_json;

enum class WallJoin { corner, open };
enum class CornerType { blind, lazySusan, diagonal };
// Decides which fields of FreestandingRun go to JSON: an island writes x_in, y_in and rotation, a
// peninsula writes wall_id and wall_end.
enum class RunType { island, peninsula };
enum class RunSide { work, seat };
// Serves as the key of the moldings map, so the order of the enumerators is also the order in
// which moldings are written. Reordering them changes the encoded text of a document.
enum class MoldingKind { crown, lightRail, toeKick };

// These names are both written to JSON and matched when reading, so changing one makes documents
// saved with the former name unreadable.
QString wireName(WallJoin value);
QString wireName(CornerType value);
QString wireName(RunType value);
QString wireName(RunSide value);
QString wireName(MoldingKind value);
QString textForm(RunSide value);

// Records are plain values; `validate` refuses what the model forbids, and a document runs it on
// every record it is built from, so no document ever holds an invalid one.
struct WallOpening {
    QString id {};
    QString type {};
    double offsetIn = 0;
    double widthIn = 0;
    double heightIn = 0;
    // Left out of the JSON of a door; a missing sill_in reads back as 0.
    double sillIn = 0;

    void validate() const;
    [[nodiscard]] bool isDoor() const { return type == QLatin1String("door"); }
    [[nodiscard]] double blockBottomIn() const;
    [[nodiscard]] double blockTopIn() const;

    static WallOpening fromJson(const Json &json);
    [[nodiscard]] Json toJson() const;
};

struct LayoutWall {
    QString id {};
    double lengthIn = 0;
    QList<WallOpening> openings {};
    // An unset join is written as no key at all, which keeps it distinct from both enumerators.
    std::optional<WallJoin> startJoin {};
    std::optional<WallJoin> endJoin {};

    void validate() const;
    [[nodiscard]] LayoutWall withJoin(
        std::optional<WallJoin> start, std::optional<WallJoin> end) const;

    static LayoutWall fromJson(const Json &json);
    [[nodiscard]] Json toJson() const;
};

extern const QStringList kApplianceTypes;

struct BoxPlacement {
    QString id {};
    QString wallId {};
    // Required in JSON unless appliance is set; with an appliance it may stay empty, and toJson
    // does not write it.
    QString catalogItemId {};
    QString kind {};
    // Also the value the JSON reader uses when the plane key is missing.
    QString plane = QStringLiteral("front");
    double xIn = 0;
    double bottomIn = 0;
    double widthIn = 0;
    double heightIn = 0;
    std::optional<double> depthIn {};
    std::optional<QString> hinge {};
    bool finishedEndLeft = false;
    bool finishedEndRight = false;
    // When set, this takes the place of the catalog item in the JSON form.
    std::optional<QString> appliance {};
    std::optional<CornerType> corner {};
    std::optional<double> cornerReturnIn {};

    void validate() const;
    [[nodiscard]] bool isBathFixture() const;
    // A box at xIn 36 with widthIn 30 ends at 66.
    [[nodiscard]] double rightIn() const { return xIn + widthIn; }
    [[nodiscard]] double topIn() const { return bottomIn + heightIn; }
    // Const, so the move yields a changed copy and the box it is called on keeps its position.
    [[nodiscard]] BoxPlacement at(double x, std::optional<double> bottom = std::nullopt,
        std::optional<QString> newPlane = std::nullopt,
        std::optional<QString> newWallId = std::nullopt) const;

    static BoxPlacement makeAppliance(const QString &type, const QString &id, const QString &wallId,
        double xIn, double bottomIn, double widthIn, double heightIn, double depthIn);
    static BoxPlacement fromJson(const Json &json);
    [[nodiscard]] Json toJson() const;
};

// One struct covers both run types. The optional position fields and wallId exist because an
// island is placed by coordinates and a peninsula by a wall and one of its ends; type tells which
// group counts.
struct FreestandingRun {
    QString id {};
    RunType type = RunType::island;
    double lengthIn = 0;
    // The default helps code that builds runs; the JSON reader has no fallback and fails without
    // depth_in.
    double depthIn = 24;
    double backDepthIn = 0;
    double overhangIn = 0;
    std::optional<double> xIn {};
    std::optional<double> yIn {};
    // A whole number: the JSON reader refuses a fractional type, even 90.0.
    std::int64_t rotation = 0;
    std::optional<QString> wallId {};
    // Maps to wall_end in JSON, true being "end" and false "start".
    bool atEnd = true;
    std::optional<QString> lineId {};
    std::optional<QString> doorColorHex {};

    void validate() const;
    [[nodiscard]] QString sideId(RunSide side) const;
    // The overhang is not part of the body: depth 24, back depth 12 and overhang 10 give 36.
    [[nodiscard]] double bodyDepthIn() const { return depthIn + backDepthIn; }

    // Names the fields a copy may change. The run's type, ids and color are not among them, and
    // since each member has a single empty state, a change cannot ask for xIn or yIn to be
    // cleared.
    struct Changes {
        std::optional<bool> atEnd {};
        std::optional<double> backDepthIn {};
        std::optional<double> depthIn {};
        std::optional<double> lengthIn {};
        std::optional<double> overhangIn {};
        std::optional<std::int64_t> rotation {};
        std::optional<double> xIn {};
        std::optional<double> yIn {};
    };
    [[nodiscard]] FreestandingRun copyWith(const Changes &changes) const;

    // The color comes before the line id here and in peninsula. Both are optional strings, so
    // swapped arguments would still compile.
    static FreestandingRun island(const QString &id, double lengthIn, double overhangIn, double xIn,
        double yIn, double backDepthIn = 0, double depthIn = 24, std::int64_t rotation = 0,
        std::optional<QString> doorColorHex = std::nullopt,
        std::optional<QString> lineId = std::nullopt);
    static FreestandingRun peninsula(bool atEnd, const QString &id, const QString &wallId,
        double lengthIn, double overhangIn, double backDepthIn = 0, double depthIn = 24,
        std::optional<QString> doorColorHex = std::nullopt,
        std::optional<QString> lineId = std::nullopt);
    static FreestandingRun fromJson(const Json &json);
    [[nodiscard]] Json toJson() const;
};

struct LayoutNote {
    QString id {};
    // When unset, the note is written with an explicit null placement_id.
    std::optional<QString> placementId {};
    QString text {};

    // Trims the text, then checks; the stored note is the trimmed one.
    static LayoutNote make(
        const QString &id, std::optional<QString> placementId, const QString &text);
    void validate() const;

    static LayoutNote fromJson(const Json &json);
    [[nodiscard]] Json toJson() const;
};

struct MoldingChoice {
    std::optional<QString> catalogItemId {};
    // Matches the reader, which takes a missing enabled key as true.
    bool enabled = true;

    void validate() const;
    [[nodiscard]] Json toJson() const;
};

struct CountertopChoice {
    std::optional<QString> laborRateId {};
    // Matches the reader, which falls back to "none" when backsplash is missing or null.
    QString backsplash = QStringLiteral("none");

    void validate() const;
    static CountertopChoice fromJson(const Json &json);
    [[nodiscard]] Json toJson() const;
};

struct TakeoffChoices {
    // Holds at most one choice per kind, sorted by enumerator, so the output order does not depend
    // on the order of insertion.
    std::map<MoldingKind, MoldingChoice> moldings {};
    std::optional<CountertopChoice> countertop {};

    void validate() const;
    // A molding that is present but disabled still makes this false, as only the presence of
    // entries counts.
    [[nodiscard]] bool isEmpty() const { return moldings.empty() && !countertop; }
    [[nodiscard]] TakeoffChoices withMolding(MoldingKind kind, const MoldingChoice &choice) const;
    [[nodiscard]] TakeoffChoices withCountertop(std::optional<CountertopChoice> choice) const;

    static TakeoffChoices fromDocumentJson(const Json &document);
    // The `moldings` and `countertop` keys, to be merged into the document object.
    [[nodiscard]] Json toDocumentJson() const;
};

struct WallSpan {
    double startIn = 0;
    double endIn = 0;

    static WallSpan make(double startIn, double endIn);
    // A span from 12 to 48 is 36 wide; an endIn below startIn would give a negative width.
    [[nodiscard]] double widthIn() const { return endIn - startIn; }
};

// A horizontal strip of wall height in which boxes are looked for.
struct ElevationBand {
    double bottomIn = 0;
    double heightIn = 0;

    static ElevationBand make(double bottomIn, double heightIn);
    // A band with bottomIn 54 and heightIn 30 reaches up to 84.
    [[nodiscard]] double topIn() const { return bottomIn + heightIn; }
};

// Pairs a run with one of its two sides, the answer of runOf for an area id.
struct RunArea {
    FreestandingRun run {};
    RunSide side {};
};

// The kitchen layout of one project; immutable, shared cheaply between copies.
class LayoutDocument {
public:
    // The open, editable form of a document: copy fields(), change the copy and pass it to the
    // constructor to get a new document.
    struct Fields {
        QList<LayoutWall> walls {};
        QList<BoxPlacement> placements {};
        QList<FreestandingRun> runs {};
        std::optional<QString> lineId {};
        std::optional<QString> doorColorHex {};
        std::optional<QString> wallColorHex {};
        TakeoffChoices takeoff {};
        std::optional<QList<LayoutNote>> notes {}; // absent: the document carries no notes
        std::int64_t version = 1;
    };

    // Takes the fields by value so that a caller can move a finished set in without copying the
    // lists.
    explicit LayoutDocument(Fields fields);

    // This and the other reference accessors point into the shared data, so the reference must not
    // outlive the last handle to that data.
    [[nodiscard]] const QList<LayoutWall> &walls() const { return _data->fields.walls; }
    [[nodiscard]] const QList<BoxPlacement> &placements() const { return _data->fields.placements; }
    [[nodiscard]] const QList<FreestandingRun> &runs() const { return _data->fields.runs; }
    [[nodiscard]] const std::optional<QString> &lineId() const { return _data->fields.lineId; }
    [[nodiscard]] const std::optional<QString> &doorColorHex() const
    {
        return _data->fields.doorColorHex;
    }
    [[nodiscard]] const std::optional<QString> &wallColorHex() const
    {
        return _data->fields.wallColorHex;
    }
    [[nodiscard]] const TakeoffChoices &takeoff() const { return _data->fields.takeoff; }
    // Returns by value because the empty fallback is a temporary; a reference to it would dangle.
    [[nodiscard]] QList<LayoutNote> notes() const
    {
        return _data->fields.notes.value_or(QList<LayoutNote> {});
    }
    // Tells an absent list from an empty one, which notes() cannot: toJson writes the notes key
    // only when this is true.
    [[nodiscard]] bool carriesNotes() const { return _data->fields.notes.has_value(); }
    [[nodiscard]] std::int64_t version() const { return _data->fields.version; }
    [[nodiscard]] const Fields &fields() const { return _data->fields; }

    [[nodiscard]] const QList<LayoutWall> &allWalls() const;
    [[nodiscard]] const LayoutWall &wall(const QString &areaId) const;
    [[nodiscard]] std::optional<RunArea> runOf(const QString &areaId) const;
    [[nodiscard]] QList<LayoutNote> liveNotes() const;
    [[nodiscard]] QMap<QString, int> noteNumbers() const;
    [[nodiscard]] std::optional<LayoutNote> noteOf(const std::optional<QString> &placementId) const;

    [[nodiscard]] LayoutDocument withPlacements(QList<BoxPlacement> placements) const;
    [[nodiscard]] LayoutDocument withRuns(QList<FreestandingRun> runs) const;
    [[nodiscard]] LayoutDocument withoutWall(const QString &wallId) const;
    [[nodiscard]] LayoutDocument withTakeoff(TakeoffChoices takeoff) const;
    [[nodiscard]] LayoutDocument withLook(
        std::optional<QString> doorColorHex, std::optional<QString> lineId) const;
    [[nodiscard]] LayoutDocument withWallColor(std::optional<QString> wallColorHex) const;
    [[nodiscard]] LayoutDocument withNotes(std::optional<QList<LayoutNote>> notes) const;

    // Whether both handles are the same document, not merely equal ones.
    [[nodiscard]] bool isSameAs(const LayoutDocument &other) const { return _data == other._data; }

    static LayoutDocument fromJson(const Json &json);
    [[nodiscard]] Json toJson() const;
    // The encoded text of `toJson`, which the editor compares to detect a change.
    [[nodiscard]] std::string encoded() const;

private:
    struct Data {
        Fields fields {};
        // Mutable because handles reach the data through a pointer to const; it is the one member
        // that can still be filled in after construction.
        mutable std::optional<QList<LayoutWall>> allWalls {};
    };

    [[nodiscard]] LayoutDocument copied(Fields fields) const;

    // Copying a document copies just this pointer, and the const keeps one handle from altering
    // what another sees.
    std::shared_ptr<const Data> _data {};
};

bool isHexColor(const QString &text);

} // namespace layout
