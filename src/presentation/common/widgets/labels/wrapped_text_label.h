#pragma once

#include <QLabel>
#include <QTextLayout>

#include <array>

/// A label of plain text wrapped at word boundaries, shaped once per text, broken into lines once
/// per width it is asked about and painted from those lines: a page of many wrapped lines is
/// measured by its layouts several times before it shows, and a plain wrapped label lays its
/// whole text out again for every question and every paint.
class WrappedTextLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappedTextLabel(const QString &text, QWidget *parent = nullptr);

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    /// What the layout was made of.
    struct Shaped {
        QString text;
        QFont font;
        Qt::Alignment alignment;
    };
    struct Measured {
        int width = -1;
        int height = 0;
    };

    /// Starts again when the text, its font or its alignment changed since the last layout.
    void keepInStep() const;
    /// The text's lines for a text width of `width`; their height.
    int layOut(int width) const;
    /// The height of the text in `width`, from the last few widths asked about when it was one.
    int textHeight(int width) const;
    void remember(Measured measured) const;
    /// The size it asks for: its own width up to about eighty characters, and its height there.
    [[nodiscard]] Measured preferred() const;
    [[nodiscard]] int extraWidth() const;
    [[nodiscard]] int extraHeight() const;

    mutable Shaped _shaped;
    mutable QTextLayout _layout;
    /// Whether the layout was begun since the text was last set.
    mutable bool _begun = false;
    mutable int _laidOutWidth = -1;
    /// The exact height of the lines laid out last.
    mutable qreal _laidOutHeight = 0;
    mutable int _widestWord = -1;
    mutable Measured _preferred;
    mutable std::array<Measured, 8> _measured;
    mutable std::size_t _nextMeasured = 0;
};
