#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// The kinds of business accounts: the seven built-in ones every company has, listed first and
/// never stored, then the company's own. A company's type takes a slug made from its name; no
/// type may take a built-in slug or another type's name.
class AccountTypes {
public:
    explicit AccountTypes(Records &records)
        : _records(records)
    { }

    /// The list, a new type, and a rename or a switch on or off; the stored collection serves
    /// the rest (reading and deleting one type).
    Response list(std::int64_t companyId);
    Response create(std::int64_t companyId, const Json &body);
    Response change(std::int64_t companyId, std::int64_t id, const Json &body);

private:
    /// Refuses a name that is empty, too long or already a type's; `except` is the type renamed.
    std::string checkedName(
        std::int64_t companyId, const Json &body, std::optional<std::int64_t> except);
    std::vector<Json> stored(std::int64_t companyId);

    Records &_records;
};

} // namespace backend
