/*
 * Shows the rule of precedence and a card for each of the company's multipliers, and starts
 * creating, editing and deleting them. A watch on multipliersProvider calls render, and the holder
 * area then asks buildList for a fresh column of cards sorted by scope. Two more watches redraw
 * nothing and only keep the lists that the form needs. Edits and deletions go through the form or
 * the catalog manager, so the cards change only when the provider reports a new state.
 */
#include "presentation/features/catalog/rates/multipliers_tab.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_texts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/catalog/catalog_dialogs.h"
#include "presentation/common/catalog/catalog_format.h"
#include "presentation/common/catalog/catalog_providers.h"
#include "presentation/common/catalog/catalog_rights.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/widgets/labels/wrapped_text_label.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/features/catalog/rates/catalog_rates_provider.h"
#include "presentation/features/catalog/rates/multiplier_form.h"
#include "presentation/features/catalog/rates/rate_rules.h"
#include "presentation/features/catalog/shared/catalog_manager.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

/// The card's three lines under its scope: the cost multiplier, the markup or what its absence
/// means, and the worked example.
QStringList multiplierLines(
    const QWidget *view, const AppLocalizations &l10n, const CompanyMultiplier &multiplier)
{
    // Puts the sign before the number, as in "× 0.4"; an absent value leaves the sign alone.
    const auto times = [&](const std::optional<double> &value) {
        return u"× "_s + (value ? rateNumberText(l10n, *value) : QString());
    };
    // The markup is tested before it is formatted, so a missing one shows the hint in place of a
    // bare sign.
    const QString markup = multiplier.sellMarkup
        ? texts::catSellMarkup(l10n) + u": "_s + times(multiplier.sellMarkup)
        : texts::catMarkupHint(l10n);
    // With a cost multiplier of 0.5 and a markup of 1.4 the example reads list 100, cost 50, sell
    // 70. The amounts are worked out in rate_rules.cpp and only formatted here.
    const WorkedExample example = workedExample(multiplier);
    const QString worked = texts::catExample(l10n, catalogMoney(view, example.list),
        catalogMoney(view, example.cost), catalogMoney(view, example.sell));
    return { times(multiplier.costMultiplier), markup, worked };
}

// Builds the text part of a card, which is the same for readers and managers; buildCard adds the
// controls beside it. The labels wrap, so a long scope name grows the card downwards.
QWidget *cardText(
    const QWidget *view, const AppLocalizations &l10n, const CompanyMultiplier &multiplier)
{
    const ui::Theme &theme = ui::theme();
    auto *text = new QWidget;
    text->setObjectName(u"multiplier-text-"_s + multiplier.id);
    auto *column = ui::column(text, theme.spacing.xs);
    auto *title = new WrappedTextLabel(multiplierScopeLabel(l10n, multiplier));
    title->setFont(theme.font(theme.text.titleMedium));
    column->addWidget(title);
    for (const QString &line : multiplierLines(view, l10n, multiplier)) {
        auto *label = new WrappedTextLabel(line);
        label->setFont(theme.font(theme.text.bodyMedium));
        column->addWidget(label);
    }
    return text;
}

} // namespace

MultipliersTab::MultipliersTab(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"multipliers"_s))
{
    setObjectName(u"multipliersTab"_s);
    const AppLocalizations l10n = pageTexts(parent);
    ui::column(this, 0, { _body })->setStretchFactor(_body, 1);
    // The button is made once, here, and only for those who may manage. Elsewhere a null
    // _newMultiplier stands for its absence.
    if (mayManage()) {
        _newMultiplier = new FloatingPageButton(
            *this, u"add"_s, texts::catNewMultiplier(l10n), u"new-multiplier"_s);
        connect(_newMultiplier->button(), &ui::FloatingActionButton::clicked, this,
            [this] { openMultiplier(std::nullopt); });
    }
    // This is the only one of the three watches that redraws the tab.
    _subscriptions.push_back(
        state::watch(scope, multipliersProvider, this, [this](const auto &) { render(); }));
    // Kept loaded for the form's scope choice.
    _subscriptions.push_back(state::watch(scope, manufacturersProvider, this, [](const auto &) {}));
    _subscriptions.push_back(state::watch(scope, allLinesProvider, this, [](const auto &) {}));
}

bool MultipliersTab::mayManage() const
{
    return mayManageCatalog(_scope);
}

void MultipliersTab::render()
{
    // Invalidating the provider makes it load again, and the outcome arrives through the watch in
    // the constructor.
    const auto retry = [this] { _scope.invalidate(multipliersProvider); };
    // An empty list still states the rule: it is never the empty view.
    _body->show<QList<CompanyMultiplier>>(_scope.read(multipliersProvider), retry,
        [this](const QList<CompanyMultiplier> &multipliers) { return buildList(multipliers); });
    // Repeated after each render, once the holder area has been given its new content.
    if (_newMultiplier)
        _newMultiplier->place();
}

QWidget *MultipliersTab::buildList(const QList<CompanyMultiplier> &multipliers)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *list = new QWidget;
    list->setObjectName(u"multipliersList"_s);
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, theme.spacing.md, 0, 0);
    column->setSpacing(theme.spacing.sm);
    // The rule comes first whether or not there are multipliers, since it explains how the cards
    // below relate to each other.
    auto *rule = new WrappedTextLabel(texts::catPrecedence(l10n));
    rule->setObjectName(u"multipliers-rule"_s);
    rule->setFont(theme.font(theme.text.bodyMedium));
    column->addWidget(rule);
    // The note for an empty list stands under the rule, inside the same scrolling column; the loop
    // below then adds nothing.
    if (multipliers.isEmpty()) {
        auto *none = new WrappedTextLabel(texts::catNoMultipliers(l10n));
        none->setObjectName(u"multipliers-none"_s);
        none->setFont(theme.font(theme.text.titleSmall));
        column->addWidget(none);
    }
    // Sorted for display only: byScope takes its own copy, so the provider's list keeps the
    // backend's order.
    for (const CompanyMultiplier &multiplier : byScope(multipliers))
        column->addWidget(buildCard(multiplier));
    // Room below the last card, so the floating button covers none.
    if (_newMultiplier)
        column->addSpacing(_newMultiplier->button()->sizeHint().height() + theme.spacing.xl);
    // The stretch comes last and takes the spare height, so a few cards stay together at the top.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    // The column follows the view's width, which the wrapping labels need in order to break their
    // lines instead of scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    return scroll;
}

QWidget *MultipliersTab::buildCard(const CompanyMultiplier &multiplier)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *card = new ui::Card;
    card->setObjectName(u"multiplier-"_s + multiplier.id);
    auto *content = new QWidget;
    card->contentLayout()->addWidget(content);
    // The text has no parent yet; the row layout built in either branch below puts it into the
    // card's content.
    QWidget *text = cardText(this, l10n, multiplier);
    // A reader's card is finished here: it is not made clickable and gets no delete button.
    if (!mayManage()) {
        ui::row(content, 0, { text });
        return card;
    }
    card->setClickable(true);
    // The multiplier is copied into the handlers, because the reference belongs to the sorted list
    // that buildList drops on return.
    connect(card, &ui::Card::clicked, this, [this, multiplier] { openMultiplier(multiplier); });
    auto *remove = new ui::IconButton(u"delete"_s);
    remove->setObjectName(u"multiplier-delete-"_s + multiplier.id);
    remove->setToolTip(texts::delete_(l10n));
    connect(remove, &ui::IconButton::clicked, this,
        [this, multiplier] { deleteMultiplier(multiplier); });
    // Only the text stretches, so the delete button keeps its size at the edge of the card.
    ui::row(content, 0, { text, remove })->setStretchFactor(text, 1);
    return card;
}

void MultipliersTab::openMultiplier(std::optional<CompanyMultiplier> multiplier)
{
    // The task's lambda owns its copy of the multiplier, so it does not depend on the card that
    // was clicked, which a render may replace in the meantime.
    runForOwner(this, [this, multiplier = std::move(multiplier)] {
        return editMultiplier(this, _scope, multiplier);
    });
}

void MultipliersTab::deleteMultiplier(const CompanyMultiplier &multiplier)
{
    // Guards the wait for the confirmation: the tab may be closed while the question is open.
    QPointer<MultipliersTab> self(this);
    runForOwner(this, [this, self, multiplier]() -> QCoro::Task<> {
        // The question names the multiplier by its scope, the same text that heads its card, since
        // a multiplier has no name of its own here.
        const bool confirmed
            = co_await confirmDelete(this, multiplierScopeLabel(pageTexts(this), multiplier));
        // The tab is tested before anything else is done with it; a refusal ends the task without
        // a request.
        if (!self || !confirmed)
            co_return;
        const auto manager = _scope.notifier(catalogManagerProvider);
        // The request captures the id and the manager by value and needs nothing from the tab.
        runAction(this, [manager, id = multiplier.id] { return manager->deleteMultiplier(id); });
    });
}
