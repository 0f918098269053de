#pragma once

#include <QFont>
#include <QList>
#include <QStaticText>
#include <QString>

#include <optional>

class QPainter;

/// A settings row's title, in at most two lines, and its second line, in one, each cut with an
/// ellipsis at the width given. Shaped once per width: painting and measuring reuse the lines.
class SettingsRowText {
public:
    static constexpr int kTitleLines = 2;

    explicit SettingsRowText(QString title);

    /// Sets the second line, shaped again at the next lay-out; false when it is the same.
    bool setSecond(std::optional<QString> second);

    /// Shapes the texts for `width` in the fonts given, unless they already are.
    void layOut(int width, const QFont &titleFont, const QFont &secondFont);
    /// The height of the lines as last laid out.
    [[nodiscard]] int height() const;
    [[nodiscard]] int titleLineCount() const { return int(_titleTexts.size()); }
    /// The lines of the title as shown, the last one cut when the title is longer.
    [[nodiscard]] QStringList titleLines() const;
    /// The second line as shown; none shows none.
    [[nodiscard]] std::optional<QString> secondShown() const;
    /// Where the second line stands below `top`; empty without one.
    [[nodiscard]] QRect secondArea(QPoint topLeft) const;
    /// Prepares the lines as laid out for painting; drawing does it when not done before.
    void prepare() const;
    /// Draws the lines with their top left at `topLeft`.
    void draw(QPainter &painter, QPoint topLeft, const QColor &title, const QColor &second) const;

private:
    QString _title;
    std::optional<QString> _second;
    int _width = -1;
    QFont _titleFont;
    QFont _secondFont;
    // The texts' widths in one line, measured once per font: most rows fit at most widths and
    // are never broken or cut.
    int _titleAdvance = 0;
    int _secondAdvance = 0;
    QStringList _titleTexts;
    QString _secondText;
    // Prepared for painting when first drawn at the width laid out.
    mutable bool _shaped = false;
    mutable QList<QStaticText> _titleLines;
    mutable QStaticText _secondLine;
    // The lines of the width laid out before, kept: a layout often asks about another width on
    // its way to the one the row stands at, and back.
    struct Kept {
        int width = -1;
        QStringList titleTexts;
        QString secondText;
        bool shaped = false;
        QList<QStaticText> titleLines;
        QStaticText secondLine;
    };
    Kept _kept;
    void swapKept();
    int _titleLineHeight = 0;
    int _secondHeight = 0;
};
