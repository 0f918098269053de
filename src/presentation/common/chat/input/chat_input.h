#pragma once

#include "data/models/messaging/conversation.h"
#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"
#include "presentation/common/chat/input/mention_text.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AppClock;
class ClockTimer;
class DictationRecorder;
class ImagePickingFacility;
class MentionOverlay;
class PulsingMic;
class QLabel;
class ReplyBanner;

namespace ui {
class IconButton;
class TextArea;
} // namespace ui

/// The composer at the foot of a chat: a growing text field with a send button, a picture from
/// the gallery or the camera, a voice note recorded while the microphone is held (slide left to
/// drop it), the message being answered above the field, and "@" mentions of team members whose
/// ids go with the text. It keeps no chat data: every send goes to the host's callbacks.
class ChatInput : public QWidget {
    Q_OBJECT
public:
    struct Args {
        std::function<void(const QString &, const std::optional<QList<qint64>> &)> onSendText;
        /// The picked picture's file.
        std::function<void(const QString &)> onSendImage;
        /// The recorded file and its length in whole seconds; the file is the callee's from then.
        std::function<void(const QString &, int)> onSendAudio;
        /// Every change of the field, the cursor's included.
        std::function<void()> onTextChanged;
        bool enableVoice = false;
        bool showAttachments = false;
        bool enableMentions = false;
        std::optional<QList<TeamMember>> mentionMembers;
        /// Never offered: nobody mentions himself.
        QString currentUserId;
        std::optional<Message> replyTo;
        std::function<void()> onCancelReply;
        /// The field's placeholder; "Type your message..." when empty.
        QString hintText;
    };

    struct Services {
        /// The microphone; the system's when null.
        std::shared_ptr<DictationRecorder> recorder;
        /// The picture chooser; the desktop's when null.
        std::shared_ptr<ImagePickingFacility> picker;
        /// Times the hold and the note; the system's when null.
        std::shared_ptr<const AppClock> clock;
        /// Where notes are recorded; the dictation's private folder when unset.
        std::function<QString()> folder;
    };

    /// How long the microphone must be held before it records.
    static constexpr int kHoldMilliseconds = 500;
    /// How far left the recording bar is dragged to drop the note.
    static constexpr int kCancelDistance = 100;

    ChatInput(
        Args args, const AppLocalizations &l10n, Services services = {}, QWidget *parent = nullptr);
    ~ChatInput() override;

    void setMentionMembers(std::optional<QList<TeamMember>> members);
    [[nodiscard]] const std::optional<QList<TeamMember>> &mentionMembers() const
    {
        return _args.mentionMembers;
    }
    /// The message being answered; none closes the banner.
    void setReplyTo(std::optional<Message> message);
    /// Puts back a text handed over before with the people it named (a send that failed).
    void restore(const QString &text, const std::optional<QList<qint64>> &mentionedUserIds);

    void sendText();
    void pickImage(bool fromCamera);

    [[nodiscard]] ui::TextArea *field() const { return _field; }
    [[nodiscard]] ui::IconButton *sendButton() const { return _send; }
    [[nodiscard]] ui::IconButton *micButton() const { return _mic; }
    [[nodiscard]] ui::IconButton *attachButton() const { return _attach; }
    [[nodiscard]] MentionOverlay *mentionOverlay() const { return _overlay; }
    [[nodiscard]] ReplyBanner *replyBanner() const { return _banner; }
    [[nodiscard]] QWidget *recordingBar() const { return _recordingBar; }
    /// The microphone that pulses while a note is recorded.
    [[nodiscard]] PulsingMic *recordingMic() const { return _recordingMic; }
    [[nodiscard]] bool isRecording() const { return _isRecording; }
    [[nodiscard]] bool isCancelling() const { return _isCancelling; }
    [[nodiscard]] const QList<TrackedMention> &trackedMentions() const { return _tracked; }

    /// "mm:ss" of whole minutes and the seconds left; minutes run past 99.
    [[nodiscard]] static QString formatDuration(int seconds);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] bool voiceOffered() const;
    [[nodiscard]] bool mentionsOffered() const;
    void onTextChanged();
    void checkMentionTrigger();
    void hideMentions();
    void selectMember(const TeamMember &member);
    void showAttachmentOptions();
    void startRecording();
    void stopRecording(bool cancel);
    void dragRecordingBy(int dx);
    void endRecordingDrag();
    void refreshTrailingButton();
    void refreshRecordingBar();
    [[nodiscard]] int recordedSeconds() const;

    Args _args;
    const AppLocalizations _l10n;
    Services _services;
    QList<TrackedMention> _tracked;
    bool _isRecording = false;
    bool _isCancelling = false;
    bool _startingRecording = false;
    bool _stopWhenStarted = false;
    int _dragOffset = 0;
    int _fieldLines = 1;
    int _dragStartX = 0;
    QString _recordingPath;
    QDateTime _recordingStart;
    ReplyBanner *_banner = nullptr;
    MentionOverlay *_overlay;
    QWidget *_inputRow;
    QWidget *_recordingBar;
    QWidget *_recordingShifted;
    QLabel *_elapsed;
    QLabel *_slideHint;
    PulsingMic *_recordingMic;
    ui::IconButton *_attach;
    ui::TextArea *_field;
    ui::IconButton *_send;
    ui::IconButton *_mic;
    ClockTimer *_holdTimer;
    ClockTimer *_tickTimer;
};
