#include "core/utils/file_download_helper.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>
#include <QStandardPaths>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace filedownload {
namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace
} // namespace filedownload

FileDownloadHelper::FileDownloadHelper(QString folder, SaveLocationChooser chooser)
    : _folder(std::move(folder))
    , _chooser(std::move(chooser))
{ }

QString FileDownloadHelper::plainFileName(const QString &fileName)
{
    QString name = fileName.section(u'/', -1).section(u'\\', -1);
    name.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    name = name.trimmed();
    if (name.isEmpty() || name == u"."_s || name == u".."_s)
        return u"file"_s;
    return name;
}

std::optional<QString> FileDownloadHelper::deliverBytes(
    const QByteArray &bytes, const QString &fileName)
{
    if (!QDir().mkpath(_folder))
        throw std::runtime_error("cannot create " + _folder.toStdString());
    QFile::setPermissions(_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString name = plainFileName(fileName);
    filedownload::writeFile(QDir(_folder).filePath(name), bytes);
    const std::optional<QString> target = _chooser(name);
    if (!target || target->isEmpty())
        return std::nullopt;
    filedownload::writeFile(*target, bytes);
    return target;
}

FileDownloadHelper::SaveLocationChooser FileDownloadHelper::saveAsDialog()
{
    return [](const QString &suggestedName) -> std::optional<QString> {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        const QString chosen = QFileDialog::getSaveFileName(
            nullptr, QString(), QDir(folder).filePath(suggestedName));
        if (chosen.isEmpty())
            return std::nullopt;
        return chosen;
    };
}
