/*
 * Vector arithmetic by value: each operation returns a new Vec3 and leaves its operands alone, and
 * length() and unit() both rest on dot().
 */
#pragma once

#include <cmath>

namespace layout {

// A point or direction of the kitchen scene in inches: x and z horizontal, y up.
struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return { a.x + b.x, a.y + b.y, a.z + b.z }; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
    friend Vec3 operator*(Vec3 a, double s) { return { a.x * s, a.y * s, a.z * s }; }
    friend Vec3 operator*(double s, Vec3 a) { return a * s; }
    friend bool operator==(Vec3 a, Vec3 b) = default;

    [[nodiscard]] double dot(Vec3 other) const { return x * other.x + y * other.y + z * other.z; }
    // Order matters: swapping the operands flips the sign. x cross y gives z, (1,0,0) x (0,1,0) =
    // (0,0,1).
    [[nodiscard]] Vec3 cross(Vec3 o) const
    {
        return { y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x };
    }
    [[nodiscard]] double length() const { return std::sqrt(dot(*this)); }
    // A zero vector comes back unchanged instead of dividing by zero, so the result has length 1
    // or 0.
    [[nodiscard]] Vec3 unit() const
    {
        const double l = length();
        return l > 0 ? *this * (1 / l) : *this;
    }
};

} // namespace layout
