#pragma once

#include "data/models/administration/admin_company.h"

#include "ui/card.h"

class AppLocalizations;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// One company of the operators' list: its logo, name, e-mail, place, team size and creation
/// day; the whole card opens the company.
class CompanyCard : public ui::Card {
    Q_OBJECT
public:
    CompanyCard(state::Scope &scope, const AppLocalizations &l10n, const AdminCompany &company,
        QWidget *parent = nullptr);
};
