/*
 * Builds and runs the form for a new support ticket, both as a routed page and inside the draft
 * dialog. The constructor first fills the category, attachments and context from a draft or from
 * the pending capture and context, then builds the widgets that read them. Later changes to the
 * attachments go through append() or removeAttachment(), which redraw the whole list. Submitting
 * checks the description, sends everything through createTicketProvider, and on success calls the
 * created callback or goes back. Minimizing copies the form into a draft, hands it to the draft
 * overlay and leaves; opening it there builds a new form from that draft.
 */
#include "presentation/features/support/create/create_ticket_screen.h"

#include "core/shortcuts/form_shortcuts_wrapper.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/radius_scale_theme.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/media/dictation_level_meter.h"
#include "presentation/common/media/voice_dictation_button.h"
#include "presentation/common/support/screenshot_service_provider.h"
#include "presentation/common/support/ticket_context_service_provider.h"
#include "presentation/common/support/tickets/create_ticket_notifier.h"
#include "presentation/common/support/tickets/ticket_context_capture.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/files/file_drop_zone.h"
#include "presentation/common/widgets/form_title_bar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/features/support/attachments/pending_attachment_chip.h"
#include "presentation/features/support/attachments/pending_attachment_sources.h"
#include "presentation/features/support/attachments/pending_image_preview.h"
#include "presentation/features/support/create/attachment_image_card.h"
#include "presentation/features/support/create/create_ticket_draft_dialog.h"
#include "presentation/features/support/create/create_ticket_rules.h"
#include "presentation/features/support/detail/ticket_labels.h"
#include "presentation/features/support/draft/draft_place.h"
#include "presentation/features/support/draft/ticket_draft_overlay_provider.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/surface_frame.h"
#include "ui/text_area.h"
#include "ui/theme.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace createticketscreen {
namespace {

constexpr int kDescriptionLines = 5;
constexpr int kDescriptionMaxLines = 8;
constexpr int kContextIconSize = 16;
constexpr int kEmptyIconSize = 32;
constexpr qreal kEmptyRadius = 12;

// The types a user files; the others are support's own.
constexpr TicketCategory kOffered[] = { TicketCategory::BugReport, TicketCategory::FeatureRequest,
    TicketCategory::General, TicketCategory::Other };

// Chips of files that are no pictures show names up to 25 characters, longer ones cut to 22.
const PendingAttachmentChip::Look kFileChipLook {
    .fileIcon = u"insert_drive_file"_s, .longest = 25, .kept = 22, .thumbnails = false
};

// Counts lines as they are wrapped on screen, not paragraphs. A paragraph wrapped over three lines
// followed by an empty one gives 4. A block that has not been laid out reports no lines, so each
// block counts as at least one.
int shownLines(const QPlainTextEdit &edit)
{
    int lines = 0;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
        lines += qMax(1, block.layout() ? block.layout()->lineCount() : 1);
    return lines;
}

QLabel *sectionTitle(const QString &text)
{
    return styledLabel(text, ui::theme().text.titleSmall);
}

} // namespace
} // namespace createticketscreen

// The route carries nothing the form needs. Empty Args mean no draft and no callbacks, which
// selects the pending capture and context at the start and going back at the end.
CreateTicketScreen::CreateTicketScreen(
    state::Scope &scope, const router::RouteState &, QWidget *parent)
    : CreateTicketScreen(scope, Args {}, parent)
{ }

CreateTicketScreen::CreateTicketScreen(state::Scope &scope, Args args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _args(std::move(args))
{
    setObjectName(u"createTicketScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // A resumed draft leaves the pending capture and context untouched for the next form opened
    // without one. These members must be set before buildBody(), because the category chips read
    // _category when they are built.
    if (_args.draft) {
        _category = _args.draft->category;
        _attachments = _args.draft->attachments;
        _ticketContext = _args.draft->ticketContext;
    } else {
        // The capture and the context taken when the user turned to support belong to this
        // ticket alone.
        if (std::optional<PendingAttachment> shot
            = scope.read(screenshotServiceProvider)->takePendingCapture())
            _attachments.append(*shot);
        _ticketContext = scope.read(ticketContextServiceProvider)->takePendingContext();
    }

    auto *capture = new ui::IconButton(u"screenshot_monitor"_s);
    capture->setObjectName(u"createTicketMinimize"_s);
    capture->setToolTip(texts::captureScreen(l10n));
    connect(capture, &ui::IconButton::clicked, this, &CreateTicketScreen::minimizeForScreenshots);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"createTicketScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(buildBody());
    auto *zone = new FileDropZone({ .child = scroll,
        .onFilesDropped = [this](QList<DroppedFile> files) { handleDroppedFiles(files); },
        .enabled = true,
        .overlayLabel = texts::dropFilesHere(l10n) });
    zone->setObjectName(u"createTicketDropZone"_s);

    _bar = new SaveButtonBar([this] { submit(); }, false, texts::submitTicket(l10n), u"send"_s);
    _bar->setObjectName(u"createTicketSubmitBar"_s);

    auto *page = new QWidget;
    QBoxLayout *pageLayout = ui::column(page, 0,
        { formTitleBar(texts::newTicket(l10n), u"createTicketTitle"_s, capture), zone, _bar });
    // The title and the submit bar keep their own height; the scrolling middle takes all the rest,
    // so the bar stays in view however long the form grows.
    pageLayout->setStretchFactor(zone, 1);
    // The save shortcut and the bar's button both run submit(), so its checks hold for either way
    // in.
    ui::column(this, 0, { new FormShortcutsWrapper(page, { .onSave = [this] { submit(); } }) });

    // The bar follows the same isLoading flag that submit() tests, so what the user sees and what
    // is refused agree. The flag belongs to the provider, not to this form, so a creation started
    // elsewhere in the scope shows here too.
    _creating = state::watch(scope, createTicketProvider, this,
        [this](const CreateTicketState &creating) { _bar->setSaving(creating.isLoading); });
    // Both calls write to widgets made in buildBody(), so they have to come after it. They also
    // settle which parts start out hidden.
    renderContextLine();
    renderAttachments();
}

QWidget *CreateTicketScreen::buildBody()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    const ui::Theme &theme = ui::theme();
    auto *body = new QWidget;
    body->setObjectName(u"createTicketBody"_s);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(
        theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    column->setSpacing(theme.spacing.md);

    _contextLine = new QWidget;
    _contextLine->setObjectName(u"createTicketContext"_s);
    auto *contextRow = new QHBoxLayout(_contextLine);
    contextRow->setContentsMargins({});
    contextRow->setSpacing(theme.spacing.xs);
    auto *sparkle = new QLabel;
    sparkle->setPixmap(
        ui::icon(u"auto_awesome"_s, theme.colors.primary, createticketscreen::kContextIconSize)
            .pixmap(createticketscreen::kContextIconSize, createticketscreen::kContextIconSize));
    _contextText = styledLabel({}, theme.text.bodySmall);
    _contextText->setObjectName(u"createTicketContextText"_s);
    // The line contains values from the context, such as the version. Plain text shows them as
    // they are, where the automatic format could take them for markup.
    _contextText->setTextFormat(Qt::PlainText);
    // Ignoring the width hint lets the label shrink below its text, so a long line cannot force
    // the form wider than its window.
    _contextText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    keepMutedText(_contextText);
    contextRow->addWidget(sparkle);
    contextRow->addWidget(_contextText, 1);
    column->addWidget(_contextLine);

    column->addWidget(createticketscreen::sectionTitle(texts::typeLabel(l10n)));
    column->addWidget(buildCategoryChips());

    _description
        = new ui::TextArea(texts::ticketWhatHappened(l10n), createticketscreen::kDescriptionLines);
    _description->setObjectName(u"createTicketDescription"_s);
    _description->setHint(texts::ticketDescriptionHint(l10n));
    if (_args.draft)
        _description->setText(_args.draft->description);
    // Each edit refits the height and removes the error that submit() sets on an empty
    // description, so the message goes as soon as the user starts to type.
    connect(_description, &ui::TextArea::textChanged, this, [this] {
        growDescription();
        _description->setErrorText({});
    });
    auto *describe = new QHBoxLayout;
    describe->setSpacing(theme.spacing.xs);
    describe->addWidget(_description, 1);
    // Dictation is given the description's own editor, so spoken and typed text end up in one
    // field and submit() needs to read only that.
    auto *dictation = VoiceDictationButton::forScope(_scope, _description->textEdit(), l10n);
    dictation->setObjectName(u"createTicketDictation"_s);
    describe->addWidget(dictation, 0, Qt::AlignTop);
    column->addLayout(describe);

    column->addWidget(buildAttachmentTools());

    // Starts empty and is filled by renderAttachments(), which shows either this area or the empty
    // notice below, never both.
    _attachmentsFlow = new QWidget;
    _attachmentsFlow->setObjectName(u"createTicketAttachments"_s);
    _flow = new ui::FlowLayout(_attachmentsFlow, theme.spacing.sm);
    _flow->setContentsMargins({});
    column->addWidget(_attachmentsFlow);

    auto *empty = new ui::SurfaceFrame;
    empty->setObjectName(u"createTicketNoAttachments"_s);
    empty->setColors(Qt::transparent, theme.colors.outlineVariant);
    empty->setRadius(
        scaledRadius(CornerRadii::circular(createticketscreen::kEmptyRadius)).topLeft.width());
    auto *emptyColumn = new QVBoxLayout(empty);
    emptyColumn->setContentsMargins(
        theme.spacing.lg, theme.spacing.xl, theme.spacing.lg, theme.spacing.xl);
    emptyColumn->setSpacing(theme.spacing.sm);
    auto *cloud = new QLabel;
    cloud->setPixmap(
        ui::icon(
            u"cloud_upload"_s, theme.colors.onSurfaceVariant, createticketscreen::kEmptyIconSize)
            .pixmap(createticketscreen::kEmptyIconSize, createticketscreen::kEmptyIconSize));
    cloud->setAlignment(Qt::AlignCenter);
    auto *emptyText = styledLabel(texts::noAttachments(l10n), theme.text.bodyMedium);
    emptyText->setAlignment(Qt::AlignCenter);
    emptyText->setWordWrap(true);
    keepMutedText(emptyText);
    emptyColumn->addWidget(cloud);
    emptyColumn->addWidget(emptyText);
    _noAttachments = empty;
    column->addWidget(empty);
    column->addStretch(1);
    return body;
}

QWidget *CreateTicketScreen::buildCategoryChips()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *holder = new QWidget;
    holder->setObjectName(u"createTicketCategories"_s);
    auto *flow = new ui::FlowLayout(holder, ui::theme().spacing.sm);
    flow->setContentsMargins({});
    // Exclusive: choosing the chosen chip again keeps it.
    auto *group = new QButtonGroup(holder);
    group->setExclusive(true);
    for (const TicketCategory category : createticketscreen::kOffered) {
        auto *chip = new ui::Chip(ticketlabels::category(category, l10n), ui::Chip::Kind::Choice);
        // The object name is built from the wire name and not from the label, so it stays the same
        // in every language.
        chip->setObjectName(u"createTicketCategory_"_s + ticketCategoryWireName(category));
        // Checks the draft's category, or BugReport on a new form. A category outside kOffered
        // would leave no chip checked and would be sent unchanged until the user picks one.
        chip->setChecked(category == _category);
        group->addButton(chip);
        // clicked reports user action only; the setChecked() above does not emit it, so building
        // the chips cannot change _category.
        connect(chip, &QAbstractButton::clicked, this, [this, category] { _category = category; });
        flow->addWidget(chip);
    }
    return holder;
}

QWidget *CreateTicketScreen::buildAttachmentTools()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    const ui::Theme &theme = ui::theme();
    auto *holder = new QWidget;
    auto *flow = new ui::FlowLayout(holder, theme.spacing.sm);
    flow->setContentsMargins({});
    flow->addWidget(createticketscreen::sectionTitle(texts::attachments(l10n)));
    // One row per button, with the method it runs as a member pointer. A new tool needs only a new
    // row and a slot without arguments.
    struct Tool {
        QString name;
        QString icon;
        QString label;
        void (CreateTicketScreen::*run)();
    };
    const Tool tools[] = {
        { u"createTicketPhotos"_s, u"photo_library"_s, texts::photos(l10n),
            &CreateTicketScreen::pickPhotos },
        { u"createTicketFiles"_s, u"attach_file"_s, texts::addAttachment(l10n),
            &CreateTicketScreen::pickAttachments },
        { u"createTicketCapture"_s, u"screenshot_monitor"_s, texts::captureScreen(l10n),
            &CreateTicketScreen::attachScreenshot },
    };
    for (const Tool &tool : tools) {
        auto *button = new ui::Button(tool.label, ui::Button::Variant::Text);
        button->setObjectName(tool.name);
        button->setIconName(tool.icon);
        button->setCompact(true);
        // connect copies the member pointer, so the connection does not depend on the local table,
        // which is gone when this method returns.
        connect(button, &ui::Button::clicked, this, tool.run);
        flow->addWidget(button);
    }
    return holder;
}

void CreateTicketScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The context is seen from the window the form shows in; once per form.
    if (!_ticketContext && !_fallbackTried) {
        // Set before the attempt, so a capture that yields nothing is not tried again each time
        // the form is shown. The fallback also serves a resumed draft that came without a context.
        _fallbackTried = true;
        captureTicketContextFor(_scope, this, u"ticket_form_fallback"_s);
        // Taking the context right after capturing it keeps it from waiting in the service, where
        // the next new form would pick it up as its own.
        _ticketContext = _scope.read(ticketContextServiceProvider)->takePendingContext();
        renderContextLine();
    }
    // Only the first showing moves the focus, so returning to the form keeps the user's place. The
    // cursor goes to the end so that a resumed description can be continued at once.
    if (!_focused) {
        _focused = true;
        _description->textEdit()->setFocus();
        QTextCursor end = _description->textEdit()->textCursor();
        end.movePosition(QTextCursor::End);
        // textCursor() returns a copy; moving it has no effect on the editor until it is set back.
        _description->textEdit()->setTextCursor(end);
    }
}

void CreateTicketScreen::renderContextLine()
{
    // There are two ways to have no line: no context at all, or a context that names neither
    // module nor version. Both hide the whole row, icon included.
    const std::optional<QString> line
        = _ticketContext ? ticketContextLine(*_ticketContext, pageTexts(this)) : std::nullopt;
    _contextText->setText(line.value_or(QString()));
    _contextLine->setVisible(line.has_value());
}

// Rebuilds all items from _attachments instead of patching the difference, which keeps the
// positions held by their handlers in step with the list.
void CreateTicketScreen::renderAttachments()
{
    // takeAt() hands over the layout item but not its widget, so both have to be deleted;
    // otherwise the old widgets would remain as children of the area.
    while (QLayoutItem *item = _flow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int index = 0; index < _attachments.size(); ++index) {
        const PendingAttachment &attachment = _attachments.at(index);
        QWidget *item = nullptr;
        if (attachment.isImage()) {
            auto *card = new AttachmentImageCard(attachment, _attachmentsFlow);
            // The index is the position at the time of building. It stays right because each later
            // change to the list redraws the items: after removing 0 of three, the former 1 and 2
            // are built again as 0 and 1.
            connect(card, &AttachmentImageCard::removeRequested, this,
                [this, index] { removeAttachment(index); });
            // The handler holds its own copy of the bytes, because the reference into the list
            // must not be used after this loop.
            connect(card, &AttachmentImageCard::previewRequested, this,
                [this, bytes = attachment.bytes] { showPendingImagePreview(this, bytes); });
            item = card;
        } else {
            auto *chip = new PendingAttachmentChip(
                attachment, createticketscreen::kFileChipLook, _attachmentsFlow);
            connect(chip, &PendingAttachmentChip::removeRequested, this,
                [this, index] { removeAttachment(index); });
            item = chip;
        }
        _flow->addWidget(item);
    }
    _attachmentsFlow->setVisible(!_attachments.isEmpty());
    _noAttachments->setVisible(_attachments.isEmpty());
}

void CreateTicketScreen::growDescription()
{
    // Follows the text between 5 and 8 lines: 3 shown lines give 5, 6 give 6, and 12 give 8.
    _description->setEditorLines(qBound(createticketscreen::kDescriptionLines,
        createticketscreen::shownLines(*_description->textEdit()),
        createticketscreen::kDescriptionMaxLines));
}

void CreateTicketScreen::append(const QList<PendingAttachment> &attachments)
{
    // Picking or dropping can yield nothing, and then the shown items need no rebuild.
    if (attachments.isEmpty())
        return;
    _attachments.append(attachments);
    renderAttachments();
}

void CreateTicketScreen::removeAttachment(int index)
{
    // The method is public, so a position outside the list is ignored instead of reaching
    // removeAt(), which requires a valid one.
    if (index < 0 || index >= _attachments.size())
        return;
    _attachments.removeAt(index);
    renderAttachments();
}

void CreateTicketScreen::handleDroppedFiles(const QList<DroppedFile> &files)
{
    append(droppedAttachments(files));
}

void CreateTicketScreen::pickPhotos()
{
    // The form can be closed while the user is still choosing. The guarded pointer is tested after
    // the wait, and the photos are dropped when the form is gone.
    QPointer<CreateTicketScreen> self(this);
    runForOwner(this, [this, self]() -> QCoro::Task<> {
        auto picking = pickTicketPhotos(_scope, QPointer<QWidget>(self.data()));
        const QList<PendingAttachment> photos = co_await std::move(picking);
        if (self)
            append(photos);
    });
}

void CreateTicketScreen::pickAttachments()
{
    QPointer<CreateTicketScreen> self(this);
    runForOwner(this, [this, self]() -> QCoro::Task<> {
        auto picking = pickTicketFiles(_scope, QPointer<QWidget>(self.data()));
        const QList<PendingAttachment> files = co_await std::move(picking);
        // As with photos, the result counts only if the form still exists when the picker returns.
        if (self)
            append(files);
    });
}

void CreateTicketScreen::attachScreenshot()
{
    // The capture stays pending: the next form opened without a draft starts with it too.
    const auto screenshots = _scope.read(screenshotServiceProvider);
    // Looks at the pending capture without taking it, unlike the constructor, and makes a new one
    // only when none is waiting. If that gives nothing either, the form stays as it is.
    std::optional<PendingAttachment> shot = screenshots->pendingCapture();
    if (!shot)
        shot = screenshots->capture();
    if (shot)
        append({ *shot });
}

void CreateTicketScreen::submit()
{
    // Stops a second ticket when the shortcut or the button fires again while one is being
    // created.
    if (_scope.read(createTicketProvider).isLoading)
        return;
    // Text made only of spaces or line breaks counts as empty, matching the trimming in send().
    if (_description->text().trimmed().isEmpty()) {
        _description->setErrorText(texts::fieldRequired(pageTexts(this)));
        return;
    }
    runForOwner(this, [this] { return send(); });
}

// Gathers all input before the first wait, so what is sent is the form as it stood at submission,
// and edits made meanwhile do not reach the ticket.
QCoro::Task<> CreateTicketScreen::send()
{
    QPointer<CreateTicketScreen> self(this);
    const QString description = _description->text().trimmed();
    std::optional<QString> appContext;
    std::optional<QString> module;
    if (_ticketContext) {
        // The whole context travels as JSON text, and the module is also passed by itself. Without
        // a context both stay nullopt.
        appContext = QString::fromStdString(_ticketContext->dump());
        module = ticketContextModule(*_ticketContext);
    }
    // No attachments are passed as nullopt, not as an empty list.
    std::optional<QList<PendingAttachment>> files;
    if (!_attachments.isEmpty())
        files = _attachments;
    const auto notifier = _scope.notifier(createTicketProvider);
    // The form has no field for "medium", so each ticket created here carries it. The subject is
    // derived from the trimmed description, so leading blank lines do not affect it.
    auto creating = notifier->createTicket(appContext, ticketCategoryWireName(_category),
        description, u"medium"_s, deriveTicketSubject(description), module, files);
    const std::optional<SupportTicket> ticket = co_await std::move(creating);
    // The form may have been closed during the request. The ticket can exist by then, but no
    // message is shown and no callback runs, since both need this object.
    if (!self)
        co_return;
    const AppLocalizations l10n = pageTexts(this);
    // On failure the form stays open with its input, so the user can submit again. The provider's
    // own error is preferred, and the general text fills in when it has none.
    if (!ticket) {
        SnackBarHelper::showError(this,
            _scope.read(createTicketProvider).error.value_or(texts::errorCreatingTicket(l10n)));
        co_return;
    }
    // Said where the user stays: a dialog or a sidebar page closes with the form.
    QWidget *stays = _args.navigator ? _args.navigator.data() : this;
    SnackBarHelper::showSuccess(stays, texts::ticketCreatedSuccess(l10n));
    // Comes last because either branch may close the form. In the draft dialog the callback
    // accepts the dialog; the routed page goes back with true, with the ticket list as the
    // location given.
    if (_args.created)
        _args.created();
    else
        leaveFormPage(this, true, locationOf(routeids::supportTickets));
}

void CreateTicketScreen::minimizeForScreenshots()
{
    // Settled first, while the form is still in place. The arguments given by a dialog are passed
    // on, so a draft resumed there can be minimized again.
    const DraftPlace place = draftPlaceOf(this, _args.navigator, _args.leave);
    // Copies the form as it stands, with the description untrimmed, so the user finds the text
    // again exactly as typed.
    const CreateTicketDraft draft { .description = _description->text(),
        .category = _category,
        .attachments = _attachments,
        .ticketContext = _ticketContext };
    // The callback runs after this form may be gone, so it captures the scope, a guarded navigator
    // and the draft, but not this. The scope is held as a plain pointer and must outlive the draft
    // overlay.
    state::Scope *scope = &_scope;
    QPointer<QWidget> navigator = place.navigator;
    _scope.read(ticketDraftOverlayProvider)
        ->show(_attachments, texts::newTicket(pageTexts(this)), navigator,
            [scope, navigator, draft](QList<PendingAttachment> attachments) {
                // The list handed back replaces the one in the draft, so changes made to the
                // attachments while the form was minimized are kept.
                showCreateTicketDraftDialog(
                    *scope, navigator, draft.copyWithAttachments(std::move(attachments)));
            });
    // Leaving may destroy the form, so it follows the handover and nothing here touches a member
    // afterwards.
    if (place.leave)
        place.leave();
}
