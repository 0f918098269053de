/*
 * Lets the user pick a kitchen template, type its wall lengths and see at once how many cabinets
 * it gives and which parts are left out. A chip click goes to pick(), which refills the fields;
 * that and typing both end in refreshPreview(), which reads the fields and draws the template into
 * _preview. The create button works only while there is a preview. pickKitchenTemplate() runs the
 * widget in a bottom sheet and returns the drawn document, leaving it to the caller to put it to
 * use.
 */
#include "presentation/features/layout/editor/templates_sheet.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/design_import.h"
#include "l10n/texts/layout_drawing_titles.h"
#include "l10n/texts/layout_editor.h"
#include "l10n/texts/layout_editor_panels.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout/kitchen_card_figures.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/flow_layout.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using layout::KitchenTemplate;

namespace {

constexpr auto kGapsNotice = 6s;
// This length and gap feed only the note about the island. The drawing is made by
// KitchenTemplates, so they must match what it draws.
constexpr double kIslandLengthIn = 72;
constexpr double kIslandGapIn = 42;

// The chips appear in this order, and mostWalls() sizes the set of fields from the same list, so a
// new template is added here.
const QList<KitchenTemplate> kTemplates { KitchenTemplate::straight, KitchenTemplate::l10x10,
    KitchenTemplate::lIsland, KitchenTemplate::u, KitchenTemplate::galley,
    KitchenTemplate::vanity };

// The number of fields to create: with templates of one, two and three walls it would be three.
qsizetype mostWalls()
{
    qsizetype most = 0;
    for (const KitchenTemplate shape : kTemplates)
        most = std::max(most, layout::wallsIn(shape).size());
    return most;
}

QLabel *templatesText(QWidget *parent, const char *name, const ui::TextStyle &style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(ui::theme().font(style));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// Says which parts the template could not place, either because they are missing or for want of
// room; empty when nothing was left out. Both the preview and the notice after drawing use it, so
// they read the same.
QString templateGaps(
    const AppLocalizations &l10n, const layout::TemplateDrawing &drawing, double wallHeightIn)
{
    const QString height = layout::formatInches(wallHeightIn, false, layout::ShopUnits::current());
    const auto parts = [&](const QList<layout::TemplatePart> &set) {
        QStringList names;
        // The wall height goes to the text of each part, whether that part's wording uses it or
        // not.
        for (const layout::TemplatePart part : set)
            names.append(texts::tplPart(l10n, layout::textForm(part).section(u'.', 1), height));
        return names.join(u", "_s);
    };
    QStringList gaps;
    if (!drawing.missing.isEmpty())
        gaps.append(texts::tplGapsMissing(l10n, parts(drawing.missing)));
    if (!drawing.noRoom.isEmpty())
        gaps.append(texts::tplGapsNoRoom(l10n, parts(drawing.noRoom)));
    return gaps.join(u' ');
}

TemplatesSheet::TemplatesSheet(KitchenTemplate shape, TemplateInputs inputs, QWidget *parent)
    : QWidget(parent)
    , _shape(shape)
    , _inputs(std::move(inputs))
    , _chips(new QWidget(this))
    , _hint(templatesText(this, "tplHint", ui::theme().text.bodyMedium))
    , _islandNote(templatesText(this, "tplIslandNote", ui::theme().text.bodySmall))
    , _count(templatesText(this, "tpl-count", ui::theme().text.labelLarge))
    , _gaps(templatesText(this, "tpl-gaps", ui::theme().text.bodySmall))
    , _create(new ui::Button(QString(), ui::Button::Variant::Filled, this))
{
    setObjectName(u"layoutTemplatesSheet"_s);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const layout::ShopUnits &units = layout::ShopUnits::current();
    auto *column = new QVBoxLayout(this);
    column->setSpacing(theme.spacing.md);
    QLabel *title = templatesText(this, "tplTitle", theme.text.titleLarge);
    title->setText(texts::tplStart(l10n));
    column->addWidget(title);
    column->addWidget(_hint);
    new ui::FlowLayout(_chips, theme.spacing.xs);
    for (const KitchenTemplate each : kTemplates) {
        auto *chip
            = new ui::Chip(kitchencard::shapeLabel(l10n, each), ui::Chip::Kind::Choice, _chips);
        chip->setObjectName(u"tpl-"_s + kitchencard::shapeName(each));
        _chips->layout()->addWidget(chip);
        connect(chip, &ui::Chip::clicked, this, [this, each] { pick(each); });
    }
    column->addWidget(_chips);
    // The fields are made once, enough for the template with the most walls; pick() shows the ones
    // a shape needs and hides the rest.
    for (qsizetype i = 0; i < mostWalls(); ++i) {
        auto *field = new ui::TextField(QString(), this);
        field->setObjectName(u"tpl-wall-"_s + QString::number(i));
        column->addWidget(field);
        _fields.append(field);
        connect(field, &ui::TextField::textChanged, this, &TemplatesSheet::refreshPreview);
    }
    _islandNote->setText(
        texts::tplIslandNote(l10n, layout::formatInches(kIslandLengthIn, true, units),
            layout::formatInches(kIslandGapIn, false, units)));
    column->addWidget(_islandNote);
    column->addWidget(_count);
    column->addWidget(_gaps);
    // Anything already drawn, a wall or a placement, turns the action into a replacement, with a
    // note and another button text.
    const bool replacing = !_inputs.doc.walls().isEmpty() || !_inputs.doc.placements().isEmpty();
    if (replacing) {
        QLabel *replace = templatesText(this, "tplReplaceNote", theme.text.bodySmall);
        replace->setText(texts::pkReplaceNote(l10n));
        column->addWidget(replace);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new ui::Button(texts::cancel(l10n), ui::Button::Variant::Text, this);
    cancel->setObjectName(u"tplCancel"_s);
    buttons->addWidget(cancel);
    _create->setObjectName(u"tpl-create"_s);
    _create->setText(replacing ? texts::pkReplace(l10n) : texts::tplCreate(l10n));
    buttons->addWidget(_create);
    column->addLayout(buttons);
    connect(cancel, &ui::Button::clicked, this, &TemplatesSheet::cancelled);
    connect(_create, &ui::Button::clicked, this, [this] {
        // drawn() promises the receiver a preview to read, so nothing is sent without one.
        if (_preview)
            emit drawn();
    });
    // Comes last because it needs the chips, fields and labels in place; it also gives the first
    // preview.
    pick(shape);
}

// Switches to a shape and puts its default lengths in the fields, replacing whatever was typed.
// Also used by the constructor for the first shape.
void TemplatesSheet::pick(KitchenTemplate shape)
{
    // Set first, since typedLengths() and refreshPreview() read the shape from here.
    _shape = shape;
    const AppLocalizations l10n = pageTexts(this);
    const layout::ShopUnits &units = layout::ShopUnits::current();
    const QList<double> lengths = layout::wallsIn(shape, units);
    for (qsizetype i = 0; i < _fields.size(); ++i) {
        ui::TextField *field = _fields.at(i);
        const bool used = i < lengths.size();
        field->setVisible(used);
        // The second length of a galley has a label of its own; the other walls are numbered from
        // 1.
        field->setLabel(shape == KitchenTemplate::galley && i == 1
                ? texts::tplGalleyEndWall(l10n)
                : texts::layWallName(l10n, int(i + 1)));
        if (used) {
            // Without this each setText() would start a preview from a mix of old and new lengths.
            // The one refresh at the end covers them all.
            const QSignalBlocker quiet(field);
            field->setText(layout::formatInches(lengths.at(i), true, units));
        }
    }
    // Matches by the object name given in the constructor, so both places must build it alike.
    // Setting every chip leaves just the chosen one checked.
    for (ui::Chip *chip : _chips->findChildren<ui::Chip *>())
        chip->setChecked(chip->objectName() == u"tpl-"_s + kitchencard::shapeName(shape));
    _hint->setText(
        shape == KitchenTemplate::vanity ? texts::tplVanityHint(l10n) : texts::tplHint(l10n));
    _islandNote->setVisible(shape == KitchenTemplate::lIsland);
    refreshPreview();
}

// Reads as many fields as the shape has walls, ignoring the hidden ones, and sets or clears the
// error on each as it goes. One bad field makes the whole result empty, so a returned list has a
// length for every wall.
std::optional<QList<double>> TemplatesSheet::typedLengths()
{
    const AppLocalizations l10n = pageTexts(this);
    const layout::ShopUnits &units = layout::ShopUnits::current();
    QList<double> lengths;
    bool valid = true;
    const qsizetype walls = layout::wallsIn(_shape).size();
    for (qsizetype i = 0; i < walls; ++i) {
        ui::TextField *field = _fields.at(i);
        const std::optional<double> inches = layout::parseInches(field->text(), units);
        if (!inches) {
            field->setErrorText(
                units.metric ? texts::layBadLengthMetric(l10n) : texts::layBadLength(l10n));
            valid = false;
        } else if (*inches > kLongestWall) {
            field->setErrorText(
                texts::tplWallTooLong(l10n, layout::formatInches(kLongestWall, true, units)));
            valid = false;
        } else {
            field->setErrorText({});
            lengths.append(*inches);
        }
    }
    return valid ? std::optional(lengths) : std::nullopt;
}

// Brings the preview, the count, the gaps and the create button in line with the fields. Runs on
// each change of text, so the last drawing is kept and used again when shape and lengths are the
// same.
void TemplatesSheet::refreshPreview()
{
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<QList<double>> lengths = typedLengths();
    if (!lengths) {
        // Drops the preview but not the cached drawing: a wall that goes from 120 to unreadable
        // text and back to 120 is not drawn twice.
        _preview.reset();
    } else if (_cacheKey && _cacheKey->first == _shape && _cacheKey->second == *lengths) {
        _preview = _cached;
    } else {
        // Shape and lengths are enough as a key, because the other inputs are given once, to the
        // constructor.
        _cacheKey = std::pair(_shape, *lengths);
        _cached
            = layout::KitchenTemplates(_inputs.planner)
                  .drawTemplate(_shape, _inputs.doc, _inputs.items, *lengths, _inputs.wallHeightIn);
        _preview = _cached;
        // Counts the drawings really made, not the refreshes answered from the cache.
        ++_drawings;
    }
    _create->setEnabled(_preview.has_value());
    _count->setVisible(_preview.has_value());
    const QString gaps = _preview ? templateGaps(l10n, *_preview, _inputs.wallHeightIn) : QString();
    _gaps->setText(gaps);
    _gaps->setVisible(!gaps.isEmpty());
    if (_preview)
        _count->setText(texts::tplCabinets(l10n, kitchencard::cabinetCount(_preview->doc)));
}

// Blocks until the sheet closes. Gives nothing when there is no context, when the sheet is
// cancelled, or when the context is destroyed in the meantime.
std::optional<layout::LayoutDocument> pickKitchenTemplate(
    QWidget *context, KitchenTemplate shape, TemplateInputs inputs)
{
    if (!context)
        return std::nullopt;
    // Read now, because inputs is moved into the sheet on the next line and the height is needed
    // again for the notice.
    const double wallHeight = inputs.wallHeightIn;
    auto *content = new TemplatesSheet(shape, std::move(inputs));
    ui::BottomSheet *sheet = AppBottomSheet::build(context, content, 0, false);
    std::optional<layout::TemplateDrawing> result;
    // Copies the preview before the sheet closes, so the result does not depend on the widget
    // afterwards. Capturing the local by reference works because the signal comes while exec() is
    // still running below.
    QObject::connect(content, &TemplatesSheet::drawn, sheet, [&result, content, sheet] {
        result = content->preview();
        sheet->accept();
    });
    QObject::connect(content, &TemplatesSheet::cancelled, sheet, &QDialog::reject);
    // exec() runs its own event loop, in which the context may be deleted; the guarded pointer
    // turns null then.
    QPointer shown(context);
    sheet->exec();
    if (!shown || !result)
        return std::nullopt;
    const AppLocalizations l10n = pageTexts(shown);
    const QString gaps = templateGaps(l10n, *result, wallHeight);
    // A drawing with gaps is still returned; the notice names what was left out and is given six
    // seconds to be read.
    if (gaps.isEmpty())
        SnackBarHelper::showSuccess(shown, texts::tplDrawn(l10n));
    else
        SnackBarHelper::showWarning(shown, gaps, kGapsNotice);
    return result->doc;
}
