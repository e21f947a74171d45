// The rules of the numeric editors: what each shows, what a step does and what it makes of a typed number.
// An entry that is out of range changes nothing. Use: `editor.init(Grid_Size_Attr());`
#pragma once

#include "Interface/attributes/Attribute.h"

class A_Point;
class Dashed_Line;
class Dimension_Line;
class Freehand;
class Line;
class Symbol;
class Text;

enum class Axis { x, y };

// These record their edits for undo.
/// An entry moves the element so that the `shown` position lands on the typed number.
Attribute::Rules Pos_Attr(Line& line, Axis axis, std::function<QPointF()> shown);
/// The offset of a path's shape.
Attribute::Rules Path_Pos_Attr(Freehand& path, Axis axis);
Attribute::Rules Length_Attr(Line& line);
Attribute::Rules Door_Length_Attr(Symbol& opening, const QString& label);
Attribute::Rules Angle_Attr(Line& line);
Attribute::Rules Path_Angle_Attr(Freehand& path);
Attribute::Rules Line_Width_Attr(Line& line);
Attribute::Rules Thickness_Attr(Line& line, const QString& label);
Attribute::Rules Dash_Size_Attr(Dashed_Line& line);
Attribute::Rules S_Extension_Size_Attr(Dimension_Line& line);
Attribute::Rules E_Extension_Size_Attr(Dimension_Line& line);

// These record nothing, and only mark the drawing unsaved.
Attribute::Rules Pos_APoint_Attr(A_Point& point, Axis axis);
/// Each step is an undo record of its own, except in the text editor, whose closing records all that it changed.
Attribute::Rules Font_Size_Attr(Text& text, const QString& label, bool recorded = true);
/// Of the current drawing. It redraws the grid; the thumbnail is left to the host, on `Attribute::edited`.
Attribute::Rules Grid_Size_Attr();
Attribute::Rules Default_Wall_Width_Attr();
