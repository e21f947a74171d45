// An element's registry of the points that ride on its body: doors, windows and the ends of T-junctions.
#pragma once

#include <QPointF>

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
    /// Moves every registered point to its place on the element, and so on for what rides on their elements: once
    /// the element has moved or turned since it last carried them. A rider that a step of its own took off its
    /// place stays there while the element only draws again, as when a change of its kind is undone.
    void redraw_m_points();
    /// The same, whether the element moved or not.
    void reseat_riders();
    /// The riders stand where they should for the element as it stands now, put back there by a replay: they are
    /// carried again only once it moves or turns.
    void riders_in_place() { carried_at_ = stance(); }
    /// Answers the riders that it let go.
    std::vector<Rider> delete_all_m_points();

private:
    void carry_riders();

    struct Stance {
        QPointF s, e;
        double angle;
        bool operator==(const Stance&) const = default;
    };
    Stance stance() const;

    Line& line_;
    std::vector<Rider> riders_;
    std::optional<Stance> carried_at_; ///< where the element stood when it last carried its riders
    bool reseat_ = false;              ///< carry them at the next turn even so
};
