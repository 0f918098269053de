/*
 * Shows the template variables of one trigger event as chips, split into four groups by the start
 * of their names. New variables, another event, a language change and a press on a group chip all
 * lead to render(), which deletes the shown view and builds a loader, an error, a card or nothing
 * from the members. The views therefore hold no state that must survive; the chosen group lives in
 * _selectedGroup. The functions in the namespace decide which group a name falls in and which
 * group is shown, and buildCard() turns their answer into chips. Outside a form the card sits in a
 * scroll area whose height limit follows the panel's width.
 */
#include "presentation/features/settings/templates/trigger_variables_panel.h"

#include "core/errors/error_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"

#include "ui/box_layouts.h"
#include "ui/buttons/chip.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace triggervariables {

namespace {

constexpr int kPanelLoaderSize = 40;
constexpr int kPanelErrorIconSize = 64;
constexpr int kPanelChipGap = 6;

// The name starts of each group but the event group, which takes the rest.
const std::array<QStringList, 3> &groupPrefixes()
{
    // The position in this array is the group's index, so it has to agree with the cases of
    // groupLabel(), and kGroupCount has to stay one above the array's size for the event group.
    // The lists are built on the first call and shared afterwards.
    static const std::array<QStringList, 3> prefixes {
        QStringList { u"company_"_s, u"current_"_s },
        QStringList { u"client_"_s },
        QStringList { u"project_"_s, u"quote_"_s },
    };
    return prefixes;
}

bool startsWithAny(const QString &name, const QStringList &prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(),
        [&name](const QString &prefix) { return name.startsWith(prefix); });
}

// Example: "client_name" belongs to 1, "quote_total" to 2, and "event_date" to 3, because no
// listed prefix starts it. The groups stay disjoint as long as no prefix of one group is the start
// of a prefix in another.
bool belongs(const QString &name, int index)
{
    const auto &prefixes = groupPrefixes();
    // The range is checked before the cast, since a negative index would turn into a huge unsigned
    // one. Indexes out of range, negative ones included, get the test of the event group.
    if (index >= 0 && index < static_cast<int>(prefixes.size()))
        return startsWithAny(name, prefixes[static_cast<std::size_t>(index)]);
    return std::none_of(prefixes.begin(), prefixes.end(),
        [&name](const QStringList &group) { return startsWithAny(name, group); });
}

QString groupLabel(int index, const AppLocalizations &l10n)
{
    switch (index) {
    case 0:
        return texts::company(l10n);
    case 1:
        return texts::client(l10n);
    case 2:
        return texts::project(l10n);
    default:
        return texts::event(l10n);
    }
}

} // namespace

TemplateVariableList filterGroup(const TemplateVariableList &variables, int index)
{
    TemplateVariableList members;
    std::copy_if(variables.begin(), variables.end(), std::back_inserter(members),
        [index](const auto &variable) { return belongs(variable.first, index); });
    return members;
}

// With variables in groups 1 and 3 alone, a choice of 3 gives 3, while a choice of 0 gives 1. A
// choice outside 0 to 3 matches no index and so also ends at the first filled group.
std::optional<int> shownGroup(const TemplateVariableList &variables, int chosen)
{
    std::optional<int> first;
    for (int index = 0; index < kGroupCount; ++index) {
        if (filterGroup(variables, index).isEmpty())
            continue;
        if (index == chosen)
            return index;
        // Remembered rather than returned, because the chosen group may still come later in the
        // loop.
        if (!first)
            first = index;
    }
    return first;
}

} // namespace triggervariables

TriggerVariablesPanel::TriggerVariablesPanel(Args args, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
    , _variables(state::AsyncValue<TriggerEventVariables>::loading())
    , _column(ui::column(this, 0))
{
    // The variables start out as loading, so this first render shows the loader until the host
    // calls setVariables().
    setObjectName(u"triggerVariablesPanel"_s);
    render();
}

void TriggerVariablesPanel::setVariables(const state::AsyncValue<TriggerEventVariables> &variables)
{
    _variables = variables;
    render();
}

void TriggerVariablesPanel::setTriggerEvent(const QString &triggerEvent)
{
    // The same event again keeps the built view. setVariables() makes no such comparison and
    // rebuilds on each call.
    if (_triggerEvent == triggerEvent)
        return;
    _triggerEvent = triggerEvent;
    render();
}

void TriggerVariablesPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The texts are looked up while the view is built, so a change of language takes a rebuild to
    // show.
    if (event->type() == QEvent::LanguageChange)
        render();
}

void TriggerVariablesPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitScrollToCard();
}

void TriggerVariablesPanel::fitScrollToCard()
{
    // _scroll is null in a form, and while the loader, the error or nothing is shown. A width of
    // zero says nothing yet about how the chips will wrap.
    if (!_scroll || width() <= 0)
        return;
    // heightForWidth() gives -1 for a widget without such a layout; the limit then stays as it
    // was.
    if (const int height = _scrolled->heightForWidth(width()); height > 0)
        _scroll->setMaximumHeight(height);
}

void TriggerVariablesPanel::render()
{
    // A chip's press renders on the next turn, so that no view is deleted inside its signal.
    delete std::exchange(_shown, nullptr);
    // Both pointed into the view just deleted. Left set, they would make the next resizeEvent()
    // reach freed widgets through fitScrollToCard().
    _scroll = nullptr;
    _scrolled = nullptr;
    // The loader covers the first load and a new try after an error. A reload that still has a
    // good value falls through to the card, so the chips don't flicker away.
    if (_variables.isLoading() && (!_variables.hasValue() || _variables.hasError())) {
        auto *loader = new AppLoader(triggervariables::kPanelLoaderSize);
        loader->setObjectName(u"triggerVariablesLoading"_s);
        _shown = loader;
    } else if (_variables.hasError()) {
        auto *error = new ErrorState({ .message = friendlyErrorMessage(_variables.error()),
            .iconSize = triggervariables::kPanelErrorIconSize,
            .compact = true });
        error->setObjectName(u"triggerVariablesError"_s);
        _shown = error;
    } else if (_variables.hasValue()) {
        // Stays empty when the event isn't in the list; shownGroup() then finds no group and the
        // panel hides.
        TemplateVariableList variables;
        for (const auto &[event, eventVariables] : _variables.value()) {
            if (event == _triggerEvent)
                variables = eventVariables;
        }
        // The fallback group isn't written to _selectedGroup, so the user's own choice comes back
        // with the next event that has variables in it.
        if (const std::optional<int> shown
            = triggervariables::shownGroup(variables, _selectedGroup))
            _shown = buildCard(variables, *shown);
    }
    // Hiding the panel itself, and not just leaving it empty, lets a layout around it close the
    // gap.
    setVisible(_shown != nullptr);
    if (_shown)
        _column->addWidget(_shown);
}

QWidget *TriggerVariablesPanel::buildCard(const TemplateVariableList &variables, int shown)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *content = new QWidget;
    QVBoxLayout *column = ui::column(content, ui::theme().spacing.md);

    auto *groups = new QWidget;
    groups->setObjectName(u"triggerVariableGroups"_s);
    auto *groupFlow = new ui::FlowLayout(groups, triggervariables::kPanelChipGap);
    groupFlow->setRowSpacing(triggervariables::kPanelChipGap);
    groupFlow->setContentsMargins({});
    for (int index = 0; index < triggervariables::kGroupCount; ++index) {
        // A skipped group keeps its index: with groups 1 and 3 filled, the chips are named
        // triggerVariableGroup-1 and triggerVariableGroup-3, and a press stores 1 or 3.
        if (triggervariables::filterGroup(variables, index).isEmpty())
            continue;
        auto *chip
            = new ui::Chip(triggervariables::groupLabel(index, l10n), ui::Chip::Kind::Choice);
        chip->setObjectName(u"triggerVariableGroup-"_s + QString::number(index));
        chip->setChecked(index == shown);
        connect(chip, &ui::Chip::clicked, this, [this, index] {
            _selectedGroup = index;
            // With the panel as context, the queued call is dropped if the panel is destroyed
            // before its turn comes.
            QMetaObject::invokeMethod(
                this, [this] { render(); }, Qt::QueuedConnection);
        });
        groupFlow->addWidget(chip);
    }
    column->addWidget(groups);

    auto *chips = new QWidget;
    chips->setObjectName(u"triggerVariableChips"_s);
    auto *chipFlow = new ui::FlowLayout(chips, triggervariables::kPanelChipGap);
    chipFlow->setRowSpacing(triggervariables::kPanelChipGap);
    chipFlow->setContentsMargins({});
    for (const auto &[variable, description] : triggervariables::filterGroup(variables, shown)) {
        // The press comes long after the filtered list of this loop is gone, so the lambda needs a
        // copy of its own.
        const QString name = variable;
        auto *chip = new ui::Chip(u"{{"_s + name + u"}}"_s, ui::Chip::Kind::Action);
        chip->setObjectName(u"triggerVariable-"_s + name);
        chip->setToolTip(description);
        // The chip reads {{client_name}}, but the callback gets client_name. An empty
        // std::function would throw when called, hence the test.
        connect(chip, &ui::Chip::clicked, this, [this, name] {
            if (_args.onInsert)
                _args.onInsert(name);
        });
        chipFlow->addWidget(chip);
    }
    column->addWidget(chips);

    auto *card = new SectionCard({ .child = content,
        .title = texts::availableVariables(l10n),
        .subtitle = _args.hint ? _args.hint(l10n) : QString(),
        .icon = u"data_object"_s });
    card->setObjectName(u"triggerVariablesCard"_s);
    // Returns before _scroll is set, which is what keeps fitScrollToCard() idle in a form.
    if (_args.inForm)
        return card;
    auto *inner = new QWidget;
    const int side = ui::theme().spacing.lg;
    ui::column(inner, 0, { card })->setContentsMargins(side, side, side, side);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"triggerVariablesScroll"_s);
    // Makes the content follow the area's width, so the chips wrap instead of running out to the
    // side.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The area takes ownership of the content, so deleting _shown in render() frees the card and
    // its chips too.
    scroll->setWidget(inner);
    _scroll = scroll;
    _scrolled = inner;
    // A rebuild need not resize the panel, so waiting for resizeEvent() could leave the new area
    // without a limit.
    fitScrollToCard();
    return scroll;
}
