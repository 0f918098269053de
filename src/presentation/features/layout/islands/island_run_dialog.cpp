/*
 * Shows the measures of one run as text fields and turns the typed text back into a run. The
 * constructor fills the fields from its own copy of the run, edited() reads them by key into a
 * second copy, and ask() wraps both in a modal call. The keys tie the two halves together: a key
 * that is missing from the field list silently yields the old value.
 */
#include "presentation/features/layout/islands/island_run_dialog.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/layout_islands_checks.h"

#include "ui/buttons/button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Only zeros may follow the separator, so "0,00 cm" matches while "0,05 cm" and "0 1/2" do not and
// go on to the parser. The text must already be trimmed, because the pattern allows no space at
// either end.
bool isZeroLength(const QString &text)
{
    static const QRegularExpression zero(u"^0+([.,]0*)?\\s*(″|cm|mm|m)?$"_s);
    return zero.match(text).hasMatch();
}

struct RunField {
    QString key;
    QString label;
    double value;
};

QList<RunField> runFields(const AppLocalizations &l10n, const layout::FreestandingRun &run)
{
    QList<RunField> fields {
        { u"length"_s, texts::layRunLength(l10n), run.lengthIn },
        { u"depth"_s, texts::layRunDepth(l10n), run.depthIn },
        { u"back"_s, texts::layRunBackDepth(l10n), run.backDepthIn },
        { u"overhang"_s, texts::layRunOverhang(l10n), run.overhangIn },
    };
    // Only an island has a free position; a coordinate that is not set yet is shown as 0.
    if (run.type == layout::RunType::island) {
        fields.append({ u"x"_s, texts::layRunX(l10n), run.xIn.value_or(0) });
        fields.append({ u"y"_s, texts::layRunY(l10n), run.yIn.value_or(0) });
    }
    return fields;
}

} // namespace

// Zero is settled before the parser runs, so typing "0" over an overhang of 12 gives 0 rather than
// the fallback of 12. Text for which the parser returns nothing, such as an empty field, gives 12
// again.
double readRunLength(const QString &text, double fallback, const layout::ShopUnits &units)
{
    const QString typed = text.trimmed();
    if (isZeroLength(typed))
        return 0;
    return layout::parseInches(typed, units).value_or(fallback);
}

IslandRunDialog::IslandRunDialog(const QString &title, layout::FreestandingRun run, QWidget *parent)
    : ui::Dialog(title, parent)
    , _run(std::move(run))
{
    setObjectName(u"layoutRunDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const layout::ShopUnits &units = layout::ShopUnits::current();
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.sm);
    for (const RunField &field : runFields(l10n, _run)) {
        auto *input = new ui::TextField(field.label, content);
        input->setObjectName(u"layout-run-field-"_s + field.key);
        input->setText(layout::formatInches(field.value, false, units));
        column->addWidget(input);
        // The order of the fields is only for display, since read() looks them up by key.
        _fields.append({ field.key, input });
    }
    if (_run.type == layout::RunType::peninsula) {
        _end = new ui::SegmentedButton(content);
        _end->setObjectName(u"layoutRunEnd"_s);
        _end->addSegment(texts::layAtWallStart(l10n));
        _end->addSegment(texts::layAtWallEnd(l10n));
        // The segment order carries the meaning: index 0 is the wall's start and index 1 its end.
        // edited() tests for index 1, so swapping the two segments would flip the stored end.
        _end->setSelected({ _run.atEnd ? 1 : 0 });
        column->addWidget(_end, 0, Qt::AlignLeft);
    }
    // The fields scroll while the action buttons, added to the dialog itself, stay in reach on a
    // low screen.
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    contentLayout()->addWidget(scroll);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"layoutRunCancel"_s);
    addAction(texts::save(l10n), ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"layoutRunSave"_s);
}

double IslandRunDialog::read(const QString &key, double fallback) const
{
    for (const auto &[fieldKey, field] : _fields) {
        if (fieldKey == key)
            return readRunLength(field->text(), fallback, layout::ShopUnits::current());
    }
    return fallback;
}

layout::FreestandingRun IslandRunDialog::edited() const
{
    // Field by field rather than through copyWith, which refuses bad values: the caller checks
    // the whole run and says what is wrong.
    layout::FreestandingRun edited = _run;
    // The copy keeps everything the dialog has no field for, such as the id, line and door colour.
    // Each unreadable text falls back to the run's own value, one field at a time.
    edited.lengthIn = read(u"length"_s, _run.lengthIn);
    edited.depthIn = read(u"depth"_s, _run.depthIn);
    edited.backDepthIn = read(u"back"_s, _run.backDepthIn);
    edited.overhangIn = read(u"overhang"_s, _run.overhangIn);
    // An island leaves with both coordinates set, even if it came without them. The end selector
    // exists only for a peninsula.
    if (_run.type == layout::RunType::island) {
        edited.xIn = read(u"x"_s, _run.xIn.value_or(0));
        edited.yIn = read(u"y"_s, _run.yIn.value_or(0));
    } else if (_end) {
        edited.atEnd = _end->selected().contains(1);
    }
    return edited;
}

std::optional<layout::FreestandingRun> IslandRunDialog::ask(
    QWidget *parent, const QString &title, const layout::FreestandingRun &run)
{
    IslandRunDialog dialog(title, run, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.edited();
}
