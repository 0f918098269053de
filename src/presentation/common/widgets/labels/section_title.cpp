/*
 * Lays a title and its trailing controls out in one row and paints a thin rule above them. The
 * layout's top margin and the painted rule share the theme's xl spacing, so the two must change
 * together: the rule lies at xl, and the row starts md further down.
 */
#include "presentation/common/widgets/labels/section_title.h"

#include "core/theme/tv_colors.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/box_layouts.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

SectionTitle::SectionTitle(const QString &title, const QList<QWidget *> &trailing, QWidget *parent)
    : QWidget(parent)
{
    const ui::Theme &theme = ui::theme();
    auto *label = styledLabel(title, theme.text.titleMedium);
    label->setObjectName(u"sectionTitleText"_s);
    label->setTextFormat(Qt::PlainText);
    // The rule runs along the top of the row, below the space above the section.
    QHBoxLayout *row = ui::row(this, theme.spacing.sm, { label },
        QMargins(0, theme.spacing.xl + theme.spacing.md, 0, theme.spacing.sm));
    // The stretch takes the spare width, so it must come before the controls to push them to the
    // right end.
    row->addStretch(1);
    for (QWidget *control : trailing)
        row->addWidget(control);
}

void SectionTitle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Looked up at each paint, so a repaint after a theme change shows the new colour.
    const QColor line = TvColors::of(ui::theme())[u"line"];
    painter.fillRect(QRectF(0, ui::theme().spacing.xl, width(), 1), line);
}
