/*
 * Keeps three widgets in one stack and lets render() pick which one shows from the state of the
 * account list: a progress bar, the plain name input or the picker. render() runs once at the end
 * of construction, on each change the subscription reports and after the field's own changes, so
 * the display is derived anew from _id and the list. A click on the picker opens the account
 * sheet, whose answer sets _id and leaves through chosen(); the clear button leaves through
 * cleared().
 */
#include "presentation/features/clients/client_form/client_account_field.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "presentation/common/clients/accounts_notifier.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/clients/client_form/account_selector_sheet.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/progress/linear_progress.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The result points into `accounts`, so it must not outlive that list. No id and an id that is not
// in the list both give null.
const Account *accountOf(const QList<Account> &accounts, const std::optional<QString> &id)
{
    if (!id)
        return nullptr;
    for (const Account &account : accounts)
        if (account.id == *id)
            return &account;
    return nullptr;
}

} // namespace

ClientAccountField::ClientAccountField(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _states(new QStackedLayout)
    , _text(new ui::TextField)
    , _picker(new QWidget)
    , _shown(new QLabel)
    , _clear(new ui::IconButton(u"close"_s))
{
    setObjectName(u"clientAccountField"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addLayout(_states);
    // The bar has to be the first widget added, because render() brings it up by index 0.
    _states->addWidget(new ui::LinearProgress);
    _text->setObjectName(u"clientAccount"_s);
    _text->setLabel(texts::account(l10n));
    _text->setPrefixIcon(u"business"_s);
    connect(_text, &ui::TextField::textChanged, this, &ClientAccountField::typed);
    _states->addWidget(_text);

    _picker->setObjectName(u"clientAccountPicker"_s);
    _picker->setCursor(Qt::PointingHandCursor);
    auto *column = new QVBoxLayout(_picker);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.xxs);
    auto *label = new QLabel(texts::account(l10n));
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    column->addWidget(label);
    auto *row = new QHBoxLayout;
    row->addWidget(new IconView(u"business"_s, 20, ui::theme().colors.onSurfaceVariant));
    _shown->setObjectName(u"clientAccountShown"_s);
    // An account name is free text; without this QLabel would guess the format and could render a
    // name holding tags as rich text.
    _shown->setTextFormat(Qt::PlainText);
    row->addWidget(_shown, 1);
    _clear->setObjectName(u"clientAccountClear"_s);
    // The id goes before the signal, so a listener meets a field that is already empty, and
    // render() then hides this button.
    connect(_clear, &ui::IconButton::clicked, this, [this] {
        _id.reset();
        emit cleared();
        render();
    });
    row->addWidget(_clear);
    row->addWidget(new IconView(u"arrow_drop_down"_s, 24, ui::theme().colors.onSurfaceVariant));
    column->addLayout(row);
    auto *helper = new QLabel(texts::accountHelper(l10n));
    helper->setWordWrap(true);
    helper->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(helper);
    column->addWidget(helper);
    _states->addWidget(_picker);

    _accounts = state::watch(scope, accountsListProvider, this, [this](const auto &) { render(); });
    render();
}

// Puts the form's account in place without emitting chosen() or cleared(). Both the id and the
// text are kept, because the list may still be loading and either the picker or the input may end
// up showing.
void ClientAccountField::show(const std::optional<QString> &id, const QString &text)
{
    _id = id;
    if (_text->text() != text)
        _text->setText(text);
    render();
}

void ClientAccountField::render()
{
    const auto accounts = _scope.read(accountsListProvider);
    // The plain input is for a failure with nothing to show. When an error comes with an earlier
    // list, that list still feeds the picker.
    if (accounts.hasError() && !accounts.hasValue()) {
        _states->setCurrentWidget(_text);
        return;
    }
    if (!accounts.hasValue()) {
        _states->setCurrentIndex(0);
        return;
    }
    // An id missing from the list shows the select text and no clear button, but _id keeps it. The
    // name of a newly created account therefore appears as soon as a later list holds it.
    const Account *account = accountOf(accounts.value(), _id);
    _shown->setText(account ? account->name : texts::selectAccount(pageTexts(this)));
    if (account)
        setTextColor(_shown, ui::theme().colors.onSurface);
    else
        keepMutedText(_shown);
    _clear->setVisible(account != nullptr);
    _states->setCurrentWidget(_picker);
}

void ClientAccountField::mouseReleaseEvent(QMouseEvent *event)
{
    // Releases over the bar or the plain input open nothing, nor does one dragged off the picker
    // before letting go.
    if (_states->currentWidget() == _picker && event->button() == Qt::LeftButton
        && _picker->geometry().contains(event->position().toPoint()))
        openSheet();
    QWidget::mouseReleaseEvent(event);
}

void ClientAccountField::openSheet()
{
    // The field may be destroyed while the sheet is open, so nothing of it is touched after the
    // wait until `self` is checked. A closed sheet leaves the account as it was.
    QPointer<ClientAccountField> self(this);
    runForOwner(this, [this, self]() -> QCoro::Task<> {
        auto choosing = AccountSelectorSheet::choose(this, _scope, _id);
        const std::optional<AccountSelection> selection = co_await std::move(choosing);
        if (!self || !selection)
            co_return;
        _id = selection->account.id;
        emit chosen(selection->account, selection->created);
        render();
    });
}
