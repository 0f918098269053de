#include "presentation/common/media/dictation_recorder.h"

#include "presentation/common/media/multimedia_dictation_recorder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

std::unique_ptr<DictationRecorder> makeSystemDictationRecorder()
{
    return std::make_unique<MultimediaDictationRecorder>();
}

QString privateDictationFolder()
{
    const QString folder
        = QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
              .filePath(u"dictation"_s);
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}
