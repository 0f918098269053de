#pragma once

#include <QList>

#include <optional>

struct DrawingAreaSummary;
struct ProjectPhase;

/// A phase's size in square feet: its stored total when it groups drawing shapes and the total
/// is above 0, else the sum of its areas found in the drawing (each counted once); none when
/// that is not above 0.
std::optional<double> phaseSqft(const ProjectPhase &phase, const QList<DrawingAreaSummary> &areas);
