#pragma once

class QWidget;

/// Tells that QuickBooks is not connected (or its connection expired) and offers the way to
/// its settings; confirmed, it opens them.
void showQuickBooksNotConnectedDialog(QWidget *context);
