/*
 * Carries out the writes on message templates, with a question before those that need one.
 * Removing, loading defaults and restoring them each wrap their dialog in a coroutine that yields
 * yes or no, and pass it on with the write and a success text to one shared helper. That helper
 * waits for the answer and starts the write on a yes; duplicating skips the question and starts it
 * directly. The dialog for restoring is built at the end and answers through its result code.
 */
#include "presentation/features/settings/template_lists/template_actions.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/status/glass_alert.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRestoreWarningIconSize = 16;

// Runs `action` and tells `success` once it went through.
void runTemplateAction(
    QWidget *context, templateactions::Action action, QString (*success)(const AppLocalizations &))
{
    // The success text arrives as a function and is called only when the write is done, so it is
    // looked up in the language the page has at that moment.
    runAction(context, std::move(action), { .done = [context, success] {
        SnackBarHelper::showSuccess(context, success(pageTexts(context)));
    } });
}

// Asks with `ask`, then runs and tells as `runTemplateAction`, while `context` lives.
void askThenRunTemplateAction(QWidget *context, std::function<QCoro::Task<bool>()> ask,
    templateactions::Action action, QString (*success)(const AppLocalizations &))
{
    // The question can stay open for any length of time, and the page may be destroyed meanwhile.
    // The raw pointer would not show that, while the QPointer turns null.
    QPointer<QWidget> alive(context);
    // The closure is mutable so that the action can be moved out of it after the answer; in a
    // const closure the move would quietly become a copy.
    runForOwner(context,
        [context, alive, ask = std::move(ask), action = std::move(action),
            success]() mutable -> QCoro::Task<> {
            const bool confirmed = co_await ask();
            // Both must hold: a no ends here without any message, and a yes given for a destroyed
            // page starts no write.
            if (confirmed && alive)
                runTemplateAction(context, std::move(action), success);
        });
}

} // namespace

namespace templateactions {

QString deleteQuestion(const AppLocalizations &l10n, const QString &name)
{
    return texts::areYouSure(l10n) + u" \""_s + name + u"\"?"_s;
}

QString seedQuestion(const AppLocalizations &l10n)
{
    return texts::loadDefaultTemplatesDescription(l10n) + u"\n\n"_s
        + texts::loadDefaultTemplatesNote(l10n);
}

void remove(QWidget *context, const QString &templateName, Action action)
{
    const AppLocalizations l10n = pageTexts(context);
    // The title and question are made now and stored in the closure by value, because the
    // coroutine goes on after this function has returned and its locals are gone.
    askThenRunTemplateAction(
        context,
        [context, title = texts::delete_(l10n),
            question = deleteQuestion(l10n, templateName)]() -> QCoro::Task<bool> {
            const std::optional<bool> answer = co_await ConfirmationDialog::ask(
                context, title, question, ConfirmationDialog::deleteOptions(context));
            // The answer may be missing as well as false. An empty optional compares unequal to
            // true, so a dialog that gives no answer counts as a no.
            co_return answer == true;
        },
        std::move(action), texts::templateDeleted);
}

void duplicate(QWidget *context, Action action)
{
    // There is no answer to wait for, so the write starts within this call.
    runTemplateAction(context, std::move(action), texts::templateDuplicated);
}

void seedDefaults(QWidget *context, Action action)
{
    const AppLocalizations l10n = pageTexts(context);
    // Loading gets its own button labels and icon here, where removing takes the ready-made delete
    // options.
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::load(l10n);
    options.cancelLabel = texts::cancel(l10n);
    options.iconName = u"auto_fix_high"_s;
    askThenRunTemplateAction(
        context,
        [context, title = texts::loadDefaultTemplates(l10n), question = seedQuestion(l10n),
            options]() -> QCoro::Task<bool> {
            const std::optional<bool> answer
                = co_await ConfirmationDialog::ask(context, title, question, options);
            co_return answer == true;
        },
        std::move(action), texts::defaultTemplatesLoaded);
}

void restoreDefaults(QWidget *context, Action action)
{
    askThenRunTemplateAction(
        context,
        [context]() -> QCoro::Task<bool> {
            auto *dialog = new RestoreDefaultsDialog(context);
            // Ends the dialog when the page's destroyed signal arrives, so that the wait below
            // does not depend on the user closing it.
            QObject::connect(context, &QObject::destroyed, dialog, [dialog] { dialog->done(0); });
            const int code = co_await answerOf<int>(dialog, finishedCode);
            // Cancel gives QDialog::Rejected, which is 0, the same code as done(0) above. Neither
            // equals kRestore, 10, and nor does QDialog::Accepted, 1, so just the restore button
            // leads to the write.
            co_return code == RestoreDefaultsDialog::kRestore;
        },
        std::move(action), texts::defaultTemplatesRestored);
}

} // namespace templateactions

RestoreDefaultsDialog::RestoreDefaultsDialog(QWidget *parent)
    : ui::Dialog(texts::restoreDefaultTemplates(pageTexts(parent)), parent)
{
    setObjectName(u"restoreDefaultsDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    setMessage(texts::restoreDefaultTemplatesDescription(l10n));
    const AlertColors colors = AlertColors::of(theme.colors.error, AlertTone::danger);
    auto *icon = new QLabel;
    icon->setPixmap(ui::icon(u"warning"_s, colors.foreground, kRestoreWarningIconSize)
                        .pixmap(kRestoreWarningIconSize));
    // Keeps the icon level with the first line when the warning wraps onto several.
    icon->setAlignment(Qt::AlignTop);
    auto *warning = new QLabel(texts::restoreDefaultTemplatesWarning(l10n));
    warning->setObjectName(u"restoreDefaultsWarning"_s);
    // By default a QLabel guesses from the content whether it is rich text; this shows the
    // translated text literally.
    warning->setTextFormat(Qt::PlainText);
    warning->setWordWrap(true);
    auto *line = new QWidget;
    // The warning takes all the width the icon leaves, which gives its word wrap a width to work
    // with.
    ui::row(line, theme.spacing.sm, { icon, warning })->setStretchFactor(warning, 1);
    contentLayout()->addWidget(new GlassAlert(line, theme.colors.error, AlertTone::danger));
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"restoreDefaultsCancel"_s);
    // The button closes the dialog with kRestore, the code restoreDefaults() compares against;
    // change one and the other must follow.
    addAction(texts::restore(l10n), ActionRole::Destructive, kRestore)
        ->setObjectName(u"restoreDefaultsConfirm"_s);
}
