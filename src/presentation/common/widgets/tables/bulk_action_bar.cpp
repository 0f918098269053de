/*
 * Lays out a selection count on the left and the given action widgets on the right, with a stretch
 * between them that takes the spare width. The count sits in a label that paints its own rounded
 * background and then lets QLabel draw the text over it. Fonts and margins are read from the theme
 * once, at construction, while background colours are read again on every paint.
 */
#include "presentation/common/widgets/tables/bulk_action_bar.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "core/theme/radius_scale_theme.h"

#include "ui/theme.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

/// The selected count on its primary-container pill.
class BulkCountPill : public QLabel {
public:
    explicit BulkCountPill(const QString &text)
        : QLabel(text)
    {
        const ui::Theme &theme = ui::theme();
        setObjectName(u"bulkActionCount"_s);
        setTextFormat(Qt::PlainText);
        setFont(theme.font(theme.text.labelLarge.withWeight(600)));
        setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.xs + ui::theme().spacing.xxs,
            ui::theme().spacing.md, ui::theme().spacing.xs + ui::theme().spacing.xxs);
        // The colour is handed over as a function that reads the theme when called, so no colour
        // is fixed here. Its fallback to onPrimary matches the fallback to primary in paintEvent;
        // change the two together, or text and pill may stop contrasting.
        keepTextColor(this, [] {
            const ui::Theme &current = ui::theme();
            return current.colors.onPrimaryContainer.isValid() ? current.colors.onPrimaryContainer
                                                               : current.colors.onPrimary;
        });
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        const ui::Theme &theme = ui::theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.colors.primaryContainer.isValid() ? theme.colors.primaryContainer
                                                                 : theme.colors.primary);
        const qreal radius = scaledRadius(CornerRadii::circular(8)).topLeft.width();
        painter.drawRoundedRect(rect(), radius, radius);
        // QLabel::paintEvent opens its own painter on this widget, and a widget takes only one
        // active painter at a time, so this one has to end first.
        painter.end();
        QLabel::paintEvent(event);
    }
};

} // namespace

BulkActionBar::BulkActionBar(const QString &label, QList<QWidget *> actions, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"bulkActionBar"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.sm, ui::theme().spacing.md,
        ui::theme().spacing.sm);
    row->addWidget(new BulkCountPill(label));
    row->addStretch(1);
    // Adding a widget to the row makes it a child of the bar, so the bar owns the actions from
    // here on and deletes them with itself.
    for (QWidget *action : actions)
        row->addWidget(action);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(argb(fixedcolors::kBlack, 26));
    // The negative offset lifts the shadow above the bar, towards the content it sits under.
    shadow->setOffset(0, -2);
    shadow->setBlurRadius(8);
    setGraphicsEffect(shadow);
}

void BulkActionBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The effect derives the shadow from the painted pixels, so this full fill gives it the
    // outline of the bar rather than of the single labels and buttons.
    painter.fillRect(rect(), ui::theme().colors.surface);
}
