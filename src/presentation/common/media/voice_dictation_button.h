#pragma once

#include "l10n/app_localizations.h"

#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class AppClock;
class ClockTimer;
class DictationLevelMeter;
class DictationRecorder;
class QTimer;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class CircularProgress;
class IconButton;
} // namespace ui

/// A microphone button beside a text field: a click records, a second click (or five minutes)
/// stops, the recording is transcribed and the text is appended to the field. A level meter
/// floats above the button while it records. Without any audio input the button is off and says
/// that no microphone was found; it looks again whenever it is shown or the pointer comes to it.
class VoiceDictationButton : public QWidget {
    Q_OBJECT
public:
    enum class State { idle, recording, transcribing };

    using Transcribe
        = std::function<QCoro::Task<std::optional<QString>>(QByteArray, std::optional<QString>)>;

    struct Services {
        std::shared_ptr<DictationRecorder> recorder;
        Transcribe transcribe;
        std::shared_ptr<const AppClock> clock;
        /// Where recordings are written; the application's private folder by default.
        std::function<QString()> folder;
    };

    /// `target` is a QLineEdit or a QPlainTextEdit that receives the text.
    VoiceDictationButton(QWidget *target, const AppLocalizations &l10n, Services services,
        QWidget *parent = nullptr);
    /// The button on the system recorder and the transcription service of `scope`.
    static VoiceDictationButton *forScope(state::Scope &scope, QWidget *target,
        const AppLocalizations &l10n, QWidget *parent = nullptr);
    ~VoiceDictationButton() override;

    /// Off: recording cannot be started (a running one can still be stopped).
    void setInputEnabled(bool enabled);
    [[nodiscard]] State state() const { return _state; }
    [[nodiscard]] ui::IconButton *iconButton() const { return _button; }
    [[nodiscard]] DictationLevelMeter *levelMeter() const { return _meter; }

    /// The level of an input in dBFS: -55 and below give 0, 0 gives 1.
    [[nodiscard]] static qreal levelOf(double dbfs);
    /// `text` with `recognised` appended, a blank between them unless the text is empty or
    /// already ends with a blank or a line break.
    [[nodiscard]] static QString appended(const QString &text, const QString &recognised);

protected:
    void showEvent(QShowEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    void lookForInput();
    void toggle();
    void start();
    void stopAndTranscribe();
    void pollLevel();
    void hideScope();
    void insertText(const QString &recognised);
    void setState(State state);
    [[nodiscard]] QString targetText() const;

    QPointer<QWidget> _target;
    const AppLocalizations _l10n;
    Services _services;
    bool _inputEnabled = true;
    bool _hasInput = true;
    State _state = State::idle;
    ui::IconButton *_button;
    ui::CircularProgress *_progress;
    ClockTimer *_stopTimer;
    QTimer *_levelTimer;
    QList<qreal> _levels;
    QPointer<DictationLevelMeter> _meter;
};
