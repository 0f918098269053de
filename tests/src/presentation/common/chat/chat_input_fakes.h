#pragma once

#include "core/services/image_picker_service.h"
#include "presentation/common/media/dictation_recorder.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <optional>

namespace chatinputtest {

// A microphone that writes `source` (or a few bytes) into the file it is given.
class FakeRecorder final : public DictationRecorder {
public:
    QCoro::Task<bool> hasPermission() override
    {
        ++asked;
        co_return allowed;
    }
    bool hasInputDevice() const override { return true; }
    void start(const QString &path, int channelCount) override
    {
        recordedPath = path;
        channels = channelCount;
        if (!source.isEmpty()) {
            QFile::copy(source, path);
            return;
        }
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("m4a-bytes");
    }
    QCoro::Task<std::optional<QString>> stop() override { co_return std::optional(recordedPath); }
    QCoro::Task<double> amplitudeDbfs() override { co_return -30.0; }

    bool allowed = true;
    int asked = 0;
    QString source;
    QString recordedPath;
    int channels = 0;
};

// The chooser answers `path`, made to fit the limits it is asked for as the desktop's does.
class PictureChooser final : public ImagePickingFacility {
public:
    [[nodiscard]] bool hasCamera() const override { return false; }
    QCoro::Task<QStringList> pickMultiple(PickLimits, int) override { co_return QStringList {}; }
    QCoro::Task<std::optional<QString>> pickSingle(ImageSource, PickLimits limits) override
    {
        co_return boundedPicture(path, limits, copies);
    }

    QString path;
    QString copies;
};

} // namespace chatinputtest
