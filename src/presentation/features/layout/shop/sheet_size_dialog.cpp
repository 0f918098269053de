/*
 * Lets the user edit the stock sheet that nesting uses, or put it back to the default. The dialog
 * watches the cutting stock, and the area shows its loading and error states until the first value
 * arrives and becomes three text fields. From then on later values are ignored, and each edit
 * decides whether Save is enabled. Sizes are kept in inches and converted from millimetres when
 * typed in a metric shop; a save closes the dialog only if it succeeds.
 */
#include "presentation/features/layout/shop/sheet_size_dialog.h"

#include "features/layout/domain/shop_units.h"
#include "features/layout/shop/cut_list.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/layout_export.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/layout/shop/cutting_stock_holder.h"
#include "ui/buttons/button.h"

#include "state/widgets.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Both limits are in inches and are compared after conversion: a metric user may type up to 6096
// mm for a length or width and 12.7 mm for the kerf.
constexpr double kLongestSheetIn = 240;
constexpr double kWidestKerfIn = 0.5;

} // namespace

SheetSizeDialog::SheetSizeDialog(state::Container &scope, QWidget *parent)
    : ui::Dialog(texts::laySheetSize(pageTexts(parent)), parent)
    , _scope(scope)
    , _area(new HolderArea(u"sheetStock"_s))
{
    setObjectName(u"sheetSizeDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    contentLayout()->addWidget(_area);
    auto *hint = new QLabel(texts::sheetHint(l10n));
    hint->setObjectName(u"sheet-hint"_s);
    hint->setWordWrap(true);
    keepMutedText(hint);
    contentLayout()->addWidget(hint);
    _useDefault = addAction(texts::sheetDefault(l10n), ActionRole::Secondary);
    _useDefault->setObjectName(u"sheet-default"_s);
    connect(_useDefault, &QAbstractButton::clicked, this, [this] { save(true); });
    _save = addAction(texts::save(l10n), ActionRole::Primary);
    _save->setObjectName(u"sheet-save"_s);
    connect(_save, &QAbstractButton::clicked, this, [this] { save(false); });
    // No field exists yet, so this first call turns both buttons off until the stock is there.
    follow();
    // Drops the provider's current value, so the watch below gets a fresh read.
    const auto retry = [this] { _scope.invalidate(cuttingStockProvider); };
    _stock = state::watch(scope, cuttingStockProvider, this,
        [this, retry](const state::AsyncValue<layout::CutStock> &stock) {
            if (_length)
                return; // the fields keep what the user typed
            _area->show<layout::CutStock>(
                stock, retry, [this](const layout::CutStock &value) { return fieldsOf(value); });
            // Called after show(), which may just have built the fields through fieldsOf(); the
            // buttons can then be enabled.
            follow();
        });
}

void SheetSizeDialog::ask(state::Container &scope, QWidget *parent)
{
    auto *dialog = new SheetSizeDialog(scope, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// A comma counts as the decimal sign: in a metric shop "3,2" is 3.2 mm, about 0.126 in. A grouped
// number such as "1,220.5" turns into "1.220.5", which does not parse, and gives none.
std::optional<double> SheetSizeDialog::inches(const QString &text, bool kerf)
{
    bool ok = false;
    const double value = text.trimmed().replace(u',', u'.').toDouble(&ok);
    if (!ok || value < 0 || (!kerf && value == 0))
        return std::nullopt;
    const double result = layout::ShopUnits::current().metric ? value / layout::kMmPerIn : value;
    // The small margin keeps a size exactly at the limit from being refused over a rounding error
    // in the division.
    if (result > (kerf ? kWidestKerfIn : kLongestSheetIn) + 1e-9)
        return std::nullopt;
    return result;
}

// Sets the three field pointers. A non-null `_length` is also the sign, for the watch and for
// follow(), that the form is on show.
QWidget *SheetSizeDialog::fieldsOf(const layout::CutStock &stock)
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *fields = new QWidget;
    auto *form = new QFormLayout(fields);
    form->setContentsMargins({});
    _length = field(u"sheet-length"_s, texts::sheetLength(l10n), stock.sheet.lengthIn);
    _width = field(u"sheet-width"_s, texts::sheetWidth(l10n), stock.sheet.widthIn);
    _kerf = field(u"sheet-kerf"_s, texts::sheetKerf(l10n), stock.sheet.kerfIn);
    const QString unit = layout::ShopUnits::current().metric ? u"mm"_s : u"in"_s;
    for (QLineEdit *edit : { _length, _width, _kerf })
        form->addRow(edit->accessibleName() + u" ("_s + unit + u')', edit);
    return fields;
}

QLineEdit *SheetSizeDialog::field(const QString &key, const QString &label, double inches)
{
    auto *edit = new QLineEdit(layout::cutLength(inches));
    edit->setObjectName(key);
    edit->setAccessibleName(label);
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9.,]*"_s), edit));
    // Connected only after the text is set. Otherwise filling the width field would run follow()
    // with `_length` set while `_width` and `_kerf` are still null.
    connect(edit, &QLineEdit::textChanged, this, &SheetSizeDialog::follow);
    return edit;
}

// The default needs only a loaded form, whereas Save also needs three sizes that inches() accepts.
void SheetSizeDialog::follow()
{
    const bool shown = _length != nullptr;
    _useDefault->setEnabled(shown && !_saving);
    _save->setEnabled(shown && !_saving && inches(_length->text(), false)
        && inches(_width->text(), false) && inches(_kerf->text(), true));
}

void SheetSizeDialog::save(bool useDefault)
{
    std::optional<layout::SheetSize> sheet;
    // The values are read without a check because Save can be clicked only while follow() finds
    // all three valid. For the default the sheet stays empty, and that is what saveSheet()
    // receives.
    if (!useDefault)
        sheet = layout::SheetSize { .kerfIn = *inches(_kerf->text(), true),
            .lengthIn = *inches(_length->text(), false),
            .widthIn = *inches(_width->text(), false) };
    _saving = true;
    // Turns both buttons off while the request runs, so it cannot be sent twice.
    follow();
    const auto stock = _scope.notifier(cuttingStockProvider);
    runAction(this, [stock, sheet]() -> QCoro::Task<void> { co_await stock->saveSheet(sheet); },
        { .done = [this] { accept(); },
            .failed =
                [this](std::exception_ptr) {
                    // The typed sizes stay for another try.
                    _saving = false;
                    follow();
                } });
}
