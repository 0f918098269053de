/*
 * Fills a currency and a time zone dropdown that follow the company's country until a value is
 * picked or a stored one is shown. Country changes, stored values and language changes all end in
 * offer(), which rebuilds both lists and then selects the values to show. Signals are blocked
 * meanwhile, because currentIndexChanged is what sets _currencyPicked and _zonePicked and so ends
 * the following.
 */
#include "presentation/features/company/widgets/company_currency_zone_fields.h"

#include "core/utils/icu_text.h"
#include "core/utils/numbers/app_currency.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"

#include "ui/dropdown.h"
#include "ui/theme.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTimeZone>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// "BRL - Real brasileiro": the code tells apart the currencies that share a sign.
QString currencyChoiceText(const QString &code, const AppLocalizations &l10n)
{
    // Language "pt" with country "BR" gives the tag "pt-BR"; without a country it is plain "pt".
    const QString tag = l10n.countryCode().isEmpty()
        ? l10n.languageCode()
        : l10n.languageCode() + u'-' + l10n.countryCode();
    const QString name = icutext::currencyName(tag, code);
    return name.isEmpty() ? code : code + u" - "_s + name;
}

// "Sao Paulo (UTC-03:00)": the zone's place and its standard offset.
QString zoneText(const QString &id)
{
    // "America/Argentina/Buenos_Aires" keeps only its last part, shown as "Buenos Aires"; an id Qt
    // does not know is shown without an offset.
    const QTimeZone zone(id.toUtf8());
    QString place = id.section(u'/', -1);
    place.replace(u'_', u' ');
    return zone.isValid()
        ? place + u" ("_s + zone.displayName(QTimeZone::StandardTime, QTimeZone::OffsetName) + u')'
        : place;
}

// Selects by the item's data, not its text. findData gives -1 for a value that is not listed, and
// the blocker keeps the selection from counting as a pick.
void showValue(ui::Dropdown *field, const QString &value)
{
    const QSignalBlocker quiet(field);
    field->setCurrentIndex(field->comboBox()->findData(value));
}

} // namespace

CompanyCurrencyZoneFields::CompanyCurrencyZoneFields(const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _currency(new ui::Dropdown(texts::currency(l10n), this))
    , _zone(new ui::Dropdown(texts::timezone(l10n), this))
{
    setObjectName(u"companyCurrencyZoneFields"_s);
    _currency->setObjectName(u"companyCurrencyField"_s);
    _zone->setObjectName(u"companyTimezoneField"_s);
    _currency->setPrefixIcon(u"payments"_s);
    _zone->setPrefixIcon(u"schedule"_s);
    // One above the other: a zone's place and offset read whole in a card of half a page.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.lg);
    column->addWidget(_currency);
    column->addWidget(_zone);
    connect(
        _currency, &ui::Dropdown::currentIndexChanged, this, [this] { _currencyPicked = true; });
    connect(_zone, &ui::Dropdown::currentIndexChanged, this, [this] { _zonePicked = true; });
    offer({ u"USD"_s, QString() });
}

// Each flag is tested on its own: with the zone picked and the currency not, a new country changes
// the currency alone. _country is stored before offer(), which reads it for the zone list.
void CompanyCurrencyZoneFields::followCountry(
    const std::optional<QString> &country, const CurrencyAndZone &founders)
{
    _country = country;
    const CurrencyAndZone local = countryCurrencyAndZone(country, founders);
    const CurrencyAndZone shown = values();
    offer({ _currencyPicked ? shown.currency : local.currency,
        _zonePicked ? shown.zone : local.zone });
}

void CompanyCurrencyZoneFields::showStored(const CurrencyAndZone &stored)
{
    offer(stored);
    // Set even for empty stored values, so a later followCountry() leaves those fields empty.
    _currencyPicked = true;
    _zonePicked = true;
}

CurrencyAndZone CompanyCurrencyZoneFields::values() const
{
    return { _currency->currentValue().toString(), _zone->currentValue().toString() };
}

void CompanyCurrencyZoneFields::retranslate(const AppLocalizations &l10n)
{
    _currency->setLabel(texts::currency(l10n));
    _zone->setLabel(texts::timezone(l10n));
    // values() is read before offer() clears the lists, so the selection survives the rebuild.
    offer(values());
}

void CompanyCurrencyZoneFields::offer(const CurrencyAndZone &shown)
{
    const AppLocalizations l10n = pageTexts(this);
    {
        // A combo box filled from empty selects its first item by itself, which would otherwise
        // pass for a pick.
        const QSignalBlocker quiet(_currency);
        _currency->clear();
        QStringList codes;
        for (const AppCurrency &currency : AppCurrency::values())
            codes.append(currency.code());
        // A currency outside AppCurrency is listed first, so that it can still be selected and
        // read back.
        if (!shown.currency.isEmpty() && !codes.contains(shown.currency))
            codes.prepend(shown.currency);
        for (const QString &code : std::as_const(codes))
            _currency->addItem(currencyChoiceText(code, l10n), code);
    }
    showValue(_currency, shown.currency);
    {
        const QSignalBlocker quiet(_zone);
        _zone->clear();
        for (const QString &id : offeredZones(_country, shown.zone))
            _zone->addItem(zoneText(id), id);
    }
    showValue(_zone, shown.zone);
}
