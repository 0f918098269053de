/*
 * Asks for one text in a dialog, typed into either a text box or a one-line field. The constructor
 * creates exactly one of the two editors, and the other pointer stays null; the later methods
 * choose by testing _lines. Closing with kSaved is what makes the text count. The static functions
 * run the dialog to its end and differ in how they treat a blank answer.
 */
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPromptLines = 3;

} // namespace

TextPromptDialog::TextPromptDialog(const TextPrompt &prompt, QWidget *parent)
    : ui::Dialog(prompt.title, parent)
{
    const AppLocalizations l10n = AppLocalizations::of(parent);
    setObjectName(u"textPromptDialog"_s);
    if (prompt.multiline) {
        auto *label = new QLabel(prompt.label, this);
        _lines = new QPlainTextEdit(this);
        _lines->setObjectName(u"textPromptLines"_s);
        _lines->setPlainText(prompt.initial);
        _lines->setPlaceholderText(prompt.hint);
        // Room for three lines of the box's font plus 16 extra pixels; longer text scrolls inside.
        _lines->setFixedHeight(QFontMetrics(_lines->font()).lineSpacing() * kPromptLines + 16);
        contentLayout()->addWidget(label);
        contentLayout()->addWidget(_lines);
    } else {
        _field = new ui::TextField(prompt.label, this);
        _field->setObjectName(u"textPromptField"_s);
        _field->lineEdit()->setText(prompt.initial);
        _field->setHint(prompt.hint);
        contentLayout()->addWidget(_field);
        // Ends with the same result as the confirming action. The text box has no such connection,
        // since Enter starts a new line there.
        connect(_field->lineEdit(), &QLineEdit::returnPressed, this, [this] { done(kSaved); });
    }
    _cancel = addAction(texts::cancel(l10n), ActionRole::Secondary, kCancelled);
    _cancel->setObjectName(u"textPromptCancel"_s);
    _save = addAction(prompt.confirmLabel.isEmpty() ? texts::save(l10n) : prompt.confirmLabel,
        ActionRole::Primary, kSaved);
    _save->setObjectName(u"textPromptConfirm"_s);
    if (_lines)
        _lines->setFocus();
    else
        _field->lineEdit()->setFocus();
}

TextPromptDialog::TextPromptDialog(
    const QString &title, const QString &label, const QString &initial, QWidget *parent)
    : TextPromptDialog(TextPrompt { .title = title, .label = label, .initial = initial }, parent)
{ }

std::optional<QString> TextPromptDialog::savedText() const
{
    // Any other result yields none, whatever was typed.
    if (result() != kSaved)
        return std::nullopt;
    return _lines ? _lines->toPlainText() : _field->text();
}

std::optional<QString> TextPromptDialog::answer() const
{
    // A cancelled prompt becomes an empty string here, so it and a blank answer both end as none.
    const QString text = savedText().value_or(QString()).trimmed();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

void TextPromptDialog::setText(const QString &text)
{
    if (_lines)
        _lines->setPlainText(text);
    else
        _field->lineEdit()->setText(text);
}

std::optional<QString> TextPromptDialog::ask(
    QWidget *context, const QString &title, const QString &label, const QString &initial)
{
    // Lives on the stack: exec() blocks until the dialog ends, and the text is read before the
    // editor is destroyed.
    TextPromptDialog dialog(title, label, initial, context);
    dialog.exec();
    return dialog.answer();
}

std::optional<QString> TextPromptDialog::ask(QWidget *context, const TextPrompt &prompt)
{
    TextPromptDialog dialog(prompt, context);
    dialog.exec();
    const std::optional<QString> typed = dialog.savedText();
    // Keeps cancelled and blank apart: confirming two spaces returns an empty string here, while
    // answer() would return none.
    return typed ? std::optional(typed->trimmed()) : std::nullopt;
}
