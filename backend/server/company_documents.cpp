#include "backend/server/company_documents.h"

#include "backend/server/database.h"
#include "backend/server/json_text.h"

namespace backend {

std::optional<Json> loadCompanyDocument(
    Database &db, std::int64_t companyId, const std::string &name)
{
    auto read = db.prepare(
        "SELECT data FROM documents WHERE company_id = ? AND user_id = 0 AND name = ?");
    read.bind(1, companyId).bind(2, name);
    std::optional<Json> stored;
    if (read.step())
        stored = parseStored(read.bytes(0));
    read.run();
    return stored;
}

std::string companyName(Database &db, std::int64_t companyId)
{
    auto read = db.prepare("SELECT json_extract(data, '$.name') FROM companies WHERE id = ?");
    read.bind(1, companyId);
    read.step();
    const std::string name = read.text(0).toStdString();
    read.run();
    return name;
}

std::string companyCountry(Database &db, std::int64_t companyId)
{
    auto read = db.prepare("SELECT json_extract(data, '$.country') FROM companies WHERE id = ?");
    read.bind(1, companyId);
    read.step();
    const std::string country = read.text(0).toStdString();
    read.run();
    return country;
}

} // namespace backend
