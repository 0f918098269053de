/*
 * Builds the form in which a picked search result and hand-typed text end up in the same five
 * fields. The two public constructors differ only in how the search is made and delegate to the
 * private one, which creates the search, the toggle and the fields. A pick runs through
 * onAddressSelected, which writes the fields, reports coordinates, opens the group and then calls
 * the picked callback. The text fields are the only store of the address, so address() reflects
 * typed and picked values alike.
 */
#include "presentation/common/maps/address_form_section.h"

#include "presentation/common/company/country_address_labels.h"
#include "presentation/common/maps/address_autocomplete_field.h"
#include "presentation/common/maps/address_lookup_holder.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/workspace_shell_shared_views.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

ui::TextField *manualField(const QString &label, const QString &text, QWidget *parent)
{
    auto *field = new ui::TextField(label, parent);
    field->setText(text);
    return field;
}

// Adding a widget to the layout moves it from its earlier parent to the row. The stretch factors
// share the width 2 to 1, so 300 px left after spacing become about 200 and 100.
QWidget *pairRow(QWidget *wide, QWidget *narrow, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.lg);
    layout->addWidget(wide, 2);
    layout->addWidget(narrow, 1);
    return row;
}

} // namespace

AddressFormSection::AddressFormSection(std::shared_ptr<GeocodingDataSource> geocoding,
    std::shared_ptr<const AppClock> clock, const AppLocalizations &l10n, const Address &address,
    std::function<void(double, double)> onCoordinates, QWidget *parent)
    : AddressFormSection(
        [&](AddressAutocompleteField::Args args) {
            // The geocoding and clock pointers are moved out, so this maker gives a working search
            // only once; the private constructor calls it a single time.
            return new AddressAutocompleteField(
                std::make_shared<AddressLookup>(std::move(geocoding)), std::move(clock), l10n,
                std::move(args));
        },
        l10n, address, std::move(onCoordinates), parent)
{ }

AddressFormSection::AddressFormSection(state::Scope &scope, const AppLocalizations &l10n,
    const Address &address, std::function<void(double, double)> onCoordinates, QWidget *parent)
    : AddressFormSection(
        [&](AddressAutocompleteField::Args args) {
            return AddressAutocompleteField::forScope(scope, l10n, std::move(args));
        },
        l10n, address, std::move(onCoordinates), parent)
{ }

AddressFormSection::AddressFormSection(const SearchMaker &makeSearch, const AppLocalizations &l10n,
    const Address &address, std::function<void(double, double)> onCoordinates, QWidget *parent)
    : QWidget(parent)
    , _onCoordinates(std::move(onCoordinates))
    , _showText(texts::enterAddressManually(l10n))
    , _hideText(texts::hideManualEntry(l10n))
{
    _search = makeSearch({ .label = texts::searchAddress(l10n),
        .hint = texts::startTypingAddress(l10n),
        .prefixIcon = u"search"_s,
        .onAddressSelected
        = [this](const AddressDetails &details) { onAddressSelected(details); } });
    // The maker is given no parent, so ownership passes to the section here.
    _search->setParent(this);
    _toggle = new ui::Button(_showText, ui::Button::Variant::Text, this);
    connect(_toggle, &QAbstractButton::clicked, this,
        [this] { setManualFieldsShown(!manualFieldsShown()); });
    _manual = buildManualFields(l10n, address);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    layout->addWidget(_search);
    layout->addWidget(_toggle, 0, Qt::AlignLeft);
    layout->addWidget(_manual);
    // Needs both _manual and _toggle, so it runs after they are built. A postal code or country
    // alone keeps the group folded: with only the country "US" the toggle offers manual entry.
    setManualFieldsShown(
        !address.street.isEmpty() || !address.city.isEmpty() || !address.state.isEmpty());
}

QWidget *AddressFormSection::buildManualFields(const AppLocalizations &l10n, const Address &address)
{
    auto *group = new QWidget(this);
    _street = manualField(texts::streetAddress(l10n), address.street, group);
    _street->setPrefixIcon(u"home"_s);
    _city = manualField(texts::city(l10n) + u" *"_s, address.city, group);
    _state = manualField(texts::state(l10n) + u" *"_s, address.state, group);
    _postalCode = manualField(texts::zipCode(l10n), address.postalCode, group);
    _country = manualField(texts::country(l10n), address.country, group);
    labelAddressFields(l10n, std::nullopt, _state, _postalCode, _country, u" *"_s);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.lg);
    layout->addWidget(_street);
    layout->addWidget(pairRow(_city, _state, group));
    // pairRow puts the wide field first; here the narrow postal code leads, with one third of the
    // width.
    auto *lastRow = new QWidget(group);
    auto *last = new QHBoxLayout(lastRow);
    last->setContentsMargins(0, 0, 0, 0);
    last->setSpacing(ui::theme().spacing.lg);
    last->addWidget(_postalCode, 1);
    last->addWidget(_country, 2);
    layout->addWidget(lastRow);
    return group;
}

AddressFormSection::Address AddressFormSection::address() const
{
    // Filled by position: all five members are strings, so a swapped order would still compile.
    return { _street->text(), _city->text(), _state->text(), _postalCode->text(),
        _country->text() };
}

bool AddressFormSection::manualFieldsShown() const
{
    // isHidden tells the group's own state; isVisible would also be false while the section itself
    // is not yet on screen.
    return !_manual->isHidden();
}

void AddressFormSection::setManualFieldsShown(bool shown)
{
    _manual->setVisible(shown);
    _toggle->setText(shown ? _hideText : _showText);
    _toggle->setIconName(shown ? u"expand_less"_s : u"expand_more"_s);
}

void AddressFormSection::onAddressSelected(const AddressDetails &details)
{
    const std::pair<const std::optional<QString> &, ui::TextField *> writes[] { { details.street,
                                                                                    _street },
        { details.city, _city }, { details.state, _state }, { details.country, _country } };
    for (const auto &[value, field] : writes) {
        // A present but empty value clears its field, for example a city of ""; only an absent one
        // is skipped.
        if (value)
            field->setText(*value);
    }
    const std::optional<QString> postalCode = details.resolvedPostalCode();
    // Unlike the fields above, an empty code is ignored, so an earlier postal code stays.
    if (postalCode && !postalCode->isEmpty())
        _postalCode->setText(*postalCode);
    // Half a coordinate pair is not passed on; a latitude of 0.0 counts as present.
    if (details.latitude && details.longitude && _onCoordinates)
        _onCoordinates(*details.latitude, *details.longitude);
    setManualFieldsShown(true);
    if (_onPicked)
        _onPicked(details);
}

void AddressFormSection::setOnPicked(std::function<void(const AddressDetails &)> onPicked)
{
    _onPicked = std::move(onPicked);
}
