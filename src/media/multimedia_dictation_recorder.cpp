/*
 * Records dictation to a file while metering the same microphone through a separate audio source.
 * start opens the chosen device for the recorder and again for the level reader; amplitudeDbfs can
 * then be polled until stop waits for the file to be finished and returns its path. The session
 * and recorder are kept between recordings, while release drops the input and level reader.
 * Failures to start recording throw std::runtime_error, whereas a failed stop returns nothing.
 */
#include "media/multimedia_dictation_recorder.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QAudioSource>
#include <QFile>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QUrl>

#include <qcoro/qcorosignal.h>

#include <cmath>
#include <stdexcept>
#include <type_traits>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int kBitRate = 128000;
constexpr int kSampleRate = 44100;
// Silence, as a level reading without any sample.
constexpr double kSilenceDbfs = -160.0;
// A recorder that does not finish its file within this time has failed.
constexpr auto kStopTimeout = 10s;

// Needs a non-empty list, which start checks first. The system default counts only if the list
// holds it, because the caller may supply a list of its own.
QAudioDevice chosenInput(const QList<QAudioDevice> &inputs)
{
    const QAudioDevice preferred = QMediaDevices::defaultAudioInput();
    return inputs.contains(preferred) ? preferred : inputs.first();
}

QMediaFormat dictationFormat()
{
    QMediaFormat format(QMediaFormat::Mpeg4Audio);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    return format;
}

// The loudest of the 16-bit or float samples in `data`, from 0 to 1.
double peakOf(const QByteArray &data, QAudioFormat::SampleFormat sampleFormat)
{
    double peak = 0;
    if (sampleFormat == QAudioFormat::Float) {
        const auto *samples = reinterpret_cast<const float *>(data.constData());
        for (qsizetype i = 0; i < data.size() / qsizetype(sizeof(float)); ++i)
            peak = std::max(peak, double(std::abs(samples[i])));
    } else {
        // Dividing by 32768 maps the lowest sample, -32768, to exactly 1, and 16384 to 0.5. The
        // integer division in the loop bound leaves out an incomplete last sample.
        const auto *samples = reinterpret_cast<const qint16 *>(data.constData());
        for (qsizetype i = 0; i < data.size() / qsizetype(sizeof(qint16)); ++i)
            peak = std::max(peak, std::abs(double(samples[i])) / 32768.0);
    }
    // Float samples can go beyond 1, so the cap keeps the level at or below 0 dBFS.
    return std::min(peak, 1.0);
}

} // namespace

MultimediaDictationRecorder::MultimediaDictationRecorder(InputDevices inputs)
    : _inputs(inputs ? std::move(inputs) : InputDevices(&QMediaDevices::audioInputs))
{ }

MultimediaDictationRecorder::~MultimediaDictationRecorder()
{
    if (!_recorder)
        return;
    // A recording still running here was never asked for through stop, so its file is discarded.
    // The state is read before stopping, which would change it.
    const bool recording = _recorder->recorderState() != QMediaRecorder::StoppedState;
    const QString path = _recorder->actualLocation().toLocalFile();
    _recorder->stop();
    release();
    if (recording && !path.isEmpty())
        QFile::remove(path);
}

void MultimediaDictationRecorder::ensureSession()
{
    if (_recorder)
        return;
    _session = new QMediaCaptureSession(this);
    _recorder = new QMediaRecorder(this);
    _session->setRecorder(_recorder);
    connect(_recorder, &QMediaRecorder::errorOccurred, this, [this] { _failed = true; });
}

QCoro::Task<bool> MultimediaDictationRecorder::hasPermission()
{
    co_return true;
}

bool MultimediaDictationRecorder::hasInputDevice() const
{
    return !_inputs().isEmpty();
}

void MultimediaDictationRecorder::start(const QString &path, int channels)
{
    const QList<QAudioDevice> inputs = _inputs();
    if (inputs.isEmpty())
        throw std::runtime_error("no audio input device");
    const QMediaFormat format = dictationFormat();
    if (!format.isSupported(QMediaFormat::Encode))
        throw std::runtime_error("this system cannot encode AAC audio in MPEG-4");
    ensureSession();
    // Drops the input and level reader of an earlier recording before their pointers are
    // overwritten below.
    release();
    const QAudioDevice device = chosenInput(inputs);
    _input = new QAudioInput(device, this);
    _session->setAudioInput(_input);
    _recorder->setMediaFormat(format);
    _recorder->setEncodingMode(QMediaRecorder::ConstantBitRateEncoding);
    _recorder->setAudioBitRate(kBitRate);
    _recorder->setAudioSampleRate(kSampleRate);
    _recorder->setAudioChannelCount(channels);
    _recorder->setOutputLocation(QUrl::fromLocalFile(path));
    // Cleared before record, since the error signal may arrive during that call and an old failure
    // must not count against this recording.
    _failed = false;
    _recorder->record();
    if (_failed || _recorder->error() != QMediaRecorder::NoError)
        throw std::runtime_error(_recorder->errorString().toStdString());
    startLevelReader(device);
}

QCoro::Task<std::optional<QString>> MultimediaDictationRecorder::stop()
{
    if (!_recorder)
        co_return std::nullopt;
    // The recorder has already ended by itself, for example after an error, so there is no
    // recording to hand over, but the microphone is still let go.
    if (_recorder->recorderState() == QMediaRecorder::StoppedState) {
        release();
        co_return std::nullopt;
    }
    _recorder->stop();
    // Stopping may finish later, so each state change is awaited and checked again. A wait that
    // times out leaves the loop with the recorder not stopped, which the check below turns into no
    // result.
    while (_recorder->recorderState() != QMediaRecorder::StoppedState) {
        const auto changed
            = co_await qCoro(_recorder, &QMediaRecorder::recorderStateChanged, kStopTimeout);
        if (!changed)
            break;
    }
    release();
    const QString path = _recorder->actualLocation().toLocalFile();
    if (_failed || _recorder->recorderState() != QMediaRecorder::StoppedState || path.isEmpty()
        || !QFile::exists(path))
        co_return std::nullopt;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    co_return path;
}

QCoro::Task<double> MultimediaDictationRecorder::amplitudeDbfs()
{
    readLevel();
    // Taking the peak resets it, so each call covers only the sound since the previous one. A peak
    // of 0.5 gives 20 * log10(0.5), about -6 dBFS; zero has no logarithm and reads as silence.
    const double peak = std::exchange(_peak, 0.0);
    co_return peak > 0 ? 20.0 * std::log10(peak) : kSilenceDbfs;
}

qint64 MultimediaDictationRecorder::recordedMilliseconds() const
{
    return _recorder ? _recorder->duration() : 0;
}

void MultimediaDictationRecorder::startLevelReader(const QAudioDevice &device)
{
    QAudioFormat format = device.preferredFormat();
    // peakOf reads only float and 16-bit samples, so every other preferred format is replaced by
    // 16-bit.
    if (format.sampleFormat() != QAudioFormat::Float)
        format.setSampleFormat(QAudioFormat::Int16);
    _levelSource = new QAudioSource(device, format, this);
    _levelStream = _levelSource->start();
    // Without a stream the recording goes on and the level reads as silence.
    if (_levelStream)
        connect(_levelStream, &QIODevice::readyRead, this, &MultimediaDictationRecorder::readLevel);
}

void MultimediaDictationRecorder::readLevel()
{
    if (!_levelStream || !_levelSource)
        return;
    _peak = std::max(_peak, peakOf(_levelStream->readAll(), _levelSource->format().sampleFormat()));
}

void MultimediaDictationRecorder::release()
{
    if (_levelSource) {
        _levelSource->stop();
        delete _levelSource;
        _levelSource = nullptr;
    }
    // The session lets go of the input before it is deleted, so it never holds a dangling pointer.
    if (_session)
        _session->setAudioInput(nullptr);
    delete _input;
    _input = nullptr;
}

extern "C" Q_DECL_EXPORT DictationRecorder *torvanel_make_dictation_recorder()
{
    return new MultimediaDictationRecorder();
}
static_assert(std::is_same_v<decltype(torvanel_make_dictation_recorder), MakeDictationRecorder>);
