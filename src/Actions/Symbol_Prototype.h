// A custom symbol as the palette keeps it: a value that belongs to no drawing, with its file in the documents folder.
#pragma once

#include "Data/Draw_Path.h"
#include "Data/Open_Drawings.h"

#include <QJsonObject>

#include <optional>

class Drawing;

class Symbol_Prototype {
public:
    static constexpr auto EXTENSION = ".velsym";

    /// Of the drawing's lines, paths, arcs, circles and wall outlines; none if it has none of them.
    static std::optional<Symbol_Prototype> capture(Drawing& drawing);
    /// None for a file that cannot be read or holds no sound symbol.
    static std::optional<Symbol_Prototype> load(const QString& file_name);
    /// Of the symbol files, in the order in which they take the slots.
    static QStringList file_names();

    /// Takes the name whether or not the file can be written.
    bool save_as(const QString& new_name);
    /// Answers whether the file is gone.
    bool delete_file() const;
    /// Puts a copy into the current drawing, centred on a point of it, unless that would make the drawing too
    /// large; then it says so.
    void place(QPointF centre) const;
    /// What a placed copy adds to a drawing's file.
    const Cost& cost() const { return cost_; }

    QString name;
    QString file_name; ///< empty until it was written
    Draw_Path::Path path;

private:
    QJsonObject named_record() const;

    /// Sets the record, and counts what it costs into what the palette holds.
    void set_record(QJsonObject record);
    /// When the palette cannot hold it beside all that is open, says so and answers true.
    bool beyond_total(const QString& what) const;

    QJsonObject record_;
    Cost cost_;
    Held_Share held_;
};
