#pragma once

#include <QWidget>

class QVariantAnimation;

namespace ui {
class IconButton;
}

/// One chip of the workspace tab strip: icon and name, with the minimize and close buttons a
/// tab offers. A double or secondary click asks for a rename.
class WorkspaceTabChip : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        bool close = false;
        bool minimize = false;
        bool rename = false;
    };

    WorkspaceTabChip(Actions actions, QWidget *parent = nullptr);

    void setContent(const QString &icon, const QString &label);
    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return _selected; }
    [[nodiscard]] QString label() const { return _label; }

    QSize sizeHint() const override;

signals:
    void tapped();
    void closeRequested();
    void minimizeRequested();
    void renameRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    [[nodiscard]] QColor contentColor() const;
    // The label's width is measured in the selected weight, so selecting a chip keeps its size.
    [[nodiscard]] static QFont labelFont(bool selected);
    [[nodiscard]] int labelWidth() const;
    void placeButtons();

    Actions _actions;
    QString _icon;
    QString _label;
    bool _selected = false;
    qreal _highlight = 0;
    QVariantAnimation *_animation;
    ui::IconButton *_minimize = nullptr;
    ui::IconButton *_close = nullptr;
};
