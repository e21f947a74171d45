// An element's registry of the points that ride on its body: doors, windows and the ends of T-junctions.
#pragma once

#include <optional>
#include <vector>

class A_Point;
class Line;

class M_Point {
public:
    struct Rider {
        A_Point* point;
        double position;
    };

    explicit M_Point(Line& line) : line_(line) {}

    /// Takes `point` out of the registry that holds it; answers whether one did.
    static bool remove_from_all_lines(A_Point& point);

    /// `position` is 0 at the element's start and 1 at its end.
    void add_m_point(A_Point& point, double position);
    const std::vector<Rider>& riders() const { return riders_; }
    /// Where the registry holds `point`, if it does.
    std::optional<double> place_of(const A_Point& point) const;
    /// Moves every registered point to its place on the element, and so on for what rides on their elements.
    void redraw_m_points();
    /// Answers the riders that it let go.
    std::vector<Rider> delete_all_m_points();

private:
    void carry_riders();

    Line& line_;
    std::vector<Rider> riders_;
};
