/*
 * Stacks a badge for the announced next number over an input, and keeps that input's suffix equal
 * to what the preview function returns for its text. The constructor already calls the function,
 * so whatever it reads must exist by then.
 */
#include "presentation/features/settings/numbering/numbering_field.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "presentation/common/widgets/labels/icon_text_label.h"

#include "ui/box_layouts.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

NumberingField::NumberingField(
    const QString &name, ui::TextField *field, Preview preview, QWidget *inputs, QWidget *parent)
    : QWidget(parent)
    , _field(field)
    , _preview(std::move(preview))
{
    setObjectName(name);
    const ui::Theme &theme = ui::theme();
    auto *badge = new IconTextLabel(u"sell"_s, 16, theme.colors.primary);
    badge->setObjectName(name + u"Next"_s);
    // The announced text comes from the backend and is shown literally, not read as markup.
    badge->setTextFormat(Qt::PlainText);
    _badge = badge;
    // Stays hidden until setNext() brings a text.
    _badge->hide();
    ui::column(this, theme.spacing.xs, { _badge, inputs ? inputs : _field }, {});
    connect(_field, &ui::TextField::textChanged, this, &NumberingField::refreshPreview);
    refreshPreview();
}

void NumberingField::setNext(const std::optional<QString> &formatted)
{
    _badge->setVisible(formatted.has_value());
    if (formatted)
        _badge->setText(texts::nextFormatted(pageTexts(this), *formatted));
}

void NumberingField::refreshPreview()
{
    _field->setSuffixText(_preview(_field->text()));
}

ui::TextField *startingNumberInput(const QString &name, const QString &label, const QString &help,
    const QString &hint, const QString &text)
{
    auto *field = new ui::TextField(label);
    field->setObjectName(name);
    field->setHelperText(help);
    field->setHelperMaxLines(2);
    field->setHint(hint);
    field->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    // Lets the field be emptied, and lets 0 or an overlong number through; startingNumberError
    // refuses those later. The validator acts on typing, not on setText, and belongs to the line
    // edit.
    field->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), field->lineEdit()));
    field->setText(text);
    return field;
}
