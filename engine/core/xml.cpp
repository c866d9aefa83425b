/*
 * Passes element handles over to pugixml and back, so that users of the header never see the
 * library. A handle is a bare node pointer: Unwrap makes a pugi node of it, the call runs on that,
 * and Wrap makes a handle of the result. Handles into one document share its tree, so a change
 * through one shows through the others. Failures travel as null nodes, on which pugixml calls do
 * nothing and return null or empty results.
 */
#include "engine/core/xml.h"

#include <pugixml.hpp>

#include <sstream>

struct XmlAccess {
    static pugi::xml_node Unwrap(const XmlElement& element) {
        return pugi::xml_node(static_cast<pugi::xml_node_struct*>(element._node));
    }
    // Text, comments and the document node come out as a false element, which is why the root
    // element's Parent() is false.
    static XmlElement Wrap(pugi::xml_node node) {
        XmlElement element;
        if (node.type() == pugi::node_element)
            element._node = node.internal_object();
        return element;
    }
};

struct XmlDocument::Tree {
    pugi::xml_document document;
};

namespace {

constexpr auto Unwrap = XmlAccess::Unwrap;
constexpr auto Wrap = XmlAccess::Wrap;

// Adds a match before going into it, which gives document order, and looks inside matches too, so
// nested elements of the same name are found.
void CollectDescendants(pugi::xml_node parent, const std::string& name,
                        std::vector<XmlElement>& found) {
    for (const pugi::xml_node child : parent.children()) {
        if (child.name() == name)
            found.push_back(Wrap(child));
        CollectDescendants(child, name, found);
    }
}

}  // namespace

std::string XmlElement::Name() const { return Unwrap(*this).name(); }

XmlElement XmlElement::Parent() const { return Wrap(Unwrap(*this).parent()); }

std::vector<XmlElement::Attribute> XmlElement::Attributes() const {
    std::vector<Attribute> attributes;
    for (const pugi::xml_attribute attribute : Unwrap(*this).attributes())
        attributes.push_back({attribute.name(), attribute.value()});
    return attributes;
}

std::vector<XmlElement> XmlElement::Children(const std::string& name) const {
    std::vector<XmlElement> children;
    for (const pugi::xml_node child : Unwrap(*this).children(name.c_str()))
        children.push_back(Wrap(child));
    return children;
}

std::vector<XmlElement> XmlElement::Descendants(const std::string& name) const {
    std::vector<XmlElement> found;
    CollectDescendants(Unwrap(*this), name, found);
    return found;
}

XmlElement XmlElement::Select(const std::string& path) const {
    try {
        // A path that matches an attribute has no node() and so gives a false element.
        return Wrap(Unwrap(*this).select_node(path.c_str()).node());
    } catch (const pugi::xpath_exception&) {
        return {};
    }
}

void XmlElement::SetAttribute(const std::string& name, const std::string& value) const {
    pugi::xml_attribute attribute = Unwrap(*this).attribute(name.c_str());
    if (!attribute)
        attribute = Unwrap(*this).append_attribute(name.c_str());
    attribute.set_value(value.c_str());
}

XmlElement XmlElement::AppendChild(const std::string& name) const {
    return Wrap(Unwrap(*this).append_child(name.c_str()));
}

XmlElement XmlElement::InsertBefore(const std::string& name) const {
    return Wrap(Unwrap(*this).parent().insert_child_before(name.c_str(), Unwrap(*this)));
}

XmlElement XmlElement::InsertAfter(const std::string& name) const {
    return Wrap(Unwrap(*this).parent().insert_child_after(name.c_str(), Unwrap(*this)));
}

// Frees the node and what is beneath it, so this handle and those into its subtree must not be
// used afterwards.
void XmlElement::Remove() const { Unwrap(*this).parent().remove_child(Unwrap(*this)); }

std::optional<XmlDocument> XmlDocument::Load(const std::filesystem::path& file) {
    XmlDocument loaded;
    loaded._tree = std::make_shared<Tree>();
    // parse_full keeps comments, processing instructions, the declaration and the doctype, which
    // ToText would otherwise lose.
    if (!loaded._tree->document.load_file(file.c_str(), pugi::parse_full))
        return std::nullopt;
    return loaded;
}

XmlElement XmlDocument::Root() const { return Wrap(_tree->document.document_element()); }

std::string XmlDocument::ToText() const {
    std::ostringstream text;
    _tree->document.save(text, "  ");
    return text.str();
}
