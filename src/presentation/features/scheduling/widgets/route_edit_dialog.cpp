/*
 * Edits a route's name, notes, return to start and, where a company is given, its owner. The
 * constructor fills the fields from the route, and after the dialog has closed the caller asks
 * changes() for the outcome. Nothing is stored or sent from here.
 */
#include "presentation/features/scheduling/widgets/route_edit_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/switch.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Without a company id there is no owner field, so _chosenOwner keeps the loaded value and
// changes() reports no new owner.
RouteEditDialog::RouteEditDialog(state::Scope &scope, const std::optional<QString> &companyId,
    const DailyRoute &route, QWidget *parent)
    : ui::Dialog(texts::editRoute(pageTexts(parent)), parent)
    , _loadedOwner(route.assignedTo)
    , _chosenOwner(route.assignedTo)
    , _name(new ui::TextField(texts::name(pageTexts(parent))))
    , _notes(new ui::TextArea(texts::notes(pageTexts(parent)), 3))
    , _returnToStart(new ui::Switch(texts::returnToStart(pageTexts(parent))))
{
    const AppLocalizations l10n = pageTexts(parent);
    setObjectName(u"routeEditDialog"_s);
    _name->setObjectName(u"routeEditName"_s);
    _name->setHint(texts::routeNameHint(l10n));
    _name->setText(route.name.value_or(QString()));
    _notes->setObjectName(u"routeEditNotes"_s);
    _notes->setHint(texts::notesOptional(l10n));
    _notes->setText(route.notes.value_or(QString()));
    _returnToStart->setObjectName(u"routeEditReturnToStart"_s);
    _returnToStart->setChecked(route.returnToStart);
    auto *returnHint = new QLabel(texts::returnToStartDescription(l10n));
    keepMutedText(returnHint);
    if (companyId) {
        _ownerArgs.companyId = *companyId;
        _ownerArgs.label = texts::assignedTo(l10n);
        if (route.assignedTo)
            _ownerArgs.selectedUserId = QString::number(*route.assignedTo);
        // Runs after _owner has been set below. The arguments are kept as a member because the
        // field is given the whole set again, with the new selection in it.
        _ownerArgs.onChanged = [this](const std::optional<QString> &userId) {
            bool parsed = false;
            const qint64 id = userId ? userId->toLongLong(&parsed) : 0;
            if (parsed)
                _chosenOwner = id;
            _ownerArgs.selectedUserId = userId;
            _owner->setArgs(_ownerArgs);
        };
        _owner = new TeamMemberSelectorField(scope, l10n, _ownerArgs);
        _owner->setObjectName(u"routeEditOwner"_s);
        contentLayout()->addWidget(_owner);
    }
    contentLayout()->addWidget(_name);
    contentLayout()->addWidget(_notes);
    contentLayout()->addWidget(_returnToStart);
    contentLayout()->addWidget(returnHint);
    addAction(texts::cancel(l10n), ActionRole::Secondary, Rejected);
    addAction(texts::save(l10n), ActionRole::Primary, kSaved);
}

std::optional<DailyRouteChanges> RouteEditDialog::changes() const
{
    // Any result but Save, such as Cancel, yields no changes at all.
    if (result() != kSaved)
        return std::nullopt;
    // Name, notes and the switch are passed on even if untouched, the texts without outer spaces.
    // The owner is included only when it differs: loaded 5 and chosen 5 gives none, chosen 8 gives
    // 8.
    return DailyRouteChanges { .name = _name->text().trimmed(),
        .notes = _notes->text().trimmed(),
        .returnToStart = _returnToStart->isChecked(),
        .assignedTo = _chosenOwner != _loadedOwner ? _chosenOwner : std::nullopt };
}
