#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"
#include "backend/server/uploads.h"

namespace backend {

struct Session;

/// The company's own PDF forms, attached to the quotes it sends. Only a PDF is taken, told by
/// its bytes; its name comes from the uploaded file's name.
class CompanyForms {
public:
    CompanyForms(Records &records, Uploads &uploads)
        : _records(records)
        , _uploads(uploads)
    { }

    Response list(const Session &session);
    Response upload(const Session &session, const Request &request);
    Response remove(const Session &session, const QString &id);

private:
    Records &_records;
    Uploads &_uploads;
};

} // namespace backend
