/*
 * Builds a dialog around one text field and suspends the caller until it is answered. Save goes
 * through a blank check before it accepts the dialog, and the answer is read from the field only
 * on acceptance. A null context ends the call at once with no dialog.
 */
#include "presentation/features/projects/project_page/project_text_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<QString>> askProjectText(QWidget *context, ProjectTextRequest request)
{
    if (!context)
        co_return std::nullopt;
    const AppLocalizations l10n = pageTexts(context);
    QPointer<ui::Dialog> dialog = new ui::Dialog(request.title, context->window());
    dialog->setObjectName(request.name + u"Dialog"_s);
    auto *field = new ui::TextField(request.label);
    field->setObjectName(request.name + u"Field"_s);
    field->setText(request.text);
    field->setHint(request.hint);
    field->lineEdit()->setMaxLength(request.maxLength);
    dialog->contentLayout()->addWidget(field);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(request.name + u"Cancel"_s);
    ui::Button *save = dialog->addAction(texts::save(l10n), ui::Dialog::ActionRole::Primary);
    save->setObjectName(request.name + u"Save"_s);
    const bool allowEmpty = request.allowEmpty;
    // The check trims just as the answer does, so a field of spaces counts as blank. With
    // allowEmpty, the same spaces come back as an empty string, which differs from the nullopt of
    // a cancel.
    QObject::connect(save, &ui::Button::clicked, dialog, [dialog, field, allowEmpty] {
        if (allowEmpty || !field->text().trimmed().isEmpty())
            dialog->accept();
    });
    auto answering = answerOf<std::optional<QString>>(
        dialog.data(), whenAccepted([field](const QDialog &) { return field->text().trimmed(); }));
    // The focus has to be set before the await, since nothing after it runs until the answer is
    // there.
    field->lineEdit()->setFocus();
    co_return co_await std::move(answering);
}
