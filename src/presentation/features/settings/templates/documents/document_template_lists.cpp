/*
 * Shows the two lists of document templates, contracts and install sign-offs, and opens,
 * duplicates or deletes their entries. Each screen watches its list provider and calls render on a
 * change, which hands the provider's current state to the frame along with a function that builds
 * the list's widgets. Opening goes through the router to the form's route, while duplicating and
 * deleting run as coroutines on the store's notifier. The sign-off screen also puts the company's
 * switch and an explanation above its rows and marks the template in use.
 */
#include "presentation/features/settings/templates/documents/document_template_lists.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/departments_discounts_numbering.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/templates/contract_template_provider.h"
#include "presentation/common/templates/install_sign_off_template_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/features/settings/template_lists/template_actions.h"
#include "presentation/features/settings/template_lists/template_list_frame.h"
#include "presentation/features/settings/templates/documents/document_template_row.h"
#include "presentation/features/settings/templates/documents/require_sign_off_card.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kHowItWorksIconSize = 18;
// Added under the last row in both lists, so the end of the list can be scrolled clear of the
// bottom edge.
constexpr int kListRoomBelow = 80;

// Opens the form's route on the router found from `from`. An id goes along as a query, so "42"
// gives the form's location followed by ?id=42; without an id the bare location asks for a new
// template. Where no router is found, nothing happens.
void pushForm(QWidget *from, RouteId form, const std::optional<QString> &id)
{
    QUrl location(locationOf(form));
    if (id) {
        // The query is built through QUrlQuery and not by joining strings, so the id stays one
        // value of its own.
        QUrlQuery query;
        query.addQueryItem(u"id"_s, *id);
        location.setQuery(query);
    }
    if (router::Router *router = routerOf(from))
        router->push(location.toString());
}

// The writes a row's menu runs, with their arguments in the coroutine's own frame.
template <typename Store>
QCoro::Task<void> duplicateOf(state::Scope *scope, const Store *store, QString id)
{
    // The scope and store come as pointers and must live until the coroutine ends; the id is a
    // value in its frame, so the row that started it may go in the meantime.
    const auto notifier = scope->notifier(*store);
    co_await notifier->duplicateTemplate(std::move(id));
}

// Works as duplicateOf does, with the same demands on the scope and the store.
template <typename Store>
QCoro::Task<void> deletionOf(state::Scope *scope, const Store *store, QString id)
{
    const auto notifier = scope->notifier(*store);
    co_await notifier->deleteTemplate(std::move(id));
}

// Takes ownership of `content` through setWidget and returns an area without a parent, which the
// caller must place. The content follows the area's width and there is no horizontal bar, so long
// texts in it have to wrap.
QScrollArea *scrollingList(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    return scroll;
}

// The sign-off in four numbered steps.
QWidget *howItWorksCard(const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *icon = new QLabel;
    // The icon and the coloured texts are set through the keep helpers, the fonts directly from
    // the theme as it is now.
    keepAccentIcon(icon, u"help_outline"_s, kHowItWorksIconSize, theme.colors.primary);
    auto *heading = new QLabel(texts::referralHowItWorks(l10n));
    heading->setFont(theme.font(theme.text.titleSmall));
    auto *head = new QWidget;
    QHBoxLayout *headRow = ui::row(head, theme.spacing.sm, { icon, heading });
    headRow->addStretch(1);
    auto *intro = new QLabel(texts::installSignOffTemplatesDescription(l10n));
    intro->setWordWrap(true);
    intro->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(intro);
    auto *content = new QWidget;
    QVBoxLayout *column = ui::column(content, theme.spacing.sm, { head, intro });
    const QString steps[] { texts::installSignOffHowItWorksStep1(l10n),
        texts::installSignOffHowItWorksStep2(l10n), texts::installSignOffHowItWorksStep3(l10n),
        texts::installSignOffHowItWorksStep4(l10n) };
    // Counts up as the lines are made, so the digits 1 to 4 follow the order of the texts in the
    // array.
    int number = 1;
    for (const QString &step : steps) {
        auto *digit = new QLabel(QString::number(number++));
        digit->setFont(theme.font(theme.text.labelSmall));
        keepAccentText(digit, theme.colors.primary);
        auto *text = new QLabel(step);
        text->setWordWrap(true);
        text->setFont(theme.font(theme.text.bodySmall));
        keepMutedText(text);
        auto *line = new QWidget;
        QHBoxLayout *lineRow = ui::row(line, theme.spacing.sm);
        // Held at the top, the digit stays beside the first line of a step that wraps over
        // several.
        lineRow->addWidget(digit, 0, Qt::AlignTop);
        lineRow->addWidget(text, 1);
        column->addWidget(line);
    }
    auto *card = new SectionCard({ .child = content });
    card->setObjectName(u"signOffHowItWorks"_s);
    return card;
}

} // namespace

// The frame has to exist before the watch is set up, because render, which the watch calls, uses
// it.
ContractTemplatesScreen::ContractTemplatesScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    const AppLocalizations l10n = pageTexts(parent);
    _frame = new TemplateListFrame({ .name = u"contractTemplates"_s,
        .title = &texts::contractTemplates,
        .emptyIcon = u"description"_s,
        .onNew = [this] { openForm(std::nullopt); },
        .onRefresh = [this] { _scope.invalidate(contractTemplateListProvider); } });
    _frame->body()->setEmpty({ .icon = u"description"_s,
        .title = texts::noContractTemplates(l10n),
        .actionLabel = texts::createTemplate(l10n),
        .actionIcon = u"add"_s,
        .onAction = [this] { openForm(std::nullopt); } });
    ui::column(this, 0, { _frame });
    // Ties the watch to the screen's life, so render is not called on a screen that is gone. The
    // value it reports is ignored, as render reads the provider itself.
    state::keepUntilDestroyed(this,
        state::watch(
            scope, contractTemplateListProvider, this, [this](const auto &) { render(); }));
}

void ContractTemplatesScreen::openForm(const std::optional<QString> &id)
{
    pushForm(this, routeids::contractTemplateForm, id);
}

void ContractTemplatesScreen::render()
{
    // The frame gets the whole state, not only the list, and calls the function when it has
    // templates to show. The widgets are made anew each time, so nothing kept in a row survives a
    // change of the list.
    _frame->show<ContractTemplate>(_scope.read(contractTemplateListProvider),
        [this](const QList<ContractTemplate> &templates) -> QWidget * {
            auto *list = new QWidget;
            list->setObjectName(u"contractTemplatesList"_s);
            QVBoxLayout *column = ui::column(list, 0);
            column->setAlignment(Qt::AlignTop);
            for (const ContractTemplate &each : templates) {
                // The row's functions run long after the loop and the list it goes over, so they
                // hold copies of the id and the name and not a reference to `each`.
                const QString id = each.id;
                const QString name = each.name;
                column->addWidget(new DocumentTemplateRow({ .id = id,
                    .name = name,
                    .slug = each.slug,
                    .isActive = each.isActive,
                    .icon = u"description"_s,
                    .onEdit = [this, id] { openForm(id); },
                    .onDuplicate =
                        [this, id] {
                            // The inner function holds the scope's address and the id but not the
                            // screen, so the write itself does not depend on the screen still
                            // being there.
                            templateactions::duplicate(this, [scope = &_scope, id] {
                                return duplicateOf(scope, &contractTemplateProvider, id);
                            });
                        },
                    .onDelete =
                        [this, id, name] {
                            // The name goes along beside the write, for the helper's own use; the
                            // deletion itself goes by id.
                            templateactions::remove(this, name, [scope = &_scope, id] {
                                return deletionOf(scope, &contractTemplateProvider, id);
                            });
                        } }));
                // Follows each row, the last one too.
                column->addWidget(new ui::Divider);
            }
            column->addSpacing(kListRoomBelow);
            return scrollingList(list);
        });
}

InstallSignOffTemplatesScreen::InstallSignOffTemplatesScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    // Set before the frame is made, since the frame is given it here. render passes the same
    // function to the body, so both ways of reading again do the same thing.
    _refresh = [this] { _scope.invalidate(installSignOffTemplateListProvider); };
    _frame = new TemplateListFrame({ .name = u"installSignOffTemplates"_s,
        .title = &texts::installSignOffTemplates,
        .emptyIcon = u"assignment_turned_in"_s,
        .onNew = [this] { openForm(std::nullopt); },
        .onRefresh = _refresh });
    ui::column(this, 0, { _frame });
    // Comes after the frame is in place, as render needs it.
    state::keepUntilDestroyed(this,
        state::watch(
            scope, installSignOffTemplateListProvider, this, [this](const auto &) { render(); }));
}

void InstallSignOffTemplatesScreen::openForm(const std::optional<QString> &id)
{
    pushForm(this, routeids::installSignOffTemplateForm, id);
}

void InstallSignOffTemplatesScreen::render()
{
    // The switch and how it works stand over the list, an empty one too.
    _frame->body()->show<QList<InstallSignOffTemplate>>(
        _scope.read(installSignOffTemplateListProvider), _refresh,
        [this](const QList<InstallSignOffTemplate> &templates) -> QWidget * {
            // Read at each render, so the texts are those that hold when the content is built.
            const AppLocalizations l10n = pageTexts(this);
            const ui::Spacing &spacing = ui::theme().spacing;
            auto *content = new QWidget;
            content->setObjectName(u"installSignOffTemplatesList"_s);
            QVBoxLayout *column = ui::column(content, spacing.md);
            column->setAlignment(Qt::AlignTop);
            // A new card with each render. It reads the company's settings through its own watch,
            // so a rebuilt list shows the switch as the settings have it.
            column->addWidget(new RequireSignOffCard(_scope));
            column->addWidget(howItWorksCard(l10n));
            // The first active template in the list's order. With A inactive and B and C active
            // this is B, and only B's row gets the mark.
            const std::optional<QString> inUse = templateInUse(templates);
            // Warns only when there are templates and none is active; an empty list gets the empty
            // state below instead of both.
            if (!templates.isEmpty() && !inUse) {
                auto *none
                    = new InfoBanner({ .message = texts::installSignOffNoActiveTemplate(l10n),
                        .type = InfoBannerType::warning });
                none->setObjectName(u"installSignOffNoActiveTemplate"_s);
                column->addWidget(none);
            }
            column->addSpacing(spacing.xs);
            if (templates.isEmpty()) {
                auto *empty = new EmptyState({ .icon = u"assignment_turned_in"_s,
                    .title = texts::noInstallSignOffTemplates(l10n),
                    .actionLabel = texts::createTemplate(l10n),
                    .actionIcon = u"add"_s,
                    .onAction = [this] { openForm(std::nullopt); } });
                empty->setObjectName(u"installSignOffTemplatesEmpty"_s);
                column->addWidget(empty);
            }
            for (const InstallSignOffTemplate &each : templates) {
                const QString id = each.id;
                const QString name = each.name;
                auto *row = new DocumentTemplateRow({ .id = id,
                    .name = name,
                    .slug = each.slug,
                    .isActive = each.isActive,
                    .inUse = inUse == id,
                    .icon = u"assignment_turned_in"_s,
                    .onEdit = [this, id] { openForm(id); },
                    .onDuplicate =
                        [this, id] {
                            templateactions::duplicate(this, [scope = &_scope, id] {
                                return duplicateOf(scope, &installSignOffTemplateProvider, id);
                            });
                        },
                    .onDelete =
                        [this, id, name] {
                            templateactions::remove(this, name, [scope = &_scope, id] {
                                return deletionOf(scope, &installSignOffTemplateProvider, id);
                            });
                        } });
                // No padding on the card, since the row sets its own margins and its whole area
                // should take clicks.
                column->addWidget(new SectionCard({ .child = row, .padding = QMargins() }));
            }
            column->addSpacing(kListRoomBelow);
            column->addStretch(1);
            // The outer widget carries the side and top margins. Its bottom margin is 0 because
            // the column already ends with the spacing added above.
            auto *holder = new QWidget;
            ui::column(holder, 0, { content })
                ->setContentsMargins(spacing.lg, spacing.md, spacing.lg, 0);
            return scrollingList(holder);
        });
}
