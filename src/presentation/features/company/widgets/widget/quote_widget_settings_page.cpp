/*
 * Builds a scrolling column of cards and keeps their controls, the _settings value and the embed
 * snippet in step. A user's change runs a handler that updates _settings, mostly refreshes the
 * snippet and, for many settings, sends a one-key save. In the other direction, showSettings()
 * copies _settings into the controls with their signals blocked, so that showing a value is not
 * taken for a choice. Stored settings, team members and kanban stages arrive asynchronously, and
 * what they bring is shown in whichever order they answer. The widgets must exist before
 * showSettings() can work, which it checks by the snippet label, the last one built.
 */
#include "presentation/features/company/widgets/widget/quote_widget_settings_page.h"

#include "core/config/outside_services.h"
#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/json/json_qstring.h"
#include "core/utils/provider_future.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/templates/workflow_email_template_provider.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/company/providers/quote_widget_settings_provider.h"
#include "presentation/features/company/widgets/push_route.h"
#include "presentation/features/company/widgets/widget/quote_widget_color_dialog.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/dropdown.h"
#include "ui/icons.h"
#include "ui/list_tile.h"
#include "ui/slider.h"
#include "ui/theme.h"

#include <nlohmann/json.hpp>

#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The position in this list is the segment number in the theme control, so the order must match
// the addSegment() calls: segment 1 stands for "light".
const QStringList kThemes { u"auto"_s, u"light"_s, u"dark"_s };
// Each pair holds the name shown in the list and the code that is kept in _settings and saved.
const QList<std::pair<QString, QString>> kLanguages { { u"English"_s, u"en"_s },
    { u"Português"_s, u"pt"_s }, { u"Español"_s, u"es"_s } };
// The font list has an extra entry in front for the website's own font, so a font's place there is
// its index here plus one.
const QStringList kFonts { u"Inter"_s, u"Roboto"_s, u"Open Sans"_s, u"Lato"_s, u"Montserrat"_s,
    u"Poppins"_s, u"Nunito"_s, u"Raleway"_s, u"Oswald"_s, u"Playfair Display"_s };
const QString kTemplatesRoute = locationOf(routeids::workflowEmailTemplates);
const QString kFacilitiesRoute = locationOf(routeids::facilitySettings);

// The workflow event whose e-mail a switch of the page turns on or off.
QString triggerOf(const char *key)
{
    return QString::fromLatin1(key) == u"notify_company_enabled"_s
        ? u"quote_widget_company_notification"_s
        : u"quote_widget_client_confirmation"_s;
}
// The sliders' values are rounded down to multiples of these steps, in pixels.
constexpr int kPaddingStep = 4;
constexpr int kRadiusStep = 2;

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(ui::theme().font(ui::theme().text.titleMedium));
    return label;
}

// Lays out an icon, a title with an optional hint, and a control. The control sits at the right
// end of the line, or under it across the full width when controlBelow is set, which suits wide
// controls such as sliders. An empty hint adds no label.
QWidget *settingRow(const QString &icon, const QString &title, const QString &hint,
    QWidget *control, QWidget *parent, bool controlBelow = false)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QWidget(parent);
    auto *titleLabel = new QLabel(title, row);
    auto *column = new QVBoxLayout;
    column->addWidget(titleLabel);
    if (!hint.isEmpty()) {
        auto *hintLabel = new QLabel(hint, row);
        hintLabel->setWordWrap(true);
        hintLabel->setFont(theme.font(theme.text.bodySmall));
        keepMutedText(hintLabel);
        column->addWidget(hintLabel);
    }
    auto *iconLabel = new QLabel(row);
    iconLabel->setPixmap(ui::icon(icon, theme.colors.primary, 22).pixmap(22, 22));
    auto *line = new QHBoxLayout;
    line->addWidget(iconLabel, 0, Qt::AlignTop);
    line->addLayout(column, 1);
    auto *outer = new QVBoxLayout(row);
    outer->setContentsMargins(0, theme.spacing.xs, 0, theme.spacing.xs);
    outer->addLayout(line);
    if (controlBelow) {
        outer->addWidget(control);
    } else {
        line->addWidget(control, 0, Qt::AlignVCenter);
    }
    // Callers create the control without a parent; from here on the row owns it and deletes it.
    control->setParent(row);
    return row;
}

} // namespace

// The widgets are built before loading starts, because the loaded values are shown by writing them
// into those widgets.
QuoteWidgetSettingsPage::QuoteWidgetSettingsPage(
    state::Scope &scope, QString companyId, bool load, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _companyId(std::move(companyId))
{
    setObjectName(u"quoteWidgetSettings"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildContent());
    if (load)
        loadSettings();
}

// Creates the cards in display order. The order also matters for the code: embedCodeCard() comes
// last and sets _snippet, which showSettings() takes as the sign that the other controls exist.
QWidget *QuoteWidgetSettingsPage::buildContent()
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setSpacing(theme.spacing.md);
    column->addWidget(instructionsCard(content));
    column->addWidget(heading(texts::customization(l10n), content));
    column->addWidget(customizationCard(content));
    column->addWidget(heading(u"Email Settings"_s, content));
    column->addWidget(emailSettingsCard(content));
    column->addWidget(heading(texts::serviceAreas(l10n), content));
    column->addWidget(serviceAreaCard(content));
    column->addWidget(heading(texts::embedCodeRecommended(l10n), content));
    column->addWidget(embedCodeCard(content));
    column->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"quoteWidgetScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // With no horizontal scrolling the content has to fit the page's width, so long labels wrap
    // and wide controls must be able to shrink.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    // Calls to showSettings() made by a list that answered during the build returned early, so
    // this one fills the controls for the first time.
    showSettings();
    return scroll;
}

QWidget *QuoteWidgetSettingsPage::instructionsCard(QWidget *parent)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *card = new ui::Card(ui::Card::Variant::Filled, parent);
    auto *text = new QLabel(texts::quoteWidgetInstructions(l10n), card);
    text->setWordWrap(true);
    auto *kanban = new QLabel(texts::quoteRequestsWillAppear(l10n), card);
    kanban->setWordWrap(true);
    keepAccentText(kanban, theme.colors.primary);
    card->contentLayout()->addWidget(heading(texts::howToUse(l10n), card));
    card->contentLayout()->addWidget(text);
    card->contentLayout()->addWidget(kanban);
    return card;
}

// Builds the controls for the look of the form, then the stage and notification sections. Handlers
// are connected after their lists are filled, so the selection a list makes while it fills up does
// not reach _settings or get saved.
QWidget *QuoteWidgetSettingsPage::customizationCard(QWidget *parent)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *card = new ui::Card(ui::Card::Variant::Outlined, parent);
    QVBoxLayout *rows = card->contentLayout();

    _theme = new ui::SegmentedButton;
    _theme->setObjectName(u"quoteWidgetTheme"_s);
    _theme->addSegment(texts::auto_(l10n));
    _theme->addSegment(texts::themeLight(l10n));
    _theme->addSegment(texts::themeDark(l10n));
    // The three labels share the row's width instead of widening the whole page.
    _theme->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    rows->addWidget(settingRow(u"palette"_s, texts::theme(l10n), {}, _theme, card, true));
    connect(_theme, &ui::SegmentedButton::selectionChanged, this, [this](const QSet<int> &chosen) {
        if (chosen.isEmpty())
            return;
        // The segment number picks the stored word, 2 giving "dark"; a number outside the list
        // falls back to "auto".
        _settings.theme = kThemes.value(*chosen.cbegin(), u"auto"_s);
        refreshSnippet();
        saveSetting("theme", _settings.theme);
    });

    rows->addWidget(new ui::Divider(Qt::Horizontal, card));
    _language = new ui::Dropdown;
    _language->setObjectName(u"quoteWidgetLanguage"_s);
    for (const auto &[name, code] : kLanguages)
        _language->addItem(name, code);
    rows->addWidget(settingRow(u"language"_s, texts::widgetLanguage(l10n), {}, _language, card));
    connect(_language, &ui::Dropdown::currentIndexChanged, this, [this](int index) {
        // A list emptied while the page closes chooses nothing.
        if (index < 0)
            return;
        const QString code = _language->currentValue().toString();
        // An entry without a code counts as English, so _settings.language never becomes empty
        // through this handler.
        _settings.language = code.isEmpty() ? u"en"_s : code;
        refreshSnippet();
        saveSetting("lang", _settings.language);
    });

    rows->addWidget(new ui::Divider(Qt::Horizontal, card));
    _hideHeader = new ui::Switch;
    _hideHeader->setObjectName(u"quoteWidgetHideHeader"_s);
    rows->addWidget(settingRow(u"visibility_off"_s, texts::hideCompanyHeader(l10n),
        texts::hideCompanyHeaderHint(l10n), _hideHeader, card));
    connect(_hideHeader, &ui::Switch::toggled, this, [this](bool hide) {
        _settings.hideHeader = hide;
        refreshSnippet();
        saveSetting("hide_header", hide);
    });

    rows->addWidget(new ui::Divider(Qt::Horizontal, card));
    _font = new ui::Dropdown;
    _font->setObjectName(u"quoteWidgetFont"_s);
    // The empty value marks the website's own font. The handler below turns it into an unset
    // fontFamily and saves JSON null, where a named font is saved as its name.
    _font->addItem(texts::useWebsiteFont(l10n), QString());
    for (const QString &font : kFonts)
        _font->addItem(font, font);
    rows->addWidget(settingRow(
        u"text_fields"_s, texts::fontFamily(l10n), texts::fontFamilyHint(l10n), _font, card));
    connect(_font, &ui::Dropdown::currentIndexChanged, this, [this](int index) {
        // A list emptied while the page closes chooses nothing.
        if (index < 0)
            return;
        const QString font = _font->currentValue().toString();
        _settings.fontFamily = font.isEmpty() ? std::nullopt : std::optional(font);
        refreshSnippet();
        saveSetting("font_family",
            font.isEmpty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(font));
    });

    rows->addWidget(new ui::Divider(Qt::Horizontal, card));
    auto *swatch = new ui::Button(QString(), ui::Button::Variant::Outlined);
    swatch->setObjectName(u"quoteWidgetColor"_s);
    swatch->setIconName(u"circle"_s);
    // Stored as a plain QWidget, though showSettings() casts it back to ui::Button to colour the
    // icon. Another widget type here would break that cast.
    _colorSwatch = swatch;
    rows->addWidget(settingRow(u"colorize"_s, texts::primaryColor(l10n), {}, swatch, card));
    connect(swatch, &ui::Button::clicked, this, &QuoteWidgetSettingsPage::pickColor);

    // Adds a divider and a slider row, and hands the new slider and its value label back through
    // the two reference parameters, which are the page's member pointers. The range starts at 0
    // and ends at maximum.
    const auto addSlider = [&](const QString &icon, const QString &title, int maximum, int step,
                               const QString &name, ui::Slider *&slider, QLabel *&value) {
        rows->addWidget(new ui::Divider(Qt::Horizontal, card));
        slider = new ui::Slider;
        slider->setObjectName(name);
        slider->setRange(0, maximum);
        // These steps cover the arrow and page keys only. Dragging can still stop between two
        // steps, which is why the valueChanged handlers round.
        slider->setSingleStep(step);
        slider->setPageStep(step);
        value = new QLabel;
        auto *box = new QWidget;
        auto *line = new QHBoxLayout(box);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(slider, 1);
        line->addWidget(value);
        value->setParent(box);
        slider->setParent(box);
        rows->addWidget(settingRow(icon, title, {}, box, card, true));
    };
    addSlider(u"padding"_s, texts::padding(l10n), 48, kPaddingStep, u"quoteWidgetPadding"_s,
        _padding, _paddingValue);
    addSlider(u"rounded_corner"_s, texts::borderRadius(l10n), 32, kRadiusStep,
        u"quoteWidgetRadius"_s, _radius, _radiusValue);
    // Rounds down to the step: 14 becomes 14 - 14 % 4 = 12. The result goes into _settings and the
    // snippet, and this handler sends no save.
    connect(_padding, &QAbstractSlider::valueChanged, this, [this](int value) {
        _settings.padding = value - value % kPaddingStep;
        refreshSnippet();
    });
    // Works like the padding handler with a step of 2, so 7 becomes 6.
    connect(_radius, &QAbstractSlider::valueChanged, this, [this](int value) {
        _settings.borderRadius = value - value % kRadiusStep;
        refreshSnippet();
    });

    rows->addWidget(stageSelector(card));
    rows->addWidget(new ui::Divider(Qt::Horizontal, card));
    rows->addWidget(notificationSection(card));
    return card;
}

// Makes two rows for the same setting, a loader and the real list, and lets showStages() decide
// which of them is visible. Both rows and the list must exist before the watch below starts, since
// its callback uses them and may run during the build.
QWidget *QuoteWidgetSettingsPage::stageSelector(QWidget *parent)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *box = new QWidget(parent);
    box->setObjectName(u"quoteWidgetStageSection"_s);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ui::Divider(Qt::Horizontal, box));
    _stageLoading
        = settingRow(u"view_kanban"_s, texts::kanbanStage(l10n), {}, new AppLoader(20), box);
    _stageLoading->setObjectName(u"quoteWidgetStageLoading"_s);
    _stage = new ui::Dropdown;
    _stage->setObjectName(u"quoteWidgetStage"_s);
    _stage->setHint(texts::defaultStage(l10n));
    _stageRow = settingRow(u"view_kanban"_s, texts::kanbanStages(l10n),
        texts::quoteWidgetStageHint(l10n), _stage, box);
    column->addWidget(_stageLoading);
    column->addWidget(_stageRow);
    connect(_stage, &ui::Dropdown::currentIndexChanged, this, [this](int index) {
        // A list emptied while the page closes chooses nothing.
        if (index < 0)
            return;
        const QString stageId = _stage->currentValue().toString();
        // The default entry carries an empty id, which is kept as an unset stage and saved as JSON
        // null.
        _settings.kanbanStageId = stageId.isEmpty() ? std::nullopt : std::optional(stageId);
        refreshSnippet();
        saveSetting("kanban_stage_id",
            stageId.isEmpty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(stageId));
    });
    _stages = state::watch(_scope, kanbanStagesListProvider, this,
        [this, box](const state::AsyncValue<QList<KanbanStage>> &stages) {
            showStages(stages);
            // The whole section, divider included, disappears when neither row is wanted, for
            // example when no stage is active. isVisibleTo(box) asks whether a row would show if
            // the box did; isVisible() would be false for both rows while the box is hidden, and
            // the section could never come back.
            box->setVisible(_stageLoading->isVisibleTo(box) || _stageRow->isVisibleTo(box));
        });
    return box;
}

// Rebuilds the stage list from the latest answer. Only active stages are offered, and an answer
// with an error counts as an empty list, which hides the row.
void QuoteWidgetSettingsPage::showStages(const state::AsyncValue<QList<KanbanStage>> &stages)
{
    // A reload that still has its earlier value is not treated as loading, so the list stays in
    // place instead of flickering back to the loader.
    const bool loading = stages.isLoading() && !stages.hasValue();
    _stageLoading->setVisible(loading);
    QList<KanbanStage> active;
    if (stages.hasValue() && !stages.hasError()) {
        for (const KanbanStage &stage : stages.value()) {
            if (stage.isActive)
                active.append(stage);
        }
    }
    _stageRow->setVisible(!loading && !active.isEmpty());
    // Without the blocker, clearing and refilling would select the default entry, and the handler
    // would take that for a choice, unset the stage and save null over the stored one.
    const QSignalBlocker quiet(_stage);
    _stage->clear();
    _stage->addItem(texts::defaultStage(pageTexts(this)), QString());
    int chosen = 0;
    for (const KanbanStage &stage : active) {
        _stage->addItem(stage.name, stage.id);
        // The entry just added is the last one, so its index is count - 1. With the default entry
        // at 0, the second active stage gets index 2. If no id matches, the default entry is shown
        // while _settings keeps its stage id.
        if (stage.id == _settings.kanbanStageId)
            chosen = _stage->comboBox()->count() - 1;
    }
    _stage->setCurrentIndex(chosen);
}

// Pairs the e-mail switch with the list of people who can receive the message. The list is shown
// only while the switch is on and there are members to choose from.
QWidget *QuoteWidgetSettingsPage::notificationSection(QWidget *parent)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    _notify = new ui::Switch;
    _notify->setObjectName(u"quoteWidgetNotify"_s);
    column->addWidget(settingRow(
        u"mail"_s, texts::notifyByEmail(l10n), texts::notifyByEmailHint(l10n), _notify, box));
    _responsible = new ui::Dropdown(texts::selectResponsible(l10n), box);
    _responsible->setObjectName(u"quoteWidgetResponsible"_s);
    column->addWidget(_responsible);
    // Switching off forgets the person and saves null at once. Switching on saves nothing yet: the
    // request goes out when a person is picked from the list that showSettings() then reveals.
    connect(_notify, &ui::Switch::toggled, this, [this](bool on) {
        _settings.notifyByEmail = on;
        if (!on) {
            _settings.responsibleUserId.reset();
            saveSetting("notify_email_user_id", nullptr);
        }
        showSettings();
    });
    connect(_responsible, &ui::Dropdown::currentIndexChanged, this, [this](int index) {
        // A list emptied while the page closes chooses nothing.
        if (index < 0)
            return;
        const QString userId = _responsible->currentValue().toString();
        // Picking the person who is already set changes nothing, so no second save is sent.
        if (userId.isEmpty() || userId == _settings.responsibleUserId)
            return;
        _settings.responsibleUserId = userId;
        refreshSnippet();
        saveSetting("notify_email_user_id", responsibleUserIdValue(userId));
    });
    // The callback may run before this call returns, when later cards do not exist yet.
    // _responsible is therefore created first, and showSettings() returns early in that case.
    _members = state::watch(_scope, teamMembersProvider(_companyId), this,
        [this](const state::AsyncValue<QList<TeamMember>> &members) { showMembers(members); });
    return box;
}

// Refills the list of people and leaves the selection and visibility to showSettings(). Loading
// and errors both give an empty list, which hides it.
void QuoteWidgetSettingsPage::showMembers(const state::AsyncValue<QList<TeamMember>> &members)
{
    // Stays in force through the call to showSettings() below. The blocker made there puts back
    // the state it found, so signals are still blocked until this function ends.
    const QSignalBlocker quiet(_responsible);
    _responsible->clear();
    const QList<TeamMember> list
        = members.hasValue() && !members.hasError() ? members.value() : QList<TeamMember>();
    for (const TeamMember &member : list) {
        // A member without a user record, or with an empty name, is listed by user id so that the
        // entry is never blank.
        const QString name
            = member.user && !member.user->name.isEmpty() ? member.user->name : member.userId;
        _responsible->addItem(name, member.userId);
    }
    showSettings();
}

// Holds a loader and the block of switches in the same card; showSettings() shows one or the other
// depending on settingsLoaded, so the switches cannot be used before loading has ended.
QWidget *QuoteWidgetSettingsPage::emailSettingsCard(QWidget *parent)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *card = new ui::Card(ui::Card::Variant::Outlined, parent);
    _emailLoader = new AppLoader(32, QString(), card);
    _emailLoader->setObjectName(u"quoteWidgetEmailLoader"_s);
    card->contentLayout()->addWidget(_emailLoader, 0, Qt::AlignCenter);
    _emailRows = new QWidget(card);
    auto *rows = new QVBoxLayout(_emailRows);
    rows->setContentsMargins(0, 0, 0, 0);
    auto *note = new QLabel(u"Enable or disable emails sent when a quote request is submitted. To "
                            "customize the email content, go to Settings → Email Templates."_s,
        _emailRows);
    note->setWordWrap(true);
    rows->addWidget(note);
    // Builds one row with a switch and an edit button. The field pointer names the bool in
    // _settings that the switch changes, and the toggle reference receives the new switch. The key
    // is captured as a bare pointer by a handler that lives as long as the switch, so it must be a
    // string literal or last equally long.
    const auto addToggle
        = [&](const QString &icon, const QString &title, const QString &hint, const QString &name,
              const char *key, bool QuoteWidgetSettings::*field, ui::Switch *&toggle) {
              toggle = new ui::Switch;
              toggle->setObjectName(name);
              auto *edit = new ui::Button(QString(), ui::Button::Variant::Text);
              edit->setObjectName(name + u"Template"_s);
              edit->setIconName(u"edit"_s);
              edit->setToolTip(texts::editTemplate(l10n));
              auto *controls = new QWidget;
              auto *line = new QHBoxLayout(controls);
              line->setContentsMargins(0, 0, 0, 0);
              line->addWidget(toggle);
              line->addWidget(edit);
              toggle->setParent(controls);
              edit->setParent(controls);
              rows->addWidget(settingRow(icon, title, hint, controls, _emailRows));
              connect(toggle, &ui::Switch::toggled, this, [this, key, field](bool on) {
                  _settings.*field = on;
                  saveSetting(key, on);
              });
              // The event name is worked out now and copied into the handler, so a click needs
              // only the finished string.
              connect(edit, &ui::Button::clicked, this,
                  [this, trigger = triggerOf(key)] { navigateToTemplate(trigger); });
          };
    addToggle(u"business"_s, texts::companyNotificationTitle(l10n),
        texts::companyNotificationSubtitle(l10n), u"quoteWidgetCompanyNotification"_s,
        "notify_company_enabled", &QuoteWidgetSettings::companyNotification, _companyNotification);
    rows->addWidget(new ui::Divider(Qt::Horizontal, _emailRows));
    addToggle(u"person"_s, texts::clientConfirmationTitle(l10n),
        texts::clientConfirmationSubtitle(l10n), u"quoteWidgetClientConfirmation"_s,
        "notify_client_enabled", &QuoteWidgetSettings::clientConfirmation, _clientConfirmation);
    card->contentLayout()->addWidget(_emailRows);
    return card;
}

QWidget *QuoteWidgetSettingsPage::serviceAreaCard(QWidget *parent)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *card = new ui::Card(ui::Card::Variant::Outlined, parent);
    auto *tile = new ui::ListTile(
        texts::serviceAreas(l10n), texts::serviceAreasManagedPerFacility(l10n), card);
    tile->setObjectName(u"quoteWidgetServiceAreas"_s);
    tile->setLeadingIcon(u"map"_s);
    tile->setTrailingIcon(u"chevron_right"_s);
    card->contentLayout()->addWidget(tile);
    connect(tile, &ui::ListTile::clicked, this, [this] { pushRouteFrom(this, kFacilitiesRoute); });
    return card;
}

QWidget *QuoteWidgetSettingsPage::embedCodeCard(QWidget *parent)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *card = new ui::Card(ui::Card::Variant::Outlined, parent);
    _snippet = new QLabel(card);
    _snippet->setObjectName(u"quoteWidgetSnippet"_s);
    // The snippet is HTML. As plain text the label shows its tags; with automatic detection it
    // could render them instead.
    _snippet->setTextFormat(Qt::PlainText);
    _snippet->setTextInteractionFlags(Qt::TextSelectableByMouse);
    _snippet->setWordWrap(true);
    QFont mono(u"monospace"_s);
    // Lets Qt fall back to another fixed-width font where no family called "monospace" exists.
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(12);
    _snippet->setFont(mono);
    auto *copy = new ui::Button(texts::copy(l10n), ui::Button::Variant::Text, card);
    copy->setObjectName(u"quoteWidgetCopy"_s);
    copy->setIconName(u"content_copy"_s);
    card->contentLayout()->addWidget(_snippet);
    card->contentLayout()->addWidget(new ui::Divider(Qt::Horizontal, card));
    card->contentLayout()->addWidget(copy, 0, Qt::AlignRight);
    connect(copy, &ui::Button::clicked, this, [this] {
        // The local variable has the same name as the texts namespace. In texts::embedCodeCopied
        // the compiler still finds the namespace, because a name before :: is never looked up as a
        // variable.
        const AppLocalizations texts = pageTexts(this);
        // The code is built afresh at the click from _settings, not read back from the label.
        ClipboardHelper::copy(
            this, texts, embedCode(), { .message = texts::embedCodeCopied(texts) });
    });
    return card;
}

// Derives the snippet from _settings alone, so a handler must update _settings before it calls
// refreshSnippet().
QString QuoteWidgetSettingsPage::embedCode() const
{
    if (_companyId.isEmpty())
        return {};
    return buildQuoteWidgetEmbedCode(
        embedValuesOf(_settings, _companyId), u"https://"_s + OutsideServices::webDomain());
}

// Does nothing until the snippet label exists, so handlers connected earlier in the build can call
// it freely.
void QuoteWidgetSettingsPage::refreshSnippet()
{
    if (_snippet)
        _snippet->setText(embedCode());
}

// Writes _settings into the controls and never the other way round. The blockers last until the
// function ends; a new control with a saving handler needs one too, or showing a loaded value
// would save it again.
void QuoteWidgetSettingsPage::showSettings()
{
    // The team list answers while the page is still being built; the snippet comes last.
    if (!_snippet)
        return;
    const QSignalBlocker quietTheme(_theme);
    // An unknown theme gives index -1, which max() lifts to 0, the "auto" segment.
    _theme->setSelected({ std::max<int>(0, kThemes.indexOf(_settings.theme)) });
    const QSignalBlocker quietLanguage(_language);
    // A language that is not in the list leaves the current selection as it was.
    for (int i = 0; i < kLanguages.size(); ++i) {
        if (kLanguages.at(i).second == _settings.language)
            _language->setCurrentIndex(i);
    }
    const QSignalBlocker quietHeader(_hideHeader);
    _hideHeader->setChecked(_settings.hideHeader);
    const QSignalBlocker quietFont(_font);
    // "Roboto" has index 1 and so selects entry 2. A font outside the list gives -1 + 1 = 0 and
    // shows as the website's font.
    _font->setCurrentIndex(_settings.fontFamily ? kFonts.indexOf(*_settings.fontFamily) + 1 : 0);
    static_cast<ui::Button *>(_colorSwatch)->setContentColor(_settings.primaryColor);
    // Without this, the handler would round the stored number just by showing it: 10 would turn
    // into 8 in _settings.
    const QSignalBlocker quietPadding(_padding);
    _padding->setValue(int(_settings.padding));
    _paddingValue->setText(QString::number(qRound(_settings.padding)) + u"px"_s);
    const QSignalBlocker quietRadius(_radius);
    _radius->setValue(int(_settings.borderRadius));
    _radiusValue->setText(QString::number(qRound(_settings.borderRadius)) + u"px"_s);
    const QSignalBlocker quietNotify(_notify);
    _notify->setChecked(_settings.notifyByEmail);
    _responsible->setVisible(_settings.notifyByEmail && _responsible->comboBox()->count() > 0);
    const QSignalBlocker quietResponsible(_responsible);
    // -1 selects nobody. It is set explicitly because a refilled list may have its first member
    // selected, which would look like a choice no one made.
    int chosen = -1;
    for (int i = 0; i < _responsible->comboBox()->count(); ++i) {
        if (_responsible->comboBox()->itemData(i).toString() == _settings.responsibleUserId)
            chosen = i;
    }
    _responsible->setCurrentIndex(chosen);
    _emailLoader->setVisible(!_settings.settingsLoaded);
    _emailRows->setVisible(_settings.settingsLoaded);
    if (_stage) {
        const QSignalBlocker quietStage(_stage);
        // Entry 0 is the default stage with an empty id, so the search starts at 1 and falls back
        // to 0 when nothing matches.
        int stageIndex = 0;
        for (int i = 1; i < _stage->comboBox()->count(); ++i) {
            if (_stage->comboBox()->itemData(i).toString() == _settings.kanbanStageId)
                stageIndex = i;
        }
        _stage->setCurrentIndex(stageIndex);
    }
    const QSignalBlocker quietCompany(_companyNotification);
    _companyNotification->setChecked(_settings.companyNotification);
    const QSignalBlocker quietClient(_clientConfirmation);
    _clientConfirmation->setChecked(_settings.clientConfirmation);
    refreshSnippet();
}

void QuoteWidgetSettingsPage::setPrimaryColor(const QColor &color)
{
    _settings.primaryColor = color;
    showSettings();
}

// Closing the dialog without a choice gives no value, and the present colour stays.
void QuoteWidgetSettingsPage::pickColor()
{
    if (const std::optional<QColor> color
        = QuoteWidgetColorDialog::choose(this, _settings.primaryColor))
        setPrimaryColor(*color);
}

// Reads the stored settings in a coroutine that may outlast the page. The page is reached through
// a QPointer, which turns null when it is destroyed and must be tested after the wait, before
// _settings is touched. The scope is passed as its own pointer, so reading it does not go through
// the page.
void QuoteWidgetSettingsPage::loadSettings()
{
    state::Scope *scope = &_scope;
    runForOwner(this, [self = QPointer(this), scope, companyId = _companyId]() -> QCoro::Task<> {
        try {
            auto reading = readProviderFuture(*scope, quoteWidgetSettingsProvider(companyId));
            const nlohmann::ordered_json stored = co_await std::move(reading);
            if (!self)
                co_return;
            // The stored values are laid over the settings as they are now, after the wait, not as
            // they were when loading began.
            self->_settings = withStoredSettings(self->_settings, stored);
        } catch (...) {
            qDebug().noquote() << u"Failed to load settings: "_s
                    + describeFailure(std::current_exception());
            if (!self)
                co_return;
            // A failed load also counts as finished. The page keeps the values it has, and the
            // e-mail switches replace the loader instead of waiting forever.
            self->_settings.settingsLoaded = true;
        }
        self->showSettings();
    });
}

// Sends an object with just the changed key, such as {"lang": "pt"}, so a save carries no other
// setting. Without a company there is nothing to save to, and the change stays on the page.
void QuoteWidgetSettingsPage::saveSetting(const char *key, nlohmann::ordered_json value)
{
    if (_companyId.isEmpty())
        return;
    const auto writes = _scope.notifier(quoteWidgetSettingsWritesProvider);
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body[key] = std::move(value);
    // The action holds its own copies of the company id and the body, so it does not read the
    // page's members when it runs.
    runAction(
        this, [writes, companyId = _companyId, body] { return writes->save(companyId, body); });
}

// Looks up the template list first and opens the route afterwards. The event name is captured by
// copy, because the reference parameter may no longer be valid once the coroutine has been
// suspended.
void QuoteWidgetSettingsPage::navigateToTemplate(const QString &triggerEvent)
{
    state::Scope *scope = &_scope;
    runForOwner(this, [self = QPointer(this), scope, triggerEvent]() -> QCoro::Task<> {
        // Starts as the list of templates and is replaced only when the lookup succeeds, so a
        // failure still leads somewhere.
        QString target = kTemplatesRoute;
        try {
            const QList<WorkflowEmailTemplate> templates
                = co_await readProviderFuture(*scope, workflowEmailTemplateListProvider);
            target = workflowTemplateLocation(templates, triggerEvent);
        } catch (...) {
            // Without the list the templates page itself opens.
            logIgnoredFailure(u"Reading the workflow e-mail templates"_s, std::current_exception());
        }
        if (self)
            pushRouteFrom(self, target);
    });
}
