#include "Data/File_Limits.h"

Cost& Cost::operator+=(const Cost& other) {
    records += other.records;
    values += other.values;
    bytes += other.bytes;
    pixels += other.pixels;
    return *this;
}

Cost& Cost::operator-=(const Cost& other) {
    records -= other.records;
    values -= other.values;
    bytes -= other.bytes;
    pixels -= other.pixels;
    return *this;
}

bool fits(const Cost& cost, const Cost& room) {
    return cost.records <= room.records && cost.values <= room.values && cost.bytes <= room.bytes &&
           cost.pixels <= room.pixels;
}

bool File_Limits::within(const Cost& cost) {
    return fits(cost, ONE_FILE);
}

namespace {

/// From just past an opening quote to its closing one; `at` ends on the closing quote, or past the end.
qsizetype characters_of_string(QByteArrayView json, qsizetype& at) {
    qsizetype characters = 0;
    for (++at; at < json.size() && json[at] != '"'; ++at) {
        if (json[at] == '\\')
            at += at + 1 < json.size() && json[at + 1] == 'u' ? 5 : 1;
        // A character of UTF-8 is counted at its first byte, so a byte that continues one counts nothing.
        characters += at < json.size() && (json[at] & 0xC0) != 0x80;
    }
    return characters;
}

bool is_space(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

} // namespace

std::optional<Cost> cost_of_json(QByteArrayView json, int depth) {
    Cost cost;
    cost.bytes = json.size();
    cost.values = 1;
    int level = 0;
    qsizetype string = 0; ///< the characters of the last string, until it shows whether it was a key
    for (qsizetype at = 0; at < json.size(); ++at) {
        const char c = json[at];
        if (c == '"') {
            string = characters_of_string(json, at);
            continue;
        }
        if (is_space(c))
            continue;
        if (c != ':')
            cost.values += string;
        string = 0;
        if (c == ',') {
            ++cost.values;
        } else if (c == '[' || c == '{') {
            ++cost.values;
            if (++level > depth)
                return {};
        } else if (c == ']' || c == '}') {
            --level;
        }
    }
    cost.values += string;
    return cost;
}

Cost cost_of_record(QByteArrayView text) {
    Cost cost = cost_of_json(text, File_Limits::RECORD_DEPTH).value_or(Cost{.values = 1, .bytes = text.size()});
    cost.records = 1;
    return cost;
}
