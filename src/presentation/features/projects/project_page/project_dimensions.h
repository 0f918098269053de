#pragma once

#include <QString>

/// A stored dimension in centimetres as the user reads it: as stored with "cm" for metric
/// users, converted to inches otherwise; a whole number keeps one decimal ("120.0 cm").
QString projectDimensionText(double centimetres, bool metric);
