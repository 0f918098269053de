/*
 * Configures the base badge with a fixed icon and a translated label, then keeps both label and
 * colour current: the label on a locale change, the colour just before each paint.
 */
#include "presentation/common/widgets/status/inactive_badge.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"

#include "ui/theme.h"

#include <QEvent>

using namespace Qt::StringLiterals;

// The first label is looked up through the parent, because the badge itself is not yet constructed
// while the base class arguments are evaluated. An empty reason leaves the tooltip unset.
InactiveBadge::InactiveBadge(const QString &reason, QWidget *parent)
    : StatusBadge({ .label = texts::inactive(pageTexts(parent)),
                      .variant = BadgeVariant::neutral,
                      .size = BadgeSize::small,
                      .icon = u"person_off"_s,
                      .uppercase = false,
                      .color = ui::theme().colors.onSurfaceVariant },
        parent)
{
    setObjectName(u"inactiveBadge"_s);
    if (!reason.isEmpty())
        setToolTip(reason);
}

void InactiveBadge::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        setLabel(texts::inactive(pageTexts(this)));
    StatusBadge::changeEvent(event);
}

void InactiveBadge::paintEvent(QPaintEvent *event)
{
    // The muted colour follows the theme in force.
    setColor(ui::theme().colors.onSurfaceVariant);
    StatusBadge::paintEvent(event);
}
