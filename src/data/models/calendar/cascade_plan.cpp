/*
 * Turns the outcome of a cascade reschedule from JSON into values and back, and splits the
 * followers that stay put into two groups. One field table per record type drives reading,
 * writing, text and hashing, so each key is tied to its member in a single place. Reading demands
 * a JSON object first and then fills the record from its table. The queries on a plan only look at
 * its lists and change nothing.
 */
#include "data/models/calendar/cascade_plan.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

// Built on the first call and shared afterwards. A member missing from this table would still
// count in the defaulted == but would drop out of the JSON, the text and the hash.
const auto &cascadeChangeFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = CascadeChange;
    static const auto fields = describe("CascadeChange", field("id", &R::id, readIdText),
        field("type", &R::type, textFormOrEmpty), field("label", &R::label, textFormOrEmpty),
        field("old_date", &R::oldDate, textFormOrEmpty),
        field("new_date", &R::newDate, textFormOrEmpty),
        field("old_time", &R::oldTime, readOptionalIdText),
        field("new_time", &R::newTime, readOptionalIdText),
        field("status", &R::status, textFormOrEmpty),
        field("is_confirmed", &R::isConfirmed, isTrue),
        field("reason", &R::reason, readOptionalIdText));
    return fields;
}

const auto &cascadePlanFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = CascadePlan;
    // Which of the two lists a follower is in tells whether it moves; the record itself has no
    // flag for that.
    static const auto fields
        = describe("CascadePlan", field("changes", &R::changes, readRecordList<CascadeChange>),
            field("skipped", &R::skipped, readRecordList<CascadeChange>));
    return fields;
}

// Copies the matches in their original order. Flags false, true, false give two entries for false
// and one for true, so the two callers split the list without gap or overlap.
QList<CascadeChange> skippedWhere(const QList<CascadeChange> &skipped, bool confirmed)
{
    QList<CascadeChange> picked;
    for (const CascadeChange &change : skipped) {
        if (change.isConfirmed == confirmed)
            picked.append(change);
    }
    return picked;
}

} // namespace

CascadeChange CascadeChange::fromJson(const Json &json)
{
    jsonio::requireObject(json, "cascade change");
    return recordfields::readFields(json, cascadeChangeFields());
}

Json CascadeChange::toJson() const
{
    return recordfields::writeFields(*this, cascadeChangeFields());
}

QString CascadeChange::toText() const
{
    return recordfields::textFields(*this, cascadeChangeFields());
}

std::size_t qHash(const CascadeChange &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, cascadeChangeFields());
}

// Also true when nothing moves: no changes and one skipped follower are enough.
bool CascadePlan::hasFollowers() const
{
    return !changes.isEmpty() || !skipped.isEmpty();
}

QList<CascadeChange> CascadePlan::locked() const
{
    return skippedWhere(skipped, false);
}

QList<CascadeChange> CascadePlan::confirmedAwaiting() const
{
    return skippedWhere(skipped, true);
}

CascadePlan CascadePlan::fromJson(const Json &json)
{
    jsonio::requireObject(json, "cascade plan");
    return recordfields::readFields(json, cascadePlanFields());
}

Json CascadePlan::toJson() const
{
    return recordfields::writeFields(*this, cascadePlanFields());
}

QString CascadePlan::toText() const
{
    return recordfields::textFields(*this, cascadePlanFields());
}

std::size_t qHash(const CascadePlan &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, cascadePlanFields());
}
