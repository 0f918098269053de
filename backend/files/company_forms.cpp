/*
 * Keeps a company's PDF forms as records that point to files in the upload store. The three
 * methods take the company from the session and use the same collection within it. They don't
 * check `company.edit` themselves: the route rows ask for it.
 */
#include "backend/files/company_forms.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/multipart.h"
#include "backend/server/session.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The list is sent without paging, so this is the most forms it asks for.
constexpr std::int64_t kAllForms = 1000;

} // namespace

Response CompanyForms::list(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    ListQuery query;
    query.limit = kAllForms;
    return Response::ok(
        Json(_records.list(scopeOf(companyId, "company-form-documents"), query).items));
}

Response CompanyForms::upload(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const FormPart *file = nullptr;
    // `form` may be empty, which ends in the same error as a form without a file. With several
    // `file` parts the last is used.
    if (request.form) {
        for (const FormPart &part : *request.form) {
            if (part.name == u"file" && part.fileName)
                file = &part;
        }
    }
    if (!file)
        throw ApiError::validation({ { "file", "The file field is required." } });
    // Looks at the first five bytes, so renaming another kind of file to .pdf doesn't get it
    // through.
    if (!file->data.startsWith("%PDF-"))
        throw ApiError::validation({ { "file", "The file must be a PDF document." } });
    const Json stored = _uploads.store(companyId, *file, u"company_forms"_s);
    const Json created = _records.insert(scopeOf(companyId, "company-form-documents"),
        Json { { "name", file->fileName->toStdString() }, { "size", file->data.size() },
            { "url", stored["url"] } });
    return Response::ok(created, 201);
}

Response CompanyForms::remove(const Session &session, const QString &id)
{
    const std::int64_t companyId = requireCompany(session);
    const auto formId = parseId(id);
    // The order matters: `*formId` is read only once the id has parsed.
    if (!formId
        || !_records.remove(scopeOf(companyId, "company-form-documents"), *formId, session.userId))
        throw ApiError::notFound();
    return Response::message(u"Form deleted"_s);
}

} // namespace backend
