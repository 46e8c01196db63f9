/*
 * Loads catalogue.json through the AssetFolder service, with the Describe methods tying its field
 * names to members.
 */
#include "engine/assets/catalogue_file.h"

#include <fmt/core.h>

#include "engine/assets/asset_folder.h"
#include "engine/store/record.h"

namespace engine {

CatalogueFile CatalogueFile::Read() {
    constexpr std::string_view FILE_NAME = "catalogue.json";
    try {
        return FromJson<CatalogueFile>(AssetFolder::Get().Read(FILE_NAME));
    } catch (const std::runtime_error& error) {
        // AssetError is itself a runtime_error, so a failed read is caught here too and thrown
        // again with the catalogue named in front.
        throw AssetError(
            fmt::format("the asset catalogue, {}, is unusable: {}", FILE_NAME, error.what()));
    }
}

void CatalogueFile::Describe(RecordFields& fields) {
    fields.Add("addresses", addresses);
    fields.Add("resources", resources);
}

void CatalogueFile::Address::Describe(RecordFields& fields) {
    fields.Add("file", file);
    fields.Add("labels", labels);
}

}  // namespace engine
