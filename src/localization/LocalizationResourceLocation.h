#pragma once

namespace Localization
{

// Where the localization assets come from.
enum class LocalizationResourceLocation
{
    CatalogAssets = 0,   // fetched by address, asynchronously
    ResourcesFolder = 1, // the built-in resources, read synchronously
};

} // namespace Localization
