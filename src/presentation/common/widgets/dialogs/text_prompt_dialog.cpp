#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"

#include "ui/button.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TextPromptDialog::TextPromptDialog(
    const QString &title, const QString &label, const QString &initial, QWidget *parent)
    : ui::Dialog(title, parent)
    , _field(new ui::TextField(label, this))
{
    const AppLocalizations l10n = AppLocalizations::of(parent);
    setObjectName(u"textPromptDialog"_s);
    _field->setObjectName(u"textPromptField"_s);
    _field->lineEdit()->setText(initial);
    contentLayout()->addWidget(_field);
    _cancel = addAction(texts::cancel(l10n), ActionRole::Secondary, kCancelled);
    _cancel->setObjectName(u"textPromptCancel"_s);
    _save = addAction(texts::save(l10n), ActionRole::Primary, kSaved);
    _save->setObjectName(u"textPromptSave"_s);
    connect(_field->lineEdit(), &QLineEdit::returnPressed, this, [this] { done(kSaved); });
    _field->lineEdit()->setFocus();
}

std::optional<QString> TextPromptDialog::savedText() const
{
    if (result() != kSaved)
        return std::nullopt;
    return _field->text();
}

std::optional<QString> TextPromptDialog::answer() const
{
    const QString text = savedText().value_or(QString()).trimmed();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

std::optional<QString> TextPromptDialog::ask(
    QWidget *context, const QString &title, const QString &label, const QString &initial)
{
    TextPromptDialog dialog(title, label, initial, context);
    dialog.exec();
    return dialog.answer();
}
