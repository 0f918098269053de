#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/multipart.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace backend {

/// The picture kind (JPEG, PNG or WebP) that a file's first bytes name, whatever type its
/// sender declared; none for anything else.
std::optional<QByteArray> pictureTypeOf(const QByteArray &bytes);

/// Refuses (422, keyed by `field`) a logo that is no JPEG, PNG or WebP picture by its bytes.
void requireLogoPicture(const FormPart &file, const std::string &field);

/// Whether files of `folder` are logos ("company_logos", "company_pdf_logos", ...), which are
/// pictures only.
bool isLogoFolder(const QString &folder);
/// The types a stored file may go out as: the harmless kinds a file is served as, and plain
/// bytes for anything else.
const std::vector<QByteArray> &servedFileTypes();

/// Uploaded files: stored under the data folder's "uploads" folder with generated names, and
/// served back to the company that uploaded them. A name or folder that a request gives is only
/// ever kept as text; it never becomes part of a path.
class Uploads {
public:
    Uploads(Database &db, QString folder);

    /// The address under which stored files are served ("http://127.0.0.1:8787/api/v1").
    void setPublicBase(QString base) { _publicBase = std::move(base); }
    [[nodiscard]] const QString &publicBase() const { return _publicBase; }

    /// Stores one file part for the company and describes it as the upload reply does. A picture
    /// is typed and named by its bytes, whatever its name and declared type say.
    Json store(std::int64_t companyId, const FormPart &file, const QString &folder);

    /// Whether `path` ("folder/name", as an upload answered it) is a file the company stored.
    [[nodiscard]] bool holds(std::int64_t companyId, const QString &path);

    /// A stored file: the company that stored it, the folder it went to, its type.
    struct Stored {
        std::int64_t companyId;
        QString folder;
        QString name;
        QByteArray type;
    };
    /// The file stored as `name`, whichever company stored it; none for a name it does not hold.
    [[nodiscard]] std::optional<Stored> stored(const QString &name);

    /// POST /storage/upload
    Response upload(std::int64_t companyId, const Request &request);
    /// GET /storage/files/{name}: only the company that stored it is served.
    Response serve(std::int64_t companyId, const QString &name);
    /// The bytes of `file`, for a caller that has judged who may have them.
    Response serve(const Stored &file);

    /// Whether `url` is the address of a file the company stored here.
    [[nodiscard]] bool holds(std::int64_t companyId, const std::string &url);
    /// Whether `url` is the address of a JPEG, PNG or WebP picture the company stored here, by
    /// the file's bytes.
    [[nodiscard]] bool holdsPicture(std::int64_t companyId, const std::string &url);
    /// Removes the company's file at `url`, from the disk too; nothing for another address.
    void discard(std::int64_t companyId, const std::string &url);
    /// The stored name that `url` gives the company's file under; empty for any other address.
    QString storedNameOf(std::int64_t companyId, const std::string &url);
    /// Refuses (422 on `field`) the picture `value` names unless it is a picture the company
    /// stored (`holdsPicture`); a value that is no text or is empty names none. No company (0)
    /// stores any.
    void requireCompanyPicture(std::int64_t companyId, const Json &value, const std::string &field);

private:
    Database &_db;
    QString _folder;
    QString _publicBase;
};

} // namespace backend
