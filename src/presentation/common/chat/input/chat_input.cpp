/*
 * Runs the chat composer: it switches between a text row and a recording bar, and passes finished
 * text, pictures and voice notes to the callbacks in `_args`. Edits and cursor moves go through
 * `onTextChanged`, which sizes the field, picks the trailing button and drives the mention list.
 * Voice notes are driven by mouse events caught in `eventFilter`: a hold starts the recording,
 * moves feed the cancel distance, and the release ends it. Permission, stopping and picture
 * picking are coroutines, so the flags `_startingRecording`, `_stopWhenStarted` and `_isRecording`
 * carry the gesture across the waits, and each continuation checks that the widget still exists.
 */
#include "presentation/common/chat/input/chat_input.h"

#include "core/services/image_picker_service.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/debug_log.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/clock_timer.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/chat/input/mention_overlay.h"
#include "presentation/common/chat/input/pulsing_mic.h"
#include "presentation/common/chat/input/reply_banner.h"
#include "presentation/common/media/dictation_recorder.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/snack_bar.h"
#include "ui/text_area.h"
#include "ui/theme.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int kMaxFieldLines = 4;
// One bound for both width and height, so portrait and landscape pictures are limited alike.
constexpr int kPictureSide = 1920;
constexpr int kPictureQuality = 85;
constexpr int kVoiceChannels = 2;
constexpr auto kHoldHintDuration = 2000ms;

// An empty path means no note is known, and a file already gone is passed over, so callers need
// not check either.
void removeRecording(const QString &path)
{
    if (!path.isEmpty() && QFile::exists(path))
        QFile::remove(path);
}

} // namespace

// The timers are built from the member `_services`, as the parameter has been moved from by then;
// that relies on `_services` being declared before them in the class. `_send` and `_mic` are
// children of the composer rather than of `_inputRow`, so they stay usable while that row is
// hidden during a recording.
ChatInput::ChatInput(Args args, const AppLocalizations &l10n, Services services, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
    , _l10n(l10n)
    , _services(std::move(services))
    , _overlay(new MentionOverlay(
          l10n, [this](const TeamMember &member) { selectMember(member); }, this))
    , _inputRow(new QWidget(this))
    , _recordingBar(new QWidget(this))
    , _recordingShifted(new QWidget(_recordingBar))
    , _elapsed(new QLabel(_recordingShifted))
    , _slideHint(new QLabel(texts::slideToCancel(l10n), _recordingShifted))
    , _recordingMic(new PulsingMic(_recordingShifted))
    , _attach(new ui::IconButton(u"attach_file"_s, ui::IconButton::Variant::Standard, _inputRow))
    , _field(new ui::TextArea({}, 1, _inputRow))
    , _send(new ui::IconButton(u"send"_s, ui::IconButton::Variant::Filled, this))
    , _mic(new ui::IconButton(u"mic"_s, ui::IconButton::Variant::Filled, this))
    , _holdTimer(new ClockTimer(_services.clock, this))
    , _tickTimer(new ClockTimer(_services.clock, this))
{
    // Fallbacks are filled in once here, so later code can call the recorder, the picker and the
    // folder function without testing for null.
    if (!_services.recorder)
        _services.recorder = makeSystemDictationRecorder();
    if (!_services.picker)
        _services.picker = makeDesktopImagePicker();
    if (!_services.folder)
        _services.folder = privateDictationFolder;
    setObjectName(u"chatInput"_s);
    const ui::Theme &theme = ui::theme();
    _overlay->setVisible(false);
    _attach->setObjectName(u"chatInputAttach"_s);
    _attach->setVisible(_args.showAttachments);
    _field->setObjectName(u"chatInputField"_s);
    _field->setHint(_args.hintText.isEmpty() ? texts::typeYourMessage(_l10n) : _args.hintText);
    _field->textEdit()->installEventFilter(this);
    _send->setObjectName(u"chatInputSend"_s);
    _mic->setObjectName(u"chatInputMic"_s);
    // The microphone works by press, move and release rather than by a click, so it has no
    // `clicked` connection and is handled in `eventFilter`.
    _mic->installEventFilter(this);

    auto *inputLine = new QHBoxLayout(_inputRow);
    inputLine->setContentsMargins(0, 0, 0, 0);
    inputLine->setSpacing(theme.spacing.xs);
    inputLine->addWidget(_attach, 0, Qt::AlignBottom);
    inputLine->addWidget(_field, 1);

    _recordingBar->setObjectName(u"chatInputRecordingBar"_s);
    // `_recordingShifted` sits in no layout, so the bar's resizes have to be watched to give it
    // its new size.
    _recordingBar->installEventFilter(this);
    _recordingBar->setVisible(false);
    _elapsed->setObjectName(u"chatInputRecordingTime"_s);
    QFont elapsedFont = theme.font(theme.text.titleMedium);
    elapsedFont.setWeight(QFont::DemiBold);
    _elapsed->setFont(elapsedFont);
    _slideHint->setObjectName(u"chatInputSlideToCancel"_s);
    auto *shifted = new QHBoxLayout(_recordingShifted);
    shifted->setContentsMargins(0, 0, 0, 0);
    shifted->setSpacing(theme.spacing.sm);
    shifted->addWidget(_recordingMic);
    shifted->addWidget(_elapsed);
    shifted->addStretch(1);
    shifted->addWidget(
        new IconView(u"chevron_left"_s, 20, theme.colors.onSurfaceVariant, _recordingShifted));
    shifted->addWidget(_slideHint);

    auto *bar = new QHBoxLayout;
    bar->setSpacing(theme.spacing.xs);
    bar->addWidget(_inputRow, 1);
    bar->addWidget(_recordingBar, 1);
    bar->addWidget(_send, 0, Qt::AlignBottom);
    bar->addWidget(_mic, 0, Qt::AlignBottom);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_overlay);
    column->addLayout(bar);

    connect(_field->textEdit(), &QPlainTextEdit::textChanged, this, &ChatInput::onTextChanged);
    // The mention query depends on where the cursor stands, so moving it without typing must run
    // the same check. One keystroke can therefore call `onTextChanged` twice, which has to stay
    // harmless.
    connect(_field->textEdit(), &QPlainTextEdit::cursorPositionChanged, this,
        &ChatInput::onTextChanged);
    connect(_send, &ui::IconButton::clicked, this, &ChatInput::sendText);
    connect(_attach, &ui::IconButton::clicked, this, &ChatInput::showAttachmentOptions);
    connect(_holdTimer, &ClockTimer::timeout, this, &ChatInput::startRecording);
    // The tick is started again by hand after each refresh; stopping the timer in `stopRecording`
    // ends the chain.
    connect(_tickTimer, &ClockTimer::timeout, this, [this] {
        refreshRecordingBar();
        _tickTimer->start(1s);
    });
    // Must come after the column layout is installed, because `setReplyTo` inserts the banner into
    // `layout()`.
    setReplyTo(_args.replyTo);
    refreshTrailingButton();
}

// `_isRecording` stays true until the recorder has finished stopping, so a note still being
// stopped is covered too. Once a note is handed to the host the flag is already false, and the
// host's file is left alone.
ChatInput::~ChatInput()
{
    // A note left behind by closing the chat is dropped with it.
    if (_isRecording)
        removeRecording(_recordingPath);
}

bool ChatInput::voiceOffered() const
{
    // Without a callback to receive the note the microphone is not offered, even when voice is
    // enabled.
    return _args.enableVoice && bool(_args.onSendAudio);
}

bool ChatInput::mentionsOffered() const
{
    // An empty member list still counts as offered; only an absent one turns mentions off.
    return _args.enableMentions && _args.mentionMembers.has_value();
}

void ChatInput::setMentionMembers(std::optional<QList<TeamMember>> members)
{
    _args.mentionMembers = std::move(members);
    if (_overlay->isVisible())
        checkMentionTrigger();
}

void ChatInput::setReplyTo(std::optional<Message> message)
{
    _args.replyTo = std::move(message);
    delete _banner;
    _banner = nullptr;
    if (!_args.replyTo)
        return;
    _banner = new ReplyBanner(*_args.replyTo, _l10n, _args.onCancelReply, this);
    // The cast holds because the constructor installs a QVBoxLayout. Index 0 puts the banner above
    // the mention list and the input row.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, _banner);
}

void ChatInput::restore(const QString &text, const std::optional<QList<qint64>> &mentionedUserIds)
{
    _field->setText(text);
    _field->textEdit()->moveCursor(QTextCursor::End);
    if (!mentionedUserIds || !_args.mentionMembers)
        return;
    // The ids alone are not enough, since `sendText` matches tracked names against the text. Each
    // id is paired with the member's current name again; ids with no match in the list are not
    // tracked.
    for (const TeamMember &member : *_args.mentionMembers) {
        bool ok = false;
        const qint64 id = member.userId.toLongLong(&ok);
        if (ok && member.user && mentionedUserIds->contains(id))
            _tracked.append({ id, member.user->name });
    }
}

void ChatInput::onTextChanged()
{
    // Blocks are paragraphs, so only typed line breaks grow the field, not wrapped lines. Six
    // paragraphs give 4 lines, and an empty field gives 1.
    const int lines = std::clamp(_field->textEdit()->document()->blockCount(), 1, kMaxFieldLines);
    if (lines != _fieldLines) {
        _fieldLines = lines;
        _field->setEditorLines(lines);
    }
    refreshTrailingButton();
    if (_args.onTextChanged)
        _args.onTextChanged();
    if (mentionsOffered())
        checkMentionTrigger();
}

void ChatInput::checkMentionTrigger()
{
    const QTextCursor cursor = _field->textEdit()->textCursor();
    // With a selection there is no single insertion point to read a query from.
    if (cursor.hasSelection()) {
        hideMentions();
        return;
    }
    const std::optional<QString> query = mentiontext::queryAt(_field->text(), cursor.position());
    if (!query) {
        hideMentions();
        return;
    }
    _overlay->show(mentiontext::candidates(*_args.mentionMembers, {}, _args.currentUserId), *query);
}

void ChatInput::hideMentions()
{
    _overlay->setVisible(false);
}

void ChatInput::selectMember(const TeamMember &member)
{
    if (!member.user)
        return;
    const QTextCursor cursor = _field->textEdit()->textCursor();
    const std::optional<mentiontext::Inserted> inserted
        = mentiontext::insert(_field->text(), cursor.position(), member.user->name);
    if (!inserted)
        return;
    bool ok = false;
    const qint64 id = member.userId.toLongLong(&ok);
    _field->setText(inserted->text);
    // Replacing the whole text does not keep the cursor where the mention ended, so it is set from
    // the position `insert` worked out.
    QTextCursor placed = _field->textEdit()->textCursor();
    placed.setPosition(int(inserted->cursor));
    _field->textEdit()->setTextCursor(placed);
    // A member without a numeric id is named in the text but has no id to report.
    if (ok)
        _tracked.append({ id, member.user->name });
    // Hidden last, because the text and cursor changes above can run `checkMentionTrigger` and
    // open the list again.
    hideMentions();
    _field->textEdit()->setFocus();
}

void ChatInput::sendText()
{
    const QString text = _field->text().trimmed();
    if (text.isEmpty())
        return;
    // The ids are worked out before `_tracked` is cleared. The field is also emptied before the
    // callback runs, so a host that calls `restore` from inside it does not have its text wiped
    // afterwards.
    const std::optional<QList<qint64>> ids = mentiontext::mentionedUserIds(text, _tracked);
    _tracked.clear();
    _field->setText(QString());
    hideMentions();
    _field->textEdit()->setFocus();
    if (_args.onSendText)
        _args.onSendText(text, ids);
}

void ChatInput::showAttachmentOptions()
{
    ui::PopupMenu menu(this);
    menu.setObjectName(u"chatInputAttachments"_s);
    // The value of each item is the `fromCamera` argument for `pickImage`; closing the menu
    // without a choice gives no value and picks nothing.
    menu.addItem(u"photo_library"_s, texts::gallery(_l10n), false);
    if (_services.picker->hasCamera())
        menu.addItem(u"photo_camera"_s, texts::camera(_l10n), true);
    const std::optional<QVariant> chosen
        = menu.choose(_attach->mapToGlobal(_attach->rect().topLeft()));
    if (chosen)
        pickImage(chosen->toBool());
}

void ChatInput::pickImage(bool fromCamera)
{
    if (!_args.onSendImage)
        return;
    QPointer<ChatInput> self(this);
    runForOwner(this, [this, self, fromCamera]() -> QCoro::Task<> {
        std::optional<QString> path;
        try {
            path = co_await _services.picker->pickSingle(
                fromCamera ? ImageSource::camera : ImageSource::gallery,
                PickLimits { .maxWidth = kPictureSide,
                    .maxHeight = kPictureSide,
                    .quality = kPictureQuality });
        } catch (const std::exception &error) {
            debugLog(u"Error picking image: "_s + QString::fromUtf8(error.what()));
            co_return;
        }
        // The composer may have been destroyed while the chooser was open, so `self` is tested
        // before any member is touched. No path means nothing was picked, and the typed text then
        // stays in the field.
        if (!self || !path || !_args.onSendImage)
            co_return;
        // The words typed go with the picture, after it, rather than stay behind in the field.
        _args.onSendImage(*path);
        // Does nothing when the field is blank, so a picture can go alone.
        sendText();
    });
}

// Pads both parts to two digits: 75 gives "01:15" and 6000 gives "100:00".
QString ChatInput::formatDuration(int seconds)
{
    return u"%1:%2"_s.arg(seconds / 60, 2, 10, QChar(u'0')).arg(seconds % 60, 2, 10, QChar(u'0'));
}

int ChatInput::recordedSeconds() const
{
    const QDateTime now = _holdTimer->clock().now();
    // Part seconds are cut off, so 2999 ms counts as 2. A clock set back during the note gives 0
    // rather than a negative length.
    return int(std::max<qint64>(0, _recordingStart.msecsTo(now)) / 1000);
}

void ChatInput::startRecording()
{
    // `_isRecording` is still false while permission is being asked for, so `_startingRecording`
    // keeps a second hold from starting another recording in that time.
    if (!voiceOffered() || _isRecording || _startingRecording)
        return;
    _startingRecording = true;
    QPointer<ChatInput> self(this);
    runForOwner(this, [this, self]() -> QCoro::Task<> {
        const bool allowed = co_await _services.recorder->hasPermission();
        if (!self)
            co_return;
        _startingRecording = false;
        if (!allowed) {
            // Cleared here and on a failed start; left set, it would end the next note as soon as
            // it began.
            _stopWhenStarted = false;
            co_return;
        }
        const QDateTime now = _holdTimer->clock().now();
        // The start time in milliseconds names the file, for example "voice_1700000000000.m4a".
        const QString path = _services.folder() + u"/voice_"_s
            + QString::number(now.toMSecsSinceEpoch()) + u".m4a"_s;
        try {
            _services.recorder->start(path, kVoiceChannels);
        } catch (const std::exception &error) {
            debugLog(u"Error starting recording: "_s + QString::fromUtf8(error.what()));
            _stopWhenStarted = false;
            co_return;
        }
        // The state changes only once the recorder has started without throwing, so a failed start
        // leaves the text row in place and no path to delete.
        _recordingPath = path;
        _recordingStart = now;
        _isRecording = true;
        _isCancelling = false;
        _dragOffset = 0;
        hideMentions();
        _tickTimer->start(1s);
        _recordingMic->start();
        refreshRecordingBar();
        refreshTrailingButton();
        // A hold let go while the microphone was being asked for ends the note at once.
        if (std::exchange(_stopWhenStarted, false))
            stopRecording(false);
    });
}

void ChatInput::stopRecording(bool cancel)
{
    _tickTimer->stop();
    _recordingMic->stop();
    if (!_isRecording)
        return;
    const int seconds = recordedSeconds();
    // Decided now and captured by value, because `endRecordingDrag` resets `_isCancelling` right
    // after this call. A note of 900 ms counts as 0 seconds and is dropped like a cancelled one.
    const bool send = !cancel && !_isCancelling && seconds >= 1;
    QPointer<ChatInput> self(this);
    runForOwner(
        this,
        [this, self, seconds, send]() -> QCoro::Task<> {
            const std::optional<QString> path = co_await _services.recorder->stop();
            if (!self)
                co_return;
            _isRecording = false;
            _recordingPath.clear();
            refreshRecordingBar();
            refreshTrailingButton();
            if (!path || !QFile::exists(*path))
                co_return;
            // A note handed over is the host's to delete; one not sent is deleted here.
            if (send && _args.onSendAudio)
                _args.onSendAudio(*path, seconds);
            else
                removeRecording(*path);
        },
        [self](std::exception_ptr failure) {
            if (!self)
                return;
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception &error) {
                debugLog(u"Error stopping recording: "_s + QString::fromUtf8(error.what()));
            }
            // When stopping itself failed, the path is still set and the file is deleted. If the
            // failure came after the path was cleared, it is empty and nothing is removed.
            removeRecording(self->_recordingPath);
            self->_isRecording = false;
            self->refreshRecordingBar();
            self->refreshTrailingButton();
        });
}

void ChatInput::dragRecordingBy(int dx)
{
    if (!_isRecording)
        return;
    // Steps add up: moves of -60 and -50 give -110, which passes -100 and cancels, while exactly
    // -100 does not. Moving back by 80 leaves the offset at -30 but the note still cancelled.
    _dragOffset += dx;
    // Once past the distance the note is dropped, even if the pointer comes back.
    if (_dragOffset < -kCancelDistance)
        _isCancelling = true;
    refreshRecordingBar();
}

void ChatInput::endRecordingDrag()
{
    stopRecording(_isCancelling);
    _dragOffset = 0;
    _isCancelling = false;
    refreshRecordingBar();
}

void ChatInput::refreshTrailingButton()
{
    const bool hasText = !_field->text().trimmed().isEmpty();
    // While recording, the microphone stays visible whatever the field holds, since it is the
    // widget receiving the rest of the gesture; it only takes on the send icon. Otherwise it
    // appears when the field is blank and voice is offered, and the send button in all other
    // cases.
    const bool micShown = _isRecording || (!hasText && voiceOffered());
    _send->setVisible(!micShown);
    _mic->setVisible(micShown);
    _mic->setIconName(_isRecording ? u"send"_s : u"mic"_s);
    _mic->setToolTip(_isRecording ? QString() : texts::holdToRecord(_l10n));
}

void ChatInput::refreshRecordingBar()
{
    const ui::Theme &theme = ui::theme();
    _inputRow->setVisible(!_isRecording);
    _recordingBar->setVisible(_isRecording);
    if (!_isRecording)
        return;
    _elapsed->setText(formatDuration(recordedSeconds()));
    // The error red as the dark theme's surface can show it; the hint at full strength, which
    // at 60% falls below readable contrast on both themes.
    const QColor red = readableAccent(theme.colors.error);
    setTextColor(_elapsed, ui::withAlpha(red, _isCancelling ? 0.3 : 1));
    setTextColor(_slideHint, _isCancelling ? red : theme.colors.onSurfaceVariant);
    // The contents follow the pointer left only as far as the cancel distance: an offset of -110
    // is drawn at -100, and a drag to the right at 0.
    const int shift = std::clamp(_dragOffset, -kCancelDistance, 0);
    _recordingShifted->setGeometry(shift, 0, _recordingBar->width(), _recordingBar->height());
}

bool ChatInput::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _field->textEdit() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter sends; Shift+Enter starts a new line.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & Qt::ShiftModifier)) {
            sendText();
            return true;
        }
    }
    if (watched == _recordingBar && event->type() == QEvent::Resize)
        refreshRecordingBar();
    if (watched != _mic && watched != _recordingBar)
        return QWidget::eventFilter(watched, event);
    // Events other than mouse events go on to the default handling, as do those on a microphone
    // that is not offered, which then acts as a plain button.
    const auto *mouse = dynamic_cast<QMouseEvent *>(event);
    if (!mouse || (watched == _mic && !voiceOffered() && !_isRecording))
        return QWidget::eventFilter(watched, event);
    // Global coordinates, so that positions stay comparable whichever of the two watched widgets
    // reports them.
    const int x = int(mouse->globalPosition().x());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton)
            return false;
        _dragStartX = x;
        if (watched == _mic && !_isRecording)
            _holdTimer->start(std::chrono::milliseconds(kHoldMilliseconds));
        return true;
    case QEvent::MouseMove:
        // Moves before the recording starts are ignored by `dragRecordingBy`, yet the reference
        // point still advances. Sliding 80 left during the hold and 50 after it begins counts as
        // 50, so the note is not cancelled.
        dragRecordingBy(x - _dragStartX);
        _dragStartX = x;
        return true;
    case QEvent::MouseButtonRelease:
        if (mouse->button() != Qt::LeftButton)
            return false;
        // A timer still running means the press was shorter than the hold, so nothing was started
        // and only the hint is shown. If it has fired, either the note is running and ends here,
        // or permission is still awaited and the release is remembered for `startRecording`.
        if (_holdTimer->isActive()) {
            _holdTimer->stop();
            ui::SnackBar::show(this, texts::holdToRecord(_l10n),
                ui::SnackBar::Options { .duration = kHoldHintDuration });
        } else if (_isRecording) {
            endRecordingDrag();
        } else if (_startingRecording) {
            _stopWhenStarted = true;
        }
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
