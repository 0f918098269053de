/*
 * Builds a row of divider, title and divider, in which both lines stretch equally and so keep the
 * title centred.
 */
#include "presentation/common/widgets/cards/divider_section_header.h"

#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

DividerSectionHeader::DividerSectionHeader(
    const QString &title, std::optional<QMargins> padding, QWidget *parent)
    : QWidget(parent)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(padding.value_or(QMargins()));
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(new ui::Divider, 1);
    auto *label = new QLabel(title);
    label->setObjectName(u"dividerSectionTitle"_s);
    // Markup characters in a title are shown as typed.
    label->setTextFormat(Qt::PlainText);
    label->setFont(theme.font(theme.text.labelLarge.withWeight(600)));
    // Takes a function, not a fixed colour, so the current theme is read whenever it is called.
    keepTextColor(label, [] { return ui::theme().colors.primary; });
    row->addWidget(label);
    row->addWidget(new ui::Divider, 1);
}
