#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

/// The microphone recorder behind the dictation button and the chat's voice notes: AAC-LC at
/// 128 kbit/s, 44.1 kHz, into an MPEG-4 audio file.
class DictationRecorder {
public:
    virtual ~DictationRecorder() = default;

    /// Whether the microphone may be used.
    virtual QCoro::Task<bool> hasPermission() = 0;
    /// Whether there is any audio input to record from.
    [[nodiscard]] virtual bool hasInputDevice() const = 0;
    /// Starts recording `channels` channels into `path`; throws when recording cannot start.
    virtual void start(const QString &path, int channels) = 0;
    /// Stops and answers the recorded file's path, none when nothing was recorded.
    virtual QCoro::Task<std::optional<QString>> stop() = 0;
    /// The current input level in dBFS.
    virtual QCoro::Task<double> amplitudeDbfs() = 0;
};

/// The recorder on the system's audio input, in the media module, loaded at the first question;
/// without the module there is no input to record from.
std::unique_ptr<DictationRecorder> makeSystemDictationRecorder();

/// The media module's recorder (Qt Multimedia), exported as `torvanel_make_dictation_recorder`.
using MakeDictationRecorder = DictationRecorder *();

/// Where recordings go: a folder of the application's own, readable only by the user, made when
/// missing.
QString privateDictationFolder();
