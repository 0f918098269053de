#include "backend_process.h"
#include "stand_in_database.h"

#include "data/models/calendar/scheduled_activity.h"
#include "data/models/calendar/task.h"
#include "data/models/clients/account.h"
#include "data/models/company/facility.h"
#include "data/models/company/service_area.h"
#include "data/models/projects/project.h"
#include "data/models/quotes/document_template.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <concepts>
#include <functional>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

// The application's records stored through the stand-in's generic collections: what the
// application writes comes back with the same keys in the same order, the same kinds of number,
// the same texts and nulls, and reads as the same record.
namespace {

// The keys the server owns: its id, the company, the stamps, and the counts it makes and the
// project it joins on reading.
const char *const kServerKeys[] = { "id", "company_id", "created_at", "updated_at", "deleted_at",
    "created_by", "clients_count", "stats", "project" };

Json withoutServerKeys(Json json)
{
    for (const char *key : kServerKeys)
        json.erase(key);
    return json;
}

Json withServerKeysOf(Json json, const Json &stored)
{
    for (const char *key : kServerKeys)
        json[key] = stored.value(key, Json());
    return json;
}

struct Family {
    const char *name;
    QString collection;
    // A collection no write of the stand-in declares: its record is stored as an older run
    // left it, then read.
    bool storedBefore;
    // What the application stores: its written form of a record read from a partial JSON.
    testsupport::CaseCall<Json()> written;
    // Whether two JSON forms read as the same record.
    testsupport::CaseCall<bool(const Json &, const Json &)> sameRecord;
};

void PrintTo(const Family &family, std::ostream *out)
{
    *out << family.name;
}

// A record the application only reads is stored as the backend would send it.
template <typename Record> Json writtenForm(const Json &json)
{
    if constexpr (requires(const Record &record) { record.toJson(); })
        return Record::fromJson(json).toJson();
    else
        return json;
}

// A record without value equality is compared by what it writes.
template <typename Record> bool readAlike(const Json &a, const Json &b)
{
    if constexpr (std::equality_comparable<Record>)
        return Record::fromJson(a) == Record::fromJson(b);
    else
        return withoutServerKeys(Record::fromJson(a).toJson())
            == withoutServerKeys(Record::fromJson(b).toJson());
}

template <typename Record>
Family family(const char *name, QString collection, const char *partial, bool storedBefore = false)
{
    return { name, std::move(collection), storedBefore,
        [partial] { return writtenForm<Record>(Json::parse(partial)); }, &readAlike<Record> };
}

// The id of `record` stored in the company's `collection` as an older run of the stand-in left it;
// a collection of the company's own ("companies/document-templates") hangs on the company.
QString storedBefore(
    BackendProcess &backend, const QString &token, const QString &collection, const Json &record)
{
    backendtest::StandInDatabase database(backend.dataFolder());
    const QString company = backend.companyId(token);
    if (collection.startsWith(u"companies/"))
        return database.addNestedRecord(
            company, collection.toUtf8().constData(), company, withoutServerKeys(record));
    return database.addRecord(company, collection.toUtf8().constData(), withoutServerKeys(record));
}

// Where a record of `collection` is read.
QString readPathOf(BackendProcess &backend, const QString &token, const QString &collection)
{
    return collection.startsWith(u"companies/")
        ? u"/companies/"_s + backend.companyId(token) + u'/' + collection.section(u'/', 1)
        : u"/"_s + collection;
}

class StoredRecords : public testing::TestWithParam<Family> {
protected:
    void SetUp() override { token = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s); }

    BackendProcess backend;
    QString token;
};

TEST_P(StoredRecords, ReadBackEqual)
{
    Json written = GetParam().written();
    // A written form names no record, or one of the company made for the case: the stand-in
    // stores an empty reference as none and refuses one that names no record of the company.
    for (const auto &[key, collection] :
        { std::pair { "project_id", u"/projects"_s }, std::pair { "client_id", u"/clients"_s } }) {
        if (written.value(key, Json()) == "")
            written[key] = nullptr;
        else if (written.contains(key) && written[key].is_string())
            written[key]
                = backend.json("POST", collection, Json { { "name", "Ana" } }, token).data()["id"];
    }
    QString id;
    if (GetParam().storedBefore) {
        id = storedBefore(backend, token, GetParam().collection, written);
    } else {
        // The server's own keys are its to give: a collection that declares its body takes none.
        const Reply created = backend.json(
            "POST", u"/"_s + GetParam().collection, withoutServerKeys(written), token);
        ASSERT_EQ(created.status, 201) << created.bytes.toStdString();
        id = QString::fromStdString(created.data()["id"].get<std::string>());
    }
    const Json stored
        = backend.get(readPathOf(backend, token, GetParam().collection) + u"/"_s + id, token)
              .data();

    EXPECT_EQ(withoutServerKeys(stored).dump(), withoutServerKeys(written).dump());
    EXPECT_TRUE(GetParam().sameRecord(stored, withServerKeysOf(written, stored)));
}

// Clients, invoices, payments and commissions take bodies of their own shape, not whole records:
// the body tables of their folders hold what they take.
INSTANTIATE_TEST_SUITE_P(Families, StoredRecords,
    testing::Values(family<Project>("project", u"projects"_s,
                        R"({"id":"p1","company_id":"c1","title":"Kitchen","budget":"12,500.50",
                "kanban_stage_id":null,"tags":["walnut","rush"],"box_count":12,
                "assigned_to_ids":["7","8"],"address":"12 Elm St. #4 & Co"})"),
        family<Account>("account", u"accounts"_s,
            R"({"id":"a1","company_id":"co","name":"Oak Homes","type":"builder","status":"active"})"),
        family<Task>("task", u"tasks"_s,
            R"({"id":"t1","company_id":"co","title":"Call back","priority":"high",
                "due_date":"2026-12-18T09:30:00Z"})"),
        family<Facility>("facility", u"facilities"_s,
            R"({"id":"f1","company_id":"co","name":"North shop","latitude":41.15,
                "longitude":-8.61,"operating_hours":{"mon":["08:00","17:00"]}})"),
        family<ServiceArea>("polygonServiceArea", u"service-areas"_s,
            R"({"id":"s1","facility_id":"f1","type":"polygon","label":"North",
                "polygon_points":[{"lat":41.1,"lng":-8.6},{"lat":41.2,"lng":-8.5},
                                  {"lat":41.3,"lng":-8.7}]})",
            true),
        family<DocumentTemplate>("documentTemplate", u"companies/document-templates"_s,
            R"({"id":7,"doc_type":"quote","name":"Standard","settings":{"logo":true}})", true),
        family<ScheduledActivity>("activityWithChecklist", u"activities"_s,
            R"({"id":"a","company_id":"c","project_id":"p","type":"countertop_sealing",
                "status":"confirmed","scheduled_date":"2024-05-03T00:00:00.000",
                "scheduled_time":"09:00","duration_minutes":120,"latitude":39.78,
                "longitude":-89.65,"total_paused_seconds":300,
                "checklist_items":[{"id":"i","activity_id":"a","title":"Level","sort_order":2},
                    {"id":"j","activity_id":"a","title":"Seal","sort_order":"x"}]})",
            true)),
    [](const testing::TestParamInfo<Family> &info) { return std::string(info.param.name); });

class DamagedValues : public StoredRecords { };

// A value the application could not read is written back exactly as it was stored.
TEST_F(DamagedValues, AServiceAreaKeepsItsStoredPointsThroughASave)
{
    const Json raw = Json::parse(R"({"type":"polygon","label":"North",
        "polygon_points":[{"lat":41.1,"lng":-8.6},{"lat":"41,2","lng":-8.5},
                          {"lat":41.3,"lng":-8.7}]})");
    const QString path
        = u"/service-areas/"_s + storedBefore(backend, token, u"service-areas"_s, raw);

    const ServiceArea area = ServiceArea::fromJson(backend.get(path, token).data());
    EXPECT_EQ(area.toJson()["polygon_points"], raw["polygon_points"]);
}

} // namespace
