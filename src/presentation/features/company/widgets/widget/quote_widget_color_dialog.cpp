/*
 * Shows a modal dialog with one button for each palette colour and turns the clicked one into a
 * colour. Each button ends the dialog with a result code that carries its palette index, and
 * choose() maps the code back. The palette is built once and shared by later calls.
 */
#include "presentation/features/company/widgets/widget/quote_widget_color_dialog.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/company_roles_schedules.h"
#include "ui/flow_layout.h"

#include "ui/dialog.h"
#include "ui/theme.h"

#include <QList>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSwatchSize = 40;
// Swatch codes start here to stay apart from QDialog's own 0 and 1: swatch 0 ends with 100, swatch
// 3 with 103.
constexpr int kChosenBase = 100;

} // namespace

const QList<QColor> &QuoteWidgetColorDialog::palette()
{
    static const QList<QColor> colors = [] {
        QList<QColor> list;
        for (const QRgb rgb : fixedcolors::kQuoteFormPalette)
            list << argb(rgb);
        return list;
    }();
    return colors;
}

std::optional<QColor> QuoteWidgetColorDialog::choose(QWidget *context, const QColor &current)
{
    if (!context)
        return std::nullopt;
    ui::Dialog dialog(texts::primaryColor(pageTexts(context)), context);
    dialog.setObjectName(u"quoteWidgetColorDialog"_s);
    auto *grid = new QWidget(&dialog);
    auto *flow = new ui::FlowLayout(grid);
    const QString border = ui::theme().colors.onSurface.name();
    for (qsizetype i = 0; i < palette().size(); ++i) {
        const QColor color = palette().at(i);
        auto *swatch = new QPushButton(grid);
        swatch->setObjectName(u"swatch%1"_s.arg(i));
        swatch->setFixedSize(kSwatchSize, kSwatchSize);
        // rgb() ignores alpha, so a translucent current colour still matches its opaque swatch.
        const bool chosen = color.rgb() == current.rgb();
        swatch->setStyleSheet(
            u"QPushButton { background: %1; border-radius: 6px; border: %2; }"_s.arg(
                color.name(), chosen ? u"2px solid "_s + border : u"none"_s));
        flow->addWidget(swatch);
        QObject::connect(swatch, &QPushButton::clicked, &dialog,
            [&dialog, i] { dialog.done(kChosenBase + int(i)); });
    }
    dialog.contentLayout()->addWidget(grid);
    const int result = dialog.exec();
    // Closing without a click gives a code below the base.
    if (result < kChosenBase || result >= kChosenBase + palette().size())
        return std::nullopt;
    return palette().at(result - kChosenBase);
}
