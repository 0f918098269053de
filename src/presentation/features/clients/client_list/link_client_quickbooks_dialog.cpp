/*
 * Lets the user search QuickBooks customers and pick one, either to link a client or to import
 * one. Text typed in the field starts a pause, its end starts a search, and the search runs a
 * coroutine whose answer is stored and drawn. Each search takes a new generation number, and an
 * answer is used only while its number is still the latest. The loader, the failure, the empty
 * note and the rows are pages of one stack, chosen from the stored state whenever it is drawn.
 */
#include "presentation/features/clients/client_list/link_client_quickbooks_dialog.h"

#include "core/constants/app_constants.h"
#include "core/errors/error_messages.h"
#include "core/providers/shared_state_providers.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/provider_future.h"
#include "core/utils/time/clock_timer.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/clients/client_list/quickbooks_customer_search_provider.h"
#include "presentation/features/clients/client_page/client_page_parts.h"

#include "state/container.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

constexpr auto kCustomerSearchPause = std::chrono::milliseconds(500);
constexpr int kLinkDialogHeight = 350;
constexpr int kImportDialogHeight = 400;
constexpr int kLinkDialogWide = 680;
constexpr int kLinkDialogNarrow = 400;

// Reads a value as text whatever its JSON type: a string comes without its quotes, the number 42
// as "42" and true as "true". A missing key or a null gives an empty string, so callers can't tell
// those from an empty text.
QString jsonText(const nlohmann::ordered_json &json, const char *key)
{
    const auto found = json.find(key);
    if (found == json.end() || found->is_null())
        return {};
    if (found->is_string())
        return QString::fromStdString(found->get<std::string>());
    return QString::fromStdString(found->dump());
}

QLabel *centredNote(const QString &name)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

// Anything but a JSON object gives a record with empty texts and no error.
QuickBooksCustomerRecord QuickBooksCustomerRecord::fromJson(const nlohmann::ordered_json &json)
{
    QuickBooksCustomerRecord record;
    if (!json.is_object())
        return record;
    record.id = jsonText(json, "id");
    record.name = jsonText(json, "name");
    // The second key counts only when the first is missing, null or empty; when both have a text,
    // "name" wins.
    if (record.name.isEmpty())
        record.name = jsonText(json, "DisplayName");
    record.company = jsonText(json, "company");
    record.email = jsonText(json, "email");
    record.phone = jsonText(json, "phone");
    record.mobile = jsonText(json, "mobile");
    record.address = jsonText(json, "address");
    record.addressLine2 = jsonText(json, "addressLine2");
    record.city = jsonText(json, "city");
    record.state = jsonText(json, "state");
    record.zipCode = jsonText(json, "zipCode");
    record.country = jsonText(json, "country");
    record.notes = jsonText(json, "notes");
    record.linkedClientId = jsonText(json, "linkedClientId");
    record.clientName = jsonText(json, "clientName");
    return record;
}

// A record with no name goes by its company; with neither, the title is empty.
QString QuickBooksCustomerRecord::title() const
{
    return name.isEmpty() ? company : name;
}

// `_list` is built on `_listHolder`, and members are initialised in the order the class declares
// them, so the holder has to be declared before the layout.
LinkClientToQuickBooksDialog::LinkClientToQuickBooksDialog(
    state::Scope &scope, Purpose purpose, QWidget *parent)
    : ui::Dialog(purpose == Purpose::import ? texts::importFromQuickBooks(pageTexts(parent))
                                            : texts::linkToQuickBooks(pageTexts(parent)),
        parent)
    , _scope(scope)
    , _purpose(purpose)
    , _input(new ui::TextField)
    , _pause(new ClockTimer(scope.read(appClockProvider), this))
    , _area(new QStackedLayout)
    , _loader(new AppLoader(40))
    , _error(centredNote(u"linkQuickBooksError"_s))
    , _empty(centredNote(u"linkQuickBooksEmpty"_s))
    , _scroll(new QScrollArea)
    , _listHolder(new QWidget)
    , _list(new QVBoxLayout(_listHolder))
{
    setObjectName(u"linkClientQuickBooksDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *content = new QWidget;
    const bool importing = purpose == Purpose::import;
    // The content keeps one size whichever page is shown, so the dialog does not jump between
    // loader and rows: an import is 680 by 400, or 400 by 400 on mobile, and a link 50 lower in
    // height.
    content->setFixedSize(AppBreakpoints::isMobile(parent) ? kLinkDialogNarrow : kLinkDialogWide,
        importing ? kImportDialogHeight : kLinkDialogHeight);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.md);
    _input->setObjectName(u"linkQuickBooksSearch"_s);
    _input->setHint(importing ? texts::searchClientsInQuickBooks(l10n)
                              : texts::searchQuickbooksCustomers(l10n));
    _input->setPrefixIcon(u"search"_s);
    column->addWidget(_input);
    keepTextColor(_error, [] { return ui::theme().colors.error; });
    _empty->setText(importing ? texts::noClientsFoundInQuickBooks(l10n)
                              : texts::noQuickbooksCustomersFound(l10n));
    _empty->setFont(ui::theme().font(ui::theme().text.bodySmall));
    _list->setContentsMargins({});
    _list->setAlignment(Qt::AlignTop);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _scroll->setWidget(_listHolder);
    // Placed first: a stack shows the first page it takes, a window of its own while unplaced.
    column->addLayout(_area, 1);
    for (QWidget *page : QList<QWidget *> { _loader, _error, _empty, _scroll })
        _area->addWidget(page);
    contentLayout()->addWidget(content);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"linkQuickBooksCancel"_s);
    connect(
        _input, &ui::TextField::textChanged, this, [this] { _pause->start(kCustomerSearchPause); });
    // The text is read when the pause ends, not when it starts, so the search is for what the
    // field holds by then.
    connect(_pause, &ClockTimer::timeout, this, [this] { search(_input->text()); });
    render();
}

// Gives the picked record, or nothing when the dialog is cancelled or there is no `context` to
// open it over.
QCoro::Task<std::optional<QuickBooksCustomerRecord>> LinkClientToQuickBooksDialog::choose(
    QWidget *context, state::Scope &scope, QString initialSearch, Purpose purpose)
{
    if (!context)
        co_return std::nullopt;
    QPointer<LinkClientToQuickBooksDialog> dialog
        = new LinkClientToQuickBooksDialog(scope, purpose, context->window());
    // The answer is awaited only at the end, so that the focus and the first search are set going
    // while the dialog is open. The initial search goes straight to search(), without the typing
    // pause and without filling the field.
    auto answering = answerOf<std::optional<QuickBooksCustomerRecord>>(
        dialog.data(), [](const LinkClientToQuickBooksDialog &view, int result) {
            return result == QDialog::Accepted ? view.picked() : std::nullopt;
        });
    dialog->_input->setFocus();
    dialog->search(initialSearch);
    co_return co_await std::move(answering);
}

// Starts a search and makes every earlier one stale. An empty text is searched only for an import;
// for a link it asks nothing.
void LinkClientToQuickBooksDialog::search(const QString &text)
{
    if (text.isEmpty() && _purpose == Purpose::link) {
        // Nothing is asked; a shown failure stays until a real search starts.
        ++_generation;
        _results.clear();
        render();
        return;
    }
    // With "oa" sent as 4 and "oak" as 5, an answer to "oa" that comes last finds `_generation` at
    // 5 and is dropped, so slow answers can't replace newer ones.
    const int generation = ++_generation;
    _loading = true;
    // render() puts a failure before results, so the old one has to go or it would cover the new
    // answer.
    _errorText.clear();
    render();
    runForOwner(this, [this, text, generation] { return fetch(text, generation); });
}

// `text` is taken by value, as the coroutine outlives the call that passed it.
QCoro::Task<> LinkClientToQuickBooksDialog::fetch(QString text, int generation)
{
    // The dialog may be gone once the answer comes. After the wait this pointer is tested first,
    // because `_generation` and the other members can be read only while the dialog exists.
    QPointer<LinkClientToQuickBooksDialog> self(this);
    // Records are gathered apart from `_results`, which a failure therefore leaves as it was.
    QList<QuickBooksCustomerRecord> found;
    QString failure;
    try {
        auto browsing = readProviderFuture(_scope, quickBooksCustomerSearchProvider(text));
        const nlohmann::ordered_json answer = co_await std::move(browsing);
        const auto data = answer.find("data");
        // An answer without a "data" array counts as no customers found, not as a failure.
        if (data != answer.end() && data->is_array())
            for (const auto &record : *data)
                found.append(QuickBooksCustomerRecord::fromJson(record));
    } catch (...) {
        failure = friendlyErrorMessage(std::current_exception());
    }
    // A later search owns the dialog now: this answer is dropped.
    if (!self || generation != _generation)
        co_return;
    _loading = false;
    if (failure.isEmpty())
        _results = found;
    else
        _errorText = failure;
    render();
}

// The order of the tests is the order of precedence: loading, then failure, then no results, then
// rows. Rows are built only when they are to be shown, and `_results` may hold an earlier answer
// while the loader covers it.
void LinkClientToQuickBooksDialog::render()
{
    if (_loading) {
        _area->setCurrentWidget(_loader);
        return;
    }
    if (!_errorText.isEmpty()) {
        _error->setText(_errorText);
        _area->setCurrentWidget(_error);
        return;
    }
    if (_results.isEmpty()) {
        _area->setCurrentWidget(_empty);
        return;
    }
    QVBoxLayout *rows = renewCardContent(_list, _listContent);
    rows->setSpacing(0);
    for (const QuickBooksCustomerRecord &record : _results) {
        // Each row keeps its own copy of the record, so a click does not depend on `_results`.
        auto *row = new TintedRow(
            [this, record] {
                // Set before done(), since choose() reads the picked record once the dialog is
                // accepted.
                _picked = record;
                done(QDialog::Accepted);
            },
            0);
        row->setObjectName(u"linkQuickBooksRow_"_s + record.id);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(ui::theme().spacing.sm,
            ui::theme().spacing.xs + ui::theme().spacing.xxs, ui::theme().spacing.sm,
            ui::theme().spacing.xs + ui::theme().spacing.xxs);
        // This local name does not get in the way of `texts::` below: a name before `::` is looked
        // up among namespaces and types, not variables.
        auto *texts = new QVBoxLayout;
        texts->setSpacing(0);
        QLabel *name = clientPageLine(_purpose == Purpose::import ? record.title() : record.name);
        QFont font = name->font();
        font.setWeight(QFont::Medium);
        name->setFont(font);
        texts->addWidget(name);
        if (!record.email.isEmpty())
            texts->addWidget(clientPageLine(record.email, true));
        // Only a warning, and only for an import: the row can still be picked.
        if (_purpose == Purpose::import && !record.linkedClientId.isEmpty()) {
            QLabel *linked = clientPageLine(
                texts::qbAlreadyLinkedToWarning(pageTexts(this), record.clientName));
            linked->setObjectName(u"quickBooksCustomerLinked"_s);
            keepTextColor(linked, [] { return ui::theme().colors.error; });
            texts->addWidget(linked);
        }
        line->addLayout(texts, 1);
        // The id tells apart customers of the same name: id 42 shows as "#42".
        QLabel *number = clientPageLine(u"#"_s + record.id, true);
        number->setFont(ui::theme().font(ui::theme().text.bodySmall));
        line->addWidget(number);
        rows->addWidget(row);
    }
    _area->setCurrentWidget(_scroll);
}
