/*
 * Shows one switch for sharing the device's position, with a privacy note under it. The switch
 * follows the state of permissionProvider, while a click goes to change(), which gives or
 * withdraws the consent. _changing joins the two paths: while it is set, watched updates leave the
 * switch alone and further clicks are dropped. When the action ends, in success or failure, the
 * switch is set from the permission state again.
 */
#include "presentation/features/settings/preferences/location_sharing_card.h"

#include "core/services/permission_service.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/location_consent.h"
#include "l10n/texts/permission_prompts.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/maps/location_consent_hook.h"
#include "presentation/common/widgets/cards/settings_card.h"
#include "presentation/common/widgets/labels/wrapped_text_label.h"
#include "presentation/features/settings/shared/settings_switch_row.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/switch.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

LocationSharingCard::LocationSharingCard(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _toggle(new ui::Switch)
    , _note(new WrappedTextLabel(QString()))
{
    setObjectName(u"preferencesLocationSharingCard"_s);
    const AppLocalizations l10n = pageTexts(this);
    _toggle->setObjectName(u"locationSharingSwitch"_s);
    // Who sees the position is read in full, never cut to a row's subtitle.
    _note->setText(texts::locationPrivacyNote(l10n));
    _note->setObjectName(u"locationSharingNote"_s);
    _note->setTextFormat(Qt::PlainText);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(new SettingsCard(texts::locationSharing(l10n), u"location_on"_s,
        { settingsSwitchRow(texts::shareMyLocation(l10n), QString(), _toggle, u"share_location"_s),
            _note },
        SettingsScope::personal, this));
    // clicked comes from the user, not from setChecked, so moving the switch from the state never
    // starts a change.
    connect(_toggle, &QAbstractButton::clicked, this, [this](bool on) { change(on); });
    // The switch shows the agreement of whoever is signed in now, never a stored guess.
    _permissions
        = state::watch(scope, permissionProvider, this, [this](const PermissionState &state) {
              if (!_changing)
                  _toggle->setChecked(state.hasLocationPermission);
          });
    // The watch above is already in place, so a state changed by this refresh reaches the switch.
    runForOwner(this, [notifier = scope.notifier(permissionProvider)]() -> QCoro::Task<> {
        co_await notifier->refreshLocationPermission();
    });
}

void LocationSharingCard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The cards around take no height for width from their rows: the note asks for the lines
    // its width needs itself.
    _note->setMinimumHeight(_note->heightForWidth(_note->width()));
}

void LocationSharingCard::change(bool share)
{
    if (_changing)
        return;
    _changing = true;
    _toggle->setEnabled(false);
    const LocationConsent consent = _scope.read(locationConsentProvider);
    state::Container *scope = &_scope;
    // Success and failure end the same way. The state decides, not the click: if share was true
    // but hasLocationPermission is still false, the switch goes back to off.
    const auto settled = [this] {
        _changing = false;
        _toggle->setEnabled(true);
        _toggle->setChecked(_scope.read(permissionProvider).hasLocationPermission);
    };
    runAction(this,
        [consent, scope, share]() -> QCoro::Task<void> {
            if (share)
                co_await consent.give(*scope);
            else
                co_await consent.withdraw(*scope);
        },
        { .done = settled, .failed = [settled](std::exception_ptr) { settled(); } });
}
