#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A shipped file that cannot be used. The message names the file and the place in it.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value; null by default. An object keeps its members in order. Asking for the wrong kind
/// gives an empty answer; JsonReader is the strict way to read.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    Json();
    Json(bool value);
    Json(int64_t value);
    Json(std::integral auto value);
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    Json(Array items);
    /// `Json(Json::Object{{"name", "Sam"}, {"level", 3}})`
    Json(Object members);

    /// Empty for a malformed text; `error` then says what is wrong, and where. A key that an object
    /// has twice, and nesting beyond 64 levels, are malformed too.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// Throws DataError for a file that is missing or malformed.
    static Json Load(const std::filesystem::path& file);
    /// On one line, or indented by that many blanks a level. A number that is not finite is null.
    std::string ToText(std::optional<int> indent = {}) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    std::optional<bool> AsBool() const;
    /// Empty too for a number that is written with a point or an exponent.
    std::optional<int64_t> AsInteger() const;
    std::optional<double> AsNumber() const;
    const std::string* AsString() const { return std::get_if<std::string>(&_value); }
    const Array* AsArray() const { return std::get_if<Array>(&_value); }
    const Object* AsObject() const { return std::get_if<Object>(&_value); }

    /// Null when this is no object, or has no such member.
    const Json* Find(std::string_view key) const;
    /// Adds or replaces a member. Whatever is no object becomes one.
    void Set(std::string key, Json value);

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> _value;
};

struct Json::Member {
    std::string key;
    Json value;
};

Json::Json(std::integral auto value) : Json(static_cast<int64_t>(value)) {}
