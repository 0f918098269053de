/*
 * Asks the user for one text in a modal dialog, with either a single-line field or a box of
 * several lines. The constructor creates just one of the two inputs, and the other methods pick
 * theirs by whether the box exists. The static call runs the dialog and returns the trimmed text,
 * or nothing unless it was confirmed.
 */
#include "presentation/common/files/text_prompt_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"

#include "ui/button.h"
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
    setObjectName(u"textPromptDialog"_s);
    const AppLocalizations l10n = AppLocalizations::of(parent);
    if (prompt.multiline) {
        auto *label = new QLabel(prompt.label, this);
        _lines = new QPlainTextEdit(this);
        _lines->setObjectName(u"textPromptLines"_s);
        _lines->setPlainText(prompt.initial);
        _lines->setPlaceholderText(prompt.hint);
        // Room for the text lines plus 16 pixels: a line spacing of 17 gives 3 * 17 + 16 = 67.
        _lines->setFixedHeight(QFontMetrics(_lines->font()).lineSpacing() * kPromptLines + 16);
        contentLayout()->addWidget(label);
        contentLayout()->addWidget(_lines);
        _lines->setFocus();
    } else {
        _field = new ui::TextField(prompt.label, this);
        _field->setObjectName(u"textPromptField"_s);
        _field->lineEdit()->setText(prompt.initial);
        _field->lineEdit()->setPlaceholderText(prompt.hint);
        contentLayout()->addWidget(_field);
        // Enter confirms only here; in the box of several lines it starts a new line, so that form
        // is confirmed by its button.
        connect(_field->lineEdit(), &QLineEdit::returnPressed, this, [this] { done(kConfirmed); });
        _field->lineEdit()->setFocus();
    }
    addAction(texts::cancel(l10n), ActionRole::Secondary, kCancelled)
        ->setObjectName(u"textPromptCancel"_s);
    addAction(prompt.confirmLabel, ActionRole::Primary, kConfirmed)
        ->setObjectName(u"textPromptConfirm"_s);
}

void TextPromptDialog::setText(const QString &text)
{
    if (_lines)
        _lines->setPlainText(text);
    else
        _field->lineEdit()->setText(text);
}

std::optional<QString> TextPromptDialog::answer() const
{
    // Nothing means not confirmed, while a confirmed blank input gives an empty string, so callers
    // can tell the two apart.
    if (result() != kConfirmed)
        return std::nullopt;
    return (_lines ? _lines->toPlainText() : _field->text()).trimmed();
}

std::optional<QString> TextPromptDialog::ask(QWidget *context, const TextPrompt &prompt)
{
    TextPromptDialog dialog(prompt, context);
    // Blocks in an event loop of its own until the dialog closes; the answer is read before the
    // local dialog is destroyed.
    dialog.exec();
    return dialog.answer();
}
