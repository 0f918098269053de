/*
 * Walks the program's own resource folders, reads each file whole and tests its bytes with the
 * reader its suffix selects. A file that cannot be opened stays in the list with zero bytes and
 * marked unreadable, so the caller still sees it. The result is sorted by path, so its order does
 * not depend on how the folders are walked.
 */
#include "app/self_check/bundled_assets.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QRawFont>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace {

// Qt keeps resources of its own beside the program's; only these folders are ours.
const QStringList kOwnFolders { u":/assets"_s, u":/torvanel"_s };

bool readsAsItsKind(const QString &path, const QByteArray &bytes)
{
    // An empty file fails whatever its suffix, even one that has no check below.
    if (bytes.isEmpty())
        return false;
    const QString suffix = path.section(u'.', -1).toLower();
    if (suffix == u"ttf" || suffix == u"otf")
        return QRawFont(bytes, 12).isValid();
    if (suffix == u"svg")
        return QSvgRenderer(bytes).isValid();
    if (suffix == u"png" || suffix == u"jpg" || suffix == u"jpeg")
        return !QImage::fromData(bytes).isNull();
    if (suffix == u"json")
        return !QJsonDocument::fromJson(bytes).isNull();
    // A wave file starts with "RIFF", then four bytes of size, so "WAVE" is looked for at bytes 8
    // to 11.
    if (suffix == u"wav")
        return bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE";
    // A suffix without a check passes: for those files, readable means only opened and not empty.
    return true;
}

} // namespace

QList<BundledAsset> bundledAssets()
{
    QList<BundledAsset> assets;
    for (const QString &folder : kOwnFolders) {
        QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            BundledAsset asset { .path = files.next() };
            QFile file(asset.path);
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = file.readAll();
                asset.bytes = bytes.size();
                asset.readable = readsAsItsKind(asset.path, bytes);
            }
            assets.append(asset);
        }
    }
    std::sort(assets.begin(), assets.end(),
        [](const BundledAsset &a, const BundledAsset &b) { return a.path < b.path; });
    return assets;
}
