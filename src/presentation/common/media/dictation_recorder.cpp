/*
 * Passes each recorder call on to a recorder made by the media module, and answers for it when
 * there is none: no permission, no input, no file and a silent level, while `start` throws. A
 * separate function prepares the private folder for recordings.
 */
#include "presentation/common/media/dictation_recorder.h"

#include "core/utils/media_module.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Loads the media module's recorder at the first question, so that a dictation button that
// never records loads no media library.
class ModuleDictationRecorder final : public DictationRecorder {
public:
    QCoro::Task<bool> hasPermission() override
    {
        DictationRecorder *recorder = systemRecorder();
        if (!recorder)
            co_return false;
        co_return co_await recorder->hasPermission();
    }

    [[nodiscard]] bool hasInputDevice() const override
    {
        const DictationRecorder *recorder = systemRecorder();
        return recorder && recorder->hasInputDevice();
    }

    // With nothing to return, an exception is the only way to tell the caller that no recording
    // runs.
    void start(const QString &path, int channels) override
    {
        DictationRecorder *recorder = systemRecorder();
        if (!recorder)
            throw std::runtime_error("audio recording is not available");
        recorder->start(path, channels);
    }

    QCoro::Task<std::optional<QString>> stop() override
    {
        DictationRecorder *recorder = systemRecorder();
        if (!recorder)
            co_return std::nullopt;
        co_return co_await recorder->stop();
    }

    QCoro::Task<double> amplitudeDbfs() override
    {
        DictationRecorder *recorder = systemRecorder();
        if (!recorder)
            co_return kNoLevelDbfs;
        co_return co_await recorder->amplitudeDbfs();
    }

private:
    // Silence, as the level of a recorder that cannot record.
    static constexpr double kNoLevelDbfs = -160.0;

    // Each method asks through here anew and has to check for null before using the answer.
    DictationRecorder *systemRecorder() const { return _recorder.get(); }

    // Mutable because the const `hasInputDevice` may be the question that loads the module. The
    // name has to match the function the module exports.
    mutable MediaModuleFacility<DictationRecorder> _recorder { "torvanel_make_dictation_recorder" };
};

} // namespace

std::unique_ptr<DictationRecorder> makeSystemDictationRecorder()
{
    return std::make_unique<ModuleDictationRecorder>();
}

QString privateDictationFolder()
{
    const QString folder
        = QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
              .filePath(u"dictation"_s);
    QDir().mkpath(folder);
    // Set at every call, so a folder that already existed is narrowed too; the owner's execute bit
    // is needed to enter it.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}
