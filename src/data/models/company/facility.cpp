/*
 * Converts facilities, their counts and the report over all of them from and to JSON, and gives
 * them a text form and a hash. Each record has one field table, shared by its four conversions, so
 * a key or default is changed in one place. Reading goes through calendarrecords::readRecord, the
 * rest straight to recordfields. Counts and coordinates use lenient readers, and the records that
 * have such fields also carry an "unread" member, which no table lists.
 */
#include "data/models/company/facility.h"

#include "data/models/calendar/calendar_record_failure.h"

using jsonio::Json;

namespace {

// Built on the first call and shared afterwards. The table fixes which counts are read, written,
// printed and hashed together.
const auto &facilityStatsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = FacilityStats;
    // The five counts share one reader and one number rule, calendarCounts. The reader's fallback
    // is zero, so a count of 0 in the record does not by itself tell whether the backend sent a
    // zero.
    static const auto fields = describe("FacilityStats",
        lenientField(
            "pieces_count", &R::piecesCount, readLenientWholeOrZero, numbers::calendarCounts),
        lenientField("available_pieces_count", &R::availablePiecesCount, readLenientWholeOrZero,
            numbers::calendarCounts),
        lenientField(
            "projects_count", &R::projectsCount, readLenientWholeOrZero, numbers::calendarCounts),
        lenientField("active_projects_count", &R::activeProjectsCount, readLenientWholeOrZero,
            numbers::calendarCounts),
        lenientField("scheduled_activities_count", &R::scheduledActivitiesCount,
            readLenientWholeOrZero, numbers::calendarCounts));
    return fields;
}

const auto &facilityFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = Facility;
    // The id, company and name use the plain text reader; the address parts are optional, each on
    // its own. The key zip_code and the member postalCode differ in wording and not only in case,
    // so named gives the second name. Coordinates have no zero fallback, since 0, 0 is a real
    // place: an absent one stays unset. They follow the rule numbers::records, not the one for
    // counts. Stats are optional here, so a facility without counts differs from one whose counts
    // are zero.
    static const auto fields = describe("Facility", field("id", &R::id, readString),
        field("company_id", &R::companyId, readString), field("name", &R::name, readString),
        field("code", &R::code, readOptionalString),
        field("address", &R::address, readOptionalString),
        field("address_line_2", &R::addressLine2, readOptionalString),
        field("city", &R::city, readOptionalString), field("state", &R::state, readOptionalString),
        field("zip_code", &R::postalCode, readOptionalString).named("postalCode"),
        field("country", &R::country, readOptionalString),
        field("full_address", &R::fullAddress, readOptionalString),
        lenientField("latitude", &R::latitude, readLenientReal, numbers::records),
        lenientField("longitude", &R::longitude, readLenientReal, numbers::records),
        field("is_main", &R::isMain, readBoolOr, false),
        field("is_active", &R::isActive, readBoolOr, true),
        field("settings", &R::settings, readOptionalObject),
        field("operating_hours", &R::operatingHours, readOptionalObject),
        field("stats", &R::stats, readOptionalRecord<FacilityStats>),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime));
    return fields;
}

const auto &facilitiesTotalsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = FacilitiesTotals;
    // The same keys and reader as in FacilityStats, except that scheduled activities have no
    // total. The totals are taken from the backend and not summed here: facilities with 3 and 4
    // pieces beside a total of 9 keep the 9.
    static const auto fields = describe("FacilitiesTotals",
        lenientField(
            "pieces_count", &R::piecesCount, readLenientWholeOrZero, numbers::calendarCounts),
        lenientField("available_pieces_count", &R::availablePiecesCount, readLenientWholeOrZero,
            numbers::calendarCounts),
        lenientField(
            "projects_count", &R::projectsCount, readLenientWholeOrZero, numbers::calendarCounts),
        lenientField("active_projects_count", &R::activeProjectsCount, readLenientWholeOrZero,
            numbers::calendarCounts));
    return fields;
}

const auto &facilityReportItemFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = FacilityReportItem;
    // Unlike in Facility, stats are read as a plain record and not an optional one, so code that
    // uses a report item needs no check for missing counts.
    static const auto fields = describe("FacilityReportItem", field("id", &R::id, readString),
        field("name", &R::name, readString), field("code", &R::code, readOptionalString),
        field("is_main", &R::isMain, readBoolOr, false),
        field("stats", &R::stats, readRecord<FacilityStats>));
    return fields;
}

const auto &consolidatedReportFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = FacilitiesConsolidatedReport;
    // The number of facilities is read from its own key and not derived from the list: a total of
    // 5 beside three listed facilities stays 5, and without the key it is 0.
    static const auto fields = describe("FacilitiesConsolidatedReport",
        field("total_facilities", &R::totalFacilities, readIntOr, 0),
        field("facilities", &R::facilities, readRecordList<FacilityReportItem>),
        field("totals", &R::totals, readRecord<FacilitiesTotals>));
    return fields;
}

} // namespace

// Takes no separate object check before the read, unlike the records that call
// recordfields::readFields directly.
FacilityStats FacilityStats::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, facilityStatsFields());
}

// Writes from the record itself and not from the table alone, so the writer can reach more of it
// than the listed fields.
Json FacilityStats::toJson() const
{
    return recordfields::writeFields(*this, facilityStatsFields());
}

QString FacilityStats::toText() const
{
    return recordfields::textFields(*this, facilityStatsFields());
}

// Has to agree with operator==, which also compares "unread": equal records must hash alike, while
// records that differ only there may share a hash without harm.
std::size_t qHash(const FacilityStats &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, facilityStatsFields());
}

Facility Facility::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, facilityFields());
}

Json Facility::toJson() const
{
    return recordfields::writeFields(*this, facilityFields());
}

QString Facility::toText() const
{
    return recordfields::textFields(*this, facilityFields());
}

// Settings, opening hours and stats are in the table too, so hashing a facility takes in its
// nested documents and not just its id.
std::size_t qHash(const Facility &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, facilityFields());
}

FacilitiesTotals FacilitiesTotals::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, facilitiesTotalsFields());
}

Json FacilitiesTotals::toJson() const
{
    return recordfields::writeFields(*this, facilitiesTotalsFields());
}

QString FacilitiesTotals::toText() const
{
    return recordfields::textFields(*this, facilitiesTotalsFields());
}

std::size_t qHash(const FacilitiesTotals &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, facilitiesTotalsFields());
}

FacilityReportItem FacilityReportItem::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, facilityReportItemFields());
}

Json FacilityReportItem::toJson() const
{
    return recordfields::writeFields(*this, facilityReportItemFields());
}

QString FacilityReportItem::toText() const
{
    return recordfields::textFields(*this, facilityReportItemFields());
}

std::size_t qHash(const FacilityReportItem &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, facilityReportItemFields());
}

// Items and totals are nested records with tables of their own; a change to how a count is read
// belongs in those tables and not in this one.
FacilitiesConsolidatedReport FacilitiesConsolidatedReport::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, consolidatedReportFields());
}

Json FacilitiesConsolidatedReport::toJson() const
{
    return recordfields::writeFields(*this, consolidatedReportFields());
}

QString FacilitiesConsolidatedReport::toText() const
{
    return recordfields::textFields(*this, consolidatedReportFields());
}

std::size_t qHash(const FacilitiesConsolidatedReport &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, consolidatedReportFields());
}
