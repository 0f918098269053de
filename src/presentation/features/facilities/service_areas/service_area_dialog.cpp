#include "presentation/features/facilities/service_areas/service_area_dialog.h"

#include "core/theme/hex_color.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/service_areas.h"
#include "presentation/common/widgets/colors/color_swatch_tile.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/fields/numeric_input_formatter.h"
#include "presentation/features/facilities/service_areas/coordinate_input_formatter.h"
#include "presentation/features/facilities/service_areas/service_area_editor.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/flow_layout.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSwatch = 36;

QLabel *dialogHeading(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::theme().font(ui::theme().text.titleSmall));
    return label;
}

} // namespace

ServiceAreaDialog::ServiceAreaDialog(const ServiceArea &area, bool metric, QWidget *parent)
    : ui::Dialog(texts::editServiceArea(pageTexts(parent)), parent)
    , _area(area)
    , _metric(metric)
    , _selectedColor(area.color)
    , _label(new ui::TextField)
{
    setObjectName(u"serviceAreaDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ServiceAreaForm form = serviceAreaFormOf(area, metric, l10n);
    _label->setObjectName(u"serviceAreaLabel"_s);
    _label->setLabel(texts::label(l10n));
    _label->setHint(texts::serviceAreaLabelHint(l10n));
    _label->setText(form.label);
    contentLayout()->addWidget(_label);
    if (area.type == u"polygon"_s)
        buildPointsBlock();
    else
        buildCircleFields(form);
    buildColors();
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    ui::Button *saveButton = addAction(texts::save(l10n), ActionRole::Primary);
    saveButton->setObjectName(u"serviceAreaSave"_s);
    connect(saveButton, &ui::Button::clicked, this, &ServiceAreaDialog::save);
}

void ServiceAreaDialog::buildCircleFields(const ServiceAreaForm &form)
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    _radius = new ui::TextField(_metric ? texts::radiusKilometres(l10n) : texts::radiusMiles(l10n));
    _radius->setObjectName(u"serviceAreaRadius"_s);
    _radius->setSuffixText(_metric ? texts::kilometresShort(l10n) : texts::milesShort(l10n));
    InputFormatterBinding::bind(_radius->lineEdit(),
        { std::make_shared<NumericInputFormatter>(
            2, 0.0, std::nullopt, DecimalMarks::pointOrComma) });
    _radius->setText(form.radius);
    contentLayout()->addWidget(_radius);

    contentLayout()->addWidget(dialogHeading(texts::editPosition(l10n)));
    _latitude = new ui::TextField(u"Lat"_s);
    _latitude->setObjectName(u"serviceAreaLatitude"_s);
    _longitude = new ui::TextField(u"Lng"_s);
    _longitude->setObjectName(u"serviceAreaLongitude"_s);
    for (ui::TextField *field : { _latitude, _longitude })
        InputFormatterBinding::bind(
            field->lineEdit(), { std::make_shared<CoordinateInputFormatter>() });
    _latitude->setText(form.latitude);
    _longitude->setText(form.longitude);
    auto *position = new QWidget;
    ui::row(position, ui::theme().spacing.sm, { _latitude, _longitude });
    contentLayout()->addWidget(position);
    auto *reposition
        = new ui::Button(texts::tapMapToRepositionArea(l10n), ui::Button::Variant::Text);
    reposition->setObjectName(u"serviceAreaReposition"_s);
    reposition->setIconName(u"map"_s);
    reposition->setCompact(true);
    connect(reposition, &ui::Button::clicked, this,
        [this] { closeWith(ServiceAreaDialogResult::Action::editPosition); });
    contentLayout()->addWidget(reposition, 0, Qt::AlignRight);
}

void ServiceAreaDialog::buildPointsBlock()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    contentLayout()->addWidget(
        dialogHeading(texts::serviceAreaPointsHeading(l10n, int(_area.polygonPoints.size()))));
    QFont mono = ui::theme().font(ui::theme().text.bodySmall);
    mono.setStyleHint(QFont::Monospace);
    mono.setFamily(u"monospace"_s);
    for (int i = 0; i < _area.polygonPoints.size(); ++i) {
        const PolygonPoint &point = _area.polygonPoints[i];
        auto *line = new QLabel(u"<b>%1</b>&nbsp;&nbsp;%2, %3"_s.arg(i + 1)
                                    .arg(point.lat, 0, 'f', 5)
                                    .arg(point.lng, 0, 'f', 5));
        line->setTextFormat(Qt::RichText);
        line->setFont(mono);
        contentLayout()->addWidget(line);
    }
    auto *edit = new ui::Button(texts::editPoints(l10n), ui::Button::Variant::Outlined);
    edit->setObjectName(u"serviceAreaEditPoints"_s);
    edit->setIconName(u"edit_location"_s);
    connect(edit, &ui::Button::clicked, this,
        [this] { closeWith(ServiceAreaDialogResult::Action::editPoints); });
    contentLayout()->addWidget(edit);
}

void ServiceAreaDialog::buildColors()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    contentLayout()->addWidget(dialogHeading(texts::serviceAreaColor(l10n)));
    auto *discs = new QWidget;
    auto *flow = new ui::FlowLayout(discs, ui::theme().spacing.sm);
    for (const QString &color : serviceAreaPalette()) {
        auto *swatch = new ColorSwatchTile(colorFromHex(color), hexEquals(_selectedColor, color),
            kSwatch, ColorSwatchTile::Shape::circle, ui::theme().colors.onSurface);
        swatch->setObjectName(u"serviceAreaColor_"_s + color.mid(1));
        connect(swatch, &QAbstractButton::clicked, this, [this, color] {
            _selectedColor = color;
            for (ColorSwatchTile *each : std::as_const(_swatches))
                each->setSelected(each->objectName() == u"serviceAreaColor_"_s + color.mid(1));
        });
        _swatches.append(swatch);
        flow->addWidget(swatch);
    }
    contentLayout()->addWidget(discs);
}

void ServiceAreaDialog::save()
{
    const ServiceAreaForm form { .label = _label->text(),
        .radius = _radius ? _radius->text() : QString(),
        .latitude = _latitude ? _latitude->text() : QString(),
        .longitude = _longitude ? _longitude->text() : QString(),
        .color = _selectedColor };
    const ServiceAreaFormCheck check
        = checkServiceAreaForm(_area, form, _metric, pageTexts(parentWidget()));
    if (_radius) {
        _radius->setErrorText(check.radiusError);
        _latitude->setErrorText(check.latitudeError);
        _longitude->setErrorText(check.longitudeError);
    }
    if (!check.changes)
        return;
    _result = ServiceAreaDialogResult { .action = ServiceAreaDialogResult::Action::save,
        .changes = *check.changes };
    accept();
}

void ServiceAreaDialog::closeWith(ServiceAreaDialogResult::Action action)
{
    _result = ServiceAreaDialogResult { .action = action, .changes = {} };
    accept();
}
