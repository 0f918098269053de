/*
 * Lists the company's API tokens below the base address and the webhooks entry, and lets a token
 * be created, revoked or deleted. The list is read from apiTokensProvider: a change leads through
 * render() to buildList(), which builds the rows anew from the tokens it is given. A retry or a
 * refresh invalidates that provider instead of fetching by itself. The cards report a chosen
 * action as a string to handleAction(), which asks for confirmation before it calls the manager.
 */
#include "presentation/features/administration/api/api_settings_screen.h"

#include "core/config/outside_services.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/platform_providers.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/admin_token_settings_screen_texts.h"
#include "l10n/texts/api_tokens_webhooks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/card_list_scroll.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/administration/api/api_token_card.h"
#include "presentation/features/administration/api/api_tokens_provider.h"
#include "presentation/features/administration/api/create_token_dialog.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNoTokensIconSize = 64;
constexpr int kWebhooksEntryIconSize = 24;

// The colour is passed as a function that reads the current theme when called, not as a value
// fixed at construction.
IconView *mutedIcon(const QString &name, int size)
{
    return IconView::themed(name, size, [] { return ui::theme().colors.onSurfaceVariant; });
}

} // namespace

ApiSettingsScreen::ApiSettingsScreen(
    state::Scope &scope, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"apiTokens"_s))
{
    setObjectName(u"apiSettingsScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *header = new ListPageHeader(
        u"apiSettings"_s, new SettingsScopeTitle(texts::apiSettings, SettingsScope::company, this));
    // The column below already adds the page's padding, so the header's own margins would indent
    // it a second time.
    header->layout()->setContentsMargins({});
    ui::IconButton *create
        = header->addAction(u"add"_s, u"apiSettingsCreate"_s, texts::create(l10n));
    connect(create, &ui::IconButton::clicked, this, &ApiSettingsScreen::showCreateDialog);
    ui::column(this, theme.spacing.sm, { header, _body }, theme.spacing.page)
        ->setStretchFactor(_body, 1);
    // The handler ignores the value passed to it; render() reads the provider again from the
    // scope.
    _tokens = state::watch(scope, apiTokensProvider, this, [this](const auto &) { render(); });
}

void ApiSettingsScreen::render()
{
    const auto retry = [this] { _scope.invalidate(apiTokensProvider); };
    // The address, the documentation and the webhooks stay on screen without a token: the
    // empty notice is one of the list's rows.
    _body->show<QList<ApiToken>>(_scope.read(apiTokensProvider), retry,
        [this](const QList<ApiToken> &tokens) { return buildList(tokens); });
}

// Makes a complete new widget on each call and keeps no pointers to its rows, so nothing has to be
// updated in place when the tokens change.
QWidget *ApiSettingsScreen::buildList(const QList<ApiToken> &tokens)
{
    const AppLocalizations l10n = pageTexts(this);
    // Read once for the whole list, so that all cards judge their dates against the same moment.
    const QDateTime now = _scope.read(appClockProvider)->now();
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.sm);
    column->addWidget(buildBaseUrlRow());
    column->addWidget(buildWebhooksEntry());
    if (tokens.isEmpty())
        column->addWidget(buildEmptyNotice());
    for (const ApiToken &token : tokens) {
        // The card's callback may be called after the screen is gone; the guarded pointer is null
        // by then and the call does nothing. The token is captured as a copy, since the list it
        // comes from belongs to the caller and need not live until an action is chosen.
        QPointer<ApiSettingsScreen> self(this);
        column->addWidget(new ApiTokenCard(l10n, token, now, [self, token](const QString &value) {
            if (self)
                self->handleAction(token, value);
        }));
    }
    // Takes up the spare height, so that a few rows stay together at the top instead of spreading
    // over the page.
    column->addStretch(1);
    const auto refresh = [this] { _scope.invalidate(apiTokensProvider); };
    return cardListScroll(u"apiTokensList"_s, content, refresh);
}

// The address can be selected with the mouse for copying and wraps when the row is narrow. It
// takes the width left beside the documentation button.
QWidget *ApiSettingsScreen::buildBaseUrlRow()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *row = new QWidget;
    row->setObjectName(u"apiBaseUrlRow"_s);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins({});
    auto *address = new QLabel(texts::apiBaseUrlLine(l10n));
    address->setObjectName(u"apiBaseUrl"_s);
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The system's fixed font comes with a size of its own. It is given the pixel size of the
    // theme's body text so that the address matches the text around it.
    mono.setPixelSize(ui::theme().font(ui::theme().text.bodyMedium).pixelSize());
    address->setFont(mono);
    address->setWordWrap(true);
    line->addWidget(address, 1);
    auto *docs = new ui::Button(texts::viewApiDocs(l10n), ui::Button::Variant::Text);
    docs->setObjectName(u"apiDocs"_s);
    docs->setIconName(u"menu_book"_s);
    connect(docs, &QAbstractButton::clicked, this, &ApiSettingsScreen::openDocs);
    line->addWidget(docs);
    return row;
}

QWidget *ApiSettingsScreen::buildWebhooksEntry()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(u"apiWebhooksEntry"_s);
    card->setClickable(true);
    // Made without a parent, because addLayout below hands it over to the card's content layout.
    auto *line = new QHBoxLayout;
    line->setSpacing(ui::theme().spacing.md);
    line->addWidget(mutedIcon(u"webhook"_s, kWebhooksEntryIconSize));
    auto *title = new QLabel(texts::webhooks(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleMedium));
    line->addWidget(title, 1);
    line->addWidget(mutedIcon(u"chevron_right"_s, kWebhooksEntryIconSize));
    card->contentLayout()->addLayout(line);
    connect(card, &ui::Card::clicked, this, [this] {
        // The router is looked up at the click, when the screen is in its final place among the
        // widgets. If none is found, the click does nothing.
        if (router::Router *router = routerOf(this))
            pushPage(*router, locationOf(routeids::webhookSettings));
    });
    return card;
}

// Sits in the list as an ordinary row, with space above and below it. Its button opens the same
// dialog as the add action in the header, so both ways to create a token behave alike.
QWidget *ApiSettingsScreen::buildEmptyNotice()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *notice = new QWidget;
    notice->setObjectName(u"apiTokensEmptyNotice"_s);
    auto *column = new QVBoxLayout(notice);
    column->setContentsMargins(0, theme.spacing.xxl, 0, theme.spacing.xxl);
    column->setSpacing(theme.spacing.md);
    column->addWidget(mutedIcon(u"api"_s, kNoTokensIconSize), 0, Qt::AlignHCenter);
    auto *heading = new QLabel(texts::apiTokens(l10n));
    // A local copy of the theme's font is made heavier, which leaves the theme's own style as it
    // was.
    QFont strong = theme.font(theme.text.titleMedium);
    strong.setWeight(QFont::DemiBold);
    heading->setFont(strong);
    heading->setAlignment(Qt::AlignCenter);
    column->addWidget(heading);
    auto *description = new QLabel(texts::createApiTokensDescription(l10n));
    description->setTextFormat(Qt::PlainText);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignCenter);
    keepMutedText(description);
    column->addWidget(description);
    auto *create = new ui::Button(texts::createToken(l10n));
    create->setObjectName(u"apiTokensEmptyCreate"_s);
    create->setIconName(u"add"_s);
    connect(create, &QAbstractButton::clicked, this, &ApiSettingsScreen::showCreateDialog);
    column->addWidget(create, 0, Qt::AlignHCenter);
    return notice;
}

void ApiSettingsScreen::showCreateDialog()
{
    // The dialog belongs to the window, not to this screen, so it does not go away just because
    // the screen does. open() returns at once without waiting for an answer, which is why the
    // dialog has to delete itself on closing.
    auto *dialog = new CreateTokenDialog(_scope, window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// The value must be exactly "revoke" or "delete", the strings the token cards are expected to
// send; with another one nothing happens. A new action needs a branch here as well as an entry in
// the card.
void ApiSettingsScreen::handleAction(const ApiToken &token, const QString &value)
{
    const AppLocalizations l10n = pageTexts(this);
    const auto manager = _scope.notifier(apiTokensManagerProvider);
    if (value == u"revoke") {
        ConfirmationDialog::askThen(this, texts::revoke(l10n),
            texts::revokeTokenConfirmMessage(l10n, token.name),
            { .confirmLabel = texts::revoke(l10n), .type = ConfirmationDialogType::destructive },
            [this, manager, id = token.id] {
                // The success message belongs to the done step, so it is not shown merely because
                // the request was sent. Its text is looked up at that point, in the language then
                // in use.
                runAction(this, [manager, id] { return manager->revoke(id); }, { .done = [this] {
                    SnackBarHelper::showSuccess(this, texts::tokenRevoked(pageTexts(this)));
                } });
            });
    } else if (value == u"delete") {
        // Deletion takes the dialog's shared delete options, while revoking sets its own label and
        // the destructive type above.
        ConfirmationDialogOptions options = ConfirmationDialog::deleteOptions(this);
        ConfirmationDialog::askThen(this, texts::delete_(l10n),
            texts::permanentlyDeleteTokenMessage(l10n, token.name), options,
            [this, manager, id = token.id] {
                // Goes the same way as revoking, but through the manager's remove().
                runAction(this, [manager, id] { return manager->remove(id); }, { .done = [this] {
                    SnackBarHelper::showSuccess(this, texts::tokenDeleted(pageTexts(this)));
                } });
            });
    }
}

void ApiSettingsScreen::openDocs()
{
    const plugins::Registry *registry = _scope.read(pluginRegistryProvider);
    // Both the registry and the launcher in it may be missing, for instance where no such plugin
    // is registered. The button then does nothing, without a message.
    auto *launcher
        = registry ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher) : nullptr;
    if (launcher)
        launcher->launch(QUrl(OutsideServices::apiDocsPage()));
}
