/*
 * Shows and edits a company's chat widget settings in one form with a single save bar. The
 * provider's state drives render(), which picks the loading, error or form page and hands a
 * settled value to apply() to fill the controls. Switches, segments, colour and assignees write
 * into _settings as they change, while the four texts are read from their fields by formValues()
 * at saving. _loaded and _saving together guard saveChanges(), and setSaving() rebuilds the bar
 * from them.
 */
#include "presentation/features/settings/company/chat_widget/chat_widget_settings_screen.h"

#include "core/errors/error_messages.h"
#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/password_chat_widget_client_portal.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/permissions/access_denied_wall.h"
#include "presentation/common/permissions/permission_guard.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/fields/form_section_header.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/settings/company/chat_widget/chat_widget_settings_holder.h"
#include "presentation/features/settings/shared/color_picker_tile.h"
#include "presentation/features/settings/shared/settings_switch_row.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/segmented_button.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/list_tile.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The places in this list and the next are the segment indexes of the two buttons in
// buildLookCard(), so list and segments must be reordered together.
const QStringList kWidgetPositions { u"left"_s, u"right"_s };
const QStringList kWidgetThemes { u"light"_s, u"dark"_s, u"auto"_s };

// Serves both as the guard's test and as the constructor's check before it reads the company's id.
bool hasCompany(const AuthState &session)
{
    return session.user && session.user->company;
}

ui::Card *widgetCard(QList<QWidget *> children)
{
    auto *card = new ui::Card;
    card->contentLayout()->setSpacing(ui::theme().spacing.sm);
    for (QWidget *child : children)
        card->contentLayout()->addWidget(child);
    return card;
}

// An empty selection counts as the first segment, so the lists above are always asked for a valid
// index.
int chosenIndex(const QSet<int> &selected)
{
    return selected.isEmpty() ? 0 : *selected.begin();
}

} // namespace

ChatWidgetSettingsScreen::ChatWidgetSettingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new QStackedWidget)
    , _loadError(new ErrorState({}))
{
    setObjectName(u"chatWidgetSettingsScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // Read once and not watched, so the company id stays the one the screen was opened with.
    const AuthState &session = scope.read(authProvider);
    if (hasCompany(session))
        _companyId = session.user->company->id;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.page);
    layout->addWidget(new SettingsScopeTitle(texts::chatWidget, SettingsScope::company, this));
    _loadError->setObjectName(u"chatWidgetLoadError"_s);
    // showBody() uses a Body value as the page index, so the pages must be added in the order of
    // that enum: loader, error, form.
    _body->addWidget(new AppLoader(40));
    _body->addWidget(_loadError);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(buildForm());
    _body->addWidget(scroll);
    auto *wall = new AccessDeniedWall(scope);
    wall->setObjectName(u"chatWidgetAccessWall"_s);
    layout->addWidget(new PermissionGuard(scope, hasCompany, _body, wall, this), 1);
    // Builds the first save bar; coming after the guard is added, it lands at the bottom of the
    // layout.
    setSaving(false);
    showBody(Body::loading);
    // Without a company nothing is watched, so render() and showAssignees() do not run. The latter
    // relies on this, as it dereferences _companyId unchecked.
    if (_companyId) {
        _team = state::watch(scope, teamMembersProvider(*_companyId), this,
            [this](const auto &) { showAssignees(); });
        _widget = state::watch(
            scope, chatWidgetSettingsProvider, this, [this](const auto &) { render(); });
    }
}

QWidget *ChatWidgetSettingsScreen::buildForm()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(
        0, ui::theme().spacing.sm, ui::theme().spacing.lg, ui::theme().spacing.lg);
    column->setSpacing(ui::theme().spacing.md);
    column->addWidget(new QLabel(texts::chatWidgetSubtitle(l10n)));
    _enabled = new ui::Switch;
    _enabled->setObjectName(u"chatWidgetEnabledSwitch"_s);
    QWidget *enabledRow = settingsSwitchRow(
        texts::enableChatWidget(l10n), texts::chatWidgetDisabled(l10n), _enabled);
    // The row is created with the disabled text, and this handler changes it along with the
    // setting. It also runs when apply() flips the switch, so the subtitle follows loaded values
    // as well as clicks.
    connect(_enabled, &ui::Switch::toggled, this, [this, enabledRow](bool on) {
        _settings.enabled = on;
        const AppLocalizations shown = pageTexts(this);
        enabledRow->findChild<ui::ListTile *>()->setSubtitle(
            on ? texts::chatWidgetEnabled(shown) : texts::chatWidgetDisabled(shown));
    });
    column->addWidget(widgetCard({ enabledRow }));
    column->addWidget(new FormSectionHeader(texts::chatWidget(l10n)));
    column->addWidget(buildLookCard());
    column->addWidget(new FormSectionHeader(texts::widgetWelcomeMessage(l10n)));
    column->addWidget(buildTextsCard());
    _autoLead = new ui::Switch;
    _autoLead->setObjectName(u"chatWidgetAutoLeadSwitch"_s);
    _hidePoweredBy = new ui::Switch;
    _hidePoweredBy->setObjectName(u"chatWidgetPoweredBySwitch"_s);
    connect(
        _autoLead, &ui::Switch::toggled, this, [this](bool on) { _settings.autoCreateLead = on; });
    connect(_hidePoweredBy, &ui::Switch::toggled, this,
        [this](bool on) { _settings.hidePoweredBy = on; });
    column->addWidget(widgetCard({ settingsSwitchRow(texts::widgetAutoCreateLead(l10n),
                                       texts::widgetAutoCreateLeadHint(l10n), _autoLead),
        new ui::Divider,
        settingsSwitchRow(texts::widgetHidePoweredBy(l10n), QString(), _hidePoweredBy) }));
    column->addWidget(new FormSectionHeader(texts::widgetAssignedUsers(l10n)));
    // A container of its own, so that showAssignees() can empty and refill its layout without
    // touching the card around it.
    auto *assignees = new QWidget;
    _assignees = new QVBoxLayout(assignees);
    _assignees->setContentsMargins(0, 0, 0, 0);
    column->addWidget(widgetCard({ assignees }));

    _snippetText = new QLabel;
    _snippetText->setObjectName(u"chatWidgetSnippet"_s);
    // Shows any tags in the snippet as written; with QLabel's automatic format they could be
    // rendered instead.
    _snippetText->setTextFormat(Qt::PlainText);
    _snippetText->setWordWrap(true);
    _snippetText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont mono(u"monospace"_s);
    // When no family of that name is installed, the hint makes Qt look for another fixed-width
    // font.
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(12);
    _snippetText->setFont(mono);
    auto *copy = new ui::Button(texts::copy(l10n), ui::Button::Variant::Text);
    copy->setObjectName(u"chatWidgetCopy"_s);
    copy->setIconName(u"content_copy"_s);
    connect(copy, &ui::Button::clicked, this, &ChatWidgetSettingsScreen::copySnippet);
    auto *hint = new QLabel(texts::widgetEmbedSnippetHint(l10n));
    hint->setWordWrap(true);
    keepMutedText(hint);
    // Header, hint, text and button share one parent, so apply() shows or hides them with a single
    // call. They start hidden, as there is no snippet before the first reply.
    auto *snippet = new QWidget;
    auto *snippetColumn = new QVBoxLayout(snippet);
    snippetColumn->setContentsMargins(0, 0, 0, 0);
    snippetColumn->addWidget(new FormSectionHeader(texts::widgetEmbedSnippet(l10n)));
    snippetColumn->addWidget(widgetCard({ hint, _snippetText, copy }));
    _snippetCard = snippet;
    _snippetCard->hide();
    column->addWidget(_snippetCard);
    column->addStretch();
    return form;
}

QWidget *ChatWidgetSettingsScreen::buildLookCard()
{
    const AppLocalizations l10n = pageTexts(this);
    _position = new ui::SegmentedButton;
    _position->setObjectName(u"chatWidgetPosition"_s);
    _position->addSegment(texts::widgetPositionLeft(l10n));
    _position->addSegment(texts::widgetPositionRight(l10n));
    // The segment's index picks the stored word: index 1 gives "right". The theme button below
    // works the same way with its own list.
    connect(
        _position, &ui::SegmentedButton::selectionChanged, this, [this](const QSet<int> &selected) {
            _settings.position = kWidgetPositions.value(chosenIndex(selected));
        });
    _theme = new ui::SegmentedButton;
    _theme->setObjectName(u"chatWidgetTheme"_s);
    _theme->addSegment(texts::themeLight(l10n));
    _theme->addSegment(texts::themeDark(l10n));
    _theme->addSegment(texts::widgetThemeAuto(l10n));
    connect(
        _theme, &ui::SegmentedButton::selectionChanged, this, [this](const QSet<int> &selected) {
            _settings.theme = kWidgetThemes.value(chosenIndex(selected));
        });
    // Starts from the default colour, as nothing is loaded while the form is built; apply() sets
    // the stored one later.
    _color = new ColorPickerTile(_scope, texts::widgetPrimaryColor(l10n), _settings.primaryColor,
        [this](const QString &hex) { _settings.primaryColor = hex; });
    _color->setObjectName(u"chatWidgetColor"_s);
    return widgetCard({ new QLabel(texts::widgetPosition(l10n)), _position, _color,
        new QLabel(texts::theme(l10n)), _theme });
}

// Makes a text area with a counter below it and a length limit enforced by hand in the change
// handler. The limit counts UTF-16 units, as QString::size() does, so one emoji can use up two.
ui::TextArea *ChatWidgetSettingsScreen::limitedArea(
    const QString &label, int lines, int limit, const char *name)
{
    auto *area = new ui::TextArea(label, lines);
    area->setObjectName(QString::fromLatin1(name));
    area->setHelperText(u"0/%1"_s.arg(limit));
    connect(area, &ui::TextArea::textChanged, this, [area, limit](const QString &text) {
        // Pasting 520 characters at a limit of 500 sets the first 500 as the new text. That change
        // runs this handler again, and the second pass writes "500/500", so this one returns
        // without touching the counter.
        if (text.size() > limit) {
            area->setText(text.left(limit));
            return;
        }
        area->setHelperText(u"%1/%2"_s.arg(text.size()).arg(limit));
    });
    return area;
}

QWidget *ChatWidgetSettingsScreen::buildTextsCard()
{
    const AppLocalizations l10n = pageTexts(this);
    _welcomeTitle = new ui::TextField(texts::widgetWelcomeTitle(l10n));
    _welcomeTitle->setObjectName(u"chatWidgetWelcomeTitle"_s);
    // The line edit enforces the limit itself, so the handler below only has to count.
    _welcomeTitle->lineEdit()->setMaxLength(100);
    _welcomeTitle->setHelperText(u"0/100"_s);
    connect(_welcomeTitle, &ui::TextField::textChanged, this, [this](const QString &text) {
        _welcomeTitle->setHelperText(u"%1/100"_s.arg(text.size()));
    });
    _welcomeMessage = limitedArea(texts::widgetWelcomeMessage(l10n), 3, 500, "chatWidgetWelcome");
    _offlineMessage = limitedArea(texts::widgetOfflineMessage(l10n), 2, 500, "chatWidgetOffline");
    _thanksMessage = limitedArea(texts::widgetThanksMessage(l10n), 2, 500, "chatWidgetThanks");
    return widgetCard({ _welcomeTitle, _welcomeMessage, _offlineMessage, _thanksMessage });
}

// Runs on each change of the provider and reads its state afresh. An error is checked first, so it
// wins even when an older value is still held.
void ChatWidgetSettingsScreen::render()
{
    const auto value = _scope.read(chatWidgetSettingsProvider);
    if (value.hasError()) {
        // What the form holds may no longer be what is stored: no save over it.
        _loaded = false;
        showBody(Body::failed, value.error());
    } else if (!value.hasValue()) {
        showBody(Body::loading);
        // Neither _loaded nor _saving changed here, so the bar can stay as it is.
        return;
    } else {
        // A value still loading is the one already shown, or the one being saved.
        if (!value.isLoading())
            apply(value.value());
        _loaded = true;
        showBody(Body::form);
    }
    // _loaded may have changed, and the bar takes its action only when it is created. The saving
    // flag is passed on unchanged, so a save under way still shows.
    setSaving(_saving);
}

// Replaces whatever the form held with the reply. _settings is set before the controls because
// their change handlers write into it; they then find the new values already there.
void ChatWidgetSettingsScreen::apply(const ChatWidgetReply &reply)
{
    _settings = reply.settings;
    _snippet = reply.snippet;
    _enabled->setChecked(_settings.enabled);
    // "right" gives 1. A position missing from the list gives -1, which is raised to 0, so the
    // first segment shows instead of an invalid index being passed; the theme is treated alike.
    _position->setSelected({ std::max(0, int(kWidgetPositions.indexOf(_settings.position))) });
    _theme->setSelected({ std::max(0, int(kWidgetThemes.indexOf(_settings.theme))) });
    _color->setColorText(_settings.primaryColor);
    _welcomeTitle->setText(_settings.welcomeTitle);
    _welcomeMessage->setText(_settings.welcomeMessage);
    _offlineMessage->setText(_settings.offlineMessage);
    _thanksMessage->setText(_settings.thanksMessage);
    _autoLead->setChecked(_settings.autoCreateLead);
    _hidePoweredBy->setChecked(_settings.hidePoweredBy);
    _snippetCard->setVisible(_snippet.has_value());
    _snippetText->setText(_snippet.value_or(QString()));
    // The checkboxes are made from the assigned ids in _settings, so they are rebuilt once those
    // have been replaced.
    showAssignees();
}

void ChatWidgetSettingsScreen::showBody(Body body, const std::exception_ptr &failure)
{
    // The error page gets its message and retry only for a failure. Retrying invalidates the
    // provider, and the watch set up in the constructor then brings the new state to render().
    if (body == Body::failed) {
        _loadError->setOptions({ .title = friendlyErrorMessage(failure),
            .onRetry = [this] { _scope.invalidate(chatWidgetSettingsProvider); },
            .failure = failure });
    }
    _body->setCurrentIndex(int(body));
}

// The text fields' handlers only update counters, so the texts in _settings are still those last
// loaded. The copy takes the current texts from the fields and everything else as the other
// controls left it.
ChatWidgetSettings ChatWidgetSettingsScreen::formValues() const
{
    ChatWidgetSettings values = _settings;
    values.welcomeTitle = _welcomeTitle->text();
    values.welcomeMessage = _welcomeMessage->text();
    values.offlineMessage = _offlineMessage->text();
    values.thanksMessage = _thanksMessage->text();
    return values;
}

// The active members with an account, none blocked or pending; an assigned id of another
// member stays in the set and is saved again.
void ChatWidgetSettingsScreen::showAssignees()
{
    // takeAt() only detaches an item from the layout, so the widget and the item must each be
    // deleted. It returns null once the layout is empty, which ends the loop.
    while (QLayoutItem *item = _assignees->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const AppLocalizations l10n = pageTexts(this);
    const auto value = _scope.read(teamMembersProvider(*_companyId));
    if (value.hasError()) {
        auto *failure = new QLabel(friendlyErrorMessage(value.error()));
        failure->setWordWrap(true);
        setTextColor(failure, ui::theme().colors.error);
        _assignees->addWidget(failure);
        return;
    }
    // Comes after the error check, so what remains here is a team that has not arrived yet; a
    // later change of the team rebuilds the list.
    if (!value.valueOrNull()) {
        _assignees->addWidget(new AppLoader(24));
        return;
    }
    QList<TeamMember> members;
    for (const TeamMember &member : *value.valueOrNull()) {
        if (member.isActive && !member.isBlocked && !member.isPending && member.user)
            members.append(member);
    }
    if (members.isEmpty()) {
        _assignees->addWidget(new QLabel(texts::widgetAssignedUsersEmpty(l10n)));
        return;
    }
    auto *hint = new QLabel(texts::widgetAssignedUsersHint(l10n));
    hint->setWordWrap(true);
    _assignees->addWidget(hint);
    for (const TeamMember &member : members) {
        bool read = false;
        const qint64 id = member.userId.toLongLong(&read);
        // Assigned ids are kept as numbers, so a member whose id does not read as one gets no row.
        if (!read)
            continue;
        auto *row = new ui::Checkbox(member.user->name + u"  ·  "_s + member.user->email);
        row->setObjectName(u"chatWidgetAssignee_"_s + member.userId);
        // Set before the handler is connected, so that filling in the stored state does not count
        // as a change by the user.
        row->setChecked(_settings.assignedUserIds.contains(id));
        // Ticking appends, which keeps the order of choosing, and the check keeps each id single.
        // From 4, 9, unticking 4 leaves 9, and ticking it again gives 9, 4.
        connect(row, &QAbstractButton::toggled, this, [this, id](bool on) {
            if (on && !_settings.assignedUserIds.contains(id))
                _settings.assignedUserIds.append(id);
            else if (!on)
                _settings.assignedUserIds.removeAll(id);
        });
        _assignees->addWidget(row);
    }
}

void ChatWidgetSettingsScreen::saveChanges()
{
    // Stops a save without a company, before a value has loaded or after loading failed, and while
    // another save is running.
    if (!_companyId || !_loaded || _saving)
        return;
    // Raised before the action starts, so a second click during the request ends at the check
    // above.
    setSaving(true);
    const auto widget = _scope.notifier(chatWidgetSettingsProvider);
    // The form's values are copied into the closure at the click, so typing during the request
    // does not change what is sent. The snippet goes along because the holder's value is the whole
    // reply. Both outcomes lower the saving flag; without that in the failure case the user could
    // not try again.
    runAction(this,
        [widget, values = ChatWidgetReply { .settings = formValues(), .snippet = _snippet }] {
            return widget->save(values);
        },
        { .done =
                [this] {
                    setSaving(false);
                    SnackBarHelper::showSuccess(this, texts::widgetSettingsSaved(pageTexts(this)));
                },
            .failed = [this](std::exception_ptr) { setSaving(false); } });
}

void ChatWidgetSettingsScreen::copySnippet()
{
    // The copy button sits in the card that is hidden without a snippet; the check keeps the
    // dereference below valid in any case.
    if (!_snippet)
        return;
    const AppLocalizations l10n = pageTexts(this);
    ClipboardHelper::copy(this, l10n, *_snippet, { .message = texts::widgetSnippetCopied(l10n) });
}

// Stores the flag and puts a new bar in the old one's place, since the action and the saving state
// are constructor arguments. Call it after any change to _loaded as well, or the bar keeps its
// former action.
void ChatWidgetSettingsScreen::setSaving(bool saving)
{
    _saving = saving;
    auto *bar = new SaveButtonBar(
        _loaded ? std::function<void()>([this] { saveChanges(); }) : std::function<void()>(),
        saving, texts::save(pageTexts(this)));
    bar->setObjectName(u"chatWidgetSaveBar"_s);
    if (_saveBar) {
        layout()->replaceWidget(_saveBar, bar);
        _saveBar->hide();
        // The call may come from a click on this very bar, through saveChanges(), so deleting it
        // at once would destroy the sender while its signal is still being handled. It is hidden
        // meanwhile, as it remains a child of the screen until the event loop removes it.
        _saveBar->deleteLater();
    } else {
        layout()->addWidget(bar);
    }
    _saveBar = bar;
}
