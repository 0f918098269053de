#pragma once

#include <QLabel>

#include <array>

/// Plain text the user can select and copy, wrapped at word boundaries. A selectable label lays
/// its whole text document out again for every height question, and the layouts around it ask
/// several times per width; this one keeps the heights of the last few widths it was asked about.
class SelectableTextLabel : public QLabel {
    Q_OBJECT
public:
    explicit SelectableTextLabel(const QString &text, QWidget *parent = nullptr);

    [[nodiscard]] int heightForWidth(int width) const override;

private:
    struct Measured {
        int width = -1;
        int height = 0;
    };

    /// Forgets the heights when the text or its font changed since they were measured.
    void keepInStep() const;

    mutable QString _measuredText;
    mutable QFont _measuredFont;
    mutable std::array<Measured, 4> _measured;
    mutable std::size_t _nextMeasured = 0;
};
