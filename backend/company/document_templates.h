#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"
#include "backend/server/uploads.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

/// The company's print templates: named quote PDF looks per document kind, at most one of them
/// the default of its kind. The reads and deletions are the company collection's.
class DocumentTemplates {
public:
    DocumentTemplates(Records &records, Uploads &uploads)
        : _records(records)
        , _uploads(uploads)
    { }

    /// POST /companies/{id}/document-templates: a kind, a name and a look that can be printed.
    Response create(std::int64_t companyId, const Request &request);
    /// PUT /companies/{id}/document-templates/{template}.
    Response change(std::int64_t companyId, std::int64_t templateId, const Request &request);
    /// POST /companies/{id}/document-templates/{template}/default: the template becomes the one
    /// default of its kind.
    Response makeDefault(std::int64_t companyId, std::int64_t templateId);

private:
    // Takes the default mark from every template of the kind but `keep`.
    void clearDefaults(
        std::int64_t companyId, const std::string &docType, std::optional<std::int64_t> keep);

    Records &_records;
    Uploads &_uploads;
};

} // namespace backend
