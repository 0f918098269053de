/*
 * Makes the flag badge that stands for one priority in the summary bar, with only the count as its
 * label.
 */
#include "presentation/features/projects/board/priority_count_badge.h"

#include "presentation/common/widgets/status/status_badge.h"

using namespace Qt::StringLiterals;

QWidget *priorityCountBadge(ProjectPriority priority, int count, QWidget *parent)
{
    StatusBadgeOptions options;
    options.label = QString::number(count);
    options.variant = BadgeVariant::neutral;
    options.size = BadgeSize::large;
    options.icon = u"flag"_s;
    options.uppercase = false;
    // The priority's colour is a packed ARGB number, and fromRgba keeps its alpha part.
    options.color = QColor::fromRgba(projectPriorityColor(priority));
    auto *badge = new StatusBadge(options, parent);
    badge->setObjectName(u"priorityBadge"_s);
    return badge;
}
