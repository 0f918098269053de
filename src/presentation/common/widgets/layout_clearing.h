#pragma once

class QLayout;

/// Removes every item of the layout; the widgets they held go once the event loop is back, so
/// a widget may empty the layout it stands in from its own signal.
void deleteLayoutItems(QLayout *layout);
