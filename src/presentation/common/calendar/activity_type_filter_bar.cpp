/*
 * Draws a horizontally scrolling row of filter chips and passes clicks on to the owner's handlers.
 * Two watched providers feed it, one for the types and one for the departments, and each change of
 * either, like each setSelected(), redraws the whole row through rebuild(). A click changes
 * nothing here by itself: the row shows a new selection only once the owner calls setSelected().
 */
#include "presentation/common/calendar/activity_type_filter_bar.h"

#include "core/theme/theme_presets.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/calendar_filter_chip.h"
#include "presentation/common/calendar/calendar_type_filter_sheet.h"
#include "presentation/common/calendar/company_activity_types_provider.h"
#include "presentation/common/team/departments_provider.h"

#include "state/widgets.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QSet<QString> typeSetOf(const QStringList &keys)
{
    return QSet<QString>(keys.begin(), keys.end());
}

} // namespace

// The scroll area takes ownership of _strip through setWidget(). Both subscriptions are members,
// so they last as long as the bar. Each callback refreshes its own list, _options or _groups,
// before rebuilding, because rebuild() reads both.
ActivityTypeFilterBar::ActivityTypeFilterBar(
    state::Container &scope, Handlers handlers, QWidget *parent)
    : QScrollArea(parent)
    , _scope(scope)
    , _handlers(std::move(handlers))
    , _strip(new QWidget)
{
    setObjectName(u"activityTypeFilterBar"_s);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(48);
    setWidget(_strip);
    // The lookup follows the company's types as well as its colours.
    _types = state::watch(
        _scope, activityTypeLookupProvider, this, [this](const ActivityTypeLookup &types) {
            _options = calendarTypeOptions(
                pageTexts(this), types, _scope.read(companyActivityTypesProvider).valueOr({}));
            rebuild();
        });
    // Without a department value the presets are empty, so the row falls back to one chip for each
    // type.
    _departments = state::watch(_scope, departmentsProvider, this, [this](const auto &found) {
        _groups = calendarDepartmentPresets(found.valueOr({}));
        rebuild();
    });
}

void ActivityTypeFilterBar::setSelected(const QStringList &selected)
{
    _selected = selected;
    rebuild();
}

// Appends to _row, so rebuild() must have set up the row first. The returned chip lets the caller
// add an icon, swatch or accent.
CalendarFilterChip *ActivityTypeFilterBar::addChip(
    const QString &name, const QString &label, bool active, std::function<void()> onClick)
{
    auto *chip = new CalendarFilterChip(label);
    chip->setObjectName(name);
    chip->setActive(active);
    connect(chip, &QAbstractButton::clicked, this, std::move(onClick));
    _row->addWidget(chip);
    chip->show();
    return chip;
}

void ActivityTypeFilterBar::rebuild()
{
    const AppLocalizations l10n = pageTexts(this);
    _row = restartFilterChipRow(_strip);
    const QSet<QString> selected = typeSetOf(_selected);
    // An empty selection means no filtering, which is why this chip is active exactly when nothing
    // is selected.
    addChip(u"typeFilterAll"_s, texts::all(l10n), selected.isEmpty(), [this] {
        if (_handlers.onClear)
            _handlers.onClear();
    });
    for (const Department &group : std::as_const(_groups)) {
        // The lambda holds its own copy of the group, so the click does not depend on _groups,
        // which a department update replaces. The type chips below copy their key for the same
        // reason.
        auto *chip = addChip(u"typeFilterGroup:"_s + group.id, group.name,
            calendarPresetApplied(group, selected), [this, group] {
                if (_handlers.onSelectSet)
                    _handlers.onSelectSet(group.activityTypes);
            });
        chip->setIconName(u"groups"_s);
        // A colour that cannot be parsed falls back to the theme's primary colour.
        chip->setAccent(hexToColor(group.color).value_or(ui::theme().colors.primary));
    }
    if (!_groups.isEmpty()) {
        auto *sheet = addChip(u"typeFilterSheetChip"_s, texts::activityTypes(l10n), false,
            [this] { openTypeSheet(); });
        sheet->setIconName(u"tune"_s);
    } else {
        for (const CalendarTypeOption &option : std::as_const(_options)) {
            auto *chip = addChip(u"typeFilter:"_s + option.key, option.label,
                selected.contains(option.key), [this, key = option.key] {
                    if (_handlers.onToggle)
                        _handlers.onToggle(key);
                });
            chip->setSwatch(option.color);
            chip->setAccent(option.color);
        }
    }
    // The stretch takes up the spare width, so the chips stay packed at the start of the row.
    _row->addStretch(1);
}

// Turns the set the sheet hands back into calls on the owner's handlers. The sheet belongs to the
// window, not to the bar, so it can outlive the bar; the QPointer is what lets the callback notice
// that.
void ActivityTypeFilterBar::openTypeSheet()
{
    QPointer<ActivityTypeFilterBar> self = this;
    auto *sheet = new CalendarTypeFilterSheet(
        pageTexts(this), _options, typeSetOf(_selected),
        [self](const QSet<QString> &keys) {
            if (!self)
                return;
            // Clearing is one call to onClear rather than a toggle for each key that was selected.
            if (keys.isEmpty()) {
                if (self->_handlers.onClear)
                    self->_handlers.onClear();
                return;
            }
            // The set is copied before the loop because a toggle may lead the owner to call
            // setSelected(), which replaces _selected. Only the differences are toggled: going
            // from {a, b} to {b, c} toggles c and a, and leaves b alone.
            const QSet<QString> before = typeSetOf(self->_selected);
            for (const QString &key : (keys - before) + (before - keys)) {
                if (self->_handlers.onToggle)
                    self->_handlers.onToggle(key);
            }
        },
        window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setHeightFraction(0.45);
    sheet->open();
}
