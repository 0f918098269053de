/*
 * Explains how to connect outside assistants and offers a button for each one available. The
 * constructor builds the fixed texts and the connector address once, while render() throws away
 * and rebuilds the button row. It runs at the end of construction and again when the connections,
 * the signed-in company, the theme or the locale change. A button's label and link come from
 * aiAssistantAction, and a press hands the link to the opener read from the scope.
 */
#include "presentation/features/administration/ai_assistants/ai_assistants_screen.h"

#include "core/config/outside_services.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/ai_assistants.h"
#include "l10n/texts/dashboard_setup_checklist.h"
#include "presentation/common/ai/ai_assistant_action.h"
#include "presentation/common/ai/ai_connections_provider.h"
#include "presentation/common/ai/ai_directory.h"
#include "presentation/common/ai/launch_ai_url.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/images/tinted_svg.h"
#include "presentation/common/widgets/labels/fitted_label.h"
#include "presentation/common/widgets/labels/selectable_text_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/labels/wrapped_text_label.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/settings_scope_chip.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/expansion_tile.h"
#include "ui/page_scroll.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAssistantIcon = 18;
// Written with the alpha first, and fully opaque; QColor::fromRgba keeps that alpha.
constexpr QRgb kClaudeTint = 0xFFD97757;

// The small variant is also muted, which sets side notes apart from the main text. The label has
// no parent until a layout takes it.
WrappedTextLabel *paragraph(const QString &name, const QString &text, bool small)
{
    auto *label = new WrappedTextLabel(text);
    label->setObjectName(name);
    const ui::Theme &theme = ui::theme();
    label->setFont(theme.font(small ? theme.text.bodySmall : theme.text.bodyMedium));
    if (small)
        keepMutedText(label);
    return label;
}

// An outlined button with the assistant's mark and its label shrunk to fit its share of the row.
ui::Button *assistantButton(
    const QString &iconAsset, const QColor &tint, const QString &label, qreal ratio)
{
    // The button's own text stays empty because the icon and label laid out inside it stand in its
    // place. The accessible name is therefore set by hand, or a screen reader would find a button
    // without a name.
    auto *button = new ui::Button(QString(), ui::Button::Variant::Outlined);
    button->setAccessibleName(label);
    // An equal share of the row, whatever the label, which shrinks to fit it.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Lets the row narrow the button below the width of its content, which the fitted label can
    // follow.
    button->setMinimumWidth(0);
    auto *content = new QHBoxLayout(button);
    const ui::Theme &theme = ui::theme();
    content->setContentsMargins(theme.spacing.md, 0, theme.spacing.md, 0);
    content->setSpacing(theme.spacing.sm);
    auto *icon = new QLabel;
    // Clicks on the icon must fall through to the button below it; the label gets the same
    // attribute for the same reason.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The size is in logical pixels and the ratio is passed beside it, so that the mark can be
    // drawn for the screen's density while the label stays 18 by 18.
    QImage mark
        = tintedSvg(u":/"_s + iconAsset, QSize(kAssistantIcon, kAssistantIcon), ratio, tint);
    icon->setPixmap(QPixmap::fromImage(mark));
    icon->setFixedSize(kAssistantIcon, kAssistantIcon);
    // The assistant's mark in its own colour; the label beside it names the button.
    icon->setProperty("decorative", true);
    // Font and colour are taken as values here, so a finished button keeps the theme it was made
    // with until render() replaces it.
    auto *text = new FittedLabel(label, theme.font(theme.text.labelLarge), theme.colors.primary);
    text->setObjectName(u"aiAssistantLabel"_s);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    content->addStretch();
    content->addWidget(icon);
    content->addWidget(text, 1);
    content->addStretch();
    return button;
}

} // namespace

// _buttonRow is installed on _buttons, so _buttons must be declared first. _chatgptUs starts as
// null and is set further down; render() uses it unchecked and so may run only after that.
AiAssistantsScreen::AiAssistantsScreen(
    state::Scope &scope, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _buttons(new QWidget)
    , _buttonRow(new QHBoxLayout(_buttons))
    , _chatgptUs(nullptr)
{
    setObjectName(u"aiAssistantsScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();

    auto *title = new SettingsScopeTitle(texts::aiTitle, SettingsScope::personal, this);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(theme.spacing.page);
    column->setSpacing(theme.spacing.md);
    column->addWidget(paragraph(u"aiIntro"_s, texts::aiIntro(l10n), false));
    column->addWidget(paragraph(u"aiReadOnly"_s, texts::aiReadOnly(l10n), true));
    _buttons->setObjectName(u"aiAssistantButtons"_s);
    _buttonRow->setContentsMargins({});
    _buttonRow->setSpacing(theme.spacing.sm);
    column->addWidget(_buttons);
    column->addWidget(paragraph(u"aiHowTo"_s, texts::aiHowTo(l10n), false));
    // Kept in a member because render() shows or hides this note together with the ChatGPT button.
    _chatgptUs = paragraph(u"aiChatgptUs"_s, texts::aiChatgptUs(l10n), true);
    column->addWidget(_chatgptUs);

    auto *otherWay = new ui::ExpansionTile(texts::aiOtherWay(l10n));
    otherWay->setObjectName(u"aiOtherWay"_s);
    otherWay->contentLayout()->setSpacing(theme.spacing.sm);
    otherWay->contentLayout()->addWidget(
        paragraph(u"aiOtherWayBody"_s, texts::aiOtherWayBody(l10n), false));
    auto *address = new SelectableTextLabel(OutsideServices::aiConnectorAddress());
    address->setObjectName(u"aiConnectorAddress"_s);
    // The system's fixed-width font keeps similar characters of the address apart for someone who
    // types it by hand.
    address->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    otherWay->contentLayout()->addWidget(address);
    auto *copy = new ui::Button(texts::aiCopy(l10n), ui::Button::Variant::Text);
    copy->setObjectName(u"aiCopy"_s);
    copy->setIconName(u"content_copy"_s);
    connect(copy, &ui::Button::clicked, this, [this] {
        // The texts are looked up at the click, not captured from the constructor, so the message
        // follows the language in use by then.
        const AppLocalizations words = pageTexts(this);
        ClipboardHelper::copy(this, words, OutsideServices::aiConnectorAddress(),
            { .message = texts::aiCopied(words) });
    });
    otherWay->contentLayout()->addWidget(copy, 0, Qt::AlignLeft);
    column->addWidget(otherWay);
    column->addStretch();

    auto *header = new ListPageHeader(u"aiAssistants"_s, title);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins({});
    page->setSpacing(0);
    page->addWidget(header);
    page->addWidget(ui::surfaceScroll(content), 1);

    // A generic lambda, since the two providers carry values of different types. It ignores the
    // value it is given: render() reads both providers itself, whichever of them changed.
    const auto rerender = [this](const auto &) { render(); };
    _watched.push_back(state::watch(_scope, aiConnectionsProvider, this, rerender));
    _watched.push_back(state::watch(_scope, signedInCompanyProvider, this, rerender));
    // The ChatGPT mark is tinted in the theme's ink, also after the theme changes.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        [this] { render(); });
    // Draws the first state once all widgets that render() touches exist.
    render();
}

void AiAssistantsScreen::render()
{
    const AppLocalizations l10n = pageTexts(this);
    // The old buttons go first; otherwise each change would add another set to the row.
    deleteLayoutItems(_buttonRow);
    const auto connections = _scope.read(aiConnectionsProvider);
    const auto company = _scope.read(signedInCompanyProvider);
    const std::optional<AiAssistantAction> claude
        = aiAssistantAction(connections, l10n, u"Claude"_s);
    // The country decides before any action is worked out. When no company is known, the directory
    // is asked with no country. Either way an empty result means no button and, further down, no
    // note.
    const std::optional<AiAssistantAction> chatgpt
        = AiDirectory::chatgptAvailable(company ? company->country : std::nullopt)
        ? aiAssistantAction(connections, l10n, u"ChatGPT"_s)
        : std::nullopt;
    if (claude)
        addAssistant(u"ai-claude"_s, u"assets/icons/social/claude.svg"_s,
            QColor::fromRgba(kClaudeTint), *claude);
    // This mark takes the theme's text colour, while Claude's tint is fixed. That makes a theme
    // change a reason to rebuild the row.
    if (chatgpt)
        addAssistant(u"ai-chatgpt"_s, u"assets/icons/social/chatgpt.svg"_s,
            ui::theme().colors.onSurface, *chatgpt);
    _chatgptUs->setVisible(chatgpt.has_value());
}

void AiAssistantsScreen::addAssistant(const QString &key, const QString &iconAsset,
    const QColor &tint, const AiAssistantAction &action)
{
    ui::Button *button = assistantButton(iconAsset, tint, action.label, devicePixelRatioF());
    button->setObjectName(key);
    // The link is copied into the handler, because the action belongs to a local variable of
    // render() that is gone by the time of a click. The opener is read from the scope at the
    // click.
    connect(button, &ui::Button::clicked, this,
        [this, link = action.link] { _scope.read(aiLinkOpenerProvider)(link); });
    // Equal stretch factors share out the row: two buttons get half each, and a single one gets
    // the full width.
    _buttonRow->addWidget(button, 1);
}

void AiAssistantsScreen::changeEvent(QEvent *event)
{
    // The button labels are strings made in render(), so they have to be made again for the new
    // language. The event is passed on to QWidget in every case.
    if (event->type() == QEvent::LocaleChange)
        render();
    QWidget::changeEvent(event);
}
