#include "game/services/publisher/xml_handler.h"

#include "engine/core/log.h"
#include "engine/core/named_enum.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"

namespace PNXmlHandler {
namespace {

/// In the order of PNAttributeType.
constexpr const char* kPrefixes[] = {"", "android:", "xmlns:", "tools:"};

bool Has(XmlElement node, const PNXmlAttribute& wanted) {
    return std::ranges::any_of(node.Attributes(), [&](const XmlElement::Attribute& held) {
        return held.name.substr(held.name.find(':') + 1) == wanted.name &&
               held.value == wanted.value;
    });
}

}  // namespace

bool UpdateDocument(const std::filesystem::path& filePath,
                    const std::function<void(XmlElement)>& updates) {
    const std::filesystem::path file = GetPlatform().AssetFolder() / filePath;
    const std::optional<XmlDocument> document = XmlDocument::Load(file);
    if (!document)
        return false;
    if (updates)
        updates(document->Root());
    return files::Write(file, document->ToText());
}

XmlElement GetElementRoot(XmlElement root, const PNXmlElement& element) {
    if (element.rootPath.empty())
        return root;
    if (element.rootPath.starts_with('/'))
        return root.Select(element.rootPath);
    LogError("Root Path must start with a'/'");
    return {};
}

XmlElement GetExistingNode(XmlElement root, const PNXmlElement& element) {
    for (const XmlElement node : GetElementRoot(root, element).Children(element.elementName))
        if (std::ranges::all_of(element.attributes, [&](const auto& a) { return Has(node, a); }))
            return node;
    return {};
}

void CreateElement(XmlElement root, const PNXmlElement& element, bool insertBefore) {
    const XmlElement parent = GetElementRoot(root, element);
    if (!parent || GetExistingNode(root, element))
        return;
    const std::string& name = element.elementName;
    const std::vector<XmlElement> namesakes = parent.Descendants(name);
    const XmlElement created = namesakes.empty() ? parent.AppendChild(name)
                               : insertBefore    ? namesakes.front().InsertBefore(name)
                                                 : namesakes.back().InsertAfter(name);
    SetAttributes(created, element.attributes);
}

void UpdateElement(XmlElement root, const PNXmlElement& element,
                   const std::vector<PNXmlAttribute>& newAttributes, bool createIfNotFound,
                   bool insertBefore) {
    if (const XmlElement existing = GetExistingNode(root, element))
        SetAttributes(existing, newAttributes);
    else if (createIfNotFound)
        CreateElement(root, {element.rootPath, element.elementName, newAttributes}, insertBefore);
}

void DeleteNode(XmlElement root, const PNXmlElement& element) {
    GetExistingNode(root, element).Remove();
}

void SetAttributes(XmlElement node, const std::vector<PNXmlAttribute>& attributes) {
    for (const PNXmlAttribute& attribute : attributes)
        node.SetAttribute(kPrefixes[ToInt(attribute.pnAttributeType)] + attribute.name,
                          attribute.value);
}

}  // namespace PNXmlHandler
