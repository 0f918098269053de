/*
 * Builds the form for one discount preset and hands its values over by signal once they pass the
 * checks. The rules file decides what the value field keeps while typing and what a submit
 * accepts, so the dialog itself only moves text between fields and rules. The chosen type drives
 * the label, prefix and suffix of the value field. The owner reports a running write through
 * setSaving(), which also blocks further submits.
 */
#include "presentation/features/settings/discount_presets/discount_preset_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/departments_discounts_numbering.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/features/settings/shared/settings_switch_row.h"

#include "ui/buttons/button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/buttons/switch.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The titles are looked up through `parent` because the base class is constructed before this
// object can be used as a widget. Without a preset the form starts as a fixed amount, switched on,
// with both text fields unfilled.
DiscountPresetDialog::DiscountPresetDialog(
    std::optional<DiscountPreset> preset, QString currencySymbol, QWidget *parent)
    : ui::Dialog(
        preset ? texts::editDiscount(pageTexts(parent)) : texts::addDiscount(pageTexts(parent)),
        parent)
    , _currencySymbol(std::move(currencySymbol))
    , _name(new ui::TextField)
    , _type(new ui::SegmentedButton)
    , _value(new ui::TextField)
    , _active(new ui::Switch)
{
    setObjectName(u"discountPresetDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _name->setObjectName(u"discountPresetName"_s);
    _name->setLabel(texts::name(l10n) + u" *"_s);
    _name->setHint(texts::discountNameHint(l10n));
    _type->setObjectName(u"discountPresetType"_s);
    _type->addSegment(texts::fixedAmount(l10n));
    _type->addSegment(texts::percentage(l10n));
    _value->setObjectName(u"discountPresetValue"_s);
    _value->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    _active->setObjectName(u"discountPresetActive"_s);
    _active->setChecked(preset ? preset->isActive : true);
    // Selection and stored texts are set before the signals are connected. The type therefore
    // needs the explicit showType() below, and a stored value with more than two decimals is shown
    // uncut until the text is edited.
    _type->setSelected({ preset && !preset->isFixed() ? 1 : 0 });
    if (preset) {
        _name->setText(preset->name);
        _value->setText(editablePresetValue(preset->value));
    }
    connect(_type, &ui::SegmentedButton::selectionChanged, this, &DiscountPresetDialog::showType);
    connect(_value, &ui::TextField::textChanged, this, [this](const QString &text) {
        const QString kept = keptPresetValue(text);
        // Writing back only on a difference ends the cycle: a text that was already cut comes out
        // of keptPresetValue() unchanged, so a change signal from this setText() leads to no
        // further one.
        if (kept != text)
            _value->setText(kept);
    });
    showType();

    for (QWidget *field : QList<QWidget *> {
             _name, _type, _value, settingsSwitchRow(texts::active(l10n), QString(), _active) })
        contentLayout()->addWidget(field);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    _submit = addAction(preset ? texts::save(l10n) : texts::add(l10n), ActionRole::Primary);
    _submit->setObjectName(u"discountPresetSubmit"_s);
    connect(_submit, &QAbstractButton::clicked, this, &DiscountPresetDialog::submit);
    _name->lineEdit()->setFocus();
}

QString DiscountPresetDialog::type() const
{
    // The index follows the order in which the constructor adds the segments: 0 is the fixed
    // amount, 1 the percentage. No selection reads as fixed.
    return _type->selected().contains(1) ? u"percentage"_s : u"fixed"_s;
}

void DiscountPresetDialog::showType()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool percentage = type() == u"percentage"_s;
    _value->setLabel(percentage ? texts::percentage(l10n) : texts::fixedAmount(l10n));
    _value->setPrefixText(percentage ? QString() : _currencySymbol + u' ');
    _value->setSuffixText(percentage ? u"%"_s : QString());
}

void DiscountPresetDialog::submit()
{
    // A disabled button sends no clicks, but submit() is public, so a direct call during a write
    // has to be stopped here.
    if (!_submit->isEnabled())
        return;
    const PresetCheck check = checkPresetInput(
        pageTexts(this), _name->text(), type(), _value->text(), _active->isChecked());
    // Both fields are set on each try, so a message from the previous one disappears once its
    // field is right.
    _name->setErrorText(check.nameError.value_or(QString()));
    _value->setErrorText(check.valueError.value_or(QString()));
    if (!check.input)
        return;
    emit submitted(*check.input);
}

void DiscountPresetDialog::setSaving(bool saving)
{
    _submit->setEnabled(!saving);
}
