/*
 * Shows the lead sources as expandable cards and starts the creation of new ones. The constructor
 * subscribes to the provider, and render() hands the provider's current state to the body area
 * together with a retry, an emptiness test and buildList() as the builder. Writing takes the other
 * way round: the floating button opens a dialog, its answer goes to create(), and the result comes
 * back through the provider and render(). The screen keeps no list of its own, so buildList()
 * makes new cards and has to carry over what the old ones held, such as which tiles were open.
 */
#include "presentation/features/settings/company/lead_sources/lead_sources_screen.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/invoice_defaults_workflow_designer.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/features/settings/company/lead_sources/lead_source_card.h"
#include "presentation/features/settings/company/lead_sources/lead_source_create_dialog.h"
#include "presentation/features/settings/company/lead_sources/lead_sources_provider.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/expansion_tile.h"
#include "ui/progress/pull_to_refresh.h"
#include "ui/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *leadSourcesHintText(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    keepMutedText(label);
    return label;
}

} // namespace

LeadSourcesScreen::LeadSourcesScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"leadSources"_s))
{
    setObjectName(u"leadSourcesScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.page);
    auto *title = new QLabel(texts::leadSources(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    layout->addWidget(title);
    layout->addWidget(_body, 1);
    _body->setEmpty({ .icon = u"link_off"_s,
        .title = texts::leadSourceEmpty(l10n),
        .message = texts::leadSourcesSubtitle(l10n) });
    _new = new FloatingPageButton(*this, u"add"_s, texts::leadSourceNew(l10n), u"leadSourcesNew"_s);
    connect(
        _new->button(), &ui::FloatingActionButton::clicked, this, &LeadSourcesScreen::createSource);
    // The subscription comes last because render() uses both _body and _new, which have to exist
    // before it can run.
    _sources = state::watch(scope, leadSourcesProvider, this, [this](const auto &) { render(); });
}

void LeadSourcesScreen::render()
{
    const auto retry = [this] { _scope.invalidate(leadSourcesProvider); };
    // The body gets the provider's whole state rather than a bare list, so it can also stand for
    // loading and failure. A list that loaded with no entries counts as empty and leads to the
    // texts given to setEmpty() in the constructor.
    _body->show<QList<LeadSource>>(
        _scope.read(leadSourcesProvider), retry,
        [](const QList<LeadSource> &sources) { return sources.isEmpty(); },
        [this](const QList<LeadSource> &sources) { return buildList(sources); });
    _new->place();
}

QWidget *LeadSourcesScreen::buildList(const QList<LeadSource> &sources)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    const ui::Theme &theme = ui::theme();
    // The room at the bottom keeps the last card clear of the floating button.
    column->setContentsMargins(theme.spacing.md, theme.spacing.md, theme.spacing.md,
        theme.spacing.xxl * ui::theme().spacing.xxs + theme.spacing.xl);
    column->setSpacing(ui::theme().spacing.sm);
    // A source opened before the list loaded again stays open.
    QSet<QString> opened;
    // The open tiles are looked up before any new card is made: new cards take this screen as
    // their parent, so a later search would find them too. Ids are compared, not positions, so a
    // source keeps its state when others are added or removed around it.
    for (const LeadSourceCard *card : findChildren<LeadSourceCard *>()) {
        if (card->tile()->isExpanded())
            opened.insert(card->source().id);
    }
    column->addWidget(leadSourcesHintText(texts::leadSourcesSubtitle(l10n)));
    for (const LeadSource &source : sources) {
        auto *card = new LeadSourceCard(_scope, source, this);
        card->tile()->setExpanded(opened.contains(source.id));
        column->addWidget(card);
    }
    // The stretch takes the spare height, so a short list stays at the top instead of spreading
    // over the page.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"leadSourcesList"_s);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto *pull = new ui::PullToRefresh(scroll);
    connect(pull, &ui::PullToRefresh::refreshRequested, this,
        [this] { _scope.invalidate(leadSourcesProvider); });
    return scroll;
}

void LeadSourcesScreen::createSource()
{
    auto *dialog = new LeadSourceCreateDialog(_scope, window());
    // The dialog finishes both when confirmed and when cancelled, so the answer decides: without
    // one nothing is created. Reading it after deleteLater() works because the deletion waits for
    // the event loop.
    connect(dialog, &QDialog::finished, this, [this, dialog](int) {
        dialog->deleteLater();
        if (const std::optional<NewLeadSource> source = dialog->answer())
            create(*source);
    });
    dialog->open();
}

void LeadSourcesScreen::create(const NewLeadSource &source)
{
    // The list loads again by the write's change notice.
    const auto manager = _scope.notifier(leadSourcesManagerProvider);
    // Manager and source are captured by value, since the write goes on after this method, and the
    // dialog's answer it refers to, are gone.
    runAction(
        this, [manager, source] { return manager->create(source.name, source.kanbanStageId); });
}
