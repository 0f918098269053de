#pragma once

class QLayout;

/// Removes every item of the layout and deletes the widgets they held.
void deleteLayoutItems(QLayout *layout);
