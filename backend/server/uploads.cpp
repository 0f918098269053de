/*
 * Keeps uploaded files under generated names in one flat folder, with a row in the `uploads` table
 * that records company, folder label and type. An upload is parsed and checked, written to disk
 * and then recorded. A lookup goes the other way: the name or address must fit a fixed pattern and
 * have a row before the disk is read. Pictures are recognised by their bytes, not by their
 * declared type. Addresses are built and recognised with the public base, so it has to be set
 * before either happens.
 */
#include "backend/server/uploads.h"
#include "backend/server/clock.h"

#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <optional>

#include <sodium.h>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The shape `generatedName` produces: 32 hexadecimal digits from 16 random bytes, then perhaps a
// dot and a short extension. It admits no slash, so a matching name stays inside the upload
// folder. A change to the generated names must be made here too, or stored files are no longer
// found.
const QRegularExpression kStoredName(u"^[0-9a-f]{32}(\\.[a-z0-9]{1,8})?$"_s);
const QRegularExpression kFolderName(u"^[A-Za-z0-9_-]{1,64}$"_s);
const QRegularExpression kExtension(u"^[a-z0-9]{1,8}$"_s);

// The extension a picture type is stored under.
QString pictureExtension(const QByteArray &type)
{
    if (type == "image/jpeg")
        return u"jpg"_s;
    if (type == "image/png")
        return u"png"_s;
    return u"webp"_s;
}

// Only the extension can come from the sender, and only when the bytes are no known picture:
// "report.PDF" ends in ".pdf", while a PNG sent as "photo.txt" ends in ".png". An extension that
// is too long or holds other characters is dropped, and the name then has none.
QString generatedName(const QString &originalName, const QByteArray &bytes)
{
    QByteArray random(16, '\0');
    randombytes_buf(random.data(), std::size_t(random.size()));
    QString name = QString::fromLatin1(random.toHex());
    const qsizetype dot = originalName.lastIndexOf(u'.');
    const std::optional<QByteArray> picture = pictureTypeOf(bytes);
    const QString extension = picture ? pictureExtension(*picture)
        : dot < 0                     ? QString()
                                      : originalName.mid(dot + 1).toLower();
    if (kExtension.match(extension).hasMatch())
        name += u'.' + extension;
    return name;
}

constexpr const char *kPlainBytes = "application/octet-stream";

// Served types are limited to harmless ones; anything else goes out as plain bytes.
QByteArray servedType(const QByteArray &stored)
{
    const std::vector<QByteArray> &allowed = servedFileTypes();
    // Parameters and letter case are removed before the comparison, so "Text/Plain; charset=utf-8"
    // goes out as "text/plain".
    const QByteArray type = stored.split(';').first().trimmed().toLower();
    return std::find(allowed.begin(), allowed.end(), type) != allowed.end()
        ? type
        : QByteArray(kPlainBytes);
}

// Recognised bytes outrank the declared type. Otherwise the declared type is kept as sent, cut to
// 200 bytes; `servedType` narrows it when the file goes out.
QByteArray storedType(const FormPart &file)
{
    if (std::optional<QByteArray> picture = pictureTypeOf(file.data))
        return *picture;
    return file.contentType.isEmpty() ? QByteArray("application/octet-stream")
                                      : file.contentType.left(200);
}

} // namespace

const std::vector<QByteArray> &servedFileTypes()
{
    static const std::vector<QByteArray> kServed = { "image/jpeg", "image/png", "image/gif",
        "image/webp", "application/pdf", "text/plain", "audio/mpeg", "audio/mp4", "audio/wav",
        "video/mp4", "video/quicktime", "application/json", "application/msword",
        "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
        "application/vnd.ms-excel",
        "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", kPlainBytes };
    return kServed;
}

std::optional<QByteArray> pictureTypeOf(const QByteArray &bytes)
{
    if (bytes.startsWith("\xff\xd8\xff"))
        return QByteArray("image/jpeg");
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return QByteArray("image/png");
    // RIFF is a container that WAV files use as well, so the format name at bytes 8 to 11 decides.
    // The four bytes between are the length and differ from file to file.
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return QByteArray("image/webp");
    return std::nullopt;
}

void requireLogoPicture(const FormPart &file, const std::string &field)
{
    if (!pictureTypeOf(file.data))
        throw ApiError::validation({ { field, "The logo must be a JPEG, PNG or WebP picture." } });
}

bool isLogoFolder(const QString &folder)
{
    return folder.endsWith(u"_logos"_s);
}

Uploads::Uploads(Database &db, QString folder)
    : _db(db)
    , _folder(std::move(folder))
{
    // `mkpath` also succeeds when the folder is already there, so a restart passes.
    if (!QDir().mkpath(_folder))
        throw DatabaseError("cannot create " + _folder.toStdString());
}

Json Uploads::store(std::int64_t companyId, const FormPart &file, const QString &folder)
{
    const QString originalName = file.fileName.value_or(u"file"_s).left(255);
    const QString storedName = generatedName(originalName, file.data);
    // `QSaveFile` writes to a temporary file and puts it in place on `commit`, so a failed write
    // leaves no partial file under the stored name. The row is inserted only after that.
    QSaveFile out(QDir(_folder).filePath(storedName));
    if (!out.open(QIODevice::WriteOnly) || out.write(file.data) != file.data.size()
        || !out.commit()) {
        throw ApiError(500, "storage_failed", "The file could not be stored.");
    }
    const QByteArray type = storedType(file);
    auto insert = _db.prepare(
        "INSERT INTO uploads (company_id, stored_name, original_name, content_type, size, "
        "folder, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, companyId)
        .bind(2, storedName)
        .bind(3, originalName)
        .bind(4, type.toStdString())
        .bind(5, std::int64_t(file.data.size()))
        .bind(6, folder)
        .bind(7, nowText());
    insert.run();
    // The folder is a label in this path and in the row; on disk the file lies directly in
    // `_folder`.
    const QString path = folder + u'/' + storedName;
    return Json { { "url", toStd(_publicBase + u"/storage/files/"_s + storedName) },
        { "path", toStd(path) }, { "name", toStd(originalName) }, { "size", file.data.size() },
        { "mime_type", type.toStdString() } };
}

Response Uploads::upload(std::int64_t companyId, const Request &request)
{
    const QByteArray contentType = request.header("content-type");
    if (!isMultipart(contentType)) {
        throw ApiError::validation(
            { { "file", "The upload must be a multipart/form-data body with a file part." } });
    }
    const auto parts = parseMultipart(request.body, contentType);
    if (!parts)
        throw ApiError(400, "invalid_body", "The multipart body could not be read.");
    // When a part comes more than once, the last one counts. A "file" part without a file name is
    // ignored, and so is a "folder" part that has one.
    const FormPart *file = nullptr;
    QString folder = u"uploads"_s;
    for (const FormPart &part : *parts) {
        if (part.name == u"file" && part.fileName)
            file = &part;
        else if (part.name == u"folder" && !part.fileName)
            folder = QString::fromUtf8(part.data);
    }
    if (!file)
        throw ApiError::validation({ { "file", "The file field is required." } });
    // Without a slash in the folder, `holds` can split "folder/name" at its last slash and get
    // both parts back.
    if (!kFolderName.match(folder).hasMatch())
        throw ApiError::validation(
            { { "folder", "The folder may hold letters, digits, - and _." } });
    if (isLogoFolder(folder))
        requireLogoPicture(*file, "file");
    Json stored = store(companyId, *file, folder);
    Response response = Response::ok(stored, 201);
    response.body["url"] = stored["url"];
    response.body["path"] = stored["path"];
    return response;
}

// Folder and name must both match the row: a known name under another folder is not held.
bool Uploads::holds(std::int64_t companyId, const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return false;
    const QString folder = path.left(slash);
    const QString name = path.mid(slash + 1);
    if (!kFolderName.match(folder).hasMatch() || !kStoredName.match(name).hasMatch())
        return false;
    auto found = _db.prepare(
        "SELECT 1 FROM uploads WHERE company_id = ? AND folder = ? AND stored_name = ?");
    found.bind(1, companyId).bind(2, folder).bind(3, name);
    const bool stored = found.step();
    found.run();
    return stored;
}

// The lookup is by name alone, so a caller has to compare `companyId` itself, as the first `serve`
// does.
std::optional<Uploads::Stored> Uploads::stored(const QString &name)
{
    if (!kStoredName.match(name).hasMatch())
        return std::nullopt;
    auto found
        = _db.prepare("SELECT company_id, folder, content_type FROM uploads WHERE stored_name = ?");
    found.bind(1, name);
    if (!found.step())
        return std::nullopt;
    Stored file { found.integer(0), found.text(1), name, found.bytes(2) };
    found.run();
    return file;
}

Response Uploads::serve(std::int64_t companyId, const QString &name)
{
    const std::optional<Stored> file = stored(name);
    // Another company's file gets the same answer as an unknown name, so the reply does not reveal
    // that it exists.
    if (!file || file->companyId != companyId)
        throw ApiError::notFound();
    return serve(*file);
}

Response Uploads::serve(const Stored &file)
{
    QFile bytes(QDir(_folder).filePath(file.name));
    // A row whose file cannot be opened is answered as not found too.
    if (!bytes.open(QIODevice::ReadOnly))
        throw ApiError::notFound();
    Response response;
    response.raw = bytes.readAll();
    response.rawType = servedType(file.type);
    return response;
}

// `holds`, `holdsPicture` and `discard` all judge an address through this method. It cuts off the
// public base and "/storage/files/" and checks the rest as a stored name, so an address made under
// a different base, or one with a query after the name, gives an empty result.
QString Uploads::storedNameOf(std::int64_t companyId, const std::string &url)
{
    const QString prefix = _publicBase + u"/storage/files/"_s;
    const QString address = fromStd(url);
    if (!address.startsWith(prefix))
        return {};
    const QString name = address.mid(prefix.size());
    if (!kStoredName.match(name).hasMatch())
        return {};
    auto found = _db.prepare("SELECT 1 FROM uploads WHERE company_id = ? AND stored_name = ?");
    found.bind(1, companyId).bind(2, name);
    const bool known = found.step();
    found.run();
    return known ? name : QString();
}

bool Uploads::holds(std::int64_t companyId, const std::string &url)
{
    return !storedNameOf(companyId, url).isEmpty();
}

bool Uploads::holdsPicture(std::int64_t companyId, const std::string &url)
{
    const QString name = storedNameOf(companyId, url);
    if (name.isEmpty())
        return false;
    // A file's declared type is its sender's word: its first bytes tell what it is.
    QFile file(QDir(_folder).filePath(name));
    // 16 bytes cover the longest signature checked, the 12 of WebP. A file missing from the disk
    // counts as no picture.
    return file.open(QIODevice::ReadOnly) && pictureTypeOf(file.read(16)).has_value();
}

void Uploads::discard(std::int64_t companyId, const std::string &url)
{
    const QString name = storedNameOf(companyId, url);
    if (name.isEmpty())
        return;
    // The row goes first: lookups start from the table, so the file can no longer be found even if
    // it is still on the disk.
    auto removing = _db.prepare("DELETE FROM uploads WHERE company_id = ? AND stored_name = ?");
    removing.bind(1, companyId).bind(2, name);
    removing.run();
    QFile::remove(QDir(_folder).filePath(name));
}

void Uploads::requireCompanyPicture(
    std::int64_t companyId, const Json &value, const std::string &field)
{
    if (!value.is_string() || value.get<std::string>().empty())
        return;
    // Company 0 is refused before any query runs.
    if (companyId == 0 || !holdsPicture(companyId, value.get<std::string>()))
        throw ApiError::validation({ { field,
            "The picture must be a JPEG, PNG or WebP picture uploaded for the company." } });
}

} // namespace backend
