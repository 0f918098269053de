/*
 * Puts an ElementStyleForm above a Save button in a bottom sheet and opens it. Edits go from the
 * form straight to `onChange`, while Save only runs `onSave` and accepts the sheet, so closing it
 * another way takes back no change already handed over.
 */
#include "presentation/features/settings/quote_pdf/sample/element_style_editor.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/features/settings/quote_pdf/sample/element_style_form.h"
#include "presentation/features/settings/quote_pdf/sample/pdf_element_keys.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void showElementStyleEditor(state::Scope &scope, QWidget *owner, const QString &key,
    const QuotePdfSettings &settings, std::function<void(const QuotePdfSettings &)> onChange,
    std::function<void()> onSave)
{
    // Without an owner no sheet is made and neither callback is ever called.
    if (!owner)
        return;
    auto *content = new QWidget;
    content->setObjectName(u"elementStyleEditor"_s);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, ui::theme().spacing.lg);
    column->setSpacing(ui::theme().spacing.lg);
    // The form's constructor reads its texts through its parent, hence `owner` here; addWidget()
    // then moves the form into `content`.
    column->addWidget(new ElementStyleForm(scope, key, settings, std::move(onChange), owner));
    auto *save = new ui::Button(texts::save(pageTexts(owner)));
    save->setObjectName(u"elementStyleSave"_s);
    save->setIconName(u"save"_s);
    save->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *saveRow = new QVBoxLayout;
    saveRow->setContentsMargins(ui::theme().spacing.lg, 0, ui::theme().spacing.lg, 0);
    saveRow->addWidget(save);
    column->addLayout(saveRow);
    column->addStretch(1);

    // The sheet opens taller where it has more to show: the logo's size or a custom text.
    const qreal share = isLogoElement(key) || takesCustomText(key) ? 0.55 : 0.45;
    ui::BottomSheet *sheet = AppBottomSheet::build(owner, content, share, true);
    sheet->setObjectName(u"elementStyleSheet"_s);
    sheet->setDragRange(0.3, 0.75);
    sheet->setHeightFraction(share);
    // With the sheet as context, the connection ends with it. `onSave` runs first, while the sheet
    // is still open.
    QObject::connect(save, &ui::Button::clicked, sheet, [sheet, onSave = std::move(onSave)] {
        onSave();
        sheet->accept();
    });
    sheet->open();
}
