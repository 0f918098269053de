/*
 * Reads, copies, writes, prints and hashes a DocumentTemplate through one field table, and gives
 * the text of each template kind. The PDF settings are a nested record, handled by the table like
 * the other fields.
 */
#include "data/models/quotes/document_template.h"

#include "core/utils/json/json_nesting.h"
#include "core/utils/record_failure.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

const auto &documentTemplateFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = DocumentTemplate;
    // `doc_type` stays the text received and is not turned into a DocumentTemplateType. Settings
    // use a reader with a default, while the two times are optional.
    static const auto fields = describe("DocumentTemplate", field("id", &R::id, readIdText),
        field("doc_type", &R::docType, readString), field("name", &R::name, readString),
        field("is_default", &R::isDefault, readBoolOr, false),
        field("sort_order", &R::sortOrder, readIntOr, 0),
        field("settings", &R::settings, readRecordOrDefault<QuotePdfSettings>),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime));
    return fields;
}

} // namespace

QString documentTemplateTypeText(DocumentTemplateType type)
{
    // Only Invoice is tested, so a kind added to the enum would be named "quote" until it gets a
    // case here.
    return type == DocumentTemplateType::Invoice ? u"invoice"_s : u"quote"_s;
}

DocumentTemplate DocumentTemplate::copyWith(
    const std::function<void(DocumentTemplate &)> &edit) const
{
    // `edit` works on a copy; this template is const here and stays as it was.
    return recordfields::copyWith(*this, edit, documentTemplateFields());
}

DocumentTemplate DocumentTemplate::fromJson(const Json &json)
{
    // Both checks and the field reading run inside the lambda, so they all happen under the record
    // name given here.
    return jsonio::readNamingRecord("DocumentTemplate", json, [&]() -> DocumentTemplate {
        jsonio::requireObject(json, "document template");
        // Checked before the fields, so the nested settings are read only from a document that has
        // passed.
        jsonio::requireNestingWithin(json, "document template");
        return recordfields::readFields(json, documentTemplateFields());
    });
}

Json DocumentTemplate::toJson() const
{
    return recordfields::writeFields(*this, documentTemplateFields());
}

QString DocumentTemplate::toText() const
{
    return recordfields::textFields(*this, documentTemplateFields());
}

std::size_t qHash(const DocumentTemplate &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, documentTemplateFields());
}
