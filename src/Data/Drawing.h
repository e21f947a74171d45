// The document: one floor plan with its elements, end points, layers and undo stream. Its position is the pan and
// its scale the zoom. It owns every element and point ever made in it, deleted ones too.
#pragma once

#include "Data/Snap_Targets.h"
#include "Data/Undo.h"
#include "Data/Utility.h"
#include "Data/elements/Line.h"

#include <list>

class Drawing : public Node {
public:
    static inline Drawing* current_drawing = nullptr;
    static constexpr auto EXTENSION = ".velbrim";

    explicit Drawing(QString file_name);
    ~Drawing() override;

    /// An element that is yet to be set up with `init`.
    template <class Kind>
    Kind& make() {
        return static_cast<Kind&>(own(std::make_unique<Kind>(*this)));
    }
    /// Makes an element and sets it up between two points.
    template <class Kind>
    Kind& add(QPoint s, QPoint e) {
        Kind& element = make<Kind>();
        element.init(s, e);
        return element;
    }
    Element& own(std::unique_ptr<Element> element);

    /// The element between these two points, in either direction.
    Line* check_for_duplicate_lines(QPoint s, QPoint e) const;
    void draw_page_edges();

    /// Moves everything to another scale factor. Writes no undo record.
    void rescale(int new_scale);
    /// Gives every element the colours of the scheme in force.
    void apply_scheme();

    void set_units(Unit_System new_units);
    Measure measure() const { return {units, SCALE}; }
    QString length_text(double length) const { return Utility::length_to_units(length, SCALE, measure()); }
    QString area_text(double w, double h) const { return Utility::square_to_units(w, h, SCALE, measure()); }
    /// In drawing units.
    double grid_step() const;
    /// Each coordinate goes to the next grid line toward zero.
    QPointF grid_snap(QPointF position) const;

    /// The header record of the drawing file.
    QString get_json_object() const;
    /// What its file would ask of the reader: the header and every live element.
    Cost file_cost() const;
    /// As `file_cost`, counting every record as it would be written; slower after the drawing was read.
    Cost exact_file_cost() const;
    /// What it holds: every element ever made in it, deleted ones too. The header holds next to nothing.
    Cost held_cost() const;
    /// As `held_cost`, counting every record as it would be written.
    Cost exact_held_cost() const;

    QString name; ///< of its file, with the extension
    int SCALE = 1;
    int grid_size = 12; ///< inches or centimetres
    Unit_System units = Unit_System::FEET_INCHES;
    bool saved = false;
    /// Of the file that the drawing was last opened from in full or saved to: the one file it may replace unasked.
    QByteArray file_digest;
    qint64 file_size = -1; ///< of that file, in bytes
    /// What its file asked after the last edit that was let stand; an edit that asks no more always may.
    Cost fitting_cost;

    // Bottom to top.
    Node line_layer, wall_fill_layer, point_layer, symbol_layer, temp_line_layer, dimension_layer;

    std::vector<Line*> lines;   ///< the live elements, in file order
    std::list<A_Point*> points; ///< the live end points
    Snap_Targets snap_targets;  ///< of `points`
    Element* current_element = nullptr;
    Undo undo;

    /// Registries whose riders are yet to follow their element; see `M_Point::redraw_m_points`.
    std::vector<M_Point*> moving_hosts;

private:
    std::vector<std::unique_ptr<Element>> owned_;
};
