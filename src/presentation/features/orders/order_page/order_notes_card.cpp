/*
 * Shows an order's notes in a card and runs their editing. A click on the body or the pencil calls
 * edit, which asks for the text in a modal dialog, drops the request if nothing changed, and
 * otherwise passes the text to the save function. Success shows a message and failure opens the
 * editor again. The notes member is set in the constructor and not after a save, so the text on
 * show is the one the card was built with.
 */
#include "presentation/features/orders/order_page/order_notes_card.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/clients/clickable_row.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/html/note_editor.h"
#include "presentation/common/html/note_text.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/dialog.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNotesEditorWidth = 480;

} // namespace

// Blocks in a modal loop until the dialog is closed. The editor works on the local document, and
// that is where the text is read from afterwards.
std::optional<QString> askOrderNotes(QWidget *parent, const QString &text)
{
    const AppLocalizations l10n = pageTexts(parent);
    ui::Dialog dialog(texts::notes(l10n), parent);
    dialog.setObjectName(u"orderNotesDialog"_s);
    QTextDocument document;
    document.setPlainText(text);
    auto *editor = new NoteEditor(
        &document, l10n, { .minLines = 4, .maxLines = 8, .autofocus = true }, &dialog);
    editor->setObjectName(u"orderNotesEditor"_s);
    editor->setMaximumWidth(kNotesEditorWidth);
    dialog.contentLayout()->addWidget(editor);
    dialog.addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected);
    dialog.addAction(texts::save(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"orderNotesSave"_s);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Clearing the editor and saving gives an empty text, which differs from the nullopt of a
    // cancelled dialog: the first is a change to store, the second is not.
    return document.toPlainText().trimmed();
}

// Absent notes and notes of nothing but spaces both become an empty text. Trimming here matches
// the trimming of the editor's result: stored notes ending in a space, opened and saved untouched,
// compare equal in edit and are not written again.
OrderNotesCard::OrderNotesCard(
    std::optional<QString> notes, std::function<QCoro::Task<void>(QString)> save, QWidget *parent)
    : QWidget(parent)
    , _notes(notes.value_or(QString()).trimmed())
    , _save(std::move(save))
{
    setObjectName(u"orderNotesCard"_s);
    const AppLocalizations l10n = pageTexts(this);
    // The whole body opens the editor, as the pencil does.
    auto *body = new ClickableRow([this] { edit(_notes); });
    body->setObjectName(u"orderNotesBody"_s);
    QVBoxLayout *column = ui::column(body, 0);
    // An empty card shows the invitation to add notes, inside the same clickable body, so a click
    // on it opens the editor too.
    if (_notes.isEmpty()) {
        QLabel *empty = styledLabel(texts::addNotes(l10n), ui::theme().text.bodyMedium);
        empty->setObjectName(u"orderNotesEmpty"_s);
        keepMutedText(empty);
        column->addWidget(empty);
    } else {
        auto *text = new NoteText(_notes);
        text->setObjectName(u"orderNotesText"_s);
        column->addWidget(text);
    }
    auto *pencil = new ui::IconButton(u"edit"_s);
    pencil->setObjectName(u"orderNotesEdit"_s);
    pencil->setToolTip(texts::editNotes(l10n));
    connect(pencil, &ui::IconButton::clicked, this, [this] { edit(_notes); });
    ui::column(this, 0,
        { new SectionCard({ .child = body,
            .title = texts::notes(l10n),
            .icon = u"sticky_note_2"_s,
            .trailing = pencil }) });
}

void OrderNotesCard::edit(const QString &text)
{
    const std::optional<QString> changed = askOrderNotes(this, text);
    // The comparison is with the card's notes, not with the text the editor opened on. After a
    // failed save the editor opens on the typed text, and pressing "Save" again without a change
    // must still count as a change and try once more.
    if (!changed || *changed == _notes)
        return;
    const QString typed = *changed;
    // The work holds its own copies of the save function and the text, so it does not read the
    // card's members. The reopening is queued so that the modal loop starts from the event loop,
    // after the failure handler has returned; with the card as its context, the call is dropped if
    // the card is destroyed first.
    runAction(this, [save = _save, typed]() -> QCoro::Task<void> { co_await save(typed); },
        { .done
            = [this] { SnackBarHelper::showSuccess(this, texts::notesUpdated(pageTexts(this))); },
            .failed =
                [this, typed](std::exception_ptr) {
                    // The failure was shown; the editor comes back with what was typed.
                    QMetaObject::invokeMethod(
                        this, [this, typed] { edit(typed); }, Qt::QueuedConnection);
                } });
}
