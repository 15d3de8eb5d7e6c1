#pragma once

#include <compare>

namespace zimbrel {

// A length in thousandths of a millimetre: every length of the definition
// and of the pages. One is made only on purpose, so points, pixels and counts
// cannot pass for a length; the template mapping turns the template's numbers
// into lengths, and the renderer turns lengths into a device's units.
class Micrometres {
public:
    constexpr Micrometres() = default;
    constexpr explicit Micrometres(int value)
        : m_value(value) {}

    constexpr int value() const { return m_value; }
    constexpr double millimetres() const { return m_value / 1000.0; }

    constexpr Micrometres& operator+=(Micrometres other) {
        m_value += other.m_value;
        return *this;
    }
    constexpr Micrometres& operator-=(Micrometres other) {
        m_value -= other.m_value;
        return *this;
    }

    friend constexpr Micrometres operator+(Micrometres a, Micrometres b) { return a += b; }
    friend constexpr Micrometres operator-(Micrometres a, Micrometres b) { return a -= b; }
    friend constexpr Micrometres operator*(Micrometres length, int times) {
        return Micrometres(length.m_value * times);
    }
    friend constexpr Micrometres operator*(int times, Micrometres length) { return length * times; }
    // A share of a length, rounded toward zero.
    friend constexpr Micrometres operator/(Micrometres length, int parts) {
        return Micrometres(length.m_value / parts);
    }
    // How many whole `part` fit in `length`.
    friend constexpr int operator/(Micrometres length, Micrometres part) {
        return length.m_value / part.m_value;
    }

    friend constexpr auto operator<=>(const Micrometres&, const Micrometres&) = default;

private:
    int m_value = 0;
};

constexpr Micrometres operator""_um(unsigned long long value) {
    return Micrometres(int(value));
}

} // namespace zimbrel
