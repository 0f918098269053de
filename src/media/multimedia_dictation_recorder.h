#pragma once

#include "presentation/common/media/dictation_recorder.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QAudioDevice;
class QAudioInput;
class QAudioSource;
class QIODevice;
class QMediaCaptureSession;
class QMediaRecorder;

/// The dictation recorder on the system's audio input: the default microphone (or the first one)
/// is recorded as AAC-LC at 128 kbit/s, 44.1 kHz, mono or stereo, into an MPEG-4 audio file that
/// only the user can read, while a second reader of the same input gives its level.
class MultimediaDictationRecorder final : public QObject, public DictationRecorder {
    Q_OBJECT
public:
    using InputDevices = std::function<QList<QAudioDevice>()>;

    /// `inputs` lists the audio inputs to record from; the system's by default.
    explicit MultimediaDictationRecorder(InputDevices inputs = {});
    ~MultimediaDictationRecorder() override;

    /// The desktop asks no permission of its own for the microphone: a present input is usable.
    QCoro::Task<bool> hasPermission() override;
    [[nodiscard]] bool hasInputDevice() const override;
    void start(const QString &path, int channels) override;
    QCoro::Task<std::optional<QString>> stop() override;
    QCoro::Task<double> amplitudeDbfs() override;

    /// How long the recording in progress has run, in milliseconds.
    [[nodiscard]] qint64 recordedMilliseconds() const;

private:
    /// The capture session and recorder, made on the first recording: a button that never
    /// records touches no media framework.
    void ensureSession();
    void startLevelReader(const QAudioDevice &device);
    void readLevel();
    void release();

    InputDevices _inputs;
    QMediaCaptureSession *_session = nullptr;
    QMediaRecorder *_recorder = nullptr;
    QAudioInput *_input = nullptr;
    QAudioSource *_levelSource = nullptr;
    QPointer<QIODevice> _levelStream;
    /// The loudest sample since the level was last read, from 0 to 1.
    double _peak = 0;
    bool _failed = false;
};
