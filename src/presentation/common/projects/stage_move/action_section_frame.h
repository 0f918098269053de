#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;
namespace ui {
struct TextStyle;
}

/// The look every section of the move dialog shares: a tinted panel whose first row is a
/// checkbox tile with the section's icon, title and description; details follow under it.
class ActionSectionFrame : public QWidget {
    Q_OBJECT
public:
    struct Spec {
        QString objectName;
        QString iconName;
        QString title;
        QString description;
        // A second description line; none when empty.
        QString note;
        bool checked = false;
        std::function<void(bool)> onToggled;
    };

    explicit ActionSectionFrame(const Spec &spec, QWidget *parent = nullptr);

    /// Where the section puts its details, under the checkbox row.
    [[nodiscard]] QVBoxLayout *details() const { return _details; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *_details;
};

/// A line of plain text in a style and colour.
QLabel *sectionText(const QString &text, const ui::TextStyle &style, const QColor &color,
    QWidget *parent = nullptr);
/// A small icon in front of a line of text.
QWidget *iconTextLine(
    const QString &iconName, const QString &text, const QColor &color, QWidget *parent = nullptr);
/// A line of preview content after a small right arrow.
QWidget *arrowLine(const QString &text, QWidget *parent = nullptr);
