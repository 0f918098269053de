#pragma once

class QStackedLayout;
class QWidget;

/// Shows `page` as the only page of `stack`; the pages it replaces are deleted once the event
/// loop is back, so a page may be replaced from within its own signal.
void replaceStackedPage(QStackedLayout *stack, QWidget *page);
