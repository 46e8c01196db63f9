#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class RecordFields;

/// What catalogue.json says. Files are named from the assets folder.
struct CatalogueFile {
    struct Address {
        std::string file;
        std::vector<std::string> labels;

        void Describe(RecordFields& fields);
    };

    std::map<std::string, Address> addresses;
    /// The file of each resource path.
    std::map<std::string, std::string> resources;

    /// Throws `AssetError` when the file is missing or malformed.
    static CatalogueFile Read();

    void Describe(RecordFields& fields);
};

}  // namespace engine
