/*
 * Builds the sheet that configures one payment gateway and carries out its save, connection test
 * and disconnect. The constructor assembles the sections that the gateway's record calls for, then
 * fills in the opening values; the environment and the card fee mode are held in members that
 * their dropdowns update. Saving gathers the widgets and those members into one request body,
 * while testing sends the typed credentials without saving them. The requests go through the
 * payment gateway notifier. A finished save or disconnect emits closeRequested, which open() has
 * tied to closing the sheet. Sections that were not built leave no widgets behind, so shared code
 * checks for them first.
 */
#include "presentation/features/settings/payments/gateways/gateway_config_sheet.h"

#include "core/config/env_config.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/payment_gateways.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/gateways/payment_gateway_notifier.h"
#include "presentation/common/widgets/cards/divider_section_header.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/settings/payments/gateways/gateway_catalogue.h"
#include "presentation/features/settings/payments/gateways/gateway_credential_field.h"
#include "presentation/features/settings/payments/gateways/gateway_sheet_body.h"
#include "presentation/features/settings/shared/settings_switch_row.h"

#include "state/container.h"
#include "ui/bottom_sheet.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QDesktopServices>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QUrl>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// The sheet opens at 0.85 and can be dragged between 0.5 and 0.95; the opening share has to stay
// inside that range.
constexpr qreal kGatewaySheetShare = 0.85;
constexpr qreal kSheetSmallest = 0.5;
constexpr qreal kSheetLargest = 0.95;
constexpr int kSmallIcon = 18;
constexpr int kButtonLoader = 16;
constexpr int kSubtitleLines = 4;

// Plain text format matters because some of these texts carry data, such as gateway names and the
// answer of a connection test: markup in them shows as characters and is not rendered.
QLabel *wrapped(const QString &text, const QString &name = {})
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QLabel *muted(const QString &text)
{
    QLabel *label = wrapped(text);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    return label;
}

// The pixmap is drawn once at 18 by 18, in the given colour after readableAccent has adjusted it.
QLabel *iconLabel(const QString &icon, const QColor &colour)
{
    auto *label = new QLabel;
    label->setPixmap(
        ui::icon(icon, readableAccent(colour), kSmallIcon).pixmap(kSmallIcon, kSmallIcon));
    return label;
}

// Only web pages reach the browser.
void openPage(const QString &address)
{
    const QUrl url(address);
    if (url.scheme() == u"https"_s)
        QDesktopServices::openUrl(url);
}

// A tile that opens an outside page: an open-in-new icon, the label with a line under it, and
// a chevron.
ui::Card *linkTile(const QString &name, const QString &label, const QString &hint)
{
    // The tile does not know its address: each caller connects clicked itself and works out the
    // page at that moment. An empty hint leaves the label as a single line.
    auto *tile = new ui::Card(ui::Card::Variant::Filled);
    tile->setObjectName(name);
    tile->setClickable(true);
    auto *text = new QWidget;
    QList<QWidget *> lines { wrapped(label) };
    if (!hint.isEmpty())
        lines.append(muted(hint));
    ui::column(text, ui::theme().spacing.xxs, lines);
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.sm);
    row->addWidget(iconLabel(u"open_in_new"_s, ui::theme().colors.primary), 0, Qt::AlignTop);
    // The stretch gives the text all spare width, which lets the label wrap and keeps the chevron
    // at the far edge.
    row->addWidget(text, 1);
    row->addWidget(iconLabel(u"chevron_right"_s, ui::theme().colors.onSurfaceVariant));
    tile->contentLayout()->addLayout(row);
    return tile;
}

// The switch rows' subtitles explain what the switch commits the shop to: shown whole.
QWidget *switchRow(const QString &title, const QString &subtitle, ui::Switch *toggle)
{
    QWidget *row = settingsSwitchRow(title, subtitle, toggle);
    // Relies on settingsSwitchRow placing a ListTile somewhere inside the row it returns;
    // findChild searches the children, not the row itself.
    row->findChild<ui::ListTile *>()->setSubtitleLines(kSubtitleLines);
    return row;
}

// A rate as the user's language writes decimals.
QString localRateText(const QString &rate, const QLocale &locale)
{
    // Works on a copy, since replace() changes the string it is called on. A rate of "2.5" becomes
    // "2,5" for German and stays "2.5" for English.
    return QString(rate).replace(u'.', locale.decimalPoint());
}

// The number appears in the text and in the object name alike, so the secret's line is
// "gatewayWebhookStep3" for Stripe but "gatewayWebhookStep2" for Helcim, which has no events step.
QLabel *stepLine(int number, const QString &text)
{
    QLabel *label = wrapped(QString::number(number) + u". "_s + text,
        u"gatewayWebhookStep"_s + QString::number(number));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

// The environment is read from the member _gateway because the parameter has been moved from by
// then. Members are initialised in the order of their declaration, so _gateway has to be declared
// before _environment.
GatewayConfigSheet::GatewayConfigSheet(
    state::Scope &scope, PaymentGatewayConfig gateway, QWidget *page, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _gateway(std::move(gateway))
    , _page(page)
    , _environment(_gateway.environment)
{
    setObjectName(u"gatewayConfigSheet"_s);
    const GatewaySheetValues opening = gatewaySheetValuesOf(_gateway);
    // Has to be set before buildCardFee() runs, since the mode dropdown takes its first value from
    // this member.
    _surchargeMode = opening.surchargeMode;
    const ui::Theme &theme = ui::theme();
    QList<QWidget *> parts { buildHeader(), buildSwitches() };
    if (_gateway.supportsSurcharge)
        parts.append(buildCardFee());
    parts.append(buildEnvironment());
    // QuickBooks signs in through its own page and gets a connect button in place of credential
    // fields. A key that the catalogue does not know gets neither section.
    if (_gateway.gateway == u"quickbooks"_s)
        parts.append(buildQuickBooks());
    else if (!gatewayCredentialFields(_gateway.gateway).isEmpty())
        parts.append(buildCredentials());
    // The test and disconnect buttons exist only for a configured gateway. Their handlers use
    // widgets made in this section and are reached through those buttons alone.
    if (_gateway.isConfigured)
        parts.append(buildConnection());
    QVBoxLayout *column = ui::column(this, theme.spacing.md, parts);
    column->setContentsMargins(theme.spacing.xl, 0, theme.spacing.xl, theme.spacing.xl);
    column->addStretch(1);
    // The opening values can be set only now, because the build methods above create the switches.
    // The bank payment and card fee switches are checked first, as not every gateway has them.
    _active->setChecked(opening.isActive);
    _default->setChecked(opening.isDefault);
    if (_ach)
        _ach->setChecked(opening.achEnabled);
    if (_surcharge) {
        _surcharge->setChecked(opening.surchargeEnabled);
        // Set directly and not left to the toggled connection: a switch that is already off has no
        // change to report, and the fee fields would stay visible under it.
        _feeFields->setVisible(opening.surchargeEnabled);
        // The rate follows the language of the app's page texts, which may differ from the
        // system's locale.
        _feeRate->setText(
            localRateText(opening.feeRateText, QLocale(pageTexts(_page).languageCode())));
    }
}

// The content asks to be closed through its signal and holds no pointer to the sheet, so this
// connection is what makes Cancel, a finished save and a finished disconnect close it. The sheet
// is built on the page's window, while the content keeps the page itself for texts, messages and
// navigation.
ui::BottomSheet *GatewayConfigSheet::open(
    state::Scope &scope, QWidget *page, const PaymentGatewayConfig &gateway)
{
    auto *content = new GatewayConfigSheet(scope, gateway, page);
    ui::BottomSheet *sheet
        = AppBottomSheet::build(page->window(), content, kGatewaySheetShare, true);
    sheet->setDragRange(kSheetSmallest, kSheetLargest);
    connect(content, &GatewayConfigSheet::closeRequested, sheet, &QDialog::accept);
    sheet->open();
    return sheet;
}

QWidget *GatewayConfigSheet::buildHeader()
{
    const AppLocalizations l10n = pageTexts(_page);
    auto *title = new QLabel(texts::configure(l10n) + u' ' + _gateway.label());
    title->setObjectName(u"gatewaySheetTitle"_s);
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    auto *cancel = new ui::Button(texts::cancel(l10n), ui::Button::Variant::Text);
    cancel->setObjectName(u"gatewaySheetCancel"_s);
    // Cancel sends no request. Edits live in the widgets and members of this sheet and are dropped
    // with it.
    connect(cancel, &ui::Button::clicked, this, &GatewayConfigSheet::closeRequested);
    _save = new ui::Button(texts::save(l10n));
    _save->setObjectName(u"gatewaySheetSave"_s);
    auto *loader = new AppLoader(kButtonLoader);
    loader->hide();
    // The loader goes inside the button because setSaving() looks it up among the button's
    // children. It starts hidden and is shown while a save runs.
    _save->setIconCover(loader);
    connect(_save, &ui::Button::clicked, this, &GatewayConfigSheet::save);
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins({});
    row->setSpacing(ui::theme().spacing.sm);
    row->addWidget(title, 1);
    row->addWidget(cancel);
    row->addWidget(_save);
    return header;
}

QWidget *GatewayConfigSheet::buildSwitches()
{
    const AppLocalizations l10n = pageTexts(_page);
    _active = new ui::Switch;
    _active->setObjectName(u"gatewaySheetActive"_s);
    _default = new ui::Switch;
    _default->setObjectName(u"gatewaySheetDefault"_s);
    QList<QWidget *> rows {
        switchRow(texts::active(l10n), texts::enableThisGateway(l10n), _active),
        switchRow(texts::defaultGateway(l10n), texts::defaultGatewayDescription(l10n), _default),
    };
    // Without the opt-in, _ach is never created, and save() reports bank payments as off.
    if (_gateway.achOptIn) {
        _ach = new ui::Switch;
        _ach->setObjectName(u"gatewaySheetAch"_s);
        rows.append(switchRow(
            texts::acceptBankPayments(l10n), texts::acceptBankPaymentsDescription(l10n), _ach));
    }
    auto *box = new QWidget;
    ui::column(box, ui::theme().spacing.xs, rows);
    return box;
}

// Runs only for gateways that support a surcharge, so _surcharge, _feeRate, _feeMode and
// _feeFields have to be treated as absent elsewhere.
QWidget *GatewayConfigSheet::buildCardFee()
{
    const AppLocalizations l10n = pageTexts(_page);
    _surcharge = new ui::Switch;
    _surcharge->setObjectName(u"gatewaySheetSurcharge"_s);
    QWidget *row
        = switchRow(texts::passCardFeeTitle(l10n), texts::passCardFeeDescription(l10n), _surcharge);
    _feeRate = new AppFormField({ .label = texts::passCardFeeRateLabel(l10n),
        .helperText = texts::passCardFeeRateHelper(l10n),
        .inputHints = Qt::ImhFormattedNumbersOnly });
    _feeRate->setObjectName(u"gatewaySheetFeeRate"_s);
    _feeRate->setHelperMaxLines(3);
    _feeRate->setSuffixText(u"%"_s);
    // Clears the range error that save() puts on the field as soon as the user edits the rate, so
    // a corrected value does not stand beside the old message.
    connect(_feeRate, &ui::TextField::textChanged, _feeRate,
        [this] { _feeRate->setErrorText(QString()); });
    _feeMode = new AppDropdownField(l10n, texts::passCardFeeModeLabel(l10n));
    _feeMode->setObjectName(u"gatewaySheetFeeMode"_s);
    // The values are the words kept in _surchargeMode and passed on by save(); only the texts
    // beside them are translated.
    _feeMode->setItems({ { .value = u"surcharge"_s, .text = texts::passCardFeeModeSurcharge(l10n) },
        { .value = u"dual_pricing"_s, .text = texts::passCardFeeModeDualPricing(l10n) } });
    _feeMode->setValue(_surchargeMode);
    _feeMode->setHelperText(texts::passCardFeeModeHelper(l10n));
    _feeMode->setHelperMaxLines(4);
    _feeMode->setOnChanged([this](const QVariant &value) { _surchargeMode = value.toString(); });
    _feeFields = new QWidget;
    ui::column(_feeFields, ui::theme().spacing.md, { _feeRate, _feeMode });
    // Switching the fee off only hides the fields. The rate and the mode keep their values, come
    // back when it is switched on again, and are still gathered by save().
    connect(_surcharge, &ui::Switch::toggled, _feeFields, &QWidget::setVisible);
    auto *box = new QWidget;
    ui::column(box, ui::theme().spacing.sm, { row, _feeFields });
    return box;
}

// The choice is kept in _environment and reaches the backend with the next save. A connection test
// uses it at once, even when it has not been saved.
QWidget *GatewayConfigSheet::buildEnvironment()
{
    const AppLocalizations l10n = pageTexts(_page);
    auto *choice = new AppDropdownField(l10n, texts::environment(l10n));
    choice->setObjectName(u"gatewaySheetEnvironment"_s);
    choice->setItems({ { .value = u"sandbox"_s,
                           .text = texts::sandboxTest(l10n),
                           .iconName = u"science"_s,
                           .iconColor = argb(fixedcolors::kAmber500) },
        { .value = u"production"_s,
            .text = texts::productionLive(l10n),
            .iconName = u"verified"_s,
            .iconColor = argb(fixedcolors::kForest) } });
    choice->setValue(_environment);
    choice->setHelperText(texts::gatewayEnvironmentHelper(l10n));
    choice->setHelperMaxLines(2);
    // The links read the environment when clicked, so they follow the choice at once.
    choice->setOnChanged([this](const QVariant &value) { _environment = value.toString(); });
    return choice;
}

QWidget *GatewayConfigSheet::buildQuickBooks()
{
    const AppLocalizations l10n = pageTexts(_page);
    auto *note = new ui::Card(ui::Card::Variant::Filled);
    auto *noteRow = new QHBoxLayout;
    noteRow->setSpacing(ui::theme().spacing.sm);
    noteRow->addWidget(iconLabel(u"link"_s, ui::theme().colors.primary), 0, Qt::AlignTop);
    noteRow->addWidget(wrapped(texts::quickbooksOAuthNote(l10n)), 1);
    note->contentLayout()->addLayout(noteRow);
    auto *connectButton = new ui::Button(texts::quickbooksConnect(l10n));
    connectButton->setObjectName(u"gatewaySheetQuickBooksConnect"_s);
    connectButton->setIconName(u"settings"_s);
    connect(connectButton, &ui::Button::clicked, this, [this] {
        // The page is copied to a local before the signal, because closing the sheet may destroy
        // this object and its members with it. Nothing after the signal may touch this. The
        // guarded pointer turns null if the page has gone too, and then no navigation takes place.
        QPointer<QWidget> page = _page;
        emit closeRequested();
        if (router::Router *router = page ? routerOf(page) : nullptr)
            pushPage(*router, locationOf(routeids::quickbooks));
    });
    auto *box = new QWidget;
    ui::column(box, ui::theme().spacing.sm,
        { new DividerSectionHeader(u"QuickBooks"_s), note, connectButton });
    return box;
}

QWidget *GatewayConfigSheet::buildCredentials()
{
    const AppLocalizations l10n = pageTexts(_page);
    QList<QWidget *> parts { new DividerSectionHeader(texts::credentials(l10n)) };
    if (const auto link = gatewayCredentialsLink(l10n, _gateway.gateway)) {
        ui::Card *tile = linkTile(u"gatewayCredentialsLink"_s, link->label, link->hint);
        // The link is captured by value, since the local optional ends with this method while the
        // click comes later.
        connect(tile, &ui::Card::clicked, this, [this, link = *link] {
            openPage(_environment == u"sandbox"_s ? link.sandboxPage : link.livePage);
        });
        parts.append(tile);
    }
    const Json hints = _gateway.credentialHints.json();
    for (const GatewayCredentialField &field : gatewayCredentialFields(_gateway.gateway)) {
        // When the hints are not a JSON object, end() stands for "not found", so the test below
        // gives an empty hint without a lookup. An entry that is not a string is ignored in the
        // same way. With hints of {"secret_key": "x"}, Stripe's secret key field gets "x" and its
        // other two fields get nothing.
        const auto stored = hints.is_object() ? hints.find(field.key.toStdString()) : hints.end();
        const QString storedHint = stored != hints.end() && stored->is_string()
            ? QString::fromStdString(stored->get<std::string>())
            : QString();
        auto *credential = new CredentialField(field, gatewayCredentialLabel(l10n, field),
            gatewayCredentialHelp(l10n, field.key), storedHint);
        // Kept in catalogue order; save() and test() both walk this list to read what was typed.
        // It stays empty for QuickBooks.
        _credentials.append(credential);
        parts.append(credential);
    }
    parts.append(buildWebhook());
    // Tells the user that credentials are already stored, which the fields themselves do not make
    // plain.
    if (_gateway.hasCredentials) {
        auto *line = new QWidget;
        line->setObjectName(u"gatewayCredentialsKept"_s);
        auto *row = new QHBoxLayout(line);
        row->setContentsMargins({});
        row->setSpacing(ui::theme().spacing.sm);
        row->addWidget(iconLabel(u"check_circle"_s, argb(fixedcolors::kForest)), 0, Qt::AlignTop);
        QLabel *text = wrapped(texts::credentialsAlreadyConfigured(l10n));
        keepAccentText(text, argb(fixedcolors::kForest));
        row->addWidget(text, 1);
        parts.append(line);
    }
    auto *box = new QWidget;
    ui::column(box, ui::theme().spacing.md, parts);
    return box;
}

// Lays out numbered steps: the address to enter at the gateway, the events to subscribe to if the
// catalogue lists some, and the secret to bring back. The secret's own input is among the
// credential fields above; the last step only names it by its label.
QWidget *GatewayConfigSheet::buildWebhook()
{
    const AppLocalizations l10n = pageTexts(_page);
    const QString key = _gateway.gateway;
    const QString endpoint = gatewayWebhookEndpoint(EnvConfig::apiBaseUrl(), key);
    QList<QWidget *> parts { new DividerSectionHeader(u"Webhook"_s),
        stepLine(1, texts::webhookEndpointStep(l10n)) };

    auto *endpointBox = new ui::Card(ui::Card::Variant::Filled);
    auto *address = new QLabel(endpoint);
    address->setObjectName(u"gatewayWebhookEndpoint"_s);
    address->setTextFormat(Qt::PlainText);
    address->setWordWrap(true);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The size has to be set before the height is worked out below, which measures this same font.
    // A line spacing of 16 would allow 32 pixels.
    mono.setPointSize(12);
    address->setFont(mono);
    // Two lines at most: the address wraps where it must and is never taller.
    address->setMaximumHeight(2 * QFontMetrics(mono).lineSpacing());
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *copy = new ui::IconButton(u"content_copy"_s);
    copy->setObjectName(u"gatewayWebhookCopy"_s);
    copy->setToolTip(texts::copy(l10n));
    // The address is captured by value, so the button copies exactly the text shown.
    connect(copy, &ui::IconButton::clicked, this,
        [this, endpoint] { ClipboardHelper::copy(this, pageTexts(this), endpoint); });
    auto *endpointRow = new QHBoxLayout;
    endpointRow->addWidget(address, 1);
    endpointRow->addWidget(copy);
    endpointBox->contentLayout()->addLayout(endpointRow);
    parts.append(endpointBox);

    const QStringList events = gatewayWebhookEvents(key);
    if (!events.isEmpty()) {
        parts.append(stepLine(2, texts::webhookEventsStep(l10n)));
        auto *chips = new QWidget;
        chips->setObjectName(u"gatewayWebhookEvents"_s);
        auto *flow = new ui::FlowLayout(chips, ui::theme().spacing.xs);
        flow->setContentsMargins({});
        for (const QString &event : events)
            flow->addWidget(new ui::Chip(event));
        parts.append(chips);
    }
    parts.append(stepLine(gatewayWebhookSecretStep(key),
        texts::webhookSecretStep(l10n, _gateway.label(), gatewayWebhookSecretLabel(key))));
    // The environment at build time decides only whether the tile exists. The catalogue fills both
    // pages of every gateway it knows, so the answer is the same for either environment, and the
    // click looks the page up afresh.
    if (!gatewayWebhookPage(key, _environment).isEmpty()) {
        ui::Card *tile = linkTile(u"gatewayWebhookDashboard"_s,
            texts::openWebhookDashboard(l10n, _gateway.label()), QString());
        connect(tile, &ui::Card::clicked, this,
            [this, key] { openPage(gatewayWebhookPage(key, _environment)); });
        parts.append(tile);
    }
    auto *box = new QWidget;
    ui::column(box, ui::theme().spacing.sm, parts);
    return box;
}

QWidget *GatewayConfigSheet::buildConnection()
{
    const AppLocalizations l10n = pageTexts(_page);
    _test = new ui::Button(texts::testConnection(l10n), ui::Button::Variant::Outlined);
    _test->setObjectName(u"gatewaySheetTest"_s);
    _test->setIconName(u"network_check"_s);
    auto *loader = new AppLoader(kButtonLoader);
    loader->hide();
    _test->setIconCover(loader);
    connect(_test, &ui::Button::clicked, this, &GatewayConfigSheet::test);
    // Created empty and hidden; test() fills and shows it once an answer has arrived.
    _testResult = wrapped(QString(), u"gatewaySheetTestResult"_s);
    _testResult->hide();
    _disconnect = new ui::Button(texts::disconnect(l10n), ui::Button::Variant::Outlined);
    _disconnect->setObjectName(u"gatewaySheetDisconnect"_s);
    _disconnect->setIconName(u"link_off"_s);
    _disconnect->setDestructive(true);
    connect(_disconnect, &ui::Button::clicked, this, &GatewayConfigSheet::disconnect);
    auto *box = new QWidget;
    ui::column(box, ui::theme().spacing.sm, { _test, _testResult, _disconnect });
    return box;
}

void GatewayConfigSheet::save()
{
    // Switches that were never built count as off, and a missing rate field as an empty text, so
    // one structure serves every gateway.
    GatewaySheetValues values { .isActive = _active->isChecked(),
        .isDefault = _default->isChecked(),
        .environment = _environment,
        .achEnabled = _ach && _ach->isChecked(),
        .surchargeEnabled = _surcharge && _surcharge->isChecked(),
        .surchargeMode = _surchargeMode,
        .feeRateText = _feeRate ? _feeRate->text() : QString() };
    for (const CredentialField *field : _credentials)
        values.credentials.append({ field->key(), field->text() });
    // No body means that the fee rate was refused: the error goes to the rate field and nothing is
    // sent. This counts on gatewaySaveBody() refusing only gateways that support a surcharge,
    // since the rate field exists for those alone.
    const std::optional<Json> body = gatewaySaveBody(_gateway, values);
    if (!body) {
        _feeRate->setErrorText(texts::discountRangeError(pageTexts(this), u"3"_s));
        return;
    }
    // Comes after the check, so a refused rate leaves the button usable. While the request runs,
    // the disabled button keeps a second click from starting another save.
    setSaving(true);
    const auto notifier = _scope.notifier(paymentGatewayNotifierProvider);
    const bool configured = _gateway.isConfigured;
    // The request works on copies of the key, the body and the configured flag, so it does not
    // read the sheet's members while it is suspended.
    runAction(this,
        [notifier, configured, key = _gateway.gateway, body = *body]() -> QCoro::Task<void> {
            // A gateway that already has a configuration is updated; one set up for the first time
            // is created by a different call.
            if (configured) {
                auto updating = notifier->updateGateway(key, body);
                co_await std::move(updating);
            } else {
                auto configuring = notifier->configureGateway(key, body);
                co_await std::move(configuring);
            }
        },
        { .done =
                [this] {
                    // The signal comes last because the sheet may not outlive it. The message is
                    // shown on the page, which stays after the sheet has closed, and is skipped
                    // when the page is gone.
                    setSaving(false);
                    if (_page)
                        SnackBarHelper::showSuccess(
                            _page, texts::savedSuccessfully(pageTexts(this)));
                    emit closeRequested();
                },
            .failed = [this](std::exception_ptr) { setSaving(false); } });
}

void GatewayConfigSheet::test()
{
    setTesting(true);
    // The previous answer is hidden first, so it cannot be taken for the result of the test now
    // running.
    _testResult->hide();
    std::optional<Json> credentials;
    QList<std::pair<QString, QString>> typed;
    for (const CredentialField *field : _credentials)
        typed.append({ field->key(), field->text() });
    // A null result leaves the optional empty, so the notifier is told that no credentials were
    // given and does not receive an empty object.
    if (Json collected = collectGatewayCredentials(typed); !collected.is_null())
        credentials = std::move(collected);
    const auto notifier = _scope.notifier(paymentGatewayNotifierProvider);
    // The sheet may be closed while the test is under way. This guarded pointer turns null then,
    // and it has to be checked after the wait before any member is used through this.
    QPointer<GatewayConfigSheet> self(this);
    runForOwner(this,
        [this, self, notifier, credentials, key = _gateway.gateway,
            environment = _environment]() -> QCoro::Task<void> {
            auto testing = notifier->testGateway(key, credentials, environment);
            const std::optional<Json> answer = co_await std::move(testing);
            if (!self)
                co_return;
            setTesting(false);
            const GatewayTestLine line = gatewayTestLine(pageTexts(this), answer);
            _testResult->setText(line.text);
            // Green marks a passed test and brick red a failed one. The colour is set on every run
            // because the same label is used again for the next answer.
            keepAccentText(
                _testResult, argb(line.passed ? fixedcolors::kForest : fixedcolors::kBrick));
            _testResult->show();
        });
}

void GatewayConfigSheet::disconnect()
{
    const AppLocalizations l10n = pageTexts(this);
    // The request sits in the callback handed to the dialog, so the click on the button does not
    // disconnect anything by itself.
    ConfirmationDialog::askThen(this, texts::disconnect(l10n),
        texts::disconnectGatewayConfirmation(l10n), ConfirmationDialog::deleteOptions(this),
        [this] {
            const auto notifier = _scope.notifier(paymentGatewayNotifierProvider);
            // The key and the notifier are captured by value for the request. As with saving, the
            // message goes to the page, if it still exists, and the signal to close comes last.
            runAction(this,
                [notifier, key = _gateway.gateway] { return notifier->disconnectGateway(key); },
                { .done = [this] {
                    if (_page)
                        SnackBarHelper::showSuccess(
                            _page, texts::gatewayDisconnected(pageTexts(this)));
                    emit closeRequested();
                } });
        });
}

// Called in pairs: true before the request, false from both its success and its failure callback.
// Leaving out either would keep the button disabled in a sheet that is still open.
void GatewayConfigSheet::setSaving(bool saving)
{
    _save->setEnabled(!saving);
    if (QWidget *loader = _save->findChild<AppLoader *>())
        loader->setVisible(saving);
}

// Needs the button made by buildConnection(), so it may be called only for a configured gateway.
// test() meets this, as that button is what starts it.
void GatewayConfigSheet::setTesting(bool testing)
{
    _test->setEnabled(!testing);
    if (QWidget *loader = _test->findChild<AppLoader *>())
        loader->setVisible(testing);
}
