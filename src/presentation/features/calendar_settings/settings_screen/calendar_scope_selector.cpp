/*
 * Offers the choice between the company's calendar settings and those of one facility, but only
 * proposes it. A press on the segments or a pick in the dropdown is first put back to the current
 * state and then emitted as chosen(); the page applies it by calling setFacility(). The facilities
 * come from a watched provider through showFacilities(), which also decides whether the selector
 * is visible at all. An empty _facilityId stands for the company throughout.
 */
#include "presentation/features/calendar_settings/settings_screen/calendar_scope_selector.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/admin_token_settings_screen_texts.h"
#include "l10n/texts/calendar_settings.h"
#include "presentation/common/company/facilities_list_provider.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_card_parts.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/segmented_button.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// These numbers are positions in the strip, so they must match the order of the addSegment()
// calls.
constexpr int kCompanySegment = 0;
constexpr int kFacilitySegment = 1;

} // namespace

CalendarScopeSelector::CalendarScopeSelector(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _segments(new ui::SegmentedButton)
    , _facility(nullptr)
{
    setObjectName(u"calendarScopeSelector"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card;
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
    QVBoxLayout *column = card->contentLayout();
    column->setSpacing(theme.spacing.sm);
    auto *title = new QLabel(texts::calendarScopeTitle(l10n));
    title->setTextFormat(Qt::PlainText);
    title->setFont(theme.font(theme.text.titleMedium));
    auto *helper = calendarcards::explanation(texts::calendarScopeHelper(l10n));
    _segments->setObjectName(u"calendarScopeSegments"_s);
    // Across the card: the strip's own width leaves too little room for a label beside its mark.
    _segments->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _segments->addSegment(texts::calendarScopeCompanyWide(l10n), u"business"_s);
    _segments->addSegment(texts::calendarScopePerFacility(l10n), u"place"_s);
    // Selected before the signal is connected, as the handler uses _facility, which is still null
    // here.
    _segments->setSelected({ kCompanySegment });
    connect(_segments, &ui::SegmentedButton::selectionChanged, this, [this](const QSet<int> &on) {
        const int segment = on.contains(kFacilitySegment) ? kFacilitySegment : kCompanySegment;
        // Back to the segment shown until the page applies the choice.
        setFacility(_facilityId);
        const QString next = facilityForSegment(segment, _facilities);
        // Emits only when the kind of scope changes. With the second facility shown, pressing the
        // facility segment again compares true with true and stays quiet; otherwise the first
        // facility would replace it.
        if ((segment == kFacilitySegment) != !_facilityId.isEmpty())
            emit chosen(next);
    });
    _facility = new AppDropdownField(l10n, texts::calendarScopeFacilityLabel(l10n));
    _facility->setObjectName(u"calendarScopeFacility"_s);
    _facility->setHelperText(texts::calendarScopeFacilityHelper(l10n));
    _facility->setPrefixIcon(u"place"_s);
    _facility->setOnChanged([this](const QVariant &value) {
        const QString id = value.toString();
        // Put back first, as with the segments, so the dropdown never shows a facility the page
        // hasn't applied.
        _facility->setValue(_facilityId);
        if (!id.isEmpty() && id != _facilityId)
            emit chosen(id);
    });
    column->addWidget(title);
    column->addWidget(helper);
    column->addWidget(_segments);
    column->addWidget(_facility);
    hide();
    _watch = state::watch(
        scope, facilitiesListProvider(true), this, [this](const auto &) { showFacilities(); });
    // Reads the list once at the start, so facilities that are already loaded appear without
    // waiting for a change.
    showFacilities();
}

// Switching to facilities starts with the first in the list. The company's segment and an empty
// list both give an empty id.
QString CalendarScopeSelector::facilityForSegment(int segment, const QList<Facility> &facilities)
{
    if (segment != kFacilitySegment || facilities.isEmpty())
        return {};
    return facilities.first().id;
}

// The one place that changes _facilityId, keeping segments and dropdown in step with it. Without
// the blocker, setSelected() could fire selectionChanged, whose handler calls back into this
// method.
void CalendarScopeSelector::setFacility(const QString &facilityId)
{
    _facilityId = facilityId;
    const QSignalBlocker quiet(_segments);
    _segments->setSelected({ facilityId.isEmpty() ? kCompanySegment : kFacilitySegment });
    _facility->setValue(facilityId);
    _facility->setVisible(!facilityId.isEmpty());
}

void CalendarScopeSelector::showFacilities()
{
    const auto value = _scope.read(facilitiesListProvider(true));
    // While the facilities load, when they fail, and for fewer than two, the page stays on the
    // company's settings.
    const bool usable = value.hasValue() && !value.hasError();
    // A value that comes with an error counts as no list, even if it still holds older facilities.
    _facilities = usable ? value.value() : QList<Facility>();
    QList<DropdownItem> items;
    for (const Facility &facility : std::as_const(_facilities)) {
        items.append({ .value = facility.id,
            .text = facility.isMain ? facility.name + u" \u2605"_s : facility.name });
    }
    _facility->setItems(items);
    // Applied again after the items are replaced, so the dropdown selects the current facility
    // among the new ones.
    setFacility(_facilityId);
    setVisible(_facilities.size() >= 2);
}
