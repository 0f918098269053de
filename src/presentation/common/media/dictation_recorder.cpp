#include "presentation/common/media/dictation_recorder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

class UnavailableDictationRecorder final : public DictationRecorder {
public:
    QCoro::Task<bool> hasPermission() override { co_return true; }
    void start(const QString &) override
    {
        throw std::runtime_error("no speech capture in this build");
    }
    QCoro::Task<std::optional<QString>> stop() override { co_return std::nullopt; }
    QCoro::Task<double> amplitudeDbfs() override { co_return -160.0; }
};

} // namespace

std::unique_ptr<DictationRecorder> makeSystemDictationRecorder()
{
    return std::make_unique<UnavailableDictationRecorder>();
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
