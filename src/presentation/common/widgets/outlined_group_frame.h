#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

/// An outlined box that groups several controls under a label with an icon, with an optional
/// help line under the box.
class OutlinedGroupFrame : public QWidget {
    Q_OBJECT
public:
    OutlinedGroupFrame(const QString &iconName, const QString &label, const QString &helpText,
        QWidget *parent = nullptr);

    /// Where the owner puts the grouped controls.
    [[nodiscard]] QVBoxLayout *body() const { return _body; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *_box;
    QVBoxLayout *_body;
};
