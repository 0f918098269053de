#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <string>

namespace backend {

struct Session;

/// The kinds of activity a company defines beside the built-in ones. A kind's `key`, which its
/// activities carry as their `type`, is made once from its first name and never changes; no
/// two of the company's kinds, nor a kind and a built-in one, share it. A kind that activities
/// carry is deactivated rather than deleted, so that they keep their colour and name.
class CompanyActivityTypes {
public:
    CompanyActivityTypes(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    Response list(const Session &session);
    Response create(const Session &session, const Request &request);
    /// The members given are set, a null one cleared; the others stay.
    Response change(const Session &session, std::int64_t typeId, const Request &request);
    Response remove(const Session &session, std::int64_t typeId);
    /// 422 unless every step of a schedule template's `items` is of a built-in kind or one of
    /// the company's.
    void checkTemplateSteps(std::int64_t companyId, const Json &body);

private:
    /// 422 unless the icon is one of the table's and the default assignee a member.
    void checkReferences(std::int64_t companyId, const Json &body);
    std::string keyFor(std::int64_t companyId, const std::string &name);
    /// The kind as answered: with `default_assignee_name`, the assignee's name.
    Json shown(Json type);

    Database &_db;
    Records &_records;
};

} // namespace backend
