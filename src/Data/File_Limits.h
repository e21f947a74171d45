// What one drawing or symbol file may ask of memory, and what all that the program holds at once may: one budget,
// counted one way, by the reader before it parses, by the editor before it changes a drawing, and for the whole run.
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

/// How much a text, a record or a whole drawing asks of memory.
struct Cost {
    qsizetype records = 0; ///< every record of a file, the header too
    qsizetype values = 0;  ///< every value at any depth; a text also counts each of its characters
    qsizetype bytes = 0;   ///< of the text
    qsizetype pixels = 0;  ///< of the photo icons that a file carries; of every picture held

    Cost& operator+=(const Cost& other);
    Cost& operator-=(const Cost& other);
    friend Cost operator+(Cost a, const Cost& b) { return a += b; }
    friend Cost operator-(Cost a, const Cost& b) { return a -= b; }
    friend bool operator==(const Cost&, const Cost&) = default;
};

namespace File_Limits {
constexpr qint64 BYTES = 64 << 20;                  ///< of the file itself: photo icons travel inside it
constexpr qsizetype RECORDS = 100'000;              ///< the header records too
constexpr qsizetype VALUES = 8'000'000;             ///< mostly paths, icons and texts
constexpr qsizetype ICON_PIXELS = 32 * 1024 * 1024; ///< of all photo icons together
/// Of one text. What a label costs is laying it out, about 0.7 s for a million characters.
constexpr qsizetype TEXT_CHARACTERS = 1'000'000;
/// Arrays and objects inside one another: a record is an object of flat arrays, a stored value one level more.
constexpr int RECORD_DEPTH = 2;
constexpr int STORED_DEPTH = 3;
/// All that one file may ask.
constexpr Cost ONE_FILE{.records = RECORDS, .values = VALUES, .bytes = BYTES, .pixels = ICON_PIXELS};
/// What the open drawings and the custom symbols of the palette may hold together: two files' worth.
constexpr Cost ALL_HELD{.records = 2 * RECORDS, .values = 2 * VALUES, .bytes = 2 * BYTES, .pixels = 2 * ICON_PIXELS};

/// Whether one file of this cost may be read.
bool within(const Cost& cost);
} // namespace File_Limits

/// Whether each part of `cost` is at most that part of `room`.
bool fits(const Cost& cost, const Cost& room);

/// What one record's text costs a file, as its reader counts it: one record, and its values and bytes. A record that
/// nests too deep is damaged, and costs its text all the same.
Cost cost_of_record(QByteArrayView text);

/// The values and the bytes of one JSON text; `records` stays 0. Keys are not values, and a string counts its
/// characters as they read, an escape as one. Null when the text nests deeper than `depth`.
std::optional<Cost> cost_of_json(QByteArrayView json, int depth);
