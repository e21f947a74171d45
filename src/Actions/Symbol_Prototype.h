// A custom symbol as the palette keeps it: a value that belongs to no drawing, with its file in the documents folder.
#pragma once

#include "Data/Draw_Path.h"
#include "Data/Open_Drawings.h"

#include <QJsonObject>

#include <array>
#include <optional>

class Drawing;
class Load_Refusals;

class Symbol_Prototype {
public:
    static constexpr auto EXTENSION = ".velsym";

    /// Of the drawing's lines, paths, arcs, circles and wall outlines; none if it has none of them.
    static std::optional<Symbol_Prototype> capture(Drawing& drawing);
    /// What a symbol file asks of memory, told from its size and then the reader's count, without parsing it. None,
    /// noted in `refusals`, when it is too large or cannot be held beside `held` and all that is open.
    static std::optional<Cost> admit(const QString& file_name, const Cost& held, Load_Refusals& refusals);
    /// Of a file admitted at `cost`. None, noted in `refusals`, for one that cannot be read, holds no sound symbol,
    /// or no longer fits beside all that is open.
    static std::optional<Symbol_Prototype> load(const QString& file_name, const Cost& cost, Load_Refusals& refusals);
    /// Admits and loads at once, beside all that is open.
    static std::optional<Symbol_Prototype> load(const QString& file_name, Load_Refusals& refusals);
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
    /// A loaded symbol's record keeps no path of its own: this is its only copy, from which a record is made again.
    Draw_Path::Path path;

private:
    QJsonObject named_head() const;
    QJsonObject named_record() const;

    /// Sets the record, and counts what it costs into what the palette holds.
    void set_record(QJsonObject record);
    void count(const Cost& cost);
    /// When the palette cannot hold it beside all that is open, says so and answers true.
    bool beyond_total(const QString& what) const;

    QJsonObject record_; ///< without "draw_commands" and "draw_coords" when it was loaded
    Cost cost_;
    Held_Share held_;
};

/// The symbol files that one filling of the palette could not load, to be told in one message: each message
/// replaces the one before it.
class Load_Refusals {
public:
    enum Reason { too_much_held, too_large, unreadable };

    void add(Reason reason, const QString& file_name) { names_[reason].append(file_name); }
    /// Of all the names noted.
    qsizetype size() const;
    /// Says in the message box what was refused, if anything was.
    void announce() const;

private:
    std::array<QStringList, 3> names_;
};
