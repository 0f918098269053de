#pragma once

#include <QFrame>
#include <QPointer>

/// A floating card under a text field, raised over the window: it follows the field when the
/// field or the window moves or resizes, hides while the field is not on screen, takes no
/// focus (the field keeps its caret) and paints a rounded, shadowed surface. Subclasses say
/// how large the card wants to be and with which surface colour it is filled.
class FieldPopupLayer : public QFrame {
    Q_OBJECT
public:
    explicit FieldPopupLayer(QWidget *field);

    /// Places the card 4 px under the field, or hides it while the field is not on screen.
    void place();

protected:
    /// The card's size, given the field it hangs under.
    [[nodiscard]] virtual QSize wantedSize(const QWidget &field) const = 0;
    [[nodiscard]] virtual QColor surfaceColor() const = 0;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QWidget> _field;
};
