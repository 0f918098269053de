/*
 * Stacks a title label and, if there is a subtitle, a muted and wrapping label under it, both with
 * fonts from the current theme.
 */
#include "presentation/common/widgets/fields/form_section_header.h"

#include "presentation/common/widgets/labels/theme_text.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FormSectionHeader::FormSectionHeader(
    const QString &title, const QString &subtitle, const QMargins &padding, QWidget *parent)
    : QWidget(parent)
{
    const ui::Theme &theme = ui::theme();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(padding);
    column->setSpacing(ui::theme().spacing.xxs);
    auto *titleLabel = new QLabel(this);
    titleLabel->setObjectName(u"sectionTitle"_s);
    // The format is fixed before the text is set, so a title holding tags is shown literally.
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setText(title);
    titleLabel->setFont(theme.font(theme.text.titleSmall.withWeight(600)));
    column->addWidget(titleLabel);
    // Without a subtitle no second label is made, so the column adds no spacing for it and a
    // lookup of `sectionSubtitle` finds nothing.
    if (subtitle.isEmpty())
        return;
    auto *subtitleLabel = new QLabel(this);
    subtitleLabel->setObjectName(u"sectionSubtitle"_s);
    subtitleLabel->setTextFormat(Qt::PlainText);
    subtitleLabel->setText(subtitle);
    subtitleLabel->setWordWrap(true);
    subtitleLabel->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(subtitleLabel);
    column->addWidget(subtitleLabel);
}
