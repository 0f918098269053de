/*
 * Asks a yes or no question in a themed dialog and gives true, false or nothing. The view builds
 * the dialog and turns its closing code into that answer; show, ask and askThen differ in how the
 * caller waits: in a nested event loop, as a coroutine, or not at all, with a callback. The two
 * option builders fill in the confirm label, type and icon for deleting and archiving.
 */
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/widgets/colors/alert_colors.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/status/info_banner.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QPointer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

// The icon in the theme's own colours of its kind, so that it reads on the dialog's surface
// in a light and a dark theme alike.
QColor iconColorFor(ConfirmationDialogType type)
{
    const ui::Brightness brightness = ui::theme().colors.brightness;
    switch (type) {
    case ConfirmationDialogType::destructive:
        return ui::theme().colors.error;
    case ConfirmationDialogType::warning:
        return AlertColors::resolve(brightness, AlertTone::warning).foreground;
    case ConfirmationDialogType::normal:
        break;
    }
    return ui::theme().colors.primary;
}

} // namespace

ConfirmationDialogView::ConfirmationDialogView(const QString &title, const QString &message,
    const ConfirmationDialogOptions &options, QWidget *parent)
    : ui::Dialog(title, parent)
{
    setObjectName(u"confirmationDialog"_s);
    const AppLocalizations l10n = AppLocalizations::of(parent);
    if (!options.iconName.isEmpty()) {
        // Holds copies of the name and type, as it runs again on theme changes after options has
        // gone; the colour is looked up on each run.
        const auto drawIcon = [this, name = options.iconName, type = options.type] {
            setIconName(name, iconColorFor(type));
        };
        drawIcon();
        // The icon is a picture in the colours it was drawn in: another theme draws it again.
        connect(
            &ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, drawIcon);
    }
    setMessage(message);
    if (!options.details.isEmpty()) {
        const bool destructive = options.type == ConfirmationDialogType::destructive;
        InfoBanner::Options banner;
        banner.title = texts::whatHappensNext(l10n);
        banner.message = options.details;
        // Only the destructive type gets the warning banner; a dialog of type warning still shows
        // its details as info.
        banner.type = destructive ? InfoBannerType::warning : InfoBannerType::info;
        contentLayout()->addSpacing(ui::theme().spacing.lg);
        contentLayout()->addWidget(new InfoBanner(banner));
    }
    addAction(options.cancelLabel.isEmpty() ? texts::cancel(l10n) : options.cancelLabel,
        ActionRole::Secondary, kCancelled)
        ->setObjectName(u"confirmationCancel"_s);
    const bool destructive = options.type == ConfirmationDialogType::destructive;
    addAction(options.confirmLabel.isEmpty() ? texts::confirm(l10n) : options.confirmLabel,
        destructive ? ActionRole::Destructive : ActionRole::Primary, kConfirmed)
        ->setObjectName(u"confirmationConfirm"_s);
}

// The two codes differ from QDialog's Rejected, 0, and Accepted, 1, so a dialog closed with either
// of those gives no answer.
std::optional<bool> ConfirmationDialogView::answer() const
{
    if (result() == kConfirmed)
        return true;
    if (result() == kCancelled)
        return false;
    return std::nullopt;
}

std::optional<bool> ConfirmationDialog::show(QWidget *context, const QString &title,
    const QString &message, const ConfirmationDialogOptions &options)
{
    if (!context)
        return std::nullopt;
    ConfirmationDialogView dialog(title, message, options, context);
    dialog.exec();
    return dialog.answer();
}

// The texts and options are taken by value because the coroutine outlives the call: a reference to
// a caller's temporary would dangle after the first suspension.
QCoro::Task<std::optional<bool>> ConfirmationDialog::ask(
    QWidget *context, QString title, QString message, ConfirmationDialogOptions options)
{
    if (!context)
        co_return std::nullopt;
    // On the heap, since it stays open while this function is suspended; answerOf has it deleted
    // on close.
    auto *dialog = new ConfirmationDialogView(title, message, options, context);
    // The question stands over the window; one whose asker goes meanwhile (a card built anew
    // under it) closes with it, since its answer would reach nobody.
    QObject::connect(context, &QObject::destroyed, dialog, [dialog] { dialog->done(0); });
    // The answer is read as the dialog finishes, before it is deleted; a close with 0 reads as
    // none.
    auto answering = answerOf<std::optional<bool>>(
        dialog, [](const ConfirmationDialogView &view, int) { return view.answer(); });
    co_return co_await std::move(answering);
}

void ConfirmationDialog::askThen(QWidget *context, QString title, QString message,
    ConfirmationDialogOptions options, std::function<void()> confirmed)
{
    if (!context)
        return;
    runForOwner(context,
        [context, title = std::move(title), message = std::move(message),
            options = std::move(options), confirmed = std::move(confirmed)]() -> QCoro::Task<> {
            // Taken before the wait, so that it turns null if context is destroyed meanwhile.
            const QPointer<QWidget> alive(context);
            const std::optional<bool> answer = co_await ask(context, title, message, options);
            // An optional compared with true fails for both false and none, so a cancel and a
            // dismissal alike leave confirmed uncalled.
            if (alive && answer == true && confirmed)
                confirmed();
        });
}

ConfirmationDialogOptions ConfirmationDialog::deleteOptions(const QWidget *context)
{
    // cancelLabel and details stay empty, so the dialog says Cancel and shows no notice unless the
    // caller fills them in.
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::delete_(AppLocalizations::of(context));
    options.type = ConfirmationDialogType::destructive;
    options.iconName = u"delete_outline"_s;
    return options;
}

ConfirmationDialogOptions ConfirmationDialog::softDeleteOptions(const QWidget *context)
{
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::archive(AppLocalizations::of(context));
    // Colours the icon as a warning, while the confirm button keeps the primary role that only the
    // destructive type changes.
    options.type = ConfirmationDialogType::warning;
    options.iconName = u"archive"_s;
    return options;
}
