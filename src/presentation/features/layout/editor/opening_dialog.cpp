#include "presentation/features/layout/editor/opening_dialog.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/kitchen_features.h"
#include "features/layout/domain/layout_errors.h"
#include "features/layout/domain/shop_units.h"
#include "features/layout/domain/wall_layout_engine.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/layout_editor.h"
#include "l10n/texts/layout_wall_features.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRemoveOpening = 3;
enum OpeningField { offsetField, widthField, heightField, sillField };

// A zero typed with or without a unit reads as 0, which the tape-measure reader refuses.
std::optional<double> openingLength(const QString &text)
{
    static const QRegularExpression zero(u"^0*([.,]0*)?\\s*(\"|″|cm|mm|m)?$"_s);
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty() && zero.match(trimmed).hasMatch())
        return 0.0;
    return layout::parseInches(trimmed, layout::ShopUnits::current());
}

} // namespace

OpeningDialog::OpeningDialog(std::optional<layout::WallOpening> opening, QString newId,
    OpeningActions actions, QWidget *parent)
    : ui::Dialog(
        opening ? texts::wfEditOpening(pageTexts(parent)) : texts::wfAddOpening(pageTexts(parent)),
        parent)
    , _actions(std::move(actions))
    , _id(opening ? opening->id : std::move(newId))
    , _kind(opening ? opening->type : u"window"_s)
    , _type(new ui::SegmentedButton)
    , _error(new QLabel)
{
    setObjectName(u"layoutOpeningDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _type->setObjectName(u"layoutOpeningType"_s);
    _type->addSegment(texts::wfWindow(l10n), u"window"_s);
    _type->addSegment(texts::wfDoor(l10n), u"door_front"_s);
    contentLayout()->addWidget(_type, 0, Qt::AlignLeft);
    const QStringList labels { texts::wfOffset(l10n), texts::wfWidth(l10n), texts::wfHeight(l10n),
        texts::wfSill(l10n) };
    const QStringList names { u"layoutOpeningOffset"_s, u"layoutOpeningWidth"_s,
        u"layoutOpeningHeight"_s, u"layoutOpeningSill"_s };
    for (int i = 0; i < labels.size(); ++i) {
        auto *field = new ui::TextField(labels.at(i));
        field->setObjectName(names.at(i));
        contentLayout()->addWidget(field);
        connect(field, &ui::TextField::returnPressed, this, &OpeningDialog::save);
        _fields.append(field);
    }
    _error->setObjectName(u"layoutOpeningError"_s);
    _error->setWordWrap(true);
    _error->setTextFormat(Qt::PlainText);
    _error->hide();
    contentLayout()->addWidget(_error);
    if (opening && _actions.remove) {
        addAction(texts::delete_(l10n), ActionRole::DestructiveSecondary, kRemoveOpening)
            ->setObjectName(u"layoutOpeningDelete"_s);
    }
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"layoutOpeningCancel"_s);
    ui::Button *saveButton = addAction(texts::save(l10n), ActionRole::Primary);
    saveButton->setObjectName(u"layoutOpeningSave"_s);
    connect(saveButton, &ui::Button::clicked, this, &OpeningDialog::save);
    connect(_type, &ui::SegmentedButton::selectionChanged, this, [this](const QSet<int> &on) {
        if (!on.isEmpty())
            chooseType(*on.begin() == 1 ? u"door"_s : u"window"_s);
    });
    connect(this, &QDialog::finished, this, [this](int result) {
        if (result == kRemoveOpening && _actions.remove)
            _result = _actions.remove();
    });
    _type->setSelected({ _kind == u"door" ? 1 : 0 });
    if (opening)
        fill(*opening);
    else
        chooseType(_kind);
}

void OpeningDialog::fill(const layout::WallOpening &opening)
{
    const layout::ShopUnits &units = layout::ShopUnits::current();
    const double values[] = { opening.offsetIn, opening.widthIn, opening.heightIn, opening.sillIn };
    for (int i = 0; i < _fields.size(); ++i)
        _fields.at(i)->setText(layout::formatInches(values[i], false, units));
    _fields.at(sillField)->setVisible(opening.type != u"door");
    // The card takes the height of what it now shows: a door has no sill row to leave room for.
    if (QLayout *card = surface()->layout())
        card->activate();
    placeSurface();
}

void OpeningDialog::chooseType(const QString &type)
{
    _kind = type;
    const layout::WallOpening start = layout::defaultOpening(type, _id);
    fill(layout::defaultOpening(type, _id, _actions.freeOffset(start)));
}

void OpeningDialog::showError(const QString &text)
{
    _error->setText(text);
    setTextColor(_error, readableAccent(ui::theme().colors.error));
    _error->show();
}

void OpeningDialog::save()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool door = _kind == u"door";
    std::optional<double> values[4];
    for (int i = 0; i < _fields.size(); ++i)
        values[i]
            = (i == sillField && door) ? std::optional(0.0) : openingLength(_fields.at(i)->text());
    const bool readable
        = std::ranges::all_of(values, [](const auto &value) { return value.has_value(); });
    const layout::ShopUnits &units = layout::ShopUnits::current();
    const QString badLength
        = units.metric ? texts::layBadLengthMetric(l10n) : texts::layBadLength(l10n);
    if (!readable) {
        showError(badLength);
        return;
    }
    const layout::WallOpening opening { .id = _id,
        .type = _kind,
        .offsetIn = *values[offsetField],
        .widthIn = *values[widthField],
        .heightIn = *values[heightField],
        .sillIn = *values[sillField] };
    try {
        opening.validate();
    } catch (const layout::LayoutArgumentError &) {
        showError(badLength);
        return;
    }
    try {
        _result = _actions.save(opening);
    } catch (const layout::LayoutGeometryException &) {
        showError(texts::wfBlocked(l10n));
        return;
    }
    accept();
}

std::optional<layout::LayoutDocument> OpeningDialog::ask(QWidget *parent,
    std::optional<layout::WallOpening> opening, QString newId, OpeningActions actions)
{
    OpeningDialog dialog(std::move(opening), std::move(newId), std::move(actions), parent);
    dialog.exec();
    return dialog.result();
}
