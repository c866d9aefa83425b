#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// An element of an XmlDocument, good for as long as that holds it. One that is false has no name,
/// no attributes and no children, and ignores changes. Names include their prefix.
class XmlElement {
public:
    struct Attribute {
        std::string name;
        std::string value;
    };

    XmlElement() = default;

    explicit operator bool() const { return _node != nullptr; }
    std::string Name() const;
    XmlElement Parent() const;
    std::vector<Attribute> Attributes() const;
    /// The children, or all descendants in document order, that have this name.
    std::vector<XmlElement> Children(const std::string& name) const;
    std::vector<XmlElement> Descendants(const std::string& name) const;
    /// The first match of an XPath; false too for a malformed one.
    XmlElement Select(const std::string& path) const;

    void SetAttribute(const std::string& name, const std::string& value) const;
    XmlElement AppendChild(const std::string& name) const;
    XmlElement InsertBefore(const std::string& name) const;
    XmlElement InsertAfter(const std::string& name) const;
    void Remove() const;

private:
    friend struct XmlAccess;

    void* _node = nullptr;
};

class XmlDocument {
public:
    /// Empty for a file that is missing or malformed. External entities are never fetched.
    static std::optional<XmlDocument> Load(const std::filesystem::path& file);

    XmlElement Root() const;
    std::string ToText() const;

private:
    struct Tree;

    std::shared_ptr<Tree> _tree;
};
