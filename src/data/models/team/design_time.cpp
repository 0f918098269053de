#include "data/models/team/design_time.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

// Writes a moment as UTC whatever zone it was taken in.
struct UtcForm {
    Json write(const DateTime &moment) const { return jsonio::write(moment.toUtc()); }
    QString text(const DateTime &moment) const { return TextForm::text(moment.toUtc()); }
};

bool readCompanyScope(const Json &object, std::string_view key)
{
    const Json *scope = jsonio::find(object, key);
    return scope && scope->is_string() && scope->get_ref<const std::string &>() == "company";
}

// Only a JSON integer; a real number is no count of seconds.
qint64 readWholeNumber(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    if (!value)
        jsonio::failMissing(key);
    if (!value->is_number_integer())
        jsonio::failType(key, "an integer");
    return value->get<qint64>();
}

const auto &designTimeRowFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = DesignTimeRow;
    static const auto fields = describe("DesignTimeRow", field("id", &R::id, readOptionalIdText),
        field("name", &R::name, readOptionalString), field("seconds", &R::seconds, readInt),
        field("sessions", &R::sessions, readInt));
    return fields;
}

const auto &designTimeReportFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = DesignTimeReport;
    static const auto fields = describe("DesignTimeReport",
        field("scope", &R::companyWide, readCompanyScope).named("companyWide"),
        field("total_seconds", &R::totalSeconds, readInt), field("sessions", &R::sessions, readInt),
        field("by_designer", &R::byDesigner, readRecordList<DesignTimeRow>),
        field("by_project", &R::byProject, readRecordList<DesignTimeRow>));
    return fields;
}

const auto &designTimeWindowFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = DesignTimeWindow;
    static const auto fields = describe("DesignTimeWindow",
        field("project_id", &R::projectId, readString), field("user_id", &R::userId, readString),
        field("client_session_id", &R::clientSessionId, readString),
        field("started_at", &R::startedAt, readDateTime).as(UtcForm {}),
        field("seconds", &R::seconds, readWholeNumber));
    return fields;
}

} // namespace

DesignTimeRow DesignTimeRow::fromJson(const Json &json)
{
    jsonio::requireObject(json, "design time row");
    return recordfields::readFields(json, designTimeRowFields());
}

QString DesignTimeRow::toText() const
{
    return recordfields::textFields(*this, designTimeRowFields());
}

std::size_t qHash(const DesignTimeRow &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, designTimeRowFields());
}

DesignTimeReport DesignTimeReport::fromJson(const Json &json)
{
    jsonio::requireObject(json, "design time report");
    return recordfields::readFields(json, designTimeReportFields());
}

QString DesignTimeReport::toText() const
{
    return recordfields::textFields(*this, designTimeReportFields());
}

std::size_t qHash(const DesignTimeReport &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, designTimeReportFields());
}

DesignTimeWindow DesignTimeWindow::fromJson(const Json &json)
{
    jsonio::requireObject(json, "design time window");
    return recordfields::readFields(json, designTimeWindowFields());
}

Json DesignTimeWindow::toJson() const
{
    return recordfields::writeFields(*this, designTimeWindowFields());
}

QString DesignTimeWindow::toText() const
{
    return recordfields::textFields(*this, designTimeWindowFields());
}

std::size_t qHash(const DesignTimeWindow &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, designTimeWindowFields());
}
