/*
 * Checks each JSON value against the type asked for and throws a DataError that names its place.
 * Readers form a chain through `_parent`, one for each step into a member or an item, and a child
 * lives just as long as the call that reads it. A record's reader also notes which members were
 * taken, so that those left over can be refused once its Read returns.
 */
#include "engine/core/json_reader.h"

#include "engine/core/containers.h"

#include <fmt/format.h>

void JsonReader::Into(bool& value) const {
    if (!_value.AsBool())
        _Fail("expected true or false");
    value = *_value.AsBool();
}

void JsonReader::Into(int32_t& value) const {
    const std::optional<int64_t> number = _value.AsInteger();
    if (!number || !std::in_range<int32_t>(*number))
        _Fail("expected a whole number");
    value = int32_t(*number);
}

void JsonReader::Into(float& value) const {
    // The range is checked on the double, before narrowing: 1e39 is refused here, as a float
    // cannot hold it.
    double wide = 0;
    Into(wide);
    if (std::abs(wide) > std::numeric_limits<float>::max())
        _Fail("the number is too large");
    value = float(wide);
}

void JsonReader::Into(double& value) const {
    if (!_value.AsNumber())
        _Fail("expected a number");
    value = *_value.AsNumber();
}

void JsonReader::Into(std::string& value) const {
    if (!_value.AsString())
        _Fail("expected a text");
    value = *_value.AsString();
}

void JsonReader::Into(Vec2& value) const {
    const std::vector<float> numbers = _Floats(2);
    value = {numbers[0], numbers[1]};
}

void JsonReader::Into(Color& value) const {
    const std::vector<float> numbers = _Floats(4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void JsonReader::_Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", _Place(), problem));
}

std::string JsonReader::_Place() const {
    if (!_parent)
        return _step;
    // The file's name is followed by ": ", an index by nothing before it, and a key by a dot, as
    // in "menus.json: Menus[2].MenuType".
    const char* separator = !_parent->_parent ? ": " : _step.starts_with('[') ? "" : ".";
    return _parent->_Place() + separator + _step;
}

const Json* JsonReader::_Take(std::string_view key) {
    if (!_value.AsObject())
        _Fail("expected an object");
    // A missing member is noted as null, which matches no member's address later.
    return _taken.emplace_back(_value.Find(key));
}

const Json::Array& JsonReader::_Items() const {
    if (!_value.AsArray())
        _Fail("expected a list");
    return *_value.AsArray();
}

std::vector<float> JsonReader::_Floats(size_t count) const {
    std::vector<float> numbers;
    Into(numbers);
    if (numbers.size() != count)
        _Fail(fmt::format("expected {} numbers", count));
    return numbers;
}

int32_t JsonReader::_Enumerator(const EnumTable& table) const {
    std::string name;
    Into(name);
    const std::optional<int32_t> number = table.ValueOf(name);
    if (!number)
        _Fail(fmt::format("unknown name \"{}\"", name));
    return *number;
}

void JsonReader::_RefuseUnreadMembers() const {
    // Members are matched by address, so this relies on `_value` staying unchanged while Read
    // runs.
    if (const Json::Object* members = _value.AsObject())
        for (const auto& [key, value] : *members)
            if (!Contains(_taken, &value))
                _Fail(fmt::format("unknown field \"{}\"", key));
}
