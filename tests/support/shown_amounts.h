#pragma once

#include "document_figures/document_figures.h"
#include "presentation/common/widgets/rows/price_row.h"

#include "support/shown_child.h"

#include "http/failure.h"
#include "http/response.h"

#include <nlohmann/json.hpp>

#include <QLabel>
#include <QMap>
#include <QWidget>

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

namespace testsupport {

/// The one amount of money in a text as an English page or document writes it ("$1,234.56",
/// "-$5.00", "50% ($722.25)"), in cents; none when the text holds none, or more than one.
inline std::optional<documentfigures::Cents> writtenCents(const QString &text)
{
    static const QRegularExpression amount(
        QStringLiteral(R"((-?)\$(-?)(\d{1,3}(?:,\d{3})*)\.(\d\d)(?![\d.,]*\d))"));
    QRegularExpressionMatchIterator matches = amount.globalMatch(text);
    if (!matches.hasNext())
        return std::nullopt;
    const QRegularExpressionMatch match = matches.next();
    if (matches.hasNext())
        return std::nullopt;
    const documentfigures::Cents cents
        = QString(match.captured(3) + match.captured(4)).remove(u',').toLongLong();
    return match.captured(1).isEmpty() && match.captured(2).isEmpty() ? cents : -cents;
}

/// One line of a document's text that ends in an amount: the words before it, blanks folded.
struct WrittenLine {
    QString label;
    documentfigures::Cents cents = 0;
};

/// The lines of `pdftotext -layout` output that end in an amount, in their order: a row of the
/// items, a subtotal, a total.
inline QList<WrittenLine> amountLines(const QString &layoutText)
{
    static const QRegularExpression last(QStringLiteral(R"(^(.*?)\s+(-?\$-?[\d,]+\.\d\d)\s*$)"));
    QList<WrittenLine> lines;
    for (const QString &line : layoutText.split(u'\n')) {
        const QRegularExpressionMatch match = last.match(line);
        if (!match.hasMatch())
            continue;
        if (const std::optional<documentfigures::Cents> cents = writtenCents(match.captured(2)))
            lines.append({ match.captured(1).simplified(), *cents });
    }
    return lines;
}

/// Compares what a reader shows with what the figures rule gives, and writes down each reader
/// that differs, with what it showed and what it should have.
class ReaderCheck {
public:
    void expect(const QString &reader, std::optional<documentfigures::Cents> shown,
        documentfigures::Cents figured)
    {
        if (shown != figured)
            _wrong << QStringLiteral("%1: %2 for %3")
                          .arg(reader, shown ? QString::number(*shown) : QStringLiteral("nothing"),
                              QString::number(figured));
    }

    /// Every line labelled `label` holds `figured`, and there is one at least unless `figured`
    /// is none (the document leaves the row out). A rate the line names before its colon
    /// ("Tax (7%):") is no part of its label.
    void expectLines(const QString &reader, const QList<WrittenLine> &lines, const QString &label,
        std::optional<documentfigures::Cents> figured)
    {
        static const QRegularExpression rate(QStringLiteral(R"( \([\d.,]+%\)(?=:$))"));
        bool found = false;
        for (const WrittenLine &line : lines) {
            if (QString(line.label).remove(rate) != label)
                continue;
            found = true;
            if (!figured || line.cents != *figured)
                _wrong << QStringLiteral("%1 \"%2\": %3 for %4")
                              .arg(reader, label, QString::number(line.cents),
                                  figured ? QString::number(*figured) : QStringLiteral("no row"));
        }
        if (figured && !found)
            _wrong << QStringLiteral("%1 \"%2\": no row for %3")
                          .arg(reader, label, QString::number(*figured));
    }

    void fail(const QString &what) { _wrong << what; }

    [[nodiscard]] const QStringList &wrong() const { return _wrong; }

private:
    QStringList _wrong;
};

/// The amount a price row of `root` named `name` shows, if it shows one.
inline std::optional<documentfigures::Cents> priceRowCents(const QWidget &root, const QString &name)
{
    const PriceRow *row = shownChild<PriceRow>(root, name);
    const QLabel *value = row ? row->findChild<QLabel *>(QStringLiteral("priceValue")) : nullptr;
    return value ? writtenCents(value->text()) : std::nullopt;
}

/// The amount each price row of `root` shows, by the row's label.
inline QMap<QString, std::optional<documentfigures::Cents>> priceRowsByLabel(const QWidget &root)
{
    QMap<QString, std::optional<documentfigures::Cents>> rows;
    for (const PriceRow *row : root.findChildren<PriceRow *>()) {
        const auto *label = row->findChild<QLabel *>(QStringLiteral("priceLabel"));
        const auto *value = row->findChild<QLabel *>(QStringLiteral("priceValue"));
        if (label && value)
            rows.insert(label->text(), writtenCents(value->text()));
    }
    return rows;
}

/// The amount a label of `root` named `name` shows, if it shows one.
inline std::optional<documentfigures::Cents> labelCents(const QWidget &root, const QString &name)
{
    const QLabel *label = shownChild<QLabel>(root, name);
    return label ? writtenCents(label->text()) : std::nullopt;
}

/// One seeded document read back: what was sent, and each reader that differs.
struct ReadBack {
    nlohmann::ordered_json sent;
    QStringList wrong;
};

/// What the stand-in answered to a request it refused, as a reader's mismatch of the stored row.
inline QString refusal(const http::Failure &failure)
{
    return QStringLiteral("stored: the stand-in refused %1: %2")
        .arg(failure.request().path,
            failure.response() ? QString::fromStdString(failure.response()->data.dump())
                               : failure.message());
}

} // namespace testsupport
