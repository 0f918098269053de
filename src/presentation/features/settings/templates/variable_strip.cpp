/*
 * Draws a framed strip with a row of tabs and, below a divider, chips for the variables whose
 * names start with the selected tab's prefix. VariableStrip keeps the groups, the variables and
 * the selected tab. A press on a tab, new variables and a theme change each run render(), which
 * throws the old view away and has buildStrip() make another. VariableTab paints itself and is
 * fixed as selected or not when it is made, so switching tabs means new tabs. A press on a chip
 * passes the variable's name to the callback and leaves the strip as it is.
 */
#include "presentation/features/settings/templates/variable_strip.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "ui/box_layouts.h"
#include "ui/buttons/chip.h"
#include "ui/divider.h"
#include "ui/flow_layout.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int kStripLoaderSize = 40;
constexpr int kStripChipGap = 6;
constexpr int kStripLineGap = 4;
constexpr int kTabUnderline = 2;
constexpr int kStripRadius = 8;

} // namespace

VariableTab::VariableTab(const QString &label, bool selected, QWidget *parent)
    : QAbstractButton(parent)
    , _selected(selected)
{
    setText(label);
    setCursor(Qt::PointingHandCursor);
    // The font is set here once because sizeHint() measures with it: the heavier face of a
    // selected tab may need more width than the normal one.
    QFont face = ui::theme().font(ui::theme().text.labelMedium);
    face.setWeight(selected ? QFont::DemiBold : QFont::Normal);
    setFont(face);
}

// The underline's height is reserved for unselected tabs too, so selecting one doesn't change the
// row's height. If md were 12 and sm 8, a text of 40 by 16 would give 40 + 24 = 64 by 16 + 16 + 2
// = 34.
QSize VariableTab::sizeHint() const
{
    const ui::Spacing &spacing = ui::theme().spacing;
    const QSize text = fontMetrics().size(Qt::TextSingleLine, this->text());
    return { text.width() + 2 * spacing.md, text.height() + 2 * spacing.sm + kTabUnderline };
}

void VariableTab::paintEvent(QPaintEvent *)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    QPainter painter(this);
    painter.setPen(_selected ? colors.primary : colors.onSurfaceVariant);
    // Centres the text above the strip kept for the underline, so it stands at the same height
    // whether or not the tab is selected.
    painter.drawText(rect().adjusted(0, 0, 0, -kTabUnderline), Qt::AlignCenter, text());
    if (_selected)
        painter.fillRect(0, height() - kTabUnderline, width(), kTabUnderline, colors.primary);
}

VariableStrip::VariableStrip(
    Groups groups, std::function<void(const QString &)> onInsert, QWidget *parent)
    : QWidget(parent)
    , _groups(std::move(groups))
    , _onInsert(std::move(onInsert))
    , _variables(state::AsyncValue<TemplateVariableList>::loading())
    , _column(ui::column(this, 0))
{
    setObjectName(u"variableStrip"_s);
    // The frame and the chips take the theme's colours as they are built.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &VariableStrip::render);
    // The variables begin as loading, so the loader stands here until setVariables() brings a
    // result.
    render();
}

void VariableStrip::setVariables(const state::AsyncValue<TemplateVariableList> &variables)
{
    _variables = variables;
    render();
}

void VariableStrip::render()
{
    // A chip's press renders on the next turn, so that no view is deleted inside its signal.
    delete std::exchange(_shown, nullptr);
    // Just a load with neither a value nor an error gets the loader. A reload keeps the chips it
    // has, and a new try after an error stays hidden, since neither branch takes a state with an
    // error.
    if (_variables.isLoading() && !_variables.hasValue() && !_variables.hasError()) {
        auto *loader = new AppLoader(kStripLoaderSize);
        loader->setObjectName(u"variableStripLoading"_s);
        _shown = loader;
    } else if (!_variables.hasError() && _variables.hasValue() && !_variables.value().isEmpty()) {
        // The list has variables, though perhaps none under the selected tab; buildStrip() deals
        // with that case, so the tabs stay within reach.
        _shown = buildStrip(_variables.value());
    }
    setVisible(_shown != nullptr);
    if (_shown)
        _column->addWidget(_shown);
}

QWidget *VariableStrip::buildStrip(const TemplateVariableList &variables)
{
    const ui::Theme &theme = ui::theme();
    auto *frame = new ui::SurfaceFrame;
    frame->setObjectName(u"variableStripFrame"_s);
    frame->setColors(theme.colors.surface, theme.colors.outlineVariant);
    frame->setRadius(kStripRadius);
    QVBoxLayout *column = ui::column(frame, 0);

    // The tabs wrap over lines where the card is too narrow for them all, so none is hidden.
    auto *tabs = new QWidget;
    tabs->setObjectName(u"variableTabs"_s);
    auto *tabRow = new ui::FlowLayout(tabs, 0);
    tabRow->setContentsMargins({});
    for (int index = 0; index < _groups.size(); ++index) {
        // Each group gets a tab even when it has no variables, so a tab's index is its place in
        // _groups, and that is what _selected holds.
        auto *tab = new VariableTab(_groups.at(index).first, index == _selected);
        tab->setObjectName(u"variableTab-"_s + QString::number(index));
        connect(tab, &QAbstractButton::clicked, this, [this, index] {
            _selected = index;
            // The press merely records the choice and queues the rebuild; the call is dropped if
            // the strip is destroyed first.
            QMetaObject::invokeMethod(
                this, [this] { render(); }, Qt::QueuedConnection);
        });
        tabRow->addWidget(tab);
    }
    column->addWidget(tabs);
    column->addWidget(new ui::Divider);

    // value() gives a pair of empty texts when the index is out of range, as with no groups at
    // all, where at() would assert. An empty prefix starts every name, so all variables are then
    // shown.
    const QString prefix = _groups.value(_selected).second;
    auto *chips = new QWidget;
    chips->setObjectName(u"variableStripChips"_s);
    auto *flow = new ui::FlowLayout(chips, kStripChipGap);
    flow->setRowSpacing(kStripLineGap);
    const int inset = theme.spacing.sm;
    flow->setContentsMargins(inset, inset, inset, inset);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Pixel sizes are whole numbers, so the theme's size is rounded.
    mono.setPixelSize(qRound(theme.text.bodySmall.size));
    int shown = 0;
    for (const auto &[variable, description] : variables) {
        // The lambda below needs a copy that outlives this loop and the list passed in.
        const QString name = variable;
        // The match respects case, and a variable that fits no tab's prefix appears under none.
        if (!name.startsWith(prefix))
            continue;
        auto *chip = new ui::Chip(u"{{"_s + name + u"}}"_s, ui::Chip::Kind::Action);
        chip->setObjectName(u"variableChip-"_s + name);
        chip->setFont(mono);
        chip->setToolTip(description);
        connect(chip, &ui::Chip::clicked, this, [this, name] {
            // An empty callback would throw when called, so a strip made without one ignores the
            // press.
            if (_onInsert)
                _onInsert(name);
        });
        flow->addWidget(chip);
        ++shown;
    }
    // Counts the chips and not the variables, as the list itself is not empty here. The label goes
    // into the chips' own layout and so gets the same inset.
    if (shown == 0) {
        auto *none = new QLabel(texts::noResults(pageTexts(this)));
        none->setObjectName(u"variableStripNoResults"_s);
        none->setFont(theme.font(theme.text.bodySmall));
        // Works on a copy of the label's palette, so the roles other than the text colour keep
        // their values.
        QPalette muted = none->palette();
        muted.setColor(QPalette::WindowText, theme.colors.onSurfaceVariant);
        none->setPalette(muted);
        flow->addWidget(none);
    }
    column->addWidget(chips);
    return frame;
}
