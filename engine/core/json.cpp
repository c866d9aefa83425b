/*
 * Wraps nlohmann's parser and writer around the Json variant, so that the library's types stay out
 * of the header. Text is parsed into an ordered tree while StructureCheck watches the events, and
 * FromParsed then copies that tree into Json; ToText takes the way back through ToParsed. Whatever
 * goes wrong in parsing is thrown as an exception and caught in Parse, which turns it into a
 * message, and Load puts the file's name before it.
 */
#include "engine/core/json.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using Parsed = nlohmann::ordered_json;

// FromParsed and ToParsed call themselves once per level, so this also bounds their stack use for
// parsed text.
constexpr int kDeepestNesting = 64;

/// Refuses what the parser itself would accept and silently mangle, or overflow the stack on.
class StructureCheck {
public:
    // The parser calls this for each event as it reads. An exception from here ends the parse and
    // reaches the handler in Parse.
    bool operator()(int depth, Parsed::parse_event_t event, Parsed& parsed) {
        if (depth > kDeepestNesting)
            throw DataError("nested too deeply");
        if (event == Parsed::parse_event_t::object_start)
            _keysOfOpenObjects.emplace_back();
        if (event == Parsed::parse_event_t::object_end)
            _keysOfOpenObjects.pop_back();
        // Keys are compared within one object: {"a": {"a": 1}} passes, {"a": 1, "a": 2} does not.
        if (event == Parsed::parse_event_t::key &&
            !_keysOfOpenObjects.back().insert(parsed.get<std::string>()).second)
            throw DataError(fmt::format("the key {} comes twice", parsed.dump()));
        // False would make the parser drop the value.
        return true;
    }

private:
    // One set for each object still open, the innermost last.
    std::vector<std::set<std::string>> _keysOfOpenObjects;
};

Json FromParsed(const Parsed& parsed) {
    if (parsed.is_object()) {
        Json::Object members;
        for (const auto& [key, value] : parsed.items())
            members.push_back({key, FromParsed(value)});
        return members;
    }
    if (parsed.is_array()) {
        Json::Array items;
        for (const Parsed& item : parsed)
            items.push_back(FromParsed(item));
        return items;
    }
    if (parsed.is_string())
        return parsed.get<std::string>();
    if (parsed.is_boolean())
        return parsed.get<bool>();
    // The parser keeps whole numbers from 0 up as unsigned. One above INT64_MAX, such as
    // 9223372036854775808, would turn negative as an int64_t, so it becomes a double and loses
    // some precision instead.
    const bool tooLarge = parsed.is_number_unsigned() && parsed.get<uint64_t>() > INT64_MAX;
    if (parsed.is_number_float() || tooLarge)
        return parsed.get<double>();
    return parsed.is_number() ? Json(parsed.get<int64_t>()) : Json();
}

Parsed ToParsed(const Json& json) {
    if (const Json::Object* members = json.AsObject()) {
        Parsed object = Parsed::object();
        // Should an Object built in code hold a key twice, the later value overwrites the earlier
        // one here.
        for (const auto& [key, value] : *members)
            object[key] = ToParsed(value);
        return object;
    }
    if (const Json::Array* items = json.AsArray()) {
        Parsed array = Parsed::array();
        for (const Json& item : *items)
            array.push_back(ToParsed(item));
        return array;
    }
    if (json.AsString())
        return *json.AsString();
    if (json.AsBool())
        return *json.AsBool();
    // This must come before AsNumber, which answers for integers too and would have 3 written as
    // 3.0.
    if (json.AsInteger())
        return *json.AsInteger();
    return json.AsNumber() ? Parsed(*json.AsNumber()) : Parsed();
}

/// The double that is written as this float is: 0.1, not 0.10000000149.
double Widened(float value) {
    // fmt writes the shortest text that reads back as the same float, and the double nearest to
    // that text is taken. `wide` starts as the plain conversion, which remains if the text cannot
    // be read.
    const std::string text = fmt::format("{}", value);
    double wide = value;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(int64_t value) : _value(value) {}
Json::Json(float value) : _value(Widened(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(std::string value) : _value(std::move(value)) {}
// Without this overload a literal would become a bool, because C++ prefers that conversion of a
// pointer to building a std::string. `value` must not be null.
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Object members) : _value(std::move(members)) {}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    try {
        return FromParsed(Parsed::parse(text, StructureCheck()));
    } catch (const std::exception& failure) {
        // The parser's messages begin with its own error code, in square brackets.
        const std::string_view message = failure.what();
        if (error)
            *error = message.substr(message.starts_with('[') ? message.find("] ") + 2 : 0);
        return std::nullopt;
    }
}

Json Json::Load(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw DataError(fmt::format("{}: cannot be opened", file.string()));
    std::ostringstream text;
    // An empty file gives an empty text, which Parse refuses as malformed.
    text << stream.rdbuf();
    std::string error;
    if (std::optional<Json> json = Parse(text.str(), &error))
        return std::move(*json);
    throw DataError(fmt::format("{}: {}", file.string(), error));
}

std::string Json::ToText(std::optional<int> indent) const {
    // An indent of -1 means one line. Bytes that are not valid UTF-8 are replaced, where the
    // library's default would be to throw.
    return ToParsed(*this).dump(indent.value_or(-1), ' ', false, Parsed::error_handler_t::replace);
}

std::optional<bool> Json::AsBool() const {
    const bool* value = std::get_if<bool>(&_value);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<int64_t> Json::AsInteger() const {
    const int64_t* value = std::get_if<int64_t>(&_value);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<double> Json::AsNumber() const {
    if (const double* value = std::get_if<double>(&_value))
        return *value;
    return AsInteger();
}

// The pointer leads into this object's own vector, so a Set that adds a member can leave it
// dangling.
const Json* Json::Find(std::string_view key) const {
    if (const Object* members = AsObject())
        for (const Member& member : *members)
            if (member.key == key)
                return &member.value;
    return nullptr;
}

void Json::Set(std::string key, Json value) {
    // Any other kind of value is discarded here and replaced by an empty object.
    Object& members = AsObject() ? std::get<Object>(_value) : _value.emplace<Object>();
    const auto found = std::ranges::find(members, key, &Member::key);
    if (found != members.end())
        found->value = std::move(value);
    else
        members.push_back({std::move(key), std::move(value)});
}
