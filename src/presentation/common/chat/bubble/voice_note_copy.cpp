/*
 * Turns a voice note's address into one that can be played, trying a credentials lookup, then a
 * copy on disk, then the network. An address without an authorization comes back unchanged. Any
 * other maps to a fixed path in the cache folder, and a non-empty file there is returned without a
 * fetch; otherwise the note is downloaded to that path first. A folder that cannot be created or
 * an empty download throws.
 */
#include "presentation/common/chat/bubble/voice_note_copy.h"

#include "presentation/common/widgets/images/network_image_cache.h"

#include "http/client.h"
#include "http/request_options.h"
#include "ui/network_image_loader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <chrono>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// One copy per address, named by its digest; the note's own ending tells the player its kind.
QString voiceNoteCopyPath(const QString &folder, const QUrl &address)
{
    // Only one to five ASCII letters or digits pass, so "m4a" is kept, while a longer or stranger
    // ending is dropped and the digest stands alone.
    static const QRegularExpression plainEnding(u"^[A-Za-z0-9]{1,5}$"_s);
    const QByteArray digest
        = QCryptographicHash::hash(address.toEncoded(), QCryptographicHash::Sha256).toHex();
    const QString ending = QFileInfo(address.path()).suffix();
    const QString name = QString::fromLatin1(digest)
        + (plainEnding.match(ending).hasMatch() ? u'.' + ending : QString());
    return QDir(folder).filePath(name);
}

} // namespace

QCoro::Task<QUrl> playableVoiceNote(QUrl address)
{
    const std::optional<QByteArray> authorization = networkImageCache().authorizationFor(address);
    if (!authorization)
        co_return address;
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                               .filePath(u"voice-notes"_s);
    const QString path = voiceNoteCopyPath(folder, address);
    // QFileInfo gives size 0 for a missing file too, so a missing and an empty copy both lead to a
    // fetch.
    if (QFileInfo(path).size() > 0)
        co_return QUrl::fromLocalFile(path);
    if (!QDir().mkpath(folder))
        throw std::runtime_error("The folder for voice notes cannot be created.");
    // Set before the download, so the folder's limits already apply while the note is being
    // written.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    http::RequestOptions options;
    options.responseType = http::ResponseType::Bytes;
    options.headers.set("Authorization", *authorization);
    // A client for this one fetch: it goes once the note is in.
    const auto client = std::make_shared<http::Client>(
        http::BaseOptions { .connectTimeout = 30s, .sendTimeout = 30s, .receiveTimeout = 60s });
    co_await client->download(address.toString(), path, {}, options);
    if (QFileInfo(path).size() <= 0) {
        QFile::remove(path);
        throw std::runtime_error("The voice note arrived empty.");
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    co_return QUrl::fromLocalFile(path);
}
