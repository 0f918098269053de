/*
 * Asks for a note in a dialog and returns its trimmed text through a coroutine. That blanks alone
 * are no note is enforced twice: the Add button follows the text as it is typed, and the text is
 * tested again when the dialog closes.
 */
#include "presentation/features/projects/project_page/add_note_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/text_area.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<QString>> askProjectNote(QWidget *context)
{
    if (!context)
        co_return std::nullopt;
    const AppLocalizations l10n = pageTexts(context);
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::addNote(l10n), context->window());
    dialog->setObjectName(u"addNoteDialog"_s);
    auto *field = new ui::TextArea(QString(), 4);
    field->setObjectName(u"addNoteField"_s);
    field->setHint(texts::typeYourNote(l10n));
    dialog->contentLayout()->addWidget(field);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"addNoteCancel"_s);
    ui::Button *add
        = dialog->addAction(texts::add(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted);
    add->setObjectName(u"addNoteAdd"_s);
    // The field starts empty and the handler below runs on changes, so the first state has to be
    // set by hand.
    add->setEnabled(false);
    QObject::connect(field, &ui::TextArea::textChanged, add,
        [add](const QString &text) { add->setEnabled(!text.trimmed().isEmpty()); });
    auto answering = answerOf<std::optional<QString>>(
        dialog.data(), [field](const QDialog &, int result) -> std::optional<QString> {
            // The field belongs to the dialog, so it is read here and not after the wait. The
            // second test covers an accepted result that did not come from the button.
            const QString note = field->text().trimmed();
            if (result != QDialog::Accepted || note.isEmpty())
                return std::nullopt;
            return note;
        });
    field->textEdit()->setFocus();
    co_return co_await std::move(answering);
}
