/*
 * Shows one filled button at the left of a row, whose text and object name depend on the action
 * given at construction. A press runs the caller's callback, so the bar knows nothing of projects
 * or navigation. The action is kept for localize(), which the constructor and each locale change
 * run.
 */
#include "presentation/features/dashboard/pipeline/continue_drawing_bar.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/dashboard_cards.h"

#include "ui/buttons/button.h"

#include <QEvent>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

ContinueDrawingBar::ContinueDrawingBar(
    std::function<void()> onPressed, KitchenBoardAction action, QWidget *parent)
    : QWidget(parent)
    , _action(action)
    , _button(new ui::Button(QString(), ui::Button::Variant::Filled, this))
{
    _button->setObjectName(action == KitchenBoardAction::drawKitchen ? u"drawExistingKitchen"_s
                                                                     : u"continueDrawing"_s);
    _button->setIconName(u"architecture"_s);
    connect(_button, &ui::Button::clicked, this, std::move(onPressed));
    // The stretch after the button takes the spare width, so the button isn't drawn across the
    // row.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(_button);
    row->addStretch(1);
    localize();
}

void ContinueDrawingBar::localize()
{
    const AppLocalizations l10n = pageTexts(this);
    _button->setText(_action == KitchenBoardAction::drawKitchen ? texts::drawKitchen(l10n)
                                                                : texts::continueDrawing(l10n));
}

void ContinueDrawingBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        localize();
    QWidget::changeEvent(event);
}
