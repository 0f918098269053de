#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPaintEngine>
#include <QPainterPath>
#include <QSizeF>
#include <QTransform>

#include <initializer_list>
#include <optional>

namespace pdf {

class ObjectWriter;
class TextFonts;

/// A page's drawing as PDF content: what QPainter draws, turned into the page's operators, with
/// the fonts, pictures and transparencies it uses collected for the whole document.
class PaintEngine final : public QPaintEngine {
public:
    PaintEngine(ObjectWriter &writer, TextFonts &fonts);

    bool begin(QPaintDevice *device) override;
    bool end() override;
    void updateState(const QPaintEngineState &state) override;
    void drawPath(const QPainterPath &path) override;
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF &rect, const QPixmap &pixmap, const QRectF &source) override;
    void drawImage(const QRectF &rect, const QImage &image, const QRectF &source,
        Qt::ImageConversionFlags flags) override;
    void drawTextItem(const QPointF &point, const QTextItem &item) override;
    Type type() const override { return QPaintEngine::User; }

    /// Starts a page of `size` points, top-left origin, as QPainter draws.
    void startPage(QSizeF size);
    /// The content of the page drawn since it started.
    QByteArray finishPage();
    /// The resource dictionary every page shares.
    [[nodiscard]] QByteArray resources() const;

private:
    void openClip();
    void closeText();
    void openText(int font, double size);
    void setSpacing(double spacing);
    void drawShapedText(const QPointF &point, const QString &text, const QFont &font, double size,
        bool rightToLeft);
    void drawOutlines(const QPointF &point, const QString &text, const QFont &font);
    void fillOutline(const QPainterPath &outline);
    void appendNumbers(std::initializer_list<double> values, const char *operation);
    void appendPath(const QPainterPath &path);
    void appendColour(const QColor &colour, bool stroking);
    void appendTransform(const QTransform &transform);
    void appendAlpha(double fill, double stroke);
    void appendLineStart(QPointF point);
    bool appendStrokeStyle();
    int pictureFor(const QImage &image);

    ObjectWriter &_writer;
    TextFonts &_fonts;
    QByteArray _content;
    QPen _pen;
    QBrush _brush;
    QFont _font;
    QTransform _transform;
    double _opacity = 1;
    bool _clipEnabled = false;
    QList<QPainterPath> _clips; // in page coordinates, each narrowing the ones before
    bool _clipDirty = false;
    bool _clipOpen = false;
    QHash<qint64, int> _picturesByKey;
    QHash<QByteArray, int> _picturesByContent;
    QHash<QByteArray, QByteArray> _alphas; // "fill stroke" to its state's name
    // The text object left open for the next run of text.
    struct TextState {
        bool open = false;
        QTransform transform;
        double alpha = 1;
        int font = -1;
        double size = 0;
        std::optional<QRgb> colour;
        double spacing = 0;
        // Where the last line of text started, in ten-thousandths of a point.
        struct Position {
            qint64 x = 0;
            qint64 y = 0;
        };
        std::optional<Position> line;
    };
    TextState _text;
};

} // namespace pdf
