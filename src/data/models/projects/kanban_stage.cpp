/*
 * Carries one kanban stage between JSON, a text form and a hash, and works out the colour and icon
 * it is shown with. A single field table, built on first use, drives reading, writing, text and
 * hashing, so these four cannot drift apart. Parsing first insists on an object and then lets the
 * table fill the members. Colour and icon stay stored as the texts that were sent and are resolved
 * when asked for, with a default for a text that cannot be used. Whether a card may leave for
 * another stage is answered from the stage's own list of ids.
 */
#include "data/models/projects/kanban_stage.h"

#include "core/utils/record_fields.h"

#include <algorithm>
#include <array>
#include <string_view>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Objects of a list, when every element is one; a list holding anything else is kept as it came.
jsonio::Lenient<std::optional<QList<OpaqueJson>>> readAutoActions(
    const Json &json, std::string_view key)
{
    const Json *value = jsonio::find(json, key);
    if (!value)
        return { std::nullopt };
    // Marked as not understood, unlike a missing key, so that the caller can tell a value it must
    // keep from no value at all.
    if (!value->is_array())
        return { std::nullopt, false };
    // The objects are collected even when the list is refused: [{..}, 3, {..}] gives two actions
    // together with false.
    QList<OpaqueJson> actions;
    bool understood = true;
    for (const Json &element : *value) {
        if (element.is_object())
            actions.append(OpaqueJson(element));
        else
            understood = false;
    }
    return { actions, understood };
}

// Looks for the key first, so that a stage without the list stays distinct from one with an empty
// list. What a present value must look like is left to readObjectList.
std::optional<QList<OpaqueJson>> readOptionalObjectList(const Json &json, std::string_view key)
{
    if (!jsonio::find(json, key))
        return std::nullopt;
    return jsonio::readObjectList(json, key);
}

// A new member needs a row here as well as its declaration; without one it is neither read nor
// written, though operator== already compares it. The defaults in the rows repeat the member
// initialisers in the struct, so a change to one has to be made in both.
const auto &kanbanStageFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = KanbanStage;
    static const auto fields = describe("KanbanStage", field("id", &R::id, readString),
        field("company_id", &R::companyId, readString), field("name", &R::name, readString),
        field("slug", &R::slug, readString),
        field("color_hex", &R::colorHex, readStringOr, u"#2196F3"_s),
        field("icon_name", &R::iconName, readStringOr, u"folder"_s),
        lenientField("sort_order", &R::sortOrder, readLenientWholeOrZero, numbers::records),
        field("is_active", &R::isActive, readBoolOr, true),
        field("is_default", &R::isDefault, readBoolOr, false),
        field("is_final", &R::isFinal, readBoolOr, false),
        field("is_cancelled", &R::isCancelled, readBoolOr, false),
        field("is_visible_on_board", &R::isVisibleOnBoard, readBoolOr, true),
        field("allowed_transitions", &R::allowedTransitions, readOptionalStringList),
        lenientField("auto_actions", &R::autoActions, readAutoActions),
        lenientField("wip_limit", &R::wipLimit, readLenientWhole, numbers::records),
        field("stage_role", &R::stageRole, readOptionalString),
        field("requirements", &R::requirements, readOptionalObjectList),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime));
    return fields;
}

// The size is fixed by hand. A name too many does not compile, but a name too few leaves an empty
// entry at the end, and empty text would then pass as a known icon.
constexpr std::array<std::u16string_view, 81> kStageIconNames { u"person_add", u"people", u"person",
    u"contacts", u"groups", u"support_agent", u"handshake", u"emoji_people", u"folder",
    u"assignment", u"task_alt", u"pending_actions", u"checklist", u"fact_check", u"rule",
    u"playlist_add_check", u"architecture", u"design_services", u"engineering", u"construction",
    u"precision_manufacturing", u"handyman", u"build", u"hardware", u"home_repair_service",
    u"carpenter", u"countertops", u"straighten", u"grid_view", u"square_foot", u"content_cut",
    u"local_shipping", u"inventory", u"inventory_2", u"move_to_inbox", u"warehouse", u"forklift",
    u"request_quote", u"payments", u"receipt", u"receipt_long", u"attach_money", u"credit_card",
    u"account_balance", u"check_circle", u"done_all", u"verified", u"thumb_up", u"celebration",
    u"star", u"emoji_events", u"cancel", u"block", u"sentiment_dissatisfied", u"report_problem",
    u"error", u"do_not_disturb", u"schedule", u"event", u"calendar_today", u"timer", u"update",
    u"history", u"alarm", u"email", u"phone", u"chat", u"notifications", u"campaign",
    u"mark_email_read", u"send", u"settings", u"flag", u"bookmark", u"label", u"push_pin",
    u"lightbulb", u"visibility", u"lock", u"shopping_cart", u"pending" };

// The default colorHex, #2196F3, in opaque form.
constexpr std::uint32_t kDefaultStageColor = 0xFF2196F3;

} // namespace

KanbanStage KanbanStage::fromJson(const Json &json)
{
    jsonio::requireObject(json, "kanban stage");
    return recordfields::readFields(json, kanbanStageFields());
}

Json KanbanStage::toJson() const
{
    return recordfields::writeFields(*this, kanbanStageFields());
}

QString KanbanStage::toText() const
{
    return recordfields::textFields(*this, kanbanStageFields());
}

std::size_t qHash(const KanbanStage &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, kanbanStageFields());
}

// The test for a list comes first and guards the dereference. Ids are compared exactly, and the
// stage's own id gets no special treatment: with a list present, it has to be listed too.
bool KanbanStage::canMoveTo(const QString &stageId) const
{
    return !allowedTransitions || allowedTransitions->contains(stageId);
}

// "#2196F3" becomes "2196F3", then "FF2196F3", and so 0xFF2196F3. Eight digits bring their own
// alpha: "#802196F3" becomes "FF802196F3", whose last eight digits give 0x802196F3.
std::uint32_t KanbanStage::color() const
{
    QString digits = colorHex;
    const qsizetype hash = digits.indexOf(u'#');
    // Only the first hash sign goes; a second one fails the digit test below and leads to the
    // default.
    if (hash >= 0)
        digits.remove(hash, 1);
    // The whole text is tested before it is cut, since the cut could drop the bad character:
    // "g11223344" would otherwise end in "11223344" and pass as a colour.
    const bool plainHex = std::all_of(digits.cbegin(), digits.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
    if (!plainHex)
        return kDefaultStageColor;
    // Only the low 32 bits count: the last eight digits of "FF" and the digits.
    const QString full = u"FF"_s + digits;
    bool ok = false;
    // Eight hex digits at most fit into 32 bits, so the conversion cannot overflow.
    const uint value = full.right(8).toUInt(&ok, 16);
    return ok ? value : kDefaultStageColor;
}

QString KanbanStage::icon() const
{
    return kanbanStageIconName(iconName, u"folder"_s);
}

const QStringList &kanbanStageIconNames()
{
    // Filled on the first call and kept until the program ends, so the returned reference stays
    // valid. Each entry is copied into a QString of its own.
    static const QStringList names = [] {
        QStringList texts;
        for (std::u16string_view entry : kStageIconNames)
            texts.append(QStringView(entry).toString());
        return texts;
    }();
    return names;
}

// The match is exact, case included. The fallback is returned without being looked up, so a caller
// may pass a name the table lacks, or empty text to detect an unknown one.
QString kanbanStageIconName(const QString &name, const QString &fallback)
{
    const bool known = std::any_of(kStageIconNames.cbegin(), kStageIconNames.cend(),
        [&](std::u16string_view entry) { return QStringView(entry) == name; });
    return known ? name : fallback;
}

// Builds a new list on each call. The first choice is the colour a stage has by default.
QStringList kanbanStageColorChoices()
{
    return { u"#2196F3"_s, u"#4CAF50"_s, u"#FF9800"_s, u"#F44336"_s, u"#9C27B0"_s, u"#00BCD4"_s,
        u"#795548"_s, u"#607D8B"_s, u"#E91E63"_s, u"#3F51B5"_s, u"#009688"_s, u"#FFEB3B"_s,
        u"#FF5722"_s, u"#673AB7"_s, u"#8BC34A"_s };
}

KanbanStage::KanbanStage() = default;
KanbanStage::KanbanStage(const KanbanStage &) = default;
KanbanStage::KanbanStage(KanbanStage &&) noexcept = default;
KanbanStage &KanbanStage::operator=(const KanbanStage &) = default;
KanbanStage &KanbanStage::operator=(KanbanStage &&) noexcept = default;
KanbanStage::~KanbanStage() = default;
// Compares the members themselves rather than the table's rows, so two stages that differ only in
// unread are not equal.
bool KanbanStage::operator==(const KanbanStage &) const = default;
