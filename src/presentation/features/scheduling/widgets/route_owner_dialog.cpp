/*
 * Asks whose route a new one will be and keeps the create button disabled until someone is set.
 * Each pick in the selector runs through choose(), which stores the id and switches the button;
 * the field is then given its arguments again with the new selection. The stored id leaves the
 * dialog through owner(), and only when it closed with kCreate.
 */
#include "presentation/features/scheduling/widgets/route_owner_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/common_actions.h"
#include "ui/buttons/button.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

RouteOwnerDialog::RouteOwnerDialog(
    state::Scope &scope, const QString &companyId, std::optional<qint64> owner, QWidget *parent)
    : ui::Dialog(texts::createRoute(pageTexts(parent)), parent)
    , _field(nullptr)
    , _create(nullptr)
{
    const AppLocalizations l10n = pageTexts(parent);
    setObjectName(u"routeOwnerDialog"_s);
    setMessage(texts::routeOwnerHint(l10n));
    _args.companyId = companyId;
    _args.label = texts::routeOwnerQuestion(l10n);
    _args.selectedUserId = owner ? std::optional(QString::number(*owner)) : std::nullopt;
    // The selector hands ids over as text: "42" becomes 42, while no id, or text that is no whole
    // number, leaves no owner and disables the button.
    _args.onChanged = [this](const std::optional<QString> &userId) {
        bool parsed = false;
        const qint64 id = userId ? userId->toLongLong(&parsed) : 0;
        choose(parsed ? std::optional(id) : std::nullopt);
        _args.selectedUserId = userId;
        _field->setArgs(_args);
    };
    _field = new TeamMemberSelectorField(scope, l10n, _args);
    _field->setObjectName(u"routeOwnerField"_s);
    contentLayout()->addWidget(_field);
    addAction(texts::cancel(l10n), ActionRole::Secondary, Rejected);
    _create = addAction(texts::create(l10n), ActionRole::Primary, kCreate);
    _create->setObjectName(u"routeOwnerCreate"_s);
    // Must follow the second addAction(), since choose() dereferences _create, which is null until
    // then.
    choose(owner);
}

void RouteOwnerDialog::choose(std::optional<qint64> owner)
{
    _owner = owner;
    _create->setEnabled(_owner.has_value());
}

std::optional<qint64> RouteOwnerDialog::owner() const
{
    return result() == kCreate ? _owner : std::nullopt;
}
