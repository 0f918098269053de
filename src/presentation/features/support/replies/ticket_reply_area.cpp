/*
 * Composes a reply to a ticket from text, attachments and, when the ticket waits for the customer,
 * a chosen follow-up status. Edits, picked or dropped files and status changes update the members
 * and then go through the render methods, which derive the chips and the send button from them.
 * sendMessage() checks the reply and starts send(), which awaits the callback in _args and clears
 * the reply only if it was stored. The draft can instead be handed to the overlay, which later
 * gives it back through the reopen callback.
 */
#include "presentation/features/support/replies/ticket_reply_area.h"

#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "data/models/messaging/support_ticket.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/media/dictation_level_meter.h"
#include "presentation/common/media/voice_dictation_button.h"
#include "presentation/common/widgets/files/file_drop_zone.h"
#include "presentation/common/widgets/glass_panel.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/support/attachments/pending_attachment_chip.h"
#include "presentation/features/support/attachments/pending_attachment_sources.h"
#include "presentation/features/support/attachments/pending_image_preview.h"
#include "presentation/features/support/draft/draft_place.h"
#include "presentation/features/support/draft/ticket_draft_overlay_provider.h"

#include "state/container.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/text_area.h"
#include "ui/theme.h"

#include <QAbstractTextDocumentLayout>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ticketreplyarea {
namespace {

// The field grows with its text up to this many lines and keeps that height for longer text.
constexpr int kMaxFieldLines = 4;
constexpr int kLoaderSize = 20;

// The chips of a reply show names up to 20 characters, longer ones cut to 17.
const PendingAttachmentChip::Look kChipLook {
    .fileIcon = u"attach_file"_s, .longest = 20, .kept = 17, .thumbnails = true
};

// Counts lines as laid out, not paragraphs: one paragraph wrapped over three lines followed by an
// empty one gives 3 + 1 = 4. A block without a layout, or not laid out yet, counts as one line.
int shownLines(const QPlainTextEdit &edit)
{
    int lines = 0;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
        lines += qMax(1, block.layout() ? block.layout()->lineCount() : 1);
    return lines;
}

} // namespace
} // namespace ticketreplyarea

TicketReplyArea::TicketReplyArea(state::Scope &scope, Args args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _args(std::move(args))
    , _attachments(_args.initialAttachments)
{
    setObjectName(u"ticketReplyArea"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins({});
    column->setSpacing(theme.spacing.sm);

    _statusRow = new QWidget;
    _statusRow->setObjectName(u"ticketReplyStatusRow"_s);
    buildStatusRow(_statusRow);
    // Stays hidden until setTicketStatus() reports a ticket that waits for the customer.
    _statusRow->hide();
    column->addWidget(_statusRow);

    _strip = new QScrollArea;
    _strip->setObjectName(u"ticketReplyAttachments"_s);
    _strip->setFrameShape(QFrame::NoFrame);
    _strip->setWidgetResizable(true);
    _strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    _strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *chips = new QWidget;
    chips->setAutoFillBackground(false);
    _chips = new QHBoxLayout(chips);
    _chips->setContentsMargins({});
    _chips->setSpacing(theme.spacing.sm);
    // This stretch keeps the chips to the left. It is also the one item renderAttachments() leaves
    // in the layout, so it must stay last.
    _chips->addStretch(1);
    _strip->setWidget(chips);
    _strip->viewport()->setAutoFillBackground(false);
    column->addWidget(_strip);

    _field = new ui::TextArea({}, 1);
    _field->setObjectName(u"ticketReplyField"_s);
    _field->setHint(texts::typeMessage(l10n));
    _field->setCompact(true);
    _field->setText(_args.initialMessage);
    // Connected after the initial text is set, because renderSendState() uses the send button,
    // loader and dictation button, which are created further down. The calls at the end of the
    // constructor make up for the missed change.
    connect(_field, &ui::TextArea::textChanged, this, [this] {
        growField();
        renderSendState();
    });
    column->addWidget(_field);

    auto *tools = new QHBoxLayout;
    tools->setSpacing(theme.spacing.xs);
    auto *photos = new ui::IconButton(u"photo_library"_s);
    photos->setObjectName(u"ticketReplyPhotos"_s);
    photos->setToolTip(texts::photos(l10n));
    connect(photos, &ui::IconButton::clicked, this, &TicketReplyArea::pickPhotos);
    auto *files = new ui::IconButton(u"attach_file"_s);
    files->setObjectName(u"ticketReplyFiles"_s);
    files->setToolTip(texts::addAttachment(l10n));
    connect(files, &ui::IconButton::clicked, this, &TicketReplyArea::pickAttachments);
    auto *capture = new ui::IconButton(u"screenshot_monitor"_s);
    capture->setObjectName(u"ticketReplyCapture"_s);
    capture->setToolTip(texts::captureScreen(l10n));
    connect(capture, &ui::IconButton::clicked, this, &TicketReplyArea::minimizeForScreenshots);
    // Needs _field to exist already, as it is given the text edit inside it.
    _dictation = VoiceDictationButton::forScope(scope, _field->textEdit(), l10n);
    _dictation->setObjectName(u"ticketReplyDictation"_s);
    _send = new ui::IconButton(u"send"_s, ui::IconButton::Variant::Filled);
    _send->setObjectName(u"ticketReplySend"_s);
    connect(_send, &ui::IconButton::clicked, this, &TicketReplyArea::sendMessage);
    _sendLoader = new AppLoader(ticketreplyarea::kLoaderSize);
    _sendLoader->setObjectName(u"ticketReplySending"_s);
    _sendLoader->hide();
    // The loader and the send button are neighbours because renderSendState() shows one in place
    // of the other.
    tools->addWidget(photos);
    tools->addWidget(files);
    tools->addWidget(capture);
    tools->addStretch(1);
    tools->addWidget(_dictation);
    tools->addWidget(_sendLoader);
    tools->addWidget(_send);
    column->addLayout(tools);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins({});
    outer->addWidget(new GlassBar(content, true, false));
    renderAttachments();
    growField();
    renderSendState();
}

void TicketReplyArea::buildStatusRow(QWidget *holder)
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    const ui::Theme &theme = ui::theme();
    auto *prompt = new QLabel(texts::replyStatusPrompt(l10n));
    prompt->setObjectName(u"ticketReplyStatusPrompt"_s);
    prompt->setWordWrap(true);
    prompt->setFont(theme.font(theme.text.bodySmall));
    _resolvedChip = new ui::Chip(texts::statusResolved(l10n), ui::Chip::Kind::Choice);
    _resolvedChip->setObjectName(u"ticketReplyStatusResolved"_s);
    _resolvedChip->setIconName(u"check_circle"_s);
    _resolvedChip->setIconColor(argb(fixedcolors::kGreen500));
    _pendingReviewChip = new ui::Chip(texts::statusPendingReview(l10n), ui::Chip::Kind::Choice);
    _pendingReviewChip->setObjectName(u"ticketReplyStatusPendingReview"_s);
    _pendingReviewChip->setIconName(u"pending"_s);
    _pendingReviewChip->setIconColor(argb(fixedcolors::kOrange500));
    // Once chosen, a status can be changed but not taken back: the reply must say one.
    auto *group = new QButtonGroup(holder);
    group->setExclusive(true);
    group->addButton(_resolvedChip);
    group->addButton(_pendingReviewChip);
    // Listens to clicked, which setChecked() does not emit, so unchecking the chips in code leaves
    // _replyStatus alone and send() has to reset it itself.
    connect(_resolvedChip, &QAbstractButton::clicked, this, [this] {
        _replyStatus = ReplyStatus::resolved;
        renderSendState();
    });
    connect(_pendingReviewChip, &QAbstractButton::clicked, this, [this] {
        _replyStatus = ReplyStatus::waitingInternal;
        renderSendState();
    });
    auto *chips = new QHBoxLayout;
    chips->setSpacing(theme.spacing.sm);
    chips->addWidget(_resolvedChip);
    chips->addWidget(_pendingReviewChip);
    chips->addStretch(1);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins({});
    column->setSpacing(theme.spacing.xs);
    column->addWidget(prompt);
    column->addLayout(chips);
}

void TicketReplyArea::setTicketStatus(TicketStatus status)
{
    // The same flag shows the question and makes canSend() demand an answer, so sending is not
    // blocked by a question the user cannot see.
    _waitingCustomer = status == TicketStatus::WaitingCustomer;
    _statusRow->setVisible(_waitingCustomer);
    renderSendState();
}

void TicketReplyArea::setSendingMessage(bool sending)
{
    // Kept apart from _sending so that the holder finishing its work does not end the busy state
    // of a reply still under way here, or the other way round.
    _holderSending = sending;
    renderSendState();
}

void TicketReplyArea::addDroppedFiles(const QList<DroppedFile> &files)
{
    append(droppedAttachments(files));
}

void TicketReplyArea::append(const QList<PendingAttachment> &attachments)
{
    // An empty batch changes nothing, so the chips are not rebuilt for it.
    if (attachments.isEmpty())
        return;
    // Duplicates are not filtered: a file added twice gets two entries and two chips, which are
    // told apart by position alone.
    _attachments.append(attachments);
    renderAttachments();
    renderSendState();
}

void TicketReplyArea::removeAttachment(int index)
{
    // The method is public, so an index outside the list is ignored.
    if (index < 0 || index >= _attachments.size())
        return;
    _attachments.removeAt(index);
    // Every chip carries its index from the time it was made. After removing entry 1 of three, the
    // former entry 2 is entry 1, so all chips are made anew.
    renderAttachments();
    renderSendState();
}

void TicketReplyArea::renderAttachments()
{
    // Takes items from the front until only the trailing stretch is left. takeAt() hands over the
    // layout item without deleting its widget, so both are deleted here.
    while (_chips->count() > 1) {
        QLayoutItem *item = _chips->takeAt(0);
        delete item->widget();
        delete item;
    }
    for (int index = 0; index < _attachments.size(); ++index) {
        const PendingAttachment &attachment = _attachments.at(index);
        auto *chip
            = new PendingAttachmentChip(attachment, ticketreplyarea::kChipLook, _strip->widget());
        connect(chip, &PendingAttachmentChip::removeRequested, this,
            [this, index] { removeAttachment(index); });
        // The handler takes its own copy of bytes, as attachment only refers to an element of a
        // list that can change before the click.
        connect(chip, &PendingAttachmentChip::previewRequested, this,
            [this, bytes = attachment.bytes] { showPendingImagePreview(this, bytes); });
        // The chip's index is also its place in the layout, which puts it ahead of the stretch.
        _chips->insertWidget(index, chip);
    }
    _strip->setVisible(!_attachments.isEmpty());
    // Room for the scroll bar is kept, so that it never covers the chips when they overflow.
    if (!_attachments.isEmpty())
        _strip->setFixedHeight(_strip->widget()->sizeHint().height()
            + _strip->horizontalScrollBar()->sizeHint().height());
}

void TicketReplyArea::growField()
{
    // Six shown lines give a field of four, two give two, and an empty field still has one.
    _field->setEditorLines(qBound(
        1, ticketreplyarea::shownLines(*_field->textEdit()), ticketreplyarea::kMaxFieldLines));
}

bool TicketReplyArea::canSend() const
{
    // A reply without text or files is not ruled out here, so the button stays enabled for it;
    // sendMessage() makes that check. A ticket waiting for the customer also needs a status to be
    // chosen first.
    return !_sending && !_holderSending && !(_waitingCustomer && _replyStatus == ReplyStatus::none);
}

void TicketReplyArea::renderSendState()
{
    const bool busy = _sending || _holderSending;
    // Depends on more than busy: with a status still missing the button is visible but disabled,
    // while during sending it gives way to the loader.
    _send->setEnabled(canSend());
    _send->setVisible(!busy);
    _sendLoader->setVisible(busy);
    _dictation->setInputEnabled(!_holderSending);
}

std::optional<QString> TicketReplyArea::statusText(ReplyStatus status)
{
    switch (status) {
    case ReplyStatus::resolved:
        return u"resolved"_s;
    case ReplyStatus::waitingInternal:
        return u"waiting_internal"_s;
    case ReplyStatus::none:
        // Named instead of covered by a default, so that a compiler can warn when a new status is
        // not handled.
        break;
    }
    return std::nullopt;
}

QString TicketReplyArea::messageFor(const QString &trimmedText)
{
    // sendMessage() lets an empty text through only when there are attachments, so the placeholder
    // stands for a reply made of files alone.
    return trimmedText.isEmpty() ? u"(attachment)"_s : trimmedText;
}

void TicketReplyArea::sendMessage()
{
    // Trimming comes before the check, so a field holding only spaces counts as empty and sends
    // nothing unless files are attached.
    const QString text = _field->text().trimmed();
    if ((text.isEmpty() && _attachments.isEmpty()) || _sending || !canSend())
        return;
    runForOwner(this, [this] { return send(); });
}

QCoro::Task<> TicketReplyArea::send()
{
    // The widget can be deleted while the callback is awaited. The pointer then turns null, and no
    // member may be touched after that.
    QPointer<TicketReplyArea> self(this);
    const QString text = _field->text().trimmed();
    // Set before the first suspension, so another click or call meanwhile is turned away by
    // sendMessage().
    _sending = true;
    renderSendState();
    // A reply without files passes no list at all rather than an empty one.
    std::optional<QList<PendingAttachment>> files;
    if (!_attachments.isEmpty())
        files = _attachments;
    // Files, message and status are all taken before the coroutine suspends, so edits made while
    // it waits do not alter the reply being sent.
    auto sending = _args.send(files, messageFor(text), statusText(_replyStatus));
    const bool stored = co_await std::move(sending);
    if (!self)
        co_return;
    _sending = false;
    // On failure the text, files and chosen status are left as they are, so the user can try again
    // without entering them anew.
    if (!stored) {
        renderSendState();
        SnackBarHelper::showError(this, texts::errorSendingMessage(pageTexts(this)));
        co_return;
    }
    _field->setText({});
    _attachments.clear();
    // The choice holds for one reply. If the ticket still waits for the customer, the send button
    // stays disabled until a status is chosen again.
    _replyStatus = ReplyStatus::none;
    // A group that is exclusive keeps one chip checked: it lets go only while not exclusive.
    if (QButtonGroup *group = _resolvedChip->group()) {
        group->setExclusive(false);
        _resolvedChip->setChecked(false);
        _pendingReviewChip->setChecked(false);
        group->setExclusive(true);
    }
    renderAttachments();
    renderSendState();
    // Emitted last, so listeners find the reply area already cleared and no longer busy.
    emit sent();
}

void TicketReplyArea::pickPhotos()
{
    // The picker may outlast this widget, so its result is added only if the guard is still set;
    // the check comes before any use of this.
    QPointer<TicketReplyArea> self(this);
    runForOwner(this, [this, self]() -> QCoro::Task<> {
        auto picking = pickTicketPhotos(_scope, QPointer<QWidget>(self.data()));
        const QList<PendingAttachment> photos = co_await std::move(picking);
        if (self)
            append(photos);
    });
}

void TicketReplyArea::pickAttachments()
{
    QPointer<TicketReplyArea> self(this);
    // Works like pickPhotos(), with the same guard across the wait, and differs only in where the
    // attachments come from.
    runForOwner(this, [this, self]() -> QCoro::Task<> {
        auto picking = pickTicketFiles(_scope, QPointer<QWidget>(self.data()));
        const QList<PendingAttachment> files = co_await std::move(picking);
        if (self)
            append(files);
    });
}

void TicketReplyArea::minimizeForScreenshots()
{
    // Worked out while the widget is still in its page, and kept in a local so that it can be used
    // after the overlay has been shown.
    const DraftPlace place = draftPlaceOf(this, _args.navigator, _args.leave);
    const QString text = _field->text();
    // Copied, along with the text, so that the callback below captures no this and can run after
    // the widget is gone.
    const Reopen reopen = _args.reopen;
    // The overlay starts with the current files, but the callback reopens with the list it is
    // given, so files gathered in between are carried over. The text comes back as it was at this
    // moment.
    _scope.read(ticketDraftOverlayProvider)
        ->show(_attachments, texts::ticket(pageTexts(this)), place.navigator,
            [reopen, text](QList<PendingAttachment> attachments) {
                if (reopen)
                    reopen(std::move(attachments), text);
            });
    // Comes last, since leaving may take this widget away with its screen; by now the overlay has
    // the draft, and nothing after the call uses a member.
    if (place.leave)
        place.leave();
}
