#pragma once

#include "data/models/clients/account.h"
#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"

#include "state/container.h"
#include "state/subscription.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class SearchableDropdownField;
namespace ui {
class IconButton;
}

/// The field with which a form picks the client (or the business account) of its record. The
/// owner keeps the choice: a pick is reported through `onChanged` or `onAccountSelected`, and
/// the owner hands the new ids back with `setArgs`.
class ClientSelectorField : public QWidget {
    Q_OBJECT
public:
    struct Args {
        std::optional<QString> clientId;
        std::optional<QString> clientName;
        std::function<void(const std::optional<Client> &)> onChanged;
        std::function<void()> onCreateNew;
        std::function<void(const QString &)> onCreateWithQuery;
        bool isRequired = false;
        bool enabled = true;
        std::optional<QString> label;
        std::optional<QString> helperText;
        bool includeAccounts = false;
        std::optional<QString> accountId;
        std::optional<QString> accountName;
        std::function<void(const Account &)> onAccountSelected;
    };

    ClientSelectorField(
        state::Scope &scope, const AppLocalizations &l10n, Args args, QWidget *parent = nullptr);

    /// The owner's new parameters; a changed client or account name replaces the remembered one.
    void setArgs(Args args);
    /// Opens the picker as if the field had been tapped.
    void openPicker();
    /// Runs the required check and shows its message; true when the field passes.
    bool validate();
    [[nodiscard]] SearchableDropdownField *field() const;
    /// The text the closed field shows, or none for the hint.
    [[nodiscard]] std::optional<QString> displayName() const { return _shownName; }

private:
    void buildField();
    state::AsyncValue<QVariantList> loadItems(const QString &query);
    void watchQuery(const QString &query);
    void resolveDisplayName();
    void showName(const std::optional<QString> &name);
    void picked(const QVariant &item);

    state::Scope &_scope;
    AppLocalizations _l10n;
    Args _args;
    std::optional<QString> _remembered;
    std::optional<QString> _shownName;
    QPointer<SearchableDropdownField> _field;
    ui::IconButton *_create = nullptr;
    std::optional<QString> _watchedQuery;
    state::Subscription _clients;
    state::Subscription _accounts;
    std::optional<QString> _detailId;
    state::Subscription _detail;
};
