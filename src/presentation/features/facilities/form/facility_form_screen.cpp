/*
 * Builds the form that creates or edits a facility and saves it. The fields hold the text, while
 * coordinates and flags live in members that the handlers change and `renderLocation` and
 * `renderStatus` bring back to the screen. `arrange` moves the same cards between three column
 * holders as the width changes. The save bar and the shortcut both lead to `submit`, which asks
 * the save flow for leave and then runs `save`. Whether `_facility` is set decides between editing
 * and creating throughout.
 */
#include "presentation/features/facilities/form/facility_form_screen.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/shortcuts/form_shortcuts_wrapper.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/company/facilities_manager.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/maps/address_form_section.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/form_title_bar.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/features/facilities/form/facility_form_values.h"
#include "presentation/features/facilities/form/facility_links_cards.h"
#include "presentation/features/facilities/shared/facility_change_failure.h"

#include "router/router.h"
#include "state/container.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Breakpoints for the screen's own width: 1200 and more gives three columns, 900 to 1199 gives
// two, and anything narrower one.
constexpr int kThreeColumns = 1200;
constexpr int kTwoColumns = 900;
constexpr int kFacilityMapHeight = 150;
constexpr double kLocationZoom = 15;

// The row is returned without a parent and is taken over by the layout it is added to. Hiding the
// row hides the switch and its caption together.
QWidget *facilityFlagRow(ui::Switch *toggle, const QString &subtitle)
{
    auto *row = new QWidget;
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.xxs);
    column->addWidget(toggle);
    auto *caption = styledLabel(subtitle, ui::theme().text.bodySmall);
    caption->setWordWrap(true);
    keepMutedText(caption);
    column->addWidget(caption);
    return row;
}

} // namespace

// The order of the steps matters. The card builders create the fields, and their handlers use
// `_saveFlow` without a check, so initial values are set before the signals are connected. The
// first render and `arrange` come last, when the fields, cards and columns all exist.
FacilityFormScreen::FacilityFormScreen(
    state::Scope &scope, std::optional<Facility> facility, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _facility(std::move(facility))
{
    setObjectName(u"facilityFormScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    // Edits go to these copies and `_facility` stays as it was handed in, because `save` passes
    // the old facility along with the new values.
    if (_facility) {
        _latitude = _facility->latitude;
        _longitude = _facility->longitude;
        _isMain = _facility->isMain;
        _isActive = _facility->isActive;
        // A code that already exists counts as typed by hand, so renaming the facility does not
        // overwrite it.
        _codeEditedByHand = _facility->code && !_facility->code->isEmpty();
    }
    QWidget *info = buildFacilityInfoCard();
    QWidget *address = buildAddressCard();
    _locationCard = new ui::Card(ui::Card::Variant::Outlined);
    _locationCard->setObjectName(u"facilityLocationCard"_s);
    // The card itself stays for the life of the form; `renderLocation` empties and refills this
    // inner layout.
    _locationBody = static_cast<ui::Card *>(_locationCard)->contentLayout();
    _statusCard = buildStatusCard();
    // The team and service area cards work on an existing facility, so a new one gets a hint to
    // save first in their place.
    if (_facility) {
        _linkCards << new FacilityTeamCard(scope, *_facility, this)
                   << new FacilityServiceAreasCard(
                          scope, *_facility, [this] { openServiceAreas(); }, this);
    } else {
        auto *hint = styledLabel(texts::saveFirst(l10n), theme.text.bodySmall);
        hint->setObjectName(u"facilitySaveFirst"_s);
        hint->setWordWrap(true);
        keepMutedText(hint);
        _linkCards << hint;
    }
    // The cards keep their order; `arrange` spreads them over the columns the width allows.
    for (QWidget *card : { info, address, _locationCard, _statusCard })
        card->setParent(this);

    auto *body = new QWidget;
    _columns = ui::row(body, theme.spacing.lg);
    // Three holders are made whatever the width, and `arrange` hides those left without cards.
    for (int i = 0; i < 3; ++i) {
        auto *holder = new QWidget;
        QBoxLayout *column = ui::column(holder, theme.spacing.lg);
        // The cards go above the stretch, so that a short column keeps them at its top.
        column->addStretch(1);
        _columns->addWidget(holder, 1);
        _column << column;
    }
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"facilityFormScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    auto *page = new QWidget;
    QBoxLayout *pageLayout = ui::column(page, 0,
        { formTitleBar(_facility ? texts::editFacility(l10n) : texts::addFacility(l10n),
              u"facilityFormTitle"_s),
            scroll });
    pageLayout->setStretchFactor(scroll, 1);
    // The save shortcut takes the same path as the button, so both pass the same checks.
    ui::column(this, 0, { new FormShortcutsWrapper(page, { .onSave = [this] { submit(); } }) });
    auto *bar = new SaveButtonBar([this] { submit(); }, false,
        _facility ? texts::save(l10n) : texts::create(l10n), u"save"_s);
    bar->setObjectName(u"facilityFormSaveBar"_s);
    pageLayout->addWidget(bar);
    // The check run before a save: the name may not be empty. It sets the error text in both
    // cases, so a corrected name also clears the old message.
    _saveFlow = new FormSaveFlow(*this, *bar, [this] {
        const bool named = !_name->text().isEmpty();
        _name->setErrorText(named ? QString() : texts::requiredField(pageTexts(this)));
        return named;
    });
    renderLocation();
    renderStatus();
    arrange();
}

QWidget *FacilityFormScreen::buildFacilityInfoCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    _name = new ui::TextField(texts::facilityName(l10n));
    _name->setObjectName(u"facilityName"_s);
    _name->setHint(texts::facilityNameHint(l10n));
    _name->setPrefixIcon(u"business"_s);
    _code = new ui::TextField(texts::code(l10n));
    _code->setObjectName(u"facilityCode"_s);
    _code->setHint(texts::facilityCodeHint(l10n));
    if (_facility) {
        _name->setText(_facility->name);
        // Setting the text leaves the cursor at its end, which would scroll a long name so that
        // its beginning is hidden.
        _name->lineEdit()->setCursorPosition(0);
        _code->setText(_facility->code.value_or(QString()));
    }
    connect(_name, &ui::TextField::textChanged, this, [this](const QString &name) {
        _saveFlow->markChanged();
        // While the code is not the user's own, it is rebuilt from the whole name at each change.
        if (!_codeEditedByHand)
            _code->setText(codeFromName(name));
    });
    // `textEdited` fires for the user's typing but not for `setText`, so a code made from the name
    // does not pass for one typed by hand.
    connect(_code->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &code) {
        _saveFlow->markChanged();
        const QString upper = code.toUpper();
        if (upper != code) {
            // In capitals where it was typed: the next key goes on from there, not at the end.
            const int cursor = _code->lineEdit()->cursorPosition();
            _code->setText(upper);
            _code->lineEdit()->setCursorPosition(cursor);
        }
        // Emptying the field gives the code back to the name: the next change of the name fills it
        // again.
        _codeEditedByHand = !upper.isEmpty();
    });
    // A code made from the name is taken whole by the first key typed into it.
    _code->lineEdit()->installEventFilter(this);
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    layout->setSpacing(ui::theme().spacing.md);
    layout->addWidget(_name, 3);
    layout->addWidget(_code, 2);
    QWidget *card = formSection(texts::facilityName(l10n), { row });
    card->setObjectName(u"facilityInfoCard"_s);
    return card;
}

bool FacilityFormScreen::eventFilter(QObject *watched, QEvent *event)
{
    // A code typed by hand is left alone, so a click into it just places the cursor.
    if (_code && watched == _code->lineEdit() && event->type() == QEvent::FocusIn
        && !_codeEditedByHand) {
        // Once the click has placed the cursor, the whole made-up code is selected.
        QTimer::singleShot(0, _code->lineEdit(), &QLineEdit::selectAll);
    }
    // The event is passed on, never swallowed, so the field still takes the focus as usual.
    return QWidget::eventFilter(watched, event);
}

QWidget *FacilityFormScreen::buildAddressCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    AddressFormSection::Address address;
    if (_facility) {
        address = { .street = _facility->address.value_or(QString()),
            .city = _facility->city.value_or(QString()),
            .state = _facility->state.value_or(QString()),
            .postalCode = _facility->postalCode.value_or(QString()),
            .country = _facility->country.value_or(QString()) };
    }
    // Coordinates from the address section arrive as a pair and are stored together. On a new
    // facility this is what makes the location card appear.
    _address = new AddressFormSection(_scope, l10n, address, [this](double lat, double lng) {
        _latitude = lat;
        _longitude = lng;
        _saveFlow->markChanged();
        renderLocation();
        arrange();
    });
    _address->setObjectName(u"facilityAddress"_s);
    _addressLine2 = new ui::TextField(texts::addressLine2(l10n));
    _addressLine2->setObjectName(u"facilityAddressLine2"_s);
    _addressLine2->setHint(texts::addressLine2Hint(l10n));
    _addressLine2->setHelperText(texts::facilityAddressLine2Helper(l10n));
    _addressLine2->setHelperMaxLines(2);
    _addressLine2->setPrefixIcon(u"location_city"_s);
    if (_facility)
        _addressLine2->setText(_facility->addressLine2.value_or(QString()));
    // Connected after the stored text is set, so that loading it does not mark the form as
    // changed.
    connect(_addressLine2, &ui::TextField::textChanged, this, [this] { _saveFlow->markChanged(); });
    QWidget *card = formSection(texts::address(l10n), { _address, _addressLine2 });
    card->setObjectName(u"facilityAddressCard"_s);
    return card;
}

QWidget *FacilityFormScreen::buildStatusCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *status = new QWidget;
    auto *column = new QVBoxLayout(status);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.md);
    // The main facility gets a banner and no switch, so this form cannot take the role away from
    // it; `_mainSwitch` is assigned in the other branch alone.
    if (_facility && _facility->isMain) {
        auto *banner = new InfoBanner({ .message = texts::mainFacilityDescription(l10n),
            .title = texts::headquarters(l10n),
            .iconName = u"business"_s,
            .type = InfoBannerType::info });
        banner->setObjectName(u"facilityHeadquarters"_s);
        column->addWidget(banner);
    } else {
        _mainSwitch = new ui::Switch(texts::setAsMainFacility(l10n));
        _mainSwitch->setObjectName(u"facilityMain"_s);
        _mainSwitch->setChecked(_isMain);
        connect(_mainSwitch, &QAbstractButton::toggled, this, [this](bool main) {
            _isMain = main;
            // The main facility's active row is hidden, so choosing main also switches active on.
            // Switching main off again does not restore the old value: an inactive facility
            // toggled on and off ends up active.
            if (main)
                _isActive = true;
            _saveFlow->markChanged();
            renderStatus();
        });
        column->addWidget(facilityFlagRow(_mainSwitch, texts::mainFacilityDescription(l10n)));
    }
    // The initial state is not set here; `renderStatus` does it at the end of the constructor.
    _activeSwitch = new ui::Switch(texts::activeFacility(l10n));
    _activeSwitch->setObjectName(u"facilityActive"_s);
    connect(_activeSwitch, &QAbstractButton::toggled, this, [this](bool active) {
        _isActive = active;
        _saveFlow->markChanged();
    });
    _activeRow = facilityFlagRow(_activeSwitch, texts::activeFacilityDescription(l10n));
    column->addWidget(_activeRow);
    QWidget *card = formSection(texts::status(l10n), { status });
    card->setObjectName(u"facilityStatusCard"_s);
    return card;
}

void FacilityFormScreen::renderStatus()
{
    _activeRow->setVisible(!_isMain);
    // Without the blocker, `setChecked` would run the toggled handler and mark the form as changed
    // as soon as an active facility is opened.
    const QSignalBlocker quiet(_activeSwitch);
    _activeSwitch->setChecked(_isActive);
}

// Rebuilds the location card from the two coordinates: a "not set" line without them, or a map
// with the position and a clear button. It reads `_name`, so that field must exist first.
void FacilityFormScreen::renderLocation()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    deleteLayoutItems(_locationBody);
    // Both values must be present, but zero counts as present: a facility on the equator has
    // latitude 0 and still gets its map.
    const bool located = _latitude && _longitude;
    // A new facility without a position hides the card, while an edited one keeps it and says that
    // no location is set.
    _locationCard->setVisible(isEditing() || located);
    if (!located) {
        auto *row = new QHBoxLayout;
        row->addWidget(IconView::themed(
            u"location_off"_s, 20, [] { return ui::theme().colors.onSurfaceVariant; }));
        auto *none = new QLabel(texts::locationNotSet(l10n));
        none->setObjectName(u"facilityLocationNotSet"_s);
        keepMutedText(none);
        row->addWidget(none, 1);
        _locationBody->addLayout(row);
        return;
    }
    // The name is read when the card is built, so the marker keeps that title until the location
    // is rendered again.
    const QString name = _name->text().isEmpty() ? texts::facilities(l10n) : _name->text();
    auto *map = new UniversalMap({ .latitude = *_latitude,
        .longitude = *_longitude,
        .zoom = kLocationZoom,
        .markers = { { .id = u"facility_location"_s,
            .position = { *_latitude, *_longitude },
            .title = name,
            .color = theme.colors.primary } },
        .interactive = false });
    map->setObjectName(u"facilityLocationMap"_s);
    map->setFixedHeight(kFacilityMapHeight);
    _locationBody->addWidget(map);
    auto *strip = new QHBoxLayout;
    strip->setSpacing(theme.spacing.sm);
    strip->addWidget(
        IconView::themed(u"check_circle"_s, 20, [] { return ui::theme().colors.tertiary; }));
    auto *coordinates = new QLabel(
        QString::number(*_latitude, 'f', 6) + u", "_s + QString::number(*_longitude, 'f', 6));
    coordinates->setObjectName(u"facilityCoordinates"_s);
    strip->addWidget(coordinates, 1);
    auto *clear = new ui::IconButton(u"close"_s);
    clear->setObjectName(u"facilityClearLocation"_s);
    // Clears the coordinates alone and leaves the typed address as it is. Both go together, since
    // a single one could not be shown.
    connect(clear, &ui::IconButton::clicked, this, [this] {
        _latitude.reset();
        _longitude.reset();
        _saveFlow->markChanged();
        renderLocation();
        arrange();
    });
    strip->addWidget(clear);
    _locationBody->addLayout(strip);
}

void FacilityFormScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

// Spreads the cards over the columns from the width alone, so calling it again at the same width
// gives the same result.
void FacilityFormScreen::arrange()
{
    // A resize may arrive before the constructor has made the columns.
    if (_column.isEmpty())
        return;
    // These two cards are not kept in members, so they are found by object name at whatever depth
    // they now sit. Renaming them where they are built would break this lookup.
    QWidget *info = findChild<QWidget *>(u"facilityInfoCard"_s);
    QWidget *address = findChild<QWidget *>(u"facilityAddressCard"_s);
    // The columns follow the room the page has: beside the sidebar a 1280 window leaves about
    // a thousand, where three columns would cut the fields' labels.
    const int width = this->width();
    // Each inner list is one column from top to bottom. At a width of 1000, the first holds info,
    // location and status, the second the address and the link cards, and the third is empty.
    QList<QList<QWidget *>> columns;
    if (width >= kThreeColumns)
        columns = { { info, _locationCard }, { address, _statusCard }, _linkCards };
    else if (width >= kTwoColumns)
        columns = { { info, _locationCard, _statusCard }, QList<QWidget *> { address } + _linkCards,
            {} };
    else
        columns = { QList<QWidget *> { info, address, _locationCard, _statusCard } + _linkCards, {},
            {} };
    // Which column holds a card depends on the previous width, so each card is removed from all
    // three; removing it from a layout that lacks it has no effect.
    for (QBoxLayout *column : std::as_const(_column)) {
        for (const QList<QWidget *> &cards : std::as_const(columns))
            for (QWidget *card : cards)
                column->removeWidget(card);
    }
    // The last item of a column is its stretch, so a card goes in just before it. With the stretch
    // alone the count is 1 and the card lands at 0; the next one lands at 1.
    for (int i = 0; i < 3; ++i) {
        for (QWidget *card : columns[i])
            _column[i]->insertWidget(_column[i]->count() - 1, card);
        // A visible empty holder would still claim its share of the width; hidden, it leaves the
        // whole row to the others.
        _column[i]->parentWidget()->setVisible(!columns[i].isEmpty());
    }
    const int inset = width >= kTwoColumns ? ui::theme().spacing.xxl : ui::theme().spacing.lg;
    const int edge = width >= kTwoColumns ? ui::theme().spacing.xl : ui::theme().spacing.lg;
    _columns->setContentsMargins(inset, edge, inset, edge);
}

void FacilityFormScreen::openServiceAreas()
{
    router::Router *router = routerOf(this);
    // The page gets a copy of the facility as it was handed to this form, without unsaved edits.
    // The card that calls this is built just for an existing facility, so the optional is set.
    runForOwner(this, [router, extra = QVariant::fromValue(*_facility)]() -> QCoro::Task<void> {
        co_await router->push(locationOf(routeids::serviceAreas), extra);
    });
}

void FacilityFormScreen::submit()
{
    // The coroutine starts only if the save flow agrees, so a refused check sends nothing.
    if (_saveFlow->begin())
        runForOwner(this, [this] { return save(); });
}

// Sends the form and waits for the answer. The request is put together before the first wait, so
// what the user types meanwhile is not part of it.
QCoro::Task<> FacilityFormScreen::save()
{
    QPointer<FacilityFormScreen> self(this);
    const AppLocalizations l10n = pageTexts(this);
    const AddressFormSection::Address address = _address->address();
    const FacilityRequestFields fields = facilityRequestFrom({ .name = _name->text(),
        .code = _code->text(),
        .address = address.street,
        .addressLine2 = _addressLine2->text(),
        .city = address.city,
        .state = address.state,
        .postalCode = address.postalCode,
        .country = address.country,
        .latitude = _latitude,
        .longitude = _longitude,
        .isMain = _isMain,
        .isActive = _isActive });
    // Held in a local because it is used again after the wait, to read the last error.
    const auto manager = _scope.notifier(facilitiesManagerProvider);
    std::optional<Facility> saved;
    if (_facility) {
        auto updating = manager->updateFacilityFrom(*_facility, UpdateFacilityRequest { fields });
        saved = co_await std::move(updating);
    } else {
        auto creating = manager->createFacility(CreateFacilityRequest { fields });
        saved = co_await std::move(creating);
    }
    // The screen may have been destroyed during the wait, so no member may be touched before this
    // check. The guarded pointer had to be made before the wait for it to notice.
    if (!self)
        co_return;
    // An empty result means the change failed. The save flow is told first, then the manager's
    // last error is turned into a message, with a fallback that depends on whether this was an
    // edit.
    if (!saved) {
        _saveFlow->refused();
        const QString fallback
            = _facility ? texts::errorUpdatingFacility(l10n) : texts::errorCreatingFacility(l10n);
        SnackBarHelper::showError(this, facilityChangeFailureText(manager->lastError(), fallback));
        co_return;
    }
    // The message is attached to the window, not to this form, so it does not depend on the form
    // staying open.
    SnackBarHelper::showSuccess(
        window(), _facility ? texts::facilityUpdated(l10n) : texts::facilityCreated(l10n));
    // The save flow receives the stored facility, as returned by the manager, along with the
    // location of the facility list.
    _saveFlow->saved(QVariant::fromValue(*saved), locationOf(routeids::facilitySettings));
}
