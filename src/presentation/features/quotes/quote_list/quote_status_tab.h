#pragma once

#include <QAbstractButton>
#include <QColor>

/// One status tab of a project's quotes: its label and count, underlined in its accent colour
/// while chosen.
class QuoteStatusTab : public QAbstractButton {
    Q_OBJECT
public:
    /// An invalid accent takes the theme's primary colour.
    QuoteStatusTab(const QString &label, int count, bool selected, const QColor &accent,
        QWidget *parent = nullptr);

    [[nodiscard]] bool selected() const { return _selected; }
    [[nodiscard]] int count() const { return _count; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QColor accent() const;
    [[nodiscard]] QFont labelFont() const;

    int _count;
    bool _selected;
    QColor _accent;
};
