#pragma once

#include "features/layout/domain/layout_document.h"

#include <QList>
#include <QString>

#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace layout {

enum class LayoutViolationCode { outOfBounds, opening, collision, cornerCollision };

QString codeName(LayoutViolationCode code);

struct LayoutViolation {
    LayoutViolationCode code {};
    QString wallId {};
    QString placementId {};
    std::optional<QString> otherId {};

    // The identity of a violation: two are the same issue exactly when these texts are equal.
    [[nodiscard]] QString text() const;
};

// A geometric refusal of an edit; distinct from argument errors, which pass through callers.
class LayoutGeometryException : public std::exception {
public:
    explicit LayoutGeometryException(QList<LayoutViolation> violations);

    [[nodiscard]] const QList<LayoutViolation> &violations() const { return _violations; }
    [[nodiscard]] QString text() const { return QString::fromStdString(_text); }
    [[nodiscard]] const char *what() const noexcept override { return _text.c_str(); }

private:
    QList<LayoutViolation> _violations {};
    std::string _text {};
};

struct WallCoverage {
    QList<WallSpan> freeSpans {};
};

struct FillerCandidate {
    WallSpan span {};
};

class WidthTotals {
public:
    explicit WidthTotals(QList<std::pair<QString, double>> byKind)
        : _byKind(std::move(byKind))
    { }

    [[nodiscard]] const QList<std::pair<QString, double>> &byKind() const { return _byKind; }
    [[nodiscard]] double widthInFor(const QString &kind) const;
    [[nodiscard]] double linearFeetFor(const QString &kind) const { return widthInFor(kind) / 12; }

private:
    QList<std::pair<QString, double>> _byKind {};
};

// The rule book of box geometry on walls: validates documents and performs exact edits.
class WallLayoutEngine {
public:
    explicit WallLayoutEngine(double toleranceIn = 1e-7);

    [[nodiscard]] double toleranceIn() const { return _tolerance; }

    [[nodiscard]] QList<LayoutViolation> validate(const LayoutDocument &doc) const;
    [[nodiscard]] bool blocks(const WallOpening &opening, const BoxPlacement &box) const;
    [[nodiscard]] bool nests(const BoxPlacement &box, const BoxPlacement &host) const;
    [[nodiscard]] WallCoverage coverage(const LayoutDocument &doc, const ElevationBand &band,
        const QString &wallId, const QString &plane = QStringLiteral("front")) const;
    [[nodiscard]] WidthTotals totals(const LayoutDocument &doc) const;
    [[nodiscard]] LayoutDocument place(const LayoutDocument &doc, const BoxPlacement &box) const;
    [[nodiscard]] LayoutDocument move(
        const LayoutDocument &doc, const QString &placementId, double xIn) const;
    [[nodiscard]] LayoutDocument remove(
        const LayoutDocument &doc, const QString &placementId) const;
    [[nodiscard]] QList<FillerCandidate> fillerCandidates(const LayoutDocument &doc,
        const ElevationBand &band, const QString &wallId, double largestIn,
        double smallestIn) const;
    [[nodiscard]] QList<LayoutViolation> introducedIssues(
        const LayoutDocument &before, const LayoutDocument &after) const;

    // Throws unless the document is valid apart from corner collisions.
    void requireValid(const LayoutDocument &doc) const;
    // Throws with the issues that `after` has and `before` lacks.
    void requireNoNewIssue(const LayoutDocument &before, const LayoutDocument &after) const;
    [[nodiscard]] qsizetype placementIndex(
        const LayoutDocument &doc, const QString &placementId) const;

private:
    [[nodiscard]] QList<LayoutViolation> cornerIssues(const LayoutDocument &doc) const;

    double _tolerance {};
};

} // namespace layout
