#pragma once

#include "engine/core/xml.h"

#include <functional>

/// Edits a platform manifest; for packaging tools.
namespace PNXmlHandler {

enum class PNAttributeType : int32_t { None, Android, Xmlns, Tools };

struct PNXmlAttribute {
    std::string name;
    std::string value;
    PNAttributeType pnAttributeType = PNAttributeType::None;
};

struct PNXmlElement {
    std::string rootPath;  ///< Empty for the document's root, else an XPath that starts with "/".
    std::string elementName;
    std::vector<PNXmlAttribute> attributes;
};

/// `filePath` is taken from the asset folder. False when it cannot be read or written.
bool UpdateDocument(const std::filesystem::path& filePath,
                    const std::function<void(XmlElement root)>& updates);

XmlElement GetElementRoot(XmlElement root, const PNXmlElement& element);
/// The first child of the element's root with its name and all its attributes, in any namespace.
XmlElement GetExistingNode(XmlElement root, const PNXmlElement& element);
/// Unless it exists: before the first or after the last of its name, else as the last child.
void CreateElement(XmlElement root, const PNXmlElement& element, bool insertBefore);
void UpdateElement(XmlElement root, const PNXmlElement& element,
                   const std::vector<PNXmlAttribute>& newAttributes, bool createIfNotFound,
                   bool insertBefore);
void DeleteNode(XmlElement root, const PNXmlElement& element);
/// The document declares the two prefixes "android" and "tools".
void SetAttributes(XmlElement node, const std::vector<PNXmlAttribute>& attributes);

}  // namespace PNXmlHandler
