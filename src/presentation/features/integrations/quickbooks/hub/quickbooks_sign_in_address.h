#pragma once

#include <QString>

class QDialog;
class QWidget;

/// When no browser could be opened for QuickBooks' sign-in: the address to open by hand, which
/// the user can select or copy.
QDialog *showQuickBooksSignInAddress(QWidget *context, const QString &address);
