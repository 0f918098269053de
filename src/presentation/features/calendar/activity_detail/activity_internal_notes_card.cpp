/*
 * Shows an activity's internal notes in a holder area and, below it, a composer for a new note.
 * Each change of the watched provider rebuilds the whole list from the container, while the
 * composer's text and picked files live outside that area and so outlast a rebuild. Adding,
 * editing and deleting go through runActivityAction, and none of them touches the shown rows
 * directly. The steps that wait for a dialog, a picker or a file read are coroutines that check a
 * QPointer to the card afterwards, because the card may be destroyed in the meantime.
 */
#include "presentation/features/calendar/activity_detail/activity_internal_notes_card.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/activity_photo_picker_provider.h"
#include "presentation/common/calendar/activity_providers.h"
#include "presentation/common/calendar/run_activity_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/chosen_upload_files.h"
#include "presentation/common/files/open_outside.h"
#include "presentation/common/html/note_text.h"
#include "presentation/common/html/notes_dialog.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/images/app_image.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/calendar/activity_detail/activity_kept_read.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/text_area.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

QLabel *noteLine(const QString &text)
{
    auto *label = new QLabel(text);
    // Author names pass through here as well, and with QLabel's default automatic format a text
    // that looks like HTML would be rendered instead of shown as typed.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

constexpr int kNotePictureSide = 72;

/// An attached picture of a note, shown small; a click opens it in full.
class NotePicture : public QAbstractButton {
public:
    NotePicture(const ActivityInternalNoteAttachment &attachment, QWidget *parent = nullptr)
        : QAbstractButton(parent)
    {
        setObjectName(u"internalNotePicture"_s);
        setFixedSize(kNotePictureSide, kNotePictureSide);
        setCursor(Qt::PointingHandCursor);
        setToolTip(attachment.originalName);
        // The thumbnail is preferred, then the full picture. The empty string is the last resort,
        // which noteRow does not reach because it makes a NotePicture only for an attachment with
        // a URL.
        auto *picture = new AppImage(
            { .imageUrl = attachment.thumbnailUrl.value_or(attachment.url.value_or(QString())),
                .width = kNotePictureSide,
                .height = kNotePictureSide,
                .placeholderIcon = u"broken_image"_s },
            this);
        picture->setFixedSize(size());
        // The image covers the whole button, so without this it would be the widget under the
        // mouse and could keep the clicks from the button.
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // QAbstractButton leaves painting pure virtual, so an override is required. It draws nothing
    // because the child image is all there is to see.
    void paintEvent(QPaintEvent *) override { }
};

} // namespace

ActivityInternalNotesCard::ActivityInternalNotesCard(
    state::Container &scope, QString activityId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _activityId(std::move(activityId))
    , _area(new HolderArea(u"internalNotes"_s))
{
    setObjectName(u"activityInternalNotes"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _area->setCompact(true);
    layout->addWidget(_area);
    _field = new ui::TextArea(QString(), 2);
    _field->setObjectName(u"internalNoteField"_s);
    _field->setHint(texts::internalNotePlaceholder(l10n));
    layout->addWidget(_field);
    _pendingRow = new QWidget;
    _pendingRow->setObjectName(u"internalNotePending"_s);
    // The layout installs itself on the row by taking it as parent, and showPending later fetches
    // it back through layout(). The row stays hidden until a file is pending.
    new ui::FlowLayout(_pendingRow, ui::theme().spacing.sm);
    _pendingRow->hide();
    layout->addWidget(_pendingRow);
    auto *actions = new QHBoxLayout;
    _attachPhoto = new ui::IconButton(u"add_photo_alternate"_s);
    _attachPhoto->setObjectName(u"internalNoteAttachPhoto"_s);
    _attachPhoto->setToolTip(texts::attachPhoto(l10n));
    connect(_attachPhoto, &ui::IconButton::clicked, this,
        [this] { runForOwner(this, [this] { return attach(true); }); });
    actions->addWidget(_attachPhoto);
    _attachFile = new ui::IconButton(u"attach_file"_s);
    _attachFile->setObjectName(u"internalNoteAttachFile"_s);
    _attachFile->setToolTip(texts::attachFile(l10n));
    connect(_attachFile, &ui::IconButton::clicked, this,
        [this] { runForOwner(this, [this] { return attach(false); }); });
    actions->addWidget(_attachFile);
    actions->addStretch(1);
    _add = new ui::Button(texts::addInternalNote(l10n), ui::Button::Variant::Tonal);
    _add->setObjectName(u"internalNoteAdd"_s);
    connect(
        _add, &ui::Button::clicked, this, [this] { runForOwner(this, [this] { return add(); }); });
    actions->addWidget(_add);
    layout->addLayout(actions);
    // The callback ignores the value it is handed: render reads the provider itself, so there is
    // one path for values, loading and errors.
    _notes = state::watch(scope, activityInternalNotesProvider(_activityId), this,
        [this](const auto &) { render(); });
}

void ActivityInternalNotesCard::render()
{
    // The composer stays usable below. Kept: the retry asks again by the user's wish; no change
    // notice covers it.
    const auto retry = [this] { _scope.invalidate(activityInternalNotesProvider(_activityId)); };
    // noteList runs only when a value is there, and each call builds fresh widgets. Nothing that
    // must survive a refresh may therefore be kept in a row.
    showActivityRead<QList<ActivityInternalNote>>(*_area,
        _scope.read(activityInternalNotesProvider(_activityId)), retry,
        [this](const QList<ActivityInternalNote> &notes) { return noteList(notes); });
}

// Builds the content for the holder area, with the rows in the order the provider gives them. An
// empty list yields a single muted line, so a successful read without notes looks different from
// loading or failing.
QWidget *ActivityInternalNotesCard::noteList(const QList<ActivityInternalNote> &notes)
{
    auto *list = new QWidget;
    list->setObjectName(u"internalNotesList"_s);
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(ui::theme().spacing.sm);
    if (notes.isEmpty()) {
        QLabel *none = noteLine(texts::noInternalNotesYet(pageTexts(this)));
        keepMutedText(none);
        rows->addWidget(none);
    }
    for (const ActivityInternalNote &note : notes)
        rows->addWidget(noteRow(note));
    return list;
}

// Builds one row: a head line with author, day and the permitted buttons, then the body, then the
// attachments. Each part is left out when the note has nothing for it, and editing and deleting
// are offered by the note's own canEdit and canDelete flags, independently of each other.
QWidget *ActivityInternalNotesCard::noteRow(const ActivityInternalNote &note)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *row = new QWidget;
    row->setObjectName(u"internalNote_"_s + note.id);
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xxs);
    auto *head = new QHBoxLayout;
    // A missing name and an empty one are treated alike, and both show the text for migrated
    // notes.
    QLabel *author = noteLine(note.authorName && !note.authorName->isEmpty()
            ? *note.authorName
            : texts::migratedNoteAuthor(l10n));
    author->setObjectName(u"internalNoteAuthor"_s);
    QFont semiBold = author->font();
    semiBold.setWeight(QFont::DemiBold);
    author->setFont(semiBold);
    head->addWidget(author);
    // The creation stamp stands in when no writing time is given; with neither, the row has no
    // date.
    if (const std::optional<DateTime> written = note.writtenAt ? note.writtenAt : note.createdAt) {
        // The day it was written, as the stamp gives it.
        const QDate day = QDate::fromString(written->toIsoDate(), Qt::ISODate);
        QLabel *date = noteLine(QLocale(l10n.languageCode()).toString(day, QLocale::ShortFormat));
        date->setObjectName(u"internalNoteDate"_s);
        date->setFont(ui::theme().font(ui::theme().text.bodySmall));
        keepMutedText(date);
        head->addWidget(date);
    }
    head->addStretch(1);
    const QString body = note.body.value_or(QString());
    // A body of blanks only gets no copy button. When there is one, it copies the body untrimmed,
    // as stored.
    if (!body.trimmed().isEmpty()) {
        auto *copy = new ui::IconButton(u"content_copy"_s);
        copy->setObjectName(u"internalNoteCopy_"_s + note.id);
        copy->setToolTip(texts::copy(l10n));
        connect(copy, &ui::IconButton::clicked, this,
            [this, body] { ClipboardHelper::copy(this, pageTexts(this), body); });
        head->addWidget(copy);
    }
    if (note.canEdit) {
        auto *edit = new ui::IconButton(u"edit"_s);
        edit->setObjectName(u"internalNoteEdit_"_s + note.id);
        edit->setToolTip(texts::editNotes(l10n));
        // The handler holds its own copy of the note, since the list this reference belongs to may
        // be replaced before the click.
        connect(edit, &ui::IconButton::clicked, this,
            [this, note] { runForOwner(this, [this, note] { return editNote(note); }); });
        head->addWidget(edit);
    }
    if (note.canDelete) {
        auto *remove = new ui::IconButton(u"delete_outline"_s);
        remove->setObjectName(u"internalNoteDelete_"_s + note.id);
        remove->setToolTip(texts::deleteNoteTitle(l10n));
        const QString id = note.id;
        // The explicit this-> is needed because the local button named remove hides the method of
        // the same name.
        connect(remove, &ui::IconButton::clicked, this,
            [this, id] { runForOwner(this, [this, id] { return this->remove(id); }); });
        head->addWidget(remove);
    }
    column->addLayout(head);
    if (!body.isEmpty()) {
        auto *text = new NoteText(body);
        text->setObjectName(u"internalNoteBody"_s);
        column->addWidget(text);
    }
    if (!note.attachments.isEmpty()) {
        auto *files = new QWidget;
        auto *flow = new ui::FlowLayout(files, ui::theme().spacing.sm);
        for (const ActivityInternalNoteAttachment &attachment : note.attachments) {
            // Only an image with a URL becomes a clickable picture. An image without one falls
            // through to a chip with the image icon and no click handler, and a PDF with a URL
            // becomes a file chip that opens it.
            if (attachment.isImage && attachment.url) {
                auto *picture = new NotePicture(attachment);
                // Opens the attachment's own URL, not the thumbnail the picture may be showing.
                connect(picture, &QAbstractButton::clicked, this,
                    [this, url = *attachment.url] { openOutside(_scope, url); });
                flow->addWidget(picture);
                continue;
            }
            auto *chip = new ui::Chip(attachment.originalName, ui::Chip::Kind::Action);
            chip->setObjectName(u"internalNoteAttachment"_s);
            chip->setIconName(attachment.isImage ? u"image"_s : u"insert_drive_file"_s);
            chip->setMaximumWidth(200);
            if (attachment.url) {
                const QString url = *attachment.url;
                connect(chip, &ui::Chip::clicked, this, [this, url] { openOutside(_scope, url); });
            }
            flow->addWidget(chip);
        }
        column->addWidget(files);
    }
    return row;
}

// Asks for a new text and sends it only if it differs from the trimmed old one. The note is taken
// by value so that it lives in the coroutine while the dialog is open.
QCoro::Task<> ActivityInternalNotesCard::editNote(ActivityInternalNote note)
{
    QPointer<ActivityInternalNotesCard> self(this);
    const QString old = note.body.value_or(QString()).trimmed();
    const std::optional<QString> edited
        = co_await askNotes(this, note.body.value_or(QString()), { .name = u"internalNote"_s });
    if (!self || !edited || *edited == old)
        co_return;
    // A note never keeps neither text nor attachments.
    if (edited->isEmpty() && note.attachments.isEmpty())
        co_return;
    // Clearing the text of a note with attachments sends no body at all instead of an empty
    // string. Clearing one without attachments has already returned above.
    const std::optional<QString> body = edited->isEmpty() ? std::nullopt : edited;
    runActivityAction(
        this, _scope, [id = _activityId, noteId = note.id, body](ActivityActionsNotifier &actions) {
            return actions.updateInternalNote(id, noteId, body);
        });
}

// Locks the attach buttons along with the add button: a file picked during sending would be
// missing from the copy being sent, yet be cleared with the rest on success.
void ActivityInternalNotesCard::setSubmitting(bool submitting)
{
    _add->setEnabled(!submitting);
    _attachPhoto->setEnabled(!submitting);
    _attachFile->setEnabled(!submitting);
}

// Rebuilds the chips from _pending, so it must be called after every change to that list.
void ActivityInternalNotesCard::showPending()
{
    QLayout *flow = _pendingRow->layout();
    while (QLayoutItem *item = flow->takeAt(0)) {
        // takeAt hands over the layout item but not its widget, so both need freeing. The widget
        // goes through deleteLater because this may be running inside that very chip's
        // deleteRequested signal.
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    for (int index = 0; index < _pending.size(); ++index) {
        auto *chip = new ui::Chip(_pending.at(index).filename, ui::Chip::Kind::Input);
        chip->setObjectName(u"internalNotePendingFile"_s);
        chip->setMaximumWidth(200);
        // A chip knows its file by position, which holds only because every removal rebuilds all
        // chips. With files a, b and c, removing index 1 leaves a and c, and the new chip for c
        // carries index 1. The range check keeps a late signal from an old chip from reaching past
        // the end.
        connect(chip, &ui::Chip::deleteRequested, this, [this, index] {
            if (index < _pending.size())
                _pending.removeAt(index);
            showPending();
        });
        flow->addWidget(chip);
    }
    _pendingRow->setVisible(!_pending.isEmpty());
}

// Photos come from an awaited picker, other files from a call that returns the paths directly.
// Picks add up: new files are appended to those already pending, and the same file picked twice is
// listed twice.
QCoro::Task<> ActivityInternalNotesCard::attach(bool photos)
{
    QPointer<ActivityInternalNotesCard> self(this);
    QStringList paths;
    if (photos)
        // Any number, as they are: no limit of count or size.
        paths = co_await _scope.read(activityPhotoPickerProvider)->pickMultiple({}, 0);
    else
        paths = _scope.read(uploadFilesPickerProvider)(this);
    if (!self || paths.isEmpty())
        co_return;
    const ChosenFiles chosen = co_await readChosenFiles(paths);
    // Reading the files is a second wait, so the card has to be checked again before _pending is
    // touched.
    if (!self)
        co_return;
    for (const FileToUpload &file : chosen.files)
        _pending.append({ .bytes = file.bytes, .filename = file.name });
    showPending();
}

// Sends the composer's content as a new note. Text or files alone are enough; with neither,
// nothing happens. The buttons are locked before the action starts and released by whichever of
// the two callbacks runs.
QCoro::Task<> ActivityInternalNotesCard::add()
{
    const QString text = _field->text().trimmed();
    if (text.isEmpty() && _pending.isEmpty())
        co_return;
    setSubmitting(true);
    // Text of blanks only was trimmed to empty, so a note with just files is sent without a body.
    const std::optional<QString> body = text.isEmpty() ? std::nullopt : std::optional(text);
    // A copy: a mark removed while it is sent changes nothing sent.
    const QList<InternalNoteFile> files = _pending;
    runActivityAction(this, _scope,
        [id = _activityId, body, files](ActivityActionsNotifier &actions) {
            return actions.createInternalNote(id, body, files);
        },
        { .done =
                [this] {
                    // Told when it waits on this computer: the list shows it only once sent.
                    showFieldStepOutcome(this, _scope, _activityId, QString());
                    setSubmitting(false);
                    _field->setText(QString());
                    _pending.clear();
                    showPending();
                },
            // What was written and attached stays for another try.
            .failed = [this](std::exception_ptr) { setSubmitting(false); } });
    co_return;
}

QCoro::Task<> ActivityInternalNotesCard::remove(QString noteId)
{
    QPointer<ActivityInternalNotesCard> self(this);
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<bool> confirmed
        = co_await ConfirmationDialog::ask(this, texts::deleteNoteTitle(l10n),
            texts::deleteNoteMessage(l10n), ConfirmationDialog::deleteOptions(this));
    // The answer is optional, and comparing with true stops on both a refusal and no answer at
    // all.
    if (confirmed != true || !self)
        co_return;
    runActivityAction(this, _scope, [id = _activityId, noteId](ActivityActionsNotifier &actions) {
        return actions.deleteInternalNote(id, noteId);
    });
}
