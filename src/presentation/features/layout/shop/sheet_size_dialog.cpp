#include "presentation/features/layout/shop/sheet_size_dialog.h"

#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"
#include "features/layout/domain/shop_units.h"
#include "features/layout/shop/cutting_plan.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/layout_export.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/layout/shop/cut_prefs_provider.h"
#include "ui/buttons/button.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace {

constexpr double kLongestSheetIn = 240;
constexpr double kWidestKerfIn = 0.5;

} // namespace

SheetSizeDialog::SheetSizeDialog(state::Container &scope, QWidget *parent)
    : ui::Dialog(texts::laySheetSize(pageTexts(parent)), parent)
    , _scope(scope)
{
    const AppLocalizations l10n = pageTexts(parent);
    const layout::CutPrefs &prefs = *scope.read(cutPrefsProvider);
    const layout::SheetSize sheet = prefs.sheetOr(layout::defaultSheet());
    auto *form = new QFormLayout;
    _length = field(u"sheet-length"_s, texts::sheetLength(l10n), sheet.lengthIn);
    _width = field(u"sheet-width"_s, texts::sheetWidth(l10n), sheet.widthIn);
    _kerf = field(u"sheet-kerf"_s, texts::sheetKerf(l10n), sheet.kerfIn);
    const QString unit = layout::ShopUnits::current().metric ? u"mm"_s : u"in"_s;
    for (QLineEdit *edit : { _length, _width, _kerf })
        form->addRow(edit->accessibleName() + u" ("_s + unit + u')', edit);
    contentLayout()->addLayout(form);
    auto *hint = new QLabel(texts::sheetHint(l10n));
    hint->setWordWrap(true);
    keepMutedText(hint);
    contentLayout()->addWidget(hint);
    ui::Button *useDefault = addAction(texts::sheetDefault(l10n), ActionRole::Secondary);
    useDefault->setObjectName(u"sheet-default"_s);
    connect(useDefault, &QAbstractButton::clicked, this, [this] { save(true); });
    _save = addAction(texts::save(l10n), ActionRole::Primary);
    _save->setObjectName(u"sheet-save"_s);
    connect(_save, &QAbstractButton::clicked, this, [this] { save(false); });
    follow();
}

void SheetSizeDialog::ask(state::Container &scope, QWidget *parent)
{
    SheetSizeDialog dialog(scope, parent);
    dialog.exec();
}

std::optional<double> SheetSizeDialog::inches(const QString &text, bool kerf)
{
    bool ok = false;
    const double value = text.trimmed().replace(u',', u'.').toDouble(&ok);
    if (!ok || value < 0 || (!kerf && value == 0))
        return std::nullopt;
    const double result = layout::ShopUnits::current().metric ? value / layout::kMmPerIn : value;
    if (result > (kerf ? kWidestKerfIn : kLongestSheetIn) + 1e-9)
        return std::nullopt;
    return result;
}

QLineEdit *SheetSizeDialog::field(const QString &key, const QString &label, double inches)
{
    auto *edit = new QLineEdit(layout::cutLength(inches));
    edit->setObjectName(key);
    edit->setAccessibleName(label);
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9.,]*"_s), edit));
    connect(edit, &QLineEdit::textChanged, this, &SheetSizeDialog::follow);
    return edit;
}

void SheetSizeDialog::follow()
{
    if (_save)
        _save->setEnabled(inches(_length->text(), false) && inches(_width->text(), false)
            && inches(_kerf->text(), true));
}

void SheetSizeDialog::save(bool useDefault)
{
    try {
        prefs::Preferences &store = _scope.read(preferencesSourceProvider)->open();
        layout::CutPrefs &prefs = *_scope.read(cutPrefsProvider);
        if (useDefault)
            prefs.setSheet(store, std::nullopt, std::nullopt, std::nullopt);
        else
            prefs.setSheet(store, inches(_length->text(), false), inches(_width->text(), false),
                inches(_kerf->text(), true));
        accept();
    } catch (...) {
        SnackBarHelper::showApiError(this, std::current_exception());
    }
}
