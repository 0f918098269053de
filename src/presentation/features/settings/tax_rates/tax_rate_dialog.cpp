/*
 * Builds the tax rate form, fills it from an existing rate when there is one, and hands checked
 * values to its owner through `submitted`. Percentage and state are filtered on each edit; Save,
 * or Return in the description, then runs `save`, which leaves the checking to `checkTaxRateForm`
 * and shows its refusal. The Save button's enabled flag doubles as the busy state: `setSaving`
 * sets it and `save` reads it, so the owner must call `setSaving(false)` after a failed write to
 * allow another try.
 */
#include "presentation/features/settings/tax_rates/tax_rate_dialog.h"

#include "data/labels/country_labels.h"
#include "data/models/billing/tax_rate.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/features/settings/shared/settings_switch_row.h"
#include "presentation/features/settings/tax_rates/tax_rate_form_rules.h"

#include "ui/buttons/button.h"
#include "ui/buttons/switch.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

ui::TextField *rateField(const QString &name, const QString &label, const QString &hint,
    const QString &helper, int helperLines)
{
    auto *field = new ui::TextField(label);
    field->setObjectName(name);
    field->setHint(hint);
    field->setHelperText(helper);
    field->setHelperMaxLines(helperLines);
    return field;
}

// Keeps what `keep` lets through of each edit, the cursor where the typing left it.
void filterTyping(ui::TextField *field, QString (*keep)(const QString &))
{
    // `textEdited` fires for the user's edits but not for `setText`, so the correction below does
    // not call this handler again, and texts the constructor fills in are not filtered.
    QObject::connect(
        field->lineEdit(), &QLineEdit::textEdited, field, [field, keep](const QString &typed) {
            const QString kept = keep(typed);
            if (kept == typed)
                return;
            // Read before `setText`, which moves the cursor to the end. The kept text may be
            // shorter than the old position: "6.25001" with the cursor at 7 becomes "6.2500", and
            // the cursor lands at 6.
            const int cursor = field->lineEdit()->cursorPosition();
            field->lineEdit()->setText(kept);
            field->lineEdit()->setCursorPosition(std::min<int>(cursor, int(kept.size())));
        });
}

} // namespace

TaxRateDialog::TaxRateDialog(
    const std::optional<TaxRate> &rate, const std::optional<QString> &country, QWidget *parent)
    : ui::Dialog(
        rate ? texts::editTaxRate(pageTexts(parent)) : texts::addTaxRate(pageTexts(parent)), parent)
{
    setObjectName(u"taxRateDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _name = rateField(u"taxRateName"_s, texts::name(l10n) + u" *"_s,
        countrylabels::taxRateNameHint(l10n, country), countrylabels::taxNameHelper(l10n, country),
        2);
    _percentage = rateField(u"taxRatePercentage"_s, texts::taxPercentage(l10n) + u" *"_s,
        texts::hintExampleTaxRate(l10n), texts::taxPercentageHelper(l10n), 2);
    _percentage->setSuffixText(u"%"_s);
    _percentage->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    filterTyping(_percentage, keptPercentText);
    // The examples are one comma-separated text, of which the hint shows the first: "CA,TX" gives
    // "CA". Without examples the hint is empty.
    const QString firstState
        = countrylabels::stateExamples(country).value_or(QString()).section(u',', 0, 0);
    _state = rateField(u"taxRateState"_s, countrylabels::state(l10n, country), firstState,
        countrylabels::taxRateStateHelper(l10n, country), 3);
    _state->lineEdit()->setInputMethodHints(Qt::ImhUppercaseOnly);
    filterTyping(_state, keptStateText);
    _description = rateField(u"taxRateDescription"_s, texts::description(l10n),
        texts::optionalDescription(l10n), texts::taxDescriptionHelper(l10n), 2);
    // This path reaches `save` without the Save button, which is why `save` tests the button's
    // state itself.
    connect(_description, &ui::TextField::returnPressed, this, &TaxRateDialog::save);
    _active = new ui::Switch;
    _active->setObjectName(u"taxRateActive"_s);
    _active->setChecked(true);
    // The percentage is written with the decimal mark of the app's language, not the system's.
    // This block runs after the switch is set to on, so an inactive rate turns it off again.
    if (rate) {
        const TaxRateFormText form = taxRateFormText(*rate, QLocale(l10n.languageCode()));
        _name->setText(form.name);
        _percentage->setText(form.percentage);
        _state->setText(form.state);
        _description->setText(form.description);
        _active->setChecked(form.isActive);
    }
    contentLayout()->setSpacing(ui::theme().spacing.md);
    for (QWidget *field : { _name, _percentage, _state, _description })
        contentLayout()->addWidget(field);
    contentLayout()->addWidget(
        settingsSwitchRow(texts::active(l10n), texts::inactiveTaxRatesNotApplied(l10n), _active));
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"taxRateCancel"_s);
    // Save is given no dialog result, unlike Cancel: the dialog has to stay open while the owner
    // writes the values.
    _save = addAction(rate ? texts::save(l10n) : texts::add(l10n), ActionRole::Primary);
    _save->setObjectName(u"taxRateSave"_s);
    connect(_save, &QAbstractButton::clicked, this, &TaxRateDialog::save);
    _name->lineEdit()->setFocus();
}

void TaxRateDialog::save()
{
    // Stops a second submit by Return while a write runs.
    if (!_save->isEnabled())
        return;
    const TaxRateFormCheck check = checkTaxRateForm(pageTexts(this),
        { .name = _name->text(),
            .percentage = _percentage->text(),
            .state = _state->text(),
            .description = _description->text(),
            .isActive = _active->isChecked() });
    // Both fields are set on each try, so a message left from an earlier refusal goes away once
    // its field is right.
    _name->setErrorText(check.field == u"name"_s ? check.message : QString());
    _percentage->setErrorText(check.field == u"percentage"_s ? check.message : QString());
    if (!check.rate) {
        SnackBarHelper::showError(this, check.message);
        return;
    }
    emit submitted(*check.rate);
}

void TaxRateDialog::setSaving(bool saving)
{
    _save->setEnabled(!saving);
}
