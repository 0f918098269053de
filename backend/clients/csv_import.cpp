#include "backend/clients/csv_import.h"

#include "backend/clients/csv_table.h"
#include "backend/clients/import_batches.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/address_checks.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/multipart.h"
#include "backend/server/session.h"
#include "backend/team/rights.h"
#include "document_figures/document_figures.h"
#include "spreadsheet_text/spreadsheet_text.h"

#include <QHash>
#include <QRegularExpression>

#include <array>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

struct TargetField {
    const char *key;
    const char *label;
    bool required;
    /// Header names, normalised, that the field is suggested from.
    std::vector<std::string> names;
    const char *example;
};

struct ImportKind {
    const char *type;
    const char *createRight;
    std::vector<TargetField> fields;
};

const std::vector<ImportKind> &importKinds()
{
    static const std::vector<ImportKind> table {
        { "clients", "crm.create_clients",
            {
                { "name", "Name", true,
                    { "name", "nome", "nombre", "client", "client_name", "cliente", "full_name",
                        "customer", "customer_name", "nome_completo", "nombre_completo" },
                    "Ana Souza" },
                { "email", "Email", false,
                    { "email", "e_mail", "mail", "correo", "email_address", "correo_electronico",
                        "endereco_de_email" },
                    "ana@example.com" },
                { "phone", "Phone", false,
                    { "phone", "telefone", "telefono", "tel", "phone_number", "fone",
                        "telefone_fixo", "telefono_fijo" },
                    "+1 555 0100" },
                { "cell", "Mobile", false,
                    { "mobile", "cell", "cell_phone", "mobile_phone", "celular", "telemovel",
                        "movel", "movil", "telefono_movil", "telefone_celular" },
                    "+1 555 0199" },
                { "address", "Address", false,
                    { "address", "endereco", "direccion", "street", "morada", "domicilio",
                        "logradouro", "street_address" },
                    "12 Oak Street" },
                { "city", "City", false,
                    { "city", "cidade", "ciudad", "localidade", "localidad", "municipio",
                        "concelho", "poblacion", "town" },
                    "Springfield" },
                { "state", "State", false,
                    { "state", "estado", "province", "provincia", "distrito", "uf", "region" },
                    "IL" },
                { "zip_code", "Zip code", false,
                    { "zip", "zip_code", "postal_code", "cep", "codigo_postal", "cod_postal",
                        "postcode", "cp" },
                    "62701" },
                { "notes", "Notes", false,
                    { "notes", "note", "notas", "nota", "observacoes", "observacao", "obs",
                        "observaciones", "comments", "comentarios" },
                    "Prefers e-mail" },
            } },
        { "quotes", "crm.create_quotes",
            {
                { "title", "Title", true, { "title", "quote", "titulo", "quote_title" },
                    "Kitchen remodel" },
                { "client_name", "Client name", false,
                    { "client", "client_name", "cliente", "customer", "name", "nome", "nombre" },
                    "Ana Souza" },
                { "client_email", "Client email", false,
                    { "client_email", "email", "e_mail", "correo" }, "ana@example.com" },
                { "total", "Total", true, { "total", "amount", "valor", "price", "importe" },
                    "12450.50" },
                { "currency", "Currency", false, { "currency", "moeda", "moneda" }, "USD" },
                { "status", "Status", false, { "status", "situacao", "estado" }, "draft" },
                { "valid_until", "Valid until", false,
                    { "valid_until", "expires", "validade", "valido_hasta" }, "2027-03-31" },
                { "notes", "Notes", false, { "notes", "note", "notas", "observacoes" },
                    "Includes installation" },
            } },
        { "projects", "projects.create",
            {
                { "title", "Title", true,
                    { "title", "project", "project_name", "titulo", "proyecto", "projeto" },
                    "Kitchen remodel" },
                { "client_name", "Client name", false,
                    { "client", "client_name", "cliente", "customer", "name", "nome", "nombre" },
                    "Ana Souza" },
                { "client_email", "Client email", false,
                    { "client_email", "email", "e_mail", "correo" }, "ana@example.com" },
                { "description", "Description", false,
                    { "description", "descricao", "descripcion", "details" },
                    "Shaker doors, quartz top" },
                { "status", "Status", false, { "status", "situacao", "estado" }, "active" },
            } },
    };
    return table;
}

const ImportKind *importKindOf(const std::string &type)
{
    const std::string lower = QString::fromStdString(type).toLower().toStdString();
    const std::string named = lower == "customers" || lower == "contacts" ? "clients" : lower;
    for (const ImportKind &kind : importKinds()) {
        if (named == kind.type)
            return &kind;
    }
    return nullptr;
}

const ImportKind &requireKind(const std::string &type, const char *where)
{
    const ImportKind *kind = importKindOf(type);
    if (!kind)
        throw ApiError::validation({ { where, "Choose clients, quotes or projects." } });
    return *kind;
}

/// "Código Postal" reads as "codigo_postal": lower case, accents dropped, one "_" between words.
std::string normalised(const QString &header)
{
    const QString decomposed = header.normalized(QString::NormalizationForm_D).toLower();
    QString out;
    bool gap = false;
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c.isLetterOrNumber()) {
            if (gap && !out.isEmpty())
                out.append(u'_');
            out.append(c);
            gap = false;
        } else {
            gap = true;
        }
    }
    return out.toStdString();
}

/// The headers of a part of a person's name, each suggested for the name beside the others.
bool namesAPartOfTheName(const std::string &header)
{
    static const std::vector<std::string> parts { "first_name", "firstname", "given_name",
        "primeiro_nome", "prenome", "nombres", "last_name", "lastname", "surname", "family_name",
        "sobrenome", "apelido", "apelidos", "ultimo_nome", "apellido", "apellidos",
        "primer_apellido", "segundo_apellido" };
    return std::find(parts.begin(), parts.end(), header) != parts.end();
}

/// The column each field is suggested from: the first header named as one of its names, each
/// header and each field used once; the parts of a name ("First Name", "Last Name"; "Nome",
/// "Apelido") are each suggested for the name, which joins them. A mobile's column is the phone
/// of a file that has no other.
std::vector<std::optional<std::string>> suggestedKeys(
    const QStringList &headers, const ImportKind &kind)
{
    std::vector<std::optional<std::string>> keys(headers.size());
    std::vector<bool> taken(kind.fields.size(), false);
    for (qsizetype column = 0; column < headers.size(); ++column) {
        const std::string name = normalised(headers.at(column));
        if (namesAPartOfTheName(name)) {
            for (const auto &field : kind.fields) {
                if (field.key == std::string("name"))
                    keys[column] = field.key;
            }
        }
        for (std::size_t f = 0; f < kind.fields.size() && !keys[column]; ++f) {
            const auto &names = kind.fields[f].names;
            if (!taken[f] && std::find(names.begin(), names.end(), name) != names.end()) {
                keys[column] = kind.fields[f].key;
                taken[f] = true;
            }
        }
    }
    const auto column = [&keys](const char *key) {
        return std::find(keys.begin(), keys.end(), std::optional<std::string>(key));
    };
    if (const auto mobile = column("cell"); mobile != keys.end() && column("phone") == keys.end())
        *mobile = "phone";
    return keys;
}

/// Refuses a mapping that fills one field from two columns, which would keep one of them alone;
/// the parts of the name are joined.
void requireOneColumnPerField(
    const QStringList &columns, const std::vector<std::optional<std::string>> &keys)
{
    std::map<std::string, qsizetype> first;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (!keys[i] || keys[i]->empty() || *keys[i] == "name")
            continue;
        const auto [at, isNew] = first.emplace(*keys[i], i);
        if (!isNew)
            throw ApiError::validation({ { "mapping",
                "\"" + columns.at(at->second).toStdString() + "\" and \""
                    + columns.at(i).toStdString() + "\" are both mapped to " + *keys[i]
                    + ": map each field from one column." } });
    }
}

/// The kind whose fields most headers are named for; quotes need a total, projects a title.
std::string guessedType(const QStringList &headers)
{
    std::map<std::string, int> hits;
    for (const ImportKind &kind : importKinds()) {
        for (const auto &key : suggestedKeys(headers, kind))
            hits[kind.type] += key ? 1 : 0;
    }
    std::vector<std::string> names;
    for (const QString &header : headers)
        names.push_back(normalised(header));
    const auto has = [&names](std::initializer_list<const char *> words) {
        for (const char *word : words) {
            if (std::find(names.begin(), names.end(), word) != names.end())
                return true;
        }
        return false;
    };
    if (has({ "total", "amount", "valor", "importe" }) && has({ "title", "quote", "titulo" }))
        return "quotes";
    if (has({ "project", "project_name", "projeto", "proyecto", "description", "descricao" }))
        return "projects";
    return hits["clients"] > 0 ? "clients" : "unknown";
}

Json targetFieldsOf(const ImportKind &kind)
{
    Json fields = Json::array();
    for (const TargetField &field : kind.fields)
        fields.push_back(
            { { "key", field.key }, { "label", field.label }, { "required", field.required } });
    return fields;
}

const FormPart &uploadedCsvFile(const Request &request)
{
    if (request.form) {
        for (const FormPart &part : *request.form) {
            if (part.name == u"file" && part.fileName)
                return part;
        }
    }
    throw ApiError::validation({ { "file", "Attach the CSV file." } });
}

std::optional<QString> formField(const Request &request, const QString &name)
{
    if (request.form) {
        for (const FormPart &part : *request.form) {
            if (part.name == name && !part.fileName)
                return QString::fromUtf8(part.data);
        }
    }
    return std::nullopt;
}

/// The rows of a table as records keyed by target field, through `mapping` (column to key).
std::vector<Json> mappedRows(
    const CsvTable &table, const std::vector<std::optional<std::string>> &keys)
{
    std::vector<Json> rows;
    rows.reserve(table.rows.size());
    for (const QStringList &cells : table.rows) {
        Json row = Json::object();
        for (qsizetype i = 0; i < cells.size() && i < table.headers.size(); ++i) {
            if (!keys[i] || keys[i]->empty())
                continue;
            // The name in two columns ("Nome" and "Sobrenome") is joined in their order; of
            // another field the later column wins.
            const auto kept = row.find(*keys[i]);
            if (*keys[i] != "name" || kept == row.end() || kept->get<std::string>().empty()) {
                row[*keys[i]] = cells.at(i).toStdString();
                continue;
            }
            if (const QString text = cells.at(i).trimmed(); !text.isEmpty())
                row[*keys[i]]
                    = QString::fromStdString(kept->get<std::string>()).trimmed().toStdString() + " "
                    + text.toStdString();
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

/// A column mapping sent as JSON text: column name to field key or null.
std::vector<std::optional<std::string>> keysFromMapping(
    const CsvTable &table, const QString &mappingText)
{
    Json mapping;
    try {
        mapping = Json::parse(mappingText.toStdString());
    } catch (const Json::parse_error &) {
        throw ApiError::validation({ { "mapping", "The mapping is no JSON object." } });
    }
    if (!mapping.is_object())
        throw ApiError::validation({ { "mapping", "The mapping is no JSON object." } });
    std::vector<std::optional<std::string>> keys(table.headers.size());
    for (qsizetype i = 0; i < table.headers.size(); ++i) {
        const auto found = mapping.find(table.headers.at(i).toStdString());
        if (found != mapping.end() && found->is_string())
            keys[i] = found->get<std::string>();
    }
    return keys;
}

void requireTextOrNullMembers(const Json &object, const std::string &prefix)
{
    FieldErrors errors;
    for (const auto &[key, value] : object.items()) {
        if (!value.is_string() && !value.is_null())
            errors.emplace_back(prefix + key, "Give a field key as text, or null.");
    }
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
}

std::string cellText(const Json &row, const char *key)
{
    const auto found = row.find(key);
    if (found == row.end() || !found->is_string())
        return {};
    return QString::fromStdString(found->get<std::string>()).trimmed().toStdString();
}

std::string lowered(const std::string &text)
{
    return QString::fromStdString(text).trimmed().toLower().toStdString();
}

std::string phoneDigits(const std::string &text)
{
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digits.push_back(c);
    }
    return digits;
}

/// An amount as a shop writes it ("12,450.50", "12.450,50", "R$ 99,90") in whole cents; none
/// for text that is no amount.
std::optional<documentfigures::Cents> centsOf(const std::string &text)
{
    std::string kept;
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-')
            kept.push_back(c);
    }
    if (kept.empty() || kept.find('-') != std::string::npos)
        return std::nullopt;
    const std::size_t lastMark = kept.find_last_of(".,");
    std::string whole = kept;
    std::string fraction;
    if (lastMark != std::string::npos && kept.size() - lastMark - 1 <= 2
        && kept.size() - lastMark - 1 > 0) {
        whole = kept.substr(0, lastMark);
        fraction = kept.substr(lastMark + 1);
    }
    std::string digits;
    for (const char c : whole) {
        if (c >= '0' && c <= '9')
            digits.push_back(c);
    }
    if (fraction.size() == 1)
        fraction.push_back('0');
    if (digits.empty() && fraction.empty())
        return std::nullopt;
    if (digits.size() > 12)
        return std::nullopt;
    const documentfigures::Cents units = digits.empty() ? 0 : std::stoll(digits);
    return units * 100 + (fraction.empty() ? 0 : std::stoll(fraction));
}

/// The calling code of a country ("55" for "BR"); empty for one the import does not know.
std::string callingCode(const std::string &country)
{
    static const std::map<std::string, std::string> codes { { "US", "1" }, { "CA", "1" },
        { "BR", "55" }, { "PT", "351" }, { "ES", "34" }, { "MX", "52" }, { "AR", "54" },
        { "CO", "57" }, { "CL", "56" }, { "PE", "51" }, { "UY", "598" }, { "GB", "44" },
        { "IT", "39" }, { "FR", "33" }, { "DE", "49" }, { "AU", "61" } };
    const auto found = codes.find(country);
    return found == codes.end() ? std::string() : found->second;
}

/// A phone without a country code read in the company's country, as the client form stores a
/// typed one: "(11) 98765-4321" of a Brazilian shop is "+55 (11) 98765-4321", never a US number.
std::string phoneInCountry(const std::string &phone, const std::string &code)
{
    const QString text = QString::fromStdString(phone).trimmed();
    if (code.empty() || text.isEmpty() || text.startsWith(u'+') || text.startsWith(u"00"))
        return phone;
    return "+" + code + " " + text.toStdString();
}

} // namespace

/// The company's clients, found by e-mail, phone or name as an import row names them. Built from
/// the company's clients at its first import and kept by every write to them since, so that a
/// batch looks its rows up without reading every client again. A client found is read again,
/// so that one deleted, changed or never stored (its write rolled back) since it was noted is
/// passed over.
class CsvImport::ClientIndex {
public:
    ClientIndex(Records &records, std::int64_t companyId, std::string callingCode)
        : _records(records)
        , _scope { companyId, "clients", std::nullopt }
        , _callingCode(std::move(callingCode))
    {
        for (const Json &client : records.list(_scope, wholeCollection()).items)
            note(recordId(client), client);
    }

    void note(std::int64_t id, const Json &client)
    {
        if (const std::string email = emailKey(client); !email.empty())
            _byEmail[email].insert(id);
        if (const std::string phone = phoneKey(client); !phone.empty())
            _byPhone[phone].insert(id);
        if (const std::string name = nameKey(client); !name.empty())
            _byName[name].insert(id);
    }

    [[nodiscard]] std::optional<Json> match(const Json &row)
    {
        const std::string email = emailKey(row);
        if (std::optional<Json> byEmail = look(_byEmail, email, &ClientIndex::emailKey))
            return byEmail;
        const std::string phone = phoneKey(row);
        if (std::optional<Json> byPhone = look(_byPhone, phone, &ClientIndex::phoneKey))
            return byPhone;
        // A row that names a person by e-mail or phone and matches nobody by them is someone
        // new, whoever shares the name: only a row of no e-mail and no phone goes by its name.
        if (!email.empty() || !phoneDigits(cellText(row, "phone")).empty())
            return std::nullopt;
        return look(_byName, nameKey(row), &ClientIndex::nameKey);
    }

    [[nodiscard]] const std::string &callingCode() const { return _callingCode; }

    /// The client that already goes by the row's name, if any.
    [[nodiscard]] std::optional<Json> sameName(const Json &row)
    {
        return look(_byName, nameKey(row), &ClientIndex::nameKey);
    }

    /// The client a quote's or project's row names by `client_email` or `client_name`.
    [[nodiscard]] std::optional<Json> named(const Json &row)
    {
        Json asClient = Json::object();
        if (const std::string email = cellText(row, "client_email"); !email.empty())
            asClient["email"] = email;
        if (const std::string name = cellText(row, "client_name"); !name.empty())
            asClient["name"] = name;
        return match(asClient);
    }

private:
    using Keys = std::map<std::string, std::set<std::int64_t>>;

    using KeyOf = std::string (ClientIndex::*)(const Json &) const;

    std::string emailKey(const Json &record) const { return lowered(cellText(record, "email")); }
    // A phone kept or typed without its code is read in the company's country, as it is stored.
    std::string phoneKey(const Json &record) const
    {
        std::string digits = phoneDigits(phoneInCountry(cellText(record, "phone"), _callingCode));
        return digits.size() >= 6 ? digits : std::string();
    }
    std::string nameKey(const Json &record) const { return lowered(cellText(record, "name")); }

    /// The first client noted under `key` that still stands and still goes by it.
    std::optional<Json> look(Keys &index, const std::string &key, KeyOf keyOf)
    {
        if (key.empty())
            return std::nullopt;
        const auto found = index.find(key);
        if (found == index.end())
            return std::nullopt;
        std::set<std::int64_t> &ids = found->second;
        for (auto id = ids.begin(); id != ids.end();) {
            std::optional<Json> client = _records.find(_scope, *id);
            if (client && (this->*keyOf)(*client) == key)
                return client;
            id = ids.erase(id);
        }
        index.erase(found);
        return std::nullopt;
    }

    Records &_records;
    RecordScope _scope;
    Keys _byEmail;
    Keys _byPhone;
    Keys _byName;
    std::string _callingCode;
};

namespace {

std::string rowRefusal(const ApiError &error)
{
    std::string text = error.what();
    if (!error.errors().empty())
        text += " (" + error.errors().front().first + ": " + error.errors().front().second + ")";
    return text;
}

/// Whether a phone is written as one: at least seven digits, the shortest number a phone is
/// dialled by within its area, with only the marks phones are written with ("+55 (11)
/// 91234-5678", "555.0100 ext. 12"); the extension's digits are none of them.
bool looksLikePhone(const std::string &text)
{
    static const QRegularExpression shape(u"^\\+?([0-9 ().\\-/]+)((x|ext\\.?) ?[0-9]+)?$"_s,
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = shape.match(QString::fromStdString(text));
    return match.hasMatch() && phoneDigits(match.captured(1).toStdString()).size() >= 7;
}

/// What is wrong with a row's name, e-mail or phones, as its refusal says; empty when nothing
/// is.
std::string rowFault(const Json &row, const char *nameKey)
{
    const QString name = QString::fromStdString(cellText(row, nameKey));
    if (!name.isEmpty() && spreadsheettext::startsAFormula(name.at(0).unicode()))
        return "The " + std::string(nameKey == std::string("name") ? "name" : "title")
            + " begins as a spreadsheet formula.";
    for (const char *key : { "email", "client_email" }) {
        if (const std::string email = cellText(row, key);
            !email.empty() && !looksLikeMailbox(email))
            return "\"" + email + "\" is no e-mail address.";
    }
    for (const char *key : { "phone", "cell" }) {
        if (const std::string phone = cellText(row, key); !phone.empty() && !looksLikePhone(phone))
            return "\"" + phone + "\" is no phone number.";
    }
    return {};
}

/// The given fields of a client row, in the order of the kind's fields.
Json clientFields(const Json &row)
{
    Json fields = Json::object();
    for (const TargetField &field : importKindOf("clients")->fields) {
        if (const std::string value = cellText(row, field.key); !value.empty())
            fields[field.key] = value;
    }
    return fields;
}

/// What is wrong with a record's cells beside a header of `columns`: fewer cells, or more that
/// hold anything; empty when nothing is.
std::string cellCountFault(const QStringList &cells, qsizetype columns)
{
    if (cells.size() < columns)
        return "The row has " + std::to_string(cells.size()) + " of the " + std::to_string(columns)
            + " columns.";
    for (qsizetype i = columns; i < cells.size(); ++i) {
        if (!cells.at(i).trimmed().isEmpty())
            return "The row has cells beyond the " + std::to_string(columns) + " columns.";
    }
    return {};
}

bool isEmptyField(const Json &record, const std::string &key)
{
    const auto found = record.find(key);
    return found == record.end() || found->is_null()
        || (found->is_string()
            && QString::fromStdString(found->get<std::string>()).trimmed().isEmpty());
}

std::string csvCell(const std::string &text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted.push_back('"');
        quoted.push_back(c);
    }
    return quoted + '"';
}

const char *const kMappings = "csv-import-mappings";
// Which entry of the import history the batches of one file, sent with one key by one user,
// went into.
const char *const kImportRuns = "csv-import-runs";

Json mappingOut(const Json &record)
{
    return { { "id", record.value("id", Json()) }, { "type", record.value("type", Json()) },
        { "name", record.value("name", Json()) },
        { "mapping", record.value("mapping", Json::object()) },
        { "dedupe_strategy", record.value("dedupe_strategy", Json()) } };
}

} // namespace

struct CsvImport::Outcome {
    std::int64_t imported = 0;
    std::vector<UpdatedRecord> updated;
    std::int64_t skipped = 0;
    Json errors = Json::array();
    std::vector<CreatedRecord> created;
    /// Rows imported as new clients that share a name with a client already there.
    Json possibleDuplicates = Json::array();

    [[nodiscard]] Json reply(const std::string &type) const
    {
        return { { "imported", imported }, { "updated", static_cast<std::int64_t>(updated.size()) },
            { "skipped", skipped }, { "errors", errors }, { "type", type },
            { "possible_duplicates", possibleDuplicates } };
    }
};

CsvImport::CsvImport(Database &db, Records &records, CsvImportWriters writers)
    : _db(db)
    , _records(records)
    , _writers(std::move(writers))
{
    _records.observeWrites([this](const RecordScope &scope, std::int64_t id,
                               const std::string &event, const Json &, const Json &after) {
        if (scope.collection != "clients" || scope.parentId || event == "deleted")
            return;
        if (const auto found = _clientIndexes.find(scope.companyId); found != _clientIndexes.end())
            found->second->note(id, after);
    });
}

CsvImport::~CsvImport() = default;

CsvImport::ClientIndex &CsvImport::clientIndexOf(
    std::int64_t companyId, const std::string &callingCode)
{
    std::unique_ptr<ClientIndex> &index = _clientIndexes[companyId];
    // A company's country read anew (it may have changed) keys its phones anew.
    if (!index || index->callingCode() != callingCode)
        index = std::make_unique<ClientIndex>(_records, companyId, callingCode);
    return *index;
}

Response CsvImport::preview(const Session &session, const Request &request)
{
    requireCompany(session);
    const FormPart &file = uploadedCsvFile(request);
    const CsvTable table = readCsvTable(file.data);
    const std::optional<QString> asked = formField(request, u"catalog_type"_s);
    const std::string type = asked && !asked->trimmed().isEmpty()
        ? requireKind(asked->trimmed().toStdString(), "catalog_type").type
        : guessedType(table.headers);
    const ImportKind *kind = importKindOf(type);

    Json headers = Json::array();
    Json originalHeaders = Json::array();
    for (const QString &header : table.headers) {
        headers.push_back(normalised(header));
        originalHeaders.push_back(header.toStdString());
    }
    Json preview = Json::array();
    for (std::size_t r = 0; r < table.rows.size() && r < 5; ++r) {
        Json row = Json::object();
        const QStringList &cells = table.rows[r];
        for (qsizetype i = 0; i < cells.size() && i < table.headers.size(); ++i)
            row[table.headers.at(i).toStdString()] = cells.at(i).toStdString();
        preview.push_back(std::move(row));
    }
    Json suggested = Json::object();
    if (kind) {
        const auto keys = suggestedKeys(table.headers, *kind);
        for (qsizetype i = 0; i < table.headers.size(); ++i)
            suggested[table.headers.at(i).toStdString()] = keys[i] ? Json(*keys[i]) : Json();
    }
    return Response::ok({ { "total_rows", static_cast<std::int64_t>(table.rows.size()) },
        { "preview", std::move(preview) }, { "headers", std::move(headers) }, { "type", type },
        { "original_headers", std::move(originalHeaders) },
        { "suggested_mapping", std::move(suggested) },
        { "target_fields", kind ? targetFieldsOf(*kind) : Json::array() } });
}

Response CsvImport::importJson(const Session &session, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    const ImportKind &kind = requireKind(body.value("type", std::string()), "type");
    requirePermission(session, kind.createRight);
    const Json &data = body.at("data");
    std::vector<Json> rows;
    FieldErrors shapeErrors;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (!data[i].is_object()) {
            shapeErrors.emplace_back("data." + std::to_string(i), "Give each row as an object.");
            continue;
        }
        for (const auto &[key, value] : data[i].items()) {
            if (!value.is_string() && !value.is_null())
                shapeErrors.emplace_back(
                    "data." + std::to_string(i) + "." + key, "Give each cell as text.");
        }
        rows.push_back(data[i]);
    }
    if (!shapeErrors.empty())
        throw ApiError::validation(std::move(shapeErrors));
    const std::string strategy = body.value("dedupe_strategy", Json("merge")).is_string()
        ? body.value("dedupe_strategy", std::string("merge"))
        : std::string("merge");
    // The rows as the spreadsheet numbers them when the application sends them, else one after
    // another from the batch's first.
    std::vector<std::int64_t> numbers;
    const std::int64_t firstRow = body.value("first_row", std::int64_t { 1 });
    const Json given = body.value("rows", Json::array());
    for (std::size_t i = 0; i < rows.size(); ++i)
        numbers.push_back(i < given.size() && given[i].is_number_integer()
                ? given[i].get<std::int64_t>()
                : firstRow + static_cast<std::int64_t>(i));
    Outcome outcome;
    importRows(session, kind.type, rows, numbers, strategy, outcome);
    const auto optionalText = [&body](const char *key) -> std::optional<std::string> {
        const auto found = body.find(key);
        return found != body.end() && found->is_string() ? std::optional(found->get<std::string>())
                                                         : std::nullopt;
    };
    recordBatch(session, kind.type, outcome, optionalText("file_name"), optionalText("import_key"));
    return Response::ok(outcome.reply(kind.type));
}

Response CsvImport::importUpload(
    const Session &session, const Request &request, std::optional<std::string> type)
{
    const FormPart &file = uploadedCsvFile(request);
    const CsvTable table = readCsvTable(file.data);
    const std::string named = type ? *type : guessedType(table.headers);
    const ImportKind &kind = requireKind(named, "file");
    requirePermission(session, kind.createRight);
    const std::optional<QString> mappingText = formField(request, u"mapping"_s);
    const auto keys = mappingText && !mappingText->trimmed().isEmpty()
        ? keysFromMapping(table, *mappingText)
        : suggestedKeys(table.headers, kind);
    requireOneColumnPerField(table.headers, keys);
    const std::optional<QString> strategy = formField(request, u"dedupe_strategy"_s);
    Outcome outcome;
    // A record of other cells than the header's has its cells under the wrong columns.
    std::vector<Json> rows;
    std::vector<std::int64_t> numbers;
    const std::vector<Json> mapped = mappedRows(table, keys);
    for (std::size_t i = 0; i < mapped.size(); ++i) {
        if (const std::string fault = cellCountFault(table.rows[i], table.headers.size());
            !fault.empty()) {
            outcome.errors.push_back({ { "row", table.lines[i] }, { "message", fault } });
            continue;
        }
        rows.push_back(mapped[i]);
        numbers.push_back(table.lines[i]);
    }
    importRows(session, kind.type, rows, numbers,
        strategy && !strategy->isEmpty() ? strategy->toStdString() : "merge", outcome);
    recordBatch(session, kind.type, outcome, file.fileName->toStdString(), std::nullopt);
    return Response::ok(outcome.reply(kind.type));
}

void CsvImport::importRows(const Session &session, const std::string &type,
    const std::vector<Json> &rows, const std::vector<std::int64_t> &numbers,
    const std::string &strategy, Outcome &outcome)
{
    if (strategy != "skip" && strategy != "merge" && strategy != "overwrite")
        throw ApiError::validation({ { "dedupe_strategy", "Choose skip, merge or overwrite." } });
    const std::int64_t companyId = requireCompany(session);
    if (type == "clients" && strategy != "skip")
        requirePermission(session, "crm.edit_clients");
    const std::string code = callingCode(companyCountry(_db, companyId));
    ClientIndex &clients = clientIndexOf(companyId, code);
    // A record made, as stored, for the undo to tell an edit made since.
    const auto writtenFields = [this, companyId](const char *collection, const Json &made) {
        const std::optional<Json> stored
            = _records.find({ companyId, collection, std::nullopt }, recordId(made));
        return stored ? storedFields(*stored) : Json();
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Json &row = rows[i];
        const std::int64_t number = numbers[i];
        const auto refuse = [&outcome, number](const std::string &message) {
            outcome.errors.push_back({ { "row", number }, { "message", message } });
        };
        try {
            if (const std::string fault = rowFault(row, type == "clients" ? "name" : "title");
                !fault.empty()) {
                refuse(fault);
                continue;
            }
            if (type == "clients") {
                Json fields = clientFields(row);
                for (const char *key : { "phone", "cell" }) {
                    if (fields.contains(key))
                        fields[key] = phoneInCountry(fields[key].get<std::string>(), code);
                }
                if (!fields.contains("name")) {
                    refuse("A name is required.");
                    continue;
                }
                const std::optional<Json> existing = clients.match(fields);
                if (!existing) {
                    const std::optional<Json> namesake = clients.sameName(fields);
                    const Json namesakeId = namesake ? namesake->at("id") : Json();
                    const Json client = _writers.createClient(session, fields);
                    outcome.created.emplace_back(
                        "clients", recordId(client), writtenFields("clients", client));
                    ++outcome.imported;
                    if (!namesakeId.is_null())
                        outcome.possibleDuplicates.push_back({ { "row", number },
                            { "name", fields.at("name") }, { "client_id", client.at("id") },
                            { "existing_client_id", namesakeId } });
                    continue;
                }
                Json changes = Json::object();
                if (strategy != "skip") {
                    for (const auto &[key, value] : fields.items()) {
                        if (strategy == "overwrite" ? existing->value(key, Json()) != value
                                                    : isEmptyField(*existing, key))
                            changes[key] = value;
                    }
                }
                if (changes.empty()) {
                    ++outcome.skipped;
                    continue;
                }
                Json before = earlierValues(*existing, changes);
                const Json client = _writers.updateClient(session, recordId(*existing), changes);
                outcome.updated.push_back({ "clients", recordId(client), std::move(before),
                    earlierValues(client, changes) });
                continue;
            }
            const std::string title = cellText(row, "title");
            if (title.empty()) {
                refuse("A title is required.");
                continue;
            }
            Json body { { "title", title } };
            const bool namesClient
                = !cellText(row, "client_name").empty() || !cellText(row, "client_email").empty();
            const std::optional<Json> client = clients.named(row);
            if (namesClient && !client) {
                refuse("No client of the company is named so.");
                continue;
            }
            if (client)
                body["client_id"] = client->at("id");
            if (type == "quotes") {
                const std::optional<documentfigures::Cents> cents = centsOf(cellText(row, "total"));
                if (!cents) {
                    refuse("The total is no amount.");
                    continue;
                }
                const double amount = documentfigures::fromCents(*cents);
                body["name"] = title;
                body["line_items"] = Json::array(
                    { { { "name", title }, { "qty", 1 }, { "unit_price", amount } } });
                for (const char *key : { "status", "valid_until", "notes" }) {
                    if (const std::string value = cellText(row, key); !value.empty())
                        body[key] = value;
                }
                if (const std::string currency = cellText(row, "currency"); !currency.empty())
                    body["currency"] = QString::fromStdString(currency).toUpper().toStdString();
                const Json quote = _writers.createQuote(session, body);
                outcome.created.emplace_back(
                    "quotes", recordId(quote), writtenFields("quotes", quote));
            } else {
                for (const char *key : { "description", "status" }) {
                    if (const std::string value = cellText(row, key); !value.empty())
                        body[key] = value;
                }
                const Json project = _writers.createProject(session, body);
                outcome.created.emplace_back(
                    "projects", recordId(project), writtenFields("projects", project));
            }
            ++outcome.imported;
        } catch (const ApiError &error) {
            if (error.status() == 403)
                throw;
            refuse(rowRefusal(error));
        }
    }
}

void CsvImport::recordBatch(const Session &session, const std::string &type, const Outcome &outcome,
    const std::optional<std::string> &fileName, const std::optional<std::string> &importKey)
{
    if (outcome.created.empty() && outcome.updated.empty())
        return;
    const std::int64_t companyId = requireCompany(session);
    const RecordScope runs { companyId, kImportRuns, std::nullopt };
    const RecordScope batches { companyId, kImportBatches, std::nullopt };
    // A key joins the batch only to its user's own entry of the same kind, and only while that
    // entry stands: rows sent after an undo start an entry of their own, which undoes them.
    if (importKey) {
        ListQuery query = wholeCollection();
        query.equals = { { "import_key", *importKey },
            { "user_id", std::to_string(session.userId) }, { "type", type } };
        const auto found = _records.list(runs, query).items;
        if (!found.empty()) {
            const std::int64_t batchId = found.back().value("batch_id", std::int64_t {});
            const std::optional<Json> batch = _records.find(batches, batchId);
            if (batch && textOf(*batch, "status") != "reverted") {
                addToImportBatch(_records, companyId, *batch, outcome.created, outcome.updated);
                return;
            }
        }
    }
    const Json batch = recordImportBatch(_records, companyId, session.userId,
        { type, "csv", fileName, outcome.created, outcome.updated });
    if (importKey)
        _records.insert(runs,
            { { "import_key", *importKey }, { "user_id", session.userId }, { "type", type },
                { "batch_id", recordId(batch) } });
}

Response CsvImport::mappings(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    ListQuery query = wholeCollection();
    if (const QString type = request.queryValue(u"type"_s); !type.isEmpty())
        query.equals = { { "type", requireKind(type.toStdString(), "type").type } };
    Json list = Json::array();
    for (const Json &record : _records.list({ companyId, kMappings, std::nullopt }, query).items)
        list.push_back(mappingOut(record));
    return Response::ok(std::move(list));
}

Response CsvImport::saveMapping(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json body = parseObjectBody(request.body);
    const ImportKind &kind = requireKind(body.value("type", std::string()), "type");
    requirePermission(session, kind.createRight);
    requireTextOrNullMembers(body.at("mapping"), "mapping.");
    const Json stored = _records.insert({ companyId, kMappings, std::nullopt },
        { { "type", kind.type },
            { "name",
                QString::fromStdString(body.at("name").get<std::string>())
                    .trimmed()
                    .toStdString() },
            { "mapping", body.at("mapping") },
            { "dedupe_strategy", body.value("dedupe_strategy", Json()) } });
    return Response::ok(mappingOut(stored), 201);
}

Response CsvImport::deleteMapping(const Session &session, std::int64_t mappingId)
{
    const RecordScope scope { requireCompany(session), kMappings, std::nullopt };
    const std::optional<Json> mapping = _records.find(scope, mappingId);
    if (!mapping)
        throw ApiError::notFound();
    requirePermission(
        session, requireKind(mapping->value("type", std::string()), "type").createRight);
    _records.remove(scope, mappingId, session.userId);
    return Response::message(u"Deleted"_s);
}

Response CsvImport::templateFile(const Request &request)
{
    const ImportKind &kind = requireKind(request.queryValue(u"type"_s).toStdString(), "type");
    std::string headers;
    std::string example;
    for (const TargetField &field : kind.fields) {
        headers += (headers.empty() ? "" : ",") + csvCell(field.key);
        example += (example.empty() ? "" : ",") + csvCell(field.example);
    }
    Response response;
    response.raw = QByteArray::fromStdString(headers + "\r\n" + example + "\r\n");
    response.rawType = "text/csv; charset=utf-8";
    return response;
}

} // namespace backend
