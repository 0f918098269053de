#include "presentation/features/integrations/visualizer/visualizer_settings_screen.h"

#include "core/providers/http_client_provider.h"
#include "core/providers/platform_providers.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/visualizer_settings.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/fields/form_section_header.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/images/app_image.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/integrations/visualizer/embed_origin_dialog.h"
#include "presentation/features/integrations/visualizer/visualizer_settings_provider.h"

#include "http/client.h"
#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/flow_layout.h"
#include "ui/list_tile.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSceneThumbnailWidth = 64;
constexpr int kSceneThumbnailHeight = 48;
constexpr qreal kSceneThumbnailRadius = 6;
constexpr int kSnippetPixels = 12;

QString categoryText(const AppLocalizations &l10n, const QString &category)
{
    if (category == u"kitchen"_s)
        return texts::visualizerCategoryKitchen(l10n);
    if (category == u"bathroom"_s)
        return texts::visualizerCategoryBathroom(l10n);
    return category;
}

ui::Card *visualizerCard(const QList<QWidget *> &children)
{
    auto *card = new ui::Card;
    card->contentLayout()->setSpacing(ui::theme().spacing.sm);
    for (QWidget *child : children)
        card->contentLayout()->addWidget(child);
    return card;
}

QLabel *visualizerHint(const QString &text)
{
    auto *hint = new QLabel(text);
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    hint->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(hint);
    return hint;
}

// A title and subtitle beside the control that changes it; a click on the words is the
// control's.
QWidget *controlRow(
    QWidget *control, const QString &title, const QString &subtitle, QWidget *leading = nullptr)
{
    auto *row = new QWidget;
    auto *tile = new ui::ListTile(title, subtitle);
    tile->setSubtitleLines(3);
    QList<QWidget *> parts;
    if (leading)
        parts.append(leading);
    parts.append({ tile, control });
    ui::row(row, ui::theme().spacing.sm, parts)->setStretchFactor(tile, 1);
    row->layout()->setContentsMargins({});
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        QObject::connect(tile, &ui::ListTile::clicked, button, &QAbstractButton::click);
    return row;
}

} // namespace

VisualizerSettingsScreen::VisualizerSettingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _area(new HolderArea(u"visualizerSettings"_s))
{
    setObjectName(u"visualizerSettingsScreen"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.page);
    layout->addWidget(new SettingsScopeTitle(texts::visualizer, SettingsScope::company, this));
    layout->addWidget(_area, 1);
    _saveBar = new SaveButtonBar([this] { saveChanges(); }, false, texts::save(pageTexts(this)));
    _saveBar->setObjectName(u"visualizerSaveBar"_s);
    layout->addWidget(_saveBar);
    setSaving(false);
    _settings
        = state::watch(scope, visualizerSettingsProvider, this, [this](const auto &) { render(); });
}

void VisualizerSettingsScreen::render()
{
    // A save in flight ends in its own replies: they show what was stored, or keep the input.
    if (_saving)
        return;
    const auto value = _scope.read(visualizerSettingsProvider);
    _loaded = value.hasValue() && !value.hasError();
    if (_loaded && !value.isLoading())
        _edited = value.value();
    const auto retry = [this] { _scope.invalidate(visualizerSettingsProvider); };
    // The form filled again after a save stays where the user scrolled to.
    auto *before = qobject_cast<QScrollArea *>(_area->content());
    const int scrolled = before ? before->verticalScrollBar()->value() : 0;
    _area->show<VisualizerSettings>(
        value, retry, [this](const VisualizerSettings &) { return buildForm(); });
    if (auto *now = qobject_cast<QScrollArea *>(_area->content()))
        now->verticalScrollBar()->setValue(scrolled);
    setSaving(false);
}

QWidget *VisualizerSettingsScreen::buildForm()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Spacing &spacing = ui::theme().spacing;
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(spacing.lg, spacing.lg, spacing.lg, spacing.lg);
    column->setSpacing(spacing.md);

    _enabled = new ui::Switch;
    _enabled->setObjectName(u"visualizerEnabledSwitch"_s);
    _enabled->setChecked(_edited.enabled);
    connect(_enabled, &ui::Switch::toggled, this, [this](bool on) { _edited.enabled = on; });
    column->addWidget(visualizerCard(
        { controlRow(_enabled, texts::enable(l10n), texts::visualizerEnableHint(l10n)) }));

    column->addWidget(new FormSectionHeader(texts::visualizerCategories(l10n)));
    column->addWidget(buildCategories());
    column->addWidget(new FormSectionHeader(texts::visualizerScenes(l10n)));
    column->addWidget(buildScenes());
    column->addWidget(new FormSectionHeader(texts::visualizerEmbedOrigins(l10n)));
    column->addWidget(buildOrigins());
    column->addWidget(new FormSectionHeader(texts::widgetEmbedSnippet(l10n)));
    column->addWidget(buildSnippet());
    column->addStretch(1);
    showChoices();

    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"visualizerSettingsForm"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(form);
    return scroll;
}

QWidget *VisualizerSettingsScreen::buildCategories()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *chips = new QWidget;
    auto *flow = new ui::FlowLayout(chips, ui::theme().spacing.sm);
    flow->setContentsMargins({});
    _categoryChips.clear();
    for (const QString &category : visualizerCategories()) {
        auto *chip = new ui::Chip(categoryText(l10n, category), ui::Chip::Kind::Filter);
        chip->setObjectName(u"visualizerCategory_"_s + category);
        chip->setCheckable(true);
        connect(chip, &QAbstractButton::toggled, this, [this, category](bool on) {
            _edited.enabledCategories = withOffered(_edited.enabledCategories, category, on);
            showChoices();
        });
        flow->addWidget(chip);
        _categoryChips.insert(category, chip);
    }
    return chips;
}

QWidget *VisualizerSettingsScreen::buildScenes()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *scenes = new QWidget;
    auto *column = new QVBoxLayout(scenes);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.sm);
    _sceneBoxes.clear();
    for (const VisualizerScene &scene : _edited.scenes) {
        auto *box = new ui::Checkbox;
        box->setObjectName(u"visualizerScene_"_s + scene.id);
        connect(box, &QAbstractButton::toggled, this, [this, id = scene.id](bool on) {
            _edited.enabledSceneIds = withOffered(_edited.enabledSceneIds, id, on);
            showChoices();
        });
        QWidget *thumbnail = nullptr;
        if (scene.thumbnailUrl) {
            thumbnail = new AppImage({ .imageUrl = *scene.thumbnailUrl,
                .width = kSceneThumbnailWidth,
                .height = kSceneThumbnailHeight,
                .borderRadius = kSceneThumbnailRadius });
            thumbnail->setFixedSize(kSceneThumbnailWidth, kSceneThumbnailHeight);
        }
        column->addWidget(visualizerCard(
            { controlRow(box, scene.name, categoryText(l10n, scene.category), thumbnail) }));
        _sceneBoxes.insert(scene.id, box);
    }
    return scenes;
}

QWidget *VisualizerSettingsScreen::buildOrigins()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *origins = new QWidget;
    auto *column = new QVBoxLayout(origins);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.sm);
    column->addWidget(visualizerHint(texts::visualizerEmbedOriginsHint(l10n)));
    auto *rows = new QWidget;
    _originRows = new QVBoxLayout(rows);
    _originRows->setContentsMargins({});
    column->addWidget(rows);
    auto *add = new ui::Button(texts::visualizerAddOrigin(l10n), ui::Button::Variant::Text);
    add->setObjectName(u"visualizerAddOrigin"_s);
    add->setIconName(u"add"_s);
    connect(add, &ui::Button::clicked, this, &VisualizerSettingsScreen::addOrigin);
    column->addWidget(add, 0, Qt::AlignLeft);
    showOrigins();
    return origins;
}

QWidget *VisualizerSettingsScreen::buildSnippet()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *snippet = new QWidget;
    auto *column = new QVBoxLayout(snippet);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.sm);
    column->addWidget(visualizerHint(texts::widgetEmbedSnippetHint(l10n)));

    auto *code = new QLabel(_edited.snippet);
    code->setObjectName(u"visualizerSnippet"_s);
    code->setTextFormat(Qt::PlainText);
    code->setWordWrap(true);
    code->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont mono(u"monospace"_s);
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(kSnippetPixels);
    code->setFont(mono);
    setTextColor(code, argb(fixedcolors::kGreen300));
    // The snippet reads as code on the page in either theme.
    auto *frame = new ui::SurfaceFrame;
    frame->setColors(ui::withAlpha(argb(fixedcolors::kBlack), 0.87), Qt::transparent);
    auto *inside = new QVBoxLayout(frame);
    inside->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md,
        ui::theme().spacing.md, ui::theme().spacing.md);
    inside->addWidget(code);
    column->addWidget(frame);

    auto *copy = new ui::Button(texts::visualizerCopySnippet(l10n), ui::Button::Variant::Outlined);
    copy->setObjectName(u"visualizerCopySnippet"_s);
    copy->setIconName(u"content_copy"_s);
    connect(copy, &ui::Button::clicked, this, &VisualizerSettingsScreen::copySnippet);
    auto *preview = new ui::Button(texts::visualizerPreview(l10n), ui::Button::Variant::Outlined);
    preview->setObjectName(u"visualizerPreview"_s);
    preview->setIconName(u"open_in_new"_s);
    connect(preview, &ui::Button::clicked, this, &VisualizerSettingsScreen::openPreview);
    auto *buttons = new QWidget;
    ui::row(buttons, ui::theme().spacing.sm, { copy, preview })->addStretch(1);
    buttons->layout()->setContentsMargins({});
    column->addWidget(buttons);
    return snippet;
}

// An empty set shows every value chosen: unchoosing one there changes nothing, so the marks
// are always put back from the sets.
void VisualizerSettingsScreen::showChoices()
{
    for (auto chip = _categoryChips.cbegin(); chip != _categoryChips.cend(); ++chip) {
        const QSignalBlocker quiet(chip.value());
        chip.value()->setChecked(isOffered(_edited.enabledCategories, chip.key()));
    }
    for (auto box = _sceneBoxes.cbegin(); box != _sceneBoxes.cend(); ++box) {
        const QSignalBlocker quiet(box.value());
        box.value()->setChecked(isOffered(_edited.enabledSceneIds, box.key()));
    }
}

void VisualizerSettingsScreen::showOrigins()
{
    while (QLayoutItem *item = _originRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const AppLocalizations l10n = pageTexts(this);
    for (qsizetype index = 0; index < _edited.embedOrigins.size(); ++index) {
        auto *row = new QWidget;
        auto *text = new QLabel(_edited.embedOrigins.at(index));
        text->setObjectName(u"visualizerOrigin_%1"_s.arg(index));
        text->setTextFormat(Qt::PlainText);
        auto *remove = new ui::IconButton(u"delete_outline"_s);
        remove->setObjectName(u"visualizerRemoveOrigin_%1"_s.arg(index));
        remove->setToolTip(texts::visualizerRemoveOrigin(l10n));
        remove->setAccessibleName(texts::visualizerRemoveOrigin(l10n));
        connect(remove, &QAbstractButton::clicked, this, [this, index] {
            _edited.embedOrigins.removeAt(index);
            showOrigins();
        });
        ui::row(row, ui::theme().spacing.sm, { text, remove })->setStretchFactor(text, 1);
        row->layout()->setContentsMargins({});
        _originRows->addWidget(row);
    }
}

void VisualizerSettingsScreen::addOrigin()
{
    const std::optional<QString> origin = EmbedOriginDialog::ask(this, _edited.embedOrigins);
    if (!origin)
        return;
    _edited.embedOrigins.append(*origin);
    showOrigins();
}

void VisualizerSettingsScreen::copySnippet()
{
    const AppLocalizations l10n = pageTexts(this);
    ClipboardHelper::copy(
        this, l10n, _edited.snippet, { .message = texts::copiedToClipboard(l10n) });
}

void VisualizerSettingsScreen::openPreview()
{
    const plugins::Registry *registry = _scope.read(pluginRegistryProvider);
    auto *launcher
        = registry ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher) : nullptr;
    const QUrl preview = visualizerPreviewUrl(
        QUrl(_scope.read(httpClientProvider)->options().baseUrl), _edited.companyId);
    if (launcher && launcher->canLaunch(preview))
        launcher->launch(preview);
}

void VisualizerSettingsScreen::saveChanges()
{
    if (!_loaded || _saving)
        return;
    setSaving(true);
    const auto settings = _scope.notifier(visualizerSettingsProvider);
    runAction(this, [settings, values = _edited] { return settings->save(values); },
        { .done =
                [this] {
                    setSaving(false);
                    render();
                    SnackBarHelper::showSuccess(
                        this, texts::visualizerSettingsSaved(pageTexts(this)));
                },
            .failed = [this](std::exception_ptr) { setSaving(false); } });
}

void VisualizerSettingsScreen::setSaving(bool saving)
{
    _saving = saving;
    _saveBar->setSaving(saving);
    _saveBar->button()->setEnabled(_loaded && !saving);
}
