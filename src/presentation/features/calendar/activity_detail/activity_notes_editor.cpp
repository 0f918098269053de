#include "presentation/features/calendar/activity_detail/activity_notes_editor.h"

#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/text_area.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNotesSaved = 10;

} // namespace

QCoro::Task<std::optional<QString>> askActivityNotes(QWidget *context, QString current)
{
    const AppLocalizations l10n = AppLocalizations::of(context);
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::notes(l10n), context);
    dialog->setObjectName(u"activityNotesEditor"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *field = new ui::TextArea(QString(), 6);
    field->setObjectName(u"activityNotesField"_s);
    field->setHint(texts::notesHint(l10n));
    field->setText(current);
    field->setMaximumWidth(480);
    dialog->contentLayout()->addWidget(field);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, 0)
        ->setObjectName(u"activityNotesCancel"_s);
    dialog->addAction(texts::save(l10n), ui::Dialog::ActionRole::Primary, kNotesSaved)
        ->setObjectName(u"activityNotesSave"_s);
    auto answer = std::make_shared<std::optional<QString>>();
    QObject::connect(dialog, &QDialog::finished, dialog, [answer, field](int result) {
        if (result == kNotesSaved)
            *answer = field->text().trimmed();
    });
    dialog->open();
    field->textEdit()->setFocus();
    co_await DialogClosed(dialog);
    co_return *answer;
}

QCoro::Task<> openEditNotesDialog(
    QWidget *context, state::Container &scope, ScheduledActivity activity)
{
    QPointer<QWidget> view = context;
    const QString current = activity.notes.value_or(QString());
    // A refused save opens the editor again on what the user typed, never on the stored notes.
    QString draft = current;
    while (view) {
        const std::optional<QString> edited = co_await askActivityNotes(view, draft);
        if (!edited || !view || *edited == current.trimmed())
            co_return;
        const auto actions = scope.notifier(activityActionsProvider);
        auto saving
            = awaitAction(view, actions->updateActivityNotes(activity.id, *edited, std::nullopt));
        if (co_await std::move(saving)) {
            if (view)
                SnackBarHelper::showSuccess(view, texts::notesUpdated(AppLocalizations::of(view)));
            co_return;
        }
        draft = *edited;
    }
}
