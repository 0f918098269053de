#pragma once

class QString;
class QWidget;

/// The notices of the sign-in pages, at the bottom of the window: errors for 4 s in the error
/// colours, successes for 3 s, warnings and information for 4 s.
void showErrorNotice(QWidget *anywhere, const QString &message);
void showSuccessNotice(QWidget *anywhere, const QString &message);
void showWarningNotice(QWidget *anywhere, const QString &message);
void showInfoNotice(QWidget *anywhere, const QString &message);
