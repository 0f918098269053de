/*
 * Fills a wrapping row of filter chips from a snapshot of the filters. showFilters() throws the
 * old row away and builds a new one, so the chips carry no state from one call to the next. A
 * click changes no filter here: it emits a signal, and the bar looks different only after another
 * showFilters(). The divider between the people's and the types' chips is the one part that is
 * adjusted between rebuilds, as the layout moves.
 */
#include "presentation/features/calendar/widgets/calendar_filter_bar.h"

#include "core/theme/theme_presets.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/calendar/calendar_filter_chip.h"

#include "ui/divider.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QEvent>

using namespace Qt::StringLiterals;

CalendarFilterBar::CalendarFilterBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"calendarFilterBar"_s);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The height follows from the width, since a narrower bar wraps its chips onto more lines.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Clears the bar for a new row. Deleting a layout leaves its widgets alive as children of the bar,
// so they are removed separately.
void CalendarFilterBar::restartRow()
{
    delete layout();
    for (QWidget *old : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Deletion is deferred because the rebuild may be started by a click on one of these very
        // chips, which must survive until its signal returns. Until then the old chips are hidden,
        // and nameless so that a lookup by object name finds the new ones.
        old->hide();
        old->setObjectName({});
        old->deleteLater();
    }
    const ui::Spacing &spacing = ui::theme().spacing;
    _row = new ui::FlowLayout(this, spacing.sm);
    _row->setContentsMargins(spacing.lg, spacing.xs, spacing.lg, spacing.xs + spacing.xxs);
    _row->setRowSpacing(spacing.xs);
}

// Appends to the current row, so the order of the calls is the order on screen; restartRow() must
// have made _row first.
CalendarFilterChip *CalendarFilterBar::addChip(const QString &name, const QString &label,
    const QString &icon, bool active, std::function<void()> onClick)
{
    auto *chip = new CalendarFilterChip(label);
    chip->setObjectName(name);
    chip->setIconName(icon);
    chip->setActive(active);
    connect(chip, &QAbstractButton::clicked, this, std::move(onClick));
    _row->addWidget(chip);
    return chip;
}

void CalendarFilterBar::showFilters(const Shown &shown)
{
    const AppLocalizations l10n = pageTexts(this);
    restartRow();
    const CalendarFilters &filters = shown.filters;
    const bool people = !filters.personIds.isEmpty();
    auto *person = addChip(u"calendarPersonChip"_s,
        calendarPeopleChipLabel(filters.personIds, filters.personNames, texts::allPeople(l10n)),
        people ? u"people"_s : u"person_outline"_s, people,
        [this] { emit personSheetRequested(); });
    person->setClearable(true);
    connect(person, &CalendarFilterChip::clearRequested, this, &CalendarFilterBar::personCleared);
    // Without a signed-in user there is no "mine" to choose, and the chip is left out. It is
    // active only when that user is the sole person chosen: the user together with a colleague
    // leaves it off.
    if (!shown.signedInUserId.isEmpty())
        addChip(u"calendarOnlyMine"_s, texts::onlyMine(l10n), u"person_pin"_s,
            filters.personIds == QStringList { shown.signedInUserId },
            [this] { emit onlyMineToggled(); });
    const bool sales = !filters.salespersonIds.isEmpty();
    auto *salesperson = addChip(u"calendarSalespersonChip"_s,
        calendarPeopleChipLabel(
            filters.salespersonIds, filters.salespersonNames, texts::salesperson(l10n)),
        u"badge"_s, sales, [this] { emit salespersonSheetRequested(); });
    salesperson->setClearable(true);
    connect(salesperson, &CalendarFilterChip::clearRequested, this,
        &CalendarFilterBar::salespersonCleared);
    // The period on display with the people and types chosen, as pins on a map.
    _beforeDivider = addChip(u"calendarMapChip"_s, texts::mapView(l10n), u"map"_s, false,
        [this] { emit mapRequested(); });
    _divider = new ui::Divider(Qt::Vertical);
    _divider->setObjectName(u"calendarFilterDivider"_s);
    _divider->setFixedHeight(24);
    _row->addWidget(_divider);
    _afterDivider = addChip(u"calendarAllTypes"_s, texts::all(l10n), {}, filters.typeKeys.isEmpty(),
        [this] { emit allTypesChosen(); });
    addTypeChips(shown);
    // Decided again each time the layout places the chip before it, and when the bar's width
    // changes.
    _beforeDivider->installEventFilter(this);
    // The new chips may not have been placed yet, so this is a first decision; the event filter
    // corrects it once the layout moves them.
    showDividerBetweenItsGroups();
}

void CalendarFilterBar::resizeEvent(QResizeEvent *event)
{
    // Needed beside the event filter: a wider bar can leave the chip before the divider where it
    // was, with no move or resize of its own to report.
    QWidget::resizeEvent(event);
    showDividerBetweenItsGroups();
}

bool CalendarFilterBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _beforeDivider
        && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        showDividerBetweenItsGroups();
    // The event is only observed and goes on to the chip as usual.
    return QWidget::eventFilter(watched, event);
}

void CalendarFilterBar::showDividerBetweenItsGroups()
{
    // The divider parts the people's chips from the types' on one line; where the types' chips
    // start a line of their own it would stand alone at a line's end. The chip before it keeps its
    // place whether the divider shows or not.
    if (!_divider || !_beforeDivider || !_afterDivider)
        return;
    const int gap = ui::theme().spacing.sm;
    // Where the first type chip would end if it stayed on this line. Its size hint is used, not
    // its position, as it may already have wrapped. For example, a chip ending at 300, gaps of 8,
    // a divider of 1 and a next chip of 60 make 377: shown in a bar of 400 with a right margin of
    // 16 (377 < 384), hidden in one of 390 (377 < 374 fails).
    const int end = _beforeDivider->geometry().right() + gap + _divider->sizeHint().width() + gap
        + _afterDivider->sizeHint().width();
    _divider->setVisible(end < width() - _row->contentsMargins().right());
}

// Presets take the place of the single types: if there are any, the row ends with the chip for the
// type sheet and the loop over the types is not reached.
void CalendarFilterBar::addTypeChips(const Shown &shown)
{
    const QSet<QString> &keys = shown.filters.typeKeys;
    if (!shown.presets.isEmpty()) {
        for (const Department &preset : shown.presets) {
            auto *chip = addChip(u"calendarPreset:"_s + preset.id, preset.name, u"workspaces"_s,
                calendarPresetApplied(preset, keys), [this, preset] { emit presetChosen(preset); });
            // A colour that cannot be read leaves the chip with its default accent.
            if (const auto color = hexToColor(preset.color))
                chip->setAccent(*color);
        }
        addChip(u"calendarTypeSheetChip"_s, texts::activityTypes(pageTexts(this)), u"tune"_s,
            calendarTypesHandPicked(keys, shown.presets), [this] { emit typeSheetRequested(); });
        return;
    }
    for (const CalendarTypeOption &option : shown.typeOptions) {
        const bool active = keys.contains(option.key);
        auto *chip = addChip(u"calendarType:"_s + option.key, option.label, {}, active,
            [this, key = option.key] { emit typeToggled(key); });
        chip->setSwatch(option.color);
        chip->setAccent(option.color);
        // With no type chosen all types are shown, so nothing is dimmed; once one is chosen, the
        // others fade.
        chip->setDimmed(!keys.isEmpty() && !active);
    }
}
