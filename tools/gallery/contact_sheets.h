#pragma once

#include "engine/render/bitmap.h"

#include <map>
#include <string>

/// Small, labelled copies of the pictures, on one or more sheets for each folder of names.
class ContactSheets {
public:
    void Add(const std::string& name, const Bitmap& picture);
    /// Writes "sheet_FOLDER.png", "sheet_FOLDER_2.png" and so on; false when one cannot be written.
    [[nodiscard]] bool Save(const std::filesystem::path& folder) const;

private:
    std::map<std::string, std::vector<Bitmap>> _thumbnails;
};

/// The name with "_" for all but letters, digits and "-".
std::string FileNameOf(std::string name);
