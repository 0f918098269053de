/*
 * Builds the receipt form and turns it into either a recorded payment or a card charge. The input
 * pieces are created once and then moved between a one-column and a two-column layout as the
 * window width changes, so typed text survives a resize. The chosen method, client, project and
 * photo live in the screen's own fields, and each choice refreshes the pieces that depend on it.
 * Saving passes a chain of checks, then goes to chargeCard() if the method has a gateway and to
 * record() otherwise. Both raise the busy flag first, lower it on every outcome, and leave the
 * page only after success.
 */
#include "presentation/features/billing/quick_payment/quick_payment_screen.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/placeholder_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "data/labels/country_labels.h"
#include "data/models/billing/payment_method.h"
#include "data/models/clients/client.h"
#include "data/models/projects/project.h"
#include "l10n/page_texts.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/payment_recording.h"
#include "presentation/common/clients/client_selector_field.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/cards/card_checks.h"
#include "presentation/common/payments/cards/card_entry_section.h"
#include "presentation/common/payments/cards/card_fields.h"
#include "presentation/common/payments/cards/qb_payment_actions_holder.h"
#include "presentation/common/payments/cards/saved_payment_methods_list.h"
#include "presentation/common/payments/check_photo_section.h"
#include "presentation/common/payments/check_photo_step.h"
#include "presentation/common/payments/check_photo_uploads_holder.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/payments/payment_sheet_parts.h"
#include "presentation/common/payments/payment_writes_holder.h"
#include "presentation/common/projects/project_selector_field.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/fields/picker_opening_field.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"
#include "presentation/common/widgets/form_title_bar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/features/billing/quick_payment/quick_payment_rules.h"
#include "presentation/features/billing/quick_payment/receipt_open_invoices.h"
#include "presentation/features/billing/shared/payment_form_steps.h"

#include "router/router.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/pickers/date_picker.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Lower bound of the payment date, used both by the picker and by the clamp in setPaymentDate().
const QDate kEarliestReceipt(2020, 1, 1);
constexpr int kReceiptNotesLines = 3;
// Compared with the width of the whole window, not of this widget: 900 gives two columns, 899
// gives one.
constexpr int kReceiptTwoColumnsFrom = 900;
constexpr int kReceiptHelperLines = 2;
// Segment numbers follow the order of the addSegment() calls in buildSavedCards(), counted from
// zero. Swapping those calls without these values would swap the meaning of the choice.
constexpr int kSavedSegment = 0;
constexpr int kNewSegment = 1;
constexpr int kSavedCardsIcon = 18;

// A field with its supporting line under it, in small muted text.
QWidget *withSupportingLine(QWidget *field, const QString &helper)
{
    auto *block = new QWidget;
    QLabel *line = styledLabel(helper, ui::theme().text.bodySmall);
    line->setWordWrap(true);
    // In line with the supporting texts of the fields themselves.
    line->setIndent(ui::theme().spacing.lg);
    keepMutedText(line);
    ui::column(block, ui::theme().spacing.xs, { field, line });
    return block;
}

// Blanks count as nothing here: "  " gives no value and " Ann " gives "Ann". Used for the
// cardholder name of a new card.
std::optional<QString> receiptTrimmedOrNone(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

// Unlike receiptTrimmedOrNone(), this drops only a truly empty text: "  " is passed on as typed.
std::optional<QString> receiptTextOrNone(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

// Takes the piece out of the layout it stands in, keeping it alive under `holder`.
void moveReceiptPiece(QWidget *piece, QWidget *holder)
{
    if (QWidget *old = piece->parentWidget(); old && old->layout())
        old->layout()->removeWidget(piece);
    // The new parent must be set before the old column is deleted, or the piece would be destroyed
    // along with it.
    piece->setParent(holder);
}

} // namespace

// The order matters: buildPieces() creates the fields, _body is made next, and arrange() needs
// both. _paymentDate starts as the user's today, which is also the latest date the form accepts.
QuickPaymentScreen::QuickPaymentScreen(
    state::Scope &scope, QuickPaymentRoute route, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _route(std::move(route))
    , _paymentDate(userToday(scope))
{
    setObjectName(u"quickPaymentScreen"_s);
    const AppLocalizations l10n = pageTexts(this);
    _bar = new SaveButtonBar([this] { save(); }, false, texts::registerReceipt(l10n), u"check"_s);
    _bar->setObjectName(u"quickPaymentSaveBar"_s);
    _bar->button()->setObjectName(u"quickPaymentSave"_s);
    buildPieces();
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"quickPaymentScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    _body = new QWidget;
    scroll->setWidget(_body);
    QVBoxLayout *column = ui::column(
        this, 0, { formTitleBar(texts::newReceipt(l10n), u"quickPaymentTitle"_s), scroll });
    // The scroll area takes all spare height, and the save bar stands outside it, so the button
    // stays in view however long the form grows.
    column->setStretch(1, 1);
    column->addWidget(_bar);
    // The pieces show once arranged in the page: shown before, each would open as a window of
    // its own for a moment.
    arrange(false);
    // The amount field follows the visibility setting even when it is changed elsewhere. The
    // subscription is kept in a member so that it lasts as long as the screen.
    _moneyShown = state::watch(
        scope, financialVisibilityProvider, this, [this](const auto &) { refreshMoney(); });
    // Focus is asked for once control is back in the event loop, after the constructor has
    // finished. With the line edit as the timer's context, nothing is called if it is destroyed
    // first.
    QTimer::singleShot(0, _amount->lineEdit(), qOverload<>(&QWidget::setFocus));
}

// Creates each input piece once, without placing it in the page; arrange() does the placing.
// Pieces that come and go get a holder with an empty layout, so their content can be replaced
// without touching the page's own layout.
void QuickPaymentScreen::buildPieces()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *bannerHolder = new QWidget;
    bannerHolder->setObjectName(u"quickPaymentBannerSlot"_s);
    _bannerSlot = ui::column(bannerHolder, 0, {});

    _amount = new ui::TextField(texts::paymentAmount(l10n));
    _amount->setObjectName(u"quickPaymentAmount"_s);
    _amount->setHelperText(texts::paymentAmountHelper(l10n));
    _amount->setHelperMaxLines(kReceiptHelperLines);
    // One currency supplies both the prefix symbol and the code the formatter works with, so what
    // is shown matches how typing is formatted.
    const DisplayCurrency currency
        = displayCurrencyOf(_scope.read(userSettingsProvider).valueOrNull());
    _amount->setPrefixText(currency.symbol + u' ');
    _amount->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    _amountBinding = InputFormatterBinding::bind(
        _amount->lineEdit(), { std::make_shared<CurrencyInputFormatter>(currency.code) });

    // The selector reports a pick and chooseMethod() writes it back with setValue(). The gateway
    // and check tests read the value from the selector, so no second copy of the method is kept
    // here.
    _method = new PaymentMethodSelectorField(_scope, this);
    _method->setObjectName(u"quickPaymentMethod"_s);
    _method->setOnChanged([this](const PaymentMethod &method) { chooseMethod(method); });
    _method->setOnManage([this] { managePaymentMethods(); });
    _methodBlock = withSupportingLine(
        _method, countrylabels::paymentMethodHelper(l10n, companyCountryCode(_scope)));

    _clientBlock = new QWidget;
    _client = new ClientSelectorField(_scope, l10n,
        { .onChanged = [this](const std::optional<Client> &client) { chooseClient(client); },
            .helperText = texts::paymentClientHelper(l10n) });
    _client->setObjectName(u"quickPaymentClient"_s);
    _project = new ProjectSelectorField(_scope, l10n,
        { .onChanged = [this](const std::optional<Project> &project) { chooseProject(project); },
            .helperText = texts::paymentProjectHelper(l10n) });
    _project->setObjectName(u"quickPaymentProject"_s);
    // A project is picked among those of a client, so this field stays hidden until chooseClient()
    // has one.
    _project->setVisible(false);
    ui::column(_clientBlock, ui::theme().spacing.lg, { _client, _project });

    _savedCards = buildSavedCards();
    auto *cardSlot = new QWidget;
    cardSlot->setObjectName(u"quickPaymentCardSlot"_s);
    _cardSlot = ui::column(cardSlot, 0, {});

    _checkPhoto = new CheckPhotoSection(
        _scope.read(checkPhotoPickerProvider), [this](const std::optional<CheckPhoto> &photo) {
            // The screen keeps the photo, since record() sends it, and hands it back to the
            // section for display. The two must be set together or the page would show a photo
            // other than the one uploaded.
            _photo = photo;
            _checkPhoto->setPhoto(photo);
        });
    _checkPhoto->setVisible(false);

    _date = new PickerOpeningField(texts::paymentDate(l10n));
    _date->setObjectName(u"quickPaymentDate"_s);
    _date->setPrefixIcon(u"calendar_today"_s);
    _date->setHelperText(texts::paymentDateHelper(l10n));
    _date->setHelperMaxLines(kReceiptHelperLines);
    connect(_date, &PickerOpeningField::pickRequested, this, [this] {
        // The date cannot be changed while a save is running.
        if (!_busy)
            pickDate();
    });
    // Going through the setter, even for the starting value, fills in the field's text as well as
    // the member.
    setPaymentDate(_paymentDate);

    _description = new ui::TextField(texts::descriptionOptional(l10n));
    _description->setObjectName(u"quickPaymentDescription"_s);
    _description->setHelperText(texts::paymentDescriptionHelper(l10n));
    _description->setHelperMaxLines(kReceiptHelperLines);
    _description->setHint(texts::descriptionPlaceholder(l10n));
    _reference = new ui::TextField(texts::referenceNumberOptional(l10n));
    _reference->setObjectName(u"quickPaymentReference"_s);
    _reference->setHelperText(texts::paymentReferenceHelper(l10n));
    _reference->setHelperMaxLines(kReceiptHelperLines);
    _reference->setHint(texts::referenceNumberHint(l10n));
    _notes = new ui::TextArea(texts::notesOptional(l10n), kReceiptNotesLines);
    _notes->setObjectName(u"quickPaymentNotes"_s);
    _notes->setHelperText(texts::paymentNotesHelper(l10n));
    _notes->setHelperMaxLines(kReceiptHelperLines);
    _openInvoices = new ReceiptOpenInvoices(
        _scope, [this](const QString &invoiceId) { settleInvoice(invoiceId); });
    refreshBanner();
}

QWidget *QuickPaymentScreen::buildSavedCards()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *section = new QWidget;
    section->setObjectName(u"quickPaymentSavedCards"_s);
    auto *icon = new QLabel;
    keepAccentIcon(icon, u"credit_card"_s, kSavedCardsIcon, theme.colors.primary);
    QLabel *title = styledLabel(texts::savedCards(l10n), theme.text.titleSmall);
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    _savedOrNew = new ui::SegmentedButton;
    _savedOrNew->setObjectName(u"quickPaymentSavedOrNew"_s);
    _savedOrNew->addSegment(texts::saved(l10n), u"credit_card"_s);
    _savedOrNew->addSegment(texts::newLabel(l10n), u"add_card"_s);
    // Matches the initial _useSaved of false. It is set before the connection below, so the
    // starting choice does not reach chooseSavedOrNew() while the form is still being built.
    _savedOrNew->setSelected({ kNewSegment });
    connect(_savedOrNew, &ui::SegmentedButton::selectionChanged, this,
        [this](const QSet<int> &selected) { chooseSavedOrNew(selected.contains(kSavedSegment)); });
    auto *header = new QWidget;
    // A long title wraps beside the choice on a narrow page rather than widening it.
    title->setWordWrap(true);
    QHBoxLayout *headerRow = ui::row(header, theme.spacing.sm, { icon, title });
    headerRow->setStretchFactor(title, 1);
    headerRow->addWidget(_savedOrNew);
    auto *listHolder = new QWidget;
    _savedListSlot = ui::column(listHolder, 0, {});
    ui::column(section, theme.spacing.sm, { header, listHolder });
    return section;
}

// Places the same pieces in one or two columns. _wide is empty before the first call, so
// arrange(false) from the constructor passes the equality test; later calls with an unchanged
// width class return at once, which keeps frequent resize events cheap.
void QuickPaymentScreen::arrange(bool wide)
{
    if (_wide == wide)
        return;
    _wide = wide;
    const ui::Theme &theme = ui::theme();
    QWidget *banner = _bannerSlot->parentWidget();
    QWidget *cardSlot = _cardSlot->parentWidget();
    // Every piece placed below has to be listed here too. One left out would stay in its old
    // column and be deleted with it at the next change of layout.
    const QList<QWidget *> pieces { banner, _amount, _methodBlock, _clientBlock, _savedCards,
        cardSlot, _checkPhoto, _date, _description, _reference, _notes, _openInvoices };
    for (QWidget *piece : pieces)
        moveReceiptPiece(piece, _body);
    // A widget takes a new layout only when it has none, so the old one goes first. Deleting a
    // layout does not delete the widgets it arranged, and on the first call there is none, which
    // delete accepts.
    delete _body->layout();
    // By now the columns hold no pieces, so only the empty frames are destroyed. The search covers
    // direct children of _body; in the wide layout that is the outer frame, which takes its left
    // and right columns with it.
    for (QWidget *old :
        _body->findChildren<QWidget *>(u"quickPaymentColumn"_s, Qt::FindDirectChildrenOnly))
        old->deleteLater();
    const QMargins inset(theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    if (!wide) {
        QVBoxLayout *column = ui::column(_body, theme.spacing.lg, {}, inset);
        column->addWidget(banner);
        column->addSpacing(theme.spacing.sm);
        // What comes and goes with the choices stands after the fields typed in.
        const QList<QWidget *> inOrder { _amount, _methodBlock, _clientBlock, _savedCards, cardSlot,
            _date, _description, _reference, _notes, _checkPhoto, _openInvoices };
        for (QWidget *piece : inOrder)
            column->addWidget(piece);
        column->addStretch();
        // Each piece was hidden by its change of parent, so both layouts end with this call.
        showPieces();
        return;
    }
    auto *left = new QWidget(_body);
    left->setObjectName(u"quickPaymentColumn"_s);
    QVBoxLayout *leftColumn = ui::column(left, theme.spacing.lg,
        QList<QWidget *> { _amount, _methodBlock, _clientBlock, _date, _openInvoices });
    leftColumn->addStretch();
    auto *right = new QWidget(_body);
    right->setObjectName(u"quickPaymentColumn"_s);
    QVBoxLayout *rightColumn = ui::column(right, theme.spacing.lg,
        { static_cast<QWidget *>(_description), static_cast<QWidget *>(_reference),
            static_cast<QWidget *>(_notes), _savedCards, cardSlot,
            static_cast<QWidget *>(_checkPhoto) });
    rightColumn->addStretch();
    auto *columns = new QWidget(_body);
    // The shared object name is how the next arrange() finds this frame for removal.
    columns->setObjectName(u"quickPaymentColumn"_s);
    QHBoxLayout *row = ui::row(columns, theme.spacing.xl, {});
    row->addWidget(left, 1, Qt::AlignTop);
    row->addWidget(right, 1, Qt::AlignTop);
    QVBoxLayout *column = ui::column(_body, theme.spacing.xl, { banner, columns }, inset);
    column->addStretch();
    showPieces();
}

// Restores what should be visible after a move. Pieces that are always present are shown outright;
// the others are decided again from the current route, method, client and visibility setting, so a
// resize cannot reveal a piece that was hidden for a reason.
void QuickPaymentScreen::showPieces()
{
    for (QWidget *piece : { _bannerSlot->parentWidget(), _methodBlock,
             static_cast<QWidget *>(_date), static_cast<QWidget *>(_description),
             static_cast<QWidget *>(_reference), static_cast<QWidget *>(_notes) })
        piece->show();
    // A receipt for a quote offers no client or project choice, so _clientId and _projectId stay
    // empty on that path.
    _clientBlock->setVisible(!_route.quoteId);
    _checkPhoto->setVisible(checkMethodChosen());
    _openInvoices->follow(_route.quoteId ? std::nullopt : _clientId, _projectId);
    refreshCardPieces();
    refreshMoney();
}

void QuickPaymentScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange(window()->width() >= kReceiptTwoColumnsFrom);
}

// Called whenever the method changes, because the message and icon depend on it. A quote with a
// card method gives a warning, a quote with another method gives the receipt icon, and no quote
// gives the bolt whatever the method is.
void QuickPaymentScreen::refreshBanner()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool warn = _route.quoteId && gatewayChosen();
    QString icon = u"bolt"_s;
    if (_route.quoteId)
        icon = warn ? u"warning"_s : u"receipt"_s;
    // takeAt() hands over the layout item but not its widget, so both are deleted; otherwise the
    // old banner would stay on the page under the new one.
    while (QLayoutItem *item = _bannerSlot->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    _banner = new InfoBanner(
        { .message = quickPaymentBanner(l10n, _route.quoteId, _route.quoteLabel, gatewayChosen()),
            .iconName = icon,
            .type = warn ? InfoBannerType::warning : InfoBannerType::info });
    _banner->setObjectName(u"quickPaymentBanner"_s);
    _bannerSlot->addWidget(_banner);
}

void QuickPaymentScreen::refreshMoney()
{
    _amount->setVisible(showsMoney());
}

void QuickPaymentScreen::chooseMethod(const PaymentMethod &method)
{
    // The value has to be set first, since the three refreshes below read the method back from the
    // selector.
    _method->setValue(method);
    _checkPhoto->setVisible(checkMethodChosen());
    refreshBanner();
    refreshCardPieces();
}

// Brings the saved cards and the card entry in line with the method, client and saved-or-new
// choice. It can be called at any time and does nothing costly when nothing changed: the saved
// list is made only once Saved is first chosen, and the entry section only when first needed or
// when the gateway's name differs.
void QuickPaymentScreen::refreshCardPieces()
{
    const bool savedShown = !_route.quoteId && _clientId && gatewayChosen();
    _savedCards->setVisible(savedShown);
    if (savedShown && _useSaved && !_savedList)
        rebuildSavedList();
    if (_savedList)
        _savedList->setVisible(_useSaved);
    const bool entryShown = cardEntryShown();
    _cardSlot->parentWidget()->setVisible(entryShown);
    // The entry is only hidden, not deleted, so switching from a card method to another and back
    // finds the typed card still there.
    if (!entryShown)
        return;
    const std::optional<QString> gatewayName = _method->value()->gatewayName;
    // The test for an existing section comes first: two absent gateway names compare equal, so
    // without it a gateway with no name would never get its first section.
    if (_cardEntry && _cardGateway == gatewayName)
        return;
    // The section names who keeps a saved card; what was typed stays in the new one.
    const std::optional<TypedCard> typed
        = _cardEntry ? std::optional(_cardEntry->fields().typed()) : std::nullopt;
    // The holder's name is read on its own because it is not among the values copied back from the
    // typed card. All reading has to happen before the delete below.
    const QString holder = _cardEntry ? _cardEntry->fields().name->text() : QString();
    const bool keep = _cardEntry && _cardEntry->saveCard();
    delete _cardEntry;
    _cardGateway = gatewayName;
    _cardEntry = new CardEntrySection(pageTexts(this), gatewayName);
    _cardEntry->setSaveCard(keep);
    if (typed) {
        CardFields &fields = _cardEntry->fields();
        fields.name->setText(holder);
        fields.number->setText(typed->number);
        fields.month->setText(typed->month);
        fields.year->setText(typed->year);
        fields.cvv->setText(typed->cvv);
    }
    _cardSlot->addWidget(_cardEntry);
}

// Switches between charging a saved card and a new one. Going to New forgets the picked card, so
// returning to Saved requires a fresh pick before save() will charge anything.
void QuickPaymentScreen::chooseSavedOrNew(bool saved)
{
    // Also stops a loop: _useSaved is already updated when the button is set below, so a change
    // reported from there would end here.
    if (saved == _useSaved)
        return;
    _useSaved = saved;
    if (!saved) {
        _savedCard.reset();
        if (_savedList)
            _savedList->setSelected(std::nullopt);
    }
    _savedOrNew->setSelected({ saved ? kSavedSegment : kNewSegment });
    refreshCardPieces();
}

void QuickPaymentScreen::rebuildSavedList()
{
    delete _savedList;
    // Cleared before the early return, so no pointer to the deleted list remains when there is no
    // client.
    _savedList = nullptr;
    if (!_clientId)
        return;
    _savedList
        = new SavedPaymentMethodsList(_scope, *_clientId, [this](const QbPaymentToken &card) {
              _savedCard = card;
              _savedList->setSelected(card);
          });
    _savedListSlot->addWidget(_savedList);
}

// The one rule for showing the entry. save() relies on the same conditions when it reads
// _cardEntry: a gateway, no quote and no saved card in use mean refreshCardPieces() has built it.
bool QuickPaymentScreen::cardEntryShown() const
{
    return gatewayChosen() && !_useSaved && !_route.quoteId;
}

// A change of client discards everything that belonged to the previous one: the project, the
// picked card and the list of saved cards. The new id is stored first because the refreshes that
// follow read it.
void QuickPaymentScreen::chooseClient(const std::optional<Client> &client)
{
    _clientId = client ? std::optional(client->id) : std::nullopt;
    _clientName = client ? std::optional(client->name) : std::nullopt;
    _projectId.reset();
    _client->setArgs({ .clientId = _clientId,
        .clientName = _clientName,
        .onChanged = [this](const std::optional<Client> &next) { chooseClient(next); },
        .helperText = texts::paymentClientHelper(pageTexts(this)) });
    // No project id is passed, so the field loses the previous client's project along with
    // _projectId.
    _project->setArgs(
        { .onChanged = [this](const std::optional<Project> &project) { chooseProject(project); },
            .helperText = texts::paymentProjectHelper(pageTexts(this)),
            .clientId = _clientId });
    _project->setVisible(_clientId.has_value());
    // Another client's saved cards are not this one's: back to a new card.
    _savedCard.reset();
    delete _savedList;
    _savedList = nullptr;
    // Set to true only so that chooseSavedOrNew(false) gets past its check for an unchanged
    // choice. Without it, a form already on New would skip refreshCardPieces(), and the saved
    // cards section would not appear or vanish with the client.
    _useSaved = true;
    chooseSavedOrNew(false);
    _openInvoices->follow(_clientId, _projectId);
}

void QuickPaymentScreen::chooseProject(const std::optional<Project> &project)
{
    _projectId = project ? std::optional(project->id) : std::nullopt;
    _project->setArgs({ .projectId = _projectId,
        .onChanged = [this](const std::optional<Project> &next) { chooseProject(next); },
        .helperText = texts::paymentProjectHelper(pageTexts(this)),
        .clientId = _clientId });
    _openInvoices->follow(_clientId, _projectId);
}

void QuickPaymentScreen::managePaymentMethods()
{
    openPaymentMethodSettings(this, _scope);
}

// Opens the payment page of the invoice and waits for its result. Nothing from this form is
// recorded in that case. Ignored while a save is running, so that the two cannot overlap.
void QuickPaymentScreen::settleInvoice(const QString &invoiceId)
{
    router::Router *router = routerOf(this);
    if (!router || _busy)
        return;
    const QString location = locationOf(routeids::payment, { { u"invoiceId", invoiceId } });
    runForOwner(this, [self = QPointer(this), router, location]() -> QCoro::Task<void> {
        // The screen may be gone by the time the pushed page closes, hence the QPointer test
        // afterwards. A page closed without a result gives no bool, and this form then stays open
        // with its entries.
        const QVariant paid = co_await router->push(location);
        // Recorded on the invoice: the receipt the user came for is made.
        if (self && paid.typeId() == QMetaType::Bool && paid.toBool())
            leaveFormPage(self, true, locationOf(routeids::payments));
    });
}

void QuickPaymentScreen::pickDate()
{
    // An empty answer leaves the date as it was.
    if (const std::optional<QDate> date
        = askPaymentDate(this, _paymentDate, kEarliestReceipt, userToday(_scope)))
        setPaymentDate(*date);
}

void QuickPaymentScreen::setPaymentDate(QDate date)
{
    // Keeps the date between the earliest receipt day and today, whoever calls: 2019-12-31 becomes
    // 2020-01-01, and a future day becomes today. Today is read anew each time, so the upper bound
    // moves on if the form stays open past midnight.
    _paymentDate = std::clamp(date, kEarliestReceipt, userToday(_scope));
    // The noon hour is only there for the formatter and is not stored; _paymentDate remains a
    // plain date.
    _date->setText(
        paymentDateText(pageTexts(this), u"yMd"_s, QDateTime(_paymentDate, QTime(12, 0))));
}

bool QuickPaymentScreen::showsMoney() const
{
    return _scope.read(financialVisibilityProvider);
}

// Decides between charging and recording: a method that carries a gateway id is charged through
// chargeCard(), any other is written by record(). With no method chosen the answer is false.
bool QuickPaymentScreen::gatewayChosen() const
{
    return _method && _method->value() && _method->value()->paymentGatewayId.has_value();
}

bool QuickPaymentScreen::checkMethodChosen() const
{
    return _method && _method->value() && isCheckMethodName(_method->value()->name);
}

bool QuickPaymentScreen::validate()
{
    const std::optional<QString> problem = receiptAmountProblem(pageTexts(this), _amount->text());
    _amount->setErrorText(problem.value_or(QString()));
    // Run even if the amount has failed, so that both fields are checked on one press. The line
    // above clears an earlier amount error by setting an empty text.
    const bool methodValid = _method->validate();
    return !problem && methodValid;
}

// _busy also blocks save(), the date picker and the settling of invoices. Every path that sets it
// must clear it again, including the failure callbacks, or the form would stay locked.
void QuickPaymentScreen::setBusy(bool busy)
{
    _busy = busy;
    _bar->setSaving(busy);
}

// The checks go from general to specific, and each one that fails returns before anything is sent.
// Hidden amounts come first, because an error on the amount field could not be seen while the
// field is hidden.
void QuickPaymentScreen::save()
{
    if (_busy)
        return;
    const AppLocalizations l10n = pageTexts(this);
    // Confirming only turns the amounts on, which brings the field back through the watch made in
    // the constructor. The user has to press the button again to save.
    if (!showsMoney()) {
        // Nothing is recorded unseen: the user first shows and types the amount.
        ConfirmationDialog::askThen(this, texts::paymentAmountsHiddenTitle(l10n),
            texts::paymentAmountsHiddenMessage(l10n),
            { .confirmLabel = texts::showAmounts(l10n), .iconName = u"visibility"_s },
            [this] { _scope.notifier(financialVisibilityProvider)->toggle(); });
        return;
    }
    if (!validate())
        return;
    // Past this point the method is known to exist, which gatewayChosen() and record() build on.
    if (!_method->value()) {
        SnackBarHelper::showError(this, texts::pleaseSelectPaymentMethod(l10n));
        return;
    }
    if (gatewayChosen()) {
        if (_route.quoteId) {
            SnackBarHelper::showError(this, texts::quotePaymentCardNotSupported(l10n));
            return;
        }
        if (_useSaved && !_savedCard) {
            // Only a picked saved card is charged here; the hidden card fields never are.
            SnackBarHelper::showError(this, texts::pickSavedCardToCharge(l10n));
            return;
        }
        if (!_useSaved) {
            const CardProblem problem = firstCardProblem(_cardEntry->fields().typed());
            if (problem != CardProblem::none) {
                SnackBarHelper::showError(this, cardProblemText(problem, l10n));
                return;
            }
        }
        chargeCard();
        return;
    }
    record();
}

// Expects the checks of save() to have passed: either _savedCard is set or the card entry exists
// and its values are acceptable. Only the description goes along from the free texts; the date,
// reference and notes belong to record().
void QuickPaymentScreen::chargeCard()
{
    setBusy(true);
    // Charged in the currency the amount was typed in.
    const ChargeDetails details { .clientId = _clientId,
        .projectId = _projectId,
        .description = receiptTextOrNone(_description->text()),
        .currency = displayCurrencyOf(_scope.read(userSettingsProvider).valueOrNull()).code };
    const double amount = CurrencyInputFormatter::parse(_amount->text());
    const auto actions = _scope.notifier(qbPaymentActionsProvider);
    std::function<QCoro::Task<QbPaymentResult>()> work;
    if (_useSaved) {
        // The work holds copies of the id, amount and details, so edits made while the charge runs
        // do not alter it.
        work = [actions, id = _savedCard->id, amount, details]() {
            return actions->chargeWithSavedMethod(id, amount, details);
        };
    } else {
        const TypedCard typed = _cardEntry->fields().typed();
        // The card values are tidied only in this copy; the fields keep what was typed, which
        // matters if the charge is declined and tried again.
        const PaymentCard card { .number = cardNumberWithoutBlanks(typed.number),
            .expMonth = typed.month.trimmed(),
            .expYear = typed.year.trimmed(),
            .securityCode = typed.cvv.trimmed(),
            .cardholderName = receiptTrimmedOrNone(_cardEntry->fields().name->text()) };
        work = [actions, card, amount, save = _cardEntry->saveCard(), details]() {
            return actions->chargeNewCard(card, amount, save, details);
        };
    }
    runAction<QbPaymentResult>(
        this, std::move(work),
        [this](QbPaymentResult result) {
            setBusy(false);
            const AppLocalizations l10n = pageTexts(this);
            // A declined card arrives as a normal result with success false, not as an exception,
            // so both callbacks have to release the form.
            if (!result.success) {
                // Turned down: every entry stays for another try or another card.
                SnackBarHelper::showError(
                    this, result.declineMessage.value_or(texts::paymentFailed(l10n)));
                return;
            }
            // Shown on the window rather than on this page, since the page is left on the next
            // line.
            SnackBarHelper::showSuccess(window(), texts::paymentRecordedSuccessfully(l10n));
            leaveFormPage(this, true, locationOf(routeids::payments));
        },
        [this](std::exception_ptr) { setBusy(false); });
}

// Writes a receipt without charging anything. The values are copied into the receipt before the
// work starts, so later edits to the fields do not reach it.
void QuickPaymentScreen::record()
{
    setBusy(true);
    QuickReceipt receipt { .amount = CurrencyInputFormatter::parse(_amount->text()),
        .methodName = _method->value()->name,
        .paymentDate = _paymentDate,
        .referenceNumber = _reference->text(),
        .notes = _notes->text(),
        .description = _description->text(),
        .quoteId = _route.quoteId,
        .clientId = _clientId,
        .projectId = _projectId };
    const auto writes = _scope.notifier(paymentWritesProvider);
    // The lambda is mutable because the photo's stored path is filled into its own copy of the
    // receipt. _photo outlives a change of method, so whether a check is chosen is passed along
    // with it.
    std::function<QCoro::Task<bool>()> work
        = [this, writes, receipt, photo = _photo,
              isCheck = checkMethodChosen()]() mutable -> QCoro::Task<bool> {
        auto asking = uploadCheckPhotoOrAsk(this, _scope, photo, isCheck);
        // The photo step has to finish before the payment is created, because the payment's body
        // carries the stored path. If the step is aborted, no payment is written.
        const CheckPhotoStep step = co_await std::move(asking);
        if (step.aborted)
            co_return false;
        receipt.checkPhotoPath = step.storedPath;
        auto creating = writes->createPayment(quickReceiptBody(receipt));
        co_await std::move(creating);
        co_return true;
    };
    runAction<bool>(
        this, std::move(work),
        [this](bool recorded) {
            setBusy(false);
            // False means the photo step was aborted: the form is released with its entries
            // intact, and no success is announced.
            if (!recorded)
                return;
            SnackBarHelper::showSuccess(
                window(), texts::paymentRecordedSuccessfully(pageTexts(this)));
            leaveFormPage(this, true, locationOf(routeids::payments));
        },
        [this](std::exception_ptr) { setBusy(false); });
}
