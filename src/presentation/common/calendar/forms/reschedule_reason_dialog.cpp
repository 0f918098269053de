/*
 * Asks for the reason of an activity change in a dialog with one text area. The conditional entry
 * point first consults the calendar settings and then either answers at once or hands over to the
 * dialog with the reason required. In both, an empty string means that the change may go on
 * without a reason, while no value means that the user backed out, so callers must keep the two
 * apart.
 */
#include "presentation/common/calendar/forms/reschedule_reason_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/text_area.h"

#include <QPointer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Distinct from QDialog's own Rejected (0) and Accepted (1), so only the Confirm button produces
// it.
constexpr int kConfirmed = 10;
constexpr int kMaxLength = 1000;

} // namespace

QCoro::Task<std::optional<QString>> askRescheduleReasonIfRequired(
    QWidget *context, state::Container &scope)
{
    // No waiting for the settings: while they load or failed, no reason is asked.
    const auto settings = scope.read(calendarSettingsProvider(QString()));
    if (!context || !settings.hasValue() || !settings.value().requireRescheduleReason)
        co_return QString();
    co_return co_await askChangeReason(context, true);
}

QCoro::Task<std::optional<QString>> askChangeReason(QWidget *context, bool required)
{
    if (!context)
        co_return std::nullopt;
    const AppLocalizations l10n = AppLocalizations::of(context);
    QPointer<ui::Dialog> dialog = new ui::Dialog(
        required ? texts::rescheduleReasonRequired(l10n) : texts::changeReason(l10n), context);
    dialog->setObjectName(u"rescheduleReasonDialog"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setIconName(u"edit_calendar"_s);
    auto *field = new ui::TextArea(QString(), 3);
    field->setObjectName(u"rescheduleReasonField"_s);
    field->setHint(texts::changeReasonHint(l10n));
    field->setPrefixIcon(u"edit_note"_s);
    dialog->contentLayout()->addWidget(field);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"rescheduleReasonCancel"_s);
    ui::Button *confirm
        = dialog->addAction(texts::confirm(l10n), ui::Dialog::ActionRole::Primary, kConfirmed);
    confirm->setObjectName(u"rescheduleReasonConfirm"_s);
    // Set here because the handler below runs only after a change, and the field starts empty.
    confirm->setEnabled(!required);
    QObject::connect(field, &ui::TextArea::textChanged, confirm,
        [field, confirm, required](const QString &text) {
            // Longer input, such as a large paste, is cut to its first 1000 UTF-16 units.
            if (text.size() > kMaxLength)
                field->setText(text.left(kMaxLength));
            // Spaces alone do not count as a required reason, matching the trimming of the answer.
            confirm->setEnabled(!required || !text.trimmed().isEmpty());
        });
    auto answering = answerOf<std::optional<QString>>(
        dialog.data(), [field](const QDialog &, int result) -> std::optional<QString> {
            // Cancel and every other way of closing end here, even when text was typed.
            if (result != kConfirmed)
                return std::nullopt;
            return field->text().trimmed();
        });
    field->setFocus();
    co_return co_await std::move(answering);
}
