/*
 * Provides a microphone button that records speech, has it transcribed and appends the text to a
 * line edit or plain text edit. A click moves it from idle to recording; a second click or the
 * time limit moves it on to transcribing, and the outcome, good or bad, brings it back to idle.
 * setState() turns the state, the microphone's presence and the enabled flag into what the button
 * shows. The slow steps are coroutines that may outlive the button, so they check a guarded
 * pointer after waiting before they touch it.
 */
#include "presentation/common/media/voice_dictation_button.h"

#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/media/dictation_level_meter.h"
#include "presentation/common/media/dictation_recorder.h"

#include "core/providers/shared_state_providers.h"
#include "core/services/transcription_service.h"
#include "core/services/transcription_service_provider.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/clock_timer.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/dictation_devices.h"
#include "l10n/texts/workspace_shell_shared_views.h"

#include "state/container.h"
#include "ui/buttons/icon_button.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// When these five minutes run out, the recording is stopped and transcribed as if the user had
// clicked.
constexpr auto kLongestRecording = 300s;
constexpr auto kLevelPoll = 70ms;
constexpr int kDictationButtonSize = 40;
// Speech for transcription needs one channel.
constexpr int kDictationChannels = 1;

} // namespace

VoiceDictationButton::VoiceDictationButton(
    QWidget *target, const AppLocalizations &l10n, Services services, QWidget *parent)
    : QWidget(parent)
    , _target(target)
    , _l10n(l10n)
    , _services(std::move(services))
    , _button(new ui::IconButton(u"mic"_s, ui::IconButton::Variant::Standard, this))
    , _progress(new ui::CircularProgress(this))
    , _stopTimer(new ClockTimer(_services.clock, this))
    , _levelTimer(new QTimer(this))
{
    // A caller may leave the folder out and gets the private dictation folder. The recorder and
    // the clock have no such fallback and must be set.
    if (!_services.folder)
        _services.folder = privateDictationFolder;
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_button);
    layout->addWidget(_progress);
    _button->setFixedSize(kDictationButtonSize, kDictationButtonSize);
    _progress->setFixedSize(18, 18);
    _levelTimer->setInterval(kLevelPoll);
    connect(_button, &QAbstractButton::clicked, this, &VoiceDictationButton::toggle);
    connect(_stopTimer, &ClockTimer::timeout, this, &VoiceDictationButton::stopAndTranscribe);
    connect(_levelTimer, &QTimer::timeout, this, &VoiceDictationButton::pollLevel);
    // setState() picks the icon from this, so it has to be read first.
    _hasInput = _services.recorder->hasInputDevice();
    setState(State::idle);
}

VoiceDictationButton *VoiceDictationButton::forScope(
    state::Scope &scope, QWidget *target, const AppLocalizations &l10n, QWidget *parent)
{
    // The callback below holds a share of the service and so keeps it alive.
    std::shared_ptr<TranscriptionService> service = scope.read(transcriptionServiceProvider);
    Services services { .recorder = makeSystemDictationRecorder(),
        .transcribe =
            [service](QByteArray audio, std::optional<QString> language) {
                return service->transcribe(std::move(audio), std::move(language));
            },
        .clock = scope.read(appClockProvider) };
    return new VoiceDictationButton(target, l10n, std::move(services), parent);
}

VoiceDictationButton::~VoiceDictationButton()
{
    hideScope();
}

void VoiceDictationButton::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    lookForInput();
}

void VoiceDictationButton::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    lookForInput();
}

// Presence is checked again when the button is shown or the pointer enters it, so a microphone
// plugged in meanwhile is noticed then. Setting the current state again refreshes the icon,
// tooltip and enabled flag.
void VoiceDictationButton::lookForInput()
{
    const bool hasInput = _services.recorder->hasInputDevice();
    if (hasInput == _hasInput)
        return;
    _hasInput = hasInput;
    setState(_state);
}

// Switching input off during a recording leaves the stop button usable; the flag counts again once
// the state is idle.
void VoiceDictationButton::setInputEnabled(bool enabled)
{
    _inputEnabled = enabled;
    setState(_state);
}

// Maps -55 dBFS and below to 0, and 0 dBFS to 1; -27.5 gives 27.5 / 55 = 0.5.
qreal VoiceDictationButton::levelOf(double dbfs)
{
    return std::clamp((dbfs + 55.0) / 55.0, 0.0, 1.0);
}

// "Hello" and "world" become "Hello world"; after an empty text, a space or a line break no space
// is added.
QString VoiceDictationButton::appended(const QString &text, const QString &recognised)
{
    const bool joined = text.isEmpty() || text.endsWith(u' ') || text.endsWith(u'\n');
    return text + (joined ? QString() : u" "_s) + recognised;
}

void VoiceDictationButton::setState(State state)
{
    _state = state;
    const ui::Theme &theme = ui::theme();
    _progress->setVisible(state == State::transcribing);
    _button->setVisible(state != State::transcribing);
    setToolTip(state == State::transcribing ? texts::transcribing(_l10n) : QString());
    // Recording is tested before the missing microphone, so the stop button stays enabled even if
    // the device is gone.
    if (state == State::recording) {
        _button->setIconName(u"stop_circle"_s);
        _button->setContentColor(theme.colors.error);
        _button->setToolTip(texts::tapToStop(_l10n));
        _button->setEnabled(true);
    } else if (!_hasInput) {
        _button->setIconName(u"mic_off"_s);
        _button->setContentColor(theme.colors.onSurfaceVariant);
        _button->setToolTip(texts::dictationNoMicrophone(_l10n));
        _button->setEnabled(false);
    } else {
        _button->setIconName(u"mic"_s);
        _button->setContentColor(theme.colors.primary);
        _button->setToolTip(texts::tapToSpeak(_l10n));
        _button->setEnabled(state == State::idle && _inputEnabled);
    }
    _button->setAccessibleName(_button->toolTip());
}

void VoiceDictationButton::toggle()
{
    if (_state == State::recording)
        stopAndTranscribe();
    else if (_state == State::idle && _inputEnabled && _hasInput)
        start();
}

void VoiceDictationButton::start()
{
    runForOwner(this, [this, self = QPointer(this)]() -> QCoro::Task<void> {
        // A share of its own keeps the recorder alive if the button goes away during the wait.
        std::shared_ptr<DictationRecorder> recorder = _services.recorder;
        try {
            QCoro::Task<bool> asking = recorder->hasPermission();
            const bool allowed = co_await std::move(asking);
            if (!self)
                co_return;
            if (!allowed) {
                SnackBarHelper::showError(this, texts::aiVoiceMicDenied(_l10n));
                co_return;
            }
            const QString path = QDir(_services.folder())
                                     .filePath(u"dictation_%1.m4a"_s.arg(
                                         _services.clock->now().toMSecsSinceEpoch()));
            // The recorder starts before the timers and the state change: if it throws, neither
            // timer is running and the button goes back to idle.
            recorder->start(path, kDictationChannels);
            _stopTimer->start(kLongestRecording);
            setState(State::recording);
            _meter = new DictationLevelMeter(_button);
            // Zeros give the meter a value for every slot from the beginning.
            _levels = QList<qreal>(DictationLevelMeter::kSlots, 0.0);
            _meter->setLevels(_levels);
            _levelTimer->start();
        } catch (const std::exception &error) {
            qDebug().noquote() << u"Error starting dictation recording: "_s
                    + QString::fromUtf8(error.what());
            // The failure may come out of the wait for permission, when the button may already be
            // gone.
            if (self) {
                hideScope();
                setState(State::idle);
                SnackBarHelper::showError(this, texts::speechNotAvailable(_l10n));
            }
        }
    });
}

void VoiceDictationButton::pollLevel()
{
    if (_state != State::recording)
        return;
    runForOwner(this, [this, self = QPointer(this)]() -> QCoro::Task<void> {
        std::shared_ptr<DictationRecorder> recorder = _services.recorder;
        qreal level = 0;
        try {
            QCoro::Task<double> reading = recorder->amplitudeDbfs();
            level = levelOf(co_await std::move(reading));
        } catch (const std::exception &) {
            level = 0; // a failed reading shows as silence
        }
        // The recording may have ended while the reading was under way; a late value is dropped.
        if (!self || _state != State::recording)
            co_return;
        _levels.append(level);
        while (_levels.size() > DictationLevelMeter::kSlots)
            _levels.removeFirst();
        if (_meter)
            _meter->setLevels(_levels);
    });
}

// Reached by a click and by the time limit. The state becomes transcribing before the first wait,
// so a second call returns early and does not stop the recorder again.
void VoiceDictationButton::stopAndTranscribe()
{
    _stopTimer->stop();
    _levelTimer->stop();
    if (_state != State::recording)
        return;
    hideScope();
    const std::optional<QString> language = _l10n.languageCode();
    setState(State::transcribing);
    runForOwner(this, [this, self = QPointer(this), language]() -> QCoro::Task<void> {
        std::shared_ptr<DictationRecorder> recorder = _services.recorder;
        // Copied to a local because it is called after a wait, when the button's members may be
        // gone.
        Transcribe transcribe = _services.transcribe;
        std::optional<QString> text;
        try {
            QCoro::Task<std::optional<QString>> stopping = recorder->stop();
            const std::optional<QString> path = co_await std::move(stopping);
            if (path) {
                // The file is read whole and removed before transcription starts, so a failing
                // service or a destroyed button does not leave it on disk. If it can't be opened,
                // the audio is empty and the service is not called.
                QFile file(*path);
                const QByteArray audio
                    = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                file.close();
                QFile::remove(*path);
                if (!audio.isEmpty()) {
                    QCoro::Task<std::optional<QString>> asking = transcribe(audio, language);
                    text = co_await std::move(asking);
                }
            }
        } catch (const std::exception &error) {
            qDebug().noquote() << u"Error transcribing dictation: "_s
                    + QString::fromUtf8(error.what());
            text.reset();
        }
        if (!self)
            co_return;
        setState(State::idle);
        // A missing path, empty audio, an exception and a blank result all end here with the same
        // message, and the target keeps its text.
        if (!text || text->trimmed().isEmpty()) {
            SnackBarHelper::showError(this, texts::transcriptionFailed(_l10n));
            co_return;
        }
        insertText(*text);
    });
}

// May run with no meter present, as on destruction. pollLevel() tests _meter too, so it must read
// as null once the meter is deleted.
void VoiceDictationButton::hideScope()
{
    if (_meter)
        delete _meter.data();
}

// A target that is gone or of another type reads as empty, and insertText() then changes nothing.
QString VoiceDictationButton::targetText() const
{
    if (auto *line = qobject_cast<QLineEdit *>(_target.data()))
        return line->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(_target.data()))
        return plain->toPlainText();
    return {};
}

void VoiceDictationButton::insertText(const QString &recognised)
{
    // The result goes after the whole existing text, wherever the cursor was, and the cursor then
    // moves to the end.
    const QString text = appended(targetText(), recognised);
    if (auto *line = qobject_cast<QLineEdit *>(_target.data())) {
        line->setText(text);
        line->setCursorPosition(text.size());
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(_target.data())) {
        plain->setPlainText(text);
        plain->moveCursor(QTextCursor::End);
    }
}
