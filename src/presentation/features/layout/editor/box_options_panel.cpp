/*
 * Offers a box's hinge side and finished ends as chips and reports a press as a change to one
 * option. setBox() rebuilds the chips when something they show has changed. A press puts its chip
 * back to the old state and calls the callback; the new state appears when the changed box is
 * passed to setBox().
 */
#include "presentation/features/layout/editor/box_options_panel.h"

#include "features/layout/domain/box_fronts.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_editor_panels.h"
#include "presentation/common/widgets/layout_clearing.h"

#include "ui/buttons/chip.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

QLabel *optionTitle(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setFont(ui::theme().font(ui::theme().text.labelLarge));
    return label;
}

} // namespace

BoxOptionsPanel::BoxOptionsPanel(Change onChanged, QWidget *parent)
    : QWidget(parent)
    , _onChanged(std::move(onChanged))
{
    setObjectName(u"layoutBoxOptions"_s);
    new ui::FlowLayout(this, ui::theme().spacing.sm);
}

void BoxOptionsPanel::setBox(const layout::BoxPlacement &box)
{
    const AppLocalizations l10n = pageTexts(this);
    const QStringList choices = layout::hingeChoices(box);
    // Holds what the chips are built from, language included, so anything new they show must be
    // added here. Box b1 with no hinge, no choices and only its left end finished gives
    // "b1|||10en" in English.
    const QString key = box.id + u'|' + box.hinge.value_or(QString()) + u'|' + choices.join(u',')
        + u'|' + QString::number(box.finishedEndLeft) + QString::number(box.finishedEndRight)
        + l10n.languageCode();
    if (key == _shown)
        return;
    _shown = key;
    deleteLayoutItems(layout());
    if (!choices.isEmpty()) {
        layout()->addWidget(optionTitle(this, texts::boxHinge(l10n)));
        for (const QString &choice : choices) {
            auto *chip = new ui::Chip(choice == u"both" ? texts::boxHingeBoth(l10n) : choice,
                ui::Chip::Kind::Choice, this);
            chip->setObjectName(u"layoutHinge-"_s + choice);
            // A box without a hinge equals none of the choices, so no chip is ticked.
            chip->setChecked(box.hinge == choice);
            layout()->addWidget(chip);
            // The box is captured by value, because the reference passed to setBox() need not last
            // until a press.
            connect(chip, &ui::Chip::clicked, this, [this, chip, choice, box] {
                // Shown as the document has it until the editor shows the box again.
                chip->setChecked(box.hinge == choice);
                _onChanged({ .hinge = choice });
            });
        }
    }
    layout()->addWidget(optionTitle(this, texts::boxFinishedEnds(l10n)));
    const auto endChip = [&](const char *name, const QString &label, bool on, bool left) {
        auto *chip = new ui::Chip(label, ui::Chip::Kind::Filter, this);
        chip->setObjectName(QString::fromLatin1(name));
        chip->setChecked(on);
        layout()->addWidget(chip);
        connect(chip, &ui::Chip::clicked, this, [this, chip, on, left] {
            // Undoes the toggle of the click itself. The change asks for the opposite of the state
            // at build time, so pressing a ticked end sends false.
            chip->setChecked(on);
            if (left)
                _onChanged({ .finishedEndLeft = !on });
            else
                _onChanged({ .finishedEndRight = !on });
        });
    };
    endChip("layoutFinishedLeft", texts::boxFinishedLeft(l10n), box.finishedEndLeft, true);
    endChip("layoutFinishedRight", texts::boxFinishedRight(l10n), box.finishedEndRight, false);
}
