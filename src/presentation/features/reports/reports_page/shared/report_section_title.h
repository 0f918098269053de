#pragma once

#include <QStringList>

class QLabel;
class QString;
class QVBoxLayout;
class QWidget;
namespace ui {
struct TextStyle;
}

// The weights of the reports' emphasised texts.
inline constexpr int kReportSemiBold = 600;
inline constexpr int kReportBold = 700;

/// A section's heading on the reports' tabs.
QWidget *reportSectionTitle(const QString &text);
/// A label of plain text (names and amounts come from outside) in the theme's font of `style`.
QLabel *reportLabel(const QString &text, const ui::TextStyle &style);
/// Muted notes under a tab's figures, a label each, named by `names` (one a note).
void addReportNotes(QVBoxLayout *column, const QStringList &notes, const QStringList &names);
