#pragma once

#include <QLabel>

#include <array>
#include <memory>
#include <optional>

class QTextDocument;

/// Plain text the user can select and copy, wrapped at word boundaries, without a frame or an
/// indent. A selectable label lays its whole text document out for every size question, twice
/// (once more to restore the width it had), and its own size hints lay it out nine times, once
/// with a line per word; this one measures in a document of its own, lays it out once per width
/// and keeps the heights of the last few widths it was asked about.
class SelectableTextLabel : public QLabel {
    Q_OBJECT
public:
    explicit SelectableTextLabel(const QString &text, QWidget *parent = nullptr);
    ~SelectableTextLabel() override;

    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

private:
    struct Measured {
        int width = -1;
        int height = 0;
    };
    /// The text's own sizes, without margins.
    struct TextHints {
        QSize preferred;
        int narrowest = 0;
        int unwrappedHeight = 0;
    };

    /// Starts again when the text, its font or its alignment changed since they were measured.
    void keepInStep() const;
    /// The document's size with its text `textWidth` wide, laid out only when that width changed.
    QSizeF laidOutAt(qreal textWidth) const;
    int textHeight(int textWidth) const;
    [[nodiscard]] const TextHints &textHints() const;
    /// The widget's size around a text of `text`, as a label reckons it.
    [[nodiscard]] QSize aroundText(QSize text) const;
    [[nodiscard]] int extraWidth() const;

    std::unique_ptr<QTextDocument> _document;
    mutable QString _measuredText;
    mutable QFont _measuredFont;
    mutable Qt::Alignment _measuredAlignment;
    mutable qreal _laidOutWidth = -1;
    mutable QSizeF _laidOutSize;
    mutable std::optional<TextHints> _hints;
    mutable std::array<Measured, 4> _measured;
    mutable std::size_t _nextMeasured = 0;
};
