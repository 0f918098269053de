/*
 * Fetches stored project files over HTTP, either as bytes in memory or as a PDF copy on disk that
 * later calls reuse. Both paths check the address first and send the same request options. The PDF
 * path derives a file name from the file's id and last change, returns a copy that still passes
 * the checks, and otherwise downloads and checks a new one. Failures reach the caller as
 * exceptions.
 */
#include "presentation/common/files/stored_file_fetch.h"

#include "http/client.h"
#include "http/request_options.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/pdf_file_texts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <chrono>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The catalogue of the user's language, for a failure the viewer shows as it stands.
AppLocalizations userTexts()
{
    return AppLocalizations::current().value_or(AppLocalizations(QStringLiteral("en")));
}

constexpr int kStoredFileRedirects = 5;

http::RequestOptions storedFileRequest()
{
    http::RequestOptions options;
    options.responseType = http::ResponseType::Bytes;
    options.maxRedirects = kStoredFileRedirects;
    return options;
}

QString withDownloadMark(const QString &url)
{
    return url + (url.contains(u'?') ? u"&"_s : u"?"_s) + u"ctx=download"_s;
}

void removeQuietly(const QString &path)
{
    QFile::remove(path);
}

} // namespace

std::shared_ptr<http::Client> buildStoredFileClient(state::Ref &)
{
    return std::make_shared<http::Client>(
        http::BaseOptions { .connectTimeout = 30s, .sendTimeout = 30s, .receiveTimeout = 60s });
}

QString buildFileCopiesFolder(state::Ref &)
{
    // The user's own cache, readable by no one else: never a folder that every user shares.
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                               .filePath(u"file-copies"_s);
    // The folder must exist before its permissions can be set; the owner's execute bit is what
    // lets the owner open files inside it.
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

bool isWebAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http"_s || scheme == u"https"_s);
}

QCoro::Task<QByteArray> fetchProjectFileBytes(std::shared_ptr<http::Client> client, QString url)
{
    if (!isWebAddress(url))
        throw std::invalid_argument("The file's address is not a web address.");
    std::optional<http::Response> response;
    try {
        response = co_await client->get(withDownloadMark(url), {}, storedFileRequest());
    } catch (...) {
        // C++ forbids co_await inside a catch block, so the handler only leaves the response empty
        // and the plain request runs after it. A failure of that second request goes to the
        // caller.
        response.reset();
    }
    if (!response)
        response = co_await client->get(url, {}, storedFileRequest());
    const QByteArray body = response->body;
    co_return body;
}

QString pdfCopyPath(const QString &folder, const ProjectFile &file)
{
    static const QRegularExpression unsafe(u"[^A-Za-z0-9_.-]"_s);
    QString name = u"pdf_"_s + QString(file.id).replace(unsafe, u"_"_s);
    // With id "a/b" and a change at 1700 microseconds the name is "pdf_a_b_1700.pdf"; without a
    // change time it is "pdf_a_b.pdf".
    if (file.updatedAt)
        name += u'_' + QString::number(file.updatedAt->microsecondsSinceEpoch());
    return QDir(folder).filePath(name + u".pdf"_s);
}

bool isValidPdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A file shorter than five bytes yields fewer and so compares unequal.
    return file.read(5) == "%PDF-";
}

QCoro::Task<QString> preparePdfCopy(
    std::shared_ptr<http::Client> client, QString folder, ProjectFile file)
{
    const QString path = pdfCopyPath(folder, file);
    // A missing file has size 0, so it takes the download path like an empty one.
    if (QFileInfo(path).size() > 0 && isValidPdf(path))
        co_return path;
    removeQuietly(path);
    if (!isWebAddress(file.url))
        throw std::runtime_error("The file's address is not a web address.");
    if (!QDir().mkpath(folder))
        throw std::runtime_error("The folder for copies cannot be created.");
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    co_await client->download(file.url, path, {}, storedFileRequest());
    // Checked before the signature, which an empty file would fail too, so that the user reads the
    // message for an empty download.
    if (QFileInfo(path).size() <= 0)
        throw std::runtime_error(texts::downloadedPdfEmpty(userTexts()).toStdString());
    if (!isValidPdf(path)) {
        removeQuietly(path);
        throw std::runtime_error(texts::downloadedFileNotPdf(userTexts()).toStdString());
    }
    co_return path;
}
