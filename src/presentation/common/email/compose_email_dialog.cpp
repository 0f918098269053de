/*
 * Builds the e-mail compose dialog and takes the mail from its fields to the backend. The
 * constructor fills the form from a `ComposeEmailStart`; the template row, the file picker and
 * dropped files then change subject, body and attachments. Sending goes in stages: `send` checks
 * recipient and subject, `sendChecked` checks the body, asks about a missing attachment and hands
 * the mail to `emailLogProvider`. `_sending` and `_uploading` together decide whether files can be
 * added. The dialog may be gone after any wait, so its coroutines check a `QPointer` before
 * touching it again.
 */
#include "presentation/common/email/compose_email_dialog.h"

#include "core/tasks/run_for_owner.h"
#include "core/utils/email_rule.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/email/communication_logs_provider.h"
#include "presentation/common/email/email_body_area.h"
#include "presentation/common/email/email_cc_field.h"
#include "presentation/common/email/email_template_row.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/project_file_picker_dialog.h"
#include "presentation/common/files/project_file_writes_holder.h"
#include "presentation/common/html/html_editor_widget.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/files/file_drop_zone.h"
#include "presentation/common/widgets/images/icon_view.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/surface_frame.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

using namespace Qt::StringLiterals;

namespace {

// The width is the surface's upper limit and the edge its least gap above and below, both used in
// `surfaceGeometry`; the margin is the card's inner padding.
constexpr int kComposeMaxWidth = 1500;
constexpr int kComposeEdge = 8;
constexpr int kComposeMargin = 24;

// A file "plan.pdf" with the size "2 MB" reads "plan.pdf · 2 MB"; a missing or empty size leaves
// the name alone, without the dot.
QString attachmentLabel(const ProjectFile &file)
{
    return file.humanSize && !file.humanSize->isEmpty() ? file.name + u" · "_s + *file.humanSize
                                                        : file.name;
}

// The rest of the current turn of the event loop, as a frame's end.
QCoro::Task<> nextTurn()
{
    // The timer lives in the coroutine's frame and so outlasts the wait. An interval of 0 fires
    // from the event loop, never within this call.
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(0);
    co_await timer;
}

} // namespace

// `_attachments` is copied from `_start`, not from the parameter, which has been moved from by
// then; `_start` must therefore stay declared before it in the class.
ComposeEmailDialog::ComposeEmailDialog(
    state::Scope &scope, ComposeEmailStart start, QWidget *parent)
    : ui::ModalOverlay(parent)
    , _scope(scope)
    , _start(std::move(start))
    , _attachments(_start.attachments)
{
    setObjectName(u"composeEmailDialog"_s);
    // Keeps a composed mail from being lost to a dismissal; the ways out built here are the close
    // button, cancel and a delivered mail.
    setDismissible(false);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::SurfaceFrame;
    card->setColors(theme.colors.surfaceContainerHigh, Qt::transparent);
    card->setRadius(28);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(kComposeMargin, kComposeMargin, kComposeMargin, kComposeMargin);
    column->setSpacing(ui::theme().spacing.md);
    column->addWidget(buildHeader());
    // The callback uses `_subject` and `_body`, which are created only further down, so it must
    // not run before the constructor is through. A chosen template replaces both texts whole.
    column->addWidget(new EmailTemplateRow(
        scope, _start.client,
        [this](const WorkflowEmailTemplate &chosen, const QString &subject, const QString &body) {
            _subject->setText(subject);
            _subject->setSuffixIcon(u"auto_awesome"_s);
            _subject->setToolTip(chosen.name);
            _body->setBody(body);
        },
        this));
    column->addWidget(buildFields());
    _body = new EmailBodyArea(scope, this);
    column->addWidget(_body, 1);
    column->addWidget(buildButtons());

    // The drop zone wraps the entire card, so files can be dropped anywhere on it, not just on the
    // attachment row.
    _dropZone = new FileDropZone({ .child = card,
        .onFilesDropped = [this](QList<DroppedFile> files) { attachDropped(std::move(files)); },
        .overlayLabel = texts::attachFiles(l10n) });
    auto *holder = new QVBoxLayout(surface());
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(_dropZone);
    // Fills the row made in `buildFields`, so it has to come after that call.
    renderAttachments();
}

ComposeEmailDialog::~ComposeEmailDialog() = default;

QWidget *ComposeEmailDialog::buildHeader()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    const ui::Theme &theme = ui::theme();
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new IconView(u"email"_s, 24, theme.colors.primary));
    auto *title = new QLabel(texts::composeEmail(l10n));
    title->setFont(theme.font(theme.text.titleLarge));
    row->addWidget(title, 1);
    _previewToggle = new ui::IconButton(u"visibility"_s);
    _previewToggle->setObjectName(u"composePreviewToggle"_s);
    _previewToggle->setToolTip(texts::preview(l10n));
    connect(_previewToggle, &ui::IconButton::clicked, this, [this] {
        // This local shares its name with the `texts` namespace. Before `::` the compiler looks up
        // only namespaces and types, so `texts::edit(texts)` still finds the function.
        const AppLocalizations texts = pageTexts(this);
        const bool shown = !_body->isPreviewShown();
        _body->setPreviewShown(shown);
        // The icon and tooltip tell what the next click does: edit while the preview is shown,
        // preview while the editor is.
        _previewToggle->setIconName(shown ? u"edit"_s : u"visibility"_s);
        _previewToggle->setToolTip(shown ? texts::edit(texts) : texts::preview(texts));
    });
    row->addWidget(_previewToggle);
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"composeClose"_s);
    close->setToolTip(texts::close(l10n));
    connect(close, &ui::IconButton::clicked, this, [this] { done(Rejected); });
    row->addWidget(close);
    return header;
}

QWidget *ComposeEmailDialog::buildFields()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *fields = new QWidget;
    auto *column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.sm);
    _recipient = new ui::TextField(texts::recipientLabel(l10n));
    _recipient->setObjectName(u"composeRecipient"_s);
    _recipient->setPrefixIcon(u"person"_s);
    _recipient->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    // Set before the signal is connected, so a prefilled address does not count as touched and the
    // dialog opens without an error.
    _recipient->setText(_start.recipient);
    // Checked as the user types once touched, and on send.
    connect(_recipient, &ui::TextField::textChanged, this, [this] {
        // Has to precede `validate`, which shows its error only on a touched field.
        _recipientTouched = true;
        (void)validate(); // shows the field's error; sending reads the result
    });
    column->addWidget(_recipient);
    // The field reports its full list on a change, which replaces `_cc`; `sendChecked` reads it
    // from there.
    column->addWidget(new EmailCcField(
        _scope, _cc, [this](const QStringList &cc) { _cc = cc; }, this));
    _subject = new ui::TextField(texts::subjectLabel(l10n));
    _subject->setObjectName(u"composeSubject"_s);
    _subject->setPrefixIcon(u"subject"_s);
    _subject->setText(_start.subject);
    column->addWidget(_subject);
    _attachmentsRow = new QWidget;
    _attachmentsRow->setObjectName(u"composeAttachments"_s);
    auto *flow = new ui::FlowLayout(_attachmentsRow, 8);
    flow->setRowSpacing(4);
    flow->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_attachmentsRow);
    return fields;
}

QWidget *ComposeEmailDialog::buildButtons()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *buttons = new QWidget;
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    _cancelButton = new ui::Button(texts::cancel(l10n), ui::Button::Variant::Text);
    _cancelButton->setObjectName(u"composeCancel"_s);
    connect(_cancelButton, &ui::Button::clicked, this, [this] { done(Rejected); });
    row->addWidget(_cancelButton);
    _sendButton = new ui::Button(texts::sendEmail(l10n));
    _sendButton->setObjectName(u"composeSend"_s);
    _sendButton->setIconName(u"send"_s);
    connect(_sendButton, &ui::Button::clicked, this, &ComposeEmailDialog::send);
    row->addWidget(_sendButton);
    return buttons;
}

// Rebuilds the row from `_attachments`, `_sending` and `_uploading`, so it must run after a change
// to any of them. The attach button is made anew as well, which makes earlier pointers to it
// invalid.
void ComposeEmailDialog::renderAttachments()
{
    QLayout *flow = _attachmentsRow->layout();
    while (QLayoutItem *item = flow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const AppLocalizations l10n = pageTexts(this);
    _attachButton = new ui::Button(texts::attachFiles(l10n), ui::Button::Variant::Outlined);
    _attachButton->setObjectName(u"composeAttachFiles"_s);
    _attachButton->setIconName(_uploading ? u"hourglass_empty"_s : u"attach_file"_s);
    _attachButton->setEnabled(!_sending && !_uploading);
    connect(_attachButton, &ui::Button::clicked, this, &ComposeEmailDialog::pickAttachments);
    flow->addWidget(_attachButton);
    for (const ProjectFile &file : _attachments) {
        // The chip's kind depends on `_sending`, one reason why `setSending` renders the row
        // again.
        auto *chip = new ui::Chip(
            attachmentLabel(file), _sending ? ui::Chip::Kind::Action : ui::Chip::Kind::Input);
        chip->setObjectName(u"composeAttachment_"_s + file.id);
        chip->setIconName(u"insert_drive_file"_s);
        // The id is copied because `file` refers to an element of the list that this handler
        // shortens.
        connect(chip, &ui::Chip::deleteRequested, this, [this, id = file.id] {
            // Matches by id, so a file that was attached twice loses both entries.
            _attachments.removeIf([&id](const ProjectFile &each) { return each.id == id; });
            // Rendering deletes this very chip, which is still emitting its signal here, so it
            // waits for the next turn of the event loop.
            QTimer::singleShot(0, this, [this] { renderAttachments(); });
        });
        flow->addWidget(chip);
    }
}

// Centres the surface in the overlay. An overlay of 1000 by 800 gives a width of min(1500, 968) =
// 968 and a height of min(760, 784) = 760, placed at (16, 20). The fixed edge takes over on
// overlays lower than 320: at a height of 200, 95% would be 190, but the edge allows only 184.
QRect ComposeEmailDialog::surfaceGeometry(const QSize &overlay) const
{
    const int width = qMin(kComposeMaxWidth, overlay.width() - 32);
    const int height = qMin(int(overlay.height() * 0.95), overlay.height() - 2 * kComposeEdge);
    return QRect((overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height);
}

void ComposeEmailDialog::resizeEvent(QResizeEvent *event)
{
    ui::ModalOverlay::resizeEvent(event);
    // Measured on the surface, not the window, because the surface is 32 narrower than the overlay
    // or capped at its maximum width.
    const bool narrow = surfaceGeometry(size()).width() < kWideFrom;
    _body->setNarrow(narrow);
    _previewToggle->setVisible(narrow);
}

void ComposeEmailDialog::setSending(bool sending)
{
    _sending = sending;
    _cancelButton->setEnabled(!sending);
    _sendButton->setEnabled(!sending);
    _sendButton->setIconName(sending ? u"hourglass_empty"_s : u"send"_s);
    // Both flags count, so the end of a send does not allow drops again while an upload is still
    // running, nor the other way round.
    _dropZone->setDropsEnabled(!_sending && !_uploading);
    renderAttachments();
}

void ComposeEmailDialog::setUploading(bool uploading)
{
    _uploading = uploading;
    _dropZone->setDropsEnabled(!_sending && !_uploading);
    // The attach button takes its icon and enabled state from `_uploading` only when the row is
    // rendered.
    renderAttachments();
}

// The result does not depend on whether the field was touched; only the display of the error does.
// This lets `send` rely on it at any time.
bool ComposeEmailDialog::validate()
{
    const AppLocalizations l10n = pageTexts(this);
    // The address must be the whole text: a blank before or after it is refused, not trimmed.
    const QString recipient = _recipient->text();
    const QString recipientError = recipient.isEmpty() ? texts::pleaseEnterEmail(l10n)
        : isEmailAddress(recipient) && recipient.trimmed() == recipient
        ? QString()
        : texts::pleaseEnterValidEmail(l10n);
    if (_recipientTouched)
        _recipient->setErrorText(recipientError);
    return recipientError.isEmpty();
}

// An id given outright wins over that of the client record. The record can be there without an id
// in `_start`, as when `composeEmailStart` took the client from the loaded project.
std::optional<QString> ComposeEmailDialog::attachmentClientId() const
{
    if (_start.clientId)
        return _start.clientId;
    return _start.client ? std::optional(_start.client->id) : std::nullopt;
}

void ComposeEmailDialog::send()
{
    if (_sending)
        return;
    // Makes an empty recipient show its error even if the user never typed in the field.
    _recipientTouched = true;
    const bool recipientValid = validate();
    // Worked out before either check can return, so both fields show their errors at once. A
    // subject of blanks alone counts as missing.
    const bool subjectGiven = !_subject->text().trimmed().isEmpty();
    _subject->setErrorText(subjectGiven ? QString() : texts::subjectRequired(pageTexts(this)));
    if (!recipientValid || !subjectGiven)
        return;
    runForOwner(this, [self = QPointer(this)]() -> QCoro::Task<> {
        if (self)
            co_await self->sendChecked();
    });
}

QCoro::Task<> ComposeEmailDialog::sendChecked()
{
    QPointer self(this);
    // Takes the focus from a field inside the dialog and lets the event loop turn once, so that
    // what a field or the editor does on losing focus is done before its content is read. Focus
    // outside the dialog is left alone.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    co_await nextTurn();
    if (!self)
        co_return;
    HtmlEditorWidget *editor = _body->editor();
    const QString html = editor ? editor->getHtml() : QString();
    // A missing editor is treated like an empty body; it is tested first because the next check
    // calls into it.
    if (!editor || editor->isEmpty() || html.trimmed().isEmpty()) {
        SnackBarHelper::showError(this, texts::emailBodyRequired(pageTexts(this)));
        co_return;
    }
    const bool goOn = co_await mayGoWithoutAttachment(html);
    if (!self || !goOn)
        co_return;
    // Comes only after the question about attachments, so a mail held back there leaves nothing to
    // unlock.
    setSending(true);
    // Trimmed again here, since the check in `send` looked at a trimmed copy of the subject and
    // left the field as it was.
    CustomEmail email { .recipientEmail = _recipient->text().trimmed(),
        .subject = _subject->text().trimmed(),
        .body = html,
        .projectId = _start.projectId,
        .clientId = _start.clientId,
        .attachmentIds = {},
        .cc = _cc };
    // Only ids travel with the mail: the files are already stored, dropped ones having been
    // uploaded before they entered the list.
    for (const ProjectFile &file : _attachments)
        email.attachmentIds.append(file.id);
    const auto notifier = _scope.notifier(emailLogProvider);
    const bool delivered = co_await awaitAction(this, notifier->send(std::move(email)));
    if (!self)
        co_return;
    if (!delivered) {
        // The composed mail stays for another try.
        setSending(false);
        co_return;
    }
    // The e-mail lists follow the send through its change notice.
    QWidget *context = parentWidget();
    // The text and the parent are fetched before `done`, which may lead to the deletion of this
    // dialog; the message then appears on the parent, which stays.
    const QString sent = texts::emailSentSuccessfully(pageTexts(this));
    done(Accepted);
    SnackBarHelper::showSuccess(context, sent);
}

// True lets the mail go. The user is asked only when nothing is attached and the body mentions an
// attachment; otherwise the answer comes without a wait. `html` is a copy, so it lasts through the
// coroutine.
QCoro::Task<bool> ComposeEmailDialog::mayGoWithoutAttachment(QString html)
{
    if (!_attachments.isEmpty() || !mentionsAttachment(html))
        co_return true;
    QPointer self(this);
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<bool> answer = co_await ConfirmationDialog::ask(this,
        texts::missingAttachmentTitle(l10n), texts::missingAttachmentMessage(l10n),
        ConfirmationDialogOptions { .confirmLabel = texts::sendAnyway(l10n),
            .cancelLabel = texts::attachFiles(l10n),
            .type = ConfirmationDialogType::normal,
            .iconName = u"attach_file"_s,
            .details = {} });
    // Holds only for a given yes. Both a no and a question closed without an answer go on to the
    // file picker.
    if (answer == true)
        co_return true;
    // The picker runs as a task of its own and this send ends here; once files are chosen, the
    // user presses send again.
    if (self)
        pickAttachments();
    co_return false;
}

void ComposeEmailDialog::pickAttachments()
{
    // The present attachments go in as the selection, because the picker's result replaces the
    // list instead of adding to it.
    FilePickerStart start {
        .projectId = _start.projectId, .clientId = attachmentClientId(), .selection = _attachments
    };
    runForOwner(this, [self = QPointer(this), start]() -> QCoro::Task<> {
        // No value means the picker gave no choice, and the attachments stay as they are; an empty
        // list is a choice and clears them.
        const std::optional<QList<ProjectFile>> picked
            = co_await ProjectFilePickerDialog::pick(self, self->_scope, start);
        if (!self || !picked)
            co_return;
        self->_attachments = *picked;
        self->renderAttachments();
    });
}

void ComposeEmailDialog::attachDropped(QList<DroppedFile> files)
{
    if (files.isEmpty() || _sending || _uploading)
        return;
    QList<FileToUpload> uploads;
    // The bytes are moved, not copied, out of the list, which this method owns as its parameter.
    for (DroppedFile &file : files)
        uploads.append({ std::move(file.bytes), file.name });
    // The files belong to the project if there is one; the client is filled in only without a
    // project, so the two are not set together.
    FileOwner owner { .projectId = _start.projectId.value_or(QString()) };
    if (!_start.projectId)
        owner.clientId = attachmentClientId().value_or(QString());
    // Set before the upload starts, which blocks a second drop; the success and the failure step
    // each take it back.
    setUploading(true);
    const auto writes = _scope.notifier(projectFileWritesProvider);
    runAction<QList<ProjectFile>>(
        this,
        [writes, uploads = std::move(uploads), owner]() {
            return writes->uploadProjectFiles(uploads, owner, std::nullopt);
        },
        [self = QPointer(this)](QList<ProjectFile> stored) {
            // Appended before `setUploading(false)`, because that call renders the row; the other
            // way round, the new files would have no chips yet.
            self->_attachments.append(stored);
            self->setUploading(false);
            SnackBarHelper::showSuccess(
                self, texts::filesUploaded(pageTexts(self), int(stored.size())));
        },
        [self = QPointer(this)](const std::exception_ptr &) { self->setUploading(false); });
}

void showComposeEmailDialog(QWidget *context, state::Scope &scope, std::optional<QString> projectId,
    ComposeEmailOptions options)
{
    // Parented to the window of `context`, not to `context` itself, so the overlay can cover the
    // whole window.
    auto *dialog
        = new ComposeEmailDialog(scope, composeEmailStart(scope, projectId, std::move(options)),
            context ? context->window() : nullptr);
    // Nobody holds on to the dialog after this function, so it has to delete itself once closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
