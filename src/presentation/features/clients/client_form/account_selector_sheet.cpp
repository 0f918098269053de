/*
 * Lets the user pick an account from a searchable list or create one in a form, as two pages of a
 * single bottom sheet that setCreating() switches between. Rows are rebuilt by renderList() when
 * the accounts provider changes and when the search text does. Both ways out meet in finish(),
 * which stores the selection and accepts the sheet; choose() awaits the closing and hands that
 * selection to its caller. Two free functions hold the rules for searching accounts and for the
 * price list that follows from a choice.
 */
#include "presentation/features/clients/client_form/account_selector_sheet.h"

#include "core/utils/numbers/number_text.h"
#include "data/models/geocoding/address_details.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/accounts_screens.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/clients/accounts_notifier.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/maps/address_form_section.h"
#include "presentation/common/phone/phone_input_field.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/dialogs/dialog_header.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/clients/client_page/client_page_parts.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Starting heights of the two pages; both lie inside the drag range of 0.4 to 0.95 that the
// constructor sets.
constexpr qreal kSheetListHeight = 0.6;
constexpr qreal kSheetFormHeight = 0.85;

// Turns blank input into no value, so an untouched field is sent as absent and not as empty text:
// "  " gives nothing, " a@b " gives "a@b".
std::optional<QString> accountTextOrNone(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

// The scroll area takes ownership of content, and the caller has to place the returned widget,
// which has no parent yet.
QScrollArea *accountSheetScroll(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    return scroll;
}

} // namespace

// Matches the name anywhere and without regard to case, keeping the order given: " ac " finds both
// "Acme" and "Pacific". A blank search keeps the whole list.
QList<Account> accountsContaining(const QList<Account> &accounts, const QString &search)
{
    const QString piece = search.trimmed().toLower();
    if (piece.isEmpty())
        return accounts;
    QList<Account> kept;
    for (const Account &account : accounts)
        if (account.name.toLower().contains(piece))
            kept.append(account);
    return kept;
}

// An account without a default price list leaves the current choice alone. One with a default
// replaces it, even by nothing: a default that parses as 12 gives "12", while one that cannot be
// parsed as a whole number clears the choice.
std::optional<QString> priceListAfterChoosing(
    const Account &account, const std::optional<QString> &current)
{
    if (!account.defaultPriceListId)
        return current;
    const std::optional<qint64> whole = numbertext::parseWhole(*account.defaultPriceListId);
    return whole ? std::optional(QString::number(*whole)) : std::nullopt;
}

AccountSelectorSheet::AccountSelectorSheet(
    state::Scope &scope, std::optional<QString> selectedId, QWidget *parent)
    : ui::BottomSheet(parent)
    , _scope(scope)
    , _selectedId(std::move(selectedId))
{
    setObjectName(u"accountSelectorSheet"_s);
    const AppLocalizations l10n = pageTexts(parent);
    setDragRange(0.4, 0.95);
    setHeightFraction(kSheetListHeight);
    // The header gets a layout of its own so that buildHeader() can replace it without disturbing
    // its place above the rule.
    _headerHolder = new QVBoxLayout;
    _headerHolder->setContentsMargins({});
    contentLayout()->addLayout(_headerHolder);
    auto *rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    contentLayout()->addWidget(rule);
    // Placed first: a stack shows the first page it takes, a window of its own while unplaced.
    _modes = new QStackedLayout;
    contentLayout()->addLayout(_modes, 1);
    // The order fixes the page numbers setCreating() uses: 0 for the list, 1 for the form.
    _modes->addWidget(buildList(l10n));
    _modes->addWidget(buildForm(l10n));
    // Builds the first header as well as choosing the page, so it needs _headerHolder and both
    // pages in place.
    setCreating(false);
    // The watch comes after buildList(), because renderList() uses the _search and _list made
    // there.
    _accounts
        = state::watch(scope, accountsListProvider, this, [this](const auto &) { renderList(); });
    renderList();
}

QCoro::Task<std::optional<AccountSelection>> AccountSelectorSheet::choose(
    QWidget *context, state::Scope &scope, std::optional<QString> selectedId)
{
    // Without a context there is no window to open over, and the caller gets the same answer as
    // for no selection.
    if (!context)
        co_return std::nullopt;
    QPointer<AccountSelectorSheet> sheet
        = new AccountSelectorSheet(scope, std::move(selectedId), context->window());
    // The answer is read from the sheet's selection; the int passed along is left unused, so what
    // finish() stored is what counts.
    auto answering = answerOf<std::optional<AccountSelection>>(
        sheet.data(), [](const AccountSelectorSheet &view, int) { return view.selection(); });
    co_return co_await std::move(answering);
}

void AccountSelectorSheet::setCreating(bool creating)
{
    // Stored before the header is built, since buildHeader() reads it to choose the title and
    // buttons.
    _createMode = creating;
    buildHeader(pageTexts(this));
    _modes->setCurrentIndex(creating ? 1 : 0);
    // Going back to the list leaves the height as it is, so the sheet does not shrink under the
    // user.
    if (creating)
        setHeightFraction(kSheetFormHeight);
}

void AccountSelectorSheet::buildHeader(const AppLocalizations &l10n)
{
    if (_header) {
        _headerHolder->removeWidget(_header);
        // Deletion is deferred because this can run inside the click of a button that belongs to
        // the old header; deleting at once would destroy the sender during its own signal.
        _header->deleteLater();
    }
    // Closing rejects the sheet from either page, whereas the back button of the form only returns
    // to the list.
    DialogHeader::Options options { .title
        = _createMode ? texts::newAccount(l10n) : texts::selectAccount(l10n),
        .onClose = [this] { reject(); } };
    if (_createMode) {
        auto *back = new ui::IconButton(u"arrow_back"_s);
        back->setObjectName(u"accountSelectorBack"_s);
        connect(back, &ui::IconButton::clicked, this, [this] { setCreating(false); });
        options.leading = back;
    } else {
        auto *create = new ui::Button(texts::newLabel(l10n), ui::Button::Variant::Text);
        create->setObjectName(u"accountSelectorNew"_s);
        create->setIconName(u"add"_s);
        connect(create, &ui::Button::clicked, this, [this] { setCreating(true); });
        options.trailing = create;
    }
    _header = new DialogHeader(options);
    _headerHolder->addWidget(_header);
}

QWidget *AccountSelectorSheet::buildList(const AppLocalizations &l10n)
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(
        ui::theme().spacing.lg, ui::theme().spacing.md, ui::theme().spacing.lg, 0);
    _search = new ui::TextField;
    _search->setObjectName(u"accountSelectorSearch"_s);
    _search->setHint(texts::search(l10n));
    _search->setPrefixIcon(u"search"_s);
    // Typing filters the accounts already held: the provider is read again but not invalidated.
    // The close icon is there only while there is text to clear.
    connect(_search, &ui::TextField::textChanged, this, [this](const QString &text) {
        _search->setSuffixIcon(text.isEmpty() ? QString() : u"close"_s);
        renderList();
    });
    connect(_search, &ui::TextField::suffixIconClicked, this, [this] { _search->setText({}); });
    column->addWidget(_search);
    _list = new HolderArea(u"accountSelectorList"_s);
    column->addWidget(_list, 1);
    return page;
}

void AccountSelectorSheet::renderList()
{
    const auto accounts = _scope.read(accountsListProvider);
    // The test is on the full list, not on the matches, so a search that finds nothing keeps its
    // field and can be changed. While there is no value, after an error or without accounts there
    // is nothing to search, and the field is hidden.
    _search->setVisible(accounts.hasValue() && !accounts.hasError() && !accounts.value().isEmpty());
    const auto retry = [this] { _scope.invalidate(accountsListProvider); };
    _list->show<QList<Account>>(accounts, retry,
        // No accounts is shown with the rows: it offers to create the first one.
        [this](const QList<Account> &listed) { return buildRows(listed); });
}

// Takes the full list and applies the search itself, which lets it tell apart having no accounts,
// where creating one is offered, from having no match, where it is not. Each outcome comes back
// inside a scroll area.
QWidget *AccountSelectorSheet::buildRows(const QList<Account> &accounts)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *list = new QWidget;
    QVBoxLayout *rows = ui::column(list, 0);
    rows->setAlignment(Qt::AlignTop);
    QScrollArea *scroll = accountSheetScroll(list);
    if (accounts.isEmpty()) {
        auto *empty = new EmptyState({ .icon = u"business"_s,
            .title = texts::noAccountsFound(l10n),
            .actionLabel = texts::createFirst(l10n),
            .onAction = [this] { setCreating(true); } });
        empty->setObjectName(u"accountSelectorNone"_s);
        rows->addWidget(empty);
        return scroll;
    }
    const QList<Account> kept = accountsContaining(accounts, _search->text());
    if (kept.isEmpty()) {
        auto *empty
            = new EmptyState({ .icon = u"search_off"_s, .title = texts::noResultsFound(l10n) });
        empty->setObjectName(u"accountSelectorNoResults"_s);
        rows->addWidget(empty);
        return scroll;
    }
    for (const Account &account : kept) {
        // With no account selected before, _selectedId is empty and equals no id, so no row is
        // marked.
        const bool selected = account.id == _selectedId;
        // The handler holds its own copy of the account, as the list it came from may be replaced
        // before the click. The false tells finish() that the account existed already.
        auto *row = new TintedRow([this, account] { finish(account, false); }, selected ? 1.0 : 0);
        row->setObjectName(u"accountSelectorRow_"_s + account.id);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm,
            ui::theme().spacing.sm, ui::theme().spacing.sm);
        line->addWidget(new IconView(u"business"_s, 20,
            selected ? ui::theme().colors.primary : ui::theme().colors.onSurfaceVariant));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(0);
        texts->addWidget(clientPageLine(account.name));
        // An account with 3 clients gets a second line made of the number and the lower-cased
        // label; with 0 the name stands alone.
        if (account.clientsCount >= 1)
            texts->addWidget(clientPageLine(
                QString::number(account.clientsCount) + u' ' + texts::clients(l10n).toLower(),
                true));
        line->addLayout(texts, 1);
        if (selected) {
            auto *mark = new IconView(u"check_circle"_s, 20, ui::theme().colors.primary);
            mark->setObjectName(u"accountSelectorSelected"_s);
            line->addWidget(mark);
        }
        rows->addWidget(row);
    }
    return scroll;
}

// Runs once, from the constructor, so what was typed is still there after a visit to the list and
// back. Name, email and the other inputs stay in members for createAccount() to read.
QWidget *AccountSelectorSheet::buildForm(const AppLocalizations &l10n)
{
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.md,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    column->setSpacing(ui::theme().spacing.md);
    _name = AppFormField::name(
        texts::accountName(l10n), [l10n] { return texts::pleaseEnterName(l10n); }, {},
        u"business"_s);
    _name->setObjectName(u"accountSelectorName"_s);
    _name->setHelperText(texts::accountNameHelper(l10n));
    column->addWidget(_name);
    _email = AppFormField::email(
        [l10n](const QString &text) {
            // The email may be left blank; otherwise the check asks for no more than an @
            // somewhere, so "abc" is refused and "a@b" passes.
            return text.trimmed().isEmpty() || text.contains(u'@')
                ? QString()
                : texts::pleaseEnterValidEmail(l10n);
        },
        texts::accountEmailHelper(l10n));
    _email->setObjectName(u"accountSelectorEmail"_s);
    column->addWidget(_email);
    auto *phone = new PhoneInputField(
        l10n, { .label = texts::phone(l10n), .caption = texts::accountPhoneHelper(l10n) });
    phone->setObjectName(u"accountSelectorPhone"_s);
    // The phone field itself is not kept in a member, so its number is copied to _phone on each
    // change, and createAccount() reads it from there.
    connect(
        phone, &PhoneInputField::changed, this, [this](const QString &number) { _phone = number; });
    column->addWidget(phone);
    _website = new ui::TextField;
    _website->setObjectName(u"accountSelectorWebsite"_s);
    _website->setLabel(texts::accountWebsiteLabel(l10n));
    _website->setHelperText(texts::accountWebsiteHelper(l10n));
    column->addWidget(_website);
    _address = new AddressFormSection(_scope, l10n, {}, {});
    // The coordinates and the formatted address come from the picked suggestion alone, so they are
    // stored apart from the address inputs that createAccount() reads.
    _address->setOnPicked([this](const AddressDetails &picked) { keepPickedPlace(picked); });
    column->addWidget(_address);
    _line2 = new ui::TextField;
    _line2->setObjectName(u"accountSelectorLine2"_s);
    _line2->setLabel(texts::addressLine2(l10n));
    column->addWidget(_line2);
    _notes = new ui::TextField;
    _notes->setObjectName(u"accountSelectorNotes"_s);
    _notes->setLabel(texts::notes(l10n));
    _notes->setHelperText(texts::accountNotesHelper(l10n));
    column->addWidget(_notes);
    _create = new ui::Button(texts::create(l10n));
    _create->setObjectName(u"accountSelectorCreate"_s);
    connect(_create, &ui::Button::clicked, this, [this] { createAccount(); });
    column->addWidget(_create);
    column->addStretch(1);
    return accountSheetScroll(form);
}

void AccountSelectorSheet::keepPickedPlace(const AddressDetails &picked)
{
    // The place is the last suggestion's: coordinates only as a pair, its formatted address even
    // when it has none, so nothing of an earlier pick stays behind.
    const bool located = picked.latitude && picked.longitude;
    // The pair is tested for presence, not for value: a latitude of 0.0 on the equator counts,
    // while a latitude without a longitude stores neither.
    _latitude = located ? picked.latitude : std::nullopt;
    _longitude = located ? picked.longitude : std::nullopt;
    _formattedAddress = picked.formattedAddress;
}

bool AccountSelectorSheet::formIsValid()
{
    // Both checks run before the results are joined; writing them straight into the && would skip
    // the email whenever the name fails, and its message would wait for the next try. The casts
    // hold because buildForm() makes both fields through AppFormField.
    const bool name = static_cast<AppFormField *>(_name)->validate();
    const bool email = static_cast<AppFormField *>(_email)->validate();
    return name && email;
}

void AccountSelectorSheet::createAccount()
{
    // A request under way blocks a second one, so repeated clicks cannot create the account twice.
    if (_busy || !formIsValid())
        return;
    _busy = true;
    _create->setEnabled(false);
    const AddressFormSection::Address address = _address->address();
    // The inputs are gathered into a value before the request starts, so later typing does not
    // alter what is sent.
    AccountFields fields { .name = _name->text().trimmed(),
        // A new account is active, as the account form makes it.
        .status = u"active"_s,
        .email = accountTextOrNone(_email->text()),
        .phone = accountTextOrNone(_phone),
        .website = accountTextOrNone(_website->text()),
        .notes = accountTextOrNone(_notes->text()),
        .address = accountTextOrNone(address.street),
        .addressLine2 = accountTextOrNone(_line2->text()),
        .city = accountTextOrNone(address.city),
        .state = accountTextOrNone(address.state),
        .zipCode = accountTextOrNone(address.postalCode),
        .country = accountTextOrNone(address.country) };
    fields.latitude = _latitude;
    fields.longitude = _longitude;
    fields.formattedAddress = _formattedAddress;
    // Fetched here and captured by value, so the coroutine below works from its own captures and
    // does not reach into the sheet.
    const auto accounts = _scope.notifier(accountsProvider);
    runAction<Account>(
        this,
        [accounts, fields]() -> QCoro::Task<Account> {
            co_return co_await accounts->createAccount({ .fields = fields });
        },
        [this](Account created) { finish(std::move(created), true); },
        // The form keeps what was typed, for another try.
        [this](const std::exception_ptr &) {
            // Cleared on failure alone: after a success finish() closes the sheet, and the button
            // has no further use.
            _busy = false;
            _create->setEnabled(true);
        });
}

// The selection is stored before accept(), because closing the sheet is what lets choose() read
// it. The created flag lets the caller tell a new account from a picked one.
void AccountSelectorSheet::finish(Account account, bool created)
{
    _selection = AccountSelection { std::move(account), created };
    accept();
}
