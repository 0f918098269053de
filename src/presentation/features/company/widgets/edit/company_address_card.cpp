/*
 * Builds the address form and keeps its labels in step with the country. Text reaches the fields
 * by typing or through applyAddress(), which spreads a picked suggestion over them. Either way a
 * change of the country text is turned into a code and compared with _shownCountry; only a
 * different code relabels postal code and state and emits countryChanged. The card does not pass
 * the country on to the currency and zone fields itself, so that is left to whoever handles the
 * signal.
 */
#include "presentation/features/company/widgets/edit/company_address_card.h"

#include "data/labels/country_labels.h"
#include "data/models/geocoding/address_details.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/maps/address_autocomplete_field.h"
#include "presentation/common/maps/address_suggestions_layer.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/features/company/widgets/company_currency_zone_fields.h"

#include "ui/text_field.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Created without a parent; the layout the field is later added to gives it one.
ui::TextField *addressPartField(const QString &label, const QString &icon, const QString &name)
{
    auto *field = new ui::TextField(label);
    field->setObjectName(name);
    if (!icon.isEmpty())
        field->setPrefixIcon(icon);
    return field;
}

// Upper-case letters as the user types, as postal codes and states are written.
void typeInCapitals(ui::TextField *field)
{
    // textEdited fires for the user's edits but not for setText, so the correction below does not
    // call this handler again, and text written by applyAddress() keeps its case.
    QObject::connect(
        field->lineEdit(), &QLineEdit::textEdited, field, [field](const QString &text) {
            const QString upper = text.toUpper();
            if (upper != text) {
                // setText moves the cursor to the end, so its place is restored: "p" typed before
                // "R" gives "pR", then "PR" with the cursor still after the P.
                const int cursor = field->lineEdit()->cursorPosition();
                field->lineEdit()->setText(upper);
                field->lineEdit()->setCursorPosition(cursor);
            }
        });
}

// A missing or empty part leaves the field as it is, so a suggestion without a postal code does
// not erase one already typed.
void writeWhenGiven(ui::TextField *field, const std::optional<QString> &value)
{
    if (value && !value->isEmpty())
        field->setText(*value);
}

} // namespace

CompanyAddressCard::CompanyAddressCard(
    state::Scope &scope, const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _zip(addressPartField(countrylabels::postalCode(l10n, {}), u"place"_s, u"companyZipField"_s))
    , _city(addressPartField(texts::city(l10n), {}, u"companyCityField"_s))
    , _state(addressPartField(countrylabels::state(l10n, {}), {}, u"companyStateField"_s))
    , _country(addressPartField(texts::country(l10n), u"flag"_s, u"companyCountryField"_s))
    , _money(new CompanyCurrencyZoneFields(l10n))
{
    setObjectName(u"companyAddressCard"_s);
    _search = AddressAutocompleteField::forScope(scope, l10n,
        { .label = texts::address(l10n),
            .hint = texts::startTypingAddress(l10n),
            .prefixIcon = u"search"_s,
            .onAddressSelected
            = [this](const AddressDetails &details) { applyAddress(details); } });
    _search->setObjectName(u"companyAddressSearch"_s);
    typeInCapitals(_zip);
    typeInCapitals(_state);
    // textChanged covers both typing and setText, so a picked address takes this path too. While a
    // name is typed letter by letter, texts that give the same code, or none as before, stop at
    // the comparison.
    connect(_country, &ui::TextField::textChanged, this, [this] {
        const std::optional<QString> country = countryCode();
        if (country == _shownCountry)
            return;
        // Stored before the labels are refreshed, because showCountryLabels() reads it.
        _shownCountry = country;
        showCountryLabels(pageTexts(this));
        emit countryChanged(country);
    });

    auto *helper = new QLabel(texts::addressSearchHelper(l10n));
    _helper = helper;
    helper->setWordWrap(true);
    helper->setFont(ui::theme().font(ui::theme().text.bodySmall));
    auto *cityRow = new QHBoxLayout;
    cityRow->setSpacing(ui::theme().spacing.lg);
    // City and state share the row two to one.
    cityRow->addWidget(_city, 2);
    cityRow->addWidget(_state, 1);

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.lg);
    column->addWidget(helper);
    column->addWidget(_search);
    column->addWidget(_zip);
    column->addLayout(cityRow);
    column->addWidget(_country);
    column->addWidget(_money);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _card = new SectionCard({ .child = body, .title = texts::address(l10n) });
    layout->addWidget(_card);
}

void CompanyAddressCard::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LocaleChange)
        return;
    const AppLocalizations l10n = pageTexts(this);
    _card->setTitle(texts::address(l10n));
    _helper->setText(texts::addressSearchHelper(l10n));
    addressField()->setLabel(texts::address(l10n));
    _city->setLabel(texts::city(l10n));
    _country->setLabel(texts::country(l10n));
    // The lists are rebuilt as well as the labels, since currency names depend on the language.
    _money->retranslate(l10n);
    showCountryLabels(l10n);
}

std::optional<QString> CompanyAddressCard::countryCode() const
{
    return countryCodeOf(_country->text());
}

// Uses the last recognised code in _shownCountry, or the wording for no country when it is empty,
// so a language change keeps the country's own terms.
void CompanyAddressCard::showCountryLabels(const AppLocalizations &l10n)
{
    _zip->setLabel(countrylabels::postalCode(l10n, _shownCountry));
    _state->setLabel(countrylabels::state(l10n, _shownCountry));
}

ui::TextField *CompanyAddressCard::addressField() const
{
    return _search->textField();
}

// The country is written after the other parts, so a listener of countryChanged already finds the
// new city, state and postal code in the fields. The position follows last.
void CompanyAddressCard::applyAddress(const AddressDetails &details)
{
    writeWhenGiven(addressField(), details.street);
    writeWhenGiven(_city, details.city);
    writeWhenGiven(_state, details.state);
    writeWhenGiven(_zip, details.postalCode);
    writeWhenGiven(_country, details.country);
    // Tests that both coordinates are present, not their values, so a latitude of 0 on the equator
    // is still reported.
    if (details.latitude && details.longitude)
        emit positionPicked(*details.latitude, *details.longitude);
}
