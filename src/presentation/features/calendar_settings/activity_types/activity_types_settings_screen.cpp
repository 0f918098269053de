/*
 * Builds the settings page that lists a company's own activity types above the built-in ones and
 * sends the user's changes to the backend. Watches on two providers call render(), which hands the
 * type list to the holder area, and buildContent() then makes the rows anew. Clicks on a row open
 * the editor or lead to setActive(), confirmDelete() or saveColors(), which wait for the backend
 * in a coroutine and report through a snack bar. These handlers do not edit the rows themselves;
 * the page changes when a provider delivers a new value.
 */
#include "presentation/features/calendar_settings/activity_types/activity_types_settings_screen.h"

#include "core/tasks/run_for_owner.h"
#include "core/theme/theme_presets.h"
#include "core/utils/json/json_io.h"
#include "data/labels/calendar_labels.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/calendar/scheduled_activity_enums.h"
#include "data/models/calendar/scheduled_activity_type_style.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/activity_types.h"
#include "l10n/texts/activity_types_back_office.h"
#include "l10n/texts/admin_token_settings_screen_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/calendar/activity_colors_notifier.h"
#include "presentation/common/calendar/company_activity_types_provider.h"
#include "presentation/common/company/unified_color_picker_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/permissions/access_denied_wall.h"
#include "presentation/common/permissions/permission_guard.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/cards/subsection_header.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/calendar_settings/activity_types/activity_type_badge.h"
#include "presentation/features/calendar_settings/activity_types/activity_type_editor_dialog.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/list_tile.h"
#include "ui/page_scroll.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The wire name serves as the key of a stored colour, as the tail of a row's object name and as
// the value compared with countsAs entries, so all three must come from here.
QString builtInKey(ScheduledActivityType type)
{
    return QString::fromLatin1(jsonio::wireName(kScheduledActivityTypeNames, type));
}

QLabel *pageNote(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    keepMutedText(label);
    return label;
}

// Searches the built-in types for the one whose wire name equals the key. A key that matches none
// is returned as it stands, so the entry stays visible in the subtitle instead of vanishing.
QString countsAsLabel(const AppLocalizations &l10n, const QString &key)
{
    for (const ScheduledActivityType type : scheduledActivityTypeSystemValues()) {
        if (builtInKey(type) == key)
            return activityTypeLabel(l10n, type);
    }
    return key;
}

// Joins two or three parts: the duration, the active state and, unless countsAs is empty, the
// built-in types it counts as. With two such types the line has the form "duration · state ·
// heading: first, second".
QString customTypeSubtitle(const AppLocalizations &l10n, const CompanyActivityType &type)
{
    QStringList parts { texts::activityTypeMinutes(l10n, int(type.defaultDurationMinutes)),
        type.isActive ? texts::active(l10n) : texts::inactive(l10n) };
    if (!type.countsAs.isEmpty()) {
        QStringList labels;
        for (const QString &key : type.countsAs)
            labels.append(countsAsLabel(l10n, key));
        parts.append(texts::activityTypeCountsAs(l10n) + u": "_s + labels.join(u", "_s));
    }
    return parts.join(u" · "_s);
}

} // namespace

// The order matters here: render() uses both _body and _add without a null check, so both are made
// before the watches that can call it.
ActivityTypesSettingsScreen::ActivityTypesSettingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"activityTypes"_s))
{
    setObjectName(u"activityTypesSettingsScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *wall = new AccessDeniedWall(scope, texts::activityTypes(l10n), u"company.edit"_s);
    wall->setObjectName(u"activityTypesAccessWall"_s);
    auto *guard = new PermissionGuard(scope, &AuthState::mayEditCompany, _body, wall);
    // The stretch gives the guarded area all the height the title leaves over.
    ui::column(this, theme.spacing.sm,
        { new SettingsScopeTitle(texts::activityTypes, SettingsScope::company, this), guard },
        theme.spacing.page)
        ->setStretchFactor(guard, 1);
    _add = new FloatingPageButton(*_body, u"add"_s, texts::addType(l10n), u"activityTypesAdd"_s);
    // An empty optional tells the editor to create a type instead of changing one.
    connect(_add->button(), &QAbstractButton::clicked, this, [this] { openEditor(std::nullopt); });
    _types = state::watch(
        scope, companyActivityTypesProvider, this, [this](const auto &) { render(); });
    // The holder area is given only the type list, while builtInRows() reads the colours on its
    // own. A change of colour therefore needs this second watch to reach the page.
    _colors = state::watch(scope, activityColorsProvider, this, [this](const auto &) { render(); });
}

// Runs for a change in either provider. The type list alone decides whether the page shows rows or
// another state; the colours are read later, while the rows are built.
void ActivityTypesSettingsScreen::render()
{
    const auto retry = [this] { _scope.invalidate(companyActivityTypesProvider); };
    // The list is rebuilt whole: a reload keeps the rows shown until the new ones arrive.
    const auto types = _scope.read(companyActivityTypesProvider);
    // Only a reload with older rows at hand stops here; a first load has no value and a failed one
    // has an error, so both go on to the holder area. A colour change during such a reload is
    // skipped too, but the render that follows the reload reads the colours afresh.
    if (types.isLoading() && types.hasValue() && !types.hasError())
        return;
    _body->show<QList<CompanyActivityType>>(types, retry,
        [this](const QList<CompanyActivityType> &list) { return buildContent(list); });
    // This has to come after show(), which may have put other content in place. When that content
    // is no scroll area, null detaches the button from the one it floated over before.
    if (auto *scroll = qobject_cast<QAbstractScrollArea *>(_body->content()))
        _add->floatOver(scroll);
    else
        _add->floatOver(nullptr);
}

// Makes the whole scrollable page for one list of types. It runs again for each new list, so
// nothing that must outlast a reload may be kept in these widgets.
QWidget *ActivityTypesSettingsScreen::buildContent(const QList<CompanyActivityType> &types)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    content->setObjectName(u"activityTypesList"_s);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, theme.spacing.sm, 0);
    column->setSpacing(theme.spacing.sm);
    column->addWidget(pageNote(texts::activityTypesDescription(l10n)));
    column->addWidget(new SubsectionHeader({ .title = texts::customTypes(l10n) }));
    // Only the company's own list can be empty; the built-in rows further down are added in either
    // case.
    if (types.isEmpty()) {
        // The card lays out its own content: a second layout on it would be refused, and the
        // card left empty.
        auto *card = new ui::Card;
        card->setObjectName(u"activityTypesNone"_s);
        auto *none = new QLabel(texts::noResultsFound(l10n));
        none->setObjectName(u"activityTypesNoneText"_s);
        card->contentLayout()->addWidget(none);
        column->addWidget(card);
    }
    for (const CompanyActivityType &type : types)
        column->addWidget(customTypeRow(type));
    column->addWidget(new SubsectionHeader({ .title = texts::builtInTypes(l10n) }));
    column->addWidget(pageNote(texts::activityColorsDescription(l10n)));
    column->addWidget(builtInRows());
    auto *reset = new ui::Button(texts::resetToDefaults(l10n), ui::Button::Variant::Outlined);
    reset->setObjectName(u"activityTypesReset"_s);
    reset->setIconName(u"restart_alt"_s);
    // A reset removes no stored entries: it writes the colour from activityTypeColor() for every
    // built-in type, as upper-case hex, in one save. It starts at once, without a confirmation.
    connect(reset, &QAbstractButton::clicked, this, [this] {
        TextKeyMap<QString> defaults;
        for (const ScheduledActivityType type : scheduledActivityTypeSystemValues())
            defaults.insert(
                builtInKey(type), colorToHex(QColor::fromRgba(activityTypeColor(type))).toUpper());
        saveColors(std::move(defaults));
    });
    column->addWidget(reset, 0, Qt::AlignLeft);
    // Room for the floating button at the end of the list.
    column->addSpacing(theme.spacing.xxl + theme.spacing.xxl);
    column->addStretch(1);

    return ui::surfaceScroll(content);
}

// One row holds a tile that opens the editor, the active switch and the delete button. The click
// handlers capture the type by value, because the reference points into a list that may be gone by
// the time of a click.
QWidget *ActivityTypesSettingsScreen::customTypeRow(const CompanyActivityType &type)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *row = new QWidget;
    row->setObjectName(u"activityType_"_s + type.id);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto *tile = new ui::ListTile(type.name, customTypeSubtitle(l10n, type));
    tile->setObjectName(u"activityTypeTile_"_s + type.id);
    // The subtitle can grow long when a type counts as several built-in ones, so it gets a second
    // line.
    tile->setSubtitleLines(2);
    auto *badge = new ActivityTypeBadge(ActivityTypeBadge::Look::tinted, 40);
    badge->show(type.icon(), QColor::fromRgba(type.color()));
    tile->setLeadingWidget(badge);
    connect(tile, &QAbstractButton::clicked, this, [this, type] { openEditor(type); });
    auto *active = new ui::Switch;
    active->setObjectName(u"activityTypeActive_"_s + type.id);
    active->setChecked(type.isActive);
    // The switch follows the stored list: it moves once the backend has taken the change.
    connect(active, &QAbstractButton::clicked, this, [this, active, type](bool on) {
        // The click has already flipped the switch, so this puts it back while "on" keeps the
        // wish. For an active type, "on" is false, the switch returns to checked and setActive()
        // is asked for false. setChecked() does not emit clicked, so the handler is not entered
        // again.
        active->setChecked(type.isActive);
        setActive(type, on);
    });
    auto *remove = new ui::IconButton(u"delete"_s);
    remove->setObjectName(u"activityTypeDelete_"_s + type.id);
    remove->setToolTip(texts::delete_(l10n));
    connect(remove, &QAbstractButton::clicked, this, [this, type] { confirmDelete(type); });
    line->addWidget(tile, 1);
    line->addWidget(active);
    line->addWidget(remove);
    return row;
}

// Makes a tile for each built-in type, with its stored colour if there is one and its own colour
// otherwise. These types have no switch and no delete button; only their colour can be changed
// here.
QWidget *ActivityTypesSettingsScreen::builtInRows()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto settings = _scope.read(activityColorsProvider);
    auto *rows = new QWidget;
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const ScheduledActivityType type : scheduledActivityTypeSystemValues()) {
        const QString key = builtInKey(type);
        const QColor own = QColor::fromRgba(activityTypeColor(type));
        // Null means that no colour is stored for this key or that the colours have no value yet.
        // The text is copied into colorText straight away, so the pointer is not kept by the click
        // handler.
        const QString *stored = settings.hasValue() ? settings.value().colors.value(key) : nullptr;
        const QString colorText = stored ? *stored : colorToHex(own);
        const QString label = activityTypeLabel(l10n, type);
        auto *tile = new ui::ListTile(label, colorText.toUpper());
        tile->setObjectName(u"builtInType_"_s + key);
        auto *badge = new ActivityTypeBadge(ActivityTypeBadge::Look::plain, 40);
        // A stored text that is not a readable colour leaves the badge in the type's own colour,
        // while the subtitle still shows the text as stored.
        badge->show(activityTypeIcon(type), hexToColor(colorText).value_or(own));
        tile->setLeadingWidget(badge);
        tile->setTrailingIcon(u"palette"_s);
        // The picker starts from the colour this row shows, since colorText is captured when the
        // row is built.
        connect(tile, &QAbstractButton::clicked, this, [this, key, label, colorText] {
            UnifiedColorPickerDialog::Options options;
            options.colorHex = colorText;
            options.title = label;
            // The picker may report a colour after the page is gone, so the callback holds a
            // guarded pointer instead of a plain one.
            options.onColorSelected = [self = QPointer(this), key](const QString &hex) {
                if (!self)
                    return;
                // The map carries just the picked type, whereas a reset carries an entry for each
                // built-in type.
                TextKeyMap<QString> picked;
                picked.insert(key, hex);
                self->saveColors(std::move(picked));
            };
            UnifiedColorPickerDialog::show(this, pageTexts(this), std::move(options));
        });
        column->addWidget(tile);
    }
    return rows;
}

// Opens without blocking: open() returns at once, and the dialog deletes itself when finished,
// whether it was saved or cancelled. Its parent is the window, not this page. No result is read
// here.
void ActivityTypesSettingsScreen::openEditor(const std::optional<CompanyActivityType> &type)
{
    auto *dialog = new ActivityTypeEditorDialog(_scope, type, window());
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->open();
}

// Sends a change that names only isActive, so the type's other values are not part of the request.
// The coroutine keeps a reference to the scope, which must outlive the wait even if the page does
// not.
void ActivityTypesSettingsScreen::setActive(const CompanyActivityType &type, bool active)
{
    QPointer<ActivityTypesSettingsScreen> self(this);
    state::Scope &scope = _scope;
    runForOwner(this, [self, &scope, id = type.id, active]() -> QCoro::Task<> {
        auto updating = updateCompanyActivityType(scope, id, { .isActive = active });
        const std::optional<QString> refused = co_await std::move(updating);
        // The page may have been closed during the wait. The change has been sent by then; only
        // the message is dropped.
        if (!self)
            co_return;
        if (refused)
            SnackBarHelper::showError(self, *refused);
        else
            SnackBarHelper::showAutoSaved(self);
    });
}

// Waits twice, first for the user's answer and then for the backend, and checks the page after
// each wait. The plain "this" serves only to open the question; later steps use the guarded
// pointer and the captured scope.
void ActivityTypesSettingsScreen::confirmDelete(const CompanyActivityType &type)
{
    const AppLocalizations l10n = pageTexts(this);
    QPointer<ActivityTypesSettingsScreen> self(this);
    state::Scope &scope = _scope;
    runForOwner(this, [this, self, &scope, type, l10n]() -> QCoro::Task<> {
        const std::optional<bool> answer = co_await ConfirmationDialog::ask(this,
            texts::delete_(l10n), type.name + u'\n' + texts::deleteConfirmation(l10n),
            ConfirmationDialog::deleteOptions(this));
        // Comparing the optional with true stops on "no" and also when there is no answer at all,
        // so only an explicit yes deletes.
        if (!self || answer != true)
            co_return;
        auto deleting = deleteCompanyActivityType(scope, type.id);
        const CompanyActivityTypeDeletion outcome = co_await std::move(deleting);
        if (!self)
            co_return;
        // An error takes precedence over a notice. When the outcome has neither, no message
        // appears.
        if (outcome.error)
            SnackBarHelper::showError(self, *outcome.error);
        else if (outcome.notice)
            SnackBarHelper::showInfo(self, *outcome.notice);
    });
}

// Shared by the colour picker and the reset. The notifier is fetched before the coroutine starts,
// so the save does not have to reach through the page for it.
void ActivityTypesSettingsScreen::saveColors(TextKeyMap<QString> colors)
{
    QPointer<ActivityTypesSettingsScreen> self(this);
    const auto notifier = _scope.notifier(activityColorsProvider);
    runForOwner(this, [self, notifier, colors = std::move(colors)]() -> QCoro::Task<> {
        auto saving = notifier->saveColors(colors);
        const std::optional<QString> refused = co_await std::move(saving);
        // Both messages need a living page as their anchor, and the success text is also looked up
        // through it.
        if (!self)
            co_return;
        if (refused)
            SnackBarHelper::showError(self, *refused);
        else
            SnackBarHelper::showSuccess(self, texts::activityColorsSaved(pageTexts(self)));
    });
}
