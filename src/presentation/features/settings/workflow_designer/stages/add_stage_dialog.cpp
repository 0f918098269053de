/*
 * Collects the values for a new kanban stage and hands them over through saveRequested, without
 * storing anything itself. The chosen colour and icon live in _color and _icon and are marked on
 * the swatches and tiles, while the other values are read from their inputs when stage() is
 * called. A colour change also goes through chooseIcon(), because the icon tiles are tinted with
 * the chosen colour. Saving first locks the buttons through setSaving() and then emits the values.
 */
#include "presentation/features/settings/workflow_designer/stages/add_stage_dialog.h"

#include "core/theme/hex_color.h"
#include "core/theme/theme_presets.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/invoice_defaults_workflow_designer.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/widgets/colors/color_swatch_tile.h"
#include "presentation/common/widgets/colors/tinted_icon_tile.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/flow_layout.h"
#include "ui/page_scroll.h"
#include "ui/progress/circular_progress.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

constexpr int kStageSwatchSize = 36;
constexpr int kStageIconColumns = 6;
constexpr int kIconBoxHeight = 150;
constexpr int kSaveLoader = 20;

QLabel *addStageHeading(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFont(ui::theme().font(ui::theme().text.labelLarge));
    return label;
}

} // namespace

// Takes 85 % of the window, held between 320 and 450: a window of 500 gives 425, one of 1000 gives
// 450. One of 300 gives 320, more than the window has, which is why surfaceGeometry() caps it
// again.
int addStageDialogWidth(int windowWidth)
{
    return std::clamp(int(windowWidth * 0.85), 320, 450);
}

AddStageDialog::AddStageDialog(QWidget *parent)
    : ui::Dialog(texts::addStage(pageTexts(parent)), parent)
    , _name(new ui::TextField)
    , _wipLimit(new ui::TextField)
    , _default(new ui::Checkbox)
    , _final(new ui::Checkbox)
    , _cancelled(new ui::Checkbox)
    , _color(kanbanStageColorChoices().first())
    , _icon(u"folder"_s)
    , _saving(new ui::CircularProgress)
{
    setObjectName(u"addStageDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _name->setObjectName(u"addStageName"_s);
    _name->setLabel(texts::name(l10n));
    _wipLimit->setObjectName(u"addStageWipLimit"_s);
    _wipLimit->setLabel(texts::wipLimit(l10n));
    _wipLimit->setHelperText(texts::wipLimitsDescription(l10n));
    _wipLimit->setPrefixIcon(u"speed"_s);
    // Allows up to six digits, so at most 999999. Zero digits are allowed too, which lets the user
    // clear the field to set no limit.
    _wipLimit->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d{0,6}"_s), _wipLimit));
    // This only suggests a digit keyboard on devices with on-screen input; the validator does the
    // restricting.
    _wipLimit->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    _default->setObjectName(u"addStageDefault"_s);
    _default->setText(texts::defaultStage(l10n));
    _final->setObjectName(u"addStageFinal"_s);
    _final->setText(texts::finalStage(l10n));
    _cancelled->setObjectName(u"addStageCancelled"_s);
    _cancelled->setText(texts::cancelledStage(l10n));
    // A new stage is never both final and cancelled.
    connect(_final, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            _cancelled->setChecked(false);
    });
    // Unchecking the other box fires its own toggled signal with false, which both handlers
    // ignore, so the two cannot call each other in a loop. The default box is independent and can
    // be combined with either.
    connect(_cancelled, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            _final->setChecked(false);
    });

    auto *colorGroup = new QWidget;
    ui::column(
        colorGroup, ui::theme().spacing.sm, { addStageHeading(texts::color(l10n)), buildColors() });
    auto *iconGroup = new QWidget;
    ui::column(
        iconGroup, ui::theme().spacing.sm, { addStageHeading(texts::icon(l10n)), buildIcons() });
    auto *optionGroup = new QWidget;
    ui::column(optionGroup, ui::theme().spacing.xs,
        { addStageHeading(texts::options(l10n)), _default, _final, _cancelled });
    auto *content = new QWidget;
    ui::column(
        content, ui::theme().spacing.xl, { _name, colorGroup, iconGroup, optionGroup, _wipLimit });
    contentLayout()->addWidget(ui::surfaceScroll(content));

    _cancel = addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    _cancel->setObjectName(u"addStageCancel"_s);
    _save = addAction(texts::save(l10n), ActionRole::Primary);
    _save->setObjectName(u"addStageSave"_s);
    _saving->setDiameter(kSaveLoader);
    _saving->setStrokeWidth(2);
    // The loader sits on the Save button as its child and stays hidden until setSaving(true).
    _saving->setParent(_save);
    _saving->hide();
    _save->setIconCover(_saving);
    // With a blank name stage() returns nothing and the click has no effect. The saving state is
    // set before the signal, so a receiver that answers at once with setSaving(false) is not
    // overruled afterwards.
    connect(_save, &QAbstractButton::clicked, this, [this] {
        if (const std::optional<NewKanbanStage> values = stage()) {
            setSaving(true);
            emit saveRequested(*values);
        }
    });
    _name->lineEdit()->setFocus();
}

// Both buttons are locked while the loader shows, so a second click cannot send the stage twice.
// Passing false unlocks them for another try.
void AddStageDialog::setSaving(bool saving)
{
    _save->setEnabled(!saving);
    _cancel->setEnabled(!saving);
    _saving->setVisible(saving);
}

// Returns nothing when the name is empty after trimming; that is the only input that blocks
// saving.
std::optional<NewKanbanStage> AddStageDialog::stage() const
{
    const QString name = _name->text().trimmed();
    if (name.isEmpty())
        return std::nullopt;
    const QString limit = _wipLimit->text().trimmed();
    bool read = false;
    // An empty limit fails to convert, leaves read false and becomes no limit at all. "12" gives
    // 12, and "0" is passed on as a limit of 0, not as none.
    const qint64 value = limit.toLongLong(&read);
    return NewKanbanStage { .name = name,
        .colorHex = _color,
        .iconName = _icon,
        .isDefault = _default->isChecked(),
        .isFinal = _final->isChecked(),
        .isCancelled = _cancelled->isChecked(),
        .wipLimit = read ? std::optional<qint64>(value) : std::nullopt };
}

// Keeps the standard vertical position and height and replaces only the width, centred. An overlay
// 1000 wide gives width 450 at x = 275; one 300 wide caps 320 to 300 at x = 0.
QRect AddStageDialog::surfaceGeometry(const QSize &overlay) const
{
    const QRect standard = ui::Dialog::surfaceGeometry(overlay);
    const int width = std::min(addStageDialogWidth(overlay.width()), overlay.width());
    return { (overlay.width() - width) / 2, standard.y(), width, standard.height() };
}

QWidget *AddStageDialog::buildColors()
{
    _colors = new QWidget;
    auto *flow = new ui::FlowLayout(_colors, ui::theme().spacing.sm);
    for (const QString &hex : kanbanStageColorChoices()) {
        auto *swatch = new ColorSwatchTile(colorFromHex(hex), hex == _color, kStageSwatchSize,
            ColorSwatchTile::Shape::circle, ui::theme().colors.primary);
        // The name ends in the colour without its first character, so #112233 would give
        // addStageColor_112233. chooseColor() finds the chosen swatch by this ending, so the two
        // must change together.
        swatch->setObjectName(u"addStageColor_"_s + hex.mid(1));
        connect(swatch, &QAbstractButton::clicked, this, [this, hex] { chooseColor(hex); });
        flow->addWidget(swatch);
    }
    return _colors;
}

QWidget *AddStageDialog::buildIcons()
{
    _icons = new QWidget;
    auto *grid = new QGridLayout(_icons);
    grid->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm, ui::theme().spacing.sm,
        ui::theme().spacing.sm);
    grid->setSpacing(ui::theme().spacing.xs);
    const QStringList &names = kanbanStageIconNames();
    for (int index = 0; index < names.size(); ++index) {
        auto *choice = new TintedIconTile(names[index], _icons);
        choice->setObjectName(u"addStageIcon_"_s + names[index]);
        choice->setToolTip(QString(names[index]).replace(u'_', u' '));
        connect(choice, &QAbstractButton::clicked, this,
            [this, name = names[index]] { chooseIcon(name); });
        // Fills row by row, six to a row: index 13 lands in row 2, column 1, both counted from 0.
        grid->addWidget(choice, index / kStageIconColumns, index % kStageIconColumns);
    }
    // Marks the preset icon and tints the tiles with the preset colour. It has to follow the loop,
    // since it works on the tiles already created.
    chooseIcon(_icon);
    QScrollArea *box = ui::surfaceScroll(_icons);
    box->setObjectName(u"addStageIcons"_s);
    box->setFixedHeight(kIconBoxHeight);
    box->setFrameShape(QFrame::StyledPanel);
    return box;
}

void AddStageDialog::chooseColor(const QString &hex)
{
    _color = hex;
    for (auto *swatch : _colors->findChildren<ColorSwatchTile *>())
        swatch->setSelected(swatch->objectName().endsWith(hex.mid(1)));
    // The icon stays the same; the call is made to repaint the tiles in the new colour.
    chooseIcon(_icon);
}

// Goes through all the tiles rather than just the clicked one, so the previous choice loses its
// mark and each tile gets the current colour.
void AddStageDialog::chooseIcon(const QString &name)
{
    _icon = name;
    const QColor color = colorFromHex(_color);
    for (auto *choice : _icons->findChildren<TintedIconTile *>()) {
        choice->setChecked(choice->glyph() == name);
        choice->setTint(color);
    }
}
