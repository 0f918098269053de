#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QHBoxLayout;
namespace ui {
class Button;
}

/// The header line of a section of the project page: its icon in the primary colour, its
/// title on one line, a small loader while busy and the section's actions at the end.
class ProjectSectionHeader : public QWidget {
    Q_OBJECT
public:
    ProjectSectionHeader(const QString &icon, const QString &title, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setBusy(bool busy);
    /// Replaces the actions at the end of the line; the header owns `actions`.
    void setActions(QWidget *actions);
    [[nodiscard]] QString title() const;

private:
    QLabel *_title;
    QWidget *_busy;
    QHBoxLayout *_line;
    QWidget *_actions = nullptr;
};

/// The compact text button of the project page's sections; `ignoreTaps` keeps it from acting.
ui::Button *projectActionButton(const QString &icon, const QString &label,
    std::function<void()> onPressed, bool ignoreTaps = false);
