/*
 * Lets the user choose whether a card surcharge is on, off or left to the company's default. The
 * field watches that default and rebuilds its dropdown whenever it changes, hiding itself while
 * there is none. The choice lives in _value rather than in the dropdown, so it survives each
 * rebuild, and it is reported through the callback when the user changes it.
 */
#include "presentation/common/payments/surcharge_override_field.h"

#include "l10n/page_texts.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "presentation/common/payments/card_fee_notice.h"
#include "presentation/common/payments/payment_settings_provider.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"

#include "state/widgets.h"
#include "ui/theme.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The three states travel as item ids, which must match those given to setItems in render.
QString itemOf(std::optional<bool> value)
{
    if (!value)
        return u"inherit"_s;
    return *value ? u"on"_s : u"off"_s;
}

// The reverse of itemOf; a text other than "on" or "off" counts as inheriting.
std::optional<bool> valueOf(const QString &item)
{
    if (item == u"on")
        return true;
    if (item == u"off")
        return false;
    return std::nullopt;
}

} // namespace

SurchargeOverrideField::SurchargeOverrideField(
    state::Scope &scope, std::optional<bool> value, OnChanged onChanged, QWidget *parent)
    : QWidget(parent)
    , _value(value)
    , _onChanged(std::move(onChanged))
{
    setObjectName(u"surchargeOverrideField"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, ui::theme().spacing.lg, 0, 0);
    // Subscribed last, since render adds the dropdown to the layout and needs it to exist.
    _subscription = state::watch(scope, companyCardFeeDefaultProvider, this,
        [this](const std::optional<CardFeeDefault> &fee) { render(fee); });
}

void SurchargeOverrideField::render(const std::optional<CardFeeDefault> &fee)
{
    // The old dropdown goes first, and the pointer is cleared because the early return below would
    // otherwise leave it dangling.
    delete _dropdown;
    _dropdown = nullptr;
    setVisible(fee.has_value());
    if (!fee)
        return;
    // A page builds the field before it places it, so the company's fee, read already, may
    // reach it while it stands outside every window's language.
    const AppLocalizations l10n = pageTexts(this);
    // Becomes part of the inherit item's label, so the user sees what inheriting means now: the
    // enabled text with the rate and a percent sign, or the disabled text.
    const QString state = fee->enabled
        ? texts::enabled(l10n) + u' ' + cardFeeRateText(fee->rate) + u'%'
        : texts::disabled(l10n);
    _dropdown = new AppDropdownField(l10n, texts::surchargeOverrideLabel(l10n), this);
    _dropdown->setObjectName(u"surchargeOverrideDropdown"_s);
    _dropdown->setHelperText(texts::surchargeOverrideHelper(l10n));
    DropdownItem inherit { u"inherit"_s, texts::companyDefault(l10n, state), {}, {} };
    // A function rather than a fixed colour, so the theme is read when the colour is asked for.
    inherit.textColor = [] { return ui::theme().colors.onSurfaceVariant; };
    inherit.italic = true;
    _dropdown->setItems({ inherit, { u"on"_s, texts::enabled(l10n), {}, {} },
        { u"off"_s, texts::disabled(l10n), {}, {} } });
    _dropdown->setValue(itemOf(_value));
    // Stores the choice before reporting it, so a render that follows shows the new value. The
    // callback may be empty.
    _dropdown->setOnChanged([this](const QVariant &item) {
        _value = valueOf(item.toString());
        _dropdown->setValue(item);
        if (_onChanged)
            _onChanged(_value);
    });
    layout()->addWidget(_dropdown);
}
