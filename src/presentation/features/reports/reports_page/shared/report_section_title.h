#pragma once

class QString;
class QWidget;

/// A section's heading on the reports' tabs.
QWidget *reportSectionTitle(const QString &text);
