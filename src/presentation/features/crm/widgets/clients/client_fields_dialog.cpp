/*
 * Asks for several texts in one dialog and closes on save only when they pass their checks. Inputs
 * are made in field order, so an index means the same field in `inputs`, `fields` and the returned
 * list. The coroutine sleeps while the dialog is open, and the save handler works on its own
 * copies of both lists.
 */
#include "presentation/features/crm/widgets/clients/client_fields_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"

#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/text_field.h"

#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<QStringList>> askClientFields(
    QWidget *context, QString title, QList<ClientDialogField> fields)
{
    if (!context)
        co_return std::nullopt;
    const AppLocalizations l10n = pageTexts(context);
    QPointer<ui::Dialog> dialog = new ui::Dialog(title, context->window());
    dialog->setObjectName(u"clientFieldsDialog"_s);
    QList<ui::TextField *> inputs;
    for (const ClientDialogField &field : fields) {
        auto *input = new ui::TextField(field.label);
        input->setObjectName(field.name);
        dialog->contentLayout()->addWidget(input);
        inputs.append(input);
    }
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"clientFieldsCancel"_s);
    ui::Button *save = dialog->addAction(texts::save(l10n), ui::Dialog::ActionRole::Primary);
    save->setObjectName(u"clientFieldsSave"_s);
    QObject::connect(save, &ui::Button::clicked, dialog, [dialog, inputs, fields] {
        bool passes = true;
        // Goes through the fields to the end even after one fails, so the user sees the problems
        // together. A field without a check passes, and an empty problem clears the error left by
        // an earlier try.
        for (qsizetype index = 0; index < inputs.size(); ++index) {
            const auto &check = fields.at(index).problem;
            const QString problem = check ? check(inputs.at(index)->text().trimmed()) : QString();
            inputs.at(index)->setErrorText(problem);
            passes = passes && problem.isEmpty();
        }
        if (passes)
            dialog->accept();
    });
    dialog->open();
    auto closing = DialogClosed(dialog.data());
    co_await std::move(closing);
    // The inputs went with the dialog if it was destroyed while open, so they must not be read
    // past this point without the check.
    if (!dialog)
        co_return std::nullopt;
    const bool saved = dialog->result() == QDialog::Accepted;
    QStringList values;
    // Trimmed just as for the checks, so what is returned is what was checked: " Ann " passes and
    // comes back as "Ann".
    for (ui::TextField *input : inputs)
        values.append(input->text().trimmed());
    dialog->deleteLater();
    co_return saved ? std::optional(values) : std::nullopt;
}
