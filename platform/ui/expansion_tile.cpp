/*
 * Stacks a header tile above a body widget and toggles the body when the header is clicked. The
 * body's own hidden flag is the only record of the state, and clicks go through setExpanded(),
 * which keeps arrow and signal in step with it.
 */
#include "ui/expansion_tile.h"

#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui {

ExpansionTile::ExpansionTile(const QString &title, const QString &subtitle, QWidget *parent)
    : QWidget(parent)
    , _header(new ListTile(title, subtitle))
    , _body(new QWidget)
    , _layout(new QVBoxLayout(_body))
{
    _header->setObjectName(u"expansionTileHeader"_s);
    _header->setTrailingIcon(u"expand_more"_s);
    _body->setObjectName(u"expansionTileBody"_s);
    _layout->setContentsMargins(theme().spacing.lg, 0, theme().spacing.lg, theme().spacing.sm);
    _body->setVisible(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_header);
    layout->addWidget(_body);
    connect(_header, &ListTile::clicked, this, [this] { setExpanded(!isExpanded()); });
}

bool ExpansionTile::isExpanded() const
{
    // Asks isHidden() because isVisible() is also false while a parent is hidden, which would make
    // an open tile look closed.
    return !_body->isHidden();
}

void ExpansionTile::setExpanded(bool expanded)
{
    if (expanded == isExpanded())
        return;
    _body->setVisible(expanded);
    _header->setTrailingIcon(expanded ? u"expand_less"_s : u"expand_more"_s);
    emit expansionChanged(expanded);
}

} // namespace ui
