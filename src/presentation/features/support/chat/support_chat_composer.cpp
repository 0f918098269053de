/*
 * Runs the chat's input bar, whose state comes from two sides: the text in the field and the
 * `Inputs` last given. `setInputs` stores the new inputs and brings the field, buttons, image row
 * and send slot in line with them, while each text change trims the text, refits the height and
 * chooses the send slot again. User actions leave as signals or through `onPickImages`; the bar
 * itself neither sends, uploads nor clears the text. The send button and the Enter key both pass
 * through `maySend`, so they follow the same rule.
 */
#include "presentation/features/support/chat/support_chat_composer.h"

#include "l10n/texts/workflow_designer_support_chat_texts.h"
#include "presentation/common/media/dictation_level_meter.h"
#include "presentation/common/media/voice_dictation_button.h"
#include "presentation/common/widgets/glass_panel.h"
#include "presentation/features/support/chat/support_chat_message_views.h"

#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/progress/circular_progress.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Beyond this many lines the field stops growing and scrolls instead.
constexpr int kMaxLines = 5;
constexpr int kUploadSquare = 56;

// Pasted images go to the chat's uploads; pasted text stays plain.
class ComposerField : public QPlainTextEdit {
public:
    explicit ComposerField(std::function<void(const QImage &)> onImage)
        : _onImage(std::move(onImage))
    { }

protected:
    // The base class accepts only text, so without this an image would be refused before
    // `insertFromMimeData` is reached.
    bool canInsertFromMimeData(const QMimeData *source) const override
    {
        return source->hasImage() || QPlainTextEdit::canInsertFromMimeData(source);
    }
    void insertFromMimeData(const QMimeData *source) override
    {
        // An image wins over text offered with it: the return keeps the text out even when the
        // image cannot be read. A null image is dropped and not reported.
        if (source->hasImage()) {
            const QImage image = qvariant_cast<QImage>(source->imageData());
            if (!image.isNull())
                _onImage(image);
            return;
        }
        QPlainTextEdit::insertFromMimeData(source);
    }

private:
    // Called without a test, so it must hold a function; the composer passes one that emits
    // `imagePasted`.
    std::function<void(const QImage &)> _onImage;
};

// Return is the main key, Enter the one on the keypad.
bool isEnter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

// `_dictation` starts as null because it is made in the body, where the field it writes to already
// exists. The closing `setInputs({})` applies the defaults, so attaching stays disabled until a
// caller provides `onPickImages`.
SupportChatComposer::SupportChatComposer(
    state::Scope &scope, const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _pendingRow(new QWidget)
    , _attach(new ui::IconButton(u"add_photo_alternate"_s))
    , _field(new ComposerField([this](const QImage &image) { emit imagePasted(image); }))
    , _sendSlot(new QStackedWidget)
    , _dictation(nullptr)
    , _send(new ui::IconButton(u"send"_s, ui::IconButton::Variant::Filled))
    , _sending(new ui::CircularProgress)
{
    const ui::Theme &theme = ui::theme();
    setObjectName(u"supportChatComposer"_s);
    _pendingRow->setObjectName(u"supportChatPendingImages"_s);
    // The layout installs itself on the row; `rebuildPendingRow` and `setInputs` rely on finding
    // it there.
    new ui::FlowLayout(_pendingRow, theme.spacing.sm);
    _pendingRow->hide();

    _attach->setObjectName(u"supportChatAttach"_s);
    _attach->setToolTip(texts::supportChatAttachImage(l10n));
    _attach->setAccessibleName(texts::supportChatAttachImage(l10n));
    // Reads the callback at the time of the click, so `setInputs` can replace it without a new
    // connection.
    connect(_attach, &QAbstractButton::clicked, this, [this] {
        if (_inputs.onPickImages)
            _inputs.onPickImages();
    });

    _field->setObjectName(u"supportChatField"_s);
    // Tab moves on to the next control instead of typing a tab character.
    _field->setTabChangesFocus(true);
    // Lets `eventFilter` see Enter before the field turns it into a line break.
    _field->installEventFilter(this);
    _field->setFrameShape(QFrame::NoFrame);
    // The rounded frame around it is the field's outline.
    _field->setStyleSheet(
        u"QPlainTextEdit { border: none; padding: 0px; background: transparent; }"_s);
    // Trimming comes first, so that the height and the send slot are judged on the text that is
    // kept.
    connect(_field, &QPlainTextEdit::textChanged, this, [this] {
        keepWithinLength();
        fitHeight();
        refreshSendSlot();
    });

    _dictation = VoiceDictationButton::forScope(scope, _field, l10n);
    _dictation->setObjectName(u"supportChatDictation"_s);
    _send->setObjectName(u"supportChatSend"_s);
    connect(_send, &QAbstractButton::clicked, this, [this] {
        if (maySend())
            emit sendRequested();
    });
    _sending->setObjectName(u"supportChatSending"_s);
    _sending->setDiameter(theme.spacing.lg + theme.spacing.xxs);
    _sendSlot->addWidget(_dictation);
    _sendSlot->addWidget(_send);
    _sendSlot->addWidget(_sending);

    auto *fieldFrame = new ui::SurfaceFrame;
    _fieldFrame = fieldFrame;
    fieldFrame->setColors(theme.colors.surface, theme.colors.outlineVariant);
    // The frame was given its colours as values, so they must be set again when the theme changes.
    // With the frame as context, the connection ends when the frame does.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, fieldFrame,
        [fieldFrame] {
            fieldFrame->setColors(ui::theme().colors.surface, ui::theme().colors.outlineVariant);
        });
    fieldFrame->setRadius(theme.spacing.xl);
    auto *inField = new QHBoxLayout(fieldFrame);
    inField->setContentsMargins(
        theme.spacing.lg, theme.spacing.xs, theme.spacing.lg, theme.spacing.xs);
    inField->addWidget(_field);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme.spacing.sm);
    column->addWidget(_pendingRow);
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.sm);
    // Bottom alignment keeps the buttons level with the last line as the field grows.
    row->addWidget(_attach, 0, Qt::AlignBottom);
    row->addWidget(fieldFrame, 1);
    row->addWidget(_sendSlot, 0, Qt::AlignBottom);
    column->addLayout(row);

    auto *bar = new GlassBar(content, true, false);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(bar);
    fitHeight();
    setInputs({});
}

void SupportChatComposer::setInputs(Inputs inputs)
{
    // Must be worked out before `_inputs` is overwritten, since it compares the old values with
    // the new. An unchanged list keeps its thumbnails instead of building them again.
    const bool imagesChanged = inputs.pendingImages != _inputs.pendingImages
        || inputs.isUploading != _inputs.isUploading;
    _inputs = std::move(inputs);
    _field->setPlaceholderText(_inputs.hintText);
    _field->setEnabled(_inputs.enabled);
    // Attaching stops while a message is being sent or an image uploaded, whereas the field
    // depends on `enabled` alone, so the user can go on typing meanwhile.
    _attach->setEnabled(_inputs.enabled && !_inputs.isSending && !_inputs.isUploading
        && bool(_inputs.onPickImages));
    _dictation->setInputEnabled(_inputs.enabled);
    if (imagesChanged || _pendingRow->layout()->count() == 0)
        rebuildPendingRow();
    refreshSendSlot();
}

// Looks only at the inputs, not at the content: Enter in an empty field still emits
// `sendRequested`, so the receiver has to check what there is to send.
bool SupportChatComposer::maySend() const
{
    return _inputs.enabled && !_inputs.isSending && !_inputs.isUploading;
}

// Sending comes first and shows the spinner whatever the field holds. Otherwise a field with only
// spaces and no images offers dictation, while the same field with one waiting image offers the
// send button.
void SupportChatComposer::refreshSendSlot()
{
    if (_inputs.isSending) {
        _sendSlot->setCurrentWidget(_sending);
        return;
    }
    const bool nothingToSend
        = _inputs.pendingImages.isEmpty() && _field->toPlainText().trimmed().isEmpty();
    // The cast gives both branches a common type, as the two button classes do not convert to each
    // other.
    _sendSlot->setCurrentWidget(nothingToSend ? static_cast<QWidget *>(_dictation) : _send);
    _send->setEnabled(maySend());
}

void SupportChatComposer::rebuildPendingRow()
{
    QLayout *flow = _pendingRow->layout();
    // `takeAt` hands over the item but not its widget, so both are deleted here; it returns null
    // once the row is empty, which ends the loop.
    while (QLayoutItem *item = flow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < _inputs.pendingImages.size(); ++i) {
        const auto &image = _inputs.pendingImages.at(i);
        // The order of the tests matters: reading a missing key from a const JSON object is not
        // allowed, and `get` throws on a value that is not a string. In either case the thumbnail
        // gets no url.
        const auto url = image.contains("url") && image["url"].is_string()
            ? std::optional(QString::fromStdString(image["url"].get<std::string>()))
            : std::nullopt;
        // The position is fixed when the thumbnail is made. It stays right because a changed list
        // rebuilds the row: with three images, removing the second emits 1, and after the rebuild
        // the former third holds position 1.
        auto *thumb
            = supportchat::pendingImageThumb(url, [this, i] { emit removeImageRequested(i); });
        flow->addWidget(thumb);
    }
    if (_inputs.isUploading) {
        auto *square = new QWidget;
        square->setObjectName(u"supportChatUploading"_s);
        square->setFixedSize(kUploadSquare, kUploadSquare);
        auto *centre = new QHBoxLayout(square);
        auto *spinner = new ui::CircularProgress;
        spinner->setDiameter(ui::theme().spacing.lg + ui::theme().spacing.xxs);
        centre->addWidget(spinner, 0, Qt::AlignCenter);
        flow->addWidget(square);
    }
    // A hidden row takes no room, so the bar shrinks back when nothing waits or uploads.
    _pendingRow->setVisible(!_inputs.pendingImages.isEmpty() || _inputs.isUploading);
}

// Cuts text that is too long however it came in, typed, pasted or dictated: 2100 characters become
// the first 2000. Length is counted in UTF-16 units, as `QString` does.
void SupportChatComposer::keepWithinLength()
{
    const QString text = _field->toPlainText();
    if (text.size() <= kMaxLength)
        return;
    // Without the blocker, `setPlainText` would emit `textChanged` and run the whole handler again
    // from within itself.
    const QSignalBlocker quiet(_field);
    _field->setPlainText(text.left(kMaxLength));
    // `setPlainText` puts the cursor at the start, so it is moved to the end for typing to go on
    // there.
    QTextCursor end = _field->textCursor();
    end.movePosition(QTextCursor::End);
    _field->setTextCursor(end);
}

// Holds the height between one and five lines. With a line spacing of 16 and a margin of 4, three
// lines give 3 * 16 + 2 * 4 = 56, and eight lines count as five, giving 88.
void SupportChatComposer::fitHeight()
{
    const int lines = std::clamp(_field->document()->lineCount(), 1, kMaxLines);
    const int lineHeight = _field->fontMetrics().lineSpacing();
    _field->setFixedHeight(lines * lineHeight + 2 * int(_field->document()->documentMargin()));
}

bool SupportChatComposer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != _field || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (!isEnter(key))
        return QWidget::eventFilter(watched, event);
    // The keypad's Enter carries its own modifier, which would otherwise make it differ from a
    // plain Return below.
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    // Inserting the break here starts a new paragraph, where the field's own handling of
    // Shift+Enter would insert a line separator. A selection is replaced by the break.
    if (modifiers == Qt::ShiftModifier) {
        QTextCursor cursor = _field->textCursor();
        cursor.insertText(u"\n"_s);
        _field->setTextCursor(cursor);
        return true;
    }
    // The key is consumed even when sending is not allowed, so a plain Enter never adds a line
    // break.
    if (modifiers == Qt::NoModifier) {
        if (maySend())
            emit sendRequested();
        return true;
    }
    // Enter with other modifiers, such as Ctrl, is left to the field.
    return QWidget::eventFilter(watched, event);
}
