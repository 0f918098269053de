/*
 * Converts entries of the import history from and to JSON, with a nested summary of created and
 * updated records. Each of the two records has one static field table, which its reading, writing,
 * text and hash all go through. A change to a key or reader there therefore affects both
 * directions at once.
 */
#include "data/models/clients/import_batch.h"

#include "core/utils/record_fields.h"
#include "data/models/clients/client_read.h"

using jsonio::Json;

namespace {

// Both counters have 0 as their fallback.
const auto &importBatchSummaryFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ImportBatchSummary;
    static const auto fields = describe("ImportBatchSummary",
        field("created", &R::created, readIntOr, 0), field("updated", &R::updated, readIntOr, 0));
    return fields;
}

const auto &importBatchFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ImportBatch;
    // The JSON keys of the last three fields use underscores, while the members do not; the keys
    // must match the backend's spelling. The id goes through its own reader, unlike the other
    // texts.
    static const auto fields = describe("ImportBatch", field("id", &R::id, readIdText),
        field("type", &R::type, readString), field("source", &R::source, readString),
        field("label", &R::label, readOptionalString), field("status", &R::status, readString),
        field("summary", &R::summary, readRecordOrDefault<ImportBatchSummary>),
        field("user_name", &R::userName, readOptionalString),
        field("reverted_at", &R::revertedAt, readOptionalDateTime),
        field("created_at", &R::createdAt, readOptionalDateTime));
    return fields;
}

} // namespace

ImportBatchSummary ImportBatchSummary::fromJson(const Json &json)
{
    jsonio::requireObject(json, "summary");
    return clientread::readNamed(json, importBatchSummaryFields());
}

Json ImportBatchSummary::toJson() const
{
    return recordfields::writeFields(*this, importBatchSummaryFields());
}

QString ImportBatchSummary::toText() const
{
    return recordfields::textFields(*this, importBatchSummaryFields());
}

std::size_t qHash(const ImportBatchSummary &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, importBatchSummaryFields());
}

ImportBatch ImportBatch::fromJson(const Json &json)
{
    // Must come before `readNamed`, which looks up members of an object.
    jsonio::requireObject(json, "import batch");
    return clientread::readNamed(json, importBatchFields());
}

Json ImportBatch::toJson() const
{
    return recordfields::writeFields(*this, importBatchFields());
}

QString ImportBatch::toText() const
{
    return recordfields::textFields(*this, importBatchFields());
}

// Equal batches must hash alike, so the table may only list members that `==` compares too.
std::size_t qHash(const ImportBatch &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, importBatchFields());
}
