#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace backend {

class Database;
struct Session;

/// How the import makes and changes records: through the same checks and stores as the
/// clients', quotes' and projects' own routes. Each answers the stored record and throws
/// ApiError when the record is refused.
struct CsvImportWriters {
    std::function<Json(const Session &, const Json &body)> createClient;
    std::function<Json(const Session &, std::int64_t clientId, const Json &changes)> updateClient;
    std::function<Json(const Session &, const Json &body)> createQuote;
    std::function<Json(const Session &, const Json &body)> createProject;
};

/// Clients, quotes and projects brought in from CSV files, under /csv-import.
/// `preview` reads an uploaded file (`file`, and `catalog_type` to name the kind): its kind
/// guessed from its headers, its columns, its first rows, the kind's fields and the column of
/// the file each field is suggested from. `importJson` takes rows the application read and
/// mapped itself, in batches (`type`, `data`, `dedupe_strategy`, and `first_row`, `import_key`
/// and `file_name` so that the batches of one file number their rows and make one entry of the
/// import history, and `rows`, each row's number in the spreadsheet); the upload routes read and
/// map the file here. A client row that matches a client by e-mail or phone, or by name when it
/// gives neither, is skipped, merged into it (its empty fields filled) or overwrites it, by
/// `dedupe_strategy`; a new client that shares a name with one already there is listed under
/// `possible_duplicates`. A row whose e-mail or phone is none, whose name or title starts a
/// spreadsheet formula, or whose cells do not fit the header's columns is refused and reported
/// with its row; the others are kept. A phone without a country code is read in the company's
/// country. The saved mappings are the company's, per kind.
class CsvImport {
public:
    CsvImport(Database &db, Records &records, CsvImportWriters writers);
    ~CsvImport();
    CsvImport(const CsvImport &) = delete;
    CsvImport &operator=(const CsvImport &) = delete;

    Response preview(const Session &session, const Request &request);
    Response importJson(const Session &session, const Request &request);
    /// POST /csv-import/clients, /quotes and /projects (`type`), and /auto (none: guessed).
    Response importUpload(
        const Session &session, const Request &request, std::optional<std::string> type);
    Response mappings(const Session &session, const Request &request);
    Response saveMapping(const Session &session, const Request &request);
    Response deleteMapping(const Session &session, std::int64_t mappingId);
    /// GET /csv-import/template?type=: the kind's headers and one example row, as a CSV file.
    Response templateFile(const Request &request);

private:
    struct Outcome;
    class ClientIndex;
    /// The company's index of clients, built at its first use, its phones read with the calling
    /// code of the company's country.
    ClientIndex &clientIndexOf(std::int64_t companyId, const std::string &callingCode);
    /// Imports `rows`, each numbered as its spreadsheet row, into `outcome`.
    void importRows(const Session &session, const std::string &type, const std::vector<Json> &rows,
        const std::vector<std::int64_t> &numbers, const std::string &strategy, Outcome &outcome);
    void recordBatch(const Session &session, const std::string &type, const Outcome &outcome,
        const std::optional<std::string> &fileName, const std::optional<std::string> &importKey);

    Database &_db;
    Records &_records;
    CsvImportWriters _writers;
    std::map<std::int64_t, std::unique_ptr<ClientIndex>> _clientIndexes;
};

} // namespace backend
