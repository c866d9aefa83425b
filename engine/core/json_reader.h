#pragma once

#include "engine/core/color.h"
#include "engine/core/json.h"
#include "engine/core/named_enum.h"

/// In a `void Read(JsonReader& in)`: reads a field from the member of the same name.
#define READ_FIELD(field) in.Field(#field, field)

/// Reads JSON into typed values, strictly: a value of the wrong kind, an unknown enumerator and a
/// member that nothing reads each throw a DataError such as "menus.json: Menus[2].MenuType: ...".
///
/// A record takes part by having `void Read(JsonReader& in)`. Enumerators are written by name,
/// a Vec2 as [x, y] and a Color as [r, g, b, a].
class JsonReader {
public:
    /// `source` names the file in messages. The value must outlive the reader.
    JsonReader(const Json& value, std::string source) : _value(value), _step(std::move(source)) {}

    template <class T>
    static void Load(const std::filesystem::path& file, T& into) {
        JsonReader(Json::Load(file), file.string()).Into(into);
    }

    /// Leaves the field as it is when the object has no such member.
    template <class T>
    void Field(std::string_view key, T& field) {
        if (const Json* member = _Take(key))
            JsonReader(*member, *this, std::string(key)).Into(field);
    }

    void Into(bool& value) const;
    void Into(int32_t& value) const;
    void Into(float& value) const;
    void Into(double& value) const;
    void Into(std::string& value) const;
    void Into(Vec2& value) const;
    void Into(Color& value) const;

    template <NamedEnum E>
    void Into(E& value) const {
        value = E(_Enumerator(TableOfEnum(E{})));
    }

    template <class T>
    void Into(std::vector<T>& values) const {
        const Json::Array& items = _Items();
        values.assign(items.size(), T{});
        for (size_t i = 0; i < items.size(); ++i)
            JsonReader(items[i], *this, "[" + std::to_string(i) + "]").Into(values[i]);
    }

    template <class T>
        requires requires(T record, JsonReader& in) { record.Read(in); }
    void Into(T& record) {
        record.Read(*this);
        _RefuseUnreadMembers();
    }

private:
    JsonReader(const Json& value, const JsonReader& parent, std::string step)
        : _value(value), _parent(&parent), _step(std::move(step)) {}

    [[noreturn]] void _Fail(std::string_view problem) const;
    std::string _Place() const;
    const Json* _Take(std::string_view key);
    const Json::Array& _Items() const;
    std::vector<float> _Floats(size_t count) const;
    int32_t _Enumerator(const EnumTable& table) const;
    void _RefuseUnreadMembers() const;

    const Json& _value;
    const JsonReader* _parent = nullptr;
    std::string _step;  ///< The file's name, a member's key or an index in brackets.
    std::vector<const Json*> _taken;
};
