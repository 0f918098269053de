/*
 * Asks for the wall lengths of one kitchen template in a modal dialog, with one field per wall,
 * filled with the template's own lengths. ask() runs the dialog, and accept() lets it close as
 * accepted only when each field holds a readable length within the limit. The fields keep the
 * order of wallsIn(), and so do the lengths returned.
 */
#include "presentation/features/layout/editor/template_lengths_dialog.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/layout_drawing_titles.h"
#include "l10n/texts/layout_editor.h"

#include "ui/button.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Longer walls than this are no kitchen wall.
constexpr double kLongestTemplateWall = 480;

// The shape's name is what follows the first dot of its text form. The list of lengths must not be
// empty, since first() is taken from it.
QString templateTitle(const AppLocalizations &l10n, layout::KitchenTemplate shape)
{
    const layout::ShopUnits &units = layout::ShopUnits::current();
    QStringList lengths;
    for (const double length : layout::wallsIn(shape, units))
        lengths.append(layout::formatInches(length, true, units));
    return texts::tplLabel(
        l10n, layout::textForm(shape).section(u'.', 1), lengths.join(u" × "_s), lengths.first());
}

} // namespace

// The title is made before the base class exists, so the texts are looked up through the parent
// and not through the dialog itself.
TemplateLengthsDialog::TemplateLengthsDialog(layout::KitchenTemplate shape, QWidget *parent)
    : ui::Dialog(templateTitle(pageTexts(parent), shape), parent)
{
    setObjectName(u"layoutTemplateDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const layout::ShopUnits &units = layout::ShopUnits::current();
    setMessage(shape == layout::KitchenTemplate::vanity ? texts::tplVanityHint(l10n)
                                                        : texts::tplHint(l10n));
    const QList<double> defaults = layout::wallsIn(shape, units);
    for (qsizetype i = 0; i < defaults.size(); ++i) {
        auto *field = new ui::TextField(texts::layWallName(l10n, i + 1));
        field->setObjectName(u"layoutTemplateWall"_s + QString::number(i + 1));
        // Written in the same shop units that accept() reads the field with.
        field->setText(layout::formatInches(defaults.at(i), true, units));
        field->setHelperText(
            texts::tplWallTooLong(l10n, layout::formatInches(kLongestTemplateWall, true, units)));
        contentLayout()->addWidget(field);
        _fields.append(field);
        // Enter in a field runs the same check as the draw button.
        connect(field, &ui::TextField::returnPressed, this, &TemplateLengthsDialog::accept);
    }
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"layoutTemplateCancel"_s);
    ui::Button *draw = addAction(texts::tplCreate(l10n), ActionRole::Primary);
    draw->setObjectName(u"layoutTemplateDraw"_s);
    connect(draw, &ui::Button::clicked, this, &TemplateLengthsDialog::accept);
}

// Goes through all the fields even after a bad one, so that every error shows at once. _lengths is
// set and the dialog closed only if none failed.
void TemplateLengthsDialog::accept()
{
    const layout::ShopUnits &units = layout::ShopUnits::current();
    const AppLocalizations l10n = pageTexts(this);
    QList<double> lengths;
    bool valid = true;
    for (ui::TextField *field : std::as_const(_fields)) {
        const std::optional<double> inches = layout::parseInches(field->text(), units);
        // The limit itself is allowed: 480 in passes, 480.5 in does not.
        if (!inches || *inches > kLongestTemplateWall) {
            field->setErrorText(inches
                    ? texts::tplWallTooLong(
                        l10n, layout::formatInches(kLongestTemplateWall, true, units))
                    : (units.metric ? texts::layBadLengthMetric(l10n) : texts::layBadLength(l10n)));
            valid = false;
            continue;
        }
        // Clears the error left by an earlier attempt.
        field->setErrorText({});
        lengths.append(*inches);
    }
    if (!valid)
        return;
    _lengths = lengths;
    ui::Dialog::accept();
}

std::optional<QList<double>> TemplateLengthsDialog::ask(
    QWidget *parent, layout::KitchenTemplate shape)
{
    TemplateLengthsDialog dialog(shape, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The list is copied into the result before the local dialog is destroyed.
    return dialog.lengths();
}
