/*
 * Builds the appearance section of the preferences: theme and navigation rows, the side menu
 * switch, the theme color and three scales. Clicks and drags go to the theme notifier, and the
 * watch on appThemeProvider brings the resulting state back through follow(), which marks swatches
 * and sets the scale rows. Choices meant to last are also turned into a custom theme and pass
 * through storeCustomTheme(), which sends one update at a time to the user's settings. The side
 * menu switch works apart from this, on the dashboard preferences.
 */
#include "presentation/features/settings/preferences/appearance_card.h"

#include "core/errors/failure_log.h"
#include "core/route_ids/placeholder_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/theme_presets.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/card_designer_settings.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/preferences_profile.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/providers/theme_provider.h"
#include "presentation/common/settings/settings_nav_tile.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/shell/dashboard_preferences_provider.h"
#include "presentation/common/widgets/colors/color_swatch_tile.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/settings/preferences/preference_options.h"
#include "presentation/features/settings/preferences/scale_row.h"
#include "presentation/features/settings/preferences/theme_preview_card.h"
#include "presentation/features/settings/shared/settings_colors.h"
#include "presentation/features/settings/shared/settings_switch_row.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/switch.h"
#include "ui/divider.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Each entry is opaque (alpha FF). follow() compares full ARGB values with the seed, so an entry
// with another alpha would not be marked for the same color.
const QList<QRgb> &paletteColors()
{
    static const QList<QRgb> colors { 0xFF7B2D8E, 0xFF5C6BC0, 0xFF9C27B0, 0xFF1E88E5, 0xFF039BE5,
        0xFF0D47A1, 0xFF00897B, 0xFF43A047, 0xFF2E7D32, 0xFFD81B60, 0xFFE53935, 0xFFF4511E,
        0xFFFF8F00, 0xFFFB8C00, 0xFF5D4037, 0xFF795548, 0xFF546E7A, 0xFF37474F, 0xFF455A64 };
    return colors;
}

// Maps a preset's id to its translated name. An id without a case here is shown as it stands, so a
// new preset needs a branch to get a proper label.
QString presetLabel(const QString &id, const AppLocalizations &l10n)
{
    if (id == u"default"_s)
        return texts::fontSizeDefault(l10n);
    if (id == u"warm_earth"_s)
        return texts::presetWarmEarth(l10n);
    if (id == u"forest_green"_s)
        return texts::presetForestGreen(l10n);
    if (id == u"ocean"_s)
        return texts::presetOcean(l10n);
    if (id == u"sunset"_s)
        return texts::presetSunset(l10n);
    if (id == u"slate"_s)
        return texts::presetSlate(l10n);
    return id;
}

// Codes other than light and dark get the automatic icon, matching the constructor, which names
// them as the system theme.
QString themeIcon(const QString &code)
{
    if (code == u"light"_s)
        return u"light_mode"_s;
    if (code == u"dark"_s)
        return u"dark_mode"_s;
    return u"brightness_auto"_s;
}

// The scales in the card's order: font size, density, corner radius.
struct ScaleSpec {
    // Serves twice: as the key under which applyScale() writes the value into the custom theme,
    // and as the start of the row's object name, such as "font_scaleRow". Changing it changes the
    // stored data too.
    const char *key;
    QString icon;
    // Pointers to members let follow() read and applyScale() set the three scales by index,
    // without a branch for each.
    double ThemeState::*field;
    QCoro::Task<void> (AppThemeNotifier::*apply)(double);
};

// The position in this array is the scale number used throughout: scaleStops(), scaleTitle(),
// _scales and applyScale() rely on the same order. Reordering or inserting an entry means changing
// those functions as well.
const std::array<ScaleSpec, 3> &scaleSpecs()
{
    static const std::array<ScaleSpec, 3> specs { {
        { "font_scale", u"text_fields"_s, &ThemeState::fontScale, &AppThemeNotifier::setFontScale },
        { "padding_scale", u"space_bar"_s, &ThemeState::paddingScale,
            &AppThemeNotifier::setPaddingScale },
        { "radius_scale", u"rounded_corner"_s, &ThemeState::radiusScale,
            &AppThemeNotifier::setRadiusScale },
    } };
    return specs;
}

// The named stops of one scale, in rising order. In each scale 1.0 is the default; for density (1)
// they run 0.75, 1.0, 1.25. A number other than 0 or 1 gets the corner radius stops.
QList<ScaleStop> scaleStops(int scale, const AppLocalizations &l10n)
{
    const QString normal = texts::fontSizeDefault(l10n);
    if (scale == 0)
        return { { 0.85, texts::fontSizeSmall(l10n) }, { 1.0, normal },
            { 1.15, texts::fontSizeLarge(l10n) }, { 1.3, texts::fontSizeExtraLarge(l10n) } };
    if (scale == 1)
        return { { 0.75, texts::densityCompact(l10n) }, { 1.0, normal },
            { 1.25, texts::densityComfortable(l10n) } };
    return { { 0.0, texts::radiusSharp(l10n) }, { 0.5, texts::radiusSubtle(l10n) }, { 1.0, normal },
        { 1.5, texts::radiusRounded(l10n) }, { 2.5, texts::radiusPill(l10n) } };
}

QString scaleTitle(int scale, const AppLocalizations &l10n)
{
    if (scale == 0)
        return texts::fontSizeSetting(l10n);
    return scale == 1 ? texts::uiDensity(l10n) : texts::borderRadius(l10n);
}

QLabel *sectionLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    keepMutedText(label);
    return label;
}

// Turns JSON null into "no custom theme", so that a look with nothing to keep is stored as an
// absent value and not as a null wrapped in OpaqueJson.
std::optional<OpaqueJson> opaqueOrNone(const Json &theme)
{
    if (theme.is_null())
        return std::nullopt;
    return OpaqueJson(theme);
}

} // namespace

AppearanceCard::AppearanceCard(state::Scope &scope, const QString &themeCode,
    std::function<void()> openThemeDialog, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"appearanceCard"_s);
    const AppLocalizations l10n = pageTexts(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.sm);

    // The code is read here once: the row's name and icon are fixed at construction, and follow()
    // does not touch them.
    const QString themeName = themeCode == u"light"_s ? texts::themeLight(l10n)
        : themeCode == u"dark"_s                      ? texts::themeDark(l10n)
                                                      : texts::themeSystem(l10n);
    auto *themeRow = new SettingsNavTile(scope,
        { .icon = themeIcon(themeCode),
            .title = texts::theme(l10n),
            .subtitle = themeName,
            .onTap = std::move(openThemeDialog) },
        this);
    themeRow->setObjectName(u"preferencesThemeRow"_s);
    column->addWidget(themeRow);
    column->addWidget(new ui::Divider(Qt::Horizontal, this));
    column->addWidget(buildMonochromeRow());
    column->addWidget(new ui::Divider(Qt::Horizontal, this));
    auto *columnsRow = new SettingsNavTile(scope,
        { .icon = u"view_column"_s,
            .title = texts::customizeProjectColumns(l10n),
            .subtitle = texts::customizeProjectColumnsSubtitle(l10n),
            .route = routeids::projectTableColumns.path.toString() },
        this);
    columnsRow->setObjectName(u"preferencesProjectColumnsRow"_s);
    column->addWidget(columnsRow);
    column->addWidget(new ui::Divider(Qt::Horizontal, this));
    auto *cardsRow = new SettingsNavTile(scope,
        { .icon = u"dashboard_customize"_s,
            .title = texts::customizeCards(l10n),
            .subtitle = texts::customizeCardsSubtitle(l10n),
            .route = routeids::kanbanCardDesigner.path.toString() },
        this);
    cardsRow->setObjectName(u"preferencesCardDesignerRow"_s);
    column->addWidget(cardsRow);
    column->addWidget(new ui::Divider(Qt::Horizontal, this));
    column->addWidget(buildColorBlock());
    // The index is captured by value in each row's callback and is also the row's place in
    // _scales, so rows must be appended in this order.
    for (int scale = 0; scale < int(scaleSpecs().size()); ++scale) {
        column->addWidget(new ui::Divider(Qt::Horizontal, this));
        auto *row = new ScaleRow(
            scaleSpecs()[scale].icon, scaleTitle(scale, l10n), scaleStops(scale, l10n),
            [this, scale](double value, bool letGo) { applyScale(scale, value, letGo); }, this);
        row->setObjectName(QString::fromLatin1(scaleSpecs()[scale].key) + u"Row"_s);
        _scales.append(row);
        column->addWidget(row);
    }
    // Started last, because follow() uses the preview, the swatches and the scale rows, which must
    // exist by then.
    _theme = state::watch(
        scope, appThemeProvider, this, [this](const ThemeState &theme) { follow(theme); });
}

AppearanceCard::~AppearanceCard() = default;

// A local look of the side menu: it is stored on this machine only and takes effect at once,
// whatever the saving of the user's settings is doing.
QWidget *AppearanceCard::buildMonochromeRow()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *toggle = new ui::Switch;
    toggle->setObjectName(u"preferencesMonochromeSidebarSwitch"_s);
    // Listens to clicked, not toggled: setChecked() in the watch below emits toggled but not
    // clicked, so a change coming from the store is not written back to it.
    connect(toggle, &QAbstractButton::clicked, this, [this, toggle](bool on) {
        try {
            _scope.notifier(dashboardPreferencesProvider)->setSidebarMonochrome(on);
        } catch (const std::exception &) {
            // The store kept the old look; so does the switch.
            logIgnoredFailure(u"side menu look"_s, std::current_exception());
            toggle->setChecked(_scope.read(dashboardPreferencesProvider).sidebarMonochrome);
        }
    });
    // The watch is given the switch and not the card, as the switch is the one object its callback
    // touches.
    _monochrome = state::watch(_scope, dashboardPreferencesProvider, toggle,
        [toggle](const DashboardPreferences &preferences) {
            toggle->setChecked(preferences.sidebarMonochrome);
        });
    return settingsSwitchRow(texts::monochromeSidebar(l10n),
        texts::monochromeSidebarDescription(l10n), toggle, u"format_color_reset"_s, this);
}

QWidget *AppearanceCard::buildColorBlock()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *block = new QWidget(this);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, ui::theme().spacing.sm, 0, ui::theme().spacing.sm);
    column->setSpacing(ui::theme().spacing.sm);
    column->addWidget(new QLabel(texts::themeColor(l10n), block));
    // Starts with the default seed as a placeholder; follow() puts in the actual one.
    _preview = new ThemePreviewCard(QColor::fromRgba(kDefaultThemeSeed), block);
    column->addWidget(_preview);
    column->addWidget(sectionLabel(texts::presets(l10n), block));
    column->addWidget(buildPresetStrip());
    column->addWidget(sectionLabel(texts::moreColors(l10n), block));
    column->addWidget(buildPalette());
    return block;
}

// Builds one column of swatch and label for each preset. _presets and _presetLabels are filled in
// the same pass, since follow() uses one index for both; an entry added to just one of them would
// shift the bold label away from its swatch.
QWidget *AppearanceCard::buildPresetStrip()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *strip = new QWidget(this);
    auto *flow = new ui::FlowLayout(strip, ui::theme().spacing.md);
    for (const ThemePreset &preset : ThemePreset::presets()) {
        auto *item = new QWidget(strip);
        auto *itemColumn = new QVBoxLayout(item);
        itemColumn->setContentsMargins({});
        itemColumn->setSpacing(ui::theme().spacing.xs);
        auto *swatch = new ColorSwatchTile(preset.color, false, 40, ColorSwatchTile::Shape::circle,
            ui::theme().colors.onSurface, item);
        swatch->setObjectName(u"themePreset_"_s + preset.id);
        swatch->setToolTip(presetLabel(preset.id, l10n));
        connect(swatch, &QAbstractButton::clicked, this,
            [this, color = preset.color] { applyThemeColor(color); });
        auto *label = new QLabel(presetLabel(preset.id, l10n), item);
        label->setAlignment(Qt::AlignCenter);
        itemColumn->addWidget(swatch, 0, Qt::AlignHCenter);
        itemColumn->addWidget(label);
        flow->addWidget(item);
        _presets.append(swatch);
        _presetLabels.append(label);
    }
    return strip;
}

// Offers further single colors. A click takes the same path as a preset, so a preset is no more
// than a color: its id is not stored by applyThemeColor().
QWidget *AppearanceCard::buildPalette()
{
    auto *palette = new QWidget(this);
    palette->setObjectName(u"colorPalettePicker"_s);
    auto *flow = new ui::FlowLayout(palette, ui::theme().spacing.sm);
    for (const QRgb rgba : paletteColors()) {
        const QColor color = QColor::fromRgba(rgba);
        auto *swatch = new ColorSwatchTile(color, false, 40, ColorSwatchTile::Shape::circle,
            ui::theme().colors.onSurface, palette);
        swatch->setObjectName(u"paletteColor_"_s + colorToHex(color).mid(1));
        swatch->setToolTip(colorToHex(color));
        connect(swatch, &QAbstractButton::clicked, this, [this, color] { applyThemeColor(color); });
        flow->addWidget(swatch);
        _palette.append(swatch);
    }
    return palette;
}

// Brings the controls in line with the theme state. A missing seed color means the default one, so
// the default swatch is marked then. Selection goes by color alone: a color found among both
// presets and palette is marked in both, and one found in neither leaves all swatches unmarked.
void AppearanceCard::follow(const ThemeState &theme)
{
    const QRgb seed = theme.seedColor ? theme.seedColor->rgba() : kDefaultThemeSeed;
    _preview->setSeed(QColor::fromRgba(seed));
    for (int index = 0; index < _presets.size(); ++index) {
        const bool selected = _presets[index]->color().rgba() == seed;
        _presets[index]->setSelected(selected);
        QFont font = _presetLabels[index]->font();
        font.setBold(selected);
        _presetLabels[index]->setFont(font);
    }
    for (ColorSwatchTile *swatch : std::as_const(_palette))
        swatch->setSelected(swatch->color().rgba() == seed);
    // Reads the field that belongs to this row, for example paddingScale for row 1.
    for (int scale = 0; scale < _scales.size(); ++scale)
        _scales[scale]->setValue(theme.*(scaleSpecs()[scale].field));
}

// Applies a color to the running app and then stores it with the rest of the look. Choosing the
// default color clears the seed instead of setting it, which is the form follow() reads back as
// the default.
void AppearanceCard::applyThemeColor(const QColor &color)
{
    const bool isDefault = color.rgba() == kDefaultThemeSeed;
    const std::optional<QColor> seed = isDefault ? std::nullopt : std::optional(color);
    const auto theme = _scope.notifier(appThemeProvider);
    runForOwner(this, [theme, seed]() -> QCoro::Task<void> { co_await theme->setSeedColor(seed); });
    ThemeState look = _scope.read(appThemeProvider);
    // Set by hand on the copy, so the stored theme has the new color whether or not the notifier
    // has taken it over by now.
    look.seedColor = seed;
    storeCustomTheme(opaqueOrNone(customThemeOf(look)));
}

// Called for each step of a scale row. The look changes at once, but the user's settings are
// updated only when store is true, which spares them the values passed on the way. Letting go of
// density at 1.25 calls setPaddingScale(1.25) and then stores that number under "padding_scale".
void AppearanceCard::applyScale(int scale, double value, bool store)
{
    const ScaleSpec &spec = scaleSpecs()[scale];
    const auto theme = _scope.notifier(appThemeProvider);
    runForOwner(this, [theme, apply = spec.apply, value]() -> QCoro::Task<void> {
        co_await ((*theme).*apply)(value);
    });
    if (!store)
        return;
    // The value is passed in explicitly, so the stored theme does not depend on the notifier
    // having finished.
    const Json custom = withScale(customThemeOf(_scope.read(appThemeProvider)), spec.key, value);
    // An empty result becomes null and then no value at all, the same form a theme without changes
    // takes.
    storeCustomTheme(opaqueOrNone(custom.empty() ? Json(nullptr) : custom));
}

// Keeps at most one update running and one waiting. While one runs, a newer theme replaces the
// waiting one, which is enough because each holds the whole look: if A is being sent and B and
// then C arrive, B is dropped and C follows A. This also keeps an older update from landing after
// a newer one.
void AppearanceCard::storeCustomTheme(std::optional<OpaqueJson> theme)
{
    if (_storing) {
        // A flag of its own is needed, since an empty _waiting is a valid request: it clears the
        // custom theme.
        _hasWaiting = true;
        _waiting = std::move(theme);
        return;
    }
    _storing = true;
    const auto settings = _scope.notifier(userSettingsProvider);
    // A refused step is told; the step that waited behind it is still stored.
    const auto stored = [this] {
        // Must be reset before the call below, or the waiting theme would be put back in the queue
        // with nothing running to release it.
        _storing = false;
        if (_hasWaiting) {
            _hasWaiting = false;
            storeCustomTheme(std::move(_waiting));
        }
    };
    runAction(this, [settings, theme] { return settings->updateCustomTheme(theme); },
        { .done = stored, .failed = [stored](std::exception_ptr) { stored(); } });
}
