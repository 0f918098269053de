/*
 * Edits a company activity type, or creates one when no type is passed in. The name, duration and
 * switches live in their widgets until save() reads them, while colour, icon, assignee and the
 * counted types live in members that callbacks update. showColor() brings the swatch and the icon
 * grid in line with those members, and the assignee area is rebuilt whenever the team data
 * changes. save() sends a full new type or just the differences, and closes the dialog only once
 * that has succeeded.
 */
#include "presentation/features/calendar_settings/activity_types/activity_type_editor_dialog.h"

#include "core/tasks/run_for_owner.h"
#include "core/theme/theme_presets.h"
#include "core/utils/json/json_io.h"
#include "data/labels/calendar_labels.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/activity_types_back_office.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/calendar/company_activity_types_provider.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/company/unified_color_picker_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/calendar_settings/activity_types/activity_type_badge.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/switch.h"
#include "ui/dropdown.h"
#include "ui/flow_layout.h"
#include "ui/page_scroll.h"
#include "ui/progress/linear_progress.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Taken from a default-constructed type, so the editor and the model share one default. It has to
// be a colour hexToColor() can read, because showColor() dereferences the result.
const QString kDefaultTypeColor = CompanyActivityType {}.colorHex;
constexpr int kIconColumns = 8;

// The built-in types a combined visit may stand in for, in the editor's order.
const QList<ScheduledActivityType> kCountableTypes { ScheduledActivityType::Template,
    ScheduledActivityType::Measurement, ScheduledActivityType::Fabrication,
    ScheduledActivityType::Install, ScheduledActivityType::Removal };

QLabel *editorHint(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    return label;
}

// Lays out a title and hint beside the switch. The row becomes the parent of the switch, while the
// dialog keeps its own pointer to read the state on saving.
QWidget *editorSwitchRow(const QString &title, const QString &hint, ui::Switch *toggle)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(ui::theme().spacing.xxs);
    auto *heading = new QLabel(title);
    heading->setWordWrap(true);
    texts->addWidget(heading);
    texts->addWidget(editorHint(hint));
    line->addLayout(texts, 1);
    line->addWidget(toggle, 0, Qt::AlignTop);
    return row;
}

// The stored name of a built-in type, the same form in which _countsAs holds its items.
QString countableTypeKey(ScheduledActivityType type)
{
    return QString::fromLatin1(jsonio::wireName(kScheduledActivityTypeNames, type));
}

// Empty when nothing changed, otherwise the new value: 60 and 60 give nothing, 60 and 90 give 90.
// For the optional assignee the result is nested: an empty outer value means unchanged, and an
// outer value holding an empty one means cleared.
template <typename T> std::optional<T> changed(const T &before, const T &now)
{
    return before == now ? std::nullopt : std::optional<T>(now);
}

// Only what the editor changed, so that an edit never overwrites what someone else stored
// meanwhile; the assignee goes as null when it was cleared.
CompanyActivityTypeChanges changesOf(
    const CompanyActivityType &before, const NewCompanyActivityType &now)
{
    // The counted types are compared as an ordered list. Switching A off and on again turns A, B
    // into B, A, which is sent as a change.
    return { .name = changed(before.name, now.name),
        .colorHex = changed(before.colorHex, now.colorHex),
        .iconName = changed(before.iconName, now.iconName),
        .defaultDurationMinutes
        = changed(before.defaultDurationMinutes, now.defaultDurationMinutes),
        .tracksTime = changed(before.tracksTime, now.tracksTime),
        .requiresTravel = changed(before.requiresTravel, now.requiresTravel),
        .defaultAssigneeId = changed(before.defaultAssigneeId, now.defaultAssigneeId),
        .countsAs = changed(before.countsAs, now.countsAs) };
}

// Falls back from name to email to a dash. The member must have a user, which showAssignees()
// ensures by filtering.
QString assigneeLabel(const TeamMember &member)
{
    if (!member.user->name.isEmpty())
        return member.user->name;
    if (!member.user->email.isEmpty())
        return member.user->email;
    return u"—"_s;
}

} // namespace

ActivityTypeEditorDialog::ActivityTypeEditorDialog(
    state::Scope &scope, std::optional<CompanyActivityType> type, QWidget *parent)
    : ui::Dialog(type ? texts::edit(pageTexts(parent)) : texts::addType(pageTexts(parent)), parent)
    , _scope(scope)
    , _type(std::move(type))
    , _name(new ui::TextField)
    , _duration(new ui::TextField)
    , _swatch(new ActivityTypeBadge(ActivityTypeBadge::Look::filled, 44))
    , _colorHex(_type ? _type->colorHex : kDefaultTypeColor)
    , _iconName(_type ? _type->iconName : u"event"_s)
    , _tracksTime(new ui::Switch)
    , _requiresTravel(new ui::Switch)
    , _travelRow(nullptr)
    , _defaultAssigneeId(_type ? _type->defaultAssigneeId : std::nullopt)
    , _countsAs(_type ? _type->countsAs : QStringList())
    , _assignee(new QVBoxLayout)
{
    setObjectName(u"activityTypeEditorDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();

    _name->setObjectName(u"activityTypeName"_s);
    _name->setLabel(texts::name(l10n));
    _name->lineEdit()->setPlaceholderText(texts::customTypeNameHint(l10n));
    _name->setText(_type ? _type->name : QString());
    _duration->setObjectName(u"activityTypeDuration"_s);
    _duration->setLabel(texts::duration(l10n) + u" (min)"_s);
    // Accepts 0 to 44640 minutes, which is 31 days. An emptied field is still possible, and save()
    // handles it.
    _duration->lineEdit()->setValidator(new QIntValidator(0, 24 * 60 * 31, _duration));
    _duration->setText(QString::number(_type ? _type->defaultDurationMinutes : 60));
    _swatch->setObjectName(u"activityTypeColor"_s);
    connect(_swatch, &QAbstractButton::clicked, this, &ActivityTypeEditorDialog::pickColor);
    _tracksTime->setObjectName(u"activityTypeTracksTime"_s);
    _tracksTime->setChecked(_type ? _type->tracksTime : true);
    _requiresTravel->setObjectName(u"activityTypeRequiresTravel"_s);
    _requiresTravel->setChecked(_type ? _type->requiresTravel : true);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, theme.spacing.sm, 0);
    column->setSpacing(theme.spacing.md);
    column->addWidget(_name);
    auto *durationRow = new QHBoxLayout;
    durationRow->setSpacing(theme.spacing.md);
    durationRow->addWidget(_duration, 1);
    durationRow->addWidget(_swatch, 0, Qt::AlignVCenter);
    column->addLayout(durationRow);
    column->addWidget(new QLabel(texts::icon(l10n)));
    // Fills _icons, which showColor() walks through further down.
    column->addWidget(buildIconGrid());
    column->addWidget(editorSwitchRow(
        texts::trackTimeOnThisType(l10n), texts::trackTimeOnThisTypeHint(l10n), _tracksTime));
    _travelRow = editorSwitchRow(texts::crewTravelsOnThisType(l10n),
        texts::crewTravelsOnThisTypeHint(l10n), _requiresTravel);
    _travelRow->setVisible(_tracksTime->isChecked());
    column->addWidget(_travelRow);
    // Hiding the travel row leaves its switch as it was, and save() still sends that state.
    // Turning time tracking back on shows the earlier choice again.
    connect(_tracksTime, &QAbstractButton::toggled, _travelRow, &QWidget::setVisible);
    // Added while still empty, to fix its place in the column; showAssignees() fills it when the
    // team is known.
    column->addLayout(_assignee);
    column->addWidget(new QLabel(texts::activityTypeCountsAs(l10n)));
    column->addWidget(editorHint(texts::activityTypeCountsAsHint(l10n)));
    column->addWidget(buildCountsAs());
    column->addStretch(1);

    auto *scroll = ui::surfaceScroll(content);
    contentLayout()->addWidget(scroll);
    _cancel = addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    _cancel->setObjectName(u"activityTypeCancel"_s);
    // Unlike Cancel, this button is given no dialog result: save() closes the dialog itself once
    // the change is stored.
    _save = addAction(texts::save(l10n), ActionRole::Primary);
    _save->setObjectName(u"activityTypeSave"_s);
    connect(_save, &QAbstractButton::clicked, this, &ActivityTypeEditorDialog::save);
    // Needs the swatch and the grid cells to exist, since it gives them their first icon and
    // colour.
    showColor();

    // Without a current company there is no team to watch, and the assignee area stays empty.
    if (const std::optional<QString> companyId = scope.read(currentCompanyIdProvider)) {
        _teamWatch = state::watch(scope, teamMembersProvider(*companyId), this,
            [this](const auto &) { showAssignees(); });
    }
    _name->lineEdit()->setFocus();
}

// Centres the dialog and caps it on small windows. An overlay 800 high gives 680, 85 % of it,
// placed 60 from the top, unless the margin leaves less.
QRect ActivityTypeEditorDialog::surfaceGeometry(const QSize &overlay) const
{
    const int margin = ui::theme().spacing.lg;
    const int width = std::min(420 + 2 * ui::theme().spacing.xl, overlay.width() - margin);
    const int height = std::min(int(overlay.height() * 0.85), overlay.height() - margin);
    return { (overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height };
}

// Offers the known icon names in rows of eight; index 10 lands in row 1, column 2, counting from
// 0.
QWidget *ActivityTypeEditorDialog::buildIconGrid()
{
    auto *grid = new QWidget;
    auto *cells = new QGridLayout(grid);
    cells->setContentsMargins(ui::theme().spacing.xs, ui::theme().spacing.xs,
        ui::theme().spacing.xs, ui::theme().spacing.xs);
    cells->setSpacing(ui::theme().spacing.xs);
    const QStringList &names = activityIconNames();
    for (int index = 0; index < names.size(); ++index) {
        const QString name = names.at(index);
        auto *cell = new ActivityTypeBadge(ActivityTypeBadge::Look::gridCell, 36);
        // showColor() recovers the icon name by cutting these first 17 characters off the object
        // name, so prefix and cut must change together.
        cell->setObjectName(u"activityTypeIcon_"_s + name);
        cell->setToolTip(name);
        // The click has already toggled the cell by itself. showColor() then sets every cell from
        // _iconName, which unchecks the previous choice and keeps the chosen cell checked when it
        // is clicked again.
        connect(cell, &QAbstractButton::clicked, this, [this, name] {
            _iconName = name;
            showColor();
        });
        _icons.append(cell);
        cells->addWidget(cell, index / kIconColumns, index % kIconColumns);
    }
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"activityTypeIcons"_s);
    // The grid is filled before it is handed over: the scroll area does not resize its widget here
    // and relies on the size its layout asks for.
    scroll->setWidget(grid);
    scroll->setFixedHeight(120);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scroll;
}

QWidget *ActivityTypeEditorDialog::buildCountsAs()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *chips = new QWidget;
    auto *flow = new ui::FlowLayout(chips, ui::theme().spacing.sm);
    for (const ScheduledActivityType type : kCountableTypes) {
        const QString key = countableTypeKey(type);
        auto *chip = new ui::Chip(activityTypeLabel(l10n, type), ui::Chip::Kind::Filter);
        chip->setObjectName(u"activityTypeCountsAs_"_s + key);
        chip->setCheckable(true);
        // Set before connecting, so the stored list is not touched while the chips are built.
        chip->setChecked(_countsAs.contains(key));
        // Adds a key once and removes every copy of it. Keys in the list that have no chip here
        // are left alone and saved as they were.
        connect(chip, &QAbstractButton::toggled, this, [this, key](bool on) {
            if (on && !_countsAs.contains(key))
                _countsAs.append(key);
            else if (!on)
                _countsAs.removeAll(key);
        });
        flow->addWidget(chip);
    }
    return chips;
}

// Call this after every change of _colorHex or _iconName. An unreadable colour is shown as the
// default one, but _colorHex keeps its text and is what gets saved.
void ActivityTypeEditorDialog::showColor()
{
    const QColor color = hexToColor(_colorHex).value_or(QColor(*hexToColor(kDefaultTypeColor)));
    _swatch->show(CompanyActivityType { .iconName = _iconName }.icon(), color);
    for (ActivityTypeBadge *cell : _icons) {
        // With a stored icon that the grid does not offer, no cell matches and none is checked;
        // the swatch still shows the type's icon.
        cell->setChecked(cell->objectName().mid(17) == _iconName);
        cell->show(cell->objectName().mid(17), color);
    }
}

void ActivityTypeEditorDialog::pickColor()
{
    const AppLocalizations l10n = pageTexts(this);
    UnifiedColorPickerDialog::Options options;
    options.colorHex = _colorHex;
    options.title = texts::color(l10n);
    // The callback holds a guarded pointer because it may be called after the dialog has gone.
    options.onColorSelected = [self = QPointer(this)](const QString &hex) {
        if (!self)
            return;
        self->_colorHex = hex;
        self->showColor();
    };
    UnifiedColorPickerDialog::show(this, l10n, std::move(options));
}

// Rebuilds the assignee area from the current team state. It can run many times while the dialog
// is open, so it starts by emptying the area, and the choice itself is kept in _defaultAssigneeId
// rather than in the dropdown.
void ActivityTypeEditorDialog::showAssignees()
{
    // takeAt() hands over the layout item but does not delete its widget, so both are deleted
    // here.
    while (QLayoutItem *item = _assignee->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const std::optional<QString> companyId = _scope.read(currentCompanyIdProvider);
    if (!companyId)
        return;
    const auto members = _scope.read(teamMembersProvider(*companyId));
    // The progress bar is for the first load only; during a reload the members already known stay
    // on offer.
    if (members.isLoading() && !members.hasValue()) {
        auto *progress = new ui::LinearProgress;
        progress->setObjectName(u"activityTypeAssigneeLoading"_s);
        _assignee->addWidget(progress);
        return;
    }
    // With no dropdown to show, _defaultAssigneeId keeps its value, so saving does not clear the
    // assignee. The same holds for an empty team.
    if (members.hasError() || !members.hasValue())
        return;
    QList<TeamMember> kept;
    for (const TeamMember &member : members.value()) {
        // Members without a user are left out, as the label reads the user's name and email.
        if (member.isActive && member.user)
            kept.append(member);
    }
    if (kept.isEmpty())
        return;
    const AppLocalizations l10n = pageTexts(this);
    auto *choice = new ui::Dropdown(texts::assignAutomaticallyTo(l10n));
    choice->setObjectName(u"activityTypeAssignee"_s);
    // Always item 0 and without data; the change handler reads index 0 as no assignee.
    choice->addItem(texts::unassigned(l10n));
    int selected = 0;
    for (const TeamMember &member : kept) {
        const qint64 userId = member.userId.toLongLong();
        choice->addItem(assigneeLabel(member), userId);
        // Never true while no assignee is set, so the choice then stays on item 0.
        if (_defaultAssigneeId == userId)
            selected = choice->comboBox()->count() - 1;
    }
    // Selected before connecting. An assignee who is no longer offered shows as unassigned, yet
    // the id is kept until the user picks an item.
    choice->setCurrentIndex(selected);
    connect(choice, &ui::Dropdown::currentIndexChanged, this, [this, choice](int index) {
        _defaultAssigneeId = index <= 0
            ? std::nullopt
            : std::optional<qint64>(choice->currentValue().toLongLong());
    });
    _assignee->addWidget(choice);
    _assignee->addWidget(editorHint(texts::assignAutomaticallyToHint(l10n)));
}

// Locks both buttons while a request runs, so it cannot be sent twice from here.
void ActivityTypeEditorDialog::setSaving(bool saving)
{
    _save->setEnabled(!saving);
    _cancel->setEnabled(!saving);
}

void ActivityTypeEditorDialog::save()
{
    const AppLocalizations l10n = pageTexts(this);
    // A name of nothing but spaces counts as empty and is refused before anything is sent.
    const QString name = _name->text().trimmed();
    if (name.isEmpty()) {
        SnackBarHelper::showError(this, texts::fieldRequired(l10n));
        return;
    }
    bool isNumber = false;
    const qint64 typed = _duration->text().trimmed().toLongLong(&isNumber);
    // Text that is no number, such as an emptied field, is stored as 60 minutes; "90" gives 90 and
    // "0" stays 0.
    const qint64 duration = isNumber ? typed : 60;
    const NewCompanyActivityType values { .name = name,
        .colorHex = _colorHex,
        .iconName = _iconName,
        .defaultDurationMinutes = duration,
        .tracksTime = _tracksTime->isChecked(),
        .requiresTravel = _requiresTravel->isChecked(),
        .countsAs = _countsAs,
        .defaultAssigneeId = _defaultAssigneeId };
    setSaving(true);
    QPointer<ActivityTypeEditorDialog> self(this);
    // The coroutine works on copies of the old and new values and on the scope, not on the
    // dialog's members, because the dialog may be destroyed while the request runs.
    const std::optional<CompanyActivityType> before = _type;
    state::Scope &scope = _scope;
    runForOwner(this, [self, &scope, before, values]() -> QCoro::Task<> {
        std::optional<QString> refused;
        // With an earlier type only the differences go out, addressed by its id; without one, all
        // the values do.
        if (before) {
            auto updating
                = updateCompanyActivityType(scope, before->id, changesOf(*before, values));
            refused = co_await std::move(updating);
        } else {
            auto creating = createCompanyActivityType(scope, values);
            refused = co_await std::move(creating);
        }
        // From here on the dialog's widgets are used, so it must still exist.
        if (!self)
            co_return;
        self->setSaving(false);
        // A text in refused is the reason for failure: it is shown, and the dialog stays open with
        // its input for another try.
        if (refused)
            SnackBarHelper::showError(self, *refused);
        else
            self->accept();
    });
}
