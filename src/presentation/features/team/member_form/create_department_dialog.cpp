/*
 * Lays out a small form, fits it to the window and sends the entry through the department manager.
 * The constructor puts the fields and swatches in a scroll area; a swatch click writes _color,
 * which save() reads together with the two texts. surfaceGeometry also sets the scroll area's
 * height, so both sizes are settled in one pass. save() stores the new id before accepting, so a
 * listener to finished can tell a creation from a cancel by createdId().
 */
#include "presentation/features/team/member_form/create_department_dialog.h"

#include "core/theme/theme_presets.h"
#include "data/models/company/department.h"
#include "data/models/company/department_requests.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/departments_discounts_numbering.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/team/department_manager.h"
#include "presentation/common/team/department_palette.h"
#include "presentation/common/widgets/colors/color_swatch_tile.h"

#include "state/container.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/flow_layout.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDepartmentSwatchSize = 32;
// From this overlay width on the wide dialog is wanted: at 600 it asks for 520, at 599 for 400.
constexpr int kWideDepartmentScreen = 600;
constexpr int kWideDepartmentDialog = 520;
constexpr int kNarrowDepartmentDialog = 400;

} // namespace

// _color holds the default before the body runs, because buildPalette compares each swatch with it
// to mark the one selected at the start.
CreateDepartmentDialog::CreateDepartmentDialog(state::Scope &scope, QWidget *parent)
    : ui::Dialog(texts::addDepartment(pageTexts(parent)), parent)
    , _scope(scope)
    , _name(new ui::TextField)
    , _description(new ui::TextArea(QString(), 2))
    , _color(colorToHex(QColor::fromRgba(kDepartmentDefaultColor)))
{
    setObjectName(u"createDepartmentDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    _name->setObjectName(u"createDepartmentName"_s);
    _name->setLabel(texts::departmentName(l10n));
    _description->setObjectName(u"createDepartmentDescription"_s);
    _description->setLabel(texts::description(l10n));
    auto *heading = new QLabel(texts::color(l10n));
    heading->setFont(theme.font(theme.text.titleSmall));

    auto *content = new QWidget;
    ui::column(
        content, theme.spacing.md, { _name, _description, heading, buildPalette() }, QMargins())
        ->addStretch(1);
    _scroll = new QScrollArea;
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setWidget(content);
    // The dialog's surface shows through.
    _scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    contentLayout()->addWidget(_scroll);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    auto *saveButton = addAction(texts::save(l10n), ActionRole::Primary);
    saveButton->setObjectName(u"createDepartmentSave"_s);
    // The dialog is accepted from save() once the department exists, so an empty name or a refusal
    // keeps it open.
    connect(saveButton, &QAbstractButton::clicked, this, &CreateDepartmentDialog::save);
    _name->lineEdit()->setFocus();
}

QWidget *CreateDepartmentDialog::buildPalette()
{
    auto *palette = new QWidget;
    auto *flow = new ui::FlowLayout(palette, ui::theme().spacing.sm);
    for (const QRgb rgb : kDepartmentPalette) {
        const QString hex = colorToHex(QColor::fromRgba(rgb));
        auto *swatch = new ColorSwatchTile(QColor::fromRgba(rgb), hex == _color,
            kDepartmentSwatchSize, ColorSwatchTile::Shape::circle, ui::theme().colors.onSurface);
        swatch->setObjectName(u"createDepartmentColor_"_s + hex.mid(1));
        // One colour is selected at a time: the click records its hex, then goes over the
        // palette's tiles, selecting the clicked one and clearing the rest.
        connect(swatch, &QAbstractButton::clicked, this, [this, palette, swatch, hex] {
            _color = hex;
            for (auto *tile : palette->findChildren<ColorSwatchTile *>())
                tile->setSelected(tile == swatch);
        });
        flow->addWidget(swatch);
    }
    return palette;
}

// The width is settled first, since the content's height can depend on it. With a margin of 12, an
// overlay 1000 wide gives 520 at left edge 240, and one 380 wide gives 380 - 24 = 356 at left edge
// 12.
QRect CreateDepartmentDialog::surfaceGeometry(const QSize &overlay) const
{
    const int wanted = overlay.width() >= kWideDepartmentScreen ? kWideDepartmentDialog
                                                                : kNarrowDepartmentDialog;
    const int margin = ui::theme().spacing.md;
    const int width = std::min(wanted, overlay.width() - 2 * margin);
    // The content is as tall as it needs, scrolling only in a window too low for it.
    QWidget *content = _scroll->widget();
    const QMargins padding = ui::theme().components.dialog.padding;
    const int inner = width - padding.left() - padding.right();
    const int needed = content->hasHeightForWidth() ? content->heightForWidth(inner)
                                                    : content->sizeHint().height();
    // Must come before the surface is measured, because the surface's height includes the scroll
    // area's. In an overlay 700 high the cap is 420: content needing 300 gets 300, content needing
    // 500 gets 420 and scrolls.
    _scroll->setFixedHeight(std::min(needed, overlay.height() * 3 / 5));
    const int fitted = surface()->heightForWidth(width);
    // heightForWidth is -1 for a widget whose height does not depend on its width; the size hint
    // then stands in.
    const int height = std::min(
        fitted > 0 ? fitted : surface()->sizeHint().height(), overlay.height() - 2 * margin);
    return { (overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height };
}

void CreateDepartmentDialog::save()
{
    if (_saving)
        return;
    const QString name = _name->text().trimmed();
    if (name.isEmpty()) {
        _name->setErrorText(texts::fieldRequired(pageTexts(this)));
        return;
    }
    _name->setErrorText(QString());
    DepartmentInput department { .name = name, .color = _color };
    // A description of nothing but spaces counts as none and leaves the optional field unset.
    const QString description = _description->text().trimmed();
    if (!description.isEmpty())
        department.description = description;
    // Set before the request starts and cleared by both outcomes, so a second click on Save during
    // a running request does not create the department twice.
    _saving = true;
    const auto manager = _scope.notifier(departmentManagerProvider);
    runAction<Department>(
        this,
        [manager, department]() -> QCoro::Task<Department> { return manager->create(department); },
        [this](Department created) {
            _saving = false;
            _createdId = created.id;
            accept();
        },
        [this](std::exception_ptr) { _saving = false; });
}
