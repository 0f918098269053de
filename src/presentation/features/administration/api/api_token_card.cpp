/*
 * Builds the card for one API token from top to bottom: a row with name, badge and menu button,
 * then the scopes or a full access line, then the usage lines. The state, the usage lines and the
 * menu entries come from the functions of api_token_lines, and this code turns them into widgets.
 * The card changes no token itself: a menu choice goes as a string to the handler given at
 * construction. Everything shown is fixed when the card is built, so a changed token needs a new
 * card.
 */
#include "presentation/features/administration/api/api_token_card.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/admin_token_settings_screen_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/administration/api/api_token_lines.h"
#include "presentation/features/administration/shared/role_badge.h"

#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Expired and revoked tokens share the error colours, so only the word on the badge tells them
// apart.
QWidget *tokenBadge(const AppLocalizations &l10n, ApiTokenState state)
{
    if (state == ApiTokenState::live)
        return StatusBadge::active();
    return roleBadge(
        state == ApiTokenState::expired ? texts::expired(l10n) : texts::revoked(l10n),
        [] { return ui::theme().colors.errorContainer; },
        [] { return ui::theme().colors.onErrorContainer; });
}

// Makes one pill per scope name, in the order given. The caller handles an empty list, which would
// leave an empty strip here.
QWidget *scopeChips(const QStringList &scopes)
{
    auto *chips = new QWidget;
    chips->setObjectName(u"apiTokenScopes"_s);
    auto *flow = new ui::FlowLayout(chips, ui::theme().spacing.xs);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The system's fixed font comes with its own size; taking the pixel size of the small label
    // style keeps the pills in scale with the theme's text.
    mono.setPixelSize(ui::theme().font(ui::theme().text.labelSmall).pixelSize());
    for (const QString &scope : scopes) {
        auto *pill = new PillLabel([] { return ui::theme().colors.surfaceContainerHigh; },
            [] { return ui::theme().colors.onSurfaceVariant; });
        pill->setTextFormat(Qt::PlainText);
        pill->setText(scope);
        pill->setFont(mono);
        flow->addWidget(pill);
    }
    return chips;
}

} // namespace

ApiTokenCard::ApiTokenCard(const AppLocalizations &l10n, const ApiToken &token,
    const QDateTime &now, ChoiceHandler onChosen, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
    , _token(token)
    , _onChosen(std::move(onChosen))
{
    // The id in the object name tells one card from another in a list, while the child names below
    // are the same in every card.
    setObjectName(u"apiTokenCard_"_s + token.id);
    const ui::Theme &theme = ui::theme();
    // Judged once, against the same `now` as the usage lines below, so that badge, strike-through
    // and times agree with each other.
    const ApiTokenState state = apiTokenState(token, now);

    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.sm);
    auto *name = new QLabel(token.name);
    name->setObjectName(u"apiTokenName"_s);
    // A name is free text: as plain text, something like "<b>x</b>" shows its characters instead
    // of being read as markup.
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    QFont title = theme.font(theme.text.titleMedium);
    title.setStrikeOut(state != ApiTokenState::live);
    name->setFont(title);
    row->addWidget(name, 1);
    QWidget *badge = tokenBadge(l10n, state);
    badge->setObjectName(u"apiTokenBadge"_s);
    row->addWidget(badge, 0, Qt::AlignVCenter);
    auto *menu = new ui::IconButton(u"more_vert"_s);
    menu->setObjectName(u"apiTokenMenu"_s);
    row->addWidget(menu, 0, Qt::AlignVCenter);
    connect(menu, &ui::IconButton::clicked, this, &ApiTokenCard::openMenu);
    contentLayout()->addLayout(row);

    // No permissions and an empty list are told alike: both give the full access line, and one
    // scope or more gives the pills.
    const QStringList scopes = token.permissions.value_or(QStringList());
    if (scopes.isEmpty()) {
        auto *full = new QLabel(texts::fullAccessAllScopes(l10n));
        full->setObjectName(u"apiTokenFullAccess"_s);
        QFont italic = theme.font(theme.text.bodySmall);
        italic.setItalic(true);
        full->setFont(italic);
        keepMutedText(full);
        contentLayout()->addWidget(full);
    } else {
        contentLayout()->addWidget(scopeChips(scopes));
    }

    auto *usage = new QWidget;
    usage->setObjectName(u"apiTokenUsage"_s);
    auto *flow = new ui::FlowLayout(usage, theme.spacing.md);
    for (const QString &line : apiTokenUsageLines(l10n, token, now)) {
        auto *label = new QLabel(line);
        label->setTextFormat(Qt::PlainText);
        label->setFont(theme.font(theme.text.bodySmall));
        keepMutedText(label);
        flow->addWidget(label);
    }
    contentLayout()->addWidget(usage);
}

void ApiTokenCard::openMenu()
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    for (const QString &value : apiTokenMenuValues(_token)) {
        // Anything other than "revoke" becomes the delete entry, so a new value in
        // apiTokenMenuValues needs a branch of its own here.
        if (value == u"revoke")
            menu.addItem(u"block"_s, texts::revoke(l10n), value);
        else
            menu.addDestructiveItem(u"delete"_s, texts::delete_(l10n), value);
    }
    auto *button = findChild<ui::IconButton *>(u"apiTokenMenu"_s);
    // A reload may rebuild the list, this card with it, while the menu is open: the choice
    // still counts, through a handler of its own.
    const ChoiceHandler handler = _onChosen;
    // With nothing chosen the optional is empty and no handler is called. From here on only locals
    // are used, not the card's members.
    if (const std::optional<QVariant> value
        = menu.choose(button->mapToGlobal(button->rect().bottomLeft())))
        if (handler)
            handler(value->toString());
}
