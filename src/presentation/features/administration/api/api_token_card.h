#pragma once

#include "data/models/administration/api_token.h"

#include "ui/card.h"

#include <QDateTime>

#include <functional>

class AppLocalizations;

/// One API token: its name (struck through once it no longer opens the API), its state, its
/// scopes or full access, when it was last used, expires and was made; a menu to revoke it
/// while it is active and to delete it.
class ApiTokenCard : public ui::Card {
    Q_OBJECT
public:
    /// Called with the menu entry chosen: "revoke" or "delete".
    using ChoiceHandler = std::function<void(const QString &)>;

    ApiTokenCard(const AppLocalizations &l10n, const ApiToken &token, const QDateTime &now,
        ChoiceHandler onChosen = {}, QWidget *parent = nullptr);

    [[nodiscard]] const ApiToken &token() const { return _token; }

private:
    void openMenu();

    ApiToken _token;
    ChoiceHandler _onChosen;
};
