/*
 * Shows the sync settings of the connection as a form and sends the changed ones when the user
 * saves. `_shown` holds the values last stored and `_edited` those on screen; the save button is
 * enabled by comparing the two. `render` answers changes of the connection and fills both before
 * `buildForm` makes the controls. After that each control goes through `edit`, which changes
 * `_edited` and calls `showEdited` to bring the screen in line. `_form` is null while no form is
 * shown, and `_saving` is set while a save is under way.
 */
#include "presentation/features/integrations/quickbooks/sync_settings/quickbooks_settings_screen.h"

#include "core/navigation/pop_or_go.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/quickbooks/state/quickbooks_actions.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/quickbooks/views/quickbooks_not_connected_view.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/settings_scope_chip.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

using Values = QuickBooksSyncSettingsValues;

constexpr int kChoiceWidth = 150;

// The current value is passed along to choose the offer and comes back as a `qint64` in the item's
// `QVariant`, the type `setValue` is later given.
QList<DropdownItem> intervalItems(qint64 current, const AppLocalizations &l10n)
{
    QList<DropdownItem> items;
    for (const qint64 minutes : offeredSyncIntervals(current))
        items.append({ .value = minutes, .text = syncIntervalText(minutes, l10n) });
    return items;
}

QList<DropdownItem> attemptItems(qint64 current)
{
    QList<DropdownItem> items;
    for (const qint64 attempts : offeredRetryAttempts(current))
        items.append({ .value = attempts, .text = QString::number(attempts) });
    return items;
}

QWidget *settingsSection(const QString &title, const QString &icon, const QList<QWidget *> &rows)
{
    auto *rowsBox = new QWidget;
    ui::column(rowsBox, ui::theme().spacing.sm, rows);
    return new SectionCard({ .child = rowsBox, .title = title, .icon = icon });
}

} // namespace

QuickBooksSettingsScreen::QuickBooksSettingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"quickBooksSettings"_s))
    , _saveBar(new SaveButtonBar(
          [this] { save(); }, false, texts::saveSettings(pageTexts(parent)), u"save"_s))
{
    setObjectName(u"quickBooksSettingsScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *back = new ui::IconButton(u"arrow_back"_s);
    back->setObjectName(u"quickBooksSettingsBack"_s);
    back->setToolTip(texts::back(l10n));
    connect(back, &ui::IconButton::clicked, this,
        [this] { popOrGo(this, locationOf(routeids::quickbooks)); });
    auto *titleRow = new QWidget;
    auto *title
        = new SettingsScopeTitle(texts::quickbooksSyncSettings, SettingsScope::company, this);
    // The row already has its own back button, put in front of the title.
    title->withoutBack();
    ui::row(titleRow, theme.spacing.sm, { back, title });
    _saveBar->setObjectName(u"quickBooksSettingsSaveBar"_s);
    // Disabled and hidden at first, since nothing can be saved until `render` has put up a form.
    _saveBar->button()->setEnabled(false);
    _saveBar->hide();
    ui::column(this, theme.spacing.sm, { titleRow, _body, _saveBar }, theme.spacing.page)
        ->setStretchFactor(_body, 1);
    // Comes last because `render` works on `_body` and `_saveBar`, which have to be set up and in
    // the layout by then.
    _connection = state::watch(
        scope, quickBooksConnectionProvider, this, [this](const auto &) { render(); });
}

std::optional<QuickBooksSyncSettingsValues> QuickBooksSettingsScreen::formValues() const
{
    // Without a form `_edited` holds defaults or the values of a form that is gone, so it isn't
    // given out.
    if (!_form)
        return std::nullopt;
    return _edited;
}

void QuickBooksSettingsScreen::render()
{
    const auto connection = _scope.read(quickBooksConnectionProvider);
    // Once filled, the form keeps the user's edits over the connection read again, and over a
    // read again that fails or is still on its way: only a connection that is gone takes it.
    if (_form && (quickBooksActive(connection) || connection.isLoading() || connection.hasError()))
        return;
    // Drops the connection that was read so that it is read again; the area uses it, and so does
    // the view shown without a connection.
    const auto retry = [this] { _scope.invalidate(quickBooksConnectionProvider); };
    // No connection, or one switched off, is no failure: the way to connect takes the form's
    // place.
    _body->show<std::optional<QuickBooksConnection>>(connection, retry,
        [this, retry](const std::optional<QuickBooksConnection> &known) -> QWidget * {
            if (!known || !known->isActive) {
                // The form makes way for this view, so the pointer is cleared; the lines below
                // then hide the save bar and `showEdited` leaves the old controls alone.
                _form = nullptr;
                return new QuickBooksNotConnectedView(retry);
            }
            const auto &stored = known->syncSettings;
            // Both copies have to be set before `buildForm`, which takes the controls' first
            // values from `_edited`. A connection without stored settings is read from a null JSON
            // value.
            _shown = Values::fromSyncSettings(stored ? stored->json() : nlohmann::ordered_json());
            _edited = *_shown;
            return buildForm();
        });
    // Covers the case where the area holds no content and the builder above has set no form, as
    // with a first read still on its way.
    if (!_body->content())
        _form = nullptr;
    _saveBar->setVisible(_form != nullptr);
    showEdited();
}

// Makes the two choices and their rows first, because the sections take them in and `showEdited`
// needs them later. Controls get their first values before their handlers are attached, so filling
// the form does not count as an edit.
QWidget *QuickBooksSettingsScreen::buildForm()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    _interval = new AppDropdownField(l10n, QString());
    _interval->setObjectName(u"quickBooksSyncInterval"_s);
    _interval->setItems(intervalItems(_edited.syncIntervalMinutes, l10n));
    _interval->setValue(_edited.syncIntervalMinutes);
    _interval->setOnChanged([this](const QVariant &value) {
        // An invalid value is ignored, as `toLongLong` would turn it into 0 and store that as the
        // interval. Capturing `value` by reference works because `edit` calls the function before
        // it returns.
        if (value.isValid())
            edit([&value](Values &values) { values.syncIntervalMinutes = value.toLongLong(); });
    });
    _retries = new AppDropdownField(l10n, QString());
    _retries->setObjectName(u"quickBooksMaxRetryAttempts"_s);
    _retries->setItems(attemptItems(_edited.maxRetryAttempts));
    _retries->setValue(_edited.maxRetryAttempts);
    _retries->setOnChanged([this](const QVariant &value) {
        // Ignores an invalid value for the same reason: it would become 0 attempts.
        if (value.isValid())
            edit([&value](Values &values) { values.maxRetryAttempts = value.toLongLong(); });
    });
    _intervalRow = choiceRow(
        _interval, texts::quickbooksSyncInterval(l10n), texts::quickbooksSyncIntervalDesc(l10n));
    _retryRow = choiceRow(_retries, texts::quickbooksMaxRetryAttempts(l10n),
        texts::quickbooksMaxRetryAttemptsDesc(l10n));

    auto *form = new QWidget;
    form->setObjectName(u"quickBooksSettingsForm"_s);
    auto *column = ui::column(form, theme.spacing.md);
    column->setContentsMargins(0, 0, theme.spacing.lg, theme.spacing.lg);
    column->addWidget(settingsSection(texts::quickbooksAutoSyncSection(l10n), u"sync"_s,
        { switchRow(u"quickBooksAutoSync"_s, texts::quickbooksEnableAutoSync(l10n),
              texts::quickbooksEnableAutoSyncDesc(l10n), &Values::autoSyncEnabled),
            _intervalRow }));
    column->addWidget(settingsSection(texts::quickbooksInitialSyncSection(l10n), u"play_arrow"_s,
        { switchRow(u"quickBooksSyncCustomersOnConnect"_s,
              texts::quickbooksSyncCustomersOnConnect(l10n),
              texts::quickbooksSyncCustomersOnConnectDesc(l10n), &Values::syncCustomersOnConnect),
            switchRow(u"quickBooksSyncProductsOnConnect"_s,
                texts::quickbooksSyncProductsOnConnect(l10n),
                texts::quickbooksSyncProductsOnConnectDesc(l10n),
                &Values::syncProductsOnConnect) }));
    column->addWidget(settingsSection(texts::quickbooksExportSettingsSection(l10n), u"upload"_s,
        { switchRow(u"quickBooksAutoExportOrders"_s, texts::quickbooksAutoExportOrders(l10n),
            texts::quickbooksAutoExportOrdersDesc(l10n), &Values::autoExportOrders) }));
    column->addWidget(settingsSection(texts::quickbooksRetrySettingsSection(l10n), u"replay"_s,
        { switchRow(u"quickBooksAutoRetryFailed"_s, texts::quickbooksAutoRetryFailed(l10n),
              texts::quickbooksAutoRetryFailedDesc(l10n), &Values::autoRetryFailed),
            _retryRow }));
    column->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(form);
    // Set once all controls exist, since `showEdited` takes a non-null `_form` to mean that they
    // do. It points to the form itself, while the scroll area round it is what gets returned.
    _form = form;
    return scroll;
}

// `value` is a pointer to a member, which lets one function serve all the switches: it picks the
// field of `_edited` to read now and the one to write on a toggle.
QWidget *QuickBooksSettingsScreen::switchRow(const QString &name, const QString &title,
    const QString &subtitle, bool QuickBooksSyncSettingsValues::*value)
{
    auto *toggle = new ui::Switch;
    toggle->setObjectName(name);
    toggle->setChecked(_edited.*value);
    // The member pointer is captured by value because the handler outlives this call.
    connect(toggle, &ui::Switch::toggled, this,
        [this, value](bool on) { edit([value, on](Values &values) { values.*value = on; }); });
    auto *row = new QWidget;
    auto *tile = new ui::ListTile(title, subtitle);
    tile->setSubtitleLines(3);
    // The tile takes no mouse events of its own, so it serves as a label and only the switch
    // reacts to a click.
    tile->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui::row(row, ui::theme().spacing.sm, { tile, toggle })->setStretchFactor(tile, 1);
    row->layout()->setContentsMargins({});
    return row;
}

QWidget *QuickBooksSettingsScreen::choiceRow(
    AppDropdownField *field, const QString &title, const QString &subtitle)
{
    // The choice stands under its title, which keeps its whole width in a narrow window.
    field->setFixedWidth(kChoiceWidth);
    auto *row = new QWidget;
    auto *tile = new ui::ListTile(title, subtitle);
    tile->setSubtitleLines(3);
    tile->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *column = ui::column(row, ui::theme().spacing.xs, { tile });
    column->setContentsMargins({});
    auto *fieldLine = new QHBoxLayout;
    // Indents the field by the tile's own left padding, so that it lines up with the title above
    // it.
    fieldLine->addSpacing(ui::theme().components.listTile.padding.left());
    fieldLine->addWidget(field);
    fieldLine->addStretch(1);
    column->addLayout(fieldLine);
    return row;
}

// The one way a control changes `_edited`; going round it would leave the rows' visibility and the
// save button out of date.
void QuickBooksSettingsScreen::edit(const std::function<void(Values &)> &change)
{
    change(_edited);
    showEdited();
}

void QuickBooksSettingsScreen::showEdited()
{
    if (!_form)
        return;
    // Puts the values back into the choices too, so they agree with `_edited` whichever control
    // was changed.
    _interval->setValue(_edited.syncIntervalMinutes);
    _retries->setValue(_edited.maxRetryAttempts);
    // A hidden choice keeps its value, and a change to it is still saved.
    _intervalRow->setVisible(_edited.autoSyncEnabled);
    _retryRow->setVisible(_edited.autoRetryFailed);
    // During a save the button is left as the bar has set it. Otherwise it follows the difference:
    // changing 30 minutes to 60 enables it, and going back to 30 disables it again.
    if (!_saving)
        _saveBar->button()->setEnabled(_shown && _edited != *_shown);
}

void QuickBooksSettingsScreen::save()
{
    // A second call during a save is ignored, so two updates never overlap.
    if (!_form || !_shown || _saving)
        return;
    // Only the settings that differ from the stored ones are sent; with none, the bar does not
    // even enter its saving state.
    const nlohmann::ordered_json changes = changedSyncSettings(*_shown, _edited);
    if (changes.empty())
        return;
    _saving = true;
    _saveBar->setSaving(true);
    const auto actions = _scope.notifier(quickBooksActionsProvider);
    // `actions` and `changes` are copied into the function so that they last as long as the
    // request. `saved` is a copy of the values as they are now, since the user can go on editing
    // until the answer comes.
    runAction(this, [actions, changes] { return actions->updateSyncSettings(changes); },
        { .done =
                [this, saved = _edited] {
                    // Has to be cleared before `showEdited`, which leaves the button alone while a
                    // save is under way.
                    _saving = false;
                    // Takes the values that were sent, not the present ones. If the interval was
                    // sent as 60 and changed to 15 meanwhile, `_shown` gets 60 and the button is
                    // enabled for the 15.
                    _shown = saved;
                    _saveBar->setSaving(false);
                    showEdited();
                    SnackBarHelper::showSuccess(this, texts::settingsSaved(pageTexts(this)));
                },
            .failed =
                [this](std::exception_ptr) {
                    // `_shown` is left as it was, so the edits still count as unsaved and the user
                    // can press save again.
                    _saving = false;
                    _saveBar->setSaving(false);
                    showEdited();
                } });
}
