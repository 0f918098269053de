/*
 * Keeps the address fields, the map coordinates and a postal code without a field in step,
 * whichever way they change. A chosen suggestion and an answered postal lookup take the same path:
 * values() takes a snapshot, an apply function changes it and setValues() writes it all back. The
 * other writes are silent, while the country is written with its signal, since refreshRules() and
 * countryChanged hang on it. Typing in the postal field may start a lookup, which ends in a
 * coroutine that can outlive the widget. The map is built anew when the coordinates change and is
 * absent without them.
 */
#include "presentation/features/company/widgets/setup/setup_address_section.h"

#include "core/services/cep_lookup_service_provider.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "data/labels/country_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/maps/address_autocomplete_field.h"
#include "presentation/common/maps/address_suggestions_layer.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "ui/card.h"
#include "ui/icons.h"
#include "ui/map/map_features.h"
#include "ui/progress/circular_progress.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Comes from the fixed colours and not the theme, so the badge looks the same under each theme;
// the map's marker takes the theme's primary colour instead.
const QColor kLocationGreen = argb(fixedcolors::kForest);
constexpr int kMapHeight = 180;
constexpr double kMapZoom = 15;

// Makes a labelled input; an empty icon name leaves it without a prefix icon. The hints go to the
// inner line edit and only advise an input method: they do not check what is typed.
ui::TextField *addressText(
    const QString &label, const QString &icon, Qt::InputMethodHints hints, QWidget *parent)
{
    auto *field = new ui::TextField(label, parent);
    if (!icon.isEmpty())
        field->setPrefixIcon(icon);
    field->lineEdit()->setInputMethodHints(hints);
    return field;
}

// Sets the text without the field's own signals, until the blocker goes out of scope. A postal
// code written by setValues() would otherwise reach onZipChanged() and could start another lookup
// from inside the answer to the first.
void writeQuietly(ui::TextField *field, const QString &text)
{
    const QSignalBlocker quiet(field);
    field->setText(text);
}

// Both colours go into the style sheet as QColor::name() gives them, "#rrggbb", so an alpha value
// would be lost here.
QWidget *locationBadge(const AppLocalizations &l10n, QWidget *parent)
{
    auto *badge = new QLabel(parent);
    badge->setObjectName(u"locationSetBadge"_s);
    badge->setText(u"✓ "_s + texts::locationSet(l10n));
    badge->setFont(ui::theme().font(ui::theme().text.labelSmall));
    badge->setStyleSheet(
        u"QLabel { color: %1; background: %2; border-radius: 10px; "
        "padding: 3px 8px; }"_s.arg(argb(fixedcolors::kWhite).name(), kLocationGreen.name()));
    return badge;
}

// The labels have the card as parent and so are deleted with it; the layouts only place them. The
// text column takes the stretch, which gives the wrapping body the width the icon leaves.
QWidget *whyWeNeedThisCard(const AppLocalizations &l10n, QWidget *parent)
{
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Filled, parent);
    auto *row = new QHBoxLayout;
    auto *icon = new QLabel(card);
    icon->setPixmap(ui::icon(u"info"_s, theme.colors.primary, 22).pixmap(22, 22));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *lines = new QVBoxLayout;
    auto *title = new QLabel(texts::whyWeNeedThis(l10n), card);
    title->setFont(theme.font(theme.text.titleSmall));
    auto *body = new QLabel(texts::addressHelpsFindCustomers(l10n), card);
    body->setWordWrap(true);
    keepMutedText(body);
    lines->addWidget(title);
    lines->addWidget(body);
    row->addLayout(lines, 1);
    card->contentLayout()->addLayout(row);
    return card;
}

} // namespace

// The callbacks inUs and companyName are called without a check, so they must be set; inBrazil may
// be left empty, which turns the postal lookup off. Since refreshRules() runs at the end of this
// constructor, inUs must already work then and must not rely on the caller holding the finished
// section.
SetupAddressSection::SetupAddressSection(
    state::Scope &scope, const AppLocalizations &l10n, Args args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _args(std::move(args))
    , _address(AddressAutocompleteField::forScope(scope, l10n,
          { .label = texts::streetAddress(l10n),
              .hint = texts::startTypingAddress(l10n),
              .prefixIcon = u"home"_s,
              .onAddressSelected
              = [this](const AddressDetails &chosen) { chooseAddress(chosen); } },
          this))
    , _country(addressText(texts::country(l10n), u"flag"_s, Qt::ImhNone, this))
    , _city(addressText(texts::city(l10n) + u" *"_s, {}, Qt::ImhNone, this))
    , _state(addressText(countrylabels::state(l10n, {}), {}, Qt::ImhUppercaseOnly, this))
{
    const ui::Theme &theme = ui::theme();
    setObjectName(u"setupAddressSection"_s);
    _address->setObjectName(u"setupAddressField"_s);
    _country->setObjectName(u"setupCountryField"_s);
    _city->setObjectName(u"setupCityField"_s);
    _state->setObjectName(u"setupStateField"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(theme.spacing.lg);
    column->addWidget(_address);
    column->addWidget(_country);
    // Reads _args, as args has been moved from by now. In the compact form _zip, _zipLoader and
    // _mapSlot stay null, and the methods that use them depend on that.
    if (!_args.compact) {
        _zip
            = addressText(countrylabels::postalCode(l10n, {}), u"location_on"_s, Qt::ImhNone, this);
        _zip->setObjectName(u"setupZipField"_s);
        _zipLoader = new ui::CircularProgress(this);
        _zipLoader->setDiameter(18);
        _zipLoader->hide();
        auto *zipRow = new QHBoxLayout;
        zipRow->addWidget(_zip, 1);
        zipRow->addWidget(_zipLoader);
        column->addLayout(zipRow);
        connect(_zip, &ui::TextField::textChanged, this,
            [this](const QString &text) { onZipChanged(text); });
    }
    auto *cityRow = new QHBoxLayout;
    cityRow->setSpacing(theme.spacing.md);
    cityRow->addWidget(_city, 3);
    cityRow->addWidget(_state, 2);
    column->addLayout(cityRow);
    if (!_args.compact) {
        // An empty layout holds the map's place between the city row and the card, so that
        // showMap() can add and remove the map later without searching for its position.
        _mapSlot = new QVBoxLayout;
        _mapSlot->setContentsMargins({});
        column->addLayout(_mapSlot);
        column->addWidget(whyWeNeedThisCard(l10n, this));
    }
    // The rules are refreshed before the signal goes out, so a listener finds the labels already
    // matching the new country.
    connect(_country, &ui::TextField::textChanged, this, [this] {
        refreshRules();
        emit countryChanged();
    });
    // Sets the first labels and star, since no country text has changed yet.
    refreshRules();
}

// Returns the texts just as they stand in the fields, untrimmed. The postal code comes from its
// field or, in the compact form, from the value kept by setValues(), so a snapshot written back
// loses nothing.
SetupAddress SetupAddressSection::values() const
{
    return SetupAddress { .address = _address->textField()->text(),
        .city = _city->text(),
        .state = _state->text(),
        .zipCode = _zip ? _zip->text() : _unshownZipCode,
        .country = _country->text(),
        .latitude = _latitude,
        .longitude = _longitude };
}

// Replaces every value, also with empty ones; a caller who wants to change a few starts from
// values(). The country is written after the other texts, so that a listener to countryChanged who
// calls values() reads the new street, city, state and postal code.
void SetupAddressSection::setValues(const SetupAddress &values)
{
    writeQuietly(_address->textField(), values.address);
    writeQuietly(_city, values.city);
    writeQuietly(_state, values.state);
    if (_zip)
        writeQuietly(_zip, values.zipCode);
    else
        _unshownZipCode = values.zipCode;
    _country->setText(values.country);
    // Compares optionals, so none against none counts as unmoved. A postal answer that leaves the
    // coordinates alone therefore keeps the map in place instead of building it again.
    const bool moved = values.latitude != _latitude || values.longitude != _longitude;
    _latitude = values.latitude;
    _longitude = values.longitude;
    if (moved)
        showMap();
}

// Sets labels and hints only and never the texts, so it can be called at any time, for instance
// when the caller's answer to inUs changes.
void SetupAddressSection::refreshRules()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool inUs = _args.inUs();
    // The star also stands while no country is typed. With inUs false, an empty field or one of
    // spaces gives a star, and "Brazil" gives none.
    const bool stateRequired = inUs || _country->text().trimmed().isEmpty();
    // The postal code and the state are named as the country typed names them.
    const std::optional<QString> country = countryCodeOf(_country->text());
    _state->setLabel(countrylabels::state(l10n, country) + (stateRequired ? u" *"_s : QString()));
    if (_zip) {
        _zip->setLabel(countrylabels::postalCode(l10n, country));
        _zip->lineEdit()->setInputMethodHints(
            inUs ? Qt::ImhDigitsOnly : Qt::ImhUppercaseOnly | Qt::ImhNoPredictiveText);
    }
}

// Starts from the present values, so what applyChosenAddress() leaves untouched is written back as
// it was. The new coordinates reach the map through setValues().
void SetupAddressSection::chooseAddress(const AddressDetails &chosen)
{
    SetupAddress fields = values();
    applyChosenAddress(fields, chosen);
    setValues(fields);
    SnackBarHelper::showSuccess(this, texts::addressSelectedSuccessfully(pageTexts(this)), 2s);
}

// Runs for changes that come with the field's signal, which leaves out those of setValues(). An
// unset inBrazil ends the test before it is called.
void SetupAddressSection::onZipChanged(const QString &text)
{
    if (_args.inBrazil && looksUpCep(text, _args.inBrazil()))
        lookUp(text);
}

// Needs _zipLoader, which exists only in the full form; that holds because the sole caller is
// connected to the postal field of that form. The code is taken by value, as the coroutine needs
// its own copy after the field's text has moved on.
void SetupAddressSection::lookUp(QString code)
{
    ++_lookups;
    _zipLoader->show();
    const auto service = _scope.read(cepLookupServiceProvider);
    runForOwner(this, [this, service, code]() -> QCoro::Task<void> {
        // Taken before the wait, because the section may be deleted while the service answers, for
        // instance when the wizard is closed. After co_await no member may be touched until this
        // pointer has been tested.
        QPointer<SetupAddressSection> self(this);
        const std::optional<CepAddress> answer = co_await service->lookupCep(code);
        if (!self)
            co_return;
        // Without an answer the fields stay as typed and no message appears; the loader is hidden
        // in both cases.
        if (answer)
            showAnswer(*answer, PostalLookup::Cep);
        _lookups = 0; // each lookup that ends clears the loader
        _zipLoader->hide();
    });
}

// Reads the fields when the answer arrives and not when the lookup began, so what was typed in
// other fields meanwhile is part of the snapshot.
void SetupAddressSection::showAnswer(const CepAddress &answer, PostalLookup kind)
{
    SetupAddress fields = values();
    applyPostalAnswer(fields, answer, kind);
    setValues(fields);
    SnackBarHelper::showSuccess(this, texts::addressAutoFilled(pageTexts(this)), 2s);
}

// Always removes the old map first, so calling it without coordinates is how the map disappears.
// The compact form has no slot and returns at once.
void SetupAddressSection::showMap()
{
    if (!_mapSlot)
        return;
    // Deleting the frame takes the map and badge inside it along and removes it from the slot's
    // layout. The pointer must be cleared, as showsMap() and the next delete read it.
    delete _map;
    _map = nullptr;
    // Tests whether the values are present, not whether they are zero: latitude 0.0, on the
    // equator, still gets a map, while one missing coordinate gives none.
    if (!_latitude || !_longitude)
        return;
    const AppLocalizations l10n = pageTexts(this);
    // Read once as the map is built; a name typed afterwards shows on the marker only when the map
    // is next rebuilt.
    const QString name = _args.companyName().trimmed();
    ui::MapMarkerData marker;
    marker.id = u"company_location"_s;
    marker.position = { *_latitude, *_longitude };
    marker.title = name.isEmpty() ? texts::markerYourCompany(l10n) : name;
    marker.color = ui::theme().colors.primary;
    auto *frame = new QWidget(this);
    frame->setObjectName(u"setupLocationMap"_s);
    frame->setFixedHeight(kMapHeight);
    auto *map = new UniversalMap({ .latitude = *_latitude,
                                     .longitude = *_longitude,
                                     .zoom = kMapZoom,
                                     .markers = { marker },
                                     .interactive = false },
        frame);
    // The badge lies over the map's top right corner.
    auto *stack = new QGridLayout(frame);
    stack->setContentsMargins({});
    stack->addWidget(map, 0, 0);
    QWidget *badge = locationBadge(l10n, frame);
    // Shares cell 0, 0 with the map, which makes the two overlap; the alignment keeps the badge at
    // its own size in the corner, and raise() puts it in front.
    stack->addWidget(badge, 0, 0, Qt::AlignTop | Qt::AlignRight);
    stack->setContentsMargins(0, 0, 0, 0);
    badge->raise();
    _mapSlot->addWidget(frame);
    _map = frame;
}
