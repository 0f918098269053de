#pragma once

#include "data/models/clients/account.h"

#include "state/subscription.h"
#include "ui/bottom_sheet.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class AddressFormSection;
class AppLocalizations;
class HolderArea;
class QStackedLayout;
class QVBoxLayout;
struct AddressDetails;

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Button;
class TextField;
} // namespace ui

/// The accounts whose name holds the trimmed search as one piece, letter case aside; all for a
/// blank search.
[[nodiscard]] QList<Account> accountsContaining(
    const QList<Account> &accounts, const QString &search);

/// The price list a chosen account brings to the client form: its default list when that is a
/// whole number, none when it is something else; `current` when the account names none.
[[nodiscard]] std::optional<QString> priceListAfterChoosing(
    const Account &account, const std::optional<QString> &current);

/// What the sheet ended with: an account picked from the list, or one it created.
struct AccountSelection {
    Account account;
    bool created = false;
};

/// The company's accounts under a search, the selected one marked, with a form to create a new
/// account on the spot. While the accounts load it shows the loader; a failed read shows the
/// failure with its retry, never an empty list.
class AccountSelectorSheet : public ui::BottomSheet {
    Q_OBJECT
public:
    AccountSelectorSheet(state::Scope &scope, std::optional<QString> selectedId, QWidget *parent);

    /// Opens the sheet over `context`; the account chosen or created, or none when closed.
    static QCoro::Task<std::optional<AccountSelection>> choose(
        QWidget *context, state::Scope &scope, std::optional<QString> selectedId);

    [[nodiscard]] const std::optional<AccountSelection> &selection() const { return _selection; }

private:
    void setCreating(bool creating);
    void buildHeader(const AppLocalizations &l10n);
    QWidget *buildList(const AppLocalizations &l10n);
    QWidget *buildForm(const AppLocalizations &l10n);
    void renderList();
    [[nodiscard]] QWidget *buildRows(const QList<Account> &accounts);
    void finish(Account account, bool created);
    void createAccount();
    [[nodiscard]] bool formIsValid();
    void keepPickedPlace(const AddressDetails &picked);

    state::Scope &_scope;
    std::optional<QString> _selectedId;
    std::optional<AccountSelection> _selection;
    bool _createMode = false;
    bool _busy = false;
    QVBoxLayout *_headerHolder = nullptr;
    QWidget *_header = nullptr;
    QStackedLayout *_modes = nullptr;
    ui::TextField *_search = nullptr;
    HolderArea *_list = nullptr;
    state::Subscription _accounts;
    ui::TextField *_name = nullptr;
    ui::TextField *_email = nullptr;
    QString _phone;
    ui::TextField *_website = nullptr;
    AddressFormSection *_address = nullptr;
    ui::TextField *_line2 = nullptr;
    ui::TextField *_notes = nullptr;
    std::optional<double> _latitude;
    std::optional<double> _longitude;
    std::optional<QString> _formattedAddress;
    ui::Button *_create = nullptr;
};
